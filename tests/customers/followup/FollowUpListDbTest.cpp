// The to-do list's statement over one fixture, and the follow-up clean-ups: what
// each filter lets through, what a row shows of its guest, customer and hotel,
// and which old rows the clean-ups take with their links; the contacts grid's
// list of a guest's follow-ups and the guest's last change.

#include "FollowUpFixture.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpLinksFX.h"
#include "data/sets/BaseQuery.h"

#include <map>

namespace vendrix {

namespace {

QDateTime At(int AMonth, int ADay, int AHour = 0)
{
    return QDateTime(QDate(2026, AMonth, ADay), QTime(AHour, 0));
}

// Adds what the list joins to a follow-up: booking type, segment, user codes, addresses and a
// customer. It also remembers a name for each follow-up, so expectations can be written with words
// instead of numbers.
class FollowUpStoreList : public TFollowUpTest {
protected:
    void SetUp() override
    {
        // Has to come first: the UPDATE of Reservations below changes a row that the base class
        // inserts.
        TFollowUpTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("FollowUpStoreList.Create"));
            TDatabaseSchema::CreateTables(work.State(),
                                          {QStringLiteral("ReservationMain"), QStringLiteral("Segments"),
                                           QStringLiteral("Personel"), QStringLiteral("ReservationAddress"),
                                           QStringLiteral("ReservationAddressXTab")});
            work.Commit();
        }
        // Reservation 100 is a single booking, 200 a group.
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType) VALUES (100, 0)");
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType) VALUES (200, 1)");
        db.Exec("INSERT INTO Segments (Text) VALUES ('Leisure')");
        // The segment's number is given by the database, so it is read back and not assumed. Guest
        // 1 alone gets the arrival date and the segment.
        db.Exec(QStringLiteral("UPDATE Reservations SET ArrivalDate = '20260612', MARKETSEGMENT = %1"
                               " WHERE ReferenceNumber = 100 AND GuestNumber = 1")
                    .arg(Scalar(QStringLiteral("SELECT MAX(Number) FROM Segments"))));
        // The lists show these codes in place of the user numbers, for example BO for a follow-up
        // created by 12.
        for (const auto& [number, code] : {std::pair{11, "ANNE"}, {12, "BO"}, {13, "CARL"}})
            db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                                   " VALUES (%1, '%2', 'F', 'L', 'x')")
                        .arg(number)
                        .arg(QLatin1String(code)));
        // Guest 100/1: a guest address and a company address.
        for (const auto& [address, type, first, last, phone] :
             {std::tuple{1, 1, " Jane ", "Doe", "111"}, {2, 2, "", "Acme Ltd", "222"}}) {
            // The blanks around Jane and the missing first name of Acme Ltd are there on purpose:
            // the list has to answer "Jane Doe" and "Acme Ltd", without stray blanks.
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, FIRSTNAME, LASTNAME, PHONE)"
                                   " VALUES (%1, '%2', '%3', '%4')")
                        .arg(address)
                        .arg(QLatin1String(first), QLatin1String(last), QLatin1String(phone)));
            // Type 1 feeds the guest columns of the list and type 2 the company columns. No agency
            // address is written, so that name stays empty.
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber,"
                                   " GUESTNUMBER, REFERENCENUMBER) VALUES (%1, %2, 1, 100)")
                        .arg(address)
                        .arg(type));
        }
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FIRSTNAME, LASTNAME,"
                               " PHONENUMBER) VALUES (%1, 1, 'Carl', 'Customer', '555')")
                    .arg(kCustomer));
    }

    // A follow-up of user 11 unless said otherwise.
    int Todo(const char* AName, int AType, int AState, const QDateTime& ADue, int AHotel = 1,
             std::initializer_list<int> AUsers = {kSignedIn})
    {
        // The name is stored as the note too, but the tests find it again by number through
        // FNames.
        const int number = Add({AType, AState, ADue, AHotel, QString::fromLatin1(AName)});
        for (const int user : AUsers)
            LinkUser(number, user);
        FNames[number] = QString::fromLatin1(AName);
        return number;
    }

    // Runs the statement and answers the names in the order of the rows, so comparing two lists
    // checks the sorting together with the filters.
    QStringList List(const TFollowUpSelectRec& ARec, TFollowUpTypeSet ATypes, bool ACancelledDeposits = false,
                     bool ACancelledTasks = false,
                     TReservationTypeSet AReservationTypes = TReservationTypeSet{rtSingle, rtGroup})
    {
        TBaseQuery q;
        // This only prepares the query; the rows are read after Open.
        TFollowUPFX::SelectByRecord(q, ARec, ATypes, ACancelledDeposits, ACancelledTasks, AReservationTypes);
        q.Open();
        QStringList names;
        for (q.First(); !q.Eof(); q.Next())
            names << FNames[q.FieldByName(QStringLiteral("FollowUpNumber")).toInt()];
        return names;
    }

    std::map<int, QString> FNames;
};

// The expected lists run by state and, within a state, by due time. That is why "group", state 2
// and due on the 7th, stands before "done", state 3 and due on the 9th, and "tomorrow" with state
// 0 comes first.
TEST_F(FollowUpStoreList, TheToDoListLetsThroughWhatItsFiltersSay)
{
    const int single = Todo("single", 1, 1, At(6, 10, 10));
    LinkGuest(single, 100, 1);
    Todo("internal", 3, 1, At(6, 10, 9));
    // Done, but on a reservation, so it passes the booking type filters and drops out where done
    // ones are excluded.
    LinkGuest(Todo("done", 1, 3, At(6, 9)), 100, 2);
    // States 4 and 5 stay hidden unless the two flags for cancelled deposits and tasks are set.
    // Neither has a reservation.
    Todo("withdrawn", 1, 4, At(6, 9));
    Todo("cancelled", 1, 5, At(6, 9));
    // Both are of the cleaning type and equal in state and due time. What keeps "sub" out of the
    // list is its row as a sub in FollowupFollowupXTab.
    const int master = Todo("master", 19, 1, At(6, 8));
    const int sub = Todo("sub", 19, 1, At(6, 8));
    db.Exec(QStringLiteral("INSERT INTO FollowupFollowupXTab (FK_FollowupNumber, FK_FollowupNumberSub) VALUES (%1, %2)")
                .arg(master)
                .arg(sub));
    // Linked to user 12 alone, so it appears just in the case that shows every user's follow-ups.
    Todo("bo's", 1, 1, At(6, 10), 1, {12});
    LinkGuest(Todo("group", 1, 2, At(6, 7)), 200, 0);
    // The one follow-up of hotel 2, and the one due after the show date. It has no reservation,
    // and still passes when booking types are asked for.
    Todo("tomorrow", 1, 0, At(6, 11), 2);

    // The starting point of the cases. With fussAll the show date has no effect, which is why
    // "tomorrow" is listed for 2026-06-10.
    TFollowUpSelectRec mine;
    mine.UserIDNumber = kSignedIn;
    mine.ShowState = fussAll;
    mine.ShowDate = QDate(2026, 6, 10);
    // Works on a copy of mine, so a change made for one case does not reach the next.
    const auto with = [&](auto AChange) {
        TFollowUpSelectRec rec = mine;
        AChange(rec);
        return rec;
    };
    // The reservation types apply to follow-ups that have a reservation: {rtSingle} drops "group"
    // but keeps "tomorrow", which has none. An empty set turns it round and leaves just those
    // without a reservation.
    const struct {
        const char* Why;
        TFollowUpSelectRec Rec;
        TFollowUpTypeSet Types;
        bool CancelledDeposits;
        bool CancelledTasks;
        TReservationTypeSet ReservationTypes;
        QStringList Expected;
    } cases[] = {
        {"an empty type set lists reservation to-dos",
         mine,
         {},
         false,
         false,
         {rtSingle, rtGroup},
         {"tomorrow", "single", "group", "done"}},
        {"done ones only, whatever the show flags",
         with([](auto& r) { r.FollowUpState = fusDone; }),
         {futReservation},
         true,
         true,
         {rtSingle, rtGroup},
         {"done"}},
        {"the cancelled deposits and tasks when shown",
         mine,
         {futReservation},
         true,
         true,
         {rtSingle, rtGroup},
         {"tomorrow", "single", "group", "done", "withdrawn", "cancelled"}},
        {"done ones excluded",
         with([](auto& r) { r.ExcludeDone = true; }),
         {futReservation},
         false,
         false,
         {rtSingle, rtGroup},
         {"tomorrow", "single", "group"}},
        {"no reservation type: follow-ups without a reservation",
         mine,
         {futReservation, futInternal},
         false,
         false,
         {},
         {"tomorrow", "internal"}},
        {"single bookings only", mine, {futReservation}, false, false, {rtSingle}, {"tomorrow", "single", "done"}},
        {"cleaning: the master, not its sub", mine, {futCleaning}, false, false, {rtSingle}, {"master"}},
        {"up to the show date",
         with([](auto& r) { r.ShowState = fussUntil; }),
         {futReservation},
         false,
         false,
         {rtSingle, rtGroup},
         {"single", "group", "done"}},
        {"on the show date, any hour",
         with([](auto& r) { r.ShowState = fussDate; }),
         {futReservation, futInternal},
         false,
         false,
         {rtSingle, rtGroup},
         {"internal", "single"}},
        {"every user's",
         with([](auto& r) { r.ShowAllUsers = true; }),
         {futReservation},
         false,
         false,
         {rtSingle, rtGroup},
         {"tomorrow", "bo's", "single", "group", "done"}},
        {"one hotel of several in one database",
         with([](auto& r) {
             // The hotel number filters only together with this booking type. The next case sets
             // hotel 2 without it and gets the follow-ups of hotel 1 as well.
             r.CentralBookingType = cotMPMS;
             r.HotelNumber = 2;
         }),
         {futReservation},
         false,
         false,
         {rtSingle, rtGroup},
         {"tomorrow"}},
        {"a hotel without several in one database",
         with([](auto& r) { r.HotelNumber = 2; }),
         {futReservation},
         false,
         false,
         {rtSingle, rtGroup},
         {"tomorrow", "single", "group", "done"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(List(c.Rec, c.Types, c.CancelledDeposits, c.CancelledTasks, c.ReservationTypes), c.Expected) << c.Why;
}

// One follow-up is tied to a guest and the other to a customer. Name and Phone have to be filled
// from the right source in each case.
TEST_F(FollowUpStoreList, ARowShowsItsGuestItsCustomerAndItsHotel)
{
    const int guest = Todo("guest", 1, 1, At(6, 10));
    LinkGuest(guest, 100, 1);
    // Shownname 2 makes Name and Phone come from the company address, Acme Ltd and 222, while
    // GuestName and GuestPhone still show Jane Doe and 111. Creator and completer differ, so
    // swapped user joins would be noticed.
    db.Exec(QStringLiteral("UPDATE FollowUp SET Shownname = 2, CreatedBy = 12, CompletedBy = 13"
                           " WHERE FollowUpNumber = %1")
                .arg(guest));
    db.Exec("INSERT INTO Image (Picture) VALUES ('x')");
    db.Exec(QStringLiteral("INSERT INTO ImageXTab (FKFollowupNumber, FKImageId) VALUES (%1, %2)")
                .arg(guest)
                .arg(Scalar(QStringLiteral("SELECT MAX(Id) FROM Image"))));
    // No guest is linked, so the name has to come from the customer. Hotel 2 sets it apart from
    // the other row's hotel.
    const int customer = Todo("customer", 2, 1, At(6, 10), 2);
    db.Exec(QStringLiteral("INSERT INTO CustomerXTABFollowUP (CustomerNumber, FollowupNumber) VALUES (%1, %2)")
                .arg(kCustomer)
                .arg(customer));

    TFollowUpSelectRec rec;
    rec.UserIDNumber = kSignedIn;
    TBaseQuery q;
    TFollowUPFX::SelectByRecord(q, rec, {futReservation, futCustomer}, false, false, {rtSingle});
    q.Open();
    // Values by follow-up number and then by column name, which makes the checks independent of
    // the row order.
    std::map<int, std::map<QString, QString>> rows;
    const QStringList columns = {"Name",        "Phone",           "GuestName",         "GuestPhone",     "CompanyName",
                                 "AgencyName",  "CustomerNumber",  "HotelName",         "PicExists",      "ArrivalDate",
                                 "SegmentName", "CreatedByIdCode", "CompletedByIdCode", "ReferenceNumber"};
    for (q.First(); !q.Eof(); q.Next())
        for (const QString& column : columns) {
            const QVariant value = q.FieldByName(column);
            // A null is written as "<null>" so that it differs from an empty text: the guest row
            // has a null CustomerNumber but an empty AgencyName.
            rows[q.FieldByName(QStringLiteral("FollowUpNumber")).toInt()][column] = value.isNull()
                                                                                        ? QStringLiteral("<null>")
                                                                                        : value.toString();
        }
    // Stops here if a row is missing; rows[customer] would otherwise create an empty entry and
    // give a string of misleading failures.
    ASSERT_EQ(rows.size(), 2u);
    const std::map<QString, QString> expectedGuest = {{"Name", "Acme Ltd"},
                                                      {"Phone", "222"},
                                                      {"GuestName", "Jane Doe"},
                                                      {"GuestPhone", "111"},
                                                      {"CompanyName", "Acme Ltd"},
                                                      {"AgencyName", ""},
                                                      {"CustomerNumber", "<null>"},
                                                      {"HotelName", "Hotel 1"},
                                                      {"PicExists", "1"},
                                                      {"ArrivalDate", "20260612"},
                                                      {"SegmentName", "Leisure"},
                                                      {"CreatedByIdCode", "BO"},
                                                      {"CompletedByIdCode", "CARL"},
                                                      {"ReferenceNumber", "100"}};
    // The maps are compared whole, so a column added to columns needs a value in expectedGuest
    // too.
    EXPECT_EQ(rows[guest], expectedGuest);
    EXPECT_EQ(rows[customer]["Name"], QStringLiteral("Carl Customer"));
    EXPECT_EQ(rows[customer]["Phone"], QStringLiteral("555"));
    EXPECT_EQ(rows[customer]["CustomerNumber"], QString::number(kCustomer));
    EXPECT_EQ(rows[customer]["HotelName"], QStringLiteral("Hotel 2"));
    EXPECT_EQ(rows[customer]["PicExists"], QStringLiteral("0"));

    // The compared date is one of the row's own date columns, never other text.
    rec.DateField = QStringLiteral("Date) OR (1 = 1");
    // The exception has to come from building the statement already; the query is not opened here.
    EXPECT_THROW(TFollowUPFX::SelectByRecord(q, rec, {futReservation}, false, false, {rtSingle}), std::exception);
    // Three accepted spellings: with the table in front, in square brackets, and in lower case.
    for (const char* field : {"FollowUp.CompletedDate", "[Date]", "createddate"}) {
        rec.DateField = QLatin1String(field);
        EXPECT_NO_THROW(TFollowUPFX::SelectByRecord(q, rec, {futReservation}, false, false, {rtSingle})) << field;
    }
}

// Two clean-ups with different limits: cleaning to-dos go as soon as their day is past, log
// entries after two years. In both a row must be done, and its links have to go with it.
TEST_F(FollowUpStoreList, TheCleanUpsTakeOnlyOldDoneRowsWithTheirLinks)
{
    // Cleaning: a done master of a past day with two subs, one done today, one open.
    const int oldMaster = Todo("old master", 19, 3, At(6, 9, 15));
    // Sub 1 is still open and goes all the same, because its master goes. A sub is not judged by
    // its own state.
    const int subs[] = {Todo("sub 1", 19, 1, At(6, 9)), Todo("sub 2", 19, 3, At(6, 9))};
    for (const int sub : subs)
        db.Exec(
            QStringLiteral("INSERT INTO FollowupFollowupXTab (FK_FollowupNumber, FK_FollowupNumberSub) VALUES (%1, %2)")
                .arg(oldMaster)
                .arg(sub));
    // The room hangs on a sub, not on the master, so an empty room table proves that the links of
    // the subs are cleared as well.
    db.Exec(QStringLiteral("INSERT INTO FollowupRoomsXtab (FK_FollowupNumber, FK_RoomNumber) VALUES (%1, 101)")
                .arg(subs[0]));
    // This one is done but due on the business date itself, the next one is long past but open.
    // Each fails one of the two conditions and stays.
    const int today = Todo("today", 19, 3, At(6, 10, 8));
    const int open = Todo("open", 19, 1, At(6, 1));
    // The answer is -1 although three follow-ups are removed, so it cannot be used as a count.
    InWork([](TDbState* AState) { EXPECT_EQ(TFollowUPFX::DeleteCleaningTodo(AState), -1); });
    EXPECT_EQ(Ints(QStringLiteral("SELECT FollowUpNumber FROM FollowUp ORDER BY FollowUpNumber")),
              (QList<int>{today, open}));
    EXPECT_EQ(Rows(QStringLiteral("FollowupFollowupXTab"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(Rows(QStringLiteral("FollowupRoomsXtab"), QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(Rows(QStringLiteral("PersonalFollowUpXTab"), QStringLiteral("1 = 1")), 2);
    // Also works without a state from the caller, and a second run finds nothing left to take.
    EXPECT_EQ(TFollowUPFX::DeleteCleaningTodo(nullptr), -1);

    // Log entries: done ones of types 5 to 7 over two years before 2026-06-10.
    db.Exec("DELETE FROM FollowUp");
    // The links of "today" and "open" are cleared with their follow-ups, so that the row counts
    // below depend on the new rows alone.
    db.Exec("DELETE FROM PersonalFollowUpXTab");
    // The limit is the business date less two years, 2024-06-10 00:00. An entry of 2024-06-09
    // 23:00 lies before it and goes; one exactly on the limit stays.
    const struct {
        int Type;
        int State;
        QDateTime Due;
        bool Goes;
    } rows[] = {
        {5, 3, QDateTime(QDate(2024, 6, 9), QTime(23, 0)), true},
        {6, 3, QDateTime(QDate(2023, 1, 1), QTime(0, 0)), true},
        {7, 3, QDateTime(QDate(2020, 1, 1), QTime(0, 0)), true},
        {5, 3, QDateTime(QDate(2024, 6, 10), QTime(0, 0)), false}, // two years to the day
        {5, 1, QDateTime(QDate(2020, 1, 1), QTime(0, 0)), false},  // not done
        {1, 3, QDateTime(QDate(2020, 1, 1), QTime(0, 0)), false},  // a to-do, not a log entry
    };
    QList<int> stays;
    int links = 0;
    // Each row gets one guest link and one user link, so a row that goes adds 2 to the expected
    // number of links.
    for (const auto& r : rows) {
        const int number = Add({r.Type, r.State, r.Due});
        LinkGuest(number, 100, 0);
        LinkUser(number, kSignedIn);
        if (r.Goes)
            links += 2;
        else
            stays << number;
    }
    // Called without a state. Deleted counts the follow-ups, 3, and TotalRowsAffected counts their
    // links as well: 3 + 6 = 9.
    const TDeleteInfo info = TFollowUPFX::DeleteOldFollowup(nullptr, ppVendrix);
    EXPECT_EQ(info.Deleted, 3);
    EXPECT_EQ(info.TotalRowsAffected, 3 + links);
    EXPECT_EQ(Ints(QStringLiteral("SELECT FollowUpNumber FROM FollowUp ORDER BY FollowUpNumber")), stays);
    // One guest link is left for each follow-up that stays.
    EXPECT_EQ(Rows(QStringLiteral("ReservationFollowUpXTab"), QStringLiteral("1 = 1")), int(stays.size()));
    // A second run has nothing to delete, so the first one left no old entry behind.
    EXPECT_EQ(TFollowUPFX::DeleteOldFollowup(nullptr, ppVendrix).Deleted, 0);
}

TEST_F(FollowUpStoreList, TheContactsGridListsAGuestsFollowUpsByDueDate)
{
    // Guest 100/1: a log entry of hotel 2 by BO, a to-do of a hotel without a
    // hotel customer by CARL, one without a creation time; another guest's fax.
    const int log = Add({5, 3, At(6, 10, 9), 2, QStringLiteral("Changed"), QVariant(), QVariant(), 2});
    // Hotel 9 has just a customer marked as deleted, so the hotel name of this row is expected to
    // be null.
    const int todo = Add({1, 1, At(6, 9), 9, QStringLiteral("Call")});
    const int untimed = Add({1, 1, At(6, 11), 1, QStringLiteral("Later")});
    // Belongs to guest 2, so it must stay out even when its type is asked for.
    const int fax = Add({17, 1, At(6, 9), 1, QStringLiteral("Fax")});
    for (const int number : {log, todo, untimed})
        LinkGuest(number, 100, 1);
    LinkGuest(fax, 100, 2);
    const struct {
        int Number;
        int CreatedBy;
        QDateTime Created;
    } made[] = {{log, 12, QDateTime(QDate(2026, 6, 9), QTime(14, 25, 30))},
                {todo, 13, QDateTime(QDate(2026, 6, 8), QTime(8, 5))},
                {untimed, 11, QDateTime()}};
    // A creation time that is not valid is bound as null. This is how the third follow-up comes to
    // have no creation time.
    for (const auto& m : made)
        db.Exec("UPDATE FollowUp SET CreatedBy = :b, CreatedDate = :c WHERE FollowUpNumber = :n",
                P({{"b", m.CreatedBy},
                   {"c", m.Created.isValid() ? db.Dialect().DateTimeParam(m.Created) : QVariant()},
                   {"n", m.Number}}));
    db.Exec(
        QStringLiteral("UPDATE FollowUp SET ReservationLog = 'Reservations: 100' WHERE FollowUpNumber = %1").arg(log));
    // A deleted hotel customer of hotel 9 names no hotel.
    db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber, MARKASDELETED)"
            " VALUES (90, 9, 'Gone', 7, 1)");

    // Each row becomes one text with its fields in the order of the SELECT, so a moved column
    // changes the result. The guest is fixed to 100/1 and just the types vary.
    const auto grid = [&](TFollowUpTypeSet ATypes) {
        TBaseQuery q;
        TFollowUPFX::SelectForContactsGrid(q, 100, 1, ATypes);
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList row;
            for (int field = 0; field < q.FieldCount(); ++field) {
                const QVariant value = q.FieldValue(field);
                row << (value.isNull() ? QStringLiteral("<null>") : value.toString());
            }
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    };
    {
        // The column order is part of what is checked, since grid reads by position. The names are
        // put in lower case first, so their spelling in the statement does not matter.
        TBaseQuery q;
        TFollowUPFX::SelectForContactsGrid(q, 100, 1, {});
        q.Open();
        QStringList columns;
        for (int field = 0; field < q.FieldCount(); ++field)
            columns << q.FieldDefs(field).Name.toLower();
        EXPECT_EQ(columns, (QStringList{"date", "followupnumber", "reservationlog", "useridcode", "type", "priority",
                                        "state", "note", "hotelname", "subtype"}));
    }
    // The date column joins the day it is due with the time it was created: due 2026-06-10 09:00
    // and created on the 9th at 14:25:30 gives 2026-06-10 14:25:30. Type 5, priority 5 and state 3
    // follow the user code.
    const QString logRow = QStringLiteral("2026-06-10 14:25:30|%1|Reservations: 100|BO|5|5|3|Changed|Hotel 2|2")
                               .arg(log);
    // An empty type set lists every type. The rows run by due date, and the one without a creation
    // time shows midnight.
    EXPECT_EQ(grid({}),
              (QStringList{QStringLiteral("2026-06-09 08:05:00|%1|<null>|CARL|1|5|1|Call|<null>|0").arg(todo), logRow,
                           QStringLiteral("2026-06-11 00:00:00|%1|<null>|ANNE|1|5|1|Later|Hotel 1|0").arg(untimed)}));
    EXPECT_EQ(grid({futLogReservation, futFAX}), QStringList{logRow}) << "the types asked for";
    EXPECT_TRUE(grid({futCleaning}).isEmpty());
}

// The last change is found by follow-up number. Creation and due time of the two rows run against
// their numbers, so a search by either time would pick the wrong one.
TEST_F(FollowUpStoreList, TheLastChangeOfAGuestIsItsNewestFollowUp)
{
    const int older = Add({1, 1, At(6, 12)});
    const int newer = Add({5, 3, At(6, 1)});
    for (const int number : {older, newer})
        LinkGuest(number, 100, 1);
    // The lower number gets the later creation time, the 9th at 10:00, and another user than the
    // follow-up that has to win.
    db.Exec(
        "UPDATE FollowUp SET CreatedBy = :b, CreatedDate = :c WHERE FollowUpNumber = :n",
        P({{"b", 13}, {"c", db.Dialect().DateTimeParam(QDateTime(QDate(2026, 6, 9), QTime(10, 0)))}, {"n", older}}));
    db.Exec(
        "UPDATE FollowUp SET CreatedBy = :b, CreatedDate = :c WHERE FollowUpNumber = :n",
        P({{"b", 11}, {"c", db.Dialect().DateTimeParam(QDateTime(QDate(2026, 6, 8), QTime(7, 30)))}, {"n", newer}}));
    EXPECT_EQ(TFollowUPFX::GetReservationLastModifiedDateTime(100, 1), QDateTime(QDate(2026, 6, 8), QTime(7, 30)))
        << "the highest number, not the latest time";
    // The user must come from the same follow-up as the time: 11 is ANNE, while the lower number
    // would give CARL.
    EXPECT_EQ(TFollowUPFX::GetReservationLastModifiedUsername(100, 1), QStringLiteral("ANNE"));

    // A guest without follow-ups: the system date and time, and no user.
    const QDateTime before = THotelSetupTX::SystemDateTimeGet();
    // The system time moves on during the test, so the answer is held between one reading before
    // and one after it instead of being compared with a fixed time.
    const QDateTime none = TFollowUPFX::GetReservationLastModifiedDateTime(100, 2);
    const QDateTime after = THotelSetupTX::SystemDateTimeGet();
    EXPECT_EQ(none.date(), QDate(2026, 6, 10));
    EXPECT_LE(before, none);
    EXPECT_LE(none, after);
    EXPECT_EQ(TFollowUPFX::GetReservationLastModifiedUsername(100, 2), QString());
}

// The searches move the set to the row they find, and the fields are then read from there. The
// link rows need no follow-ups behind them.
TEST_F(FollowUpStoreList, TheCustomerLinksAreSearchedWhereTheyStand)
{
    for (const auto& [customer, followUp] : {std::pair{kCustomer, 7}, {kCustomer, 8}, {600, 9}})
        db.Exec(QStringLiteral("INSERT INTO CustomerXTABFollowUP (CustomerNumber, FollowupNumber) VALUES (%1, %2)")
                    .arg(customer)
                    .arg(followUp));
    TCustomerFollowUpXTab links;
    // On a closed set the search answers false; it neither opens the set nor throws.
    EXPECT_FALSE(links.SelectCustomerSpecific(kCustomer)) << "closed";
    links.Open();
    EXPECT_TRUE(links.SelectCustomerSpecific(600));
    EXPECT_EQ(links.FieldByName(QStringLiteral("FollowupNumber")).toInt(), 9);
    // After the search before, the set stands on follow-up 9. This one still finds 8, so a search
    // is not tied to the current row.
    EXPECT_TRUE(links.SelectFollowUpSpecific(8));
    EXPECT_EQ(links.FieldByName(QStringLiteral("CustomerNumber")).toInt(), kCustomer);
    // No link has the number 99, and a failed search answers false.
    EXPECT_FALSE(links.SelectFollowUpSpecific(99));
    // The shared set sees the three links of both customers, so the searches above did not narrow
    // it to one of them.
    EXPECT_EQ(TCustomerXTABFollowUpFX::Shared().RecordCount(), 3);
}

} // namespace

} // namespace vendrix
