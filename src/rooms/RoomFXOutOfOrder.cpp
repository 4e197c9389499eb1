// The rooms' out-of-order and out-for-service periods: booking lines of the
// markers 0 and -2, with their notes.

#include "rooms/RoomFX.h"
#include "rooms/RoomFXReads.h"

#include "core/OrvantaException.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

// Finds the marker lines that take a room out of use, by joining ReservationRoomline to
// ReservationRoomLineXTab and testing the reference number. The public checks and notes are thin
// wrappers: they hand a marker, a flag or a statement to one shared helper, which binds the values
// and turns an empty answer into -1, an empty text or an invalid date. The two until-dates depend
// on the current row of the open dataset, while the checks take the room as an argument. The
// select methods only put SQL text and parameters into the object and do not open it.
const QString kClass = QStringLiteral("TRoomFX");

// The lowest line number wins, so that both engines report the same line.
const QString kDisabled = QStringLiteral(
    "/*TRoomFX.IsRoomDisabled*/SELECT RL.LineNumber, RL.ArrivalDate, RL.ArrivalTime, RL.DepartureDate,"
    " RL.DepartureTime, N.Note FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
    " AND RLX.ReferenceNumber = :ReferenceNumber AND RL.RoomNumber = :RoomNumber"
    " LEFT JOIN InUseNoteXTAB NX ON NX.ObjectNumber = RL.LineNumber AND NX.ObjectType = 0"
    " LEFT JOIN InUseNote N ON N.NoteNumber = NX.NoteNumber"
    " WHERE (RL.ArrivalDate || ' ' || COALESCE(NULLIF(RL.ArrivalTime, ''), '00:00')) <= :Departure AND "
    "(RL.DepartureDate || ' ' || COALESCE(NULLIF(RL.DepartureTime, ''), '00:00')) >= :Arrival"
    " ORDER BY RL.LineNumber LIMIT 1");
// Looks at marker lines that cover the system date, with both end days included, and takes the
// latest end among them. A blank departure time counts as 00:00, so of two lines ending on the
// same day, one blank and one at 12:00, the 12:00 line wins. MAX works on text here because date
// and time are written from the largest unit to the smallest.
const QString kOutOfOrderUntil = QStringLiteral(
    "/*TRoomFX.GetOutOfOrderStatus*/SELECT MAX((RL.DepartureDate || ' ' || COALESCE(NULLIF(RL.DepartureTime, ''), "
    "'00:00'))) FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber AND RLX.ReferenceNumber = 0"
    " WHERE RL.RoomNumber = :RoomNumber"
    " AND RL.ArrivalDate <= (SELECT SystemDate FROM System WHERE Number = 1)"
    " AND RL.DepartureDate >= (SELECT SystemDate FROM System WHERE Number = 1)");
// Takes the earliest start on or after the system date. A period that began yesterday and is still
// running is therefore not seen here, while one that begins today is.
const QString kInOrderUntil = QStringLiteral(
    "/*TRoomFX.GetInOrderStatus*/SELECT MIN((RL.ArrivalDate || ' ' || COALESCE(NULLIF(RL.ArrivalTime, ''), '00:00'))) "
    "FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber AND RLX.ReferenceNumber = 0"
    " WHERE RL.RoomNumber = :RoomNumber AND RL.ArrivalDate >= (SELECT SystemDate FROM System WHERE Number = 1)");
const QString kInUseNote = QStringLiteral(
    "/*TRoomFX.GetInUseNote*/SELECT GetInUseNote(0, :RoomNumber, :OutForService, :StartDateTime, :EndDateTime)");
const QString kDoubleBook = QStringLiteral(
    "/*TRoomFX.CanDoubleBook*/SELECT DoubleBookingAllowed FROM Rooms WHERE RoomNumber = :RoomNumber");

// Returns the line number of a marker that overlaps the period, or -1. Both ends are inclusive: a
// marker ending on the 3rd at 12:00 still hits an arrival on the 3rd at 12:00, but not one at
// 12:01. The bound texts must have the same layout as the date, blank and time joined in the
// statement, since the comparison is one of texts.
int IsRoomDisabled(int ARoomNumber, int AReferenceNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                   QDateTime& ADisabledArrival, QDateTime& ADisabledDeparture, QString& ANote)
{
    TBaseQuery q;
    q.SetCommand(kDisabled);
    q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Arrival"), RoomPeriodText(AArrival));
    q.CommandParams().Set(QStringLiteral("Departure"), RoomPeriodText(ADeparture));
    q.Open();
    // With no overlapping marker the three output arguments keep whatever the caller had in them,
    // so they may be read only after a result other than -1.
    if (q.Eof())
        return -1;
    // The field positions follow the select list of kDisabled, so a column inserted there shifts
    // these reads.
    ADisabledArrival = RoomLineMoment(q.FieldValue(1).toString(), q.FieldValue(2).toString());
    ADisabledDeparture = RoomLineMoment(q.FieldValue(3).toString(), q.FieldValue(4).toString());
    ANote = q.FieldValue(5).toString();
    return q.FieldValue(0).toInt();
}

QString InUseNote(int ARoomNumber, int AOutForService, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomNumber);
    params.Set(QStringLiteral("OutForService"), AOutForService);
    params.Set(QStringLiteral("StartDateTime"), RoomPeriodText(AStartDateTime));
    params.Set(QStringLiteral("EndDateTime"), RoomPeriodText(AEndDateTime));
    const QVariant note = RoomScalar(nullptr, kInUseNote, params);
    return note.isValid() ? note.toString() : QString();
}

} // namespace

// Runs one of the two until-statements for the room of the current row. The statement must return
// a single moment and take RoomNumber as its only parameter.
QDateTime TRoomFX::OutOfOrderStatus(const QString& ASql)
{
    if (!Active() || Eof() || Properties().RoomNumber() < 1)
        return QDateTime();
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), Properties().RoomNumber());
    const QVariant moment = RoomScalar(nullptr, ASql, params);
    // MAX and MIN over no lines still give one row, holding NULL, so both an invalid and a NULL
    // value have to end as an invalid date.
    return moment.isValid() && !moment.isNull() ? RoomPeriodMoment(moment) : QDateTime();
}

QDateTime TRoomFX::OutOfOrderUntilDate()
{
    return OutOfOrderStatus(kOutOfOrderUntil);
}

QDateTime TRoomFX::InOrderUntilDate()
{
    return OutOfOrderStatus(kInOrderUntil);
}

int TRoomFX::IsRoomOutOfOrder(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                              QDateTime& ADisabledArrival, QDateTime& ADisabledDeparture, QString& ANote)
{
    return IsRoomDisabled(ARoomNumber, TRoomMarker::OutOfOrder, AArrival, ADeparture, ADisabledArrival,
                          ADisabledDeparture, ANote);
}

int TRoomFX::IsRoomOutForService(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                 QDateTime& ADisabledArrival, QDateTime& ADisabledDeparture, QString& ANote)
{
    return IsRoomDisabled(ARoomNumber, TRoomMarker::OutForService, AArrival, ADeparture, ADisabledArrival,
                          ADisabledDeparture, ANote);
}

// Shorter form for callers that need only the line and its note; the period found is dropped.
// ALineNumber becomes -1 when nothing overlaps, which is why the test is against 0.
bool TRoomFX::IsRoomOutOfOrder(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                               int& ALineNumber, QString& ANote)
{
    QDateTime from;
    QDateTime to;
    ALineNumber = IsRoomOutOfOrder(ARoomNumber, AArrival, ADeparture, from, to, ANote);
    return ALineNumber >= 0;
}

bool TRoomFX::IsRoomOutForService(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                  int& ALineNumber, QString& ANote)
{
    QDateTime from;
    QDateTime to;
    ALineNumber = IsRoomOutForService(ARoomNumber, AArrival, ADeparture, from, to, ANote);
    return ALineNumber >= 0;
}

// Asks the database function GetInUseNote with flag 0; the out-for-service twin passes 1. This
// path is separate from the note that IsRoomDisabled joins to its line.
QString TRoomFX::GetOutOfOrderNote(int ARoomNumber, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime)
{
    return InUseNote(ARoomNumber, 0, AStartDateTime, AEndDateTime);
}

QString TRoomFX::GetOutForServiceNote(int ARoomNumber, const QDateTime& AStartDateTime, const QDateTime& AEndDateTime)
{
    return InUseNote(ARoomNumber, 1, AStartDateTime, AEndDateTime);
}

// Adds to the statement parts without clearing them, and its condition begins with AND, so it
// extends a WHERE that is already there. DISTINCT keeps a room with two lines ending that day to
// one row. Rooms with a customer number above 0 are left out; NULL counts as 0.
void TRoomFX::SelectOOORoomsOnDeparture(const QDate& ADate)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOOORoomsOnDeparture"),
                    QStringLiteral("SELECT DISTINCT RL.RoomNumber FROM ReservationRoomline RL"
                                   " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
                                   " AND RLX.ReferenceNumber = 0"
                                   " INNER JOIN Rooms ON Rooms.RoomNumber = RL.RoomNumber"));
    WhereSQL().Add(QStringLiteral("AND RL.DepartureDate = :OOODay AND COALESCE(Rooms.CustomerNumber, 0) <= 0"));
    Params().Set(QStringLiteral("OOODay"), RoomDayText(ADate));
}

// Counts lines, not rooms, for one day. The departure day is not counted: a marker from the 10th
// to the 12th counts on the 10th and 11th.
void TRoomFX::SelectCountPerRoomTypeOfRoomsOutOfOrderService(int AHotelNumber, const QString& ARoomTypeCSV,
                                                             const QDate& ADate, bool AGroupByCleanStatus)
{
    // The room types are not a condition: the count is per marker of the hotel.
    Q_UNUSED(ARoomTypeCSV)
    QString sql = QStringLiteral("/*TRoomFX.SelectCountPerRoomTypeOfRoomsOutOfOrderService*/SELECT COUNT(*) AS cnt,"
                                 " RLX.ReferenceNumber")
                  + (AGroupByCleanStatus ? QStringLiteral(", Rooms.CleanStatus") : QString())
                  + QStringLiteral(" FROM Rooms INNER JOIN ReservationRoomline RL ON RL.RoomNumber = Rooms.RoomNumber"
                                   " AND RL.ArrivalDate <= :MarkerDay AND RL.DepartureDate > :MarkerDay");
    // A negative hotel number means all hotels. The condition continues the ON clause of the line
    // join, so it has to be appended before the next INNER JOIN.
    if (AHotelNumber >= 0) {
        sql += QStringLiteral(" AND Rooms.HotelNumber = :MarkerHotel");
        Params().Set(QStringLiteral("MarkerHotel"), AHotelNumber);
    }
    sql += QStringLiteral(" INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
                          " AND RLX.ReferenceNumber IN (0, -2, -3, -4)");
    SelectSQL().Clear();
    SelectSQL().Add(sql);
    Params().Set(QStringLiteral("MarkerDay"), RoomDayText(ADate));
    // The grouping travels in the order-by part because it has to follow any WHERE conditions. It
    // must list the same columns as the select list, hence the same switch on the clean status.
    SetOrderBySQL(AGroupByCleanStatus ? QStringLiteral("GROUP BY RLX.ReferenceNumber, Rooms.CleanStatus")
                                      : QStringLiteral("GROUP BY RLX.ReferenceNumber"));
}

void TRoomFX::SetOutOfOrderRoomAllFuture(TDbState* AState, int ARoomNumber)
{
    const QString name = QStringLiteral("SetOutOfOrderRoomAllFuture");
    // The registry is asked first, so a missing procedure ends in an exception that names it,
    // before a procedure object is created on the caller's state.
    if (!TStoredProcRegistry::Find(name))
        throw EOrvantaException(kClass, name, QStringLiteral("The procedure %1 is not installed").arg(name));
    TExtStoredProc proc(name, AState);
    proc.ParamByName(QStringLiteral("TheRoomNumberID")).Value = ARoomNumber;
    proc.ExecProc();
}

bool TRoomFX::CanDoubleBook(int ARoomID)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomID);
    const QVariant allowed = RoomScalar(nullptr, kDoubleBook, params);
    // An unknown room or a NULL column means that double booking is not allowed.
    return allowed.isValid() && !allowed.isNull() && allowed.toBool();
}

} // namespace vendrix
