#pragma once
// The device pick lists of forms outside the rule editor: the customer card's
// preferred bill device and the default device of a document. Each list holds the
// display names with their devices, in ordinal order.

#include "session/output/OutputKinds.h"

#include <QList>

namespace vendrix {

struct TOutputDeviceItem {
    QString Name;
    TOutputDevice Device = pdNone;
    bool operator==(const TOutputDeviceItem&) const = default;
};
using TOutputDeviceList = QList<TOutputDeviceItem>;

class TOutputDeviceCustom {
public:
    TOutputDeviceSet DeviceSet;
    TOutputDevice Device = pdNone;

    // None, Printer, Email, E-Invoice (only when AEInvoiceExist) and No Output. Gives
    // the index of AOutputDevice, a stored value outside the devices counting as
    // Printer; -1 when that device is not in the list.
    static int FillCustomerOutputList(TOutputDeviceList& AList, bool AEInvoiceExist, int AOutputDevice);
    // Printer, Email, Fiscal Printer (only when a fiscal control unit is in use) and
    // No Output; the index as above.
    static int FillDefaultOutputList(TOutputDeviceList& AList, bool AFcuSystemExist, int AOutputDevice);
};

} // namespace vendrix
