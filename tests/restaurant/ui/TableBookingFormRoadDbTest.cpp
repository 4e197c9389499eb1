// The table booking form as a person reaches it: the main window's Tables button
// opens the overview, a double-click on a free table opens the booking form as a
// maximised window, the name is typed and "OK" books the table and reloads the
// overview; "&Cancel" books nothing and leaves the overview as it was. A table
// number the day does not have opens the table picker, whose chosen row books its
// table. The form's picture lands in <build>/tests/restaurant/ui/pictures/ for a
// person to look at.

#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "TablesMainWindow.h"
#include "conference/ui/FormSelectConfRoom.h"
#include "conference/ui/RegisterConferenceForms.h"
#include "controls/ui/ExtendedStringGrid.h"
#include "core/Dialog.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "data/sets/BasicClient.h"
#include "customers/card/ui/CustomerTypeSelectForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/VendrixGuiModule.h"
#include "restaurant/ui/NewTableBookForm.h"
#include "restaurant/ui/RegisterRestaurantForms.h"
#include "restaurant/ui/TablesForm.h"
#include "session/LoginSMX.h"
#include "session/PrivateFolders.h"
#include "settings/HotelSetupTX.h"
#include "shell/mainwindow/MainForm.h"
#include "support/MouseDoubleClick.h"
#include "session/LeaseTables.h"
#include "types/FollowUpTypes.h"
#include "wares/ui/RegisterWaresForms.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QRadioButton>
#include <QTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

namespace vendrix {

namespace {

// Two kinds of test share these helpers. The road tests go through the main window and the
// overview with DoubleClickTable and BookingForm; the others put a form on the stack and fill it
// with ShowBooking.
class TableBookingFormRoad : public TRestaurantTest {
protected:
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        // The forms needed by every test are registered here. The customer card and the ware
        // pickers are registered by the tests that open them.
        RegisterScreens();
        RegisterConferenceForms();
        RegisterRestaurantForms();
    }

    // The booking of 1 March opened for change in the shown form, its guest named Hansen.
    static void ShowBooking(TNewTableBookForm& AForm, int AReference)
    {
        TTableBookXX& b = AForm.XX();
        // The form's idea of today is pinned to the day of the bookings, so the result does not
        // depend on the date of the run.
        b.Today = [] { return QDate(2026, 3, 1); };
        b.Referencenumber = AReference;
        b.HotelNumber = 1;
        b.FormState = rEdit;
        b.StartDate = QDate(2026, 3, 1);
        // OpenBooking works from the reference, hotel, state and date set above, so it has to come
        // after them. The name is set later, on the opened booking, both in the data and in the
        // edit field so that the two agree.
        AForm.OpenBooking();
        AForm.resize(1100, 640);
        AForm.show();
        QApplication::processEvents();
        b.LastName = QStringLiteral("Hansen");
        AForm.LastNameEdit()->setText(QStringLiteral("Hansen"));
    }
    // Group 5 "Food" (number 3) with its arrangement ware 51 "Menu" (number 12,
    // 300), sold at the till of the login department, which places both in its hotel.
    void AddMenuWare()
    {
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment) VALUES (5, 'Food', 3, 0)");
        // The ware's key is 51 and its number in the group is 12; likewise the group has key 5 and
        // number 3. The grid's "Grp" and "No." columns take the numbers, not the keys, so the
        // tests type 3 and 12.
        db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price)"
                " VALUES (51, 'Menu', 5, 12, 0, 1, 300)");
        // The department is taken from the login session rather than written as a number, so the
        // ware is sold wherever the fixture's user is logged in.
        const int department = GetLoginSMX()->PK_Department();
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (51, %1, 1)")
                    .arg(department));
        db.Exec(QStringLiteral("INSERT INTO WareGroupsDepartmentsXtab (WareGroupNumber, FK_Department, Type)"
                               " VALUES (5, %1, 1)")
                    .arg(department));
    }
    static void Keep(QWidget& AForm, const QString& AName)
    {
        // Separate folders for the two databases keep their pictures apart; mkpath makes the
        // missing levels and does nothing when the folder is there.
        const QString folder = QStringLiteral(RESTAURANT_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }
    // Double-clicks the name cell of the table with that screen number (a press on
    // its status or table cell would check it in).
    static bool DoubleClickTable(TTablesForm& AForm, int AScreen)
    {
        QTreeView* grid = AForm.dxDBGrid1();
        // The tables are child rows of group rows. A row under a collapsed group has no place on
        // the screen, and the click further down needs its rectangle.
        grid->expandAll();
        QApplication::processEvents();
        QAbstractItemModel* model = grid->model();
        // Columns are found by the field name that the header keeps under Qt::UserRole, so neither
        // the caption nor the order of columns matters. An unknown field gives -1, and the helper
        // then returns false.
        const auto column = [model](const char* AField) {
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String(AField))
                    return c;
            return -1;
        };
        const int numberColumn = column("Number");
        const int nameColumn = column("Name");
        if (numberColumn < 0 || nameColumn < 0)
            return false;
        // Two levels are walked: the groups at the top, and under each group its tables, whose
        // rows need the group's index as parent.
        for (int top = 0; top < model->rowCount(); ++top) {
            const QModelIndex group = model->index(top, 0);
            for (int row = 0; row < model->rowCount(group); ++row) {
                if (model->data(model->index(row, numberColumn, group)).toString() != QString::number(AScreen))
                    continue;
                const QModelIndex name = model->index(row, nameColumn, group);
                // Scrolling comes before the rectangle is asked for, because visualRect is in
                // viewport coordinates and changes with the scroll position.
                grid->scrollTo(name);
                const QPoint centre = grid->visualRect(name).center();
                // A single click goes ahead of the double-click, as it does with a real mouse, so
                // the row is already current when the double-click arrives.
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
                QApplication::processEvents();
                return true;
            }
        }
        // No table has that screen number, or at least none in the list. The callers assert the
        // result, so a test stops here and not later at a form that did not open.
        return false;
    }
    // Null when no booking form is in the area. The tests use this both ways: to get the form
    // after the double-click and to see that it has gone after OK or Cancel.
    static TNewTableBookForm* BookingForm(QMdiArea* AArea)
    {
        for (QMdiSubWindow* sub : AArea->subWindowList())
            if (auto* form = qobject_cast<TNewTableBookForm*>(sub->widget()))
                return form;
        return nullptr;
    }
    int TableLines()
    {
        // The count covers the whole database, so the tests compare it with the count taken before
        // OK or Cancel instead of expecting a fixed number.
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine WHERE TableBooking = 1"));
    }

    // Once the table picker is the modal window: clicks the row of the table with
    // that screen number and OK (or Cancel without it). AShown tells whether it came.
    static void AnswerPicker(int AScreen, bool& AShown, int ATries = 200)
    {
        // The picker is modal and blocks whoever opens it, so the answer must be queued before it
        // opens. Each look comes 10 ms after the last; with 200 tries left at the start that makes
        // about two seconds. AShown is held by reference, so the caller's variable has to live
        // until the last look is over.
        QTimer::singleShot(10, [AScreen, &AShown, ATries] {
            auto* picker = qobject_cast<TformSelectConfRoom*>(QApplication::activeModalWidget());
            if (!picker) {
                // Another window, or none, is in front: look again with one try less. At 0 the
                // polling ends and AShown stays false, which the caller asserts.
                if (ATries > 0)
                    AnswerPicker(AScreen, AShown, ATries - 1);
                return;
            }
            AShown = true;
            QApplication::processEvents();
            TExtendedStringGrid* grid = picker->Ext1();
            // Row 0 of Cells is the title row, so the tables start at 1. The item for the same
            // table is one row lower in number, as used below.
            for (int row = 1; row < grid->RowCount(); ++row) {
                if (grid->Cells(TformSelectConfRoom::colNumber, row) != QString::number(AScreen))
                    continue;
                // The grid's items lie under its title row.
                QTableWidgetItem* item = grid->item(row - 1, TformSelectConfRoom::colName);
                grid->scrollToItem(item);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
                QTest::mouseClick(picker->bbOK(), Qt::LeftButton);
                return;
            }
            // The table is not in the list. Cancel ends the modal picker, so the test goes on to
            // its checks instead of hanging in it.
            QTest::mouseClick(picker->bbCancel(), Qt::LeftButton);
        });
    }

    // Collects the messages the program would show a person. Joined with a bar they form the
    // failure text of many checks, since a message is the likeliest reason why a form did not open
    // or close.
    TMessageRecorder Prompter;
};

} // namespace

TEST_F(TableBookingFormRoad, TableBookingFormADoubleClickOnAFreeTableBooksItAndReloadsTheOverview)
{
    TTablesMainWindow main;
    TTablesForm* overview = main.PressTables();
    ASSERT_TRUE(overview) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    QMdiArea* area = main.findChild<QMdiArea*>();
    ASSERT_TRUE(area);

    // Cancel first: nothing is booked and the overview is not reloaded.
    const int before = TableLines();
    // Screen number 2 is the table with room number 302, as the query after OK shows; number 3 is
    // 303 in the same way.
    ASSERT_TRUE(DoubleClickTable(*overview, 2));
    TNewTableBookForm* form = BookingForm(area);
    ASSERT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // Read after the booking form has opened and before Cancel, so a load caused by opening it
    // would not be mistaken for one caused by Cancel.
    const int loads = overview->XX().LoadCount();
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(BookingForm(area));
    EXPECT_EQ(TableLines(), before);
    EXPECT_EQ(overview->XX().LoadCount(), loads);

    ASSERT_TRUE(DoubleClickTable(*overview, 2));
    form = BookingForm(area);
    ASSERT_TRUE(form);
    // A widget in an MDI area has its subwindow as parent, and the maximised state belongs to that
    // subwindow, not to the form.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(form->LastNameEdit()->text().isEmpty()) << "no guest's name before one is typed";
    EXPECT_TRUE(form->CheckinButton()->isEnabled()) << "today, with a table";
    Keep(main, QStringLiteral("TNewTableBookForm"));
    // The field is emptied first so that the typed keys are its whole content.
    form->LastNameEdit()->clear();
    QTest::keyClicks(form->LastNameEdit(), QStringLiteral("Jensen"));
    QTest::mouseClick(form->SaveButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(BookingForm(area)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(TableLines(), before + 1);
    // Follows the booked line to its reservation and from there to the address, so it proves that
    // the typed name was stored with the booking of this very table and not merely that some line
    // was added.
    EXPECT_EQ(Texts(QStringLiteral("SELECT A.LASTNAME FROM ReservationConferenceLine L"
                                   " INNER JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = L.ReferenceNumber"
                                   " INNER JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
                                   " WHERE L.TableBooking = 1 AND L.ConferenceRoomNumber = 302")),
              QStringList{QStringLiteral("Jensen")});
    // Compared with the count from before Cancel, which Cancel left unchanged, so the growth comes
    // from the second round.
    EXPECT_GT(overview->XX().LoadCount(), loads) << "the overview was reloaded";
    main.close();
}

TEST_F(TableBookingFormRoad, TableBookingFormEditCustomerAsksWhichOfTheLinkedCustomersToOpen)
{
    RegisterCardForms();
    // Booking 990 at table 2, tentative; its guest address links customer 7001, its
    // company address the hotel's customer 1.
    AddLine(60, 990, 302, "20260301", "19:00", "20260301", "21:00");
    // A double-click on table 2 now opens this booking instead of a new one, which is why the form
    // below already has linked customers.
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 4, BookedConferenceRoomTypeNumber = 3"
            " WHERE ReservationConfLineNumber = 60");
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME) VALUES (7001, 1, 'Guest')");
    db.Exec("UPDATE ReservationAddress SET LINK = 7001 WHERE AddressNumber = 501");
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, LINK) VALUES (591, 2, 'Firm', 1)");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
            " VALUES (591, 2, 0, 990)");
    TTablesMainWindow main;
    TTablesForm* overview = main.PressTables();
    ASSERT_TRUE(overview);
    QMdiArea* area = main.findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    ASSERT_TRUE(DoubleClickTable(*overview, 2));
    TNewTableBookForm* form = BookingForm(area);
    ASSERT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    // The button is found by its object name, and its menu is reached without opening it. The
    // second entry, index 1, is the one that edits the customer.
    auto* button = form->findChild<QPushButton*>(QStringLiteral("btnCustomer"));
    ASSERT_TRUE(button && button->menu());
    QMenu* menu = button->menu();
    ASSERT_GE(menu->actions().size(), 2);
    QAction* edit = menu->actions().at(1);
    ASSERT_EQ(form->XX().LinkedCustomers().size(), 2);
    // The menu is not popped up in the test, so its signal is sent by hand before the entry's
    // enabled state is read, as it would be sent to a person opening the menu.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(edit->isEnabled()) << "the linked customers can be edited before one is chosen";

    // Each case gives one answer to the choice window and the customer number whose card must
    // follow it, with 0 for no card.
    struct TCase {
        const char* What;
        bool Company; // the company chosen and OK; else Close
        int Card;     // the customer the card opens; 0 none
    };
    const TCase cases[] = {{"closed", false, 0}, {"the company", true, 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QString seen;
        int card = 0;
        // Triggering the entry blocks while its windows are open, so a timer answers them. It
        // meets them one after the other: first the choice of customer, then, if one was chosen,
        // the customer card.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* choice = qobject_cast<TCustomerTypeSelectForm*>(modal)) {
                // The timer fires every 20 ms and may find the same window again. Once something
                // is in seen, the choice has been answered and is left alone.
                if (!choice->isVisible() || !seen.isEmpty())
                    return;
                seen = choice->windowTitle() + QLatin1Char('|') + choice->pnlCaption->text() + QLatin1Char('|');
                // One digit for each button, 1 when it can be chosen. The booking links a guest
                // and a company, so the five buttons give 11000.
                for (QRadioButton* radio : {choice->GuestButton, choice->CompanyButton, choice->AgencyButton,
                                            choice->AgentButton, choice->ContactButton})
                    seen += radio->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
                if (c.Company) {
                    choice->CompanyButton->setChecked(true);
                    choice->btnOk->click();
                } else {
                    choice->cxButton1->click();
                }
            } else if (modal && modal->property("CustomerNumber").isValid()) {
                card = modal->property("CustomerNumber").toInt();
                modal->close();
            }
        });
        poll.start();
        edit->trigger();
        // By now trigger() has returned, so the windows it opened have been dealt with and the
        // results can be compared.
        poll.stop();
        EXPECT_EQ(seen.toStdString(), "The reservation has more than one customer... |Choose customer|11000");
        // The company address links customer 1, so that card opens; after Close no card comes and
        // the number stays 0.
        EXPECT_EQ(card, c.Card) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    }
    main.close();
}

TEST_F(TableBookingFormRoad, TableBookingFormANumberTheDayHasNotOpensThePickerWhoseTableIsBooked)
{
    TTablesMainWindow main;
    TTablesForm* overview = main.PressTables();
    ASSERT_TRUE(overview) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    QMdiArea* area = main.findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    ASSERT_TRUE(DoubleClickTable(*overview, 2));
    TNewTableBookForm* form = BookingForm(area);
    ASSERT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    QTableWidget* grid = form->TableGrid();
    // The centre of a cell in the grid's first row, in viewport coordinates. It is worked out at
    // each call, so it follows the grid if the layout changes.
    const auto cell = [grid](int ACol) { return grid->visualItemRect(grid->item(0, ACol)).center(); };

    // Table 9 is not on the day: leaving its cell opens the picker, where table 3 is chosen.
    DoubleClick(grid->viewport(), cell(TTableRows::colNumber));
    // The double-click must have hit the number column; otherwise the 9 would be typed into
    // another cell.
    ASSERT_EQ(grid->currentColumn(), int(TTableRows::colNumber));
    // A cell's editor is a child of the grid's viewport while it is open, so it is looked for
    // there and not on the form.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor && editor->isVisible()) << "the number cell is being edited";
    // Selecting the old number first makes the 9 replace it. Otherwise the digit could be added to
    // the number already in the cell.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Return);
    bool shown = false;
    // Armed before the next click, because that click leaves the cell and opens the modal picker,
    // and would not return until the picker is answered.
    AnswerPicker(3, shown);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(TTableRows::colAdults));
    QApplication::processEvents();
    ASSERT_TRUE(shown) << "the table picker opened";
    // The chosen table has replaced the unknown 9 in the row, and its type came along with it.
    EXPECT_EQ(grid->item(0, TTableRows::colNumber)->text(), QStringLiteral("3"));
    EXPECT_EQ(grid->item(0, TTableRows::colType)->text(), QStringLiteral("T"));

    form->LastNameEdit()->clear();
    QTest::keyClicks(form->LastNameEdit(), QStringLiteral("Hansen"));
    const int before = TableLines();
    QTest::mouseClick(form->SaveButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(BookingForm(area)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(TableLines(), before + 1);
    // Room number 303 belongs to table 3, so the booking is at the picked table and not at table
    // 2, on which the form was opened.
    EXPECT_EQ(Texts(QStringLiteral("SELECT A.LASTNAME FROM ReservationConferenceLine L"
                                   " INNER JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = L.ReferenceNumber"
                                   " INNER JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
                                   " WHERE L.TableBooking = 1 AND L.ConferenceRoomNumber = 303")),
              QStringList{QStringLiteral("Hansen")});
    main.close();
}

TEST_F(TableBookingFormRoad, TableBookingFormTheNotesTabKeepsTheTypedPagesAndTheContactsTabListsTheLog)
{
    // Made before the booking is opened, as in the other tests that open an existing booking for
    // change through ShowBooking.
    CreateLeaseTables({QStringLiteral("LockedReservations")});
    AddLine(9800, 980, 301, "20260301", "19:00", "20260301", "21:00");
    db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
            " VALUES (980, 0, 2, 0, 'Allergic to nuts')");
    // A log entry of the reservation kind, made by user 301 at 10:15. In the grid it comes back as
    // "U301" and "10:15", without the seconds, and its note becomes the description.
    db.Exec(QStringLiteral("INSERT INTO FollowUp (FollowUpNumber, Type, State, Note, Date, CreatedDate, CreatedBy)"
                           " VALUES (81, %1, 0, 'Created (Table 1)', '2026-03-01', '2026-03-01 10:15:00', 301)")
                .arg(int(futLogReservation)));
    // Without this link the log entry would belong to no reservation; the grid lists it for
    // booking 980.
    db.Exec("INSERT INTO ReservationFollowUpXTab (ReferenceNumber, GuestNumber, FollowUpNumber) VALUES (980, 0, 81)");
    TNewTableBookForm form;
    ShowBooking(form, 980);

    EXPECT_EQ(form.NotePage(2)->toPlainText(), QStringLiteral("Allergic to nuts"));
    EXPECT_TRUE(form.Tabs()->isTabEnabled(3));
    // The tabs are addressed by index: 1 holds the arrangement lines, 2 the contacts and 3 the
    // notes.
    form.Tabs()->setCurrentIndex(2);
    ASSERT_EQ(form.ContactsGrid()->rowCount(), 1);
    // Hidden columns are skipped, and each shown one is written as caption=text. One comparison
    // then checks captions, order, values and which columns a person sees.
    QStringList shown;
    for (int c = 0; c < form.ContactsGrid()->columnCount(); ++c)
        if (!form.ContactsGrid()->isColumnHidden(c))
            shown << form.ContactsGrid()->horizontalHeaderItem(c)->text() + QLatin1Char('=')
                         + form.ContactsGrid()->item(0, c)->text();
    EXPECT_EQ(shown, (QStringList{"Date=2026-03-01", "Time=10:15", "Description=Created (Table 1)", "User=U301"}));
    form.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(form.ArrangementGrid()->rowCount(), 0);
    form.Tabs()->setCurrentIndex(3);
    QApplication::processEvents();
    Keep(form, QStringLiteral("TNewTableBookForm.Notes"));
    // Page 1 had no stored text and gets one, page 2 had one and loses it, so a single OK covers
    // both a new and an emptied page.
    form.NotePage(1)->setPlainText(QStringLiteral("Window seat"));
    form.NotePage(2)->clear();
    // Messages from opening the form are dropped, so an empty list afterwards means that saving
    // itself raised none.
    Prompter.Messages.clear();
    QTest::mouseClick(form.SaveButton(), Qt::LeftButton);
    EXPECT_EQ(Prompter.Messages, QStringList());
    // Reads one page of the booking's own notes. An empty result fits both a page whose row is
    // gone and one whose text is empty, and for page 2 either is accepted.
    const auto page = [this](int APage) {
        return Value(QStringLiteral("SELECT Text FROM ReservationNotes WHERE ReferenceNumber = 980 AND GuestNumber = 0"
                                    " AND NotePage = %1 AND FK_HotelCustomerNumber = 0")
                         .arg(APage))
            .toString();
    };
    EXPECT_EQ(page(1), QStringLiteral("Window seat"));
    EXPECT_EQ(page(2), QString()) << "the emptied page";
}

TEST_F(TableBookingFormRoad, TableBookingFormArrangementLinesAreTypedInTheArrTabWithTheSetting)
{
    CreateLeaseTables({QStringLiteral("LockedReservations")});
    AddLine(9810, 981, 301, "20260301", "19:00", "20260301", "21:00");
    AddMenuWare();
    // Kept for the checks on the "Ex" column, whose cell and stored value are this department's
    // key.
    const int department = GetLoginSMX()->PK_Department();
    // The login user works in the login department.
    for (const bool editable : {false, true}) {
        // Stored before the form is made and opened, so the form meets it from the start. The
        // first round runs with it off and proves that the tab is then for reading only.
        THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, editable, 0);
        TNewTableBookForm form;
        ShowBooking(form, 981);
        // The arrangement tab must be in front before the buttons are checked: a widget on a tab
        // that is not current counts as not visible, whatever the setting.
        form.Tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(form.NewArrLineButton()->isVisible(), editable);
        EXPECT_EQ(form.DeleteArrLineButton()->isVisible(), editable);
        QTableWidget* grid = form.ArrangementGrid();
        EXPECT_EQ(grid->editTriggers() != QAbstractItemView::NoEditTriggers, editable);
        // There is nothing to type in the read-only round, so it ends here and the second round
        // opens the same booking with a new form.
        if (!editable) {
            form.close();
            continue;
        }
        QTest::mouseClick(form.NewArrLineButton(), Qt::LeftButton);
        ASSERT_EQ(grid->rowCount(), 1);
        // Columns are found by their captions, so the test does not depend on their order. An
        // unknown caption gives -1.
        const auto column = [grid](const QString& ACaption) {
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c)->text() == ACaption)
                    return c;
            return -1;
        };
        // Types into one cell as a person would: F2 opens the editor, the old text is selected so
        // that it is replaced, and Return takes the new text over. A failed assertion in here ends
        // this helper, not the whole test.
        const auto type = [&](const QString& ACaption, const QString& AText) {
            grid->setFocus();
            grid->setCurrentCell(0, column(ACaption));
            QTest::keyClick(grid, Qt::Key_F2);
            QLineEdit* editor = nullptr;
            // An editor closed earlier may still be a child of the viewport until it is deleted,
            // so the visible one is taken.
            for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
                if (open->isVisible())
                    editor = open;
            ASSERT_NE(editor, nullptr) << ACaption.toStdString();
            editor->selectAll();
            QTest::keyClicks(editor, AText);
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
        };
        // Group and number together name the ware: group 3, number 12 is "Menu". The contents and
        // the price of 300 are then filled in without being typed.
        type(QStringLiteral("Grp"), QStringLiteral("3"));
        type(QStringLiteral("No."), QStringLiteral("12"));
        type(QStringLiteral("Pcs"), QStringLiteral("2"));
        // "Ex" offers the user's active departments.
        grid->setCurrentCell(0, column(QStringLiteral("Ex")));
        // This column opens a combo box in place of a line edit, so it is handled apart from the
        // helper above.
        QTest::keyClick(grid, Qt::Key_F2);
        auto* departments = grid->viewport()->findChild<QComboBox*>(QStringLiteral("ExDepartments"));
        ASSERT_NE(departments, nullptr);
        EXPECT_EQ(departments->count(), 2) << "none and the user's department";
        // Index 0 is the empty choice, so index 1 is the user's department.
        departments->setCurrentIndex(1);
        QTest::keyClick(departments, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(grid->item(0, column(QStringLiteral("Ex")))->text(), QString::number(department));
        EXPECT_EQ(grid->item(0, column(QStringLiteral("Contents")))->text(), QStringLiteral("Menu"));
        EXPECT_EQ(grid->item(0, column(QStringLiteral("Price")))->text().toDouble(), 300);
        Keep(form, QStringLiteral("TNewTableBookForm.ArrEditable"));
        // The typed line lives only in the form until OK. Written earlier, it would stay behind
        // when the booking is cancelled.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines"), 0) << "nothing written before OK";
        QTest::mouseClick(form.SaveButton(), Qt::LeftButton);
        // Text, pieces and department are joined into one string, and the line is reached through
        // its link to booking 981. So both the line and the link must have been stored, and
        // exactly one of each.
        EXPECT_EQ(Texts(QStringLiteral("SELECT A.WareText || ' ' || A.Pieces || ' ' || A.FK_ExDepartment"
                                       " FROM ArrangementLines A"
                                       " INNER JOIN ArrangementReservationsXtab X"
                                       " ON X.ArrangementLineNumber = A.ArrangementLineNumber"
                                       " WHERE X.ReferenceNumber = 981")),
                  QStringList{QStringLiteral("Menu 2 ") + QString::number(department)});
    }
    // Settings are not undone by the form, so the test puts this one back to off itself.
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, false, 0);
}

TEST_F(TableBookingFormRoad, TableBookingFormAnUnknownGroupNumberOpensTheGroupAndWarePickers)
{
    CreateLeaseTables({QStringLiteral("LockedReservations")});
    AddLine(9820, 982, 301, "20260301", "19:00", "20260301", "21:00");
    AddMenuWare();
    // The two pickers this test waits for are ware forms, which the fixture's SetUp does not
    // register.
    RegisterWaresForms();
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, true, 0);
    TNewTableBookForm form;
    ShowBooking(form, 982);
    form.Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    QTest::mouseClick(form.NewArrLineButton(), Qt::LeftButton);
    QTableWidget* grid = form.ArrangementGrid();
    ASSERT_EQ(grid->rowCount(), 1);
    // Stays -1 if the caption is missing; the grid would then have no current cell and no editor
    // would open, which the assertion on the editor reports.
    int group = -1;
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeaderItem(c)->text() == QStringLiteral("Grp"))
            group = c;
    // Each picker takes its first row with OK.
    QStringList pickers;
    QTimer poll;
    poll.setInterval(20);
    // One handler serves both pickers, since each has a grid named Ext1 and a button named bbOK. A
    // picker already in the list is left alone, so each is answered once and the list keeps the
    // order in which they came.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || pickers.contains(modal->objectName()))
            return;
        auto* rows = modal->findChild<TExtendedStringGrid*>(QStringLiteral("Ext1"));
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("bbOK"));
        if (!rows || !ok)
            return;
        pickers << modal->objectName();
        // Row 0 is the title row, so row 1 is the first real choice.
        rows->SetRow(1);
        ok->click();
    });
    poll.start();
    grid->setFocus();
    grid->setCurrentCell(0, group);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    ASSERT_NE(editor, nullptr);
    // No group has the number 9, and that opens the group picker when the cell is left with
    // Return; the ware picker follows once a group is chosen.
    QTest::keyClicks(editor, QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    poll.stop();
    // The group comes first because the ware is picked from within it. The two names also show
    // that no other window with such a grid came in between.
    EXPECT_EQ(pickers, (QStringList{QStringLiteral("FormSelectWaregr"), QStringLiteral("formSelectWare")}));
    // The cells are gathered in the order of the captions given here, not in the grid's order, so
    // the comparison below does not depend on the layout.
    QStringList shown;
    for (const char* caption : {"Grp", "No.", "Contents", "Price"})
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c)->text() == QLatin1String(caption))
                shown << grid->item(0, c)->text();
    EXPECT_EQ(shown.mid(0, 3), (QStringList{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("Menu")}));
    // The price is compared as a number, so the way it is written in the cell does not matter.
    EXPECT_EQ(shown.value(3).toDouble(), 300);
    form.close();
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, false, 0);
}

TEST_F(TableBookingFormRoad, PluSearchAStarInContentsOpensThePickerOfTheNamesAndOkFillsTheLine)
{
    CreateLeaseTables({QStringLiteral("LockedReservations")});
    AddLine(9840, 984, 301, "20260301", "19:00", "20260301", "21:00");
    AddMenuWare();
    const int department = GetLoginSMX()->PK_Department();
    // Two arrangement wares of group "Food" whose names begin "ba", sold in the
    // login department, which delivers the first as a service.
    db.Exec("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment, Arrangement, Price)"
            " VALUES (52, 'Bacon roll', 5, 13, 0, 1, 45), (53, 'Banana', 5, 14, 0, 1, 20)");
    // Type 1 has the ware sold in the department and type 2 has it delivered by it. Bacon roll has
    // both, which is what fills its "Deps" and "Ex" cells after OK; Banana has the first only.
    db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type)"
                           " VALUES (52, %1, 1), (52, %1, 2), (53, %1, 1)")
                .arg(department));
    // "Deps" shows the department's number and "Ex" its key, so the number is read from the
    // database here. Trimming removes blanks that a fixed-width column may add.
    const QString departmentCharacter =
        Texts(QStringLiteral("SELECT DepartmentNumber FROM Departments WHERE PK_Department = %1").arg(department))
            .value(0)
            .trimmed();
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, true, 0);
    // Cancel first: it writes nothing, so OK then starts on the same empty booking.
    for (const bool ok : {false, true}) {
        TNewTableBookForm form;
        ShowBooking(form, 984);
        form.Tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        QTest::mouseClick(form.NewArrLineButton(), Qt::LeftButton);
        QTableWidget* grid = form.ArrangementGrid();
        ASSERT_EQ(grid->rowCount(), 1);
        const auto column = [grid](const char* ACaption) {
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->horizontalHeaderItem(c)->text() == QLatin1String(ACaption))
                    return c;
            return -1;
        };
        // The picker, once it shows: its title and names, then Enter or Cancel.
        QString title;
        // Filled by the poll below with the names the picker shows, and compared after it has
        // closed.
        QStringList listed;
        QTimer poll;
        poll.setInterval(20);
        // Acts once, as the title is empty until the picker has been dealt with. Other modal
        // windows are passed over by their object name.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String("FormPluSearch") || !title.isEmpty())
                return;
            auto* rows = modal->findChild<QTableWidget*>(QStringLiteral("cxGrid"));
            auto* caption = modal->findChild<QLabel*>(QStringLiteral("pnlTitle"));
            // Waits until the grid has the focus, the sign that the picker is ready for keys;
            // until then the next poll looks again.
            if (!rows || !caption || !rows->hasFocus())
                return;
            title = caption->text();
            // The "Name" column is found by its caption; columns without a header item are
            // skipped.
            for (int c = 0; c < rows->columnCount(); ++c)
                if (rows->horizontalHeaderItem(c) && rows->horizontalHeaderItem(c)->text() == QLatin1String("Name"))
                    for (int r = 0; r < rows->rowCount(); ++r)
                        listed << rows->item(r, c)->text();
            if (ok)
                QTest::keyClick(rows, Qt::Key_Return);
            else
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("bbCancel")), Qt::LeftButton);
        });
        // Started before the text is typed, since Return may open the modal picker at once and not
        // come back until it is answered.
        poll.start();
        grid->setFocus();
        grid->setCurrentCell(0, column("Contents"));
        QTest::keyClick(grid, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr);
        // The star asks for the picker, and the rest, "ba", is the text it searches for. "Menu"
        // does not begin that way, so two names are expected.
        QTest::keyClicks(editor, QStringLiteral("*ba"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Two waits, because the picker may open after Return has been handled: first until the
        // poll has seen it, then until it has closed. Only then is the poll stopped and the grid
        // compared.
        QTRY_VERIFY(!title.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        poll.stop();
        EXPECT_EQ(title, QStringLiteral("WARES")) << "the names are searched";
        EXPECT_EQ(listed, (QStringList{QStringLiteral("Bacon roll"), QStringLiteral("Banana")}));
        // The line as the form holds it, with fields the grid does not show, such as the ware's
        // key.
        const TBasicClient& line = form.XX().ArrangementUtils()->MasterDataSet()->Client();
        // After Cancel the line keeps the typed text without the star and has no ware and no
        // price. The form is closed without OK, so the second round finds the booking without
        // lines.
        if (!ok) {
            EXPECT_EQ(grid->item(0, column("Contents"))->text(), QStringLiteral("ba")) << "the stars go, nothing else";
            EXPECT_TRUE(line.FieldByName(QStringLiteral("WareNumber")).isNull());
            EXPECT_EQ(grid->item(0, column("Price"))->text(), QString());
            form.close();
            continue;
        }
        // Return took the first row, Bacon roll: ware 52 with price 45, number 13 in group 3. All
        // of these cells are filled from the ware, since nothing but "*ba" was typed.
        EXPECT_EQ(grid->item(0, column("Contents"))->text(), QStringLiteral("Bacon roll"));
        EXPECT_EQ(grid->item(0, column("Price"))->text().toDouble(), 45);
        EXPECT_EQ(grid->item(0, column("Grp"))->text(), QStringLiteral("3"));
        EXPECT_EQ(grid->item(0, column("No."))->text(), QStringLiteral("13"));
        EXPECT_EQ(grid->item(0, column("Deps"))->text(), departmentCharacter);
        EXPECT_EQ(grid->item(0, column("Ex"))->text(), QString::number(department)) << "the auto-charge department";
        EXPECT_EQ(line.FieldByName(QStringLiteral("WareNumber")).toInt(), 52);
        EXPECT_EQ(line.FieldByName(QStringLiteral("WareGroupName")).toString(), QStringLiteral("Food"));
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ArrangementLines"), 0) << "nothing written before OK";
        QTest::mouseClick(form.SaveButton(), Qt::LeftButton);
        // The stored line carries the ware's key 52 and the department, so what the picker filled
        // in reached the database and not just the grid.
        EXPECT_EQ(Texts(QStringLiteral("SELECT A.WareText || ' ' || A.WareNumber || ' ' || A.FK_ExDepartment"
                                       " FROM ArrangementLines A"
                                       " INNER JOIN ArrangementReservationsXtab X"
                                       " ON X.ArrangementLineNumber = A.ArrangementLineNumber"
                                       " WHERE X.ReferenceNumber = 984")),
                  QStringList{QStringLiteral("Bacon roll 52 ") + QString::number(department)});
    }
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, false, 0);
}

TEST_F(TableBookingFormRoad, TableBookingFormAPacketLineOfTheDayStartsTheEditingOnANewLine)
{
    CreateLeaseTables({QStringLiteral("LockedReservations")});
    AddLine(9830, 983, 301, "20260301", "19:00", "20260301", "21:00");
    AddMenuWare();
    // The packet item number makes this a packet line. Two pieces at 300 give the total of 600.
    db.Exec("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, WareNumber, WareText, Pieces, Price,"
            " TotalPrice, PacketItemNumber) VALUES (831, '20260301', '19:30', 51, 'Menu', 2, 300, 600, 7)");
    // Ties the line to booking 983, so it is there when the form opens.
    db.Exec("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
            " PlusProductLineNumber) VALUES (831, 983, 0, 1)");
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, true, 0);
    TNewTableBookForm form;
    ShowBooking(form, 983);
    form.activateWindow();
    form.Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(form.ArrangementGrid()->rowCount(), 2) << "the packet line and a new one";
    // An offscreen window need not become the active one, and then no widget has the application's
    // focus. The form's own focusWidget() still names the field that would get it, so any of the
    // three answers will do.
    EXPECT_TRUE(form.LastNameEdit()->hasFocus() || QApplication::focusWidget() == form.LastNameEdit()
                || form.focusWidget() == form.LastNameEdit());
    // Delete line keeps the packet line.
    form.ArrangementGrid()->setCurrentCell(0, 0);
    // Row 0 is the packet line. The count stays at 2, so neither that line nor the new one was
    // removed.
    QTest::mouseClick(form.DeleteArrLineButton(), Qt::LeftButton);
    EXPECT_EQ(form.ArrangementGrid()->rowCount(), 2);
    // Closed without OK, as this test is about what opening and deleting show, not about what is
    // stored.
    form.close();
    THotelSetupTX::SetSettingBool(hsEditArrInVendrixEnabled, false, 0);
}

} // namespace vendrix
