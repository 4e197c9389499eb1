// The customer managers on both engines: the check-out check for a missing e-mail
// or EAN number, link removal (whole or not at all), the no-credit switch, loyalty
// rows saved into customers, the signature file, follow-ups, the owner's room
// list and the channel page's products.

#include "customers/CustomerDbFixture.h"
#include "customers/CustomerMX.h"
#include "customers/ean/EANFX.h"
#include "customers/FakeCustomerServices.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "session/output/OutputKinds.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Fixture for the customer managers. Its helpers insert rows with plain SQL through db, so the
// starting data does not depend on the managers under test, and the checks read the tables back
// with Column or Scalar instead of asking the manager that wrote them.
class CustomerManager : public TCustomerDbTest {
protected:
    // Tests fill this by position, as in {2001, 1, pdEmail}, so the order of the fields matters
    // and a new one belongs at the end with a default.
    struct TCustomerRow {
        int Number;
        int Type;
        int Device = 0;
        bool NoMandatoryEmail = false;
        QVariant PaymentWare = {};
    };
    // The last name is 'Name' for each customer added here; the channel page test counts on it
    // when it expects "9002: Eva Name".
    void AddCustomer(const TCustomerRow& AC)
    {
        TSqlParams p;
        p.Set(QStringLiteral("n"), AC.Number);
        p.Set(QStringLiteral("t"), AC.Type);
        p.Set(QStringLiteral("d"), AC.Device);
        p.Set(QStringLiteral("m"), AC.NoMandatoryEmail ? 1 : 0);
        p.Set(QStringLiteral("w"), AC.PaymentWare);
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, DeviceType,"
                               " NoMandatoryEmail, PaymentTypeWareNumber) VALUES (:n, :t, 'Name', :d, :m, :w)"),
                p);
    }
    // Adds a payment ware and returns its number, which the database assigns because the insert
    // leaves WareNumber out. Each call adds another ware, even for a payment type used before, so
    // a test must keep the result instead of calling again.
    int PaymentWare(TPaymentType APayment)
    {
        // The check-out test asks for a ledger ware and then a cash ware; the second call must
        // find group 1 rather than insert it again.
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Waregroups WHERE WareGroupNumber = 1")) == 0)
            db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text, Color)"
                                   " VALUES (1, 1, 1, 'Payments', 100)"));
        TSqlParams p;
        p.Set(QStringLiteral("p"), int(APayment));
        db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, Payment, Type, Arrangement)"
                               " VALUES (1, 1, 'Pay', :p, 0, 0)"),
                p);
        // The highest number is the new ware as long as numbers rise and nothing else adds wares
        // in between.
        return Scalar(QStringLiteral("SELECT MAX(WareNumber) FROM Ware"));
    }
    void Ean(int ACustomer, int AType, const QString& ANumber)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (%1, %2, '%3')")
                    .arg(ACustomer)
                    .arg(AType)
                    .arg(ANumber));
    }
    // Reads one column straight from the table. A customer that does not exist gives an empty
    // QVariant, for which isNull() is true just as for a NULL column, so an isNull() check alone
    // does not show that the row is there.
    QVariant Column(int ACustomer, const char* AColumn)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM Customer WHERE CustomerNumber = %2")
                                  .arg(QLatin1String(AColumn))
                                  .arg(ACustomer));
        return q.next() ? q.value(0) : QVariant();
    }
};

// One set of customers and payment lists serves a table of cases. A case varies the payer kinds
// setting, the customer, the bill, the reservation's payment and e-mail, and the folio store's
// answer.
TEST_F(CustomerManager, TheCheckOutCheckFollowsPayerKindsPaymentListsAndDevices)
{
    const int ledger = PaymentWare(ptLedger);
    const int cash = PaymentWare(ptCash);
    AddCustomer({2001, 1, pdEmail});                        // a guest mailed its bills
    AddCustomer({2002, 2, pdEmail, false, ledger});         // a company paying on the ledger
    AddCustomer({2003, 2, pdEmail, true, ledger});          // ... that needs no e-mail
    AddCustomer({2004, 2, pdEInvoice, false, ledger});      // e-invoiced, only a second EAN
    AddCustomer({2005, 2, pdEInvoice, false, ledger});      // e-invoiced with a default EAN
    AddCustomer({2006, 1, pdEmail});                        // a guest with an invoice mail
    AddCustomer({2007, 2, pdPrinter, false, ledger});       // printed bills
    Ean(2004, EAN2, QStringLiteral("5790000000002"));
    Ean(2005, EANDefault, QStringLiteral("5790000000001"));
    auto mail = std::make_shared<TFakeMailAddresses>();
    mail->Addresses[{2006, maInvoiceMail}] = QStringLiteral("guest@example.com");
    TServiceInstall<TMailAddressService, IMailAddressService> mailInstall(mail);
    auto folios = std::make_shared<TFakeFolioStore>();
    TServiceInstall<TFolioStoreService, IFolioStoreService> folioInstall(folios);
    const QString ledgerList = QStringLiteral("%1").arg(ledger);
    // The guest list holds the ledger ware and the main guest list the cash ware. Cash for 2001
    // therefore gives cmdtNone as an ordinary guest, but cmdtEmail once Main is set.
    THotelSetupTX::SetSetting(hsPaymentSetVeskCheckoutGuest, ledgerList, 1);
    THotelSetupTX::SetSetting(hsPaymentSetVeskCheckoutMainGuest, QStringLiteral("%1").arg(cash), 1);
    // The ledger ware stands second here, so the company cases that expect missing data pass only
    // if the whole comma-separated list is searched.
    THotelSetupTX::SetSetting(hsPaymentSetVeskCheckoutCompany, QStringLiteral("7,%1").arg(ledger), 1);

    const struct {
        const char* Why;
        // A comma-separated list of payer kinds in the setting's own numbering: the case texts use
        // 1 for guests and 3 for companies, while the customers above are stored with types 1 and
        // 2.
        QString Mandatory;
        int Customer;
        int SplitBill;
        bool Main;
        // The payment ware on the reservation. It is 0 where 2002 is reported without mail; there
        // the ledger ware stands on the customer's own row.
        int Payment;
        QString ReservationMail;
        // The fake folio store's answer to whether some ware group is in no split bill. It decides
        // between the two cases with split bill 2: false gives cmdtNone, true gives cmdtEmail.
        bool NotIncluded;
        TCustomerMissingDataType Expected;
    } cases[] = {
        {"an empty setting turns the check off", "", 2001, 0, false, ledger, "", false, cmdtNone},
        {"a guest on the main bill is checked though only companies are listed", "3", 2001, 0, false, ledger, "",
         false, cmdtEmail},
        {"a guest on a split bill is not, while every ware group is split", "3", 2001, 2, false, ledger, "", false,
         cmdtNone},
        {"... but is when some ware group is in no split bill", "3", 2001, 2, false, ledger, "", true, cmdtEmail},
        {"a company on the main bill is not checked when only guests are listed", "1", 2002, 0, false, ledger, "",
         false, cmdtNone},
        {"a listed company without mail", "3,4", 2002, 0, false, 0, "", false, cmdtEmail},
        {"the customer says no e-mail is needed", "3,4", 2003, 0, false, 0, "", false, cmdtNone},
        {"e-invoice without a default EAN", "3", 2004, 0, false, 0, "", false, cmdtEAN},
        {"e-invoice with a default EAN", "3", 2005, 0, false, 0, "", false, cmdtNone},
        {"a guest with an invoice address", "1", 2006, 0, false, ledger, "", false, cmdtNone},
        {"the guest's payment is not in the list", "1", 2001, 0, false, cash, "", false, cmdtNone},
        {"the main reservation has its own list", "1", 2001, 0, true, cash, "", false, cmdtEmail},
        {"printed bills need no mail", "3", 2007, 0, false, 0, "", false, cmdtNone},
        {"no customer and no reservation e-mail", "1", 0, 0, false, ledger, "", false, cmdtEmail},
        {"no customer, the reservation's e-mail", "1", 0, 0, false, ledger, "a@b.c", false, cmdtNone},
        {"no customer, a split bill, guests not listed", "3", 0, 1, false, ledger, "", false, cmdtNone},
    };
    for (const auto& c : cases) {
        THotelSetupTX::SetSetting(hsMandatoryEmailGuestType, c.Mandatory, 1);
        folios->NotIncluded = c.NotIncluded;
        TCustomerMissingDataRecord r;
        r.CustomerNumber = c.Customer;
        r.SplitBillNumber = c.SplitBill;
        r.HotelCustomerNumber = 1;
        r.MainReservation = c.Main;
        r.ReservationMethodOfPayment = c.Payment;
        r.ReservationEmail = c.ReservationMail;
        EXPECT_EQ(TCustomerMX::CheckForMissingDataForCheckout(r), c.Expected) << c.Why;
    }
}

// The removal treats the pair as a set: on the rows of 3001 and 3002, a link column that holds
// either number is cleared. Links with 3003 at one end lie outside the pair and must survive.
TEST_F(CustomerManager, RemovingALinkClearsBothCustomersLinksInEitherDirection)
{
    for (int n : {3001, 3002, 3003})
        AddCustomer({n, 1});
    // Three outcomes for 3001: company 3002 is the other customer and goes, agency 3001 is the
    // customer itself and goes, agent 3003 is a third party and stays.
    db.Exec(QStringLiteral("UPDATE Customer SET CompanyLinkNumber = 3002, AgencyLinkNumber = 3001,"
                           " AgentLinkNumber = 3003 WHERE CustomerNumber = 3001"));
    db.Exec(QStringLiteral("UPDATE Customer SET AgentLinkNumber = 3001 WHERE CustomerNumber = 3002"));
    db.Exec(QStringLiteral("UPDATE Customer SET CompanyLinkNumber = 3001 WHERE CustomerNumber = 3003"));
    // The first two rows link the pair in opposite directions, and both must go from a single
    // call. The third makes up the count of 1 checked below.
    db.Exec(QStringLiteral("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber)"
                           " VALUES (3001, 3002, 0), (3002, 3001, 1), (3001, 3003, 0)"));
    {
        // DeleteLink works in the caller's unit of work, so the commit is the caller's job; the
        // block ends the unit before the tables are read back.
        TXStateGuard work(QStringLiteral("RemoveLink"));
        TCustomerMX::DeleteLink(work.State(), QStringLiteral("3001"), QStringLiteral("3002"), QStringLiteral("Firm"));
        work.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerLinks WHERE CustomerNumber IN (3001, 3002)"
                                    " AND CustomerLinkNumber IN (3001, 3002)")),
              0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerLinks")), 1) << "the link to 3003 stays";
    EXPECT_TRUE(Column(3001, "CompanyLinkNumber").isNull());
    EXPECT_TRUE(Column(3001, "AgencyLinkNumber").isNull()) << "a customer's link to itself goes too";
    EXPECT_EQ(Column(3001, "AgentLinkNumber").toInt(), 3003);
    EXPECT_TRUE(Column(3002, "AgentLinkNumber").isNull());
    EXPECT_EQ(Column(3003, "CompanyLinkNumber").toInt(), 3001);
}

// A trigger stops the second half of the removal, and the first half must be undone with it.
// DeleteLink has to let the error out; the guard, left without a commit, restores the rows.
TEST_F(CustomerManager, ALinkRemovalThatFailsHalfWayIsRolledBackWhole)
{
    for (int n : {3001, 3002})
        AddCustomer({n, 1});
    // This update has to run before the trigger exists, because it writes the very column the
    // trigger refuses.
    db.Exec(QStringLiteral("UPDATE Customer SET CompanyLinkNumber = 3002 WHERE CustomerNumber = 3001"));
    db.Exec(QStringLiteral("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber)"
                           " VALUES (3001, 3002, 0)"));
    // The link rows go, then clearing the company link fails.
    if (TTestDatabase::UsePostgres()) {
        db.Exec(QStringLiteral("CREATE FUNCTION refuse_company_link() RETURNS trigger LANGUAGE plpgsql AS"
                               " $$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
        db.Exec(QStringLiteral("CREATE TRIGGER refuse_company_link BEFORE UPDATE OF CompanyLinkNumber ON Customer"
                               " FOR EACH ROW EXECUTE FUNCTION refuse_company_link()"));
    } else {
        // RAISE(ABORT) undoes the failing statement alone and leaves the transaction open, so on
        // SQLite the deleted link row comes back only through the rollback of the whole unit.
        db.Exec(QStringLiteral("CREATE TRIGGER refuse_company_link BEFORE UPDATE OF CompanyLinkNumber ON Customer"
                               " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    {
        TXStateGuard work(QStringLiteral("RemoveLink"));
        EXPECT_THROW(TCustomerMX::DeleteLink(work.State(), QStringLiteral("3001"), QStringLiteral("3002"),
                                             QStringLiteral("Firm")),
                     Exception);
    } // the caller's unit of work rolls back
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerLinks")), 1);
    EXPECT_EQ(Column(3001, "CompanyLinkNumber").toInt(), 3002);

    TXStateGuard work(QStringLiteral("RemoveLink"));
    // Customer numbers arrive as text. This one starts with a valid number, so a conversion that
    // stops at the first non-digit would let it through; the whole text has to be a number.
    EXPECT_THROW(TCustomerMX::DeleteLink(work.State(), QStringLiteral("3001 OR 1=1"), QStringLiteral("3002"),
                                         QStringLiteral("Firm")),
                 EOrvantaException)
        << "only customer numbers reach the statements";
}

// Only PostgreSQL locks rows: on SQLite the other user's writer is met when the
// unit of work begins, before any statement of the removal.
TEST_F(CustomerManager, ALinkRemovalMeetingAnotherUsersLockNamesTheOtherCustomer)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "SQLite has no row locks";
    for (int n : {3001, 3002})
        AddCustomer({n, 1});
    db.Exec(QStringLiteral("UPDATE Customer SET CompanyLinkNumber = 3002 WHERE CustomerNumber = 3001"));
    // A second unit of work plays the other user. It is not committed and outlives the removal,
    // since locals are destroyed in reverse order, so the row stays locked throughout.
    TXStateGuard other(QStringLiteral("OtherUser"));
    TBaseQuery hold(other.State());
    hold.SetCommand(QStringLiteral("UPDATE Customer SET LASTNAME = 'Held' WHERE CustomerNumber = 3001"));
    hold.ExecSQL();
    TXStateGuard work(QStringLiteral("RemoveLink"));
    // One thread both holds the lock and waits for it, so the lock cannot be released during the
    // wait. The time-out is what turns the wait into an error.
    work.State()->SetLockTimeOut(200);
    try {
        TCustomerMX::DeleteLink(work.State(), QStringLiteral("3001"), QStringLiteral("3002"), QStringLiteral("Firm"));
        FAIL() << "the held row cannot be changed";
    } catch (const EOrvantaException& e) {
        // The name is the last argument of DeleteLink, shown as given: the message says Firm
        // although the locked row is that of 3001.
        EXPECT_EQ(e.Message(), QStringLiteral("Could not remove link\r\nAnother user is working on Firm"));
    }
}

TEST_F(CustomerManager, TheNoCreditSwitchWithoutANoCreditPaymentWareChangesNothing)
{
    AddCustomer({4001, 2, 0, false, PaymentWare(ptCash)});
    const int cash = Column(4001, "PaymentTypeWareNumber").toInt();
    TXStateGuard work(QStringLiteral("NoCredit"));
    EXPECT_FALSE(TCustomerMX::SetNoCredit(work.State(), 4001, true));
    EXPECT_FALSE(TCustomerMX::SetNoCredit(work.State(), 0, false)) << "no customer";
    // The commit matters although nothing should have changed: a stray write would otherwise be
    // rolled back and escape the check below.
    work.Commit();
    EXPECT_EQ(Column(4001, "PaymentTypeWareNumber").toInt(), cash);
}

TEST_F(CustomerManager, TheNoCreditSwitchSetsTheFirstNoCreditWareAndClearsIt)
{
    AddCustomer({4001, 2, 0, false, PaymentWare(ptCash)});
    // Added after the cash ware, so the payment type has to decide and not the lowest ware number.
    const int noCredit = PaymentWare(ptNoCredit);
    {
        TXStateGuard work(QStringLiteral("NoCredit"));
        EXPECT_TRUE(TCustomerMX::SetNoCredit(work.State(), 4001, true));
        work.Commit();
    }
    EXPECT_EQ(Column(4001, "PaymentTypeWareNumber").toInt(), noCredit);
    {
        TXStateGuard work(QStringLiteral("NoCredit"));
        // Switching off leaves NULL, not the cash ware the customer began with: the earlier
        // payment ware is not brought back.
        EXPECT_TRUE(TCustomerMX::SetNoCredit(work.State(), 4001, false));
        work.Commit();
    }
    EXPECT_TRUE(Column(4001, "PaymentTypeWareNumber").isNull());
}

TEST_F(CustomerManager, LoyaltyRowsAreSavedIntoTheirCustomerWithTheServicesDiscount)
{
    // Starts the customer series at 6000, above the hand-made 5001, so a returned number from 6000
    // up must be a newly created customer.
    TIdentityFX::CreateOrUpdateIdentity(idtCustomer, 6000, -1, nullptr);
    AddCustomer({5001, 2});
    auto mail = std::make_shared<TFakeMailAddresses>();
    TServiceInstall<TMailAddressService, IMailAddressService> mailInstall(mail);
    auto channels = std::make_shared<TFakeChannelAccounts>();
    channels->RateAliases[QStringLiteral("CORP")] = 42;
    channels->DefaultProducts[1] = 17;
    TServiceInstall<TChannelAccountService, IChannelAccountService> channelInstall(channels);

    TbwrMemberRow member;
    member.PKBestWesternId = 900;
    member.GivenName = QStringLiteral("Anna");
    member.Surname = QStringLiteral("Berg");
    member.EmailAddress = QStringLiteral("anna@example.com");
    int posted = 0;
    // Counts the posts of the member row: the save has to write the new number into CustomerLink
    // and post the row once.
    member.Post = [&] { ++posted; };
    const int created = TCustomerMX::SaveBWRMemberToCustomer(member, 0);
    EXPECT_GE(created, 6000) << "a new customer from the series";
    EXPECT_EQ(member.CustomerLink, created);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Column(created, "BestWestern").toInt(), 900);
    EXPECT_EQ(Column(created, "LASTNAME").toString(), QStringLiteral("Berg"));
    ASSERT_EQ(mail->Saves.size(), 1);
    EXPECT_EQ(mail->Saves[0].Contents, QStringLiteral("anna@example.com"));
    member.Surname = QStringLiteral("Berg-Lund");
    // 5001 exists, yet the customer already tied to the member wins over the number passed in, so
    // a repeated save updates that customer and makes no duplicate.
    EXPECT_EQ(TCustomerMX::SaveBWRMemberToCustomer(member, 5001), created) << "the member's customer is found first";
    EXPECT_EQ(Column(created, "LASTNAME").toString(), QStringLiteral("Berg-Lund"));

    // The cases save into customer 5001 in turn, so each must overwrite the last. -0.15 becomes 15
    // percent and -25 a flat 25; the third must also clear product 17 left by the second, since
    // without a discount the default product is not used.
    const struct {
        double Discount;
        QString Code;
        double All;
        double Flat;
        int Product;
    } cases[] = {
        {-0.15, QStringLiteral("CORP"), 15, 0, 42}, // a percentage as a negative fraction
        {-25, QStringLiteral("NONE"), 0, 25, 17},   // a flat amount; the account's default product
        {0, QStringLiteral("NONE"), 0, 0, -1},      // no discount, no product
    };
    for (const auto& c : cases) {
        TbwrCorporateRow corporate;
        corporate.PKBestWesternId = 901;
        corporate.CorpName = QStringLiteral("Firm");
        corporate.CRSRateCode = c.Code;
        corporate.Discount = c.Discount;
        const int number = TCustomerMX::SaveBWCorporateToCustomer(corporate, 5001, 1);
        EXPECT_EQ(number, 5001) << c.Discount;
        // The conversion must not be written back to the row, or a second save of it would start
        // from an already converted value.
        EXPECT_EQ(corporate.Discount, c.Discount) << "the row keeps the service's value";
        QSqlQuery q = db.Exec(QStringLiteral("SELECT DiscountAll, DiscountFlat, OvernightProductNumber1"
                                             " FROM CustomerFieldsPerHotel WHERE CustomerNumber = 5001"));
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), c.All) << c.Discount;
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), c.Flat) << c.Discount;
        // NULL is mapped to -1 so that a missing product is not mistaken for product number 0.
        EXPECT_EQ(q.value(2).isNull() ? -1 : q.value(2).toInt(), c.Product) << c.Discount;
    }
    EXPECT_EQ(Column(5001, "LASTNAME").toString(), QStringLiteral("Firm"));
}

TEST_F(CustomerManager, TheSignatureFileGoesWithItsLinkAndOtherAttachmentsStay)
{
    AddCustomer({6001, 1});
    AddCustomer({6002, 1});
    // Both files are linked to 6001 and differ in file group; 71, in group 7, is the one taken as
    // the signature.
    db.Exec(QStringLiteral("INSERT INTO Attachment (AttachmentNumber, FileGroup, DateStamp) VALUES"
                           " (71, 7, '2024-03-01 10:00:00'), (72, 3, '2024-03-01 10:00:00')"));
    db.Exec(QStringLiteral("INSERT INTO CustomerAttachmentXTab (CustomerNumber, AttachmentNumber)"
                           " VALUES (6001, 71), (6001, 72)"));
    {
        TXStateGuard work(QStringLiteral("Signature"));
        // 6002 has no attachment at all: the call must neither fail nor touch the files of 6001.
        TCustomerMX::CustomerDeleteSignatureFile(work.State(), 6002);
        TCustomerMX::CustomerDeleteSignatureFile(work.State(), 6001);
        work.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Attachment")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AttachmentNumber FROM CustomerAttachmentXTab")), 72);
}

TEST_F(CustomerManager, AFollowUpIsWrittenDoneAndLinkedToTheCustomer)
{
    AddCustomer({7001, 1});
    TCustomerMX::AddCustomerFollowUp(7001, QStringLiteral("Certificate printed"));
    QSqlQuery q = db.Exec(QStringLiteral("SELECT F.Type, F.State, F.Priority, F.Note FROM FollowUp F"
                                         " JOIN CustomerXTABFollowUP X ON X.FollowupNumber = F.FollowUpNumber"
                                         " WHERE X.CustomerNumber = 7001"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 3);
    EXPECT_EQ(q.value(2).toInt(), 17);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Certificate printed"));
}

TEST_F(CustomerManager, TheRoomListFiltersTheOwnersRoomsAndSavesInOneGo)
{
    auto rooms = std::make_shared<TFakeOwnerSettlement>();
    // Each entry starts with room, owner and hotel: 101 belongs to 8001, 102 to nobody (0), 103 to
    // 8002, and 201 to 8001 in hotel 2. Each filter below therefore leaves exactly one row.
    rooms->Rooms = {{101, 8001, 1, 0, 0}, {102, 0, 1, 0, 0}, {103, 8002, 1, 0, 0}, {201, 8001, 2, 0, 0}};
    TServiceInstall<TOwnerSettlementService, IOwnerSettlementService> install(rooms);
    TXStateGuard work(QStringLiteral("Rooms"));
    TCustomerMX mx(work.State());
    mx.SetCustomerNumber(8001);
    mx.SetHotelNumber(1);
    TRowSet& list = mx.CustomerRooms();
    EXPECT_EQ(mx.CustomerRoomsFilter(), QStringLiteral("(CustomerNumber = 8001) AND (HotelNumber = 1)"));
    ASSERT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(list.FieldByName(QStringLiteral("RoomNumber")).toInt(), 101);
    mx.ApplyAvailableCustomerRoomsFilter();
    ASSERT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(list.FieldByName(QStringLiteral("RoomNumber")).toInt(), 102);
    EXPECT_FALSE(mx.ApplyData()) << "nothing changed";

    // The current row is 102, the one free room; giving it the owner's number is the change to be
    // saved.
    list.Edit();
    list.SetFieldByName(QStringLiteral("CustomerNumber"), 8001);
    list.Post();
    EXPECT_TRUE(mx.Changed());
    rooms->Failure = QStringLiteral("room locked");
    EXPECT_THROW(mx.ApplyData(), EOrvantaException);
    EXPECT_TRUE(mx.Changed()) << "a failed save keeps the change";
    rooms->Failure.clear();
    EXPECT_TRUE(mx.ApplyData());
    // One save with one room: neither the idle ApplyData nor the failed one is recorded, and only
    // the changed room is sent.
    ASSERT_EQ(rooms->Saves.size(), 1u);
    ASSERT_EQ(rooms->Saves[0].size(), 1u);
    EXPECT_EQ(rooms->Saves[0][0].RoomNumber, 102);
    EXPECT_EQ(rooms->Saves[0][0].CustomerNumber, 8001);
    EXPECT_FALSE(mx.Changed());

    mx.SetHotelNumber(2);
    EXPECT_EQ(mx.CustomerRooms().RecordCount(), 1) << "another hotel rebuilds the list";
    EXPECT_EQ(mx.CustomerRooms().FieldByName(QStringLiteral("RoomNumber")).toInt(), 201);
}

TEST_F(CustomerManager, TheChannelPageListsTheCustomersProductsAndCountryLine)
{
    AddCustomer({9001, 2});
    // Product 2 is 0 and the columns after the third are left out of the insert; the list skips
    // them all, so 12, 0, 40 reads as "12, 40".
    db.Exec(QStringLiteral("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, OvernightProductNumber1,"
                           " OvernightProductNumber2, OvernightProductNumber3) VALUES (9001, 1, 12, 0, 40)"));
    db.Exec(QStringLiteral("UPDATE Customer SET ZipCodeOverwrite = '0150', CityOverWrite = 'Oslo'"
                           " WHERE CustomerNumber = 9001"));
    AddCustomer({9002, 1});
    db.Exec(QStringLiteral("INSERT INTO OTARequestor (RequestorID, CompanyName, ID) VALUES (5, 'Channel', 'CH5')"));
    // The account belongs to 9001 but carries CustomerID 9002, and the full name shown for it is
    // that of customer 9002.
    db.Exec(QStringLiteral("INSERT INTO CustomerOTA (CustomerID, CustomerNumber, RequestorID, AvailabilityID,"
                           " AvailabilityType, FK_DefaultProductNumber, HotelCode) VALUES (9002, 9001, 5, 0, 0, 1, 'H')"));
    db.Exec(QStringLiteral("UPDATE Customer SET FIRSTNAME = 'Eva' WHERE CustomerNumber = 9002"));
    TXStateGuard work(QStringLiteral("ChannelPage"));
    TCustomer2MX mx(work.State(), 9001);
    mx.RefreshData();
    TBasicClient& accounts = mx.CustomerOTA()->Client();
    ASSERT_EQ(accounts.RecordCount(), 1);
    EXPECT_EQ(accounts.FieldByName(QStringLiteral("CompanyNameLookup")).toString(), QStringLiteral("Channel"));
    EXPECT_EQ(accounts.FieldByName(QStringLiteral("IDLookup")).toString(), QStringLiteral("CH5"));
    EXPECT_EQ(accounts.FieldByName(QStringLiteral("CustomerFullNameCalc")).toString(), QStringLiteral("9002: Eva Name"));
    EXPECT_EQ(mx.ProductNumbers(), QStringLiteral("12, 40"));
    // The index counts from 0, so 1 is OvernightProductNumber2, stored as 0, and 8 would be a
    // ninth column.
    EXPECT_EQ(mx.GetProductNumber(1), 0);
    EXPECT_THROW(mx.GetProductNumber(8), Exception) << "there is no ninth product column";
    // No country was set for 9001, so nothing stands before the hyphen.
    EXPECT_EQ(TCustomerMX::GetCountryZipCodeCityFMT(*mx.MasterFX()), QStringLiteral("-0150 Oslo"));
    TCustomerFX closed;
    EXPECT_EQ(TCustomerMX::GetCountryZipCodeCityFMT(closed), QString());
}

} // namespace

} // namespace vendrix
