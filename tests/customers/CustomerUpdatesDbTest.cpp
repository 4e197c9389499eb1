// The writing side of the customer register on both engines: flag updates and
// locks, the guards before a customer is marked deleted, copying between
// customers, the contact persons of the customer firm's system and the GDPR report.

#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/hotels/PointOfSaleLookup.h"
#include "customers/CustomerDbFixture.h"
#include "numbers/IdentityFX.h"

namespace vendrix {

namespace {

// Runs the customer register's writing calls on a test database and then reads the rows back with
// plain SQL. AddCustomer and AddReservation insert their rows directly, so the starting state does
// not depend on the calls being tested. Those calls take their database state from a TXStateGuard,
// and where a test checks stored results, Commit comes before the check. Arrival dates are counted
// from the system date that SetUp reads after the base class has finished its own set-up.
class CustomerUpdates : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        today = THotelSetupTX::SystemDateGet();
    }
    // AExtra and AValues are pasted into the SQL as they stand, so both start with a comma and
    // must name equally many columns and values: ", HotelNumber, LocalHotel" goes with ", 2, 0".
    // Left out, both are empty and the row has just the four fixed columns.
    void AddCustomer(int ANumber, TChosenType AKind = ctGuest, const QString& AExtra = QString(),
                     const QString& AValues = QString())
    {
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted%3) "
                               "VALUES (%1, %2, 'Last', 0%4)")
                    .arg(ANumber)
                    .arg(int(AKind))
                    .arg(AExtra, AValues));
    }
    // The two rows belong together by AReference. The guest number is fixed at 1, which is why the
    // address rows of the checked-out test also name guest 1.
    void AddReservation(int AReference, int AHotel, const QDate& AArrival, int AStatus)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) "
                               "VALUES (%1, 0, %2)")
                    .arg(AReference)
                    .arg(AHotel));
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, Status) "
                               "VALUES (%1, 1, '%2', %3)")
                    .arg(AReference)
                    .arg(AArrival.toString(QStringLiteral("yyyyMMdd")))
                    .arg(AStatus));
    }
    // COALESCE turns a column that was never set into -1, so a test can tell it from a flag that
    // was set to 0.
    int Flag(const char* AColumn, int ACustomer)
    {
        return Scalar(QStringLiteral("SELECT COALESCE(%1, -1) FROM Customer WHERE CustomerNumber = %2")
                          .arg(QLatin1String(AColumn))
                          .arg(ACustomer));
    }
    QDate today;
};

} // namespace

TEST_F(CustomerUpdates, FlagUpdatesSkipLockedCustomersAndSayWhetherTheRowChanged)
{
    AddCustomer(200);                                                        // flags never set
    AddCustomer(201, ctGuest, ", AddressHidden, GDPRMailBlocked", ", 1, 1"); // already on
    AddCustomer(202);                                                        // locked
    AddCustomer(203);                                                        // a dead till's lock row
    bool error = false;
    // Customer 202 is locked through the lock class itself, whereas 203 below merely gets a row in
    // the table. The last case of the list shows the difference: the update of 203 goes through,
    // so a row alone does not block it.
    ASSERT_TRUE(
        TLockedCustomersFX::LockCustomer(TXState::GetDefaultState(), true, 202, 1, QStringLiteral("Clerk"), error));
    db.Exec("INSERT INTO LockedCustomers (CustomerNumber, FK_UserIdNumber, UserName) VALUES (203, 1, 'Gone')");

    using Update = bool (*)(TDbState*, int, bool);
    // The cases run in order on the same customers, so each starts from what the earlier ones
    // left. The first brings AddressHidden of customer 200 to 1, and the second finds that 1 and
    // brings it to 0. Changed is the value the call returns, After the stored flag, with -1 for a
    // column still unset.
    const struct {
        const char* Case;
        Update Alter;
        const char* Column;
        int Customer;
        bool Value;
        bool Changed;
        int After;
    } cases[] = {
        {"hidden: never set, on", &TCustomerFX::AlterAddressHidden, "AddressHidden", 200, true, true, 1},
        {"hidden: never set, off", &TCustomerFX::AlterAddressHidden, "AddressHidden", 200, false, true, 0},
        {"hidden: same value", &TCustomerFX::AlterAddressHidden, "AddressHidden", 201, true, false, 1},
        {"hidden: locked", &TCustomerFX::AlterAddressHidden, "AddressHidden", 202, true, false, -1},
        {"mail blocked: never set, on", &TCustomerFX::AlterGDPRMailBlocked, "GDPRMailBlocked", 200, true, true, 1},
        {"mail blocked: off", &TCustomerFX::AlterGDPRMailBlocked, "GDPRMailBlocked", 201, false, true, 0},
        {"mail blocked: locked", &TCustomerFX::AlterGDPRMailBlocked, "GDPRMailBlocked", 202, true, false, -1},
        {"no mandatory mail: locked too", &TCustomerFX::AlterNoMandatoryEmail, "NoMandatoryEmail", 202, true, true, 1},
        {"hidden: a lock row nobody holds", &TCustomerFX::AlterAddressHidden, "AddressHidden", 203, true, true, 1},
    };
    // Each case gets its own unit of work, committed before Flag reads the column. A refused
    // update is committed as well, so an unchanged flag comes from the refusal and not from a
    // rollback.
    for (const auto& c : cases) {
        TXStateGuard work(QStringLiteral("CustomerUpdates.Flags"));
        EXPECT_EQ(c.Alter(work.State(), c.Customer, c.Value), c.Changed) << c.Case;
        work.Commit();
        EXPECT_EQ(Flag(c.Column, c.Customer), c.After) << c.Case;
    }

    // Gives back the lock taken at the start of the test. The status change that follows concerns
    // customer 200, which was not locked.
    TLockedCustomersFX::Unlock(202);

    TXStateGuard work(QStringLiteral("CustomerUpdates.Status"));
    TCustomerFX::AlterStatus(work.State(), 200, 1);
    work.Commit();
    EXPECT_EQ(Flag("MarkAsDeleted", 200), 1);
    EXPECT_EQ(Flag("MarkAsDeleted", 201), 0) << "only that customer";
}

TEST_F(CustomerUpdates, DeletionGuardsOfHotelsAndGuests)
{
    // Customers 20 and 30 stand for hotels 2 and 3. BlockDeletion is asked with the hotel number,
    // AllowChangeOfStatus with the customer number, so 2 and 20 below mean the same hotel.
    AddCustomer(20, ctHotelKind, ", HotelNumber, LocalHotel", ", 2, 0");
    AddCustomer(30, ctHotelKind, ", HotelNumber, LocalHotel", ", 3, 0");
    AddCustomer(100);
    // Hotel 2 has one reservation ruled out by its date and one by its status: status 5 does not
    // count when the arrival was yesterday, and an arrival today does not count with status 6.
    AddReservation(1, 2, today.addDays(-1), 5); // hotel 2: arrived before the system date
    AddReservation(2, 2, today, 6);             // hotel 2: checked out
    AddReservation(3, 3, today, 5);             // hotel 3: in house from today
    AddReservation(4, 3, today.addDays(30), 1);

    EXPECT_FALSE(TCustomerFX::BlockDeletion(2)) << "only reservations arrived before the system date or left";
    EXPECT_TRUE(TCustomerFX::BlockDeletion(3));
    // Hotel 9 has no reservations at all, and that does not block either.
    EXPECT_FALSE(TCustomerFX::BlockDeletion(9));

    // Master opens a hotel without live reservations, as customer 20 shows, but it overrides
    // neither the reservations of customer 30 nor the protection of customer 1, which this test
    // does not insert itself. A number that is not in the register is refused even with Master
    // set.
    const struct {
        const char* Case;
        int Customer;
        bool Master;
        bool Allowed;
    } cases[] = {
        {"guest, any user", 100, false, true},
        {"guest, support login", 100, true, true},
        {"unknown customer", 999, true, false},
        {"the local hotel, even for the support login", 1, true, false},
        {"a hotel without live reservations, support login", 20, true, true},
        {"a hotel, ordinary user", 20, false, false},
        {"a hotel with live reservations", 30, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCustomerFX::AllowChangeOfStatus(c.Customer, c.Master), c.Allowed) << c.Case;
}

TEST_F(CustomerUpdates, AGuestAddressOfAGuestInTheHouseIsNotAllCheckedOut)
{
    AddCustomer(100);
    AddCustomer(101);
    // The way from customer to reservation has three steps: LINK in ReservationAddress holds the
    // customer number, the cross table ties that address to a reference number, and the
    // reservation has the status. Customer 100 thus leads over address 1 to reservation 10, and
    // customer 101 over address 2 to reservation 11.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LINK, LASTNAME) VALUES (1, 1, 100, 'A')");
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LINK, LASTNAME) VALUES (2, 1, 101, 'B')");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER) "
            "VALUES (1, 1, 1, 10)");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER) "
            "VALUES (2, 1, 1, 11)");
    AddReservation(10, 1, today, 5);
    AddReservation(11, 1, today.addDays(-2), 6);
    // The guard is here for its state alone. Nothing is written, so there is no Commit.
    TXStateGuard work(QStringLiteral("CustomerUpdates.CheckedOut"));
    EXPECT_TRUE(TCustomerFX::NotAllCheckedOut(work.State(), 100));
    EXPECT_FALSE(TCustomerFX::NotAllCheckedOut(work.State(), 101)) << "checked out";
    EXPECT_FALSE(TCustomerFX::NotAllCheckedOut(work.State(), 102)) << "no address";
}

TEST_F(CustomerUpdates, CopyingGivesTheTargetTheBasesAllotmentsAndAttachments)
{
    AddCustomer(100);
    AddCustomer(101);
    // Allotment 6 is already with the target, 5 is missing there, and 7 belongs to hotel 2.
    // Copying for hotel 1 must therefore add one row and leave the target with two.
    for (const char* row : {"(5, 100, 1)", "(6, 100, 1)", "(7, 100, 2)", "(6, 101, 1)"})
        db.Exec(QStringLiteral("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) "
                               "VALUES %1")
                    .arg(QLatin1String(row)));
    // Attachment 51 is on both customers beforehand, so the first copy already meets a duplicate
    // and adds just 50.
    for (const char* row : {"(50, 100)", "(51, 100)", "(51, 101)"})
        db.Exec(QStringLiteral("INSERT INTO CustomerAttachmentXTab (AttachmentNumber, CustomerNumber) VALUES %1")
                    .arg(QLatin1String(row)));
    {
        TXStateGuard work(QStringLiteral("CustomerUpdates.Copy"));
        TCustomerFX::CopyAllotments(work.State(), 100, 101, 1);
        TCustomerFX::CopyAttachments(work.State(), 100, 101);
        TCustomerFX::CopyAttachments(work.State(), 100, 101); // again: nothing new
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerAllotmentsXTab WHERE CustomerNumber = 101 AND HotelNumber = 1"), 2)
        << "5 added, 6 kept";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerAllotmentsXTab WHERE CustomerNumber = 101 AND HotelNumber = 2"), 0)
        << "another hotel's allotment";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerAttachmentXTab WHERE CustomerNumber = 101"), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerAttachmentXTab WHERE CustomerNumber = 100"), 2) << "base untouched";

    {
        // Customer 100 does have an allotment in hotel 2, number 7, so there is a row to copy. The
        // guard goes out of scope without Commit, and the count of zero below shows that the copy
        // went with it.
        TXStateGuard work(QStringLiteral("CustomerUpdates.CopyRolledBack"));
        TCustomerFX::CopyAllotments(work.State(), 100, 102, 2);
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerAllotmentsXTab WHERE CustomerNumber = 102"), 0)
        << "the copy is part of the caller's unit of work";
}

TEST_F(CustomerUpdates, WithoutACleanUpProcedureNothingIsDeleted)
{
    const TCustomerDeleteInfo info = TCustomerFX::DeleteInvalidCustomers();
    EXPECT_EQ(info.Deleted, 0);
    EXPECT_EQ(info.TotalRowsAffected, 0);
    // The time is invalid rather than zero, so a caller has to test isValid before showing it.
    EXPECT_FALSE(info.TimeSpent.isValid());
}

TEST_F(CustomerUpdates, ContactPersonsFromTheCustomerFirmsSystem)
{
    db.Exec("INSERT INTO PointOfSales (Number, Text, MarkAsDeleted) VALUES (4, 'Web', 0)");
    // Stands in for the real lookup: "Web" gives 4, and -1 means that no point of sale has that
    // name.
    TPointOfSaleLookup::SetProvider([](const QString& text) { return text == QLatin1String("Web") ? 4 : -1; });
    // The default is 9 so that it cannot be mistaken for the 4 of "Web". The cache is cleared
    // afterwards so that the import reads the new setting.
    THotelSetupTX::SetSettingInt(hsDefaultPOS, 9, 0);
    THotelSetupTX::CacheClear(true);
    // Forty digits, ten more than the thirty that the import is expected to keep.
    const QString phone = QStringLiteral("0123456789012345678901234567890123456789");
    // Starting the customer series at 5000 keeps its numbers apart from the small ones the tests
    // choose themselves, so a number of 5000 or more must come from the series.
    TIdentityFX::CreateOrUpdateIdentity(idtCustomer, 5000, -1, nullptr);
    {
        TXStateGuard work(QStringLiteral("CustomerUpdates.Import"));
        TCustomerFX q(work.State());
        // The last argument decides what happens when the point of sale is not found: with true,
        // "ext-2" gets the default 9, and with false, "ext-3" is left without one.
        q.GrindalInsert("ext-1", "Anna", "B", "Berg", phone, "Web", "False", true);
        q.GrindalInsert("ext-2", "Carl", "", "Dahl", "555", "Unknown", "False", true);
        q.GrindalInsert("ext-3", "Eva", "", "Ek", "556", "Unknown", "False", false);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerTypeNumber = 8"), 3);
    {
        QSqlQuery row = db.Exec("SELECT PHONENUMBER, ESTABLISHDATE, PointOfSaleNumber, CustomerNumber FROM Customer "
                                "WHERE ExternalID = 'ext-1'");
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), phone.left(30));
        EXPECT_EQ(row.value(1).toString(), today.toString(QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(row.value(2).toInt(), 4) << "the point of sale named";
        EXPECT_GE(row.value(3).toInt(), 5000) << "numbered by the customer series";
    }
    EXPECT_EQ(Scalar("SELECT PointOfSaleNumber FROM Customer WHERE ExternalID = 'ext-2'"), 9) << "the default";
    EXPECT_EQ(Scalar("SELECT COALESCE(PointOfSaleNumber, -1) FROM Customer WHERE ExternalID = 'ext-3'"), -1)
        << "no default asked for";
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT CustomerNumber) FROM Customer WHERE CustomerTypeNumber = 8"), 3);

    // Its ExternalID stays null. It is the row that an update with a blank id might hit, and the
    // last check of the test looks at it again.
    AddCustomer(300); // no outside id
    {
        TXStateGuard work(QStringLiteral("CustomerUpdates.ImportUpdate"));
        TCustomerFX q(work.State());
        // An empty id and one of spaces alone are both refused with an exception. The unit of work
        // stays usable after that, since the two updates below are made and committed in it.
        EXPECT_THROW(q.GrindalUpdate("", "X", "", "Y", "1", "", "True", false), EOrvantaException);
        EXPECT_THROW(q.GrindalUpdate("  ", "X", "", "Y", "1", "", "True", false), EOrvantaException);
        // The result is the number of customers updated. An id that nobody has gives 0 and no
        // exception.
        EXPECT_EQ(q.GrindalUpdate("ext-1", "Anne", "", "Berg", phone, "Web", "true", false), 1);
        EXPECT_EQ(q.GrindalUpdate("ext-9", "Nobody", "", "None", "1", "", "False", false), 0);
        work.Commit();
    }
    // The text "true" became the flag 1, in small letters too.
    EXPECT_EQ(Scalar("SELECT MarkAsDeleted FROM Customer WHERE ExternalID = 'ext-1'"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE FirstName = 'Anne'"), 1);
    EXPECT_EQ(Scalar("SELECT MarkAsDeleted FROM Customer WHERE CustomerNumber = 300"), 0)
        << "customers without an outside id are never touched";
}

TEST_F(CustomerUpdates, TheGDPRReportHoldsWholeDays)
{
    const QDate day(2026, 3, 14);
    // The times sit on the edges of the day: one second before it, its first moment, its last
    // second and the first moment of the next day. Customer 105 at noon comes before 103 in time
    // but after it by number, so the two sort orders give different lists.
    const struct {
        int Customer;
        QDateTime Anonymized;
    } rows[] = {
        {101, QDateTime(day.addDays(-1), QTime(23, 59, 59))},
        {102, QDateTime(day, QTime(0, 0, 0))},
        {103, QDateTime(day, QTime(23, 59, 59))},
        {104, QDateTime(day.addDays(1), QTime(0, 0, 0))},
        {105, QDateTime(day, QTime(12, 0, 0))},
    };
    for (const auto& r : rows)
        AddCustomer(r.Customer);
    {
        TXStateGuard work(QStringLiteral("CustomerUpdates.Anonymised"));
        for (const auto& r : rows) {
            TCustomerFX q(work.State());
            // The number is set before Edit and the new date after it; ExecSQL then writes the
            // change.
            q.Properties().SetCustomerNumber(r.Customer);
            q.Edit();
            q.Properties().SetAnonymizeDate(r.Anonymized);
            q.ExecSQL();
        }
        work.Commit();
    }
    auto report = [&](const QDate& from, const QDate& to, int max, TReportSortMode order) {
        TCustomerFX q;
        // The times of day are chosen to mislead. For a single day the range would run from 15:00
        // back to 01:00 and hold nothing, so rows come out just when the report widens both ends
        // to whole days.
        q.SelectForGDPRReport(QDateTime(from, QTime(15, 0)), QDateTime(to, QTime(1, 0)), max, order);
        q.Open();
        QList<int> numbers;
        for (q.First(); !q.Eof(); q.Next())
            numbers << q.FieldByName(QStringLiteral("CustomerNumber")).toInt();
        return numbers;
    };
    // A maximum of 0 means no limit.
    EXPECT_EQ(report(day, day, 0, rsmCustomerNumber), (QList<int>{102, 103, 105}));
    EXPECT_EQ(report(day, day, 0, rsmDateStamp), (QList<int>{102, 105, 103}));
    // The limit applies after sorting: the two earliest by time are 102 and 105, while the first
    // two by number would be 102 and 103.
    EXPECT_EQ(report(day, day, 2, rsmDateStamp), (QList<int>{102, 105}));
    EXPECT_EQ(report(day.addDays(-1), day.addDays(1), 0, rsmCustomerNumber), (QList<int>{101, 102, 103, 104, 105}));
}

} // namespace vendrix
