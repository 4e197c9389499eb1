#pragma once
// The small outside libraries, each over the workstation's driver of its kind
// (DeviceDll.h):
//   TXpmsDLL                   ExternalPms    the external PMS client (IExternalPmsLibrary)
//   TReadKeyCardDll            KeyCardReader  the room number on a guest's key card
//   TNotPostedTransactionsDLL  NotPosted      the viewer of transactions that did not reach an outside system
//   TEurobateSmsDLL            Sms            the SMS gateway library (ISMSLibrary of messaging)
// With no driver configured each answers as if the library were absent.

#include "devices/libraries/DeviceDll.h"
#include "folio/manager/ExternalPmsLibrary.h"
#include "messaging/SMSService.h"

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

class TEurobateSmsDLL : public ISMSLibrary, public TDeviceDll {
public:
    explicit TEurobateSmsDLL(const TDeviceSetting& ASetting);
    QString ClassName() const override { return QStringLiteral("TEurobateSmsDLL"); }
    // A user is signed in, the hotel's provider setting is exactly the gateway
    // library's name, and the driver is there.
    bool IsEnabled() const override;

    // Loads the library (a simulated device is there once it is enabled).
    bool Load() override;
    bool IsLoaded() const override;
    bool Release() override;
    // The entry "SendSMS"; true when it answered success with a message.
    bool SendSMS(const QString& ACountryCode, const QString& APhoneNumber, const QString& ASMSMessage, QString& AMsg,
                 QString& AMsgId, int AHotelNumber, bool AAllowChainedSMS) override;

private:
    bool FSimulatorOpen = false;
};

namespace SmallLibraries {
// The process-wide wrappers made from the workstation's settings on first use.
TReadKeyCardDll& KeyCardReader();
TNotPostedTransactionsDLL& NotPosted();
// Shared by every SMS provider object, so the library stays between sends.
std::shared_ptr<TEurobateSmsDLL> SmsLibrary();
// The settings are read again on next use (tests, a changed settings file).
void Forget();
} // namespace SmallLibraries

} // namespace vendrix
