// The to-do reports' statements on a small fixture: the date choices, the room
// owner filter, the reservation type join, the cleaning room checks and lists,
// and the log statistics counted again from the rows the test wrote.

#include "FollowUpFixture.h"
#include "core/Currency.h"
#include "customers/followup/FollowUpFX.h"
#include "settings/HotelSetupTX.h"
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
            TDatabaseSchema::CreateTables(
                work.State(),
                {QStringLiteral("ReservationMain"), QStringLiteral("Personel"), QStringLiteral("ReservationAddress"),
                 QStringLiteral("ReservationAddressXTab"), QStringLiteral("Rooms"),
                 QStringLiteral("ReservationRoomline"), QStringLiteral("Transactions"), QStringLiteral("Countries"),
                 QStringLiteral("ReservationNotes"), QStringLiteral("GuestTypes"), QStringLiteral("CustomerLinks"),
                 QStringLiteral("RoomTypes"), QStringLiteral("ProjectCodes")});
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
    void Note(int AReference, int AGuest, int APage, int AHotelCustomer, const char* AText)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage,"
                               " FK_HotelCustomerNumber, Text) VALUES (%1, %2, %3, %4, '%5')")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(APage)
                    .arg(AHotelCustomer)
                    .arg(QLatin1String(AText)));
    }
    // A deposit posting of APieces at APrice on the follow-up.
    void Posted(int AFollowUp, int APieces, double APrice, bool AMovedDeleted = false)
    {
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                               " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                               " DepositfollowupNumber) VALUES (0, 0, :d, 1, 1, 1, 1, %1, 0, 11, %2, :p, :d, 1, '',"
                               " 11, 4, %3)")
                    .arg(AMovedDeleted ? 1 : 0)
                    .arg(APieces)
                    .arg(AFollowUp),
                P({{"d", db.Dialect().DateTimeParam(At(10))}, {"p", APrice}}));
    }
    // "column=value" of the rows, by follow-up number.
    QStringList Values(TBaseQuery& AQuery, const QStringList& AFields)
    {
        AQuery.Open();
        QStringList rows;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
            QStringList row{AQuery.FieldByName(QStringLiteral("FollowUpNumber")).toString()};
            for (const QString& field : AFields) {
                const QVariant value = AQuery.FieldByName(field);
                // Money as its amount, whatever type the engine answers it in.
                const bool money = field == QLatin1String("PriceOverWrite") || field == QLatin1String("Diff");
                row << field + QLatin1Char('=')
                           + (AQuery.IsNull(field) ? QString()
                              : money              ? TCurrency::VarToCurrencyDef(value, TCurrency()).ToString()
                                                   : value.toString());
            }
            rows << row.join(QLatin1Char(' '));
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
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

TEST_F(TodoReports, TheExtendedColumnsGiveTheGuestsTypePaxNotePagesAndContactCompany)
{
    // Line 7 holds 2 adults and a child in 2 rooms; guest 100/1 is one adult and
    // a small child of its own. The follow-up customer 500's contact company is
    // the customer linked with link type 1.
    db.Exec("UPDATE ReservationRoomline SET Adults = 2, Children1 = 1, Children2 = NULL, NumberOfRooms = 2,"
            " BookedTypeNumber = 3 WHERE LINENUMBER = 7");
    db.Exec("UPDATE Reservations SET Adults = 1, Children1 = NULL, Children2 = 1, GUESTTYPE = 4"
            " WHERE ReferenceNumber = 100 AND GuestNumber = 1");
    db.Exec("INSERT INTO GuestTypes (TypeNumber, Text) VALUES (4, 'Child seat')");
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber) VALUES (3, 2)");
    for (const auto& [number, type, hotel, name] :
         {std::tuple{500, 1, 0, "Guest"}, {501, 2, 0, "Acme"}, {502, 2, 0, "Other"}})
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME)"
                               " VALUES (%1, %2, %3, '%4')")
                    .arg(number)
                    .arg(type)
                    .arg(hotel)
                    .arg(QLatin1String(name)));
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (500, 502, 2)");
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (500, 501, 1)");
    Note(100, 0, 1, -1, "Reception");
    Note(100, 0, 1, 20, "Reception of hotel 2"); // 20: hotel 2's customer
    Note(100, 0, 3, -1, "Sales");
    Note(100, 1, 2, -1, "Arrangement");
    const int head = Todo({});
    LinkGuest(head, 100, 0);
    db.Exec(
        QStringLiteral("INSERT INTO CustomerXTABFollowUP (FollowupNumber, CustomerNumber) VALUES (%1, 500)").arg(head));
    const int guest = Todo({});
    LinkGuest(guest, 100, 1);
    const QStringList fields{
        QStringLiteral("ContactCompanyName"), QStringLiteral("GuestTypeText"),   QStringLiteral("Pax"),
        QStringLiteral("ReceptionNote"),      QStringLiteral("ArrangementNote"), QStringLiteral("SalesNote")};
    const auto row = [](int ANumber, const char* AContact, const char* AType, int APax, const char* AReception,
                        const char* AArrangement, const char* ASales) {
        return QStringLiteral("%1 ContactCompanyName=%2 GuestTypeText=%3 Pax=%4 ReceptionNote=%5 ArrangementNote=%6"
                              " SalesNote=%7")
            .arg(ANumber)
            .arg(QLatin1String(AContact), QLatin1String(AType))
            .arg(APax)
            .arg(QLatin1String(AReception), QLatin1String(AArrangement), QLatin1String(ASales));
    };
    const struct {
        const char* Why;
        bool PerHotel;
        QStringList Rows;
    } cases[] = {
        {"the pages kept for every hotel",
         false,
         {row(head, "Acme", "", 6, "Reception", "", "Sales"), row(guest, "", "Child seat", 4, "", "Arrangement", "")}},
        {"the pages of the booked room type's hotel",
         true,
         {row(head, "Acme", "", 6, "Reception of hotel 2", "", ""), row(guest, "", "Child seat", 4, "", "", "")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsNotesPerHotel, c.PerHotel, 0));
        TTodoReportSelect select;
        select.ShowExtendedResInfo = select.ReservationNote = select.ArrangementNote = select.SalesNote = true;
        TBaseQuery q;
        TFollowUPFX::SelectTodoReports(q, select);
        QStringList rows = Values(q, fields);
        std::sort(rows.begin(), rows.end());
        QStringList expected = c.Rows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    }
    TTodoReportSelect plain;
    TBaseQuery q;
    TFollowUPFX::SelectTodoReports(q, plain);
    q.Open();
    EXPECT_LT(q.FieldIndex(QStringLiteral("Pax")), 0) << "no extended columns unless asked";
}

TEST_F(TodoReports, TheDepositReportListsWantedDepositsWithTheirPostedAmounts)
{
    db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, CurrencyCode)"
            " VALUES (1, 'DK', 'Denmark', 1, 'DKK')");
    db.Exec("UPDATE Reservations SET Currency = 1, ArrivalDate = '20260611'");
    db.Exec("UPDATE Reservations SET ArrivalDate = '20260612' WHERE ReferenceNumber = 100 AND GuestNumber = 1");
    db.Exec("INSERT INTO ProjectCodes (PK_ProjectCode, Number, Name, Color, Period) VALUES (3, 'P-3', 'P', 0, 0)");
    db.Exec("UPDATE ReservationMain SET FK_ProjectCode = 3 WHERE ReferenceNumber = 100");
    GuestAddress(100, 1, 900);
    // A head arrives with its first room line (the 10th), a guest on its own
    // day. 100/0 a posted deposit, 100/1 one whose posting was moved, 200/0 (status
    // 4, type 7) one not posted; a reservation to-do and a deposit without
    // reservation never.
    const int posted = Todo({.Type = int(futDeposit), .Deposit = 300});
    LinkGuest(posted, 100, 0);
    Posted(posted, 2, 50);
    const int moved = Todo({.Type = int(futDeposit), .Due = At(12), .Deposit = 80});
    LinkGuest(moved, 100, 1);
    Posted(moved, 1, 80, true);
    const int open = Todo({.Type = int(futDeposit), .State = int(fusDone), .Deposit = 40});
    LinkGuest(open, 200, 0);
    const int task = Todo({});
    LinkGuest(task, 100, 0);
    Todo({.Type = int(futDeposit), .Deposit = 10});
    const auto row = [](int ANumber, const char* APrice, const char* ADiff, const char* AArrival,
                        const char* AProject) {
        return QStringLiteral("%1 PriceOverWrite=%2 Diff=%3 ArrivalDate=%4 ProjectCodeNumber=%5")
            .arg(ANumber)
            .arg(QLatin1String(APrice), QLatin1String(ADiff), QLatin1String(AArrival), QLatin1String(AProject));
    };
    const QString p100 = row(posted, "100.0000", "200.0000", "20260610", "P-3");
    const QString m = row(moved, "", "", "20260612", "P-3");
    const QString o = row(open, "", "", "20260610", "");
    const struct {
        const char* Why;
        TTodoDepositReportSelect Select;
        QStringList Rows;
    } cases[] = {
        {"every wanted deposit of a reservation", {}, {p100, m, o}},
        {"of a reservation status", {.ReservationStatuses = {TReservationStatus(4)}}, {o}},
        {"of a reservation type", {.ReservationTypes = {rtSingle}}, {p100, m}},
        {"of the open states", {.States = {fusNew}}, {p100, m}},
        {"of a guest linked to the customer", {.CustomerNumberCSV = QStringLiteral("900")}, {m}},
        {"due on the day",
         {.ShowState = fussDate, .FromDate = QDate(2026, 6, 10), .ToDate = QDate(2026, 6, 10)},
         {p100, o}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TTodoDepositReportSelect select = c.Select;
        select.ArrivalDate = true;
        TBaseQuery q;
        TFollowUPFX::SelectTodoReportsDeposit(q, select);
        QStringList expected = c.Rows;
        std::sort(expected.begin(), expected.end());
        const QStringList fields{QStringLiteral("PriceOverWrite"), QStringLiteral("Diff"),
                                 QStringLiteral("ArrivalDate"), QStringLiteral("ProjectCodeNumber")};
        EXPECT_EQ(Values(q, fields).join(QLatin1Char('\n')).toStdString(),
                  expected.join(QLatin1Char('\n')).toStdString());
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
