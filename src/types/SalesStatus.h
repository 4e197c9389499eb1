#pragma once
// What a room plan shows for one half of a room's day. The ordinal is a
// priority: a booking raises a half only to a higher one.

namespace vendrix {

enum TSalesStatus {
    ssAvailable = 0,
    ssOutOfOrder = 1,
    ssDeparture = 2,
    ssTentative = 3,
    ssConfirmed = 4,
    ssProvisional = 5,
    ssGuaranteed = 6,
    ssInhouse = 7,
    ssOutForService = 8
};

} // namespace vendrix
