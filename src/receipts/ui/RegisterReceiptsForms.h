#pragma once

namespace vendrix {

// Registers the receipts' forms and makes the approval window the one the receipt
// controllers ask.
void RegisterReceiptsForms();

} // namespace vendrix
