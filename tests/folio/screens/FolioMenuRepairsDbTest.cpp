// The classic folio window's repairs on the folio manager's till, offscreen: the
// folio state switch for a master login only, the physical deletion for the one
// user the settings name, and the relation manager transfer of an out-of-house
// reservation.

#include "FolioManagerFixture.h"
#include "ScriptedPrompter.h"
#include "core/Passwords.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioWindow.h"
#include "forms/TForm.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

class FolioMenuRepairs : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Main = std::make_unique<QWidget>();
        Area = new QMdiArea(Main.get());
        Main->resize(900, 600);
        Area->setGeometry(0, 0, 900, 600);
        Main->show();
        TTForm::SetMainWindow(Main.get());
    }

    void TearDown() override
    {
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
        TTForm::SetMainWindow(nullptr);
        Main.reset();
        TMasterLogin::Configure(QString(), QString());
        TFolioManagerTest::TearDown();
    }

    TMDIfolio* Open(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto* window = new TMDIfolio();
        window->SetXX(controller.release());
        Area->addSubWindow(window)->show();
        return window;
    }

    void SignInAsMaster()
    {
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        ASSERT_EQ(
            GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("U301"), QStringLiteral("m@ster-Key"), 21, 1),
            erNone);
    }

    int OpenState(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = %1").arg(AFolio));
    }
    int LinesOn(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(AFolio));
    }
    int LinesOf(int AGTN)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber = %1").arg(AGTN));
    }
    // The grid row of a line of the classic window.
    static QModelIndex RowOf(TMDIfolio* AWindow, int ALine)
    {
        for (const QModelIndex& line : AWindow->dxDBGrid->LineModel()->AllLines())
            if (AWindow->dxDBGrid->LineModel()->Value(line, QStringLiteral("TransactionNumber")).toInt() == ALine)
                return line;
        return {};
    }
    static void Select(TMDIfolio* AWindow, std::initializer_list<int> ALines)
    {
        AWindow->dxDBGrid->clearSelection();
        for (const int line : ALines) {
            const QModelIndex row = RowOf(AWindow, line);
            ASSERT_TRUE(row.isValid()) << line;
            AWindow->dxDBGrid->selectionModel()->select(
                QItemSelection(row, row.siblingAtColumn(row.model()->columnCount() - 1)), QItemSelectionModel::Select);
        }
    }

    std::unique_ptr<QWidget> Main;
    QMdiArea* Area = nullptr;
};

TEST_F(FolioMenuRepairs, OpenCloseSwitchesTheStoredFolioStateOnlyForAMasterLogin)
{
    {
        TScriptedPrompts prompts;
        TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->aOpenclose->isEnabled());
        window->aOpenclose->trigger();
        EXPECT_EQ(prompts.Messages, QStringList{"Only a master login may do this."});
        EXPECT_EQ(OpenState(4), 1);
        delete Area->subWindowList().value(0);
    }
    SignInAsMaster();
    TScriptedPrompts prompts;
    TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(window);
    window->aOpenclose->trigger();
    EXPECT_EQ(OpenState(4), 0) << "stored, not only shown";
    window->aOpenclose->trigger();
    EXPECT_EQ(OpenState(4), 1);
    EXPECT_TRUE(prompts.Messages.isEmpty()) << prompts.Messages.join(';').toStdString();
}

TEST_F(FolioMenuRepairs, MissingCounterLinesArePostedForTheSelectedOrFocusedLinesInOneUnit)
{
    const TPosted first = Posting(4, 1, 100);
    const TPosted second = Posting(4, 2, 25);
    const TPosted gone = Posting(4, 1, 10);
    const int whole = LinesOf(first.GTN);
    ASSERT_GE(whole, 2);
    db.Exec(QStringLiteral("DELETE FROM Transactions WHERE ShowOnBillFlag = 0 AND GlobalTransactionNumber IN (%1, %2)")
                .arg(first.GTN)
                .arg(second.GTN));
    {
        TScriptedPrompts prompts;
        TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
        ASSERT_TRUE(window);
        Select(window, {first.Line});
        window->aliPostMissingTransaction->trigger();
        EXPECT_EQ(prompts.Messages, QStringList{"Only a master login may do this."});
        EXPECT_EQ(LinesOf(first.GTN), 1);
        delete Area->subWindowList().value(0);
    }
    SignInAsMaster();
    TScriptedPrompts prompts;
    TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(window);

    // A posting gone since the window read it is refused: the unit takes
    // nothing, not even the first posting's repair.
    db.Exec(QStringLiteral("DELETE FROM Transactions WHERE GlobalTransactionNumber = %1").arg(gone.GTN));
    Select(window, {first.Line, gone.Line});
    EXPECT_ANY_THROW(window->DoPostMissingTransaction());
    EXPECT_EQ(LinesOf(first.GTN), 1);

    // The selection's postings only.
    Select(window, {first.Line});
    window->aliPostMissingTransaction->trigger();
    EXPECT_EQ(LinesOf(first.GTN), whole);
    EXPECT_EQ(LinesOf(second.GTN), 1);

    // Without a selection, the focused line's posting.
    window->dxDBGrid->clearSelection();
    const QModelIndex focused = RowOf(window, second.Line);
    ASSERT_TRUE(focused.isValid());
    window->dxDBGrid->selectionModel()->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
    window->aliPostMissingTransaction->trigger();
    EXPECT_EQ(LinesOf(second.GTN), whole);
    EXPECT_TRUE(prompts.Messages.isEmpty()) << prompts.Messages.join(';').toStdString();
}

TEST_F(FolioMenuRepairs, RealDeletionIsForTheNamedUserOnlyAndAfterConfirmation)
{
    Posting(4, 1, 500);
    Posting(4, 2, 30);
    const int lines = LinesOn(4);
    ASSERT_GT(lines, 0);
    struct TCase {
        const char* Named; // hsRealDeleteTransactionUserID
        int Answer;        // to the question; 0: not asked
        bool Deleted;
    };
    for (const TCase& c : {TCase{"", 0, false}, TCase{"U999", 0, false}, TCase{" u301 ", TScriptedPrompts::saNo, false},
                           TCase{"u301", TScriptedPrompts::saYes, true}}) {
        SCOPED_TRACE(c.Named);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRealDeleteTransactionUserID, QLatin1String(c.Named), 0));
        TScriptedPrompts prompts;
        if (c.Answer)
            prompts.Answers << c.Answer;
        TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
        ASSERT_TRUE(window);
        window->RealDeleteSelected();
        EXPECT_EQ(prompts.Messages.size(), c.Answer ? 1 : 0);
        EXPECT_EQ(LinesOn(4), c.Deleted ? 0 : lines);
        delete Area->subWindowList().value(0);
    }
}

TEST_F(FolioMenuRepairs, OnlyAnOutOfHouseReservationGoesToTheRelationManager)
{
    QList<TFolioCommonForm::TRelationManagerRequest> sent;
    TFolioCommonForm::InstallRelationManager(
        [&sent](const TFolioCommonForm::TRelationManagerRequest& request) { sent << request; });
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRelationManagerEnable, true, 1));
    struct TCase {
        TReservationStatus Status;
        bool Sent;
    };
    for (const TCase& c : {TCase{rsInhouse, false}, TCase{rsOutOfHouse, true}}) {
        SCOPED_TRACE(int(c.Status));
        sent.clear();
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(int(c.Status)));
        TMDIfolio* window = Open(Item(ftRoom, 5, 0, 2));
        ASSERT_TRUE(window);
        window->aliSend2RelationManager->trigger();
        ASSERT_EQ(sent.size(), c.Sent ? 1 : 0);
        if (c.Sent) {
            EXPECT_EQ(sent[0].ReferenceNumber, 5);
            EXPECT_EQ(sent[0].GuestNumber, 0);
            EXPECT_EQ(sent[0].HotelCustomerNumber, 1);
            EXPECT_TRUE(sent[0].Enabled);
            EXPECT_TRUE(sent[0].SendRoomInfo) << "the setting's default";
        }
        delete Area->subWindowList().value(0);
    }
}

} // namespace

} // namespace vendrix
