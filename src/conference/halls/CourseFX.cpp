/*
 * Answers questions about a course by running fixed SELECT statements with named parameters;
 * nothing here writes to the database. A public function binds its arguments, takes the first row
 * through FirstRow or FirstInt and turns its columns into plain values, while Certificates walks
 * through all its rows. Where a statement has an ORDER BY before LIMIT 1, that order decides which
 * of several matches is returned, so it is part of the result. Functions without a TDbState
 * parameter query with a null one; the others read on the caller's state. No data is kept between
 * calls.
 */
#include "conference/halls/CourseFX.h"

#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "conference/halls/HallTypeFX.h"
#include "data/sets/BaseQuery.h"
#include "types/AddressType.h"
#include "types/HallTypeResourceType.h"

namespace vendrix {

namespace {

// The statements over a course's addresses join the reservations linked under
// it (RRX), their addresses (X, RA); those over its attendees still booked leave
// the main reservation out and ask for a person above the head of status up to
// in-house. Each is written whole, as it reaches the server.
const QString kEmailCount = QStringLiteral(
    "/*TCourseFX.EmailCount*/SELECT COUNT(*) FROM ReservationReservationXtab RRX"
    " INNER JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = RRX.FK_ReferenceNumberSub"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = X.ADDRESSNUMBER"
    " WHERE RRX.FK_ReferenceNumber = :Main AND RRX.FK_ReferenceNumberSub <> :Main"
    " AND RRX.FK_ReferenceNumberSub <> :Reference AND RA.EMAIL = :Email"
    " AND EXISTS (SELECT 1 FROM Reservations R WHERE R.ReferenceNumber = RRX.FK_ReferenceNumberSub"
    " AND R.GuestNumber > 0 AND R.Status <= 5)");
// Counts address links, not reservations: an attendee reservation with two such addresses adds 2.
// The status test is an EXISTS and not a join, since a join would count one address three times in
// a reservation with three booked persons. COALESCE makes a NULL e-mail and an empty one count
// alike.
const QString kWithoutEmail = QStringLiteral(
    "/*TCourseFX.WithoutEmailCount*/SELECT COUNT(*) FROM ReservationReservationXtab RRX"
    " INNER JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = RRX.FK_ReferenceNumberSub"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = X.ADDRESSNUMBER"
    " WHERE RRX.FK_ReferenceNumber = :Main AND RRX.FK_ReferenceNumberSub <> :Main"
    " AND X.AddressTypeNumber = 1 AND COALESCE(RA.EMAIL, '') = ''"
    " AND EXISTS (SELECT 1 FROM Reservations R WHERE R.ReferenceNumber = RRX.FK_ReferenceNumberSub"
    " AND R.GuestNumber > 0 AND R.Status <= 5)");
// There is no status test and the main reservation is not left out. Only the guest number comes
// back, not its reservation: with matches at reservation 20, guest 3, and reservation 25, guest 1,
// the answer is 3.
const QString kGuestOfEmail = QStringLiteral(
    "/*TCourseFX.GuestOfEmail*/SELECT X.GUESTNUMBER FROM ReservationReservationXtab RRX"
    " INNER JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = RRX.FK_ReferenceNumberSub"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = X.ADDRESSNUMBER"
    " WHERE RRX.FK_ReferenceNumber = :Main AND RA.EMAIL = :Email"
    " ORDER BY RRX.FK_ReferenceNumberSub, X.GUESTNUMBER LIMIT 1");
// With :OnlyAttendees at 0 the bracket is true for every row; at 1 its second half must hold and
// drops the main reservation. The main one can only be found through a link row that has it on
// both sides.
const QString kPersonOfCustomer = QStringLiteral(
    "/*TCourseFX.PersonOfCustomer*/SELECT X.REFERENCENUMBER, X.GUESTNUMBER FROM ReservationReservationXtab RRX"
    " INNER JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = RRX.FK_ReferenceNumberSub"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = X.ADDRESSNUMBER"
    " WHERE RRX.FK_ReferenceNumber = :Main AND RA.LINK = :Customer"
    " AND (:OnlyAttendees = 0 OR RRX.FK_ReferenceNumberSub <> :Main)"
    " ORDER BY X.REFERENCENUMBER, X.GUESTNUMBER LIMIT 1");
// The search stays inside one reservation and takes the lowest guest number when two persons share
// the name. The address type is not tested.
const QString kPersonOfName = QStringLiteral(
    "/*TCourseFX.PersonOfName*/SELECT X.GUESTNUMBER FROM ReservationAddressXTab X INNER JOIN ReservationAddress RA"
    " ON RA.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER = :Reference AND RA.LASTNAME = :LastName"
    " AND RA.FIRSTNAME = :FirstName ORDER BY X.GUESTNUMBER LIMIT 1");
// Signers whose address has no linked customer are skipped, not returned as 0. If guest 2 signs
// without a link and guest 5 signs with link 700, the answer is 700.
const QString kSigningInstructor = QStringLiteral(
    "/*TCourseFX.SigningInstructor*/SELECT RA.LINK FROM ReservationMeetingXTab MX"
    " INNER JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = MX.ReferenceNumber"
    " AND X.GUESTNUMBER = MX.GuestNumber AND X.AddressTypeNumber = 1"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = X.ADDRESSNUMBER"
    " WHERE MX.ReferenceNumber = :Main AND MX.UseInstructorSignature = 1 AND RA.LINK IS NOT NULL"
    " ORDER BY MX.GuestNumber, MX.ReservationConfLineNumber LIMIT 1");
const QString kQualifiedInstructor = QStringLiteral(
    "/*TCourseFX.QualifiedInstructor*/SELECT X.FK_CustomerNumber"
    " FROM CustomerProductCatGroupXtab X INNER JOIN CategoryGroup G ON G.GroupNumber = X.FK_CategoryGroupNumber"
    " WHERE X.FK_ProductNumber = :Product AND G.Type = :Kind ORDER BY X.FK_CustomerNumber LIMIT 1");
const QString kMainProduct = QStringLiteral(
    "/*TCourseFX.MainProduct*/SELECT P.ProductNumber, P.ProductName, P.Description FROM ReservationConferenceLine L"
    " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " INNER JOIN Products P ON P.ProductNumber = L.ProductNumber"
    " WHERE L.ReferenceNumber = :Main AND T.ResourceType = :Course ORDER BY L.ReservationConfLineNumber LIMIT 1");
// COALESCE on GuestNo lets lines stored with NULL and with 0 both count as the head's. A missing
// product comes back as 0 and does not hide the line.
const QString kHeadLine = QStringLiteral(
    "/*TCourseFX.HeadLine*/SELECT ArrivalDate, DepartureDate, COALESCE(ProductNumber, 0)"
    " FROM ReservationConferenceLine WHERE ReferenceNumber = :Reference AND COALESCE(GuestNo, 0) = 0"
    " AND BookedConferenceRoomTypeNumber = :Type ORDER BY ReservationConfLineNumber LIMIT 1");
const QString kMainLine = QStringLiteral(
    "/*TCourseFX.MainLineNumber*/SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
    " WHERE ReferenceNumber = :Reference AND BookedConferenceRoomTypeNumber = :Type"
    " ORDER BY CASE WHEN COALESCE(ProductNumber, 0) > 0 THEN 0 ELSE 1 END, ReservationConfLineNumber LIMIT 1");
// Days and times are compared for equality, not overlap: a line from 09:00 to 16:00 does not match
// a period from 09:00 to 17:00. The lines are not limited to one reservation, and among several
// products the lowest number wins.
const QString kProductOfPeriod = QStringLiteral(
    "/*TCourseFX.ProductOfPeriod*/SELECT DISTINCT ProductNumber FROM ReservationConferenceLine"
    " WHERE ArrivalDate = :SpanStartDay AND ArrivalTime = :SpanStartTime AND DepartureDate = :SpanEndDay"
    " AND DepartureTime = :SpanEndTime AND BookedConferenceRoomTypeNumber = :Type AND ProductNumber IS NOT NULL"
    " ORDER BY ProductNumber LIMIT 1");
const QString kPlenumProduct = QStringLiteral(
    "/*TCourseFX.PlenumProduct*/SELECT P.ProductName, P.Description"
    " FROM ReservationConferenceLine L INNER JOIN Products P ON P.ProductNumber = L.ProductNumber"
    " WHERE L.ConferenceRoomNumber = :Hall AND COALESCE(L.Plenum, 0) = 1 AND L.ArrivalDate = :SpanStartDay"
    " AND L.ArrivalTime = :SpanStartTime AND L.DepartureDate = :SpanEndDay AND L.DepartureTime = :SpanEndTime"
    " ORDER BY L.ReservationConfLineNumber LIMIT 1");
const QString kPlenumHallType = QStringLiteral(
    "/*TCourseFX.PlenumHallType*/SELECT Type FROM ConferenceRoomTypes WHERE ResourceType = :Kind"
    " AND COALESCE(IsPlenum, 0) <> 0 AND HotelNumber = :Hotel ORDER BY ConferenceRoomTypeNumber LIMIT 1");
// The person's earliest course line wins, with the line number breaking ties. Guest 0 also finds
// lines whose GuestNo is NULL.
const QString kCourseDates = QStringLiteral(
    "/*TCourseFX.CourseDates*/SELECT L.ArrivalDate, L.ArrivalTime, L.DepartureDate, L.DepartureTime"
    " FROM ReservationConferenceLine L"
    " INNER JOIN ConferenceRoomTypes T ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " WHERE L.ReferenceNumber = :Reference AND COALESCE(L.GuestNo, 0) = :Guest AND T.ResourceType = :Course"
    " ORDER BY L.ArrivalDate, L.ArrivalTime, L.ReservationConfLineNumber LIMIT 1");
// COALESCE applies to the code, not to the row: an address without a code still gives a row, with
// an empty text, so it can be told from a missing address.
const QString kCountryCode = QStringLiteral(
    "/*TCourseFX.GuestCountryCode*/SELECT COALESCE(RA.COUNTRYCODE, '') FROM ReservationAddressXTab X"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = X.ADDRESSNUMBER"
    " WHERE X.REFERENCENUMBER = :Reference AND X.GUESTNUMBER = :Guest AND X.AddressTypeNumber = :Type LIMIT 1");
const QString kHotelName = QStringLiteral("/*TCourseFX.HotelName*/SELECT LASTNAME FROM Customer"
                                          " WHERE CustomerTypeNumber = 7 AND HotelNumber = :Hotel"
                                          " ORDER BY CustomerNumber LIMIT 1");
// Rows with a NULL certificate are left out, as they would otherwise enter the list as 0. There is
// no DISTINCT, so a certificate stored in two rows is listed twice.
const QString kCertificates = QStringLiteral(
    "/*TCourseFX.Certificates*/SELECT FK_ProductCertificateId FROM ReservationTemplateProductXtab"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest AND FK_ProductCertificateId IS NOT NULL"
    " ORDER BY FK_ProductCertificateId");

// The first row's values; none without a row.
QVariantList FirstRow(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    QVariantList row;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            row << q.FieldValue(i);
    // An empty list means no row at all, since a NULL column still adds an element. Callers test
    // isEmpty() before indexing, and their indexes follow the select list, so a column moved there
    // must be moved in the caller too.
    return row;
}

// No row, a NULL and a stored 0 all give 0. Use FirstRow where the caller has to tell them apart.
int FirstInt(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    const QVariantList row = FirstRow(AState, ASql, AParams);
    return row.isEmpty() ? 0 : row[0].toInt();
}

// The parameters of a statement over a period, by the stored day and time texts.
TSqlParams PeriodParams(const QDateTime& AArrival, const QDateTime& ADeparture,
                        std::initializer_list<std::pair<QString, QVariant>> AOthers)
{
    TSqlParams params = HallParams(AOthers);
    // The callers here pass no :Span values in AOthers; they come from this call, so a statement
    // that names them needs its parameters built here.
    THallSpan::Of(AArrival, ADeparture).Bind(params);
    return params;
}

// Only the first eight characters are parsed, because fromString would reject a longer text
// against this format. NULL, empty or malformed text gives an invalid QDate and no error.
QDate Day(const QVariant& AText)
{
    return QDate::fromString(AText.toString().left(8), QStringLiteral("yyyyMMdd"));
}

// The time is trimmed because padding would make the strict "HH:mm" parse fail: "14:30 " is read
// as 14:30. With a valid day and an unreadable time, QDateTime falls back to midnight; an invalid
// day makes the whole moment invalid.
QDateTime Moment(const QVariant& ADay, const QVariant& ATime)
{
    return QDateTime(Day(ADay), QTime::fromString(ATime.toString().trimmed(), QStringLiteral("HH:mm")));
}

} // namespace

int TCourseFX::SigningInstructor(int AMainReference)
{
    return FirstInt(nullptr, kSigningInstructor, HallParams({{QStringLiteral("Main"), AMainReference}}));
}

int TCourseFX::QualifiedInstructor(int AProductNumber, int AGroupKind)
{
    return FirstInt(nullptr, kQualifiedInstructor,
                    HallParams({{QStringLiteral("Product"), AProductNumber}, {QStringLiteral("Kind"), AGroupKind}}));
}

bool TCourseFX::MainProduct(int AMainReference, int& AProductNumber, QString& AName, QString& ADescription)
{
    const QVariantList row = FirstRow(
        nullptr, kMainProduct,
        HallParams({{QStringLiteral("Main"), AMainReference}, {QStringLiteral("Course"), int(htrtMainReservation)}}));
    // The outputs are written in both cases, so without a row the caller gets 0 and empty texts
    // and not its earlier values.
    AProductNumber = row.isEmpty() ? 0 : row[0].toInt();
    AName = row.isEmpty() ? QString() : row[1].toString();
    ADescription = row.isEmpty() ? QString() : row[2].toString();
    return !row.isEmpty();
}

bool TCourseFX::HeadLine(int AReference, int AHallType, QDate& AArrival, QDate& ADeparture, int& AProductNumber)
{
    const QVariantList row = FirstRow(
        nullptr, kHeadLine,
        HallParams({{QStringLiteral("Reference"), AReference}, {QStringLiteral("Type"), AHallType}}));
    // Without a row the outputs keep what the caller had in them.
    if (row.isEmpty())
        return false;
    AArrival = Day(row[0]);
    ADeparture = Day(row[1]);
    AProductNumber = row[2].toInt();
    // The days are already assigned when they are checked, so a line with an unreadable day
    // returns false with the outputs changed. Read them only after a true result.
    return AArrival.isValid() && ADeparture.isValid();
}

// A returned line may be one without a product, as the statement only prefers those that have one.
int TCourseFX::MainLineNumber(int AReference, int AHallType)
{
    return FirstInt(nullptr, kMainLine,
                    HallParams({{QStringLiteral("Reference"), AReference}, {QStringLiteral("Type"), AHallType}}));
}

int TCourseFX::ProductOfPeriod(int AHallType, const QDateTime& AArrival, const QDateTime& ADeparture)
{
    return FirstInt(nullptr, kProductOfPeriod,
                    PeriodParams(AArrival, ADeparture, {{QStringLiteral("Type"), AHallType}}));
}

bool TCourseFX::PlenumProduct(int AHall, const QDateTime& AArrival, const QDateTime& ADeparture, QString& AName,
                              QString& ADescription)
{
    const QVariantList row = FirstRow(nullptr, kPlenumProduct,
                                      PeriodParams(AArrival, ADeparture, {{QStringLiteral("Hall"), AHall}}));
    // As in HeadLine, the name and description stay untouched when nothing matches.
    if (row.isEmpty())
        return false;
    AName = row[0].toString();
    ADescription = row[1].toString();
    return true;
}

QString TCourseFX::PlenumHallType(int AHotelNumber, int AResourceType)
{
    const QVariantList row = FirstRow(
        nullptr, kPlenumHallType,
        HallParams({{QStringLiteral("Hotel"), AHotelNumber}, {QStringLiteral("Kind"), AResourceType}}));
    // The empty text stands both for no such hall type and for one whose Type is empty.
    return row.isEmpty() ? QString() : row[0].toString();
}

bool TCourseFX::CourseDates(TDbState* AState, int AReference, int AGuest, QDateTime& AArrival, QDateTime& ADeparture)
{
    const QVariantList row = FirstRow(AState, kCourseDates,
                                      HallParams({{QStringLiteral("Reference"), AReference},
                                                  {QStringLiteral("Guest"), AGuest},
                                                  {QStringLiteral("Course"), int(htrtMainReservation)}}));
    if (row.isEmpty())
        return false;
    AArrival = Moment(row[0], row[1]);
    ADeparture = Moment(row[2], row[3]);
    // True says that a line was found; unlike HeadLine, the validity of the two moments is not
    // part of the result.
    return true;
}

bool TCourseFX::GuestCountryCode(int AReference, int AGuest, QString& ACode)
{
    const QVariantList row = FirstRow(nullptr, kCountryCode,
                                      HallParams({{QStringLiteral("Reference"), AReference},
                                                  {QStringLiteral("Guest"), AGuest},
                                                  {QStringLiteral("Type"), int(atGuest)}}));
    // Trimming removes padding, so a stored "NO " is returned as "NO". A true result can come with
    // an empty code when the address exists without one.
    ACode = row.isEmpty() ? QString() : row[0].toString().trimmed();
    return !row.isEmpty();
}

QString TCourseFX::HotelName(int AHotelNumber)
{
    const QVariantList row = FirstRow(nullptr, kHotelName, HallParams({{QStringLiteral("Hotel"), AHotelNumber}}));
    return row.isEmpty() ? QString() : row[0].toString();
}

bool TCourseFX::PersonOfCustomer(TDbState* AState, int AMainReference, int ACustomerNumber, bool AOtherThanMain,
                                 int& AReference, int& AGuest)
{
    const QVariantList row = FirstRow(AState, kPersonOfCustomer,
                                      HallParams({{QStringLiteral("Main"), AMainReference},
                                                  {QStringLiteral("Customer"), ACustomerNumber},
                                                  {QStringLiteral("OnlyAttendees"), AOtherThanMain ? 1 : 0}}));
    // Both numbers are set to 0 when nobody matches, so values from an earlier search do not
    // linger.
    AReference = row.isEmpty() ? 0 : row[0].toInt();
    AGuest = row.isEmpty() ? 0 : row[1].toInt();
    return !row.isEmpty();
}

bool TCourseFX::PersonOfName(TDbState* AState, int AReference, const QString& ALastName, const QString& AFirstName,
                             int& AGuest)
{
    const QVariantList row = FirstRow(AState, kPersonOfName,
                                      HallParams({{QStringLiteral("Reference"), AReference},
                                                  {QStringLiteral("LastName"), ALastName},
                                                  {QStringLiteral("FirstName"), AFirstName}}));
    // The found flag is returned apart from the guest number, so a match stored under guest 0
    // still differs from no match.
    AGuest = row.isEmpty() ? 0 : row[0].toInt();
    return !row.isEmpty();
}

int TCourseFX::GuestOfEmail(TDbState* AState, int AMainReference, const QString& AEmail)
{
    return FirstInt(AState, kGuestOfEmail,
                    HallParams({{QStringLiteral("Main"), AMainReference}, {QStringLiteral("Email"), AEmail}}));
}

// AReference is left out so that a person's own reservation does not count as a duplicate of
// itself. With the e-mail in the main reservation 20 and in booked attendee reservations 21 and
// 22, a call for 21 gives 1, as 20 is excluded as the main one.
int TCourseFX::EmailCount(TDbState* AState, int AMainReference, int AReference, const QString& AEmail)
{
    return FirstInt(AState, kEmailCount,
                    HallParams({{QStringLiteral("Main"), AMainReference},
                                {QStringLiteral("Reference"), AReference},
                                {QStringLiteral("Email"), AEmail}}));
}

int TCourseFX::WithoutEmailCount(TDbState* AState, int AMainReference)
{
    return FirstInt(AState, kWithoutEmail, HallParams({{QStringLiteral("Main"), AMainReference}}));
}

QList<int> TCourseFX::Certificates(TDbState* AState, int AReference, int AGuest)
{
    TBaseQuery q(AState);
    q.SetCommand(kCertificates);
    q.CommandParams() = HallParams({{QStringLiteral("Reference"), AReference}, {QStringLiteral("Guest"), AGuest}});
    QList<int> ids;
    // All rows are wanted here, so the query is walked directly and not through FirstRow; without
    // rows the list is empty.
    for (q.Open(); !q.Eof(); q.Next())
        ids << q.FieldValue(0).toInt();
    return ids;
}

} // namespace vendrix
