#pragma once
// The procedure GetTransactions: the lines a bill prints (the receipt content
// of TTransactionFX::GetReceiptContent_).
//
// Parameters: FolioNumber; PkInvoice (-1 every shown line of the folio, 0 or
// NULL those on no live bill, 1 or more the lines of that bill, whatever their
// folio); BillTypeNumber (its ware-group and ware sort tables order the rows);
// LocaleId (a ware's translation for it, when it has one, is the line's text);
// GetDataset (without it only Saldo is worked out). Output: Saldo, the balance
// of the lines (sales and incoming transfers add, payments and outgoing
// transfers subtract; wanted deposits are demands and count for nothing).
//
// One row per shown line that is neither moved nor deleted:
//   Payment, ReceiptNumber and ReceiptType (of the line's live bill, NULL when
//   none), TransactionNumber, WareNumber, Department, DateStamp, OriginalDate,
//   BillText, Note, Price (a piece's price), Pieces, TotalPrice (signed as the
//   balance counts it: payments negative), Vat (of a sale or discount: its VAT
//   counter-lines), PriceExclVat (TotalPrice - Vat), VatPercent, ExchangeRate,
//   CurrencyCode (of the line's currency), ProductWareLinkNumber, ProductNumber.

#include "data/sets/StoredProc.h"

namespace vendrix {

void RegisterGetTransactions();

int GetTransactions(TDbState& AState, TProcParams& AParams);

} // namespace vendrix
