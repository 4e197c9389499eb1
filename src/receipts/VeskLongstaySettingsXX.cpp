#include "receipts/VeskLongstaySettingsXX.h"

#include "core/OrvantaException.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

void TVeskLongstaySettingsXX::Load(TDbState* AState, int AInvoiceAutoSettingId, int AHotelCustomerNumber, bool AIsNew)
{
    if ((FDataLoaded && AInvoiceAutoSettingId == FRow.Id) || (AInvoiceAutoSettingId < 1 && FRow.Id < 1 && FDataLoaded))
        return;
    TInvoiceAutoSettingRow row;
    if (AInvoiceAutoSettingId < 1) {
        const int hotel = AHotelCustomerNumber;
        row.Id = -1;
        row.PreBill = AIsNew && THotelSetupTX::SettingBool(hsVeskLongStayPreBill, hotel);
        row.NotificationDays = THotelSetupTX::SettingInt(hsVeskLongStayNotificationDays, hotel);
        row.SendSMS = THotelSetupTX::SettingBool(hsVeskLongStaySendSMS, hotel);
        row.InvoiceType = THotelSetupTX::SettingInt(hsVeskLongStayInvoiceType, hotel);
        row.ArrivalCompDays = THotelSetupTX::SettingInt(hsVeskLongStayArrivalDays, hotel);
        row.FK_RecurringPattern = THotelSetupTX::SettingInt(hsVeskLongStayPattern, hotel);
        row.FK_ReceiptLayout = THotelSetupTX::SettingInt(hsVeskLongstayBillType, hotel);
    } else if (!TInvoiceAutoSettingFX::GetById(AState, AInvoiceAutoSettingId, row)) {
        throw EOrvantaException(QStringLiteral("TFrameVeskLongstayInvoiceAutoSettings"), QStringLiteral("Load"),
                                QStringLiteral("InvoiceAutoSetting with Id %1 not found ").arg(AInvoiceAutoSettingId));
    }
    FRow = row;
    Billing = FRow.PreBill ? 1 : 0;
    NotificationDays = FRow.NotificationDays;
    SendSMS = FRow.SendSMS;
    ArrivalDays = FRow.ArrivalCompDays;
    InvoiceType = FRow.InvoiceType >= 0 && FRow.InvoiceType < 2 ? FRow.InvoiceType : -1;
    PatternId = FRow.FK_RecurringPattern > 0 ? FRow.FK_RecurringPattern : -1;
    LayoutId = FRow.FK_ReceiptLayout > 0 ? FRow.FK_ReceiptLayout : -1;
    FDataLoaded = true;
}

int TVeskLongstaySettingsXX::Save(TDbState* AState, bool AIsNew)
{
    if (!FDataLoaded)
        return -1;
    TInvoiceAutoSettingRow edited;
    // A new customer's terms are inserted once; a second save of the same card
    // updates them instead of inserting another row.
    edited.Id = AIsNew && FRow.Id < 1 ? -1 : FRow.Id;
    edited.PreBill = Billing == 1;
    edited.NotificationDays = NotificationDays;
    edited.SendSMS = SendSMS;
    edited.InvoiceType = InvoiceType;
    edited.ArrivalCompDays = ArrivalDays;
    edited.FK_RecurringPattern = PatternId;
    edited.FK_ReceiptLayout = LayoutId;
    // A layout or pattern set to none keeps the stored one; it is no change.
    const auto differs = [](int edit, int loaded) { return edit > 0 && edit != loaded; };
    // A new customer gets the terms shown, defaults or not; another one only
    // terms that differ from those loaded.
    bool changed = (AIsNew && FRow.Id < 1) || edited.PreBill != FRow.PreBill
                   || edited.NotificationDays != FRow.NotificationDays || edited.SendSMS != FRow.SendSMS
                   || edited.InvoiceType != FRow.InvoiceType || differs(edited.FK_ReceiptLayout, FRow.FK_ReceiptLayout);
    // Only the field of the chosen kind counts.
    if (!changed && edited.InvoiceType == 1)
        changed = differs(edited.FK_RecurringPattern, FRow.FK_RecurringPattern);
    if (!changed && edited.InvoiceType == 0)
        changed = edited.ArrivalCompDays != FRow.ArrivalCompDays;
    if (changed) {
        TInvoiceAutoSettingFX::Save(AState, edited);
        // What is stored now: a "none" keeps the value the row had.
        if (edited.FK_RecurringPattern <= 0)
            edited.FK_RecurringPattern = FRow.Id == edited.Id ? FRow.FK_RecurringPattern : 0;
        if (edited.FK_ReceiptLayout <= 0)
            edited.FK_ReceiptLayout = FRow.Id == edited.Id ? FRow.FK_ReceiptLayout : 0;
        FRow = edited;
    }
    return FRow.Id;
}

} // namespace vendrix
