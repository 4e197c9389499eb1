/*
 * Runs one stay command from start to end and supplies the records that room devices, key systems
 * and the follow-up log need. Execute locks and loads the reservation, positions it on the guest,
 * lets the subclass work, updates the stay's dates and ends the unit of work; AfterCommit runs
 * once that unit has committed. The outcome travels in FErrorCode and the error message, which
 * Fail, the exception handlers and the subclass share. The fill methods read the loaded
 * reservation, so they need a run that has already opened it and gone to the guest.
 */
#include "frontdesk/commands/CheckInOutNative.h"

#include "core/Win32CL.h"
#include "customers/addresses/ReservationAddressComponent.h"
#include "data/DbState.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/ReservationFollowUps.h"
#include "reservations/model/ReservationPerson.h"
#include "reservations/model/RoomBookingLine.h"
#include "rooms/KeyCardCL.h"
#include "rooms/RoomFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/KeyCards.h"

namespace vendrix {

void TBaseCheckInOutNative::InitFields()
{
    TBaseNativeReservationComponent::InitFields();
    ExcludeQuestions.clear();
    IgnoreErrorCodes.clear();
    OnMakeKeyCard = nullptr;
    OnSendSMS = nullptr;
    OnSendMail = nullptr;
}

void TBaseCheckInOutNative::CreateObjects()
{
    TBaseNativeReservationComponent::CreateObjects();
    FGuestNumberList.clear();
}

void TBaseCheckInOutNative::Clear()
{
    TBaseNativeReservationComponent::Clear();
    FErrorCode = cioecUnknown;
    SetErrorMessage(QString());
    FLockedByFunction = lbfCheckIn;
    FGuestNumberList.clear();
}

// Empties the excluded questions but leaves IgnoreErrorCodes and the event handlers as they were.
void TBaseCheckInOutNative::Reset()
{
    TBaseNativeReservationComponent::Reset();
    ExcludeQuestions.clear();
}

// Only records the outcome and does not throw, so the caller must still return false itself. Both
// values are replaced: calling it without a message also wipes an earlier text.
void TBaseCheckInOutNative::Fail(TCheckInOutErrorCode ACode, const QString& AMessage)
{
    FErrorCode = ACode;
    SetErrorMessage(AMessage);
}

bool TBaseCheckInOutNative::Execute()
{
    bool result = BeginExecute();
    if (ReferenceNumber <= 0) {
        FErrorCode = cioecUnknown;
        return false;
    }
    const QString method = FMethodName;
    WriteLog(letInfo, method, QStringLiteral("Reference number: %1/%2").arg(ReferenceNumber).arg(GuestNumber));
    // Keeps a refused lock out of the error report at the end: the code is set, but OnError, the
    // fallback text and the error log line are skipped.
    bool lockRefused = false;
    try {
        if (!OpenReservation()) {
            FErrorCode = cioecReservationLocked;
            lockRefused = true;
        } else {
            TLoginSMX* login = GetLoginSMX();
            WriteLog(letInfo, method,
                     QStringLiteral("Terminal server: %1")
                         .arg(TWin32CL::GetTerminal(login ? login->Terminal() : QString(), true)));
            WriteLog(letInfo, method,
                     QStringLiteral("System date: %1")
                         .arg(THotelSetupMX::SystemDate().toString(QStringLiteral("dd-MM-yyyy"))));
            // PerformOperation and the date update both work on the current guest, so the position
            // must be set before them.
            GotoGuest(GuestNumber);
            result = PerformOperation();
            if (result) {
                try {
                    MainReservation().Guest().UpdateArrivalAndDepartureDate(true, Connection);
                } catch (const std::exception& e) {
                    // Never a check-out that goes on with dates the database did not take.
                    Fail(cioecStatusChangeFailed, QString::fromUtf8(e.what()));
                    result = false;
                }
            }
            if (result) {
                // Unknown doubles as "nothing set yet" here; a more specific code left by a
                // successful operation is kept.
                if (FErrorCode == cioecUnknown)
                    FErrorCode = cioecSucces;
                WriteLog(letInfo, method, QStringLiteral("Success"));
                QueueAfterCommit();
            }
        }
    } catch (const std::exception& e) {
        // Success is replaced too, because QueueAfterCommit can throw after the code was already
        // set to it. A specific code from Fail survives, as does its message below.
        if (FErrorCode == cioecUnknown || FErrorCode == cioecSucces)
            FErrorCode = cioecStatusChangeFailed;
        if (ErrorMessage().isEmpty())
            SetErrorMessage(QString::fromUtf8(e.what()));
        result = false;
    }
    // Pending changes in the loaded reservation are dropped before the unit ends, so they do not
    // outlive the roll-back.
    if (!result)
        MainReservation().CancelUpdates();
    // Only the command's own unit is ended here; the caller's stays open.
    const bool committed = EndWork(result);
    // The lock is held until the unit has ended, and is released before AfterCommit, which
    // therefore works on an unlocked reservation.
    UnlockReservation(GuestNumber);
    WriteLog(letInfo, method, ClassName() + QStringLiteral(" ending"));
    // A false from here makes the command report failure although its data is already committed.
    if (committed && result)
        result = AfterCommit();
    if (!result && !lockRefused) {
        // OnError comes before the fallback text is filled in, so it receives an empty message
        // when none was set. With cioecKeyNotCreated (24) and no message, ErrorMessage() then
        // becomes "No error message. Error code: 24".
        if (OnError && !FAborted && !IgnoreErrorCodes.contains(FErrorCode))
            OnError(this, FErrorCode, ErrorMessage());
        if (ErrorMessage().isEmpty())
            SetErrorMessage(NoErrorMessageText(FErrorCode));
        WriteLog(letError, method, ErrorMessage());
    }
    return result;
}

void TBaseCheckInOutNative::FillInterfaceParams(TInterfaceParams& AParams)
{
    AParams.Clear();
    TReservationPerson& person = MainReservation().Guest();
    const bool hasLine = person.RoomlinesExists();
    TRoomBookingLine* line = hasLine ? &person.RoomLine() : nullptr;
    // Without a guest number the room line's head counts are sent, otherwise the person's own. For
    // example, guest 0 on a line with 4 adults sends 4, while guest 2 sends that person's count.
    if (person.GuestNumber() < 1 && line) {
        AParams.Adults = line->Adults();
        AParams.Children1 = line->Children1();
        AParams.Children2 = line->Children2();
    } else {
        AParams.Adults = person.Adults();
        AParams.Children1 = person.Children1();
        AParams.Children2 = person.Children2();
    }
    AParams.Status = person.Status();
    AParams.FirstName = person.Address().FirstName();
    AParams.Lastname = person.Address().LastName();
    const int room = line ? line->RoomNumber() : 0;
    // The line holds a room ID, which is translated to the room number; no line or an ID of 0
    // gives an empty string.
    AParams.OldRoomNumber = room > 0 ? QString::number(TRoomFX::GetRoomNumberFromRoomID(room)) : QString();
    AParams.ToBeExecuted = QDateTime::currentDateTime();
    // Without a room line there is no departure to derive from, so Expires keeps the value Clear
    // gave it.
    if (line)
        AParams.Expires = TKeyCardCL::GetDepartureDate(line->DepartureDate(), line->DepartureTime(), RoomHotelNumber());
    AParams.ReferenceNumber = person.ReferenceNumber();
    AParams.GuestNumber = person.GuestNumber();
    AParams.LineNumber = -1;
    AParams.PaxSetting = static_cast<TMakeKeyPax>(THotelSetupTX::SettingInt(hsMakeKeyPax, 0));
    AParams.State = Connection;
    AParams.HotelNumber = RoomHotelNumber();
    // An override that wants a key has to set this after calling this method.
    AParams.CreateKey = false;
}

// Goes through the virtual FillInterfaceParams, so a subclass's additions reach the handler as
// well. The record is not built when no handler is bound or the guest's flag is off.
void TBaseCheckInOutNative::CallCheckOutInterface()
{
    if (!OnCallInterface || !MainReservation().Guest().CallSetInterface())
        return;
    TInterfaceParams params;
    FillInterfaceParams(params);
    OnCallInterface(this, params);
}

void TBaseCheckInOutNative::FillRogerKey(TRogerKey& AKey)
{
    TReservationPerson& person = MainReservation().Guest();
    TRoomBookingLine* line = person.RoomlinesExists() ? &person.RoomLine() : nullptr;
    AKey.ReferenceNumber = ReferenceNumber;
    AKey.GuestNumber = GuestNumber;
    AKey.HotelNumber = RoomHotelNumber();
    AKey.HotelCustomerNumber = RoomHotelCustomerNumber();
    AKey.RoomID = line ? line->RoomNumber() : 0;
    AKey.RoomNumber = AKey.RoomID > 0 ? QString::number(TRoomFX::GetRoomNumberFromRoomID(AKey.RoomID)) : QString();
    AKey.Status = person.Status();
    AKey.LastName = person.Address().LastName();
    AKey.FirstName = person.Address().FirstName();
    // Guest 0 with a room line takes departure and head counts from the line; any other guest
    // number, or a missing line, takes them from the person. The cast gives both branches the
    // common base type that the conditional needs.
    const TBaseReservationPerson* stay = GuestNumber != 0 || !line ? static_cast<TBaseReservationPerson*>(&person)
                                                                   : line;
    // The date is sent at midnight and the time of day separately: a departure on 14 May at 11:00
    // becomes 14 May 00:00 plus 11:00.
    AKey.DepartureDate = QDateTime(stay->DepartureDate(), QTime(0, 0));
    AKey.DepartureTime = stay->DepartureTime();
    AKey.Adults = stay->Adults();
    AKey.Child1 = stay->Children1();
    AKey.Child2 = stay->Children2();
}

// An empty text writes nothing. "Late" with 14:05 is stored as "Late (Expected 14:05)"; an invalid
// time leaves the part after "Expected" blank. The entry is created on Connection, the same one
// the run works on.
void TBaseCheckInOutNative::WriteStayFollowup(const QString& AText, TFollowupSubType2 ASubType2,
                                              const QDateTime& AExpected)
{
    if (AText.isEmpty())
        return;
    TReservationFollowUpEntry entry;
    entry.ReferenceNumber = MainReservation().ReferenceNumber();
    entry.GuestNumber = MainReservation().Guest().GuestNumber();
    entry.ReservationAction = raChange;
    entry.Note = AText + QStringLiteral(" (Expected ") + AExpected.toString(QStringLiteral("hh:mm"))
                 + QStringLiteral(")");
    entry.Type = futLogReservation;
    entry.SubType = fustCheckInOut;
    entry.DetailedLog = true;
    entry.AllLinked = false;
    entry.LoginHotelNumber = -1;
    entry.LoginUserIdNumber = 0;
    entry.SubType2 = ASubType2;
    TReservationFollowUps::Get()->Create(Connection, entry);
}

} // namespace vendrix
