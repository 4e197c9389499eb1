// The customer card's checks, edits, per-hotel values and save: a save writes
// the row, its hotel rows, the log and every page's writer in one unit of work,
// or nothing at all.

#include "support/ScriptedPrompter.h"
#include "CustomerDbFixture.h"
#include "core/Dialog.h"
#include "core/Validation.h"
#include "customers/CustomerComponent.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CustomerCardXX.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/ReservationTL.h"
#include "session/LeaseService.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>
#include <stdexcept>

namespace vendrix {

namespace {

// Fixture behind all four suites below, which are aliases of it. It seeds customer 500 with rows
// for hotels 0 and 1, and customer 600 at hotel 2, then offers helpers that open a card, fill in
// passing input, change settings and compare the database before and after a save. Tests reach the
// stored rows through SQL, so they check what was written and not what the card believes it wrote.
class CardTest : public TCustomerDbTest {
protected:
    // The base fixture goes first, because the rows below are inserted through the db member
    // inherited from it.
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        // TDialog keeps a pointer to a member of this fixture, so TearDown has to take it away
        // again before the fixture is destroyed.
        TDialog::SetPrompter(&Prompter);
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 301, 0)");
        // The two discounts differ so that a value shown on the card tells which row it came from:
        // 5 is hotel 0's, 8 is hotel 1's.
        db.Exec("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, DiscountAll) VALUES (500, 0, 5)");
        db.Exec("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, DiscountAll) VALUES (500, 1, 8)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, HotelNumber, MarkAsDeleted)"
                " VALUES (600, 7, 'Harbour Hotel', 2, 0)");
    }
    // Runs even when a failed ASSERT has left a test before its Cancel, so the state that outlives
    // a card is undone here: the installed profile handler, the lock on customer 500 and the
    // prompter. A handler may capture a test's locals by reference and must not stay installed
    // once they are gone. Customers other than 500 are not unlocked here; a test that opens one
    // has to let go of it itself.
    void TearDown() override
    {
        TCustomerCardXX::ProfileChanges().Install({});
        TLockedCustomersFX::Unlock(500);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Opens a card as the user interface would: number, type, access, user and settings are set
    // before Open, and SetInitialized follows once the data is loaded. Customer number 0 stands
    // for a new customer. A failed Open is reported with EXPECT, since ASSERT cannot be used in a
    // function that returns a value; the card is then returned all the same.
    std::unique_ptr<TCustomerCardXX> Card(int ACustomer, TChosenType ANewType = ctGuest)
    {
        auto card = std::make_unique<TCustomerCardXX>();
        card->CustomerNumber = ACustomer;
        card->NewCustomer = ACustomer == 0;
        card->CustomerType = ANewType;
        card->AccessLevel = alReadWrite;
        // User 301 is also the salesman that Valid fills in, and the user whose recent customers
        // are counted after the saves of new customers.
        card->User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 0};
        card->Settings = TCardSettings{};
        EXPECT_TRUE(card->Open());
        card->SetInitialized();
        return card;
    }
    // What a clerk types for a customer that passes every check.
    static TCardInput Valid(const TCustomerCardXX& ACard)
    {
        // Starting from the loaded values leaves a field the test does not touch equal to what is
        // stored, so it does not count as a change. The name is filled in just when it is empty:
        // customer 500 stays Berg, a new customer becomes Holm.
        TCardInput in = ACard.InputAsLoaded();
        if (in.LastName.isEmpty())
            in.LastName = QStringLiteral("Holm");
        in.CountryText = QStringLiteral("DK");
        in.CountryNumber = 45;
        in.Salesman = 301;
        return in;
    }
    // Writes the value for hotel 0 and then clears the cached settings, so a card opened or a
    // static rule called right afterwards sees the new value. The old value is not kept; a caller
    // that needs it back reads it first.
    void Set(TSetting ASetting, const QString& AValue)
    {
        THotelSetupTX::SetSetting(ASetting, AValue, 0);
        THotelSetupTX::CacheClear(true);
    }
    // Customer 500's card with a new last name and hotel 0's discount changed from
    // its stored 5 to ADiscount; the input to save it with.
    TCardInput RenamedWithDiscount(TCustomerCardXX& ACard, const QString& ALastName, int ADiscount)
    {
        // SwitchHotelValues works as an exchange: it takes the values on screen for the hotel
        // being left and returns those of the hotel now selected. The first call therefore passes
        // empty values to fetch hotel 0's, and the second hands the changed ones back so that the
        // card holds them for the save. Without that second call the new discount would live in a
        // local variable alone.
        TCardInput in = Valid(ACard);
        in.LastName = ALastName;
        ACard.SetSelectedItem(0);
        TCardHotelValues shown = ACard.SwitchHotelValues(TCustomerCardXX::hvkAgreements, {});
        // Also guards loops that use this helper more than once: if an earlier round had left its
        // discount in the database, the 5 would be gone and the failure would show here.
        EXPECT_EQ(shown.Amounts[chaDiscountAll], TCurrency::FromInt(5));
        shown.Amounts[chaDiscountAll] = TCurrency::FromInt(ADiscount);
        ACard.SetSelectedItem(1);
        ACard.SwitchHotelValues(TCustomerCardXX::hvkAgreements, shown);
        // The name is reported to the card as an edit besides being in the returned input, as when
        // a clerk types it; tests later ask the card whether it still has changes.
        ACard.Edit(QStringLiteral("edtLastName"), in.LastName);
        return in;
    }
    // Everything a save of customer 500 may touch, as text.
    QString Snapshot()
    {
        // Take it after the card is opened and prepared, and again after the save, so that the
        // difference belongs to the save. The three counts cover whole tables, which means a stray
        // log entry, customer or recent-customer row shows up even when it is not about customer
        // 500. Hotel rows are sorted, because SQL promises no order without it and equal data must
        // give equal text.
        QString text;
        for (const char* sql : {"SELECT LastName, FirstName, MarkAsDeleted, ZipCodeOverwrite FROM Customer"
                                " WHERE CustomerNumber = 500",
                                "SELECT HotelNumber, DiscountAll FROM CustomerFieldsPerHotel WHERE CustomerNumber = 500"
                                " ORDER BY HotelNumber",
                                "SELECT COUNT(*) FROM UniversalLog", "SELECT COUNT(*) FROM Customer",
                                "SELECT COUNT(*) FROM RecentlyUsedObjects"}) {
            QSqlQuery q = db.Exec(sql);
            // Cells are joined in column order, each ended by a bar, so 5 followed by 1 cannot be
            // mistaken for 51. A null cell adds just its bar.
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    text += q.value(i).toString() + QLatin1Char('|');
        }
        return text;
    }
    // Gives the column as text, with separate answers for a null value and for a customer who is
    // not there, so that a failing comparison tells which of the two happened.
    QString Stored(const QString& AColumn, int ACustomer)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT %1 FROM Customer WHERE CustomerNumber = %2").arg(AColumn).arg(ACustomer));
        return q.next() ? (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString())
                        : QStringLiteral("<no row>");
    }
    // Tests put the coming answers in Answers and read the shown texts from Messages. Messages
    // gathers up over a test, so a test that compares the whole list empties it first.
    TScriptedPrompter Prompter;
};

using CardChecks = CardTest;
using CardSave = CardTest;
using CardPerHotel = CardTest;
using CardFieldEdits = CardTest;

} // namespace

// ---------------------------------------------------------------- checks

TEST_F(CardChecks, EachFailedCheckStopsTheSaveWithItsMessageAndWritesNothing)
{
    // Each row starts from input that passes and spoils one thing, with the settings that make the
    // check apply. The rows come in pairs where the border matters: a zip code is demanded by
    // \"1\" but not by \"yes\", and phone mode 2 insists on a phone where mode 1 is content with a
    // mobile.
    const struct {
        const char* Case;
        bool New;
        TChosenType Type;
        // Put in force for this row and put back after it.
        QList<std::pair<TSetting, const char*>> Settings;
        std::function<void(TCardInput&)> Edit;
        QString Message; // empty: the save passes
        // The control the card must point to after the refusal; it is not looked at when the save
        // is to pass.
        QString Control;
    } cases[] = {
        {"a password without a login",
         false,
         ctGuest,
         {{hsEnableInetLogin, "1"}},
         [](TCardInput& AIn) { AIn.OnlinePassword = "secret"; },
         "Login must be specified or password removed",
         "edtOnlineLogin"},
        {"a login without a password",
         false,
         ctGuest,
         {{hsEnableInetLogin, "1"}},
         [](TCardInput& AIn) { AIn.OnlineLogin = "anna@example.com"; },
         "Password must be specified or login removed",
         "edtOnlinePassword"},
        {"a new login that is no mail address",
         false,
         ctGuest,
         {{hsEnableInetLogin, "1"}},
         [](TCardInput& AIn) {
             // Login and password are both filled in, so neither of the messages about a missing
             // half can apply and the form of the login decides.
             AIn.OnlineLogin = "anna";
             AIn.OnlinePassword = "secret";
         },
         "Login must be a valid mail address",
         "edtOnlineLogin"},
        {"a guest without a last name",
         false,
         ctGuest,
         {},
         [](TCardInput& AIn) { AIn.LastName.clear(); },
         "Last name must be specified",
         "edtLastName"},
        {"a company without a name",
         true,
         ctCompany,
         {},
         [](TCardInput& AIn) { AIn.LastName.clear(); },
         "Name must be speficied",
         "edtLastName"},
        {"an external debtor number that is no number",
         false,
         ctGuest,
         {},
         [](TCardInput& AIn) { AIn.ExternDebitor = "12a"; },
         "Only numbers between -2147483648 and 2147483647 allowed",
         "edtExternDebitor"},
        {"a company without its required debtor number",
         true,
         ctCompany,
         {{hsForceOnDebitorNumber, "1"}},
         [](TCardInput&) {},
         "Debtor account must be specified",
         "edtExternDebitor"},
        {"no country",
         false,
         ctGuest,
         {},
         [](TCardInput& AIn) { AIn.CountryText = " "; },
         "Countrycode must be specified",
         "cbxCountry"},
        {"zip code required by \"1\"",
         false,
         ctGuest,
         {{hsForceOnZipCode, "1"}},
         [](TCardInput& AIn) { AIn.ZipCode = " "; },
         "Zipcode must be specified",
         "EditZipCode"},
        {"zip code not required by \"yes\"",
         false,
         ctGuest,
         {{hsForceOnZipCode, "yes"}},
         [](TCardInput& AIn) { AIn.ZipCode.clear(); },
         "",
         ""},
        {"no salesman, whatever the settings",
         false,
         ctGuest,
         {},
         [](TCardInput& AIn) { AIn.Salesman = -1; },
         "Sales person must be specified",
         "cbxSalesman"},
        {"a required segment",
         false,
         ctGuest,
         {{hsForceOnSegment, "1"}},
         [](TCardInput&) {},
         "Segment must be specified",
         "cbxSegment"},
        {"debtor bit 2: a new guest with a ledger type",
         true,
         ctGuest,
         {{hsCustomerDebitorAccountRequired, "2"}},
         [](TCardInput& AIn) { AIn.LedgerType = 7; },
         "Debitor account must be specified",
         "edtDebtorGuest"},
        {"debtor bit 2: a new company is not asked",
         true,
         ctCompany,
         {{hsCustomerDebitorAccountRequired, "2"}},
         [](TCardInput& AIn) { AIn.LedgerType = 7; },
         "",
         ""},
        {"debtor bit 2: an unchanged guest passes",
         false,
         ctGuest,
         {{hsCustomerDebitorAccountRequired, "2"}},
         [](TCardInput&) {},
         "",
         ""},
        {"phone mode 2 without a phone",
         false,
         ctGuest,
         {{hsPhoneCheck, "2"}},
         [](TCardInput& AIn) { AIn.Mobile = "555"; },
         "Phonenumber must be specified",
         "edtPhone"},
        {"phone mode 1 with a mobile",
         false,
         ctGuest,
         {{hsPhoneCheck, "1"}},
         [](TCardInput& AIn) { AIn.Mobile = "555"; },
         "",
         ""},
        {"a mail address wanted but missing",
         false,
         ctGuest,
         {{hsEmailCustomerRequired, "1"}},
         [](TCardInput& AIn) { AIn.MailWanted = true; },
         "Mail address must be specified or check box checked off",
         "edtEmail"},
    };
    for (const auto& c : cases) {
        // The former values are read before they are overwritten. Without putting them back, a
        // required debtor number would stay in force, and the later row with a new company that is
        // not asked would be refused for a debtor number it never had.
        QList<std::pair<TSetting, QString>> kept;
        for (const auto& [setting, value] : c.Settings) {
            kept << std::pair{setting, THotelSetupTX::Setting(setting, 0)};
            Set(setting, QString::fromLatin1(value));
        }
        // The card is opened after the settings are in place, so it works under them from the
        // start.
        auto card = Card(c.New ? 0 : 500, c.Type);
        TCardInput in = Valid(*card);
        c.Edit(in);
        Prompter.Messages.clear();
        // Taken with the card already open, so that whatever opening it may write is not blamed on
        // the save.
        const QString before = Snapshot();
        const bool saved = card->Save(in, cscOkSave);
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(saved) << c.Case << ": " << Prompter.Messages.join(" / ").toStdString();
        } else {
            EXPECT_FALSE(saved) << c.Case;
            EXPECT_TRUE(card->ErrorCode()) << c.Case;
            // Comparing the whole list, not just its last text, shows that the first failed check
            // ends the checking: a second message would make this fail.
            EXPECT_EQ(Prompter.Messages, QStringList{c.Message}) << c.Case;
            EXPECT_EQ(card->FailedControl(), c.Control) << c.Case;
            EXPECT_EQ(Snapshot(), before) << c.Case << ": nothing is written";
        }
        // Ends this card before the next row opens customer 500 again.
        card->Cancel();
        for (const auto& [setting, value] : kept)
            Set(setting, value);
    }
}

// Both answers are run against a new customer who is otherwise valid, so the answer alone decides.
// With No the count of customers stays and the card names the consent tab; with Yes there is one
// customer more.
TEST_F(CardChecks, TheNewsletterQuestionAnsweredNoOpensTheConsentsAndSavesNothing)
{
    Set(hsNoNewsQuestion, "1");
    for (const int answer : {int(mrNo), int(mrYes)}) {
        auto card = Card(0);
        // Counted inside the loop, so each answer is measured against the state just before its
        // own save.
        const int customers = Scalar("SELECT COUNT(*) FROM Customer");
        Prompter.Answers = {answer};
        Prompter.Messages.clear();
        const bool saved = card->Save(Valid(*card), cscSaveAndExit);
        EXPECT_EQ(Prompter.Messages, QStringList{"Have you resolved the newsletter issue?"});
        EXPECT_EQ(saved, answer == mrYes);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer"), customers + (answer == mrYes ? 1 : 0));
        if (answer == mrNo) {
            EXPECT_EQ(card->FailedTab(), std::optional<TCardTab>(ctbGDPR));
        }
        card->Cancel();
    }
}

TEST_F(CardChecks, PhoneNumbersAreCheckedForTheirCountry)
{
    // A prefix in the number outweighs the country passed in: +45 with eight digits is valid
    // although the country is S. 00 works like +, so 0046 0123456789 passes and one digit more is
    // too long. Numbers without a prefix follow the passed country: five digits are too short for
    // N and D, while six are enough for D. Blanks are ignored, and a number of nothing but blanks
    // counts as empty.
    const struct {
        const char* Number;
        const char* Country;
        // Turns the check on national lengths on or off. Off, 12345 passes for N, but a number
        // with a foreign prefix still needs a minimum: +49 1234 is too short and +49 12345 passes.
        bool NationalLength;
        // A wrong length gives possibly invalid, which the save lets the user confirm; a character
        // that is not allowed gives invalid, which cannot be confirmed. A plus sign is accepted
        // once at the front, so the second one in ++45 is refused.
        TPhoneNumberState State;
        const char* Message;
    } cases[] = {
        {"", "DK", true, phonenumberEmpty, ""},
        {"   ", "DK", true, phonenumberEmpty, ""},
        {"+45 12 34 56 78", "S", true, phonenumberValid, ""},
        {"+4512 3456 7", "DK", true, phonenumberPossiblyInvalid, "too short"},
        {"+45 12 34 56 789", "DK", true, phonenumberPossiblyInvalid, "too long"},
        {"0046 0123456789", "DK", true, phonenumberValid, ""},
        {"0046 01234567890", "DK", true, phonenumberPossiblyInvalid, "too long"},
        {"+353 01234567", "DK", true, phonenumberValid, ""},
        {"+353 0123456", "DK", true, phonenumberPossiblyInvalid, "too short"},
        {"12345", "N", true, phonenumberPossiblyInvalid, "too short"},
        {"12345", "N", false, phonenumberValid, ""},
        {"1234 5678", "N", true, phonenumberValid, ""},
        {"01234567", "S", true, phonenumberValid, ""},
        {"0123456", "S", true, phonenumberPossiblyInvalid, "too short"},
        {"123456", "D", true, phonenumberValid, ""},
        {"12345", "D", true, phonenumberPossiblyInvalid, "too short"},
        {"+49 1234", "DK", false, phonenumberPossiblyInvalid, "too short"},
        {"+49 12345", "DK", false, phonenumberValid, ""},
        {"12-34 56 78", "DK", true, phonenumberInvalid, "'-' is not allowed"},
        {"+45 1234 567a", "DK", false, phonenumberInvalid, "'a' is not allowed"},
        {"++4512345678", "DK", true, phonenumberInvalid, "'+' is not allowed"},
    };
    for (const auto& c : cases) {
        const TValidatePhoneNumberResult r = TString::CheckPhoneNumber(
            QString::fromLatin1(c.Number), QString::fromLatin1(c.Country), c.NationalLength);
        EXPECT_EQ(r.State, c.State) << c.Number << " " << c.Country;
        EXPECT_EQ(r.Message, QString::fromLatin1(c.Message)) << c.Number << " " << c.Country;
    }
}

TEST_F(CardChecks, ANewPhoneThatFailsItsCheckStopsTheSave)
{
    // A box that offers Cancel gets the answer of the case.
    struct TPhonePrompter : TScriptedPrompter {
        // Telling boxes apart by their Cancel button lets one answer per case serve the question
        // about a doubtful number, while plain error boxes go to the base class and are recorded
        // there. The text is recorded here too, because the base is not called for a question.
        int MessageDLG(QObject* AOwner, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                       int AHelp) override
        {
            if (AButtons.Contains(mbCancel)) {
                Messages << AMsg;
                return CancelBoxAnswer;
            }
            return TScriptedPrompter::MessageDLG(AOwner, AMsg, AType, AButtons, AHelp);
        }
        int CancelBoxAnswer = mrCancel;
    } prompter;
    TDialog::SetPrompter(&prompter);
    Set(hsCustomerValidatePhoneNumberLength, "1");
    // Both stored numbers are too short for the check on purpose. A save that checked unchanged
    // numbers would ask about them, and the first case expects no message at all.
    db.Exec("UPDATE Customer SET PhoneNumber = '123', CellPhoneNumber = '45' WHERE CustomerNumber = 500");
    const QString possibly = QStringLiteral(
        "Mobile appears to be invalid (too short).\r\n\r\nClick OK to confirm that the number is correct.\r\nClick "
        "CANCEL to modify the number");
    // The order matters, because the cases share one customer. The refused saves leave mobile 45
    // in place, so 1234 is still a new number when the user is asked to keep it. That save stores
    // 1234, and the last case then changes both numbers to valid ones. With the keeping case
    // placed before the modifying one, 1234 would already be the loaded number and no question
    // would come.
    const struct {
        const char* Case;
        const char* Phone;
        const char* Mobile;
        // Given to a box that offers Cancel. In the hyphen case it is OK and the save is refused
        // all the same, which shows that an invalid number is not put to the user as a question.
        int Answer;
        bool Saved;
        QStringList Messages;
        const char* Control;
    } cases[] = {
        {"the loaded numbers are not checked again", "123", "45", mrCancel, true, {}, ""},
        {"a landline with a hyphen",
         "12-34 56 78",
         "45",
         mrOk,
         false,
         {"Telephone is invalid ('-' is not allowed)"},
         "edtPhone"},
        {"a short mobile the user modifies", "123", "1234", mrCancel, false, {possibly}, "edtMobile"},
        {"a short mobile the user keeps", "123", "1234", mrOk, true, {possibly}, ""},
        {"a valid national number", "12 34 56 78", "+46 70 123 45 67", mrCancel, true, {}, ""},
    };
    for (const auto& c : cases) {
        auto card = Card(500);
        TCardInput in = Valid(*card);
        // The messages name the field by its caption on the card, so the captions have to be
        // supplied for the expected texts to match.
        in.PhoneCaption = QStringLiteral("Telephone");
        in.MobileCaption = QStringLiteral("Mobile");
        in.Phone = QString::fromLatin1(c.Phone);
        in.Mobile = QString::fromLatin1(c.Mobile);
        prompter.CancelBoxAnswer = c.Answer;
        prompter.Messages.clear();
        const QString before = Snapshot();
        EXPECT_EQ(card->Save(in, cscOkSave), c.Saved) << c.Case;
        EXPECT_EQ(prompter.Messages, c.Messages) << c.Case;
        if (!c.Saved) {
            EXPECT_EQ(card->FailedControl(), QString::fromLatin1(c.Control)) << c.Case;
            EXPECT_EQ(Snapshot(), before) << c.Case << ": nothing is written";
        } else {
            // The number is stored as it was typed, blanks included: +46 70 123 45 67 comes back
            // unchanged.
            EXPECT_EQ(Stored("CellPhoneNumber", 500), QString::fromLatin1(c.Mobile)) << c.Case;
        }
        card->Cancel();
    }
    // The prompter above is a local object, so the fixture's own is put back before it goes out of
    // scope.
    TDialog::SetPrompter(&Prompter);
}

// ---------------------------------------------------------------- save

TEST_F(CardSave, ANewCustomerIsWrittenWithItsNumberHotelRowAndLogInOneUnit)
{
    const int logs = Scalar("SELECT COUNT(*) FROM UniversalLog");
    // Payment days are typed as text and brought into the range of the stored number: 40000 is cut
    // to 32767, the largest signed 16-bit value, while a negative number and text that is no
    // number become 0. A value in range, such as 14, is kept.
    const struct {
        const char* Days;
        int Stored;
    } terms[] = {{"40000", 32767}, {"-5", 0}, {"abc", 0}, {"14", 14}};
    for (const auto& t : terms) {
        auto card = Card(0);
        TCardInput in = Valid(*card);
        in.LastName = QStringLiteral("Holm");
        // This is the text FillCityFromZipCode returns when the register has no match. It is shown
        // to the user but must not end up as the customer's city.
        in.City = QStringLiteral("No city found");
        // The blanks around the zip code are taken off before it is stored, and the phone below
        // gets a second, compact form without blanks: \" 12 34 \" becomes 1234 for searching.
        in.ZipCode = QStringLiteral(" 8000 ");
        in.PaymentDays = QString::fromLatin1(t.Days);
        in.Phone = QStringLiteral(" 12 34 ");
        card->SelectedHotelNumber();
        card->SetSelectedItem(0);
        TCardHotelValues shown;
        // Selects hotel 0's agreements before the discount is set; the second call, with another
        // item selected, hands the 12 over to the card. The save then has to create the hotel 0
        // row, since a new customer has none.
        card->SwitchHotelValues(TCustomerCardXX::hvkAgreements, shown);
        shown.Amounts[chaDiscountAll] = TCurrency::FromInt(12);
        card->SetSelectedItem(1);
        card->SwitchHotelValues(TCustomerCardXX::hvkAgreements, shown);
        ASSERT_TRUE(card->Save(in, cscSave)) << t.Days << Prompter.Messages.join(" / ").toStdString();
        // Read after the save, because the card held 0 until then and takes its number over during
        // the save.
        const int number = card->CustomerNumber;
        EXPECT_GT(number, 0) << "drawn from the customer series";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = %1").arg(number)), 1);
        EXPECT_FALSE(card->NewCustomer) << "a further save edits the customer";
        EXPECT_TRUE(card->Locked()) << "the saved customer is held by the card";
        EXPECT_EQ(Stored("LastName", number), "Holm");
        EXPECT_EQ(Stored("CustomerTypeNumber", number), "1");
        EXPECT_TRUE(QStringList({"", "NULL"}).contains(Stored("CityOverwrite", number)))
            << "the placeholder city is no city";
        EXPECT_EQ(Stored("ZipCodeOverwrite", number), "8000");
        EXPECT_EQ(Stored("PaymentAfterDays", number), QString::number(t.Stored)) << t.Days;
        EXPECT_EQ(Stored("PhoneNumberCompact", number), "1234") << "the phone search finds it";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CustomerFieldsPerHotel WHERE CustomerNumber = %1"
                                        " AND HotelNumber = 0 AND DiscountAll = 12")
                             .arg(number)),
                  1);
        card->Cancel();
    }
    // Four rounds save four customers, so exactly four entries are expected. An entry written
    // twice, or one left out, changes the sum.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM UniversalLog"), logs + 4) << "one entry per new customer";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RecentlyUsedObjects WHERE UserIdNumber = 301"), 4)
        << "each is among the user's recent customers";
}

// The writer of one step throws, at three different steps in turn. Whichever of them fails, the
// changed name, hotel 0's new discount and the log entry must be gone together, which works just
// when they share one unit of work with the writers.
TEST_F(CardSave, AFailingWriterRollsBackRowHotelRowsAndLog)
{
    for (const TCardWriterStep step : {cwsPayTV, cwsMailAddresses, cwsLinks}) {
        auto card = Card(500);
        card->SetSaveWriter(step, [](TCardSaveContext&) { throw std::runtime_error("the mail addresses failed"); });
        // The edits are made on the card before the snapshot is taken. They write nothing by
        // themselves, so the next round again finds the stored name and the discount of 5.
        const TCardInput in = RenamedWithDiscount(*card, QStringLiteral("Bergström"), 9);
        const QString before = Snapshot();
        Prompter.Messages.clear();
        EXPECT_FALSE(card->Save(in, cscSaveAndExit)) << step;
        EXPECT_EQ(Snapshot(), before) << step;
        // ASSERT, because the next line reads the first message and must not run on an empty list.
        ASSERT_EQ(Prompter.Messages.size(), 1);
        EXPECT_TRUE(Prompter.Messages[0].contains("the mail addresses failed")) << "the error is shown";
        EXPECT_TRUE(card->SomethingChange()) << "the card keeps its edits";
        // This save was asked to exit as well; with no close code set, the failure has stopped the
        // exit too.
        EXPECT_EQ(card->CloseCode(), cccNone) << "and stays open";
        card->Cancel();
    }
}

TEST_F(CardSave, ARowAWriterCannotWriteLeavesNothingEvenWhenTheWriterCarriesOn)
{
    // A second row of hotel 0 for the customer: its key is taken, so the
    // database refuses it in the middle of the save's unit.
    const auto writeTakenRow = [](TCardSaveContext& AContext) {
        // Built on the save's own database state, so the insert joins the open unit of work. On a
        // connection of its own it would say nothing about the rollback.
        TCustomerFieldsPerHotelFX taken(AContext.State);
        taken.OpenCustomerAndHotel(AContext.CustomerNumber, -1);
        TBasicClient& rows = taken.Client();
        rows.Open();
        rows.Insert();
        rows.SetFieldByName(QStringLiteral("CustomerNumber"), AContext.CustomerNumber);
        rows.SetFieldByName(QStringLiteral("HotelNumber"), 0);
        rows.Post();
        rows.ApplyUpdates(0);
    };
    // In the second case the exception ends inside the writer, so the save does not learn of the
    // refusal by catching it. It still has to fail, or it would commit a unit in which one row is
    // missing. The refusal therefore has to be known to the unit of work itself.
    const struct {
        const char* Case;
        TCardSaveWriter Writer;
    } cases[] = {
        {"the refusal reaches the save", writeTakenRow},
        {"the writer swallows it",
         [writeTakenRow](TCardSaveContext& AContext) {
             try {
                 writeTakenRow(AContext);
             } catch (const std::exception&) {
             }
         }},
    };
    for (const auto& c : cases) {
        auto card = Card(500);
        card->SetSaveWriter(cwsPayTV, c.Writer);
        const TCardInput in = RenamedWithDiscount(*card, QStringLiteral("Lindqvist"), 9);
        const QString before = Snapshot();
        Prompter.Messages.clear();
        EXPECT_FALSE(card->Save(in, cscOkSave)) << c.Case;
        EXPECT_EQ(Snapshot(), before) << c.Case << ": nothing of the save stays";
        EXPECT_EQ(Prompter.Messages.size(), 1u)
            << c.Case << ": the error is shown " << Prompter.Messages.join(" / ").toStdString();
        EXPECT_TRUE(card->SomethingChange()) << c.Case;

        // The same card saves once the writer is mended, in a unit of its own.
        card->SetSaveWriter(cwsPayTV, {});
        // Neither the refusal nor the rollback may cling to the card: its edits are still there,
        // and the same input now goes through.
        ASSERT_TRUE(card->Save(in, cscOkSave)) << c.Case << Prompter.Messages.join(" / ").toStdString();
        EXPECT_EQ(Stored("LastName", 500), "Lindqvist") << c.Case;
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerFieldsPerHotel WHERE CustomerNumber = 500 AND HotelNumber = 0"
                         " AND DiscountAll = 9"),
                  1)
            << c.Case;
        card->Cancel();
        // This case ended with a successful save, so the name and the discount are set back for
        // the next one; RenamedWithDiscount expects to find the 5.
        db.Exec("UPDATE Customer SET LastName = 'Berg' WHERE CustomerNumber = 500");
        db.Exec("UPDATE CustomerFieldsPerHotel SET DiscountAll = 5 WHERE CustomerNumber = 500 AND HotelNumber = 0");
    }
}

TEST_F(CardSave, ALeaseNoLongerHeldRefusesTheSave)
{
    auto card = Card(500);
    ASSERT_TRUE(card->Locked());
    // Takes the lock away without the card knowing. The card has to find this out at the save and
    // cannot rely on having been locked when it was opened.
    TLockedCustomersFX::Unlock(500);
    TCardInput in = Valid(*card);
    in.LastName = QStringLiteral("Changed");
    const QString before = Snapshot();
    // Read after the snapshot and compared again before the next one, so the snapshot's own
    // queries cannot be in the difference. The small limit shows that the refusal comes before any
    // real work of saving.
    const quint64 statements = TBaseQuery::StatementsRun();
    EXPECT_FALSE(card->Save(in, cscOkSave));
    EXPECT_EQ(Prompter.Messages.last(), "The customer is no longer locked by this card. Nothing was saved.");
    EXPECT_LE(TBaseQuery::StatementsRun() - statements, 5u) << "only the checks' reads";
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(CardSave, ProfileChangesReachTheChannelOnlyFromACommittedSave)
{
    QList<TCardProfileChange> handed;
    bool inUnit = false;
    // The handler runs during the save and notes whether the state it is given is in a
    // transaction; a null state counts as not in one. It refers to the two locals above, and
    // TearDown removes it.
    TCustomerCardXX::ProfileChanges().Install([&](TDbState* AState, const QList<TCardProfileChange>& AChanges) {
        inUnit = AState && AState->InTransaction();
        handed << AChanges;
    });
    auto card = Card(500);
    TCardInput in = Valid(*card);
    // Gives the save a profile change to hand over. The name stays the same, so the consent is
    // what the channel hears about.
    in.NewsletterConsentChanged = true;
    card->SetSaveWriter(cwsLinks, [](TCardSaveContext&) { throw std::runtime_error("links failed"); });
    EXPECT_FALSE(card->Save(in, cscOkSave));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 500 AND LastName = 'Berg'"), 1);
    // The channel wrote its messages in the unit that was rolled back: none stays.
    card->SetSaveWriter(cwsLinks, {});
    // The failed save may already have called the handler before the links step threw. Clearing
    // the list makes the count below speak for the successful save alone.
    handed.clear();
    ASSERT_TRUE(card->Save(in, cscOkSave));
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].CustomerNumber, 500);
    EXPECT_TRUE(inUnit) << "inside the save's unit of work";
}

// The click flips the card's own flag and caption, and the row, its deletion date and the log
// follow at the save. The test then goes back the other way on the same card, which shows that a
// saved card can be changed and saved again without being reopened.
TEST_F(CardSave, DeactivateChangesOnlyTheFlagsUntilTheSave)
{
    auto card = Card(500);
    Prompter.Answers = {mrYes};
    // The counter is compared around the click, since an unchanged row alone would not show that
    // no statement was run.
    const quint64 statements = TBaseQuery::StatementsRun();
    card->ButtonMarkRecordAsDeletedClick();
    EXPECT_EQ(TBaseQuery::StatementsRun(), statements) << "the click writes nothing";
    EXPECT_TRUE(card->MarkedAsDeleted());
    EXPECT_EQ(card->DeactivateCaption(), "&Reactivate");
    EXPECT_EQ(Stored("MarkAsDeleted", 500), "0");
    const int logs = Scalar("SELECT COUNT(*) FROM UniversalLog");
    ASSERT_TRUE(card->Save(Valid(*card), cscOkSave));
    EXPECT_EQ(Stored("MarkAsDeleted", 500), "1");
    EXPECT_NE(Stored("DeletedDate", 500), "NULL");
    // More than one new entry is required: the deletion is logged besides the save.
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM UniversalLog"), logs + 1) << "deleted and saved";

    Prompter.Answers = {mrYes};
    card->ButtonMarkRecordAsDeletedClick();
    EXPECT_FALSE(card->MarkedAsDeleted());
    EXPECT_TRUE(card->CustomerRestored());
    ASSERT_TRUE(card->Save(Valid(*card), cscOkSave)) << "a second save of a card left open";
    EXPECT_EQ(Stored("MarkAsDeleted", 500), "0");
}

TEST_F(CardSave, AFirmsContactPersonsFollowItsDeactivationWhenTheUserSaysSo)
{
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, CountryNumber, SalesmanNumber,"
            " MarkAsDeleted) VALUES (700, 2, 'Fjord Trading', 45, 301, 0)");
    // The first arg fills both %1 marks, so customer 701 is called Person 701. Persons 701 and 702
    // get type 8, and 703 gets type 1.
    for (const int person : {701, 702, 703})
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, MarkAsDeleted)"
                               " VALUES (%1, %2, 'Person %1', 0)")
                    .arg(person)
                    .arg(person == 703 ? 1 : 8));
    // 701 is a contact person of the firm, 702 another firm's, 703 a linked guest.
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (700, 701, 1)");
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (500, 702, 1)");
    db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (700, 703, 0)");
    // Counts entries for all three persons, so a log entry for one who should have been left alone
    // shows as well.
    const auto personLogs = [this] {
        return Scalar("SELECT COUNT(*) FROM UniversalLog WHERE Link IN (701, 702, 703)");
    };
    // No comes first, because it leaves 701 active and the Yes round can then deactivate it. The
    // other way round, 701 would already be deleted when the No round expects 0.
    const struct {
        int Answer;
        const char* Deleted; // of 701 after the deactivation
    } cases[] = {{mrNo, "0"}, {mrYes, "1"}};
    for (const auto& c : cases) {
        // The firm was deactivated by the round before, so it is made active again before the card
        // loads it; otherwise the click would offer to reactivate it.
        db.Exec("UPDATE Customer SET MarkAsDeleted = 0 WHERE CustomerNumber = 700");
        auto card = Card(700, ctCompany);
        Prompter.Answers = {mrYes};
        Prompter.Messages.clear();
        const quint64 statements = TBaseQuery::StatementsRun();
        card->ButtonMarkRecordAsDeletedClick();
        EXPECT_EQ(TBaseQuery::StatementsRun(), statements) << "nothing is asked or written at the click";
        const int logs = personLogs();
        // The click has used up its own answer. This one is for the question about the contact
        // persons, which comes during the save.
        Prompter.Answers = {c.Answer};
        ASSERT_TRUE(card->Save(Valid(*card), cscOkSave));
        EXPECT_EQ(Prompter.Messages, (QStringList{"Are you sure you wish to deactivate this customer?",
                                                  "Do you wish to deactivate all the linked contact persons?"}));
        EXPECT_EQ(Stored("MarkAsDeleted", 700), "1");
        EXPECT_EQ(Stored("MarkAsDeleted", 701), c.Deleted);
        EXPECT_EQ(Stored("DeletedDate", 701) != "NULL", c.Answer == mrYes);
        EXPECT_EQ(Stored("MarkAsDeleted", 702), "0") << "another firm's contact person";
        EXPECT_EQ(Stored("MarkAsDeleted", 703), "0") << "a linked customer who is no contact person";
        EXPECT_EQ(personLogs(), logs + (c.Answer == mrYes ? 1 : 0));
        card->Cancel();
    }
    // Reactivated with its contact person.
    auto card = Card(700, ctCompany);
    // Both answers are given at once and used in order: the first for the click, the second for
    // the question during the save. The firm and 701 are deactivated at this point, left so by the
    // Yes round, so both texts speak of reactivating.
    Prompter.Answers = {mrYes, mrYes};
    Prompter.Messages.clear();
    card->ButtonMarkRecordAsDeletedClick();
    ASSERT_TRUE(card->Save(Valid(*card), cscOkSave));
    EXPECT_EQ(Prompter.Messages, (QStringList{"Are you sure you wish to reactivate this customer?",
                                              "Do you wish to reactivate all the linked contact persons?"}));
    EXPECT_EQ(Stored("MarkAsDeleted", 701), "0");
    card->Cancel();
    // A firm without contact persons to follow is not asked.
    db.Exec("DELETE FROM CustomerLinks WHERE CustomerNumber = 700");
    // The firm was reactivated above, so this click deactivates it again. With its links gone
    // there is nobody to follow it, and the single answer is enough because the save asks nothing.
    auto alone = Card(700, ctCompany);
    Prompter.Answers = {mrYes};
    Prompter.Messages.clear();
    alone->ButtonMarkRecordAsDeletedClick();
    ASSERT_TRUE(alone->Save(Valid(*alone), cscOkSave));
    EXPECT_EQ(Prompter.Messages, QStringList{"Are you sure you wish to deactivate this customer?"});
    alone->Cancel();
}

TEST_F(CardSave, ASalesChannelWithActiveReservationsIsNotDeactivated)
{
    // The reservation lies at hotel 2, the hotel that customer 600 carries, and arrives on the
    // system date, so it counts as active whatever day the test is run.
    db.Exec("INSERT INTO ReservationMain (ReferenceNumber, ReservationType, HotelNumber) VALUES (2000001, 1, 2)");
    db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, Status)"
                           " VALUES (2000001, 1, '%1', 1)")
                .arg(THotelSetupTX::SystemDateGet().toString("yyyyMMdd")));
    // Built by hand because Card signs in an ordinary user, while this test needs a supervisor.
    // That way the refusal comes from the reservation and not from missing rights.
    auto card = std::make_unique<TCustomerCardXX>();
    card->CustomerNumber = 600;
    card->AccessLevel = alReadWrite;
    card->User = TCardUser{301, QStringLiteral("Clerk"), ugSupervisor, true, 0};
    card->Settings = TCardSettings{};
    ASSERT_TRUE(card->Open());
    card->ButtonMarkRecordAsDeletedClick();
    EXPECT_TRUE(Prompter.Messages.last().startsWith("This Sales Channel cannot be marked as deleted"));
    EXPECT_FALSE(card->MarkedAsDeleted());
    // The refused click must leave no trace, or closing the card would ask about saving a change
    // that never took place.
    EXPECT_FALSE(card->SomethingChange());
    card->Cancel();
    // TearDown lets go of customer 500 alone, so this one is unlocked here.
    TLockedCustomersFX::Unlock(600);
}

TEST_F(CardSave, CloseAnsweredYesWithAFailedCheckKeepsTheCardOpen)
{
    auto card = Card(500);
    // Without an edit the card would have nothing to save and no reason to ask when closing.
    card->Edit(QStringLiteral("edtLastName"), QString());
    TCardInput in = Valid(*card);
    in.LastName.clear();
    Prompter.Answers = {mrYes};
    // Yes leads into the ordinary save, whose check fails on the empty name. Closing anyway would
    // lose the edits the user has just asked to keep, so the card stays open and locked until the
    // question is answered with No, which gives them up.
    EXPECT_FALSE(card->CloseCard(in));
    EXPECT_EQ(Prompter.Messages, (QStringList{"The customer has been modified. Save changes before exiting?",
                                              "Last name must be specified"}));
    EXPECT_TRUE(card->Locked());
    EXPECT_EQ(card->CloseCode(), cccNone);
    Prompter.Answers = {mrNo};
    EXPECT_TRUE(card->CloseCard(in));
    EXPECT_EQ(card->CloseCode(), cccCancelled);
    EXPECT_EQ(Stored("LastName", 500), "Berg");
}

// ---------------------------------------------------------------- per-hotel values

TEST_F(CardPerHotel, ValuesFollowTheChosenHotelAToBToAAndEachIsSaved)
{
    // In this booking type the hotels keep values of their own. With the default, used in the next
    // test, choosing hotel 1 still shows hotel 0's.
    THotelSetupTX::SetSettingInt(hsCentralBookingType, cotMPMS, 0);
    THotelSetupTX::CacheClear(true);
    auto card = Card(500);
    card->SetSelectedItem(1);
    TCardHotelValues a = card->SwitchHotelValues(TCustomerCardXX::hvkProducts, {});
    // The products page is fetched first and its result passed on to the agreements page, so one
    // set of values carries both kinds.
    a = card->SwitchHotelValues(TCustomerCardXX::hvkAgreements, a);
    EXPECT_EQ(a.Amounts[chaDiscountAll], TCurrency::FromInt(8)) << "hotel 1's row";
    a.Amounts[chaDiscountAll] = TCurrency::FromInt(11);
    a.Products[0][ptGroup] = 77;
    // Choosing the hotel and exchanging the values are two steps. The next exchange is given hotel
    // 1's edits and returns hotel 3's values; the one after that gives hotel 3's and returns hotel
    // 1's with the 11 in it. The card thus keeps unsaved edits for several hotels at once.
    card->HotelSelected(3);
    EXPECT_FALSE(card->SomethingChange()) << "a hotel change alone is no change";
    TCardHotelValues b = card->SwitchHotelValues(TCustomerCardXX::hvkAgreements, a);
    EXPECT_EQ(b.Amounts[chaDiscountAll], TCurrency()) << "hotel 3 has no row: 0";
    b.Amounts[chaDiscountAll] = TCurrency::FromInt(3);
    card->HotelSelected(1);
    const TCardHotelValues back = card->SwitchHotelValues(TCustomerCardXX::hvkAgreements, b);
    EXPECT_EQ(back.Amounts[chaDiscountAll], TCurrency::FromInt(11)) << "A's edits come back";
    card->SwitchHotelValues(TCustomerCardXX::hvkProducts, a);
    ASSERT_TRUE(card->Save(Valid(*card), cscOkSave));
    // Hotel 0 was not visited and keeps its 5, hotel 1 goes from 8 to 11, and hotel 3, which had
    // no row, gets one with 3.
    const struct {
        int Hotel;
        int Discount;
    } rows[] = {{0, 5}, {1, 11}, {3, 3}};
    for (const auto& r : rows)
        EXPECT_EQ(Scalar(QStringLiteral("SELECT DiscountAll FROM CustomerFieldsPerHotel WHERE CustomerNumber = 500"
                                        " AND HotelNumber = %1")
                             .arg(r.Hotel)),
                  r.Discount)
            << "hotel " << r.Hotel;
    THotelSetupTX::SetSettingInt(hsCentralBookingType, cotNone, 0);
}

TEST_F(CardPerHotel, OutsideAMultiPropertyDatabaseTheValuesAreHotelZeros)
{
    auto card = Card(500);
    card->SetSelectedItem(1);
    EXPECT_EQ(card->SelectedHotelNumber(), 0);
    const TCardHotelValues shown = card->SwitchHotelValues(TCustomerCardXX::hvkAgreements, {});
    // Hotel 1 has a row with 8, so the 5 proves that the row of hotel 0 was read in spite of the
    // selected item.
    EXPECT_EQ(shown.Amounts[chaDiscountAll], TCurrency::FromInt(5));
    EXPECT_EQ(card->OrderBookHotelFilter(), "-1");
}

TEST_F(CardPerHotel, OnlyACardOfSeveralCustomersRecordsWhatChangedPerHotel)
{
    // Plain objects are enough as controls here, as the register knows them by pointer. They are
    // declared outside the loop so that they outlive the cards they are registered with.
    QObject groupProduct, discountAll, paymentTerm, markerA, markerB, markerC;
    for (const bool multi : {false, true}) {
        auto card = Card(500);
        // The number passed at registration decides where an edit is recorded: this one is asked
        // for below as product ptGroup in column 0, and 1600 + dtAll as the discount dtAll.
        card->ChangesPerHotel().RegisterControl(&groupProduct, &markerA, ptGroup + 8 * 0);
        card->ChangesPerHotel().RegisterControl(&paymentTerm, &markerB, 800 + 2);
        card->ChangesPerHotel().RegisterControl(&discountAll, &markerC, 1600 + dtAll);
        card->MultiSelect = multi;
        // The hotel list has three entries, and the three helpers checked at the end belong to
        // them.
        if (multi)
            card->SetArrayOfCustomers({500, 600}, {-1, 1, 3});
        card->SetSelectedItem(3);
        for (QObject* control : {&groupProduct, &paymentTerm, &discountAll})
            card->EditExtSingleONProductChange(control);
        EXPECT_TRUE(card->SomethingChange());
        TCustomerChangesPerHotel* hotel3 = card->ChangesPerHotel().GetCustomerChangesPerHotelByHotelNumber(3);
        if (!multi) {
            // A card of one customer notes that something changed but keeps no record per hotel,
            // so there is nothing to find for hotel 3.
            EXPECT_EQ(hotel3, nullptr);
            EXPECT_FALSE(card->ChangesPerHotel().GetCustomerChangesPerHotelHelper(0)->Marked);
            continue;
        }
        ASSERT_NE(hotel3, nullptr);
        // Goes through all product kinds, so an edit recorded under a neighbouring kind would be
        // caught too.
        for (int kind = 0; kind < CardProductKindCount; ++kind)
            EXPECT_EQ(hotel3->GetChange(kind, 0), kind == ptGroup) << kind;
        EXPECT_TRUE(hotel3->GetDiscountChange(dtAll));
        EXPECT_FALSE(card->ChangesPerHotel().GetCustomerChangesPerHotelByHotelNumber(1)->GetChange(ptGroup, 0));
        EXPECT_EQ(paymentTerm.property("Tag").toInt(), 100) << "agreements are shared: the control is marked";
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(card->ChangesPerHotel().GetCustomerChangesPerHotelHelper(i)->Marked) << i;
        // A column that does not exist answers false and raises no error.
        EXPECT_FALSE(hotel3->GetChange(ptGroup, 5)) << "no such column";
    }
}

// ---------------------------------------------------------------- field edits and routines

TEST_F(CardFieldEdits, TheFamilyRuleMarksTheCardAndInMultiModeTheField)
{
    // FieldEdited returns whether the field is marked as changed, which happens just with several
    // customers. The card as a whole is marked when the value differs, or when the caller says the
    // field always counts, as for the address line that is equal to the loaded one and still marks
    // the card.
    const struct {
        const char* Case;
        bool Multi;
        bool Differs;
        bool Always;
        bool SomethingChange;
        bool Marker;
    } cases[] = {
        {"same segment, one customer", false, false, false, false, false},
        {"another segment, one customer", false, true, false, true, false},
        {"another segment, several", true, true, false, true, true},
        {"the loaded segment again, several", true, false, false, false, false},
        {"an address line always changes", false, false, true, true, false},
    };
    for (const auto& c : cases) {
        auto card = Card(500);
        card->MultiSelect = c.Multi;
        // Marks the segment first, so that the edit back to the loaded value has a mark to remove.
        // The names are compared through std::string, because comparing two char pointers would
        // compare addresses.
        if (c.Case == std::string("the loaded segment again, several"))
            card->FieldEdited(cfSegment, true);
        // Clears what opening the card or the preparing edit has set, so the result belongs to the
        // edit under test.
        card->SetSomethingChange(false);
        EXPECT_EQ(card->FieldEdited(c.Always ? cfAddress1 : cfSegment, c.Differs, c.Always), c.Marker) << c.Case;
        EXPECT_EQ(card->SomethingChange(), c.SomethingChange) << c.Case;
        EXPECT_EQ(card->FieldChanged(c.Always ? cfAddress1 : cfSegment), c.Marker) << c.Case;
        card->Cancel();
    }
    auto card = Card(500);
    // With several customers a new country marks the zip code as changed without looking up a
    // city. Leaving the field with no zip code text still looks up nothing; leaving it with 8000
    // does.
    card->MultiSelect = true;
    EXPECT_FALSE(card->CountryEdited(true, false)) << "several customers: the zip code text decides at close-up";
    EXPECT_FALSE(card->ZipCodeLeft(QString())) << "an unchanged zip code looks up no city";
    EXPECT_TRUE(card->FieldChanged(cfZipCode)) << "a new country makes the zip code count as changed";
    EXPECT_TRUE(card->ZipCodeLeft(QStringLiteral("8000")));
}

TEST_F(CardFieldEdits, NumbersPhonesAndHotelNumbersFollowTheirRules)
{
    // NumberCheck returns the message to show, and an empty one means the text passes. An empty
    // field is accepted, decimals are allowed, and -5 and 40000 fall outside the range of 0 to
    // 100.
    const struct {
        const char* Text;
        bool Passes;
    } numbers[] = {{"", true}, {"abc", false}, {"50", true}, {"7.5", true}, {"-5", false}, {"40000", false}};
    for (const auto& n : numbers)
        EXPECT_EQ(TCustomerCardXX::NumberCheck(QString::fromLatin1(n.Text), 0, 100).isEmpty(), n.Passes) << n.Text;
    EXPECT_EQ(TCustomerCardXX::NumberCheck("abc", 0, 100), "Only numbers between 0 and 100 are valid");

    for (const char key : {'+', '0', '9', ' '})
        EXPECT_TRUE(TCustomerCardXX::PhoneKeyAccepted(QLatin1Char(key))) << key;
    for (const char key : {'a', '-', '('})
        EXPECT_FALSE(TCustomerCardXX::PhoneKeyAccepted(QLatin1Char(key))) << key;

    // The setting for new clients raises mode 0 to 1. A phone check of 3 is outside the known
    // modes and gives 0, and the second setting does not raise it then.
    const struct {
        const char* PhoneCheck;
        const char* OnNewClient;
        int Mode;
    } modes[] = {{"0", "0", 0}, {"0", "1", 1}, {"1", "0", 1}, {"2", "0", 2}, {"3", "1", 0}};
    for (const auto& m : modes) {
        Set(hsPhoneCheck, m.PhoneCheck);
        Set(hsTelephoneNoCheckUponNewClient, m.OnNewClient);
        EXPECT_EQ(TCustomerCardXX::PhoneCheckMode(), m.Mode) << m.PhoneCheck << m.OnNewClient;
    }

    // Text that is no number becomes -1, while an empty field stays empty, so clearing the field
    // is not taken for a typing error.
    EXPECT_EQ(TCustomerCardXX::HotelNumberEdited("abc"), "-1");
    EXPECT_EQ(TCustomerCardXX::HotelNumberEdited(""), "");
    EXPECT_EQ(TCustomerCardXX::HotelNumberEdited("12"), "12");
    // With hotels 1 and 2 present, 10 and 20 are refused, while 25 and 30 pass.
    const struct {
        int Number;
        bool Allowed;
    } hotels[] = {{20, false}, {10, false}, {25, true}, {0, true}, {3, true}, {30, true}};
    for (const auto& h : hotels)
        EXPECT_EQ(TCustomerCardXX::HotelNumberAllowed(h.Number), h.Allowed) << h.Number << " (hotels 1 and 2 exist)";
    auto card = Card(0, ctSalesChannel);
    // The two refusals have texts of their own: 20 is not allowed as a number, and 2 is taken. An
    // empty text means the number is accepted.
    EXPECT_TRUE(card->HotelNumberRefusal("20").startsWith("Hotelnumber is not allowed!"));
    EXPECT_TRUE(card->HotelNumberRefusal("2").startsWith("The entered hotel number is already in use."));
    EXPECT_EQ(card->HotelNumberRefusal("25"), "");
}

TEST_F(CardFieldEdits, ADuplicatePhoneListsTenOfTheOtherCustomers)
{
    // Twelve customers, 700 to 711, share one compact number, two more than the message lists.
    for (int i = 0; i < 12; ++i)
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FirstName, LastName,"
                               " PhoneNumber, PhoneNumberCompact, MarkAsDeleted) VALUES (%1, 1, 'Per', 'Lund %1',"
                               " '12 34', '1234', 0)")
                    .arg(700 + i));
    auto card = Card(0);
    // The typed blanks are dropped before the search, so \" 12 34 \" finds 1234. The check returns
    // true although there are duplicates: the message informs the user, and here the number is let
    // through.
    EXPECT_TRUE(card->DuplicatePhoneCheck(QStringLiteral(" 12 34 ")));
    ASSERT_EQ(Prompter.Messages.size(), 1);
    const QString text = Prompter.Messages[0];
    EXPECT_TRUE(text.startsWith("A Customer with that phone number already exists: \r\n"));
    EXPECT_EQ(text.count("Customer number: "), 10);
    EXPECT_TRUE(text.contains("Name: Per Lund 700\r\n"));
    // Customers 700 to 709 fill the ten places, so 710 is the first one left out.
    EXPECT_FALSE(text.contains("Lund 710"));
    Prompter.Messages.clear();
    EXPECT_TRUE(card->DuplicatePhoneCheck(QStringLiteral("9999")));
    EXPECT_TRUE(Prompter.Messages.isEmpty());
}

TEST_F(CardFieldEdits, TheCityComesFromTheZipCodeRegister)
{
    db.Exec("INSERT INTO ZipCodes (ZipCodeNumber, CountryNumber, ZipCode, CityName) VALUES (1, 45, '8000', 'Aarhus')");
    db.Exec("INSERT INTO ZipCodes (ZipCodeNumber, CountryNumber, ZipCode, CityName) VALUES (2, 45, '1000', 'Kbh K')");
    db.Exec("INSERT INTO ZipCodes (ZipCodeNumber, CountryNumber, ZipCode, CityName) VALUES (3, 45, '1000', 'Kbh')");
    // Counts how often the user is asked to choose, which should happen just when a zip code has
    // several cities.
    int asked = 0;
    const auto choose = [&](const QString&, int) -> std::optional<QString> {
        ++asked;
        return QStringLiteral("Kbh");
    };
    const auto cancel = [](const QString&, int) -> std::optional<QString> { return std::nullopt; };
    EXPECT_EQ(TCustomerCardXX::FillCityFromZipCode("8000", 0, choose), "") << "no country";
    // The blank is removed before the lookup, and as 8000 has one city it is taken without asking.
    EXPECT_EQ(TCustomerCardXX::FillCityFromZipCode("8 000", 45, choose), "Aarhus");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(TCustomerCardXX::FillCityFromZipCode("1000", 45, choose), "Kbh");
    EXPECT_EQ(asked, 1);
    // Zip code 1000 has two cities. An empty choice falls back on the first in the register, Kbh
    // K, and does not leave the city blank.
    EXPECT_EQ(TCustomerCardXX::FillCityFromZipCode("1000", 45, cancel), "Kbh K") << "Cancel keeps the register's city";
    EXPECT_EQ(TCustomerCardXX::FillCityFromZipCode("9999", 45, choose), "No city found");
}

TEST_F(CardFieldEdits, GridOrderOrderBookCellsAndFlagValues)
{
    // Numbers are compared by value, so 9 comes before 10, and text without regard to case. An
    // empty cell goes last in ascending order, and since descending order is the exact reverse, it
    // comes first there.
    const struct {
        const char* A;
        const char* B;
        int Sign;
    } orders[] = {{"9", "10", -1}, {"abc", "ABD", -1}, {"", "x", 1}, {"x", "", -1}, {"0", "b", -1}, {"Ab", "ab", 0}};
    for (const auto& o : orders) {
        const int ascending = TCustomerCardXX::CompareGridRows(o.A, o.B, false);
        // Reduces the result to -1, 0 or 1, because a comparison promises its sign and not its
        // size.
        EXPECT_EQ((ascending > 0) - (ascending < 0), o.Sign) << o.A << " " << o.B;
        const int descending = TCustomerCardXX::CompareGridRows(o.A, o.B, true);
        EXPECT_EQ((descending > 0) - (descending < 0), -o.Sign) << o.A << " " << o.B;
    }
    // The row has 19 cells, of which 17 holds the total and 18 the bonus. Adding 100.5 to cell 3
    // and 20.25 to cell 4 gives a total of 120.75, and the 7 in cell 18 leaves it alone.
    QVector<TCurrency> row(19);
    TCustomerCardXX::AddToTurnoverCell(row, 3, TCurrency::FromDouble(100.5));
    TCustomerCardXX::AddToTurnoverCell(row, 4, TCurrency::FromDouble(20.25));
    TCustomerCardXX::AddToTurnoverCell(row, 18, TCurrency::FromInt(7));
    EXPECT_EQ(row[17], TCurrency::FromDouble(100.5 + 20.25)) << "the bonus column stays out of the total";
    EXPECT_EQ(row[18], TCurrency::FromInt(7));
    QVector<int> counts(19);
    TCustomerCardXX::AddToCountCell(counts, 5, 2);
    TCustomerCardXX::AddToCountCell(counts, 5, 3);
    EXPECT_EQ(counts[5], 5);

    // VIP stands in FlagA of one customer and FlagB of the other, so the sorted list has to merge
    // the fields and drop the repeat.
    db.Exec("UPDATE Customer SET FlagA = 'VIP', FlagC = 'Press' WHERE CustomerNumber = 500");
    db.Exec("UPDATE Customer SET FlagB = 'VIP', FlagD = 'Golf' WHERE CustomerNumber = 600");
    // Called once before the counter is read, so that the measured call is a repeated one. It
    // still runs one statement, which shows that the list is read again and not kept from the
    // first call.
    TCustomerCardXX::FlagLookups();
    const quint64 before = TBaseQuery::StatementsRun();
    EXPECT_EQ(TCustomerCardXX::FlagLookups(), (QStringList{"Golf", "Press", "VIP"}));
    EXPECT_EQ(TBaseQuery::StatementsRun() - before, 1u) << "one read for the four fields";
}

} // namespace vendrix
