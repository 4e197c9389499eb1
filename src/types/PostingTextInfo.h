#pragma once

namespace vendrix {

// What a ledger or voucher payment adds of its bill-to address to the posting
// text: nothing, the phone, the customer number, or both ("1007/22 33"). A voucher
// may add its voucher text instead.

enum TLedgerPaymentInfo { lpiNone, lpiPhone, lpiCustomer, lpiPhoneAndCustomer };

enum TVoucherPaymentInfo { vpiNone, vpiPhone, vpiCustomer, vpiPhoneAndCustomer, vpiVoucher };

} // namespace vendrix
