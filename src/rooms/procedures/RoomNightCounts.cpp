/*
 * Keeps running totals per night and room type in RoomNightCounts by means of database triggers,
 * so that readers need not count the lines themselves. ChangeSQL builds the one statement behind
 * both the first count and the triggers: with sign 1 it adds the figures of some lines, with -1 it
 * takes them off. A change is thus booked as old figures out, new figures in. WatchedTables names
 * the tables whose rows move figures; CreateTriggers turns them into row triggers, or on
 * PostgreSQL partly into statement triggers. Install prepares the nights the statement joins
 * before it creates the triggers and counts from zero.
 */
#include "rooms/procedures/RoomNightCounts.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "rooms/procedures/AllotmentBookedRooms.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"

#include <QStringList>

namespace vendrix {

namespace {

// The first and last night that FillNights writes, both included. ChangeSQL joins the lines to
// these rows, so a night outside the range gets no figures; Covers tells a caller whether its
// period lies within it.
const QDate kFirstNight(2000, 1, 1);
const QDate kLastNight(2099, 12, 31);

const QStringList& Figures()
{
    // Each name is a column of RoomNightCounts and also an alias in ChangeSQL's inner select. The
    // insert list, the sums and the updates are all built from this list, so a new figure needs
    // its name here, its expression in ChangeSQL and its column in the table.
    static const QStringList figures{
        QStringLiteral("Sold"),        QStringLiteral("Price"),      QStringLiteral("Confirmed"),
        QStringLiteral("Provisional"), QStringLiteral("Guaranteed"), QStringLiteral("Waiting"),
        QStringLiteral("Tentative"),   QStringLiteral("OutOfOrder"), QStringLiteral("OutForService"),
        QStringLiteral("Occupied"),    QStringLiteral("Adults"),     QStringLiteral("Children1"),
        QStringLiteral("Children2"),   QStringLiteral("DayRooms")};
    return figures;
}

// The figures of every line (linked to a head row) that AFilter picks, with
// ASign, added to the nights they hold. AFilter may name the line L, its link X,
// the head row S and the allocated room R; ALines or ALinks, when given, stand
// for the lines' or the links' table (a trigger's rows of a statement).
QString ChangeSQL(int ASign, const QString& AFilter, const QString& ALines = QStringLiteral("ReservationRoomline"),
                  const QString& ALinks = QStringLiteral("ReservationRoomLineXTab"))
{
    // The head row is left-joined, so a link whose reservation row does not exist has a null
    // status. It is read as 9, which none of the figures for status 0 to 4 matches.
    const QString sold = QStringLiteral("X.ReferenceNumber > 0 AND ")
                         + SoldStatusCondition(QStringLiteral("COALESCE(S.Status, 9)"));
    const QString stay = QStringLiteral("L.ArrivalDate < L.DepartureDate");
    const QString rooms = QStringLiteral("COALESCE(L.NumberOfRooms, 1)");
    const auto figure = [&](const QString& ACondition, const QString& AValue, const QString& AName) {
        return QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END AS %3").arg(ACondition, AValue, AName);
    };
    const auto status = [&](int AStatus) {
        return stay + QStringLiteral(" AND X.ReferenceNumber > 0 AND COALESCE(S.Status, 9) = %1").arg(AStatus);
    };
    const auto marker = [&](const QString& AReferences) {
        return stay + QStringLiteral(" AND X.ReferenceNumber IN (%1)").arg(AReferences);
    };
    const QString soldStay = stay + QStringLiteral(" AND ") + sold;
    // Rooms and price are multiplied by the line's number of rooms (null counts as 1), guests are
    // not: a sold line of 2 rooms at 80 with 3 adults gives Sold 2, Price 160 and Adults 3 for
    // each night. A line that arrives and departs on the same day fails the stay condition and
    // gives DayRooms alone.
    const QStringList lineFigures{
        figure(soldStay, rooms, QStringLiteral("Sold")),
        figure(soldStay, QStringLiteral("COALESCE(L.Price, 0) * ") + rooms, QStringLiteral("Price")),
        figure(status(0), rooms, QStringLiteral("Confirmed")),
        figure(status(1), rooms, QStringLiteral("Provisional")),
        figure(status(2), rooms, QStringLiteral("Guaranteed")),
        figure(status(3), rooms, QStringLiteral("Waiting")),
        figure(status(4), rooms, QStringLiteral("Tentative")),
        figure(marker(QStringLiteral("0")), rooms, QStringLiteral("OutOfOrder")),
        figure(marker(QStringLiteral("-2")), rooms, QStringLiteral("OutForService")),
        figure(marker(QStringLiteral("-3, -4")), rooms, QStringLiteral("Occupied")),
        figure(soldStay, QStringLiteral("COALESCE(L.Adults, 0)"), QStringLiteral("Adults")),
        figure(soldStay, QStringLiteral("COALESCE(L.Children1, 0)"), QStringLiteral("Children1")),
        figure(soldStay, QStringLiteral("COALESCE(L.Children2, 0)"), QStringLiteral("Children2")),
        figure(QStringLiteral("L.ArrivalDate = L.DepartureDate AND ") + sold, rooms, QStringLiteral("DayRooms"))};
    QStringList sums;
    QStringList updates;
    for (const QString& name : Figures()) {
        // The sign is applied to the sums, so the conflict update can simply add in both
        // directions: 5 sold on a night and a change of -2 leave 3. If the night has no row yet,
        // the signed sum itself is inserted, even when it is negative.
        sums << QStringLiteral("%1 * SUM(F.%2)").arg(ASign).arg(name);
        updates << QStringLiteral("%1 = RoomNightCounts.%1 + excluded.%1").arg(name);
    }
    // The type is that of the allocated room, else the booked one; a line with neither is left
    // out. The departure day is not a night: 20240105 to 20240107 gives the 5th and the 6th, while
    // a day room from the 5th to the 5th still gives the 5th. The grouping leaves one row per
    // night and type, which PostgreSQL requires, as one upsert may not update the same row twice.
    // The conflict clause needs a unique key on DateStamp and RoomTypeNumber.
    return QStringLiteral("/*TRoomNightCounts.Change*/INSERT INTO RoomNightCounts (DateStamp, RoomTypeNumber, %1)"
                          " SELECT N.DateStamp, F.TypeNumber, %2 FROM (SELECT COALESCE(R.RoomTypeNumber,"
                          " L.BookedTypeNumber) AS TypeNumber, L.ArrivalDate AS Arr, L.DepartureDate AS Dep, %3"
                          " FROM %6 L"
                          " INNER JOIN %7 X ON X.LINENUMBER = L.LINENUMBER AND X.GuestNumber = 0"
                          " LEFT JOIN Reservations S ON S.ReferenceNumber = X.ReferenceNumber AND S.GuestNumber = 0"
                          " LEFT JOIN Rooms R ON R.RoomNumber = L.RoomNumber WHERE %4) F"
                          " INNER JOIN RoomNights N ON N.DateStamp >= F.Arr AND N.DateStamp <= F.Dep"
                          " AND (N.DateStamp < F.Dep OR F.Arr = F.Dep)"
                          " WHERE F.TypeNumber IS NOT NULL GROUP BY N.DateStamp, F.TypeNumber"
                          " ON CONFLICT (DateStamp, RoomTypeNumber) DO UPDATE SET %5")
        .arg(Figures().join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")),
             lineFigures.join(QStringLiteral(", ")), AFilter, updates.join(QStringLiteral(", ")), ALines, ALinks);
}

// The lines a row change of a table touches, by the old or new row's key.
struct TWatchedTable {
    QString Table;
    QString Columns; // the columns whose change moves a line's figures
    QString Lines;   // the filter of the lines of one row, with %1 for OLD or NEW
    QString HeadRow; // the condition that the row links a head row, %1 as above
    // Each row of the table is one line's or one link's own: on PostgreSQL a
    // statement's rows are counted together, from the statement's old and new rows.
    bool OwnRows = false;
};

const std::vector<TWatchedTable>& WatchedTables()
{
    // The columns must include whatever ChangeSQL reads from the table, keys too; otherwise a row
    // trigger does not fire for that update and the totals go stale. Rooms is watched because a
    // room's type decides where its lines count. One row of Reservations or Rooms can stand behind
    // many lines, hence no OwnRows there.
    static const std::vector<TWatchedTable> tables{
        {QStringLiteral("ReservationRoomline"),
         QStringLiteral("LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, BookedTypeNumber, RoomNumber, Price,"
                        " Adults, Children1, Children2"),
         QStringLiteral("L.LINENUMBER = %1.LINENUMBER"), QString(), true},
        {QStringLiteral("ReservationRoomLineXTab"), QStringLiteral("LINENUMBER, ReferenceNumber, GuestNumber"),
         QStringLiteral("(X.LINENUMBER = %1.LINENUMBER AND X.ReferenceNumber = %1.ReferenceNumber)"),
         QStringLiteral("%1.GuestNumber = 0"), true},
        {QStringLiteral("Reservations"), QStringLiteral("ReferenceNumber, GuestNumber, Status"),
         QStringLiteral("X.ReferenceNumber = %1.ReferenceNumber"), QStringLiteral("%1.GuestNumber = 0")},
        {QStringLiteral("Rooms"), QStringLiteral("RoomNumber, RoomTypeNumber"),
         QStringLiteral("L.RoomNumber = %1.RoomNumber"), QString()}};
    return tables;
}

// One trigger: its event, time, the rows it reads and its sign.
struct TTrigger {
    QString Name;
    QString Event;
    bool Before;
    QString Filter;
    QString When;
};

// Gives a before and an after trigger for each event, both with the same filter, so that the lines
// taken off are the ones put back. An insert needs the pair too: links may exist before their
// reservation row, and then their lines already count with status 9 until the row brings its own.
std::vector<TTrigger> Triggers(const TWatchedTable& ATable)
{
    const auto lines = [&](const char* ARow) { return ATable.Lines.arg(QLatin1String(ARow)); };
    const auto head = [&](const char* ARow) { return ATable.HeadRow.arg(QLatin1String(ARow)); };
    // An update can change the key itself. When a room is renumbered from 101 to 102, the lines of
    // both numbers leave the totals before the change and return after it, each with the type it
    // then finds.
    const QString both = QStringLiteral("(%1 OR %2)").arg(lines("OLD"), lines("NEW"));
    const QString headBoth = ATable.HeadRow.isEmpty() ? QString()
                                                      : QStringLiteral("%1 OR %2").arg(head("OLD"), head("NEW"));
    // The trigger's event: a change of one of the columns.
    const QString update = QStringLiteral("%1 OF %2").arg(QLatin1String("UPDATE"), ATable.Columns);
    std::vector<TTrigger> triggers;
    for (const bool before : {true, false}) {
        const QString time = before ? QStringLiteral("Before") : QStringLiteral("After");
        const QString name = QStringLiteral("RoomNightCounts_%1_%2").arg(ATable.Table, time);
        triggers.push_back({name + QStringLiteral("Insert"), QStringLiteral("INSERT"), before, lines("NEW"),
                            ATable.HeadRow.isEmpty() ? QString() : head("NEW")});
        triggers.push_back({name + QStringLiteral("Update"), update, before, both, headBoth});
        triggers.push_back({name + QStringLiteral("Delete"), QStringLiteral("DELETE"), before, lines("OLD"),
                            ATable.HeadRow.isEmpty() ? QString() : head("OLD")});
    }
    return triggers;
}

// On PostgreSQL the lines' and links' own rows: after each statement its old rows'
// figures go and its new rows' come, in one statement each however many rows it
// wrote (the other tables are as they were).
void CreateStatementTriggers(TDbState& AState, const TWatchedTable& ATable)
{
    const bool lines = ATable.Table == QLatin1String("ReservationRoomline");
    // The statement's rows take the place of the changed table, and the other table is read as it
    // stands. So a line and its link can go in either order: the first delete takes the figures
    // off, the second finds nothing to join.
    const auto change = [&](int ASign, const char* ARows) {
        const QString rows = QLatin1String(ARows);
        return lines ? ChangeSQL(ASign, QStringLiteral("1 = 1"), rows) + QStringLiteral("; ")
                     : ChangeSQL(ASign, QStringLiteral("1 = 1"), QStringLiteral("ReservationRoomline"), rows)
                           + QStringLiteral("; ");
    };
    struct TEvent {
        const char* Event;
        const char* Referencing;
        QString Body;
    } events[] = {{"INSERT", "NEW TABLE AS NewRows", change(1, "NewRows")},
                  {"UPDATE", "OLD TABLE AS OldRows NEW TABLE AS NewRows", change(-1, "OldRows") + change(1, "NewRows")},
                  {"DELETE", "OLD TABLE AS OldRows", change(-1, "OldRows")}};
    for (const TEvent& e : events) {
        const QString name = QStringLiteral("RoomNightCounts_%1_%2").arg(ATable.Table, QLatin1String(e.Event));
        AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/CREATE OR REPLACE FUNCTION %1_Rows() RETURNS"
                                      " trigger LANGUAGE plpgsql AS $body$BEGIN %2RETURN NULL; END$body$")
                           .arg(name, e.Body));
        AState.Execute(
            QStringLiteral("/*TRoomNightCounts.Install*/DROP TRIGGER IF EXISTS %1 ON %2").arg(name, ATable.Table));
        // PostgreSQL allows no column list on a trigger with transition tables, so this one fires
        // on updates of other columns as well. The old and new figures of such rows cancel each
        // other out.
        AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/CREATE TRIGGER %1 AFTER %2 ON %3 REFERENCING %4"
                                      " FOR EACH STATEMENT EXECUTE FUNCTION %1_Rows()")
                           .arg(name, QLatin1String(e.Event), ATable.Table, QLatin1String(e.Referencing)));
    }
}

void CreateTriggers(TDbState& AState)
{
    const bool pg = AState.Dialect().Provider() == TDbProvider::PostgreSQL;
    for (const TWatchedTable& table : WatchedTables()) {
        if (pg && table.OwnRows) {
            CreateStatementTriggers(AState, table);
            continue;
        }
        for (const TTrigger& t : Triggers(table)) {
            // Before a change the lines' old figures go, after it their new ones come.
            const QString change = ChangeSQL(t.Before ? -1 : 1, t.Filter);
            const QString when = t.When.isEmpty() ? QString() : QStringLiteral(" WHEN (%1)").arg(t.When);
            const QString head = QStringLiteral("%1 %2 ON %3")
                                     .arg(t.Before ? QStringLiteral("BEFORE") : QStringLiteral("AFTER"), t.Event,
                                          table.Table);
            if (pg) {
                // A before trigger that returns null makes PostgreSQL skip the row's change. NEW
                // is null on a delete, so OLD is returned there.
                const QString row = t.Event == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
                AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/CREATE OR REPLACE FUNCTION %1_Row() RETURNS"
                                              " trigger LANGUAGE plpgsql AS $body$BEGIN %2; RETURN %3; END$body$")
                                   .arg(t.Name, change, row));
                AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/DROP TRIGGER IF EXISTS %1 ON %2")
                                   .arg(t.Name, table.Table));
                AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/CREATE TRIGGER %1 %2 FOR EACH ROW%3"
                                              " EXECUTE FUNCTION %1_Row()")
                                   .arg(t.Name, head, when));
            } else {
                // SQLite keeps the statement in the trigger itself and cannot replace a trigger in
                // place, so a repeated install drops it first.
                AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/DROP TRIGGER IF EXISTS %1").arg(t.Name));
                AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/CREATE TRIGGER %1 %2 FOR EACH ROW%3"
                                              " BEGIN %4; END")
                                   .arg(t.Name, head, when, change));
            }
        }
    }
}

void FillNights(TDbState& AState)
{
    AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/DELETE FROM RoomNights"));
    QStringList values;
    for (QDate night = kFirstNight; night <= kLastNight; night = night.addDays(1)) {
        values << QStringLiteral("('%1')").arg(night.toString(QStringLiteral("yyyyMMdd")));
        // Writes 1000 nights per statement; the test for the last night sends the incomplete final
        // batch, here 525 of the 36525 nights.
        if (values.size() == 1000 || night == kLastNight) {
            AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/INSERT INTO RoomNights (DateStamp) VALUES ")
                           + values.join(QStringLiteral(", ")));
            values.clear();
        }
    }
}

} // namespace

bool TRoomNightCounts::Covers(const QDate& AFirst, const QDate& ALast)
{
    return AFirst >= kFirstNight && ALast <= kLastNight;
}

bool TRoomNightCounts::Installed(TDbState& AState)
{
    // The last trigger that CreateTriggers makes, RoomNightCounts_Rooms_AfterDelete, stands for
    // the whole set. This holds only while the last watched table has row triggers on both
    // databases: for a table with OwnRows, PostgreSQL would have no trigger of this name.
    const QString name = Triggers(WatchedTables().back()).back().Name;
    TBaseQuery q(&AState);
    // PostgreSQL folds unquoted names to lower case, SQLite keeps them as written.
    q.SetCommand(AState.Dialect().Provider() == TDbProvider::PostgreSQL
                     ? QStringLiteral("/*TRoomNightCounts.Installed*/SELECT COUNT(*) FROM pg_trigger"
                                      " WHERE tgname = LOWER(:Name)")
                     : QStringLiteral("/*TRoomNightCounts.Installed*/SELECT COUNT(*) FROM sqlite_master"
                                      " WHERE type = 'trigger' AND name = :Name"));
    q.CommandParams().Set(QStringLiteral("Name"), name);
    q.Open();
    return q.FieldValue(0).toInt() > 0;
}

void TRoomNightCounts::Install(TDbState& AState)
{
    TDatabaseSchema::CreateTables(&AState, {QStringLiteral("RoomNights"), QStringLiteral("RoomNightCounts")});
    // The head rows' lines are found by their reservation when its status changes.
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_ReservationRoomLineXTab_Reference"),
                             QStringLiteral("ReservationRoomLineXTab"),
                             QStringLiteral("ReferenceNumber;GuestNumber;LINENUMBER"));
    // The nights must be there before the count below, since a line joined to an empty RoomNights
    // adds nothing.
    FillNights(AState);
    CreateTriggers(AState);
    // Emptied first, because the count adds to the rows it finds: without this a second install
    // would double the totals. It also clears whatever the triggers have added so far, as those
    // lines are counted again here.
    AState.Execute(QStringLiteral("/*TRoomNightCounts.Install*/DELETE FROM RoomNightCounts"));
    AState.Execute(ChangeSQL(1, QStringLiteral("1 = 1")));
}

} // namespace vendrix
