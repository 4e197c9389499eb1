// The calendar note and the to-do list as the cashier reaches them on the sample
// hotel's till: "Add Note" in the calendar's menu opens the day's note, the text
// typed there is stored as the day's RTF note by "Save/Close"; the top bar's
// "Todo" opens the one to-do list, maximised, on the calendar's date.

#include "SaleRoadSale.h"

#include "controls/ui/HolidayCalendar.h"
#include "core/RtfBridge.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "customers/followup/ui/NewFollowupForm.h"
#include "customers/ui/CalenderNoteFormNew.h"
#include "forms/FrameCalendardInfo.h"
#include "settings/HotelSetupTX.h"
#include "shell/CalendarPanel.h"

#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace vendrix {

namespace {

class CalendarNoteRoad : public SaleRoadSale {
protected:
    void BeforeTheTillStarts() override
    {
        for (int customer : {0, sample.HotelCustomerNumber, sample.HotelNumber}) {
            THotelSetupTX::SetSettingBool(hsIncludeFollowUp, true, customer);
            THotelSetupTX::SetSettingBool(hsTodoShowNumberOfTodos, true, customer);
        }
        // One shared task of the cashier due on the business day.
        db.Exec(QStringLiteral("INSERT INTO FollowUp (Type, State, Date, HotelNumber, Note, Priority, CreatedBy)"
                               " VALUES (3, 1, '%1', %2, 'Call the florist', 5, %3)")
                    .arg(db.Dialect().DateTimeParam(THotelSetupTX::SystemDateGet().startOfDay()).toString())
                    .arg(sample.HotelNumber)
                    .arg(sample.UserIDNumber));
        db.Exec(QStringLiteral("INSERT INTO PersonalFollowUpXTab (FollowUpNumber, UserIDNumber)"
                               " SELECT MAX(FollowUpNumber), %1 FROM FollowUp")
                    .arg(sample.UserIDNumber));
    }
    // The calendar stands beside the report windows (here the settlement's), not
    // beside the folio.
    TCalendarPanel* ShownCalendar()
    {
        Till()->SetEnviroment(ccftSettlement);
        QApplication::processEvents();
        return Till()->pnlCalendar;
    }
};

} // namespace

TEST_P(CalendarNoteRoad, AddNoteStoresTheTypedNoteOfTheCalendarsDay)
{
    TCalendarPanel* panel = ShownCalendar();
    ASSERT_TRUE(panel && panel->MonthCalendar1->isVisible());
    const QDate day = panel->GetDate();
    QWidget* calendar = panel->MonthCalendar1;
    // The calendar's own menu, opened by the right button, runs its own loop: a
    // timer looks until the menu shows and then chooses "Add Note" in it.
    QMenu* menu = panel->PopupMenuCalenderNotes;
    QTimer watch;
    QElapsedTimer shown;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!menu->isVisible()) {
            shown.invalidate();
            return;
        }
        if (!shown.isValid())
            shown.start();
        if (GetParam() == byKeys) {
            watch.stop();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        } else if (shown.elapsed() > QApplication::doubleClickInterval()) {
            // A release right after the menu opened is taken as the opening click's.
            watch.stop();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(panel->AddNote1).center());
        }
    });
    watch.start();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, calendar->rect().center(),
                                calendar->mapToGlobal(calendar->rect().center()));
    QApplication::sendEvent(calendar, &menuEvent);
    TFormCalenderNoteNew* note = OpenedWindow<TFormCalenderNoteNew>("Add Note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Date().date(), day);
    // On a holiday the new note starts with the holiday's name; the typed text follows it.
    const QString prefilled = note->Editor()->toPlainText();
    note->Editor()->setFocus();
    QTest::keyClicks(note->Editor(), QStringLiteral("Flowers for the lobby"));
    Picture(QStringLiteral("1-calendar-note"), note);
    Click(note->bbSaveClose);
    EXPECT_TRUE(QTest::qWaitFor([&] { return TCalendarNoteFX::ExistsNote(0, day.startOfDay()); }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    QTextDocument stored;
    ASSERT_TRUE(TRtfBridge::Read(TCalendarNoteFX::GetNote(0, day.startOfDay()), stored).Ok);
    EXPECT_EQ(stored.toPlainText(), prefilled + QStringLiteral("Flowers for the lobby"));
}

TEST_P(CalendarNoteRoad, TheTodoButtonOpensTheOneToDoListMaximisedOnTheCalendarsDate)
{
    TCalendarPanel* calendar = ShownCalendar();
    ASSERT_TRUE(calendar->isVisible());
    ASSERT_TRUE(Till()->ActionTodo);
    Till()->ActionTodo->trigger();
    TNewFollowupForm* list = OpenedWindow<TNewFollowupForm>("the Todo button");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ShowDate(), calendar->GetDate());
    EXPECT_TRUE(list->windowTitle().startsWith(QStringLiteral("Todo - [Updated: ")))
        << list->windowTitle().toStdString();
    EXPECT_TRUE(Till()->MdiArea()->activeSubWindow()->isMaximized());
    Picture(QStringLiteral("2-todo-list"), list);
    Till()->ActionTodo->trigger();
    EXPECT_EQ(OpenedWindow<TNewFollowupForm>("the Todo button again"), list) << "one list";
    EXPECT_EQ(Till()->MdiArea()->subWindowList().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, CalendarNoteRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
