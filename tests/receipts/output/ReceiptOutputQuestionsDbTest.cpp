// The controller's questions during a generation run: between the receipts of
// a reprint run (OK goes on, Cancel ends the run, none after the last receipt)
// and before each further gift certificate shown on screen.

#include "ReceiptOutputFixture.h"
#include "support/RecordingPrompter.h"

namespace vendrix {

namespace {

// Prompter whose reply a test can choose. The recording stays with the base class, so a test can
// check both what was asked and what the code did with the reply.
class TAnswering : public TRecordingPrompter {
public:
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                   int AHelpCtx) override
    {
        // Called for its recording alone: it fills Messages and Types, and its own result is
        // dropped in favour of Answer.
        TRecordingPrompter::MessageDLG(ACenterOver, AMsg, AType, AButtons, AHelpCtx);
        return Answer;
    }
    int Answer = mrOk;
};

using ReceiptOutputQuestions = TReceiptOutputTest;

} // namespace

TEST_F(ReceiptOutputQuestions, TheUserIsAskedBetweenTheReceiptsOfAReprintRun)
{
    // Three receipts on one folio give the run two gaps to ask in. Each sale gets its own number,
    // in steps of two: folio 7 would give 700, 702 and 704.
    const int folio = NewFolio();
    for (int i = 0; i < 3; ++i) {
        Sale(folio, folio * 100 + 2 * i);
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        // The update has no WHERE, so it clears the date on all invoices stored so far, not just
        // the newest one. The run below expects to find all three.
        db.Exec("UPDATE Invoice SET CancelDate = NULL");
    }
    struct Case {
        const char* Name;
        int Answer;
        // Bill numbers in the order they were printed. With OK the questions come after 500 and
        // 501 but not after 502, hence two for three receipts; Cancel after 500 leaves one of
        // each.
        QList<int> Printed;
        int Questions;
    };
    const Case cases[] = {
        {"OK each time", mrOk, {500, 501, 502}, 2},
        {"Cancel at the first", mrCancel, {500}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TAnswering prompter;
        prompter.Answer = c.Answer;
        TDialog::SetPrompter(&prompter);
        TDbState* state = TXState::Get(QStringLiteral("ReceiptOutput.Questions"), nullptr, false);
        {
            TFolioFX folioFx(state);
            folioFx.Properties().SetFolioNumber(folio);
            folioFx.Open();
            TReceiptMX manager(state);
            manager.Folio = &folioFx;
            ASSERT_TRUE(manager.FindReceipt(folio, 0));
            manager.OutputReceipt().SetPrintType(bptReprint);
            manager.SetOutputDevice(pdPrinter);
            TReceiptCX controller;
            controller.AssignGenerationHandlers(manager);
            QList<int> printed;
            // Both report hooks are replaced, so no report is built or spooled and a "print" just
            // notes the Bill number. The questions still come from the handlers the controller
            // assigned above.
            manager.BeforeGenerateReport = [](TReceiptMX*) { return true; };
            manager.OnPrintReport = [&](TReceiptMX* ASender) {
                printed << ASender->BillCD().FieldByName(QStringLiteral("Bill")).toInt();
                return true;
            };
            manager.GenerateReceiptMx(0);
            EXPECT_EQ(printed, c.Printed);
            // The manager lets go of the state before the folio and the manager itself leave this
            // block; the state is dropped only after both are gone.
            manager.SetState(nullptr);
        }
        TXState::Drop(state, false);
        // The prompter lives for one pass of the loop, so the dialog must forget it before the
        // pass ends. Doing it ahead of the ASSERT covers the early return too.
        TDialog::SetPrompter(nullptr);
        ASSERT_EQ(prompter.Messages.size(), c.Questions);
        for (const QString& message : prompter.Messages) {
            EXPECT_TRUE(message.startsWith(QLatin1String("Presented Bill number is "))) << message.toStdString();
            EXPECT_TRUE(message.endsWith(QLatin1String(".\nPress Cancel to end the loop or OK to continue...")));
        }
        EXPECT_EQ(prompter.Types, QList<TMsgDlgType>(c.Questions, mtConfirmation));
    }
}

// Calls the after-receipt handler directly instead of running a generation, so the result code can
// be set by hand. The rcfNone case answers Cancel and must still go on, which shows that the reply
// plays no part there.
TEST_F(ReceiptOutputQuestions, TheFiscalOneCopyRuleIsToldAndOtherCodesGoOnWithoutAsking)
{
    const int folio = NewFolio();
    for (int i = 0; i < 2; ++i) {
        Sale(folio, folio * 100 + 2 * i);
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        db.Exec("UPDATE Invoice SET CancelDate = NULL");
    }
    struct Case {
        TResultCodeFolio Code;
        int Answer;
        bool Continue;
        const char* Asked;
    };
    const Case cases[] = {
        {rcfFiscalLock, mrCancel, false, "Current cash Bill number "},
        {rcfFiscalLock, mrOk, true, "Current cash Bill number "},
        {rcfNone, mrCancel, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Code) * 10 + c.Answer);
        TAnswering prompter;
        prompter.Answer = c.Answer;
        TDialog::SetPrompter(&prompter);
        TReceiptMX manager;
        ASSERT_TRUE(manager.FindReceipt(folio, 0));
        // Kept to prove the move to the next receipt. It is compared after OK and after Cancel
        // alike, so under rcfFiscalLock the position changes even when the handler returns false.
        const int first = manager.Receipt().CurrentPkInvoice();
        manager.ResultCode = c.Code;
        TReceiptCX controller;
        EXPECT_EQ(controller.DoAfterGenerateReceiptGui(&manager), c.Continue);
        TDialog::SetPrompter(nullptr);
        if (*c.Asked) {
            ASSERT_EQ(prompter.Messages.size(), 1);
            EXPECT_TRUE(prompter.Messages[0].startsWith(QLatin1String(c.Asked)));
            EXPECT_TRUE(prompter.Messages[0].contains(QLatin1String("Reprint is not allowed.")));
            EXPECT_NE(manager.Receipt().CurrentPkInvoice(), first) << "moved on to the next receipt";
        } else {
            EXPECT_TRUE(prompter.Messages.isEmpty());
        }
    }
}

// The certificates are rows put straight into the manager's dataset; no folio or stored receipt is
// needed. Both cases that must not ask carry mrCancel, so a question asked by mistake would also
// change the returned value.
TEST_F(ReceiptOutputQuestions, OnScreenEachFurtherGiftCertificateMayEndTheRun)
{
    struct Case {
        const char* Name;
        TOutputDevice Device;
        int Row;
        int Answer;
        bool Continue;
        bool Asked;
    };
    const Case cases[] = {
        {"the first on screen", pdScreen, 0, mrCancel, true, false},
        {"the second on screen: OK", pdScreen, 1, mrOk, true, true},
        {"the second on screen: Cancel", pdScreen, 1, mrCancel, false, true},
        {"the second printed", pdPrinter, 1, mrCancel, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TAnswering prompter;
        prompter.Answer = c.Answer;
        TDialog::SetPrompter(&prompter);
        TReceiptMX manager;
        manager.SetOutputDevice(c.Device);
        for (const char* token : {"G-1", "G-2"}) {
            manager.WareCD().Append();
            manager.WareCD().SetFieldByName(QStringLiteral("GiftTokenNumber"), QLatin1String(token));
            manager.WareCD().Post();
        }
        // Rows count from zero: Row 1 is the second certificate, which is why the expected
        // question names G-2.
        manager.WareCD().SetRecNo(c.Row);
        TReceiptCX controller;
        EXPECT_EQ(controller.DoGenerateLoyaltyCertificate(&manager), c.Continue);
        TDialog::SetPrompter(nullptr);
        // Comparing the whole list checks the wording, the token and the number of questions at
        // once, including that none was asked.
        EXPECT_EQ(prompter.Messages,
                  c.Asked ? QStringList{QStringLiteral(
                                "Current Gift Token Number G-2.\nPress Cancel to end the loop or OK to continue...")}
                          : QStringList{});
    }
}

} // namespace vendrix
