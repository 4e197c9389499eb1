#pragma once
// What the folio and transaction store registers: the text reloaders of the
// folio and account constants.

void RegisterStore();
