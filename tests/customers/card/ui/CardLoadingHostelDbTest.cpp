// A hostel guest's card as a person meets it on opening: the channel is asked for
// the member's profiles by what the card holds, the values a profile holds
// otherwise go into the header (several: the person picks one from the list),
// a failed look-up is shown unless it found no data, and none of it counts as an
// edit.

#include "cashbox/cards/KeyboardReader.h"
#include "core/ui/FormRegistry.h"
#include "customers/geography/CountryFX.h"
#include "customers/links/CustomerExternalRefXtabFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardIdentity.h"
#include "customers/card/ui/CardIdentityMailPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/HostelersForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/lookup/LookupServices.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QHeaderView>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

// Replaces the profile channel with one that gives a preset answer and records what it was asked,
// then opens customer 500 in hostel mode and compares the card with that answer. A test sets the
// channel's fields first, because the look-up happens while Open() shows the card. Header()
// flattens the visible fields into one string for comparison, and the prompter collects the
// messages. The later tests go on from loading to saving, to the list of several profiles and to a
// new customer created from a search result.
class TProfileChannel : public ICardChannelProfiles {
public:
    bool Ok = true;
    int Error = 0;
    QString Text;
    QList<TProfileInfo> Found;
    // Grows with each look-up; a test that opens several cards clears it in between.
    QList<TProfileQuery> Asked;
    bool GetHotelCodeCPR(QString&, int&, QString&) override { return false; }
    bool LookupCPR(const QString&, const QString&, QList<TProfileInfo>&, int&, QString&) override { return false; }
    // The profiles, error and text are handed out even when Ok is false, so a case can pair a
    // failure with its code and text.
    bool Lookup(const TProfileQuery& AQuery, QList<TProfileInfo>& AProfiles, int& AError, QString& AText) override
    {
        Asked << AQuery;
        AProfiles = Found;
        AError = Error;
        AText = Text;
        return Ok;
    }
    bool PostCreate(const TProfileUpdate&, QString&, int&, QString&) override { return false; }
    // Counts the call and reports success; the update itself is not kept, so tests can tell how
    // often a profile was sent but not what it held.
    bool PostModify(const TProfileUpdate&) override
    {
        ++Modified;
        return true;
    }
    // Set to 0 before each save, so that the count belongs to that save alone.
    int Modified = 0;
};

// The address is fixed at "Hill Road 4", which differs from the stored "Main Street 1". The city
// is left unset, so a city on the card must come from elsewhere, such as the ZipCodes table.
TProfileInfo Profile(const QString& AFirst, const QString& ALast, const QString& AZip, const QString& ACountry,
                     const QString& AExternal, const QString& AMail, const QString& APhone, const QString& AMobile)
{
    TProfileInfo p;
    p.FirstName = AFirst;
    p.LastName = ALast;
    p.Address1 = QStringLiteral("Hill Road 4");
    p.ZipCode = AZip;
    p.CountryName = ACountry;
    p.ExternalCustomerNumber = AExternal;
    p.MailAddress = AMail;
    p.PhoneNumber = APhone;
    p.MobileNumber = AMobile;
    return p;
}

class CardLoadingHostel : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        // Added only when missing, because the number may already be in the database the fixture
        // starts from.
        if (Scalar("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 46") == 0)
            db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber,"
                    " MarkAsDeleted) VALUES (46, 'S', 'Sweden', 0, 0)");
        TCountryFX::Shared().Close();
        TCountryFX::Shared().Open();
        // The same zip code stands in two countries, so the city tells which country was used:
        // 8000 is Aarhus in 45 and Lund in 46.
        db.Exec("INSERT INTO ZipCodes (CountryNumber, ZipCode, CityName) VALUES (45, '8000', 'Aarhus')");
        db.Exec("INSERT INTO ZipCodes (CountryNumber, ZipCode, CityName) VALUES (46, '8000', 'Lund')");
        // The landline is empty and the segment is 0 on purpose; the look-up test checks what the
        // query holds in their place.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, Address1,"
                " ZipCodeOverwrite, CityOverwrite, CountryNumber, PhoneNumber, CellPhoneNumber, SegmentNumber,"
                " MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 'Main Street 1', '1000', 'Kbh', 45, '', '5511',"
                " 0, 0)");
        {
            // The hostel id is committed before a card opens, so that loading finds 4711 as the
            // member's id.
            TXStateGuard unit(QStringLiteral("CardLoadingHostel.SetUp"));
            TCustomerExternalRefXtabMX::Add(unit.State(), 500, efgCustomerId, QStringLiteral("4711"),
                                            ecqRidizavudCustId);
            unit.Commit();
        }
        // The channel has to be installed before Open(), since the card asks it while opening.
        TCardChannelProfiles::Install(Channel);
        Hostel(true);
    }
    void TearDown() override
    {
        // The switch is turned off and the channel taken out before the base fixture goes down, so
        // that neither is left for the next test.
        Hostel(false);
        TCardChannelProfiles::Install(nullptr);
        TLockedCustomersFX::Unlock(500);
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetEnabled(false, QStringLiteral("CardLoadingHostel"));
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    // Writes the switch both for 0 and for the signed-in user's hotel customer, so the two levels
    // agree. It reads the signed-in user, so SetUp signs in first.
    void Hostel(bool AOn)
    {
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsRidIzavud, AOn, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsRidIzavud, AOn, TCardUser::SignedIn().LoginHotelCustomer));
    }
    // Loading, the channel look-up and a possible list of profiles all happen before this returns.
    // A test that must answer a modal window has to queue its timer before the call.
    std::unique_ptr<TKunde> Open()
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        EXPECT_NE(card, nullptr);
        card->SetNewCustomer(false);
        card->SetCustomerNumber(500);
        card->SetAccessLevel(alReadWrite);
        card->show();
        QApplication::processEvents();
        return card;
    }
    // The header as "first|last|address|zip|city|country|mail|phone|mobile".
    static QString Header(TKunde& ACard)
    {
        return QStringList{ACard.edtFirstName->text(),
                           ACard.edtLastName->text(),
                           ACard.EditAddress1->text(),
                           ACard.EditZipCode->text(),
                           ACard.EditCity->text(),
                           ACard.cbxCountry->currentText(),
                           ACard.IdentityMail().cxBtnMailAddresses->text(),
                           ACard.edtPhone->text(),
                           ACard.edtMobile->text()}
            .join(QLatin1Char('|'));
    }
    // Held by the fixture as well as given to Install, so a test can change the answer and read
    // the counts after the channel is in place.
    std::shared_ptr<TProfileChannel> Channel = std::make_shared<TProfileChannel>();
    TRecordingPrompter Prompter;
};

// The three bars after DK are an empty mail address and an empty landline, followed by the mobile
// 5511.
const char* const kStored = "Anna|Berg|Main Street 1|1000|Kbh|DK|||5511";

} // namespace

// One answer of the channel, as the card shows it on opening.
TEST_F(CardLoadingHostel, TheChannelsProfileFillsWhatDiffersAndAFailureIsShown)
{
    const QString stored = QString::fromLatin1(kStored);
    // In the first case Ann replaces Anna, the empty last name leaves Berg, and 8000 with Sweden
    // gives Lund and S. In the second, Atlantis leaves DK and H-9 leaves 4711, yet the known
    // address is still taken over.
    struct Case {
        const char* Name;
        bool Ok;
        int Error;
        const char* Text;
        QList<TProfileInfo> Found;
        QString Header;
        QString HostelID;
        const char* Message;
    } const cases[] = {
        {"a profile: its values where they differ, an empty one keeps the card's",
         true,
         0,
         "",
         {Profile("Ann", "", "8000", "Sweden", "4712", "ann@hill.dk", "8866", "")},
         QStringLiteral("Ann|Berg|Hill Road 4|8000|Lund|S|ann@hill.dk|8866|5511"),
         QStringLiteral("4712"),
         ""},
        {"a country the register does not know and an id that is no number change nothing of theirs",
         true,
         0,
         "",
         {Profile("Anna", "Berg", "", "Atlantis", "H-9", "", "", "")},
         QStringLiteral("Anna|Berg|Hill Road 4|1000|Kbh|DK|||5511"),
         QStringLiteral("4711"),
         ""},
        {"nothing found", true, 0, "", {}, stored, QStringLiteral("4711"), ""},
        {"no data is no message", false, -1, "No data found for the member", {}, stored, QStringLiteral("4711"), ""},
        {"a failed look-up",
         false,
         5,
         "service down",
         {},
         stored,
         QStringLiteral("4711"),
         "Ridizavud search failed\r\nError code: 5, Error text: service down"},
        {"an answer with an error",
         true,
         3,
         "partial",
         {Profile("Ann", "", "", "", "", "", "", "")},
         stored,
         QStringLiteral("4711"),
         "Ridizavud search result could not be used\r\nError code: 3, Error text: partial"},
    };
    // No case saves, so each one starts from the same stored customer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Channel->Ok = c.Ok;
        Channel->Error = c.Error;
        Channel->Text = QString::fromUtf8(c.Text);
        Channel->Found = c.Found;
        // Queries and messages are cleared so that the checks below see those of this case alone.
        Channel->Asked.clear();
        Prompter.Messages.clear();
        auto card = Open();
        // Must hold before first() is called, because reading the first element of an empty list
        // is not allowed.
        ASSERT_EQ(Channel->Asked.size(), 1);
        const TProfileQuery& asked = Channel->Asked.first();
        EXPECT_EQ(asked.CustomerNumber, 500);
        EXPECT_EQ(asked.ExternalCustomerNumber, QStringLiteral("4711")) << "the member's hostel id";
        EXPECT_EQ(asked.PhoneNumber, QStringLiteral("5511")) << "no landline: the mobile";
        // The customer's row holds segment 0, and the query carries -1 for it.
        EXPECT_EQ(asked.SegmentNumber, -1) << "no segment";
        EXPECT_EQ(Header(*card), c.Header);
        EXPECT_EQ(card->IdentityMail().Identity().CustomerHostelID, c.HostelID);
        // An empty expectation means that nothing was shown. Error -1 with "No data found" stays
        // silent, while error 5 and error 3 each give their own text.
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('/')), QString::fromUtf8(c.Message));
        EXPECT_FALSE(card->XX().SomethingChange()) << "loading is no edit";
        card->close();
        card.reset();
        // The next case opens the same customer again, so the lock is released once this card is
        // gone.
        TLockedCustomersFX::Unlock(500);
    }
}

// A save sends the member's profile to the channel only where the card now differs
// from the profile it was loaded with.
TEST_F(CardLoadingHostel, ASaveChangesTheMembersProfileOnlyWhereTheCardDiffersFromIt)
{
    TProfileInfo member = Profile("Anna", "Berg", "1000", "DK", "4711", "", "", "5511");
    // Address and city are set by hand because Profile() gives another address and no city. With
    // them the profile equals the card, and the first name becomes the single difference.
    member.Address1 = QStringLiteral("Main Street 1");
    member.CityName = QStringLiteral("Kbh");
    Channel->Found = {member};
    db.Exec("UPDATE Customer SET SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel) WHERE CustomerNumber = 500");
    auto card = Open();
    // Confirms the starting point: the loaded profile changed nothing on the card.
    ASSERT_EQ(Header(*card), QString::fromLatin1(kStored));
    // The steps share one card and their order matters. Anne differs from the profile's Anna and
    // is sent once; going back to Anna changes the customer's row again but matches the profile,
    // so nothing is sent.
    const struct {
        const char* Name;
        const char* FirstName;
        int Modified;
    } steps[] = {
        {"a changed first name reaches the profile", "Anne", 1},
        {"the profile's own name again changes nothing there", "Anna", 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        Channel->Modified = 0;
        QTest::mouseClick(card->edtFirstName, Qt::LeftButton);
        // Selecting the old name first makes the typed one replace it instead of being inserted
        // into it.
        card->edtFirstName->selectAll();
        QTest::keyClicks(card->edtFirstName, QString::fromLatin1(step.FirstName));
        // Tab leaves the field, so the entry is finished before the save is clicked.
        QTest::keyClick(card->edtFirstName, Qt::Key_Tab);
        // Without a pending change the second step's count of 0 would prove nothing.
        ASSERT_TRUE(card->XX().SomethingChange());
        QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
        // The row must hold the new name in both steps, which shows that the save took place even
        // where the channel was not called.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 500 AND FirstName = '%1'")
                             .arg(QString::fromLatin1(step.FirstName))),
                  1)
            << Prompter.Messages.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(Channel->Modified, step.Modified);
    }
    // A save of nothing changed asks nothing of the channel.
    Channel->Modified = 0;
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_EQ(Channel->Modified, 0);
}

// Several profiles: the list offers them all, OK takes the row clicked, Cancel none.
TEST_F(CardLoadingHostel, OfSeveralProfilesThePersonPicksOne)
{
    Channel->Found = {Profile("Ann", "Hill", "", "", "801", "", "", ""),
                      Profile("Anne", "Dale", "", "", "802", "", "", "")};
    // Neither round saves, so the second one again starts from Berg and 4711.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QString caption;
        int rows = 0;
        // Each entry is the column's width less what its caption needs beyond the base of 100, or
        // 50 for the last column. With a caption needing 130, a width of 130 gives 130 - 30 = 100;
        // with one needing 80, nothing is taken off and the width itself must be 100.
        QList<int> widths;
        // Queued before Open(), because the list is modal and appears while the card is still
        // opening.
        QTimer::singleShot(0, [&] {
            auto* list = qobject_cast<TfrmHostelers*>(QApplication::activeModalWidget());
            ASSERT_NE(list, nullptr);
            caption = list->windowTitle();
            rows = list->cxGrid->rowCount();
            // The widths of the member list, each at least what its caption needs.
            for (int column = 0; column < list->cxGrid->columnCount(); ++column)
                widths << list->cxGrid->columnWidth(column)
                              - std::max(0, list->cxGrid->horizontalHeader()->sectionSizeHint(column)
                                                - (column == list->cxGrid->columnCount() - 1 ? 50 : 100));
            // Row 1 counts from 0, so the click lands on the second profile, Anne Dale with id
            // 802.
            const QRect cell = list->cxGrid->visualRect(list->cxGrid->model()->index(1, 1));
            QTest::mouseClick(list->cxGrid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseClick(ok ? list->bbOK : list->bbCancel, Qt::LeftButton);
        });
        auto card = Open();
        EXPECT_EQ(rows, 2);
        EXPECT_EQ(widths, (QList<int>{100, 100, 100, 100, 100, 100, 100, 100, 50}));
        EXPECT_TRUE(caption.contains(QStringLiteral("Anna Berg"))) << caption.toStdString();
        // After Cancel the card keeps its stored name and id although two profiles were found.
        EXPECT_EQ(card->edtLastName->text(), ok ? QStringLiteral("Dale") : QStringLiteral("Berg"));
        EXPECT_EQ(card->IdentityMail().Identity().CustomerHostelID,
                  ok ? QStringLiteral("802") : QStringLiteral("4711"));
        // The profiles found stay with the card's identity after OK and after Cancel alike, in the
        // channel's order, with first and last name joined.
        ASSERT_TRUE(card->IdentityMail().Identity().Hostelers().has_value());
        EXPECT_EQ(card->IdentityMail().Identity().Hostelers()->at(1).Name, QStringLiteral("Anne Dale"));
        card->close();
        card.reset();
        TLockedCustomersFX::Unlock(500);
    }
}

// Outside hostel mode the channel is not asked.
TEST_F(CardLoadingHostel, OutsideHostelModeTheChannelIsNotAsked)
{
    // SetUp turned the mode on, so it is turned off here before the card opens.
    Hostel(false);
    // The profile would turn Berg into Hill, so the unchanged name below also shows that it was
    // not used.
    Channel->Found = {Profile("Ann", "Hill", "", "", "801", "", "", "")};
    auto card = Open();
    EXPECT_TRUE(Channel->Asked.isEmpty());
    EXPECT_EQ(card->edtLastName->text(), QStringLiteral("Berg"));
}

// A hostel member found outside (the hostel members' result window) becomes a new
// customer: his cards stand in the card's card fields, and the save files his
// hostel id and site.
TEST_F(CardLoadingHostel, ANewMemberFromTheSearchKeepsHisHostelIdAndSite)
{
    TNewCustomerCard request;
    request.Type = ctGuest;
    request.AccessLevel = alReadWrite;
    request.Name = QStringLiteral("Holm");
    request.FirstName = QStringLiteral("Ole");
    request.HostelID = QStringLiteral("917");
    request.HostelSite = QStringLiteral("DK-07");
    request.CustomerCard = QStringLiteral("77001");
    request.RewardCard = QStringLiteral("8800");
    QString saveMessages;
    QString cards;
    bool saved = false;
    // A repeating timer, since the card may not yet be the active window, or not yet filled, at
    // the first tick. Each tick returns early until the last name reads Holm.
    auto* wait = new QTimer;
    wait->setInterval(0);
    QObject::connect(wait, &QTimer::timeout, [&, wait] {
        auto* card = qobject_cast<TKunde*>(QApplication::activeModalWidget());
        if (!card || card->edtLastName->text() != QLatin1String("Holm"))
            return;
        // Stopped before the save is clicked, because a message loop started by the save could
        // otherwise run this handler again.
        wait->stop();
        // The timer is still emitting its signal here, so its deletion is left to the event loop.
        wait->deleteLater();
        EXPECT_EQ(card->IdentityMail().Identity().CustomerHostelID, QStringLiteral("917"));
        cards = card->IdentityMail().edtExtCard->text() + QLatin1Char('|')
                + card->IdentityMail().edtExtCardReward->text();
        QTest::mouseClick(card->ButtonSaveAndFinish, Qt::LeftButton);
        // A card that has closed itself counts as saved. One that is still visible refused the
        // save, and its messages are kept for the failure text.
        saved = !card->isVisible();
        saveMessages = Prompter.Messages.join(QLatin1Char('|'));
        // Cancelling a card that stayed open lets the blocked call below return, so the test fails
        // with a message instead of hanging.
        if (card->isVisible())
            card->ButtonCustomerCancel->click();
    });
    wait->start();
    // Blocks until the card is closed; the timer above does its work meanwhile, on locals that
    // stay alive for the whole call.
    const TNewCustomerCardAnswer answer = TLookupServices::CustomerCard.Get()(request);
    ASSERT_TRUE(saved) << saveMessages.toStdString();
    ASSERT_GT(answer.CustomerNumber, 0);
    EXPECT_EQ(cards, QStringLiteral("77001|8800"));
    // Read back through the new customer's number, so the id and the site are checked as stored,
    // not as shown on the card.
    EXPECT_EQ(TCustomerExternalRefXtabMX::GetExternalRefID(answer.CustomerNumber, ecqRidizavudCustId),
              QStringLiteral("917"));
    EXPECT_EQ(TCustomerExternalRefXtabMX::GetExternalRefID(answer.CustomerNumber, ecqRidizavudSiteId),
              QStringLiteral("DK-07"));
}

} // namespace vendrix
