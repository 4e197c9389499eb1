#pragma once
// The kind of a child or report window; the main window's environment number,
// which decides the side panels it shows.

#include <cstdint>

namespace vendrix {

enum TChosenChildFormType : std::uint8_t {
    ccftNone,
    ccftSettlement,
    ccftDebtor,
    ccftTurnover,
    ccftFolio,
    ccftTransactions,
    ccftReportPreview,
    ccftBillNo,
    ccftStock,
    ccftBillPreview,
    ccftBonusSystem,
    ccftPlan,
    ccftNotDefined,
    ccftOwnerBalance,
    ccftPreCharge,
    ccftGiftCertificate,
    ccftCashBoxReport,
    ccftCheckoutPayment,
    ccftPrevious,
    ccftTableBooking,
    ccftTurnoverHour,
    ccftTurnoverDay,
    ccftFoliosWithDiff,
    ccftTeller,
    ccftJournalReport,
    ccftAccountReceivable,
    ccftBillSumReport,
    ccftSearch
};

} // namespace vendrix
