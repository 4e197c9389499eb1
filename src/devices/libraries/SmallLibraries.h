#pragma once
// The small outside libraries, each over the workstation's driver of its kind
// (DeviceDll.h):
//   TXpmsDLL                   ExternalPms    the external PMS client (IExternalPmsLibrary)
//   TReadKeyCardDll            KeyCardReader  the room number on a guest's key card
//   TNotPostedTransactionsDLL  NotPosted      the viewer of transactions that did not reach an outside system
// With no driver configured each answers as if the library were absent.

#include "devices/libraries/DeviceDll.h"
#include "folio/manager/ExternalPmsLibrary.h"

namespace vendrix {

class TXpmsDLL : public IExternalPmsLibrary, public TDeviceDll {
public:
    explicit TXpmsDLL(const TDeviceSetting& ASetting);
    QString ClassName() const override { return QStringLiteral("TQuandroPmsDll"); }
    // The driver is there and the chain's hsQuandroPMSClientInterfaceDll is on.
    bool IsEnabled() const override;

    bool Exists(TWindowToken AHandle, int AHotelNo, bool& ARefNoSupp, QString& AName) override;
    bool GetGuest(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec) override;
    bool Post(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec) override;
};

class TReadKeyCardDll : public TDeviceDll {
public:
    explicit TReadKeyCardDll(const TDeviceSetting& ASetting);
    QString ClassName() const override { return QStringLiteral("TReadKeyCardDll"); }
    // The driver is there and the chain's hsEnableKeycardControl is on.
    bool IsEnabled() const override;
    // The room number on the key card the reader holds; 0 or less when none.
    int ReadRoomKey(int AHotelNumber);
};

class TNotPostedTransactionsDLL : public TDeviceDll {
public:
    explicit TNotPostedTransactionsDLL(const TDeviceSetting& ASetting);
    QString ClassName() const override { return QStringLiteral("TNotPostedTransactionsDLL"); }
    // Shows the library's list of transactions not posted; False when there is none.
    bool ViewNotPosted(TWindowToken AAppHandle);
};

namespace SmallLibraries {
// The process-wide wrappers made from the workstation's settings on first use.
TReadKeyCardDll& KeyCardReader();
TNotPostedTransactionsDLL& NotPosted();
// The settings are read again on next use (tests, a changed settings file).
void Forget();
} // namespace SmallLibraries

} // namespace vendrix
