// A pre-bill with a cash payment goes to the fiscal unit only after it got its
// number from the pre-bill series, which needs a signed-in user at a cash box
// and an output that is not the screen.

#include "ReceiptOutputFixture.h"

namespace vendrix {

namespace {

using ReceiptOutputPrebill = TReceiptOutputTest;

} // namespace

TEST_F(ReceiptOutputPrebill, APreBillIsNumberedBeforeItGoesToTheUnit)
{
    struct Case {
        const char* Name;
        bool SignedIn;
        TOutputDevice Device;
        int Numbered; // pre-bills stored, and bills handed to the unit
    };
    const Case cases[] = {
        {"printed by a signed-in user", true, pdPrinter, 1},
        {"shown on screen", true, pdScreen, 0},
        {"nobody signed in", false, pdPrinter, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.SignedIn && !signedIn)
            SignIn();
        if (!c.SignedIn && signedIn) {
            GetLoginSMX()->Logout(false, false);
            signedIn = false;
        }
        const int folio = SoldAndPaidInCash();
        unit->Bills.clear();
        TReceiptCX controller;
        Prepare(controller);
        TDbState* state = TXState::Get(QStringLiteral("ReceiptOutput.Prebill"), nullptr, false);
        {
            TFolioFX folioFx(state);
            folioFx.Properties().SetFolioNumber(folio);
            folioFx.Open();
            TReceiptMX manager(state);
            manager.Folio = &folioFx;
            manager.OutputReceipt().SetPrintType(bptPreBill);
            manager.SetOutputDevice(c.Device);
            ASSERT_TRUE(manager.InitReceipt(nullptr));
            ASSERT_GT(manager.BillCD().FieldByName(QStringLiteral("CashPayment")).toInt(), 0);
            manager.SuccessFCU = false;
            controller.DoSendReceiptFCU(&manager);
            EXPECT_TRUE(manager.SuccessFCU);
            EXPECT_FALSE(state->InTransaction());
            const QString numbers = QStringLiteral(
                "SELECT %1 FROM Invoice I WHERE I.ReceiptType = 0 AND I.PkInvoice IN (SELECT X.FkInvoice"
                " FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                " ON T.TransactionNumber = X.FkTransaction WHERE T.FolioNumber = %2)");
            EXPECT_EQ(Scalar(numbers.arg(QStringLiteral("COUNT(*)")).arg(folio)), c.Numbered);
            EXPECT_EQ(int(unit->Bills.size()), c.Numbered);
            // A pre-bill the unit registered keeps the unit's answer as its fiscal row.
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReceiptFiscal F WHERE F.ExternalNumber = 'CC1'"
                                            " AND F.Terminal = 'TILL-1' AND F.FkInvoice IN (%1)")
                                 .arg(numbers.arg(QStringLiteral("I.PkInvoice")).arg(folio))),
                      c.Numbered);
            if (c.Numbered) {
                EXPECT_EQ(manager.BillCD().FieldByName(QStringLiteral("ReceiptNumber")).toInt(),
                          Scalar(numbers.arg(QStringLiteral("MAX(I.ReceiptNumber)")).arg(folio)))
                    << "the bill row carries the pre-bill's number";
            }
            manager.SetState(nullptr);
        }
        TXState::Drop(state, false);
    }
}

} // namespace vendrix
