/*
 * Execute drives a run: it collects the lock answer, opens the reservation, calls PerformForAll
 * and ends the unit of work, after which AfterCommit sends what the unit queued. PerformForAll
 * calls PerformOperation for each line to change; that runs the derived DoAllocation, writes the
 * reservation and goes on to AfterOperation. The steps share GuestNumber, LineNumber, FOrgRoomID
 * and FFollowupStr and work on the current guest and line of MainReservation, so a step that moves
 * that position has to restore it. A step that returns false ends the run, and Execute then
 * cancels the pending updates.
 */
#include "frontdesk/commands/AllocateRoomNative.h"

#include "core/FormatSettings.h"
#include "core/StringFormat.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "folio/manager/FolioMX.h"
#include "frontdesk/commands/CleaningComponent.h"
#include "reservations/model/ReservationFollowUps.h"
#include "reservations/model/ReservationPerson.h"
#include "reservations/model/RoomBookingLine.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "rooms/RoomFX.h"
#include "rooms/allotments/AllotmentFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/FollowUpTypes.h"

#include <QSet>

namespace vendrix {

namespace {

QString Moment(const QDate& ADate, const QTime& ATime)
{
    const TFormatSettings& format = TFormatSettings::Current();
    return ADate.toString(format.ShortDateFormat) + u' ' + ATime.toString(format.ShortTimeFormat);
}

// The customer number of the room's hotel; 0 when it has none.
int RoomHotelCustomer(int ARoomID)
{
    int customer = 0;
    const int hotel = TRoomFX::GetHotelNumber(ARoomID);
    // Only a hotel number below 0 skips the lookup; hotel 0 is still looked up. A failed lookup
    // gives 0, whatever it left in customer.
    if (hotel < 0 || !TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer))
        return 0;
    return customer;
}

} // namespace

TBaseAllocateRoomNative::~TBaseAllocateRoomNative() = default;

void TBaseAllocateRoomNative::InitFields()
{
    TBaseNativeReservationComponent::InitFields();
    LineNumber = 0;
    AllSubReservations = false;
    OnAllocateLocked = nullptr;
}

void TBaseAllocateRoomNative::CreateObjects()
{
    TBaseNativeReservationComponent::CreateObjects();
    FInorder = TBaseNativeComponent::Create<TInOrderNative>();
    FOccupiedCalc = TBaseNativeComponent::Create<TOccupiedCalculatedNative>();
}

void TBaseAllocateRoomNative::Clear()
{
    // The lock answers are left alone here. They may have been collected before Execute, and
    // clearing them would lose what the user chose.
    TBaseNativeReservationComponent::Clear();
    FFollowupStr = QStringLiteral("BookRoom: ");
    FErrorCode = aecUnknown;
    FOrgRoomID = 0;
    // Drops move calls still queued from a run that never reached AfterCommit; they would
    // otherwise go out with the next commit.
    FInterfaceCalls.clear();
    SetErrorMessage(QString());
}

void TDeallocateRoomNative::Clear()
{
    TBaseAllocateRoomNative::Clear();
    FLockedByFunction = lbfDeallocate;
}

void TOutRoomNative::Clear()
{
    TBaseAllocateRoomNative::Clear();
    // The same value as in TDeallocateRoomNative, so FLockedByFunction does not tell the two
    // commands apart.
    FLockedByFunction = lbfDeallocate;
}

void TBaseAllocateRoomNative::BeforeExecute()
{
    // The helpers are made once in CreateObjects, while the connection and the handlers can be set
    // on this command later, so they are handed on here and not at creation.
    for (TBaseNativeComponent* sub : {static_cast<TBaseNativeComponent*>(FInorder.get()),
                                      static_cast<TBaseNativeComponent*>(FOccupiedCalc.get())}) {
        sub->Connection = Connection;
        sub->OnQuestion = OnQuestion;
        sub->OnError = OnError;
        sub->OnWriteLog = OnWriteLog;
        sub->OnWriteToEventView = OnWriteToEventView;
    }
}

void TBaseAllocateRoomNative::Reset()
{
    TBaseNativeReservationComponent::Reset();
    FLockedAnswerToAll.reset();
    FLockedAnswer.reset();
    FAnswersCollected = false;
}

bool TBaseAllocateRoomNative::Fail(TAllocationErrorCode ACode, const QString& AMessage)
{
    // The result is false in every case, so a check can record its code and text and leave in one
    // return statement.
    FErrorCode = ACode;
    SetErrorMessage(AMessage);
    return false;
}

bool TBaseAllocateRoomNative::AnyLineLocked() const
{
    // The same condition under which PerformForAll loops over the guests; keep the two in step, or
    // the question covers other lines than the run changes. With guest 0 and AllSubReservations
    // the line passed is 0, with guest 2 it is LineNumber.
    const bool wholeReservation = AllSubReservations && GuestNumber == 0;
    return TReservationRoomLineFX::IsAllocationLocked(ReferenceNumber, wholeReservation ? 0 : LineNumber);
}

void TBaseAllocateRoomNative::CollectAnswers()
{
    // Set before the early return, so that Execute does not collect again when there was nothing
    // to ask.
    FAnswersCollected = true;
    FLockedAnswer.reset();
    if (!OnAllocateLocked || FLockedAnswerToAll || ReferenceNumber <= 0 || !AnyLineLocked())
        return;
    int answer = 0;
    const bool allowed = OnAllocateLocked(this, answer);
    // For the two "to all" buttons the button decides and the handler's return value is ignored:
    // mrNoToAll stores false even if the handler returned true. A stored false still counts as an
    // answer, so the question is not put again.
    if (answer == mrNoToAll || answer == mrYesToAll)
        FLockedAnswerToAll = answer == mrYesToAll;
    else
        FLockedAnswer = allowed;
}

bool TBaseAllocateRoomNative::Execute()
{
    bool result = BeginExecute();
    if (ReferenceNumber <= 0)
        return result;
    const QString method = ClassName() + QStringLiteral(".Execute");
    // The question about a locked allocation is never put inside the unit.
    if (!FAnswersCollected && !InUnitOfWork())
        CollectAnswers();
    // Set when the reservation could not be opened; that failure is returned with its code and
    // text but skips OnError and the error log below.
    bool lockRefused = false;
    try {
        if (!OpenReservation()) {
            lockRefused = true;
            // Passes the current message back in, so the text left by OpenReservation stays and
            // only the code is added.
            Fail(aecReservationLocked, ErrorMessage());
        } else {
            result = PerformForAll();
            if (result) {
                // The run may have left the person on another guest, so the position is restored
                // before the dates are updated.
                GotoGuest(GuestNumber);
                MainReservation().Guest().UpdateArrivalAndDepartureDate(true, Connection);
                // Success is filled in only where no step has set a code of its own.
                if (FErrorCode == aecUnknown)
                    FErrorCode = aecSucces;
                WriteLog(letInfo, method, QStringLiteral("Success"));
            }
        }
    } catch (const std::exception& e) {
        // A text that a step has already set is kept in preference to the exception's.
        if (ErrorMessage().isEmpty())
            SetErrorMessage(QString::fromUtf8(e.what()));
        // The code may already say success when the log call after it throws; it must not stay so
        // with a false result.
        if (FErrorCode == aecSucces)
            FErrorCode = aecUnknown;
        result = false;
    }
    if (!result)
        MainReservation().CancelUpdates();
    const bool committed = EndWork(result);
    UnlockReservation(GuestNumber);
    WriteLog(letInfo, method, ClassName() + QStringLiteral(" ending"));
    // An ordinary answer holds for one run, so the next Execute outside a unit collects anew.
    // FLockedAnswerToAll is kept.
    FAnswersCollected = false;
    FLockedAnswer.reset();
    if (committed && result)
        result = AfterCommit();
    if (!result && !lockRefused) {
        if (ErrorMessage().isEmpty())
            SetErrorMessage(QStringLiteral("No error message. Error code: %1").arg(int(FErrorCode)));
        // With FAborted set the handler is not called, but the error is still logged.
        if (OnError && !FAborted)
            OnError(this, FErrorCode, ErrorMessage());
        WriteLog(letError, method, ErrorMessage());
    }
    return result;
}

bool TBaseAllocateRoomNative::AfterCommit()
{
    bool result = TBaseNativeReservationComponent::AfterCommit();
    // The queue is emptied before the first call goes out, so a handler that comes back into this
    // command cannot send the same calls twice. It is emptied without a handler too.
    const QList<TInterfaceParams> calls = std::exchange(FInterfaceCalls, {});
    if (OnCallInterface)
        for (TInterfaceParams params : calls) {
            // While queued, the record carries the unit's connection; the unit is over now, so the
            // copy handed to the handler goes without it.
            params.State = nullptr;
            OnCallInterface(this, params);
        }
    return result;
}

bool TBaseAllocateRoomNative::PerformForAll()
{
    if (!AllSubReservations || GuestNumber != 0)
        return PerformOperation();
    TReservationPerson& person = MainReservation().Guest();
    const int highest = person.GetHighestGuestNumber();
    if (highest < 1)
        return Fail(aecNoSubReservations, AllocationErrorText(aecNoSubReservations));
    const int savedGuest = GuestNumber;
    QSet<int> linesDone;
    QList<int> guestsRun;
    bool result = true;
    try {
        for (int guest = 1; guest <= highest && result; ++guest) {
            if (!person.GotoGuest(guest))
                continue;
            // The steps read GuestNumber, so it follows the loop; both ways out put the caller's
            // value back.
            GuestNumber = guest;
            GotoGuest(guest);
            const int line = person.RoomlinesExists() ? person.RoomLine().LineNumber() : 0;
            if (line < 1 || linesDone.contains(line))
                continue;
            LineNumber = line;
            // Noted before the operation runs, so a guest whose operation fails or throws is
            // unlocked as well.
            guestsRun << guest;
            result = PerformOperation();
            linesDone << line;
        }
    } catch (...) {
        GuestNumber = savedGuest;
        for (int guest : guestsRun)
            UnlockReservation(guest);
        throw;
    }
    GuestNumber = savedGuest;
    // Every guest's lock row goes, also after a guest that failed.
    for (int guest : guestsRun)
        UnlockReservation(guest);
    return result;
}

bool TBaseAllocateRoomNative::PerformOperation()
{
    Step(QStringLiteral("PerformOperation"));
    // Each line of a run gets a note of its own.
    FFollowupStr = QStringLiteral("BookRoom: ");
    GotoGuest(GuestNumber);
    TRoomBookingLine& line = MainReservation().Guest().RoomLine();
    if (!line.GotoScreenLine(LineNumber))
        return Fail(
            aecRoomLineDoesNotExist,
            QStringLiteral("The guest could not be found - %1")
                .arg(QStringLiteral("most likely because you created a namelist and forgot to refresh the plan!")));
    // Read before DoAllocation overwrites the line's room with 0 or -1; the block recalculation,
    // the cleaning plan and the interface call still need the old room.
    FOrgRoomID = line.RoomNumber();
    if (!DoAllocation() || !ApplyReservation())
        return false;
    // The write positions the lines on the guest's first one again.
    if (!line.GotoScreenLine(LineNumber))
        return Fail(aecRoomLineDoesNotExist, AllocationErrorText(aecRoomLineDoesNotExist));
    return AfterOperation();
}

bool TBaseAllocateRoomNative::AfterOperation()
{
    // The reservation is already written at this point, inside the unit. A failed allotment or
    // block recalculation therefore fails the whole run, and Execute ends the unit with false.
    if (!ModifyAllotment())
        return false;
    WriteAllocationFollowup();
    if (!RecalculateOldRoom())
        return false;
    ChangeRoomCleaning();
    return true;
}

bool TBaseAllocateRoomNative::ModifyAllotment()
{
    const int allotment = MainReservation().AllotmentNumber();
    if (allotment <= 0)
        return true;
    QDateTime arrival;
    QDateTime departure;
    GetArrivalDeparture(arrival, departure);
    // The new room type is -1 unless a derived class overrides NewRoomTypeNumber; the deallocation
    // and the out-room command both keep -1.
    return TAllotmentFX::Modify(Connection, allotment, arrival.date(), departure.date(), NewRoomTypeNumber());
}

void TBaseAllocateRoomNative::WriteAllocationFollowup()
{
    TRoomBookingLine& line = MainReservation().Guest().RoomLine();
    // Completes the note begun in PerformOperation and extended by DoAllocation, for example
    // "BookRoom: Room 101 was deallocated" followed by the period, line and transaction count.
    FFollowupStr += QStringLiteral(". Period: %1 - %2  LineNumber: %3  TranCount: %4")
                        .arg(Moment(line.ArrivalDate(), line.ArrivalTime()),
                             Moment(line.DepartureDate(), line.DepartureTime()))
                        .arg(LineNumber)
                        .arg(Connection ? Connection->TransactionCount() : 0);
    TReservationFollowUpEntry entry;
    entry.ReferenceNumber = ReferenceNumber;
    entry.GuestNumber = GuestNumber;
    entry.ReservationAction = raChange;
    entry.Note = FFollowupStr;
    entry.Type = futLogReservation;
    entry.SubType = fustChanged;
    entry.DetailedLog = false;
    entry.AllLinked = true;
    entry.LoginHotelNumber = -1;
    entry.SubType2 = fst2Allocation;
    TReservationFollowUps::Get()->Create(Connection, entry);
}

bool TBaseAllocateRoomNative::RecalculateOldRoom()
{
    // A line without a room (0) or with its room already released (-1) leaves no old room to
    // recalculate.
    if (FOrgRoomID < 1)
        return true;
    Step(QStringLiteral("RecalculateOldRoom"));
    QDateTime arrival;
    QDateTime departure;
    GetArrivalDeparture(arrival, departure);
    FOccupiedCalc->Connection = Connection;
    FOccupiedCalc->RoomNumberID = FOrgRoomID;
    FOccupiedCalc->StartDate = arrival;
    FOccupiedCalc->EndDate = departure;
    if (FOccupiedCalc->Execute())
        return true;
    // A deallocation never stands with the old room's family blocked wrongly.
    SetErrorMessage(FOccupiedCalc->ErrorMessage());
    return false;
}

void TBaseAllocateRoomNative::ChangeRoomCleaning()
{
    TReservationPerson& person = MainReservation().Guest();
    TRoomBookingLine& line = person.RoomLine();
    const TReservationStatus status = person.Status();
    bool callInterface = false;
    // An in-house guest always gets the cleaning change. Before that status it takes both an old
    // room and a key system setting of 1 for that room's hotel; with FOrgRoomID 0 nothing happens.
    // Statuses above rsInhouse are passed over.
    const bool beforeInhouse = status < rsInhouse;
    if (status == rsInhouse
        || (beforeInhouse && FOrgRoomID > 0
            && THotelSetupTX::SettingInt(hsKeySystem, RoomHotelCustomer(FOrgRoomID)) == 1)) {
        callInterface = person.CallSetInterface();
        TCleaningComponent::ChangeRoom(
            Connection, FOrgRoomID, NewRoomNumber(), QDateTime(line.ArrivalDate(), line.ArrivalTime()),
            QDateTime(line.DepartureDate(), line.DepartureTime()), QDateTime(THotelSetupMX::SystemDate(), QTime(0, 0)));
    }
    // The cleaning plan has been dealt with by now; only the interface call depends on the handler
    // and on CallSetInterface.
    if (!OnCallInterface || !callInterface)
        return;
    TInterfaceParams params;
    params.Clear();
    params.Status = status;
    params.ToBeExecuted = QDateTime::currentDateTime();
    params.Expires = QDateTime(line.DepartureDate(), line.DepartureTime());
    params.ReferenceNumber = ReferenceNumber;
    params.GuestNumber = person.GuestNumber();
    params.LineNumber = LineNumber;
    params.Adults = line.Adults();
    params.Children1 = line.Children1();
    params.Children2 = line.Children2();
    params.SetInterfaceAction = iaMoveRoom;
    params.Description = QStringLiteral("Change room");
    params.State = Connection;
    // The devices know the rooms by their shown numbers; no new room is none.
    params.OldRoomNumber = QString::number(TRoomFX::GetRoomNumberFromRoomID(FOrgRoomID));
    params.NewRoomNumber = NewRoomNumber() > 0 ? QString::number(TRoomFX::GetRoomNumberFromRoomID(NewRoomNumber()))
                                               : QString();
    params.PaxSetting = static_cast<TMakeKeyPax>(THotelSetupTX::SettingInt(hsMakeKeyPax, 0));
    params.HotelNumber = TRoomFX::GetHotelNumber(FOrgRoomID);
    // The setting picks which of the person's codes travels along as the extra parameter: 0 sends
    // the guest type, 3 the market segment, and a value outside 0 to 3 sends 0.
    switch (THotelSetupTX::SettingInt(hsRogerKeyCardInfo, RoomHotelCustomer(FOrgRoomID))) {
    case 0:
        params.ExtraParam = person.GuestType();
        break;
    case 1:
        params.ExtraParam = person.PointOfSale();
        break;
    case 2:
        params.ExtraParam = person.PurposeCode();
        break;
    case 3:
        params.ExtraParam = person.MarketSegment();
        break;
    default:
        params.ExtraParam = 0;
    }
    // The room interfaces hear of the move once it is committed.
    FInterfaceCalls << params;
}

void TBaseAllocateRoomNative::UpdateRoomline(int ARoomNumber)
{
    Step(QStringLiteral("UpdateRoomline"));
    TRoomBookingLine& line = MainReservation().Guest().RoomLine();
    // The edit stays pending until PerformOperation calls ApplyReservation, which is why Execute
    // can still drop it with CancelUpdates.
    line.Edit();
    line.SetRoomNumber(ARoomNumber);
    WriteLog(letDebug, FMethodName,
             QStringLiteral("%1.BookRoom: Allocating room: LineNumber: %2 RoomNumber: %3 TranCount: %4")
                 .arg(ClassName())
                 .arg(LineNumber)
                 .arg(ARoomNumber)
                 .arg(Connection ? Connection->TransactionCount() : 0));
    line.Post();
}

bool TBaseAllocateRoomNative::CheckAllocationLocked()
{
    TRoomBookingLine& line = MainReservation().Guest().RoomLine();
    if (!line.AllocationLocked())
        return true;
    // Nothing is asked here, since the unit is open; only answers collected earlier count, the "to
    // all" one first. Without a handler or an answer the locked line is refused.
    bool allowed = false;
    if (OnAllocateLocked) {
        if (FLockedAnswerToAll)
            allowed = *FLockedAnswerToAll;
        else if (FLockedAnswer)
            allowed = *FLockedAnswer;
        else
            WriteLog(letWarning, FMethodName,
                     QStringLiteral("Allocation locked on line %1: not asked inside a unit of work").arg(LineNumber));
    }
    if (allowed)
        return true;
    return Fail(aecAllocationLocked, QStringLiteral("Allocation is locked on this reservation."));
}

bool TBaseAllocateRoomNative::CheckLinkedInhouse()
{
    if (GuestNumber < 1)
        return true;
    TReservationPerson& person = MainReservation().Guest();
    // Taken before the loop, which moves both the person and the line position.
    const int ownLine = person.RoomLine().LineNumber();
    bool result = true;
    for (person.First(); !person.IsEOF(); person.Next()) {
        if (person.GuestNumber() <= 0 || person.GuestNumber() == GuestNumber || person.Status() != rsInhouse)
            continue;
        if (person.RoomlinesExists() && person.RoomLine().GotoGuest(person.GuestNumber())
            && person.RoomLine().LineNumber() == ownLine) {
            result = Fail(
                aecLinkedReservationInhouse,
                QStringLiteral("You cannot remove the allocation because a linked reservation [%1] is inhouse!")
                    .arg(TString::FormatCompleteNumber(person.ReferenceNumber(), person.GuestNumber(), false)));
            break;
        }
    }
    // The loop ends on another guest or past the last one. Without this step UpdateRoomline would
    // edit the wrong line.
    GotoGuest(GuestNumber);
    MainReservation().Guest().RoomLine().GotoScreenLine(LineNumber);
    return result;
}

bool TDeallocateRoomNative::DoAllocation()
{
    TReservationPerson& person = MainReservation().Guest();
    TRoomBookingLine& line = person.RoomLine();
    // Covers -1 as well as 0, so a line whose room was released by the out-room command counts as
    // having none.
    if (line.RoomNumber() <= 0)
        return Fail(aecNoRoomAllocated, QStringLiteral("No room allocated"));
    if (person.Status() >= rsInhouse)
        return Fail(aecReservationInhouse,
                    QStringLiteral("You cannot remove the allocation this is a single inhouse reservation! You should "
                                   "use the OutRoom function instead."));
    if (!CheckAllocationLocked() || !CheckLinkedInhouse())
        return false;
    UpdateRoomline(0);
    // Uses the remembered room, because the line itself already holds 0.
    FFollowupStr += QStringLiteral("Room %1 was deallocated").arg(TRoomFX::GetRoomNumberFromRoomID(FOrgRoomID));
    return true;
}

bool TOutRoomNative::DoAllocation()
{
    TReservationPerson& person = MainReservation().Guest();
    TRoomBookingLine& line = person.RoomLine();
    // Guest 0 is judged by the line's departure date, a numbered guest by the person's own.
    const QDate departure = GuestNumber != 0 ? person.DepartureDate() : line.DepartureDate();
    if (departure != THotelSetupMX::SystemDate())
        return Fail(aecReservationNotDepartingToday,
                    QStringLiteral("Reservation is not departing today, you can't use out room"));
    TFolioMX folio(ftNotDefined, Connection);
    // Has to come before UpdateRoomline, since it reads the room number that the update replaces
    // with -1.
    folio.UpdateOwnerFolioForRoom(Connection, TRoomFX::GetRoomNumberFromRoomID(line.RoomNumber()));
    UpdateRoomline(-1);
    // This entry comes in addition to the one from WriteAllocationFollowup, so a completed
    // out-room leaves two follow-ups.
    TReservationFollowUpEntry entry;
    entry.ReferenceNumber = ReferenceNumber;
    entry.GuestNumber = GuestNumber;
    entry.ReservationAction = raChange;
    entry.Note = QStringLiteral("Outroom");
    entry.Type = futLogReservation;
    entry.SubType = fustChanged;
    entry.DetailedLog = false;
    entry.AllLinked = true;
    entry.LoginHotelNumber = -1;
    TReservationFollowUps::Get()->Create(Connection, entry);
    return true;
}

} // namespace vendrix
