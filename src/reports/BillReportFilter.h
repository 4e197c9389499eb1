#pragma once
// What the bill report windows share in their filter record: the hotel list as
// the receipt store's bill selections read it, and the staff and payment lists.

#include "receipts/ReceiptFX.h"
#include "reports/ReportCheckList.h"
#include "reports/ReportFormXX.h"

namespace vendrix {

// "Reference Number" (the bills of reservations) with its "Main" (the head's
// folio) and "Guests" (the name-list guests' folios), never both off.
struct TBillReferenceChoice {
    bool On = false;
    bool Main = false;
    bool Guests = false;
    void SetMain(bool AValue)
    {
        Main = AValue;
        Guests = Guests || !Main;
    }
    void SetGuests(bool AValue)
    {
        Guests = AValue;
        Main = Main || !Guests;
    }
    void Fill(TBillReportRec& ARec) const
    {
        ARec.Reference = On;
        ARec.ReferenceMain = Main;
        ARec.ReferenceGuests = Guests;
    }
};

namespace BillReportFilter {

// The hotels of a bill selection: "-1" (every hotel) on a database of one hotel;
// on a multi-property database nothing (no hotel condition) when no hotel or
// every hotel of the shared hotel list is checked, else the checked hotels'
// customer numbers, with "-1," before them when the local hotel is among them.
QString HotelCsv(const TReportHotelList& AHotels);
// The staff (inactive ones too with AIncludeDeleted) as "first last", all
// checked, or with ASelectLoginUser only the signed-in user.
TReportCheckList Users(bool AIncludeDeleted, bool ASelectLoginUser);
// "No payment" (key 0, text ANoPayment) and the payment wares but ware 0 (with
// AIncludeDeleted also the deleted ones), all checked.
TReportCheckList Payments(const QString& ANoPayment, bool AIncludeDeleted = false);
// The checked keys joined by ","; "-1" when none is checked.
QString CheckedOrNone(const TReportCheckList& AList);

} // namespace BillReportFilter

} // namespace vendrix
