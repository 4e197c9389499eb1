#pragma once

namespace vendrix {

// Installs the name lists a receipt prints (receipts: name lists of a receipt).
void RegisterReportsLists();

} // namespace vendrix
