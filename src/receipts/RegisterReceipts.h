#pragma once

namespace vendrix {

// What the receipt area registers: the migration step that gives a database made
// before receipts recorded their canceller the column for it.

void RegisterReceipts();

} // namespace vendrix
