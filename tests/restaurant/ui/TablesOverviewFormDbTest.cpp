// The tables overview as a person sees it, on the restaurant's fixture day: the
// window the registry opens with its group captions and its picture, its layout
// kept in the user's settings, and the main window's Tables button that opens one
// overview and brings it forward on a second press.

#include "FolioTaskFakes.h"
#include "MessageRecorder.h"
#include "support/MouseDoubleClick.h"
#include "RestaurantFixture.h"
#include "TablesMainWindow.h"
#include "core/ui/FormRegistry.h"
#include "folio/client/FolioCX.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/RegisterScreensForms.h"
#include "folio/screens/SalesNoteForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "forms/OrvantaSplash.h"
#include "products/ui/RegisterProductsForms.h"
#include "restaurant/Table.h"
#include "restaurant/ui/RegisterRestaurantForms.h"
#include "restaurant/ui/TableChairForm.h"
#include "restaurant/ui/TablesForm.h"
#include "session/LoginSMX.h"
#include "session/PrivateFolders.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"
#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimeEdit>
#include <QToolButton>
#include <QToolTip>
#include <QTest>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

namespace vendrix {

namespace {

// The protected layout hooks, for the round trip.
class TLayoutTablesForm : public TTablesForm {
public:
    using TTablesForm::ReadProperties;
    using TTablesForm::SaveProperties;
    using TTablesForm::TTablesForm;
};

class TablesOverviewForm : public TRestaurantTest {
protected:
    void SetUp() override
    {
        // The base comes first: AddLine and the updates further down write into the restaurant
        // data that it sets up.
        TRestaurantTest::SetUp();
        RegisterScreens();
        RegisterRestaurantForms();
        AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
        AddLine(41, 981, 302, "20260301", "19:30", "20260301", "21:30", 1, 4);
        AddLine(44, 984, 0, "20260301", "18:30", "20260301", "20:00");
        db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 5 WHERE ReservationConfLineNumber = 40");
        db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 4 WHERE ReservationConfLineNumber = 41");
        db.Exec("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 3"
                " WHERE ReservationConfLineNumber = 44");
    }

    // Saves a picture of the widget as it looks now, so callers bring it into the wanted state
    // first. Each database has its own folder, so a run on PostgreSQL does not overwrite the
    // pictures of a run on SQLite. Neither result is checked: the pictures are a by-product and
    // decide no test.
    static void Keep(QWidget& AForm, const QString& AName)
    {
        const QString folder = QStringLiteral(RESTAURANT_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        // Saving a picture does not create missing folders, so the path is made first. mkpath also
        // succeeds when the folder is already there.
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }
    // Reads the captions of the upper grid's groups from top to bottom. Groups are the top-level
    // rows of the model and keep their caption in column 0; the tables are their children and are
    // not visited.
    static QStringList GroupCaptions(TTablesForm& AForm)
    {
        QStringList captions;
        // The cast is unchecked. It holds while the upper grid works directly on a
        // QStandardItemModel; with a proxy model in between, this line would have to change too.
        auto* model = static_cast<QStandardItemModel*>(AForm.dxDBGrid1()->model());
        for (int row = 0; row < model->rowCount(); ++row)
            captions << model->item(row, 0)->text();
        return captions;
    }

    // The overview shown on the fixture day.
    static void ShowFixtureDay(TTablesForm& AForm, TTable& ATable)
    {
        // Controller and day are set before LoadData, which fills the grids from them. Callers
        // declare the TTable before the form, so the form is destroyed first and its controller
        // outlives it.
        AForm.SetTableController(&ATable);
        AForm.XX().SetDay(QDate(2026, 3, 1));
        AForm.LoadData();
        AForm.resize(1000, 600);
        AForm.show();
        // Handles the pending show, layout and paint events, so that row heights and cell
        // positions measured afterwards are those of the finished window.
        QApplication::processEvents();
    }

    // Collects the texts of the program's messages, which the tests compare with the expected
    // wording. It starts empty for each test; a test that checks one later step clears Messages
    // just before it.
    TMessageRecorder Prompter;
};

} // namespace

TEST_F(TablesOverviewForm, TablesOverviewTheRegisteredWindowShowsTheDayWithItsGroupCaptions)
{
    // The registry makes the window from its class name alone, as a plain QWidget. The unique_ptr
    // owns it; form below is only a typed view of the same object and must not be deleted.
    std::unique_ptr<QWidget> window(TFormRegistry::Create(QStringLiteral("TTablesForm")));
    auto* form = qobject_cast<TTablesForm*>(window.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Open table/chair"));
    form->XX().SetDay(QDate(2026, 3, 1));
    form->LoadData();
    // Recounted from the lines: 2 + 1 and 4 + 1 guests, no folio open.
    EXPECT_EQ(GroupCaptions(*form), QStringList{"T. Balance: 0. Pax: 8. Open: 0"});
    // Matters for the picture only: rowCount counts a group's children whether the group is open
    // or closed.
    form->dxDBGrid1()->expandAll();
    // The four children of the one group are table 1, its chair, table 2 and table 3. The parent
    // index is needed, since rowCount without it gives the number of groups.
    EXPECT_EQ(form->dxDBGrid1()->model()->rowCount(form->dxDBGrid1()->model()->index(0, 0)), 4);
    EXPECT_EQ(form->dxDBGrid2()->model()->rowCount(), 1) << "the booking without a table";
    form->resize(1200, 640);
    form->show();
    QApplication::processEvents();
    Keep(*form, QStringLiteral("TTablesForm"));
}

// Saves the layout from one form and reads it into a second one. The first is destroyed at the end
// of its block, so settings is the only way its zoom, column width and splitter sizes can reach
// the second.
TEST_F(TablesOverviewForm, TablesOverviewTheLayoutRoundTripsThroughTheSettings)
{
    TTable table;
    TIniText settings;
    const QString key = QStringLiteral("TTableChairSearchresultFormNew");
    // Stays -1 until the column is found, which the ASSERT_GE below catches. It is declared
    // outside the block because the second form checks the width of the same column.
    int nameColumn = -1;
    {
        TLayoutTablesForm form;
        form.SetTableController(&table);
        form.XX().SetDay(QDate(2026, 3, 1));
        form.LoadData();
        QAbstractItemModel* model = form.dxDBGrid1()->model();
        // Columns are found by the field name in the header's UserRole rather than by position or
        // visible title, so a moved or renamed column does not break the test.
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("Name"))
                nameColumn = c;
        ASSERT_GE(nameColumn, 0);
        form.SetZoomed(true);
        form.dxDBGrid1()->setColumnWidth(nameColumn, 222);
        form.resize(1000, 700);
        form.show();
        auto* splitter = form.findChild<QSplitter*>(QStringLiteral("Splitter1"));
        ASSERT_TRUE(splitter);
        // Set once the form is shown, when the splitter has a real height to share out. The 120
        // for the lower part is the value that the end of the test looks for.
        splitter->setSizes({500, 120});
        QApplication::processEvents();
        form.SaveProperties(settings, key);
    }
    TLayoutTablesForm again;
    again.SetTableController(&table);
    again.XX().SetDay(QDate(2026, 3, 1));
    again.LoadData();
    // A new form starts unzoomed. Without this check, the zoom found after ReadProperties would
    // not prove that it came from the settings.
    EXPECT_FALSE(again.Zoomed());
    again.resize(1000, 700);
    again.show();
    QApplication::processEvents();
    // The height the lower panel has by default at the same window size. It is taken before
    // ReadProperties, so the comparison at the end shows that reading really moved the splitter.
    const int lowerBefore = again.findChild<QWidget*>(QStringLiteral("PnlLower"))->height();
    again.ReadProperties(settings, key);
    QApplication::processEvents();
    EXPECT_TRUE(again.Zoomed());
    EXPECT_EQ(again.dxDBGrid1()->columnWidth(nameColumn), 222);
    // The saved grid heights come back (within the grid's footer).
    const int lower = again.findChild<QWidget*>(QStringLiteral("PnlLower"))->height();
    EXPECT_NE(lower, lowerBefore);
    // Accepts 90 to 150 for the saved 120, as the panel's height need not match the splitter size
    // to the pixel. The check above rules out a default height that merely falls within this
    // range.
    EXPECT_NEAR(lower, 120, 30);
}

TEST_F(TablesOverviewForm, TablesOverviewKitchenColumnsAndTheSearchRowShowOnlyWhenTheyApply)
{
    // Columns of the upper grid by field, and whether each is hidden.
    const auto hidden = [](TTablesForm& AForm, const QString& AField) {
        // Looks the column up by its field name on each call, so the answer holds for the grid as
        // it stands after the latest LoadData.
        QAbstractItemModel* model = AForm.dxDBGrid1()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == AField)
                return AForm.dxDBGrid1()->isColumnHidden(c);
        // ADD_FAILURE marks the test as failed and carries on, which a lambda that returns a value
        // needs; an ASSERT would return without one. The message names the missing field, so it is
        // not mistaken for a hidden column.
        ADD_FAILURE() << "no column " << AField.toStdString();
        return true;
    };
    TTable table;
    {
        // This form lives in its own block and is gone before the search setting is switched on,
        // so the second half of the test starts with a new form.
        TTablesForm form;
        form.SetTableController(&table);
        form.XX().SetDay(QDate(2026, 3, 1));
        form.XX().SetStatusText(QStringLiteral("CGPTWI"));
        form.LoadData();
        for (const char* field : {"LastKitchenNote", "LastKitchenTime", "LastKitchenStatement"})
            EXPECT_TRUE(hidden(form, QLatin1String(field))) << field;
        // The form is never shown in this test, so isVisible would be false for every child.
        // isVisibleTo tells whether the panel would show if the form did.
        EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("pnlSearch"))->isVisibleTo(&form));

        // Line 40 is in house at an open folio that sent the main course.
        db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio) VALUES (81, 1, 1)");
        db.Exec("INSERT INTO FolioRestResTableChairsXTab (FolioNumber, RestaurantReservationNumber, TableNumber,"
                " ChairNumber) VALUES (81, 40, 301, 0)");
        db.Exec("INSERT INTO KitchenNote (KitchenNoteNumber, Text, SortNumber, Type, Init) VALUES"
                " (6, 'Main course', 2, 0, 'MC')");
        db.Exec("INSERT INTO KitchenStatement (KitchenStatementNumber, FolioNumber, KitchenNoteNumber, Printed)"
                " VALUES (72, 81, 6, '2026-03-01 19:40:00')");
        // The same form loads again: the three columns were hidden a moment ago and appear because
        // the data now holds a kitchen statement, not because a new form was made.
        form.LoadData();
        for (const char* field : {"LastKitchenNote", "LastKitchenTime", "LastKitchenStatement"})
            EXPECT_FALSE(hidden(form, QLatin1String(field))) << field;
    }
    // With the setting the search row shows and its button keeps the free tables.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShowSearchAvailableTables, true, 0));
    TTablesForm form;
    form.SetTableController(&table);
    form.XX().SetDay(QDate(2026, 3, 1));
    form.XX().SetStatusText(QStringLiteral("CGPTWI"));
    form.LoadData();
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("pnlSearch"))->isVisibleTo(&form));
    form.findChild<QTimeEdit*>(QStringLiteral("teFromTime"))->setTime(QTime(20, 0));
    form.findChild<QTimeEdit*>(QStringLiteral("teToTime"))->setTime(QTime(21, 0));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("bbSearch")), Qt::LeftButton);
    // Tables 1 and 2 are booked over 20:00-21:00: table 3 and the chair are left.
    form.dxDBGrid1()->expandAll();
    // Of the four rows under the group, tables 1 and 2 drop out and two are left.
    EXPECT_EQ(form.dxDBGrid1()->model()->rowCount(form.dxDBGrid1()->model()->index(0, 0)), 2);
}

// Goes through the real action of the main window twice, with another window in front the second
// time, and checks that the same form object comes back instead of a second one.
TEST_F(TablesOverviewForm, TablesOverviewTheMainWindowsTablesButtonOpensOneOverview)
{
    TTablesMainWindow main;
    auto* tables = main.findChild<QAction*>(QStringLiteral("ActionTables"));
    ASSERT_TRUE(tables);
    tables->trigger();
    QApplication::processEvents();
    TTablesForm* form = main.TablesForm();
    // On failure the recorded messages are printed, so a message that came up instead of the
    // window can be read in the test's output.
    ASSERT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // The test sets no day itself; the form has to show the right one after the button alone.
    EXPECT_EQ(form->MonthCalendar()->Date(), QDate(2026, 3, 1)) << "the calendar's day";
    EXPECT_EQ(GroupCaptions(*form), QStringList{"T. Balance: 0. Pax: 8. Open: 0"});
    // An MDI area wraps each widget in a QMdiSubWindow that becomes its parent. That frame, not
    // the form, is what is maximized and activated.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isMaximized());

    // Another window comes in front; the second press brings the overview back.
    auto* other = new QWidget;
    // Nobody keeps this widget: the area's sub window takes it over, and the attribute deletes it
    // on closing.
    other->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* area = main.findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    area->addSubWindow(other)->show();
    // subWindowList gives the windows in the order of their creation, so the last one is the
    // window just added. With it active, the second press has something to bring the tables window
    // in front of.
    area->setActiveSubWindow(area->subWindowList().last());
    tables->trigger();
    QApplication::processEvents();
    EXPECT_EQ(main.TablesForm(), form);
    // Counts the sub windows that hold a TTablesForm. TablesForm() alone would not reveal a second
    // one left open beside the first.
    int overviews = 0;
    for (QMdiSubWindow* window : area->subWindowList())
        overviews += qobject_cast<TTablesForm*>(window->widget()) ? 1 : 0;
    EXPECT_EQ(overviews, 1);
    EXPECT_EQ(area->activeSubWindow(), sub);
    Keep(main, QStringLiteral("MainWindowTables"));
    // TTablesMainWindow gives EndProgram an empty body, so closing the window here does not run
    // the end of the program inside the test run.
    main.close();
}

TEST_F(TablesOverviewForm, TableBatchMarkAllAndTheMainWindowsPreChargeChargeTheSelectedReservations)
{
    // The test and the fake forms share the script: the fake writes its runs into it, and the
    // test's own pointer keeps it alive after the fake is removed.
    auto script = std::make_shared<TPreChargeScript>();
    TPreChargeForms::Install(std::make_shared<TFakePreChargeForms>(script));
    TTablesMainWindow main;
    TTablesForm* form = main.PressTables();
    ASSERT_TRUE(form);
    auto* markAll = form->findChild<QToolButton*>(QStringLiteral("sbMarkAll"));
    ASSERT_TRUE(markAll);
    QTest::mouseClick(markAll, Qt::LeftButton);
    // The ampersand marks the shortcut letter and is part of the text. The strings are compared as
    // std::string so that a failure prints them readably.
    EXPECT_EQ(markAll->text().toStdString(), "Un&mark all");
    ASSERT_FALSE(form->SelectedNodes().isEmpty());
    const QList<TTablesNode> marked = form->SelectedNodes();
    // A node with a negative Row stands for a group, since it has no row in the list behind the
    // grid.
    EXPECT_EQ(std::count_if(marked.begin(), marked.end(), [](const TTablesNode& ANode) { return ANode.Row < 0; }), 1)
        << "the group is selected with its rows";
    // One group and its four rows: table 1, its chair, table 2 and table 3.
    EXPECT_EQ(marked.size(), 5);
    Keep(main, QStringLiteral("MainWindowTablesMarked"));

    // The overview in front: the main window's PreCharge works on its selection.
    main.aliMainFormUpdate();
    auto* preCharge = main.findChild<QAction*>(QStringLiteral("ActionPreCharge"));
    ASSERT_TRUE(preCharge);
    // Triggering a disabled action does nothing, so without this check a failure would show up
    // only later, as an empty list of runs.
    ASSERT_TRUE(preCharge->isEnabled());
    preCharge->trigger();
    // Takes the fake out again before the results are compared. script->Runs can still be read, as
    // the test holds the script itself.
    TPreChargeForms::Install(nullptr);
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(),
              "Are you sure you wish precharge all selected Tables?");
    // Five nodes are marked but only two carry a reservation, so there are two runs: 980 with the
    // form shown, then 981 silently with the choice made for the first. arg replaces every %1 in
    // the text, so all four places get the number of coWholeStay.
    EXPECT_EQ(
        script->Runs.join(QLatin1Char('|')).toStdString(),
        QStringLiteral("show 980/0 leave %1 pay %1|silent 981/0 leave %1 pay %1").arg(int(coWholeStay)).toStdString())
        << "the form once, its choice for the next";

    // A second press unmarks; the menu cancels the focused booking.
    QTest::mouseClick(markAll, Qt::LeftButton);
    EXPECT_EQ(markAll->text().toStdString(), "&Mark all");
    EXPECT_TRUE(form->SelectedNodes().isEmpty());
    QTreeView* grid = form->dxDBGrid1();
    QAbstractItemModel* model = grid->model();
    const QModelIndex group = model->index(0, 0);
    for (int row = 0; row < model->rowCount(group); ++row) {
        const QModelIndex index = model->index(row, 0, group);
        if (form->RowOf(grid, index) >= 0
            && form->XX()
                       .List()
                       ->ValueInRow(form->RowOf(grid, index),
                                    form->XX().List()->FieldIndex(QStringLiteral("ReservationConfLineNumber")))
                       .toInt()
                   == 41)
            grid->setCurrentIndex(index);
    }
    // Drops the question asked by PreCharge, so that the comparison below sees the cancel question
    // alone.
    Prompter.Messages.clear();
    // findChild sees only actions that the menu owns. An action made elsewhere and added to the
    // menu has another parent, so the menu's own list is searched as well.
    auto* cancel = form->PopupMenu1()->findChild<QAction*>(QStringLiteral("Cancelreservation1"));
    if (!cancel)
        for (QAction* action : form->PopupMenu1()->actions())
            if (action->objectName() == QLatin1String("Cancelreservation1"))
                cancel = action;
    ASSERT_TRUE(cancel);
    cancel->trigger();
    // The question names the reservation, 981, while the database check after it uses the line
    // number, 41. Both belong to the same booking.
    EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), "Do you wish to cancel reservation 981 ?");
    // Reads the stored row rather than the grid, so the cancellation must have reached the
    // database.
    EXPECT_EQ(Scalar("SELECT TableStatus FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 41"),
              int(rsCancelled));
    main.close();
}

// Enters a table through the dialog the button opens. The click does not return while the dialog
// is up, so a timer set beforehand does the typing from inside the dialog's event loop.
TEST_F(TablesOverviewForm, TablesOverviewTheNewButtonEntersATableThroughTheTableDialog)
{
    TTable table;
    TTablesForm form;
    ShowFixtureDay(form, table);
    // The dialog is driven once it is up: a taken number first, then a free one.
    int shown = 0;
    // A std::function rather than auto, because the lambda hands itself to the timer again. It
    // captures by reference, which holds because the runs take place while the test is still
    // inside the click below.
    std::function<void()> drive = [&] {
        TfrmTableChair* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<TfrmTableChair*>(window); candidate && candidate->isVisible())
                dialog = candidate;
        // The dialog may not be up yet, so the step tries again every 10 ms until a visible one is
        // found.
        if (!dialog) {
            QTimer::singleShot(10, drive);
            return;
        }
        ++shown;
        if (shown == 1)
            Keep(*dialog, QStringLiteral("TfrmTableChair"));
        if (shown == 1) {
            EXPECT_FALSE(dialog->btnOK1->isEnabled()) << "no number yet";
        }
        // Both fields are emptied before typing, since keyClicks adds to whatever text the dialog
        // already shows.
        dialog->edtTableNr->clear();
        dialog->EdTableName->clear();
        // Table 2 exists on the fixture, so the first round must be refused; 8 is free, so the
        // second is accepted.
        QTest::keyClicks(dialog->edtTableNr, shown == 1 ? QStringLiteral("2") : QStringLiteral("8"));
        QTest::keyClicks(dialog->EdTableName, QStringLiteral("Bar"));
        dialog->cbTableType->setCurrentIndex(dialog->cbTableType->findText(QStringLiteral("T")));
        EXPECT_TRUE(dialog->btnOK1->isEnabled());
        QTest::mouseClick(dialog->btnOK1, Qt::LeftButton);
        // Only the first round sets the timer again, for the dialog that returns after the
        // refusal. The accepted round ends the sequence, which leaves shown at 2.
        if (shown == 1)
            QTimer::singleShot(10, drive);
    };
    QTimer::singleShot(10, drive);
    Prompter.Messages.clear();
    QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("NewBitBtn")), Qt::LeftButton);
    EXPECT_EQ(shown, 2) << "a taken number asks again";
    // The whole list is compared, so the refusal must be the only message: the accepted table adds
    // none.
    EXPECT_EQ(Prompter.Messages,
              QStringList{"The typed TableNumber or Chairnumber already exists.\rPlease type another."});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ConferenceRooms WHERE Istable = 1 AND Number = 8"
                                    " AND Name = 'Bar'")),
              1);
    form.dxDBGrid1()->expandAll();
    // Four rows before and one new table make five; the form has reloaded without a call from the
    // test.
    EXPECT_EQ(form.dxDBGrid1()->model()->rowCount(form.dxDBGrid1()->model()->index(0, 0)), 5)
        << "the overview shows the new table";
}

TEST_F(TablesOverviewForm, OverviewLookTheNotePreviewShowsTheChosenNoteUnderEveryRowOfBothGrids)
{
    // Note pages 1 and 2 of the three bookings.
    for (int reference : {980, 981, 984})
        for (int page : {1, 2})
            db.Exec(QStringLiteral("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage,"
                                   " FK_HotelCustomerNumber, Text) VALUES (%1, 0, %2, 1, 'Page %2 of %1')")
                        .arg(reference)
                        .arg(page));
    TTable table;
    TTablesForm form;
    ShowFixtureDay(form, table);
    form.dxDBGrid1()->expandAll();
    QApplication::processEvents();
    // Every data row of both grids with the text under it, "-" for none.
    const auto shown = [&form] {
        QStringList rows;
        // Reads a field of the row that an index lies in. It passes the index's parent along, so
        // it works for the upper grid's rows inside a group and for the lower grid's top-level
        // rows alike.
        const auto field = [](const QModelIndex& AIndex, const char* AField) {
            const QAbstractItemModel* model = AIndex.model();
            for (int c = 0; c < model->columnCount(AIndex.parent()); ++c)
                if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String(AField))
                    return model->index(AIndex.row(), c, AIndex.parent()).data().toString();
            return QString();
        };
        const auto add = [&](const QModelIndex& AIndex) {
            const QString preview = form.PreviewOf(AIndex);
            // Gives each row as number, reservation and preview, for example "2/981=Page 2 of
            // 981". The booking without a table has an empty number and reads "/984=-" while no
            // note is shown.
            rows << field(AIndex, "Number") + QLatin1Char('/') + field(AIndex, "ReferenceNumber") + QLatin1Char('=')
                        + (preview.isEmpty() ? QStringLiteral("-") : preview);
        };
        QAbstractItemModel* upper = form.dxDBGrid1()->model();
        // The upper grid's rows come first, group by group, then those of the lower grid. The
        // expected lists rely on this order, and so does the later look at entry 2, the row of
        // booking 981.
        for (int g = 0; g < upper->rowCount(); ++g)
            for (int r = 0; r < upper->rowCount(upper->index(g, 0)); ++r)
                add(upper->index(r, 0, upper->index(g, 0)));
        QAbstractItemModel* lower = form.dxDBGrid2()->model();
        for (int r = 0; r < lower->rowCount(); ++r)
            add(lower->index(r, 0));
        return rows;
    };
    // The height of a grid's first data row, measured on a shown column.
    const auto rowHeight = [&form](QTreeView* AGrid) {
        QAbstractItemModel* model = AGrid->model();
        // The first data row of the upper grid is inside its first group, which must be open; in
        // the lower grid it is a top-level row.
        const QModelIndex parent = AGrid == form.dxDBGrid1() ? model->index(0, 0) : QModelIndex();
        int column = 0;
        // The rectangle of a hidden column is empty and would give a height of 0, so the first
        // column in view is measured.
        while (column < model->columnCount(parent) && AGrid->isColumnHidden(column))
            ++column;
        return AGrid->visualRect(model->index(0, column, parent)).height();
    };
    QList<QToolButton*> buttons;
    for (const char* name : {"sbNote1", "sbNote2", "sbNote3", "sbArrangementLines"}) {
        buttons << form.findChild<QToolButton*>(QLatin1String(name));
        // Stops at a missing button and names it, as the loops below use every pointer in the list
        // without looking.
        ASSERT_TRUE(buttons.last()) << name;
    }
    QStringList captions;
    for (QToolButton* button : buttons)
        captions << button->text() + QLatin1Char('|') + button->toolTip();
    EXPECT_EQ(captions,
              (QStringList{"N1|Show note 1", "N2|Show note 2", "N3|Show note 3", "Arr|Show arrangementlines"}));
    // Lists the pressed buttons by name, so one comparison shows both that the right button is
    // down and that no other is.
    const auto down = [&buttons] {
        QStringList names;
        for (QToolButton* button : buttons)
            if (button->isChecked())
                names << button->objectName();
        return names;
    };
    // Both heights are taken before any button is pressed and serve as the measure for "taller"
    // now and "back to normal" at the end.
    const int upperHeight = rowHeight(form.dxDBGrid1());
    const int lowerHeight = rowHeight(form.dxDBGrid2());
    // Table 1 and its chair, table 2 with booking 981, table 3; 984 has no table.
    const QStringList none{"1/=-", "1/=-", "2/981=-", "3/=-", "/984=-"};
    EXPECT_EQ(shown(), none);

    const QStringList secondPages{"1/=-", "1/=-", "2/981=Page 2 of 981", "3/=-", "/984=Page 2 of 984"};
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(down(), QStringList{"sbNote2"});
    EXPECT_EQ(shown(), secondPages);
    EXPECT_GT(rowHeight(form.dxDBGrid1()), upperHeight) << "a line under the row";
    EXPECT_GT(rowHeight(form.dxDBGrid2()), lowerHeight);
    Keep(form, QStringLiteral("TTablesForm-note-preview"));

    // Arr, then N2: only N2 is down.
    QTest::mouseClick(buttons[3], Qt::LeftButton);
    EXPECT_EQ(down(), QStringList{"sbArrangementLines"});
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(down(), QStringList{"sbNote2"});
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(down(), QStringList{"sbNote1"});
    EXPECT_EQ(shown()[2], QStringLiteral("2/981=Page 1 of 981"));
    // Puts N2 down again, so that the reload below has a chosen note to keep.
    QTest::mouseClick(buttons[1], Qt::LeftButton);

    // A reload keeps it.
    form.LoadData();
    // Opens the groups after the reload, because the height of a row inside a closed group cannot
    // be measured.
    form.dxDBGrid1()->expandAll();
    QApplication::processEvents();
    EXPECT_EQ(down(), QStringList{"sbNote2"});
    EXPECT_EQ(shown(), secondPages);
    EXPECT_GT(rowHeight(form.dxDBGrid1()), upperHeight);

    // Pressed again, all are up and the rows lose their line.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_TRUE(down().isEmpty());
    EXPECT_EQ(shown(), none);
    EXPECT_EQ(rowHeight(form.dxDBGrid1()), upperHeight);
    EXPECT_EQ(rowHeight(form.dxDBGrid2()), lowerHeight);
}

TEST_F(TablesOverviewForm, OverviewLookGroupRowsOpenAndCloseByAPressTheMenuAndTheTabletButtons)
{
    // A second table type gives a second group.
    db.Exec(QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Type, Text, HotelNumber,"
                           " ResourceType, SortNumber) VALUES (5, 'W', 'Window', 1, %1, 3)")
                .arg(int(htrtTable)));
    // Hall 305 belongs to the new type 5. The tests need two groups here, so that opening one can
    // be told apart from opening all.
    AddHall(305, 5, 5, 1, 0);
    // Gives one character per group from top to bottom, "+" for open and "-" for closed; "-+"
    // means only the second group is open.
    const auto opened = [](TTablesForm& AForm) {
        QString marks;
        QAbstractItemModel* model = AForm.dxDBGrid1()->model();
        for (int g = 0; g < model->rowCount(); ++g)
            marks += AForm.dxDBGrid1()->isExpanded(model->index(g, 0)) ? QLatin1Char('+') : QLatin1Char('-');
        return marks;
    };
    // A press on a group row's caption.
    const auto press = [](TTablesForm& AForm, int AGroup) {
        // Clicks at half the grid's width on the height of the group's row. That is well away from
        // the tree's own arrow at the left edge, so it is the press on the caption that has to
        // open or close the group.
        QTreeView* grid = AForm.dxDBGrid1();
        const QRect row = grid->visualRect(grid->model()->index(AGroup, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(grid->width() / 2, row.center().y()));
    };
    const auto menu = [](TTablesForm& AForm) {
        for (QAction* action : AForm.PopupMenu1()->actions())
            if (action->objectName() == QLatin1String("FullExpandCollapse1"))
                return action;
        // Both returns must have the same type for the lambda's result to be deduced, hence the
        // cast of the null pointer. The caller checks for it.
        return static_cast<QAction*>(nullptr);
    };
    TTable table;
    {
        TTablesForm form;
        ShowFixtureDay(form, table);
        ASSERT_EQ(form.dxDBGrid1()->model()->rowCount(), 2);
        form.dxDBGrid1()->collapseAll();
        press(form, 0);
        EXPECT_EQ(opened(form), QStringLiteral("+-"));
        EXPECT_EQ(form.dxDBGrid1()->currentIndex(), form.dxDBGrid1()->model()->index(0, 0));
        press(form, 0);
        EXPECT_EQ(opened(form), QStringLiteral("--")) << "a press on an open group closes it";
        press(form, 1);
        EXPECT_EQ(opened(form), QStringLiteral("-+"));

        QAction* full = menu(form);
        ASSERT_TRUE(full);
        EXPECT_EQ(full->text(), QStringLiteral("Full &Expand/Collapse"));
        // Starts from "-+", one group open and one closed. The first trigger must then open the
        // rest and give "++"; only the second, with all open, closes them.
        form.dxDBGrid1()->collapseAll();
        press(form, 1);
        full->trigger();
        EXPECT_EQ(opened(form), QStringLiteral("++")) << "not every group open: all open";
        full->trigger();
        EXPECT_EQ(opened(form), QStringLiteral("--")) << "every group open: all closed";
        // A reload fills the grid anew. The groups must stay closed as the user left them and not
        // fall back to open.
        form.LoadData();
        EXPECT_EQ(opened(form), QStringLiteral("--")) << "kept over a reload";
        EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("btnExpand"))->isHidden());
        EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("btnCollapse"))->isHidden());
    }

    // On a tablet terminal the two buttons open and close the whole grid.
    const QString terminal = GetLoginSMX()->Terminal();
    GetLoginSMX()->SetTerminal(QStringLiteral("TABLET-1"));
    db.Exec("INSERT INTO Terminals (Name, IsTablet, PaymentBarVisible, CalendarVisible) VALUES ('TABLET-1', 1, 1, 1)");
    // The terminal's row was written straight to the database, so the shared terminal data is read
    // again before the form is made.
    TTerminalFX::Shared().Refresh();
    TTablesForm form;
    ShowFixtureDay(form, table);
    auto* expand = form.findChild<QPushButton*>(QStringLiteral("btnExpand"));
    auto* collapse = form.findChild<QPushButton*>(QStringLiteral("btnCollapse"));
    ASSERT_TRUE(expand && collapse);
    EXPECT_TRUE(expand->isVisible());
    EXPECT_TRUE(collapse->isVisible());
    EXPECT_EQ(expand->text(), QStringLiteral("Expand All"));
    EXPECT_EQ(collapse->text(), QStringLiteral("Collapse All"));
    // No one pressed the zoom button: on a tablet terminal the form comes up zoomed by itself.
    EXPECT_TRUE(form.Zoomed());
    form.dxDBGrid1()->collapseAll();
    QTest::mouseClick(expand, Qt::LeftButton);
    EXPECT_EQ(opened(form), QStringLiteral("++"));
    QTest::mouseClick(collapse, Qt::LeftButton);
    EXPECT_EQ(opened(form), QStringLiteral("--"));
    Keep(form, QStringLiteral("TTablesForm-tablet"));
    // Undoes the three changes in turn: the name, the table and the shared data, which is
    // refreshed last so that it no longer holds the deleted tablet.
    GetLoginSMX()->SetTerminal(terminal);
    db.Exec("DELETE FROM Terminals");
    TTerminalFX::Shared().Refresh();
}

TEST_F(TablesOverviewForm, OverviewLookACutCellHintsItsWholeTextOncePerCell)
{
    TTable table;
    TTablesForm form;
    ShowFixtureDay(form, table);
    form.dxDBGrid1()->expandAll();
    QApplication::processEvents();
    // The name cell of booking 981 (table 2) above, of 984 below: "Lund" both.
    const auto column = [](QTreeView* AGrid, const char* AField) {
        for (int c = 0; c < AGrid->model()->columnCount(); ++c)
            if (AGrid->model()->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String(AField))
                return c;
        return -1;
    };
    // The same steps run on both grids; each finds its name column for itself, as the two need not
    // have the same column order.
    QTreeView* upper = form.dxDBGrid1();
    QTreeView* lower = form.dxDBGrid2();
    const int upperName = column(upper, "Name");
    const int lowerName = column(lower, "Name");
    const int upperNumber = column(upper, "Number");
    ASSERT_GE(upperName, 0);
    ASSERT_GE(lowerName, 0);
    const QModelIndex group = upper->model()->index(0, 0);
    // Found by the text in the name column, so the test does not depend on the row in which
    // booking 981 stands.
    QModelIndex booked;
    for (int r = 0; r < upper->model()->rowCount(group); ++r)
        if (upper->model()->index(r, upperName, group).data().toString() == QLatin1String("Lund"))
            booked = upper->model()->index(r, upperName, group);
    ASSERT_TRUE(booked.isValid());
    const QModelIndex unbooked = lower->model()->index(0, lowerName);
    const auto hover = [](QTreeView* AGrid, const QModelIndex& AIndex, int ADx = 0) {
        // Aims 2 pixels inside the cell's left edge. In a column 14 wide, that point and the one 4
        // further right, at 6, both lie in the same cell, which the check for a second hint relies
        // on.
        const QRect cell = AGrid->visualRect(AIndex);
        QTest::mouseMove(AGrid->viewport(), QPoint(cell.left() + 2 + ADx, cell.center().y()));
        QApplication::processEvents();
    };
    const auto hidden = [] {
        // A tooltip does not vanish at once on hideText, so the lambda waits until it is really
        // gone. Otherwise the old hint could be taken for a new one.
        QToolTip::hideText();
        return QTest::qWaitFor([] { return !QToolTip::isVisible(); });
    };

    // A name that fits shows no hint.
    upper->setColumnWidth(upperName, 200);
    hover(upper, booked);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(form.HintAt(upper, upper->visualRect(booked).center()), QString());

    // Cut: its whole text, once; moving inside the cell shows no second hint.
    upper->setColumnWidth(upperName, 14);
    // Visits the number cell first, so that the move to the name cell is an entry from another
    // cell and not a move within it.
    hover(upper, booked.siblingAtColumn(upperNumber));
    hover(upper, booked);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Lund"));
    ASSERT_TRUE(hidden());
    hover(upper, booked, 4);
    EXPECT_FALSE(QToolTip::isVisible()) << "no flicker within one cell";

    // Leaving the upper grid hides the hint.
    hover(upper, booked.siblingAtColumn(upperNumber));
    hover(upper, booked);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    // The event is sent by hand to the viewport, the widget that receives the grid's mouse events.
    // sendEvent does not take ownership, so an event on the stack is fine.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(upper->viewport(), &leave);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

    // The lower grid hints alike.
    lower->setColumnWidth(lowerName, 14);
    hover(lower, unbooked);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Lund"));
    ASSERT_TRUE(hidden());
}

TEST_F(TablesOverviewForm, OverviewLookTheZoomButtonEnlargesTheGridsAndTheToolbarAndBack)
{
    // With the search row the toolbar is 60 high.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShowSearchAvailableTables, true, 0));
    TTable table;
    TTablesForm form;
    ShowFixtureDay(form, table);
    form.dxDBGrid1()->expandAll();
    QApplication::processEvents();
    ASSERT_FALSE(form.Zoomed());
    auto* zoom = form.findChild<QPushButton*>(QStringLiteral("bbZoom"));
    auto* splitter = form.findChild<QSplitter*>(QStringLiteral("Splitter1"));
    auto* note = form.findChild<QToolButton*>(QStringLiteral("sbNote1"));
    auto* from = form.findChild<QTimeEdit*>(QStringLiteral("teFromTime"));
    ASSERT_TRUE(zoom && splitter && note && from);
    // The first shown cell of the first data row of each grid.
    const auto rowHeight = [](QTreeView* AGrid, bool AUpper) {
        QAbstractItemModel* model = AGrid->model();
        const QModelIndex parent = AUpper ? model->index(0, 0) : QModelIndex();
        int column = 0;
        while (column < model->columnCount(parent) && AGrid->isColumnHidden(column))
            ++column;
        return AGrid->visualRect(model->index(0, column, parent)).height();
    };
    // One measurement of everything the zoom changes. The values are filled in by position, in
    // look as well as in the two expected sets, so the fields' order must stay the same in all of
    // them.
    struct TLook {
        int Row;
        int PointSize;
        bool Bold;
        int Splitter;
        int Button;
        int Status;
        int Types;
        int Times;
    };
    // Measures anew at each call, so the same lambda serves before the zoom, after it and after
    // going back.
    const auto look = [&] {
        return TLook{rowHeight(form.dxDBGrid1(), true),
                     form.dxDBGrid1()->font().pointSize(),
                     form.dxDBGrid1()->font().bold(),
                     splitter->handleWidth(),
                     note->height(),
                     form.eStatus()->width(),
                     form.findChild<QWidget*>(QStringLiteral("cbTableTypes"))->width(),
                     from->width()};
    };
    // Compares field by field, so a failure names the measure that is off; the SCOPED_TRACE around
    // each call tells at which stage.
    const auto expect = [](const TLook& AIs, const TLook& AWanted) {
        EXPECT_EQ(AIs.Row, AWanted.Row);
        EXPECT_EQ(AIs.PointSize, AWanted.PointSize);
        EXPECT_EQ(AIs.Bold, AWanted.Bold);
        EXPECT_EQ(AIs.Splitter, AWanted.Splitter);
        EXPECT_EQ(AIs.Button, AWanted.Button);
        EXPECT_EQ(AIs.Status, AWanted.Status);
        EXPECT_EQ(AIs.Types, AWanted.Types);
        EXPECT_EQ(AIs.Times, AWanted.Times);
    };
    // In field order: rows grow from 18 to 36, the font from 9 to bold 12, the splitter from 8 to
    // 16, the note buttons from 21 to 30, the status field from 48 to 100, the types from 68 to
    // 100 and the times from 50 to 75.
    const TLook normal{18, 9, false, 8, 21, 48, 68, 50};
    const TLook zoomed{36, 12, true, 16, 30, 100, 100, 75};
    {
        SCOPED_TRACE("normal");
        expect(look(), normal);
        EXPECT_EQ(rowHeight(form.dxDBGrid2(), false), 18);
    }
    QTest::mouseClick(zoom, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.Zoomed());
    {
        SCOPED_TRACE("zoomed");
        expect(look(), zoomed);
        EXPECT_EQ(rowHeight(form.dxDBGrid2(), false), 36);
        EXPECT_EQ(note->width(), 30) << "square";
    }
    Keep(form, QStringLiteral("TTablesForm-zoomed"));
    QTest::mouseClick(zoom, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(form.Zoomed());
    {
        SCOPED_TRACE("back");
        // The same numbers as at the start, so zooming in and out must leave nothing behind.
        expect(look(), normal);
    }
}

TEST_F(TablesOverviewForm, SalesNoteTheOverviewsNoteButtonWritesTheDaysNoteWithoutColourOrProducts)
{
    // The note dialog as the program registers it, with the products area's colour frame.
    RegisterScreensForms();
    RegisterProductsForms();
    TTable table;
    TTablesForm form;
    ShowFixtureDay(form, table);
    int shown = 0;
    // Waits for the dialog and fills it in while the click on the note button is still running. It
    // uses EXPECT throughout: an ASSERT would leave the lambda early, with the dialog open and the
    // click waiting for it.
    std::function<void()> drive = [&] {
        TfrmSalesNote* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<TfrmSalesNote*>(window); candidate && candidate->isVisible())
                dialog = candidate;
        if (!dialog) {
            QTimer::singleShot(10, drive);
            return;
        }
        ++shown;
        Keep(*dialog, QStringLiteral("TfrmSalesNote-table-note"));
        EXPECT_EQ(dialog->lblSalesNote()->text(), QStringLiteral("Table note: "));
        QWidget* colours = dialog->frameSingleProductColor();
        EXPECT_TRUE(colours) << "the products area gives the dialog its colour frame";
        // Passes for a null frame, which the line above has already reported, so that isHidden is
        // not called on it and the dialog still gets closed.
        EXPECT_TRUE(!colours || colours->isHidden()) << "the table note has no colour";
        EXPECT_TRUE(dialog->btnClearColor()->isHidden());
        EXPECT_EQ(dialog->ProductPanel()->width(), 1) << "no product buttons";
        EXPECT_EQ(dialog->pnlPeriod(), nullptr);
        // A click into the text area, as a user would make, before the typing starts.
        QTest::mouseClick(dialog->Memo()->viewport(), Qt::LeftButton);
        QTest::keyClicks(dialog->Memo(), QStringLiteral("Window tables for the anniversary"));
        QTest::mouseClick(dialog->bbOk(), Qt::LeftButton);
    };
    QTimer::singleShot(10, drive);
    auto* note = form.findChild<QPushButton*>(QStringLiteral("sbTableNote"));
    ASSERT_TRUE(note);
    QTest::mouseClick(note, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    // The note is looked for in two places: the label on the form and the data behind it.
    EXPECT_EQ(form.lblTableNote()->text(), QStringLiteral("Window tables for the anniversary"));
    EXPECT_EQ(form.XX().TableNote(), QStringLiteral("Window tables for the anniversary"));
}

TEST_F(TablesOverviewForm, TablesOverviewCopyingToAPeriodShowsTheDaysInTheFormsProgressWindow)
{
    TTable table;
    TTablesForm form;
    ShowFixtureDay(form, table);
    // Each day is sampled as it is copied: the bar stands at the days before it.
    QStringList seen;
    // Copies 1 March up to the 4th. The callback runs once for each target day, while the copying
    // is still going on, which is the only time the progress window can be seen at work.
    form.XX().CopyTables(QDate(2026, 3, 1), QDate(2026, 3, 4), false, true, [&](const QDate& ADay) {
        auto* splash = form.findChild<TOrvantaSplash*>();
        ASSERT_TRUE(splash);
        // Builds entries such as "3 1/3 1 Copying Tables...": day 3, position 1 of 3, window
        // visible. The day copied from is not among them, so three days are counted.
        seen << QStringLiteral("%1 %2/%3 %4 %5")
                    .arg(ADay.day())
                    .arg(splash->CurrentPosition())
                    .arg(splash->MaxPosition())
                    .arg(splash->isVisible())
                    .arg(splash->Caption());
    });
    EXPECT_EQ(seen,
              (QStringList{"2 0/3 1 Copying Tables...", "3 1/3 1 Copying Tables...", "4 2/3 1 Copying Tables..."}));
    // The window remains a child of the form after the copying; it is hidden and emptied rather
    // than deleted.
    auto* splash = form.findChild<TOrvantaSplash*>();
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->isVisible()) << "closed at the end";
    EXPECT_TRUE(splash->CurrentItem().isEmpty()) << "and cleared";
    auto* caption = splash->findChild<QLabel*>(QStringLiteral("SplashPanelCaption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->palette().color(QPalette::Window), QColor(0xC0, 0x00, 0x79));
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(TablesOverviewForm, TablesOverviewThePickerOfOpenTablesHandsTheChosenOneToTheTableDialog)
{
    AddLine(45, 985, 304, "20260301", "20:15", "20260301", "21:00");
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 5 WHERE ReservationConfLineNumber = 45");
    TTable table;
    TTablesForm form;
    form.SetTableController(&table);
    form.XX().SetDay(QDate(2026, 3, 1));
    form.XX().SetStatusText(QStringLiteral("CGPTWI"));
    form.LoadData();
    const QList<TOpenTableChair> open = form.XX().OpenTableChairs();
    QStringList listed;
    for (const TOpenTableChair& row : open)
        listed << row.TableNr + QLatin1Char('/') + row.ChairNr + QLatin1Char(' ')
                      + row.Start.toString(QStringLiteral("yyyyMMdd HH:mm"));
    EXPECT_EQ(listed, (QStringList{"1/ 20260301 19:00", "1/1 20260301 20:15"})) << "the in-house table and chair";

    TfrmTableChair dialog(&form);
    dialog.XX().TableDate = QDate(2026, 3, 1);
    dialog.XX().OpenTables = open;
    // Prepare comes after the fields of XX are set: whether the numbers may be picked depends on
    // them, as the second dialog with Editing shows.
    dialog.Prepare();
    EXPECT_FALSE(dialog.btnOpenTC->isHidden()) << "a new table's numbers may be picked";
    TfrmOpenTC* picker = TfrmTableChair::Picker();
    ASSERT_TRUE(picker);
    {
        // A second dialog in its own block, for changing table 2. It is gone before the first one
        // is shown, and the picker is the same object for both.
        TfrmTableChair change(&form);
        change.XX().TableDate = QDate(2026, 3, 1);
        change.XX().Editing = true;
        change.XX().TableNumberID = 302;
        change.Prepare();
        EXPECT_TRUE(change.btnOpenTC->isHidden()) << "a changed table keeps its numbers";
        EXPECT_EQ(TfrmTableChair::Picker(), picker) << "one picker for the program";
    }
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus, and with it the Tab and Space steps, works only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    enum TAct { actOk, actOkNothingChosen, actDoubleClick, actEnter, actEscape };
    // One way of leaving the picker and what the dialog's two fields must hold afterwards. Row is
    // the line chosen in the picker, with -1 for none.
    struct TCase {
        const char* What;
        bool ByKey; // the dialog's button reached by Tab and pressed by Space, else clicked
        TAct Act;
        int Row;
        QString Table; // the dialog's edits afterwards
        QString Chair;
    };
    const TCase cases[] = {
        {"OK on the chair", false, actOk, 1, "1", "1"},
        {"a double click on the table", true, actDoubleClick, 0, "1", ""},
        {"Enter on the chair", true, actEnter, 1, "1", "1"},
        {"OK with nothing chosen empties both", false, actOkNothingChosen, -1, "", ""},
        {"Escape changes nothing", true, actEscape, 1, "7", "9"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Every case starts from 7 and 9, numbers that no line of the picker holds. "7" and "9"
        // after Escape thus mean untouched, and empty fields after OK without a choice mean they
        // were really cleared.
        dialog.edtTableNr->setText(QStringLiteral("7"));
        dialog.edtChairNr->setText(QStringLiteral("9"));
        bool driven = false;
        // Runs while the press on the dialog's button is still waiting for the picker, so the
        // references to c, driven and drive itself remain valid.
        std::function<void()> drive = [&] {
            if (!picker->isVisible()) {
                QTimer::singleShot(10, drive);
                return;
            }
            // Checked after the press: if the picker never came up, the fields alone might still
            // hold the values expected for Escape.
            driven = true;
            EXPECT_EQ(picker->lvOpenTC->topLevelItemCount(), 2);
            if (c.Row >= 0)
                picker->lvOpenTC->setCurrentItem(picker->lvOpenTC->topLevelItem(c.Row));
            else
                picker->lvOpenTC->clearSelection();
            // Null when nothing is to be chosen. Only the double click uses it, and its case names
            // row 0.
            QTreeWidgetItem* item = c.Row >= 0 ? picker->lvOpenTC->topLevelItem(c.Row) : nullptr;
            switch (c.Act) {
            case actOk:
            case actOkNothingChosen:
                QTest::mouseClick(picker->btnOk, Qt::LeftButton);
                break;
            case actDoubleClick:
                DoubleClick(picker->lvOpenTC->viewport(), picker->lvOpenTC->visualItemRect(item).center());
                break;
            case actEnter:
                QTest::keyClick(picker->lvOpenTC, Qt::Key_Return);
                break;
            case actEscape:
                QTest::keyClick(picker, Qt::Key_Escape);
                break;
            }
        };
        QTimer::singleShot(10, drive);
        if (c.ByKey) {
            // Tab from the table number to the button, then Space.
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            dialog.edtTableNr->setFocus();
            // Tabs from field to field until the button has the focus. The limit of 20 ends the
            // loop if the button cannot be reached, and the check after it then fails.
            for (int tab = 0; tab < 20 && QApplication::focusWidget() != dialog.btnOpenTC; ++tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), dialog.btnOpenTC);
            QTest::keyClick(dialog.btnOpenTC, Qt::Key_Space);
        } else {
            QTest::mouseClick(dialog.btnOpenTC, Qt::LeftButton);
        }
        EXPECT_TRUE(driven);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(dialog.edtTableNr->text(), c.Table);
        EXPECT_EQ(dialog.edtChairNr->text(), c.Chair);
    }
    // Filled and shown directly, without a dialog waiting for it, only to take its picture. It is
    // closed and not deleted, since the picker is shared by all table dialogs.
    picker->SetOpenTables(open);
    picker->resize(420, 300);
    picker->show();
    QApplication::processEvents();
    Keep(*picker, QStringLiteral("TfrmOpenTC"));
    picker->close();
}

} // namespace vendrix
