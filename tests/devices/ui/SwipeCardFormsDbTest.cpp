// The swipe-card windows offscreen on both engines. A card typed into the manager
// as a keyboard-wedge reader types it (the program's card reader switch on
// Devices/CardReader=keyboard) is appended to the selected guest and counted under
// its card type; the same card on another guest is refused. Cards swiped while
// "Delete card(s)..." is open are removed, one outside the list after the reload
// question. The locater names a card's owner and adds it to the list; a card type
// is asked when a card fits the templates of two types.

#include "DeviceSimProcess.h"
#include "cashbox/cards/CardReaderSwitch.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "data/framework/RoomInterfaces.h"
#include "devices/cards/CardRegisterFX.h"
#include "devices/cards/CardTemplateFX.h"
#include "devices/cards/SwipeCardMX.h"
#include "devices/ui/RegisterDevicesForms.h"
#include "devices/ui/SwipeCardForms.h"
#include "folio/screens/FolioSwipeCards.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace vendrix {

namespace {

// Answers the boxes: a question takes the next answer (No when none is left), the
// delete message runs the swipes of its time.
class TSwipePrompter : public TDialogPrompter {
public:
    // A box that offers Yes counts as a question whatever its type; other boxes are answered with
    // OK. With no answer queued a question gets No, so a test that sets none takes the declining
    // path.
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons AButtons, int) override
    {
        // Recorded before the swipes run, so messages raised by those swipes come after the delete
        // message in the list. The delete test compares exactly that order.
        Messages << AMsg;
        if (AButtons.Contains(mbYes))
            return Answers.isEmpty() ? int(mrNo) : Answers.takeFirst();
        if (WhileOpen && AMsg.startsWith(QLatin1String("Swipe the cards"))) {
            // Moved out and cleared before the call: a box raised by one of the swipes comes back
            // into this method and must not start them again. The explicit null is needed because
            // a moved-from std::function may still hold something.
            const auto run = std::move(WhileOpen);
            WhileOpen = nullptr;
            run();
        }
        return mrOk;
    }
    QStringList Messages;
    QList<int> Answers;
    // Runs inside the call that shows the delete message, that is while the manager is still
    // deleting. It is used up by one run, so a second deletion has to set it again.
    std::function<void()> WhileOpen;
};

// The modal window of the class once it shows; none (and a failure) when it does not.
template <class T>
T* Modal()
{
    T* window = nullptr;
    // qWaitFor keeps events running while it polls, so a window still being opened can appear. The
    // cast gives null for a modal window of another class, and the wait then goes on.
    if (!QTest::qWaitFor([&] { return (window = qobject_cast<T*>(QApplication::activeModalWidget())) != nullptr; },
                         5000))
        ADD_FAILURE() << "no modal " << T::staticMetaObject.className();
    // Null after a failed wait, so a caller has to test it before touching the window.
    return window;
}

// Cards reach the windows in two ways: typed into the manager by Swipe with the reader switch on,
// or sent directly as a notification with the track. The prompter takes the place of the message
// boxes, so no test waits for someone to click one.
class SwipeCardForms : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        THotelSetupTX::SystemDateReload();
        // The call is static like the settings cache, so it is made at both ends of a test and
        // again when Template has added rows.
        TCardTemplateFX::TemplatesChanged();
        // SortNumber = Type gives the two types a fixed order, which the type chooser test needs
        // when it picks an entry by index.
        db.Exec("UPDATE CardType SET Enabled = 1, SortNumber = Type WHERE Type IN (9, 10)");
        // Two guests share reservation 1001, so a lookup by reference alone could not tell them
        // apart. 1002 serves as the owner a form has not listed.
        for (const auto& [reference, guest] : {std::pair{1001, 1}, {1001, 2}, {1002, 1}})
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, %2, 2)")
                        .arg(reference)
                        .arg(guest));
        TDialog::SetPrompter(&prompter);
        RegisterDevicesForms();
        UseDeviceSettings(home, QStringLiteral("CardReader=keyboard\n"));
    }
    void TearDown() override
    {
        // The switch can come without a SetEnabled function, so that is tested before the call.
        // The name is the one the reader was enabled with.
        if (const TCardReaderSwitch reader = CardReaderSwitch(); reader.SetEnabled)
            reader.SetEnabled(false, QStringLiteral("SwipeCardForms"));
        // The prompter is a member of this fixture, so the pointer given in SetUp has to be taken
        // back before the fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        TCardTemplateFX::TemplatesChanged();
        // An environment variable outlasts the fixture, while the temporary directory in home is
        // deleted with it.
        qunsetenv("ORVANTA_HOME");
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // The manager over the guests, shown and with the keyboard.
    std::unique_ptr<TSwipeCardManagerForm> Manager(const QList<std::pair<int, int>>& AGuests, bool AReuse = false)
    {
        // The fixture owns the controller and the form receives a raw pointer to it. A second call
        // replaces the controller, so the form of the first call must be gone by then; the loop
        // over the read cases keeps to this by ending each form with its turn.
        controller = std::make_unique<TSwipeCardXX>(scmReservation);
        for (const auto& [reference, guest] : AGuests)
            controller->AddKey({reference, guest, 1});
        controller->AllowCardReuse = AReuse;
        auto form = std::make_unique<TSwipeCardManagerForm>();
        form->SetXX(controller.get());
        form->show();
        // A widget gets the keyboard focus only in the active window, so the form is activated
        // before the grid asks for it.
        QApplication::setActiveWindow(form.get());
        form->DetailsGrid->setFocus();
        return form;
    }
    // A swipe as a keyboard wedge types it into the focused window.
    static void Swipe(QWidget* AWindow, const QString& ATrack)
    {
        // Return ends the track. The read is not necessarily handled when this method returns, so
        // callers poll for its effect.
        QTest::keyClicks(AWindow, ATrack);
        QTest::keyClick(AWindow, Qt::Key_Return);
    }
    int Card(const QString& ATrack)
    {
        // Counts open links, not card rows: a link with a LogNumberDelete other than 0 is taken as
        // deleted, and a null one as open. The result can thus fall to 0 while the row in Card
        // stays.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationCardXTab x JOIN Card c ON c.PK_Card = x.FK_Card"
                                     " WHERE c.CardString = '%1' AND COALESCE(x.LogNumberDelete, 0) = 0")
                          .arg(ATrack));
    }
    static void Choose(TSwipeCardManagerForm& AForm, int APrimaryKey1, int APrimaryKey2)
    {
        // The current row decides which guest a swiped card is appended to, so this comes before
        // the swipe.
        AForm.DetailsGrid->setCurrentIndex(AForm.DetailsData->index(AForm.DetailsRow(APrimaryKey1, APrimaryKey2), 0));
    }
    // A template read as the card type.
    void Template(const char* AExpression, TCardType AType)
    {
        TXStateGuard unit(QStringLiteral("SwipeCardForms.Template"));
        const int key = TCardTemplateFX::AddTemplate(unit.State(), QString::fromUtf8(AExpression), QString());
        int type = 0;
        TCardTypeFX::GetPK_CardType(AType, type, unit.State());
        TCardTemplateFX::AttachTemplate(unit.State(), key, type, -1);
        unit.Commit();
        // Called after the commit, so that a reload of the templates finds the new rows.
        TCardTemplateFX::TemplatesChanged();
    }

    TSwipePrompter prompter;
    QTemporaryDir home;
    std::unique_ptr<TSwipeCardXX> controller;
};

} // namespace

TEST_F(SwipeCardForms, AWedgeSwipeIsAppendedToTheSelectedGuestAndRefusedForAnother)
{
    // Fits a semicolon, digits and a literal question mark: ";4200?" gives card number 4200.
    Template("<<template>>;<<CardNumber>>(\\d+)\\?", ctChargeCard);
    const TCardReaderSwitch reader = CardReaderSwitch();
    ASSERT_TRUE(reader.SetEnabled);
    reader.SetEnabled(true, QStringLiteral("SwipeCardForms"));
    ASSERT_TRUE(reader.Enabled());

    auto form = Manager({{1001, 1}, {1001, 2}});
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Swipe Card Manager"));
    EXPECT_EQ(form->HeaderLabel->text(), QStringLiteral("Append cards to reservations"));
    EXPECT_EQ(form->DetailsData->rowCount(), 2);
    EXPECT_EQ(form->DetailsData->horizontalHeaderItem(0)->text(), QStringLiteral("Reference number"));
    EXPECT_FALSE(form->OKButton->isEnabled()) << "nothing changed yet";
    // The count of a card type stands in column 2 plus the type's number, and that column is
    // hidden as long as no listed guest has such a card.
    EXPECT_TRUE(form->DetailsGrid->isColumnHidden(2 + ctChargeCard));

    Choose(*form, 1001, 2);
    Swipe(form.get(), QStringLiteral(";4200?"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->CardCount(1001, 2, ctChargeCard) == 1; }, 5000));
    EXPECT_EQ(prompter.Messages, QStringList());
    EXPECT_EQ(form->CardCount(1001, 1, ctChargeCard), 0);
    EXPECT_FALSE(form->DetailsGrid->isColumnHidden(2 + ctChargeCard)) << "a counted type shows";
    EXPECT_TRUE(form->OKButton->isEnabled());
    EXPECT_EQ(Card(QStringLiteral(";4200?")), 1);

    // The till finds the guest of the card.
    TPaymentData payment;
    // The till gets the whole track with its end marks, not the captured number, and has to arrive
    // at guest 2, not just at reservation 1001.
    payment.SetSwipedCardCode(QStringLiteral(";4200?"));
    EXPECT_EQ(payment.ReferenceNumber, 1001);
    EXPECT_EQ(payment.GuestNumber, 2);

    // On the other guest the card is in use; nothing is linked twice.
    Choose(*form, 1001, 1);
    Swipe(form.get(), QStringLiteral(";4200?"));
    // A refusal leaves the counts as they were, so the message is the sign that the read was
    // handled. Without this wait the checks below could pass before the swipe had arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prompter.Messages.isEmpty(); }, 5000));
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Card in use.")});
    EXPECT_EQ(form->CardCount(1001, 1, ctChargeCard), 0);
    EXPECT_EQ(Card(QStringLiteral(";4200?")), 1);

    // The button was enabled by the first append, and the refusal after it did not take that back;
    // the click therefore accepts the dialog.
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(SwipeCardForms, EveryReadEndsInAnAppendOrItsRefusal)
{
    struct Case {
        const char* Why;
        QList<std::pair<int, int>> Guests;
        bool Reuse;
        const char* Track;
        const char* Message;
        int Counted;
    };
    // ";OLD-1?" has a card row of an earlier stay; ";9..." fits no template.
    {
        TXStateGuard unit(QStringLiteral("SwipeCardForms"));
        // The type is passed outright, so the row can be made before a template exists. No guest
        // is linked to the card, which makes it old but not in use.
        TCardTypeXTabFX::RegisterCard(unit.State(), QStringLiteral(";OLD-1?"), ctChargeCard, 0,
                                      QDateTime::currentDateTime());
        unit.Commit();
    }
    Template("<<template>>;<<CardNumber>>(\\d+)\\?", ctChargeCard);
    // "OLD-" is not made of digits, so ";OLD-1?" does not fit the first template and needs its
    // own. Both lead to the same type, so no choice of type comes up.
    Template("<<template>>;OLD-<<CardNumber>>(\\d+)\\?", ctChargeCard);
    // The cases share one database, so their order counts: ";OLD-1?" is refused first and still
    // has no owner when the next case allows its reuse.
    const Case cases[] = {
        {"no owner given", {}, false, ";5001?", "Cannot append card.", 0},
        {"a new card", {{1001, 1}}, false, ";5002?", "", 1},
        {"a card used before", {{1001, 1}}, false, ";OLD-1?", "Reuse of old cards not allowed.", 0},
        {"a card used before, reuse allowed", {{1001, 1}}, true, ";OLD-1?", "", 1},
        {"a card of no template (no enabled kind)", {{1001, 1}}, false, ";X?", "Unregistered card type!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        prompter.Messages.clear();
        auto form = Manager(c.Guests, c.Reuse);
        // Cards appended by earlier cases stay linked, so the gain is checked, not the total. In
        // the reuse case the form opens with 1 from ";5002?" and ends with 2, a gain of 1. Without
        // guests there is no row to ask for.
        const int before = c.Guests.isEmpty() ? 0 : form->CardCount(1001, 1, ctChargeCard);
        QString track = QString::fromUtf8(c.Track);
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadStart);
        // The notification is handled before DoNotify returns, so the track may be a local
        // variable and the checks need no wait.
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, &track);
        EXPECT_EQ(prompter.Messages.join(u'|'), QString::fromUtf8(c.Message));
        EXPECT_EQ((c.Guests.isEmpty() ? 0 : form->CardCount(1001, 1, ctChargeCard)) - before, c.Counted);
        EXPECT_EQ(form->OKButton->isEnabled(), c.Counted > 0);
    }
    prompter.Messages.clear();
    auto form = Manager({{1001, 1}});
    GetNotificationSMX()->DoNotify(nullptr, ntCardReadStart);
    // A failed read brings no track; the manager reports it and leaves the user to swipe again.
    GetNotificationSMX()->DoNotify(nullptr, ntCardReadError);
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Error reading card! Please try again.")});
}

TEST_F(SwipeCardForms, ACardOfTwoTypesIsGivenTheTypeTheUserChooses)
{
    Template("<<template>>;<<CardNumber>>(\\d+)\\?", ctChargeCard);
    // ";7123?" fits both templates: as digits 7123 under the first, and as a fixed 7 with digits
    // 123 under this one. That overlap is what brings up the chooser.
    Template("<<template>>;7<<CardNumber>>(\\d+)\\?", ctCustomerCard);
    auto form = Manager({{1001, 1}});
    QStringList offered;
    // Queued before the read, because the notification below blocks in the chooser's modal loop.
    // The timer fires inside that loop and closes the window from there.
    QTimer::singleShot(0, [&] {
        auto* chooser = Modal<TfrmCardTypeSelect>();
        if (!chooser)
            return;
        EXPECT_EQ(chooser->TitleLabel->text(), QStringLiteral("Multiple possible cards"));
        for (int i = 0; i < chooser->CardTypes->count(); ++i)
            offered << chooser->CardTypes->itemText(i);
        chooser->CardTypes->setCurrentIndex(1);
        QTest::mouseClick(chooser->OKButton, Qt::LeftButton);
    });
    QString track = QStringLiteral(";7123?");
    GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, &track);
    // Compared outside the timer, so the test also fails when no chooser came up and the list
    // stayed empty.
    EXPECT_EQ(offered, (QStringList{TCardTypeFX::GetCardName(ctChargeCard), TCardTypeFX::GetCardName(ctCustomerCard)}))
        << "by sort number";
    EXPECT_EQ(form->CardCount(1001, 1, ctCustomerCard), 1);
    EXPECT_EQ(form->CardCount(1001, 1, ctChargeCard), 0);
}

TEST_F(SwipeCardForms, CardsSwipedWhileDeletingAreRemovedAndOneElsewhereAfterAReload)
{
    Template("<<template>>;<<CardNumber>>(\\d+)\\?", ctChargeCard);
    // A card of each guest of 1001 and one of 1002, which the form does not list.
    for (const auto& [track, guest] :
         {std::pair{";61?", std::pair{1001, 1}}, {";62?", {1001, 2}}, {";63?", {1002, 1}}}) {
        // Links the card without a form. The keys are added and loaded first, then the current
        // owner, card string and type are set, since Append works on what the object holds at that
        // moment.
        TSwipeCardReservationMX owner;
        owner.AddPrimaryKey(guest.first, guest.second, 1);
        owner.RefreshData();
        owner.SetPrimaryKey(pkFirst, guest.first);
        owner.SetPrimaryKey(pkSecond, guest.second);
        owner.CardString = QString::fromLatin1(track);
        owner.CardType = ctChargeCard;
        TXStateGuard unit(QStringLiteral("SwipeCardForms"));
        ASSERT_EQ(owner.Append(unit.State(), false), scsSuccess);
        unit.Commit();
    }
    auto form = Manager({{1001, 1}, {1001, 2}});
    EXPECT_EQ(form->CardCount(1001, 1, ctChargeCard), 1);
    EXPECT_EQ(form->CardCount(1001, 2, ctChargeCard), 1);
    // Sends the read as a notification and not as keystrokes, so the reader switch can stay off
    // and each swipe is finished when the call returns.
    const auto swipe = [](const char* ATrack) {
        QString track = QString::fromLatin1(ATrack);
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, &track);
    };
    // Three outcomes in turn: ";62?" belongs to a listed guest and goes without a word, ";99?" has
    // no card and is reported, ";63?" belongs to 1002, which is not listed, and brings the
    // question. No answer is queued, so it gets No.
    prompter.WhileOpen = [&] {
        EXPECT_EQ(form->FormState(), TSwipeCardManagerForm::fsDeleting);
        swipe(";62?");
        swipe(";99?");
        swipe(";63?"); // answered No
    };
    // The swipes run within this click, so the manager is back in its normal state when the click
    // returns.
    QTest::mouseClick(form->DeleteLabel, Qt::LeftButton);
    EXPECT_EQ(form->FormState(), TSwipeCardManagerForm::fsNormal);
    EXPECT_EQ(prompter.Messages, (QStringList{QStringLiteral("Swipe the cards you want to delete. Press OK when your "
                                                             "are done"),
                                              QStringLiteral("Card not found."),
                                              QStringLiteral("Card not loaded but found in the database. Reload and "
                                                             "remove card?")}));
    EXPECT_EQ(form->CardCount(1001, 2, ctChargeCard), 0);
    EXPECT_EQ(form->CardCount(1001, 1, ctChargeCard), 1);
    EXPECT_EQ(Card(QStringLiteral(";62?")), 0);
    EXPECT_EQ(Card(QStringLiteral(";63?")), 1) << "No leaves the card";
    EXPECT_EQ(form->DetailsData->rowCount(), 2);

    // The same card once more, now with Yes queued: the list is reloaded with the card's owner and
    // the link is removed.
    prompter.Answers = {mrYes};
    prompter.WhileOpen = [&] { swipe(";63?"); };
    QTest::mouseClick(form->DeleteLabel, Qt::LeftButton);
    EXPECT_EQ(Card(QStringLiteral(";63?")), 0);
    // The rows are now 1001/1, 1001/2 and 1002/1. The owner stays listed although its one card is
    // gone, hence the count of 0 below.
    ASSERT_EQ(form->DetailsData->rowCount(), 3) << "the card's owner joins the list";
    EXPECT_EQ(form->CardCount(1002, 1, ctChargeCard), 0);
}

TEST_F(SwipeCardForms, TheLocaterNamesACardsOwnerAndAddsItToTheList)
{
    Template("<<template>>;<<CardNumber>>(\\d+)\\?", ctChargeCard);
    {
        TSwipeCardReservationMX owner;
        owner.AddPrimaryKey(1002, 1, 1);
        owner.RefreshData();
        owner.SetPrimaryKey(pkFirst, 1002);
        owner.SetPrimaryKey(pkSecond, 1);
        owner.CardString = QStringLiteral(";71?");
        owner.CardType = ctChargeCard;
        TXStateGuard unit(QStringLiteral("SwipeCardForms"));
        ASSERT_EQ(owner.Append(unit.State(), false), scsSuccess);
        unit.Commit();
    }
    auto form = Manager({{1001, 1}});
    QStringList shown;
    // The click on the locate label blocks until the locater closes, so the work inside it is
    // queued beforehand.
    QTimer::singleShot(0, [&] {
        auto* locate = Modal<TSwipeCardLocateForm>();
        if (!locate)
            return;
        EXPECT_EQ(locate->HeaderLabel->text(), QStringLiteral("Locate cards on reservations"));
        EXPECT_EQ(form->FormState(), TSwipeCardManagerForm::fsLocating);
        EXPECT_FALSE(locate->OKButton->isEnabled());
        // ";70?" fits the template but was not registered, so it names no owner and leaves the add
        // button off; ";71?" belongs to 1002/1 and turns it on. The " +" keeps the button's state
        // next to the text.
        for (const char* track : {";70?", ";71?"}) {
            QString card = QString::fromLatin1(track);
            GetNotificationSMX()->DoNotify(nullptr, ntCardReadDone, &card);
            shown << locate->BelongsToEdit->text() + (locate->AddButton->isEnabled() ? QStringLiteral(" +") : "");
        }
        QTest::mouseClick(locate->AddButton, Qt::LeftButton);
        EXPECT_FALSE(locate->AddButton->isEnabled()) << "one read adds its owner once";
        EXPECT_EQ(locate->AddedList->count(), 1);
        QTest::mouseClick(locate->OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(form->LocateLabel, Qt::LeftButton);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Card not found."), QStringLiteral("1002/1 +")}));
    EXPECT_EQ(form->FormState(), TSwipeCardManagerForm::fsNormal);
    // One guest was given and one was added in the locater, and the new row comes with its card
    // already counted.
    EXPECT_EQ(form->DetailsData->rowCount(), 2);
    EXPECT_EQ(form->CardCount(1002, 1, ctChargeCard), 1);
}

// The front desk's "Swipe card" and the folio window reach the manager through
// the program's registrations.
TEST_F(SwipeCardForms, TheFrontDeskAndTheFolioWindowOpenTheManager)
{
    QStringList seen;
    // To be called before the window is opened, once per window: opening blocks in a modal loop,
    // and the queued call notes the header with the row count and then cancels.
    const auto closeNext = [&] {
        QTimer::singleShot(0, [&] {
            auto* form = Modal<TSwipeCardManagerForm>();
            if (!form)
                return;
            seen << form->HeaderLabel->text() + QStringLiteral(" %1").arg(form->DetailsData->rowCount());
            QTest::mouseClick(form->CancelButton, Qt::LeftButton);
        });
    };
    closeNext();
    // True although the window is closed with Cancel, so the result does not tell whether cards
    // were changed.
    EXPECT_TRUE(RoomInterfaces().ShowSwipeCards(nullptr, {{1001, 1}, {1001, 2}}, false));
    TSwipeCardXX folio(scmFolio);
    folio.AddKey({70, -1, 1});
    closeNext();
    EXPECT_TRUE(folio.ShowWindow(nullptr));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Append cards to reservations 2"),
                                 QStringLiteral("Append cards to folios 1")}));
}

} // namespace vendrix
