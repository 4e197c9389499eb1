/*
 * Composes the larger selects that start from the booked lines: the letter's line data, the VAT
 * procedure call, the lines for products and the merged list of equal lines. The select functions
 * add text, conditions and order to their own object, and the caller opens it. Their shared idea
 * is the choice of alias: a person's stay values are read from the reservation row, those of the
 * whole reservation from the line. That choice has to agree with the joins added further down, or
 * the statement names a table it does not contain. Only GetCount runs a query itself, on an object
 * kept in the nexus.
 */
#include "reservations/roomlines/RoomLineFX.h"

#include "data/Component.h"
#include "data/Nexus.h"
#include "data/SqlDialect.h"
#include "reservations/roomlines/RoomLineSql.h"
#include "rooms/SharedRoomLists.h"

#include <QStringList>
#include <algorithm>

namespace vendrix {

namespace {

const QString kRoomLineClass = QStringLiteral("TRoomLineFX");
const QString kRoomLinesClass = QStringLiteral("TRoomLinesFX");

// The columns of a stay that a person's row repeats, from the alias given.
QString StayColumns(const QString& AAlias, const QStringList& AColumns)
{
    // Alias R with Price and Adults gives "R.Price, R.Adults". The result goes into a longer
    // column list as one element, so an empty list of columns would leave a stray comma there.
    QStringList columns;
    for (const QString& column : AColumns)
        columns << AAlias + QLatin1Char('.') + column;
    return columns.join(QStringLiteral(", "));
}

// These names must exist both on the line and on the reservation row, because SelectLetterExtended
// puts either alias in front of them.
const QStringList kLetterStay{QStringLiteral("Adults"),
                              QStringLiteral("Children1"),
                              QStringLiteral("Children2"),
                              QStringLiteral("ProductNumber"),
                              QStringLiteral("ProductNumber2"),
                              QStringLiteral("ProductNumber3"),
                              QStringLiteral("ProductNumber4"),
                              QStringLiteral("Day2"),
                              QStringLiteral("Day3"),
                              QStringLiteral("Day4"),
                              QStringLiteral("Price"),
                              QStringLiteral("TotalPrice"),
                              QStringLiteral("PriceOverwritten"),
                              QStringLiteral("PriceOverwritten2"),
                              QStringLiteral("PriceOverwritten3"),
                              QStringLiteral("PriceOverwritten4"),
                              QStringLiteral("FirstPrice1"),
                              QStringLiteral("FirstPrice2"),
                              QStringLiteral("FirstPrice3"),
                              QStringLiteral("FirstPrice4"),
                              QStringLiteral("TotalPrice1"),
                              QStringLiteral("TotalPrice2"),
                              QStringLiteral("TotalPrice3"),
                              QStringLiteral("TotalPrice4")};

// As with the letter's columns, each name is read from either table, here by SelectForProduct. The
// first product number is missing on purpose of the select there, which takes it from the line.
const QStringList kProductPeriods{
    QStringLiteral("ProductNumber2"), QStringLiteral("ProductNumber3"), QStringLiteral("ProductNumber4"),
    QStringLiteral("Day2"),           QStringLiteral("Day3"),           QStringLiteral("Day4"),
    QStringLiteral("FirstPrice1"),    QStringLiteral("FirstPrice2"),    QStringLiteral("FirstPrice3"),
    QStringLiteral("FirstPrice4"),    QStringLiteral("TotalPrice1"),    QStringLiteral("TotalPrice2"),
    QStringLiteral("TotalPrice3"),    QStringLiteral("TotalPrice4")};

// A name of the room or room type, from its translation when a country is asked.
QString Translated(int ACountry, const QString& ATranslation, const QString& AColumn, const QString& AOwn,
                   const QString& AAs)
{
    // The limit has to agree with the test that adds the TRANSLATION joins in
    // SelectLetterExtended: below 1 those aliases do not exist, so only the own column may be
    // named.
    if (ACountry < 1)
        return QStringLiteral("%1 AS %2").arg(AOwn, AAs);
    // Country 3 with TRL3, Name, RMS.Name and RoomName gives "COALESCE(TRL3.Name, RMS.Name) AS
    // RoomName". The own name fills in when no translation row was joined or its column is NULL;
    // an empty translation text is not NULL and is returned as it is.
    return QStringLiteral("COALESCE(%1.%2, %3) AS %4").arg(ATranslation, AColumn, AOwn, AAs);
}

} // namespace

// ------------------------------------------------------------------ TRoomLineFX

TRoomLineFX::TRoomLineFX(TDbState* AState) : TBaseReservationRoomlineFX(AState, kRoomLineClass) {}

void TRoomLineFX::SelectByReference(int AReferenceNumber, int AGuestNumber)
{
    // The star covers both tables, so the link's columns come along and LINENUMBER appears twice
    // in the result.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByReference"),
                    QStringLiteral("SELECT * FROM RESERVATIONROOMLINE") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN RESERVATIONROOMLINEXTAB ON RESERVATIONROOMLINEXTAB.LINENUMBER ="
                                         " RESERVATIONROOMLINE.LINENUMBER"));
    WhereSQL().Add(QStringLiteral("AND RESERVATIONROOMLINEXTAB.ReferenceNumber = %1").arg(AReferenceNumber));
    // The guest is compared as given. A negative number does not stand for the whole reservation
    // here, unlike in TReservationRoomLineXTabFX::SelectByReservationNumber.
    WhereSQL().Add(QStringLiteral("AND RESERVATIONROOMLINEXTAB.GuestNumber = %1").arg(AGuestNumber));
}

void TRoomLineFX::SelectLetterExtended(int AReferenceNumber, int AGuestNumber, int ACountry, int ABookedTypeNumber)
{
    const TSqlDialect& dialect = StateDialect();
    // For guest 0 the dates, persons and prices come from the line. For a person they come from
    // the reservation row, which is joined at the end of the statement.
    const QString stay = AGuestNumber != 0 ? QStringLiteral("R") : QStringLiteral("RRL");
    const QString hint = GetTableHintSQL();
    // Columns of the line, the room and the room types keep their aliases whoever is asked for;
    // only the stay columns follow the chosen alias. RT1 is the type of the assigned room and RT2
    // the type that was booked, so the two names can differ.
    QStringList columns{
        QStringLiteral("RRL.LINENUMBER, RRL.BookedTypeNumber, RRL.RoomNumber, RRL.NumberOfRooms, RRL.NameListSetting,"
                       " RRL.KeyPinCode"),
        StayColumns(stay, {QStringLiteral("ArrivalDate"), QStringLiteral("ArrivalTime"),
                           QStringLiteral("DepartureDate"), QStringLiteral("DepartureTime")}),
        StayDateSQL(dialect, stay + QStringLiteral(".ArrivalDate")) + QStringLiteral(" AS ArrivalDateConverted"),
        StayDateSQL(dialect, stay + QStringLiteral(".DepartureDate")) + QStringLiteral(" AS DepartureDateConverted"),
        StayColumns(stay, kLetterStay),
        QStringLiteral("RMS.LINK AS RoomLink, RMS.Number, RMS.KeyCode, RMS.Parking"),
        QStringLiteral("C1.FIRSTNAME, C1.LASTNAME, C1.ADDRESS1, C1.ADDRESS2, C1.ADDRESS3, C1.ZipCodeOverwrite,"
                       " C1.CityOverWrite, C1.PHONENUMBER, C1.LocalHotel"),
        QStringLiteral("RT1.Type AS RoomType, RT2.Type AS BookedType, RT2.HotelNumber"),
        Translated(ACountry, QStringLiteral("TRL3"), QStringLiteral("Name"), QStringLiteral("RMS.Name"),
                   QStringLiteral("RoomName")),
        Translated(ACountry, QStringLiteral("TRL3"), QStringLiteral("Description1"), QStringLiteral("RMS.Description"),
                   QStringLiteral("RoomDescription")),
        Translated(ACountry, QStringLiteral("TRL3"), QStringLiteral("Description2"), QStringLiteral("RMS.NOTES"),
                   QStringLiteral("RoomNotes")),
        Translated(ACountry, QStringLiteral("TRL1"), QStringLiteral("Name"), QStringLiteral("RT1.Text"),
                   QStringLiteral("RoomTypeName")),
        Translated(ACountry, QStringLiteral("TRL2"), QStringLiteral("Name"), QStringLiteral("RT2.Text"),
                   QStringLiteral("BookedTypeName"))};
    // Left joins keep a line whose room has not been assigned; its room columns are then NULL. RMS
    // must be joined before RT1 and C1, which take their keys from it. C1 is the customer recorded
    // on the room, not the guest of the reservation.
    QString from = QStringLiteral(" FROM RESERVATIONROOMLINE RRL") + hint
                   + QStringLiteral(" LEFT JOIN ROOMTYPES RT2 ON RT2.RoomTypeNumber = RRL.BookedTypeNumber"
                                    " LEFT JOIN ROOMS RMS ON RMS.RoomNumber = RRL.RoomNumber"
                                    " LEFT JOIN ROOMTYPES RT1 ON RT1.RoomTypeNumber = RMS.RoomTypeNumber"
                                    " LEFT JOIN CUSTOMER C1 ON C1.CustomerNumber = RMS.CustomerNumber");
    // Room numbers are looked up under Type 11 and room type numbers under Type 10, so room 4 and
    // room type 4 do not pick up each other's texts. The joins are left ones, so an untranslated
    // room keeps its line in the result.
    if (ACountry > 0)
        from += QStringLiteral(
            " LEFT JOIN TRANSLATION TRL3 ON TRL3.ObjectNumber = RRL.RoomNumber AND TRL3.Type = 11"
            " AND TRL3.CountryNumber = :Country"
            " LEFT JOIN TRANSLATION TRL1 ON TRL1.ObjectNumber = RMS.RoomTypeNumber AND TRL1.Type = 10"
            " AND TRL1.CountryNumber = :Country"
            " LEFT JOIN TRANSLATION TRL2 ON TRL2.ObjectNumber = RRL.BookedTypeNumber"
            " AND TRL2.Type = 10 AND TRL2.CountryNumber = :Country");
    // The numbers are bound, so a letter's run over its room types prepares the
    // statement once.
    from += QStringLiteral(" INNER JOIN ReservationRoomlineXtab RLX ON RLX.LINENUMBER = RRL.LINENUMBER"
                           " AND RLX.ReferenceNumber = :Reference");
    // This and the guest condition extend the ON clause just opened, so they must directly follow
    // the join to RLX. As the join is an inner one, they filter the lines as a WHERE would. A type
    // of 0 or less means all booked types.
    if (ABookedTypeNumber > 0)
        from += QStringLiteral(" AND RRL.BookedTypeNumber = :BookedType");
    if (AGuestNumber > 0)
        from += QStringLiteral(" AND RLX.GuestNumber = :Guest INNER JOIN Reservations R ON R.ReferenceNumber ="
                               " RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber");
    SelectSQL().Add(QStringLiteral("/*TRoomLineFX.SelectLetterExtended*/ SELECT ") + columns.join(QStringLiteral(", "))
                    + from);
    SetOrderBySQL(QStringLiteral("ORDER BY RMS.Number"));
    // All four values are set on each call, although the text holds :Guest, :BookedType and
    // :Country only when their parts were added.
    Params().Set(QStringLiteral("Reference"), AReferenceNumber);
    Params().Set(QStringLiteral("Guest"), AGuestNumber);
    Params().Set(QStringLiteral("BookedType"), ABookedTypeNumber);
    Params().Set(QStringLiteral("Country"), ACountry);
}

void TRoomLineFX::RoomLinesVATSpec(int AReferenceNumber, int AGuestNumber)
{
    // The procedure's arguments are bound, as every procedure call is.
    SelectSQL().Add(QStringLiteral("EXEC GETROOMS :ReferenceNumber, :GuestNumber"));
    // The names must match the placeholders in the call text. The statement is a procedure call
    // and not a select, so no conditions or order are added to it.
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
}

// ------------------------------------------------------------------ TRoomLinesFX

TRoomLinesFX::TRoomLinesFX(TDbState* AState) : TBaseReservationRoomLineXTabFX(AState, kRoomLinesClass) {}

int TRoomLinesFX::GetCount(int AReferenceNumber, int AGuestNumber)
{
    using TShared = TObjectComponent<TRoomLinesFX>;
    // One query serves all callers under this name; only the numbers change between calls. No
    // answer is kept, so each call reads the database.
    const QString name = SharedListName(QStringLiteral("RoomNameListCount"));
    TShared& shared = GetNexus().FindOrCreate<TShared>(name, [&] {
        auto query = std::make_unique<TRoomLinesFX>();
        query->SelectCount();
        query->Properties().SetReferenceNumber(0);
        query->Properties().SetGuestNumber(-1);
        // Turns the guest filter round: the query counts the reservation's links that do not
        // belong to the given guest. With links for guests 0, 2 and 3, asking with guest 0 gives
        // 2. Links are counted, so a person on two lines counts twice.
        query->SetOperator(QStringLiteral("GuestNumber"), {oiwNotEquals});
        return std::make_unique<TShared>(name, std::move(query));
    });
    TRoomLinesFX& q = *shared.Item;
    // The shared query is closed before its filter changes and again after reading, so the next
    // caller finds it ready for new values.
    q.Close();
    q.Properties().SetReferenceNumber(AReferenceNumber);
    q.Properties().SetGuestNumber(AGuestNumber);
    q.Open();
    const int count = q.Eof() ? 0 : q.FieldValue(0).toInt();
    q.Close();
    return count;
}

void TRoomLinesFX::SelectForProduct(int AReference, int AGuest)
{
    const TSqlDialect& dialect = StateDialect();
    const bool person = AGuest > 0;
    // Only the product periods follow the person. Dates, number of guests and the plain prices are
    // the line's own in both cases.
    QStringList columns{
        QStringLiteral("RL.LINENUMBER AS LineNumber, RL.NumberOfRooms, RL.BookedTypeNumber, RL.ProductNumber"),
        StayColumns(person ? QStringLiteral("R") : QStringLiteral("RL"), kProductPeriods),
        StayDateSQL(dialect, QStringLiteral("RL.ArrivalDate")) + QStringLiteral(" AS ArrivalDate"),
        StayDateSQL(dialect, QStringLiteral("RL.DepartureDate")) + QStringLiteral(" AS DepartureDate"),
        QStringLiteral("RL.Adults, RL.Children1, RL.Children2, RL.Price, RL.TotalPrice, 0 AS InternalId")};
    QString from = QStringLiteral(" FROM ReservationRoomline RL") + GetTableHintSQL()
                   + QStringLiteral(" INNER JOIN ReservationRoomLineXTab RLX ON RLX.LINENUMBER = RL.LINENUMBER");
    // Uses the same flag as the period columns above; alias R may be named only when this join is
    // present.
    if (person)
        from += QStringLiteral(" INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber"
                               " AND R.GuestNumber = RLX.GuestNumber");
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForProduct"),
                    QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + from);
    // Guest 0 takes the head's links, the lines booked on the reservation: every
    // link of the reservation would repeat a line once per person in its room.
    WhereSQL().Add(QStringLiteral("AND RLX.ReferenceNumber = %1").arg(AReference));
    // A negative guest is raised to 0 and so also means the head: -1 and 0 select the same links.
    WhereSQL().Add(QStringLiteral("AND RLX.GuestNumber = %1").arg(std::max(AGuest, 0)));
    // The dates are sorted by the line's stored columns, as the RL prefix shows, and not by the
    // converted values that carry the same names in the result.
    SetOrderBySQL(QStringLiteral("ORDER BY RL.ArrivalDate, RL.DepartureDate, RL.BookedTypeNumber, RL.NumberOfRooms,"
                                 " RL.Adults, RL.Children1, RL.Children2, RL.Price, RL.TotalPrice"));
}

void TRoomLinesFX::SelectJoined(int AReferenceNumber, int AGuestNumber, bool AVatSpecified)
{
    const TSqlDialect& dialect = StateDialect();
    const bool person = AGuestNumber != 0;
    // The alias decides where dates, persons and prices are read, and it returns in the group and
    // the order below, so all three parts must use the same one.
    const QString s = person ? QStringLiteral("R") : QStringLiteral("RL");
    // Equal lines become one row with their rooms and totals added. Two lines of 1 room and a
    // total of 200 each, alike in all grouped columns, give 2 rooms and 400.
    QStringList columns{
        QStringLiteral("SUM(RL.NumberOfRooms) AS NumberOfRooms, RL.BookedTypeNumber"),
        StayDateSQL(dialect, s + QStringLiteral(".ArrivalDate")) + QStringLiteral(" AS ArrivalDate"),
        s + QStringLiteral(".ArrivalTime"),
        StayDateSQL(dialect, s + QStringLiteral(".DepartureDate")) + QStringLiteral(" AS DepartureDate"),
        StayColumns(s, {QStringLiteral("DepartureTime"), QStringLiteral("Adults"), QStringLiteral("Children1"),
                        QStringLiteral("Children2"), QStringLiteral("Price")}),
        QStringLiteral("SUM(%1.TotalPrice) AS TotalPrice, 0 AS InternalId").arg(s)};
    // Price can be selected here without an aggregate because it is one of the grouped columns.
    if (AVatSpecified)
        columns << QStringLiteral("%1.Price AS VatArrival, %1.Price AS VatTotal").arg(s);
    QString from = QStringLiteral(" FROM ReservationRoomline RL") + GetTableHintSQL();
    if (person)
        from += QStringLiteral(" INNER JOIN ReservationRoomLineXTab RLX ON RLX.LINENUMBER = RL.LINENUMBER"
                               " AND RLX.ReferenceNumber = %1 AND RLX.GuestNumber = %2"
                               " INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber"
                               " AND R.GuestNumber = RLX.GuestNumber")
                    .arg(AReferenceNumber)
                    .arg(AGuestNumber);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectJoined"),
                    QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + from);
    // Lines are chosen by a sub-select and not a join, since a join would repeat a line for each
    // of its links and inflate both sums. A line stays in when at least one of its links in this
    // reservation has a status other than 7 and 8: with a head at 7 and a person at 1 it is still
    // listed.
    if (!person)
        WhereSQL().Add(QStringLiteral("AND RL.LINENUMBER IN (SELECT X.LINENUMBER FROM ReservationRoomLineXTab X"
                                      " INNER JOIN Reservations XR ON XR.ReferenceNumber = X.ReferenceNumber"
                                      " AND XR.GuestNumber = X.GuestNumber WHERE X.ReferenceNumber = %1"
                                      " AND XR.Status NOT IN (7, 8))")
                           .arg(AReferenceNumber));
    // Each stay column selected outside a SUM has to appear here, so a new one must be added in
    // both places. The total is grouped as well as summed, which keeps lines with different totals
    // apart. The number of rooms is grouped in the text below: a line of 2 rooms and one of 1 room
    // stay two rows.
    const QString group = StayColumns(
        s, {QStringLiteral("ArrivalDate"), QStringLiteral("ArrivalTime"), QStringLiteral("DepartureDate"),
            QStringLiteral("DepartureTime"), QStringLiteral("Adults"), QStringLiteral("Children1"),
            QStringLiteral("Children2"), QStringLiteral("Price"), QStringLiteral("TotalPrice")});
    // The group goes with the order: the composer writes the order last.
    SetOrderBySQL(QStringLiteral("GROUP BY RL.NumberOfRooms, RL.BookedTypeNumber, %1 ORDER BY %2.ArrivalDate,"
                                 " %2.DepartureDate, RL.BookedTypeNumber, RL.NumberOfRooms, %2.Adults, %2.Children1,"
                                 " %2.Children2, %2.Price, %2.TotalPrice")
                      .arg(group, s));
}

} // namespace vendrix
