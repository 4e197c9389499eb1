/*
 * Turns the packets of a booked product into arrangement lines, one for each day and packet item,
 * and keeps them in step with the booking. A run works out the wanted lines, compares them with
 * those stored, deletes what no longer applies and writes what is missing. Recreate instead drops
 * the packet lines of a whole reservation and runs the same generation for its room lines,
 * name-list persons and hall lines. To carry a user's changes over that, Snapshot has to be taken
 * before the lines are deleted and handed to RestoreUserChanges afterwards. The stored procedures
 * fill a booking from their parameters and use the same run.
 */
#include "conference/procedures/ArrangementGenerationProcedures.h"

#include "conference/arrangements/ArrangementDay.h"
#include "conference/arrangements/ArrangementLineDepartmentXtabFX.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementLinesDeletedFX.h"
#include "conference/arrangements/ArrangementUtilsFX.h"
#include "conference/procedures/HallLineProcedures.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "numbers/CentralOfficeSMX.h"
#include "wares/WareDepartmentsXtabFX.h"

#include <QHash>
#include <QSet>
#include <map>
#include <optional>

namespace vendrix {

namespace {

// Rows without a packet are left out here, so a newer row with no packet does not hide an older
// one that has one. PacketOf relies on the descending order.
const QString kPacketRows = QStringLiteral(
    "/*TArrangementGenerator.PacketRows*/SELECT Id, PacketType, StartDate, EndDate, FK_PacketNumber"
    " FROM ProductPricePacket WHERE FK_ProductNumber = :pProduct AND COALESCE(FK_PacketNumber, 0) > 0"
    " ORDER BY Id DESC");
// The left join keeps an item whose ware is missing; its ware name and price are then null, and
// Items falls back to an empty text and a zero price unless the item has its own. Items reads the
// columns by position.
const QString kItems = QStringLiteral(
    "/*TArrangementGenerator.Items*/SELECT I.PacketItemNumber, I.WareNumber, I.Time, I.DepartureTime,"
    " I.PriceOverwrite, I.TextOverwrite, W.WareName, W.Price FROM PacketItem_New I"
    " LEFT JOIN Ware W ON W.WareNumber = I.WareNumber WHERE I.PacketNumber = :pPacket"
    " ORDER BY I.SortNumber, I.PacketItemNumber");
// DISTINCT keeps a department that is linked twice to an item from being written twice to the
// generated line.
const QString kItemDepartments = QStringLiteral(
    "/*TArrangementGenerator.ItemDepartments*/SELECT DISTINCT X.PacketItemNumber, X.FK_Department"
    " FROM PacketItem_NewDepartmentXTab X INNER JOIN PacketItem_New I ON I.PacketItemNumber = X.PacketItemNumber"
    " WHERE I.PacketNumber = :pPacket ORDER BY X.PacketItemNumber, X.FK_Department");
// Finds the stored lines of one booking line and one person. The condition on PacketItemNumber
// keeps free extras out, so that a generation run does not delete them.
const QString kBookingLines = QStringLiteral(
    "/*TArrangementGenerator.BookingLines*/SELECT DISTINCT A.ArrangementLineNumber, A.Date, A.PacketItemNumber"
    " FROM ArrangementLines A"
    " INNER JOIN ArrangementRoomXtab R ON R.ArrangementLineNumber = A.ArrangementLineNumber"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE R.Linenumber = :pLine AND X.ReferenceNumber = :pReference AND X.GuestNumber = :pGuest"
    " AND A.PacketItemNumber > 0 AND A.Date >= :pFrom AND A.Date <= :pTo ORDER BY A.ArrangementLineNumber");
// Ware, time, price and text go both into the line's own columns and into the PacketItem columns,
// so the packet's values remain there when the line's own are changed later. RETURNING hands back
// the new number, which the link rows need.
const QString kInsertLine = QStringLiteral(
    "/*TArrangementGenerator.InsertLine*/INSERT INTO ArrangementLines (Date, Time, DepartureTime, WareNumber,"
    " Pieces, WareText, Price, TotalPrice, PacketItemNumber, PacketItemWareNumber, PacketItemTime,"
    " PacketItemPrice, PacketItemWareText, IsUserModified, IsPiecesUserModified, PiecesModifiedDiff, WareHasRule)"
    " VALUES (:Date, :Time, :DepartureTime, :WareNumber, :Pieces, :WareText, :Price, :TotalPrice, :Item, :WareNumber,"
    " :Time, :Price, :WareText, 0, 0, 0, CASE WHEN EXISTS (SELECT 1 FROM RecurringPatternWareXTab R"
    " WHERE R.FK_WareNumber = :WareNumber) THEN 1 ELSE 0 END) RETURNING ArrangementLineNumber");
const QString kInsertPerson = QStringLiteral(
    "/*TArrangementGenerator.InsertPerson*/INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber,"
    " ReferenceNumber, GuestNumber, PlusProductLineNumber) VALUES (:Line, :Reference, :Guest, 1)");
const QString kInsertRoom = QStringLiteral(
    "/*TArrangementGenerator.InsertRoom*/INSERT INTO ArrangementRoomXtab (ArrangementLineNumber, Linenumber,"
    " PacketItemNumber, PlusProductLineNumber) VALUES (:Line, :Booking, :Item, 0)");
const QString kInsertDepartment = QStringLiteral(
    "/*TArrangementGenerator.InsertDepartment*/INSERT INTO ArrangementLineDepartmentXTab (FK_ArrangementLineNumber,"
    " FK_DepartmentNumber) VALUES (:Line, :Department)");
// A line with several persons of the reservation would come once per person without DISTINCT, and
// Recreate would then delete it more than once.
const QString kPacketLinesOfReservation = QStringLiteral(
    "/*TArrangementGenerator.PacketLinesOfReservation*/SELECT DISTINCT A.ArrangementLineNumber FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :pReference AND A.PacketItemNumber > 0 ORDER BY A.ArrangementLineNumber");
// The link with guest number 0 stands for the reservation itself; the persons of the name list
// have numbers above 0 and are read by the next statement.
const QString kRoomLines = QStringLiteral(
    "/*TArrangementGenerator.RoomLines*/SELECT L.LINENUMBER, L.ArrivalDate, L.ArrivalTime, L.DepartureDate,"
    " L.DepartureTime, L.Adults, L.Children1, L.Children2, L.NumberOfRooms, L.Day2, L.Day3, L.Day4,"
    " L.ProductNumber, L.ProductNumber2, L.ProductNumber3, L.ProductNumber4 FROM ReservationRoomline L"
    " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = L.LINENUMBER"
    " WHERE X.ReferenceNumber = :pReference AND X.GuestNumber = 0 ORDER BY L.LINENUMBER");
// A person linked to several booking lines is generated once, under the lowest line number, which
// is why the statement groups by the other columns. Persons without a product of their own give no
// row.
const QString kNameListPersons = QStringLiteral(
    "/*TArrangementGenerator.NameListPersons*/SELECT P.GuestNumber, MIN(X.LINENUMBER), P.ArrivalDate,"
    " P.ArrivalTime, P.DepartureDate, P.DepartureTime, P.Adults, P.Children1, P.Children2, P.Day2, P.Day3,"
    " P.Day4, P.ProductNumber, P.ProductNumber2, P.ProductNumber3, P.ProductNumber4 FROM Reservations P"
    " INNER JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = P.ReferenceNumber"
    " AND X.GuestNumber = P.GuestNumber WHERE P.ReferenceNumber = :pReference AND P.GuestNumber > 0"
    " AND P.ProductNumber > 0 GROUP BY P.GuestNumber, P.ArrivalDate, P.ArrivalTime, P.DepartureDate,"
    " P.DepartureTime, P.Adults, P.Children1, P.Children2, P.Day2, P.Day3, P.Day4, P.ProductNumber,"
    " P.ProductNumber2, P.ProductNumber3, P.ProductNumber4 ORDER BY P.GuestNumber");
// A hall line carries one product for its whole time, so no price periods are read here. The two
// scheme columns limit the days on which it takes place.
const QString kHallLines = QStringLiteral(
    "/*TArrangementGenerator.HallLines*/SELECT ReservationConfLineNumber, GuestNo, ArrivalDate, ArrivalTime,"
    " DepartureDate, DepartureTime, Adults, Children1, Children2, ProductNumber, SchemePattern, SchemeWeekDays"
    " FROM ReservationConferenceLine WHERE ReferenceNumber = :pReference AND ProductNumber > 0"
    " ORDER BY ReservationConfLineNumber");

// Gives a row for each combination of line, booking link and person, so one line can come several
// times. RestoreUserChanges allows for that with its set of finished lines.
const QString kSnapshot = QStringLiteral(
    "/*TArrangementGenerator.Snapshot*/SELECT A.ArrangementLineNumber, R.Linenumber, X.GuestNumber,"
    " A.PacketItemNumber, A.Date, A.Time, A.DepartureTime, A.Note, A.WareText, A.PlaceText, A.WareNumber,"
    " A.HallNumber, A.FK_HallNumber, A.FK_HallLineNumber, A.FK_PacketChargeDepartment, A.IsPiecesUserModified,"
    " A.PiecesModifiedDiff FROM ArrangementLines A"
    " INNER JOIN ArrangementRoomXtab R ON R.ArrangementLineNumber = A.ArrangementLineNumber"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :pReference AND A.PacketItemNumber > 0"
    " ORDER BY A.Date, A.Time, A.ArrangementLineNumber, R.Linenumber");
// The reservation is tested in a subquery rather than a join, so a line with several persons does
// not return its departments once per person.
const QString kSnapshotDepartments = QStringLiteral(
    "/*TArrangementGenerator.SnapshotDepartments*/SELECT D.FK_ArrangementLineNumber, D.FK_DepartmentNumber"
    " FROM ArrangementLineDepartmentXTab D INNER JOIN ArrangementLines A"
    " ON A.ArrangementLineNumber = D.FK_ArrangementLineNumber WHERE A.PacketItemNumber > 0"
    " AND A.ArrangementLineNumber IN (SELECT X.ArrangementLineNumber FROM ArrangementReservationsXtab X"
    " WHERE X.ReferenceNumber = :pReference) ORDER BY D.FK_ArrangementLineNumber, D.FK_DepartmentNumber");
const QString kDropDepartments = QStringLiteral(
    "/*TArrangementGenerator.DropDepartments*/DELETE FROM ArrangementLineDepartmentXTab"
    " WHERE FK_ArrangementLineNumber = :Line");

// A packet item ready to be written: the fallbacks for time, price, text and departments are
// settled when it is read, so Write needs no further lookup.
struct TItem {
    int Number = 0;
    int Ware = 0;
    QString Time;
    // Stays an empty variant when the packet item has no usable departure time, whereas a missing
    // Time becomes 00:00.
    QVariant DepartureTime;
    TCurrency Price;
    QString Text;
    // The item's own departments or, when it has none, the service departments of its ware.
    QList<int> Departments;
};

// A period in which a product uses a packet for one part of the stay. Type is 0 for the arrival
// day, 1 for the days between and 2 for the departure day, as Generate chooses them; First and
// Last both belong to the period.
struct TPacketRow {
    int Type = 0;
    QDate First;
    QDate Last;
    int Packet = 0;
};

// Takes a date in whichever form the column or parameter delivers it. The text 2024-03-05 14:00 is
// read from its first ten characters, 20240305 fails as an ISO date and is read from its first
// eight; null or other text gives an invalid date, which callers have to test.
QDate DayOfValue(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime().date();
    if (AValue.typeId() == QMetaType::QDate)
        return AValue.toDate();
    const QString text = AValue.toString();
    const QDate iso = QDate::fromString(text.left(10), Qt::ISODate);
    return iso.isValid() ? iso : QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
}

// In this form dates sort as text in the same order as by calendar, and it is the form in which
// the lines are written and searched.
QString DayText(const QDate& ADay)
{
    return ADay.toString(QStringLiteral("yyyyMMdd"));
}

// Reads and writes of one generation run: the statements are kept on the state,
// the packets and wares read once.
class TRun {
public:
    explicit TRun(TDbState& AState)
        : FState(AState), FLine(&AState), FPerson(&AState), FRoom(&AState), FDepartment(&AState)
    {
        // The four insert statements get their text once, and Write then changes just the
        // parameters for each line.
        FLine.SetCommand(kInsertLine);
        FPerson.SetCommand(kInsertPerson);
        FRoom.SetCommand(kInsertRoom);
        FDepartment.SetCommand(kInsertDepartment);
    }

    // Collects the wanted lines by day and packet item, lets RemoveWhatNoLongerApplies strike out
    // those already stored, and writes the rest. A second run with the same booking therefore
    // finds its lines and writes nothing.
    int Generate(const TArrangementBooking& ABooking)
    {
        // The pointers lead into the lists kept in FItems. These lists are not changed once
        // stored, and a QList holds its elements in a block of its own, so the pointers stay valid
        // when the hash grows. The map's order makes the lines be written by day, then by item
        // number.
        std::map<std::pair<QDate, int>, const TItem*> wanted;
        // Without a product or a valid period nothing is wanted, and the removal below then clears
        // the booking's packet lines within its dates. This is how a booking that lost its product
        // loses its lines.
        if (ABooking.ProductNumber > 0 && ABooking.First.isValid() && ABooking.Last.isValid()) {
            // The reference points into FPacketRows, where an insertion could move the entries;
            // nothing in the loop below inserts there.
            const QList<TPacketRow>& rows = PacketRows(ABooking.ProductNumber);
            const QSet<QDate> only(ABooking.OnlyDays.begin(), ABooking.OnlyDays.end());
            for (QDate day = ABooking.First; day <= ABooking.Last; day = day.addDays(1)) {
                // An empty list of days means no restriction, not that no day applies.
                if (!only.isEmpty() && !only.contains(day))
                    continue;
                // For a whole stay from the 10th to the 12th the types are 0, 1 and 2. If the
                // booking does not start the stay, the 10th takes type 1 like a day in between.
                int type = 1;
                // This test comes before the one for the last day, so a booking of a single day
                // takes the arrival packet and no departure packet.
                if (day == ABooking.First && (ABooking.StartsStay || ABooking.First == ABooking.Last))
                    type = 0;
                else if (day == ABooking.Last) {
                    // The last day of a part that does not end the stay is left out, since the
                    // part that follows starts on it and writes it.
                    if (!ABooking.EndsStay)
                        continue;
                    type = 2;
                }
                const int packet = PacketOf(rows, type, day);
                // A day for which the product has no packet simply gets no lines; stored ones of
                // that day are removed below.
                if (packet <= 0)
                    continue;
                for (const TItem& item : Items(packet))
                    wanted.emplace(std::make_pair(day, item.Number), &item);
            }
        }
        // Has to come before the writing: it also takes out of the map the lines that are already
        // stored, and without that they would be written a second time.
        RemoveWhatNoLongerApplies(ABooking, wanted);
        // Two adults and one child in three rooms give 3 x 3 = 9 pieces; a room count of 0 counts
        // as 1. The number goes into the lines written now, while stored lines that still apply
        // keep theirs.
        const int pieces = (ABooking.Persons + ABooking.Children1 + ABooking.Children2) * std::max(1, ABooking.Rooms);
        int written = 0;
        for (const auto& [key, item] : wanted) {
            Write(ABooking, key.first, *item, pieces);
            ++written;
        }
        return written;
    }

private:
    // Reads the product's rows at its first use in the run. An empty result is kept as well, so a
    // product without packets is not asked for again.
    const QList<TPacketRow>& PacketRows(int AProduct)
    {
        auto found = FPacketRows.find(AProduct);
        if (found != FPacketRows.end())
            return found.value();
        QList<TPacketRow> rows;
        TBaseQuery q(&FState);
        q.SetCommand(kPacketRows);
        q.CommandParams().Set(QStringLiteral("pProduct"), AProduct);
        q.Open();
        for (; !q.Eof(); q.Next())
            rows.append({q.FieldValue(1).toInt(), DayOfValue(q.FieldValue(2)), DayOfValue(q.FieldValue(3)),
                         q.FieldValue(4).toInt()});
        return FPacketRows.insert(AProduct, rows).value();
    }

    // The newest row (the rows come newest first) of the part covering the day.
    static int PacketOf(const QList<TPacketRow>& ARows, int AType, const QDate& ADay)
    {
        // Both ends of the period count, so a row from the 1st to the 31st covers the 1st and the
        // 31st. With no match the result is 0, which Generate takes as no packet.
        for (const TPacketRow& row : ARows)
            if (row.Type == AType && row.First <= ADay && ADay <= row.Last)
                return row.Packet;
        return 0;
    }

    // Reads the packet's items in their sort order, settles their fallbacks and then adds the
    // departments from a second query. The finished list is kept for the run.
    const QList<TItem>& Items(int APacket)
    {
        auto found = FItems.find(APacket);
        if (found != FItems.end())
            return found.value();
        QList<TItem> items;
        TBaseQuery q(&FState);
        q.SetCommand(kItems);
        q.CommandParams().Set(QStringLiteral("pPacket"), APacket);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            TItem item;
            item.Number = q.FieldValue(0).toInt();
            item.Ware = q.FieldValue(1).toInt();
            item.Time = q.FieldValue(2).toString().trimmed();
            // A negative result marks text that is not a time. The item is not dropped for it but
            // placed at midnight.
            if (ArrangementMinutes(item.Time) < 0)
                item.Time = QStringLiteral("00:00");
            const QString departure = q.FieldValue(3).toString().trimmed();
            if (ArrangementMinutes(departure) >= 0)
                item.DepartureTime = departure;
            // Null alone leads to the ware's price: an overwrite of 0 with a ware price of 12.50
            // gives 0, so an item can be free of charge. A value that cannot be read as an amount
            // becomes zero.
            item.Price = q.FieldValue(4).isNull() ? TCurrency::VarToCurrencyDef(q.FieldValue(7), TCurrency())
                                                  : TCurrency::VarToCurrencyDef(q.FieldValue(4), TCurrency());
            item.Text = q.FieldValue(5).toString().trimmed();
            // Here an empty overwrite counts as none, and so does one made of blanks, because the
            // text was trimmed first.
            if (item.Text.isEmpty())
                item.Text = q.FieldValue(6).toString();
            items.append(item);
        }
        q.Close();
        TBaseQuery links(&FState);
        links.SetCommand(kItemDepartments);
        links.CommandParams().Set(QStringLiteral("pPacket"), APacket);
        links.Open();
        // Matches the links to the items by number in the list just built; the item list is short
        // enough that no index is kept.
        for (; !links.Eof(); links.Next())
            for (TItem& item : items)
                if (item.Number == links.FieldValue(0).toInt())
                    item.Departments.append(links.FieldValue(1).toInt());
        // The ware's departments are a replacement, not an addition: one department linked to the
        // item is enough to leave the ware's out.
        for (TItem& item : items)
            if (item.Departments.isEmpty())
                item.Departments = ServiceDepartments(item.Ware);
        return FItems.insert(APacket, items).value();
    }

    // The result is stored by ware alone although it also depends on FHotels, so FHotels has to be
    // set before the first Generate of the run and left unchanged after it.
    QList<int> ServiceDepartments(int AWare)
    {
        auto found = FWareDepartments.find(AWare);
        if (found != FWareDepartments.end())
            return found.value();
        QString characters;
        QString keys;
        TWareDepartmentsXtabFX::GetDepartments(dtService, AWare, FHotels, characters, keys);
        QList<int> departments;
        // The keys come as text separated by commas: "3,7" gives departments 3 and 7. Skipping
        // empty parts keeps an empty text from becoming department 0.
        for (const QString& key : keys.split(QLatin1Char(','), Qt::SkipEmptyParts))
            departments.append(key.toInt());
        return FWareDepartments.insert(AWare, departments).value();
    }

    // Compares the stored lines of the booking with the wanted ones. AWanted is changed for the
    // caller: what remains in it afterwards is what still has to be written.
    void RemoveWhatNoLongerApplies(const TArrangementBooking& ABooking,
                                   std::map<std::pair<QDate, int>, const TItem*>& AWanted)
    {
        QDate from = ABooking.First;
        QDate to = ABooking.Last;
        // The earlier dates widen the range, so that days the booking has left are searched too. A
        // booking moved from 10-12 to 11-14 is searched from 10 to 14, and its lines of the 10th
        // are found and deleted.
        for (const QDate& day : {ABooking.OldFirst, ABooking.OldLast}) {
            if (!day.isValid())
                continue;
            if (!from.isValid() || day < from)
                from = day;
            if (!to.isValid() || day > to)
                to = day;
        }
        // With no valid date among the four there is no range to search, and the stored lines
        // stay.
        if (!from.isValid() || !to.isValid())
            return;
        TBaseQuery q(&FState);
        q.SetCommand(kBookingLines);
        q.CommandParams().Set(QStringLiteral("pLine"), ABooking.LineNumber);
        q.CommandParams().Set(QStringLiteral("pReference"), ABooking.ReferenceNumber);
        q.CommandParams().Set(QStringLiteral("pGuest"), ABooking.GuestNumber);
        q.CommandParams().Set(QStringLiteral("pFrom"), DayText(from));
        q.CommandParams().Set(QStringLiteral("pTo"), DayText(to));
        q.Open();
        QList<int> gone;
        for (; !q.Eof(); q.Next()) {
            const auto key = std::make_pair(DayOfValue(q.FieldValue(1)), q.FieldValue(2).toInt());
            // The first stored line of a day and item uses up the entry. A second one with the
            // same day and item finds none and is deleted, so the line with the lowest number
            // remains.
            const auto wanted = AWanted.find(key);
            if (wanted != AWanted.end())
                AWanted.erase(wanted); // still applies: kept as it is
            else
                gone.append(q.FieldValue(0).toInt());
        }
        q.Close();
        // The numbers are collected first and the lines deleted after the query is closed, so the
        // deletion does not change tables that are still being read.
        for (int line : gone)
            TArrangementLineFX::DeleteArrangementLine(&FState, line);
    }

    // Writes the line first, because its links to person, booking and departments need the number
    // the insert returns.
    void Write(const TArrangementBooking& ABooking, const QDate& ADay, const TItem& AItem, int APieces)
    {
        const TSqlDialect& dialect = FState.Dialect();
        TSqlParams& p = FLine.CommandParams();
        // Each parameter is set at every call, an empty departure time included, because the
        // statement object is reused and still holds the values of the line before.
        p.Set(QStringLiteral("Date"), DayText(ADay));
        p.Set(QStringLiteral("Time"), AItem.Time);
        p.Set(QStringLiteral("DepartureTime"), AItem.DepartureTime);
        p.Set(QStringLiteral("WareNumber"), AItem.Ware);
        p.Set(QStringLiteral("Pieces"), APieces);
        p.Set(QStringLiteral("WareText"), AItem.Text);
        p.Set(QStringLiteral("Price"), dialect.CurrencyParam(AItem.Price));
        // The total follows from the same price and pieces as the line: 12.50 x 4 = 50.00. Both
        // amounts pass through the dialect, which gives them the form the database takes.
        p.Set(QStringLiteral("TotalPrice"), dialect.CurrencyParam(AItem.Price * APieces));
        p.Set(QStringLiteral("Item"), AItem.Number);
        // Opened like a query although it inserts, since the new line number comes back as a row.
        FLine.Open();
        const int line = FLine.Eof() ? 0 : FLine.FieldValue(0).toInt();
        FLine.Close();
        // Without a number the link rows would have no line to point to, so none are written.
        if (line <= 0)
            return;
        FPerson.CommandParams().Set(QStringLiteral("Line"), line);
        FPerson.CommandParams().Set(QStringLiteral("Reference"), ABooking.ReferenceNumber);
        FPerson.CommandParams().Set(QStringLiteral("Guest"), ABooking.GuestNumber);
        FPerson.ExecSQL();
        FRoom.CommandParams().Set(QStringLiteral("Line"), line);
        FRoom.CommandParams().Set(QStringLiteral("Booking"), ABooking.LineNumber);
        FRoom.CommandParams().Set(QStringLiteral("Item"), AItem.Number);
        FRoom.ExecSQL();
        for (int department : AItem.Departments) {
            FDepartment.CommandParams().Set(QStringLiteral("Line"), line);
            FDepartment.CommandParams().Set(QStringLiteral("Department"), department);
            FDepartment.ExecSQL();
        }
    }

public:
    // The ware's service departments of these hotels (all when empty).
    QString FHotels;

private:
    // The state belongs to the caller and has to outlive the run, as the statements below are
    // built on it.
    TDbState& FState;
    TBaseQuery FLine;
    TBaseQuery FPerson;
    TBaseQuery FRoom;
    TBaseQuery FDepartment;
    // These three stores live as long as the run. A packet, ware or department changed after its
    // first use is seen by the next run, not by this one.
    QHash<int, QList<TPacketRow>> FPacketRows;
    QHash<int, QList<TItem>> FItems;
    QHash<int, QList<int>> FWareDepartments;
};

// An empty text stands for no limit to a hotel. The limit applies just under the cotMPMS booking
// type and with a hotel number above 0.
QString ServiceHotels(int AHotelNumber)
{
    if (TCentralOfficeSMX::CentralBookingType() != cotMPMS || AHotelNumber <= 0)
        return QString();
    return QString::number(AHotelNumber);
}

// The price periods of a stay: Day2 to Day4 start the second to fourth period
// (counted from 1 on the arrival day), each with its own product.
void StayPeriods(TRun& ARun, TArrangementBooking ABooking, const QDate& AArrival, const QDate& ADeparture,
                 const int ADays[3], const int AProducts[4], int& AWritten)
{
    // The first period needs no day number, as it starts on arrival. With an arrival on the 10th
    // and Day2 = 4 the second period starts on the 13th, three days later.
    QList<std::pair<QDate, int>> starts{{AArrival, AProducts[0]}};
    // Stops at the first day number that is not above 0: with Day2 = 4, Day3 = 0 and Day4 = 6
    // there are two periods, and Day4 is not looked at.
    for (int k = 0; k < 3 && ADays[k] > 0; ++k)
        starts.append({AArrival.addDays(ADays[k] - 1), AProducts[k + 1]});
    // The periods have to run from first to last. The range searched for a period includes the
    // first day of the next, and lines already written there would be deleted as not wanted.
    for (qsizetype k = 0; k < starts.size(); ++k) {
        ABooking.First = starts[k].first;
        // Neighbouring periods share a day, which the later one writes. For a stay 10-15 with a
        // second period from the 13th, the first writes 10 to 12 and the second 13 to 15, with the
        // 13th as a day in between.
        ABooking.Last = k + 1 < starts.size() ? starts[k + 1].first : ADeparture;
        ABooking.StartsStay = k == 0;
        ABooking.EndsStay = k + 1 == starts.size();
        ABooking.ProductNumber = starts[k].second;
        // Old dates would widen the search for lines to remove beyond this period, into days that
        // an earlier period has just filled.
        ABooking.OldFirst = QDate();
        ABooking.OldLast = QDate();
        AWritten += ARun.Generate(ABooking);
    }
}

const QString kGenerateFromNameList = QStringLiteral("GenerateArrangementFromNameList");
const QString kGenerateHall = QStringLiteral("GenerateArrangement");
const QString kRecreate = QStringLiteral("RecreateArrangement");
const QString kLinkToGuests = QStringLiteral("LinkArrangementLinesToGuests");
// Links a person to the lines of a booking line that belong to the reservation itself (guest
// number 0). NOT EXISTS leaves out lines the person already has, so the call can be repeated. The
// casts give the parameters a type in the select list, where no column supplies one.
const QString kLinkGuest = QStringLiteral(
    "/*LinkArrangementLinesToGuests.Link*/INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber,"
    " ReferenceNumber, GuestNumber, PlusProductLineNumber) SELECT DISTINCT R.ArrangementLineNumber, CAST(:pReference "
    "AS INTEGER),"
    " CAST(:pGuest AS INTEGER), 1 FROM ArrangementRoomXtab R INNER JOIN ArrangementReservationsXtab H"
    " ON H.ArrangementLineNumber = R.ArrangementLineNumber AND H.ReferenceNumber = :pReference AND H.GuestNumber = 0"
    " WHERE R.Linenumber = :pLine AND NOT EXISTS (SELECT 1 FROM ArrangementReservationsXtab G"
    " WHERE G.ArrangementLineNumber = R.ArrangementLineNumber AND G.ReferenceNumber = :pReference"
    " AND G.GuestNumber = :pGuest)");

// A null parameter gives an invalid date, which the callers treat as no date.
QDate DateParam(TProcParams& AParams, const char* AName)
{
    const TProcParam& p = AParams.ParamByName(QLatin1String(AName));
    return p.IsNull() ? QDate() : DayOfValue(p.Value);
}

int IntParam(TProcParams& AParams, const char* AName)
{
    return AParams.ParamByName(QLatin1String(AName)).AsInteger();
}

// The booking of the parameters the two generation procedures share.
TArrangementBooking BookingOf(TProcParams& AParams, const QString& ADayStart)
{
    // Children1 is not filled here, because the two procedures name that parameter differently;
    // each handler adds it after this call.
    TArrangementBooking b;
    b.ReferenceNumber = IntParam(AParams, "ReferenceNumber");
    b.GuestNumber = IntParam(AParams, "GuestNumber");
    b.LineNumber = IntParam(AParams, "LineNumber");
    b.HotelNumber = IntParam(AParams, "HotelNumber");
    b.ProductNumber = IntParam(AParams, "New_ProductNumber");
    b.Persons = IntParam(AParams, "New_NumberOfPersons");
    b.Children2 = IntParam(AParams, "New_NumberOfChildren2");
    b.Rooms = IntParam(AParams, "New_Pieces");
    // A value with a time can belong to the day before, depending on the start of the arrangement
    // day; a value without one is taken as the plain date.
    const auto day = [&](const char* AName) {
        const TProcParam& p = AParams.ParamByName(QLatin1String(AName));
        if (p.IsNull())
            return QDate();
        if (p.Value.typeId() == QMetaType::QDateTime) {
            const QDateTime moment = p.Value.toDateTime();
            return TArrangementGenerator::ArrangementDayOf(moment.date(),
                                                           moment.time().toString(QStringLiteral("HH:mm")), ADayStart);
        }
        return DayOfValue(p.Value);
    };
    b.First = day("New_StartDate");
    b.Last = day("New_Enddate");
    b.OldFirst = day("Old_StartDate");
    b.OldLast = day("Old_Enddate");
    const QDate arrival = DateParam(AParams, "MainResArrival");
    const QDate departure = DateParam(AParams, "MainResDeparture");
    // A missing arrival, or one before 1900, counts as none, and the booking then starts the stay.
    // For a reservation of 10-15, a booking of 12-15 does not start the stay but ends it, so it
    // gets no arrival packet on the 12th.
    b.StartsStay = !arrival.isValid() || arrival.year() < 1900 || b.First <= arrival;
    b.EndsStay = !departure.isValid() || departure.year() < 1900 || b.Last >= departure;
    return b;
}

// The handler for name-list bookings. The old and new dates both go into the booking, so lines on
// days that were given up are removed in the same call.
int GenerateFromNameList(TDbState& AState, TProcParams& AParams)
{
    TArrangementBooking b = BookingOf(AParams, ArrangementDayStart());
    b.Children1 = IntParam(AParams, "New_NumberOfChildren1");
    TRun run(AState);
    // Set before Generate, because the departments found are kept for the run.
    run.FHotels = ServiceHotels(b.HotelNumber);
    run.Generate(b);
    return 0;
}

int GenerateHall(TDbState& AState, TProcParams& AParams)
{
    TArrangementBooking b = BookingOf(AParams, ArrangementDayStart());
    b.Children1 = IntParam(AParams, "New_NumberOfChildren");
    // A hall line is a stay of its own: its first day takes the arrival packet.
    b.StartsStay = true;
    // Replaces what BookingOf worked out from the reservation's dates, so the last day of a hall
    // line gets its departure packet instead of being left out.
    b.EndsStay = true;
    TRun run(AState);
    run.FHotels = ServiceHotels(b.HotelNumber);
    run.Generate(b);
    return 0;
}

int Recreate(TDbState& AState, TProcParams& AParams)
{
    TArrangementGenerator::Recreate(AState, IntParam(AParams, "Refno"), IntParam(AParams, "AHotelNumber"));
    return 0;
}

int LinkToGuests(TDbState& AState, TProcParams& AParams)
{
    const int guest = IntParam(AParams, "GuestNumber");
    // Guest number 0 is the reservation itself, from which the links are copied, so there is
    // nothing to add for it.
    if (guest <= 0)
        return 0;
    TBaseQuery q(&AState);
    q.SetCommand(kLinkGuest);
    q.CommandParams().Set(QStringLiteral("pReference"), IntParam(AParams, "ReferenceNumber"));
    q.CommandParams().Set(QStringLiteral("pGuest"), guest);
    q.CommandParams().Set(QStringLiteral("pLine"), IntParam(AParams, "RoomLineNumber"));
    q.ExecSQL();
    return 0;
}

// Builds the description of an input parameter without a default value, to keep the registration
// lists below short.
TProcParam In(const char* AName, TFieldType AType)
{
    return {QLatin1String(AName), AType, ptInput, {}};
}

} // namespace

// Times before the start of the day belong to the previous date: with a day start of 06:00, 02:00
// on the 11th counts as the 10th, while 06:00 itself stays on the 11th. A time that cannot be read
// leaves the date as it is.
QDate TArrangementGenerator::ArrangementDayOf(const QDate& ADate, const QString& ATime, const QString& ADayStart)
{
    const int minutes = ArrangementMinutes(ATime);
    return minutes >= 0 && minutes < ArrangementMinutes(ADayStart) ? ADate.addDays(-1) : ADate;
}

// Starts a fresh run for one booking, so packets and wares are read again at each call.
int TArrangementGenerator::Generate(TDbState& AState, const TArrangementBooking& ABooking)
{
    TRun run(AState);
    run.FHotels = ServiceHotels(ABooking.HotelNumber);
    return run.Generate(ABooking);
}

// Deletes the reservation's packet lines and generates them anew from its bookings; free extras
// stay. Changes a user made to the deleted lines are lost unless the caller took a Snapshot before
// and calls RestoreUserChanges after.
int TArrangementGenerator::Recreate(TDbState& AState, int AReferenceNumber, int AHotelNumber)
{
    // Filled in a block of its own, so that the query is gone before the deletion starts to change
    // the tables it reads.
    QList<int> old;
    {
        TBaseQuery q(&AState);
        q.SetCommand(kPacketLinesOfReservation);
        q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
        q.Open();
        for (; !q.Eof(); q.Next())
            old.append(q.FieldValue(0).toInt());
    }
    for (int line : old)
        TArrangementLineFX::DeleteArrangementLine(&AState, line);

    const QString dayStart = ArrangementDayStart();
    // Arrival and departure are stored as a yyyyMMdd date and a separate time; the first five
    // characters of the time are enough, so 02:30:00 is read as 02:30.
    const auto dayOf = [&](const QVariant& ADate, const QVariant& ATime) {
        return ArrangementDayOf(QDate::fromString(ADate.toString(), QStringLiteral("yyyyMMdd")),
                                ATime.toString().left(5), dayStart);
    };
    // One run serves the whole reservation, so a packet shared by several rooms or persons is read
    // once.
    TRun run(AState);
    run.FHotels = ServiceHotels(AHotelNumber);
    int written = 0;
    const auto stays = [&](const QString& ASql, bool APersons) {
        TBaseQuery q(&AState);
        q.SetCommand(ASql);
        q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            TArrangementBooking b;
            b.ReferenceNumber = AReferenceNumber;
            b.HotelNumber = AHotelNumber;
            b.GuestNumber = APersons ? q.FieldValue(0).toInt() : 0;
            b.LineNumber = q.FieldValue(APersons ? 1 : 0).toInt();
            b.Persons = q.FieldValue(5).toInt();
            b.Children1 = q.FieldValue(6).toInt();
            b.Children2 = q.FieldValue(7).toInt();
            // A person of the name list counts for one room, whatever number of rooms the booking
            // line has.
            b.Rooms = APersons ? 1 : q.FieldValue(8).toInt();
            // From here on the columns stand at the same positions in both statements: the number
            // of rooms in one makes up for the guest number in front of the other.
            const int days[3] = {q.FieldValue(9).toInt(), q.FieldValue(10).toInt(), q.FieldValue(11).toInt()};
            const int products[4] = {q.FieldValue(12).toInt(), q.FieldValue(13).toInt(), q.FieldValue(14).toInt(),
                                     q.FieldValue(15).toInt()};
            // The guest number in front of the name-list statement moves arrival and departure one
            // column to the right.
            StayPeriods(run, b, dayOf(q.FieldValue(1 + (APersons ? 1 : 0)), q.FieldValue(2 + (APersons ? 1 : 0))),
                        dayOf(q.FieldValue(3 + (APersons ? 1 : 0)), q.FieldValue(4 + (APersons ? 1 : 0))), days,
                        products, written);
        }
    };
    stays(kRoomLines, false);
    // The persons' lines carry their own guest number, and the search for stored lines asks for
    // booking line and guest together. So this pass does not touch what the room lines have just
    // written, even on the same booking line.
    stays(kNameListPersons, true);

    TBaseQuery halls(&AState);
    halls.SetCommand(kHallLines);
    halls.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    halls.Open();
    for (; !halls.Eof(); halls.Next()) {
        TArrangementBooking b;
        b.ReferenceNumber = AReferenceNumber;
        b.HotelNumber = AHotelNumber;
        b.LineNumber = halls.FieldValue(0).toInt();
        b.GuestNumber = halls.FieldValue(1).toInt();
        b.First = dayOf(halls.FieldValue(2), halls.FieldValue(3));
        b.Last = dayOf(halls.FieldValue(4), halls.FieldValue(5));
        b.Persons = halls.FieldValue(6).toInt();
        b.Children1 = halls.FieldValue(7).toInt();
        b.Children2 = halls.FieldValue(8).toInt();
        b.ProductNumber = halls.FieldValue(9).toInt();
        const int pattern = halls.FieldValue(10).toInt();
        if (pattern > 0) {
            // Turns the scheme pattern and its weekdays into the days between the first and last
            // day on which the hall is booked.
            b.OnlyDays = SchemeDays(pattern, halls.FieldValue(11).toString(), b.First, b.Last);
            // An empty list would mean every day to Generate, so a scheme that meets no day of the
            // period has to be passed over here.
            if (b.OnlyDays.isEmpty())
                continue;
        }
        written += run.Generate(b);
    }
    return written;
}

// Records the packet lines of the reservation with the values a user can have changed. Since a
// line appears once per booking link and person, the list can be longer than the number of lines.
QList<TOldPacketLine> TArrangementGenerator::Snapshot(TDbState& AState, int AReferenceNumber)
{
    QList<TOldPacketLine> lines;
    TBaseQuery q(&AState);
    q.SetCommand(kSnapshot);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        TOldPacketLine l;
        l.Line = q.FieldValue(0).toInt();
        l.BookingLine = q.FieldValue(1).toInt();
        l.GuestNumber = q.FieldValue(2).toInt();
        l.PacketItem = q.FieldValue(3).toInt();
        // Kept as the text the database gives. RestoreUserChanges compares it with text read in
        // the same way, so no conversion is needed.
        l.Date = q.FieldValue(4).toString();
        // Trimmed because times are compared as text later, where a trailing blank would make
        // equal times differ.
        l.Time = q.FieldValue(5).toString().trimmed();
        l.DepartureTime = q.FieldValue(6).toString().trimmed();
        l.Note = q.FieldValue(7).toString();
        l.WareText = q.FieldValue(8).toString();
        l.PlaceText = q.FieldValue(9).toString();
        l.WareNumber = q.FieldValue(10).toInt();
        l.HallNumber = q.FieldValue(11).toInt();
        l.StaffHall = q.FieldValue(12).toInt();
        l.HallLine = q.FieldValue(13).toInt();
        l.ChargeDepartment = q.FieldValue(14).toInt();
        l.PiecesUserModified = q.FieldValue(15).toBool();
        l.PiecesDiff = q.FieldValue(16).toInt();
        lines.append(l);
    }
    q.Close();
    // Departments are read in one query for the whole reservation and then handed to the entries
    // by line number. Entries of the same line get the same list, and a line without departments
    // an empty one.
    QHash<int, QList<int>> departments;
    TBaseQuery links(&AState);
    links.SetCommand(kSnapshotDepartments);
    links.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    links.Open();
    for (; !links.Eof(); links.Next())
        departments[links.FieldValue(0).toInt()].append(links.FieldValue(1).toInt());
    for (TOldPacketLine& l : lines)
        l.Departments = departments.value(l.Line);
    return lines;
}

// Pairs each freshly generated line with the old entries of the same booking line, person, packet
// item and day. Exactly one partner passes its values on. Without a partner the line is checked
// against the deleted lines and may go again. If several partners remain, the line stays as
// generated.
void TArrangementGenerator::RestoreUserChanges(TDbState& AState, int AReferenceNumber,
                                               const QList<TOldPacketLine>& AOld, bool AForceRecreate)
{
    const QList<TOldPacketLine> fresh = Snapshot(AState, AReferenceNumber);
    // A line that appears for several persons or booking links is handled once, by its first
    // entry.
    QSet<int> done;
    for (const TOldPacketLine& line : fresh) {
        if (done.contains(line.Line))
            continue;
        done.insert(line.Line);
        QList<const TOldPacketLine*> matches;
        for (const TOldPacketLine& old : AOld)
            if (old.BookingLine == line.BookingLine && old.GuestNumber == line.GuestNumber
                && old.PacketItem == line.PacketItem && old.Date == line.Date)
                matches.append(&old);
        // Several old entries can share a day and item; the time then decides. With old entries at
        // 08:00 and 12:00, a fresh line at 12:00 takes the second. If none has that time, the line
        // counts as unmatched and goes on to the check for deleted lines.
        if (matches.size() > 1) {
            QList<const TOldPacketLine*> narrowed;
            for (const TOldPacketLine* old : matches)
                if (old->Time == line.Time)
                    narrowed.append(old);
            matches = narrowed;
        }
        if (matches.size() == 1) {
            const TOldPacketLine& old = *matches.front();
            QVariantMap carried;
            if (!old.Time.isEmpty())
                carried.insert(QStringLiteral("Time"), old.Time);
            if (!old.DepartureTime.isEmpty())
                carried.insert(QStringLiteral("DepartureTime"), old.DepartureTime);
            // The note is handed over even when empty, unlike the time and the texts, which are
            // left out when the old line had none.
            carried.insert(QStringLiteral("Note"), old.Note);
            if (!old.WareText.isEmpty())
                carried.insert(QStringLiteral("WareText"), old.WareText);
            if (!old.PlaceText.isEmpty())
                carried.insert(QStringLiteral("PlaceText"), old.PlaceText);
            // Hall, staff hall, hall line and charge department are handed over when above 0; 0
            // counts as not set.
            for (const auto& [key, value] : {std::pair{"Hall", old.HallNumber},
                                             {"Staff", old.StaffHall},
                                             {"HallLine", old.HallLine},
                                             {"Charge", old.ChargeDepartment}})
                if (value > 0)
                    carried.insert(QLatin1String(key), value);
            // With AForceRecreate the ware, the pieces and the departments stay as newly
            // generated, while times, note, texts and halls have already been put into the map.
            if (!AForceRecreate) {
                if (old.WareNumber != 0)
                    carried.insert(QStringLiteral("Ware"), old.WareNumber);
                carried.insert(QStringLiteral("PiecesUserModified"), old.PiecesUserModified ? 1 : 0);
                carried.insert(QStringLiteral("PiecesDiff"), old.PiecesDiff);
                if (old.PiecesUserModified) {
                    // The user's change is kept as a difference, not as a fixed number, so it
                    // follows the new count: 12 pieces with a difference of -2 give 10. With 1
                    // piece the result would be -1 and is raised to 0.
                    const int pieces = std::max(0,
                                                TArrangementUtilsFX::PiecesOfLine(&AState, line.Line) + old.PiecesDiff);
                    if (pieces == 0) {
                        // A user's difference that leaves nothing: the line goes.
                        TArrangementLineFX::DeleteArrangementLine(&AState, line.Line);
                        // The line no longer exists, so carrying values over and writing
                        // departments must be skipped.
                        continue;
                    }
                    carried.insert(QStringLiteral("Pieces"), pieces);
                }
            }
            TArrangementUtilsFX::CarryToLine(&AState, line.Line, carried);
            if (!AForceRecreate) {
                TBaseQuery drop(&AState);
                // The generated departments go first, so that those a user had removed do not come
                // back. If the old line had none, the line ends up without departments.
                drop.SetCommand(kDropDepartments);
                drop.CommandParams().Set(QStringLiteral("Line"), line.Line);
                drop.ExecSQL();
                for (int department : old.Departments)
                    TArrangementLineDepartmentXtabFX::Add(&AState, line.Line, department);
            }
            continue;
        }
        // A line with several possible partners was not deleted by the user and stays. A forced
        // recreation skips the check as well, so lines the user had deleted return.
        if (!matches.isEmpty() || AForceRecreate)
            continue;
        // The log of deleted lines holds the booking line and the line's values but not its
        // arrangement line number, so the fresh line is described by its values here.
        TArrangementLineParams params;
        params.State = &AState;
        params.ReferenceNumber = AReferenceNumber;
        params.GuestNumber = line.GuestNumber;
        params.LineNumber = line.BookingLine;
        params.ArrangementLineNumber = -1;
        params.Date = line.Date;
        params.PacketItemNumber = line.PacketItem;
        params.Time = line.Time;
        params.WareNumber = line.WareNumber;
        // A line just generated has the same text in Time and in PacketItemTime, so its time
        // serves for both.
        params.PacketItemTime = line.Time;
        if (TArrangementLinesDeletedFX::IsArrangementLineUserDeleted(params))
            TArrangementLineFX::DeleteArrangementLine(&AState, line.Line);
    }
}

// Lists the pairs of guest number and booking line for the persons of the name list. A person with
// links to two booking lines appears twice, and the reservation's own links under guest number 0
// are left out.
QList<std::pair<int, int>> TArrangementGenerator::NameListRoomLines(TDbState& AState, int AReferenceNumber)
{
    QList<std::pair<int, int>> rows;
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*TArrangementGenerator.NameListRoomLines*/SELECT GuestNumber, LINENUMBER"
                                " FROM ReservationRoomLineXTab WHERE ReferenceNumber = :pReference AND GuestNumber > 0"
                                " ORDER BY GuestNumber, LINENUMBER"));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.Open();
    for (; !q.Eof(); q.Next())
        rows.append({q.FieldValue(0).toInt(), q.FieldValue(1).toInt()});
    return rows;
}

// Gives 0 both for a hall line without a pattern and for a number that finds no hall line; callers
// cannot tell the two apart.
int TArrangementGenerator::SchemePatternOf(TDbState& AState, int AHallLine)
{
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*TArrangementGenerator.SchemePattern*/SELECT COALESCE(SchemePattern, 0)"
                                " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = :pLine"));
    q.CommandParams().Set(QStringLiteral("pLine"), AHallLine);
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

void RegisterArrangementGenerationProcedures()
{
    // The names listed here have to agree with those the handler and BookingOf ask for as text;
    // the compiler does not check that. The same holds for the procedures registered below.
    TStoredProcRegistry::Register(kGenerateFromNameList,
                                  {In("Old_ProductNumber", ftInteger),
                                   In("New_ProductNumber", ftInteger),
                                   In("WhichDay", ftInteger),
                                   In("Old_StartDate", ftDateTime),
                                   In("New_StartDate", ftDateTime),
                                   In("Old_Enddate", ftDateTime),
                                   In("New_Enddate", ftDateTime),
                                   In("MainResArrival", ftDateTime),
                                   In("MainResDeparture", ftDateTime),
                                   In("ReferenceNumber", ftInteger),
                                   In("GuestNumber", ftInteger),
                                   In("Old_NumberOFPersons", ftInteger),
                                   In("New_NumberOfPersons", ftInteger),
                                   In("Old_NumberOfChildren1", ftInteger),
                                   In("New_NumberOfChildren1", ftInteger),
                                   In("Old_NumberOfChildren2", ftInteger),
                                   In("New_NumberOfChildren2", ftInteger),
                                   In("Old_Pieces", ftInteger),
                                   In("New_Pieces", ftInteger),
                                   In("StarProduct", ftInteger),
                                   In("OldStarProduct", ftInteger),
                                   In("FromNameList", ftInteger),
                                   In("LineNumber", ftInteger),
                                   In("RoomTypeNumber", ftInteger),
                                   In("DisCountPercent", ftCurrency),
                                   In("HotelNumber", ftInteger),
                                   In("AFromRecreate", ftInteger),
                                   In("HotelCustomerNumber", ftInteger)},
                                  &GenerateFromNameList);
    // The first number of children is called New_NumberOfChildren here and New_NumberOfChildren1
    // in the list above, which is why the two handlers read it themselves.
    TStoredProcRegistry::Register(kGenerateHall,
                                  {In("Old_ProductNumber", ftInteger),
                                   In("New_ProductNumber", ftInteger),
                                   In("Old_PacketNumber", ftInteger),
                                   In("New_PacketNumber", ftInteger),
                                   In("Old_StartDate", ftDateTime),
                                   In("New_StartDate", ftDateTime),
                                   In("Old_Enddate", ftDateTime),
                                   In("New_Enddate", ftDateTime),
                                   In("MainResArrival", ftDateTime),
                                   In("MainResDeparture", ftDateTime),
                                   In("ReferenceNumber", ftInteger),
                                   In("GuestNumber", ftInteger),
                                   In("Old_NumberOFPersons", ftInteger),
                                   In("New_NumberOfPersons", ftInteger),
                                   In("Old_NumberOfChildren", ftInteger),
                                   In("New_NumberOfChildren", ftInteger),
                                   In("Old_NumberOfChildren2", ftInteger),
                                   In("New_NumberOfChildren2", ftInteger),
                                   In("RoomLine", ftInteger),
                                   In("FromProduct", ftInteger),
                                   In("LineNumber", ftInteger),
                                   In("Old_pieces", ftInteger),
                                   In("New_Pieces", ftInteger),
                                   In("DisCountPercent", ftCurrency),
                                   In("HotelNumber", ftInteger),
                                   In("AFromrecreate", ftInteger),
                                   In("HotelCustomerNumber", ftInteger)},
                                  &GenerateHall);
    TStoredProcRegistry::Register(
        kRecreate, {In("Refno", ftInteger), In("AHotelNumber", ftInteger), In("ACustomerNumber", ftInteger)},
        &Recreate);
    TStoredProcRegistry::Register(kLinkToGuests,
                                  {In("ReferenceNumber", ftInteger), In("GuestNumber", ftInteger),
                                   In("RoomLineNumber", ftInteger), In("Persontype", ftInteger),
                                   In("NameListPerPerson", ftInteger)},
                                  &LinkToGuests);
}

} // namespace vendrix
