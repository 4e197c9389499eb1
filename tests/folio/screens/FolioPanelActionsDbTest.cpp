// The classic folio window's own actions on the folio manager's till, offscreen:
// the service charge proposed on the entry pad (a share of the selected lines or
// of the folio's sales) and posted only when the pad is confirmed.

#include "FolioManagerFixture.h"
#include "ScriptedPrompter.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/TransPieces.h"
#include "forms/TForm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

// CreateServiceCharge is run on an open window whose RunServiceChargePad is replaced by a callback
// that plays the user: it reads the proposed amount from the pad's rules and presses Escape or
// Enter. What was posted is then counted in the database by ware and price. The fixture adds the
// service charge ware that the command looks for, and one test removes it again before opening the
// window. Within a test Escape comes before Enter, since a charge once posted stays on the folio.
constexpr int kCash = 2;
constexpr int kServiceCharge = 20;

class FolioPanelActions : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // The fee group and its service charge of 10 percent (sort number 7).
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, 4, 4, 'Fees')");
        // With PriceInPercent set, the price of 10 is a percentage and not an amount: sales of 500
        // propose 50, and a line of 120 proposes 12.
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                               " SortNumber, Arrangement, BalanceAccountNumber, CountryNumber, Price, PriceInPercent)"
                               " VALUES (%1, 4, 0, 2000, 'Service charge', 7, 0, 0, 0, 10, 1)")
                    .arg(kServiceCharge));
        Main = std::make_unique<QWidget>();
        Area = new QMdiArea(Main.get());
        Main->resize(900, 600);
        Area->setGeometry(0, 0, 900, 600);
        Main->show();
        TTForm::SetMainWindow(Main.get());
    }

    void TearDown() override
    {
        // The windows go before the area and the main window that hold them, and before the base
        // fixture ends.
        for (QMdiSubWindow* sub : Area->subWindowList())
            delete sub;
        TTForm::SetMainWindow(nullptr);
        Main.reset();
        TFolioManagerTest::TearDown();
    }

    // Gives back a window owned by Area, or null after a recorded failure. The controller is
    // loaded and its lock probes are waited for, at most 15 seconds, before the window takes it
    // over.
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

    // The grid row of the folio line that costs APrice.
    static QModelIndex LineOf(TMDIfolio& AWindow, double APrice)
    {
        // Prices are compared as TCurrency and not as doubles, so rounding cannot hide a match.
        // The first match wins, so the lines a test looks up need different prices.
        TFolioLineGroupModel* lines = AWindow.dxDBGrid->LineModel();
        for (const QModelIndex& row : lines->AllLines())
            if (TCurrency::VarToCurrencyDef(lines->Value(row, QStringLiteral("TotalPrice")), {})
                == TCurrency::FromDouble(APrice))
                return row;
        return {};
    }

    // Counts visible charge lines on folio 4 at exactly this price, written with two decimals: 50
    // becomes 50.00 in the query.
    int ServiceCharges(double APrice)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 4 AND WareNumber = %1"
                                     " AND ShowOnBillFlag = 1 AND PriceOverwrite = %2")
                          .arg(kServiceCharge)
                          .arg(APrice, 0, 'f', 2));
    }

    std::unique_ptr<QWidget> Main;
    QMdiArea* Area = nullptr;
};

TEST_F(FolioPanelActions, TheServiceChargeProposesItsShareOfTheSalesAndPostsOnlyWhenConfirmed)
{
    Posting(4, 1, 500);
    // A payment beside the sale: the share is taken from 500 and not from the 300 left to pay.
    Posting(4, 1, 200, kCash);
    TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(window);
    ASSERT_TRUE(LineOf(*window, 500).isValid());
    // The window selects the newest line when it opens.
    window->dxDBGrid->clearSelection();

    struct TCase {
        int Key;
        int Posted; // service charge lines of 50 afterwards
    };
    // Escape goes first, as the count of 0 could not be shown once Enter has posted its line.
    for (const TCase& c : {TCase{TTransPcsRules::kEscape, 0}, TCase{TTransPcsRules::kEnter, 1}}) {
        SCOPED_TRACE(c.Key);
        TCurrency proposed;
        int shown = 0;
        // The callback holds references to this round's locals, so it is set anew for each key.
        window->RunServiceChargePad = [&](TfTransPcs& pad) {
            ++shown;
            proposed = pad.Rules().Amount();
            pad.Rules().Key(c.Key);
        };
        window->CreateServiceCharge();
        EXPECT_EQ(shown, 1) << "the user answers one pad";
        EXPECT_EQ(proposed, TCurrency::FromDouble(50)) << "10 percent of the sales; the payment does not count";
        EXPECT_EQ(ServiceCharges(50), c.Posted);
    }
}

TEST_F(FolioPanelActions, TheServiceChargeOfASelectedLineSelectsItAgain)
{
    Posting(4, 1, 500);
    Posting(4, 1, 120);
    TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(window);
    const QModelIndex line = LineOf(*window, 120);
    ASSERT_TRUE(line.isValid());
    // ClearAndSelect replaces the selection the window made on opening, so that the 120 line alone
    // is the base of the charge.
    window->dxDBGrid->selectionModel()->select(line, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(window->dxDBGrid->SelectedRows().size(), 1);

    // Left with Escape: nothing posted, and the line the charge was a share of
    // is selected again after the pad took the selection with it.
    for (const int key : {int(TTransPcsRules::kEscape), int(TTransPcsRules::kEnter)}) {
        SCOPED_TRACE(key);
        TCurrency proposed;
        window->RunServiceChargePad = [&](TfTransPcs& pad) {
            proposed = pad.Rules().Amount();
            window->dxDBGrid->clearSelection();
            pad.Rules().Key(key);
        };
        window->CreateServiceCharge();
        // 10 percent of the selected 120; the whole folio of 620 would have given 62.
        EXPECT_EQ(proposed, TCurrency::FromDouble(12));
        if (key == TTransPcsRules::kEscape) {
            EXPECT_EQ(ServiceCharges(12), 0);
            // The line is looked up again instead of using the earlier index, which need not
            // survive a reload of the model.
            const QModelIndex again = LineOf(*window, 120);
            ASSERT_TRUE(again.isValid());
            EXPECT_TRUE(window->dxDBGrid->selectionModel()->isRowSelected(again.row(), again.parent()));
            EXPECT_EQ(window->dxDBGrid->SelectedRows().size(), 1);
        }
    }
    EXPECT_EQ(ServiceCharges(12), 1);
}

TEST_F(FolioPanelActions, WithoutTheServiceChargeWareNothingIsPosted)
{
    // Removed before the window opens, so neither the window nor the command can have met the
    // ware.
    db.Exec(QStringLiteral("DELETE FROM Ware WHERE WareNumber = %1").arg(kServiceCharge));
    Posting(4, 1, 500);
    TMDIfolio* window = Open(Item(ftInvoice, 0, -1, 4));
    ASSERT_TRUE(window);
    TScriptedPrompts prompts;
    int shown = 0;
    // Counts instead of answering: the command has to stop with its message before a pad is shown.
    window->RunServiceChargePad = [&shown](TfTransPcs&) { ++shown; };
    window->CreateServiceCharge();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(prompts.Messages, QStringList{"'Service charge' ware missing. Please set it up in the Fee waregroup."});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE WareNumber = %1").arg(kServiceCharge)), 0);
}

} // namespace

} // namespace vendrix
