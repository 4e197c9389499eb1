/*
 * Runs short SQL statements on reservation, hall line and product rows and turns each result into
 * a plain value, a list or an optional. A function fills named parameters, hands them to a
 * TBaseQuery or to CourseValue, and keeps nothing between calls. Functions that take a state run
 * on it, while GuestNumbers and ProductDescription use a null state. The parameter names must
 * match the placeholders in the SQL texts, and the column order must match the FieldValue indexes
 * that read them.
 */
#include "conference/halls/HallMeetingListFX.h"

#include "conference/halls/CourseSql.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kPersonStatus = QStringLiteral("/*THallMeetingListFX.PersonStatus*/SELECT Status FROM Reservations"
                                             " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest");
const QString kLineParticipants = QStringLiteral(
    "/*THallMeetingListFX.LineParticipants*/SELECT ReferenceNumber, GuestNumber FROM ReservationMeetingXTab"
    " WHERE ReservationConfLineNumber = :Line ORDER BY ReferenceNumber, GuestNumber");
// All four period columns are compared for equality, so a line that merely overlaps the period is
// not found. DISTINCT returns a reservation once even if it has several lines on the hall for that
// period.
const QString kHallPeriod = QStringLiteral(
    "/*THallMeetingListFX.ReservationsOfHallPeriod*/SELECT DISTINCT ReferenceNumber FROM ReservationConferenceLine"
    " WHERE ConferenceRoomNumber = :Hall AND ArrivalDate = :ArrivalDate AND ArrivalTime = :ArrivalTime"
    " AND DepartureDate = :DepartureDate AND DepartureTime = :DepartureTime ORDER BY ReferenceNumber");
const QString kGuests = QStringLiteral(
    "/*THallMeetingListFX.GuestNumbers*/SELECT GuestNumber FROM Reservations WHERE ReferenceNumber = :Reference"
    " ORDER BY GuestNumber");
const QString kDeparture = QStringLiteral(
    "/*THallMeetingListFX.PersonDepartureDate*/SELECT DepartureDate FROM Reservations"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest");
const QString kLineAdults = QStringLiteral(
    "/*THallMeetingListFX.SetLineAdults*/UPDATE ReservationConferenceLine SET Adults = :Adults"
    " WHERE ReservationConfLineNumber = :Line");
// COALESCE keeps one empty count from making the whole sum null: 10 adults, a null and 2 children
// give 12. The added 1 counts both the first and the last day, so a line from the 3rd to the 5th
// has 3 days and a one-day line has 1. The LEFT JOIN keeps a line without a product, which then
// reads as not fixed in price.
const QString kLinePrice = QStringLiteral(
    "/*THallMeetingListFX.LinePrice*/SELECT COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0)"
    " + COALESCE(L.Children2, 0), COALESCE(L.Price, 0), COALESCE(L.NumberOfRooms, 0), %1 + 1,"
    " COALESCE(P.FixedPrice, 0) FROM ReservationConferenceLine L"
    " LEFT JOIN Products P ON P.ProductNumber = L.ProductNumber WHERE L.ReservationConfLineNumber = :Line");
const QString kSetLinePrice = QStringLiteral(
    "/*THallMeetingListFX.SetLinePrice*/UPDATE ReservationConferenceLine SET Price = :Price,"
    " TotalPrice = :TotalPrice WHERE ReservationConfLineNumber = :Line");
const QString kDescription = QStringLiteral(
    "/*THallMeetingListFX.ProductDescription*/SELECT Description FROM Products WHERE ProductNumber = :Product");

// Month and day are padded with zeros, giving eight digits. PersonDepartureDate parses the same
// pattern, so the two must change together.
QString Day(const QDateTime& AMoment)
{
    return AMoment.date().toString(QStringLiteral("yyyyMMdd"));
}

// Seconds are dropped: 09:05:40 becomes 09:05 and matches a line stored with that minute.
QString Time(const QDateTime& AMoment)
{
    return AMoment.time().toString(QStringLiteral("HH:mm"));
}

TSqlParams Person(int AReferenceNumber, int AGuestNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("Reference"), AReferenceNumber);
    params.Set(QStringLiteral("Guest"), AGuestNumber);
    return params;
}

TSqlParams Period(const QDateTime& AArrival, const QDateTime& ADeparture)
{
    TSqlParams params;
    params.Set(QStringLiteral("ArrivalDate"), Day(AArrival));
    params.Set(QStringLiteral("ArrivalTime"), Time(AArrival));
    params.Set(QStringLiteral("DepartureDate"), Day(ADeparture));
    params.Set(QStringLiteral("DepartureTime"), Time(ADeparture));
    return params;
}

// Returns no row count, so an update whose line number matches nothing simply changes nothing.
void Run(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.ExecSQL();
}

} // namespace

std::optional<TReservationStatus> THallMeetingListFX::PersonStatus(TDbState* AState, int AReferenceNumber,
                                                                   int AGuestNumber)
{
    const QVariant status = CourseValue(AState, kPersonStatus, Person(AReferenceNumber, AGuestNumber));
    // An invalid variant is taken as a missing row, which keeps it apart from a stored status of
    // 0.
    if (!status.isValid())
        return std::nullopt;
    return TReservationStatus(status.toInt());
}

// Each pair holds the reference number first and the guest number second. The rows are copied into
// the list before returning, so a caller can change reservations while looping over it.
QList<QPair<int, int>> THallMeetingListFX::LineParticipants(TDbState* AState, int AHallLineID)
{
    TBaseQuery q(AState);
    q.SetCommand(kLineParticipants);
    q.CommandParams().Set(QStringLiteral("Line"), AHallLineID);
    q.Open();
    QList<QPair<int, int>> persons;
    for (q.First(); !q.Eof(); q.Next())
        persons << qMakePair(q.FieldValue(0).toInt(), q.FieldValue(1).toInt());
    return persons;
}

QList<int> THallMeetingListFX::ReservationsOfHallPeriod(TDbState* AState, int AConferenceRoomNumber,
                                                        const QDateTime& AArrival, const QDateTime& ADeparture)
{
    TBaseQuery q(AState);
    q.SetCommand(kHallPeriod);
    // The assignment replaces the whole parameter set, so the hall has to be added after it.
    q.CommandParams() = Period(AArrival, ADeparture);
    q.CommandParams().Set(QStringLiteral("Hall"), AConferenceRoomNumber);
    q.Open();
    QList<int> references;
    for (q.First(); !q.Eof(); q.Next())
        references << q.FieldValue(0).toInt();
    return references;
}

// Ascending order puts the head, guest 0, before the other persons.
QList<int> THallMeetingListFX::GuestNumbers(int AReferenceNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(kGuests);
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.Open();
    QList<int> guests;
    for (q.First(); !q.Eof(); q.Next())
        guests << q.FieldValue(0).toInt();
    return guests;
}

// A text that does not fit the pattern gives an invalid date, not an error, so callers check
// isValid.
QDate THallMeetingListFX::PersonDepartureDate(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return QDate::fromString(CourseValue(AState, kDeparture, Person(AReferenceNumber, AGuestNumber)).toString(),
                             QStringLiteral("yyyyMMdd"));
}

// Writes Adults alone. Children1 and Children2 keep their values, and LinePrice still adds them to
// the persons.
void THallMeetingListFX::SetLineAdults(TDbState* AState, int AHallLineID, int AAdults)
{
    TSqlParams params;
    params.Set(QStringLiteral("Line"), AHallLineID);
    params.Set(QStringLiteral("Adults"), AAdults);
    Run(AState, kLineAdults, params);
}

std::optional<THallMeetingListFX::TLinePrice> THallMeetingListFX::LinePrice(TDbState* AState, int AHallLineID)
{
    TBaseQuery q(AState);
    // Only the day-difference expression is spliced into the text, because it depends on the
    // database dialect; the line number stays bound.
    q.SetCommand(kLinePrice.arg(
        DaysBetweenSQL(q.StateDialect(), QStringLiteral("L.ArrivalDate"), QStringLiteral("L.DepartureDate"))));
    q.CommandParams().Set(QStringLiteral("Line"), AHallLineID);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TLinePrice line;
    line.Pax = q.FieldValue(0).toInt();
    line.Price = TCurrency::FromDouble(q.FieldValue(1).toDouble());
    line.NumberOfRooms = q.FieldValue(2).toInt();
    line.Days = q.FieldValue(3).toInt();
    line.FixedPrice = q.FieldValue(4).toInt() != 0;
    return line;
}

// Stores both amounts as the caller computed them, in one statement, so the unit price and the
// total change together.
void THallMeetingListFX::SetLinePrice(TDbState* AState, int AHallLineID, const TCurrency& APrice,
                                      const TCurrency& ATotalPrice)
{
    TSqlParams params;
    params.Set(QStringLiteral("Line"), AHallLineID);
    params.Set(QStringLiteral("Price"), APrice.ToDouble());
    params.Set(QStringLiteral("TotalPrice"), ATotalPrice.ToDouble());
    Run(AState, kSetLinePrice, params);
}

QString THallMeetingListFX::ProductDescription(int AProductNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("Product"), AProductNumber);
    return CourseValue(nullptr, kDescription, params).toString();
}

} // namespace vendrix
