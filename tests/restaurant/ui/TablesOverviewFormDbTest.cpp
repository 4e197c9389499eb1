// The tables overview as a person sees it, on the restaurant's fixture day: the
// window the registry opens with its group captions and its picture, its layout
// kept in the user's settings, and the main window's Tables button that opens one
// overview and brings it forward on a second press.

#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "core/ui/FormRegistry.h"
#include "folio/client/FolioCX.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/VendrixGuiModule.h"
#include "restaurant/Table.h"
#include "restaurant/ui/RegisterRestaurantForms.h"
#include "restaurant/ui/TablesForm.h"
#include "session/PrivateFolders.h"
#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QTreeView>

namespace vendrix {

namespace {

class TTablesMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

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

    static void Keep(QWidget& AForm, const QString& AName)
    {
        const QString folder = QStringLiteral(RESTAURANT_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }
    static QStringList GroupCaptions(TTablesForm& AForm)
    {
        QStringList captions;
        auto* model = static_cast<QStandardItemModel*>(AForm.dxDBGrid1()->model());
        for (int row = 0; row < model->rowCount(); ++row)
            captions << model->item(row, 0)->text();
        return captions;
    }

    TMessageRecorder Prompter;
};

} // namespace

TEST_F(TablesOverviewForm, TablesOverviewTheRegisteredWindowShowsTheDayWithItsGroupCaptions)
{
    std::unique_ptr<QWidget> window(TFormRegistry::Create(QStringLiteral("TTablesForm")));
    auto* form = qobject_cast<TTablesForm*>(window.get());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Open table/chair"));
    form->XX().SetDay(QDate(2026, 3, 1));
    form->LoadData();
    // Recounted from the lines: 2 + 1 and 4 + 1 guests, no folio open.
    EXPECT_EQ(GroupCaptions(*form), QStringList{"T. Balance: 0. Pax: 8. Open: 0"});
    form->dxDBGrid1()->expandAll();
    EXPECT_EQ(form->dxDBGrid1()->model()->rowCount(form->dxDBGrid1()->model()->index(0, 0)), 4);
    EXPECT_EQ(form->dxDBGrid2()->model()->rowCount(), 1) << "the booking without a table";
    form->resize(1200, 640);
    form->show();
    QApplication::processEvents();
    Keep(*form, QStringLiteral("TTablesForm"));
}

TEST_F(TablesOverviewForm, TablesOverviewTheLayoutRoundTripsThroughTheSettings)
{
    TTable table;
    TIniText settings;
    const QString key = QStringLiteral("TTableChairSearchresultFormNew");
    int nameColumn = -1;
    {
        TLayoutTablesForm form;
        form.SetTableController(&table);
        form.XX().SetDay(QDate(2026, 3, 1));
        form.LoadData();
        QAbstractItemModel* model = form.dxDBGrid1()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("Name"))
                nameColumn = c;
        ASSERT_GE(nameColumn, 0);
        form.SetZoomed(true);
        form.dxDBGrid1()->setColumnWidth(nameColumn, 222);
        form.SaveProperties(settings, key);
    }
    TLayoutTablesForm again;
    again.SetTableController(&table);
    again.XX().SetDay(QDate(2026, 3, 1));
    again.LoadData();
    EXPECT_FALSE(again.Zoomed());
    again.ReadProperties(settings, key);
    EXPECT_TRUE(again.Zoomed());
    EXPECT_EQ(again.dxDBGrid1()->columnWidth(nameColumn), 222);
}

TEST_F(TablesOverviewForm, TablesOverviewTheMainWindowsTablesButtonOpensOneOverview)
{
    TPrivateFolders folders;
    auto gui = std::make_unique<TVendrixGuiModule>();
    TTablesMainForm main;
    main.resize(1366, 768);
    main.show();
    QApplication::processEvents();
    auto* tables = main.findChild<QAction*>(QStringLiteral("ActionTables"));
    ASSERT_TRUE(tables);
    tables->trigger();
    QApplication::processEvents();
    TTablesForm* form = main.TablesForm();
    ASSERT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->MonthCalendar()->Date(), QDate(2026, 3, 1)) << "the calendar's day";
    EXPECT_EQ(GroupCaptions(*form), QStringList{"T. Balance: 0. Pax: 8. Open: 0"});
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isMaximized());

    // Another window comes in front; the second press brings the overview back.
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* area = main.findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    area->addSubWindow(other)->show();
    area->setActiveSubWindow(area->subWindowList().last());
    tables->trigger();
    QApplication::processEvents();
    EXPECT_EQ(main.TablesForm(), form);
    int overviews = 0;
    for (QMdiSubWindow* window : area->subWindowList())
        overviews += qobject_cast<TTablesForm*>(window->widget()) ? 1 : 0;
    EXPECT_EQ(overviews, 1);
    EXPECT_EQ(area->activeSubWindow(), sub);
    Keep(main, QStringLiteral("MainWindowTables"));
    main.close();
}

} // namespace vendrix
