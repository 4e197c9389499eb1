/*
 * Ends a stay in phases around the caller's unit of work. CollectAnswers reads the stored
 * reservation on a state of its own, asks about a blocking period and may lock its guest. Execute
 * leads to PerformOperation, which checks the stay and lets DoCheckOut write the changes on
 * Connection; AfterCommit then makes the interface call and asks what to open next. The phases
 * share the user's answer, the lock and the values gathered at the end of DoCheckOut. The methods
 * also share the person and room line cursors of one reservation, so steps that need the guest
 * reposition them first. Guest number 0 is the head, whose dates are taken from its room line.
 */
#include "frontdesk/commands/CheckOutNative.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "frontdesk/commands/RoomOutNative.h"
#include "reservations/LockedReservationFX.h"
#include "reservations/RatePricing.h"
#include "reservations/ReservationFX.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/model/ConfRoomBookingLine.h"
#include "reservations/model/ReservationChannel.h"
#include "reservations/model/ReservationFollowUps.h"
#include "reservations/model/ReservationPerson.h"
#include "reservations/model/RoomBookingLine.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/KeyCards.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TCheckOutNative", AText);
}

// The departure, pricing and cleaning rules compare booked dates with this date, not with the date
// of the machine's clock.
QDate Today()
{
    return THotelSetupMX::SystemDate();
}

// The hotel's day with the clock's time.
QDateTime Now()
{
    return QDateTime(Today(), QTime::currentTime());
}

bool CancelledOrNoShow(TReservationStatus AStatus)
{
    return AStatus == rsCancelled || AStatus == rsNoShow;
}

// Gives 0 when there is no login object or nobody is signed in, so the lock request in
// CollectAnswers still has a user number to pass.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

} // namespace

TCheckOutNative::~TCheckOutNative() = default;

void TCheckOutNative::InitFields()
{
    TBaseCheckInOutNative::InitFields();
    EarlyCheckout = false;
    CheckoutLinkedSubRes = false;
    OnCheckHeatFile = nullptr;
    OnEarlyCheckout = nullptr;
    OnRemoveRogerKey = nullptr;
}

// Resets what a run produces. The answer, the lock and the key system from CollectAnswers are left
// alone, because they are gathered before Execute and AdjustDepartureTime still needs them.
void TCheckOutNative::Clear()
{
    TBaseCheckInOutNative::Clear();
    FAction = coaNoAction;
    FLockedByFunction = lbfCheckOut;
    FInterfaceDue = false;
    FExportDue = false;
    FRoomLineNumber = 0;
}

// A successful run inside a unit of work keeps the blocking guest locked, because the moved
// arrival is not committed yet; AfterCommit releases it then. In the other cases the lock has no
// further use and goes here.
bool TCheckOutNative::Execute()
{
    const bool result = TBaseCheckInOutNative::Execute();
    MainReservation().SetActive(false);
    // A blocking guest held for a unit that is over (or for a run that failed) is let go.
    if ((!result || !InUnitOfWork()) && FBlockerLocks)
        FBlockerLocks->ReleaseAll();
    return result;
}

// Skips GotoGuest when the cursor already stands on the guest. After true the person cursor is on
// GuestNumber and callers read its RoomLine() directly; after false there is no line to read, and
// callers leave their step or use a default.
bool TCheckOutNative::GotoGuestLine()
{
    TReservationPerson& person = MainReservation().Guest();
    return person.GuestNumber() == GuestNumber ? person.RoomlinesExists()
                                               : person.GotoGuest(GuestNumber) && person.RoomlinesExists();
}

bool TCheckOutNative::ReadStored(TDbState* AState)
{
    TMainReservation& reservation = MainReservation();
    // Closed first and opened last, so that the state, the lock rule and the reference number are
    // in place before the reservation is loaded.
    reservation.SetActive(false);
    reservation.SetRowLocked(false);
    reservation.SetXState(AState);
    reservation.SetSearchReferenceNumber(ReferenceNumber);
    reservation.SetActive(true);
    return reservation.Active();
}

// Pairs with ReadStored. Without it the reservation would stay open on a state that ends with its
// guard, and a later Execute would start with the row lock switched off.
void TCheckOutNative::CloseStored()
{
    MainReservation().SetActive(false);
    MainReservation().SetRowLocked(true);
}

// Starts by dropping earlier answers, so a second call for another guest cannot reuse them. A read
// error is logged and leaves no question to ask; the check-out can still go on and then treats a
// blocker as not agreed to.
void TCheckOutNative::CollectAnswers()
{
    FAnsweredBlockerLine = 0;
    FModifyBlocker = false;
    FBlockerLocked = false;
    FRoomKeySystem = -1;
    FBlockerLocks = std::make_unique<TReservationLocks>();
    if (ReferenceNumber <= 0)
        return;
    // A read of its own: nothing is held while the user thinks.
    TXStateGuard view(ClassName() + QStringLiteral(".CollectAnswers"), false, false);
    TMainReservation& reservation = MainReservation();
    TBlocker blocker;
    bool found = false;
    try {
        if (ReadStored(view.State()) && GotoGuestLine()) {
            const int room = reservation.Guest().RoomLine().RoomNumber();
            // Read before the question is considered, so RoomKeySystem() is filled even when
            // nobody can be asked or departure times are not updated.
            if (room > 0)
                FRoomKeySystem = TRoomFX::GetKeySystem(room, RoomHotelCustomerNumber());
            // FindBlocker comes last because it reads the current room line and its result matters
            // only when there is someone to ask and AdjustDepartureTime will act on the answer.
            found = OnQuestion && THotelSetupTX::SettingBool(hsUpdateArrDepTime, 0) && FindBlocker(blocker);
        }
    } catch (const std::exception& e) {
        WriteLog(letError, ClassName() + QStringLiteral(".CollectAnswers"), QString::fromUtf8(e.what()));
    }
    // Outside the try block, so the reservation is closed after an exception as well, and before
    // the question is shown.
    CloseStored();
    const QString question = found ? BlockerQuestion(blocker) : QString();
    if (question.isEmpty())
        return;
    // The line number ties the answer to this one blocker. If a different line blocks the room by
    // the time AdjustDepartureTime looks again, the answer does not apply to it.
    FAnsweredBlockerLine = blocker.LineNumber;
    FModifyBlocker = OnQuestion(this, -1, question, TMsgDlgButtons{mbYes, mbNo}) == mrYes;
    // The other guest is held from now until this check-out is committed: its
    // lock cannot be taken once the unit of work holds the database.
    if (FModifyBlocker && blocker.ReferenceNumber >= 1) {
        // Only a real reservation has a guest to lock; out-of-order and occupied periods carry a
        // reference number below 1. A refused lock is not reported here: FBlockerLocked makes
        // AdjustDepartureTime fail with the message about the locked reservation.
        int holder = 0;
        TLockedByFunction holderFunction = lbfChangeRes;
        if (TLockedReservationFX::ReservationInsert(blocker.ReferenceNumber, blocker.GuestNumber, lbfChangeRes,
                                                    FBlockerLocks.get(), holder, holderFunction, SignedInUser(),
                                                    blocker.GuestNumber <= 1)
            != ecUnlocked)
            FBlockerLocked = true;
    }
}

// Searches the gap between the line's booked departure and now. With a departure booked for 11:00,
// a check-out at 15:10 and a next arrival at 14:00, that arrival is the blocker. The guest's own
// line number is passed along with the room, and a line without a room has nothing to block.
bool TCheckOutNative::FindBlocker(TBlocker& ABlocker)
{
    TRoomBookingLine& line = MainReservation().Guest().RoomLine();
    if (line.RoomNumber() <= 0)
        return false;
    int room = 0;
    QDateTime departure;
    return TRoomFX::FindBlockingReservation(
        line.RoomNumber(), line.LineNumber(), QDateTime(line.DepartureDate(), line.DepartureTime()), Now(),
        !THotelSetupTX::SettingBool(hsVendrixDisabled, 0), ABlocker.ReferenceNumber, ABlocker.GuestNumber, room,
        ABlocker.LineNumber, ABlocker.Arrival, departure);
}

// The reference number tells the kind of blocker: 1 or more is a reservation, 0 an out-of-order
// period, -3 and -4 an occupied period. Another value gives an empty text, which CollectAnswers
// takes as nothing to ask.
QString TCheckOutNative::BlockerQuestion(const TBlocker& ABlocker) const
{
    if (ABlocker.ReferenceNumber >= 1)
        return Tr("Another reservation (Reference: %1, Arrival time today: %2) is set to arrive before now in the "
                  "room\r\rShould Orvanta automatically modify the arrival time on the arriving room ?")
            .arg(ABlocker.ReferenceNumber)
            .arg(ABlocker.Arrival.toString(QStringLiteral("HH:mm")));
    if (ABlocker.ReferenceNumber == 0)
        return Tr("An out of order period conflicts with the new departure time for the room\r\rShould Orvanta "
                  "automatically modify the date and time to fix the conflict on the out of order period ?");
    if (ABlocker.ReferenceNumber == -3 || ABlocker.ReferenceNumber == -4)
        return Tr("An occupied period conflicts with the new departure time for the room\r\rShould Orvanta "
                  "automatically modify the date and time to fix the conflict on the out of order period ?");
    return QString();
}

bool TCheckOutNative::PerformOperation()
{
    FDepartureDateChanged = false;
    if (!EarlyCheckout && OnCheckHeatFile)
        OnCheckHeatFile();
    return CheckPreconditions() && DoCheckOut();
}

bool TCheckOutNative::CheckPreconditions()
{
    Step(QStringLiteral("CheckPreconditions"));
    if (!THotelSetupTX::SettingBool(hsInternalCourseProduction, RoomHotelCustomerNumber()) && !CheckSubReservations())
        return false;
    // CheckSubReservations may have run the person cursor to the end, so it is put back on the
    // guest before the line checks read from it.
    GotoGuest(GuestNumber);
    return CheckRoomLinesDepartToday() && CheckHallsDepartToday();
}

// Applies to the head only: it cannot leave while a numbered guest with room lines is neither out
// of house, cancelled nor a no-show. Guests without room lines do not hold it back.
bool TCheckOutNative::CheckSubReservations()
{
    if (GuestNumber != 0)
        return true;
    TReservationPerson& persons = MainReservation().Guest();
    for (persons.First(); !persons.IsEOF(); persons.Next()) {
        const TReservationStatus status = persons.Status();
        if (persons.GuestNumber() < 1 || status == rsOutOfHouse || CancelledOrNoShow(status))
            continue;
        if (persons.RoomlinesExists()) {
            Fail(cioecSubResNotCheckedOut,
                 Tr("There are still subreservations with rooms, which have not been checked out yet!"));
            return false;
        }
    }
    return true;
}

bool TCheckOutNative::CheckRoomLinesDepartToday()
{
    TReservationPerson& person = MainReservation().Guest();
    if (!person.RoomlinesExists())
        return true;
    TRoomBookingLine& lines = person.RoomLine();
    const QDate today = Today();
    int guestLines = 0;
    bool departsLater = false;
    // Runs to the end even after a late line is found, because the message quotes the full number
    // of lines. A head with three lines, one of them leaving tomorrow, fails with the number 3.
    for (lines.First(); !lines.IsEOF(); lines.Next()) {
        if (lines.GuestNumber() != GuestNumber)
            continue;
        ++guestLines;
        if (GuestNumber == 0 && lines.DepartureDate() > today)
            departsLater = true;
    }
    GotoGuest(GuestNumber);
    // A guest who leaves before the booked day passes: its stay is shortened.
    if (departsLater) {
        Fail(cioecNamelistNotCreated,
             Tr("The reservation has %1 lines.\r\rTo be able to check this out, you need to create namelist for all "
                "lines or delete the ones which are not arriving.")
                 .arg(guestLines));
        return false;
    }
    return true;
}

bool TCheckOutNative::CheckHallsDepartToday()
{
    TReservationPerson& person = MainReservation().Guest();
    TConfRoomBookingLine halls(Connection);
    halls.SetReferenceNumber(ReferenceNumber);
    halls.SetGuestNumber(GuestNumber);
    halls.SetActive(true);
    // A stay without halls has nothing to check here and passes.
    if (!halls.Active() || halls.Count() == 0)
        return true;
    if (GuestNumber != 0 && CancelledOrNoShow(person.Status()))
        return true;
    const QDate today = Today();
    const QTime dayStarts = THotelSetupTX::SettingTime(hsArr24HoursStarts, 0);
    for (halls.First(); !halls.IsEOF(); halls.Next()) {
        // The head is judged by each hall's own departure, a numbered guest by the departure of
        // the person, so for a guest the halls differ only in their type number.
        const QDate date = GuestNumber == 0 ? halls.DepartureDate() : person.DepartureDate();
        const QTime time = GuestNumber == 0 ? halls.DepartureTime() : person.DepartureTime();
        // A hall left before the day starts belongs to the day before.
        const QDate day = halls.BookedHallTypeNumber() > 0 && time >= dayStarts ? date : date.addDays(-1);
        if (day > today) {
            Fail(cioecHallsNotDepartureToday, Tr("There are no halls departing today"));
            return false;
        }
    }
    return true;
}

// On the normal path the status change comes first, so nothing is repriced or marked for cleaning
// for a guest who was not in house. Keys go last, after the changes were applied. On the early
// path the dialog does the check-out and only its pending changes are applied here, without the
// repricing, cleaning and key steps.
bool TCheckOutNative::DoCheckOut()
{
    Step(QStringLiteral("DoCheckOut"));
    bool result = false;
    if (EarlyCheckout) {
        // A missing handler counts as a cancelled dialog.
        result = OnEarlyCheckout && OnEarlyCheckout(this, Connection, ReferenceNumber, GuestNumber);
        if (!result)
            Fail(cioecEarlyCheckoutCancelled);
        else if (!(result = ApplyReservation()))
            Fail(cioecStatusChangeFailed, CheckInOutErrorText(cioecStatusChangeFailed));
    } else {
        result = SetOutOfHouse();
        if (result) {
            RecalculateShortenedStay();
            SetRoomCleanStatus();
            result = ApplyReservation();
            if (!result)
                Fail(cioecStatusChangeFailed, CheckInOutErrorText(cioecStatusChangeFailed));
            else
                RemoveKeys();
        }
    }
    // Only a check-out that took place is told: the outbox rows go with this unit,
    // the outside calls wait for its commit.
    if (result) {
        SendCheckOutToChannel();
        StartRelationManagerExport();
        GotoGuest(GuestNumber);
        FInterfaceDue = MainReservation().Guest().CallSetInterface();
        if (FInterfaceDue)
            FillInterfaceParams(FInterfaceParams);
        // The parameters outlive this run and are used in AfterCommit, when the state they were
        // filled with may no longer exist.
        FInterfaceParams.State = nullptr;
        // Kept for AskNextPersonInRoom, which looks for others on the same line after the commit;
        // 0 means no line and suppresses that question.
        FRoomLineNumber = GotoGuestLine() ? MainReservation().Guest().RoomLine().LineNumber() : 0;
    }
    return result;
}

bool TCheckOutNative::SetOutOfHouse()
{
    Step(QStringLiteral("SetOutOfHouse"));
    GotoGuest(GuestNumber);
    TReservationPerson& person = MainReservation().Guest();
    // Tested before anything is written, so a second check-out of the same guest stops here with
    // its departure time unchanged.
    if (person.Status() != rsInhouse) {
        Fail(cioecReservationNotInhouse);
        return false;
    }
    if (!AdjustDepartureTime())
        return false;
    try {
        TReservationFX::SetGuestStatus(Connection, ReferenceNumber, person.GuestNumber(), rsOutOfHouse);
        person.Edit();
        person.SetStatus(rsOutOfHouse);
        person.Post();
        if (GotoGuestLine()) {
            TRoomBookingLine& lines = person.RoomLine();
            const QDate arrival = person.ArrivalDate();
            // The guest's own lines of this stay; another guest's lines stay as they are.
            for (lines.First(); !lines.IsEOF(); lines.Next())
                if (lines.GuestNumber() == GuestNumber && lines.ArrivalDate() == arrival) {
                    lines.Edit();
                    lines.SetStatusRL(rsOutOfHouse);
                    lines.Post();
                }
            // The loop leaves the line cursor past the last row; later steps read the current line
            // and need it on a row.
            lines.First();
        }
        WriteStayFollowup(QStringLiteral("Checkout"), fst2Checkout, person.Departure());
        if (THotelSetupTX::SettingBool(hsCancelToDoOnCheckout, 0))
            TReservationFollowUps::Get()->CancelActive(
                Connection, ReferenceNumber, GuestNumber,
                TFollowUpTypeSet{futReservation, futProvisional, futGroups, futTentative, futNameList});
        // The new status and times are applied before the occupied-room command runs on the same
        // Connection. Its failure fails the whole check-out, and the caller is then expected not
        // to commit.
        if (!ApplyReservation()) {
            Fail(cioecStatusChangeFailed, CheckInOutErrorText(cioecStatusChangeFailed));
            return false;
        }
        if (GotoGuestLine() && person.RoomLine().RoomNumber() > 0) {
            auto occupied = TBaseNativeComponent::Create<TOccupiedDirectNative>();
            occupied->Connection = Connection;
            occupied->OnError = OnError;
            occupied->OnWriteLog = OnWriteLog;
            occupied->OnWriteToEventView = OnWriteToEventView;
            occupied->RoomNumberID = person.RoomLine().RoomNumber();
            occupied->StartDate = person.Arrival();
            occupied->EndDate = person.Departure();
            if (!occupied->Execute()) {
                Fail(cioecOccupiedFailed, occupied->ErrorMessage());
                return false;
            }
        }
    } catch (const std::exception& e) {
        Fail(cioecStatusChangeFailed,
             CheckInOutErrorText(cioecStatusChangeFailed) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Sets the departure to the current time when the setting is on and the guest has a room;
// otherwise the booked time stands and the check-out goes on. A blocker is either moved to a
// minute from now or left in place, in which case the stay is recorded as ending a minute before
// it.
bool TCheckOutNative::AdjustDepartureTime()
{
    Step(QStringLiteral("AdjustDepartureTime"));
    TReservationPerson& person = MainReservation().Guest();
    if (!GotoGuestLine() || person.RoomLine().RoomNumber() <= 0 || !THotelSetupTX::SettingBool(hsUpdateArrDepTime, 0))
        return true;
    TRoomBookingLine& line = person.RoomLine();
    try {
        const QDateTime now = Now();
        QTime departure = now.time();
        TBlocker blocker;
        // The room is searched again because bookings may have changed since CollectAnswers asked.
        if (FindBlocker(blocker)) {
            // Moved only when the user was asked about this blocker before the unit began.
            if (blocker.LineNumber == FAnsweredBlockerLine && FModifyBlocker) {
                // At 15:10 an agreed blocker is moved to 15:11. When CollectAnswers could not lock
                // its guest, the move is not even tried and counts as locked.
                const TSaveModifyArrivalTimeState state = FBlockerLocked
                                                              ? smatsReservationLocked
                                                              : TReservationMX::SafeModifyArrivalTime(
                                                                  Connection, blocker.LineNumber, now.addSecs(60),
                                                                  blocker.ReferenceNumber >= 1);
                if (state == smatsReservationLocked) {
                    Fail(cioecOtherReservationLocked,
                         Tr("The arrival time on reservation %1 can not be changed because it is already locked.")
                             .arg(blocker.ReferenceNumber));
                    return false;
                }
                if (state == smatsNotAvailable) {
                    Fail(cioecArrivaltimeNotAvailable, Tr("The arrival time can not be changed because the period "
                                                          "is occupied by another reservation!"));
                    return false;
                }
            } else {
                // Reached after a No, without a question, or for a blocker other than the one
                // asked about. An arrival at 14:00 gives a departure of 13:59.
                departure = blocker.Arrival.addSecs(-60).time();
            }
        }
        // The head has no times of its own to set here; only its room line is changed below.
        if (GuestNumber != 0) {
            person.Edit();
            person.SetDepartureTime(departure);
            person.Post();
        }
        if (!line.IsEOF()) {
            line.Edit();
            // Keeps a line that began today from ending before it began: arrival at 14:30 with a
            // computed departure of 13:59 is stored as leaving at 14:30.
            line.SetDepartureTime(line.ArrivalDate() == Today() && line.ArrivalTime() > departure ? line.ArrivalTime()
                                                                                                  : departure);
            line.Post();
        }
    } catch (const std::exception& e) {
        Fail(cioecDeparturetimeNotAvailable, Tr("Unhandled exception: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

// Acts on any departure date other than today, so a date already past is moved as well. Must run
// before SetRoomCleanStatus, which compares the departure date with today.
void TCheckOutNative::RecalculateShortenedStay()
{
    Step(QStringLiteral("RecalculateShortenedStay"));
    GotoGuest(GuestNumber);
    TReservationPerson& person = MainReservation().Guest();
    if (!GotoGuestLine())
        return;
    TRoomBookingLine& line = person.RoomLine();
    // One reference serves both cases: a numbered guest's dates and guest counts come from the
    // person, the head's from its room line. The prices further down are compared with and written
    // to the person either way.
    TBaseReservationPerson& stay = GuestNumber != 0 ? static_cast<TBaseReservationPerson&>(person) : line;
    if (stay.DepartureDate() == Today())
        return;
    // Without a room the stored date stays as booked, and the price is worked out from the booked
    // room type and that date.
    if (line.RoomNumber() > 0) {
        stay.Edit();
        stay.SetDepartureDate(Today());
        stay.Post();
        FDepartureDateChanged = true;
    }
    const int roomType = line.RoomNumber() > 0 ? TRoomFX::GetRoomTypeNumber(line.RoomNumber())
                                               : line.BookedTypeNumber();
    if (roomType <= 0)
        return;
    TProductCalcPriceRecord request;
    request.NumberOfRooms = 1;
    request.RoomTypeNumber = roomType;
    request.HotelNumber = TRoomTypeFX::GetRoomTypeNumberHotelNumber(roomType);
    request.ArrivalDate = stay.ArrivalDate();
    request.DepartureDate = stay.DepartureDate();
    // A stay from the 10th booked to the 14th and ended on the 12th is priced for 2 days; one that
    // began today gives 0.
    request.NumberOfDays = static_cast<int>(stay.ArrivalDate().daysTo(stay.DepartureDate()));
    request.AdultPax = stay.Adults();
    request.Child1Pax = stay.Children1();
    request.Child2PAX = stay.Children2();
    request.ExternalProductNumber = stay.ProductNumber();
    TCurrency total;
    TCurrency first;
    bool forceOverwrite = false;
    // If no price can be calculated, the old one stays and the check-out continues.
    if (!TRatePricing::Get()->CalculatePrices(Connection, request, total, first, forceOverwrite))
        return;
    if (total != person.TotalPrice() || first != person.Price()) {
        person.Edit();
        person.SetTotalPrice(total);
        person.SetPrice(first);
        person.Post();
    }
}

void TCheckOutNative::SetRoomCleanStatus()
{
    Step(QStringLiteral("SetRoomCleanStatus"));
    TReservationPerson& person = MainReservation().Guest();
    if (!GotoGuestLine() || person.RoomLine().RoomNumber() <= 0)
        return;
    TRoomBookingLine& line = person.RoomLine();
    const int room = line.RoomNumber();
    // Only a clean room is changed, so a status that housekeeping has already set to something
    // else is not overwritten.
    if (TRoomFX::GetCleanStatus(Connection, room) != csClean)
        return;
    const auto write = [&](TCleaningStatus AStatus) {
        // The room store logs the change with it.
        TRoomFX::ChangeCleanStatus(Connection, room, AStatus);
    };
    // The day-room setting holds the cleaning status itself as a number; 0 or less turns the rule
    // off. It takes precedence over the rule below and applies to same-day stays or after the
    // configured time, so with 16:00 set, a check-out at 16:30 uses it even after several nights.
    const int dayRoom = THotelSetupTX::SettingInt(hsSetDayroomUsedAtCheckOut, 0);
    if (dayRoom > 0
        && (line.ArrivalDate() == line.DepartureDate()
            || QTime::currentTime() > THotelSetupTX::SettingTime(hsDayroomsLaterThanTime, 0))) {
        write(static_cast<TCleaningStatus>(dayRoom));
        return;
    }
    if (!THotelSetupTX::SettingBool(hsRoomUsedOnCheckOut, 0))
        return;
    const TBaseReservationPerson& stay = GuestNumber != 0 ? static_cast<TBaseReservationPerson&>(person) : line;
    // RecalculateShortenedStay has already set the departure to today, so the arrival decides:
    // arrived today gives csPickup, an earlier arrival csDirty.
    write(stay.ArrivalDate() == Today() && stay.DepartureDate() == Today() ? csPickup : csDirty);
}

void TCheckOutNative::RemoveKeys()
{
    Step(QStringLiteral("RemoveKeys"));
    if (!GotoGuestLine())
        return;
    // System 0 goes through the key card event and system 1 through the key removal event. Other
    // values, or a missing handler, remove nothing and do not fail the check-out.
    const int keySystem = TRoomFX::GetKeySystem(MainReservation().Guest().RoomLine().RoomNumber(),
                                                RoomHotelCustomerNumber());
    if (keySystem == 0 && OnMakeKeyCard) {
        TInterfaceParams params;
        FillInterfaceParams(params);
        OnMakeKeyCard(this, params);
    } else if (keySystem == 1 && OnRemoveRogerKey) {
        TRogerKey key;
        FillRogerKey(key);
        OnRemoveRogerKey(this, Connection, key);
    }
}

void TCheckOutNative::SendCheckOutToChannel()
{
    Step(QStringLiteral("SendCheckOutToChannel"));
    if (!GotoGuestLine())
        return;
    TReservationPerson& person = MainReservation().Guest();
    const auto channel = TReservationChannel::Get();
    // With this setting the channel hears of an early check-out as a modification and of a stay
    // arriving and departing on one day as a cancellation; other check-outs send nothing from
    // here. Without it, both the check-out and its folio message are sent.
    if (THotelSetupTX::SettingBool(hsIsBestWestern, 0)) {
        if (EarlyCheckout)
            SendModifyToChannel(MainReservation(), OtaResActionCheckOut);
        const TBaseReservationPerson& stay = GuestNumber != 0 ? static_cast<TBaseReservationPerson&>(person)
                                                              : person.RoomLine();
        if (stay.ArrivalDate() == stay.DepartureDate())
            channel->SendCancel(
                Connection, MainReservation().HotelNumber(),
                {TChannelReservationInfo{ReferenceNumber, GuestNumber, MainReservation().HotelCustomerNumber()}}, -1,
                rsCancelled);
        return;
    }
    SendModifyToChannel(MainReservation(), OtaResActionCheckOut);
    channel->ModifyReservation(Connection, RoomHotelNumber(), ReferenceNumber, GuestNumber, OtaResActionCheckOutFolio);
}

void TCheckOutNative::StartRelationManagerExport()
{
    // Only gathers the request and marks it due; QueueAfterCommit hands it over. With both export
    // switches off nothing is queued.
    FExport = RelationManagerSettingsOf(RoomHotelCustomerNumber());
    if (!FExport.RelationManagerEnable && !FExport.KVBRelationManagerEnable)
        return;
    FExport.ReferenceNumber = ReferenceNumber;
    FExport.GuestNumber = GuestNumber;
    FExport.HotelCustomerNumber = MainReservation().HotelCustomerNumber();
    FExportDue = true;
}

void TCheckOutNative::QueueAfterCommit()
{
    // The export runs after whichever commit ends the unit, whoever made it: the
    // command's own, the folio window's, a zero-balance close's. A caller that
    // never calls AfterCommit still has its check-out exported; a roll-back tells
    // the relation manager nothing.
    if (!FExportDue || !Connection)
        return;
    // Cleared first so that a second call does not queue the same export again. The request is
    // copied into the callback, which therefore does not depend on this command still existing
    // when the commit comes.
    FExportDue = false;
    Connection->AfterCommit([request = FExport] { TRelationManagerExport::Get()->StartRelationManager(request); });
}

void TCheckOutNative::FillInterfaceParams(TInterfaceParams& AParams)
{
    TBaseCheckInOutNative::FillInterfaceParams(AParams);
    AParams.SetInterfaceAction = iaCheckOut;
    AParams.Description = QStringLiteral("CheckOut");
}

// The check-out is already final here, so an error while reading or asking is logged and does not
// change the result, which is the base class's.
bool TCheckOutNative::AfterCommit()
{
    bool result = TBaseCheckInOutNative::AfterCommit();
    // The caller's state may be gone with its unit of work.
    Connection = nullptr;
    if (FInterfaceDue && OnCallInterface) {
        // Cleared before the call, so calling AfterCommit twice sends the check-out to the
        // interface once.
        FInterfaceDue = false;
        OnCallInterface(this, FInterfaceParams);
    }
    if (FBlockerLocks)
        FBlockerLocks->ReleaseAll();
    FBlockerLocked = false;
    FAnsweredBlockerLine = 0;
    // The follow-up questions make sense only after a numbered guest has left; after the head
    // there is nobody further to offer.
    if (GuestNumber < 1 || !OnQuestion)
        return result;
    // The stored reservation as committed, read without holding anything.
    TXStateGuard view(ClassName() + QStringLiteral(".AfterCommit"), false, false);
    try {
        if (ReadStored(view.State())) {
            AskNextPersonInRoom();
            // A Yes to the next person already decides what to open, and that person is still in
            // house, so the main reservation is not offered.
            if (FAction != coaOpenLinkedRes)
                AskMainReservation();
        }
    } catch (const std::exception& e) {
        WriteLog(letError, ClassName() + QStringLiteral(".AfterCommit"), QString::fromUtf8(e.what()));
    }
    CloseStored();
    return result;
}

// Stops at the first match, so one question is asked however many share the room. The guest just
// checked out is skipped by the status test, because the data read is the committed one.
void TCheckOutNative::AskNextPersonInRoom()
{
    if (EarlyCheckout || GuestNumber < 1 || !CheckoutLinkedSubRes || FRoomLineNumber < 1)
        return;
    TReservationPerson& persons = MainReservation().Guest();
    for (persons.First(); !persons.IsEOF(); persons.Next()) {
        if (persons.Status() != rsInhouse || persons.DepartureDate() != Today() || !persons.RoomlinesExists()
            || persons.RoomLine().LineNumber() != FRoomLineNumber)
            continue;
        if (OnQuestion(this, -1,
                       Tr("Other persons are departing from the same room today.\r\rDo you wish to check out the "
                          "next person now?"),
                       TMsgDlgButtons{mbYes, mbNo})
            == mrYes)
            FAction = coaOpenLinkedRes;
        break;
    }
}

// Relies on the order of TReservationStatus: a numbered guest whose status sorts before
// rsOutOfHouse is still open and suppresses the question. A new status value must be placed with
// this comparison in mind.
void TCheckOutNative::AskMainReservation()
{
    TReservationPerson& persons = MainReservation().Guest();
    for (persons.First(); !persons.IsEOF(); persons.Next())
        if (persons.GuestNumber() > 0 && persons.Status() < rsOutOfHouse)
            return;
    if (OnQuestion(this, -1,
                   Tr("All reservations in the group has been checked out.\r\rDo you wish to check out the main "
                      "reservation now?"),
                   TMsgDlgButtons{mbYes, mbNo})
        == mrYes)
        FAction = coaOpenMainRes;
}

} // namespace vendrix
