// The tables overview's drags as the window takes them: a row's drag data from its
// grid carried over a table, a chair, the lower grid, the status legend and the
// main window's calendar, with what each target accepts while dragging and what
// the drop does to the bookings.

#include "FolioTaskFakes.h"
#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "TablesMainWindow.h"
#include "folio/screens/RegisterScreens.h"
#include "restaurant/Table.h"
#include "restaurant/ui/RegisterRestaurantForms.h"
#include "shell/CalendarPanel.h"

#include <QApplication>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeView>

#include <memory>

namespace vendrix {

namespace {

class TableDrags : public TRestaurantTest {
protected:
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        RegisterScreens();
        RegisterRestaurantForms();
        AddLine(40, 980, 301, "20260301", "19:00", "20260301", "21:00");
        AddLine(41, 981, 302, "20260301", "19:00", "20260301", "21:00");
        AddLine(44, 984, 0, "20260301", "18:30", "20260301", "20:00");
        db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 4 WHERE ReservationConfLineNumber IN (40, 44)");
        db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 5 WHERE ReservationConfLineNumber = 41");
        // The head of reservation 980 gets the same status as its only line, 40, so that the
        // legend test can see the head change together with the line.
        db.Exec("UPDATE Reservations SET Status = 4 WHERE ReferenceNumber = 980");
    }

    void Open(TTablesForm& AForm)
    {
        // The form gets a bare pointer while the fixture keeps ownership. Each form is a local of
        // its test, so it is destroyed before this member is.
        Tables = std::make_unique<TTable>();
        AForm.SetTableController(Tables.get());
        AForm.XX().SetDay(QDate(2026, 3, 1));
        AForm.eStatus()->setText(QStringLiteral("CGPTWI"));
        // The drags aim at pixel positions, so the form needs a real size and must be shown before
        // any row has a rectangle to aim at.
        AForm.resize(1200, 700);
        AForm.show();
        Reload(AForm);
    }
    static void Reload(TTablesForm& AForm)
    {
        AForm.LoadData();
        // Rows under a collapsed parent have an empty visualRect, so the tree is opened after each
        // load. Processing events then lets the pending layout finish.
        AForm.dxDBGrid1()->expandAll();
        QApplication::processEvents();
    }
    // The index of the grid's row whose list field AField is AValue (chair 0 for
    // the upper grid's tables unless asked).
    static QModelIndex Find(TTablesForm& AForm, QTreeView* AGrid, const char* AField, int AValue, int AChair = 0)
    {
        TRowSet* list = AGrid == AForm.dxDBGrid1() ? AForm.XX().List() : AForm.XX().ListNotAllocated();
        QAbstractItemModel* model = AGrid->model();
        // The walk goes level by level. The invalid index stands for the root, and each row found
        // is queued so that its own children are searched later.
        QList<QModelIndex> pending{QModelIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeFirst();
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex index = model->index(r, 0, parent);
                pending << index;
                // A negative row means that no list record stands behind the index. It is skipped
                // as a match, but its children are already queued and still get searched.
                const int row = AForm.RowOf(AGrid, index);
                if (row < 0)
                    continue;
                const auto value = [&](const char* AName) {
                    return list->ValueInRow(row, list->FieldIndex(QLatin1String(AName))).toInt();
                };
                // A table and its chairs can share a table id, so the upper grid must match the
                // chair as well: 304 with chair 1 finds the chair's row, 304 with chair 0 the
                // table's own. The lower grid ignores AChair.
                if (value(AField) == AValue && (AGrid != AForm.dxDBGrid1() || value("ChairNumber") == AChair))
                    return index;
            }
        }
        return {};
    }
    // The rows picked in the source grid as a person presses them, and their drag
    // data as the grid makes it when the drag starts.
    static std::unique_ptr<QMimeData> Pick(QTreeView* AGrid, const QList<QModelIndex>& ARows)
    {
        // Without clearing, the row picked by an earlier case would travel along in the new drag
        // data.
        AGrid->selectionModel()->clearSelection();
        for (const QModelIndex& index : ARows)
            AGrid->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current row without touching the selection, so several picked rows
        // stay picked. ARows must not be empty, because its first entry is read here.
        AGrid->selectionModel()->setCurrentIndex(ARows.first(), QItemSelectionModel::NoUpdate);
        // The model hands over a new object that the caller must delete, hence the unique_ptr.
        return std::unique_ptr<QMimeData>(AGrid->model()->mimeData(AGrid->selectionModel()->selectedIndexes()));
    }
    // Carries the data over the target to APos: whether it is taken there while
    // dragging, and when it is, the drop and the work it leaves for afterwards.
    static bool Drag(const QMimeData* AData, QWidget* ATarget, const QPoint& APos)
    {
        // Qt passes moves and drops on to the widget that accepted the enter event, so the enter
        // has to be sent first.
        QDragEnterEvent enter(APos, Qt::CopyAction, AData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ATarget, &enter);
        QDragMoveEvent move(APos, Qt::CopyAction, AData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ATarget, &move);
        // A refused move ends the drag without a drop, as it would under a real mouse. False
        // therefore means refused either while hovering or at the drop itself.
        if (!move.isAccepted())
            return false;
        QDropEvent drop(QPointF(APos), Qt::CopyAction, AData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ATarget, &drop);
        // Work the drop has queued runs here, so callers can check the database and the load count
        // as soon as Drag returns.
        QApplication::processEvents();
        return drop.isAccepted();
    }
    // visualRect is in viewport coordinates, so the point is only right for events sent to the
    // grid's viewport.
    static QPoint At(QTreeView* AGrid, const QModelIndex& AIndex) { return AGrid->visualRect(AIndex).center(); }
    int LineInt(int ALine, const char* AColumn)
    {
        // A column name cannot be bound as a value, so it is written into the SQL text. The tests
        // pass literals only.
        return Scalar(QStringLiteral("SELECT %1 FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %2")
                          .arg(QLatin1String(AColumn))
                          .arg(ALine));
    }

    TMessageRecorder Prompter;
    // Stays null until Open is called. The calendar test never calls it, since there the main
    // window supplies the form.
    std::unique_ptr<TTable> Tables;
};

} // namespace

TEST_F(TableDrags, TableMovesRowsDraggedOntoTablesAndTheLowerGrid)
{
    TTablesForm form;
    Open(form);
    QTreeView* upper = form.dxDBGrid1();
    QTreeView* lower = form.dxDBGrid2();
    struct TCase {
        const char* What;
        bool FromLower;
        int Line;   // the dragged booking
        int Target; // the table id under the mouse; 0 the lower grid
        int Chair;
        bool Taken;
        int TableAfter;
    };
    const TCase cases[] = {
        {"onto a chair", false, 40, 304, 1, false, 301},
        {"in house, to the lower grid", false, 41, 0, 0, false, 302},
        {"the lower grid onto itself", true, 44, 0, 0, false, 0},
        {"onto a free table", false, 40, 303, 0, true, 303},
        {"to the lower grid", false, 40, 0, 0, true, 0},
        {"from the lower grid onto a table", true, 44, 301, 0, true, 301},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QTreeView* source = c.FromLower ? lower : upper;
        // Looked up afresh for each case, because the reload after a move can make earlier indexes
        // invalid.
        const QModelIndex from = Find(form, source, "ReservationConfLineNumber", c.Line);
        ASSERT_TRUE(from.isValid());
        std::unique_ptr<QMimeData> data = Pick(source, {from});
        const int loads = form.XX().LoadCount();
        bool taken = false;
        if (c.Target == 0) {
            taken = Drag(data.get(), lower->viewport(), lower->viewport()->rect().center());
        } else {
            const QModelIndex to = Find(form, upper, "ConferenceRoomNumber", c.Target, c.Chair);
            ASSERT_TRUE(to.isValid());
            taken = Drag(data.get(), upper->viewport(), At(upper, to));
        }
        EXPECT_EQ(taken, c.Taken);
        EXPECT_EQ(LineInt(c.Line, "ConferenceRoomNumber"), c.TableAfter);
        EXPECT_EQ(form.XX().LoadCount(), loads + (c.Taken ? 1 : 0)) << "a move reloads the overview";
        // A TableAfter of 0 means the booking must now be found in the lower grid, any other value
        // in the upper one.
        EXPECT_EQ(Find(form, c.TableAfter ? upper : lower, "ReservationConfLineNumber", c.Line).isValid(), true)
            << "the grids show the booking where it went";
        EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
        // A reload may leave the tree collapsed, and the next case needs visible rows to aim at.
        upper->expandAll();
    }
    // Drag data of anything else is taken nowhere.
    QMimeData text;
    // The text is the number of a real booking line and table 303 is free again by now, so the
    // refusal can only come from the kind of data.
    text.setText(QStringLiteral("40"));
    EXPECT_FALSE(Drag(&text, upper->viewport(), At(upper, Find(form, upper, "ConferenceRoomNumber", 303))));
}

TEST_F(TableDrags, TableStatusRowsDraggedOntoTheLegend)
{
    TTablesForm form;
    Open(form);
    QTreeView* upper = form.dxDBGrid1();
    const QString lines = QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine");
    const int before = Scalar(lines);
    struct TCase {
        const char* What;
        int Table; // the dragged row's table id (chair 0)
        const char* Target;
        bool Taken;
        const char* Messages;
        int Line; // a booking line and its status after; 0 none
        int StatusAfter;
    };
    const TCase cases[] = {
        {"a tentative booking onto out of house", 301, "lblOutOfHouse", false, "", 40, rsTentative},
        {"an in-house booking onto out of house", 302, "imgOutOfHouse", true,
         "You should open the folio and check it out", 41, rsInhouse},
        {"an in-house booking onto confirmed", 302, "lblConfirmed", false, "", 41, rsInhouse},
        {"a tentative booking onto the confirmed image", 301, "imgConfirmed", true, "", 40, rsConfirmed},
        {"a free table on a past day", 303, "lblProvisional", true, "You can not book in the past!", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Line == 0) {
            // Today moves to 2 March while the form still shows 1 March, which makes the shown day
            // a past one. The change lasts for the rest of the form's life, so this case must stay
            // last.
            form.XX().Today = [] { return QDate(2026, 3, 2); };
            Reload(form);
        }
        auto* target = form.findChild<QLabel*>(QLatin1String(c.Target));
        ASSERT_TRUE(target);
        std::unique_ptr<QMimeData> data = Pick(upper, {Find(form, upper, "ConferenceRoomNumber", c.Table)});
        // Cleared right before the drag, so that the comparison sees this case's messages alone.
        Prompter.Messages.clear();
        EXPECT_EQ(Drag(data.get(), target, target->rect().center()), c.Taken);
        EXPECT_EQ(Prompter.Messages.join(QLatin1Char('|')).toStdString(), c.Messages);
        if (c.Line) {
            EXPECT_EQ(LineInt(c.Line, "TableStatus"), c.StatusAfter);
        }
        Reload(form);
    }
    // The past-day drop is accepted by the label but must add no booking line, so the count equals
    // the one taken at the start.
    EXPECT_EQ(Scalar(lines), before) << "nothing booked in the past";
    EXPECT_EQ(Scalar("SELECT Status FROM Reservations WHERE ReferenceNumber = 980 AND GuestNumber = 0"),
              int(rsConfirmed))
        << "the only line's head follows";
}

TEST_F(TableDrags, TableMovesTwoRowsDraggedOntoTheCalendarMoveToThatDay)
{
    for (const auto& [id, number] : std::initializer_list<std::pair<int, int>>{{401, 1}, {403, 3}})
        AddHall(id, number, 3, 1, 0, QDate(2026, 3, 5));
    db.Exec("UPDATE ReservationConferenceLine SET ConferenceRoomNumber = 303, TableStatus = 0"
            " WHERE ReservationConfLineNumber = 41");
    TTablesMainWindow main;
    TTablesForm* form = main.PressTables();
    ASSERT_TRUE(form);
    form->dxDBGrid1()->expandAll();
    QTreeView* upper = form->dxDBGrid1();
    std::unique_ptr<QMimeData> data = Pick(upper, {Find(*form, upper, "ReservationConfLineNumber", 40),
                                                   Find(*form, upper, "ReservationConfLineNumber", 41)});
    THolidayCalendar* calendar = main.pnlCalendar->MonthCalendar1;
    QPoint day;
    // Searches the calendar in steps of 3 pixels until a point lies on 5 March. QPoint(0, 0)
    // counts as null, so a hit in the very corner would not stop the search, and the next point
    // would be tried.
    for (int y = 0; y < calendar->height() && day.isNull(); y += 3)
        for (int x = 0; x < calendar->width() && day.isNull(); x += 3)
            if (main.pnlCalendar->DateUnderMouse(QPoint(x, y)) == QDate(2026, 3, 5))
                day = QPoint(x, y);
    ASSERT_FALSE(day.isNull());
    const int loads = form->XX().LoadCount();
    EXPECT_TRUE(Drag(data.get(), calendar, day));
    EXPECT_EQ(form->XX().LoadCount(), loads + 1) << "one reload for both rows";
    for (const auto& [line, table] : std::initializer_list<std::pair<int, int>>{{40, 401}, {41, 403}}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(LineInt(line, "ConferenceRoomNumber"), table);
        // The date is stored as text in year, month, day order, and trimmed drops any padding
        // before the comparison.
        EXPECT_EQ(Value(QStringLiteral("SELECT ArrivalDate FROM ReservationConferenceLine WHERE "
                                       "ReservationConfLineNumber = %1")
                            .arg(line))
                      .toString()
                      .trimmed(),
                  QStringLiteral("20260305"));
    }
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    main.close();
}

} // namespace vendrix
