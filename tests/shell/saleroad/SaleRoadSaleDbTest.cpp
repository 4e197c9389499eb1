// The road of a sale after the login, by the mouse and by keys alone: Sales
// opens a sales folio; ware buttons, F12 with a PLU, an EAN-13 through the bar
// code reader and a weight code post; cash with change closes the folio; a card
// is approved or declined; a line is deleted with a note and an empty folio is
// closed. Each step is a case of its own. A step whose button the main window
// does not show yet is skipped, naming the button, and never passes by itself.

#include "SaleRoadSale.h"

#include "controls/ui/ColorSpeedButton.h"
#include "controls/ui/RCADigital.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/DeleteTransactionNoteForm.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/store/FolioFX.h"
#include "login/ui/FormLogin.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

namespace vendrix {

namespace {

// Clicks the pad's button that shows AText.
void PadButton(QWidget* APad, const QString& AText)
{
    for (QAbstractButton* button : APad->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text() == AText) {
            ASSERT_TRUE(button->isEnabled()) << AText.toStdString() << " is not enabled";
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            return;
        }
    FAIL() << "the pad shows no button " << AText.toStdString();
}

// Types ADigits on the pad's number pad, a click per digit.
void TypeOnPad(QWidget* APad, const QString& ADigits)
{
    for (const QChar digit : ADigits)
        ASSERT_NO_FATAL_FAILURE(PadButton(APad, QString(digit)));
}

// What has the keyboard in AWindow, once it has it.
QWidget* FocusIn(QWidget* AWindow)
{
    const auto inside = [AWindow] {
        QWidget* focused = QApplication::focusWidget();
        return focused && (focused == AWindow || AWindow->isAncestorOf(focused));
    };
    EXPECT_TRUE(QTest::qWaitFor(inside, 5000)) << AWindow->metaObject()->className() << " has no keyboard";
    return QApplication::focusWidget();
}

// Clicks the pad's button of AText (or its digits), or by keys types its key:
// the digits, Enter, Escape for CANCEL.
void AnswerPad(QWidget* APad, const QString& AText, TSaleRoad::TBy ABy)
{
    const bool digits = !AText.isEmpty()
                        && std::all_of(AText.begin(), AText.end(), [](QChar c) { return c.isDigit(); });
    if (ABy == TSaleRoad::byMouse) {
        ASSERT_NO_FATAL_FAILURE(digits ? TypeOnPad(APad, AText) : PadButton(APad, AText));
        return;
    }
    QWidget* focused = FocusIn(APad);
    ASSERT_TRUE(focused);
    if (AText == QLatin1String("Enter"))
        QTest::keyClick(focused, Qt::Key_Return);
    else if (AText == QLatin1String("CANCEL"))
        QTest::keyClick(focused, Qt::Key_Escape);
    else
        QTest::keyClicks(focused, AText);
}

// Tabs until ATarget has the keyboard of its window; whether it has. AVisited
// names the controls Tab went through.
bool TabReaches(QWidget* ATarget, QStringList& AVisited)
{
    for (int i = 0; i < 80 && QApplication::focusWidget() && QApplication::focusWidget() != ATarget; ++i) {
        AVisited << QApplication::focusWidget()->objectName() + QLatin1Char(':')
                        + QString::fromLatin1(QApplication::focusWidget()->metaObject()->className());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == ATarget;
}

// Tab until ATarget has the keyboard of its window.
void TabUntil(QWidget* ATarget, const char* AWhat)
{
    QStringList visited;
    ASSERT_TRUE(TabReaches(ATarget, visited))
        << "Tab does not reach " << AWhat << ": this step needs the mouse (Tab went "
        << visited.mid(0, 30).join(QStringLiteral(" > ")).toStdString() << ")";
}

// The scanner: a keyboard wedge that types the code where the focus is and
// ends it with Enter.
void Scan(const QString& ACode)
{
    // The window a closed dialog hands the keyboard back to is activated by the
    // platform, a moment later.
    QWidget* focused = nullptr;
    (void)QTest::qWaitFor([&] { return (focused = QApplication::focusWidget()) != nullptr; }, 2000);
    ASSERT_TRUE(focused) << "nothing has the keyboard for the scanner";
    QTest::keyClicks(focused, ACode);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The rows of the folio window's line view.
int ShownLines(QWidget* AFolioWindow)
{
    int rows = 0;
    for (QTableView* view : AFolioWindow->findChildren<QTableView*>())
        if (view->isVisible() && view->model())
            rows = std::max(rows, view->model()->rowCount());
    return rows;
}

QString Text(TTestDatabase& ADb, const QString& ASql)
{
    QSqlQuery q = ADb.Exec(ASql);
    return q.next() ? q.value(0).toString() : QString();
}

// The folio's ware lines as the bill shows them (a deleted line is not).
int WareLines(TTestDatabase& ADb, int AFolio)
{
    QSqlQuery q = ADb.Exec(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = 0"
                                          " AND ShowOnBillFlag = 1 AND MovedDeleted = 0")
                               .arg(AFolio));
    return q.next() ? q.value(0).toInt() : -1;
}

// The amount of the folio's line of AText; -1 when it has none.
TCurrency LineAmount(TTestDatabase& ADb, int AFolio, const QString& AText)
{
    QSqlQuery q = ADb.Exec(QStringLiteral("SELECT Pieces, PriceOverwrite FROM Transactions WHERE FolioNumber = %1"
                                          " AND TextOverwrite = '%2' AND Payment = 0 AND ShowOnBillFlag = 1"
                                          " AND MovedDeleted = 0")
                               .arg(AFolio)
                               .arg(AText));
    if (!q.next())
        return TCurrency::FromInt(-1);
    return TCurrency::VarToCurrencyDef(q.value(1), TCurrency()) * q.value(0).toInt();
}

TCurrency Money(const char* AText)
{
    return TCurrency::FromString(QString::fromLatin1(AText)).value();
}

// The middle of the close button on a document window's title bar; none when
// it shows none.
std::optional<QPoint> TitleBarClose(QMdiSubWindow* ASub)
{
    QStyleOptionTitleBar title;
    title.initFrom(ASub);
    title.subControls = QStyle::SC_All;
    title.titleBarFlags = ASub->windowFlags();
    title.titleBarState = ASub->windowState() | Qt::WindowActive;
    title.state |= QStyle::State_Active;
    title.rect = QRect(0, 0, ASub->width(), ASub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, ASub));
    const QRect close = ASub->style()->subControlRect(QStyle::CC_TitleBar, &title, QStyle::SC_TitleBarCloseButton,
                                                      ASub);
    if (!close.isValid())
        return std::nullopt;
    return close.center();
}

} // namespace

TEST_P(SaleRoadSale, SalesOpensASalesFolioWhoseBalanceIsTheStoresAndWaresPostToIt)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    EXPECT_EQ(folio->Balance(), StoredBalance(folio));
    EXPECT_EQ(StoredBalance(folio), TCurrency()) << "a new sale starts at nothing";
    const QList<TColorSpeedButton*> wares = WareButtons();
    if (wares.size() < 2)
        GTEST_SKIP() << "the ware column DSBPanelWares shows no ware buttons yet: the two ware buttons, F12 with a"
                        " PLU, the EAN-13 and the weight code wait for them";
    PressWare(0);
    ASSERT_FALSE(HasFatalFailure());
    const int number = folio->FolioXX()->FolioMX().FolioId();
    EXPECT_TRUE(QTest::qWaitFor([&] { return StoredBalance(folio) != TCurrency(); })) << "the ware posted nothing";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = 0"
                                    " AND ShowOnBillFlag = 1")
                         .arg(number)),
              1)
        << "one ware line";
    EXPECT_EQ(folio->Balance(), StoredBalance(folio));
    Picture(QStringLiteral("4-first-ware"));
    // A ware without side orders leaves the folio ready: the second ware button
    // posts a second line.
    PressWare(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = 0"
                                     " AND ShowOnBillFlag = 1")
                          .arg(number))
               == 2;
    })) << "the second ware posted nothing";
    EXPECT_EQ(folio->Balance(), StoredBalance(folio));
    // What the cashier reads is the store's balance too.
    const auto* display = folio->findChild<TRCADigital*>(QStringLiteral("rdBalance"));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(TCurrency::FromDouble(display->FloatValue()), StoredBalance(folio)) << "the balance display";
    Picture(QStringLiteral("5-second-ware"));

    // F12: the entry pad's ware search takes a PLU typed on its number pad and
    // posts that ware at its price, then opens again for the next PLU until it
    // is cancelled.
    const QString juice = Text(db, QStringLiteral("SELECT PLUNumber FROM Ware WHERE WareName = 'Orange juice'"));
    ASSERT_FALSE(juice.isEmpty());
    int pads = 0;
    QStringList padFields;
    AtNextDialog([&](QWidget* pad) {
        ++pads;
        ASSERT_NO_FATAL_FAILURE(AnswerPad(pad, juice, GetParam()));
        // Enter finds the PLU's ware; Enter again takes its one piece at its price.
        ASSERT_NO_FATAL_FAILURE(AnswerPad(pad, QStringLiteral("Enter"), GetParam()));
        for (const auto* edit : pad->findChildren<QLineEdit*>())
            if (edit->isVisible())
                padFields << edit->text();
        Picture(QStringLiteral("6-plu-ware"), pad);
        if (pad->isVisible()) {
            ASSERT_NO_FATAL_FAILURE(AnswerPad(pad, QStringLiteral("Enter"), GetParam()));
        }
        AtNextDialog([&](QWidget* again) {
            ++pads;
            ASSERT_NO_FATAL_FAILURE(AnswerPad(again, QStringLiteral("CANCEL"), GetParam()));
        });
    });
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Till(), Qt::Key_F12);
    AtNextDialog({});
    EXPECT_EQ(pads, 2) << "the pad did not open again after the PLU's ware";
    EXPECT_TRUE(padFields.contains(QStringLiteral("Orange juice"))) << padFields.join(u'|').toStdString();
    EXPECT_EQ(WareLines(db, number), 3) << "F12 with the PLU posted no line";
    EXPECT_EQ(LineAmount(db, number, QStringLiteral("Orange juice")), Money("35.00"));

    // The scanner types the code where the focus is and ends it with Enter: an
    // EAN-13 names its ware, a weight code (prefix 23) carries the grams of the
    // ware its article number names.
    const QString chocolate = Text(db,
                                   QStringLiteral("SELECT BarcodeNumber FROM Ware WHERE WareName = 'Chocolate bar'"));
    ASSERT_EQ(chocolate.size(), 13);
    // A ware read like a ware button may ask for its pieces: one, with Enter.
    AtNextDialog(
        [this](QWidget* pad) { ASSERT_NO_FATAL_FAILURE(AnswerPad(pad, QStringLiteral("Enter"), GetParam())); });
    Scan(chocolate);
    AtNextDialog({});
    EXPECT_TRUE(QTest::qWaitFor([&] { return WareLines(db, number) == 4; })) << "the EAN-13 posted no line";
    EXPECT_EQ(LineAmount(db, number, QStringLiteral("Chocolate bar")), Money("18.00"));
    const QString article = Text(
        db,
        QStringLiteral("SELECT BarcodeNumber FROM Ware WHERE WareName = '%1'").arg(TSampleHotel::WeighedWareName()));
    Scan(TSampleHotel::WeightCode(article, 250));
    EXPECT_TRUE(QTest::qWaitFor([&] { return WareLines(db, number) == 5; })) << "the weight code posted no line";
    EXPECT_EQ(LineAmount(db, number, TSampleHotel::WeighedWareName() + QStringLiteral(" (250g)")), Money("37.25"))
        << "250 g at 149.00 a kg";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();

    // The window shows the five lines and the store's balance.
    EXPECT_EQ(StoredBalance(folio), Money("150.25"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return folio->Balance() == StoredBalance(folio); }));
    EXPECT_EQ(TCurrency::FromDouble(display->FloatValue()), StoredBalance(folio)) << "the balance display";
    EXPECT_EQ(ShownLines(folio), 5);
    Picture(QStringLiteral("7-scanned"));
}

TEST_P(SaleRoadSale, ALineIsDeletedWithANoteAndTheEmptyFolioIsClosed)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    ASSERT_FALSE(WareButtons().isEmpty()) << "the first ware group shows no ware: no line to delete";
    const int number = folio->FolioXX()->FolioMX().FolioId();
    // The first thing the new sale gets is a scanned ware.
    const QString coffee = Text(db, QStringLiteral("SELECT BarcodeNumber FROM Ware WHERE WareName = 'Coffee'"));
    AtNextDialog(
        [this](QWidget* pad) { ASSERT_NO_FATAL_FAILURE(AnswerPad(pad, QStringLiteral("Enter"), GetParam())); });
    Scan(coffee);
    AtNextDialog({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return WareLines(db, number) == 1; }))
        << "the scanned ware posted no line " << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownLines(folio) == 1; })) << "the window shows no line";
    // The line the bill shows (its VAT parts are lines of their own).
    const int line = Scalar(
        QStringLiteral("SELECT MIN(TransactionNumber) FROM Transactions WHERE FolioNumber = %1 AND ShowOnBillFlag = 1")
            .arg(number));

    // The cashier picks the line in the window and deletes it.
    QTableView* lines = nullptr;
    for (QTableView* view : folio->findChildren<QTableView*>())
        if (view->isVisible() && view->model() && view->model()->rowCount() == 1)
            lines = view;
    ASSERT_TRUE(lines);
    const QRect row = lines->visualRect(
        lines->model()->index(0, lines->horizontalHeader()->logicalIndexAt(lines->viewport()->width() / 2)));
    ASSERT_TRUE(row.isValid());
    if (GetParam() == byMouse) {
        PointAt(lines->viewport(), row.center());
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, row.center());
    } else {
        // Tab to the lines, and the arrows onto the line.
        ASSERT_TRUE(FocusIn(Till()));
        ASSERT_NO_FATAL_FAILURE(TabUntil(lines, "the folio window's lines"));
        // Passing through chooses nothing: an action without a chosen line takes them all.
        EXPECT_FALSE(lines->selectionModel()->hasSelection()) << "Tab alone chose a line";
        QTest::keyClick(lines, Qt::Key_Up);
        QTest::keyClick(lines, Qt::Key_Down);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines->selectionModel()->hasSelection(); })) << "the line is not selected";
    auto* remove = Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonDeleteTrans"));
    ASSERT_TRUE(remove && remove->isVisible()) << "the action bar shows no delete button";
    ASSERT_TRUE(QTest::qWaitFor([&] { return remove->isEnabled(); })) << "the delete button stays disabled";
    if (GetParam() == byKeys) {
        ASSERT_NO_FATAL_FAILURE(TabUntil(remove, "the action bar's delete button"));
    }

    // Each dialog the deletion shows: the reduction's pad takes the whole line,
    // the note dialog a reason and the cashier's words.
    const QString words = QStringLiteral("Poured by mistake");
    QStringList shown;
    std::function<void(QWidget*)> answer = [&](QWidget* dialog) {
        shown << QString::fromLatin1(dialog->metaObject()->className());
        Picture(QStringLiteral("%1-dialog-%2").arg(shown.size()).arg(shown.last().section(u':', -1)), dialog);
        if (auto* note = qobject_cast<TDeleteTransactionNoteForm*>(dialog)) {
            const QList<QRadioButton*> reasons = note->Reasons();
            ASSERT_FALSE(reasons.isEmpty()) << "the note dialog offers no reason";
            QRadioButton* wrong = reasons.first();
            for (QRadioButton* reason : reasons)
                if (reason->text().contains(QStringLiteral("Wrong ware")))
                    wrong = reason;
            if (GetParam() == byMouse) {
                QTest::mouseClick(wrong, Qt::LeftButton, {}, QPoint(8, wrong->height() / 2));
                QTest::mouseClick(note->Memo()->viewport(), Qt::LeftButton);
                QTest::keyClicks(note->Memo(), words);
            } else {
                // Tab to the note and the words, Tab on to the reasons, the arrows
                // to the reason and Space.
                ASSERT_TRUE(FocusIn(note));
                ASSERT_NO_FATAL_FAILURE(TabUntil(note->Memo(), "the note"));
                QTest::keyClicks(note->Memo(), words);
                QTest::keyClick(note->Memo(), Qt::Key_Tab);
                ASSERT_TRUE(reasons.contains(QApplication::focusWidget())) << "Tab does not reach the reasons";
                for (int i = 0; i < reasons.size() && QApplication::focusWidget() != wrong; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                ASSERT_EQ(QApplication::focusWidget(), wrong) << "the arrows do not reach the reason";
                if (!wrong->isChecked())
                    QTest::keyClick(wrong, Qt::Key_Space);
                ASSERT_TRUE(wrong->isChecked());
            }
            Picture(QStringLiteral("%1-note").arg(shown.size()), dialog);
            ASSERT_TRUE(note->bbSave()->isEnabled()) << "Save waits for more";
            if (GetParam() == byMouse) {
                QTest::mouseClick(note->bbSave(), Qt::LeftButton, {}, note->bbSave()->rect().center());
            } else {
                ASSERT_NO_FATAL_FAILURE(TabUntil(note->bbSave(), "Save"));
                QTest::keyClick(note->bbSave(), Qt::Key_Space);
            }
        } else {
            ASSERT_NO_FATAL_FAILURE(AnswerPad(dialog, QStringLiteral("Enter"), GetParam()));
        }
        AtNextDialog(answer);
    };
    AtNextDialog(answer);
    if (GetParam() == byMouse)
        Click(remove);
    else
        QTest::keyClick(remove, Qt::Key_Space);
    AtNextDialog({});
    EXPECT_TRUE(shown.contains(QStringLiteral("vendrix::TDeleteTransactionNoteForm")))
        << shown.join(u'|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return StoredBalance(folio) == TCurrency(); })) << "the line is still there";
    EXPECT_EQ(WareLines(db, number), 0) << "the bill still shows the line";
    EXPECT_TRUE(QTest::qWaitFor([&] { return folio->Balance() == TCurrency(); }));
    // The note is stored with the deleted line: its reason and the words.
    EXPECT_EQ(
        Text(db,
             QStringLiteral("SELECT N.Note FROM TransactionDeleteNote N WHERE N.FK_TransactionNumber = %1").arg(line)),
        words);
    EXPECT_EQ(Text(db, QStringLiteral("SELECT C.Text FROM TransactionDeleteNote N JOIN CancellationCodes C"
                                      " ON C.Number = N.FK_CancellationCodeNumber WHERE N.FK_TransactionNumber = %1")
                           .arg(line)),
              QStringLiteral("Wrong ware"));
    Picture(QStringLiteral("8-deleted"));
    // The folio, empty again, closes by its title bar's close button.
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    ASSERT_TRUE(sub);
    if (GetParam() == byMouse) {
        const std::optional<QPoint> close = TitleBarClose(sub);
        ASSERT_TRUE(close) << "the folio window shows no close button";
        // The title bar follows the pointer: it is over the button before the click.
        PointAt(sub, *close);
        QTest::mouseClick(sub, Qt::LeftButton, {}, *close);
    } else {
        // The platform's close key of a document window (Ctrl+F4; Ctrl+W on X11).
        QWidget* focused = FocusIn(Till());
        ASSERT_TRUE(focused);
        QTest::keySequence(focused, QKeySequence(QKeySequence::Close));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the folio window stayed open";
    EXPECT_EQ(Till()->MdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << "the empty folio is still open in the store";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("9-closed"));
}

TEST_P(SaleRoadSale, AnEmptySalesFolioIsClosedAndLeavesNoOpenFolio)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    ASSERT_TRUE(sub);
    if (GetParam() == byMouse) {
        const std::optional<QPoint> close = TitleBarClose(sub);
        ASSERT_TRUE(close) << "the folio window shows no close button";
        // The title bar follows the pointer: it is over the button before the click.
        PointAt(sub, *close);
        QTest::mouseClick(sub, Qt::LeftButton, {}, *close);
    } else {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused) << "nothing has the keyboard (active window "
                             << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                              : std::string("none"))
                             << ")";
        // The platform's close key of a document window (Ctrl+F4; Ctrl+W on X11).
        QTest::keySequence(focused, QKeySequence(QKeySequence::Close));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the folio window stayed open";
    EXPECT_EQ(Till()->MdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << "the empty folio is still open in the store";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(number)), 0);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("5-closed"));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SaleRoadSale, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
