// The folio address panel on the seeded reservation: addresses made and refreshed
// from customers (one unit of work each), payment terms, EAN numbers, the invoice
// fee and the validation before a bill, on both engines.

#include "FakeCustomerServices.h"
#include "core/Passwords.h"
#include "customers/addresses/AddressML.h"
#include "customers/ReservationAddressFixture.h"
#include "data/sets/BasicClient.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareTL.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

class AddressPanel : public TReservationAddressDbTest {
protected:
    void SetUp() override
    {
        TReservationAddressDbTest::SetUp();
        TAddressML::ResetProcessCaches();
        mails = std::make_shared<TFakeMailAddresses>();
        install = std::make_unique<TServiceInstall<TMailAddressService, IMailAddressService>>(mails);
    }
    void TearDown() override
    {
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        install.reset();
        TAddressML::ResetProcessCaches();
        TReservationAddressDbTest::TearDown();
    }
    void Customer(int ANumber, TChosenType AKind, const QString& ALastName, const QString& AExtra = {})
    {
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted%1)"
                               " VALUES (%2, %3, '%4', 0%5)")
                    .arg(AExtra.isEmpty() ? QString() : QStringLiteral(", ") + AExtra.section(QLatin1Char('='), 0, 0))
                    .arg(ANumber)
                    .arg(int(AKind))
                    .arg(ALastName)
                    .arg(AExtra.isEmpty() ? QString() : QStringLiteral(", ") + AExtra.section(QLatin1Char('='), 1)));
    }
    int Count(const QString& ASql) { return db.Exec(ASql).next() ? Value(ASql).toInt() : 0; }
    QVariant Value(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0) : QVariant();
    }
    QString Mails(int AAddress)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT MailType, Mail FROM AddressMail WHERE FkAddress = %1 ORDER BY MailType").arg(AAddress));
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return out.join(QLatin1Char(' '));
    }
    // The customer of the company address 1002 with its contact person 1100.
    void FirmWithContact()
    {
        Customer(1007, ctCompany, QStringLiteral("Firm"));
        Customer(1100, ctContactPerson, QStringLiteral("Contact"));
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (1007, 1100, 1)");
    }
    // The invoice fee ware (sort number 3 among the fee wares).
    void InvoiceFeeWare(int APrice, bool APercent)
    {
        db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text, MarkAsDeleted,"
                               " Color) VALUES (50, %1, 1, 'Fees', NULL, 0)")
                    .arg(int(wgtFee)));
        db.Exec(QStringLiteral("INSERT INTO Ware (WareGroupNumber, SortNumber, WareName, Price, PriceInPercent,"
                               " MarkAsDeleted, Payment, Type, Arrangement) VALUES (50, 3, 'Invoice fee', %1, %2, NULL,"
                               " 0, 0, 0)")
                    .arg(APrice)
                    .arg(APercent ? 1 : 0));
    }
    // A clerk of the first department signs in to hotel 1.
    void SignIn()
    {
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (310, 'DESK', 'Desk',"
                               " 'Clerk', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        const int department = Value("SELECT MIN(PK_Department) FROM Departments").toInt();
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (310, %1)")
                    .arg(department));
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "DESK", "Secret-1", department, 1), erNone);
    }
    // A panel on the folio of reservation 123's guest.
    std::unique_ptr<TAddressML> Panel(int AGuest)
    {
        auto panel = std::make_unique<TAddressML>();
        panel->ReservationMain = TReservationHead{123, 1, 1};
        panel->Address().Setup4Folio(ftRoom, 0, 123, AGuest);
        panel->Address().Open4Folio();
        return panel;
    }

    std::shared_ptr<TFakeMailAddresses> mails;
    std::unique_ptr<TServiceInstall<TMailAddressService, IMailAddressService>> install;
};

TEST_F(AddressPanel, ANewAddressWithoutCustomerIsNamedByTheCallerOrEnterAndItsType)
{
    const struct {
        int Guest;
        TAddressType Type;
        const char* Name;
        const char* Expected;
    } cases[] = {
        {9, atGuest, "", "Enter Guest"},
        {9, atAgent, "", "Enter Agent"},
        {11, atGuest, "Smith", "Smith"},
    };
    for (const auto& c : cases) {
        auto panel = Panel(c.Guest);
        const int address = panel->AddUpdate(false, 123, c.Guest, 0, c.Type, QLatin1String(c.Name), -1);
        ASSERT_GT(address, 0) << c.Expected;
        EXPECT_EQ(Value(QStringLiteral("SELECT LASTNAME FROM ReservationAddress WHERE AddressNumber = %1").arg(address))
                      .toString(),
                  QLatin1String(c.Expected));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab WHERE ADDRESSNUMBER = %1"
                                       " AND REFERENCENUMBER = 123 AND GUESTNUMBER = %2 AND AddressTypeNumber = %3")
                            .arg(address)
                            .arg(c.Guest)
                            .arg(int(c.Type))),
                  1);
        EXPECT_EQ(panel->Address().Properties().AddressNumber(), address) << "the new address is current";
    }
}

TEST_F(AddressPanel, AnInvoiceFolioMakesAddressesOnlyForTheListedCustomerKinds)
{
    Customer(2000, ctCompany, QStringLiteral("Listed Firm"));
    Customer(2001, ctAgent, QStringLiteral("Unlisted Agent"));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsCreateFolioCustomerType, QStringLiteral("1,2"), 0));
    const int before = Count(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress"));
    TAddressML panel;
    EXPECT_EQ(panel.AddUpdate(true, 0, 0, 2001, atAgent, QString(), -1), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress")), before);
    const int address = panel.AddUpdate(true, 0, 0, 2000, atGuest, QString(), -1);
    ASSERT_GT(address, 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT ADDRESSTYPE FROM ReservationAddress WHERE AddressNumber = %1").arg(address))
                  .toInt(),
              int(atCompany));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab WHERE ADDRESSNUMBER = %1").arg(address)),
              0)
        << "an invoice folio's address is linked to no guest";
}

TEST_F(AddressPanel, ACompanyRefreshesItsAddressRewritesTheMailRowsAndKeepsOneLink)
{
    Customer(1007, ctCompany, QStringLiteral("Firm Renamed"));
    mails->Addresses[{1007, maDefaultMail}] = QStringLiteral("firm@example.com");
    db.Exec("INSERT INTO AddressMail (FkAddress, Mail, MailType) VALUES (1002, 'old@example.com', 0)");
    db.Exec("INSERT INTO AddressMail (FkAddress, Mail, MailType) VALUES (1002, 'invoice@example.com', 2)");
    auto panel = Panel(0);
    EXPECT_EQ(panel->AddUpdate(false, 123, 0, 1007, atCompany, QString(), -1), 1002);
    EXPECT_EQ(Value("SELECT LASTNAME FROM ReservationAddress WHERE AddressNumber = 1002").toString(), "Firm Renamed");
    EXPECT_EQ(Mails(1002), "0=firm@example.com");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationAddressXTab WHERE ADDRESSNUMBER = 1002"), 1);
    EXPECT_EQ(panel->AddressCustomer().Properties().CustomerNumber(), 1007);
}

TEST_F(AddressPanel, NewAddressesTakeTheHotelsPaymentTermsWhenTheCustomerHasNone)
{
    const struct {
        const char* Setting;
        int Months;
        int Days;
    } cases[] = {{"1,14", 1, 14}, {"30", 0, 0}, {" 2 , x", 2, 0}};
    int guest = 20;
    Customer(3000, ctGuest, QStringLiteral("Termless"));
    for (const auto& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsDaysToPayAfterCheckout, QLatin1String(c.Setting), 0));
        TAddressML::ResetProcessCaches();
        auto panel = Panel(++guest);
        const int address = panel->AddUpdate(false, 123, guest, 3000, atGuest, QString(), -1);
        ASSERT_GT(address, 0);
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT PaymentAfterMonth, PaymentAfterDays FROM ReservationAddress WHERE AddressNumber = %1")
                .arg(address));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), c.Months) << c.Setting;
        EXPECT_EQ(q.value(1).toInt(), c.Days) << c.Setting;
    }
}

TEST_F(AddressPanel, TwoEANNumbersAskTheUserAndKeepTheCompanyForm)
{
    Customer(4000, ctCompany, QStringLiteral("Two EANs"), QStringLiteral("CompanyForm='ApS'"));
    Customer(4001, ctCompany, QStringLiteral("One EAN"), QStringLiteral("CompanyForm='A/S'"));
    db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (4000, 0, '5790000000001')");
    db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (4000, 1, '5790000000002')");
    db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (4001, 0, '5790000000009')");
    const struct {
        int Customer;
        int Guest;
        int Asked;
        const char* CompanyForm;
    } cases[] = {{4000, 30, 1, "ApS"}, {4001, 31, 0, "5790000000009"}};
    for (const auto& c : cases) {
        auto panel = Panel(c.Guest);
        int asked = 0;
        panel->OnMultipleEAN = [&](TAddressML*) { ++asked; };
        const int address = panel->AddUpdate(false, 123, c.Guest, c.Customer, atCompany, QString(), -1);
        EXPECT_EQ(asked, c.Asked);
        EXPECT_EQ(
            Value(QStringLiteral("SELECT CompanyForm FROM ReservationAddress WHERE AddressNumber = %1").arg(address))
                .toString(),
            QLatin1String(c.CompanyForm));
    }
}

TEST_F(AddressPanel, AFailedGuestLinkLeavesNeitherAddressNorMailRows)
{
    // Another workstation gave guest 40 a guest address meanwhile: the link row's
    // key is taken, so the whole unit of work is rolled back.
    Customer(5000, ctGuest, QStringLiteral("Late"));
    mails->Addresses[{5000, maDefaultMail}] = QStringLiteral("late@example.com");
    auto panel = Panel(40);
    db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
            " VALUES (123, 40, 1, 1005)");
    const int before = Count(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress"));
    const int mailsBefore = Count(QStringLiteral("SELECT COUNT(*) FROM AddressMail"));
    EXPECT_ANY_THROW(panel->AddUpdate(false, 123, 40, 5000, atGuest, QString(), -1));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress")), before);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM AddressMail")), mailsBefore);
    // Nothing is left open: another unit of work writes at once.
    work = std::make_unique<TXStateGuard>(QStringLiteral("AddressPanelNext"));
    AddAddress({7777, atGuest, QStringLiteral("After")});
    work->Commit();
    work.reset();
}

TEST_F(AddressPanel, TheInvoiceFeeIsAddedOrTakenOutOfARefundByTheFeeWaresKind)
{
    InvoiceFeeWare(5, true);
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsInvoiceFee, 1, 0));
    const struct {
        double Price;
        int Pieces;
        double Fee;
        double ExpectedFee;
        double ExpectedPrice;
    } cases[] = {
        {200, 1, 5, 10, 210},
        {210, -1, 5, 10, 210},
        {200, 1, 0, 0, 200},
    };
    TAddressML panel;
    for (const auto& c : cases) {
        TPaymentData entry;
        entry.QualifyPriceAndPieces(TCurrency::FromDouble(c.Price), TCurrency::FromInt(c.Pieces));
        entry.Fee = TCurrency::FromDouble(c.Fee);
        panel.DoUpdateInvoiceFee(&entry);
        EXPECT_EQ(entry.Fee, TCurrency::FromDouble(c.ExpectedFee)) << c.Price << " x " << c.Pieces;
        EXPECT_EQ(entry.Price(), TCurrency::FromDouble(c.ExpectedPrice)) << c.Price << " x " << c.Pieces;
    }
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsInvoiceFee, 0, 0));
    TPaymentData off;
    off.QualifyPriceAndPieces(TCurrency::FromInt(200), TCurrency::FromInt(1));
    off.Fee = TCurrency::FromInt(5);
    panel.DoUpdateInvoiceFee(&off);
    EXPECT_EQ(off.Fee, TCurrency());
}

TEST_F(AddressPanel, AnEInvoiceToACompanyWithoutEANOrCompanyNumberIsRefused)
{
    Customer(1007, ctCompany, QStringLiteral("Firm"));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEinvoiceCountry, 2, 0));
    auto panel = Panel(0);
    ASSERT_TRUE(panel->Address().FindById(1002));
    panel->RefreshAddress();
    TResultCodeFolioSet codes;
    EXPECT_FALSE(panel->ValidateAddress(codes, false, pdEInvoice, false));
    EXPECT_EQ(codes, (TResultCodeFolioSet{rcfAddressEanFormatPeriod}));
    EXPECT_TRUE(panel->ValidateAddress(codes, false, pdEInvoice, true)) << "everything is printed already";
    EXPECT_TRUE(panel->ValidateAddress(codes, false, pdPrinter, false));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEinvoiceCountry, 0, 0));
    THotelSetupTX::CacheClear(true);
    EXPECT_FALSE(panel->ValidateAddress(codes, true, pdPrinter, false));
    EXPECT_EQ(codes, (TResultCodeFolioSet{rcfAddressEanFormat}));
}


TEST_F(AddressPanel, AnAttentionPersonChosenInThePanelIsSavedWithTheAddress)
{
    FirmWithContact();
    auto panel = Panel(0);
    ASSERT_TRUE(panel->Address().FindById(1002));
    panel->RefreshAddress();
    EXPECT_TRUE(panel->UpdateAttention(QStringLiteral("Mr Contact"), 1100, -1));
    EXPECT_FALSE(panel->UpdateAttention(QStringLiteral("Mr Contact"), 1100, -1)) << "nothing changed";
    EXPECT_TRUE(panel->GetModified());
    ASSERT_TRUE(panel->ApplyData());
    QSqlQuery q = db.Exec("SELECT ATTENTIONNAME, ContactpersonCustomerNumber FROM ReservationAddress"
                          " WHERE AddressNumber = 1002");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Mr Contact");
    EXPECT_EQ(q.value(1).toInt(), 1100);
    EXPECT_FALSE(panel->Address().Client().UpdatesPending());
}

TEST_F(AddressPanel, ReplacingTheCustomerOfABilledFolioDependsOnPrintedTransactions)
{
    Customer(1007, ctCompany, QStringLiteral("Firm"));
    auto store = std::make_shared<TFakeFolioStore>();
    TServiceInstall<TFolioStoreService, IFolioStoreService> installed(store);
    TRowSet folios({{QStringLiteral("FolioNumber"), ftInteger, 0}, {QStringLiteral("ADDRESSTYPE"), ftInteger, 0}});
    folios.Append();
    folios.SetFieldByName(QStringLiteral("FolioNumber"), 55);
    folios.SetFieldByName(QStringLiteral("ADDRESSTYPE"), int(atCompany));
    folios.Post();
    const struct {
        int Printed;
        bool AllowBillEdit;
        bool Replace;
        TYesNo Expected;
        bool Restricted;
    } cases[] = {
        {0, false, true, ynYes, false},
        {2, true, true, ynYes, false},
        {2, false, true, ynNo, false},
        {2, false, false, ynUndefined, true},
    };
    for (const auto& c : cases) {
        store->PrintedTransactions[55] = c.Printed;
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAllowBillEdit, c.AllowBillEdit, 0));
        TAddressML panel;
        EXPECT_EQ(panel.CanUpdateAddress(folios, 1007, c.Replace), c.Expected) << c.Printed << c.Replace;
        EXPECT_EQ(panel.BillWrittenRestriction(), c.Restricted);
    }
}

TEST_F(AddressPanel, ABillWrittenRestrictionKeepsTheAddressButLinksTheNewCustomer)
{
    Customer(1007, ctCompany, QStringLiteral("Firm Renamed"), QStringLiteral("DebtorAccount='D-1'"));
    auto store = std::make_shared<TFakeFolioStore>();
    store->PrintedTransactions[folioHead] = 1;
    TServiceInstall<TFolioStoreService, IFolioStoreService> installed(store);
    auto panel = Panel(0);
    EXPECT_EQ(panel->CanUpdateAddress(panel->Address().Client(), 1007, false), ynUndefined);
    EXPECT_EQ(panel->AddUpdate(false, 123, 0, 1007, atCompany, QString(), -1), 1002);
    QSqlQuery q = db.Exec("SELECT LASTNAME, LINK FROM ReservationAddress WHERE AddressNumber = 1002");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Firm") << "the billed name stays";
    EXPECT_EQ(q.value(1).toInt(), 1007);
}

TEST_F(AddressPanel, OfferedTypesFollowTheSplitBillAndTheDefaultReservationFolios)
{
    db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text, MarkAsDeleted, Color)"
                           " VALUES (60, %1, 1, 'Rooms', NULL, 0)")
                .arg(int(wgtRooms)));
    auto store = std::make_shared<TFakeFolioStore>();
    store->GuestTypes[{8, 60}] = sbgCompany;    // split bill 8: the company pays the rooms
    store->GuestTypes[{9, 60}] = sbgAgencyMain; // split bill 9: the agency, on the main part
    TServiceInstall<TFolioStoreService, IFolioStoreService> installed(store);
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsDefaultReservationFolios, QStringLiteral("1"), 0));
    const struct {
        int Guest;
        bool MainPart;
        bool SingleRes;
        int SplitBill;
        bool Result;
        TAddressTypeSet Expected;
    } cases[] = {
        // Guest 3 has a guest and an agency address and no folio of its own.
        {3, false, false, 8, true, {atGuest}},     // no company address of the guest's own
        {3, false, false, 0, true, {atGuest}},     // no split bill
        {3, true, false, 9, true, {atAgency}},     // the head has an agency and a company folio
        {3, false, true, 9, true, {atGuest, atAgency}},
        {7, false, false, 8, true, {atGuest}},
    };
    for (const auto& c : cases) {
        auto panel = Panel(c.Guest);
        TAddressTypeSet offered{atSalesChannel};
        EXPECT_EQ(panel->GetNewSet(offered, c.MainPart, c.SingleRes, 123, c.Guest, c.SplitBill), c.Result);
        EXPECT_EQ(offered, c.Expected) << "guest " << c.Guest << " main " << c.MainPart << " split " << c.SplitBill;
    }
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsDefaultReservationFolios, QStringLiteral("1,x"), 0));
    auto panel = Panel(3);
    TAddressTypeSet offered;
    EXPECT_THROW(panel->GetNewSet(offered, false, false, 123, 3, 0), EOrvantaException);
}

TEST_F(AddressPanel, CustomerAndAddressKindsMapBothWays)
{
    const struct {
        TAddressType Address;
        TChosenType Customer;
    } toCustomer[] = {{atNone, ctDummy},          {atGuest, ctGuest},   {atCompany, ctCompany},
                      {atAgency, ctAgency},       {atAgent, ctAgent},   {atCompanyCorp, ctCompanyCorp},
                      {atSalesChannel, ctSalesChannel}, {atCustomer, ctGuest}};
    for (const auto& c : toCustomer)
        EXPECT_EQ(TAddressML::AddressToCustomerType(c.Address), c.Customer) << c.Address;
    const struct {
        TChosenType Customer;
        TAddressType Address;
    } toAddress[] = {{ctDummy, atNone},          {ctGuest, atGuest},   {ctCompany, atCompany},
                     {ctAgency, atAgency},       {ctCompanyCorp, atCompanyCorp}, {ctAgencyCorp, atAgency},
                     {ctAgent, atAgent},         {ctSalesChannel, atSalesChannel}, {ctNotDefined, atNone},
                     {ctContactPerson, atGuest}};
    for (const auto& c : toAddress)
        EXPECT_EQ(TAddressML::CustomerToAddressType(c.Customer), c.Address) << c.Customer;
}


TEST_F(AddressPanel, ANewContactPersonBringsTheCustomersInvoiceAndVoucherMailsIntoTheMailRows)
{
    FirmWithContact();
    const struct {
        const char* CustomerNotContact;
        bool Fallback;
        TMailAddressTypeSet Expected;
    } cases[] = {
        {"2,3", false, {}},
        {"2", false, {maInvoiceMail, maVoucherMail}},
        {"2,3", true, AllMailAddressTypes()},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsMailSourceCustomerNotContact, QLatin1String(c.CustomerNotContact), 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsMailSourceWithFallback, c.Fallback, 0));
        auto panel = Panel(0);
        mails->Decorations.clear(); // opening may show the list's first address
        ASSERT_TRUE(panel->Address().FindById(1002));
        panel->RefreshAddress();
        ASSERT_EQ(mails->Decorations.size(), 1) << "the first look at the address";
        EXPECT_TRUE(mails->Decorations.last().Types.IsEmpty());
        ASSERT_TRUE(panel->UpdateAttention(QStringLiteral("Contact"), 1100, 0));
        ASSERT_EQ(mails->Decorations.size(), 2);
        EXPECT_EQ(mails->Decorations.last().Attention, 1100);
        EXPECT_EQ(mails->Decorations.last().Customer, 1007);
        EXPECT_EQ(mails->Decorations.last().Types, c.Expected) << c.CustomerNotContact << c.Fallback;
    }
}

TEST_F(AddressPanel, TidyingBeforeSaveFillsCitiesAndDropsContactsWithoutName)
{
    auto panel = Panel(3);
    ASSERT_TRUE(panel->Address().FindById(1003)); // zip 0150 in Zetland, no city
    TBasicClient& rows = panel->Address().Client();
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("CountryNumber"), Value("SELECT CountryNumber FROM Countries"
                                                              " WHERE CountryCode = 'ZN'"));
    rows.SetFieldByName(QStringLiteral("ContactpersonCustomerNumber"), 1100); // no name, no customer
    rows.Post();
    ASSERT_TRUE(panel->Address().FindById(1004));
    panel->Transform();
    EXPECT_EQ(panel->Address().Properties().AddressNumber(), 1004) << "the cursor stays";
    ASSERT_TRUE(panel->Address().FindById(1003));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("CITY")).toString(), "Oslo");
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("ContactpersonCustomerNumber")).isNull());
}

TEST_F(AddressPanel, WithoutTheLedgerRightNothingElseIsChecked)
{
    auto panel = Panel(0);
    ASSERT_TRUE(panel->Address().FindById(1002));
    TResultCodeFolioSet codes{rcfAddressLastName};
    EXPECT_FALSE(panel->CanPostLedger(codes));
    EXPECT_EQ(codes, (TResultCodeFolioSet{rcfAccess}));
    EXPECT_FALSE(panel->CanPostLedger());
}

TEST_F(AddressPanel, PaymentTermsAreFilledOnlyWhereBothAreEmpty)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsDaysToPayAfterCheckout, QStringLiteral("1,14"), 0));
    TAddressML::ResetProcessCaches();
    auto panel = Panel(3);
    TBasicClient& rows = panel->Address().Client();
    ASSERT_TRUE(panel->Address().FindById(1004));
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("PaymentAfterDays"), 30);
    rows.Post();
    panel->HandlePaymentTerms();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("PaymentAfterMonth")).toInt(), 0) << "the address has terms of its own";
    EXPECT_EQ(rows.FieldByName(QStringLiteral("PaymentAfterDays")).toInt(), 30);
    ASSERT_TRUE(panel->Address().FindById(1003));
    panel->HandlePaymentTerms();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("PaymentAfterMonth")).toInt(), 1);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("PaymentAfterDays")).toInt(), 14);
    panel->SetEditable(false);
    ASSERT_TRUE(panel->Address().FindById(1001));
    panel->HandlePaymentTerms();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("PaymentAfterMonth")).toInt(), 0) << "a read-only panel changes nothing";
}

TEST_F(AddressPanel, MovingToAnotherAddressBringsItsCustomerAndMailsWhileRefreshesAreOn)
{
    FirmWithContact();
    auto panel = Panel(0);
    ASSERT_TRUE(panel->Address().FindById(1001));
    EXPECT_FALSE(panel->AddressCustomer().Active());
    ASSERT_TRUE(panel->Address().FindById(1002));
    ASSERT_TRUE(panel->AddressCustomer().Active()) << "moving to the company's address reads its customer";
    EXPECT_EQ(panel->AddressCustomer().Properties().CustomerNumber(), 1007);
    EXPECT_EQ(panel->AttentionPerson().Client().RecordCount(), 1);
    EXPECT_EQ(panel->AddressMail().OpenAddress(), 1002);
    ASSERT_FALSE(mails->Decorations.isEmpty());
    EXPECT_EQ(mails->Decorations.last().Customer, 1007);

    // Working out the offered types reads the rows without moving the list.
    const int decorations = mails->Decorations.size();
    TAddressTypeSet offered;
    panel->GetNewSet(offered, true, false, 123, 0, 0);
    ASSERT_NE(panel->CloneAddress(), nullptr);
    EXPECT_EQ(panel->Address().Properties().AddressNumber(), 1002);
    EXPECT_EQ(mails->Decorations.size(), decorations);

    panel->SetAfterScrollEnabled(false);
    ASSERT_TRUE(panel->Address().FindById(1001));
    EXPECT_TRUE(panel->AddressCustomer().Active()) << "switched off: nothing follows the move";
    EXPECT_EQ(panel->AddressMail().OpenAddress(), 1002);
    panel->SetAfterScrollEnabled(true);
    EXPECT_FALSE(panel->AddressCustomer().Active()) << "switched on again: the address without customer is shown";
    EXPECT_EQ(panel->AddressMail().OpenAddress(), 1001);
}

TEST_F(AddressPanel, TheHotelsContactOrderSortsTheAttentionPersonsOfASignedInUser)
{
    FirmWithContact();
    Customer(1101, ctContactPerson, QStringLiteral("Able"));
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (1007, 1101, 1)");
    // The persons come ordered by last name; the setting orders them by its columns.
    const struct {
        bool SignedIn;
        const char* Order;
        int First;
    } cases[] = {
        {true, "CustomerNumber,FullName", 1100},
        {true, "-1", 1101},
        {true, "0", 1101}, // names no column
        {false, "CustomerNumber,FullName", 1101},
    };
    for (const auto& c : cases) {
        if (c.SignedIn && !GetLoginSMX()->SignedIn())
            SignIn();
        if (!c.SignedIn && GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsContactOrderBy, QLatin1String(c.Order), 0));
        auto panel = Panel(0);
        ASSERT_TRUE(panel->Address().FindById(1002));
        panel->RefreshAddress();
        TBasicClient& persons = panel->AttentionPerson().Client();
        ASSERT_EQ(persons.RecordCount(), 2);
        persons.First();
        EXPECT_EQ(persons.FieldByName(QStringLiteral("CustomerNumber")).toInt(), c.First)
            << c.Order << " signed in " << c.SignedIn;
    }
}

TEST_F(AddressPanel, SettlingOnTheLedgerNeedsTheRightGrantedOutright)
{
    SignIn();
    const struct {
        const char* Row;
        bool Granted;
    } cases[] = {
        {"no rights row", false},
        {"read only", false},
        {"read and write", true},
    };
    for (const auto& c : cases) {
        if (QLatin1String(c.Row) != QLatin1String("no rights row")) {
            db.Exec("DELETE FROM PersonelAccess WHERE UserIdNumber = 310");
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (310, %1, 39, %2)")
                        .arg(int(ppVendrix))
                        .arg(int(c.Granted ? alReadWrite : alReadOnly)));
        }
        TPersonelAccessFX::Shared().Invalidate();
        auto panel = Panel(0);
        ASSERT_TRUE(panel->Address().FindById(1001));
        TResultCodeFolioSet codes;
        panel->CanPostLedger(codes);
        EXPECT_EQ(codes.Contains(rcfAccess), !c.Granted) << c.Row;
    }
    TPersonelAccessFX::Shared().Invalidate();
}

TEST_F(AddressPanel, AFailedSaveNamesTheAddressAndWritesNothing)
{
    auto panel = Panel(3);
    TBasicClient& rows = panel->Address().Client();
    for (int address : {1003, 1004}) {
        ASSERT_TRUE(panel->Address().FindById(address));
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("ADDRESS1"), QStringLiteral("Changed"));
        rows.Post();
    }
    db.Exec("DELETE FROM ReservationAddressXTab WHERE ADDRESSNUMBER = 1004");
    db.Exec("DELETE FROM ReservationAddress WHERE AddressNumber = 1004"); // meanwhile, elsewhere
    try {
        panel->ApplyData();
        ADD_FAILURE() << "the save of a vanished address went through";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("TAddressML.ApplyData: AddressNo = 1004\r"))) << e.what();
    }
    EXPECT_TRUE(Value("SELECT ADDRESS1 FROM ReservationAddress WHERE AddressNumber = 1003").toString().isEmpty())
        << "the other address's change is rolled back with it";
}

TEST_F(AddressPanel, WithTheFeeLeftToTheCustomerOnlyCustomersWithTheFeeSwitchedOnPayIt)
{
    Customer(1007, ctCompany, QStringLiteral("Firm"), QStringLiteral("InvoiceFee=1"));
    Customer(1008, ctAgent, QStringLiteral("Agent"), QStringLiteral("InvoiceFee=0"));
    db.Exec("UPDATE ReservationAddress SET LINK = 1008 WHERE AddressNumber = 1008");
    InvoiceFeeWare(25, false);
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsInvoiceFee, 2, 0));
    // A charged fee is added to the price of 200.
    const struct {
        int Guest;
        int Address;
        int ExpectedFee;
    } cases[] = {
        {0, 1002, 25}, // the company pays invoice fees
        {7, 1008, 0},  // the agent does not
        {0, 1001, 0},  // an address without customer
    };
    for (const auto& c : cases) {
        auto panel = Panel(c.Guest);
        ASSERT_TRUE(panel->Address().FindById(c.Address));
        TPaymentData entry;
        entry.QualifyPriceAndPieces(TCurrency::FromInt(200), TCurrency::FromInt(1));
        entry.Fee = TCurrency::FromInt(25);
        panel->DoUpdateInvoiceFee(&entry);
        EXPECT_EQ(entry.Fee, TCurrency::FromInt(c.ExpectedFee)) << c.Address;
        EXPECT_EQ(entry.Price(), TCurrency::FromInt(200 + c.ExpectedFee)) << c.Address;
    }
}

TEST_F(AddressPanel, TheLanguageCountryIsTheAddresssElseTheSignedInHotels)
{
    const int zetland = Value("SELECT CountryNumber FROM Countries WHERE CountryCode = 'ZN'").toInt();
    const int zedmark = Value("SELECT CountryNumber FROM Countries WHERE CountryCode = 'ZD'").toInt();
    db.Exec(QStringLiteral("UPDATE ReservationAddress SET CountryNumber = %1 WHERE AddressNumber = 1001").arg(zetland));
    db.Exec(QStringLiteral("UPDATE Customer SET CountryNumber = %1 WHERE CustomerNumber = 1").arg(zedmark));
    TAddressML closed;
    EXPECT_EQ(closed.LanguageCountryPk(), 0) << "nobody signed in";
    SignIn();
    EXPECT_EQ(closed.LanguageCountryPk(), zedmark);
    auto panel = Panel(0);
    ASSERT_TRUE(panel->Address().FindById(1001));
    EXPECT_EQ(panel->LanguageCountryPk(), zetland);
}

} // namespace

} // namespace vendrix
