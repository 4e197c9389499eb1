#pragma once
// The procedure GetTransactionNew: the itemisation of a receipt, as rows for
// TTransactionFX::GetReceiptContent.
//
// Parameters: GetDatasetKind (1 or 2; the reader decides by it which rows it
// keeps), PkFolio, PkInvoice (NULL or below 1: the folio's lines on no live
// bill, -1 every line of the folio; 1 or more: the lines of that bill, whatever
// their folio), PkReceiptLayout, LocaleId.
//
// Rows, in this order: the product itemisation, the transfer itemisation,
// the simple lines (TTransactionFX's bill itemisation selects, decorated).
//   LinkX            -1 a product line on its own, -2 a package and its parts,
//                    -3 a transfer and the wares behind it, 0 a simple line
//   LogicSortNumber  99 a head or a row that stands alone; the rows of a head
//                    follow it: package parts 0 (included with a package
//                    number) or 1 (the lodging part, included without one),
//                    transfer wares 1
//   Date, Pieces, TextOverwrite, Price (with VAT), PriceTax (the VAT),
//   PriceXTax (without VAT), TaxPercent
// No rows without a folio and a bill.

#include "data/sets/StoredProc.h"

namespace vendrix {

void RegisterGetTransactionNew();

int GetTransactionNew(TDbState& AState, TProcParams& AParams);

} // namespace vendrix
