// A customer's typed mail addresses and a reservation address's own ones on both
// engines, through what the program installs: the default address standing in for
// a kind without a row, one kind written in the caller's unit of work, the
// register's addresses merged into an address's rows by the mail-source setting,
// the checks of a typed-in address (syntax, domains through the mail exchanger
// look-up, another customer's address), and an address's rows loaded, edited,
// saved and loaded again.

#include "support/ScriptedPrompter.h"
#include "CustomerDbFixture.h"
#include "customers/addresses/AddressML.h"
#include "customers/ReservationAddressFixture.h"
#include "core/DomainCheck.h"
#include "customers/card/CardMail.h"
#include "customers/services/MailAddressCheck.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "messaging/AddressMailFX.h"
#include "messaging/MailAddressesFX.h"
#include "settings/HotelSetupTX.h"

#include <QSqlQuery>
#include <QStringList>

namespace vendrix {

namespace {

// Base of both groups of tests below: four live customers without addresses, and helpers that turn
// stored rows or a dataset into one line of text. A whole state can then be compared in a single
// expectation that also shows surplus rows.
class MailAddressesTest : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        // Questions and messages go to the scripted prompter, which answers from its list and
        // keeps the texts, so no dialog waits for a user.
        TDialog::SetPrompter(&Prompter);
        // The four customers have type 1, including 600, which the merge test uses as a company;
        // there the role comes from the argument position, not from the stored type.
        for (const auto& [number, first, last] : {std::tuple{500, "Anna", "Berg"}, std::tuple{501, "Per", "Lund"},
                                                  std::tuple{600, "", "Fjord Trading"}, std::tuple{601, "Eva", "Dahl"}})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FirstName, LastName,"
                                   " MarkAsDeleted) VALUES (%1, 1, '%2', '%3', 0)")
                        .arg(number)
                        .arg(QLatin1String(first), QLatin1String(last)));
    }
    void TearDown() override
    {
        // The prompter is a member of this fixture, so it is taken out of TDialog before it is
        // destroyed.
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Writes the row directly, past the program's trimming and checks, so tests can store blanks
    // or an empty address. The text goes into the SQL as it is and must not contain an apostrophe.
    void StoreMail(int ACustomer, int AType, const QString& AAddress)
    {
        db.Exec(QStringLiteral("INSERT INTO MailAddresses (CustomerNumber, MailAddressType, MailAddress)"
                               " VALUES (%1, %2, '%3')")
                    .arg(ACustomer)
                    .arg(AType)
                    .arg(AAddress));
    }
    // The counterpart for a reservation address. AddressMail has its own column names, and the row
    // belongs to an address number instead of a customer.
    void StoreAddressMail(int AAddress, int AType, const QString& AMail)
    {
        db.Exec(QStringLiteral("INSERT INTO AddressMail (FkAddress, Mail, MailType) VALUES (%1, '%2', %3)")
                    .arg(AAddress)
                    .arg(AMail)
                    .arg(AType));
    }
    // "type=address" of each row with an address, by type.
    QString Rows(const QString& ASql)
    {
        // Expects the type in the first column and the address in the second. A row with an empty
        // address still appears, as "2=", so an emptied row can be told from a deleted one.
        QSqlQuery q = db.Exec(ASql);
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return rows.join(QLatin1Char(' '));
    }
    QString CustomerRows(int ACustomer)
    {
        return Rows(QStringLiteral("SELECT MailAddressType, MailAddress FROM MailAddresses WHERE CustomerNumber = %1"
                                   " ORDER BY MailAddressType")
                        .arg(ACustomer));
    }
    QString AddressRows(int AAddress)
    {
        return Rows(QStringLiteral("SELECT MailType, Mail FROM AddressMail WHERE FkAddress = %1 ORDER BY MailType")
                        .arg(AAddress));
    }
    // Reads a dataset in memory, where edits may not be stored yet. Rows with an empty address are
    // left out, unlike in Rows. Sorting the texts gives the order of the types, as these are
    // single digits. The cursor ends behind the last row, so a caller has to locate its row again
    // afterwards.
    static QString Shown(TRowSet& ARows, const QString& AType, const QString& AMail)
    {
        QStringList shown;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            if (!ARows.FieldByName(AMail).toString().isEmpty())
                shown << ARows.FieldByName(AType).toString() + QLatin1Char('=') + ARows.FieldByName(AMail).toString();
        shown.sort();
        return shown.join(QLatin1Char(' '));
    }
    // Clears the cache after the change so that the code under test reads the new value and not
    // one remembered from an earlier case.
    void Set(TSetting ASetting, const QString& AValue)
    {
        THotelSetupTX::SetSetting(ASetting, AValue, 0);
        THotelSetupTX::CacheClear(true);
    }
    TScriptedPrompter Prompter;
};

using MailAddresses = MailAddressesTest;
using AddressMails = MailAddressesTest;

} // namespace

// ---------------------------------------------------------------- a customer's addresses

TEST_F(MailAddresses, TheProgramsOwnServicesAnswer)
{
    // Shows that the messaging area has filled both service points. The tests that follow rely on
    // this, because they take the service from TMailAddressService::Get().
    EXPECT_EQ(TServicePoints::Owner(QString::fromLatin1(TNoMailAddressService::kServiceName)),
              QLatin1String("messaging"));
    // A failing cast means that the default implementation, the one used when nothing is
    // installed, has been replaced.
    EXPECT_TRUE(dynamic_cast<TNoMailAddressService*>(TMailAddressService::Get().get()) == nullptr);
    EXPECT_EQ(TServicePoints::Owner(QString::fromLatin1(TNoCardMail::kServiceName)), QLatin1String("messaging"));
    EXPECT_FALSE(TServicePoints::Unfilled().contains(QString::fromLatin1(TNoMailAddressService::kServiceName)));
    EXPECT_FALSE(TServicePoints::Unfilled().contains(QString::fromLatin1(TNoCardMail::kServiceName)));
}

// Separates a missing row from an empty one: a missing row brings in the default address, an empty
// row is an answer of its own and keeps the kind without mail.
TEST_F(MailAddresses, EveryKindFallsBackToTheDefaultAddressOnlyWithoutARowOfItsOwn)
{
    StoreMail(500, maDefaultMail, QStringLiteral("anna@berg.dk"));
    StoreMail(500, maInvoiceMail, QStringLiteral("bills@berg.dk"));
    StoreMail(500, maSystemMail, QStringLiteral("system@berg.dk"));
    StoreMail(500, maDirectMail, QString()); // kept empty on purpose: no offers
    StoreMail(501, maVoucherMail, QStringLiteral("vouchers@lund.dk"));
    // Customer 501 has a voucher address but no default, so its other kinds stay empty: the
    // fallback goes to the default kind and to no other. Customer 999 does not exist and gives an
    // empty text as well.
    const struct {
        int Customer;
        TMailAddressType Type;
        const char* Expected;
    } cases[] = {
        {500, maDefaultMail, "anna@berg.dk"},
        {500, maPrivateMail, "anna@berg.dk"},
        {500, maInvoiceMail, "bills@berg.dk"},
        {500, maVoucherMail, "anna@berg.dk"},
        {500, maDirectMail, ""},
        {500, maConfirmationMail, "anna@berg.dk"},
        {500, maCertificateMail, "anna@berg.dk"},
        {500, maAutoMail2, "anna@berg.dk"},
        {500, maSystemMail, "system@berg.dk"},
        {501, maVoucherMail, "vouchers@lund.dk"},
        {501, maInvoiceMail, ""},
        {501, maDefaultMail, ""},
        {999, maDefaultMail, ""},
    };
    const std::shared_ptr<IMailAddressService> service = TMailAddressService::Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Customer << " kind " << int(c.Type));
        EXPECT_EQ(service->GetMailAddress(c.Customer, c.Type).toStdString(), c.Expected);
    }
    // Counts stored rows, the empty one for direct mail included; kinds answered by the fallback
    // add nothing.
    EXPECT_EQ(service->GetMailAddresses(500).size(), 4);
}

// Runs one customer's rows through a chain of saves, with the expected state of the table after
// each.
TEST_F(MailAddresses, OneKindIsInsertedUpdatedAndDeletedInTheCallersUnitOfWork)
{
    StoreMail(500, maDefaultMail, QStringLiteral("anna@berg.dk"));
    // The steps build on each other, so their order matters: the update needs the row of the
    // insert, and the state after the rollback must equal the one before it. Typed text is
    // trimmed, hence the two blanks of the last step count as empty and delete the row.
    const struct {
        const char* Step;
        TMailAddressType Type;
        const char* Contents;
        bool Commit;
        const char* Expected;
    } steps[] = {
        {"inserted", maInvoiceMail, "bills@berg.dk", true, "0=anna@berg.dk 2=bills@berg.dk"},
        {"updated", maInvoiceMail, " invoices@berg.dk ", true, "0=anna@berg.dk 2=invoices@berg.dk"},
        {"rolled back with the unit", maVoucherMail, "vouchers@berg.dk", false, "0=anna@berg.dk 2=invoices@berg.dk"},
        {"an empty text without a row", maVoucherMail, "", true, "0=anna@berg.dk 2=invoices@berg.dk"},
        {"deleted", maInvoiceMail, "", true, "0=anna@berg.dk"},
        {"the default deleted", maDefaultMail, "  ", true, ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Step);
        {
            // The block ends the unit of work before the rows are read, so the expectation sees
            // what was committed or rolled back. Save itself does not commit; the caller decides.
            TXStateGuard work(QStringLiteral("MailAddresses.Save"));
            TMailAddressService::Get()->Save(work.State(), 500, QString::fromLatin1(s.Contents), s.Type);
            if (s.Commit)
                work.Commit();
            else
                work.Rollback();
        }
        EXPECT_EQ(CustomerRows(500).toStdString(), s.Expected);
    }
    // Guards against a save that touches rows of another customer.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM MailAddresses WHERE CustomerNumber <> 500")), 0);
}

// Two customers share one address, as default for 500 and as invoice address for 501. That is what
// tells the look-ups by default address from the search for duplicates.
TEST_F(MailAddresses, LookUpsByAddressFindTheDefaultAddressOfOneCustomer)
{
    StoreMail(500, maDefaultMail, QStringLiteral("anna@berg.dk"));
    StoreMail(501, maInvoiceMail, QStringLiteral("anna@berg.dk"));
    // Finds 500 through its default row and not 501, whose row is of another kind. An address
    // without a holder gives -1.
    EXPECT_EQ(TMailAddressesFX::GetCustomerNumberFromEmailAddress(QStringLiteral("anna@berg.dk")), 500);
    EXPECT_EQ(TMailAddressesFX::GetCustomerNumberFromEmailAddress(QStringLiteral("per@lund.dk")), -1);
    EXPECT_TRUE(TMailAddressesFX::CheckEmailAddressExists(QStringLiteral("anna@berg.dk")));
    int holder = 0;
    QString name;
    // The customer passed in is left out of the search, and rows of the other kinds count too.
    // Asking for 500 therefore finds 501 by its invoice address, and asking for 501 finds 500.
    // Without a match the holder is set to 0.
    EXPECT_TRUE(TMailAddressesFX::DuplicateCustomer(QStringLiteral("anna@berg.dk"), 500, holder, name));
    EXPECT_EQ(holder, 501);
    EXPECT_EQ(name, QStringLiteral("Per Lund"));
    EXPECT_TRUE(TMailAddressesFX::DuplicateCustomer(QStringLiteral("anna@berg.dk"), 501, holder, name));
    EXPECT_EQ(holder, 500);
    EXPECT_FALSE(TMailAddressesFX::DuplicateCustomer(QStringLiteral("per@lund.dk"), 500, holder, name));
    EXPECT_EQ(holder, 0);
}

// The whole customer's kinds 0 to 7 written at once in the caller's unit: an
// insert adds the kinds without a row and never a second row of a kind, an
// update changes only the rows there are; a negative customer writes nothing.
TEST_F(MailAddresses, TheWholeCustomersKindsAreInsertedAndUpdatedInTheCallersUnit)
{
    // Kinds 2 and 8 exist beforehand: 2 lies within the range these calls write, 8 outside it.
    StoreMail(500, maInvoiceMail, QStringLiteral("keep@berg.dk"));
    StoreMail(500, maSystemMail, QStringLiteral("system@berg.dk"));
    {
        // The guard leaves its scope without a commit, which rolls the unit back. The same calls
        // are made again with a commit in the next block, so the difference in the table comes
        // from the commit.
        TXStateGuard work(QStringLiteral("MailAddresses.Grindal"));
        TMailAddressesFX::InsertGrindal(work.State(), 500, QStringLiteral("all@berg.dk"));
        TMailAddressesFX::InsertGrindal(work.State(), -1, QStringLiteral("nobody@berg.dk"));
        TMailAddressesFX::UpdateGrindal(work.State(), 501, QStringLiteral("none@lund.dk"));
        // Rolled back: nothing of the unit stays.
    }
    EXPECT_EQ(CustomerRows(500), QStringLiteral("2=keep@berg.dk 8=system@berg.dk"));
    {
        TXStateGuard work(QStringLiteral("MailAddresses.Grindal"));
        TMailAddressesFX::InsertGrindal(work.State(), 500, QStringLiteral("all@berg.dk"));
        TMailAddressesFX::UpdateGrindal(work.State(), 501, QStringLiteral("none@lund.dk"));
        TMailAddressesFX::UpdateGrindal(work.State(), -1, QStringLiteral("nobody@berg.dk"));
        work.Commit();
    }
    // The insert filled the seven missing kinds and left the invoice row with its old address,
    // since a kind that has a row is skipped.
    EXPECT_EQ(CustomerRows(500), QStringLiteral("0=all@berg.dk 1=all@berg.dk 2=keep@berg.dk 3=all@berg.dk"
                                                " 4=all@berg.dk 5=all@berg.dk 6=all@berg.dk 7=all@berg.dk"
                                                " 8=system@berg.dk"));
    EXPECT_EQ(CustomerRows(501), QString()) << "an update adds no row";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM MailAddresses WHERE CustomerNumber < 0")), 0);
    {
        TXStateGuard work(QStringLiteral("MailAddresses.Grindal"));
        TMailAddressesFX::UpdateGrindal(work.State(), 500, QStringLiteral("new@berg.dk"));
        work.Commit();
    }
    // The update reaches the invoice row too, so the address that survived the insert is now
    // replaced; kind 8 stays as it was.
    EXPECT_EQ(CustomerRows(500), QStringLiteral("0=new@berg.dk 1=new@berg.dk 2=new@berg.dk 3=new@berg.dk"
                                                " 4=new@berg.dk 5=new@berg.dk 6=new@berg.dk 7=new@berg.dk"
                                                " 8=system@berg.dk"))
        << "the system mail is not of the whole customer's kinds";
}

// The look-ups of a customer kind, the recipients of the suite's mail program and
// the mail domains of the kinds.
TEST_F(MailAddresses, AddressesAreFoundByCustomerKindAndTheRecipientsAndDomainsListed)
{
    // Two hotels, a company, a live guest and a deleted guest. The deleted one is there to show
    // which listings leave such customers out.
    for (const auto& [number, type, first, last, deleted] :
         {std::tuple{700, 2, "", "Nord Company", 0}, std::tuple{701, 1, "Bo", "Aas", 0},
          std::tuple{702, 7, "", "Hotel Fjord", 0}, std::tuple{703, 7, "", "Hotel Sund", 0},
          std::tuple{704, 1, "Old", "Guest", 1}})
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FirstName, LastName,"
                               " Address1, MarkAsDeleted) VALUES (%1, %2, '%3', '%4', 'Street %1', %5)")
                    .arg(number)
                    .arg(type)
                    .arg(QLatin1String(first), QLatin1String(last))
                    .arg(deleted));
    // Ties guest 701 to company 700; the recipient list takes the company name of the guest from
    // this link.
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (701, 700, 1)");
    // One address for three customers: as default for the company and the guest, as invoice
    // address for 500. The kind asked for decides between the first two, and 500 must not be
    // found.
    StoreMail(700, maDefaultMail, QStringLiteral("shared@nord.dk"));
    StoreMail(701, maDefaultMail, QStringLiteral("shared@nord.dk"));
    StoreMail(500, maInvoiceMail, QStringLiteral("shared@nord.dk"));
    // Mixed upper and lower case in the domains, so the domain list has to bring them to one
    // spelling before it can drop repeats.
    StoreMail(501, maDefaultMail, QStringLiteral("per@Lund.DK"));
    StoreMail(702, maDefaultMail, QStringLiteral("desk@Fjord.dk"));
    StoreMail(703, maDefaultMail, QStringLiteral("sales@fjord.DK"));
    StoreMail(703, maInvoiceMail, QStringLiteral("bills@invoices.dk"));
    StoreMail(704, maDefaultMail, QStringLiteral("old@guest.dk"));
    struct TLookUp {
        const char* Address;
        TAddressType Kind;
        int Customer;
    };
    // The address of hotel 702 is not found for a guest, because that customer is of another kind.
    // The invoice address of 703 is not found either; -1 stands for no match.
    for (const TLookUp& l : {TLookUp{"shared@nord.dk", atGuest, 701}, TLookUp{"shared@nord.dk", atCompany, 700},
                             TLookUp{"shared@nord.dk", atAgency, -1}, TLookUp{"desk@Fjord.dk", atGuest, -1},
                             TLookUp{"bills@invoices.dk", atSalesChannel, -1}}) {
        SCOPED_TRACE(std::string(l.Address) + " " + std::to_string(int(l.Kind)));
        EXPECT_EQ(TMailAddressesFX::GetCustomerNumberFromEmailAddressForGuestType(QLatin1String(l.Address), l.Kind),
                  l.Customer);
        // The yes-or-no form has to agree with the number: it is true exactly when a customer was
        // found.
        EXPECT_EQ(TMailAddressesFX::CheckEmailAddressExistsForGuestType(QLatin1String(l.Address), l.Kind),
                  l.Customer >= 0);
    }
    // The live guests with a default address, each with its linked company.
    QStringList recipients;
    // Customer 500 is missing since it has just an invoice address, and 704 since it is deleted.
    // Customer 501 has no street and no linked company, which shows as the three slashes in a row
    // before its number.
    for (const TMailRecipient& r : TMailAddressesFX::SelectForOrvantaEmail({ctGuest}))
        recipients << QStringLiteral("%1 %2/%3/%4/%5/%6")
                          .arg(r.FirstName, r.LastName, r.MailAddress, r.Address1, r.Company)
                          .arg(r.CustomerNumber);
    EXPECT_EQ(recipients, (QStringList{QStringLiteral("Bo Aas/shared@nord.dk/Street 701/Nord Company/701"),
                                       QStringLiteral("Per Lund/per@Lund.DK///501")}));
    EXPECT_TRUE(TMailAddressesFX::SelectForOrvantaEmail({}).isEmpty()) << "no kind, no recipient";
    // Unlike the recipients, an empty set of kinds does not mean an empty list here. Both hotels'
    // defaults fall together as fjord.dk, and the domain of the invoice address is not taken.
    EXPECT_EQ(TMailAddressesFX::SelectForValidMailDomains({}), QStringList{QStringLiteral("fjord.dk")})
        << "the chain's hotels' default addresses, each domain once";
    // The domain of the deleted guest 704 is still listed. The company and its guest share a
    // domain, which appears once, and the result is in lower case and sorted.
    EXPECT_EQ(TMailAddressesFX::SelectForValidMailDomains({ctGuest, ctCompany}),
              (QStringList{QStringLiteral("guest.dk"), QStringLiteral("lund.dk"), QStringLiteral("nord.dk")}));
}

// Items are separated by semicolons. Blanks around an item go and empty items vanish with their
// separator, so "a ; ; ;b" becomes "a;b"; an empty text stays empty.
TEST_F(MailAddresses, AListOfAddressesLosesItsBlanksAndEmptyItems)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  anna@berg.dk ;; per@lund.dk  ", "anna@berg.dk;per@lund.dk"},
        {"a@b.dk ; ; ;c@d.dk", "a@b.dk;c@d.dk"},
        {"a@b.dk;;;;c@d.dk", "a@b.dk;c@d.dk"},
        {"  one@b.dk  ", "one@b.dk"},
        {"", ""},
    };
    for (const auto& [text, tidy] : cases)
        EXPECT_EQ(TMailAddressCheck::TrimMailAddress(QLatin1String(text)), QLatin1String(tidy)) << text;
}

// The company 600 and its contact person 601 both have addresses; the setting
// names the kinds taken first from the company. The address's own rows are typed.
TEST_F(MailAddresses, TheRegistersAddressesAreMergedByTheMailSourceSetting)
{
    // The two sources overlap on purpose: default and invoice exist for both, voucher just for the
    // company, confirmation just for the contact person. The company's voucher address has blanks
    // around it to show the trimming.
    StoreMail(600, maDefaultMail, QStringLiteral("office@fjord.dk"));
    StoreMail(600, maInvoiceMail, QStringLiteral("bills@fjord.dk"));
    StoreMail(600, maVoucherMail, QStringLiteral(" vouchers@fjord.dk "));
    StoreMail(601, maDefaultMail, QStringLiteral("eva@dahl.dk"));
    StoreMail(601, maInvoiceMail, QStringLiteral("eva.bills@dahl.dk"));
    StoreMail(601, maConfirmationMail, QStringLiteral("eva.bookings@dahl.dk"));
    // Rows typed for the address itself. They win over the register when no kinds are asked for,
    // so the invoice and system addresses stay the same through the first four cases.
    StoreAddressMail(1001, maSystemMail, QStringLiteral("system@address.dk"));
    StoreAddressMail(1001, maInvoiceMail, QStringLiteral("own@address.dk"));
    // Setting lists the kind numbers whose first source is the company, separated by blanks or
    // commas. Types names the kinds asked for again; an empty set means a merge of all kinds.
    // Where the first source has no address the other one fills in: "0 2 5" names the confirmation
    // kind 5, the company has none, and the contact person's is used. The text "03" does not name
    // kind 0, so the default still comes from the contact person.
    const struct {
        const char* Setting;
        TMailAddressTypeSet Types;
        const char* Expected;
    } cases[] = {
        {"", {}, "0=eva@dahl.dk 2=own@address.dk 3=vouchers@fjord.dk 5=eva.bookings@dahl.dk 8=system@address.dk"},
        {"0", {}, "0=office@fjord.dk 2=own@address.dk 3=vouchers@fjord.dk 5=eva.bookings@dahl.dk 8=system@address.dk"},
        {"0 2 5",
         {},
         "0=office@fjord.dk 2=own@address.dk 3=vouchers@fjord.dk 5=eva.bookings@dahl.dk 8=system@address.dk"},
        {"0,1,2,3,4,5,6,7,8",
         {},
         "0=office@fjord.dk 2=own@address.dk 3=vouchers@fjord.dk 5=eva.bookings@dahl.dk 8=system@address.dk"},
        // Asked for again: the address's own row of the kind is replaced when a
        // source has one; kinds not asked for are left out.
        {"2", {maSystemMail, maInvoiceMail}, "2=bills@fjord.dk 8=system@address.dk"},
        {"", {maSystemMail, maInvoiceMail}, "2=eva.bills@dahl.dk 8=system@address.dk"},
        {"03", {maDefaultMail}, "0=eva@dahl.dk 2=own@address.dk 8=system@address.dk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Setting);
        // Opened anew for each case, as the merge changes the dataset and the next case has to
        // start from the two stored rows.
        TAddressMailFX mails;
        mails.OpenMail(1001);
        TRowSet& rows = mails.MailCD();
        // The contact person comes before the company in the arguments. The last text is the
        // address's own old mail; it appears in none of the results, because the register has a
        // default address in each case.
        TMailAddressService::Get()->DecorateMail(rows, 601, 600, QString::fromLatin1(c.Setting),
                                                 QStringLiteral("old@address.dk"), c.Types);
        EXPECT_EQ(Shown(rows, QStringLiteral("MailAddressType"), QStringLiteral("MailAddress")).toStdString(),
                  c.Expected);
        // The checks below belong to the merge of all kinds, which fills up the missing rows; with
        // kinds asked for, that row count is not expected.
        if (!c.Types.IsEmpty())
            continue;
        // One row per kind; only the register's are marked as taken from it.
        EXPECT_EQ(rows.RecordCount(), 9);
        // Kinds 2 and 8 had rows of their own and are not marked. The other seven are marked even
        // where no source had an address and the row is empty, and each kind has a text to show.
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int type = rows.FieldByName(QStringLiteral("MailAddressType")).toInt();
            EXPECT_EQ(rows.FieldByName(QStringLiteral("Imported")).toBool(),
                      type != maInvoiceMail && type != maSystemMail)
                << type;
            EXPECT_FALSE(rows.FieldByName(QStringLiteral("MailAddressTypeText")).toString().isEmpty()) << type;
        }
        // OldValue keeps the register's text as it was stored, blanks included, while MailAddress
        // holds the trimmed one compared above.
        ASSERT_TRUE(rows.Locate(QStringLiteral("MailAddressType"), {int(maVoucherMail)}));
        EXPECT_EQ(rows.FieldByName(QStringLiteral("OldValue")).toString(), QStringLiteral(" vouchers@fjord.dk "));
        // With its nine rows the dataset is complete: a second merge changes nothing.
        const int changes = rows.ChangeCount();
        // Compares the count of pending changes, since a rewritten row would raise it even with
        // the same content. Without that rule a repeated merge would make an untouched address
        // look edited.
        TMailAddressService::Get()->DecorateMail(rows, 0, 0, QString(), QStringLiteral("x@y.dk"), {});
        EXPECT_EQ(rows.ChangeCount(), changes);
    }
}

// Follows the one address left to use, the old mail passed by the caller, from the merge to the
// table.
TEST_F(MailAddresses, WithoutAnyRegisterAddressTheDefaultIsTheAddresssOwnMailAndIsSaved)
{
    TXStateGuard work(QStringLiteral("MailAddresses.Decorated"));
    TAddressMailFX mails(work.State());
    mails.OpenMail(1002);
    // Customer and company are both 0, so the register has nothing to offer and the passed text
    // becomes the default address, trimmed.
    TMailAddressService::Get()->DecorateMail(mails.MailCD(), 0, 0, QString(), QStringLiteral(" old@address.dk "), {});
    EXPECT_EQ(Shown(mails.MailCD(), QStringLiteral("MailAddressType"), QStringLiteral("MailAddress")),
              QStringLiteral("0=old@address.dk"));
    // Three steps bring an edit to the table: SaveMail carries it from the shown rows into the
    // client dataset, ApplyUpdates writes that in the unit of work, and Commit makes it last. The
    // true return value says that there was something to save.
    ASSERT_TRUE(mails.SaveMail(true));
    mails.Client().ApplyUpdates();
    work.Commit();
    EXPECT_EQ(AddressRows(1002), QStringLiteral("0=old@address.dk"));
}

// ---------------------------------------------------------------- a typed-in address

TEST_F(MailAddresses, ATypedInAddressIsCheckedBySyntaxDomainAndOtherCustomers)
{
    // The address of 501 is the one that counts as taken; that of 500 is free to use, as the
    // checks below run for customer 500.
    StoreMail(501, maInvoiceMail, QStringLiteral("taken@good.dk"));
    StoreMail(500, maDefaultMail, QStringLiteral("mine@good.dk"));
    QStringList asked;
    // Replaces the network query by a fixed answer: two domains take mail, others do not. It also
    // notes each domain asked for, so a case can show that no query was made. The lambda refers to
    // the local list and has to be removed before the test ends.
    TDomainCheck::SetMxLookup([&asked](const QString& ADomain, const QString&, int) {
        asked << ADomain;
        return ADomain == QLatin1String("good.dk") || ADomain == QLatin1String("e.fo");
    });
    const QString syntax = QStringLiteral("The typed in mail address is not valid");
    const QString domain = QStringLiteral("domain");
    const QString taken = QStringLiteral("is already assigned to Per Lund");
    // Checks names the settings switched on for the case. Answers feeds the question about a
    // domain without mail: yes keeps the address, no refuses it. Message is a part of the one text
    // expected, and empty means that the user sees nothing. Asked lists the domains in the order
    // of the query, so two addresses of one domain give it twice.
    const struct {
        const char* Case;
        const char* Checks; // s: syntax, d: domain, u: duplicates
        const char* Typed;
        QList<int> Answers;
        bool Valid;
        QString Message;
        const char* Asked;
    } cases[] = {
        {"empty", "sdu", "", {}, true, {}, ""},
        {"no domain part", "s", "a@b", {}, false, syntax, ""},
        {"no domain part, no checks", "", "a@b", {}, true, {}, ""},
        {"two addresses", "sd", "anna@good.dk; d@e.fo", {}, true, {}, "good.dk e.fo"},
        {"blank separators", "sdu", " anna@good.dk ; ;per@good.dk ", {}, true, {}, "good.dk good.dk"},
        {"only separators", "s", " ;", {}, false, syntax, ""},
        {"another customer's", "u", "taken@good.dk", {}, false, taken, ""},
        {"the customer's own", "u", "mine@good.dk", {}, true, {}, ""},
        {"a domain without mail, kept", "d", "anna@nowhere.dk", {mrYes}, true, domain, "nowhere.dk"},
        {"a domain without mail, refused", "d", "anna@nowhere.dk", {mrNo}, false, domain, "nowhere.dk"},
        {"a domain without mail, check off", "su", "anna@nowhere.dk", {}, true, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const QString checks = QString::fromLatin1(c.Checks);
        // The three settings are written in each case, on or off, so nothing carries over from the
        // case before.
        Set(hsValidateSyntax, checks.contains(QLatin1Char('s')) ? QStringLiteral("1") : QStringLiteral("0"));
        Set(hsValidateDomain, checks.contains(QLatin1Char('d')) ? QStringLiteral("1") : QStringLiteral("0"));
        Set(hsValidateDuplicates, checks.contains(QLatin1Char('u')) ? QStringLiteral("1") : QStringLiteral("0"));
        // Messages, answers and domains are emptied too, otherwise the count of one message would
        // include earlier ones.
        Prompter.Messages.clear();
        Prompter.Answers = c.Answers;
        asked.clear();
        bool refocus = false;
        EXPECT_EQ(TMailAddressCheck::ValidateMailAddress(QString::fromLatin1(c.Typed), 500, refocus), c.Valid);
        // The refocus flag tells the caller to put the user back in the field, so it has to be set
        // exactly when the address was refused.
        EXPECT_EQ(refocus, !c.Valid);
        if (c.Message.isEmpty())
            EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        else
            EXPECT_TRUE(Prompter.Messages.size() == 1 && Prompter.Messages.first().contains(c.Message))
                << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(asked.join(QLatin1Char(' ')).toStdString(), c.Asked);
    }
    // A folio's address (-1) belongs to no customer: another customer's address is no duplicate there.
    Prompter.Messages.clear();
    // The duplicate check is still on from the last case of the table, so it is the customer
    // number -1 that lets the taken address through.
    bool refocus = false;
    EXPECT_TRUE(TMailAddressCheck::ValidateMailAddress(QStringLiteral("taken@good.dk"), -1, refocus));
    EXPECT_TRUE(Prompter.Messages.isEmpty());
    // Takes the lambda out again while the list it refers to still exists.
    TDomainCheck::SetMxLookup({});
}

// ---------------------------------------------------------------- a reservation address's own addresses

TEST_F(AddressMails, AnEmptyStoredRowDoesNotHideTheKindsAfterIt)
{
    // The first row has a type but no address. Loading must go on past it to the invoice and
    // system rows instead of stopping there.
    StoreAddressMail(1001, maDefaultMail, QString());
    StoreAddressMail(1001, maInvoiceMail, QStringLiteral("bills@fjord.dk"));
    StoreAddressMail(1001, maSystemMail, QStringLiteral("system@fjord.dk"));
    TAddressMailFX mails;
    mails.OpenMail(1001);
    EXPECT_EQ(Shown(mails.MailCD(), QStringLiteral("MailAddressType"), QStringLiteral("MailAddress")),
              QStringLiteral("2=bills@fjord.dk 8=system@fjord.dk"));
    // The current kind after opening is the invoice address, which has a row of its own here.
    EXPECT_EQ(mails.GetCurrentMail(), QStringLiteral("bills@fjord.dk"));
}

// The means of payment decides which kind is tried first; the other suitable kinds follow when
// that one has no row.
TEST_F(AddressMails, TheInvoiceAddressByPaymentNeverAMarketingOrSystemAddress)
{
    const QString voucher = QStringLiteral("v@fjord.dk");
    const QString invoice = QStringLiteral("i@fjord.dk");
    const QString fallback = QStringLiteral("d@fjord.dk");
    // Five addresses with different sets of kinds: all three suitable ones, just a default, just a
    // voucher, just the two kinds that must not receive invoices, and just an invoice address.
    // Address 6 is left without rows.
    StoreAddressMail(1, maVoucherMail, voucher);
    StoreAddressMail(1, maInvoiceMail, invoice);
    StoreAddressMail(1, maDefaultMail, fallback);
    StoreAddressMail(2, maDefaultMail, fallback);
    StoreAddressMail(3, maVoucherMail, voucher);
    StoreAddressMail(4, maDirectMail, QStringLiteral("offers@fjord.dk"));
    StoreAddressMail(4, maSystemMail, QStringLiteral("system@fjord.dk"));
    StoreAddressMail(5, maInvoiceMail, invoice);
    const TSetOfPaymentTypes none;
    const TSetOfPaymentTypes byVoucher{ptVoucher, ptCash};
    const TSetOfPaymentTypes byCard{ptCreditCard};
    // A voucher among the payments puts the voucher address first, otherwise the invoice address
    // leads. The voucher address alone is still used for a card payment, but not when there is no
    // payment at all. Marketing and system addresses give an empty result rather than standing in.
    const struct {
        const char* Case;
        int Address;
        TSetOfPaymentTypes Payments;
        QString Expected;
    } cases[] = {
        {"voucher paid", 1, byVoucher, voucher},
        {"card paid", 1, byCard, invoice},
        {"no payment", 1, none, invoice},
        {"only a default, no payment", 2, none, fallback},
        {"only a default, voucher paid", 2, byVoucher, fallback},
        {"only a voucher address, card paid", 3, byCard, voucher},
        {"only a voucher address, no payment", 3, none, {}},
        {"only marketing and system addresses", 4, byCard, {}},
        {"only marketing and system addresses, no payment", 4, none, {}},
        {"only an invoice address, voucher paid", 5, byVoucher, invoice},
        {"no rows", 6, none, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(TAddressMailFX::GetInvoiceMail(c.Address, c.Payments), c.Expected);
    }
}

// Covers a whole round in the folio window: choose the kind, empty one row, add another, save, and
// find the same state in a new object.
TEST_F(AddressMails, TheFolioWindowsAddressIsLoadedEditedSavedAndLoadedAgain)
{
    StoreAddressMail(1001, maDefaultMail, QStringLiteral("office@fjord.dk"));
    StoreAddressMail(1001, maDirectMail, QStringLiteral("offers@fjord.dk"));
    {
        TXStateGuard work(QStringLiteral("AddressMails.Edit"));
        TAddressMailFX mails(work.State());
        mails.OpenMail(1001);
        // SaveMail answers whether anything was written, so directly after loading it has to say
        // no.
        EXPECT_FALSE(mails.SaveMail(true)) << "nothing edited";
        // The first argument is the kind wanted, the second the one to fall back on. There is no
        // invoice row, so the current kind becomes the default.
        mails.UpdateMailInfo(maInvoiceMail, maDefaultMail);
        EXPECT_EQ(mails.CurrentMailType(), maDefaultMail);
        EXPECT_EQ(mails.GetCurrentMail(), QStringLiteral("office@fjord.dk"));
        // The folio types its invoice address; the address has no invoice row yet.
        mails.UpdateMailInfo(maInvoiceMail, maInvoiceMail);
        // With the invoice address as its own fallback nothing can be found, and the current kind
        // stays what the call before had made it.
        ASSERT_EQ(mails.CurrentMailType(), maDefaultMail);
        // Emptying an address is the way to remove it: the row stays in the shown dataset, and the
        // save deletes it from the table.
        mails.MailCD().Locate(QStringLiteral("MailAddressType"), {int(maDirectMail)});
        mails.MailCD().Edit();
        mails.MailCD().SetFieldByName(QStringLiteral("MailAddress"), QString());
        mails.MailCD().Post();
        // Adds the missing kind by hand, with blanks around the text that the save has to trim.
        mails.MailCD().Append();
        mails.MailCD().SetFieldByName(QStringLiteral("MailAddressType"), int(maInvoiceMail));
        mails.MailCD().SetFieldByName(QStringLiteral("MailAddress"), QStringLiteral(" bills@fjord.dk "));
        mails.MailCD().Post();
        // Called after the last Post and before SaveMail, to close the editing of the rows.
        mails.FinalizeMailUpdates();
        QStringList refused;
        // This form also returns the texts that failed the syntax check; with valid addresses the
        // list stays empty.
        EXPECT_TRUE(mails.SaveMail(true, refused));
        EXPECT_TRUE(refused.isEmpty());
        mails.Client().ApplyUpdates();
        work.Commit();
    }
    // The direct mail row is gone and not merely empty, as an empty one would show as "4=".
    EXPECT_EQ(AddressRows(1001), QStringLiteral("0=office@fjord.dk 2=bills@fjord.dk"));

    TAddressMailFX again;
    again.OpenMail(1001);
    // The same request as at the start now ends on the invoice address, because its row was stored
    // in between.
    again.UpdateMailInfo(maInvoiceMail, maDefaultMail);
    EXPECT_EQ(again.CurrentMailType(), maInvoiceMail);
    EXPECT_EQ(again.GetCurrentMail(), QStringLiteral("bills@fjord.dk"));
    // Setting the text that is already there must not mark the row as changed, otherwise leaving
    // the field would cause a needless save.
    again.UpdateMailText(QStringLiteral("bills@fjord.dk"));
    EXPECT_FALSE(again.SaveMail(false)) << "the same text is no edit";
}

// The short way to a new invoice address: typing straight after opening, without appending a row
// by hand.
TEST_F(AddressMails, TypingAnInvoiceAddressCreatesItsRow)
{
    StoreAddressMail(1001, maDefaultMail, QStringLiteral("office@fjord.dk"));
    {
        TXStateGuard work(QStringLiteral("AddressMails.Typed"));
        TAddressMailFX mails(work.State());
        mails.OpenMail(1001);
        // After opening, the current kind is the invoice address even though just a default is
        // stored. The typed text therefore makes a new invoice row and leaves the default one
        // alone; the result below shows both.
        ASSERT_EQ(mails.CurrentMailType(), maInvoiceMail);
        mails.UpdateMailText(QStringLiteral("bills@fjord.dk"));
        EXPECT_EQ(mails.GetCurrentMail(), QStringLiteral("bills@fjord.dk"));
        ASSERT_TRUE(mails.SaveMail(true));
        mails.Client().ApplyUpdates();
        work.Commit();
    }
    EXPECT_EQ(AddressRows(1001), QStringLiteral("0=office@fjord.dk 2=bills@fjord.dk"));
}

// A save with some bad addresses is partial: the good ones go through, the bad ones are reported
// and can be corrected and saved in the same unit of work.
TEST_F(AddressMails, SavingWithTheSyntaxCheckNamesTheAddressesItRefused)
{
    StoreAddressMail(1001, maDefaultMail, QStringLiteral("office@fjord.dk"));
    StoreAddressMail(1001, maInvoiceMail, QStringLiteral("bills@fjord.dk"));
    TXStateGuard work(QStringLiteral("AddressMails.Refused"));
    TAddressMailFX mails(work.State());
    mails.OpenMail(1001);
    TRowSet& rows = mails.MailCD();
    // Types a text for a kind as a user would: edits the row if the kind has one, otherwise
    // appends it with its type. The row has to be posted before SaveMail can take it up.
    const auto type = [&rows](TMailAddressType AType, const QString& AText) {
        if (rows.Locate(QStringLiteral("MailAddressType"), {int(AType)}))
            rows.Edit();
        else {
            rows.Append();
            rows.SetFieldByName(QStringLiteral("MailAddressType"), int(AType));
        }
        rows.SetFieldByName(QStringLiteral("MailAddress"), AText);
        rows.Post();
    };
    // Three outcomes in one save: a valid change of a stored row, a bad change of a stored row,
    // and a bad text for a kind that has no row yet.
    type(maDefaultMail, QStringLiteral("front@fjord.dk"));
    type(maInvoiceMail, QStringLiteral("bills@fjord"));
    type(maVoucherMail, QStringLiteral("vouchers at fjord.dk"));
    QStringList refused;
    // False is returned although the default address was taken over, so a caller has to look at
    // the list to learn which texts are still open.
    EXPECT_FALSE(mails.SaveMail(true, refused));
    EXPECT_EQ(refused, (QStringList{QStringLiteral("bills@fjord"), QStringLiteral("vouchers at fjord.dk")}));
    // Applies what was accepted. The client dataset then has the new default and the old invoice
    // address, while the shown rows keep the three typed texts.
    mails.Client().ApplyUpdates();
    // The refused ones are neither written nor deleted, and stay to be corrected.
    EXPECT_EQ(Shown(mails.Client(), QStringLiteral("MailType"), QStringLiteral("Mail")),
              QStringLiteral("0=front@fjord.dk 2=bills@fjord.dk"));
    EXPECT_EQ(Shown(rows, QStringLiteral("MailAddressType"), QStringLiteral("MailAddress")),
              QStringLiteral("0=front@fjord.dk 2=bills@fjord 3=vouchers at fjord.dk"));
    // Corrects one refused text and empties the other. The voucher never had a stored row, so
    // emptying it leaves nothing to write.
    type(maInvoiceMail, QStringLiteral("accounts@fjord.dk"));
    type(maVoucherMail, QString());
    // The same list is passed again and comes back empty, so names from the earlier attempt do not
    // linger in it.
    EXPECT_TRUE(mails.SaveMail(true, refused));
    EXPECT_TRUE(refused.isEmpty());
    mails.Client().ApplyUpdates();
    work.Commit();
    EXPECT_EQ(AddressRows(1001), QStringLiteral("0=front@fjord.dk 2=accounts@fjord.dk"));
}

// First the clearing of rows without a text, then the first address for a reservation address that
// has no rows at all.
TEST_F(AddressMails, EmptyRowsAreRemovedAndAnAddressWithoutRowsGetsItsDefault)
{
    StoreAddressMail(1001, maDefaultMail, QStringLiteral("office@fjord.dk"));
    TAddressMailFX mails;
    mails.OpenMail(1001);
    // Both rows get a type and no address, as when a user adds a line and leaves it blank.
    for (const TMailAddressType t : {maPrivateMail, maInvoiceMail}) {
        mails.MailCD().Append();
        mails.MailCD().SetFieldByName(QStringLiteral("MailAddressType"), int(t));
        mails.MailCD().Post();
    }
    mails.DeleteEmpty();
    // Counts the rows as well, because Shown leaves out empty ones and could not tell whether they
    // were removed.
    EXPECT_EQ(mails.MailCD().RecordCount(), 1);
    EXPECT_EQ(Shown(mails.MailCD(), QStringLiteral("MailAddressType"), QStringLiteral("MailAddress")),
              QStringLiteral("0=office@fjord.dk"));
    EXPECT_FALSE(mails.UpdateMailNeeded(QStringLiteral("new@fjord.dk"), 1001)) << "it has rows";

    TXStateGuard work(QStringLiteral("AddressMails.Default"));
    TAddressMailFX fresh(work.State());
    fresh.OpenMail(1003);
    // Two conditions must hold before a default is needed: the address has no rows yet, and there
    // is a text to store. Address 1001 failed the first, the empty text here fails the second.
    EXPECT_FALSE(fresh.UpdateMailNeeded(QString(), 1003));
    ASSERT_TRUE(fresh.UpdateMailNeeded(QStringLiteral("new@fjord.dk"), 1003));
    fresh.InsertDefaultMail(1003, QStringLiteral("new@fjord.dk"));
    fresh.Client().ApplyUpdates();
    // Removes the rows of 1001 in the same unit of work as the new default of 1003, so one commit
    // settles both.
    TAddressMailFX::DeleteAddressMails(work.State(), 1001);
    work.Commit();
    EXPECT_EQ(AddressRows(1003), QStringLiteral("0=new@fjord.dk"));
    EXPECT_EQ(AddressRows(1001), QString());
}

// ---------------------------------------------------------------- the address panel and the folio window

namespace {

// Builds on the fixture with reservations and their addresses, and so needs its own reader of
// AddressMail rows, in the same "type=address" form as above.
class AddressPanelMailsTest : public TReservationAddressDbTest {
protected:
    QString AddressRows(int AAddress)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT MailType, Mail FROM AddressMail WHERE FkAddress = %1 ORDER BY MailType")
                .arg(AAddress));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return rows.join(QLatin1Char(' '));
    }
};
using AddressMailsOfThePanel = AddressPanelMailsTest;

} // namespace

// The company address 1002 of reservation 123 (customer 1007): the panel shows its
// typed mails with the customer's, the folio window types the invoice address, the
// panel's save writes them in its unit of work and the panel shows them again.
TEST_F(AddressMailsOfThePanel, AreLoadedTypedSavedAndLoadedAgain)
{
    // The customer behind the address supplies just a voucher mail. The address has a default, a
    // system mail and an invoice row that is empty, so the panel has to mix both sources and treat
    // the empty row as no invoice address.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted)"
            " VALUES (1007, 2, 'Firm', 0)");
    db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddressType, MailAddress)"
            " VALUES (1007, 3, 'vouchers@firm.dk')");
    db.Exec("INSERT INTO AddressMail (FkAddress, Mail, MailType) VALUES (1002, 'office@firm.dk', 0)");
    db.Exec("INSERT INTO AddressMail (FkAddress, Mail, MailType) VALUES (1002, '', 2)");
    db.Exec("INSERT INTO AddressMail (FkAddress, Mail, MailType) VALUES (1002, 'system@firm.dk', 8)");
    TAddressML panel;
    panel.ReservationMain = TReservationHead{123, 1, 1};
    panel.Address().Setup4Folio(ftRoom, 0, 123, 0);
    panel.Address().Open4Folio();
    // Moving to the address also opens its mails, which the check of OpenAddress below confirms.
    ASSERT_TRUE(panel.Address().FindById(1002));
    // The panel hands out an interface; the cast shows that the messaging area's class is behind
    // it and gives the test access to the rows.
    auto* mails = dynamic_cast<TAddressMailFX*>(&panel.AddressMail());
    ASSERT_NE(mails, nullptr) << "the panel edits the mail area's typed mails";
    ASSERT_EQ(mails->OpenAddress(), 1002);
    TRowSet& shown = mails->MailCD();
    // The order of the two look-ups counts. The system row is checked first, so that the cursor
    // ends on the voucher row, and the hint describes the row under the cursor.
    ASSERT_TRUE(shown.Locate(QStringLiteral("MailAddressType"), {int(maSystemMail)}));
    ASSERT_TRUE(shown.Locate(QStringLiteral("MailAddressType"), {int(maVoucherMail)}));
    EXPECT_EQ(shown.FieldByName(QStringLiteral("MailAddress")).toString(), QStringLiteral("vouchers@firm.dk"));
    EXPECT_EQ(mails->GetHint(), QStringLiteral("Requested: InvoiceMail\rFound: VoucherMail\rSource: Customer Mails"));

    // The folio's kind is the invoice address, the default one standing in.
    ASSERT_EQ(mails->CurrentMailType(), maInvoiceMail);
    // Reading the current mail comes before the second hint, which then names the default row as
    // found instead of the voucher row.
    EXPECT_EQ(mails->GetCurrentMail(), QStringLiteral("office@firm.dk"));
    EXPECT_EQ(mails->GetHint(), QStringLiteral("Requested: InvoiceMail\rFound: DefaultMail\rSource: Address Mails"));
    mails->UpdateMailText(QStringLiteral("bills@firm.dk"));
    // The typed text alone has to make the panel count as modified; no other field of it was
    // touched.
    EXPECT_TRUE(panel.GetModified());
    ASSERT_TRUE(panel.ApplyData());
    // The empty invoice row now has the typed address. The voucher mail that came from the
    // customer was saved as well and is from here on a row of the address itself.
    EXPECT_EQ(AddressRows(1002),
              QStringLiteral("0=office@firm.dk 2=bills@firm.dk 3=vouchers@firm.dk 8=system@firm.dk"));

    ASSERT_EQ(panel.AddressMail().OpenAddress(), 1002) << "reloaded after the save";
    // The fallback is allowed here, so getting the typed address shows that the stored invoice row
    // was found and the default was not needed.
    panel.AddressMail().UpdateMailInfo(maInvoiceMail, maDefaultMail);
    EXPECT_EQ(panel.AddressMail().GetCurrentMail(), QStringLiteral("bills@firm.dk"));
}

} // namespace vendrix
