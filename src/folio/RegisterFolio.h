#pragma once

namespace vendrix {

// What the folio area registers: the posting procedures, the transaction count
// function and the migration steps of the folio's views.

void RegisterFolio();

} // namespace vendrix
