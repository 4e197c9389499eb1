// The gift certificate list window offscreen on both engines, as the Action menu
// opens it: the open certificates until the business date, the expiry-day buttons,
// the type list (none ticked shows every type), "&Mark all", and "&Prolong" through
// "Select months" (0 months writes nothing), "&Cancel" after its question on the
// window's own folio, both needing read-write access, and the hotel box.

#include "GiftUiFixture.h"

#include "core/ui/FormRegistry.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "gift/GiftCertificateXX.h"
#include "gift/GiftTokenTypeFX.h"
#include "gift/ui/GiftCertificateForm.h"
#include "folio/store/FolioFX.h"
#include "forms/UIsetting.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelList.h"
#include "customers/CustomerFX.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "gift/GiftCertificateMX.h"
#include "wares/CardTemplates.h"

#include <QAction>
#include <QScopeGuard>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace vendrix {

namespace {

// Issues three certificates, L1 already expired, L2 still running and N1 sold through another
// ware, and works the list window on them. Window creates and shows the form, Shown reads the
// numbers from the dataset behind the grid, and Expiry and the Scalar queries check what reached
// the database. Questions come in two kinds: the prompter answers message boxes from a list filled
// beforehand, while the months dialog is answered by a timer that must be started before the click
// that opens it. Access rights, hotels and types are shared between windows, so a test that
// changes them refreshes them before it calls Window.
class GiftListForm : public TGiftUiTest {
protected:
    void SetUp() override
    {
        TGiftUiTest::SetUp();
        // PostGift hands back the number it issued; comparing it with the requested one stops the
        // set-up if a certificate could not be posted.
        for (const char* number : {"L1", "L2"})
            ASSERT_EQ(PostGift(kIssue, ptGiftCertificateIssue, 40, QString::fromLatin1(number)),
                      QString::fromLatin1(number));
        ASSERT_EQ(PostGift(kUntypedIssue, ptGiftCertificateIssue, 25, QStringLiteral("N1")), QStringLiteral("N1"));
        // L1 ran out before the business date.
        db.Exec("UPDATE GiftTokenExpire SET ExpireDate = '2027-01-20 12:00:00.000' WHERE FK_GiftTokenId IN"
                " (SELECT Id FROM GiftToken WHERE GiftTokenNumber = 'L1')");
        TGiftTokenTypeFX::ReloadShared();
    }

    std::unique_ptr<TGiftCertificateForm> Window()
    {
        // The form is created by its registered name. The cast gives null if the registry answers
        // nothing or another class, and the tests catch that with ASSERT_TRUE before they use the
        // window.
        std::unique_ptr<TGiftCertificateForm> form(
            qobject_cast<TGiftCertificateForm*>(TFormRegistry::Create(QStringLiteral("TGiftCertificateForm"))));
        if (form) {
            form->show();
            // Lets events queued by showing the window run before a test reads it.
            QApplication::processEvents();
        }
        return form;
    }

    static QStringList Shown(TGiftCertificateForm& AForm)
    {
        QStringList numbers;
        TBasicClient* rows = AForm.GiftCertificateXX()->List();
        for (rows->First(); !rows->Eof(); rows->Next())
            numbers << rows->FieldByName(QStringLiteral("GiftTokenNumber")).toString();
        // Sorted, so that the expectations hold whatever order the list has.
        numbers.sort();
        return numbers;
    }

    QString Expiry(const char* ANumber)
    {
        // The first ten characters are the date, so "2027-01-20 12:00:00.000" is compared as
        // "2027-01-20".
        return Text(QStringLiteral("SELECT E.ExpireDate FROM GiftTokenExpire E INNER JOIN GiftToken G"
                                   " ON G.Id = E.FK_GiftTokenId WHERE G.GiftTokenNumber = '%1'")
                        .arg(QLatin1String(ANumber)))
            .left(10);
    }

    // "Select months" answered with AMonths and OK once it shows.
    void AnswerMonths(QTimer& APress, int AMonths)
    {
        // Call this before the click that opens the question, because that click does not return
        // until the question is answered. The handler keeps a reference to APress, so the timer
        // has to outlive it. A second call on the same timer would connect a second handler, hence
        // a timer of its own for each question.
        QObject::connect(&APress, &QTimer::timeout, [&APress, AMonths] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* ask = qobject_cast<TProlongGiftCertificateForm*>(window); ask && ask->isVisible()) {
                    // Stopped before OK is pressed, so that no further tick can answer again while
                    // the dialog closes.
                    APress.stop();
                    ask->seMonth()->setValue(AMonths);
                    ask->btnOk()->click();
                }
        });
        APress.start(10);
    }
};

} // namespace

TEST_F(GiftListForm, TheDayButtonsAndTheTypeListNarrowTheList)
{
    auto form = Window();
    ASSERT_TRUE(form);
    // Until the business date (31 January 2027): only the one that ran out.
    EXPECT_TRUE(form->btnUntil()->isChecked());
    EXPECT_EQ(Shown(*form), QStringList{QStringLiteral("L1")});
    form->btnAll()->click();
    EXPECT_EQ(Shown(*form), (QStringList{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("N1")}));
    Keep(*form, "list-all");
    form->btnDate()->click();
    // The day button starts on a date on which none of the three expires; the next step moves it
    // to L1's day.
    EXPECT_TRUE(Shown(*form).isEmpty());
    // Setting the date reads the list again by itself, with no further click.
    form->SetShowDate(QDate(2027, 1, 20));
    EXPECT_EQ(Shown(*form), QStringList{QStringLiteral("L1")});
    form->btnAll()->click();
    // Only "Local" ticked, then none: none ticked is no type filter.
    ASSERT_EQ(form->TypeMenu()->actions().size(), 2);
    // Changing a tick from code does not emit triggered as a user's click would, so TypesChosen is
    // called to apply the ticks.
    form->TypeMenu()->actions().at(1)->setChecked(false);
    form->TypesChosen();
    EXPECT_EQ(Shown(*form), (QStringList{QStringLiteral("L1"), QStringLiteral("L2")}));
    form->TypeMenu()->actions().at(0)->setChecked(false);
    form->TypesChosen();
    EXPECT_EQ(Shown(*form), (QStringList{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("N1")}));
    // "&Mark all" chooses every row and then none.
    form->btnMarkAll()->click();
    EXPECT_EQ(form->Grid()->selectionModel()->selectedRows().size(), 3);
    // The caption names what the next press will do, so it has to change together with the
    // selection.
    EXPECT_EQ(form->btnMarkAll()->text(), QStringLiteral("Un&mark all"));
    form->btnMarkAll()->click();
    EXPECT_FALSE(form->Grid()->selectionModel()->hasSelection());
    EXPECT_EQ(form->btnMarkAll()->text(), QStringLiteral("&Mark all"));
}

TEST_F(GiftListForm, TheUsersDayButtonIsKeptAndUntilIsPressedWithoutOne)
{
    struct Case {
        const char* Button;
        TDateSearchMode Mode;
        QStringList Shown;
    };
    // "btnUntil" comes last on purpose of the check: it is also the default, and only after
    // "btnDate" has been stored does finding it pressed show that the choice was saved and not
    // merely fallen back on.
    const std::vector<Case> cases = {
        {"btnAll", dsmAll, {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("N1")}},
        {"btnDate", dsmDate, {}},
        {"btnUntil", dsmUntil, {QStringLiteral("L1")}},
    };
    {
        // This window lives in a block of its own and is never saved, so the loop below still
        // starts with nothing stored.
        auto form = Window();
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->btnUntil()->isChecked()) << "nothing stored yet";
        EXPECT_EQ(form->GiftCertificateXX()->ShowDateType, dsmUntil);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        {
            auto form = Window();
            ASSERT_TRUE(form);
            form->findChild<QToolButton*>(QLatin1String(c.Button))->click();
            // The flag is set before the save, and the save has to report true; otherwise the
            // window opened next would be compared with an earlier choice. The block then destroys
            // this window before the second one is created.
            form->UISetting()->ForceSaveUISetting = true;
            ASSERT_TRUE(form->UISetting()->SaveUserSetting());
        }
        auto again = Window();
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->findChild<QToolButton*>(QLatin1String(c.Button))->isChecked());
        // Button, mode and rows are checked separately, because a button restored as pressed says
        // nothing about whether the list was read in that mode.
        EXPECT_EQ(again->GiftCertificateXX()->ShowDateType, c.Mode);
        EXPECT_EQ(Shown(*again), c.Shown);
    }
}

TEST_F(GiftListForm, TheButtonsKeepToTheRightInTheirOrderAtEveryWidth)
{
    auto form = Window();
    ASSERT_TRUE(form);
    for (int width : {900, 1400}) {
        SCOPED_TRACE(width);
        form->resize(width, 480);
        // Pending layout events have to run before the positions are read.
        QApplication::processEvents();
        // Left edges are mapped to the window, since x() is relative to a widget's own parent and
        // the buttons need not share one.
        const auto at = [&](QWidget* AWidget) { return AWidget->mapTo(form.get(), QPoint(0, 0)).x(); };
        const auto end = [&](QWidget* AWidget) { return at(AWidget) + AWidget->width(); };
        // The three day buttons touch each other, then come a gap of 15 pixels and two of 8.
        // Changing the spacing or the order of the bar means changing these sums.
        EXPECT_EQ(end(form->btnUntil()), at(form->btnDate()));
        EXPECT_EQ(end(form->btnDate()), at(form->btnAll()));
        EXPECT_EQ(end(form->btnAll()) + 15, at(form->btnProlong()));
        EXPECT_EQ(end(form->btnProlong()) + 8, at(form->btnCancel()));
        EXPECT_EQ(end(form->btnCancel()) + 8, at(form->btnMarkAll()));
        // From 1 to 19 pixels may remain on the right at both widths, so the 500 pixels gained
        // between 900 and 1400 have to go to the left of the bar.
        EXPECT_GT(width - end(form->btnMarkAll()), 0);
        EXPECT_LT(width - end(form->btnMarkAll()), 20) << "the bar keeps to the right";
    }
}

TEST_F(GiftListForm, ProlongAsksTheMonthsAndMovesTheChosenExpiries)
{
    auto form = Window();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->btnProlong()->isEnabled());
    form->btnAll()->click();
    form->btnMarkAll()->click();
    QTimer none;
    AnswerMonths(none, 0);
    form->btnProlong()->click();
    // OK with 0 months is treated like no prolongation at all: no log row and no moved date.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GiftTokenProlongLog"), 0);
    EXPECT_EQ(Expiry("L1"), QStringLiteral("2027-01-20"));
    // The list is read again: the chosen rows are chosen anew.
    form->btnMarkAll()->click();
    QTimer three;
    AnswerMonths(three, 3);
    form->btnProlong()->click();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    // L1 moves from 20 January to 20 April, so the months are counted from the certificate's own
    // expiry and not from the business date of 31 January.
    EXPECT_EQ(Expiry("L1"), QStringLiteral("2027-04-20"));
    EXPECT_EQ(Expiry("N1"), QStringLiteral("2028-04-30"));
    // One log row for each of the three chosen certificates; the earlier answer of 0 months added
    // none.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GiftTokenProlongLog"), 3);
    // Out of "Until" now.
    form->btnUntil()->click();
    EXPECT_TRUE(Shown(*form).isEmpty());
}

TEST_F(GiftListForm, ProlongNeedsReadWriteAccessToTheGiftCertificateFunction)
{
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (301, %1, %2, %3)")
                .arg(int(ppVendrix))
                .arg(TGiftCertificateForm::GiftCertificateFunction)
                .arg(int(alReadOnly)));
    // The access rights are held in a shared object. Without this, rights read before the insert
    // could still decide which buttons the new window enables.
    TPersonelAccessFX::Shared().Invalidate();
    auto form = Window();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->btnProlong()->isEnabled());
    // The grid's first two actions offer the same as the two buttons, so they have to be disabled
    // with them.
    EXPECT_FALSE(form->Grid()->actions().at(0)->isEnabled());
    EXPECT_FALSE(form->btnCancel()->isEnabled());
    EXPECT_FALSE(form->Grid()->actions().at(1)->isEnabled());
    // Called directly, past the disabled button: the method has to refuse by itself, before it
    // asks anything and before a folio number is taken.
    form->Cancel();
    EXPECT_TRUE(prompter.Messages.isEmpty());
    EXPECT_EQ(form->GiftCertificateXX()->FolioNumber(), 0);
}

TEST_F(GiftListForm, CancelAsksAndPostsTheChosenBalancesOnTheWindowsOwnFolio)
{
    auto form = Window();
    ASSERT_TRUE(form);
    form->btnAll()->click();
    int charges = 0;
    // Counts the window's notifications. Three presses follow, but one of them posts, so the count
    // has to end at 1.
    form->OnChargeEvent = [&charges] { ++charges; };
    // Rebuilds the selection by grid row. The same zero-based row is used for SetRecNo and for the
    // model index, so the dataset and the grid have to be in the same order. The flag Select adds
    // to the selection, which is why it is cleared first.
    const auto choose = [&form](const QStringList& ANumbers) {
        form->Grid()->clearSelection();
        TBasicClient* rows = form->GiftCertificateXX()->List();
        for (int row = 0; row < form->Grid()->model()->rowCount(); ++row) {
            rows->SetRecNo(row);
            if (ANumbers.contains(rows->FieldByName(QStringLiteral("GiftTokenNumber")).toString()))
                form->Grid()->selectionModel()->select(form->Grid()->model()->index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    };
    const QString sure = QStringLiteral("Are you sure you want to cancel selected Gift Certificate(s)?");
    struct Case {
        const char* Name;
        QStringList Chosen;
        int Answer;
        // The messages after the question.
        QStringList Told;
        // Posted lines as note and price, such as "L1:40". The query reads the whole table, so
        // these are the lines of all cases so far, not of one case.
        QStringList Cancelled;
        QStringList Shown;
    };
    // The case that posts has to stay last: it removes L1 and N1 from the list and leaves lines in
    // Transactions that a later case would find again.
    const std::vector<Case> cases = {
        {"answered Cancel", {"L1"}, mrCancel, {}, {}, {"L1", "L2", "N1"}},
        {"nothing marked", {}, mrOk, {}, {}, {"L1", "L2", "N1"}},
        {"issued", {"L1", "N1"}, mrOk, {}, {"L1:40", "N1:25"}, {"L2"}},
    };
    for (const Case& c : cases) {
        choose(c.Chosen);
        prompter.Messages.clear();
        prompter.Answers = {c.Answer};
        form->btnCancel()->click();
        // The question comes even when nothing is marked. value(0) gives an empty string if no
        // message was recorded, so a missing question fails the comparison instead of reading past
        // the end.
        EXPECT_EQ(prompter.Messages.value(0), sure) << c.Name;
        EXPECT_EQ(prompter.Messages.mid(1), c.Told) << c.Name;
        QStringList lines;
        QSqlQuery q = db.Exec("SELECT Note, PriceOverwrite FROM Transactions WHERE Payment = 16 AND ShowOnBillFlag = 1"
                              " ORDER BY Note");
        while (q.next())
            lines << q.value(0).toString() + QLatin1Char(':') + QString::number(q.value(1).toDouble());
        EXPECT_EQ(lines, c.Cancelled) << c.Name;
        EXPECT_EQ(Shown(*form), c.Shown) << c.Name;
    }
    // Taken while the form exists, because the number is needed again after the form has been
    // destroyed.
    const int folio = form->GiftCertificateXX()->FolioNumber();
    ASSERT_GT(folio, 0);
    // One notification for the whole cancel, although it posted two certificates.
    EXPECT_EQ(charges, 1);
    // L1 and N1 have to share a single folio, and the next check ties that folio to the window's
    // own number.
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT FolioNumber) FROM Transactions WHERE Payment = 16 AND ShowOnBillFlag = 1"),
              1);
    EXPECT_EQ(Scalar("SELECT MIN(FolioNumber) FROM Transactions WHERE Payment = 16"), folio);
    Keep(*form, "list-cancelled");
    // The window lets its folio go when it closes.
    form.reset();
    // A second folio object stands for another user: it can take the lock once the window has been
    // destroyed and has given up its own.
    TFolioFX other;
    EXPECT_TRUE(other.Lock(folio));
}

TEST_F(GiftListForm, CancelTellsOfACertificateWithoutARedeemWareOrBalance)
{
    // Moves both redeem wares to another payment before the window opens, so no certificate finds
    // a ware to be cancelled with.
    db.Exec("UPDATE Ware SET Payment = 17 WHERE WareNumber IN (" + QString::number(kRedeem) + ", "
            + QString::number(kGlobalRedeem) + ")");
    auto form = Window();
    ASSERT_TRUE(form);
    form->btnAll()->click();
    form->btnMarkAll()->click();
    prompter.Answers = {mrOk};
    form->btnCancel()->click();
    // The first message is the question and is skipped. Three equal messages for three chosen rows
    // show that a failing certificate does not stop the ones after it.
    EXPECT_EQ(prompter.Messages.mid(1),
              QStringList(3, QStringLiteral("No payment for cancel/redeem Gift Certificate.")));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE Payment = 16"), 0);
}

namespace {

// The hotel's card templates as the key-card area answers them: "GC-" cards are
// gift certificate cards of template 1 whose number follows the dash.
class TGiftCardTemplates : public ICardTemplates {
public:
    TCardTypeSet SuggestCardType(const QString& ACard, int) override
    {
        return ACard.startsWith(QLatin1String("GC-")) ? TCardTypeSet{ctGiftCertificate} : TCardTypeSet{};
    }
    int SuggestPK_CardTemplate(const QString& ACard, int, TCardType) override
    {
        return ACard.startsWith(QLatin1String("GC-")) ? 1 : 0;
    }
    int GetTemplate(const QString& ACard, int AHotel, TCardType AType, bool, TCardTypeSet& ATypes,
                    QHash<QString, QString>& ATags) override
    {
        // The type is asked first and the tags are emptied before anything is refused, so a card
        // of another type leaves no tags of an earlier card behind. "KEY-1" gives an empty set and
        // ends with template 0.
        ATypes = SuggestCardType(ACard, AHotel);
        ATags.clear();
        if (!ATypes.Contains(AType))
            return 0;
        // Drops the three characters of "GC-", so "GC-4711" yields the card number "4711".
        ATags.insert(QStringLiteral("CardNumber"), ACard.mid(3));
        return 1;
    }
};

} // namespace

TEST_F(GiftListForm, ACardReadLinksTheFirstChosenCertificateAndTheListShowsItsNumber)
{
    db.Exec("INSERT INTO CardTemplate (RegularExpression) VALUES ('GC-.*')");
    TServiceInstall<TCardTemplates, ICardTemplates> templates{std::make_shared<TGiftCardTemplates>()};
    // The card register of the key-card area: a new card's row.
    TGiftServices::CardAdd.Install([](TDbState* AState, const QString& ACardString, int ALogNumber) {
        TBaseQuery q(AState);
        q.SetCommand(QStringLiteral("INSERT INTO Card (CardString, LogNumber) VALUES (:S, :L)"));
        q.CommandParams().Set(QStringLiteral("S"), ACardString);
        q.CommandParams().Set(QStringLiteral("L"), ALogNumber);
        q.ExecSQL();
        // The new key is read back by the card string, which works alike on both engines. With the
        // same string stored twice this would answer the first row found.
        TBaseQuery key(AState);
        key.SetCommand(QStringLiteral("SELECT PK_Card FROM Card WHERE CardString = :S"));
        key.CommandParams().Set(QStringLiteral("S"), ACardString);
        key.Open();
        return key.FieldValue(0).toInt();
    });
    // The installed function outlives the test unless it is taken out again. The guard does so
    // even when a failing ASSERT returns early, so later tests do not run into this lambda.
    const auto restore = qScopeGuard([] { TGiftServices::CardAdd.Install({}); });
    auto form = Window();
    ASSERT_TRUE(form);
    form->btnAll()->click();
    // Chooses a single row: the counter runs along with the dataset, so its position is used as
    // the grid's row and both have to be in the same order.
    const auto choose = [&](const QString& ANumber) {
        form->Grid()->clearSelection();
        TBasicClient* rows = form->GiftCertificateXX()->List();
        int row = 0;
        for (rows->First(); !rows->Eof(); rows->Next(), ++row)
            if (rows->FieldByName(QStringLiteral("GiftTokenNumber")).toString() == ANumber)
                form->Grid()->selectRow(row);
    };
    const auto linked = [&](const char* ACard) {
        return Text(QStringLiteral("SELECT G.GiftTokenNumber FROM GiftToken G INNER JOIN GiftTokenCardXtab X"
                                   " ON X.FK_GiftTokenId = G.Id INNER JOIN Card C ON C.PK_Card = X.FK_Card"
                                   " WHERE C.CardString = '%1'")
                        .arg(QLatin1String(ACard)));
    };

    EXPECT_FALSE(form->OnCardReadFinish(QStringLiteral("GC-4711"))) << "no certificate chosen";
    choose(QStringLiteral("L2"));
    EXPECT_FALSE(form->OnCardReadFinish(QStringLiteral("KEY-1"))) << "no gift certificate card";
    // Neither refusal, without a chosen certificate or with a foreign card, may leave a link
    // behind.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GiftTokenCardXtab"), 0);

    EXPECT_TRUE(form->OnCardReadFinish(QStringLiteral("GC-4711")));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(linked("GC-4711"), QStringLiteral("L2"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LogOrvanta WHERE Text = 'Card created - Gift Certificate'"), 1);
    // The list, read again, shows the card by its number.
    const int cardColumn = TcxGridDBTableViewCL::ColumnOfField(form->Grid(), QStringLiteral("CardString"));
    // Stops here if the grid has no column for the field, as the loop below would otherwise ask
    // for cells that do not exist.
    ASSERT_GE(cardColumn, 0);
    QStringList shown;
    for (int row = 0; row < form->Grid()->model()->rowCount(); ++row) {
        const QModelIndex at = form->Grid()->model()->index(row, cardColumn);
        // The number is made by the column's delegate and is not looked for in the cell's data, so
        // the test asks the delegate for its text. The cast relies on the column having a delegate
        // of its own; for one without, itemDelegateForColumn returns null.
        auto* delegate = static_cast<QStyledItemDelegate*>(form->Grid()->itemDelegateForColumn(cardColumn));
        shown << delegate->displayText(at.data(), QLocale());
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("4711"))) << shown.join(u'|').toStdString();

    // The same card again, on another certificate: in use, nothing more linked.
    choose(QStringLiteral("N1"));
    // True means that the card was dealt with, not that it was linked: the message and the
    // unchanged link show that the certificate was refused.
    EXPECT_TRUE(form->OnCardReadFinish(QStringLiteral("GC-4711")));
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Card is already in use!")});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GiftTokenCardXtab"), 1);
    EXPECT_EQ(linked("GC-4711"), QStringLiteral("L2"));
}

TEST_F(GiftListForm, TheHotelBoxNarrowsTheListToTheChosenHotel)
{
    // The hotel is inserted only if it is not there yet, so the test works with or without it in
    // the prepared data.
    if (Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 1002") == 0)
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel, "
                "MarkAsDeleted) VALUES (1002, 7, 2, 'Harbour Hotel', 0, 0)");
    // User 301 gets access to both hotels; a row for just one would leave the box nothing to
    // switch between.
    for (int hotel : {1, 1002})
        db.Exec(
            QStringLiteral("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (301, %1)")
                .arg(hotel));
    // Hotel lists are shared as well, so they are dropped after the inserts and before the window
    // fills its box.
    THotelList::Reset();
    TCustomerFX::ResetSharedHotels();
    // N1 was sold at the other hotel.
    db.Exec("UPDATE Transactions SET HotelCustomerNumber = 1002 WHERE Note = 'N1'");
    auto form = Window();
    ASSERT_TRUE(form);
    form->btnAll()->click();
    // All days are shown, yet N1 is missing: the hotel filter applies together with the day
    // buttons and is active from the start.
    EXPECT_EQ(Shown(*form), (QStringList{QStringLiteral("L1"), QStringLiteral("L2")}));
    // The box starts on the login's hotel.
    EXPECT_EQ(form->HotelBox->currentText(), QStringLiteral("Hotel"));
    struct Case {
        const char* Hotel;
        QStringList Shown;
    };
    // The last case goes back to the first hotel, which shows that the filter narrows again after
    // "<All>".
    for (const Case& c :
         {Case{"Harbour Hotel", {"N1"}}, Case{"<All>", {"L1", "L2", "N1"}}, Case{"Hotel", {"L1", "L2"}}}) {
        const int index = form->HotelBox->findText(QString::fromLatin1(c.Hotel));
        ASSERT_GE(index, 0) << c.Hotel;
        form->HotelBox->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit form->HotelBox->activated(index);
        EXPECT_EQ(Shown(*form), c.Shown) << c.Hotel;
    }
}

} // namespace vendrix
