// A bar's shift on the till, as a new cashier works it on the sample hotel: the
// first key and the first scan after the login start a sale and never end the
// program, Exit asks before it leaves a sale behind, and a Logout or the User
// button hands the till to the next cashier by the login dialog and a PIN. By
// the mouse and by keys alone.

#include "SaleRoadPay.h"
#include "SaleRoadSale.h"

#include "controls/ui/FrameNoPad.h"
#include "controls/ui/RCADigital.h"
#include "core/Folders.h"
#include "core/FormatSettings.h"
#include "core/Passwords.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "forms/FormChange.h"
#include "login/ui/FormLogin.h"
#include "login/ui/LoginFrame.h"
#include "login/ui/MasterPasswdDlg.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include "forms/PictureChecks.h"
#include "support/RecordingPrintSpooler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSqlQuery>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

namespace vendrix {

namespace {

QString Text(TTestDatabase& ADb, const QString& ASql)
{
    QSqlQuery q = ADb.Exec(ASql);
    return q.next() ? q.value(0).toString() : QString();
}

class BarShift : public SaleRoadPay {
protected:
    // The scanner: a keyboard wedge that types the code where the focus is and
    // ends it with Enter.
    void Scan(const QString& ACode)
    {
        QWidget* focused = Focused();
        ASSERT_TRUE(focused) << "nothing has the keyboard for the scanner";
        QTest::keyClicks(focused, ACode);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QString Barcode(const char* AWare)
    {
        return Text(
            db, QStringLiteral("SELECT BarcodeNumber FROM Ware WHERE WareName = '%1'").arg(QString::fromLatin1(AWare)));
    }

    // The wares scanned one by one into the folio, each posted before the next.
    void ScanWares(int AFolio, std::initializer_list<const char*> AWares)
    {
        for (const char* ware : AWares) {
            const int before = WareLines(AFolio);
            TakeOnePieceIfAsked();
            Scan(Barcode(ware));
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(AFolio) == before + 1; })) << ware;
            AtNextDialog({});
        }
    }

    // A pieces pad that a ware may still ask for takes its one piece with Enter.
    void TakeOnePieceIfAsked()
    {
        AtNextDialog([](QWidget* pad) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && pad->isAncestorOf(focused) ? focused : pad, Qt::Key_Return);
        });
    }

    // Runs AAct once the login dialog waits for its user (in its own event loop),
    // and cancels a dialog still open after it; whether the dialog was seen.
    void AtLoginDialog(std::function<void(TFormLogin*)> AAct, bool* ASeen)
    {
        auto tries = std::make_shared<int>(500);
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, AAct, ASeen, tries, poll] {
            auto* dialog = qobject_cast<TFormLogin*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                if (--*tries > 0)
                    QTimer::singleShot(10, Till(), *poll);
                return;
            }
            *ASeen = true;
            AAct(dialog);
            if (dialog->ModalResult() == mrNone) {
                ADD_FAILURE() << "the login dialog is still open after the PIN";
                dialog->SetModalResult(mrCancel);
            }
        };
        QTimer::singleShot(10, Till(), *poll);
    }

    // The top bar's User: clicked, or the arrows along the top bar to it (it has
    // no key of its own) and Enter.
    void PressUser()
    {
        auto* user = Till()->findChild<QWidget*>(QStringLiteral("ButtonChangeUser"));
        ASSERT_TRUE(user && user->isVisible()) << "the top bar shows no User button";
        if (GetParam() == byMouse) {
            Click(user);
            return;
        }
        QStringList passed;
        for (int i = 0; i < 30 && Focused() != user; ++i) {
            passed << (Focused() ? Focused()->objectName() : QStringLiteral("-"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        }
        ASSERT_EQ(QApplication::focusWidget(), user)
            << "the arrows do not reach User: " << passed.join(u' ').toStdString();
        QTest::keyClick(user, Qt::Key_Return);
    }

    // The File menu's Logout: clicked in the menu, or Alt+F and the arrows to it.
    void ChooseLogout() { ChooseMenuItem(Till()->findChild<QAction*>(QStringLiteral("aliFileLogout")), GetParam()); }
};

} // namespace

TEST_P(BarShift, TheFirstEnterAfterTheLoginStartsASaleAndNeverEndsTheTill)
{
    auto* sales = Till()->findChild<QWidget*>(QStringLiteral("ButtonSales"));
    ASSERT_TRUE(sales && sales->isVisible());
    QWidget* focused = Focused();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused, sales) << "after the login the keyboard is on " << focused->objectName().toStdString();
    Picture(QStringLiteral("2-keyboard-on-sales"));
    // The cashier's first key, whichever way the login was made.
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return ActiveFolioWindow() != nullptr; })) << "Enter opened no sale";
    EXPECT_TRUE(Till()->isVisible()) << "Enter closed the till";
    EXPECT_EQ(static_cast<TSaleRoadTill*>(Till())->Ends, 0) << "Enter ended the program";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("3-sale-by-enter"));
}

TEST_P(BarShift, TheFirstScanAfterTheLoginOpensASaleWithTheScannedWare)
{
    const QString coffee = Barcode("Coffee");
    ASSERT_EQ(coffee.size(), 13);
    TakeOnePieceIfAsked();
    Scan(coffee);
    ASSERT_FALSE(HasFatalFailure());
    TFolioCommonForm* folio = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }))
        << "the scan opened no sale " << prompter.Messages.join(u'|').toStdString();
    AtNextDialog({});
    EXPECT_TRUE(Till()->isVisible()) << "the scan's Enter closed the till";
    EXPECT_EQ(static_cast<TSaleRoadTill*>(Till())->Ends, 0) << "the scan ended the program";
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    EXPECT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == 1; })) << "the scanned ware was not posted";
    EXPECT_EQ(folio->Balance(), StoredBalance(folio));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("3-sale-by-scan"));
}

// A till set up not to open a sale on a ware refuses the scan with a word.
TEST_P(BarShift, AScanWithoutASaleIsRefusedWhereNoSaleOpensOnAWare)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAutoOpenSalesFolioOnWareClick, false, 0));
    THotelSetupTX::CacheClear(true);
    Scan(Barcode("Coffee"));
    ASSERT_FALSE(HasFatalFailure());
    QApplication::processEvents();
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Open a sale before scanning a ware.")});
    EXPECT_TRUE(Till()->MdiArea()->subWindowList().isEmpty()) << "a sale opened all the same";
    EXPECT_TRUE(Till()->isVisible()) << "the scan's Enter closed the till";
    EXPECT_EQ(static_cast<TSaleRoadTill*>(Till())->Ends, 0);
}

TEST_P(BarShift, ExitAsksBeforeItLeavesAnOpenSaleBehind)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    TakeOnePieceIfAsked();
    Scan(Barcode("Coffee"));
    ASSERT_FALSE(HasFatalFailure());
    const int number = folio->FolioXX()->FolioMX().FolioId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == 1; }));
    AtNextDialog({});
    const auto exit = [this] {
        if (GetParam() == byMouse)
            Click(Till()->findChild<QWidget*>(QStringLiteral("ButtonExit")));
        else
            QTest::keyClick(Focused(), Qt::Key_F4, Qt::AltModifier);
        QApplication::processEvents();
    };
    // Cancel to removing the sale's lines: the shift goes on with the sale as it
    // was, and the till says why it stays.
    prompter.Answers = {mrCancel};
    exit();
    EXPECT_EQ(prompter.Messages,
              QStringList({QStringLiteral("Do you want to remove all transactions?"),
                           QStringLiteral("Unable to close all windows. Please remaining folios need to be closed"
                                          " separately.")}));
    EXPECT_EQ(WareLines(number), 1) << "the sale's line went";
    EXPECT_TRUE(Till()->isVisible()) << "the till closed although the cashier said No";
    EXPECT_EQ(ActiveFolioWindow(), folio) << "the sale's window went";
}

// A ware with a price posts on one press, by its button or its bar code; the
// pad asks only under the multiply button and for a ware sold by weight.
TEST_P(BarShift, APricedWarePostsOnOnePressAndThePadAsksOnlyWhereItMust)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    TDataSpeedButtonPanel* groups = Panel("DSBPanelWareGroups");
    TDataSpeedButtonPanel* wares = Panel("DSBPanelWares");
    ASSERT_TRUE(groups && wares);
    int pads = 0;
    // Every pad that opens is counted and left by Escape: nothing is posted then.
    std::function<void()> watchPads = [&] {
        AtNextDialog([&](QWidget* pad) {
            ++pads;
            Picture(QStringLiteral("4-pad-%1").arg(pads), pad);
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && pad->isAncestorOf(focused) ? focused : pad, Qt::Key_Escape);
            watchPads();
        });
    };
    const auto press = [&](QWidget* APanel, TColorSpeedButton* AButton) {
        if (GetParam() == byMouse) {
            Click(AButton);
            return;
        }
        TabTo(APanel, APanel == groups ? Qt::Key_Backtab : Qt::Key_Tab);
        ASSERT_FALSE(HasFatalFailure());
        ArrowTo(AButton);
        ASSERT_FALSE(HasFatalFailure());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    const auto group = [&](int AIndex) {
        ASSERT_GT(groups->Buttons().size(), AIndex);
        press(groups, groups->Buttons().at(AIndex));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !wares->Buttons().isEmpty(); }));
    };
    const auto settle = [] { QTest::qWait(300); };
    watchPads();

    group(0);
    ASSERT_FALSE(HasFatalFailure());
    press(wares, wares->Buttons().at(0));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == 1; })) << "one press posted nothing";
    settle();
    EXPECT_EQ(pads, 0) << "a priced ware's press asked for a pad";

    Scan(Barcode("Tea"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == 2; })) << "the scan posted nothing";
    settle();
    EXPECT_EQ(pads, 0) << "a scanned ware asked for a pad";

    // Multiply down: the next ware asks for its pieces.
    auto* multiply = Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonMultiply"));
    ASSERT_TRUE(multiply && multiply->isVisible()) << "the action bar shows no Multiply";
    Click(multiply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return multiply->isChecked(); })) << "Multiply did not go down";
    QTest::qWait(600); // the action update hands it to the folio
    press(wares, wares->Buttons().at(1));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pads == 1; })) << "Multiply asked for no pad";
    Click(multiply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !multiply->isChecked(); }));
    QTest::qWait(600);

    // The pick and mix is sold by weight: its button asks for it.
    group(int(groups->Buttons().size()) - 1);
    ASSERT_FALSE(HasFatalFailure());
    TColorSpeedButton* weighed = nullptr;
    for (TColorSpeedButton* button : wares->Buttons())
        if (button->text() == TSampleHotel::WeighedWareName())
            weighed = button;
    ASSERT_TRUE(weighed) << "the last group shows no weighed ware";
    press(wares, weighed);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pads == 2; })) << "the weighed ware asked for no weight";
    AtNextDialog({});
    EXPECT_EQ(WareLines(number), 2) << "an escaped pad posted";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

// The login dialog for the next cashier fits the screen with the bar chosen:
// its PIN pad and its buttons are on it.
TEST_P(BarShift, TheLoginDialogWithTheBarChosenFitsTheScreen)
{
    bool seen = false;
    QRect dialogFrame, screen;
    QList<QRect> buttons;
    QStringList cut;
    AtLoginDialog(
        [&](TFormLogin* dialog) {
            LogIn(dialog, GetParam());
            seen = true;
        },
        &seen);
    // The dialog's geometry, read once the bar is chosen (before the last digit).
    std::function<void()> measure = [&] {
        auto* dialog = qobject_cast<TFormLogin*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (!seen)
                QTimer::singleShot(5, Till(), measure);
            return;
        }
        if (dialog->LoginFrame->cbDepartment->currentText() != TSampleHotel::DepartmentName()) {
            QTimer::singleShot(5, Till(), measure);
            return;
        }
        dialogFrame = dialog->frameGeometry();
        screen = dialog->screen()->availableGeometry();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible())
                buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        cut = PictureChecks::CutOffTexts(dialog);
        Picture(QStringLiteral("4-login-bar-chosen"), dialog);
    };
    QTimer::singleShot(5, Till(), measure);
    PressUser();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return GetLoginSMX()->SignedIn(); }));
    ASSERT_TRUE(dialogFrame.isValid()) << "the dialog was not measured";
    EXPECT_TRUE(screen.contains(dialogFrame)) << "the login dialog " << dialogFrame.y() << "+" << dialogFrame.height()
                                              << " leaves the screen of " << screen.height();
    for (const QRect& button : buttons)
        EXPECT_TRUE(screen.contains(button)) << "a button at " << button.y() << " is off the screen";
    EXPECT_EQ(cut, QStringList()) << "texts of the login dialog are cut";
}

namespace {

// A cell's text as its delegate draws it: the delegate's own initStyleOption
// (the folio's formats money and dates there, not in displayText), protected in
// the base, reached through a pointer to the base's member.
class TDrawnText : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::initStyleOption;
};
constexpr auto kInitStyleOption = &TDrawnText::initStyleOption;

} // namespace

// The folio's grid shows its lines the same way after a line is deleted as
// before: a reload of the lines gives no raw values.
TEST_P(BarShift, AfterALineIsDeletedTheGridShowsItsLinesAsBefore)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    ScanWares(number, {"Coffee", "Tea"});
    ASSERT_FALSE(HasFatalFailure());
    auto* grid = folio->findChild<QTableView*>(QStringLiteral("gtvTransaction"));
    ASSERT_TRUE(grid && grid->model());
    // What each cell of a row shows, by its column's caption.
    const auto shown = [grid](int ARow) {
        QMap<QString, QString> texts;
        QAbstractItemModel* model = grid->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            const QModelIndex index = model->index(ARow, c);
            QStyleOptionViewItem option;
            option.locale = grid->locale();
            if (auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(index)))
                (delegate->*kInitStyleOption)(&option, index);
            texts[model->headerData(c, Qt::Horizontal).toString()] = option.text;
        }
        return texts;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->model()->rowCount() >= 2; }));
    const QMap<QString, QString> before = shown(1);
    Picture(QStringLiteral("4-two-lines"), folio);

    // The first line goes: its pad and the reason asked for.
    std::function<void()> answer = [&] {
        AtNextDialog([&](QWidget* dialog) {
            Picture(QStringLiteral("5-") + QString::fromLatin1(dialog->metaObject()->className()), dialog);
            if (auto* note = qobject_cast<TDeleteTransactionNoteForm*>(dialog)) {
                if (!note->Reasons().isEmpty())
                    Click(note->Reasons().first());
                Click(note->bbSave());
            } else {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused && dialog->isAncestorOf(focused) ? focused : dialog, Qt::Key_Return);
            }
            answer();
        });
    };
    answer();
    grid->setFocus();
    grid->selectRow(0);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return WareLines(number) != 2 || grid->model()->rowCount() != 2; }, 5000))
        << "nothing was deleted " << prompter.Messages.join(u'|').toStdString();
    // The grid has read the lines again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return WareLines(number) != 2 && grid->model()->rowCount() != 2; }, 5000))
        << WareLines(number) << " ware lines, " << grid->model()->rowCount() << " rows shown";
    AtNextDialog({});
    Picture(QStringLiteral("6-after-deletion"), folio);
    int tea = -1;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (shown(r).value(QStringLiteral("Text")) == QStringLiteral("Tea"))
            tea = r;
    ASSERT_GE(tea, 0) << "the tea's line is not shown";
    const QMap<QString, QString> after = shown(tea);
    // The store's time of the line may be a second off the one the window gave
    // it as it was posted: a date is compared by its form.
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const auto form = [](const QString& AColumn, QString AText) {
        return (AColumn == QLatin1String("Date") ? AText.replace(digit, QStringLiteral("9")) : AText).toStdString();
    };
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(form(it.key(), after.value(it.key())), form(it.key(), it.value()))
            << "column " << it.key().toStdString();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

// On a till's screen of 1024 or 1366 by 768 the sale's windows lie inside the
// till: the folio window is wide enough for its total and its columns, and its
// toolbar's texts are whole.
TEST_P(BarShift, TheSalesWindowsFitTheTillOnSmallScreens)
{
    for (const QSize size : {QSize(1024, 768), QSize(1366, 768)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        Till()->resize(size);
        QApplication::processEvents();
        TFolioCommonForm* folio = OpenSalesFolio();
        ASSERT_TRUE(folio);
        ScanWares(folio->FolioXX()->FolioMX().FolioId(), {"Coffee", "Fish and chips"});
        ASSERT_FALSE(HasFatalFailure());
        auto* grid = folio->findChild<QTableView*>(QStringLiteral("gtvTransaction"));
        ASSERT_TRUE(grid && grid->model());
        ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->model()->rowCount() == 2; })) << "the grid shows the wares";
        // The till has arranged its windows for the size.
        ASSERT_TRUE(IdlePassesRun());
        Picture(QStringLiteral("4-till-") + name);
        const QRect till(Till()->mapToGlobal(QPoint(0, 0)), Till()->size());
        const auto global = [](const QWidget* AWidget) {
            return QRect(AWidget->mapToGlobal(QPoint(0, 0)), AWidget->size());
        };
        // The folio window inside the till's document area.
        QWidget* area = Till()->MdiArea()->viewport();
        QMdiSubWindow* sub = Till()->MdiArea()->activeSubWindow();
        ASSERT_TRUE(sub);
        EXPECT_TRUE(global(area).contains(global(sub))) << "the folio window leaves the document area";
        // Its total is whole on it.
        const auto* total = folio->findChild<TRCADigital*>(QStringLiteral("rdBalance"));
        ASSERT_TRUE(total && total->isVisible());
        EXPECT_TRUE(global(folio).contains(global(total))) << "the total is cut";
        EXPECT_GE(total->width(),
                  int(total->Text().trimmed().size()) * total->Numbers().width() / TRCADigital::GlyphCells)
            << "the total " << total->Text().trimmed().toStdString() << " is squeezed";
        // Its lines show every column without scrolling sideways.
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width())
            << "the columns need " << grid->horizontalHeader()->length() << " of " << grid->viewport()->width();
        // Its toolbar's texts and its columns' captions are whole.
        EXPECT_EQ(PictureChecks::CutOffTexts(folio), QStringList());
        EXPECT_EQ(PictureChecks::CutOffHeaders(folio), QStringList());
        EXPECT_TRUE(till.contains(global(folio))) << "the folio leaves the till";
        Picture(QStringLiteral("5-folio-") + name, folio);
        // The sale goes for the next size.
        sub->close();
        QApplication::processEvents();
    }
}

namespace {

// The till with a cashier whom the hotel's staff gave the hotel set-up right
// that the output rules' window needs.
class BarShiftSetup : public BarShift {
protected:
    void BeforeTheTillStarts() override { GrantTheCashierHotelSetUp(); }
};

} // namespace

// A set-up window opened from the menu leaves the main window its size, and
// its own OK closes it with its frame.
TEST_P(BarShiftSetup, OutputRulesKeepTheTillsSizeAndTheirOwnOkClosesTheirFrame)
{
    QAction* rules = nullptr;
    for (QAction* action : Till()->findChildren<QAction*>())
        if (action->data().toString() == QLatin1String("TOutputRuleClientForm"))
            rules = action;
    ASSERT_TRUE(rules) << "the menus offer no output rules";
    ASSERT_TRUE(rules->isEnabled()) << "the cashier may not open the output rules";
    ASSERT_TRUE(GetLoginSMX()->CanLoginSignedIn(afExecHotelSetUp) == erNone) << "the cashier has the set-up right";
    const QSize before = Till()->size();
    ChooseMenuItem(rules, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    QMdiSubWindow* sub = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sub = Till()->MdiArea()->activeSubWindow()) != nullptr; }));
    QApplication::processEvents();
    EXPECT_EQ(Till()->size(), before) << "the main window changed its size";
    QPointer<QMdiSubWindow> frame = sub;
    Picture(QStringLiteral("4-output-rules"));
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* button : sub->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text() == QLatin1String("OK"))
            ok = button;
    ASSERT_TRUE(ok && ok->isVisible()) << "the output rules show no OK";
    if (GetParam() == byMouse) {
        Click(ok);
    } else {
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull() || !frame->isVisible(); })) << "an empty frame stayed";
    EXPECT_EQ(Till()->size(), before);
}

// The number series opened from the menu on a small till: inside the document
// area, its texts and captions whole, and its frame gone with its close. The
// series are the master login's, who takes the till over by its login dialog.
TEST_P(BarShiftSetup, TheNumberSeriesFitASmallTill)
{
    TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
    const auto configured = qScopeGuard([] { TMasterLogin::Configure(QString(), QString()); });
    bool seen = false;
    AtLoginDialog(
        [this](TFormLogin* dialog) {
            AtNextDialog([](QWidget* AOpened) {
                if (auto* master = qobject_cast<TMasterPasswdDlg*>(AOpened)) {
                    QTest::keyClicks(master->edPassword, QStringLiteral("m@ster-Key"));
                    Click(master->OKBtn);
                }
            });
            QTest::keyClicks(dialog->LoginFrame->edPassword, QStringLiteral("masterxx"));
            Click(dialog->btnOK);
        },
        &seen);
    ChooseLogout();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([] { return GetLoginSMX()->SignedIn() && GetLoginSMX()->IsMasterLogin(); }, 5000))
        << "the master did not take the till over " << prompter.Messages.join(u'|').toStdString();
    QAction* series = nullptr;
    for (QAction* action : Till()->findChildren<QAction*>())
        if (action->data().toString() == QLatin1String("TIdentitySetupForm"))
            series = action;
    ASSERT_TRUE(series) << "the menus offer no number series";
    for (const QSize size : {QSize(1024, 768), QSize(1366, 768)}) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        Till()->resize(size);
        QApplication::processEvents();
        ASSERT_TRUE(series->isEnabled()) << "the cashier may not open the number series";
        ChooseMenuItem(series, GetParam());
        ASSERT_FALSE(HasFatalFailure());
        QMdiSubWindow* sub = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (sub = Till()->MdiArea()->activeSubWindow()) != nullptr; }));
        QWidget* form = sub->widget();
        ASSERT_TRUE(form);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->isVisible(); })) << "the number series do not show";
        const QWidget* area = Till()->MdiArea()->viewport();
        EXPECT_TRUE(QRect(area->mapToGlobal(QPoint(0, 0)), area->size())
                        .contains(QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size())))
            << "the number series leave the document area";
        EXPECT_EQ(PictureChecks::CutOffTexts(form).join(u'|').toStdString(), "");
        EXPECT_EQ(PictureChecks::CutOffHeaders(form).join(u'|').toStdString(), "");
        Picture(QStringLiteral("4-number-series-") + name);
        QPointer<QMdiSubWindow> frame = sub;
        sub->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull() || !frame->isVisible(); })) << "an empty frame stayed";
    }
}

// Without a sale Exit ends the till at once: the question is for a sale only.
TEST_P(BarShift, ExitWithoutASaleEndsTheTillWithoutAQuestion)
{
    if (GetParam() == byMouse)
        Click(Till()->findChild<QWidget*>(QStringLiteral("ButtonExit")));
    else
        QTest::keyClick(Focused(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Till()->isVisible(); })) << "Exit did not end the till";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

TEST_P(BarShift, LogoutHandsTheTillToTheNextCashierByTheLoginDialogAndAPin)
{
    bool seen = false;
    AtLoginDialog(
        [this](TFormLogin* dialog) {
            Picture(QStringLiteral("4-login-after-logout"), dialog);
            LogIn(dialog, GetParam());
        },
        &seen);
    ChooseLogout();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000))
        << "Logout opened no login dialog " << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([] { return GetLoginSMX()->SignedIn(); })) << "the PIN logged nobody in";
    EXPECT_EQ(GetLoginSMX()->UserIDNumber(), sample.UserIDNumber);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(Till()->isVisible() && Till()->isEnabled());
    EXPECT_EQ(static_cast<TSaleRoadTill*>(Till())->Ends, 0);
    // The next cashier's first key is the sale's too.
    QWidget* focused = Focused();
    EXPECT_EQ(focused, Till()->findChild<QWidget*>(QStringLiteral("ButtonSales")))
        << "the keyboard is on " << (focused ? focused->objectName().toStdString() : "nothing");
    Picture(QStringLiteral("5-next-cashier"));
}

TEST_P(BarShift, TheUserButtonHandsTheTillToTheNextCashierByAPin)
{
    bool seen = false;
    AtLoginDialog([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }, &seen);
    PressUser();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000))
        << "User opened no login dialog " << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([] { return GetLoginSMX()->SignedIn(); })) << "the PIN logged nobody in";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(static_cast<TSaleRoadTill*>(Till())->Ends, 0);
}

namespace {

// The bar's cash sale on a workstation that has no printer by the cash drawer's
// name: bills as PDF files in the program's own folder for them.
class BarShiftPay : public BarShift {};

// Notes the first change window as it is shown, and how many bills were
// written by then.
class TChangeWatch : public QObject {
public:
    explicit TChangeWatch(std::function<int()> ABills) : FBills(std::move(ABills)) { qApp->installEventFilter(this); }
    ~TChangeWatch() override { qApp->removeEventFilter(this); }
    QPointer<TFormChange> Shown;
    int BillsWhenShown = -1;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Show && !Shown)
            if (auto* change = qobject_cast<TFormChange*>(AWatched)) {
                Shown = change;
                BillsWhenShown = FBills();
            }
        return false;
    }

private:
    std::function<int()> FBills;
};

QString StatusBarText(TMainForm* ATill)
{
    QStringList texts;
    for (const QLabel* label : ATill->stbVendrix->findChildren<QLabel*>())
        texts << label->text();
    return texts.join(u'|');
}

} // namespace

TEST_P(BarShiftPay, TheChangeShowsOnThePadAndBeforeTheBillAndAMissingDrawerIsAStatusLine)
{
    TRecordingPrintSpooler spooler; // no printer by the drawer's name
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    ASSERT_GE(WareButtons().size(), 2);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    for (int i = 0; i < 2; ++i) {
        PressWare(i);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == i + 1; })) << "ware " << i << " posted nothing";
    }
    const TCurrency due = StoredBalance(folio);
    const TCurrency handed = TCurrency::FromInt(100);
    ASSERT_LT(due, handed);
    const QString change = QString::number((handed - due).ToDouble(), 'f', 2);

    // The pad itself shows the change as the note's amount is typed.
    bool padSeen = false;
    QString shownOnPad;
    AtNextDialog([&](QWidget* pad) {
        padSeen = true;
        auto* frame = pad->findChild<TFrameNoPad*>();
        ASSERT_TRUE(frame);
        QWidget* focused = QApplication::focusWidget();
        for (const QChar digit : QStringLiteral("100")) {
            if (GetParam() == byMouse)
                Click(frame->Digit(digit.digitValue()));
            else
                QTest::keyClick(focused && pad->isAncestorOf(focused) ? focused : pad,
                                Qt::Key(Qt::Key_0 + digit.digitValue()), Qt::KeypadModifier);
        }
        if (auto* onPad = pad->findChild<QLabel*>(QStringLiteral("lbChangeOnPad")); onPad && onPad->isVisible())
            shownOnPad = onPad->text();
        Picture(QStringLiteral("6-change-on-pad"), pad);
        if (GetParam() == byMouse)
            Click(frame->btnEnter());
        else
            QTest::keyClick(focused && pad->isAncestorOf(focused) ? focused : pad, Qt::Key_Enter, Qt::KeypadModifier);
    });
    TChangeWatch watch([this] { return int(Bills().size()); });
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";
    EXPECT_TRUE(shownOnPad.contains(change)) << "the pad shows " << shownOnPad.toStdString();

    // The change window comes before the bill, and shows the cash given.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.Shown.isNull(); })) << "no change is shown";
    EXPECT_EQ(watch.BillsWhenShown, 0) << "the change came only after the bill";
    EXPECT_EQ(watch.Shown->ChangeAmount->value(), (handed - due).ToDouble());
    EXPECT_TRUE(watch.Shown->lbGivenAmount->text().startsWith(QStringLiteral("100")));
    Picture(QStringLiteral("7-change"), watch.Shown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the paid folio's window stayed open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bills().size() == 1; })) << "no bill was written";
    // The bill tells what was given and the change under the cash it took.
    const QString bill = BillWritten();
    const auto money = [](TCurrency AValue) {
        return QRegularExpression::escape(QLocale().toString(AValue.ToDouble(), 'f', 2));
    };
    EXPECT_TRUE(
        bill.contains(QRegularExpression(QStringLiteral("Cash\\s+%1\\n\\s*Cash given\\s+%2\\n\\s*Change\\s+%3\\n")
                                             .arg(money(due), money(handed), money(handed - due)))))
        << bill.toStdString();

    // The drawer's printer is missing: a line in the status bar, no box to
    // dismiss before the next sale.
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(StatusBarText(Till()).contains(QStringLiteral("Requested Printer not found")))
        << StatusBarText(Till()).toStdString();
    EXPECT_FALSE(StatusBarText(Till()).contains(QStringLiteral("Create payment"))) << "the payment still waits";
    Picture(QStringLiteral("8-next-sale"));
}

namespace {

// The digits a display shows, its separators left out: what a cashier reads
// as the amount.
QString Digits(const QString& AText)
{
    QString digits;
    for (const QChar c : AText)
        if (c.isDigit())
            digits += c;
    return digits;
}

} // namespace

// Amounts are shown to the øre: the folio's total and the cash pad show 262.25
// and 74.50 as they are, never rounded to whole kroner.
TEST_P(BarShiftPay, TheTotalAndThePadShowTheAmountDueExactly)
{
    const QString article = Text(
        db,
        QStringLiteral("SELECT BarcodeNumber FROM Ware WHERE WareName = '%1'").arg(TSampleHotel::WeighedWareName()));
    const struct {
        const char* Due;
        QStringList Codes;
    } cases[] = {
        // 250 g of pick and mix at 149.00 a kg, fish and chips, a coffee and a cappuccino.
        {"262.25",
         {TSampleHotel::WeightCode(article, 250), Barcode("Fish and chips"), Barcode("Coffee"), Barcode("Cappuccino")}},
        // 500 g of pick and mix.
        {"74.50", {TSampleHotel::WeightCode(article, 500)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Due);
        const TCurrency due = *TCurrency::FromString(QString::fromLatin1(c.Due));
        // The keyboard is back in the till after the pad.
        ASSERT_TRUE(Focused());
        TFolioCommonForm* folio = OpenSalesFolio();
        ASSERT_TRUE(folio);
        const int number = folio->FolioXX()->FolioMX().FolioId();
        for (const QString& code : c.Codes) {
            const int before = WareLines(number);
            TakeOnePieceIfAsked();
            Scan(code);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == before + 1; }))
                << code.toStdString() << " posted nothing " << prompter.Messages.join(u'|').toStdString();
            AtNextDialog({});
        }
        ASSERT_EQ(StoredBalance(folio), due);
        const auto* total = folio->findChild<TRCADigital*>(QStringLiteral("rdBalance"));
        ASSERT_TRUE(total);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Digits(total->Text()) == Digits(QString::fromLatin1(c.Due)); }))
            << "the folio's total shows " << total->Text().toStdString();
        Picture(QStringLiteral("5-total-") + QString::fromLatin1(c.Due), folio);

        // The cash pad offers what is due, as it is; Escape leaves the sale as it was.
        QString offered;
        AtNextDialog([&](QWidget* pad) {
            if (auto* amount = pad->findChild<TRCADigital*>(QStringLiteral("RCADigitalAmount")))
                offered = amount->Text();
            // The whole pad, its title bar and its CANCEL row, is on the screen.
            const QRect screen = pad->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(pad->frameGeometry()))
                << "the pad at " << pad->frameGeometry().y() << "+" << pad->frameGeometry().height()
                << " leaves the screen of " << screen.height();
            auto* cancel = pad->findChild<TFrameNoPad*>();
            ASSERT_TRUE(cancel);
            EXPECT_TRUE(screen.contains(QRect(cancel->mapToGlobal(QPoint(0, 0)), cancel->size())))
                << "the number pad's lowest row is off the screen";
            EXPECT_EQ(PictureChecks::CutOffTexts(pad), QStringList());
            Picture(QStringLiteral("6-cash-pad-") + QString::fromLatin1(c.Due), pad);
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && pad->isAncestorOf(focused) ? focused : pad, Qt::Key_Escape);
        });
        PressPayment(sample.CashWareNumber);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }, 5000)) << "the cash button showed no pad";
        EXPECT_EQ(Digits(offered), Digits(QString::fromLatin1(c.Due))) << "the pad offers " << offered.toStdString();
        AtNextDialog({});
        EXPECT_EQ(StoredBalance(folio), due) << "the escaped pad posted";
    }
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

// The euro: its pad shows what is due in euro at the hotel's rate, to the cent,
// as the amount is typed; the bill prints the euro taken in euro and what they
// are worth here, never kroner named euro.
TEST_P(BarShiftPay, TheEuroPadAndTheBillShowTheAmountInEuro)
{
    const int euro = Scalar(QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = %1").arg(int(ptCurrency)));
    ASSERT_GT(euro, 0);
    const QString article = Text(
        db,
        QStringLiteral("SELECT BarcodeNumber FROM Ware WHERE WareName = '%1'").arg(TSampleHotel::WeighedWareName()));
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    // 500 g of pick and mix: 74.50, which at 745.50 for 100 euro is 9.99 euro.
    TakeOnePieceIfAsked();
    Scan(TSampleHotel::WeightCode(article, 500));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == 1; }));
    AtNextDialog({});
    const TCurrency due = StoredBalance(folio);
    ASSERT_EQ(due, *TCurrency::FromString(QStringLiteral("74.50")));
    const QChar separator = TFormatSettings::Current().DecimalSeparator;

    // The currencies are the payment column's second view.
    auto* currencies = Till()->findChild<QAbstractButton*>(QStringLiteral("PanelCurrencies"));
    ASSERT_TRUE(currencies && currencies->isVisible()) << "the payment column shows no Currencies";
    if (GetParam() == byMouse) {
        Click(currencies);
    } else {
        TabTo(currencies, Qt::Key_Tab);
        ASSERT_FALSE(HasFatalFailure());
        QTest::keyClick(currencies, Qt::Key_Space);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        TDataSpeedButtonPanel* payments = Panel("dsbPanelPaymentList");
        return payments && !payments->Buttons().isEmpty() && payments->Buttons().first()->Tag == euro;
    })) << "Currencies shows no euro";

    QString shown, typed;
    bool padSeen = false;
    AtNextDialog([&](QWidget* pad) {
        padSeen = true;
        auto* foreign = pad->findChild<QLabel*>(QStringLiteral("lbForeignOnPad"));
        auto* frame = pad->findChild<TFrameNoPad*>();
        ASSERT_TRUE(foreign && frame);
        if (foreign->isVisible())
            shown = foreign->text();
        Picture(QStringLiteral("6-euro-pad"), pad);
        // The screen holds the whole pad with its euro line.
        const QRect screen = pad->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(pad->frameGeometry())) << "the euro pad leaves the screen";
        // Typed anew, the euro line follows: 37.28 kroner are 5.00 euro.
        QWidget* focused = QApplication::focusWidget();
        QWidget* keys = focused && pad->isAncestorOf(focused) ? focused : pad;
        const auto press = [&](QPushButton* AButton, Qt::Key AKey) {
            if (GetParam() == byMouse)
                Click(AButton);
            else
                QTest::keyClick(keys, AKey,
                                AKey >= Qt::Key_0 && AKey <= Qt::Key_9 ? Qt::KeypadModifier : Qt::NoModifier);
        };
        const auto type = [&](const QString& AAmount) {
            press(frame->sbClear(), Qt::Key_Delete);
            for (const QChar key : AAmount)
                if (key == u'.')
                    press(frame->sbDecSep(), Qt::Key_Period);
                else
                    press(frame->Digit(key.digitValue()), Qt::Key(Qt::Key_0 + key.digitValue()));
        };
        type(QStringLiteral("37.28"));
        typed = foreign->text();
        // What is due, and Enter.
        type(QStringLiteral("74.50"));
        press(frame->btnEnter(), Qt::Key_Return);
    });
    PressPayment(euro);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the euro button showed no pad";
    EXPECT_TRUE(shown.startsWith(QStringLiteral("EUR 9%1").arg(separator) + QStringLiteral("99 ")))
        << shown.toStdString();
    EXPECT_TRUE(typed.startsWith(QStringLiteral("EUR 5%1").arg(separator) + QStringLiteral("00 ")))
        << typed.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return StoredBalance(folio) == TCurrency(); }))
        << "the euro paid " << (due - StoredBalance(folio)).ToString().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND WareNumber = %2"
                                    " AND ShowOnBillFlag = 1")
                         .arg(number)
                         .arg(euro)),
              1);

    EXPECT_FALSE(StatusBarText(Till()).contains(QStringLiteral("Create payment"))) << "the payment still waits";

    // A euro payment leaves the bill to the cashier.
    auto* billButton = Till()->findChild<QWidget*>(QStringLiteral("ButtonBill"));
    ASSERT_TRUE(billButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return billButton->isEnabled(); })) << "Bill does not come back after the euro";
    Press("ButtonBill", "ActionBill");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().size() == 1; })) << "Bill wrote no bill";
    const QString bill = BillWritten();
    const QString money = QRegularExpression::escape(QLocale().toString(74.5, 'f', 2));
    EXPECT_TRUE(bill.contains(
        QRegularExpression(QStringLiteral("Euro\\s+EUR %1\\n\\s*at %2 per 100 EUR\\s+%3\\n")
                               .arg(QRegularExpression::escape(QLocale().toString(9.99, 'f', 2)),
                                    QRegularExpression::escape(QLocale().toString(745.5, 'f', 2)), money))))
        << bill.toStdString();
    EXPECT_FALSE(bill.contains(QRegularExpression(QStringLiteral("Euro\\s+%1").arg(money)))) << bill.toStdString();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

// The sample's bar has no card terminal: the Card button says so once and posts
// the card by hand only when the cashier says another terminal charged it.
TEST_P(BarShiftPay, ACardWithoutATerminalIsPostedByHandOnlyAfterTheCashierSaysSo)
{
    const int card = Scalar(
        QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = %1").arg(int(ptCreditCard)));
    ASSERT_GT(card, 0);
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    TakeOnePieceIfAsked();
    Scan(Barcode("Coffee"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == 1; }));
    AtNextDialog({});
    const TCurrency due = StoredBalance(folio);
    const auto cardLines = [&] {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND WareNumber = %2"
                                     " AND ShowOnBillFlag = 1")
                          .arg(number)
                          .arg(card));
    };
    for (const int answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(answer == mrYes ? "charged by hand" : "not charged");
        prompter.Messages.clear();
        prompter.Answers = {answer};
        bool padSeen = false;
        AtNextDialog([&](QWidget* pad) {
            padSeen = true;
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && pad->isAncestorOf(focused) ? focused : pad, Qt::Key_Return);
        });
        PressPayment(card);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the card button showed no pad";
        // The question, and the payment's end after its answer: nothing more is asked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.Messages.isEmpty(); })) << "nothing was asked";
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return cardLines() == (answer == mrYes ? 1 : 0)
                   && !StatusBarText(Till()).contains(QStringLiteral("Create payment"));
        }));
        ASSERT_EQ(prompter.Messages.size(), 1) << prompter.Messages.join(u'|').toStdString();
        EXPECT_TRUE(prompter.Messages.first().startsWith(QStringLiteral("No card terminal is installed here")));
        EXPECT_EQ(cardLines(), answer == mrYes ? 1 : 0);
        EXPECT_EQ(StoredBalance(folio), answer == mrYes ? TCurrency() : due);
        // Posted or not, the payment's wait is over.
        EXPECT_FALSE(StatusBarText(Till()).contains(QStringLiteral("Create payment")))
            << StatusBarText(Till()).toStdString();
    }
    Picture(QStringLiteral("7-card-by-hand"));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, BarShiftPay, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

INSTANTIATE_TEST_SUITE_P(SaleRoad, BarShiftSetup, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

INSTANTIATE_TEST_SUITE_P(SaleRoad, BarShift, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
