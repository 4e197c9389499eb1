// The table booking form as a person reaches it: the main window's Tables button
// opens the overview, a double-click on a free table opens the booking form as a
// maximised window, the name is typed and "OK" books the table and reloads the
// overview; "&Cancel" books nothing and leaves the overview as it was. The form's
// picture lands in <build>/tests/restaurant/ui/pictures/ for a person to look at.

#include "MessageRecorder.h"
#include "RestaurantFixture.h"
#include "TablesMainWindow.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/VendrixGuiModule.h"
#include "restaurant/ui/NewTableBookForm.h"
#include "restaurant/ui/RegisterRestaurantForms.h"
#include "restaurant/ui/TablesForm.h"
#include "session/PrivateFolders.h"
#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace vendrix {

namespace {

class TableBookingFormRoad : public TRestaurantTest {
protected:
    void SetUp() override
    {
        TRestaurantTest::SetUp();
        RegisterScreens();
        RegisterRestaurantForms();
    }

    static void Keep(QWidget& AForm, const QString& AName)
    {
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
        grid->expandAll();
        QApplication::processEvents();
        QAbstractItemModel* model = grid->model();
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
        for (int top = 0; top < model->rowCount(); ++top) {
            const QModelIndex group = model->index(top, 0);
            for (int row = 0; row < model->rowCount(group); ++row) {
                if (model->data(model->index(row, numberColumn, group)).toString() != QString::number(AScreen))
                    continue;
                const QModelIndex name = model->index(row, nameColumn, group);
                grid->scrollTo(name);
                const QPoint centre = grid->visualRect(name).center();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
                QApplication::processEvents();
                return true;
            }
        }
        return false;
    }
    static TNewTableBookForm* BookingForm(QMdiArea* AArea)
    {
        for (QMdiSubWindow* sub : AArea->subWindowList())
            if (auto* form = qobject_cast<TNewTableBookForm*>(sub->widget()))
                return form;
        return nullptr;
    }
    int TableLines()
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine WHERE TableBooking = 1"));
    }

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
    ASSERT_TRUE(DoubleClickTable(*overview, 2));
    TNewTableBookForm* form = BookingForm(area);
    ASSERT_TRUE(form) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    const int loads = overview->XX().LoadCount();
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(BookingForm(area));
    EXPECT_EQ(TableLines(), before);
    EXPECT_EQ(overview->XX().LoadCount(), loads);

    ASSERT_TRUE(DoubleClickTable(*overview, 2));
    form = BookingForm(area);
    ASSERT_TRUE(form);
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(form->LastNameEdit()->text(), QStringLiteral("2")) << "the first row's table number";
    EXPECT_TRUE(form->CheckinButton()->isEnabled()) << "today, with a table";
    Keep(main, QStringLiteral("TNewTableBookForm"));
    form->LastNameEdit()->clear();
    QTest::keyClicks(form->LastNameEdit(), QStringLiteral("Jensen"));
    QTest::mouseClick(form->SaveButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(BookingForm(area)) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(TableLines(), before + 1);
    EXPECT_EQ(Texts(QStringLiteral("SELECT A.LASTNAME FROM ReservationConferenceLine L"
                                   " INNER JOIN ReservationAddressXTab X ON X.REFERENCENUMBER = L.ReferenceNumber"
                                   " INNER JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER"
                                   " WHERE L.TableBooking = 1 AND L.ConferenceRoomNumber = 302")),
              QStringList{QStringLiteral("Jensen")});
    EXPECT_GT(overview->XX().LoadCount(), loads) << "the overview was reloaded";
    main.close();
}

} // namespace vendrix
