#pragma once

namespace vendrix {

// The database objects the folio content reads, made by a numbered migration
// (safe to run again):
//
// - TFolioTransactionsView: every line of Transactions in the transaction-list
//   layout the folio selects read, with what a folio shows of it: "Mark" the
//   content state (1 deleted, 2 moved, 3 a part of a split group, 0 an ordinary
//   line; a marked posting with 4 or more rows carrying a moved folio number in
//   its folio is a move, with fewer a deletion), "TotalPrice" the signed line
//   total (a sale, discount and transfer by their side on the debtor, a payment
//   the other way round, so the lines of a folio add up to its balance),
//   "Amount" the signed unit price, "FkInvoice"/"Bill"/"BillDate" the line's live
//   bill (neither of ReceiptType 0 nor cancelled; 0 and NULL without one) and
//   "TransPrinted" whether it has one, "MGTN" the number its split group goes by
//   (OriginalGlobalTransactionNumber), "KSN" its kitchen statement, the ware's
//   and ware group's sort numbers and kind, the user, hotel and department
//   names, and the moved-from folio's address (MovedFolioAddress...).
// - TTransactionSplitView: the live shown lines of the split groups of a folio
//   (a group with at least one part in the folio), in the view's columns.
// - TTransactionProductContentView: the live shown product lines
//   (ProductWareLinkNumber above 0) with their net and VAT (as the price views
//   of the bill itemisation sum them, looked up per line), per line and per
//   piece.
// - GetTransactionCount (GetTransactionCount.h) on PostgreSQL.
// - The indexes by which a line's bill links, moves and kitchen statement are
//   found.

class TDbState;

// The migration that makes them ("FOLIO_CONTENT_VIEWS").
extern const char* const kFolioContentMigration;
// The migration that makes them again on a database whose views still summed
// over the whole store ("FOLIO_CONTENT_VIEWS_BY_LINE").
extern const char* const kFolioContentByLineMigration;
// The migration that makes them again on a database whose folio view joined the
// line's bill ("FOLIO_CONTENT_BILL_BY_KEY").
extern const char* const kFolioContentBillByKeyMigration;
// The migration that makes them again on a database whose folio view looked a
// line's live bill up again for each column naming it ("FOLIO_CONTENT_BILL_ONCE").
extern const char* const kFolioContentBillOnceMigration;

void CreateFolioContentObjects(TDbState& AState);

} // namespace vendrix
