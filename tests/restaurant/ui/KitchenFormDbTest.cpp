// The kitchen window offscreen, reached by closing table 12's folio with the
// kitchen window wanted (hsKitchenShowDlg on): its note buttons, the call-note
// toggle, the note a folio without table asks for, Print, Close and Cancel, and
// the zoom, also as the main window's zoom changes; an order for the printer
// "Screen" shown in its window. Pictures land in <build>/tests/restaurant/ui/pictures/.

#include "KitchenOrderFixture.h"
#include "MessageRecorder.h"
#include "TablesMainWindow.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/VendrixGuiModule.h"
#include "restaurant/ui/KitchenForm.h"
#include "restaurant/ui/KitchenPreviewForm.h"
#include "restaurant/ui/RegisterRestaurantForms.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace vendrix {

namespace {

// Each test starts from a kitchen order of the base fixture, with the window switched on, and
// works on the form that closing the folio opens or on one it makes itself.
class KitchenForm : public TKitchenOrderTest {
protected:
    void SetUp() override
    {
        TKitchenOrderTest::SetUp();
        RegisterScreens();
        RegisterRestaurantForms();
        // Written after the base SetUp, so it holds for each test. With it on, Close() returns
        // false and waits for the window; the last test turns it off again and there Close()
        // returns true.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKitchenShowDlg, true, 0));
    }
    void TearDown() override
    {
        // Kitchen and preview windows that a test left open go before the base fixture is torn
        // down, because they were opened over its controller and kitchen. topLevelWidgets()
        // returns a list of its own, so deleting while walking it does not disturb the loop.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<TKitchenForm*>(top) || qobject_cast<TKitchenPreviewForm*>(top))
                delete top;
        TKitchenOrderTest::TearDown();
    }

    // The kitchen window the close opened.
    TKitchenForm* Window()
    {
        // A hidden window counts as closed, even if its object has not been deleted yet. Only
        // top-level widgets are searched, so a form opened inside a main window is not found here.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TKitchenForm*>(top); form && form->isVisible())
                return form;
        return nullptr;
    }
    static void Keep(QWidget& AForm, const QString& AName)
    {
        // Each database kind has its own folder, so a run on one does not overwrite the pictures
        // of the other.
        const QString folder = QStringLiteral(RESTAURANT_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }
    static QPushButton* Note(TKitchenForm& AForm, int ANumber)
    {
        // The buttons are found by object name, such as NoteButton3 for number 3. The result is
        // null when the form has no such button, so the caller asserts it before pressing.
        return AForm.findChild<QPushButton*>(QStringLiteral("NoteButton%1").arg(ANumber));
    }

    TMessageRecorder Prompter;
};

} // namespace

TEST_F(KitchenForm, KitchenFormClosingATableFolioOpensItAndPrintSendsTheOrderThenTheCloseGoesOn)
{
    Sell(kSoup);
    Sell(kSteak);
    EXPECT_FALSE(Close()) << "the folio waits for the kitchen window";
    TKitchenForm* form = Window();
    ASSERT_NE(form, nullptr);
    // A fixed size makes the pictures of different runs comparable.
    form->resize(1024, 700);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kitchen content from folio 8"));
    EXPECT_EQ(form->tvKitchenLines->model()->rowCount(), 2);
    ASSERT_NE(Note(*form, 3), nullptr);
    ASSERT_NE(Note(*form, 5), nullptr);
    ASSERT_NE(Note(*form, 7), nullptr);
    EXPECT_TRUE(Note(*form, 3)->isCheckable()) << "a common note toggles";
    EXPECT_FALSE(Note(*form, 7)->isCheckable()) << "a line note does not";
    EXPECT_FALSE(form->BtnClose->isEnabled()) << "with hsKitchenForcePrintOut only Print or Cancel end it";
    Keep(*form, QStringLiteral("TKitchenForm"));

    // The starter call: pressed twice its text comes and goes.
    Note(*form, 3)->click();
    EXPECT_TRUE(form->MemoNote->toPlainText().contains(QStringLiteral("Starter")));
    // The starter call also narrows the grid from two lines to one. The second press must bring
    // back both the note text and the hidden line, so the toggle leaves the order itself as it
    // was.
    EXPECT_EQ(form->tvKitchenLines->model()->rowCount(), 1);
    Note(*form, 3)->click();
    EXPECT_FALSE(form->MemoNote->toPlainText().contains(QStringLiteral("Starter")));
    EXPECT_EQ(form->tvKitchenLines->model()->rowCount(), 2);

    // A line note on the selected first line.
    form->tvKitchenLines->selectRow(0);
    // The line note goes to the selected row, hence the selection first. Its effect is proved
    // further down, where "No salt" is found in the kitchen1 print; the check after the click
    // shows just that the row is still there.
    Note(*form, 7)->click();
    EXPECT_EQ(form->tvKitchenLines->model()->index(0, 0).isValid(), true);

    form->MemoNote->setPlainText(QStringLiteral("Window seat"));
    form->BtnSend->click();
    EXPECT_EQ(Window(), nullptr) << "Print closes the window";
    // The two wares sold go to two printers, one job each, while the line note and the window's
    // note are both looked for at kitchen1.
    EXPECT_EQ(Jobs(QStringLiteral("kitchen1")), 1);
    EXPECT_EQ(Jobs(QStringLiteral("bar1")), 1);
    EXPECT_TRUE(HasLine(QStringLiteral("kitchen1"), QStringLiteral("No salt")));
    EXPECT_TRUE(HasLine(QStringLiteral("kitchen1"), QStringLiteral("Window seat")));
    EXPECT_EQ(Printed(), 2);
    // The first Close() returned false and left the folio open. After Print the controller holds
    // faClose, whereas the Cancel test finds faNone at this point.
    EXPECT_EQ(Controller->FolioMX().FolioAction(), faClose) << "the close that waited is asked again";
}

TEST_F(KitchenForm, KitchenFormCancelOrItsWindowsCloseDropsTheOrderAndTheCloseAndTheNextCloseAsksAgain)
{
    struct TCase {
        const char* Name;
        bool ByButton;
    };
    // Both ways out run on the same folio. The second case sells another soup onto the order the
    // first case left unsent, which is why the row count below is checked as at least 1 and not as
    // an exact number.
    for (const TCase& c : {TCase{"Cancel", true}, TCase{"the window's close", false}}) {
        SCOPED_TRACE(c.Name);
        Sell(kSoup);
        EXPECT_FALSE(Close());
        TKitchenForm* form = Window();
        ASSERT_NE(form, nullptr);
        if (c.ByButton)
            form->BtnCancel->click();
        else
            form->close();
        EXPECT_EQ(Window(), nullptr);
        EXPECT_TRUE(Spooler.Jobs.empty());
        EXPECT_EQ(Statements(), 0);
        EXPECT_EQ(Controller->FolioMX().FolioAction(), faNone) << "the close is not carried out";

        // The order is still to be sent: the next close opens the window with it.
        EXPECT_FALSE(Close());
        // The earlier pointer belongs to the window that was closed, so the new one has to be
        // fetched again.
        form = Window();
        ASSERT_NE(form, nullptr);
        EXPECT_GE(form->tvKitchenLines->model()->rowCount(), 1);
        EXPECT_TRUE(form->BtnSend->isEnabled()) << "Print is offered again";
        // Left open, this window would be the one Window() finds in the next case.
        form->BtnCancel->click();
        EXPECT_EQ(Window(), nullptr);
    }
}

TEST_F(KitchenForm, KitchenFormAFolioWithoutTableNeedsACommonNoteAndTheZoomSizesTheGrid)
{
    Sell(kSoup);
    TKitchenMX& kitchen = Kitchen();
    // The hook is emptied before Initialize because this test puts its own form on the kitchen
    // instead of the one a folio close opens.
    kitchen.OnKitchenBegin = {};
    ASSERT_TRUE(kitchen.Initialize(Controller->FolioMX().Transaction(), 8, QDateTime(QDate(2026, 3, 1), QTime(12, 0))));
    // Set before SetXX, so the form comes up already asking for a note: the label shows and Print
    // is off. Typing any text below turns both round and clears the flag.
    kitchen.ForceNoteUpdate = true;
    TKitchenForm form;
    form.SetXX(*Controller, kitchen);
    form.show();
    EXPECT_TRUE(form.StaticTextNoteChangeRequried->isVisible());
    EXPECT_FALSE(form.BtnSend->isEnabled()) << "no note yet";
    form.MemoNote->setPlainText(QStringLiteral("Takeaway"));
    EXPECT_TRUE(form.BtnSend->isEnabled());
    EXPECT_FALSE(form.StaticTextNoteChangeRequried->isVisible());
    EXPECT_FALSE(kitchen.ForceNoteUpdate);

    // Row height and font size grow with the percentage: 36 and 15 at 150, and 48 and 20 at 200 in
    // the next test, which is 24 and 10 at 100.
    form.DoZoom(150, 0);
    EXPECT_EQ(form.RowHeight(), 36);
    EXPECT_EQ(form.ContentFontSize(), 15);
    form.BtnCancel->click();
}

TEST_F(KitchenForm, KitchenFormOpensAtTheTillsZoomAndFollowsTheMainWindowsZoom)
{
    // The main window has to exist before the folio is closed, since the kitchen window is then
    // opened in its MDI area and not as a top-level window.
    TTablesMainWindow main;
    TVendrixGuiModule* gui = TVendrixGuiModule::Instance();
    ASSERT_NE(gui, nullptr);
    gui->SetZoomPercentLines(150);
    Sell(kSoup);
    EXPECT_FALSE(Close());
    TKitchenForm* form = nullptr;
    // The form sits inside an MDI subwindow, and findChildren searches all levels below the area.
    // Window() would miss it.
    for (QWidget* child : main.findChild<QMdiArea*>()->findChildren<TKitchenForm*>())
        form = qobject_cast<TKitchenForm*>(child);
    ASSERT_NE(form, nullptr) << "the kitchen window opens in the main window";
    EXPECT_EQ(form->RowHeight(), 36) << "the till's zoom when it opened";
    gui->SetZoomPercentLines(200);
    // Setting the percentage comes first; RefreshLayout then brings it to the open form, whose
    // rows go from 36 to 48.
    main.RefreshLayout(gui);
    EXPECT_EQ(form->RowHeight(), 48);
    EXPECT_EQ(form->ContentFontSize(), 20);
    form->BtnCancel->click();
    main.close();
}

TEST_F(KitchenForm, KitchenFormAnOrderForTheScreenIsShownInItsWindowAndCountsAsPrinted)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsKitchenShowDlg, false, 0));
    // The kitchen's output is a printer named "Screen" with no further address, and other numbers
    // get no printer. That name is what sends the order to a window instead of the spooler.
    Receipt.KitchenOutput = [](int ANumber, int&) -> std::optional<TPrinterRecord> {
        if (ANumber == kKitchen)
            return TPrinterRecord{kKitchen, QStringLiteral("Screen"), QString()};
        return std::nullopt;
    };
    Sell(kSoup);
    EXPECT_TRUE(Close());
    TKitchenPreviewForm* preview = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TKitchenPreviewForm*>(top); form && form->isVisible())
            preview = form;
    ASSERT_NE(preview, nullptr) << "the order is shown";
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Kitchen order"));
    EXPECT_TRUE(preview->MemoLines->toPlainText().contains(QStringLiteral("Soup")));
    EXPECT_TRUE(Spooler.Jobs.empty()) << "nothing goes to a printer";
    // The order line counts as printed although the spooler stayed empty, so a shown order is
    // settled just like one on paper.
    EXPECT_EQ(Printed(), 1) << "the shown line is done";
    Keep(*preview, QStringLiteral("TKitchenPreviewForm"));
    preview->btnClose->click();
    // Lets events posted by the click run before TearDown looks for windows that remain.
    QApplication::processEvents();
}

} // namespace vendrix
