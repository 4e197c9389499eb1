#include "frontdesk/commands/CheckInNative.h"

#include "data/DbState.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "data/framework/RoomInterfaces.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/ReservationFX.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/model/ReservationPerson.h"
#include "reservations/model/RoomBookingLine.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "rooms/KeyCardCL.h"
#include "rooms/RoomFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TBaseCheckInNative", AText);
}

} // namespace

void TBaseCheckInNative::InitFields()
{
    TBaseCheckInOutNative::InitFields();
    MakeKey = false;
    KeyIsMandatory = false;
    ForceRemakeKey = false;
    IsCopy = false;
    OnMakeRogerKey = nullptr;
    OnMakeTesaKey = nullptr;
    OnMakeTimeLoxKey = nullptr;
    OnDoMakeyKey = nullptr;
    FInterfaceErrorCode = 1;
}

void TBaseCheckInNative::CreateObjects()
{
    TBaseCheckInOutNative::CreateObjects();
    FUndoCheckin = false;
}

void TBaseCheckInNative::Clear()
{
    TBaseCheckInOutNative::Clear();
    FKeyCreated = false;
    FKeyDue = false;
    FDevicesDue = false;
    FNoEncoder = false;
    FKeySystem = -1;
    FRoomID = 0;
    FLineNumber = 0;
    FRoomNumberList.clear();
    FPinCode.clear();
    FCustomerLink = 0;
}

void TBaseCheckInNative::Reset()
{
    TBaseCheckInOutNative::Reset();
    FMakeKeysAnswer = -1;
}

void TBaseCheckInNative::CollectAnswers()
{
    if (FMakeKeysAnswer >= 0 || !MakeKey || !OnQuestion || ExcludeQuestions.contains(nqMakeKeys)
        || !THotelSetupTX::SettingBool(hsAskForKeyGeneration, 0))
        return;
    Step(QStringLiteral("DoMakeKey"));
    // Yes or not, the answer holds for the rest of the selection.
    FMakeKeysAnswer = Ask(nqMakeKeys, -1, Tr("Do you wish to make keys during checkin?")) == mrYes ? 1 : 0;
}

void TBaseCheckInNative::FillInterfaceParams(TInterfaceParams& AParams)
{
    TBaseCheckInOutNative::FillInterfaceParams(AParams);
    AParams.SetInterfaceAction = !FKeyDue || FUndoCheckin ? iaCheckInNoKey : iaCheckIn;
    AParams.IsCopy = IsCopy || TReservationFX::AnyGuestsInHouseInSameRoom(ReferenceNumber, GuestNumber);
    AParams.Description = QStringLiteral("Checkin");
}

bool TBaseCheckInNative::KeyWanted()
{
    const bool noKeyAtCheckin = THotelSetupTX::SettingBool(hsNoKeyAtCheckin, RoomHotelCustomerNumber());
    const bool library = KeyCardLibraryInstalled();
    const bool puncher = TRoomFX::KeyPuncherIsSet(FRoomID);
    if (!noKeyAtCheckin && MakeKey && library && puncher)
        return FMakeKeysAnswer < 0 || FMakeKeysAnswer == 1;
    // A key asked for in a room with a key puncher, and no encoder to make it.
    FNoEncoder = !noKeyAtCheckin && MakeKey && KeyIsMandatory && !library && puncher;
    WriteLog(letInfo, FMethodName, QStringLiteral("Key methods not called because of:"));
    if (!MakeKey)
        WriteLog(letInfo, FMethodName, QStringLiteral("Make key property not set"));
    if (noKeyAtCheckin)
        WriteLog(letInfo, FMethodName, QStringLiteral("Hotel setup 'No Key at checkin' is set"));
    if (!library)
        WriteLog(letInfo, FMethodName, QStringLiteral("'DllKeyCard.dll' does not exists"));
    if (!puncher)
        WriteLog(letInfo, FMethodName,
                 QStringLiteral("Key puncher is not set for room: %1").arg(TRoomFX::GetRoomNumberFromRoomID(FRoomID)));
    return false;
}

bool TBaseCheckInNative::DoMakeKey()
{
    Step(QStringLiteral("DoMakeKey"));
    TReservationPerson& person = MainReservation().Guest();
    TRoomBookingLine* line = person.RoomlinesExists() ? &person.RoomLine() : nullptr;
    FRoomID = line ? line->RoomNumber() : 0;
    FLineNumber = line ? line->LineNumber() : 0;
    // The room's devices hear of every check-in, a key asked for or not.
    FDevicesDue = FRoomID > 0;
    if (FDevicesDue)
        FillInterfaceParams(FInterfaceRequest);
    bool wanted = KeyWanted();
    FKeySystem = TRoomFX::GetKeySystem(FRoomID, RoomHotelCustomerNumber());
    if (wanted && OnDoMakeyKey)
        wanted = OnDoMakeyKey(this, FKeySystem);
    if (!wanted)
        return true;
    if (THotelSetupTX::SettingBool(hsSendSubRoomsToKeyInterface, RoomHotelCustomerNumber()))
        FRoomNumberList = TRoomFX::GetChildList(FRoomID);
    // The head's keys are made while its rooms have no name list; after that each
    // guest of the list has its own.
    if (person.GuestNumber() < 1 && RoomsWentToTheNameList()) {
        WriteLog(letInfo, FMethodName, QStringLiteral("Keys are made for the guests of the name list"));
        return true;
    }
    // A key that would open nothing is not made.
    if (!line
        || !TKeyCardCL::GetDepartureDate(line->DepartureDate(), line->DepartureTime(), RoomHotelNumber()).isValid()) {
        WriteLog(letInfo, FMethodName, QStringLiteral("Key methods not called because the key card has no expiry"));
        return true;
    }
    FKeyDue = true;
    FCustomerLink = person.Address().CustomerLink();
    FillInterfaceParams(FInterfaceRequest);
    FillRogerKey(FRogerRequest);
    FillKeyParams(FKeyRequest);
    return true;
}

void TBaseCheckInNative::FillKeyParams(TMakeTimeloxKeyParams& AParams)
{
    TReservationPerson& person = MainReservation().Guest();
    TRoomBookingLine* line = person.RoomlinesExists() ? &person.RoomLine() : nullptr;
    AParams.Clear();
    AParams.HotelNumber = RoomHotelNumber();
    AParams.HotelCustomerNumber = RoomHotelCustomerNumber();
    AParams.ReferenceNumber = ReferenceNumber;
    AParams.GuestNumber = GuestNumber;
    AParams.RoomID = FRoomID;
    AParams.RoomNumber = FRoomID > 0 ? QString::number(TRoomFX::GetRoomNumberFromRoomID(FRoomID)) : QString();
    AParams.LastName = person.Address().LastName();
    AParams.FirstName = person.Address().FirstName();
    AParams.KeyType = IsCopy ? 1 : 0;
    AParams.NoGUI = true;
    // Tesa sends the key to the room's guests by mail; TimeLox writes the
    // arrangement's add-ons on the card.
    if (FKeySystem == ksTesa)
        AParams.KeyCode = TReservationMX::GetMailAddressesForAllGuestInSameRoom(FLineNumber);
    else if (FKeySystem == ksTimeLox)
        AParams.AddOns = TReservationArrangements::Get()->AddOnsForKeyCard(ReferenceNumber, GuestNumber);
    const TBaseReservationPerson* stay = GuestNumber != 0 || !line ? static_cast<TBaseReservationPerson*>(&person)
                                                                   : line;
    AParams.ArrivalDate = QDateTime(stay->ArrivalDate(), stay->ArrivalTime());
    AParams.DepartureDate = QDateTime(stay->DepartureDate(), stay->DepartureTime());
    AParams.TerminalName = TerminalName;
}

bool TBaseCheckInNative::MakeKeys()
{
    // The interface key system's own call tells the devices before the key.
    if (!(FKeyDue && FKeySystem == ksInterface && OnMakeKeyCard && FRoomNumberList.isEmpty() && OnCallInterface))
        TellRoomDevices();
    if (FNoEncoder) {
        Step(QStringLiteral("DoMakeKey"));
        Fail(cioecKeyNotCreated,
             Tr("Not possible to create key: ") + Tr("No key encoder is configured on this workstation"));
        return false;
    }
    if (!FKeyDue)
        return true;
    Step(QStringLiteral("DoMakeKey"));
    bool made = false;
    bool succeeded = true;
    switch (FKeySystem) {
    case ksInterface:
        succeeded = MakeKeyByInterface(made);
        FKeyCreated = made;
        break;
    case ksRoger:
        MakeRogerKey();
        made = true;
        break;
    case ksTesa:
        succeeded = MakeTesaKey(made) || !KeyIsMandatory;
        FKeyCreated = made;
        break;
    case ksTimeLox:
        made = MakeTimeLoxKey();
        succeeded = made || !KeyIsMandatory;
        FKeyCreated = made;
        break;
    default:
        break;
    }
    if (!succeeded) {
        if (AcceptMissingKey())
            return true;
        Fail(cioecKeyNotCreated, Tr("Not possible to create key: ") + ErrorMessage());
        return false;
    }
    if (!made)
        return true;
    // What the key system made is on record once it made it.
    try {
        TXStateGuard unit(QStringLiteral("TBaseCheckInNative.StoreRoomKey"));
        TReservationFX::ModifyRoomKey(unit.State(), ReferenceNumber, GuestNumber, 1);
        if (!FPinCode.isEmpty())
            TReservationRoomLineFX::UpdateKeyPinCode(unit.State(), FLineNumber, FPinCode);
        unit.Commit();
    } catch (const std::exception& e) {
        WriteLog(letError, FMethodName,
                 QStringLiteral("Key made for %1/%2, not recorded: %3")
                     .arg(ReferenceNumber)
                     .arg(GuestNumber)
                     .arg(QString::fromUtf8(e.what())));
        Fail(cioecKeyNotCreated, Tr("Not possible to create key: ") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TBaseCheckInNative::TellRoomDevices()
{
    // A new key for a guest in house is no check-in for the devices.
    if (!FDevicesDue || !OnCallInterface || ForceRemakeKey)
        return;
    TInterfaceParams request = FInterfaceRequest;
    request.State = nullptr;
    request.CreateKey = false;
    request.SetInterfaceAction = iaCheckInNoKey;
    OnCallInterface(this, request);
}

bool TBaseCheckInNative::MakeKeyByInterface(bool& AKeyCreated)
{
    AKeyCreated = false;
    if (!OnMakeKeyCard)
        return !FInterfaceRequest.KeyNeeded;
    // The guest's pin code is on record before the key that uses it is made.
    TInterfaceParams& request = FInterfaceRequest;
    if (!StoreGuestPinCode(4, true))
        return !request.KeyNeeded;
    // The key system is called with no connection: no unit of work is open.
    request.State = nullptr;
    if (FRoomNumberList.isEmpty() && OnCallInterface) {
        // The room's devices hear of the check-in, and the key is made last.
        request.CreateKey = true;
        OnCallInterface(this, request);
    } else if (FRoomNumberList.isEmpty()) {
        OnMakeKeyCard(this, request);
    } else {
        for (const TRoomData& room : FRoomNumberList) {
            request.NewRoomNumber = QString::number(room.Number);
            OnMakeKeyCard(this, request);
        }
    }
    AKeyCreated = request.KeyCreated;
    // The key system's reason reaches the user through the command's error.
    if (!request.KeyCreated && request.KeyNeeded && !request.KeyError.isEmpty())
        SetErrorMessage(request.KeyError);
    return request.KeyCreated || !request.KeyNeeded;
}

bool TBaseCheckInNative::StoreGuestPinCode(int ADigits, bool AOnlyWhenEmpty)
{
    const QString keyCode = FCustomerLink >= 1 ? TCustomerFX::GetKeyCode(FCustomerLink).trimmed() : QString();
    if (!keyCode.isEmpty())
        return StorePinCode(keyCode, AOnlyWhenEmpty, true);
    QString code;
    for (int digit = 0; digit < qMax(ADigits, 1); ++digit)
        code += QChar(u'0' + QRandomGenerator::system()->bounded(10));
    return StorePinCode(code, AOnlyWhenEmpty, false);
}

bool TBaseCheckInNative::StorePinCode(const QString& ACode, bool AOnlyWhenEmpty, bool AConvertToHex)
{
    IRoomInterfaces::TPinCodeResult result = IRoomInterfaces::pcrWriteError;
    try {
        TXStateGuard unit(QStringLiteral("TBaseCheckInNative.StorePinCode"));
        result = RoomInterfaces().StorePinCode(unit.State(), ReferenceNumber, GuestNumber, ACode, AOnlyWhenEmpty,
                                               AConvertToHex);
        if (result == IRoomInterfaces::pcrStored)
            unit.Commit();
    } catch (const std::exception& e) {
        WriteLog(letError, FMethodName, QStringLiteral("StorePinCode: %1").arg(QString::fromUtf8(e.what())));
        result = IRoomInterfaces::pcrWriteError;
    }
    switch (result) {
    case IRoomInterfaces::pcrStored:
        return true;
    case IRoomInterfaces::pcrReadError:
        Fail(cioecReadCardError, Tr("It was not possible to read card information"));
        return false;
    case IRoomInterfaces::pcrCardTypeDisabled:
        Fail(cioecCardTypeDisabled, Tr("It is not possible for Orvanta to generate pin code\r\rCard type %1 has to "
                                       "be enabled in Hotel setup")
                                        .arg(QStringLiteral("VIA Payment Adult")));
        return false;
    default:
        Fail(cioecWriteCardError, Tr("It was not possible to write pin code to database"));
        return false;
    }
}

void TBaseCheckInNative::MakeRogerKey()
{
    TLoginSMX* login = GetLoginSMX();
    if (login && login->SignedIn() && OnMakeRogerKey)
        OnMakeRogerKey(this, nullptr, FRogerRequest);
}

void TBaseCheckInNative::SendPerRoom(const TKeyParamsEvent& AEvent, TMakeTimeloxKeyParams& ARequest)
{
    if (!AEvent)
        return;
    // No connection goes with the request: no unit of work is open.
    if (FRoomNumberList.isEmpty()) {
        AEvent(this, nullptr, ARequest);
        return;
    }
    for (const TRoomData& room : FRoomNumberList) {
        ARequest.RoomID = room.RoomNumber;
        ARequest.RoomNumber = QString::number(room.Number);
        AEvent(this, nullptr, ARequest);
    }
}

bool TBaseCheckInNative::MakeTesaKey(bool& APinCodeStored)
{
    APinCodeStored = false;
    if (THotelSetupTX::SettingBool(hsTesaPinCodeByOrvanta, RoomHotelCustomerNumber()) && !IsCopy
        && !StoreGuestPinCode(THotelSetupTX::SettingInt(hsTesaNumberOfDigits, RoomHotelCustomerNumber()), false))
        return false;
    TMakeTimeloxKeyParams& request = FKeyRequest;
    SendPerRoom(OnMakeTesaKey, request);
    if (!request.Success) {
        SetErrorMessage(request.ErrorMessage);
        return false;
    }
    if (!request.PinCode.isEmpty()) {
        FPinCode = request.PinCode;
        APinCodeStored = true;
    }
    return true;
}

bool TBaseCheckInNative::MakeTimeLoxKey()
{
    TMakeTimeloxKeyParams& request = FKeyRequest;
    SendPerRoom(OnMakeTimeLoxKey, request);
    if (!request.KeyGenerated) {
        FInterfaceErrorCode = request.ErrorCode;
        SetErrorMessage(request.ErrorMessage);
    }
    return request.KeyGenerated;
}

void TCheckinMakeKeyNative::InitFields()
{
    TBaseCheckInNative::InitFields();
    KeyIsMandatory = true;
}

bool TCheckinMakeKeyNative::Execute()
{
    // A run in a unit of its own asks before it begins; in the caller's unit only
    // what CollectAnswers found before counts.
    if (!Connection || !Connection->InTransaction())
        CollectAnswers();
    return TBaseCheckInNative::Execute();
}

bool TCheckinMakeKeyNative::PerformOperation()
{
    TReservationPerson& person = MainReservation().Guest();
    if (!person.RoomlinesExists() || person.RoomLine().RoomNumber() <= 0) {
        // The rooms went to the guests of the head's name list, and their keys with them.
        if (person.GuestNumber() < 1 && RoomsWentToTheNameList()) {
            Step(QStringLiteral("DoMakeKey"));
            WriteLog(letInfo, FMethodName, QStringLiteral("Keys are made for the guests of the name list"));
            return true;
        }
        Fail(cioecNoRoomAllocated);
        return false;
    }
    return DoMakeKey();
}

bool TCheckinMakeKeyNative::AfterCommit()
{
    if (!TBaseCheckInNative::AfterCommit() || !MakeKeys())
        return false;
    if (OnSendSMS && FKeyCreated && FKeySystem == ksTesa && TRoomFX::KeyPuncherIsSet(FRoomID))
        OnSendSMS(this, ReferenceNumber, GuestNumber, stNewPinCode, false);
    return true;
}

void TCheckinRemakeKeyNative::InitFields()
{
    TCheckinMakeKeyNative::InitFields();
    ForceRemakeKey = true;
}

bool TCheckinRemakeKeyNative::PerformOperation()
{
    if (MainReservation().Guest().Status() != rsInhouse) {
        Fail(cioecReservationNotInhouse, Tr("It's not possible to change key as the reservation is not inhouse"));
        return false;
    }
    return TCheckinMakeKeyNative::PerformOperation();
}

} // namespace vendrix
