#pragma once

namespace vendrix {

// What the channel area registers: the online payment gateway as the folio's and
// the front desk's payment module and as the folio's online refund.
void RegisterChannel();

} // namespace vendrix
