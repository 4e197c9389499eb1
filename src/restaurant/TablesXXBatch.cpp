// The tables overview's moves, status changes and batches (TTablesXX): a line
// moved to another table or day, a status dropped on a row, a cancellation with
// its deposits and fee, the undo of a check-in, and the actions over the upper
// list's selection. Every question is asked before the unit of work it decides,
// every refusal told after it.

#include "restaurant/TablesXX.h"

#include "conference/halls/HallFX.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallMX.h"
#include "conference/halls/TableLineMoveFX.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "customers/CustomerFX.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "folio/controller/FolioTX.h"
#include "folio/controller/LineType.h"
#include "folio/controller/PreCharge.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/LockedReservationFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationKL.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "restaurant/Table.h"
#include "restaurant/TableBookingFX.h"
#include "restaurant/TableBookingMX.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QSet>

namespace vendrix {

namespace {

// Both deposit queries below pass this as their state filter, so rows are picked by type and the
// code that reads them looks at the state itself.
const TFollowUpStateSet kAnyState{fusNone, fusNew, fusChanged, fusDone, fusCanceledDeposits, fusCanclled};

// The context must match the one in the QT_TRANSLATE_NOOP marks. The text arrives here as a plain
// pointer, so only a marked literal is found by the translation tools.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TTablesXX", AText);
}

// Null stands both for no login object and for nobody signed in, so one test covers the two.
TLoginSMX* SignedInLogin()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

// Only Yes and OK count as agreement; every other answer is a no. Callers may therefore offer
// Yes/No or OK/Cancel.
bool Ask(QObject* AOwner, const QString& AText, TMsgDlgButtons AButtons = TMsgDlgButtons{mbYes, mbNo})
{
    const int answer = TDialog::MessageDLGCenter(AOwner, AText, mtConfirmation, AButtons);
    return answer == mrYes || answer == mrOk;
}

// The number is clamped before the cast, so the caption lookup stays in range: -1 gives the
// caption of status 0, and a number above rsNone that of rsNone.
QString StatusName(int AStatus)
{
    return TReservationKL::ReservationStatusCaption(TReservationStatus(std::clamp(AStatus, 0, int(rsNone))));
}

// Joins the day and time texts a table line is stored with. The format "H:mm" reads both "9:30"
// and "09:30"; a day that does not parse gives an invalid moment, which ChangeArrivalDate tests
// for.
QDateTime Moment(const QString& ADay, const QString& ATime)
{
    return QDateTime(QDate::fromString(ADay, QStringLiteral("yyyyMMdd")),
                     QTime::fromString(ATime, QStringLiteral("H:mm")));
}

// The inverse of the day part of Moment: the text form in which a line's days are handed back for
// storing.
QString DayText(const QDate& ADay)
{
    return ADay.toString(QStringLiteral("yyyyMMdd"));
}

// A failure of a unit of work raised again with the operation in front.
[[noreturn]] void Raise(const char* AOperation, const std::exception& AError)
{
    // The callers pass the operation with its dot, so "ChangeStatus." gives
    // "SearchresultTableChair.ChangeStatus. \r" followed by the error's own text. They call this
    // from a catch handler, where the unit declared inside the try block has already been
    // destroyed.
    throw EOrvantaException(QString(), QString(),
                            QStringLiteral("SearchresultTableChair.%1 \r").arg(QLatin1String(AOperation))
                                + QString::fromUtf8(AError.what()));
}

// The reservation held by its lock for a short piece of work; let go when this
// ends, after the unit of work it guards.
class THold {
public:
    // Asks for the lock once and does not wait. Any answer but ecUnlocked leaves Held() false, so
    // the caller must test it before opening a unit. Who holds the lock is received but not used.
    // Without a login object the user number is 0.
    explicit THold(int AReferenceNumber)
    {
        TLoginSMX* login = GetLoginSMX();
        int holder = 0;
        TLockedByFunction function = lbfChangeRes;
        FHeld = TLockedReservationFX::ReservationInsert(AReferenceNumber, 0, lbfChangeRes, &FLocks, holder, function,
                                                        login ? login->UserIDNumber() : 0, false)
                == ecUnlocked;
    }
    bool Held() const { return FHeld; }

private:
    // The lock lasts as long as this member. A THold must therefore be a named local declared
    // outside the try block of the unit: a temporary would let go at once, and one declared after
    // the unit would let go before the unit ends.
    TReservationLocks FLocks;
    bool FHeld = false;
};

QString BlockedText()
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "The Reservation is blocked by another user.\rPlease try again "
                                                      "later."));
}

QString NotAvailableText()
{
    return Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "The table is not available on destination day!"));
}

} // namespace

// ---------------------------------------------------------------- moves

void TTablesXX::LogChange(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& ANote,
                          TFollowupSubType2 ASubType2)
{
    // The entry is written on the caller's unit, so it is kept or dropped together with the change
    // it describes. Call it before the Commit.
    TCreateResFollowupParams log;
    log.AState = AState;
    log.AReferenceNumber = AReferenceNumber;
    log.AGuestNumber = AGuestNumber;
    log.AReservationAction = raChange;
    log.ANote = ANote;
    log.AFollowupType = futLogReservation;
    log.AFollowupSubType = fustChanged;
    log.AFollowupSubType2 = ASubType2;
    TFollowUpMX::CreateReservationFollowUp(log);
}

int TTablesXX::ListRowCount(int AGrid) const
{
    // A list that is absent or not open counts as empty, so the range checks of the callers refuse
    // each row of it without a null test of their own.
    TRowSet* rows = AGrid == kNotAllocatedGrid ? ListNotAllocated() : List();
    return rows && rows->Active() ? rows->RecordCount() : 0;
}

QVariant TTablesXX::GridValue(int AGrid, int ARow, const char* AField) const
{
    // Every grid number but 5 reads the upper list.
    if (AGrid != kNotAllocatedGrid)
        return Value(ARow, AField);
    TRowSet* rows = ListNotAllocated();
    // A bad row or an unknown field gives an empty QVariant, which reads as 0 through toInt(). The
    // callers build on this: line number 0 means there is no booking to move.
    if (!rows || !rows->Active() || ARow < 0 || ARow >= rows->RecordCount())
        return {};
    const int field = rows->FieldIndex(QLatin1String(AField));
    return field < 0 ? QVariant() : rows->ValueInRow(ARow, field);
}

int TTablesXX::HotelOfBoxes() const
{
    // The list of ticked numbers converts to an integer only when it holds a single one: "3" gives
    // 3, while "3,7" would not parse. Hence the count is tested first, and -1 stands for no single
    // hotel.
    return CheckedHotelCount() == 1 ? HotelNumberCSV().toInt() : -1;
}

bool TTablesXX::AcceptsTableDrop(int ASourceGrid, int ASourceRow, int ATargetRow) const
{
    if (ASourceGrid != kAllocatedGrid && ASourceGrid != kNotAllocatedGrid)
        return false;
    // A row without a table line has no booking that could move.
    if (ASourceRow < 0 || ASourceRow >= ListRowCount(ASourceGrid)
        || GridValue(ASourceGrid, ASourceRow, "ReservationConfLineNumber").toInt() == 0)
        return false;
    // Row 0 is a valid target, and only the table itself takes a booking here: a row with a chair
    // number is refused.
    return ATargetRow >= 0 && ATargetRow < ListRowCount(kAllocatedGrid) && IntValue(ATargetRow, "ChairNumber") == 0;
}

bool TTablesXX::AcceptsUnallocatedDrop(int ASourceGrid, int ASourceRow) const
{
    // The lower list is no valid source, as its bookings have no table to lose.
    return ASourceGrid == kAllocatedGrid && ASourceRow >= 0 && ASourceRow < ListRowCount(kAllocatedGrid)
           && IntValue(ASourceRow, "ReservationConfLineNumber") > 0 && IntValue(ASourceRow, "TableStatus") < rsInhouse;
}

void TTablesXX::DropOnTable(int ASourceGrid, int ASourceRow, int ATargetRow)
{
    if (!AcceptsTableDrop(ASourceGrid, ASourceRow, ATargetRow))
        return;
    // The numbers are read before the move, because the reload afterwards replaces the lists and a
    // row position means nothing after it.
    const int line = GridValue(ASourceGrid, ASourceRow, "ReservationConfLineNumber").toInt();
    const int reference = GridValue(ASourceGrid, ASourceRow, "ReferenceNumber").toInt();
    const int table = IntValue(ATargetRow, "ConferenceRoomNumber");
    const int type = TypeNumberOf(Value(ATargetRow, "Type").toString(), 0);
    // The hotels are compared before the lock is taken, so this refusal leaves the reservation
    // untouched. With the setting on, the comparison is skipped.
    if (!THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0)
        && Value(ATargetRow, "HotelName").toString() != GridValue(ASourceGrid, ASourceRow, "HotelName").toString()) {
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Source and destination table must be on the same hotel.")));
        return;
    }
    // A refusal has been told already and changed nothing, so the lists stay as they are.
    if (AllocateTableRes(reference, line, type, table))
        LoadData(false, false);
}

void TTablesXX::DropOnUnallocated(int ASourceGrid, int ASourceRow)
{
    if (!AcceptsUnallocatedDrop(ASourceGrid, ASourceRow))
        return;
    // Type 0 and table 0 take the line off its table through the same steps as a move: the
    // reservation is still held and the line's period still read, but no table is locked.
    if (AllocateTableRes(IntValue(ASourceRow, "ReferenceNumber"), IntValue(ASourceRow, "ReservationConfLineNumber"), 0,
                         0))
        LoadData(false, false);
}

bool TTablesXX::AllocateTableRes(int AReferenceNumber, int ALineNumber, int ATableTypeNumber, int ATableNumber)
{
    // Declared outside the try block, so the reservation stays held until the unit has ended and
    // the refusal has been told.
    THold hold(AReferenceNumber);
    if (!hold.Held()) {
        Inform(BlockedText());
        return false;
    }
    // Carries the answer out of the unit. A message shown inside it would keep the table locked
    // for as long as the user leaves the box open.
    bool free = true;
    try {
        TXStateGuard unit(QStringLiteral("TTablesForm.AllocateTableRes"));
        const std::optional<TTableLinePeriod> line = TTableBookingFX::LinePeriod(unit.State(), ALineNumber);
        // The line has gone since the overview was loaded. That is no refusal: true makes the
        // caller reload, and the row disappears.
        if (!line)
            return true;
        // The lock comes before the check. The other way round, two users could both find the
        // table free and both move a line onto it. Table 0 has nothing to lock.
        if (ATableNumber > 0)
            TTableBookingFX::LockTable(unit.State(), ATableNumber);
        // The period comes from the line as read in this unit, not from the overview's row, which
        // may be older.
        free = TTableBookingMX::TableFree(ATableNumber, ALineNumber, Moment(line->ArrivalDate, line->ArrivalTime),
                                          Moment(line->DepartureDate, line->DepartureTime), HotelOfBoxes());
        if (free) {
            TTableLineMoveFX::MoveLine(unit.State(), ALineNumber, ATableNumber, ATableTypeNumber);
            unit.Commit();
        } else {
            unit.Rollback();
        }
    } catch (const std::exception& AError) {
        Raise("AllocateTableRes.", AError);
    }
    if (!free)
        Inform(NotAvailableText());
    return free;
}

bool TTablesXX::ChangeArrivalDate(int ALineNumber, int AReferenceNumber, int AScrTableNumber,
                                  const QDate& ANewArrivalDate)
{
    // The day shown counts as the line's own day, so a drop on it moves nothing and is not
    // refused.
    if (ANewArrivalDate == FDay)
        return true;
    THold hold(AReferenceNumber);
    if (!hold.Held()) {
        Inform(BlockedText());
        return false;
    }
    int table = 0;
    // The overview's row knows the table by its screen number; the number to store is looked up
    // among the tables of the new day. Chair rows are passed over and the first matching table is
    // kept. If none matches, table stays 0 and the move is refused below.
    for (const TTableChair& row : TTableBookingFX::TablesOfDate(ANewArrivalDate, -1))
        if (row.Number == AScrTableNumber && row.ChairNumber == 0 && table == 0)
            table = row.ConferenceRoomNumber;
    bool exists = true;
    bool free = true;
    try {
        TXStateGuard unit(QStringLiteral("TTablesForm.ChangeArrivalDate"));
        const std::optional<TTableLinePeriod> line = TTableBookingFX::LinePeriod(unit.State(), ALineNumber);
        // As in AllocateTableRes, a line that has gone is no refusal; it is tested before the
        // missing table, so no message is shown for it.
        if (!line)
            return true;
        exists = table > 0;
        if (exists) {
            // The line keeps its times and the days between its arrival and its
            // departure: a booking past midnight still ends the day after.
            const QDateTime arrival = Moment(line->ArrivalDate, line->ArrivalTime);
            const QDateTime departure = Moment(line->DepartureDate, line->DepartureTime);
            // A line from 22:00 to 01:00 the next day gives 1, so on the new day it runs from
            // 22:00 to 01:00 of the day after. A departure before the arrival, or a day that does
            // not parse, gives 0, which keeps the departure from falling before the new arrival.
            const qint64 days = arrival.date().isValid() && departure.date().isValid()
                                    ? std::max<qint64>(0, arrival.date().daysTo(departure.date()))
                                    : 0;
            const QDate departureDay = ANewArrivalDate.addDays(days);
            // Locked before the check for the same reason as in AllocateTableRes; here it is the
            // table of the new day.
            TTableBookingFX::LockTable(unit.State(), table);
            free = TTableBookingMX::TableFree(table, ALineNumber, QDateTime(ANewArrivalDate, arrival.time()),
                                              QDateTime(departureDay, departure.time()), HotelOfBoxes());
            if (free) {
                TTableLineMoveFX::MoveLineToDay(unit.State(), ALineNumber, table, DayText(ANewArrivalDate),
                                                DayText(departureDay));
                // Runs after the line has moved and on the same unit, so the reservation's dates
                // are brought in line with the line's new day and are never committed without it.
                TReservationFX::UpdateArrivalAndDepartureDate(unit.State(), AReferenceNumber, 0, 0, 0);
                unit.Commit();
            }
        }
        if (!exists || !free)
            unit.Rollback();
    } catch (const std::exception& AError) {
        Raise("ChangeArrivalDate.", AError);
    }
    // Both refusals wait until the unit is over, so no table is locked while the message is open.
    if (!exists) {
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "The table does not exist on destination day!")));
        return false;
    }
    if (!free)
        Inform(NotAvailableText());
    return free;
}

void TTablesXX::MoveRowsToDay(int ASourceGrid, const QList<int>& ARows, const QDate& ADay)
{
    bool moved = false;
    // ChangeArrivalDate does not reload, so the row positions stay good for the whole loop. Each
    // row has its own unit: if the third one fails, the first two stay moved.
    for (int row : ARows) {
        const int line = GridValue(ASourceGrid, row, "ReservationConfLineNumber").toInt();
        if (line == 0)
            continue;
        ChangeArrivalDate(line, GridValue(ASourceGrid, row, "ReferenceNumber").toInt(),
                          GridValue(ASourceGrid, row, "Number").toInt(), ADay);
        // Set whatever the answer was, so the lists are read again once a booked row has been
        // tried.
        moved = true;
    }
    if (moved)
        LoadData(false, false);
}

// ---------------------------------------------------------------- statuses

bool TTablesXX::AcceptsStatusDrop(int ASourceGrid, int ASourceRow, bool ASeveral, TReservationStatus AStatus) const
{
    if (ASourceGrid != kAllocatedGrid && ASourceGrid != kNotAllocatedGrid)
        return false;
    // With several rows their statuses are not looked at here; StatusDrop compares them itself.
    // The drop then makes a new booking, which cannot start as out of house or cancelled.
    if (ASeveral)
        return AStatus != rsOutOfHouse && AStatus != rsCancelled;
    if (ASourceRow < 0 || ASourceRow >= ListRowCount(ASourceGrid))
        return false;
    // A row without a booking has no status and reads as 0. It passes the tests for an early
    // status, and StatusDrop then turns the drop into a new booking.
    const int status = GridValue(ASourceGrid, ASourceRow, "TableStatus").toInt();
    switch (AStatus) {
    // Checking in needs a table, which a row of the lower list does not have.
    case rsInhouse:
        return status <= rsTentative && ASourceGrid == kAllocatedGrid
               && IntValue(ASourceRow, "ConferenceRoomNumber") > 0;
    case rsOutOfHouse:
        return status == rsInhouse;
    // Covers the cancelled status too: a booking already in house cannot be cancelled by a drop.
    default:
        return status <= rsTentative;
    }
}

void TTablesXX::StatusDrop(int ASourceGrid, int ASourceRow, const QList<int>& ASelectedRows, bool AGroupFocused,
                           TReservationStatus AStatus)
{
    // Only the upper list has groups and bookings of several tables. In the lower list the drop
    // acts on the focused row, whatever else is selected.
    const bool several = ASourceGrid == kAllocatedGrid && (ASelectedRows.size() > 1 || AGroupFocused);
    if (!AcceptsStatusDrop(ASourceGrid, ASourceRow, several, AStatus))
        return;
    if (several) {
        QSet<QString> statuses;
        for (int row : ASelectedRows) {
            const QVariant status = Value(row, "TableStatus");
            // A free table is kept apart from a booking with status 0. Three free tables give one
            // entry and pass; a free table and a booking of status 0 give two and are refused.
            statuses.insert(status.isNull() ? QStringLiteral("null") : QString::number(status.toInt()));
        }
        if (statuses.size() > 1) {
            Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Cannot create multireservations on different Status")));
            return;
        }
        MultipleBooking(AStatus, ASelectedRows);
        return;
    }
    const QVariant status = GridValue(ASourceGrid, ASourceRow, "TableStatus");
    if (status.isNull() || status.toString().trimmed().isEmpty()) {
        // A row without a booking takes the double-click's steps, booking with the status.
        if (ASourceGrid == kAllocatedGrid)
            DblClick(ASourceRow, AStatus);
        return;
    }
    if (AStatus == rsInhouse) {
        // Goes the way of the check-in button for one row, so a drop and the button behave alike.
        CheckIn(ASourceRow, false, 1);
        return;
    }
    if (AStatus == rsOutOfHouse) {
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "You should open the folio and check it out")));
        return;
    }
    const int reference = GridValue(ASourceGrid, ASourceRow, "ReferenceNumber").toInt();
    const int line = GridValue(ASourceGrid, ASourceRow, "ReservationConfLineNumber").toInt();
    // A row of the lower list has no table, so 0 is passed.
    const int table = ASourceGrid == kAllocatedGrid ? IntValue(ASourceRow, "ConferenceRoomNumber") : 0;
    if (reference != 0 && line != 0)
        ChangeStatus(reference, line, AStatus, table);
}

bool TTablesXX::ChangeStatus(int AReferenceNumber, int ALineNumber, TReservationStatus AStatus, int ATableNumber)
{
    // What the questions depend on, read before the unit of work.
    const QList<TNumberStatus> lines = TTableBookingFX::TableLineStatuses(nullptr, AReferenceNumber);
    const QList<TNumberStatus> rows = TTableBookingFX::GuestStatuses(nullptr, AReferenceNumber);
    // The reservation has no table line left, so the overview is out of date: nothing is changed
    // and the reload shows what there is.
    if (lines.isEmpty()) {
        LoadData(false, false);
        return true;
    }
    int headStatus = -1;
    bool persons = false;
    for (const TNumberStatus& row : rows) {
        // Number 0 is the reservation's head and the others are its persons. Without a head row
        // headStatus stays -1, and the head is then left alone.
        if (row.Number == 0)
            headStatus = row.Status;
        else if (row.Status < rsCancelled)
            persons = true;
    }
    bool carry = headStatus >= 0 && headStatus != AStatus;
    int oldLineStatus = 0;
    for (const TNumberStatus& line : lines) {
        if (line.Number == ALineNumber)
            oldLineStatus = line.Status;
        else if (line.Status < rsOutOfHouse)
            carry = false;
    }
    if (persons)
        carry = false;
    const bool roomLines = TReservationRoomLineXTabFX::RoomlineOnResExists(AReferenceNumber, 0);
    // With one line and one row, the line and the reservation are the same thing to the user, so
    // the head follows unasked.
    const bool question = lines.size() > 1 || rows.size() > 1;
    const int screen = THallFX::GetScrHallNumber(ATableNumber);
    // Only a head not yet in house is asked about, and only for an early status or a cancellation.
    // In the other cases carry stands as worked out above.
    if (headStatus < rsInhouse && (AStatus < rsInhouse || AStatus == rsCancelled) && question && carry && !roomLines)
        carry = Ask(MessageOwner, Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX",
                                                       "The status on table %1 has been changed.\rDo you also wish "
                                                       "to update the status of the mainreservation?"))
                                      .arg(screen));
    // A room line keeps the head where it is, even when the table lines would let it follow.
    const bool headFollows = carry && !roomLines;
    // Both answers stay false unless the whole reservation is cancelled. Cancelling one table of
    // several leaves the deposits alone.
    TCancelAnswers answers;
    if (headFollows && AStatus == rsCancelled)
        answers = AskCancelDeposits(AReferenceNumber, 0);
    try {
        TXStateGuard unit(QStringLiteral("TTablesForm.Changestatus"));
        // The line takes the status even if the user said no to changing the reservation. Line,
        // head, deposits and log entries share one unit, so a failure in any of them keeps none.
        THallLineFX::SetTableLineIDStatus(unit.State(), ALineNumber, AStatus);
        LogChange(unit.State(), AReferenceNumber, 0,
                  QStringLiteral("Table %1: Status changed from %2 to %3")
                      .arg(screen)
                      .arg(StatusName(oldLineStatus), StatusName(AStatus)));
        if (headFollows) {
            TReservationFX::ChangeStatus(unit.State(), AReferenceNumber, 0, AStatus);
            if (AStatus == rsCancelled)
                CancelDepositsAndFees(unit.State(), AReferenceNumber, 0, answers);
            LogChange(unit.State(), AReferenceNumber, 0,
                      QStringLiteral("Mainres: Status changed from %1 to %2")
                          .arg(StatusName(headStatus), StatusName(AStatus)));
        }
        unit.Commit();
    } catch (const std::exception& AError) {
        Raise("ChangeStatus.", AError);
    }
    LoadData(false, false);
    return true;
}

TCancelAnswers TTablesXX::AskCancelDeposits(int AReferenceNumber, int AGuestNumber) const
{
    TCancelAnswers answers;
    // Both answers stay false, so the caller cancels without touching deposits or fee.
    if (!SignedInLogin() || !THotelSetupTX::SettingBool(hsIncludeFollowUp, 0))
        return answers;
    bool deposit = false;
    for (const TGuestDeposit& row :
         TFollowUPFX::DepositsOfGuest(nullptr, AReferenceNumber, AGuestNumber, kAnyState, {futDeposit}, true, false))
        deposit = deposit || row.Type == futDeposit;
    // Looks first whether there is anything to ask about: either a deposit among the guest's
    // follow-ups or a positive count from the transactions brings the questions.
    if (!deposit && TTransactionFX::GetNumberOfNotFollowupDeposit(nullptr, AReferenceNumber) <= 0)
        return answers;
    // With the setting off the deposits are cancelled unasked. A no ends here, so the fee is not
    // asked about either: it is charged only together with cancelled deposits.
    if (THotelSetupTX::SettingBool(hsDepositAskForCancel, 0)
        && !Ask(MessageOwner, Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Do you wish to cancel all Deposit?"))))
        return answers;
    answers.CancelDeposits = true;
    // The setting is tested first, so with it on the fee is charged and no question appears.
    answers.ChargeFee = THotelSetupTX::SettingBool(hsAlwaysPostCancellationFee, 0)
                        || Ask(MessageOwner,
                               Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Do you wish to charge cancellation fee?")));
    return answers;
}

void TTablesXX::CancelDepositsAndFees(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      const TCancelAnswers& AAnswers)
{
    TLoginSMX* login = SignedInLogin();
    // The same conditions as in AskCancelDeposits are tested again, because the follow-ups below
    // are changed even when both answers are false, and the login's numbers are needed for the
    // fee.
    if (!login || !THotelSetupTX::SettingBool(hsIncludeFollowUp, 0))
        return;
    // This runs whatever was answered about the deposits. Follow-ups already done keep their type.
    for (const TGuestDeposit& row : TFollowUPFX::DepositsOfGuest(
             AState, AReferenceNumber, AGuestNumber, kAnyState,
             {futReservation, futProvisional, futGroups, futTentative, futNameList}, true, false))
        if (row.State != fusDone)
            TFollowUPFX::SetType(AState, row.Number, futReservationXChancelled);
    if (!AAnswers.CancelDeposits)
        return;
    TReservationFX::CancelDepositOnReservation(AState, AReferenceNumber, AGuestNumber, true, login->UserIDNumber());
    // Charged on the caller's unit, so the fee stands or falls with the status change that led to
    // it.
    if (AAnswers.ChargeFee)
        TTransactionFX::ChargeAndCalcCancellationFee(
            AState, AReferenceNumber, AGuestNumber, login->PK_Department(), login->UserIDNumber(),
            THotelSMX::CountryNumber(login->HotelNumber()), true, -1, false, false, false);
}

void TTablesXX::CancelReservation(int ARow)
{
    if (ListRowCount(kAllocatedGrid) == 0 || ARow < 0)
        return;
    const int line = IntValue(ARow, "ReservationConfLineNumber");
    // A free table has nothing to cancel, and a booking in house or beyond is not cancelled this
    // way.
    if (line == 0 || IntValue(ARow, "TableStatus") >= rsInhouse)
        return;
    const int reference = IntValue(ARow, "ReferenceNumber");
    // This confirms the cancellation only. ChangeStatus then asks, where needed, about the
    // reservation's head, the deposits and the fee, and reloads.
    if (Ask(MessageOwner,
            Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Do you wish to cancel reservation %1 ?")).arg(reference),
            TMsgDlgButtons{mbOK, mbCancel}))
        ChangeStatus(reference, line, rsCancelled, IntValue(ARow, "ConferenceRoomNumber"));
}

void TTablesXX::UndoCheckin(int ARow)
{
    // The default of -1 keeps a row without a status from passing as in house. The chair number
    // must be present and below 1, so the undo works on the table and not on one of its chairs.
    if (ARow < 0 || ARow >= ListRowCount(kAllocatedGrid) || IntValue(ARow, "TableStatus", -1) != rsInhouse
        || Value(ARow, "ChairNumber").isNull() || IntValue(ARow, "ChairNumber") >= 1)
        return;
    if (!Ask(MessageOwner, Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Are you sure you wish to undo Checkin on Table "
                                                                      "%1 ?"))
                               .arg(IntValue(ARow, "Number"))))
        return;
    const int reference = IntValue(ARow, "ReferenceNumber");
    // Kept outside the inner block, which ends the unit before the refusal is shown.
    bool done = false;
    {
        TXStateGuard unit(QStringLiteral("TTablesForm.UndoCheckin1Click"));
        int table = 0;
        // Works on this unit and hands back through table the number whose screen number the log
        // entry names.
        done = FTable
               && FTable->UndoCheckin(IntValue(ARow, "ReservationConfLineNumber"), IntValue(ARow, "FolioNumber"),
                                      reference, unit.State(), table);
        if (done) {
            LogChange(unit.State(), reference, 0,
                      QStringLiteral("Undo of Checkin on Table %1").arg(THallFX::GetScrHallNumber(table)));
            unit.Commit();
        } else {
            unit.Rollback();
        }
    }
    if (!done) {
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Transactions exist. Undo Checkin not possible!")));
        return;
    }
    LoadData(false, false);
}

// ---------------------------------------------------------------- batches

QList<int> TTablesXX::RowsOf(const QList<TTablesNode>& ASelected) const
{
    QList<int> rows;
    QSet<int> groups;
    // The groups are gathered first so that the order of the selection does not matter. With group
    // 1 holding rows 3 and 4, selecting row 4 and then the group gives 3, 4 and not 4, 3.
    for (const TTablesNode& node : ASelected)
        if (node.Row < 0 && node.Group >= 0)
            groups.insert(node.Group);
    for (const TTablesNode& node : ASelected) {
        if (node.Row < 0 && node.Group >= 0 && node.Group < FGroups.size()) {
            for (int row : FGroups[node.Group].Rows)
                if (!rows.contains(row))
                    rows << row;
        } else if (node.Row >= 0 && !groups.contains(node.Group) && !rows.contains(node.Row)) {
            rows << node.Row;
        }
    }
    return rows;
}

void TTablesXX::ProcessSelectedNodes(const QString& AQuestion, const QString& ACaption, TProcessMode AMode,
                                     const QList<TTablesNode>& ASelected, bool AGroupFocused)
{
    // A focused group gets past this test even with nothing selected.
    if (ASelected.isEmpty() && !AGroupFocused)
        return;
    // A single row is processed unasked; a group is asked about even alone, since it may stand for
    // many rows.
    if ((ASelected.size() > 1 || AGroupFocused) && !AQuestion.isEmpty() && !Ask(MessageOwner, AQuestion))
        return;
    const bool progress = !ACaption.isEmpty();
    if (progress && OnProgressShow)
        OnProgressShow(ACaption);
    // Groups below a selected group are reached through it, rows once each.
    QSet<int> groups;
    for (const TTablesNode& node : ASelected)
        if (node.Row < 0)
            groups.insert(node.Group);
    for (const TTablesNode& node : ASelected) {
        if (node.Row >= 0 && groups.contains(node.Group))
            continue;
        // Rows already in house are dropped before the progress names them. Rows reached through a
        // group are not filtered here but in ProcessNode.
        if (node.Row >= 0 && AMode == pmCheckIn && IntValue(node.Row, "TableStatus", -1) >= rsInhouse)
            continue;
        if (progress && OnProgressItem && node.Row >= 0) {
            // A row with no reservation behind it is named by its folio instead.
            const int reference = IntValue(node.Row, "ReferenceNumber");
            OnProgressItem(
                reference != 0
                    ? Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Reservation [%1] "))
                              .arg(TString::FormatReferenceNumber(reference))
                          + Value(node.Row, "Name").toString()
                    : Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Folio [%1]")).arg(IntValue(node.Row, "FolioNumber")));
        }
        ProcessNodeTree(node, AMode);
    }
    // The one reload comes after the loop, because the nodes are row positions in the loaded list,
    // and before the progress closes, so the progress also covers the loading. Without a caption
    // there is neither, and the caller keeps its lists.
    if (progress) {
        LoadData(false, false);
        if (OnProgressHide)
            OnProgressHide();
    }
}

bool TTablesXX::ProcessNodeTree(const TTablesNode& ANode, TProcessMode AMode)
{
    if (ANode.Row >= 0)
        return ProcessNode(ANode.Row, AMode);
    if (ANode.Group < 0 || ANode.Group >= FGroups.size())
        return false;
    // Every row of the group, whatever the row before answered.
    bool result = false;
    // A copy, because ProcessNode lets waiting events run, and one of them could rebuild FGroups
    // while the loop is still going through it.
    const QList<int> rows = FGroups[ANode.Group].Rows;
    for (int row : rows)
        result = ProcessNode(row, AMode);
    return result;
}

bool TTablesXX::ProcessNode(int ARow, TProcessMode AMode)
{
    // Tested for each row anew, as the list may have become shorter while events ran for the row
    // before.
    if (ARow < 0 || ARow >= ListRowCount(kAllocatedGrid))
        return false;
    // Lets the window paint the progress during a long batch. Other handlers can run here too, so
    // nothing read from the list before this call should be relied on after it.
    QCoreApplication::processEvents();
    switch (AMode) {
    case pmPreCharge:
        // A row without a status counts as 0 and passes; the reservation number then decides.
        // Bookings past in house are not pre-charged.
        if (IntValue(ARow, "TableStatus", 0) <= rsInhouse && IntValue(ARow, "ReferenceNumber") > 0)
            ChargeRow(ARow);
        return false;
    case pmCheckIn:
        // Guards the rows that come through a group: a free table has no line to check in, and one
        // already in house is left alone.
        if (IntValue(ARow, "ReservationConfLineNumber") > 0 && IntValue(ARow, "TableStatus", -1) < rsInhouse)
            CheckInRow(ARow);
        return false;
    case pmCollect: {
        const int table = IntValue(ARow, "ConferenceRoomNumber");
        // The numbers are kept as "12,15,". The comma put in front of both sides makes the search
        // match whole numbers: ",5," is not in ",12,15,", whereas "5," alone would be found inside
        // "15,". Chairs are not collected, and a table is added once.
        const QString token = QString::number(table) + QLatin1Char(',');
        if (table > 0 && IntValue(ARow, "ChairNumber") < 1
            && !(QLatin1Char(',') + FTableNumbers).contains(QLatin1Char(',') + token))
            FTableNumbers += token;
        return false;
    }
    // The one mode with an answer of its own; the others return false whether or not they did
    // something.
    case pmCheckOut:
        return CheckOutRow(ARow);
    }
    return false;
}

void TTablesXX::CheckInSelected(const QList<TTablesNode>& ASelected, bool AGroupFocused)
{
    // Tested once for the whole selection, before any question is asked or progress shown.
    if (FDay > TodayDate()) {
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Check in only allowed today!")));
        return;
    }
    ProcessSelectedNodes(
        Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Are you sure you wish check in all selected reservations ?")),
        Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Checkin tables...")), pmCheckIn, ASelected, AGroupFocused);
}

void TTablesXX::PrechargeSelectedReservations(const QList<TTablesNode>& ASelected, bool AGroupFocused)
{
    TLoginSMX* login = SignedInLogin();
    if (!login)
        return;
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS
        && TCentralOfficeSMX::BookkeepingPerHotel(login->HotelCustomerNumber())) {
        // RowsOf opens the groups, so rows under a collapsed group are tested too. One reservation
        // of another hotel refuses the whole batch before anything is charged; rows without a
        // reservation do not count.
        for (int row : RowsOf(ASelected))
            if (IntValue(row, "ReferenceNumber") > 0
                && TReservationMainFX::GetHotelNumberFromReferenceNumber(IntValue(row, "ReferenceNumber"))
                       != login->HotelNumber()) {
                Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX",
                                            "Action not allowed! Please log on the owner hotel to proceed.")));
                return;
            }
    }
    // coNotDefined means that no choice has been taken yet. The choices and the charged guests
    // belong to one batch; left over from the last one, they would hide the form and skip guests.
    FPrevGuestLeave = coNotDefined;
    FPrevGuestPay = coNotDefined;
    FCharged.clear();
    ProcessSelectedNodes(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Are you sure you wish precharge all selected "
                                                                    "Tables?")),
                         Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Precharge...")), pmPreCharge, ASelected,
                         AGroupFocused);
}

void TTablesXX::ChargeRow(int ARow)
{
    const int reference = IntValue(ARow, "ReferenceNumber");
    const int guest = IntValue(ARow, "GuestNo");
    // A reservation guest on several tables is pre-charged once.
    const QString key = QStringLiteral("%1/%2").arg(reference).arg(guest);
    if (FCharged.contains(key))
        return;
    // Noted before the charge, so a guest whose pre-charge did not go through is not offered again
    // at the next table of this batch.
    FCharged.insert(key);
    // The form is shown with no unit open; the charge has a unit of its own.
    TXStateGuard work(QStringLiteral("TInvoice_SearchresultForm.ProcessNode"), false, false);
    TPreCharge preCharge(PreChargeCenter, work.State());
    preCharge.ReferenceNumber = reference;
    preCharge.GuestNumber = guest;
    preCharge.CenterOverForm = PreChargeCenter;
    // A choice taken earlier in the batch is applied without showing the form again.
    if (FPrevGuestLeave != coNotDefined) {
        preCharge.ShowPreChargeForm = false;
        preCharge.GuestLeave = TCheckoutOptions(FPrevGuestLeave);
        preCharge.GuestPay = TCheckoutOptions(FPrevGuestPay);
    } else {
        // A reservation with a bowling resource is charged for the whole stay without the form.
        preCharge.ShowPreChargeForm = !THallMX::AnyWithResourceType(reference, htrtBowling);
        preCharge.GuestLeave = coWholeStay;
        preCharge.GuestPay = coWholeStay;
    }
    preCharge.OnMessage = OnPrechargeMessage;
    // The entry goes on the unit the charge hands in, not on the outer one, so the log and the
    // charge are kept together.
    preCharge.OnCharged = [reference, guest](TDbState* AUnit) {
        LogChange(AUnit, reference, guest, QStringLiteral("Precharge."), fst2Precharge);
        return true;
    };
    // The choices are kept only from a pre-charge that succeeded; after one that did not, the next
    // row starts as the first did.
    if (preCharge.PreCharge()) {
        FPrevGuestLeave = preCharge.GuestLeave;
        FPrevGuestPay = preCharge.GuestPay;
    }
    work.Commit();
}

bool TTablesXX::CheckOutRow(int ARow)
{
    const int folio = IntValue(ARow, "FolioNumber");
    if (folio < 1)
        return false;
    // Only a folio whose every line is billed closes.
    TTransactionFX transactions;
    if (transactions.Count(folio, false) != 0)
        return false;
    const int reference = IntValue(ARow, "ReferenceNumber");
    const int chair = IntValue(ARow, "ChairNumber");
    int hotelCustomer = 0;
    if (TLoginSMX* login = SignedInLogin())
        hotelCustomer = login->HotelCustomerNumber();
    // In this mode the folio belongs to the hotel that owns the booking, not to the login's. A
    // chair is looked up by its folio, a table by its reservation.
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS)
        hotelCustomer = chair > 0 ? TFolioFX::GetHotelCustomerNumber(folio)
                                  : TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(reference);
    // The folio closes by the one close path of the lists; its booking leaves after.
    if (!TFolioTX::Total0(MessageOwner, QDateTime(), ltSale, hotelCustomer, folio, reference, 0, false, 0))
        return false;
    const int ownLine = IntValue(ARow, "ReservationConfLineNumber");
    try {
        TXStateGuard unit(QStringLiteral("TTablesForm.ProcessNode"));
        const QList<TNumberStatus> rows = TTableBookingFX::GuestStatuses(unit.State(), reference);
        // Without guest rows there is no head or person to look at, so the status is set on the
        // restaurant reservation directly.
        if (rows.isEmpty()) {
            TTableBookingFX::SetRestaurantReservationStatus(unit.State(), reference, rsOutOfHouse);
        } else {
            bool finished = true;
            for (const TNumberStatus& line : TTableBookingFX::TableLineStatuses(unit.State(), reference)) {
                // The row's own line leaves and is not held against the reservation. If it is not
                // yet in house it is not changed, and the test below then keeps the reservation
                // open.
                if (line.Number == ownLine && line.Status >= rsInhouse) {
                    THallLineFX::SetTableLineIDStatus(unit.State(), line.Number, rsOutOfHouse);
                    continue;
                }
                if (line.Status < rsOutOfHouse)
                    finished = false;
            }
            int head = -1;
            for (const TNumberStatus& row : rows) {
                if (row.Number == 0)
                    head = row.Status;
                else if (row.Status < rsOutOfHouse)
                    finished = false;
            }
            // The head is changed only when it exists and is not out already, and a room line
            // keeps it open even after the last table has left.
            if (finished && head >= 0 && head != rsOutOfHouse
                && !TReservationRoomLineXTabFX::RoomlineOnResExists(reference, 0))
                TReservationFX::ChangeStatus(unit.State(), reference, 0, rsOutOfHouse);
        }
        unit.Commit();
    } catch (const std::exception& AError) {
        Raise("ProcessNode.", AError);
    }
    return true;
}

void TTablesXX::CheckOutBalanced(const QList<TTablesNode>& ASelected, bool AGroupFocused)
{
    // The balance is not tested here: CheckOutRow passes over, without a message of its own, rows
    // with no folio or with lines still to be billed.
    ProcessSelectedNodes(Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Are you sure you wish check out all selected "
                                                                    "balanced reservations?")),
                         Tr(QT_TRANSLATE_NOOP("vendrix::TTablesXX", "Check out rooms...")), pmCheckOut, ASelected,
                         AGroupFocused);
}

} // namespace vendrix
