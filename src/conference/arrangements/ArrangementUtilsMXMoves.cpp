// Arrangement lines that follow their booking: a booking line's packet lines and
// its user-deleted records shift by the days the stay moved, the extras shift
// and are clamped into the reservation's stay. A line moves at most once between
// two resets of its mark, so a line several persons share moves once however
// often the move runs. Every read runs on the caller's state: the reservation's
// rows already hold the new stay there.

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementLinesDeletedFX.h"
#include "conference/arrangements/ArrangementLinesDepDeletedFX.h"
#include "conference/arrangements/ArrangementRoomXTabFX.h"
#include "conference/arrangements/ArrangementUtilsFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "core/ErrorReport.h"
#include "data/UnitOrSavepoint.h"
#include "reservations/ReservationFX.h"

#include <QThread>

namespace vendrix {

namespace {

// The complete 24-hour periods between two moments.
int WholeDays(const QDateTime& AFrom, const QDateTime& ATo)
{
    // The result has no sign, so callers must find the direction themselves. Part of a day is
    // dropped: from 1 May 00:00 to 3 May 23:00 are 71 hours, which gives 2.
    return static_cast<int>(qAbs(AFrom.secsTo(ATo)) / (24 * 60 * 60));
}

QDateTime DayOf(const QDateTime& AMoment)
{
    return QDateTime(AMoment.date(), QTime(0, 0));
}

QDate LineDay(const QVariant& AText)
{
    // The text "20240510" becomes 10 May 2024; an empty or differently formed text gives an
    // invalid date, which callers use as a sign that there is no value.
    return QDate::fromString(AText.toString().trimmed(), QStringLiteral("yyyyMMdd"));
}

// The reservation's first arrival day and last departure day, over all its rows.
struct TStayBounds {
    QDate First;
    QDate Last;
    // A bound that is invalid does not limit. For a stay of 10 to 14 May, 16 May becomes 14 May
    // and 8 May becomes 10 May.
    QDate Clamp(QDate ADay) const
    {
        if (Last.isValid() && ADay > Last)
            ADay = Last;
        if (First.isValid() && ADay < First)
            ADay = First;
        return ADay;
    }
};

TStayBounds ReservationBounds(TDbState* AState, int AReferenceNumber)
{
    return {TReservationFX::GetFirstArrivalDate(AState, AReferenceNumber).date(),
            TReservationFX::GetLastDepartureDate(AState, AReferenceNumber).date()};
}

// The lines (number and day) the select gives, read before any of them moves.
template <typename TSelect>
QList<std::pair<int, QDate>> LinesOf(TDbState* AState, TSelect ASelect)
{
    TArrangementLineFX q(AState);
    // ASelect only sets up the query; it is opened here. Its result must have the columns
    // ArrangementLineNumber and Date, the latter as yyyyMMdd text.
    ASelect(q);
    q.Open();
    QList<std::pair<int, QDate>> lines;
    for (; !q.Eof(); q.Next())
        lines << std::pair{q.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt(),
                           LineDay(q.FieldByName(QStringLiteral("Date")))};
    return lines;
}

} // namespace

bool TArrangementUtilsMX::MoveArrangementLine(TDbState* AState, int AArrangementLineNumber, const QDate& ANewDate)
{
    // The callers in these moves ignore the result, so a line that is not moved does not stop the
    // others.
    return TArrangementUtilsFX::MoveLine(AState, AArrangementLineNumber, ANewDate);
}

// Shifts packet lines only when the stay moved as a whole; a stay that became longer or shorter
// leaves them to the generation. ADoContinue comes back true on every path.
void TArrangementUtilsMX::MoveArrangementLines(const TGenerateArrangementParams& AParams, bool& ADoContinue)
{
    ADoContinue = true;
    // Without all four dates no shift can be worked out, and the extras are left alone as well.
    if (!AParams.Old_StartDate.isValid() || !AParams.Old_EndDate.isValid() || !AParams.New_StartDate.isValid()
        || !AParams.New_Enddate.isValid())
        return;
    if (AParams.Old_StartDate == AParams.New_StartDate && AParams.Old_EndDate == AParams.New_Enddate)
        return;
    TDbState* state = AParams.State;
    // Both ends must differ by the same number of calendar days, whatever the hours. From 10-14
    // May to 12-16 May gives 2 and 2, a move; from 10-14 May to 10-16 May gives 0 and 2, so days
    // becomes 0.
    const bool moved = WholeDays(DayOf(AParams.Old_StartDate), DayOf(AParams.New_StartDate))
                       == WholeDays(DayOf(AParams.Old_EndDate), DayOf(AParams.New_Enddate));
    const int days = moved ? WholeDays(AParams.Old_StartDate, AParams.New_StartDate) : 0;
    if (days > 0) {
        const bool earlier = AParams.New_StartDate < AParams.Old_StartDate;
        // WholeDays gives no direction, so the sign is set here: a stay brought forward by two
        // days gives -2.
        const int shift = earlier ? -days : days;
        const TStayBounds bounds = ReservationBounds(state, AParams.Referencenumber);
        for (const auto& [line, day] : LinesOf(state, [&](TArrangementLineFX& q) {
                 q.SelectArrPacketlinesForReferenceNumberGuestNumber(AParams.Referencenumber, AParams.GuestNumber,
                                                                     AParams.Linenumber, earlier);
             }))
            if (CanMoveArrangementLine(state, line))
                MoveArrangementLine(state, line, bounds.Clamp(day.addDays(shift)));
        // The first round moves the records of deleted lines, the second those of deleted
        // departments; both use the same shift, so they keep matching the days of the moved lines.
        for (const bool departments : {false, true})
            for (const TArrangementLineParams& deleted : TArrangementUtilsFX::DeletedOfBookingLine(
                     state, AParams.Referencenumber, AParams.GuestNumber, AParams.Linenumber, departments)) {
                const QDate newDay = LineDay(deleted.Date).addDays(shift);
                if (departments)
                    TArrangementLinesDepDeletedFX::MoveArrangementlineDepDeletedDate(state, deleted, newDay);
                else
                    TArrangementLinesDeletedFX::MoveArrangementlineDeletedDate(state, deleted, newDay);
            }
    }
    // Also reached when only the length of the stay changed, since extras may then lie outside it.
    MoveExtras(AParams);
}

// Works in two steps: extras are shifted with the active stay, then those still outside the whole
// reservation are set to its edge. It needs only the state, the reservation and the guest of the
// record, so a record without booking dates will do.
void TArrangementUtilsMX::MoveExtras(const TGenerateArrangementParams& AParams)
{
    TDbState* state = AParams.State;
    const QDate headArrival = TReservationFX::GetFirstActiveArrivalDate(state, AParams.Referencenumber).date();
    const QDate headDeparture = TReservationFX::GetLastActiveDepartureDate(state, AParams.Referencenumber).date();
    QDate firstDate;
    QDate lastDate;
    {
        TArrangementLineFX q(state);
        q.SelectArrExtrasMinMaxDateForReferenceNumberGuestNumber(AParams.Referencenumber, AParams.GuestNumber);
        q.Open();
        if (!q.Eof()) {
            firstDate = LineDay(q.FieldByName(QStringLiteral("FirstDate")));
            lastDate = LineDay(q.FieldByName(QStringLiteral("LastDate")));
        }
    }
    // Without extras there are no first and last days, and without active rows no arrival or
    // departure; the shift is then skipped, but the clamping below still runs.
    if (firstDate.isValid() && lastDate.isValid() && headArrival.isValid() && headDeparture.isValid()) {
        // A copy, so the caller's dates stay untouched. Its old dates hold the span of the extras
        // and its new dates the active stay. Extras of 10-12 May and a stay of 15-18 May give a
        // start shift of 5 and an end shift of 6.
        TGenerateArrangementParams period = AParams;
        period.Old_StartDate = firstDate.startOfDay();
        period.New_StartDate = headArrival.startOfDay();
        period.Old_EndDate = lastDate.startOfDay();
        period.New_Enddate = headDeparture.startOfDay();
        const int startShift = WholeDays(period.Old_StartDate, period.New_StartDate);
        const int endShift = WholeDays(period.Old_EndDate, period.New_Enddate);
        if ((startShift > 0 || endShift > 0) && HasArrangementExtrasInPeriod(period)) {
            ShiftExtras(AParams, AParams.GuestNumber, firstDate, headArrival, headDeparture, startShift, endShift);
            // The extras kept under guest 0 follow the same shift; for guest 0 itself the call
            // above has already done this.
            if (AParams.GuestNumber > 0)
                ShiftExtras(AParams, 0, firstDate, headArrival, headDeparture, startShift, endShift);
        }
    }
    // These bounds cover all rows of the reservation, not only the active ones used above.
    const TStayBounds bounds = ReservationBounds(state, AParams.Referencenumber);
    ClampExtras(state, AParams.Referencenumber, AParams.GuestNumber, bounds.First, bounds.Last);
    ClampExtras(state, AParams.Referencenumber, 0, bounds.First, bounds.Last);
}

void TArrangementUtilsMX::ShiftExtras(const TGenerateArrangementParams& AParams, int AGuestNumber,
                                      const QDate& AFirstDate, const QDate& AHeadArrival, const QDate& AHeadDeparture,
                                      int AStartShift, int AEndShift)
{
    TDbState* state = AParams.State;
    // Extras inside the span of the rows still staying (status 5 or lower) stay.
    const QDate activeFirst = TArrangementLineFX::GetFirstArrivalDateForExtras(state, AParams.Referencenumber).date();
    const QDate activeLast = TArrangementLineFX::GetLastDepartureDateForExtras(state, AParams.Referencenumber).date();
    const TStayBounds bounds = ReservationBounds(state, AParams.Referencenumber);
    for (const auto& [line, day] : LinesOf(state, [&](TArrangementLineFX& q) {
             q.SelectArrExtrasForReferenceNumberGuestNumber(AParams.Referencenumber, AGuestNumber);
         })) {
        if (activeFirst.isValid() && activeLast.isValid() && day >= activeFirst && day <= activeLast)
            continue;
        QDate newDay = day;
        // The shifts have no sign, so each case sets the direction. With a stay of 15-18 May and a
        // start shift of 5, an extra on 11 May lies before the arrival and goes to 16 May. With a
        // departure on 14 May and an end shift of 6, one on 18 May goes back to 12 May.
        if (day > AHeadDeparture)
            newDay = day.addDays(-AEndShift);
        else if (day < AHeadArrival)
            newDay = day.addDays(AStartShift);
        else if (AHeadArrival > AFirstDate)
            newDay = day.addDays(AStartShift);
        else if (AHeadArrival < AFirstDate)
            newDay = day.addDays(-AStartShift);
        // The limit is applied within this one move, because a line already moved would not move
        // again in ClampExtras before its mark is reset.
        MoveArrangementLine(state, line, bounds.Clamp(newDay));
    }
}

void TArrangementUtilsMX::ClampExtras(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDate& AFirst,
                                      const QDate& ALast)
{
    for (const auto& [line, day] : LinesOf(AState, [&](TArrangementLineFX& q) {
             q.SelectArrExtrasForReferenceNumberGuestNumber(AReferenceNumber, AGuestNumber);
         })) {
        // Extras inside the bounds are not touched, so they do not use up their one move. An
        // invalid bound switches off its side only.
        if (AFirst.isValid() && day < AFirst)
            MoveArrangementLine(AState, line, AFirst);
        else if (ALast.isValid() && day > ALast)
            MoveArrangementLine(AState, line, ALast);
    }
}

bool TArrangementUtilsMX::CanMoveArrangementLine(TDbState* AState, int AArrangementLineNumber)
{
    // A line without a packet item is not tied to booking periods and may move freely.
    if (TArrangementLineFX::GetPacketItemNumber(AState, AArrangementLineNumber) <= 0)
        return true;
    TArrangementRoomXTabFX periods(AState);
    periods.SelectForMove(AArrangementLineNumber);
    periods.Open();
    int count = 0;
    for (; !periods.Eof(); periods.Next())
        ++count;
    // Exactly one period is required. A line with two periods would be pulled away from the other
    // booking, and one with none has no stay to follow.
    return count == 1;
}

bool TArrangementUtilsMX::HasArrangementExtrasInPeriod(const TGenerateArrangementParams& AParams)
{
    TArrangementLineFX q(AParams.State);
    // The old dates are the ones read, so MoveExtras must put the span of the extras there first.
    // The search is for guest 0.
    q.SelectArrExtrasLinesForPeriod(AParams.Referencenumber, 0, AParams.Old_StartDate.date(),
                                    AParams.Old_EndDate.date());
    q.Open();
    return !q.Eof();
}

bool TArrangementUtilsMX::CanMoveArrangementExtras(const TGenerateArrangementParams& AParams)
{
    // With two or more different periods there is no single shift that fits all the extras, so
    // only a count of one gives true.
    return TReservationFX::GetNumberOfDifferentPeriods(AParams.State, AParams.Referencenumber) == 1;
}

// Clears the marks so that lines can move again. Failures caught here are reported and not thrown,
// so the caller's work goes on.
void TArrangementUtilsMX::ResetArrLinesMoved(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    constexpr int kAttempts = 5;
    constexpr int kLockRetryWait = 500;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        try {
            // A failed attempt leaves the caller's unit of work usable.
            InUnitOrSavepoint(*AState, [&] { ResetStatement.Get()(AState, AReferenceNumber, AGuestNumber); });
            return;
        } catch (const EDbError& e) {
            // A lock conflict is told by the engine's code, not by its text.
            const bool lock = e.SQLErrorCode() == 1222 || e.SQLErrorCode() == 1205;
            // A lock conflict is reported only if the fifth attempt also fails; other database
            // errors are reported each time. With conflicts throughout, the waits add up to four
            // times 500 ms, two seconds.
            if (!lock || attempt == kAttempts)
                TMadExceptDebugHandler::InvokeSilently(e);
            if (lock && attempt < kAttempts)
                LockWait.Get()(kLockRetryWait);
        } catch (const Exception& e) {
            // Other exceptions are reported and tried again at once, within the same five
            // attempts.
            TMadExceptDebugHandler::InvokeSilently(e);
        }
    }
}

// The default is the plain statement of the same name in TArrangementLineFX; the retries and the
// savepoint are added by the method above.
TServicePoint<std::function<void(TDbState*, int, int)>> TArrangementUtilsMX::ResetStatement{
    "conference: reset of moved arrangement lines", TServicePoints::kStandInAnswers,
    &TArrangementLineFX::ResetArrLinesMoved};
// Shared with the recreation of packet lines; each caller passes its own time, 2000 ms there and
// 500 ms in ResetArrLinesMoved.
TServicePoint<std::function<void(int)>> TArrangementUtilsMX::LockWait{
    "conference: wait after an arrangement lock conflict", TServicePoints::kStandInAnswers,
    [](int AMilliseconds) { QThread::msleep(static_cast<unsigned long>(AMilliseconds)); }};

} // namespace vendrix
