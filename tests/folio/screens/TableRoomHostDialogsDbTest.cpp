// The table/room dialog and the guest count as the folio client opens them over
// the main window: the numbers and the continue toggle typed on the dialog reach
// the client, Escape opens nothing, and a table folio without adults asks its
// count under the folio window's caption, where its department asks for it, and
// writes it once the dialog closed.

#include "FakeTableBookings.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "controls/ui/FrameNoPadContinue.h"
#include "dialogs/DlgOpen.h"
#include "folio/client/FolioCX.h"
#include "folio/screens/FolioPreDlg.h"
#include "folio/screens/RegisterScreens.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {

class TableRoomHostDialogs : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Main.setCentralWidget(Area = new QMdiArea);
        Main.resize(1366, 768);
        Main.show();
        RegisterScreens();
        Tables = std::make_shared<TFakeTableBookings>();
        TTableBookings::Install(Tables);
        Client = std::make_unique<TFolioCX>(&Main);
    }
    void TearDown() override
    {
        Client.reset();
        // The folio windows go while their database is still there.
        Area->closeAllSubWindows();
        QApplication::processEvents();
        TTableBookings::Install(nullptr);
        TFolioManagerTest::TearDown();
    }
    // Runs AStep on the modal dialog of the kind once it is shown.
    template <typename TDialogClass>
    static void OnModal(std::function<void(TDialogClass*)> AStep)
    {
        QTimer::singleShot(0, [AStep] {
            auto* dialog = qobject_cast<TDialogClass*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            AStep(dialog);
        });
    }

    QMainWindow Main;
    QMdiArea* Area = nullptr;
    TMessageRecorder Prompter;
    std::shared_ptr<TFakeTableBookings> Tables;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

TEST_F(TableRoomHostDialogs, TableRoomSearchTheDialogsNumbersAndContinueToggleReachTheClient)
{
    Tables->Lines = {{55, 2, 8, 7, 70, 0}};
    Tables->Tables = {{5, 2, 55, 3, 1}};
    Tables->Adults[70] = 2;
    OnModal<TDlgOpen>([](TDlgOpen* dialog) {
        dialog->frmNoPad()->Digit(5)->click();
        dialog->Navigate(ndDown);
        dialog->frmNoPad()->Digit(2)->click();
        dialog->frmNoPad()->sbContinue()->click();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    Client->TableRoomExecute();
    EXPECT_TRUE(Client->TableRoomContinue());
    ASSERT_EQ(Area->subWindowList().size(), 1) << Prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Tables->CheckIns.isEmpty()) << "table 5 chair 2 has its folio";

    OnModal<TDlgOpen>([](TDlgOpen* dialog) {
        EXPECT_TRUE(dialog->frmNoPad()->sbContinue()->isChecked()) << "the toggle comes back as left";
        dialog->frmNoPad()->Digit(6)->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Client->TableRoomExecute();
    EXPECT_EQ(Area->subWindowList().size(), 1);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << "an escaped dialog looks for no table";
}

// Asked only where the login department asks for it; a booking with its count
// is never asked.
TEST_F(TableRoomHostDialogs, TableRoomSearchTheGuestCountIsAskedOverItsFolioWindowAndWrittenAfterwards)
{
    struct TCase {
        bool DepartmentAsks;
        int Booked;
        bool Asked;
        int Written;
    };
    const TCase cases[] = {{true, 0, true, 3}, {false, 0, false, 0}, {true, 2, false, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "department asks " << c.DepartmentAsks << ", booked " << c.Booked);
        DepartmentAsksGuestCount(c.DepartmentAsks);
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET Adults = %1 WHERE ReservationConfLineNumber = 70")
                    .arg(c.Booked));
        Tables->Adults[70] = c.Booked;
        QString caption;
        bool asked = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
            if (auto* dialog = qobject_cast<TFolioPreDlg*>(QApplication::activeModalWidget())) {
                answer.stop();
                asked = true;
                caption = dialog->windowTitle();
                QTest::keyClick(dialog, Qt::Key_3);
                QTest::keyClick(dialog, Qt::Key_Return);
            }
        });
        answer.start(0);
        QObject* window = Client->OpenFolioParam(QStringLiteral("test"), ftTable, 7, 0, 8, 70, 0, false, false);
        answer.stop();
        ASSERT_TRUE(window);
        EXPECT_EQ(asked, c.Asked);
        QSqlQuery adults = db.Exec("SELECT Adults FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 70");
        ASSERT_TRUE(adults.next());
        EXPECT_EQ(adults.value(0).toInt(), c.Written);
        if (c.Asked) {
            EXPECT_TRUE(caption.startsWith(QStringLiteral("Table")))
                << "the table folio's caption: " << caption.toStdString();
        }
        Area->closeAllSubWindows();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Area->subWindowList().isEmpty(); }));
    }
}

} // namespace vendrix
