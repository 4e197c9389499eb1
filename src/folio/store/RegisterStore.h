#pragma once

namespace vendrix {

// What the folio and transaction store registers: the text reloaders of the
// folio and account constants, and the database function GetFolioBalance.

void RegisterStore();

} // namespace vendrix
