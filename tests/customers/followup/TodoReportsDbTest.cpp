// The to-do reports' statements on a small fixture: the date choices, the room
// owner filter, the reservation type join, the cleaning room checks and lists,
// and the log statistics counted again from the rows the test wrote.

#include "FollowUpFixture.h"
#include "customers/followup/FollowUpFX.h"
#include "data/sets/BaseQuery.h"

#include <QMap>

namespace vendrix {

namespace {

class TodoReports : public TFollowUpTest {
protected:
    void SetUp() override
    {
        TFollowUpTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("TodoReports.Create"));
            TDatabaseSchema::CreateTables(work.State(), {QStringLiteral("ReservationMain"), QStringLiteral("Personel"),
                                                         QStringLiteral("ReservationAddress"),
                                                         QStringLiteral("ReservationAddressXTab"),
                                                         QStringLiteral("Rooms"), QStringLiteral("ReservationRoomline"),
                                                         QStringLiteral("Transactions"), QStringLiteral("Countries")});
            work.Commit();
        }
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType) VALUES (100, 0)");
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType) VALUES (200, 7)");
        for (const auto& [number, code] : {std::pair{11, "ANNE"}, {12, "BO"}})
            db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                                   " VALUES (%1, '%2', 'F', 'L', 'x')")
                        .arg(number)
                        .arg(QLatin1String(code)));
        // Rooms 1 and 2 (numbered 101 and 102) belong to customer 900; line 7
        // books room 1, line 9 room 2.
        for (int room : {1, 2})
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, CustomerNumber) VALUES (%1, %2, 900)")
                        .arg(room)
                        .arg(100 + room));
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, RoomNumber, NumberOfRooms, ArrivalDate, DepartureDate)"
                " VALUES (7, 1, 1, '20260610', '20260612')");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, RoomNumber, NumberOfRooms, ArrivalDate, DepartureDate)"
                " VALUES (9, 2, 1, '20260610', '20260612')");
    }
    // A follow-up of the signed-in user.
    int Todo(const TRow& ARow)
    {
        const int number = Add(ARow);
        LinkUser(number, kSignedIn);
        return number;
    }
    // The guest's address of type 1, linked to the customer.
    void GuestAddress(int AReference, int AGuest, int ALink)
    {
        const int address = AReference * 10 + AGuest;
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, LINK) VALUES (%1, 'N', %2)")
                    .arg(address)
                    .arg(ALink));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                               " REFERENCENUMBER) VALUES (%1, 1, %2, %3)")
                    .arg(address)
                    .arg(AGuest)
                    .arg(AReference));
    }
    QList<int> Listed(TBaseQuery& AQuery, const char* AField = "FollowUpNumber")
    {
        AQuery.Open();
        QList<int> numbers;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            numbers << AQuery.FieldByName(QString::fromLatin1(AField)).toInt();
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    QList<int> Report(const TTodoReportSelect& ASelect)
    {
        TBaseQuery q;
        TFollowUPFX::SelectTodoReports(q, ASelect);
        return Listed(q);
    }
    QDateTime At(int ADay, int AHour = 0) { return QDateTime(QDate(2026, 6, ADay), QTime(AHour, 0)); }
};

TEST_F(TodoReports, TheDateChoiceUntilReadsTheFromDateOnly)
{
    const int early = Todo({.Due = At(8)});
    const int onDay = Todo({.Due = At(10)});
    const int later = Todo({.Due = At(10, 15)});
    const int after = Todo({.Due = At(12)});
    const struct {
        const char* Why;
        TFollowUpShowState Show;
        QDate From;
        QDate To;
        QList<int> Listed;
    } cases[] = {
        {"until the from day, the to date before it unread",
         fussUntil,
         At(10).date(),
         At(8).date(),
         {early, onDay, later}},
        {"until with no to date", fussUntil, At(10).date(), {}, {early, onDay, later}},
        {"the period, both days whole", fussDate, At(9).date(), At(12).date(), {onDay, later, after}},
        {"the one day", fussDate, At(10).date(), At(10).date(), {onDay, later}},
        {"any day", fussAll, {}, {}, {early, onDay, later, after}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TTodoReportSelect select;
        select.ShowState = c.Show;
        select.FromDate = c.From;
        select.ToDate = c.To;
        EXPECT_EQ(Report(select), c.Listed);
    }
}

TEST_F(TodoReports, TheRoomOwnerFilterAndTheReservationTypesChooseTheReservations)
{
    // 100/0 on room 1 is the owner's own stay; 200/0 on room 2 another customer's;
    // 100/1 on room 1 has no linked customer; one to-do has no reservation.
    GuestAddress(100, 0, 900);
    GuestAddress(200, 0, 901);
    const int owner = Todo({});
    LinkGuest(owner, 100, 0);
    const int other = Todo({});
    LinkGuest(other, 200, 0);
    const int unlinked = Todo({});
    LinkGuest(unlinked, 100, 1);
    const int none = Todo({.Type = int(futInternal)});
    const struct {
        const char* Why;
        TReportOwnerReservation Owner;
        TReservationTypeSet Types;
        QList<int> Listed;
    } cases[] = {
        {"every reservation and none", rorIncluded, {}, {owner, other, unlinked, none}},
        {"the owners' own stays", rorOnly, {}, {owner}},
        {"all others, a guest without customer too", rorExcluded, {}, {other, unlinked}},
        {"a type set drops the to-do without reservation", rorIncluded, {rtSingle}, {owner, unlinked}},
        {"the other type", rorIncluded, {rtOther2}, {other}},
        {"both", rorIncluded, {rtSingle, rtOther2}, {owner, other, unlinked}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TTodoReportSelect select;
        select.OwnerReservation = c.Owner;
        select.ReservationTypes = c.Types;
        EXPECT_EQ(Report(select), c.Listed);
    }
    TTodoReportSelect typed;
    typed.Types = {futInternal};
    typed.UserIdCSV = QStringLiteral("11, x;1");
    EXPECT_EQ(Report(typed), QList<int>{none}) << "a list item that is no number is left out";
}

TEST_F(TodoReports, TheCleaningReportsListTheRoomChecksOfTheirRooms)
{
    const int master = Todo({.Type = int(futCleaning), .Note = QStringLiteral("Master")});
    const int sub1 = Todo({.Type = int(futCleaning), .Note = QStringLiteral("Room 101")});
    const int sub2 = Todo({.Type = int(futCleaning), .State = int(fusDone), .Note = QStringLiteral("Room 102")});
    const int shared = Todo({.Type = int(futInternal)});
    for (const auto& [followUp, room] : {std::pair{master, 1}, {master, 2}, {sub1, 1}, {sub2, 2}})
        db.Exec(QStringLiteral("INSERT INTO FollowupRoomsXtab (FK_FollowupNumber, FK_RoomNumber) VALUES (%1, %2)")
                    .arg(followUp)
                    .arg(room));
    for (int sub : {sub1, sub2})
        db.Exec(QStringLiteral("INSERT INTO FollowupFollowupXTab (FK_FollowupNumber, FK_FollowupNumberSub)"
                               " VALUES (%1, %2)")
                    .arg(master)
                    .arg(sub));
    const QDate day = At(10).date();
    const struct {
        const char* Why;
        QString Rooms;
        TFollowUpStateSet States;
        QList<int> Listed;
    } maintenance[] = {
        {"every room check, never the master", {}, {}, {sub1, sub2}},
        {"of one room", QStringLiteral("2"), {}, {sub2}},
        {"of the open ones", {}, {fusNew}, {sub1}},
    };
    for (const auto& c : maintenance) {
        SCOPED_TRACE(c.Why);
        TBaseQuery q;
        TFollowUPFX::SelectForMaintenanceReport(q, day, day, fussDate, QStringLiteral("1"), {}, c.Rooms, ynUndefined,
                                                c.States, smRoomNumber);
        EXPECT_EQ(Listed(q), c.Listed);
    }
    {
        TBaseQuery q;
        TFollowUPFX::SelectForMaintenanceReport(q, day, day, fussUntil, {}, {}, {}, ynUndefined, {}, smRoomNumber);
        EXPECT_EQ(Listed(q, "Number"), (QList<int>{101, 102})) << "each check with its room";
    }
    TTodoReportSelect cleaning;
    cleaning.Types = {futCleaning, futInternal};
    EXPECT_EQ(Report(cleaning), (QList<int>{master, master, shared})) << "the master once per room, no sub-to-do";

    const struct {
        const char* Why;
        QString Rooms;
        TCleaningDateMode Mode;
        int Master;
        QList<int> Details;
        QList<int> Masters;
    } lists[] = {
        {"an empty room list", {}, cdmNone, -1, {}, {}},
        {"both rooms", QStringLiteral("1,2"), cdmDate, -1, {sub1, sub2}, {master, master}},
        {"one room of the master", QStringLiteral("2"), cdmUntil, master, {sub2}, {master}},
        {"another master", QStringLiteral("1,2"), cdmNone, sub1, {}, {master, master}},
        {"after the day", QStringLiteral("1,2"), cdmFuture, -1, {}, {}},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.Why);
        TBaseQuery details;
        TFollowUPFX::SelectSelectFieldsDetail(details, c.Rooms, day, c.Mode, c.Master);
        EXPECT_EQ(Listed(details), c.Details);
        TBaseQuery masters;
        TFollowUPFX::SelectSelectFieldsMaster(masters, c.Rooms, kSignedIn, day, c.Mode);
        EXPECT_EQ(Listed(masters), c.Masters);
    }
}

TEST_F(TodoReports, TheLogStatisticsCountTheEntriesPerHotelAndSubType)
{
    struct TEntry {
        int Type;
        int Hotel;
        int SubType2;
        int Day;
    };
    const TEntry entries[] = {
        {int(futLogReservation), 1, int(fst2Checkin), 10}, {int(futLogReservation), 1, int(fst2Checkin), 11},
        {int(futLogCustomer), 1, int(fst2SMSSend), 11},    {int(futErrorLog), 2, int(fst2Checkin), 12},
        {int(futInternal), 1, int(fst2Checkin), 10},       {int(futLogReservation), 1, int(fst2Checkin), 13},
        {int(futLogReservation), 3, int(fst2Checkin), 10},
    };
    for (const TEntry& e : entries) {
        const int number = Add({.Type = e.Type, .Due = At(e.Day, 9), .Hotel = e.Hotel});
        db.Exec(
            QStringLiteral("UPDATE FollowUp SET SubType2 = %1 WHERE FollowUpNumber = %2").arg(e.SubType2).arg(number));
    }
    // The recount: log types only, in the period, of the hotels asked for.
    const auto recount = [&](const QList<int>& AHotels, const QList<int>& ASubTypes) {
        QMap<std::pair<int, int>, int> counts;
        for (const TEntry& e : entries)
            if (e.Type >= int(futLogReservation) && e.Type <= int(futLogCustomer) && e.Day <= 12
                && AHotels.contains(e.Hotel) && (ASubTypes.isEmpty() || ASubTypes.contains(e.SubType2)))
                ++counts[{e.Hotel * 10, e.SubType2}];
        QStringList rows;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            rows << QStringLiteral("%1/%2:%3").arg(it.key().first).arg(it.key().second).arg(it.value());
        return rows;
    };
    const auto rows = [&](TBaseQuery& AQuery) {
        AQuery.Open();
        QStringList out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out << QStringLiteral("%1/%2:%3")
                       .arg(AQuery.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt())
                       .arg(AQuery.FieldByName(QStringLiteral("SubType2")).toInt())
                       .arg(AQuery.FieldByName(QStringLiteral("EntryCount")).toInt());
        return out;
    };
    {
        TBaseQuery q;
        TFollowUPFX::SelectForVeskStatistic(q, QStringLiteral("10,20"), At(10).date(), At(12).date());
        EXPECT_EQ(rows(q), recount({1, 2}, {}));
    }
    {
        TBaseQuery q;
        TFollowUPFX::SelectForVeskStatisticSpecified(q, QString(), QString::number(int(fst2Checkin)), At(10).date(),
                                                     At(12).date());
        EXPECT_EQ(rows(q), recount({1, 2, 3}, {int(fst2Checkin)})) << "every hotel";
    }
}

} // namespace

} // namespace vendrix
