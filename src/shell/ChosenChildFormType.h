#pragma once
// The kind of child window the main window is working with; it decides which side
// panels the main window shows.

#include <cstdint>

namespace vendrix {

enum TChosenChildFormType : std::uint8_t {
    ccftNone, ccftSettlement, ccftDebtor, ccftTurnover, ccftFolio, ccftTransactions, ccftReportPreview, ccftBillNo,
    ccftStock, ccftBillPreview, ccftBonusSystem, ccftPlan, ccftNotDefined, ccftOwnerBalance, ccftPreCharge,
    ccftGiftCertificate, ccftCashBoxReport, ccftCheckoutPayment, ccftPrevious, ccftTableBooking, ccftTurnoverHour,
    ccftTurnoverDay, ccftFoliosWithDiff, ccftTeller, ccftJournalReport, ccftAccountReceivable, ccftBillSumReport,
    ccftSearch
};

} // namespace vendrix
