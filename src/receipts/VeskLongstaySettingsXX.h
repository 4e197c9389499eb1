#pragma once
// The long-stay invoicing terms as the customer card edits them, without
// widgets: Load shows a customer's terms (or the hotel's defaults for one
// without), Save writes them only when something that counts changed and
// answers the terms' Id for the customer's FK_InvoiceAutoSettingId. The frame
// (receipts/ui/FrameVeskLongstayInvoiceAutoSettings.h) shows these values.

#include "receipts/InvoiceAutoSettingFX.h"

namespace vendrix {

class TDbState;

class TVeskLongstaySettingsXX {
public:
    // Nothing happens for the terms already loaded, or for none asked while none
    // are loaded. An Id of no row raises.
    void Load(TDbState* AState, int AInvoiceAutoSettingId, int AHotelCustomerNumber, bool AIsNew);
    // -1 when never loaded.
    int Save(TDbState* AState, bool AIsNew);
    bool DataLoaded() const { return FDataLoaded; }
    const TInvoiceAutoSettingRow& Loaded() const { return FRow; }

    // The edited values; a pattern or layout of -1 is none chosen, an invoice
    // type of -1 none shown.
    int Billing = 0; // 0 in arrears, 1 in advance
    int NotificationDays = 0;
    bool SendSMS = false;
    int InvoiceType = 0; // 0 compared to arrival, 1 recurring
    int ArrivalDays = 0;
    int PatternId = -1;
    int LayoutId = -1;

private:
    TInvoiceAutoSettingRow FRow;
    bool FDataLoaded = false;
};

// What a window hosting the long-stay page (the customer card, opening the
// registered frame by name) asks it.
class IVeskLongstaySettingsView {
public:
    virtual ~IVeskLongstaySettingsView() = default;
    virtual void Load(TDbState* AState, int AInvoiceAutoSettingId, int AHotelCustomerNumber, bool AIsNew) = 0;
    // The terms' Id for the customer (-1 when never loaded).
    virtual int Save(TDbState* AState, bool AIsNew) = 0;
};

} // namespace vendrix
