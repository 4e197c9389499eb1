/*
 * Reads and changes ReservationRoomLineXTab in two ways. The static functions run a statement at
 * once and return a value, an opened query or nothing, while the instance Select functions only
 * add SQL text, conditions and order to their own object and leave the opening to the caller. Some
 * static functions are thin wrappers that build a local object, call one of those selections and
 * read the first row. The two GetCount functions instead reuse query objects kept in the nexus, so
 * each call has to close the query and set its filter values before opening it again.
 * UpdateLineNumber is the one write.
 */
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"

#include "core/NumberList.h"
#include "data/Component.h"
#include "data/Nexus.h"
#include "reservations/roomlines/RoomLineSql.h"
#include "rooms/SharedRoomLists.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationRoomLineXTabFX");

// A kept count statement and, for the person's count, its last answer.
struct TKeptCount {
    TReservationRoomLineXTabFX Query;
    // False until the first count has run. Without it, a first question for reference 0 and guest
    // 0 would match the zeros below and be answered 0 with no query.
    bool Held = false;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int Count = 0;
};

TKeptCount& KeptCount(const QString& AName)
{
    using TShared = TObjectComponent<TKeptCount>;
    const QString name = SharedListName(AName);
    // The factory prepares the select once, when the name has no entry yet. The nexus entry owns
    // the query, so callers get a reference and must not keep a result set open on it.
    TShared& shared = GetNexus().FindOrCreate<TShared>(name, [&] {
        auto kept = std::make_unique<TKeptCount>();
        kept->Query.SelectCount();
        return std::make_unique<TShared>(name, std::move(kept));
    });
    return *shared.Item;
}

int CountOf(TReservationRoomLineXTabFX& AQuery)
{
    AQuery.Open();
    // A query that is not active after Open, or that has no row, counts as 0.
    const int count = AQuery.Active() && !AQuery.Eof() ? AQuery.FieldValue(0).toInt() : 0;
    AQuery.Close();
    return count;
}

// The joins of the rows to their reservation rows.
const QString kWithReservations = QStringLiteral(
    " INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber");

} // namespace

TReservationRoomLineXTabFX::TReservationRoomLineXTabFX(TDbState* AState)
    : TBaseReservationRoomLineXTabFX(AState, kClass)
{
}

int TReservationRoomLineXTabFX::GetLineNumber(int AReferenceNumber, int AGuestNumber)
{
    return FirstValue(
               nullptr,
               QStringLiteral("/*%1.GetLineNumber*/SELECT LINENUMBER FROM ReservationRoomLineXTab"
                              " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber"
                              " ORDER BY LINENUMBER")
                   .arg(kClass),
               {{QStringLiteral("ReferenceNumber"), AReferenceNumber}, {QStringLiteral("GuestNumber"), AGuestNumber}})
        .toInt();
}

void TReservationRoomLineXTabFX::LineNumberToReferenceAndGuestNumber(int ALineNumber, int& AReferenceNumber,
                                                                     int& AGuestNumber)
{
    TReservationRoomLineXTabFX q;
    q.Properties().SetLINENUMBER(ALineNumber);
    // The lowest reference wins, then the lowest guest, so the head comes before the persons. A
    // line linked by (500, 3) and (500, 0) gives 500 and 0. As guest 0 is also a real row, only
    // the reference tells a caller that nothing was found.
    q.SetOrderBySQL(QStringLiteral("ORDER BY ReferenceNumber, GuestNumber"));
    q.Open();
    AReferenceNumber = q.Eof() ? 0 : q.Properties().ReferenceNumber();
    AGuestNumber = q.Eof() ? 0 : q.Properties().GuestNumber();
}

int TReservationRoomLineXTabFX::GetAnotherGuestOnSameRoomLine(int ALineNumber, int AGuestNumber)
{
    TReservationRoomLineXTabFX q;
    q.SelectAnotherGuestOnSameRoomline(ALineNumber, AGuestNumber);
    q.SetOrderBySQL(QStringLiteral("ORDER BY GuestNumber"));
    q.Open();
    // Minus one marks "nobody", because 0 is a valid answer: the head may be the other guest on
    // the line.
    return q.Eof() ? -1 : q.Properties().GuestNumber();
}

bool TReservationRoomLineXTabFX::ExistsOthersWithSameLineNumberAndStatus(int AGuestNumber, int ALineNumber,
                                                                         const QString& AStatusCSV)
{
    TReservationRoomLineXTabFX q;
    q.SelectOthersWithSameLineNumberAndStatus(AGuestNumber, ALineNumber, AStatusCSV);
    q.Open();
    // A COUNT(*) returns a row even when nothing matches, so the value has to be tested and not
    // just the presence of a row.
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

int TReservationRoomLineXTabFX::GetCount(int AReferenceNumber, int AGuestNumber, bool ALive)
{
    TKeptCount& kept = KeptCount(QStringLiteral("TReservationRoomLineXTabFX_GetCountGuest"));
    // A repeated question for the same person is answered without the database, so links added or
    // removed since then are not seen unless ALive is true. Only one person is remembered: asking
    // for (500, 2), (500, 3) and (500, 2) again runs three queries.
    if (!ALive && kept.Held && kept.ReferenceNumber == AReferenceNumber && kept.GuestNumber == AGuestNumber)
        return kept.Count;
    kept.Query.Close();
    kept.Query.Properties().SetReferenceNumber(AReferenceNumber);
    kept.Query.Properties().SetGuestNumber(AGuestNumber);
    kept.Count = CountOf(kept.Query);
    // A live call also refreshes the kept answer, so later calls that are not live return the
    // newer count.
    kept.Held = true;
    kept.ReferenceNumber = AReferenceNumber;
    kept.GuestNumber = AGuestNumber;
    return kept.Count;
}

int TReservationRoomLineXTabFX::GetCount(int AReferenceNumber)
{
    // This count has its own name and therefore its own query. On the person's query, the guest
    // number set there would still narrow the count of the whole reservation.
    TKeptCount& kept = KeptCount(QStringLiteral("TReservationRoomLineXTabFX_GetCountRes"));
    kept.Query.Close();
    kept.Query.Properties().SetReferenceNumber(AReferenceNumber);
    return CountOf(kept.Query);
}

bool TReservationRoomLineXTabFX::RoomlineOnResExists(int AReferenceNumber, int AGuestNumber)
{
    // Asked live, since a kept count could be older than the latest change to the links.
    return GetCount(AReferenceNumber, AGuestNumber, true) > 0;
}

std::unique_ptr<TReservationRoomLineXTabFX> TReservationRoomLineXTabFX::Linked(int AReferenceNumber, int AGuestNumber)
{
    auto linked = std::make_unique<TReservationRoomLineXTabFX>();
    linked->SelectSQL().Add(kClass, QStringLiteral("Linked"),
                            QStringLiteral("SELECT DISTINCT GuestNumber FROM ReservationRoomLineXTab")
                                + linked->GetTableHintSQL());
    linked->WhereSQL().Add(
        QStringLiteral("AND LINENUMBER IN (SELECT LINENUMBER FROM ReservationRoomLineXTab WHERE ReferenceNumber = %1"
                       " AND GuestNumber = %2)")
            .arg(AReferenceNumber)
            .arg(AGuestNumber));
    linked->SetOrderBySQL(QStringLiteral("ORDER BY GuestNumber"));
    linked->Open();
    return linked;
}

void TReservationRoomLineXTabFX::UpdateLineNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                  int ANewLineNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*%1.UpdateLineNumber*/UPDATE ReservationRoomLineXTab SET LINENUMBER = :LineNumber"
                                " WHERE ReferenceNumber = :ReferenceNumber AND GuestNumber = :GuestNumber")
                     .arg(kClass));
    q.CommandParams().Set(QStringLiteral("LineNumber"), ANewLineNumber);
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    q.ExecSQL();
}

bool TReservationRoomLineXTabFX::ReservationFind(int AReferenceNumber, int AGuestNumber)
{
    // Searches the result already open on this object; a closed query answers false without a
    // search.
    return Active() && Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {AReferenceNumber, AGuestNumber});
}

void TReservationRoomLineXTabFX::SelectByReservationNumber(int AReferenceNumber, int AGuestNumber)
{
    const int sortOrder = THotelSetupTX::SettingInt(hsRoomLineSortOrder, 0);
    QString select = QStringLiteral(
                         "/*TReservationRoomLineXTabFX.SelectByReservationNumber*/SELECT ReservationRoomLineXTab.* FROM"
                         " ReservationRoomLineXTab")
                     + GetTableHintSQL();
    // The line table is joined for any setting above 0, but only setting 1 sorts by arrival.
    // Setting 2 joins and still sorts by guest and line. The select list stays limited to the link
    // columns in each case.
    if (sortOrder > 0)
        select += QStringLiteral(" INNER JOIN ReservationRoomline ON ReservationRoomline.LINENUMBER ="
                                 " ReservationRoomLineXTab.LINENUMBER");
    SelectSQL().Add(select);
    // Bound, so that every reservation's load runs the one statement kept prepared.
    WhereSQL().Add(QStringLiteral("AND ReservationRoomLineXTab.ReferenceNumber = :pReference"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    // Guest 0 is a real filter here and gives the head's links alone; only a negative number
    // leaves the condition out.
    if (AGuestNumber >= 0) {
        WhereSQL().Add(QStringLiteral("AND ReservationRoomLineXTab.GuestNumber = :pGuest"));
        Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    }
    if (sortOrder == 1)
        SetOrderBySQL(QStringLiteral("ORDER BY ReservationRoomline.ArrivalDate"));
    else
        SetOrderBySQL(
            QStringLiteral("ORDER BY ReservationRoomLineXTab.GuestNumber, ReservationRoomLineXTab.LINENUMBER"));
}

void TReservationRoomLineXTabFX::SelectBySearchHotelNumber(int ASearchHotelNumber)
{
    if (ASearchHotelNumber < 0)
        return;
    // SelectByReservationNumber may already have added this join, and joining the table twice
    // under one name would make the statement invalid. The test is case sensitive, which keeps
    // ReservationRoomLineXTab from being taken for ReservationRoomline. As text is appended to the
    // existing select, the base selection has to be called first.
    if (!SelectSQL().Text().contains(QLatin1String("INNER JOIN ReservationRoomline")))
        SelectSQL().Add(QStringLiteral(" INNER JOIN ReservationRoomline ON ReservationRoomline.LINENUMBER ="
                                       " ReservationRoomLineXTab.LINENUMBER"));
    SelectSQL().Add(QStringLiteral(" INNER JOIN RoomTypes ON RoomTypes.RoomTypeNumber ="
                                   " ReservationRoomline.BookedTypeNumber"));
    WhereSQL().Add(QStringLiteral("AND RoomTypes.HotelNumber = %1").arg(ASearchHotelNumber));
}

void TReservationRoomLineXTabFX::SelectAnotherGuestOnSameRoomline(int ALineNumber, int AGuestNumber)
{
    WhereSQL().Add(QStringLiteral("AND ReservationRoomLineXTab.LINENUMBER = %1").arg(ALineNumber));
    // Guests are told apart by number alone; the reference is not part of the condition.
    WhereSQL().Add(QStringLiteral("AND ReservationRoomLineXTab.GuestNumber <> %1").arg(AGuestNumber));
}

void TReservationRoomLineXTabFX::SelectLinkedExtendedInfo(int ALineNumber)
{
    // The link table is renamed RLX here, so added conditions must use that alias. The inner join
    // leaves out links that have no reservation row.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectLinkedExtendedInfo"),
                    QStringLiteral("SELECT RLX.*, R.Status FROM ReservationRoomLineXTab RLX") + GetTableHintSQL()
                        + kWithReservations);
    WhereSQL().Add(QStringLiteral("AND RLX.LINENUMBER = %1").arg(ALineNumber));
}

void TReservationRoomLineXTabFX::SelectOthersWithSameLineNumberAndStatus(int AGuestNumber, int ALineNumber,
                                                                         const QString& AStatusCSV)
{
    // The list becomes part of the SQL text, so it passes through CheckedNumberList first. An
    // empty list is written as IN (NULL), which no status matches, giving a count of 0 where empty
    // brackets would be a syntax error.
    const QString statuses = CheckedNumberList(AStatusCSV, kClass,
                                               QStringLiteral("SelectOthersWithSameLineNumberAndStatus"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOthersWithSameLineNumberAndStatus"),
                    QStringLiteral("SELECT COUNT(*) FROM ReservationRoomLineXTab RLX") + GetTableHintSQL()
                        + kWithReservations
                        + QStringLiteral(" AND RLX.GuestNumber <> %1 AND RLX.LINENUMBER = %2 AND R.Status IN (%3)")
                              .arg(AGuestNumber)
                              .arg(ALineNumber)
                              .arg(statuses.isEmpty() ? QStringLiteral("NULL") : statuses));
}

void TReservationRoomLineXTabFX::SelectForProductChanger(int AFromProductNumber)
{
    // One statement: the system date is read by a sub-select where a server would
    // hold it in a variable.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForProductChanger"),
        QStringLiteral("SELECT RLX.* FROM ReservationRoomLineXTab RLX") + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RLX.LINENUMBER") + kWithReservations
            + QStringLiteral(" AND R.Status <= 5 CROSS JOIN (SELECT (SELECT SystemDate FROM System ORDER BY Number"
                             " LIMIT 1) AS SystemDate) S"));
    // The product may stand in any of the four columns, whichever period the system date falls in.
    WhereSQL().Add(QStringLiteral("AND %1 IN (RL.ProductNumber, RL.ProductNumber2, RL.ProductNumber3,"
                                  " RL.ProductNumber4)")
                       .arg(AFromProductNumber));
    // Both ends count: a stay from the 10th to the 12th is found on the 10th, 11th and 12th. With
    // no row in System the date is NULL, neither comparison holds and nothing is selected.
    WhereSQL().Add(QStringLiteral("AND RL.ArrivalDate <= S.SystemDate AND S.SystemDate <= RL.DepartureDate"));
    SetOrderBySQL(QStringLiteral("ORDER BY RLX.ReferenceNumber"));
}

} // namespace vendrix
