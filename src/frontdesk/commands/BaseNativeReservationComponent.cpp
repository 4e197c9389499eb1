/*
 * Provides the steps that commands on one reservation share, around a single in-memory reservation
 * and a single lock component, both owned here. OpenReservation sets up the connection and the
 * loaded data that positioning, reading and writing rely on, so it comes before them. A refused
 * lock leaves its reason in the status fields, which the command can read after the false answer.
 * Expected write failures end as a message and false, others as an exception, in both cases after
 * the pending changes are dropped.
 */
#include "frontdesk/commands/BaseNativeReservationComponent.h"

#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "reservations/model/ReservationPerson.h"
#include "reservations/model/RoomBookingLine.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The classified codes of a lock the database could not take in time.
constexpr int kLockTimeOut = 1222;
constexpr int kDeadlock = 1205;

} // namespace

TBaseNativeReservationComponent::~TBaseNativeReservationComponent() = default;

// Unset is -1 rather than 0, because guest 0 is a real target, the head's own row.
void TBaseNativeReservationComponent::InitFields()
{
    TBaseNativeComponent::InitFields();
    ReferenceNumber = -1;
    GuestNumber = -1;
    CreateNamelist = false;
    ReUseAllocationOptions = false;
    TerminalName.clear();
    AllSubReservations = false;
}

void TBaseNativeReservationComponent::CreateObjects()
{
    TBaseNativeComponent::CreateObjects();
    FMainReservation = std::make_unique<TMainReservation>();
    FLockComponent = TBaseNativeComponent::Create<TLockNative>();
    // Called while a lock is being refused, to keep who holds it. It overwrites this command's own
    // function with the holder's, which LockReservation has to allow for.
    FLockComponent->OnLockError = [this](int AStatus, int AFunction, int AUser, bool& ACallNative) {
        ACallNative = true;
        FLockStatus = static_cast<TLockStatus>(AStatus);
        FLockedByFunction = static_cast<TLockedByFunction>(AFunction);
        FLockedUserIDNumber = AUser;
    };
    FCreateNamelistQuestion.clear();
}

void TBaseNativeReservationComponent::SetOnError(TErrorEvent AHandler)
{
    // The handler is copied here before it is moved on to the lock; the other way round this
    // command would be left with an emptied one. The two setters below keep the same order.
    OnError = AHandler;
    FLockComponent->OnError = std::move(AHandler);
}

void TBaseNativeReservationComponent::SetOnQuestion(TQuestionEvent AHandler)
{
    OnQuestion = AHandler;
    FLockComponent->OnQuestion = std::move(AHandler);
}

void TBaseNativeReservationComponent::SetOnWriteLog(TLogEvent AHandler)
{
    OnWriteLog = AHandler;
    FLockComponent->OnWriteLog = std::move(AHandler);
}

void TBaseNativeReservationComponent::CountRoomlines()
{
    // The old counters go first, so a reservation that is not loaded ends with none instead of
    // those of an earlier one.
    FRoomlineCount.reset();
    TReservationPerson& guest = FMainReservation->Guest();
    if (!guest.Active())
        return;
    FRoomlineCount = guest.GetRoomlineCount(QDate(), true);
}

bool TBaseNativeReservationComponent::HasLinesOnMainReservation() const
{
    return FRoomlineCount && FRoomlineCount->NumberOfLinesOnMainRes > 0;
}

bool TBaseNativeReservationComponent::RoomsWentToTheNameList()
{
    // The counters must be fresh, as the room lines may have moved since the last count. If the
    // guest set is not open there are none, and the answer rests on the name-list check alone.
    CountRoomlines();
    return !HasLinesOnMainReservation() && FMainReservation->RoomNamelistCreated();
}

void TBaseNativeReservationComponent::Clear()
{
    TBaseNativeComponent::Clear();
    // LockReservation takes a status still at unlocked after a refusal as a sign that no reason
    // was reported, so one left from an earlier run must not remain.
    FLockStatus = ecUnlocked;
    FLockedUserIDNumber = -1;
}

bool TBaseNativeReservationComponent::LockReservation(int AGuestNumber)
{
    if (IgnoreLock)
        return true;
    // The lock's messages reach the same handlers as the command's.
    FLockComponent->OnError = OnError;
    FLockComponent->OnQuestion = OnQuestion;
    FLockComponent->OnWriteLog = OnWriteLog;
    // The lock may raise its question only if there is a question handler and no error handler;
    // with an error handler the refusal goes there.
    const TAskForClose ask = !OnError && OnQuestion ? afcRaise : afcNo;
    // Kept aside because the lock's report can replace the member during the call below.
    const TLockedByFunction function = FLockedByFunction;
    bool doClose = false;
    const bool locked = FLockComponent->LockReservation(ReferenceNumber, AGuestNumber, function, doClose, ask);
    // Refused without a report: the status would still read unlocked, so a general error is set in
    // its place.
    if (!locked && FLockStatus == ecUnlocked)
        FLockStatus = ecErrorInserting;
    // The holder's function was stored by the lock's report; this command's stays.
    if (locked)
        FLockedByFunction = function;
    return locked;
}

bool TBaseNativeReservationComponent::OpenReservation(bool ALockTaken)
{
    // A reservation loaded by an earlier run is never worked on again.
    FMainReservation->SetActive(false);
    // The lock comes before the load, so that what is read is already under it. On a refusal the
    // earlier reservation is closed and nothing new is loaded.
    if (!ALockTaken && !LockReservation(GuestNumber))
        return false;
    // The connection and the reference number must be set before the reservation is activated,
    // since activation loads with them.
    InitConnection(QStringLiteral("BaseReservation"));
    FMainReservation->SetXState(Connection);
    FMainReservation->SetSearchReferenceNumber(ReferenceNumber);
    FMainReservation->SetActive(true);
    return true;
}

void TBaseNativeReservationComponent::UnlockReservation(int AGuestNumber)
{
    if (IgnoreLock)
        return;
    // While the caller's unit of work is open the person stays locked: its
    // changes are not committed yet.
    if (Connection && Connection->InTransaction()) {
        // The lock component takes over the release for the end of that unit, so nothing is
        // unlocked here.
        FLockComponent->ReleaseAtUnitEnd(Connection);
        return;
    }
    FLockComponent->UnLockReservation(ReferenceNumber, AGuestNumber, FLockedByFunction);
    FLockComponent->ReleaseAll();
}

void TBaseNativeReservationComponent::GotoGuest(int AGuestNumber)
{
    TReservationPerson& guest = FMainReservation->Guest();
    bool found = guest.Active();
    // A filter could hide the guest's row. It is switched off and not put back.
    if (found && guest.Filtered())
        guest.FilterSetAndEnable(TRowFilter(), false);
    found = found && guest.GotoGuest(AGuestNumber);
    // The room lines are a set with its own position and have to stand on the same guest, because
    // dates and hotel are read from their current row. If there are room lines but none for this
    // guest, that counts as not found.
    if (found && guest.RoomlinesExists())
        found = guest.RoomLine().GotoGuest(AGuestNumber);
    if (!found)
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("Guest (%1) not found in dataset!").arg(AGuestNumber));
}

// Reads the current rows, so GotoGuest comes first. On the head's own row, guest 0, the dates come
// from the room line, otherwise from the person.
void TBaseNativeReservationComponent::GetArrivalDeparture(QDateTime& AArrival, QDateTime& ADeparture)
{
    TReservationPerson& guest = FMainReservation->Guest();
    if (guest.GuestNumber() != 0) {
        AArrival = QDateTime(guest.ArrivalDate(), guest.ArrivalTime());
        ADeparture = QDateTime(guest.DepartureDate(), guest.DepartureTime());
    } else {
        TRoomBookingLine& line = guest.RoomLine();
        AArrival = QDateTime(line.ArrivalDate(), line.ArrivalTime());
        ADeparture = QDateTime(line.DepartureDate(), line.DepartureTime());
    }
}

int TBaseNativeReservationComponent::RoomHotelNumber()
{
    TReservationPerson& guest = FMainReservation->Guest();
    const int hotel = guest.RoomlinesExists() ? guest.RoomLine().GetRealHotelNumber() : -1;
    // Hotel 0 is a valid answer; only a negative one, also used when there are no room lines,
    // falls back to the reservation's hotel.
    return hotel >= 0 ? hotel : FMainReservation->HotelNumber();
}

int TBaseNativeReservationComponent::RoomHotelCustomerNumber()
{
    const int hotel = RoomHotelNumber();
    int customer = 0;
    // Without a hotel the lookup is not tried; then, as when it finds no customer, the
    // reservation's own hotel customer is used.
    if (hotel < 0 || !TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer))
        return FMainReservation->HotelCustomerNumber();
    return customer;
}

void TBaseNativeReservationComponent::ReportLockFailure(TLockStatus ALockStatus, TLockedByFunction ALockedByFunction,
                                                        int ALockedUserIDNumber)
{
    if (!OnError)
        return;
    QString message = TLockNative::BuildLockMessage(ALockStatus, ALockedByFunction, ALockedUserIDNumber,
                                                    ReferenceNumber, GuestNumber);
    // Only a double booking has a text to fall back on; for any other status an empty message
    // means that nothing is reported.
    if (ALockStatus == ecDoubleBooking && message.isEmpty())
        message = QCoreApplication::translate("TBaseNativeReservationComponent",
                                              "A reservation already exists or the room is Out of order");
    if (!message.isEmpty())
        OnError(this, 0, message);
}

bool TBaseNativeReservationComponent::SendModifyToChannel(TMainReservation& AReservation,
                                                          TOtaReservationAction AOTAAction)
{
    return TReservationChannel::Get()->SendModify(Connection, AReservation.HotelNumber(), AReservation, AOTAAction);
}

void TBaseNativeReservationComponent::RefreshReservation()
{
    // Closing and activating again loads with the connection and reference number that
    // OpenReservation set.
    FMainReservation->SetActive(false);
    FMainReservation->SetActive(true);
}

void TBaseNativeReservationComponent::WriteReservation()
{
    FMainReservation->ApplyUpdates();
}

void TBaseNativeReservationComponent::RollBackOwnUnit()
{
    // A unit that the command does not commit itself, or one under the night audit, is left for
    // its owner to end. The pending changes are cancelled in every case, so a later write cannot
    // pick them up.
    if (FDoCommit && !NightAuditRunning && Connection && Connection->InTransaction())
        Connection->RollBack();
    FMainReservation->CancelUpdates();
}

bool TBaseNativeReservationComponent::ApplyReservation()
{
    Step(QStringLiteral("ApplyReservation"));
    try {
        WriteReservation();
        // Positions on the guest again after the write. This is inside the try block, so a guest
        // that is no longer found also rolls back the command's own unit before the exception goes
        // on.
        GotoGuest(GuestNumber);
        return true;
    } catch (const EDoubleBooking& e) {
        // The rollback comes before the message, so a handler that waits for the user does not
        // keep the command's own unit open meanwhile.
        RollBackOwnUnit();
        WriteLog(letError, FMethodName, e.Message());
        ReportLockFailure(ecDoubleBooking, lbfCheckIn, 0);
        return false;
    } catch (const EDbError& e) {
        RollBackOwnUnit();
        // Only a lock timeout or a deadlock is treated as a reservation locked by someone else.
        // Any other database error is passed on unchanged, already rolled back.
        if (e.SQLErrorCode() != kLockTimeOut && e.SQLErrorCode() != kDeadlock)
            throw;
        WriteLog(letError, FMethodName, e.Message());
        ReportLockFailure(ecLockedByAnotherUser, lbfCheckIn, 0);
        return false;
    } catch (...) {
        RollBackOwnUnit();
        throw;
    }
}

bool TBaseNativeReservationComponent::AskCreateNamelist()
{
    // The question is asked only when a name list is wanted and someone can answer; otherwise the
    // flag itself decides.
    if (!CreateNamelist || !OnQuestion)
        return CreateNamelist;
    const int answer = Ask(nqCreateNamelist, 101, FCreateNamelistQuestion);
    // Only yes and no count as answers. Anything else, such as a closed question, leaves the
    // flag's value in force.
    if (answer == mrYes || answer == mrNo)
        return answer == mrYes;
    return CreateNamelist;
}

} // namespace vendrix
