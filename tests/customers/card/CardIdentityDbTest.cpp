// The card's identity cards: the member-card field's checks, the civil-registry
// look-up, the bonus and hostel cards registered and removed by the card's save
// (never before it), and the bonus points.

#include "support/ScriptedPrompter.h"
#include "CustomerDbFixture.h"
#include "core/Dialog.h"
#include "core/TextCipher.h"
#include "customers/geography/CountryFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardIdentity.h"
#include "customers/card/CustomerCardXX.h"
#include "customers/card/ManualBonusPoints.h"
#include "session/LeaseService.h"
#include "settings/HotelSetupTX.h"
#include "wares/CardTemplates.h"

#include <QSqlQuery>
#include <QThread>
#include <memory>
#include <stdexcept>

namespace vendrix {

namespace {

// The register: cards by key, each with its string, type and holder; every call written down.
class TFakeRegister : public ICardRegister {
public:
    // A removed card stays in the list with Deleted set; the look-ups by holder and by string pass
    // over it.
    struct TCard {
        int Key;
        QString String;
        TCardType Type;
        int Holder;
        bool Deleted = false;
    };
    QList<TCard> Cards;
    // Takes entries from AssignCustomerCard and DeleteCustomerCard only, so an empty list means
    // that nothing was registered or removed, though look-ups may have run.
    QStringList Calls;
    double Points = 0;
    // Makes AssignCustomerCard throw before it notes or stores anything, as a register that fails
    // in the middle of a save would.
    bool FailAssign = false;
    // Gives the key of the first card of this type the customer still holds, or -1 for none.
    int CardExists(int ACustomer, TCardType AType) override
    {
        for (const TCard& c : Cards)
            if (c.Holder == ACustomer && c.Type == AType && !c.Deleted)
                return c.Key;
        return -1;
    }
    // Answers true for a live card with the same string and type whoever holds it, the asking
    // customer included, so the caller has to compare AHolder with its own customer. AHolder is
    // left as it was when the answer is false.
    bool BlockAssignment(int, int& AHolder, TCardType AType, const QString& AString) override
    {
        for (const TCard& c : Cards)
            if (c.String == AString && c.Type == AType && !c.Deleted) {
                AHolder = c.Holder;
                return true;
            }
        return false;
    }
    void AssignCustomerCard(TDbState* AState, const QString& AString, int ACustomer, TCardType AType) override
    {
        // A registration must bring the save's unit of work. A call made while the field is merely
        // left, without one, would throw here and not pass unnoticed.
        if (!AState)
            throw std::runtime_error("no unit of work");
        if (FailAssign)
            throw std::runtime_error("card table locked");
        Calls << QStringLiteral("assign %1 to %2 as %3").arg(AString).arg(ACustomer).arg(int(AType));
        // The key is the length of the list plus 10, so the first card of an empty list gets 10
        // and the next 11. Keys do not repeat, since removed cards keep their place.
        Cards << TCard{int(Cards.size()) + 10, AString, AType, ACustomer};
    }
    void DeleteCustomerCard(TDbState*, int ACustomer, int AKey, bool AEmpty) override
    {
        // Writes "delete 1 of 500 emptied" where the points are to go with the card and "delete 1
        // of 500" where they are not; the tests compare this text word for word.
        Calls << QStringLiteral("delete %1 of %2%3").arg(AKey).arg(ACustomer).arg(AEmpty ? " emptied" : "");
        for (TCard& c : Cards)
            if (c.Key == AKey)
                c.Deleted = true;
    }
    bool GetCardNumber(int AKey, QString& ANumber) override
    {
        for (const TCard& c : Cards)
            if (c.Key == AKey) {
                ANumber = CardNumberOf(c.String);
                return true;
            }
        return false;
    }
    // Takes all that follows the first semicolon: "BHARBOUR;4711" gives "4711". A string without a
    // semicolon gives an empty number.
    QString CardNumberOf(const QString& AString) override { return AString.section(QLatin1Char(';'), 1); }
    // Builds the string CardNumberOf takes apart again: HARBOUR and 4711 give "BHARBOUR;4711". The
    // leading B is what makes TFakeTemplates see a bonus card. If either part is empty there is no
    // string at all.
    QString CardCodeGenerate(const QString& AHotel, const QString& ANumber) override
    {
        return AHotel.isEmpty() || ANumber.isEmpty() ? QString() : QStringLiteral("B%1;%2").arg(AHotel, ANumber);
    }
    QString GetBonusCardHotelNameHS() override { return QStringLiteral("HARBOUR"); }
    bool GetBonusPoints(int, double& APoints) override
    {
        APoints = Points;
        return true;
    }
    QString HostelCardGenerate(const QString& ANumber) override { return QStringLiteral("H;") + ANumber; }
    // Looks at cards of all types and answers with the first live one in list order; without one
    // the key is -1 and the type ctUnknown.
    TCardType GetCustomerCardType(int ACustomer, int& AKey) override
    {
        for (const TCard& c : Cards)
            if (c.Holder == ACustomer && !c.Deleted) {
                AKey = c.Key;
                return c.Type;
            }
        AKey = -1;
        return ctUnknown;
    }
};

// Templates by prefix, in the list's order: "B" bonus, "H" family card; "X" fits both, bonus first.
class TFakeTemplates : public ICardTemplates {
public:
    // Passes false for ABreak and so collects all fitting types: "X1" gives both the bonus and the
    // family type.
    TCardTypeSet SuggestCardType(const QString& ACardString, int) override
    {
        TCardTypeSet set;
        int ignored = GetTemplate(ACardString, 0, ctUnknown, false, set, Tags);
        Q_UNUSED(ignored)
        return set;
    }
    int SuggestPK_CardTemplate(const QString&, int, TCardType) override { return 0; }
    // Clears ASet before it looks, so types from an earlier call do not remain. With ABreak it
    // stops at the first fitting row and "X1" gives ctBonus alone; without it the search runs to
    // the end. The result is 1 if a row fitted and 0 if none did.
    int GetTemplate(const QString& ACardString, int, TCardType, bool ABreak, TCardTypeSet& ASet,
                    QHash<QString, QString>&) override
    {
        ASet = {};
        // The order of the rows matters: with the two X rows swapped, "X1" would count as a family
        // card and the hostel test would no longer be refused.
        const QList<std::pair<QString, TCardType>> templates = {{QStringLiteral("B"), ctBonus},
                                                                {QStringLiteral("X"), ctBonus},
                                                                {QStringLiteral("X"), ctRidizavud},
                                                                {QStringLiteral("H"), ctRidizavud},
                                                                {QStringLiteral("R"), ctRidizavudReward}};
        for (const auto& [prefix, type] : templates)
            if (ACardString.startsWith(prefix)) {
                ASet.Include(type);
                if (ABreak)
                    return 1;
            }
        return ASet.IsEmpty() ? 0 : 1;
    }
    QHash<QString, QString> Tags;
};

// Answers any number with the same person, Ida Holm. Code sets the result it reports and DelayMs
// how long the caller has to wait for it.
class TFakeRegistry : public ICivilRegistry {
public:
    TPatientErrorCode Code = pecNone;
    int DelayMs = 0;
    Qt::HANDLE Thread = nullptr;
    TPatientErrorCode GetPatientInfoFromCprNr(const QString& ACPR, TPatientInfo& AInfo) override
    {
        // Noted before the delay, so that the thread is known even where the caller gives up
        // during the sleep.
        Thread = QThread::currentThreadId();
        if (DelayMs)
            QThread::msleep(DelayMs);
        // The person is filled in even when Code reports an error. A caller that looked at AInfo
        // without the code would show Holm for a wrong number.
        AInfo = {QStringLiteral("Holm"), QStringLiteral("Ida"),      QStringLiteral("Strandvej 1"),
                 QStringLiteral("2900"), QStringLiteral("Hellerup"), QStringLiteral("12345678")};
        Q_UNUSED(ACPR)
        return Code;
    }
};

// Keeps two separate lists: LookupCPR answers from Found and Lookup from Members. Both succeed
// with error 0 even when the list is empty, so "nobody found" shows in the empty list and not in
// the result.
class TFakeChannel : public ICardChannelProfiles {
public:
    bool CPRAccount = false;
    QList<TProfileInfo> Found;
    // The result decides the way of the CPR look-up: with CPRAccount true the person comes from
    // Found, with false from the civil registry.
    bool GetHotelCodeCPR(QString& ACode, int&, QString&) override
    {
        ACode = QStringLiteral("HC1");
        return CPRAccount;
    }
    bool LookupCPR(const QString&, const QString&, QList<TProfileInfo>& AProfiles, int& AError, QString& AText) override
    {
        AProfiles = Found;
        AError = 0;
        AText = QStringLiteral("no person with that number");
        return true;
    }
    bool Lookup(const TProfileQuery&, QList<TProfileInfo>& AProfiles, int& AError, QString&) override
    {
        AProfiles = Members;
        AError = 0;
        return true;
    }
    bool PostCreate(const TProfileUpdate& AUpdate, QString& AExternal, int&, QString&) override
    {
        Created << AUpdate;
        AExternal = QStringLiteral("777");
        return true;
    }
    bool PostModify(const TProfileUpdate&) override
    {
        ++Modified;
        return true;
    }
    QList<TProfileUpdate> Created;
    // The hostel members' profiles a look-up finds.
    QList<TProfileInfo> Members;
    // Counts the calls of PostModify; what they would change is not kept.
    int Modified = 0;
};

// Sets up three customers, a fake for each outside service and the bonus settings. Open() makes a
// card, a test puts a TCardIdentityXX on it, and card->Save() with the input from Valid() carries
// out what the identity has pending. Tests steer the fakes through the shared pointers at the end
// and read there what was called.
class CardIdentityTest : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        TDialog::SetPrompter(&Prompter);
        Prompter.IgnoreAsks = true;
        // The service and the fixture share one object, so what a test sets on Register is what
        // the card meets. The fixture is built anew for each test, and with it the fakes, so no
        // cards or calls carry over.
        TCardRegister::Install(Register);
        TCardTemplates::Install(std::make_shared<TFakeTemplates>());
        TCivilRegistry::Install(Registry);
        TCardChannelProfiles::Install(Channel);
        // Guest 500 is complete, while guest 501, Per Lund, and company 502 have neither country
        // nor salesman; Valid() supplies those for a save.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SalesmanNumber, MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 45, 301, 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, MarkAsDeleted)"
                " VALUES (501, 1, 'Lund', 'Per', 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, MarkAsDeleted)"
                " VALUES (502, 2, 'Nordic Freight', 0)");
        Set(hsBonusSystemEnabled, "1");
        Set(hsUseBonusCardSystem, "1");
        // The name is the one GetBonusCardHotelNameHS answers, so the card strings start with
        // BHARBOUR whichever of the two the card reads.
        Set(hsBonusCardHotelName, "HARBOUR");
    }
    void TearDown() override
    {
        for (int c : {500, 501, 502})
            TLockedCustomersFX::Unlock(c);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Number, type, access level, user and settings have to be in place before card->Open() loads
    // the customer. Number 0 stands for a new customer.
    std::unique_ptr<TCustomerCardXX> Open(int ACustomer, TChosenType AType = ctGuest)
    {
        auto card = std::make_unique<TCustomerCardXX>();
        card->CustomerNumber = ACustomer;
        card->NewCustomer = ACustomer == 0;
        card->CustomerType = AType;
        card->AccessLevel = alReadWrite;
        card->User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 1};
        card->Settings = TCardSettings{};
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(card->Open());
        card->SetInitialized();
        return card;
    }
    // Starts from what the card has loaded and fills in what a save asks for. A last name already
    // there is kept, so 500 stays Berg; country and salesman are set in any case.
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
    void Set(TSetting ASetting, const char* AValue)
    {
        THotelSetupTX::SetSetting(ASetting, QString::fromLatin1(AValue), 0);
        // Without this the next reading could still find the old value in the cache.
        THotelSetupTX::CacheClear(true);
    }
    TScriptedPrompter Prompter;
    std::shared_ptr<TFakeRegister> Register = std::make_shared<TFakeRegister>();
    std::shared_ptr<TFakeRegistry> Registry = std::make_shared<TFakeRegistry>();
    std::shared_ptr<TFakeChannel> Channel = std::make_shared<TFakeChannel>();
};

using CardIdentityCards = CardIdentityTest;
using CardIdentityCardsLookup = CardIdentityTest;
using CardIdentityCardsBonus = CardIdentityTest;

} // namespace

// ---------------------------------------------------------------- registering

TEST_F(CardIdentityCards, ATypedBonusCardWaitsForTheSaveAndIsRegisteredInItsUnitOfWork)
{
    auto card = Open(500);
    TCardIdentityXX identity(*card);
    // The blanks around the typed number go: " 4711 " is kept as "4711".
    EXPECT_TRUE(identity.ExtCardLeft(false, QStringLiteral(" 4711 ")));
    EXPECT_EQ(identity.ExtCard.toStdString(), "4711");
    EXPECT_TRUE(Register->Calls.isEmpty()) << "registered before the save";
    EXPECT_TRUE(card->SomethingChange());
    // Closing without a save leaves the register as it was.
    ASSERT_TRUE(card->Save(Valid(*card), cscSave)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // The type is written as its number, and 2 is ctBonus. The string is the one CardCodeGenerate
    // makes from hotel and number.
    EXPECT_EQ(Register->Calls, QStringList{QStringLiteral("assign BHARBOUR;4711 to 500 as 2")});
    // A successful save uses up what was waiting, so a second save would not register the card
    // again.
    EXPECT_TRUE(identity.Pending().isEmpty());
}

TEST_F(CardIdentityCards, RefusalsAndWhatTheyShow)
{
    // This one card serves two cases: typed for 500 it belongs to somebody else, typed for 501 it
    // is the customer's own.
    Register->Cards << TFakeRegister::TCard{1, QStringLiteral("BHARBOUR;900"), ctBonus, 501};
    // No case may leave anything for the save. Two are refused with a message; the company, the
    // customer's own card and the number with a dash are passed over in silence.
    const struct {
        const char* Case;
        int Customer;
        TChosenType Type;
        bool Multi;
        QString Typed;
        QString Message; // empty: none
    } cases[] = {
        {"a company has no bonus card", 502, ctCompany, false, "4711", ""},
        {"several customers at once", 500, ctGuest, true, "4711",
         "A unique Card cannot be registered for multiple customers"},
        {"held by another customer, who is named", 500, ctGuest, false, "900",
         "This Card cannot be used\r\nIt is already registered on customer 'Per Lund' (CustomerNumber: '501')"},
        {"held by this customer already: not again, no message", 501, ctGuest, false, "900", ""},
        {"12-34 is not digits only outside hostel mode", 500, ctGuest, false, "12-34", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Prompter.Messages.clear();
        Register->Calls.clear();
        auto card = Open(c.Customer, c.Type);
        card->MultiSelect = c.Multi;
        TCardIdentityXX identity(*card);
        // Loads the card 501 already holds into the field, so that typing 900 means the same
        // number again and not a new card.
        if (c.Customer == 501)
            identity.SetCardControls(0);
        identity.ExtCardLeft(false, c.Typed);
        EXPECT_EQ(!identity.Pending().isEmpty(), false) << "nothing waits for the save";
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), c.Message.toStdString());
        // The lock has to go before the next case opens the same customer; 500 is used by three of
        // them.
        TLockedCustomersFX::Unlock(c.Customer);
    }
}

TEST_F(CardIdentityCards, HostelModeStripsDashesAndTheFirstFittingTemplateDecidesTheType)
{
    // The setting has to stand before the identity is built, as HostelMode is already expected on
    // the new object.
    Set(hsIsRidIzavud, "1");
    auto card = Open(500);
    TCardIdentityXX identity(*card);
    ASSERT_TRUE(identity.HostelMode);
    EXPECT_TRUE(identity.ExtCardLeft(false, QStringLiteral("12-34")));
    ASSERT_EQ(identity.Pending().size(), 1);
    // The dash is dropped only in the string for the register, "H;1234"; the field itself goes on
    // showing "12-34" as typed.
    EXPECT_EQ(identity.Pending().first().CardString.toStdString(), "H;1234");
    EXPECT_EQ(identity.CustomerCard().toStdString(), "12-34");
    EXPECT_TRUE(identity.HostelCardActions.Contains(hcRegisterBasic));
    // A string fitting a bonus and a family template: the first one in the list wins,
    // which is no hostel card.
    Prompter.Messages.clear();
    EXPECT_FALSE(identity.RegisterCustomerCard(ctRidizavud, QStringLiteral("X1"), true, QStringLiteral("X1")));
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), "This is not a valid Customer Card:\r\nX1");
    // The save registers the family card and the channel creates the member's profile after the commit.
    card->AddAfterSave(
        [&](const TCardSaveContext& AContext) { identity.SyncHostelProfileAfterSave(AContext.CustomerNumber, {}); });
    ASSERT_TRUE(card->Save(Valid(*card), cscSave));
    // 12 is the number of ctRidizavud. The refused X1 has left no call behind.
    EXPECT_EQ(Register->Calls, QStringList{QStringLiteral("assign H;1234 to 500 as 12")});
    // Channel->Members is empty in this test, so no profile is found for the customer and one is
    // created instead of changed.
    ASSERT_EQ(Channel->Created.size(), 1);
    EXPECT_TRUE(Channel->Created.first().CreateFamilyCard);
}

TEST_F(CardIdentityCards, AMembersProfileIsChangedAfterTheSaveOnlyWhereTheCardDiffersFromIt)
{
    Set(hsIsRidIzavud, "1");
    TProfileInfo member;
    member.ExternalCustomerNumber = QStringLiteral("88");
    member.FirstName = QStringLiteral("Anna");
    member.LastName = QStringLiteral("Berg");
    member.Address1 = QStringLiteral("Kaj 1");
    member.ZipCode = QStringLiteral("8000");
    member.CityName = QStringLiteral("Aarhus");
    member.CountryName = QStringLiteral("DK");
    member.MailAddress = QStringLiteral("anna@berg.dk");
    member.PhoneNumber = QStringLiteral("111");
    member.MobileNumber = QStringLiteral("222");
    // With this list the look-up finds the member, and with it the external number 88 that the
    // synchronising below gives back.
    Channel->Members = {member};
    auto card = Open(500);
    TCardIdentityXX identity(*card);
    // Holds the member's values field for field, some under shorter names: City for CityName, Mail
    // for MailAddress, Phone and Mobile for the two numbers. Any field that was off would make the
    // first case differ.
    TCardHostelHeader same;
    same.FirstName = QStringLiteral("Anna");
    same.LastName = QStringLiteral("Berg");
    same.Address1 = QStringLiteral("Kaj 1");
    same.ZipCode = QStringLiteral("8000");
    same.City = QStringLiteral("Aarhus");
    same.Country = QStringLiteral("DK");
    same.Mail = QStringLiteral("anna@berg.dk");
    same.Phone = QStringLiteral("111");
    same.Mobile = QStringLiteral("222");
    // Until CheckHostelProfile has read a profile there is nothing to compare with, and the data
    // count as different. The order of these lines is therefore part of the test.
    EXPECT_TRUE(identity.HostelDataDiffers(same)) << "no profile read yet";
    ASSERT_TRUE(identity.CheckHostelProfile(same).has_value());
    ASSERT_EQ(identity.CustomerHostelID, QStringLiteral("88"));

    // Field is a pointer to a member of the header, so each case changes one field in a copy of
    // same. Blanks around a value are no difference, but an emptied one is: mobile "" against
    // "222".
    const struct {
        const char* Case;
        QString TCardHostelHeader::*Field;
        const char* Text;
        bool Differs;
    } cases[] = {
        {"the same values", &TCardHostelHeader::FirstName, "Anna", false},
        {"blanks around a value", &TCardHostelHeader::Address1, "  Kaj 1 ", false},
        {"a first name", &TCardHostelHeader::FirstName, "Anne", true},
        {"a second address line", &TCardHostelHeader::Address2, "Box 4", true},
        {"the city", &TCardHostelHeader::City, "Aarhus C", true},
        {"the zip code", &TCardHostelHeader::ZipCode, "8200", true},
        {"the country", &TCardHostelHeader::Country, "SE", true},
        {"the mail", &TCardHostelHeader::Mail, "anna@berg.se", true},
        {"the landline", &TCardHostelHeader::Phone, "113", true},
        {"the mobile", &TCardHostelHeader::Mobile, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TCardHostelHeader header = same;
        header.*c.Field = QString::fromLatin1(c.Text);
        EXPECT_EQ(identity.HostelDataDiffers(header), c.Differs);
        Channel->Modified = 0;
        // The answer is the external number "88" as an integer, whether or not the profile had to
        // be changed.
        EXPECT_EQ(identity.SyncHostelProfile(500, header), 88);
        EXPECT_EQ(Channel->Modified, c.Differs ? 1 : 0) << "a member's profile is changed only where it differs";
        EXPECT_TRUE(Channel->Created.isEmpty());
    }
}

TEST_F(CardIdentityCards, RemovingTheFamilyCardResetsTheRoomsDiscountOnlyWithoutALoyaltyCard)
{
    Set(hsIsRidIzavud, "1");
    // With the reward field empty, removing the family card takes the discount from 10 to 0; with
    // 5555 in it the discount stays at 10.
    const struct {
        const char* Case;
        QString Reward;
        QString Discount;
        QString After;
    } cases[] = {{"no loyalty card", "", "10", "0"}, {"a loyalty card", "5555", "10", "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Register->Cards = {{1, QStringLiteral("H;1234"), ctRidizavud, 500}};
        auto card = Open(500);
        TCardIdentityXX identity(*card);
        identity.SetCardControls(0);
        identity.RewardCard = c.Reward;
        identity.RoomsDiscount = c.Discount;
        // Leaving the field empty is how a card is removed. That needs SetCardControls first,
        // which loads the card now held.
        EXPECT_TRUE(identity.ExtCardLeft(false, QString()));
        EXPECT_EQ(identity.RoomsDiscount.toStdString(), c.After.toStdString());
        EXPECT_EQ(Prompter.Messages.last().toStdString(), "Unregister Hostel Card?");
        TLockedCustomersFX::Unlock(500);
    }
}

TEST_F(CardIdentityCards, EmptyingTheBonusCardAsksTwiceAndNoKeepsTheCard)
{
    // The answers are used in order: the first is for removing the card, the second for emptying
    // its points. No to the first ends it, so that case has one answer and writes nothing.
    const struct {
        const char* Case;
        QList<int> Answers;
        QStringList Written;
    } cases[] = {
        {"No to the first question", {mrNo}, {}},
        {"Yes, and empty it", {mrYes, mrYes}, {QStringLiteral("delete 1 of 500 emptied")}},
        {"Yes, keep the points", {mrYes, mrNo}, {QStringLiteral("delete 1 of 500")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Put back for every case, because the delete of the case before has marked the card as
        // removed.
        Register->Cards = {{1, QStringLiteral("BHARBOUR;4711"), ctBonus, 500}};
        Register->Calls.clear();
        Prompter.Answers = c.Answers;
        auto card = Open(500);
        TCardIdentityXX identity(*card);
        identity.SetCardControls(0);
        EXPECT_EQ(identity.ExtCard.toStdString(), "4711");
        identity.ExtCardLeft(false, QString());
        ASSERT_TRUE(card->Save(Valid(*card), cscSave));
        EXPECT_EQ(Register->Calls, c.Written);
        TLockedCustomersFX::Unlock(500);
    }
}

TEST_F(CardIdentityCards, DeactivateAsksAtTheClickAndTheSaveRemovesTheCard)
{
    Register->Cards = {{1, QStringLiteral("BHARBOUR;4711"), ctBonus, 500}};
    auto card = Open(500);
    TCardIdentityXX identity(*card);
    Prompter.Answers = {mrYes, mrNo};
    // SetCardControls has not been called here, so the click has to find the attached card by
    // itself and not through the field.
    card->ButtonMarkRecordAsDeletedClick();
    EXPECT_TRUE(Prompter.Messages.last().startsWith(QLatin1String("There is a bonus card attached")));
    EXPECT_TRUE(Register->Calls.isEmpty()) << "removed at the click";
    ASSERT_TRUE(card->Save(Valid(*card), cscSave));
    // Without "emptied": the card goes and its points are not cleared.
    EXPECT_EQ(Register->Calls, QStringList{QStringLiteral("delete 1 of 500")});
}

TEST_F(CardIdentityCards, AFailingRegisterFailsTheSaveWithItsMessageAndNothingIsWritten)
{
    Register->FailAssign = true;
    auto card = Open(500);
    TCardIdentityXX identity(*card);
    // Raises no error yet, because the register is first asked to assign the card in the save.
    identity.ExtCardLeft(false, QStringLiteral("4711"));
    TCardInput in = Valid(*card);
    // A change to the customer's own row goes into the same save. It must be undone with the
    // failed registration, so the table still says Berg.
    in.LastName = QStringLiteral("Changed");
    EXPECT_FALSE(card->Save(in, cscSave));
    EXPECT_TRUE(
        Prompter.Messages.last().contains(QLatin1String("Registration of Bonus Card failed\r\ncard table locked")))
        << Prompter.Messages.last().toStdString();
    QSqlQuery q = db.Exec("SELECT LastName FROM Customer WHERE CustomerNumber = 500");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().toStdString(), "Berg");
}

TEST_F(CardIdentityCards, WithoutTheCardRegisterRegisteringAnswersItsFailure)
{
    // Takes away the register that SetUp installed. The failure shows as soon as the field is
    // left, not first at the save.
    TCardRegister::Install(nullptr);
    auto card = Open(500);
    TCardIdentityXX identity(*card);
    EXPECT_FALSE(identity.ExtCardLeft(false, QStringLiteral("4711")));
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(),
              "Registration of Bonus Card failed\r\nNo card register is installed");
}

// ---------------------------------------------------------------- the member-card field

TEST_F(CardIdentityCardsLookup, TheMemberCardFieldChecks)
{
    // The country of customer 1 is what the birthday check goes by: 44 in the cases for GB and 45
    // in the others.
    db.Exec("UPDATE Customer SET CountryNumber = 44 WHERE CustomerNumber = 1");
    // The number is stored enciphered, so the search for a duplicate has to match the typed 777
    // with a cipher text. The column would not match the plain number.
    db.Exec(QStringLiteral("UPDATE Customer SET MemberCardNumber = '%1' WHERE CustomerNumber = 501")
                .arg(EncryptText(QStringLiteral("777"), TCipherKeys::Installed().Current)));
    // Tells whether the test database knows country 44 as GB. If it does not, the cases that need
    // it are skipped below.
    const bool gb = TCountryFX::CountryCode(44).trimmed() == QLatin1String("GB");
    const struct {
        const char* Case;
        bool Duplicates;
        bool GreatBritain;
        TChosenType Type;
        QString Typed;
        bool Refocus;
        QString Message;
    } cases[] = {
        {"checks off", false, true, ctGuest, "1/2/2000", false, ""},
        {"GB birthday of one digit", true, true, ctGuest, "1/2/2000", true,
         "The birthday format has to be dd/mm/yyyy\r\nPlease use this format or clear the field"},
        {"GB birthday as it should be", true, true, ctGuest, "01/02/2000", false, ""},
        {"a company has no birthday", true, true, ctCompany, "1/2/2000", false, ""},
        {"outside GB", true, false, ctGuest, "1/2/2000", false, ""},
        {"a shared number, stored enciphered", true, false, ctGuest, " 777 ", true, "Customer 501"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        if (c.GreatBritain && !gb)
            continue;
        Set(hsCheckDuplicates, c.Duplicates ? "1" : "0");
        db.Exec(QStringLiteral("UPDATE Customer SET CountryNumber = %1 WHERE CustomerNumber = 1")
                    .arg(c.GreatBritain ? 44 : 45));
        Prompter.Messages.clear();
        auto card = Open(c.Type == ctGuest ? 500 : 502, c.Type);
        TCardIdentityXX identity(*card);
        // MemberCardLeft works on the caller's text, so it gets a copy that can be compared with
        // the typed one afterwards.
        QString text = c.Typed;
        EXPECT_EQ(identity.MemberCardLeft(text), c.Refocus);
        // With the checks on, the field comes back trimmed, " 777 " as "777". Nothing is expected
        // of the text when they are off.
        if (c.Duplicates) {
            EXPECT_EQ(text.toStdString(), c.Typed.trimmed().toStdString());
        }
        if (c.Message.isEmpty())
            EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        else
            EXPECT_TRUE(!Prompter.Messages.isEmpty() && Prompter.Messages.last().contains(c.Message))
                << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        TLockedCustomersFX::Unlock(500);
        TLockedCustomersFX::Unlock(502);
    }
}

TEST_F(CardIdentityCardsLookup, TheCivilRegistryLookUp)
{
    // Channel picks who is asked: false the registry, with Code and DelayMs, and true the channel,
    // with Found. The nine digits are refused before either is asked.
    const struct {
        const char* Case;
        QString Typed;
        bool Channel;
        QList<TProfileInfo> Found;
        TPatientErrorCode Code;
        int DelayMs;
        QString LastName; // empty: nothing found
        QString Message;
    } cases[] = {
        {"9 digits", "123456789", false, {}, pecNone, 0, "", "Invalid input, a valid CPR number holds 10 ciphers"},
        {"the registry finds the person", "1234567890", false, {}, pecNone, 0, "Holm", ""},
        {"the registry knows no such number",
         "1234567890",
         false,
         {},
         pecWrongCPRNR,
         0,
         "",
         "CPR-NR. is wrong or not found"},
        {"the registry takes too long", "1234567890", false, {}, pecNone, 400, "", "Unknown error"},
        {"the channel finds a profile",
         "1234567890",
         true,
         {TProfileInfo{"Ida", "Dahl", "Vej 2", "", "", "8000", "Aarhus", "1", "", "", "", "", ""}},
         pecNone,
         0,
         "Dahl",
         ""},
        {"the channel finds none",
         "1234567890",
         true,
         {},
         pecNone,
         0,
         "",
         "Generel CPR lookup error\r\n\r\nno person with that number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Prompter.Messages.clear();
        Channel->CPRAccount = c.Channel;
        Channel->Found = c.Found;
        Registry->Code = c.Code;
        Registry->DelayMs = c.DelayMs;
        // Cleared for each case, so that it stays null where the registry is not asked and the
        // thread check below is left out.
        Registry->Thread = nullptr;
        auto card = Open(500);
        TCardIdentityXX identity(*card);
        // Lies well under the 400 ms of the slow case, which therefore ends as "Unknown error",
        // and leaves the cases without a delay time to answer.
        identity.LookupTimeoutMs = 150;
        const std::optional<TCardPerson> found = identity.CPRButtonClick(c.Typed);
        EXPECT_EQ(found ? found->LastName.toStdString() : std::string(), c.LastName.toStdString());
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), c.Message.toStdString());
        if (Registry->Thread) {
            EXPECT_NE(Registry->Thread, QThread::currentThreadId()) << "asked on the GUI thread";
        }
        TLockedCustomersFX::Unlock(500);
    }
}

// ---------------------------------------------------------------- bonus points

TEST_F(CardIdentityCardsBonus, PointsShownBlockedFieldAndSetBonusThroughTheGiftArea)
{
    // Shown with two decimals, so 12.5 becomes "12.50" in the text. Together with hsBlockBonusCard
    // these points also make the card field read-only.
    Register->Points = 12.5;
    Register->Cards = {{1, QStringLiteral("BHARBOUR;4711"), ctBonus, 500}};
    Set(hsBlockBonusCard, "1");
    auto card = Open(500);
    TCardIdentityXX identity(*card);
    const TCardIdentityFields fields = identity.SetCardControls(0);
    EXPECT_TRUE(fields.ExtCardVisible);
    EXPECT_EQ(fields.ExtCardLabel.toStdString(), "Bonus Card");
    EXPECT_FALSE(fields.ExtCardEnabled) << "a card with points is locked";
    EXPECT_EQ(identity.BonusPointsText().toStdString(), "Bonus points all hotels: 12.50");
    // Filled by the handler below, to check after the call which customer it was asked for.
    TManualBonusPointsCall asked;
    ManualBonusPoints().Install([&](const TManualBonusPointsCall& ACall) {
        asked = ACall;
        return false; // 0 points entered: nothing written
    });
    // The handler's false comes back as the result, and the number and full name it received are
    // those of the open card.
    EXPECT_FALSE(identity.SetInitBonusPoints(nullptr));
    EXPECT_EQ(asked.CustomerNumber, 500);
    EXPECT_EQ(asked.CustomerName.toStdString(), card->FullName().toStdString());
}

} // namespace vendrix
