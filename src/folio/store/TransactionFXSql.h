#pragma once
// Pieces of SQL that several statements of TTransactionFX share (its own source
// files only).

#include "data/SqlDialect.h"

#include <QString>

namespace vendrix {

namespace TransactionFXSql {

// The day of a time stamp, comparable and groupable on both engines.
QString DayOfSQL(const TSqlDialect& ADialect, const QString& AColumn);
// The lines of the bill ABill (AReceipt), or of the folio AFolio by ABill: -1
// all, 0 those on no live bill, above 0 that bill's.
QString BillLineFilterSQL(bool AReceipt, const QString& AAlias, const QString& AFolio, const QString& ABill);
// The same with the parameters ":FolioNumber" and ":PkInvoice".
QString BillLineFilterSQL(bool AReceipt, const QString& AAlias);
// The same for a statement that joins much to each line: on a server the bill's
// links are read first and its lines looked up by key, whatever the planner
// guesses of a young store's tables.
QString BillLineFilterSQL(const TSqlDialect& ADialect, bool AReceipt, const QString& AAlias);

} // namespace TransactionFXSql

} // namespace vendrix
