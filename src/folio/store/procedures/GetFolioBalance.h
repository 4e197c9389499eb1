#pragma once
// The database function GetFolioBalance(FolioNumber): what the guest of a folio
// still owes (positive) or has paid in advance (negative), as money with four
// decimals; 0 for a folio without lines or without a row.
//
// Every posting meets the folio on the debtor accounts (type 5, and 6 for
// package debtors): a sale debits
// them, a payment, deposit, discount or outgoing transfer credits them, and a
// moved or deleted posting leaves a mirror that cancels it (the posting model in
// folio/procedures/Postering.cpp). So the balance is the signed sum of the
// folio's lines on debtor accounts, whatever their marks.
//
// Registered with the SQL function registry by RegisterStore(): every SQLite
// connection gets it when it opens, the schema maintenance creates it on
// PostgreSQL.

#include "data/SqlFunctions.h"

#include <QString>

namespace vendrix {

class TSqlDialect;

const TSqlFunction& GetFolioBalanceFunction();

// GetBalanceAddressType(ReferenceNumber, GuestNumber, AddressType): the summed
// balance of the reservation guest's folios billed to an address of that type
// (ReservationAddress.ADDRESSTYPE; any guest for a guest number below 0); 0 when
// there is none.
const TSqlFunction& GetBalanceAddressTypeFunction();

// The balance of the folio AFolio (an SQL expression) as GetFolioBalance gives
// it, for a statement that reads it per row: the function's own sum written
// into the statement, which the engine then plans once with it, instead of
// preparing the sum again for every row (SQLite) or planning the function's
// body again in every run of the statement (PostgreSQL).
QString FolioBalanceSQL(const TSqlDialect& ADialect, const QString& AFolio);

} // namespace vendrix
