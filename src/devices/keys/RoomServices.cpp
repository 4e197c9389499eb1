#include "devices/keys/RoomServices.h"

#include "core/Dialog.h"
#include "core/LibraryCall.h"
#include "core/Log.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "core/Win32CL.h"
#include "devices/energy/FlexControlMX.h"
#include "devices/energy/HeatSystem.h"
#include "devices/energy/VeradineSystem.h"
#include "devices/keys/InterfaceRoutines.h"
#include "devices/keys/InterfacesFX.h"
#include "devices/keys/RoomDevices.h"
#include "devices/libraries/BaseDll.h"
#include "folio/store/FolioFX.h"
#include "folio/store/SplitBillFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "products/ProductFX.h"
#include "reservations/ReservationMainFX.h"
#include "rooms/RoomFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

namespace vendrix {

namespace {

const char* const kPayTVNotInhouse = QT_TRANSLATE_NOOP(
    "InterfaceRoutines", "You can only send PayTV messages to rooms where reservation is inhouse!");
const char* const kOpenCloseFalse = QT_TRANSLATE_NOOP("InterfaceRoutines",
                                                      "Problem with open/close. Interface returned false!");
const char* const kInternetError = QT_TRANSLATE_NOOP("InterfaceRoutines", "Internet Access Error");

QString Tr(const char* AText)
{
    return QCoreApplication::translate("InterfaceRoutines", AText);
}

bool DemoHotel()
{
    return THotelSetupTX::SettingBool(hsDemoHotel, 0);
}

int RoomNumberOf(const QString& AText)
{
    bool ok = false;
    const int number = AText.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// The answers the list items asked for, with the device settings they were found under.
struct TAnswers {
    TInterfaceBooleanCach Cache;
    QString Settings;
};

TAnswers& KeptAnswers()
{
    static TAnswers answers;
    // A device set up, changed or removed since: every answer is found again.
    const QString settings = TRoomDeviceDll::SettingsText();
    if (settings != answers.Settings) {
        answers.Cache.Clear();
        answers.Settings = settings;
    }
    return answers;
}

// ---- the interface event

// The database work of a step: on the caller's state, or in a unit of its own
// (the front desk calls after its commit).
void OnState(TInterfaceParams& AParams, const QString& AName, const std::function<void(TDbState*)>& AWork)
{
    if (AParams.State) {
        AWork(AParams.State);
        return;
    }
    TXStateGuard unit(QStringLiteral("InterfaceRoutinesDBX.") + AName);
    AWork(unit.State());
    unit.Commit();
}

void HeatStep(TInterfaceParams& AParams)
{
    THeatSystem heat;
    const bool inHouse = AParams.Status == rsInhouse;
    const bool checkedOut = AParams.Status == rsOutOfHouse && AParams.SetInterfaceAction == iaCheckOut;
    if (!(inHouse || checkedOut) || !heat.Enabled())
        return;
    const int oldRoom = RoomNumberOf(AParams.OldRoomNumber);
    switch (AParams.SetInterfaceAction) {
    case iaCheckIn:
    case iaCheckInNoKey:
        heat.CheckIn(nullptr, oldRoom);
        break;
    case iaCheckOut:
        heat.CheckOutDone(nullptr, oldRoom);
        break;
    case iaMoveRoom:
        OnState(AParams, QStringLiteral("HeatSystemMoveRoom"),
                [&](TDbState* AState) { heat.MoveRoom(AState, oldRoom, RoomNumberOf(AParams.NewRoomNumber)); });
        break;
    case iaChangePeriod:
        break;
    }
    Log().Add(letInfo, QStringLiteral("SetInterface"),
              QStringLiteral("Heat system: action %1 room %2").arg(int(AParams.SetInterfaceAction)).arg(oldRoom));
}

void VeradineSystemMoveRoom(TInterfaceParams& AParams)
{
    TVeradineSystem veradine;
    const QString source = QStringLiteral("VeradineSystemMoveRoom");
    Log().Add(letDebug, source, QStringLiteral("Enabled: %1").arg(veradine.Enabled() ? 1 : 0));
    Log().Add(letDebug, source, QStringLiteral("SetInterfaceAction: %1").arg(int(AParams.SetInterfaceAction)));
    if (!veradine.Enabled() || AParams.SetInterfaceAction != iaMoveRoom)
        return;
    Log().Add(letDebug, source, QStringLiteral("Start veradine"));
    OnState(AParams, source, [&](TDbState* AState) {
        const int oldRoom = RoomNumberOf(AParams.OldRoomNumber);
        const int product = TProductFX::FirstValidVeradineProduct();
        const int splitBill = TSplitBillFX::GetSplitBillNumber(AParams.ReferenceNumber, AParams.GuestNumber);
        const int folio = TFolioFX::GetVeradineFolioNumber(AState, AParams.ReferenceNumber, AParams.GuestNumber,
                                                           product, splitBill);
        const int customer = TFolioFX::GetHotelCustomerNumber(folio);
        TRoomMeterExtValues oldValues = TRoomMeterExtValues::CreateRealRoomNumber(
            rmvtVeradineSystem, AParams.ReferenceNumber, AParams.GuestNumber, oldRoom);
        if (!veradine.Post(AState, oldRoom, &oldValues, customer, folio, oldRoom))
            Log().Add(letInfo, source, QStringLiteral("Old room not posted: %1").arg(veradine.ErrorText()));
        const int newRoom = RoomNumberOf(AParams.NewRoomNumber);
        if (newRoom > 0) {
            TRoomMeterExtValues newValues = TRoomMeterExtValues::CreateRealRoomNumber(
                rmvtVeradineSystem, AParams.ReferenceNumber, AParams.GuestNumber, newRoom);
            veradine.StoreValuesInRoomMeterExt(AState, newValues, rmrtMove);
        }
    });
}

void FlexControlMoveRoom(TInterfaceParams& AParams)
{
    const QString source = QStringLiteral("FlexControlMoveRoom");
    Log().Add(letDebug, source, QStringLiteral("Called"));
    Log().Add(letDebug, source, QStringLiteral("SetInterfaceAction: %1").arg(int(AParams.SetInterfaceAction)));
    Log().Add(letDebug, source, QStringLiteral("Before interface check."));
    const int customer = TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(AParams.ReferenceNumber);
    if (!THotelSetupTX::SettingBool(hsFlexControlInterface, customer) || AParams.SetInterfaceAction != iaMoveRoom
        || AParams.NewRoomNumber.trimmed() == AParams.OldRoomNumber.trimmed())
        return;
    Log().Add(letDebug, source, QStringLiteral("After interface check."));
    const auto charge = [&](const QString& ARoomText) {
        const int room = RoomNumberOf(ARoomText);
        const bool canActivate = TFlexControlMX::CanActivate(-1);
        Log().Add(letDebug, source, QStringLiteral("TFlexControlMX.CanActivate: %1").arg(canActivate ? 1 : 0));
        Log().Add(letDebug, source, QStringLiteral("RoomNumber: %1").arg(room));
        Log().Add(letDebug, source, QStringLiteral("TheStatus: %1").arg(int(AParams.Status)));
        if (!canActivate || room <= 0 || AParams.Status != rsInhouse)
            return;
        OnState(AParams, source, [&](TDbState* AState) {
            TFlexControlMX flex(AState);
            TFlexConsumptionArray readings;
            if (flex.ReadConsumption(readings, AParams.ReferenceNumber, AParams.GuestNumber, room, customer,
                                     AParams.HotelNumber, false))
                flex.StoreReadings(readings, TRoomFX::GetRoomIDFromRoomNumber(room, AParams.HotelNumber));
        });
    };
    Log().Add(letDebug, source, QStringLiteral("ChargeOldNo"));
    charge(AParams.OldRoomNumber);
    Log().Add(letDebug, source, QStringLiteral("ChargeNewNo"));
    charge(AParams.NewRoomNumber);
}

void CheckIoStep(TInterfaceParams& AParams)
{
    const std::unique_ptr<TRoomDeviceDll> device = TRoomDeviceDll::Open(rdCheckIo);
    if (!device || RoomNumberOf(AParams.OldRoomNumber) <= 0 || !AParams.Expires.isValid())
        return;
    try {
        if (!device->HasEntry(QStringLiteral("SetInterfaceHN")))
            return;
        if (device->SetInterfaceHN(AParams.OldRoomNumber, AParams.NewRoomNumber, AParams.Expires, AParams.HotelNumber))
            InterfaceRoutines::LogSetInterfaceCall(AParams, QString());
        else
            InterfaceRoutines::LogSetInterfaceCall(AParams, QStringLiteral("Call returned false"));
    } catch (const std::exception& e) {
        // The interface's failure never stops the event.
        InterfaceRoutines::LogSetInterfaceCall(AParams, QString::fromUtf8(e.what()));
    }
}

bool UnassignedMove(const TInterfaceParams& AParams)
{
    return AParams.Status == rsInhouse && AParams.SetInterfaceAction == iaMoveRoom
           && AParams.NewRoomNumber.trimmed().isEmpty() && AParams.LineNumber >= 1 && AParams.HotelNumber >= 0;
}

// ---- open and close

// The device and interface number of a type, found now; no device when there is none.
std::unique_ptr<TRoomDeviceDll> FindInterface(const QString& ATypePattern, int AHotelNumber, int& AInterfaceNumber)
{
    AInterfaceNumber = 0;
    std::unique_ptr<TRoomDeviceDll> device = TRoomDeviceDll::Open(rdRoomInterface);
    if (!device)
        return nullptr;
    AInterfaceNumber = TInterfacesFX::InterfaceNumber(ATypePattern, AHotelNumber);
    if (AInterfaceNumber <= 0)
        return nullptr;
    return device;
}

QString TypePattern(int AKind)
{
    return AKind == 0 ? QStringLiteral("Telephone%") : QStringLiteral("Pay TV");
}

QString PossibleName(int AKind)
{
    return AKind == 0 ? QStringLiteral("OpenCloseTelephonePossible") : QStringLiteral("OpenClosePayTVPossible");
}

} // namespace

bool TBooleanCach::IsUnknown(const QString& APropName) const
{
    return !Active || GetAsValue(APropName) == bctUnknown;
}

TBooleanCachType TBooleanCach::GetAsValue(const QString& APropName) const
{
    const auto found = FValues.constFind(APropName);
    if (found == FValues.constEnd())
        return bctUnknown;
    if (*found == u'0')
        return bctFalse;
    if (*found == u'1')
        return bctTrue;
    return bctUnknown;
}

void TBooleanCach::SetAsValue(const QString& APropName, TBooleanCachType AValue)
{
    FValues.insert(APropName, AValue == bctTrue ? u'1' : AValue == bctFalse ? u'0' : u'_');
}

namespace InterfaceRoutines {

TInterfaceBooleanCach& Answers()
{
    return KeptAnswers().Cache;
}

void SetInterface(TInterfaceParams& AParams)
{
    const QString source = QStringLiteral("SetInterface");
    THelperDll::BeforeCall(QStringLiteral("InterfaceRoutinesDBX.SetInterface"));
    AParams.KeyCreated = false;
    std::optional<std::runtime_error> failure;
    // Each step is tried; what one raises is logged and the next is called all the same.
    const auto step = [&](const char* AName, const std::function<void()>& AWork) {
        try {
            AWork();
            Log().Add(letDebug, source, QStringLiteral("%1: done").arg(QLatin1String(AName)));
        } catch (const std::exception& e) {
            Log().Add(letError, source, QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
            if (!failure)
                failure.emplace(e.what());
        }
    };
    const bool unassigned = UnassignedMove(AParams);
    if (unassigned)
        step("Room back on the line", [&] {
            OnState(AParams, QStringLiteral("ChangeVisibleRoomNumber"), [&](TDbState* AState) {
                TRoomFX::ChangeVisibleRoomNumber(AState, RoomNumberOf(AParams.OldRoomNumber), AParams.HotelNumber,
                                                 AParams.LineNumber);
            });
        });
    if (!DemoHotel()) {
        step("Heat system", [&] { HeatStep(AParams); });
        step("Energy meters", [&] { VeradineSystemMoveRoom(AParams); });
        step("Consumption meters", [&] { FlexControlMoveRoom(AParams); });
        step("Check-in/out interface", [&] { CheckIoStep(AParams); });
    }
    if (AParams.CreateKey)
        step("Key", [&] { SetInterfaceKey(AParams); });
    if (unassigned)
        step("Room off the line", [&] {
            OnState(AParams, QStringLiteral("ChangeVisibleRoomNumber"), [&](TDbState* AState) {
                TRoomFX::ChangeVisibleRoomNumber(AState, 0, AParams.HotelNumber, AParams.LineNumber);
            });
        });
    THelperDll::AfterCall();
    if (failure)
        throw Exception(QString::fromUtf8(failure->what()));
}

bool HeatFileExists()
{
    const TLibraryCall announced(QStringLiteral("InterfaceRoutinesDBX.HeatFileExists"), true);
    if (DemoHotel())
        return true;
    const THeatSystem heat;
    return !heat.Enabled() || heat.HeatFileExists();
}

bool PayTVMessagePossible()
{
    return !DemoHotel() && TRoomDeviceDll::Open(rdPayTv) != nullptr;
}

void PayTVMessage(QObject* ACenterOver, TReservationStatus AStatus, const QString& ARoomNumber,
                  const QString& AReservationText, const QString& AGuestName, int AHotelNumber)
{
    if (DemoHotel())
        return;
    if (AStatus != rsInhouse || RoomNumberOf(ARoomNumber) <= 0) {
        TDialog::MessageDLGCenter(ACenterOver, Tr(kPayTVNotInhouse), mtInformation, {mbOK});
        return;
    }
    const std::unique_ptr<TRoomDeviceDll> device = TRoomDeviceDll::Open(rdPayTv);
    if (!device)
        return;
    if (!device->HasEntry(QStringLiteral("PayTVMsg")))
        TWin32CL::RaiseLastOSError(QStringLiteral("InterfaceRoutinesDBX"), QStringLiteral("PayTVMessage"), QString(),
                                   QStringLiteral("PayTVMsg"), device->GetDLLName());
    const bool withHotel = TCentralOfficeSMX::CentralBookingType() == cotMPMS
                           && device->HasEntry(QStringLiteral("PayTVMsgHN"));
    if (!device->PayTVMsg(withHotel, ARoomNumber, AReservationText, AGuestName, AHotelNumber))
        throw Exception(QStringLiteral("InterfaceRoutines.PayTVMessage.Call to PayTVMsg failed! ") + ARoomNumber
                        + QLatin1Char(' ') + AGuestName + QLatin1Char(' ') + AReservationText);
}

void PayTVMessage(QObject* ACenterOver, int AReferenceNumber, int AGuestNumber)
{
    TMakeKeyParams stay;
    {
        const TLibraryCall announced(QStringLiteral("InterfaceRoutinesDBX.MakeKey"), true);
        if (!ReadStay(stay, AReferenceNumber, AGuestNumber))
            return;
    }
    PayTVMessage(ACenterOver, stay.Status, stay.RoomNumber, QString::number(AReferenceNumber), stay.Name,
                 stay.HotelNumber);
}

bool OpenClosePossible(int AKind, int AHotelNumber)
{
    if (DemoHotel())
        return false;
    TInterfaceBooleanCach& cache = Answers();
    const QString name = PossibleName(AKind);
    if (!cache.IsUnknown(name, AHotelNumber))
        return cache.GetAsBoolean(name, AHotelNumber);
    int interfaceNumber = 0;
    const bool possible = FindInterface(TypePattern(AKind), AHotelNumber, interfaceNumber) != nullptr;
    cache.SetAsBoolean(name, AHotelNumber, possible);
    return possible;
}

bool OpenCloseRoomInterface(int ARoomNumber, bool AOpen, int AKind, int AHotelNumber)
{
    if (DemoHotel() || ARoomNumber <= 0)
        return false;
    // Found again, whatever was answered before: the device and its number are needed now.
    int interfaceNumber = 0;
    const std::unique_ptr<TRoomDeviceDll> device = FindInterface(TypePattern(AKind), AHotelNumber, interfaceNumber);
    if (!device || !device->HasEntry(QStringLiteral("TCPCheckInOrOutRoom")))
        return false;
    const bool done = device->TCPCheckInOrOutRoom(ARoomNumber, interfaceNumber, AOpen);
    Log().Add(done ? letInfo : letWarning, QStringLiteral("InterfaceRoutines.OpenCloseRoomInterface"), QString(),
              QStringLiteral("Room;Open;Kind;Interface;Result"),
              TConstArray{ARoomNumber, AOpen, AKind, interfaceNumber, done}, ppsBasic);
    if (!done)
        TDialog::MessageDLGCenter(nullptr, Tr(kOpenCloseFalse), mtInformation, {mbOK});
    return done;
}

bool TCPCheckIOByChoicePossible()
{
    TInterfaceBooleanCach& cache = Answers();
    const QString name = QStringLiteral("TCPCheckIOByChoicePossible");
    if (!cache.IsUnknown(name, -1))
        return cache.GetAsBoolean(name, -1);
    bool possible = false;
    if (!DemoHotel())
        if (const std::unique_ptr<TRoomDeviceDll> device = TRoomDeviceDll::Open(rdRoomInterface))
            possible = device->HasEntry(QStringLiteral("TCPCheckIOByChoiceHN"));
    cache.SetAsBoolean(name, -1, possible);
    return possible;
}

bool TCPCheckIOByChoice(int ARoomNumber)
{
    if (DemoHotel() || ARoomNumber <= 0)
        return false;
    const std::unique_ptr<TRoomDeviceDll> device = TRoomDeviceDll::Open(rdRoomInterface);
    if (!device || !device->HasEntry(QStringLiteral("TCPCheckIOByChoiceHN")))
        return false;
    return device->TCPCheckIOByChoiceHN(ARoomNumber);
}

bool InternetAccessDLLExists()
{
    return TRoomDeviceDll::Open(rdInternet) != nullptr;
}

void FireInternetAccess(TCustomFirstSpotCommand& ACommand, TFirstSpotAction AAction)
{
    const QString source = QStringLiteral("TFirstSpotExecuter.Fire");
    const TLibraryCall announced(QStringLiteral("InterfaceRoutinesDBX.SetInterface"), true);
    const bool hasInternet = TRoomFX::HasInternet(ACommand.RoomNumber());
    Log().Add(letInfo, source, QStringLiteral("Start"));
    Log().Add(letInfo, source, QStringLiteral("HasInternet(%1): %2").arg(ACommand.RoomNumber()).arg(hasInternet));
    if (!hasInternet)
        return;
    const std::unique_ptr<TRoomDeviceDll> device = TRoomDeviceDll::Open(rdInternet);
    if (!device)
        return;
    if (!device->HasEntry(QStringLiteral("InternetAccessEx"))) {
        Log().Add(letError, QStringLiteral("TFirstSpotExecuter.Vemo_ISP_Int.dll couldn't be loaded?!"),
                  QStringLiteral("Reservation %1/%2").arg(ACommand.ReferenceNumber()).arg(ACommand.GuestNumber()));
        throw Exception(QStringLiteral("Vemo_ISP_Int.dll can not be loaded! TFirstSpotExecuter.Fire(ACommand: "
                                       "TCustomFirstSpotCommand; AISPCommand: TISPCommand);"));
    }
    Log().Add(letInfo, source, QStringLiteral("InternalFire called"));
    TInternetAccessInfo info;
    TRoomDeviceDll::TInternetAccess access;
    access.ReferenceNumber = ACommand.ReferenceNumber();
    access.GuestNumber = ACommand.GuestNumber();
    access.Room = ACommand.Room();
    access.FirstName = ACommand.FirstName();
    access.LastName = ACommand.LastName();
    access.Address = ACommand.Address1();
    access.Zip = ACommand.Zip();
    access.City = ACommand.City();
    access.CountryName = ACommand.CountryName();
    access.PassportNumber = ACommand.PassportNumber();
    access.Phone = ACommand.PhoneOverwrite();
    access.CheckOut = ACommand.CheckOutDateTimeOverwrite();
    access.Command = int(AAction);
    access.HotelNumber = ACommand.HotelNumber();
    try {
        info.Status = qint16(device->InternetAccessEx(access));
    } catch (const std::exception& e) {
        Log().Add(letError, source, QStringLiteral("InternalFire failed: ") + QString::fromUtf8(e.what()));
        throw;
    }
    info.Password = access.Phone;
    info.CheckOutDateTime = access.CheckOut;
    ACommand.SetPhoneOverwrite(info.Password);
    ACommand.SetCheckOutDateTimeOverwrite(info.CheckOutDateTime);
    // The password is the guest's: the log has the status and the reservation only.
    const QString reservation = QStringLiteral("%1/%2").arg(ACommand.ReferenceNumber()).arg(ACommand.GuestNumber());
    Log().Add(letInfo, source, QString(), QStringLiteral("Status;Res"), TConstArray{int(info.Status), reservation},
              ppsBasic);
    if (info.Status == 255) {
        Log().Add(letError, QStringLiteral("TFirstSpotExecuter.Internet Access Error"), QString(),
                  QStringLiteral("Res;Phone"), TConstArray{reservation, QStringLiteral("****")}, ppsBasic);
        TDialog::MessageDLGCenter(nullptr, Tr(kInternetError), mtError, {mbOK});
    } else if (info.Status == 0) {
        Log().Add(letDebug, source + QStringLiteral(" Before Broadcast.Notify"), QString());
        if (TOrvantaBroadcaster* broadcaster = GetBroadcaster())
            broadcaster->Notify(int(AAction) + 1, &ACommand);
        Log().Add(letDebug, source + QStringLiteral(" After Broadcast.Notify"), QString());
        ACommand.SetPhoneOverwrite(QString());
    }
}

} // namespace InterfaceRoutines

} // namespace vendrix
