#pragma once
// The database objects the bill itemisation reads: the views TPriceTaxView
// (PriceTax, the VAT) and TPriceXTaxView (PriceXTax, the net), one row per
// posting (GlobalTransactionNumber) and folio, summed from its live
// counter-lines on non-debtor accounts of Balance 2 and 1, credit positive; and
// on PostgreSQL the function GetTaxSpecReceipt(folio, bill), the VAT summary of
// TTransactionFX::SelectTax for other readers of the database (the program runs
// the statements themselves). Made by a numbered migration; safe to run again.

#include "data/SqlDialect.h"

namespace vendrix {

class TDbState;

// The migration that makes them ("BILL_SPECIFICATION_VIEWS").
extern const char* const kBillItemisationMigration;
// The migration that makes them again for the VAT summary read by key ("VAT_SUMMARY_BY_KEY").
extern const char* const kTaxSummaryByKeyMigration;

void CreateBillItemisationObjects(TDbState& AState);

} // namespace vendrix
