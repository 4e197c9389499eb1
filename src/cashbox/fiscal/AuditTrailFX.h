#pragma once
// The audit trail of the till's fiscal journal, kept by the database itself:
// triggers write one Audit_Log_Transactions row per changed row and one
// Audit_Log_Data row per changed column for the drawer openings and petty cash
// of the cash boxes (CashBox.OpenCount, CashBox.Amount), ware prices
// (Ware.Price), product prices (the price columns of ProductPrice), the prints
// of X and Z reports and their copies (IdentityFields.IdentityField of their
// series, each booked with the row's ChangeDate, changed or not) and receipt
// copies (Invoice.CopyPrinted). The user, cash box and time come from the unit
// of work (TAuditContext); a change of a CashBox row is booked on that box. Made
// by a numbered migration and made again by another; safe to run again.

#include "data/DbState.h"

namespace vendrix {

// The migration that makes them ("CASH_AUDIT_TRAIL").
extern const char* const kCashAuditTrailMigration;
// The migration that makes them again with the report prints' change dates
// ("CASH_AUDIT_TRAIL_CHANGE_DATE").
extern const char* const kCashAuditTrailChangeDateMigration;

void CreateCashAuditTrail(TDbState& AState);
// Drops the triggers: the trail stops until CreateCashAuditTrail.
void DropCashAuditTrail(TDbState& AState);

} // namespace vendrix
