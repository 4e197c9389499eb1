// The customer card window as a person meets it: made by its registered name and
// opened on a customer, on the first page of the customer's type; a read-only card
// still switches pages and closes with Escape; a hidden page's key does nothing;
// an unknown customer closes the card; the Action menu's card asks for its customer
// through the customer search; and the folio opens its customer's card.

#include "cashbox/cards/KeyboardReader.h"
#include "controls/ui/ClipBrdReader.h"
#include "core/Dialog.h"
#include "core/Passwords.h"
#include "core/ui/FormRegistry.h"
#include "core/ui/ScreenFit.h"
#include "customers/geography/CountryFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CardLinks.h"
#include "customers/card/ui/CardIdentityMailPage.h"
#include "customers/card/ui/CardLinksPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/lookup/LookupServices.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/card/ui/ZipCodeListForm.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "folio/screens/FolioClientHost.h"
#include "forms/PictureChecks.h"
#include "session/LoginSMX.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"
#include "session/PersonelAccessFX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

// Runs the customer card against a test database seeded with customer 500 (type 1, Berg) and
// customer 700 (type 8, Holm), and checks what the card shows, saves, locks and listens to. Tests
// either take a card from Card(), which sets it up before it is shown, or open one by way of the
// form registry, the folio host or the lookup service. Those last ways can block in a modal
// dialog, so a single-shot timer is queued first and works the dialog from inside its event loop.
// Messages land in Prompter, whose list the tests compare. Locks, cached access and the prompter
// outlive a single card, so TearDown() puts them back.
class CustomerCardForm : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need its database.
        TChainDatabaseTest::SetUp();
        // TDialog keeps a pointer to this fixture's member, so TearDown() has to take it back
        // before the fixture dies.
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        // Type 1 makes the card open on the guest's agreements page. The first name and address
        // are there for the window title and address checks.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, Address1,"
                " MarkAsDeleted) VALUES (500, 1, 'Berg', 'Anna', 'Main Street 1', 0)");
        // Type 8 makes the card open on its links page, with the products page hidden.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, MarkAsDeleted)"
                " VALUES (700, 8, 'Holm', 0)");
    }
    void TearDown() override
    {
        // Access rights looked up for one test's sign-in must not answer for the next test.
        TPersonelAccessFX::Shared().Invalidate();
        // A test may end with its read-write card still open, so the lock on 500 is dropped here
        // whether or not the card was closed.
        TLockedCustomersFX::Unlock(500);
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    // Makes a card for an existing customer by its registered name and returns it unshown, owned
    // by the caller. The setters run before show(), because the showing acts on the customer
    // number and access level: it loads the customer, takes the lock or reports read-only access.
    std::unique_ptr<TKunde> Card(int ACustomer, TAccessLevel AAccess)
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        EXPECT_NE(card, nullptr);
        // A card created without a parent starts as a new guest's, so this flag has to be cleared
        // to open an existing customer.
        card->SetNewCustomer(false);
        card->SetCustomerNumber(ACustomer);
        card->SetAccessLevel(AAccess);
        return card;
    }
    // Needed where access is looked up from the signed-in user, as on the menu's way to a card.
    // Card() sets the access level itself, so tests that only show a card can do without it.
    void SignIn(int AAccess) { SignInWithGuestCardAccess(db, AAccess); }
    TRecordingPrompter Prompter;
};

} // namespace

// Opens a guest read-write and a type 8 customer read-only, and follows the lock on the first:
// held while the card is open and gone once it closes.
TEST_F(CustomerCardForm, TheCardOpensOnThePageOfTheCustomersType)
{
    auto guest = Card(500, alReadWrite);
    guest->show();
    // Works off the events the showing has queued before page, fields and lock are read.
    QApplication::processEvents();
    EXPECT_EQ(guest->ActivePage(), ctbAgreementsGuest);
    EXPECT_EQ(guest->edtLastName->text(), QStringLiteral("Berg"));
    EXPECT_EQ(guest->EditAddress1->text(), QStringLiteral("Main Street 1"));
    EXPECT_TRUE(guest->windowTitle().startsWith(QStringLiteral("Customer Anna Berg  [")));
    EXPECT_TRUE(guest->edtLastName->isEnabled());
    EXPECT_TRUE(TLockedCustomersFX::HeldHere(500));
    EXPECT_FALSE(guest->XX().SomethingChange()) << "loading is no edit";
    // The letter goes in as a key event, as from a user. Loading also fills this field, and that
    // must leave SomethingChange() false.
    QTest::keyClicks(guest->edtLastName, QStringLiteral("x"));
    EXPECT_TRUE(guest->XX().SomethingChange());
    guest->close();
    EXPECT_FALSE(TLockedCustomersFX::HeldHere(500)) << "closing lets the customer go";

    auto contact = Card(700, alReadOnly);
    contact->show();
    QApplication::processEvents();
    EXPECT_EQ(contact->ActivePage(), ctbLinks);
    EXPECT_FALSE(contact->PageVisible(ctbProducts));
    // Alt+D names the hidden products page: nothing happens.
    QTest::keyClick(contact->pcCustomer, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(contact->ActivePage(), ctbLinks);
    // Alt+R does switch the page, which shows that Alt keys sent to the page control arrive and
    // that Alt+D was ignored because its page is hidden.
    QTest::keyClick(contact->pcCustomer, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(contact->ActivePage(), ctbOrderBook);
}

// Read-only access disables the edits but leaves the page control and Cancel working, and takes no
// lock, so the customer stays free for others.
TEST_F(CustomerCardForm, AReadOnlyCardSwitchesPagesAndClosesWithEscape)
{
    auto card = Card(500, alReadOnly);
    card->show();
    QApplication::processEvents();
    EXPECT_EQ(Prompter.Messages, QStringList{"Your Access to this Customer is Read-Only"});
    EXPECT_FALSE(card->edtLastName->isEnabled());
    EXPECT_TRUE(card->pcCustomer->isEnabled());
    EXPECT_TRUE(card->ButtonCustomerCancel->isEnabled());
    EXPECT_FALSE(TLockedCustomersFX::HeldHere(500));
    // Ctrl+Tab goes from the guest's agreements page to the products page, and Ctrl+Shift+Tab goes
    // back again.
    QTest::keyClick(card->pcCustomer, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(card->ActivePage(), ctbProducts);
    QTest::keyClick(card->pcCustomer, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(card->ActivePage(), ctbAgreementsGuest);
    // The products page was loaded by the visit and still counts as loaded after the card has
    // moved back.
    EXPECT_TRUE(card->XX().TabLoaded(ctbProducts));
    // Starts at -1 to stand for a handler that has not been called.
    int closedWith = -1;
    card->OnFormClose = [&](TKunde*, int AResult) { closedWith = AResult; };
    QTest::keyClick(card->pcCustomer, Qt::Key_Escape);
    EXPECT_FALSE(card->isVisible());
    // The same result is left in Tag() and handed to OnFormClose, so a caller can read it either
    // way.
    EXPECT_EQ(card->Tag(), cccCancelled);
    EXPECT_EQ(closedWith, cccCancelled);
}

// Asks for read-write access to a number that has no row, and expects one message, a closed card
// and no lock row left behind.
TEST_F(CustomerCardForm, AnUnknownCustomerClosesTheCard)
{
    auto card = Card(4711, alReadWrite);
    card->show();
    QApplication::processEvents();
    // A second round handles what the first one may have posted, so a close put off until after
    // loading is also done before the checks.
    QApplication::processEvents();
    EXPECT_EQ(Prompter.Messages, QStringList{"Customer not found"});
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LockedCustomers"), 0);
}

// Given a parent, the registry's card takes the menu's way: it runs the customer search modally
// and becomes a card only if a customer is chosen and the user has access to that customer. In
// every other case Create() returns null.
TEST_F(CustomerCardForm, TheMenusCardAsksForTheCustomerThroughTheSearch)
{
    // The card finds its customer through the search form, which has to be registered as well.
    RegisterLookupForms();
    bool onMenu = false;
    // The entry counts only if both its caption and its menu place match, so a card listed under
    // another menu leaves onMenu false.
    for (const TFormRegistry::TEntry& entry : TFormRegistry::MenuEntries())
        if (entry.ClassName == QLatin1String("TKunde"))
            onMenu = QLatin1String(entry.Caption) == QLatin1String("Customer card...")
                     && QLatin1String(entry.MenuPlace) == QLatin1String("&Action");
    EXPECT_TRUE(onMenu);
    QWidget main;
    main.show();
    // Nobody signed in has no access to the customer: the search's choice opens no card.
    QTimer::singleShot(0, [&] {
        auto* search = qobject_cast<TCustomerSearchForm*>(QApplication::activeModalWidget());
        ASSERT_NE(search, nullptr);
        search->Field(sfCustomerNo)->setText(QStringLiteral("500"));
        search->OKButton()->click();
    });
    // This call blocks in the search until the timer queued above presses OK. The refusal comes
    // after the choice, since access is judged for the customer chosen.
    EXPECT_EQ(TFormRegistry::Create(QStringLiteral("TKunde"), &main), nullptr);
    EXPECT_EQ(Prompter.Messages, QStringList{"You have no Access to this Customer"});

    // Signing in waits until here because the part above depends on nobody being signed in.
    SignIn(int(alReadWrite));
    const struct {
        const char* Case;
        bool Choose;
    } cases[] = {{"a customer chosen", true}, {"the search closed", false}};
    for (const auto& c : cases) {
        // Queued anew in each round, as a single-shot timer fires once and each Create() opens its
        // own search.
        QTimer::singleShot(0, [&] {
            auto* search = qobject_cast<TCustomerSearchForm*>(QApplication::activeModalWidget());
            ASSERT_NE(search, nullptr) << c.Case;
            if (!c.Choose) {
                search->close();
                return;
            }
            search->Field(sfCustomerNo)->setText(QStringLiteral("500"));
            search->OKButton()->click();
        });
        // The pointer owns whatever Create() returns, while card below is only a typed view of the
        // same object.
        std::unique_ptr<QWidget> made(TFormRegistry::Create(QStringLiteral("TKunde"), &main));
        auto* card = qobject_cast<TKunde*>(made.get());
        if (!c.Choose) {
            EXPECT_EQ(made, nullptr) << c.Case;
            continue;
        }
        ASSERT_NE(card, nullptr) << c.Case;
        EXPECT_EQ(card->CustomerNumber(), 500) << c.Case;
        EXPECT_FALSE(card->NewCustomer()) << c.Case;
        // Nothing here sets an access level on the card, so read-write must come from the sign-in.
        EXPECT_EQ(card->AccessLevel(), alReadWrite) << c.Case;
    }
}

// Moves the card's subwindow past the left and bottom edges of the document area and expects it
// back within both, with its top still in reach.
TEST_F(CustomerCardForm, ACardDraggedOutOfTheDocumentAreaSnapsBackInside)
{
    QWidget main;
    auto* area = new QMdiArea(&main);
    area->resize(1000, 800);
    main.resize(1000, 800);
    main.show();
    auto card = Card(500, alReadOnly);
    // The area takes ownership of the card, so the unique_ptr has to let go or it would be deleted
    // twice.
    QMdiSubWindow* sub = area->addSubWindow(card.release());
    sub->show();
    QApplication::processEvents();
    // Positions of subwindows are relative to the viewport, so its size is the limit, not that of
    // the main window.
    const QSize client = area->viewport()->size();
    // The left edge goes 120 pixels outside and only 40 pixels stay above the lower edge: in a
    // viewport 800 high the top would be at 760.
    sub->move(-120, client.height() - 40);
    QApplication::processEvents();
    EXPECT_EQ(sub->x(), 0);
    // QRect's bottom() is the last row inside the rectangle, so the lowest row allowed is height -
    // 1, for example 799 of 800.
    EXPECT_LE(sub->geometry().bottom(), client.height() - 1);
    EXPECT_GE(sub->y(), 0);
}

// The host shows the card modally and returns after it closes. The timer reads the card and
// presses Cancel in between.
TEST_F(CustomerCardForm, TheFolioOpensItsCustomersCardModally)
{
    QWidget main;
    auto* area = new QMdiArea(&main);
    main.show();
    TFolioClientHost host(area);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* card = qobject_cast<TKunde*>(QApplication::activeModalWidget());
        ASSERT_NE(card, nullptr);
        // The text is copied out while the card is open and compared once the call has returned.
        shown = card->edtLastName->text();
        EXPECT_TRUE(card->AllowClipBoard()) << "the folio's card may read cards from the clipboard";
        card->ButtonCustomerCancel->click();
    });
    int result = -1;
    // The return value is true although the card was cancelled: how it ended reaches the caller
    // only through the callback, here as mrCancel.
    EXPECT_TRUE(host.ShowCustomerCard(nullptr, 500, alReadWrite, [&](QObject*, quint8 AResult) { result = AResult; }));
    EXPECT_EQ(shown, QStringLiteral("Berg"));
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(TLockedCustomersFX::HeldHere(500));
}

} // namespace vendrix

namespace vendrix {

// Fills in a new guest and saves three times: without a country, without a sales person, and
// complete. The two failed saves each leave the card open with one message, and only the last one
// adds a row.
TEST_F(CustomerCardForm, ANewCustomerIsSavedByKeyboardAndMouseAndTheCardCloses)
{
    SignIn(alReadWrite);
    // The test database may already hold the country, so it is inserted only when missing.
    if (Scalar("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 45") == 0)
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                " VALUES (45, 'DK', 'Denmark', 0, 0)");
    // The shared country list may have been read before the insert, so it is reopened to pick up
    // the new row.
    TCountryFX::Shared().Close();
    TCountryFX::Shared().Open();
    // The card made without a caller: a new guest's.
    std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
    ASSERT_NE(card, nullptr);
    card->SetAccessLevel(alReadWrite);
    card->show();
    QApplication::processEvents();
    // Counted before the first save, so the check at the end shows that exactly one customer was
    // added.
    const int customers = Scalar("SELECT COUNT(*) FROM Customer");
    QTest::keyClicks(card->edtLastName, QStringLiteral("Lund"));
    QTest::keyClicks(card->edtPhone, QStringLiteral("12a345678"));
    EXPECT_EQ(card->edtPhone->text(), QStringLiteral("12345678")) << "a phone takes digits only";
    EXPECT_EQ(card->cbxCountry->currentData().toInt(), 45) << "a new customer has the installation's country";
    // Index -1 leaves the box without a choice, which undoes the country the new card came with.
    card->cbxCountry->setCurrentIndex(-1);
    QTest::mouseClick(card->ButtonSaveAndFinish, Qt::LeftButton);
    EXPECT_EQ(Prompter.Messages.last(), QStringLiteral("Countrycode must be specified"));
    EXPECT_TRUE(card->isVisible()) << "a failed check keeps the card open";
    // The country is put right before the sales person is cleared, so that the next save gets past
    // the country check and stops at the second one.
    card->cbxCountry->setCurrentIndex(card->cbxCountry->findData(45));
    card->cbxSalesman->setCurrentIndex(0);
    QTest::mouseClick(card->ButtonSaveAndFinish, Qt::LeftButton);
    EXPECT_EQ(Prompter.Messages.last(), QStringLiteral("Sales person must be specified"));
    card->cbxSalesman->setCurrentIndex(card->cbxSalesman->findData(310));
    int closedWith = -1;
    card->OnFormClose = [&](TKunde*, int AResult) { closedWith = AResult; };
    QTest::mouseClick(card->ButtonSaveAndFinish, Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(closedWith, cccSaved);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer"), customers + 1);
    // The card object outlives its closing because the unique_ptr still owns it, so the number
    // given by the save can be read here.
    const int number = card->CustomerNumber();
    // The row is looked up by every value entered, with the phone number as the field filtered it,
    // not as it was typed.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = %1 AND LastName = 'Lund'"
                                    " AND PhoneNumber = '12345678' AND SalesmanNumber = 310 AND CountryNumber = 45")
                         .arg(number)),
              1);
}

} // namespace vendrix

namespace vendrix {

// Hands name, mail, EAN and country code to the lookup service's card, reads them back from the
// open card and cancels it. Nothing is saved, so the answer carries customer number 0.
TEST_F(CustomerCardForm, ANewCustomerFromTheSearchIsFilledWithWhatTheSearchHands)
{
    for (const auto& [number, code] : {std::pair{45, "DK"}, std::pair{47, "N"}})
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Countries WHERE CountryNumber = %1").arg(number)) == 0)
            db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber,"
                                   " MarkAsDeleted) VALUES (%1, '%2', 'Land %2', 0, 0)")
                        .arg(number)
                        .arg(QLatin1String(code)));
    // There are two shared lists, and both may hold countries read before the inserts, so both are
    // reopened.
    for (TCountryFX* list : {&TCountryFX::Shared(), &TCountryFX::SharedActive()}) {
        list->Close();
        list->Open();
    }
    TNewCustomerCard request;
    request.Type = ctGuest;
    request.AccessLevel = alReadWrite;
    request.Name = QStringLiteral("Lund");
    request.Email = QStringLiteral("per@lund.example");
    request.EANNo = QStringLiteral("5790000000001");
    // The code N belongs to country 47, while a new customer otherwise gets 45. Finding 47 in the
    // box thus proves that the request decided the country.
    request.CountryCode = QStringLiteral("N");
    request.AutomaticLinkNumber = 500;
    QString mail, ean, name;
    int country = 0, link = -1;
    // Read once the card has filled itself in.
    QTimer::singleShot(50, [&] {
        // The service returns only its answer, so the card is picked up as the active modal
        // window.
        auto* card = qobject_cast<TKunde*>(QApplication::activeModalWidget());
        ASSERT_NE(card, nullptr);
        name = card->edtLastName->text();
        mail = card->IdentityMail().cxBtnMailAddresses->text();
        ean = card->IdentityMail().cxBtnEANs->text();
        country = card->cbxCountry->currentData().toInt();
        link = card->LinksPage().Links().AutomaticLinkNumber;
        // Cancelling ends the modal call below, and everything to be checked has been copied out
        // by then.
        card->ButtonCustomerCancel->click();
    });
    const TNewCustomerCardAnswer answer = TLookupServices::CustomerCard.Get()(request);
    EXPECT_EQ(name, "Lund");
    EXPECT_EQ(mail, "per@lund.example");
    EXPECT_EQ(ean, "5790000000001");
    EXPECT_EQ(country, 47);
    EXPECT_EQ(link, 0) << "the link is made (or dropped by the setting) at the first showing";
    EXPECT_EQ(answer.ModalResult, int(mrCancel));
    EXPECT_EQ(answer.CustomerNumber, 0);
}

// The list matches zip codes with blanks left out: 1000 finds both '1000' and '10 00' but not
// '8000'. The first round ends with OK, the second with Cancel.
TEST_F(CustomerCardForm, TheZipCodeListOffersTheCitiesOfTheZipCodeAndOkTakesOne)
{
    if (Scalar("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 45") == 0)
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                " VALUES (45, 'DK', 'Denmark', 0, 0)");
    db.Exec("INSERT INTO ZipCodes (CountryNumber, ZipCode, CityName) VALUES (45, '1000', 'Kbh K')");
    db.Exec("INSERT INTO ZipCodes (CountryNumber, ZipCode, CityName) VALUES (45, '10 00', 'Kbh')");
    db.Exec("INSERT INTO ZipCodes (CountryNumber, ZipCode, CityName) VALUES (45, '8000', 'Aarhus')");
    for (const bool ok : {true, false}) {
        TZipCodeListForm list;
        // Zip code and country are set before show(), as the grid is expected to be filled once
        // the list is open.
        list.ZipCode = QStringLiteral("1000");
        list.CountryNumber = 45;
        list.show();
        QApplication::processEvents();
        ASSERT_EQ(list.cxGrid->rowCount(), 2) << "both rows of the zip code, blanks not counted";
        // Row 1 is the second match, stored as '10 00', so OK must give its city Kbh and not the
        // Kbh K of row 0.
        list.cxGrid->selectRow(1);
        QTest::mouseClick(ok ? list.bbOK : list.bbCancel, Qt::LeftButton);
        // Cancel gives an empty name even though a row is still selected in the grid.
        EXPECT_EQ(list.SelectedCityName(), ok ? QStringLiteral("Kbh") : QString());
        EXPECT_EQ(list.ModalResult(), ok ? mrOk : mrCancel);
    }
}

} // namespace vendrix

namespace vendrix {

// The save button behaves differently depending on where the focus is. Pressed while the focus
// stays in an edit, it neither saves nor reports anything; pressed with the mouse, it saves
// Bergsen and keeps the card open.
TEST_F(CustomerCardForm, OkSaveByItsKeyWhileTypingInAnEditSavesNothingAndTheButtonSaves)
{
    SignIn(alReadWrite);
    if (Scalar("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 45") == 0)
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                " VALUES (45, 'DK', 'Denmark', 0, 0)");
    TCountryFX::Shared().Close();
    TCountryFX::Shared().Open();
    // Saving insists on a country and a sales person, so both are stored before the card loads.
    // Otherwise the mouse save would stop at a check.
    db.Exec("UPDATE Customer SET SalesmanNumber = 310, CountryNumber = 45 WHERE CustomerNumber = 500");
    auto card = Card(500, alReadWrite);
    card->show();
    card->activateWindow();
    // Without an active window no widget of the card would have the focus, and the focus check
    // below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(card.get()));
    card->edtLastName->setFocus();
    QTest::keyClicks(card->edtLastName, QStringLiteral("sen"));
    // An accelerator presses the button without taking the focus from the edit.
    card->ButtonUpdateCustomer->click();
    ASSERT_EQ(QApplication::focusWidget(), card->edtLastName);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 500 AND LastName = 'Bergsen'"), 0)
        << "the key pressed while typing saves nothing";
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(" / ").toStdString();
    // The mouse press can move the focus from the edit to the button, which click() above does not
    // do.
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 500 AND LastName = 'Bergsen'"), 1)
        << Prompter.Messages.join(" / ").toStdString();
    EXPECT_TRUE(card->isVisible()) << "Ok/Save keeps the card open";
    EXPECT_EQ(card->edtLastName->text(), QStringLiteral("Bergsen"));
}

} // namespace vendrix

namespace vendrix {

namespace {

// Counts the card reads that reach it (it subscribes before the card, so it
// hears only what the card leaves).
class TReadProbe : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TReadProbe"); }
    // Counts card reads alone and leaves the bool reference untouched, so the probe does not
    // influence the notification it observes.
    void NotifyHandler(void*, TNotificationType ANotifyEvent, void*, bool&) override
    {
        if (ANotifyEvent == ntCardReadDone)
            ++Reads;
    }
    int Reads = 0;
};

} // namespace

// The card listens to the card reader in hostel mode or with the bonus card
// system, and to the clipboard only when its caller allows it and the bonus
// discount is on; a swipe it handles goes no further, and closing the card
// leaves both.
TEST_F(CustomerCardForm, TheCardListensToTheCardReaderAndTheClipboardByItsSettingsWhileOpen)
{
    // The first five fields are the settings of a round, the last two what the card must do with
    // them. Bonus with UseBonusCards subscribes but Bonus alone does not, and BonusDiscount turns
    // the clipboard on only together with AllowClipBoard.
    struct Case {
        bool Hostel;
        bool Bonus;
        bool UseBonusCards;
        bool BonusDiscount;
        bool AllowClipBoard;
        bool Subscribed;
        bool ClipBoard;
    } const cases[] = {
        {false, false, false, false, false, false, false}, {true, false, false, false, false, true, false},
        {false, true, true, false, false, true, false},    {false, true, false, false, false, false, false},
        {false, false, false, true, false, false, false},  {false, false, false, true, true, false, true},
    };
    SignIn(alReadWrite);
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsBonusCardHotelName, QStringLiteral("HARBOUR"), 0));
    for (const Case& c : cases) {
        // Names the failing round by its five settings as digits: the third case reads 01100.
        SCOPED_TRACE(QStringLiteral("%1%2%3%4%5")
                         .arg(c.Hostel)
                         .arg(c.Bonus)
                         .arg(c.UseBonusCards)
                         .arg(c.BonusDiscount)
                         .arg(c.AllowClipBoard)
                         .toStdString());
        // The hostel setting is stored under the signed-in user's hotel customer, while the three
        // bonus settings are stored under 0.
        const int login = TCardUser::SignedIn().LoginHotelCustomer;
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIsRidIzavud, c.Hostel, login));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBonusSystemEnabled, c.Bonus, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseBonusCardSystem, c.UseBonusCards, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBonusWihtDiscount, c.BonusDiscount, 0));
        TReadProbe probe;
        GetNotificationSMX()->Add(&probe, {ntCardReadDone});
        // Taken with the probe already added, so any difference afterwards is the card's own
        // subscription.
        const int before = GetNotificationSMX()->Count();
        auto card = Card(500, alReadWrite);
        card->SetAllowClipBoard(c.AllowClipBoard);
        card->show();
        QApplication::processEvents();
        EXPECT_EQ(card->CardReadsSubscribed(), c.Subscribed);
        EXPECT_EQ(GetNotificationSMX()->Count(), before + (c.Subscribed ? 1 : 0));
        EXPECT_EQ(card->ClipBoardOn(), c.ClipBoard);
        EXPECT_EQ(TClipBrdReader::Create()->Active(), c.ClipBoard);
        if (c.Subscribed) {
            EXPECT_TRUE(TKeyboardReader::Instance()->Enabled());
        }
        // A bonus card swiped on a guest's card is the card's (outside hostel mode).
        const QString swipe = QStringLiteral(";1234567890123?");
        // The notification carries its data as an untyped pointer, hence the cast. The text is a
        // local of this round and stays valid during the call.
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, const_cast<QString*>(&swipe));
        // In the bonus round the card takes the swipe and the probe counts 0. In the hostel round
        // the card is subscribed but passes it on, and in the others it does not listen, so the
        // probe counts 1.
        EXPECT_EQ(probe.Reads, c.Subscribed && !c.Hostel ? 0 : 1);
        card->close();
        QApplication::processEvents();
        EXPECT_FALSE(card->CardReadsSubscribed());
        EXPECT_EQ(GetNotificationSMX()->Count(), before);
        EXPECT_FALSE(TClipBrdReader::Create()->Active());
        // The list holds a pointer to the probe, which goes out of scope at the end of the round.
        GetNotificationSMX()->Remove(&probe);
        card.reset();
        TLockedCustomersFX::Unlock(500);
        // The reader is one shared object that may not exist yet. It is switched off so that the
        // next round does not find it enabled by this one.
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetEnabled(false, QStringLiteral("CustomerCardForm"));
        Prompter.Messages.clear();
    }
}

// On the smallest screen the program is made for (1024 x 768) the card the folio
// opens stands within the screen and neither its right nor its bottom edge cuts a
// control or a text.
TEST_F(CustomerCardForm, OnTheSmallestScreenTheFoliosCardShowsAllOfItself)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The measurements mean something only on a screen of exactly this size, so the test stops
    // here on any other.
    ASSERT_EQ(screen.size(), QSize(1024, 768));
    // As the program fits its windows to the screen.
    TScreenFit::Install();
    QWidget main;
    auto* area = new QMdiArea(&main);
    main.showMaximized();
    TFolioClientHost host(area);
    QTimer::singleShot(0, [&] {
        auto* card = qobject_cast<TKunde*>(QApplication::activeModalWidget());
        ASSERT_NE(card, nullptr);
        // Once the card has laid out what it loaded.
        (void)QTest::qWaitFor([card] { return PictureChecks::CutOffTexts(card).isEmpty(); }, 3000);
        // The wait above drops its result, so the texts are checked again here. Joined into one
        // string, those cut off are named in the failure.
        EXPECT_EQ(PictureChecks::CutOffTexts(card).join(u'|').toStdString(), "");
        const QRect inside = card->rect();
        // Checks only buttons and line edits that are actually on view: controls on other pages
        // are not visible, and those clipped away entirely have an empty visible region.
        for (QWidget* control : card->findChildren<QWidget*>())
            if (control->isVisible() && (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control))
                && !control->visibleRegion().isEmpty()) {
                // A control's own position is relative to its direct parent, so it is mapped to
                // the card before being compared with the card's rectangle.
                const QRect at(control->mapTo(card, QPoint(0, 0)), control->size());
                EXPECT_TRUE(inside.contains(at)) << control->objectName().toStdString();
            }
        card->ButtonCustomerCancel->click();
    });
    EXPECT_TRUE(host.ShowCustomerCard(nullptr, 500, alReadWrite, [](QObject*, quint8) {}));
}

} // namespace vendrix
