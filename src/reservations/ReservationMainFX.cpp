/*
 * Looks up, selects and changes reservations in ReservationMain and clears the rows that hang on
 * them. The static lookups each open a query of their own by reference number and report a missing
 * row. The Select methods only prepare the statement of the object they are called on and leave
 * opening it to the caller. SetAutoConfirmed and EmptyReservation write through queries built on
 * the caller's TDbState. Throughout, guest number 0 marks the head row of a reservation and other
 * numbers its persons.
 */
#include "reservations/ReservationMainFX.h"

#include "core/NumberList.h"
#include "reservations/ReservationFX.h"
#include "schema/defs/FollowUpDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationFollowUpXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/fx/BaseFollowUpFX.h"
#include "schema/fx/BaseReservationAddressFX.h"
#include "schema/fx/BaseReservationAddressXTabFX.h"
#include "schema/fx/BaseReservationFollowUpXTabFX.h"
#include "schema/fx/BaseReservationRoomLineXTabFX.h"
#include "schema/fx/BaseReservationRoomlineFX.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationMainFX");

// The reservation's row, opened; false when there is none.
bool ReadReservation(TReservationMainFX& AQuery, int AReferenceNumber)
{
    // The number has to be set before Open, because it is what narrows the query to this
    // reservation.
    AQuery.Properties().SetREFERENCENUMBER(AReferenceNumber);
    AQuery.Open();
    return !AQuery.Eof();
}

// The rows of the reservation's name-list persons (guest number other than 0), or
// of every guest, in a closed query of that table.
void SelectReservationRows(TExtQuery& AQuery, const QString& AReferenceField, const QString& AGuestField,
                           int AReferenceNumber, bool APersonsOnly)
{
    // Guest number 0 is the head. Of guests 0, 1 and 2, APersonsOnly selects 1 and 2; without it
    // no condition is set on the guest, so the rows of the head are included.
    AQuery.SetAsInteger(AReferenceField, AReferenceNumber);
    if (APersonsOnly) {
        AQuery.SetOperator(AGuestField, {oiwNotEquals});
        AQuery.SetAsInteger(AGuestField, 0);
    }
}

// The numbers of one column of the opened rows, as a list for a statement.
QString ReadNumbers(TExtQuery& AQuery, const QString& AField)
{
    AQuery.Open();
    QStringList numbers;
    // Repeated numbers are kept: rows 12, 15 and 12 give "12,15,12", which means the same in a
    // list condition. Without rows the joined text is empty, and the callers test for that before
    // they delete.
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
        numbers << QString::number(AQuery.GetAsInteger(AField));
    return CheckedNumberList(numbers.join(QLatin1Char(',')), kClass, QStringLiteral("EmptyReservation"));
}

// Deletes the rows whose AField is one of ANumbers.
void DeleteNumbers(TExtQuery& AQuery, const QString& AField, const QString& ANumbers)
{
    // The list is the only condition set here, so callers must not come with an empty one; each of
    // them checks first.
    AQuery.SetAsCSV(AField, ANumbers);
    AQuery.Delete();
    AQuery.ExecSQL();
}

} // namespace

TReservationMainFX::TReservationMainFX(TDbState* AState) : TBaseReservationMainFX(AState, kClass) {}

// AHotelNumber is written only on success; on false it keeps what the caller put there. No
// TDbState is taken, so the lookup is not tied to a caller's unit of work.
bool TReservationMainFX::GetHotelNumberFromReferenceNumber(int AReferenceNumber, int& AHotelNumber)
{
    TReservationMainFX q;
    if (!ReadReservation(q, AReferenceNumber))
        return false;
    AHotelNumber = q.Properties().HOTELNUMBER();
    return true;
}

// One read delivers all three numbers, which spares a caller the separate lookups for hotel and
// hotel customer.
std::optional<TReservationHead> TReservationMainFX::Head(int AReferenceNumber)
{
    TReservationMainFX q;
    if (!ReadReservation(q, AReferenceNumber))
        return std::nullopt;
    return TReservationHead{q.Properties().REFERENCENUMBER(), q.Properties().FkCustomerHotel(),
                            q.Properties().HOTELNUMBER()};
}

int TReservationMainFX::GetHotelNumberFromReferenceNumber(int AReferenceNumber)
{
    int hotel = -1;
    return GetHotelNumberFromReferenceNumber(AReferenceNumber, hotel) ? hotel : -1;
}

bool TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(int AReferenceNumber, int& AHotelCustomerNumber)
{
    TReservationMainFX q;
    if (!ReadReservation(q, AReferenceNumber))
        return false;
    AHotelCustomerNumber = q.Properties().FkCustomerHotel();
    return true;
}

int TReservationMainFX::GetHotelCustomerNumberFromReferenceNumber(int AReferenceNumber)
{
    int customer = -1;
    return GetHotelCustomerNumberFromReferenceNumber(AReferenceNumber, customer) ? customer : -1;
}

void TReservationMainFX::SelectReferenceNumber(int AReferenceNumber)
{
    // Clearing comes first, as it would otherwise remove the condition added next. Anything
    // selected earlier on this object, such as SelectWithResCount, is lost.
    ClearSQL(false);
    WhereSQL().Add(QStringLiteral("AND ReferenceNumber = %1").arg(AReferenceNumber));
}

void TReservationMainFX::SelectWithResCount()
{
    // ResCount counts the head as well: a head with three persons gives 4. The join to guest 0
    // fetches the split bill and keeps one row per reservation; a reservation without a head row
    // does not appear.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithResCount"),
                    QStringLiteral("SELECT RM.*, (SELECT COUNT(*) FROM Reservations C") + GetTableHintSQL()
                        + QStringLiteral(" WHERE C.ReferenceNumber = RM.REFERENCENUMBER) AS ResCount,"
                                         " R.SPLITBILL AS SplitBill FROM ReservationMain RM")
                        + GetTableHintSQL() + QStringLiteral(" INNER JOIN Reservations R") + GetTableHintSQL()
                        + QStringLiteral(" ON RM.REFERENCENUMBER = R.ReferenceNumber AND R.GuestNumber = 0"));
    // Both joined tables have a reference number column, so a condition on it is ambiguous unless
    // it carries the RM prefix.
    TableDef()->GetItem(TReservationMainDef::REFERENCENUMBER()).FieldNamePrefix = QStringLiteral("RM");
    SetSqlChanged(true);
}

// Works in two levels. The inner query yields the pieces per reservation and guest: a head with
// lines of 2 and 3 rooms counts 5, a person linked to two lines counts 2. The outer query adds
// these up per channel, primary and secondary source, here 7 if both fall in the same group.
void TReservationMainFX::SelectForSOBReport(const QDate& AFromDate, const QDate& AEndDate,
                                            const QString& AHotelNumberCSV, const QString& AReservationStatusCSV)
{
    const QString method = QStringLiteral("SelectForSOBReport");
    // The lists become part of the statement text instead of parameters, so both pass through
    // CheckedNumberList before they are used.
    const QString hotels = CheckedNumberList(AHotelNumberCSV, kClass, method);
    const QString statuses = CheckedNumberList(AReservationStatusCSV, kClass, method);
    const QString hint = GetTableHintSQL();
    // Per row its pieces: the rooms of a head's lines, the line links of a person.
    QString rows = QStringLiteral(
                       " FROM (SELECT RM.ChannelInformation, RM.PrimarySource, RM.SecondarySource, R.ReferenceNumber,"
                       " R.GuestNumber, CASE WHEN R.GuestNumber = 0 THEN SUM(RL.NumberOfRooms)"
                       " ELSE COUNT(X.LINENUMBER) END AS Pieces FROM ReservationMain RM")
                   + hint + QStringLiteral(" INNER JOIN Reservations R") + hint
                   + QStringLiteral(" ON R.ReferenceNumber = RM.REFERENCENUMBER");
    if (!statuses.isEmpty())
        rows += QStringLiteral(" AND R.Status IN (%1)").arg(statuses);
    // The date test differs by row: a head is judged by the arrival of each line, so only its
    // lines within the range add rooms, while a person is judged by the arrival in its own row.
    // BETWEEN includes both end days.
    rows += QStringLiteral(" INNER JOIN ReservationRoomLineXTab X") + hint
            + QStringLiteral(" ON X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber"
                             " INNER JOIN ReservationRoomline RL")
            + hint
            + QStringLiteral(" ON RL.LINENUMBER = X.LINENUMBER WHERE ((R.GuestNumber = 0 AND RL.ArrivalDate"
                             " BETWEEN :FromDate AND :EndDate) OR (R.GuestNumber <> 0 AND R.ArrivalDate"
                             " BETWEEN :FromDate AND :EndDate))");
    // Must stay between the WHERE text above and the GROUP BY below, since it extends that WHERE.
    if (!hotels.isEmpty())
        rows += QStringLiteral(" AND RM.HOTELNUMBER IN (%1)").arg(hotels);
    rows += QStringLiteral(" GROUP BY RM.ChannelInformation, RM.PrimarySource, RM.SecondarySource, R.GuestNumber,"
                           " R.ReferenceNumber");
    SelectSQL().Add(ClassName(), method,
                    QStringLiteral("SELECT SUM(C.Pieces) AS Pieces, C.ChannelInformation, C.PrimarySource,"
                                   " C.SecondarySource")
                        + rows + QStringLiteral(") C"));
    // The grouping of the outer query travels in the sort part, ahead of ORDER BY. Replacing the
    // sort order of this query therefore also drops the GROUP BY that its SUM needs.
    SetOrderBySQL(QStringLiteral("GROUP BY C.ChannelInformation, C.PrimarySource, C.SecondarySource"
                                 " ORDER BY C.ChannelInformation, C.PrimarySource, C.SecondarySource"));
    Params().Set(QStringLiteral("FromDate"), AFromDate.toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("EndDate"), AEndDate.toString(QStringLiteral("yyyyMMdd")));
}

// The order of calls matters: the number set before Edit picks the row, the value set after it is
// what gets written.
void TReservationMainFX::SetAutoConfirmed(TDbState* AState, TAutoConfirmed AAutoConfirmed, int AReferenceNumber)
{
    TReservationMainFX q(AState);
    q.Properties().SetREFERENCENUMBER(AReferenceNumber);
    q.Edit();
    q.Properties().SetAutoConfirmed(AAutoConfirmed);
    q.ExecSQL();
}

// Each stage reads the numbers from a link table, deletes the links and then the rows they pointed
// to. The numbers must be read first, because once the links are gone nothing here tells which
// addresses, follow-ups or room lines belonged to the reservation.
void TReservationMainFX::EmptyReservation(TDbState* AState, int AReferenceNumber, bool AIncludeReservation)
{
    // Every list is read before anything is deleted.
    const auto personRows = [&](TExtQuery& AQuery, const QString& AReference, const QString& AGuest) {
        SelectReservationRows(AQuery, AReference, AGuest, AReferenceNumber, true);
    };
    {
        TBaseReservationAddressXTabFX links(AState);
        personRows(links, TReservationAddressXTabDef::REFERENCENUMBER(), TReservationAddressXTabDef::GUESTNUMBER());
        const QString addresses = ReadNumbers(links, TReservationAddressXTabDef::ADDRESSNUMBER());
        if (!addresses.isEmpty()) {
            // A second query with the same conditions does the deleting; the first one has been
            // opened for reading.
            TBaseReservationAddressXTabFX remove(AState);
            personRows(remove, TReservationAddressXTabDef::REFERENCENUMBER(),
                       TReservationAddressXTabDef::GUESTNUMBER());
            remove.Delete();
            remove.ExecSQL();
            TBaseReservationAddressFX rows(AState);
            DeleteNumbers(rows, TReservationAddressDef::AddressNumber(), addresses);
        }
    }
    {
        TBaseReservationFollowUpXTabFX links(AState);
        personRows(links, TReservationFollowUpXTabDef::ReferenceNumber(), TReservationFollowUpXTabDef::GuestNumber());
        const QString followUps = ReadNumbers(links, TReservationFollowUpXTabDef::FollowUpNumber());
        if (!followUps.isEmpty()) {
            TBaseReservationFollowUpXTabFX remove(AState);
            personRows(remove, TReservationFollowUpXTabDef::ReferenceNumber(),
                       TReservationFollowUpXTabDef::GuestNumber());
            remove.Delete();
            remove.ExecSQL();
            TBaseFollowUpFX rows(AState);
            DeleteNumbers(rows, TFollowUpDef::FollowUpNumber(), followUps);
        }
    }
    if (!AIncludeReservation)
        return;
    TBaseReservationRoomLineXTabFX links(AState);
    // Unlike the stages above, this takes the links of every guest including the head, so the
    // head's room lines go too.
    SelectReservationRows(links, TReservationRoomLineXTabDef::ReferenceNumber(),
                          TReservationRoomLineXTabDef::GuestNumber(), AReferenceNumber, false);
    const QString lines = ReadNumbers(links, TReservationRoomLineXTabDef::LINENUMBER());
    if (lines.isEmpty())
        return;
    TBaseReservationRoomLineXTabFX remove(AState);
    SelectReservationRows(remove, TReservationRoomLineXTabDef::ReferenceNumber(),
                          TReservationRoomLineXTabDef::GuestNumber(), AReferenceNumber, false);
    remove.Delete();
    remove.ExecSQL();
    TBaseReservationRoomlineFX roomLines(AState);
    DeleteNumbers(roomLines, TReservationRoomlineDef::LINENUMBER(), lines);
    TReservationFX persons(AState);
    // Guest 0 is excluded again, which is what keeps the head row in place.
    personRows(persons, TReservationsDef::ReferenceNumber(), TReservationsDef::GuestNumber());
    persons.Delete();
    persons.ExecSQL();
}

} // namespace vendrix
