// The folio windows' service menu on the engine under test: a move of lines to
// another hotel goes whole or not at all, each line checked against its own
// receipt, and only for a master login.

#include "FolioManagerFixture.h"
#include "HotelPickerAnswer.h"
#include "core/Passwords.h"
#include "folio/controller/FolioHotelMoveFX.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/BillForm.h"
#include "folio/screens/FolioBaseForm.h"
#include "receipts/ReceiptXX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelList.h"
#include "shell/RegisterShell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTableView>

namespace vendrix {

// FolioGridWindowPrompter.cpp: messages answered with OK while on.
void AnswerGridWindowMessages(bool AValue);
QStringList GridWindowMessages();

namespace {

// The folio's own hotel is 1, so a moved line is told apart by its HotelCustomerNumber.
constexpr int kOtherHotel = 2;

class FolioMenu : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        AnswerGridWindowMessages(true);
        // Three lines of 10, 20 and 30 on folio 1. FLines keeps their transaction numbers as text,
        // the form the hotel move takes them in.
        for (int i = 0; i < 3; ++i)
            FLines << QString::number(Posting(1, 1, 10.0 * (i + 1)).Line);
    }

    void TearDown() override
    {
        // The master login's configuration is static and outlives the case, so it is emptied here;
        // otherwise the next case would start with a master login configured.
        TMasterLogin::Configure(QString(), QString());
        AnswerGridWindowMessages(false);
        TFolioManagerTest::TearDown();
    }

    int LiveLinesOn(int AHotel)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1 AND MovedDeleted = 0"
                                     " AND HotelCustomerNumber = %1")
                          .arg(AHotel));
    }

    void SignInAsMaster()
    {
        // Configure comes first, since the login is checked against the hash stored there. A
        // failed assertion leaves only this helper; the calling case goes on and fails at its own
        // checks.
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        ASSERT_EQ(
            GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("U301"), QStringLiteral("m@ster-Key"), 21, 1),
            erNone);
    }

    std::unique_ptr<TFolioSaleTableForm> SalesWindowWithAllSelected()
    {
        auto controller = TFolioXX::CreateNew(Item(ftSales, 0, -1, 1));
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto window = std::make_unique<TFolioSaleTableForm>();
        window->SetXX(controller.release());
        // The menu actions work on the selected lines, and the view has lines to select only after
        // SetXX.
        window->gtvTransaction->selectAll();
        return window;
    }

    QStringList FLines;
};

TEST_F(FolioMenu, AReceiptBelongsToAHotelByBillNumberElseByKey)
{
    Bill(10, {FLines[1].toInt()}); // bill number 110 of hotel 1
    // The receipt has key 10 and number 110. A number other than 0 decides alone: 999 matches
    // nothing, so the answer is no although key 10 would fit hotel 1. The key is looked at only
    // with number 0, where the unknown 999 is again a no.
    const struct {
        int Bill, Key, Hotel;
        bool Belongs;
    } cases[] = {
        {0, 0, kOtherHotel, true}, // a line on no receipt may move
        {110, 0, 1, true},           {110, 0, kOtherHotel, false}, {0, 10, 1, true},
        {0, 10, kOtherHotel, false}, {0, 999, 1, false},           {999, 10, 1, false}, // the number wins over the key
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFolioCommonForm::ReceiptBelongsToHotel(c.Bill, c.Key, c.Hotel), c.Belongs)
            << c.Bill << " " << c.Key << " " << c.Hotel;
}

TEST_F(FolioMenu, AHotelMoveIsWholeOrNothingAndNamesTheRefusedLine)
{
    // The second line's receipt is the folio's hotel's, not the chosen one's;
    // the first line would move on its own.
    Bill(10, {FLines[1].toInt()});
    const int before = LiveLinesOn(1);
    const auto refused = TFolioHotelMoveFX::MoveLinesToOtherHotel(FLines, kOtherHotel, "FolioMenu.Refused");
    EXPECT_FALSE(refused.Moved);
    // The second of the three lines is named, not the first one handed over, so a caller can tell
    // the user which line holds the move up.
    EXPECT_EQ(refused.RefusedLine, FLines[1].toInt());
    EXPECT_EQ(LiveLinesOn(kOtherHotel), 0) << "the first line was moved back with the rest";
    EXPECT_EQ(LiveLinesOn(1), before);

    // A cancelled receipt of the chosen hotel does not hold the line; its
    // valid receipt is now the chosen hotel's: everything moves.
    db.Exec("UPDATE Invoice SET FkCustomerHotel = 2 WHERE PkInvoice = 10");
    // After the UPDATE receipt 10 belongs to hotel 2, so the line that blocked the move passes and
    // the same call succeeds.
    const auto moved = TFolioHotelMoveFX::MoveLinesToOtherHotel(FLines, kOtherHotel, "FolioMenu.Moved");
    EXPECT_TRUE(moved.Moved);
    EXPECT_EQ(LiveLinesOn(1), 0);
    EXPECT_EQ(LiveLinesOn(kOtherHotel), before);
}

TEST_F(FolioMenu, AHotelMoveFromTheWindowNeedsTheMasterLogin)
{
    const int lines = LiveLinesOn(1);
    int asked = 0;
    // Takes the picker's place: it answers hotel 2 at once and counts the questions. A count of 0
    // after the refusal shows that the login is checked before the user is asked.
    TFolioCommonForm::InstallHotelChooser([&asked](QWidget*) {
        ++asked;
        return kOtherHotel;
    });
    {
        auto window = SalesWindowWithAllSelected();
        ASSERT_TRUE(window);
        window->aMoveTransToOtherHotel->trigger();
        EXPECT_EQ(GridWindowMessages(), QStringList{"Only a master login may do this."});
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(LiveLinesOn(kOtherHotel), 0);
    }
    SignInAsMaster();
    // Clears the refusal recorded in the first half, since the list must be empty after the
    // permitted move.
    AnswerGridWindowMessages(true);
    auto window = SalesWindowWithAllSelected();
    ASSERT_TRUE(window);
    window->aMoveTransToOtherHotel->trigger();
    EXPECT_TRUE(GridWindowMessages().isEmpty()) << GridWindowMessages().join(';').toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(LiveLinesOn(1), 0);
    EXPECT_EQ(LiveLinesOn(kOtherHotel), lines);
}

TEST_F(FolioMenu, TheProgramAsksTheSessionsHotelPickerAndMovesTheLinesToTheHotelTickedThere)
{
    // This case runs against the program's own picker, where the one above installed a chooser of
    // its own.
    RegisterShell();
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel,"
            " MarkAsDeleted) VALUES (2, 7, 2, 'Harbour Hotel', 0, 0)");
    // A hotel list read before the INSERT would lack hotel 2; the reset makes the picker offer it.
    THotelList::Reset();
    const int lines = LiveLinesOn(1);
    SignInAsMaster();
    AnswerGridWindowMessages(true);
    // Cancel has to come first: it leaves the lines on hotel 1, which the OK pass needs as its
    // starting point.
    const struct {
        bool Ok;
        int OnFolioHotel, OnChosenHotel;
    } answers[] = {
        {false, lines, 0}, // Cancel moves nothing
        {true, 0, lines},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.Ok);
        auto window = SalesWindowWithAllSelected();
        ASSERT_TRUE(window);
        QStringList offered;
        // The picker is modal, so trigger() does not return until it closes. The second function
        // therefore runs while it is open: it notes the hotels offered, ticks the same one in both
        // passes and leaves the outcome to the button.
        const bool shown = AnswerHotelPicker([&window] { window->aMoveTransToOtherHotel->trigger(); },
                                             [&offered, &a](TformSelectHotel* APicker) {
                                                 for (int i = 0; i < APicker->rzclHotel->count(); ++i)
                                                     offered << APicker->rzclHotel->item(i)->text();
                                                 ClickHotelTick(APicker->rzclHotel, 2);
                                                 QTest::mouseClick(a.Ok ? APicker->btnOK : APicker->btnCancel,
                                                                   Qt::LeftButton);
                                             });
        EXPECT_TRUE(shown) << "the hotel picker showed, modal";
        EXPECT_TRUE(offered.contains(QStringLiteral("Harbour Hotel"))) << offered.join(';').toStdString();
        // The list is not cleared between the passes, so the second check covers both.
        EXPECT_TRUE(GridWindowMessages().isEmpty()) << GridWindowMessages().join(';').toStdString();
        EXPECT_EQ(LiveLinesOn(1), a.OnFolioHotel);
        EXPECT_EQ(LiveLinesOn(kOtherHotel), a.OnChosenHotel);
    }
}

TEST_F(FolioMenu, EveryWritingActionRefusesAPlainUserAndSaysSo)
{
    // Counts every row, moved and deleted ones too, so a line added on any folio would show.
    const int rows = Scalar("SELECT COUNT(*) FROM Transactions");
    auto window = SalesWindowWithAllSelected();
    ASSERT_TRUE(window);
    for (QAction* action : {window->aMoveTransToOtherHotel, window->aPostMissingPackage,
                            window->aliPostMissingTransactionTotal, window->aliPostDepositDiff, window->aReceiptEdit}) {
        SCOPED_TRACE(action->objectName().toStdString());
        // Each action starts with an empty list and must leave exactly one message, so one refusal
        // cannot cover for an action that stays silent.
        AnswerGridWindowMessages(true);
        action->trigger();
        EXPECT_EQ(GridWindowMessages(), QStringList{"Only a master login may do this."});
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions"), rows);
}

TEST_F(FolioMenu, EditReceiptsOpensTheBillEditorForTheMasterLoginEditableOnlyUnderTheLease)
{
    Bill(10, {FLines[0].toInt()});
    {
        auto window = SalesWindowWithAllSelected();
        ASSERT_TRUE(window);
        window->aReceiptEdit->trigger();
        EXPECT_EQ(GridWindowMessages(), QStringList{"Only a master login may do this."});
        EXPECT_FALSE(window->findChild<TformBill*>());
    }
    SignInAsMaster();
    auto window = SalesWindowWithAllSelected();
    ASSERT_TRUE(window);
    AnswerGridWindowMessages(true);
    window->aReceiptEdit->trigger();
    // The editor is a child of the window and still open when trigger() returns, which the second
    // half relies on.
    auto* editor = window->findChild<TformBill*>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(GridWindowMessages().isEmpty()) << GridWindowMessages().join(';').toStdString();
    // One receipt was made for the folio, so the editor lists one row.
    EXPECT_EQ(editor->cxBill->model()->rowCount(), 1);
    EXPECT_NE(editor->cxBill->editTriggers(), QAbstractItemView::NoEditTriggers);

    // A second editor on the same folio finds the receipts taken: read only.
    window->aReceiptEdit->trigger();
    // The first editor is still open and holds the receipts. last() is taken as the editor opened
    // second, which has to be the read-only one.
    const QList<TformBill*> editors = window->findChildren<TformBill*>();
    ASSERT_EQ(editors.size(), 2);
    EXPECT_EQ(editors.last()->cxBill->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(editors.last()->ReceiptXX()->Editable());
    // The list was cleared before the first editor opened and was empty after it, so this message
    // comes from the second.
    EXPECT_EQ(GridWindowMessages(), QStringList{"You have limited access to this data."});
}

} // namespace
} // namespace vendrix
