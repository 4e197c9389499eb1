#pragma once
// How a booking is guaranteed (GuaranteeCancelPolicy.GuaranteeType and the
// reservation's guarantee). Kept here until the rate products are built.

namespace vendrix {

enum TGuaranteeCode {
    gcNone = 0,
    gcCCGTD = 1,
    gcCCDep = 2,
    gcCCFullPay = 3,
    gcTA = 4,
    gcCorp = 5,
    gcVoucher = 6,
    gc4PM = 7,
    gc6PM = 8,
    gcCB = 9
};

} // namespace vendrix
