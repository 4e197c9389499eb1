// The classic folio window's repairs on the folio manager's till, offscreen: the
// folio state switch for a master login only, the physical deletion for the one
// user the settings name, and the relation manager transfer of an out-of-house
// reservation.

#include "FolioManagerFixture.h"
#include "ScriptedPrompter.h"
#include "core/Passwords.h"
#include "folio/client/CheckoutServices.h"
#include "folio/controller/FolioXX.h"
#include "folio/store/TransactionFX.h"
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

// The tests drive a real TMDIfolio in a QMdiArea: Open builds the controller and window, an action
// or method is called, and the outcome is mostly read back with SQL, so that what is stored counts
// and not what the grid shows. SignInAsMaster lifts the master check for the rest of a test, which
// is why refusals are tried before it. TScriptedPrompts answers questions and collects message
// texts, so an empty list also proves that nothing was asked. Cases in a loop share one database
// and delete their window at the end, so that the next Open reads the rows changed in between.
class FolioMenuRepairs : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Main = std::make_unique<QWidget>();
        // Main owns the area as its parent, so Area is a plain pointer that is valid only until
        // Main is reset.
        Area = new QMdiArea(Main.get());
        Main->resize(900, 600);
        Area->setGeometry(0, 0, 900, 600);
        Main->show();
        TTForm::SetMainWindow(Main.get());
    }

    void TearDown() override
    {
        // The folio windows go while their area, the main window and the base fixture still exist.
        // subWindowList() returns a list by value, so deleting an entry does not disturb the loop.
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
        // Cleared before Main is destroyed, so that TTForm is not left with a pointer to a deleted
        // widget.
        TTForm::SetMainWindow(nullptr);
        Main.reset();
        // The master login is configured through a static call and not on an object of this
        // fixture, so it is emptied here to keep one test's master name out of the next.
        TMasterLogin::Configure(QString(), QString());
        TFolioManagerTest::TearDown();
    }

    // Returns a loaded and shown window that belongs to Area, or null with a recorded failure when
    // no controller could be created. Callers therefore assert on the result before they use it.
    TMDIfolio* Open(const TFolioItem& AItem)
    {
        auto controller = TFolioXX::CreateNew(AItem);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        // The lock probes finish while events are processed, so the loop pumps the event queue
        // until none is pending. After 15 seconds it goes on with whatever is loaded instead of
        // hanging the test run.
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto* window = new TMDIfolio();
        // release() hands the controller over to the window; the local pointer is empty
        // afterwards, so loading and waiting have to come first.
        window->SetXX(controller.release());
        Area->addSubWindow(window)->show();
        return window;
    }

    // The user signing in is U301, not the configured MASTERXX; what the two calls share is the
    // password, which the configuration receives only as a hash. The ASSERT leaves just this
    // helper, so after a failed login the calling test runs on and fails at its own checks.
    void SignInAsMaster()
    {
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        ASSERT_EQ(
            GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("U301"), QStringLiteral("m@ster-Key"), 21, 1),
            erNone);
    }

    // Reads the stored flag, which is 1 for an open folio and 0 for a closed one.
    int OpenState(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = %1").arg(AFolio));
    }
    // Counts the hidden counter lines (ShowOnBillFlag 0) as well as the lines seen on the bill.
    int LinesOn(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(AFolio));
    }
    // Counts the lines that one posting wrote under its global number: the visible line plus its
    // counter lines. A result of 1 means that the counter lines are gone.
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
        // An invalid index means that the window holds no such line; callers check it before they
        // select or focus.
        return {};
    }
    // Replaces the selection with the given lines. The grid is cleared once and each row is then
    // added with the plain Select flag, so {first, gone} ends with both rows selected.
    static void Select(TMDIfolio* AWindow, std::initializer_list<int> ALines)
    {
        AWindow->dxDBGrid->clearSelection();
        for (const int line : ALines) {
            const QModelIndex row = RowOf(AWindow, line);
            ASSERT_TRUE(row.isValid()) << line;
            // The range reaches to the last column, so the whole row is selected and not a single
            // cell.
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
        // The action is enabled without a master login too; the check comes when it is triggered
        // and answers with a message.
        ASSERT_TRUE(window->aOpenclose->isEnabled());
        window->aOpenclose->trigger();
        EXPECT_EQ(prompts.Messages, QStringList{"Only a master login may do this."});
        EXPECT_EQ(OpenState(4), 1);
        // This is the only sub window here. Dropping it makes the next Open build a window after
        // the master login.
        delete Area->subWindowList().value(0);
    }
    SignInAsMaster();
    TScriptedPrompts prompts;
    TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(window);
    window->aOpenclose->trigger();
    EXPECT_EQ(OpenState(4), 0) << "stored, not only shown";
    // The second trigger on the same window must reopen the folio, so the window has to follow its
    // own change: 1 becomes 0, then 1 again.
    window->aOpenclose->trigger();
    EXPECT_EQ(OpenState(4), 1);
    EXPECT_TRUE(prompts.Messages.isEmpty()) << prompts.Messages.join(';').toStdString();
}

TEST_F(FolioMenuRepairs, MissingCounterLinesArePostedForTheSelectedOrFocusedLinesInOneUnit)
{
    const TPosted first = Posting(4, 1, 100);
    const TPosted second = Posting(4, 2, 25);
    const TPosted gone = Posting(4, 1, 10);
    // The size of an undamaged posting, taken before the deletion below. It must be at least 2, or
    // there would be no counter line to lose; the second posting is later measured against the
    // same number.
    const int whole = LinesOf(first.GTN);
    ASSERT_GE(whole, 2);
    // Makes the damage to repair: only the visible line of the first two postings stays, so
    // LinesOf drops from whole to 1. The third posting is left intact until the window has read
    // it.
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
    // The gone line can still be selected because the grid shows the rows it loaded before the
    // deletion.
    Select(window, {first.Line, gone.Line});
    // Called directly and not through the action, so that the exception arrives at this check.
    EXPECT_ANY_THROW(window->DoPostMissingTransaction());
    EXPECT_EQ(LinesOf(first.GTN), 1);

    // The selection's postings only.
    Select(window, {first.Line});
    window->aliPostMissingTransaction->trigger();
    EXPECT_EQ(LinesOf(first.GTN), whole);
    // The second posting is damaged in the same way on the same folio, so its count of 1 shows
    // that the repair did not spread to unselected lines.
    EXPECT_EQ(LinesOf(second.GTN), 1);

    // Without a selection, the focused line's posting.
    window->dxDBGrid->clearSelection();
    const QModelIndex focused = RowOf(window, second.Line);
    ASSERT_TRUE(focused.isValid());
    // NoUpdate moves the focus without selecting the row, which leaves the selection empty as this
    // case needs.
    window->dxDBGrid->selectionModel()->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
    window->aliPostMissingTransaction->trigger();
    EXPECT_EQ(LinesOf(second.GTN), whole);
    EXPECT_TRUE(prompts.Messages.isEmpty()) << prompts.Messages.join(';').toStdString();
}

TEST_F(FolioMenuRepairs, TheDeparturePackageIsPostedFromTheDepartureDayOnAndOnlyOnce)
{
    // Guest 1 of reservation 5 (folio 6), two adults, rate product 77 whose
    // departure packet 9 holds breakfast and a room part.
    const QDate today = THotelSetupTX::SystemDateGet();
    db.Exec("UPDATE Reservations SET ProductNumber = 77, Adults = 2 WHERE ReferenceNumber = 5 AND GuestNumber = 1");
    db.Exec("INSERT INTO Packet (PacketNumber, Text) VALUES (9, 'Departure'), (8, 'Old')");
    // Packets 8 and 9 are both linked as type 2 over the same dates, and 8 once more as type 1.
    // Only the items of packet 9 are expected, so the 'Old' item of packet 8 must not turn up in
    // any case.
    db.Exec(QStringLiteral("INSERT INTO ProductPricePacket (FK_ProductNumber, FK_PacketNumber, PacketType, StartDate,"
                           " EndDate) VALUES (77, 8, 2, '%1', '%2'), (77, 9, 2, '%1', '%2'), (77, 8, 1, '%1', '%2')")
                .arg(today.addYears(-1).toString(Qt::ISODate), today.addYears(1).toString(Qt::ISODate)));
    // The second item has no text of its own, yet its line is expected to read 'Room'.
    db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, PriceOverwrite, TextOverwrite,"
            " SortNumber) VALUES (1, 9, 1, 45, 'Breakfast', 1), (2, 9, 9, 100, NULL, 2), (3, 8, 1, 1, 'Old', 1)");
    // Renders the visible lines of folio 6 as "ware pieces x price text packet/product date" in
    // posting order. It queries the table on every call, so the result is what is stored at that
    // moment.
    const auto posted = [this] {
        QStringList lines;
        TBaseQuery q(nullptr);
        q.SetCommand(QStringLiteral("SELECT WareNumber, Pieces, PriceOverwrite, TextOverwrite, PackageNumber,"
                                    " ProductNumber, OriginalDate FROM Transactions WHERE FolioNumber = 6"
                                    " AND ShowOnBillFlag = 1 ORDER BY TransactionNumber"));
        for (q.Open(); !q.Eof(); q.Next())
            lines << QStringLiteral("%1 %2x%3 %4 %5/%6 %7")
                         .arg(q.FieldValue(0).toInt())
                         .arg(q.FieldValue(1).toInt())
                         .arg(TCurrency::VarToCurrencyDef(q.FieldValue(2), {}).ToString())
                         .arg(q.FieldValue(3).toString())
                         .arg(q.FieldValue(4).toInt())
                         .arg(q.FieldValue(5).toInt())
                         .arg(q.FieldValue(6).toDateTime().date().toString(Qt::ISODate));
        return lines;
    };
    SignInAsMaster();
    // The price on a line is the total for both adults: 2 x 45 gives 90.0000 and 2 x 100 gives
    // 200.0000.
    const QStringList departureLines = {
        QStringLiteral("1 2x90.0000 Breakfast 9/77 %1").arg(today.toString(Qt::ISODate)),
        QStringLiteral("9 2x200.0000 Room 9/77 %1").arg(today.toString(Qt::ISODate)),
    };
    struct TCase {
        const char* Why;
        QDate Departure;
        QStringList Lines;
    };
    // The order matters, because the third case runs on the lines that the second one posted. The
    // direct procedure call in the loop is reached only in the first case: && stops before it on
    // the departure day, where it would post the package ahead of the window.
    for (const TCase& c :
         {TCase{"the day before departure", today.addDays(1), {}}, TCase{"on the departure day", today, departureLines},
          TCase{"again: nothing is missing", today, departureLines}}) {
        SCOPED_TRACE(c.Why);
        db.Exec(QStringLiteral("UPDATE Reservations SET DepartureDate = '%1' WHERE ReferenceNumber = 5")
                    .arg(c.Departure.toString(QStringLiteral("yyyyMMdd"))));
        // The procedure keeps the day rule too, whoever calls it.
        EXPECT_FALSE(c.Departure > today && TTransactionFX::PostMissingPackage(nullptr, 6));
        TScriptedPrompts prompts;
        TMDIfolio* window = Open(Item(ftRoom, 5, 1, 6));
        ASSERT_TRUE(window);
        window->aPostMissingPackage->trigger();
        EXPECT_TRUE(prompts.Messages.isEmpty()) << prompts.Messages.join(';').toStdString();
        EXPECT_EQ(posted(), c.Lines);
        delete Area->subWindowList().value(0);
    }
    EXPECT_FALSE(TTransactionFX::PostMissingPackage(nullptr, 6)) << "nothing left to post";
    EXPECT_EQ(posted(), departureLines);
}

TEST_F(FolioMenuRepairs, RealDeletionIsForTheNamedUserOnlyAndAfterConfirmation)
{
    Posting(4, 1, 500);
    Posting(4, 2, 30);
    // Taken after both postings and with the hidden lines, so a refused deletion has to leave
    // exactly this number.
    const int lines = LinesOn(4);
    ASSERT_GT(lines, 0);
    struct TCase {
        const char* Named; // hsRealDeleteTransactionUserID
        int Answer;        // to the question; 0: not asked
        bool Deleted;
    };
    // The deleting case has to come last, since the earlier ones expect the lines still there. "
    // u301 " does lead to the question, so blanks around the stored name do not prevent the match.
    for (const TCase& c : {TCase{"", 0, false}, TCase{"U999", 0, false}, TCase{" u301 ", TScriptedPrompts::saNo, false},
                           TCase{"u301", TScriptedPrompts::saYes, true}}) {
        SCOPED_TRACE(c.Named);
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRealDeleteTransactionUserID, QLatin1String(c.Named), 0));
        TScriptedPrompts prompts;
        // An answer is scripted only where a question is expected; the message count below then
        // tells a refusal without a question from a "no".
        if (c.Answer)
            prompts.Answers << c.Answer;
        TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
        ASSERT_TRUE(window);
        // The test selects nothing itself, and the confirmed case still expects folio 4 to end
        // with no lines at all, counter lines included.
        window->RealDeleteSelected();
        EXPECT_EQ(prompts.Messages.size(), c.Answer ? 1 : 0);
        EXPECT_EQ(LinesOn(4), c.Deleted ? 0 : lines);
        delete Area->subWindowList().value(0);
    }
}

TEST_F(FolioMenuRepairs, OnlyAnOutOfHouseReservationGoesToTheRelationManager)
{
    // The customer lookups fill the export; here it only keeps what it was told.
    struct TSentExport : IRelationManagerExport {
        QList<TRelationManagerRequest> Sent;
        void StartRelationManager(const TRelationManagerRequest& ARequest) override { Sent << ARequest; }
    };
    // The test keeps its own share of the fake, so it can read the requests after the service has
    // been installed.
    auto exports = std::make_shared<TSentExport>();
    TServiceInstall<TRelationManagerExport, IRelationManagerExport> installExport(exports);
    QList<TRelationManagerRequest>& sent = exports->Sent;
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRelationManagerEnable, true, 1));
    struct TCase {
        TReservationStatus Status;
        bool Sent;
    };
    for (const TCase& c : {TCase{rsInhouse, false}, TCase{rsOutOfHouse, true}}) {
        SCOPED_TRACE(int(c.Status));
        sent.clear();
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(int(c.Status)));
        // Guest 0 of reservation 5 on folio 2; the request must carry the same 5 and 0.
        TMDIfolio* window = Open(Item(ftRoom, 5, 0, 2));
        ASSERT_TRUE(window);
        window->aliSend2RelationManager->trigger();
        // An ASSERT, because sent[0] below must not be reached with an empty list.
        ASSERT_EQ(sent.size(), c.Sent ? 1 : 0);
        if (c.Sent) {
            EXPECT_EQ(sent[0].ReferenceNumber, 5);
            EXPECT_EQ(sent[0].GuestNumber, 0);
            EXPECT_EQ(sent[0].HotelCustomerNumber, 1);
            EXPECT_TRUE(sent[0].RelationManagerEnable);
            EXPECT_TRUE(sent[0].RelationManagerSendRoomInfo) << "the setting's default";
            EXPECT_EQ(sent[0].RelationManagerAddressInfoRoom, ctGuest) << "the setting's default";
        }
        delete Area->subWindowList().value(0);
    }
}

} // namespace

} // namespace vendrix
