// The card's mail addresses, EAN numbers and data-protection settings, and its
// preferences and consents: kept in memory while the card is open and written by
// its save in one unit of work; what a new customer's save adds.

#include "support/ScriptedPrompter.h"
#include "CardMailAddressesFake.h"
#include "CustomerDbFixture.h"
#include "core/Dialog.h"
#include "core/Passwords.h"
#include "customers/consents/GDPRApproveCustomerXTabFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "data/XState.h"
#include "customers/card/CardConsents.h"
#include "customers/card/CardMail.h"
#include "customers/card/CustomerCardXX.h"
#include "customers/card/RegisterCard.h"
#include "session/LeaseService.h"
#include "session/output/OutputKinds.h"
#include "settings/HotelSetupTX.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>
#include <stdexcept>

namespace vendrix {

namespace {

// Scripted answers for the card's mail calls. A test sets Domain, Holder and Fail before it acts
// and reads Sent afterwards; no real domain lookup, duplicate search or mail takes place.
class TFakeMail : public ICardMail {
public:
    bool Domain = true;
    // Customer number handed back as the one already holding the address. The duplicate case sets
    // 501, a number other than the 500 being checked.
    int Holder = 0;
    bool Fail = false;
    QList<int> Sent;
    bool DomainValid(const QString&) override { return Domain; }
    // Ignores the address and the number passed in. The names are filled in whatever Holder is, so
    // the refusal text can be checked as "already assigned to Per Lund".
    int DuplicateHolder(const QString&, int, QString& AFirst, QString& ALast) override
    {
        AFirst = QStringLiteral("Per");
        ALast = QStringLiteral("Lund");
        return Holder;
    }
    void SendGDPRMail(int ACustomer, int, int) override
    {
        // Throws before the customer is noted, so a failed mail leaves Sent empty and a test can
        // tell it from a delivered one.
        if (Fail)
            throw std::runtime_error("mail server unreachable");
        Sent << ACustomer;
    }
};

// Shared fixture for all tests below, which reach it through four alias names. GoogleTest builds a
// new object for each test, so Prompter and Mail start fresh, while the installed services and the
// prompter pointer are global and have to be set again in SetUp.
class CardMailTest : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the insert and the setting further down need its database.
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        // A plain pointer to a member of this fixture is handed over, so TearDown has to take it
        // back before the object goes.
        TDialog::SetPrompter(&Prompter);
        RegisterCard();
        // Installed anew for each test, because one test swaps in another mail address service to
        // make its save fail.
        TMailAddressService::Install(std::make_shared<TCardTableMailAddresses>());
        TCardMail::Install(Mail);
        // Customer 500, Anna Berg, is the existing customer of these tests. Tests that compare a
        // stored last name rely on "Berg".
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 301, 0)");
        // The syntax check is on unless a test changes it, so addresses typed in the tests have to
        // be well formed.
        Set(hsValidateSyntax, "1");
    }
    void TearDown() override
    {
        // Frees the lock on customer 500 while the base fixture is still up. Tests that create
        // customers under other numbers release those themselves where they go on to open more
        // cards.
        TLockedCustomersFX::Unlock(500);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Opens a card the way the tests need it: number 0 means a new customer, another number an
    // existing one. The caller owns the card and has to keep it alive longer than the page objects
    // built on it, which take it by reference.
    std::unique_ptr<TCustomerCardXX> Open(int ACustomer, TChosenType AType = ctGuest,
                                          TAccessLevel AAccess = alReadWrite)
    {
        auto card = std::make_unique<TCustomerCardXX>();
        card->CustomerNumber = ACustomer;
        card->NewCustomer = ACustomer == 0;
        card->CustomerType = AType;
        card->AccessLevel = AAccess;
        // User 301 is also the salesman of customer 500 and of the input from Valid; the consent
        // test looks for this number as the approving user.
        card->User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 1};
        card->Settings = TCardSettings{};
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and would not
        // compile in a function that returns a card. A failed open is therefore reported, and the
        // test goes on.
        EXPECT_TRUE(card->Open());
        card->SetInitialized();
        return card;
    }
    // Input that passes the card's checks, built on what the card loaded so that untouched fields
    // keep their values. Customer 500 stays "Berg"; a new customer has no last name yet and
    // becomes "Holm". Country and salesman are overwritten in both cases.
    static TCardInput Valid(const TCustomerCardXX& ACard)
    {
        TCardInput in = ACard.InputAsLoaded();
        if (in.LastName.isEmpty())
            in.LastName = QStringLiteral("Holm");
        in.CountryText = QStringLiteral("DK");
        in.CountryNumber = 45;
        in.Salesman = 301;
        return in;
    }
    // Writes a setting and then clears the settings cache, so that the code under test reads the
    // new value and not one cached earlier.
    void Set(TSetting ASetting, const char* AValue)
    {
        THotelSetupTX::SetSetting(ASetting, QString::fromLatin1(AValue), 0);
        THotelSetupTX::CacheClear(true);
    }
    // Puts a whole query result into one string: cells joined by a comma, rows by a bar, so two
    // rows of two cells read "a,b|c,d". No rows give an empty string, and so does a single row
    // with one empty or NULL cell. Row order is whatever the query returns.
    QString Rows(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            rows << cells.join(QLatin1Char(','));
        }
        return rows.join(QLatin1Char('|'));
    }
    // Puts an address in the table without going through the service, so nothing is trimmed or
    // replaced. Call it before opening the card that is to show the address.
    void StoreMail(int ACustomer, int AType, const char* AAddress)
    {
        db.Exec(QStringLiteral("INSERT INTO MailAddresses (CustomerNumber, MailAddressType, MailAddress)"
                               " VALUES (%1, %2, '%3')")
                    .arg(ACustomer)
                    .arg(AType)
                    .arg(QLatin1String(AAddress)));
    }
    // Messages collects what the dialogs showed, and Answers holds the replies they get.
    TScriptedPrompter Prompter;
    // Shared with TCardMail, so a test can change the fields after SetUp and the code under test
    // sees the change.
    std::shared_ptr<TFakeMail> Mail = std::make_shared<TFakeMail>();
};

using CardMailEan = CardMailTest;
using CardGdpr = CardMailTest;
using CardPreferences = CardMailTest;
using CardConsents = CardMailTest;

} // namespace

// ---------------------------------------------------------------- mail addresses

TEST_F(CardMailEan, NineRowsTheDefaultFillsOnlyTheEmptyOnesAndTheSaveWritesThem)
{
    // Types 0 (default) and 2 (invoice) have addresses of their own; the other seven rows have
    // none and are expected to show the default.
    StoreMail(500, 0, "anna@berg.dk");
    StoreMail(500, 2, "invoice@berg.dk");
    auto card = Open(500);
    TCardMailXX mail(*card);
    mail.CustomerMail = TMailAddressService::Get()->GetMailAddress(500, maDefaultMail);
    mail.DisplayMailAddresses(500);
    ASSERT_EQ(mail.MailAddresses().size(), 9);
    QStringList shown;
    for (const TCardMailRow& row : mail.MailAddresses())
        shown << row.MailAddressTypeText + QLatin1Char('=') + row.MailAddress;
    // The ninth row has no type text, hence the bare equals sign at the end.
    EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(),
              "DefaultMail=anna@berg.dk PrivateMail=anna@berg.dk InvoiceMail=invoice@berg.dk "
              "VoucherMail=anna@berg.dk DirectMail=anna@berg.dk ConfirmationMail=anna@berg.dk "
              "CertificateMail=anna@berg.dk AutoMail2=anna@berg.dk =anna@berg.dk");
    ASSERT_TRUE(card->Save(Valid(*card), cscSave)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // The table held two rows before. Nine now means that the addresses filled in from the default
    // were written too, not just displayed.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM MailAddresses WHERE CustomerNumber = 500")), 9);
    EXPECT_EQ(Rows(QStringLiteral("SELECT MailAddress FROM MailAddresses WHERE CustomerNumber = 500 AND "
                                  "MailAddressType = 2"))
                  .toStdString(),
              "invoice@berg.dk");
}

TEST_F(CardMailEan, SeparatorsAreStoredAsOneSemicolon)
{
    const struct {
        const char* Typed;
        const char* Stored;
    } cases[] = {{"a@b.dk ; c@d.dk;;", "a@b.dk;c@d.dk;"},
                 {" a@b.dk;  ;c@d.dk ", "a@b.dk;c@d.dk"},
                 {"a@b.dk", "a@b.dk"},
                 {"a@b.dk ;;; c@d.dk", "a@b.dk;c@d.dk"}};
    for (const auto& c : cases)
        EXPECT_EQ(TCardMailXX::JoinSeparators(QString::fromLatin1(c.Typed)).toStdString(), c.Stored) << c.Typed;
}

TEST_F(CardMailEan, TheHeaderAddressChecks)
{
    // Each case switches on the checks named by its letters. The empty address runs with all three
    // on, a bad domain and a holder of 7, and still has to pass, which shows that an empty field
    // is accepted before any check can refuse it.
    const struct {
        const char* Case;
        const char* Settings; // s: syntax, d: domain, u: duplicates
        const char* Typed;
        bool Domain;
        int Holder;
        QList<int> Answers;
        bool Valid;
        // An empty text means that no dialog may appear; otherwise the first message has to
        // contain this text, so "domain" is enough for the longer question.
        QString Message;
    } cases[] = {
        {"no checks on", "", "not a mail", true, 0, {}, true, ""},
        {"a bad syntax",
         "s",
         "not a mail",
         true,
         0,
         {},
         false,
         "The typed in mail address is not valid\r\n\r\nPlease enter a valid mail address\r\n - or remove mail "
         "address"},
        {"empty is always fine", "sdu", "", false, 7, {}, true, ""},
        {"a doubtful domain kept", "d", "a@nowhere.dk", false, 0, {mrYes}, true, "domain"},
        {"a doubtful domain refused", "d", "a@nowhere.dk", false, 0, {mrNo}, false, "domain"},
        {"another customer has it",
         "u",
         "a@b.dk",
         true,
         501,
         {},
         false,
         "The typed in mail address\r\nis already assigned to Per Lund"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const QString s = QString::fromLatin1(c.Settings);
        // All three switches are written in every round, on or off, because the settings of the
        // round before are still stored.
        Set(hsValidateSyntax, s.contains(QLatin1Char('s')) ? "1" : "0");
        Set(hsValidateDomain, s.contains(QLatin1Char('d')) ? "1" : "0");
        Set(hsValidateDuplicates, s.contains(QLatin1Char('u')) ? "1" : "0");
        Mail->Domain = c.Domain;
        Mail->Holder = c.Holder;
        Prompter.Messages.clear();
        Prompter.Answers = c.Answers;
        bool refocus = false;
        EXPECT_EQ(TMailAddressCheck::ValidateMailAddress(QString::fromLatin1(c.Typed), 500, refocus), c.Valid);
        // Focus goes back to the field exactly when the address is refused.
        EXPECT_EQ(refocus, !c.Valid);
        if (c.Message.isEmpty())
            EXPECT_TRUE(Prompter.Messages.isEmpty());
        else
            EXPECT_TRUE(!Prompter.Messages.isEmpty() && Prompter.Messages.first().contains(c.Message))
                << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(CardMailEan, ANewCustomersMailGivesTheOnlineLoginAndARandomPasswordStoredHashed)
{
    // The login and password are expected for a new customer with this setting on.
    Set(hsEnableInetLogin, "1");
    auto card = Open(0);
    TCardMailXX mail(*card);
    mail.DisplayMailAddresses(0);
    mail.MailField = QStringLiteral("ida@holm.dk");
    mail.ValidateMailAdress = true;
    ASSERT_TRUE(mail.ValidateDefaultMailAddress());
    EXPECT_EQ(mail.OnlineLogin.toStdString(), "ida@holm.dk");
    // The fixed length also rules out an empty password, which would make the later comparison
    // with the stored value meaningless.
    ASSERT_EQ(mail.OnlinePassword.size(), 10);
    TCardMailXX second(*card);
    second.DisplayMailAddresses(0);
    second.MailField = QStringLiteral("ida@holm.dk");
    second.ValidateDefaultMailAddress();
    EXPECT_NE(second.OnlinePassword, mail.OnlinePassword) << "not drawn at random";
    TCardInput in = Valid(*card);
    // The save takes login and password from the input, so they are carried over from the mail
    // page by hand.
    in.OnlineLogin = mail.OnlineLogin;
    in.OnlinePassword = mail.OnlinePassword;
    ASSERT_TRUE(card->Save(in, cscSave)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // The card was opened with number 0; after the save CustomerNumber holds the number the new
    // customer was given.
    const QString stored = Rows(QStringLiteral("SELECT CustomerPassword FROM InetCustomer WHERE CustomerNumber = %1")
                                    .arg(card->CustomerNumber));
    // Different from the typed password is not enough, as an empty or cut value would differ too;
    // the next check asks for the form of a hash.
    EXPECT_NE(stored, mail.OnlinePassword);
    EXPECT_TRUE(TString::IsPasswordHash(stored)) << stored.toStdString();
}

TEST_F(CardMailEan, AnAddressThatCannotBeStoredFailsTheWholeSave)
{
    // Replaces the table service from SetUp with one that cannot store addresses, so the save
    // fails at its mail step.
    TMailAddressService::Install(std::make_shared<TNoMailAddressService>());
    auto card = Open(500);
    TCardMailXX mail(*card);
    mail.DisplayMailAddresses(500);
    mail.MailField = QStringLiteral("anna@berg.dk");
    mail.ValidateDefaultMailAddress();
    TCardInput in = Valid(*card);
    // A changed last name serves as the witness: if the customer row were written apart from the
    // addresses, "Changed" would be in the table after the failed save.
    in.LastName = QStringLiteral("Changed");
    EXPECT_FALSE(card->Save(in, cscSave));
    EXPECT_TRUE(Prompter.Messages.last().contains(
        QLatin1String("Could not save mail address(es)\r\nThere might be a locking problem")));
    EXPECT_EQ(Rows(QStringLiteral("SELECT LastName FROM Customer WHERE CustomerNumber = 500")).toStdString(), "Berg");
}

// ---------------------------------------------------------------- EAN numbers

TEST_F(CardMailEan, TheHeaderEANByCountryAndBillDevice)
{
    // Country is the value of hsEinvoiceCountry: 0 Denmark, 1 Norway, 2 Sweden. A Device of -1
    // stands for a bill device other than e-invoice. For Norway's e-invoice the CVR number is
    // checked and the missing EAN raises no question.
    const struct {
        const char* Case;
        int Country;
        int Device;
        const char* CVR;
        const char* EAN;
        QList<int> Answers;
        bool Valid;
        QString Message;
        // Name of the control that should get the focus after a refusal, empty when the input is
        // accepted.
        QString Focus;
    } cases[] = {
        {"Denmark, 13 digits", 0, -1, "", "5790000000001", {}, true, "", ""},
        {"Denmark, too short",
         0,
         -1,
         "",
         "57900",
         {},
         false,
         "Invalid Range\r\nValid values hold between 13 and 13 ciphers",
         "cxBtnEANs"},
        {"Denmark, e-invoice without EAN, Yes",
         0,
         int(pdEInvoice),
         "",
         "",
         {mrYes},
         true,
         "Do you wish to set Bill Device as E-invoice without specifying any EAN-number?",
         ""},
        {"Denmark, e-invoice without EAN, No",
         0,
         int(pdEInvoice),
         "",
         "",
         {mrNo},
         false,
         "Do you wish to set Bill Device as E-invoice without specifying any EAN-number?",
         "cxBtnEANs"},
        {"Norway, e-invoice, 8-digit CVR",
         1,
         int(pdEInvoice),
         "12345678",
         "",
         {},
         false,
         "Invalid Range\r\nValid values hold between 9 and 9 ciphers",
         "edtCVRSE"},
        {"Norway, e-invoice, 9-digit CVR with blanks", 1, int(pdEInvoice), "123 456 789", "", {}, true, "", ""},
        {"Sweden, 10 to 18", 2, -1, "", "1234567890", {}, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        THotelSetupTX::SetSettingInt(hsEinvoiceCountry, c.Country, 0);
        THotelSetupTX::CacheClear(true);
        Prompter.Messages.clear();
        Prompter.Answers = c.Answers;
        auto card = Open(500);
        TCardMailXX mail(*card);
        mail.DisplayEANs(500);
        mail.EANField = QString::fromLatin1(c.EAN);
        mail.ValidateEAN = true;
        EXPECT_EQ(mail.ValidateDefaultEAN(c.Device, QString::fromLatin1(c.CVR)), c.Valid);
        // Compares all messages in full, so a case with an empty Message also proves that nothing
        // was asked.
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), c.Message.toStdString());
        EXPECT_EQ(mail.FailedControl.toStdString(), c.Focus.toStdString());
        // The next round opens customer 500 again, so the lock of this one has to go first.
        TLockedCustomersFX::Unlock(500);
    }
}

TEST_F(CardMailEan, NorwaysStoredOrganisationNumberShowsWithoutItsZerosAndTheSaveWritesTheList)
{
    THotelSetupTX::SetSettingInt(hsEinvoiceCountry, 1, 0);
    THotelSetupTX::CacheClear(true);
    // The default EAN type is added just when the database lacks it, so an existing definition is
    // not doubled.
    if (Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerEANSDef WHERE EANType = 0")) < 1)
        db.Exec("INSERT INTO CustomerEANSDef (EANType, EANText_Default) VALUES (0, 'Default')");
    // Nine digits padded with four zeros to 13 characters; the header is expected to show
    // 987654321.
    db.Exec("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (500, 0, '0000987654321')");
    auto card = Open(500);
    TCardMailXX mail(*card);
    mail.DisplayEANs(500);
    EXPECT_EQ(mail.EANField.toStdString(), "987654321");
    // Another number typed in the header goes to the default row and is saved.
    mail.EANField = QStringLiteral("123456789");
    mail.ValidateEAN = true;
    ASSERT_TRUE(mail.ValidateDefaultEAN(-1, {}));
    ASSERT_TRUE(card->Save(Valid(*card), cscSave));
    // The new number is stored as typed, without padding, and it replaced the old row: a second
    // row would show up after a bar.
    EXPECT_EQ(Rows(QStringLiteral("SELECT EAN FROM CustomerEANS WHERE CustomerNumber = 500")).toStdString(),
              "123456789");
}

// ---------------------------------------------------------------- data protection and GDPR

TEST_F(CardGdpr, ForceAnonymizationRefusals)
{
    // Clears the consent definitions so that the one inserted next is the only one and MAX(Id)
    // finds it.
    db.Exec("DELETE FROM GDPRApprove");
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable) VALUES ('News', 'N', 1, 1)");
    const int approval = Scalar(QStringLiteral("SELECT MAX(Id) FROM GDPRApprove"));
    {
        auto card = Open(500);
        TCardMailXX mail(*card);
        // Starts with the opposite of the expected value, which proves that DoAnonymizeChecked
        // sets the flag itself. The second half does the same with false.
        bool consents = true;
        EXPECT_TRUE(mail.DoAnonymizeChecked(consents)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(consents);
        // The save marks the guest's reservation addresses.
        TCardInput in = Valid(*card);
        in.DoAnonymize = true;
        ASSERT_TRUE(card->Save(in, cscSave));
        EXPECT_EQ(
            Rows(QStringLiteral("SELECT ForceAnonymization FROM Customer WHERE CustomerNumber = 500")).toStdString(),
            "1");
        TLockedCustomersFX::Unlock(500);
    }
    {
        // The consent is given past the card, in a unit of work of its own, and committed before
        // the next card opens so that the check finds it.
        TXStateGuard work(QStringLiteral("CardGdpr.Consent"));
        TGDPRApproveCustomerXTabFX rows(work.State());
        rows.Save(approval, 500, true, QStringLiteral("News"));
        work.Commit();
    }
    auto card = Open(500);
    TCardMailXX mail(*card);
    bool consents = false;
    Prompter.Messages.clear();
    EXPECT_FALSE(mail.DoAnonymizeChecked(consents));
    EXPECT_TRUE(consents) << "the consents page is to be shown";
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(),
              "Please reject active consent(s) before enforcement of anonymization");
}

TEST_F(CardGdpr, ANewGuestsGDPRMailAfterTheCommit)
{
    // These two settings hold for all cases; approve-all, the customer's block and the failing
    // mail vary from case to case.
    THotelSetupTX::SetSettingInt(hsOrvantaOnlineHotelIdTheRightOne, 5, 0);
    Set(hsGDPRMailOnCreationOfGuest, "1");
    const struct {
        const char* Case;
        bool ApproveAll;
        bool Blocked;
        bool Fail;
        bool Sent;
        QString Message;
    } cases[] = {
        {"sent", false, false, false, true, ""},
        {"blocked", false, true, false, false, ""},
        {"every consent approved instead", true, false, false, false, ""},
        {"failed: shown, the save stands", false, false, true, false,
         "The GDPR mail of the new customer was not sent:\r\nmail server unreachable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Set(hsGDPRApproveAll, c.ApproveAll ? "1" : "0");
        Mail->Fail = c.Fail;
        Mail->Sent.clear();
        Prompter.Messages.clear();
        auto card = Open(0);
        TCardMailXX mail(*card);
        TCardInput in = Valid(*card);
        in.BlockGDPRMails = c.Blocked;
        // The save has to succeed in the failing case too: the mail error is shown as a message
        // and does not undo the new customer.
        ASSERT_TRUE(card->Save(in, cscSave));
        EXPECT_EQ(Mail->Sent.size(), c.Sent ? 1 : 0);
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), c.Message.toStdString());
        EXPECT_EQ(
            Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = %1").arg(card->CustomerNumber)),
            1);
        TLockedCustomersFX::Unlock(card->CustomerNumber);
    }
}

TEST_F(CardGdpr, ASavedHotelGetsItsOwnPerHotelRow)
{
    auto card = Open(0, ctSalesChannel);
    // The user is raised to master login after the card is open but before the save.
    card->User->MasterLogin = true;
    TCardMailXX mail(*card);
    TCardInput in = Valid(*card);
    in.LastName = QStringLiteral("Fjord Hotel");
    in.HotelNumber = QStringLiteral("7");
    ASSERT_TRUE(card->Save(in, cscSave)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // The hotel number typed as the text "7" has to arrive as number 7 in a row belonging to the
    // new customer.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerFieldsPerHotel WHERE CustomerNumber = %1 AND "
                                    "HotelNumber = 7")
                         .arg(card->CustomerNumber)),
              1);
    TLockedCustomersFX::Unlock(card->CustomerNumber);
}

// ---------------------------------------------------------------- consents

TEST_F(CardConsents, ClicksWaitForTheSaveWhichWritesThemWithTheirLog)
{
    db.Exec("DELETE FROM GDPRApprove");
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable) VALUES ('News', 'N', 1, 1)");
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable) VALUES ('Data', 'D', 2, 1)");
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable) VALUES ('Third', 'T', 3, 1)");
    // Counted before any click, so the check after the save looks for growth and does not depend
    // on entries already there.
    const int log = Scalar(QStringLiteral("SELECT COUNT(*) FROM UniversalLog"));
    const struct {
        const char* Case;
        TChosenType Type;
        int Rows;
    } kinds[] = {{"a guest sees all", ctGuest, 3}, {"a company the first", ctCompany, 1}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Case);
        // The stored customer type is changed along with the type the card is opened with, so both
        // agree. It is set back to 1, a guest, after the loop.
        db.Exec(
            QStringLiteral("UPDATE Customer SET CustomerTypeNumber = %1 WHERE CustomerNumber = 500").arg(int(k.Type)));
        auto card = Open(500, k.Type);
        TCardConsentsXX consents(*card);
        consents.Load();
        EXPECT_EQ(consents.Rows().size(), k.Rows);
        TLockedCustomersFX::Unlock(500);
    }
    db.Exec("UPDATE Customer SET CustomerTypeNumber = 1 WHERE CustomerNumber = 500");
    auto card = Open(500);
    TCardConsentsXX consents(*card);
    consents.Load();
    // The first argument is the row's position in Rows, and the result tells whether anything
    // changed.
    EXPECT_TRUE(consents.SetConsent(0, true));
    EXPECT_FALSE(consents.SetConsent(0, true)) << "the same tick again changes nothing";
    EXPECT_TRUE(consents.NewsLetterChanged());
    EXPECT_EQ(consents.ChangedItems().size(), 1);
    EXPECT_TRUE(consents.Rows()[0].Consent);
    // The click has changed the row in memory, but the table stays empty until the save.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM GDPRApproveCustomerXTab")), 0) << "written at the click";
    ASSERT_TRUE(card->Save(Valid(*card), cscSave));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM GDPRApproveCustomerXTab WHERE FK_CustomerNumber = 500 AND "
                                    "DateApprove IS NOT NULL AND FK_UserIdNumberApprove = 301")),
              1);
    EXPECT_GT(Scalar(QStringLiteral("SELECT COUNT(*) FROM UniversalLog")), log);
    // Withdrawn: both users and dates show.
    TLockedCustomersFX::Unlock(500);
    auto again = Open(500);
    TCardConsentsXX reload(*again);
    reload.Load();
    EXPECT_TRUE(reload.Rows()[0].Consent);
    // Withdrawing keeps the approval date and adds the rejection date, so the row shows both even
    // before a save.
    EXPECT_TRUE(reload.SetConsent(0, false));
    EXPECT_TRUE(reload.Rows()[0].DateApprove.isValid());
    EXPECT_TRUE(reload.Rows()[0].DateReject.isValid());
}

TEST_F(CardConsents, AReadOnlyCardChangesNoConsentAndNoPriority)
{
    db.Exec("DELETE FROM GDPRApprove");
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable) VALUES ('News', 'N', 1, 1)");
    auto card = Open(500, ctGuest, alReadOnly);
    ASSERT_TRUE(card->ReadOnly());
    TCardConsentsXX consents(*card);
    consents.Load();
    EXPECT_FALSE(consents.SetConsent(0, true));
    // YesToAll is called as a statement, so DataChanged is what shows that a read-only card
    // ignored it.
    consents.YesToAll();
    EXPECT_FALSE(consents.DataChanged());
    // Without a room type the preference list would have no row 0 to try a priority on.
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Text) VALUES (41, 0, 'Double')");
    TCardPreferencesXX preferences(*card);
    preferences.Load(0);
    preferences.Choose(ptRoomType, 0);
    ASSERT_EQ(preferences.Rows().size(), 1);
    EXPECT_FALSE(preferences.SetPriority(0, 103));
    EXPECT_EQ(preferences.Rows()[0].ObjectPriority, 100);
    preferences.KeyCodeTyped(QStringLiteral("K1"));
    EXPECT_FALSE(preferences.DataChanged());
}

TEST_F(CardConsents, ANewGuestOfAnApproveAllHotelGetsEveryConsentUnlessThePageWasOpened)
{
    db.Exec("DELETE FROM GDPRApprove");
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable) VALUES ('News', 'N', 1, 1)");
    db.Exec("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType, Enable) VALUES ('Data', 'D', 2, 1)");
    Set(hsGDPRApproveAll, "1");
    const struct {
        const char* Case;
        bool Opened;
        int Approved;
    } cases[] = {{"never opened: all approved", false, 2}, {"opened, one ticked: its choices stand", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        auto card = Open(0);
        // The page object exists in both cases; calling Load is what counts as opening the page
        // and stops the automatic approval.
        TCardConsentsXX consents(*card);
        if (c.Opened) {
            consents.Load();
            consents.SetConsent(1, true);
        }
        ASSERT_TRUE(card->Save(Valid(*card), cscSave));
        // With the page opened, the one ticked consent gives one row; the unticked one gets no row
        // at all.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM GDPRApproveCustomerXTab WHERE FK_CustomerNumber = %1")
                             .arg(card->CustomerNumber)),
                  c.Approved);
        TLockedCustomersFX::Unlock(card->CustomerNumber);
    }
}

// ---------------------------------------------------------------- preferences

TEST_F(CardPreferences, APriorityWaitsForTheSaveAndTheSameValueWritesNothing)
{
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Text) VALUES (41, 0, 'Double')");
    auto card = Open(500);
    TCardPreferencesXX preferences(*card);
    preferences.Load(0);
    preferences.Choose(ptRoomType, 0);
    ASSERT_FALSE(preferences.Rows().isEmpty());
    EXPECT_EQ(preferences.Rows()[0].ObjectPriority, 100) << "no preference yet";
    // 100 is what a row without a stored preference shows, so setting 100 again is no change and
    // returns false.
    EXPECT_FALSE(preferences.SetPriority(0, 100));
    EXPECT_FALSE(preferences.DataChanged());
    // SetKeyCode hands the page the card's own value, whereas KeyCodeTyped below counts as input
    // by the user and is written by the save.
    preferences.SetKeyCode(QStringLiteral("from the card"));
    EXPECT_FALSE(preferences.DataChanged()) << "the card's own key code is no change";
    EXPECT_TRUE(preferences.SetPriority(0, 103));
    EXPECT_TRUE(preferences.DataChanged());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerPreferences WHERE CustomerNumber = 500")), 0);
    preferences.KeyCodeTyped(QStringLiteral("K-17"));
    ASSERT_TRUE(card->Save(Valid(*card), cscSave)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PreferencePriority FROM CustomerPreferences WHERE CustomerNumber = 500")),
              103);
    // The key code goes to the customer's own row, not to CustomerPreferences, though it is typed
    // on the preferences page.
    EXPECT_EQ(Rows(QStringLiteral("SELECT KeyCode FROM Customer WHERE CustomerNumber = 500")).toStdString(), "K-17");
}

} // namespace vendrix
