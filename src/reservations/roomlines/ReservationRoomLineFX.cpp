/*
 * Reads and changes room booking lines in three ways. The selections fill the select, condition
 * and order parts of a query and leave running it to Open, so they have to be called before it.
 * The static lookups open such a query, or run a statement of their own, and turn what they find,
 * or its absence, into a plain value. The single-column writes go through ExecLine, and those that
 * answer bool wrap it in LineWrite. The stay setters share SetColumn, whose target depends on
 * whether the query is open.
 */
#include "reservations/roomlines/ReservationRoomLineFX.h"

#include "data/DataLog.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/CurrentRow.h"
#include "reservations/roomlines/RoomLineSql.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "settings/HotelSetupMX.h"

#include <functional>

namespace vendrix {

namespace {

// Fills the %1 in the comment that leads several statements and begins the source name of log
// entries, so a statement or a failure can be traced to its method.
const QString kClass = QStringLiteral("TReservationRoomLineFX");
// The plain query that runs the count statements names them.
const QString kCountClass = QStringLiteral("TExtSQLQuery");

// The lines linked to the reservation (?: the reference), once each.
const QString kLinesOfReservation = QStringLiteral(
    " WHERE LINENUMBER IN (SELECT DISTINCT LINENUMBER FROM ReservationRoomLineXTab"
    " WHERE ReferenceNumber = :ReferenceNumber)");

// Runs one write of a line under a savepoint of the caller's unit of work: a
// failure undoes only the write, is logged with its reason and answers false.
bool LineWrite(TDbState* AState, const QString& AMethod, int ALineNumber, const std::function<void()>& AWrite)
{
    // With AMethod "UpdateKeyPinCode" the log source reads
    // TReservationRoomLineFX.UpdateKeyPinCode.
    const QString source = kClass + QLatin1Char('.') + AMethod;
    try {
        TRecoverableStatement statement(AState);
        AWrite();
        // Reached only when the write raised nothing. If AWrite throws, Done is skipped and the
        // statement object is destroyed during unwinding, before a handler below runs, so the log
        // entry is made after that.
        statement.Done();
        // True says that the statement ran without an exception; the number of rows it changed is
        // not looked at.
        return true;
    } catch (const EDbError& e) {
        // A lock timeout is an everyday clash between users, so it is logged in plain words; other
        // database errors keep their own message.
        const QString reason = e.SQLErrorCode() == secLockTimeOut ? QStringLiteral("the line is locked by another user")
                                                                  : e.Message();
        DataLogError(source, QStringLiteral("Line %1 not written: %2").arg(ALineNumber).arg(reason));
    } catch (const Exception& e) {
        // Other errors of the Exception type are logged and answered the same way. An exception of
        // a type that neither handler names still leaves this function and reaches the caller.
        DataLogError(source, QStringLiteral("Line %1 not written: %2").arg(ALineNumber).arg(e.Message()));
    }
    return false;
}

// Runs one statement that names :LineNumber and at most one further parameter. Nothing is caught
// here: LineWrite relies on the exception to notice a failed write, and ModifyArrivalTime passes
// it on.
void ExecLine(TDbState* AState, const QString& ASql, int ALineNumber, const QString& AName = QString(),
              const QVariant& AValue = QVariant())
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("LineNumber"), ALineNumber);
    // An empty name means that the statement has no second parameter, as in
    // ToggleAllocationLocked; AValue is then ignored.
    if (!AName.isEmpty())
        q.CommandParams().Set(AName, AValue);
    q.ExecSQL();
}

} // namespace

TReservationRoomLineFX::TReservationRoomLineFX(TDbState* AState) : TBaseReservationRoomlineFX(AState, kClass) {}

// Before the query is open there is no current row, so the value goes to the query's own column
// values; once it is open the current row takes it. SetArrival and SetDeparture therefore work in
// both states.
void TReservationRoomLineFX::SetColumn(const QString& AFieldName, const QVariant& AValue)
{
    if (!Active()) {
        SetValues(AFieldName, AValue);
        return;
    }
    SetCurrentRowValue(*this, AFieldName, AValue);
}

QDateTime TReservationRoomLineFX::Arrival() const
{
    return Periods().Arrival;
}

QDateTime TReservationRoomLineFX::Departure() const
{
    return Periods().Departure;
}

TStayPeriods TReservationRoomLineFX::Periods() const
{
    // Worked out from the properties at each call and not kept, so a getter called after a change
    // of the columns does not answer from an old copy.
    return StayPeriodsOf(Properties());
}

void TReservationRoomLineFX::SetArrival(const QDateTime& AValue)
{
    // The stay is stored as two texts, day and time. Both are written together, since a new day
    // with the old time would give a moment nobody asked for.
    SetColumn(TReservationRoomlineDef::ArrivalDate(), StayDateText(AValue));
    SetColumn(TReservationRoomlineDef::ArrivalTime(), StayTimeText(AValue));
}

void TReservationRoomLineFX::SetDeparture(const QDateTime& AValue)
{
    // The periods are compared before the departure columns change, so the stay as it was decides
    // which of them end. A period number maps to its column by name: a 3 in the list sets Day3 to
    // 0, and an empty list changes the departure alone.
    const QList<int> ended = Periods().StartingAfter(AValue);
    SetColumn(TReservationRoomlineDef::DepartureDate(), StayDateText(AValue));
    SetColumn(TReservationRoomlineDef::DepartureTime(), StayTimeText(AValue));
    for (int period : ended)
        SetColumn(QStringLiteral("Day%1").arg(period), 0);
}

// ------------------------------------------------------------------ lookups

QString TReservationRoomLineFX::GetFirstRoomNumber(int AReferenceNumber)
{
    // The inner join to Rooms leaves out a line that has no room yet, so an unallocated first line
    // ends in the same empty answer as a missing one.
    const QVariant number = FirstValue(
        nullptr,
        QStringLiteral("/*%1.GetFirstRoomNumber*/SELECT Rooms.Number FROM ReservationRoomline"
                       " INNER JOIN Rooms ON Rooms.RoomNumber = ReservationRoomline.RoomNumber")
                .arg(kCountClass)
            + kLinesOfReservation + QStringLiteral(" AND ReservationRoomline.ScreenLine = 1"),
        {{QStringLiteral("ReferenceNumber"), AReferenceNumber}});
    return number.isNull() ? QString() : number.toString();
}

QString TReservationRoomLineFX::GetHotelNumbersForReferenceNumber(TDbState* AState, int AReferenceNumber)
{
    // Unlike most lookups here, this one reads on the caller's state, so it runs in the same
    // context as the caller's other work.
    TReservationRoomLineFX q(AState);
    q.SelectHotelNumbersFromReservationNumber(AReferenceNumber);
    q.Open();
    QString hotels;
    for (q.First(); !q.Eof(); q.Next()) {
        // The comma goes in front of a number once the text holds something, so hotels 3 and 7
        // give "3,7" and a single hotel gives "3".
        if (!hotels.isEmpty())
            hotels += QLatin1Char(',');
        hotels += q.FieldValue(0).toString();
    }
    return hotels;
}

// Shared body of the lookups for one person's line. The caller passes the selection to run as a
// member pointer; it must put the wanted value in the first column. Only the first row is read,
// and a NULL there becomes 0 as well, so 0 cannot tell a missing line from an empty column.
int TReservationRoomLineFX::PersonLineValue(void (TReservationRoomLineFX::*ASelect)(int, int), int AReferenceNumber,
                                            int AGuestNumber)
{
    TReservationRoomLineFX q;
    (q.*ASelect)(AReferenceNumber, AGuestNumber);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

int TReservationRoomLineFX::GetKeySystemFromRoom(int AReferenceNumber, int AGuestNumber)
{
    return PersonLineValue(&TReservationRoomLineFX::SelectKeySystem, AReferenceNumber, AGuestNumber);
}

QDateTime TReservationRoomLineFX::GetMinimumArrivalDate(int AHotelNumber)
{
    TReservationRoomLineFX q;
    q.SelectMinimumArrivalDate(AHotelNumber);
    q.Open();
    // MIN without grouping returns one row even when no line matches, so a hotel without lines
    // shows up as a NULL, read as an empty text, and not as Eof.
    return q.Eof() ? QDateTime() : StayMoment(q.FieldValue(0).toString(), QString());
}

int TReservationRoomLineFX::GetCount(int AReferenceNumber)
{
    // The subquery keeps the cross table from multiplying the lines: one linked to the head and
    // two persons has three link rows but counts as 1.
    return FirstValue(nullptr,
                      QStringLiteral("/*%1.GetCount*/SELECT COUNT(*) FROM ReservationRoomline").arg(kCountClass)
                          + kLinesOfReservation,
                      {{QStringLiteral("ReferenceNumber"), AReferenceNumber}})
        .toInt();
}

int TReservationRoomLineFX::GetNumberOfRooms(int AReferenceNumber)
{
    // Adds up rooms where GetCount counts lines: two lines for 2 and 3 rooms give 5 here and 2
    // there. Without lines SUM is NULL, which toInt turns into 0.
    return FirstValue(nullptr,
                      QStringLiteral("/*%1.GetNumberOfRooms*/SELECT SUM(NumberOfRooms) FROM ReservationRoomline")
                              .arg(kCountClass)
                          + kLinesOfReservation,
                      {{QStringLiteral("ReferenceNumber"), AReferenceNumber}})
        .toInt();
}

int TReservationRoomLineFX::GetProductNumber(int AReferenceNumber, int AGuestNumber)
{
    return PersonLineValue(&TReservationRoomLineFX::SelectProductNumber, AReferenceNumber, AGuestNumber);
}

int TReservationRoomLineFX::GetRoomNumber(int AReferenceNumber, int AGuestNumber)
{
    return PersonLineValue(&TReservationRoomLineFX::SelectRoomNumber, AReferenceNumber, AGuestNumber);
}

int TReservationRoomLineFX::GetRoomTypeNumber(int AReferenceNumber, int AGuestNumber)
{
    return PersonLineValue(&TReservationRoomLineFX::SelectRoomTypeNumber, AReferenceNumber, AGuestNumber);
}

bool TReservationRoomLineFX::Exists(TDbState* AState, int ALineNumber)
{
    // Selecting the constant 1 makes the presence of a value the answer; a column of the line
    // could be NULL and blur the test.
    return FirstValue(AState,
                      QStringLiteral("/*%1.Exists*/SELECT 1 FROM ReservationRoomline WHERE LINENUMBER = :LineNumber")
                          .arg(kClass),
                      {{QStringLiteral("LineNumber"), ALineNumber}})
        .isValid();
}

bool TReservationRoomLineFX::FindExistingArrivalAndDeparture(int ALineNumber, QDateTime& AArrival,
                                                             QDateTime& ADeparture)
{
    TReservationRoomLineFX q;
    // No selection is added; the line number set on the properties before Open is what names the
    // wanted row.
    q.Properties().SetLINENUMBER(ALineNumber);
    q.Open();
    if (q.Eof())
        return false;
    // The two results are written only when the row was found, so on false the caller's variables
    // keep what they held.
    AArrival = q.Arrival();
    ADeparture = q.Departure();
    return true;
}

bool TReservationRoomLineFX::IsRoomlineInhouse(int ALineNumber)
{
    TReservationRoomLineFX q;
    q.GetInhouseReservations(ALineNumber);
    q.Open();
    // Several persons may share the line, and one matching row is enough.
    return !q.Eof();
}

bool TReservationRoomLineFX::IsAllocationLocked(int AReferenceNumber, int ALineNumber)
{
    TBaseQuery q;
    // The two statements differ in the line condition, and :LineNumber is bound just where the
    // text names it. The reservation is tested in both, so a locked line that is not linked to
    // AReferenceNumber answers false. A NULL lock flag counts as not locked.
    if (ALineNumber == 0) {
        q.SetCommand(QStringLiteral("/*TReservationRoomLineFX.IsAllocationLocked*/SELECT 1 FROM ReservationRoomline RL"
                                    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LINENUMBER"
                                    " WHERE X.ReferenceNumber = :ReferenceNumber"
                                    " AND COALESCE(RL.AllocationLocked, 0) <> 0"));
    } else {
        q.SetCommand(QStringLiteral("/*TReservationRoomLineFX.IsAllocationLocked*/SELECT 1 FROM ReservationRoomline RL"
                                    " INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LINENUMBER"
                                    " WHERE X.ReferenceNumber = :ReferenceNumber"
                                    " AND COALESCE(RL.AllocationLocked, 0) <> 0 AND RL.LINENUMBER = :LineNumber"));
        q.CommandParams().Set(QStringLiteral("LineNumber"), ALineNumber);
    }
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.Open();
    return !q.Eof();
}

// ------------------------------------------------------------------ writes

bool TReservationRoomLineFX::ToggleAllocationLocked(TDbState* AState, int ALineNumber)
{
    // The new value is worked out inside the UPDATE from the stored one, so no earlier read can go
    // stale in between. NULL and 0 become 1, anything else becomes 0.
    return LineWrite(AState, QStringLiteral("ToggleAllocationLocked"), ALineNumber, [&] {
        ExecLine(AState,
                 QStringLiteral("/*%1.ToggleAllocationLocked*/UPDATE ReservationRoomline SET AllocationLocked ="
                                " CASE WHEN COALESCE(AllocationLocked, 0) = 0 THEN 1 ELSE 0 END"
                                " WHERE LINENUMBER = :LineNumber")
                     .arg(kClass),
                 ALineNumber);
    });
}

bool TReservationRoomLineFX::SetAllocationLocked(TDbState* AState, int ALineNumber, bool AValue)
{
    // Writes the given state whatever was stored, so repeating the call leaves the same result,
    // unlike ToggleAllocationLocked. The flag is stored as 1 or 0.
    return LineWrite(AState, QStringLiteral("SetAllocationLocked"), ALineNumber, [&] {
        ExecLine(AState,
                 QStringLiteral("/*%1.SetAllocationLocked*/UPDATE ReservationRoomline SET AllocationLocked = :Locked"
                                " WHERE LINENUMBER = :LineNumber")
                     .arg(kClass),
                 ALineNumber, QStringLiteral("Locked"), AValue ? 1 : 0);
    });
}

bool TReservationRoomLineFX::UpdateKeyPinCode(TDbState* AState, int ALineNumber, const QString& AKeyPinCode)
{
    return LineWrite(AState, QStringLiteral("UpdateKeyPinCode"), ALineNumber, [&] {
        ExecLine(AState,
                 QStringLiteral("/*%1.UpdateKeyPinCode*/UPDATE ReservationRoomline SET KeyPinCode = :KeyPinCode"
                                " WHERE LINENUMBER = :LineNumber")
                     .arg(kClass),
                 ALineNumber, QStringLiteral("KeyPinCode"), AKeyPinCode);
    });
}

void TReservationRoomLineFX::ModifyArrivalTime(TDbState* AState, int ALineNumber, const QDateTime& ANewArrivalTime)
{
    // Calls ExecLine without LineWrite, hence without a savepoint or log entry of its own. Only
    // the time of the value is used; the ArrivalDate column stays as it is.
    ExecLine(AState,
             QStringLiteral("/*%1.ModifyArrivalTime*/UPDATE ReservationRoomline SET ArrivalTime = :ArrivalTime"
                            " WHERE LINENUMBER = :LineNumber")
                 .arg(kClass),
             ALineNumber, QStringLiteral("ArrivalTime"), StayTimeText(ANewArrivalTime));
}

// ------------------------------------------------------------------ selections

void TReservationRoomLineFX::SelectFromReservationNumber(int AReferenceNumber, int AGuestNumber)
{
    // Joining the cross table gives one row per linked person, so a line shared by the head and
    // two persons comes back three times, told apart by GuestNumber.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFromReservationNumber"),
                    QStringLiteral("SELECT ReservationRoomline.*, ReservationRoomLineXTab.ReferenceNumber,"
                                   " ReservationRoomLineXTab.GuestNumber FROM ReservationRoomline")
                        + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN ReservationRoomLineXTab ON ReservationRoomLineXTab.LINENUMBER"
                                         " = ReservationRoomline.LINENUMBER"));
    // Bound, so that every reservation's load runs the one statement kept prepared.
    WhereSQL().Add(QStringLiteral("AND ReservationRoomLineXTab.ReferenceNumber = :pReference"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    // Guest 0 is the head's own row and a real filter, so the test has to let 0 through and skip
    // only negative numbers.
    if (AGuestNumber >= 0) {
        WhereSQL().Add(QStringLiteral("AND ReservationRoomLineXTab.GuestNumber = :pGuest"));
        Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    }
}

void TReservationRoomLineFX::SelectFromReservationRoomLineNumber(int AReferenceRoomLineNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFromReservationRoomLineNumber"),
                    QStringLiteral("SELECT ReservationRoomline.*, ReservationRoomLineXTab.ReferenceNumber,"
                                   " ReservationRoomLineXTab.GuestNumber FROM ReservationRoomline")
                        + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN ReservationRoomLineXTab ON ReservationRoomLineXTab.LINENUMBER"
                                         " = ReservationRoomline.LINENUMBER"));
    // The number is written into the text, so different lines give different statements, unlike
    // the bound form in SelectFromReservationNumber.
    WhereSQL().Add(QStringLiteral("AND ReservationRoomLineXTab.LINENUMBER = %1").arg(AReferenceRoomLineNumber));
}

void TReservationRoomLineFX::SelectFromReservationNumberNew(int AReferenceNumber, int AGuestNumber)
{
    // Starts from Reservations, not from the lines, so the row columns are those of the person.
    // The link must match on reference and guest together; a person without a line is dropped by
    // the inner joins, and one with two lines appears twice.
    SelectSQL().Add(QStringLiteral("/*TReservationRoomLineFX.SelectFromReservationNumberNew*/"
                                   "SELECT ReservationRoomline.BookedTypeNumber, Reservations.* FROM Reservations")
                    + GetTableHintSQL()
                    + QStringLiteral(" INNER JOIN ReservationRoomLineXTab ON ReservationRoomLineXTab.ReferenceNumber"
                                     " = Reservations.ReferenceNumber AND ReservationRoomLineXTab.GuestNumber ="
                                     " Reservations.GuestNumber INNER JOIN ReservationRoomline ON"
                                     " ReservationRoomline.LINENUMBER = ReservationRoomLineXTab.LINENUMBER"));
    WhereSQL().Add(QStringLiteral("AND Reservations.ReferenceNumber = %1").arg(AReferenceNumber));
    if (AGuestNumber >= 0)
        WhereSQL().Add(QStringLiteral("AND Reservations.GuestNumber = %1").arg(AGuestNumber));
}

// Builds the one-column select behind the product, room and room type lookups. Both keys sit in
// the join, so no WHERE condition is needed. The guest number is taken literally: a negative one
// does not mean all guests here, as it does in SelectFromReservationNumber. AColumn goes into the
// text unchanged and has to be a column name of ReservationRoomline.
void TReservationRoomLineFX::SelectLineColumn(const QString& AMethod, const QString& AColumn, int AReferenceNumber,
                                              int AGuestNumber)
{
    SelectSQL().Add(ClassName(), AMethod,
                    QStringLiteral("SELECT ReservationRoomline.%1 FROM ReservationRoomline").arg(AColumn)
                        + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN ReservationRoomLineXTab ON ReservationRoomLineXTab.LINENUMBER"
                                         " = ReservationRoomline.LINENUMBER AND ReservationRoomLineXTab.ReferenceNumber"
                                         " = %1 AND ReservationRoomLineXTab.GuestNumber = %2")
                              .arg(AReferenceNumber)
                              .arg(AGuestNumber));
}

void TReservationRoomLineFX::SelectProductNumber(int AReferenceNumber, int AGuestNumber)
{
    SelectLineColumn(QStringLiteral("SelectProductNumber"), QStringLiteral("ProductNumber"), AReferenceNumber,
                     AGuestNumber);
}

void TReservationRoomLineFX::SelectRoomNumber(int AReferenceNumber, int AGuestNumber)
{
    SelectLineColumn(QStringLiteral("SelectRoomNumber"), QStringLiteral("RoomNumber"), AReferenceNumber, AGuestNumber);
}

void TReservationRoomLineFX::SelectRoomTypeNumber(int AReferenceNumber, int AGuestNumber)
{
    // Reads the type that was booked, which is there before a room is allocated and need not be
    // the type of the room given later.
    SelectLineColumn(QStringLiteral("SelectRoomTypeNumber"), QStringLiteral("BookedTypeNumber"), AReferenceNumber,
                     AGuestNumber);
}

void TReservationRoomLineFX::SelectKeySystem(int AReferenceNumber, int AGuestNumber)
{
    // The key system belongs to the room, not the line, so Rooms is joined through the line's
    // RoomNumber. A line without a room yields no row, and GetKeySystemFromRoom then answers 0.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectKeySystem"),
        QStringLiteral("SELECT Rooms.FK_KeySystemID FROM ReservationRoomLineXTab") + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN ReservationRoomline ON ReservationRoomline.LINENUMBER ="
                             " ReservationRoomLineXTab.LINENUMBER AND ReservationRoomLineXTab.ReferenceNumber"
                             " = %1 AND ReservationRoomLineXTab.GuestNumber = %2"
                             " INNER JOIN Rooms ON Rooms.RoomNumber = ReservationRoomline.RoomNumber")
                  .arg(AReferenceNumber)
                  .arg(AGuestNumber));
}

void TReservationRoomLineFX::SelectHotelNumbersFromReservationNumber(int AReferenceNumber)
{
    // The hotel comes from the booked room type, so lines without an allocated room are counted
    // too. DISTINCT folds the lines and their several persons into one row per hotel.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectHotelNumbersFromReservationNumber"),
                    QStringLiteral("SELECT DISTINCT RoomTypes.HotelNumber FROM ReservationRoomline") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN RoomTypes ON RoomTypes.RoomTypeNumber ="
                                         " ReservationRoomline.BookedTypeNumber INNER JOIN ReservationRoomLineXTab ON"
                                         " ReservationRoomLineXTab.LINENUMBER = ReservationRoomline.LINENUMBER"));
    WhereSQL().Add(QStringLiteral("AND ReservationRoomLineXTab.ReferenceNumber = %1").arg(AReferenceNumber));
    // Fixes the order in which GetHotelNumbersForReferenceNumber joins the numbers.
    SetOrderBySQL(QStringLiteral("ORDER BY RoomTypes.HotelNumber"));
}

void TReservationRoomLineFX::SelectMinimumArrivalDate(int AHotelNumber)
{
    // The text 'yyyymmdd' orders as the dates do; the caller reads it as a date.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectMinimumArrivalDate"),
                    QStringLiteral("SELECT MIN(ReservationRoomline.ArrivalDate) FROM ReservationRoomline")
                        + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN RoomTypes ON RoomTypes.RoomTypeNumber ="
                                         " ReservationRoomline.BookedTypeNumber AND RoomTypes.HotelNumber = %1")
                              .arg(AHotelNumber));
}

// An add-on to a selection already made, not one by itself. That selection must name the table
// ReservationRoomline without an alias, must end in its joins and must not have joined RoomTypes
// already, since this text is appended right behind it.
void TReservationRoomLineFX::SelectBySearchHotelNumber(int ASearchHotelNumber)
{
    // Hotel 0 is not skipped: it adds the join and the condition like a positive number.
    if (ASearchHotelNumber < 0)
        return;
    SelectSQL().Add(QStringLiteral(" INNER JOIN RoomTypes ON RoomTypes.RoomTypeNumber ="
                                   " ReservationRoomline.BookedTypeNumber"));
    WhereSQL().Add(QStringLiteral("AND RoomTypes.HotelNumber = %1").arg(ASearchHotelNumber));
}

void TReservationRoomLineFX::GetInhouseReservations(int ALineNumber)
{
    // Status 5 is what counts as in house. The join to Reservations matches reference and guest,
    // so the status tested is that of a person on this very line and not of somebody else in the
    // reservation.
    SelectSQL().Add(ClassName(), QStringLiteral("GetInhouseReservations"),
                    QStringLiteral("SELECT * FROM ReservationRoomline rl") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN ReservationRoomLineXTab rlx ON rlx.LINENUMBER = rl.LINENUMBER"
                                         " AND rlx.LINENUMBER = %1 INNER JOIN Reservations r ON r.ReferenceNumber ="
                                         " rlx.ReferenceNumber AND r.GuestNumber = rlx.GuestNumber AND r.Status = 5")
                              .arg(ALineNumber));
}

void TReservationRoomLineFX::SelectMissingOccupied(int AHotelNumber)
{
    // A parent line covers the arrival from its own arrival day up to, but not including, its
    // departure day. For a sub-room line arriving on day 10, a parent line from 8 to 10 does not
    // cover it, while one from 10 to 12 does. Parent lines count only when linked to a reference
    // of 0 or more, or to -3 or -4; one linked just to -1 leaves the sub-room line in the result.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectMissingOccupied"),
        QStringLiteral("SELECT ro.RoomNumber, rl.ArrivalDate, rl.ArrivalTime, rl.DepartureDate,"
                       " rl.DepartureTime FROM ReservationRoomline rl")
            + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN Rooms ro ON ro.RoomNumber = rl.RoomNumber"
                             " WHERE COALESCE(ro.ParentRoomNumber, 0) > 0 AND ro.HotelNumber = :HotelNumber"
                             " AND rl.ArrivalDate >= :SystemDate"
                             " AND NOT EXISTS (SELECT 1 FROM ReservationRoomline rl2"
                             " INNER JOIN ReservationRoomLineXTab x2 ON x2.LineNumber = rl2.LINENUMBER"
                             " WHERE rl2.RoomNumber = ro.ParentRoomNumber"
                             " AND (x2.ReferenceNumber IN (-3, -4) OR x2.ReferenceNumber >= 0)"
                             " AND rl2.ArrivalDate <= rl.ArrivalDate AND rl.ArrivalDate < rl2.DepartureDate)"
                             " ORDER BY rl.ArrivalDate"));
    // The statement carries its own WHERE and order, so besides the select text only the two
    // parameters are set.
    Params().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    // Bound in the same year-month-day text form as the stored dates, since the comparison is one
    // of texts and another layout would sort wrongly.
    Params().Set(QStringLiteral("SystemDate"), THotelSetupMX::SystemDate().toString(QStringLiteral("yyyyMMdd")));
}

} // namespace vendrix
