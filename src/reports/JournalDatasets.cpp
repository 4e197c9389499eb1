/*
 * Opens the electronic journal's four selections from one filter. The cash box lines take the
 * filter's values directly, while receipts, payments and wares share one record from BillReportRec
 * and so cover the same receipts. The accessors dereference what Open creates, so Open must come
 * first.
 */
#include "reports/JournalDatasets.h"

#include "numbers/CentralOfficeSMX.h"

namespace vendrix {

TJournalDatasets::TJournalDatasets() = default;
TJournalDatasets::~TJournalDatasets() = default;

TBillReportRec TJournalDatasets::BillReportRec(const TJournalFilter& AFilter)
{
    const bool multiProperty = TCentralOfficeSMX::CentralBookingType() == cotMPMS;
    TBillReportRec rec;
    rec.UserCSV = AFilter.UserCSV.isEmpty() ? QStringLiteral("-1") : AFilter.UserCSV;
    rec.DepartmentCsv = AFilter.DepartmentCSV;
    // One hotel's receipts are told apart only on a multi-property database.
    rec.HotelCsv = multiProperty ? AFilter.HotelCustomerCSV : QStringLiteral("-1");
    rec.OrderBy = brobBill;
    rec.StartDate = AFilter.FromDate.startOfDay();
    // The end is the midnight after the last day: for 1 to 3 March it is 4 March 00:00, so
    // receipts late on the 3rd are included.
    rec.EndDate = AFilter.ToDate.addDays(1).startOfDay();
    rec.Rozude = multiProperty;
    rec.Specified = true;
    rec.Aproved = true;
    rec.Cancelled = true;
    rec.TransferAsWare = true;
    rec.Correction = ynUndefined;
    rec.CancelledWithAmount = true;
    return rec;
}

void TJournalDatasets::Open(const TJournalFilter& AFilter)
{
    // Each call replaces the query objects, so references obtained from the accessors before it
    // are no longer valid.
    FJournal = std::make_unique<TCashBoxFX>();
    FJournal->SelectForJournalReport(AFilter.FromDate, AFilter.ToDate, AFilter.HotelCustomerCSV, AFilter.DepartmentCSV,
                                     AFilter.UserCSV, AFilter.WareGroupCSV, AFilter.WareCSV, AFilter.GroupType,
                                     AFilter.EJournalFile);
    FJournal->Open();
    const TBillReportRec rec = BillReportRec(AFilter);
    FReceipts = std::make_unique<TReceiptFX>();
    FReceipts->SelectForBillReport(rec);
    FReceipts->Open();
    FPayments = std::make_unique<TReceiptFX>();
    FPayments->SelectForBillReportPayment(rec);
    FPayments->Open();
    FWares = std::make_unique<TReceiptFX>();
    FWares->SelectForBillReportWare(rec);
    FWares->Open();
}

} // namespace vendrix
