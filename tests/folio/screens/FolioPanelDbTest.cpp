// The classic folio window's address panel and card tiles on the folio manager's
// till, offscreen: the zip code and city completion, the EAN length check, the
// attention list, the editing lock of a printed folio, guest and company
// addresses, and the tiles of authorised cards and online payments with the
// capture of an online payment.

#include "FakeCardTerminal.h"
#include "FolioManagerFixture.h"
#include "ScriptedPrompter.h"
#include "cashbox/cards/CreditCardMX.h"
#include "customers/addresses/AddressML.h"
#include "customers/geography/ZipCodeFX.h"
#include "core/DomainCheck.h"
#include "messaging/AddressMailFX.h"
#include "messaging/MailAddressServices.h"
#include "data/sets/BasicClient.h"
#include "folio/controller/FolioXX.h"
#include "folio/store/FolioFX.h"
#include "folio/screens/FolioAddressPanel.h"
#include "folio/screens/FolioCardTiles.h"
#include "folio/screens/FolioSwipeCards.h"
#include "folio/screens/FolioWindow.h"
#include "forms/TForm.h"
#include "settings/HotelSetupTX.h"
#include "types/ChosenType.h"
#include "wares/PaymentData.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace vendrix {

namespace {

// Ware numbers of the till: kBeer is posted as an ordinary line, and kCash is what the pad
// callback sets on an entry to pay it.
constexpr int kBeer = 1;
constexpr int kCash = 2;
// Contact persons get the numbers after this one, so twenty of them take 2001 to 2020 and stay
// clear of customer 2100 in the mail test.
constexpr int kCompany = 2000;

// Puts a shown main widget with a document area on top of the manager fixture, so folio windows
// open as they do in the program. Tests get a window from Open or OpenCompany, drive its editors
// through Type and the exit handlers, and compare the editor with the row from AddressRow. Texts
// the panel or the tiles would show collect in Messages. Settings, rows and OnPayment must be in
// place before the window is opened.
class FolioPanelDb : public TFolioManagerTest {
protected:
    // The base set-up runs first here and its tear-down last there, so the widgets live entirely
    // within the life of the base fixture's database.
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Main = std::make_unique<QWidget>();
        // Main owns the area as its Qt parent, so the raw pointer needs no delete and dangles once
        // Main is reset.
        Area = new QMdiArea(Main.get());
        Main->resize(900, 600);
        Area->setGeometry(0, 0, 900, 600);
        Main->show();
        TTForm::SetMainWindow(Main.get());
    }

    void TearDown() override
    {
        // subWindowList returns a list by value, so deleting while looping does not disturb the
        // iteration. The folio windows go first, while the main widget and the database are still
        // there for their destructors.
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
        TTForm::SetMainWindow(nullptr);
        Main.reset();
        // These three are static, so a terminal or payment source installed by one test would
        // otherwise still be there for the next one.
        TCreditCardDLL::Install(nullptr);
        TCreditCardMX::SetOnlinePayments(nullptr);
        TCreditCardMX::ResetProcessState();
        TFolioManagerTest::TearDown();
    }

    // Loads a controller for the item, waits for its lock probes, then hands it to a new window in
    // the area. On failure it records the error and returns null, which is why callers assert the
    // result. The window belongs to its sub window afterwards, so tests close it by deleting the
    // sub window.
    TMDIfolio* Open(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        // Probe answers need the event loop, so events are pumped in slices of up to 20 ms until
        // none is pending. The 15 second deadline keeps a probe that never answers from hanging
        // the test run.
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto* window = new TMDIfolio();
        // The hooks are set before SetXX so that a message raised while the controller is being
        // attached is collected too. They capture the fixture, which outlives the windows because
        // TearDown deletes them.
        window->AddressPanel()->ShowMessage = [this](const QString& text, int) { Messages << text; };
        window->CardTiles()->ShowMessage = [this](const QString& text) { Messages << text; };
        // An empty OnPayment leaves the window's own handler alone. A filled one must be there
        // before SetXX, since the online payment test expects its tile as soon as Open returns.
        if (OnPayment)
            window->OnPayment = OnPayment;
        // After release this function no longer owns the controller; tests reach it through
        // window->FolioXX() and must not delete it.
        window->SetXX(controller.release());
        Area->addSubWindow(window)->show();
        return window;
    }

    // The invoice folio 4 of the company address 40 with APersons contact persons.
    TMDIfolio* OpenCompany(int APersons)
    {
        // The company gets the same number on each call, so a test that calls this twice empties
        // Customer and CustomerLinks in between, as the attention list test does.
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted)"
                               " VALUES (%1, %2, 'Acme', 0)")
                    .arg(kCompany)
                    .arg(int(ctCompany)));
        // With APersons 3 this adds customers 2001 to 2003 named Person01 to Person03, each linked
        // from 2000. With 0 the loop is skipped and the company has no contacts.
        for (int person = 1; person <= APersons; ++person) {
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted)"
                                   " VALUES (%1, %2, 'Person%3', 0)")
                        .arg(kCompany + person)
                        .arg(int(ctContactPerson))
                        .arg(person, 2, 10, QLatin1Char('0')));
            db.Exec(QStringLiteral("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber)"
                                   " VALUES (%1, %2, 1)")
                        .arg(kCompany)
                        .arg(kCompany + person));
        }
        // The link has to be in the table before Open, because the controller reads the address
        // while it loads.
        db.Exec(QStringLiteral("UPDATE ReservationAddress SET LINK = %1 WHERE AddressNumber = 40").arg(kCompany));
        return Open(Item(ftInvoice, 0, -1, 4));
    }

    // The live row behind the panel, not a copy: it shows what the panel really stored, which can
    // differ from the text in the editor. The reference is good only while the window lives.
    static TRowSet& AddressRow(TMDIfolio& AWindow) { return AWindow.FolioXX()->AddressML().Address().Client(); }

    // setText does not emit textEdited, which Qt keeps for input by the user, so the signal is
    // sent by hand to count as typing. A bare setText in a test therefore plays a refresh by the
    // program.
    static void Type(QLineEdit* AEdit, const QString& AText)
    {
        AEdit->setText(AText);
        emit AEdit->textEdited(AText);
    }

    std::unique_ptr<QWidget> Main;
    QMdiArea* Area = nullptr;
    QStringList Messages;
    std::function<void(TFolioCommonForm*)> OnPayment;
};

TEST_F(FolioPanelDb, TheZipCodeFindsItsCityOrSaysSoAndOnlyWhileTheAddressIsEdited)
{
    db.Exec("INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('8000', 'Aarhus', 0)");
    // The shared set may already have read the table before the insert above; closing and opening
    // it makes it read the new row.
    TZipCodeFX::Shared().Close();
    TZipCodeFX::Shared().Open();
    TMDIfolio* window = Open(Item(ftRoom, 5, 1, 0));
    ASSERT_TRUE(window);
    TFolioAddressPanel* panel = window->AddressPanel();
    TRowSet& row = AddressRow(*window);
    ASSERT_TRUE(row.Active());
    ASSERT_EQ(panel->dbeLastName->text(), QStringLiteral("Lund"));

    // Not edited: a zip code shown by a refresh looks nothing up.
    panel->dbeZipcode->setText(QStringLiteral("8000"));
    // Since 8000 does exist in the table, an empty city here shows that the handler held back
    // because the row was not being edited, not because the lookup failed.
    panel->dbeZipcodeExit();
    EXPECT_TRUE(panel->dbeCity->text().isEmpty());

    struct TCase {
        const char* Zip;
        const char* City;   // shown
        const char* Stored; // the address's city
    };
    // The order matters twice. 8000 stores Aarhus first, so the empty stored city after 9999
    // proves that a miss also clears an earlier hit. And 9999 runs last, because the step after
    // the loop needs its placeholder still in the editor.
    for (const TCase& c : {TCase{"8000", "Aarhus", "Aarhus"}, TCase{"9999", "No city found", ""}}) {
        SCOPED_TRACE(c.Zip);
        Type(panel->dbeZipcode, QLatin1String(c.Zip));
        // Checked before the exit handler runs, so the edit state can only come from the typing.
        EXPECT_EQ(row.State(), dsEdit) << "typing edits the address";
        panel->dbeZipcodeExit();
        EXPECT_EQ(panel->dbeCity->text(), QLatin1String(c.City));
        EXPECT_EQ(row.FieldByName(QStringLiteral("CITY")).toString(), QLatin1String(c.Stored))
            << "the placeholder never becomes the address's city";
    }
    // Entering the city clears the placeholder.
    panel->dbeCityEnter();
    EXPECT_TRUE(panel->dbeCity->text().isEmpty());

    // A city typed without a zip code brings its zip code; with one it does not.
    Type(panel->dbeZipcode, QString());
    // The zip code was emptied just before; 1234 from the later step would have blocked the lookup
    // that is expected to find 8000.
    Type(panel->dbeCity, QStringLiteral("Aarhus"));
    panel->dbeCityExit();
    EXPECT_EQ(panel->dbeZipcode->text(), QStringLiteral("8000"));
    EXPECT_EQ(row.FieldByName(QStringLiteral("ZIPCODE")).toString(), QStringLiteral("8000"));
    // 1234 is not in the table while Aarhus belongs to 8000, so a code that stays 1234 shows that
    // a typed one is kept even when the city would give another.
    Type(panel->dbeZipcode, QStringLiteral("1234"));
    Type(panel->dbeCity, QStringLiteral("Aarhus"));
    panel->dbeCityExit();
    EXPECT_EQ(panel->dbeZipcode->text(), QStringLiteral("1234"));
}

TEST_F(FolioPanelDb, TheEanNumberMustHoldTheEInvoiceLengthAndMayBeEmpty)
{
    // The Danish e-invoice id: 13 to 13 digits.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsEinvoiceCountry, QStringLiteral("0"), 0));
    TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(window);
    TFolioAddressPanel* panel = window->AddressPanel();
    TRowSet& row = AddressRow(*window);

    struct TCase {
        const char* Ean;
        bool Accepted;
    };
    // Three digits are refused, while the empty text passes without a length check and the last
    // number has exactly 13 digits. The refused case comes first, so the accepted ones also show
    // that a refusal does not block later input.
    for (const TCase& c : {TCase{"123", false}, TCase{"", true}, TCase{"5790000000001", true}}) {
        SCOPED_TRACE(c.Ean);
        // Emptied for each case, so the size check below counts only the message of this one.
        Messages.clear();
        Type(panel->btnEditEan, QLatin1String(c.Ean));
        EXPECT_EQ(panel->btnEditEanExit(), c.Accepted);
        if (c.Accepted) {
            EXPECT_TRUE(Messages.isEmpty());
            EXPECT_EQ(row.FieldByName(QStringLiteral("CompanyForm")).toString(), QLatin1String(c.Ean));
        } else {
            ASSERT_EQ(Messages.size(), 1);
            EXPECT_EQ(Messages.first(), QStringLiteral("Invalid Range\r\nValid values hold between 13 and 13 ciphers"));
            EXPECT_EQ(panel->btnEditEan->property("Tag").toInt(), 1) << "still to be checked before saving";
        }
    }
}

TEST_F(FolioPanelDb, TheAttentionListDropsDownAtMostFourteenPersons)
{
    // Twenty persons are cut to 14 visible rows, while three give just three. The list itself
    // still holds everybody, which is why count and maxVisibleItems are compared separately.
    for (const auto& [persons, rows] : {std::pair{20, 14}, std::pair{3, 3}}) {
        SCOPED_TRACE(persons);
        // OpenCompany inserts the same numbers again, and without this the second round would
        // still find the twenty persons of the first.
        db.Exec("DELETE FROM CustomerLinks");
        db.Exec("DELETE FROM Customer");
        TMDIfolio* window = OpenCompany(persons);
        ASSERT_TRUE(window);
        TFolioAddressPanel* panel = window->AddressPanel();
        EXPECT_EQ(panel->cbAttention->count(), persons);
        EXPECT_EQ(panel->cbAttention->maxVisibleItems(), rows);
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
    }
}

TEST_F(FolioPanelDb, AGuestCanBeProtectedAndACompanyPaysInTheFoliosCurrency)
{
    // On for both windows, so the difference in the button comes from the kind of address and not
    // from the setting.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAllowProtection, true, 0));
    TMDIfolio* guest = Open(Item(ftRoom, 5, 1, 0));
    ASSERT_TRUE(guest);
    // isHidden tells whether the button itself was hidden, whatever the state of its parents, so
    // the check does not depend on what is on screen.
    EXPECT_FALSE(guest->AddressPanel()->ProtectAddressButton->isHidden()) << "a guest address";
    EXPECT_FALSE(guest->AddressPanel()->sbCurrency->isChecked());
    // A guest shows last name, comma, first name; the company below has only a last name, and its
    // name comes without a comma.
    EXPECT_EQ(guest->GetCustomerName(), QStringLiteral("Lund, Bo"));

    TMDIfolio* company = OpenCompany(0);
    ASSERT_TRUE(company);
    EXPECT_TRUE(company->AddressPanel()->ProtectAddressButton->isHidden()) << "a company address";
    EXPECT_TRUE(company->AddressPanel()->sbCurrency->isChecked());
    EXPECT_EQ(company->GetCustomerName(), QStringLiteral("Acme"));
}

TEST_F(FolioPanelDb, APrintedLineLocksTheAddressUnlessBillsMayBeEdited)
{
    // Folio 6 is the one the room item 5/1 opens. Its single beer line of 100 goes on bill 1 and
    // stays billed through both rounds, so only the setting changes between them.
    const int billed = Posting(6, 1, 100, kBeer).Line;
    Bill(1, {billed});
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAllowBillEdit, allowed, 0));
        TMDIfolio* window = Open(Item(ftRoom, 5, 1, 0));
        ASSERT_TRUE(window);
        TFolioAddressPanel* panel = window->AddressPanel();
        // Works out the lock from the loaded lines and the current setting before the editors are
        // read.
        window->UpdateFolioState();
        for (QWidget* edit : std::initializer_list<QWidget*>{panel->dbeLastName, panel->dbeZipcode, panel->dbeCity,
                                                             panel->btnEditEan, panel->dblcbCountry})
            EXPECT_EQ(edit->isEnabled(), allowed) << edit->objectName().toStdString();
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
    }
}

TEST_F(FolioPanelDb, SwipeCardsAreKeyedByTheInvoiceFolioOrTheReservationGuest)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSwipeCardFolioEnabled, true, 0));
    // The key-card area's window stands in for the one the devices install.
    std::function<void(TSwipeCardXX&)> shownOver;
    // Installed once for all cases; each round puts its own checks into shownOver, which the
    // callback reads by reference. While shownOver is empty, nothing is called.
    TSwipeCardXX::InstallWindow([&](QWidget*, TSwipeCardXX& cards) {
        if (shownOver)
            shownOver(cards);
    });
    struct TCase {
        const char* Name;
        TFolioItem Item;
        bool Reuse;
        bool Offered;
        TSwipeCardMember Member;
        TSwipeCardOwnerKey Key;
    };
    // The invoice is keyed by its folio number 4 with guest -1, the room by reservation 5 and
    // guest 1. The sale offers no cards, so its callback never runs and its empty key is never
    // compared.
    const TCase cases[] = {
        {"invoice", Item(ftInvoice, 0, -1, 4), false, true, scmFolio, {4, -1, 1}},
        {"room", Item(ftRoom, 5, 1, 0), true, true, scmReservation, {5, 1, 1}},
        {"sale", Item(ftSales, 0, -1, 1), false, false, scmFolio, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reuse is on for the room and off for the others, so AllowCardReuse is seen to follow the
        // setting in both directions.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSwipeCardAllowCardReuse, c.Reuse, 0));
        TMDIfolio* window = Open(c.Item);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->SwipeCardButton->isEnabled(), c.Offered);
        // Expectations inside a callback that never runs would pass unnoticed; this flag shows
        // whether it ran.
        bool shown = false;
        shownOver = [&](TSwipeCardXX& cards) {
            shown = true;
            EXPECT_EQ(cards.MemberOf(), c.Member);
            EXPECT_EQ(cards.Keys(), std::vector<TSwipeCardOwnerKey>{c.Key});
            EXPECT_EQ(cards.AllowCardReuse, c.Reuse);
        };
        // Called directly, so for the sale it gets past the disabled button and shows that the
        // handler itself refuses too.
        window->SwipeCardButtonClick();
        EXPECT_EQ(shown, c.Offered);
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
    }
}

TEST_F(FolioPanelDb, AnEarlyCheckOutReloadsTheFolioAsAPrechargeOnlyWhenTheStayWasCharged)
{
    for (const bool charged : {false, true}) {
        SCOPED_TRACE(charged);
        TMDIfolio* window = Open(Item(ftRoom, 5, 1, 0));
        ASSERT_TRUE(window);
        TFolioXX* controller = window->FolioXX();
        TFolioMX& manager = controller->FolioMX();
        QList<TFolioAction> reloads;
        // The handler already on the controller is copied and called again from the replacement,
        // so the normal refresh still happens while the test listens in.
        const auto refreshed = controller->AfterRefreshData;
        controller->AfterRefreshData = [&, refreshed](TBaseXX* sender) {
            // The action has to be noted during the reload, because it is back at its previous
            // value by the time EarlyCheckOut returns.
            reloads << manager.FolioAction();
            if (refreshed)
                refreshed(sender);
        };
        int asked = 0;
        // The window asks through this hook whether the stay was charged. False must give no
        // reload at all, true exactly one, run as faPrecharge.
        window->OnEarlyCheckout = [&](TMDIfolio*, bool& result) {
            ++asked;
            result = charged;
        };
        const TFolioAction before = manager.FolioAction();
        window->EarlyCheckOut();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(reloads, charged ? QList<TFolioAction>{faPrecharge} : QList<TFolioAction>{});
        EXPECT_EQ(manager.FolioAction(), before) << "the previous action comes back";
        // A viewport left with its updates switched off would stop repainting its folio windows.
        EXPECT_TRUE(Area->viewport()->updatesEnabled());
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
    }
}

// ---- Card tiles -------------------------------------------------------------------------------------

class FakeOnlinePayments : public IOnlinePaymentIds {
public:
    int Count() override { return 2; }
    // Knows only reservation 5 with guest 1; for others it returns false and leaves the list as it
    // was. One of its two payments still has money left and the other has none.
    bool GetOnlinePaymentIDList(int AReferenceNumber, int AGuestNumber, QStringList& AIdList) override
    {
        if (AReferenceNumber != 5 || AGuestNumber != 1)
            return false;
        AIdList << QStringLiteral("pay-open") << QStringLiteral("pay-spent");
        return true;
    }
};

TEST_F(FolioPanelDb, AnAuthorisedCardShowsItsKindAndAmountAsATileThatDoesNothing)
{
    auto terminal = InstallFakeCardTerminal();
    // The identifier 5/1 is reservation and guest as the room item below names them, which is how
    // the authorisation finds its window.
    db.Exec("INSERT INTO IntCreditCardsOnReservations (HotReservationIdentifier, CardType, AuthorizationAmount,"
            " OpenTransaction, RecordClosed, CardNumber, CardExpiryDate) VALUES ('5/1', 'Visa', 1000, 1, 0, 'x', 'x')");
    TMDIfolio* window = Open(Item(ftRoom, 5, 1, 0));
    ASSERT_TRUE(window);
    TFolioCardTiles* tiles = window->CardTiles();
    EXPECT_FALSE(tiles->isHidden());
    ASSERT_EQ(tiles->Tiles().size(), 1u);
    EXPECT_EQ(tiles->Tiles().front().Picture, 2);
    EXPECT_EQ(tiles->Tiles().front().Amount, TCurrency::FromInt(1000));
    EXPECT_FALSE(tiles->Tiles().front().AmountTile->isEnabled());
    // Capture is called past the disabled tile, so the refusal has to come from the tile's own
    // kind.
    EXPECT_FALSE(tiles->Capture(0));
}

TEST_F(FolioPanelDb, OnlinePaymentsLeftToCaptureGiveTilesAndACapturePostsTheTilesAmount)
{
    // Installed before Open, because the ids must be known when the window builds its tiles.
    TCreditCardMX::SetOnlinePayments(std::make_shared<FakeOnlinePayments>());
    // The gateway has 1,234.50 left of one payment and nothing of the other.
    OnPayment = [](TFolioCommonForm* form) {
        // Plays the gateway's answer for the payment id the window is asking about. Both ids are
        // answered with PaymentDataResult true, so pay-spent is left out for its zero amount and
        // not for a failed request.
        TPaymentData& entry = form->FolioXX()->FolioMX().PaymentDataFolio();
        entry.FinalPrepare(TCurrency::FromInt(1),
                           entry.PaymentId == QLatin1String("pay-open") ? TCurrency::FromDouble(1234.5) : TCurrency(),
                           QString());
        entry.PaymentDataResult = true;
    };
    TMDIfolio* window = Open(Item(ftRoom, 5, 1, 0));
    ASSERT_TRUE(window);
    TFolioCardTiles* tiles = window->CardTiles();
    ASSERT_EQ(tiles->Tiles().size(), 1u) << "a payment with nothing left gives no tile";
    const TFolioCardTiles::TTile& tile = tiles->Tiles().front();
    EXPECT_EQ(tile.PaymentId, QStringLiteral("pay-open"));
    EXPECT_TRUE(tile.AmountTile->isEnabled());

    // The pad takes the cash ware and the amount it was given.
    TFolioMX& manager = window->FolioXX()->FolioMX();
    // Filled by the pad callback before it confirms the entry, so it holds the amount the capture
    // brought along. The callback hands the same Total back, which accepts it unchanged.
    TCurrency offered;
    manager.PaymentDataFolio().OnNumberPad = [&offered](TPaymentData* entry) {
        offered = entry->Total;
        entry->Ware.WareNumber = kCash;
        entry->FinalPrepare(TCurrency::FromInt(1), entry->Total, entry->Ware.Text);
        entry->PaymentDataResult = true;
    };
    bool told = false;
    // Answers yes to the authorisation step and notes that it was asked, which shows that the
    // capture went this way and did not just post a payment.
    window->OnOnlinePaymentAuth = [&told](TMDIfolio*, bool& result) {
        told = true;
        result = true;
    };
    // A text the locale shows differently must not change the amount.
    tile.AmountTile->setText(QStringLiteral("1.234,50 kr."));
    ASSERT_TRUE(tiles->Capture(0));
    // The text just put on the tile could be read as 1.234 with a decimal point, so 1234.5 here
    // shows that the amount is not parsed back from the tile's text.
    EXPECT_EQ(offered, TCurrency::FromDouble(1234.5));
    TCurrency balance;
    // Nothing else was posted to folio 6 in this test, so its balance is the payment alone: 0 less
    // 1,234.50.
    TFolioFX::GetBalance(balance, 6);
    EXPECT_EQ(balance, TCurrency::FromDouble(-1234.5)) << "the tile's amount, paid";
    EXPECT_TRUE(told);
    // The tile is hidden but stays in the list, so index 0 can be used again for the locked
    // attempt below.
    EXPECT_TRUE(tiles->Tiles().front().AmountTile->isHidden()) << "the captured payment's tiles go";

    // A reservation held by another user captures nothing.
    manager.LockEntrySet.Include(leReservation);
    // Cleared so that the one message expected next is the lock's; it also shows that the second
    // capture fails for the lock and not because the tile is hidden.
    Messages.clear();
    EXPECT_FALSE(tiles->Capture(0));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Reservation is locked by another user")});
}

} // namespace

// The mail address typed in the address panel is checked by the settings with the
// mail area's answers (a domain's mail exchanger, who else holds the address); an
// accepted one becomes the address's own invoice address and is saved with it.
TEST_F(FolioPanelDb, ATypedMailIsCheckedByTheSettingsAndBecomesTheAddresssOwnInvoiceAddress)
{
    // Held in named locals so that they live until the end of the test, through every exit handler
    // called below.
    const TServiceInstall<TMailAddressService, IMailAddressService> addresses(
        std::make_shared<TMessagingMailAddressService>());
    const TServiceInstall<TCardMail, ICardMail> checks(std::make_shared<TMessagingCardMail>());
    // Only good.dk gets a mail exchanger, so the domain check gives the same answer on any machine
    // without asking a name server. The lookup is static and is emptied again at the end.
    TDomainCheck::SetMxLookup([](const QString& ADomain, const QString&, int) { return ADomain == "good.dk"; });
    for (TSetting setting : {hsValidateSyntax, hsValidateDomain, hsValidateDuplicates})
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(setting, true, 0));
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, FIRSTNAME, LASTNAME, MarkAsDeleted)"
            " VALUES (2100, 1, 'Per', 'Lund', 0)");
    db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddressType, MailAddress)"
            " VALUES (2100, 0, 'taken@good.dk')");
    // The company's own invoice address comes from the register.
    db.Exec(QStringLiteral("INSERT INTO MailAddresses (CustomerNumber, MailAddressType, MailAddress)"
                           " VALUES (%1, 2, 'office@good.dk')")
                .arg(kCompany));
    TMDIfolio* window = OpenCompany(0);
    ASSERT_TRUE(window);
    TFolioAddressPanel* panel = window->AddressPanel();
    // The address hands out its mails through a more general type; the cast gives access to
    // GetCurrentMail and GetHint, and null would mean another implementation is in use.
    auto* mails = dynamic_cast<TAddressMailFX*>(&window->FolioXX()->AddressML().AddressMail());
    ASSERT_NE(mails, nullptr);
    ASSERT_EQ(mails->GetCurrentMail(), QStringLiteral("office@good.dk"));
    ASSERT_EQ(mails->GetHint(), QStringLiteral("Requested: InvoiceMail\rFound: InvoiceMail\rSource: Customer Mails"));

    // Only fragments, matched with contains, so the rest of the wording and the address inside it
    // do not matter.
    const QString syntax = QStringLiteral("The typed in mail address is not valid");
    const QString domain = QStringLiteral("is apparently not valid");
    const QString taken = QStringLiteral("is already assigned to Per Lund");
    struct TCase {
        const char* Typed;
        QList<int> Answers;
        bool Accepted;
        QString Message;
    };
    const TCase cases[] = {
        {"a@b", {}, false, syntax},
        {"anna@nowhere.dk", {TScriptedPrompts::saNo}, false, domain},
        {"taken@good.dk", {}, false, taken},
        {"anna@nowhere.dk", {TScriptedPrompts::saYes}, true, domain}, // kept as typed
        {"bills@good.dk", {}, true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // A new script for each case, so one message means one check spoke, and a@b is seen to
        // stop at the syntax without going on to the domain.
        TScriptedPrompts prompts;
        prompts.Answers = c.Answers;
        Type(panel->cxBtnMail, QLatin1String(c.Typed));
        EXPECT_EQ(panel->cxBtnMailExit(), c.Accepted);
        if (c.Message.isEmpty())
            EXPECT_TRUE(prompts.Messages.isEmpty()) << prompts.Messages.join(QLatin1Char('|')).toStdString();
        else
            EXPECT_TRUE(prompts.Messages.size() == 1 && prompts.Messages.first().contains(c.Message))
                << prompts.Messages.join(QLatin1Char('|')).toStdString();
        // The same mark as on the EAN editor: 1 while the typed text has not passed, 0 once it
        // has.
        EXPECT_EQ(panel->cxBtnMail->property("Tag").toInt(), c.Accepted ? 0 : 1);
        if (c.Accepted) {
            EXPECT_EQ(AddressRow(*window).FieldByName(QStringLiteral("EMAIL")).toString(), QLatin1String(c.Typed));
        }
        // A refused address never reaches the address's mails.
        EXPECT_EQ(mails->GetCurrentMail(), c.Accepted ? QLatin1String(c.Typed) : QStringLiteral("office@good.dk"));
        EXPECT_EQ(prompts.InsideTransaction, 0);
    }
    // What was typed is the address's own now, not the register's.
    EXPECT_EQ(mails->GetHint(), QStringLiteral("Requested: InvoiceMail\rFound: InvoiceMail\rSource: Address Mails"));
    // The checks above looked at the loaded data; this writes it, and the query below reads the
    // table itself.
    ASSERT_TRUE(window->FolioXX()->AddressML().ApplyData());
    QSqlQuery stored = db.Exec("SELECT MailType, Mail FROM AddressMail WHERE FkAddress = 40 ORDER BY MailType");
    QStringList rows;
    while (stored.next())
        rows << stored.value(0).toString() + QLatin1Char('=') + stored.value(1).toString();
    EXPECT_EQ(rows.join(QLatin1Char(' ')).toStdString(), "2=bills@good.dk");

    // A guest address of no customer: another customer's address is no duplicate there.
    TMDIfolio* guest = Open(Item(ftRoom, 5, 1, 0));
    ASSERT_TRUE(guest);
    TScriptedPrompts prompts;
    Type(guest->AddressPanel()->cxBtnMail, QStringLiteral("taken@good.dk"));
    // The duplicate check is still on and refused this very address for the company, so the
    // different result comes from the address having no customer.
    EXPECT_TRUE(guest->AddressPanel()->cxBtnMailExit());
    EXPECT_TRUE(prompts.Messages.isEmpty()) << prompts.Messages.join(QLatin1Char('|')).toStdString();
    TDomainCheck::SetMxLookup({});
}

} // namespace vendrix
