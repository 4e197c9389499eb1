// The folio window's result-code prompts over a scripted prompter: the one
// message of a report, the roll-back question of a closing sale, the questions
// of the window's own codes and the unprinted ledger payment question; none of
// them is asked inside a unit of work.

#include "FakeCardTerminal.h"
#include "FolioManagerFixture.h"
#include "ScriptedPrompter.h"
#include "cashbox/cards/CreditCardMX.h"
#include "folio/controller/FolioXX.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/InvoiceNotPrinted.h"

namespace vendrix {

namespace {

using TAnswer = TScriptedPrompts::TAnswer;

class FolioWindowPrompts : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Posting(1, 2, 40, 1);
        auto controller = TFolioXX::CreateNew(Item(ftSales, 0, -1, 1));
        ASSERT_TRUE(controller);
        controller->LoadData();
        Window = std::make_unique<TMDIfolio>();
        Window->SetXX(controller.release());
    }

    void TearDown() override
    {
        Window.reset();
        TFolioManagerTest::TearDown();
    }

    TFolioMX& Manager() { return Window->FolioXX()->FolioMX(); }
    int LiveLines() { return Count(QStringLiteral("FolioNumber = 1 AND MovedDeleted = 0 AND ShowOnBillFlag = 1")); }

    std::unique_ptr<TMDIfolio> Window;
};

TEST_F(FolioWindowPrompts, AReportOfFieldCodesIsOneValidationMessage)
{
    TScriptedPrompts prompts;
    TFolioCommonForm::ShowResultCodes(Window.get(), {rcfPaymentLedgerCity, rcfPaymentLedgerZipCode});
    ASSERT_EQ(prompts.Messages.size(), 1);
    // The walk stops at the first code: its answer empties the working set.
    EXPECT_EQ(
        prompts.Messages.first(),
        QStringLiteral("Validated fields are empty:\rCity.\rThose fields are required for invoice/ledger payments."));
    // Nothing to say: no message.
    EXPECT_FALSE(TFolioCommonForm::ShowResultCodes(Window.get(), {}));
    EXPECT_EQ(prompts.Messages.size(), 1);
}

TEST_F(FolioWindowPrompts, EachCodeAsksItsQuestionAndAnswersWhetherTheActionGoesOn)
{
    struct Case {
        const char* Why;
        TResultCodeFolio Code;
        TFolioAction Action;
        bool CanSaveUnpaid;
        QList<int> Answers;
        bool Result;
        bool Handled;
        const char* Message; // a part of the one prompt; empty: none is asked
        int LinesAfter;      // the sale's lines afterwards
    };
    const Case cases[] = {
        {"closing with unpaid lines, kept",
         rcfFolioRollback,
         faClose,
         true,
         {TScriptedPrompts::saNo},
         true,
         true,
         "Do you want to remove all transactions?",
         1},
        {"closing with unpaid lines, cancelled",
         rcfFolioRollback,
         faClose,
         true,
         {TScriptedPrompts::saCancel},
         false,
         true,
         "Do you want to remove all transactions?",
         1},
        {"not closing: no question", rcfFolioRollback, faNone, true, {}, true, true, "", 1},
        {"open cards, OK",
         rcfSomeCCTOpen,
         faClose,
         false,
         {TScriptedPrompts::saOk},
         false,
         true,
         "(code: rcfSomeCCTOpen)",
         1},
        {"open cards, Cancel",
         rcfSomeCCTOpen,
         faClose,
         false,
         {TScriptedPrompts::saCancel},
         true,
         true,
         "Open Credit Card Transactions still exists.",
         1},
        {"consumption never posted",
         rcfConsumptionMissing,
         faCheckout,
         false,
         {TScriptedPrompts::saYes},
         true,
         true,
         "Consumption not charged since ~. Proceed with checkout?",
         1},
        {"unprinted ledger payment cancelled", rcfValidateInvoice, faClose, false, {}, false, true, "", 1},
        {"an address code keeps its general message", rcfAddressEmail, faClose, false, {}, true, false, "", 1},
        {"an unknown code stays unhandled", rcfKitchen, faClose, false, {}, true, false, "", 1},
        {"closing with unpaid lines, removed",
         rcfFolioRollback,
         faClose,
         false,
         {TScriptedPrompts::saYes},
         true,
         true,
         "Do you want to remove all transactions?",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TScriptedPrompts prompts;
        prompts.Answers = c.Answers;
        Manager().SetFolioAction(c.Action);
        Manager().CanSaveUnpaidSales = c.CanSaveUnpaid;
        Manager().ConsumptionPostedDate = QDateTime();
        int asked = 0;
        Window->AskInvoiceNotPrinted = [&asked](TMDIfolio*, int) {
            ++asked;
            return int(TfrmInvoiceNotPrinted::cbCancel);
        };
        TResultCodeFolioSet next;
        bool handled = false;
        EXPECT_EQ(Window->ProcessResultCode(next, handled, c.Code), c.Result);
        EXPECT_EQ(handled, c.Handled);
        if (QLatin1String(c.Message).isEmpty()) {
            EXPECT_TRUE(prompts.Messages.isEmpty());
        } else {
            ASSERT_EQ(prompts.Messages.size(), 1);
            EXPECT_TRUE(prompts.Messages.first().contains(QLatin1String(c.Message)))
                << prompts.Messages.first().toStdString();
        }
        if (c.Code == rcfValidateInvoice) {
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(Manager().FolioAction(), faNone) << "a cancelled question resets the folio action";
        }
        EXPECT_EQ(LiveLines(), c.LinesAfter);
        EXPECT_EQ(prompts.InsideTransaction, 0) << "no unit of work waits on the user";
    }
}

// The sale's lines are removed only once the card terminal has cancelled the
// folio's unused cards; a terminal that refuses or does not answer is said, and
// the lines stay for the next try.
TEST_F(FolioWindowPrompts, ASaleIsRemovedOnlyOnceTheTerminalCancelledItsUnusedCards)
{
    struct TUninstall {
        ~TUninstall()
        {
            TCreditCardDLL::Install(nullptr);
            TCreditCardMX::ResetProcessState();
        }
    } uninstall;
    auto terminal = InstallFakeCardTerminal();
    TCreditCardMX::ResetProcessState();
    const struct {
        const char* Why;
        bool Approve;
        bool Result;
        int Messages; // after the question
        int LinesAfter;
    } cases[] = {
        {"the terminal does not cancel: nothing is removed", false, false, 1, 1},
        {"asked again, the terminal cancels: the lines go", true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        terminal->Approve = c.Approve;
        TScriptedPrompts prompts;
        prompts.Answers = {TScriptedPrompts::saYes, TScriptedPrompts::saOk};
        Manager().SetFolioAction(faClose);
        Manager().CanSaveUnpaidSales = false;
        TResultCodeFolioSet next;
        bool handled = false;
        EXPECT_EQ(Window->ProcessResultCode(next, handled, rcfFolioRollback), c.Result);
        ASSERT_EQ(prompts.Messages.size(), 1 + c.Messages);
        EXPECT_TRUE(prompts.Messages.first().contains(QLatin1String("Do you want to remove all transactions?")));
        if (c.Messages > 0) {
            EXPECT_TRUE(prompts.Messages.last().contains(QLatin1String("the card terminal did not cancel")))
                << prompts.Messages.last().toStdString();
        }
        EXPECT_EQ(LiveLines(), c.LinesAfter);
        EXPECT_EQ(prompts.InsideTransaction, 0) << "no unit of work waits on the user";
    }
}

TEST_F(FolioWindowPrompts, TheDefaultAnswersAreTheSafeOnes)
{
    TScriptedPrompts prompts;
    prompts.Answers = {TScriptedPrompts::saCancel, TScriptedPrompts::saCancel, TScriptedPrompts::saNo};
    TResultCodeFolioSet next;
    bool handled = false;
    Manager().SetFolioAction(faClose);
    Manager().CanSaveUnpaidSales = true;
    Window->ProcessResultCode(next, handled, rcfFolioRollback);
    Manager().CanSaveUnpaidSales = false;
    Manager().SetFolioAction(faClose);
    Window->ProcessResultCode(next, handled, rcfFolioRollback);
    Window->ProcessResultCode(next, handled, rcfConsumptionMissing);
    ASSERT_EQ(prompts.Defaults.size(), 3);
    EXPECT_EQ(prompts.Defaults.at(0), int(TScriptedPrompts::saNo)) << "unpaid sales may stay: No";
    EXPECT_EQ(prompts.Defaults.at(1), int(TScriptedPrompts::saCancel)) << "they may not: Cancel";
    EXPECT_EQ(prompts.Defaults.at(2), int(TScriptedPrompts::saNo));
    EXPECT_EQ(Manager().StatusModalResult, int(TScriptedPrompts::saNo)) << "the answer is kept";
}

} // namespace

} // namespace vendrix
