#pragma once

namespace vendrix {

// What the channel link registers: the channel accounts the customer register asks
// for (default products, the loyalty chain's property id, channel codes).
void RegisterChannel();

} // namespace vendrix
