/*
 * Keeps and queries the pairs that tie a course's main reservation to its attendees, with one
 * scalar helper behind the counts and lookups and a separate query object for each write. Add and
 * AddMainReservation write only for a reservation being inserted whose hotel has internal course
 * production switched on. A pair of equal numbers marks a main reservation, so
 * IsAttendeeReservation and GetNumberOfAttendeesWithRoom test for that self-link before they go
 * on. An attendee's link to its main has to be written before AddMainReservation runs for it, or
 * the attendee gets a self-link too.
 */
#include "reservations/ReservationReservationXtabFX.h"

#include "customers/CustomerFX.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationReservationXtabFX");

// The first column of the statement's first row with its parameters; 0 when none.
int ScalarOf(TDbState* AState, const QString& ASql, std::initializer_list<std::pair<QString, QVariant>> AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        q.CommandParams().Set(name, value);
    q.Open();
    // A NULL in the first column also reads as 0, so a caller cannot tell a missing row, a NULL
    // and a stored 0 apart. The COUNT statements below return a row even when nothing matches.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// Whether the reservation's hotel produces its courses itself.
bool InternalCourses(TDbState* AState, int AReferenceNumber)
{
    // A reference without a ReservationMain row gives hotel 0, and the customer lookup then runs
    // with that number.
    const int hotel = ScalarOf(AState,
                               QStringLiteral("/*TReservationReservationXtabFX.Add*/SELECT HOTELNUMBER FROM"
                                              " ReservationMain WHERE REFERENCENUMBER = :Reference"),
                               {{QStringLiteral("Reference"), AReferenceNumber}});
    int customer = 0;
    // After a failed lookup the setting is read for customer 0, whatever the call left in the
    // variable.
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer))
        customer = 0;
    return THotelSetupTX::SettingBool(hsInternalCourseProduction, customer);
}

} // namespace

TReservationReservationXtabFX::TReservationReservationXtabFX(TDbState* AState)
    : TBaseReservationReservationXtabFX(AState, kClass)
{
}

void TReservationReservationXtabFX::Add(TDbState* AState, int AMainReferenceNumber, int ASubReferenceNumber,
                                        TReservationState AReservationState)
{
    // The state is tested first, so an edit or a view returns before any query runs. The hotel is
    // looked up from the attendee's reservation, not from the main one, and a pair already found
    // on the caller's state is not inserted again.
    if (AReservationState != rInsert || !InternalCourses(AState, ASubReferenceNumber)
        || Exists(AState, AMainReferenceNumber, ASubReferenceNumber))
        return;
    TReservationReservationXtabFX q(AState);
    q.Insert();
    q.Properties().SetFK_ReferenceNumber(AMainReferenceNumber);
    q.Properties().SetFK_ReferenceNumberSub(ASubReferenceNumber);
    q.ExecSQL();
}

void TReservationReservationXtabFX::AddMainReservation(TDbState* AState, int AReferenceNumber,
                                                       TReservationState AReservationState)
{
    // Any row naming the reservation on the attendee side stops the self-link, whether it is an
    // earlier self-link or a link to another main. With the row (100, 101) present, a call for 101
    // counts 1 and returns; without it, 101 would become a main reservation.
    if (AReservationState != rInsert || !InternalCourses(AState, AReferenceNumber)
        || ScalarOf(AState,
                    QStringLiteral("/*TReservationReservationXtabFX.AddMainReservation*/SELECT COUNT(*) FROM"
                                   " ReservationReservationXtab WHERE FK_ReferenceNumberSub = :Reference"),
                    {{QStringLiteral("Reference"), AReferenceNumber}})
               > 0)
        return;
    // Add repeats the state and hotel tests and then writes the pair (n, n) that IsMainReservation
    // looks for.
    Add(AState, AReferenceNumber, AReferenceNumber, AReservationState);
}

bool TReservationReservationXtabFX::Exists(TDbState* AState, int AMainReferenceNumber, int ASubReferenceNumber)
{
    return ScalarOf(AState,
                    QStringLiteral("/*TReservationReservationXtabFX.Exists*/SELECT COUNT(*) FROM"
                                   " ReservationReservationXtab WHERE FK_ReferenceNumber = :Main"
                                   " AND FK_ReferenceNumberSub = :Sub"),
                    {{QStringLiteral("Main"), AMainReferenceNumber}, {QStringLiteral("Sub"), ASubReferenceNumber}})
           > 0;
}

bool TReservationReservationXtabFX::Exists(int AMainReferenceNumber, int ASubReferenceNumber)
{
    return Exists(nullptr, AMainReferenceNumber, ASubReferenceNumber);
}

bool TReservationReservationXtabFX::ExistsMainReservation(int AReferenceNumber)
{
    return GetMainReservation(AReferenceNumber) != 0;
}

bool TReservationReservationXtabFX::ExistsSubReservations(TDbState* AState, int AReferenceNumber)
{
    // The inner MIN picks the same main as GetMainReservation, and the outer count includes that
    // main's self-link, hence the comparison with 1. Rows (100, 100) and (100, 101) count 2 and
    // give true for either number; the self-link alone counts 1 and gives false. For an unlinked
    // reservation MIN is NULL, no row matches and the count is 0.
    return ScalarOf(AState,
                    QStringLiteral("/*TReservationReservationXtabFX.ExistsSubReservations*/SELECT COUNT(*) FROM"
                                   " ReservationReservationXtab WHERE FK_ReferenceNumber = (SELECT"
                                   " MIN(M.FK_ReferenceNumber) FROM ReservationReservationXtab M"
                                   " WHERE M.FK_ReferenceNumberSub = :Reference)"),
                    {{QStringLiteral("Reference"), AReferenceNumber}})
           > 1;
}

int TReservationReservationXtabFX::GetMainReservation(int ASubReferenceNumber)
{
    // Only the first row is read, so the ordering decides the answer when there are several links:
    // a reservation linked to mains 100 and 120 gives 100.
    return ScalarOf(nullptr,
                    QStringLiteral("/*TReservationReservationXtabFX.GetMainReservation*/SELECT FK_ReferenceNumber"
                                   " FROM ReservationReservationXtab WHERE FK_ReferenceNumberSub = :Reference"
                                   " ORDER BY FK_ReferenceNumber"),
                    {{QStringLiteral("Reference"), ASubReferenceNumber}});
}

bool TReservationReservationXtabFX::IsMainReservation(int AMainReferenceNumber)
{
    return Exists(AMainReferenceNumber, AMainReferenceNumber);
}

bool TReservationReservationXtabFX::IsAttendeeReservation(int AReferenceNumber)
{
    // This test has to come first, because GetMainReservation also finds a self-link and would
    // return the reservation's own number.
    if (IsMainReservation(AReferenceNumber))
        return false;
    const int main = GetMainReservation(AReferenceNumber);
    return main != 0 && Exists(main, AReferenceNumber);
}

int TReservationReservationXtabFX::GetNumberOfAttendeesWithRoom(int AReferenceNumber)
{
    // A main reservation sums over its attendees, an attendee over its own links only. The column
    // name goes into the text because an SQL parameter can stand for a value but not for a column;
    // it comes from these two literals.
    const QString column = IsMainReservation(AReferenceNumber) ? QStringLiteral("FK_ReferenceNumber")
                                                               : QStringLiteral("FK_ReferenceNumberSub");
    // The meeting link is not sought under the guest who has the room. The joins go from that
    // guest's type 1 address to another guest number holding the same address, and the
    // ReservationMeetingXTab row must belong to that one. Self-links are left out, as are guests
    // whose status is 6 or higher. SUM over no rows is NULL, which COALESCE turns into 0.
    return ScalarOf(
        nullptr,
        QStringLiteral("/*TReservationReservationXtabFX.GetNumberOfAttendeesWithRoom*/SELECT"
                       " COALESCE(SUM(RL.NumberOfRooms), 0) FROM ReservationReservationXtab RRX"
                       " INNER JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = RRX.FK_ReferenceNumberSub"
                       " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber"
                       " AND R.GuestNumber = X.GuestNumber AND R.Status < 6"
                       " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = X.LINENUMBER"
                       " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                       " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
                       " INNER JOIN ReservationAddressXTab RAO ON RAO.ADDRESSNUMBER = RAX.ADDRESSNUMBER"
                       " AND RAO.AddressTypeNumber = 1 AND RAO.GUESTNUMBER <> RAX.GUESTNUMBER"
                       " INNER JOIN ReservationMeetingXTab RMX ON RMX.ReferenceNumber = RAO.REFERENCENUMBER"
                       " AND RMX.GuestNumber = RAO.GUESTNUMBER"
                       " WHERE RRX.FK_ReferenceNumber <> RRX.FK_ReferenceNumberSub AND RRX.%1 = :Reference")
            .arg(column),
        {{QStringLiteral("Reference"), AReferenceNumber}});
}

int TReservationReservationXtabFX::GetSubReferenceNumber(int AReferenceNumber, const QString& AEmailAddress)
{
    // The main is resolved first, so the question can be asked from the main or from one of its
    // attendees. When several linked reservations carry the address, the lowest number is
    // returned.
    return ScalarOf(
        nullptr,
        QStringLiteral("/*TReservationReservationXtabFX.GetSubReferenceNumber*/SELECT"
                       " RRX.FK_ReferenceNumberSub FROM ReservationAddress RA"
                       " INNER JOIN ReservationAddressXTab RAX ON RAX.ADDRESSNUMBER = RA.AddressNumber"
                       " INNER JOIN ReservationReservationXtab RRX"
                       " ON RRX.FK_ReferenceNumberSub = RAX.REFERENCENUMBER"
                       " WHERE RRX.FK_ReferenceNumber = :Main AND RA.EMAIL = :Email"
                       " ORDER BY RRX.FK_ReferenceNumberSub"),
        {{QStringLiteral("Main"), GetMainReservation(AReferenceNumber)}, {QStringLiteral("Email"), AEmailAddress}});
}

void TReservationReservationXtabFX::Remove(TDbState* AState, int AMainReferenceNumber, int ASubReferenceNumber)
{
    if (!Exists(AMainReferenceNumber, ASubReferenceNumber))
        return;
    TReservationReservationXtabFX q(AState);
    q.Delete();
    // Both halves of the pair are set before the statement runs, since one main can have many
    // attendees and the main number alone would not single out a row.
    q.Properties().SetFK_ReferenceNumber(AMainReferenceNumber);
    q.Properties().SetFK_ReferenceNumberSub(ASubReferenceNumber);
    q.ExecSQL();
}

void TReservationReservationXtabFX::SelectForMultiArrLine(int AReferenceNumber)
{
    // OWN is the asking reservation's link and RRX the other links of the same main, without the
    // main's self-link and without the asker. With (100, 100), (100, 101) and (100, 102), asking
    // for 101 lists 102, and asking for 100 lists 101 and 102. The names come from guest 0's
    // addresses of type 1 and type 2; the left joins keep a sibling that lacks either, with a NULL
    // name. This only builds the statement, so the caller still has to open the query.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForMultiArrLine"),
        QStringLiteral("SELECT 1 AS Selected, RRX.FK_ReferenceNumberSub, RA1.LASTNAME AS ArrangementName,"
                       " RA2.LASTNAME AS Company FROM ReservationReservationXtab OWN")
            + GetTableHintSQL()
            + QStringLiteral(
                " INNER JOIN ReservationReservationXtab RRX ON RRX.FK_ReferenceNumber = OWN.FK_ReferenceNumber"
                " AND RRX.FK_ReferenceNumber <> RRX.FK_ReferenceNumberSub"
                " AND RRX.FK_ReferenceNumberSub <> OWN.FK_ReferenceNumberSub"
                " LEFT JOIN ReservationAddressXTab RAX1 ON RAX1.REFERENCENUMBER = RRX.FK_ReferenceNumberSub"
                " AND RAX1.GUESTNUMBER = 0 AND RAX1.AddressTypeNumber = 1"
                " LEFT JOIN ReservationAddress RA1 ON RA1.AddressNumber = RAX1.ADDRESSNUMBER"
                " LEFT JOIN ReservationAddressXTab RAX2 ON RAX2.REFERENCENUMBER = RRX.FK_ReferenceNumberSub"
                " AND RAX2.GUESTNUMBER = 0 AND RAX2.AddressTypeNumber = 2"
                " LEFT JOIN ReservationAddress RA2 ON RA2.AddressNumber = RAX2.ADDRESSNUMBER"));
    SelectSQL().Add(QStringLiteral("WHERE OWN.FK_ReferenceNumberSub = %1").arg(AReferenceNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY RRX.FK_ReferenceNumberSub"));
}

} // namespace vendrix
