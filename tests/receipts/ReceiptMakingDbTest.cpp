// Making receipts on both engines: a folio posted by the posting procedures becomes
// a numbered bill, invoice or pre-bill in its caller's transaction, all or nothing.

#include "ReceiptFixture.h"
#include "data/DbState.h"
#include "folio/store/FolioFX.h"
#include "receipts/ReceiptMX.h"

#include <memory>

namespace vendrix {

namespace {

// Tests post folios with Sale and SoldAndPaid, make receipts through TMaking and read the result
// with Stored, Scalar and NextOf. The series start at 500 for bills, 700 for invoices and 900 for
// pre-bills, so an expected number depends on the receipts made earlier in the same test.
class ReceiptMaking : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        // The day is fixed because an on-account payment counts only when it was made today; tests
        // move it to 20260518 to turn the same payments into those of an earlier day.
        SystemDay("20260517");
    }

    // A folio sold and paid: a beer at 10 and a payment of 10 of the ware.
    void SoldAndPaid(int AFolio, int AGtn, int APaymentWare = 2, int APayment = 3)
    {
        // The sale takes AGtn and the payment AGtn + 1: SoldAndPaid(1, 100) uses 100 and 101, so a
        // caller must keep both numbers free. The defaults pay in cash; ware 11 with payment 1
        // pays on account.
        Sale(AFolio, AGtn);
        Post({QStringLiteral("FolioNumber=%1").arg(AFolio), QStringLiteral("WareNumber=%1").arg(APaymentWare),
              QStringLiteral("Payment=%1").arg(APayment), "Pieces=1", "Price=10",
              QStringLiteral("GlobalTransactionNumber=%1").arg(AGtn + 1)});
    }

    // A manager of the folio on the unit of work.
    struct TMaking {
        explicit TMaking(int AFolio)
            : Work(QStringLiteral("ReceiptMaking.Make")), Folio(Work.State()), Manager(Work.State())
        {
            Folio.Properties().SetFolioNumber(AFolio);
            Folio.Open();
            // The manager holds the address of the sibling member. A copied TMaking would still
            // point at the folio of the original, so it has to stay where it was built.
            Manager.Folio = &Folio;
        }
        // Work has to stay the first member: members are built in the order they are declared, and
        // the other two need Work.State(). They are destroyed in reverse, so the guard outlives
        // both.
        TXStateGuard Work;
        TFolioFX Folio;
        TReceiptMX Manager;
    };

    // The stored receipts: "bill invoice receipt type cancelled related links",
    // "-" for none; the cancellation as "made" when it is the creation time.
    QString Stored()
    {
        QSqlQuery q = db.Exec(QStringLiteral(
            "SELECT PkInvoice, BillNumber, InvoiceNumber, ReceiptNumber, ReceiptType, CancelDate, CreatedDate,"
            " FkInvoiceRelated, FkStaff FROM Invoice ORDER BY PkInvoice"));
        QStringList rows;
        while (q.next()) {
            const auto number = [&](int i) { return q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString(); };
            QString cancel = QStringLiteral("-");
            if (!q.value(5).isNull())
                cancel = q.value(5).toDateTime() == q.value(6).toDateTime() ? QStringLiteral("made") : QStringLiteral("other");
            // The staff key stands between the related receipt and the link count: "500 - 500 1
            // made - 7 4" is bill 500 without an invoice number, receipt number 500, type 1,
            // cancelled as made, related to none, staff 7, four links.
            rows << QStringList{number(1), number(2), number(3), number(4), cancel, number(7), number(8),
                                QString::number(Links(q.value(0).toInt()))}
                        .join(QLatin1Char(' '));
        }
        return rows.join(QLatin1Char('\n'));
    }
};

} // namespace

TEST_F(ReceiptMaking, EachKindOfReceiptGetsItsNumbersAndIsLinkedToTheFolioLines)
{
    THotelSetupTX::SetSettingBool(hsUseInvoiceNumber, true, 0);
    SoldAndPaid(1, 100);           // a sale folio: a bill
    SoldAndPaid(2, 200, 11, 1);    // a room folio paid on account today: an invoice
    SoldAndPaid(3, 300);           // a pre-bill
    struct Case {
        int Folio;
        TIdentityType Asked;
        int Corrects; // FkInvoiceCancelled
        const char* Stored;
    };
    // A posting writes several lines; the links count the folio's live lines.
    const int lines1 = Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1");
    const int lines2 = Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 2");
    const int lines3 = Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 3");
    // idtAllotment leaves the choice between bill and invoice to the identity rule. An invoice
    // draws from two series: folio 2 takes bill 501 and invoice 700, and its receipt number is the
    // invoice's. A pre-bill takes 900 only and is not stored as cancelled.
    const Case cases[] = {
        {1, idtAllotment, 0, "500 - 500 1 made - 7"},
        {2, idtAllotment, 0, "501 700 700 2 made - 7"},
        {3, idtPrebill, 0, "- - 900 0 - - 7"},
    };
    QStringList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Folio);
        TMaking making(c.Folio);
        making.Manager.FkInvoiceCancelled = c.Corrects;
        // In this overload the second argument is the staff key, stored as 7; in MakeReceipt(7, 0)
        // below it is the first one.
        ASSERT_TRUE(making.Manager.MakeReceipt(c.Asked, 7));
        EXPECT_EQ(making.Manager.ResultCode, rcfNone);
        EXPECT_GT(making.Manager.Receipt().Properties().PkInvoice(), 0);
        making.Work.Commit();
        const int lines = c.Folio == 1 ? lines1 : c.Folio == 2 ? lines2 : lines3;
        expected << QLatin1String(c.Stored) + QLatin1Char(' ') + QString::number(lines);
    }
    EXPECT_EQ(Stored(), expected.join(QLatin1Char('\n')));

    // A correction of the first bill: the pre-bill's lines are still free.
    TMaking correction(3);
    // Key 1 is the receipt of folio 1. It comes back as the related receipt in the fourth stored
    // row.
    correction.Manager.FkInvoiceCancelled = 1;
    ASSERT_TRUE(correction.Manager.MakeReceipt(7, 0));
    correction.Work.Commit();
    EXPECT_EQ(Stored().section(QLatin1Char('\n'), 3), QStringLiteral("502 - 502 1 made 1 7 %1").arg(lines3));
    // Bills 500, 501 and 502 are drawn, the second of them by the invoice, so 503 is next; the
    // invoice and pre-bill series gave one number each.
    EXPECT_EQ(NextOf(idtBill), 503);
    EXPECT_EQ(NextOf(idtInvoice), 701);
    EXPECT_EQ(NextOf(idtPrebill), 901);
}

// The rollback has to undo the receipt row, its links and the step of the number series alike. A
// series advanced outside the caller's transaction would leave a gap at 500.
TEST_F(ReceiptMaking, ARolledBackCallerLeavesSeriesRowsAndLinksAsTheyWere)
{
    SoldAndPaid(1, 100);
    {
        TMaking making(1);
        ASSERT_TRUE(making.Manager.MakeReceipt(7, 0));
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Invoice"), 0) << "not committed yet";
        making.Work.Rollback();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Invoice"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM InvoiceTransactionXTab"), 0);
    EXPECT_EQ(NextOf(idtBill), 500);

    TMaking making(1);
    ASSERT_TRUE(making.Manager.MakeReceipt(7, 0));
    making.Work.Commit();
    EXPECT_EQ(Scalar("SELECT BillNumber FROM Invoice"), 500) << "the number rolled back is drawn again";
}

TEST_F(ReceiptMaking, RefusedReceiptsWriteNothing)
{
    // The setting makes folio 2 an invoice case; as a bill it would not depend on the day of its
    // payment.
    THotelSetupTX::SetSettingBool(hsUseInvoiceNumber, true, 0);
    SoldAndPaid(2, 200, 11, 1); // paid on account on the 17th
    SystemDay("20260518");
    struct Case {
        const char* Why;
        int Folio;
        TOutputDevice Device;
        std::function<bool(TReceiptMX*)> Before;
        bool Answer;
        TResultCodeFolio Code;
    };
    // The return value tells a refusal, not ResultCode: the last two cases fail with rcfNone.
    // Folio 2 breaks the payment rule throughout, yet a fiscal printer is reported as
    // rcfPrintDevice and a refusing hook as rcfNone. Folio 1 has nothing posted here.
    const Case cases[] = {
        {"on-account payments of an earlier day only", 2, pdPrinter, nullptr, false, rcfPaymentLedgerTodayRq},
        {"a fiscal printer", 2, pdFiscalPrinter, nullptr, false, rcfPrintDevice},
        {"the output refuses", 2, pdPrinter, [](TReceiptMX*) { return false; }, false, rcfNone},
        {"nothing to bill", 1, pdPrinter, nullptr, false, rcfNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TMaking making(c.Folio);
        making.Manager.OutputReceipt().SetOutputDevice(c.Device);
        making.Manager.BeforeGenerateReceipt = c.Before;
        EXPECT_EQ(making.Manager.MakeReceipt(7, 0), c.Answer);
        EXPECT_EQ(making.Manager.ResultCode, c.Code);
        // The commit after a refusal makes any row or drawn number that slipped in visible to the
        // checks below. A rollback would hide it.
        making.Work.Commit();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Invoice"), 0);
        EXPECT_EQ(NextOf(idtBill), 500);
        EXPECT_EQ(NextOf(idtInvoice), 700);
    }
}

TEST_F(ReceiptMaking, TheIdentityRuleChoosesTheSeries)
{
    // Paid on account: folio 1 a sale folio, folio 2 a room folio, folio 4 an
    // invoice folio; folio 5 a room folio paid in cash.
    ASSERT_EQ(NewFolio(0, 0, 2), 4);
    // The numbers are asserted because the cases name the folios as literals; folios 1 to 3 exist
    // before the test starts.
    ASSERT_EQ(NewFolio(500, 1), 5);
    SoldAndPaid(1, 100, 11, 1);
    SoldAndPaid(2, 200, 11, 1);
    SoldAndPaid(4, 400, 11, 1);
    SoldAndPaid(5, 500);
    struct Case {
        TIdentityType Asked;
        bool Setting;
        int Folio;
        const char* Day;
        bool Answer;
        TIdentityType Chosen;
    };
    // A pre-bill stays a pre-bill, on the 18th too, though folio 2 has no payment of that day.
    // With the setting off even an asked invoice becomes a bill. With it on, a sale folio or a
    // cash payment gives a bill, and a room or invoice folio paid on account today gives an
    // invoice.
    const Case cases[] = {
        {idtPrebill, true, 2, "20260518", true, idtPrebill},
        {idtAllotment, false, 2, "20260517", true, idtBill},
        {idtInvoice, false, 2, "20260517", true, idtBill},
        {idtAllotment, true, 1, "20260517", true, idtBill},      // a sale folio
        {idtAllotment, true, 5, "20260517", true, idtBill},      // paid in cash
        {idtAllotment, true, 2, "20260517", true, idtInvoice},
        {idtAllotment, true, 4, "20260517", true, idtInvoice},
        {idtAllotment, true, 2, "20260518", false, idtAllotment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.Asked).arg(c.Setting).arg(c.Folio).arg(QLatin1String(c.Day)).toStdString());
        THotelSetupTX::SetSettingBool(hsUseInvoiceNumber, c.Setting, 0);
        SystemDay(c.Day);
        TMaking making(c.Folio);
        // The type goes in as the request and comes back as the choice. On a refusal it keeps what
        // was asked.
        TIdentityType type = c.Asked;
        EXPECT_EQ(making.Manager.ChooseIdentityType(type), c.Answer);
        EXPECT_EQ(type, c.Chosen);
        EXPECT_EQ(making.Manager.ResultCode, c.Answer ? rcfNone : rcfPaymentLedgerTodayRq);
    }
}

TEST_F(ReceiptMaking, TheReceiptsPaymentTypesFollowItsPrintType)
{
    SoldAndPaid(1, 100);                                     // paid in cash, on a live bill
    // The bill holds the sale and the cash payment, 100 and 101. The payment posted next stays off
    // it, which gives the folio one billed and one free payment.
    const int bill = Receipt(1, false, 1, {100, 101}, 1, 80);
    Post({"FolioNumber=1", "WareNumber=11", "Payment=1", "Pieces=1", "Price=5", "GlobalTransactionNumber=102"});
    struct Case {
        TBillPrintType PrintType;
        int Folio;
        int Invoice;
        bool Answer;
        const char* Types; // Payment/WareNumber
    };
    const Case cases[] = {
        {bptBill, 1, 0, true, "1/11"},         // not on a live bill
        {bptReprint, 1, bill, true, "3/2"},    // that bill's
        {bptStatement, 1, 0, true, "1/11 3/2"}, // every line of the folio
        {bptBill, 0, 0, false, ""},
    };
    // One manager serves all cases, so a call has to replace the list of the call before.
    // Otherwise the reprint would show 1/11 beside 3/2.
    TReceiptMX manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.PrintType));
        manager.OutputReceipt().SetPrintType(c.PrintType);
        EXPECT_EQ(manager.UpdatePayments4ReceiptSetup(c.Folio, c.Invoice), c.Answer);
        TBasicClient& types = manager.ReceiptPaymentCds();
        QStringList rows;
        if (types.Active())
            for (types.First(); !types.Eof(); types.Next())
                rows << QStringLiteral("%1/%2").arg(types.FieldByName("Payment").toInt()).arg(types.FieldByName("WareNumber").toInt());
        if (c.Answer) {
            EXPECT_EQ(rows.join(QLatin1Char(' ')), QLatin1String(c.Types));
        }
    }
}

TEST_F(ReceiptMaking, TheCorrectionRuleNeedsTheFolioKindAndNoDeletionAfterTheLastBill)
{
    Sale(1, 100);
    Sale(2, 200);
    Sale(2, 201);
    Receipt(1, false, 2, {200, 201}, 1, 90);
    ASSERT_EQ(NewFolio(500, 1), 4);
    Sale(4, 400);
    Sale(4, 401);
    Receipt(1, false, 4, {400, 401}, 1, 91);
    // The bills are dated back so that the deletion below falls after them, whatever time the
    // database gives it.
    db.Exec("UPDATE Invoice SET CreatedDate = '2020-01-01 00:00:00.000'");
    Call(QStringLiteral("PostMoveDeleteTransaction"),
         {QStringLiteral("ATransactionNumberStr=%1")
              .arg(Scalar("SELECT MIN(TransactionNumber) FROM Transactions WHERE GlobalTransactionNumber = 401")),
          "AUserIdNumber=2", "AMovedFolioNumber=0"});
    struct Case {
        TFolioTypeSet Set;
        int Folio;
        bool Met;
    };
    // The set names the folio kinds that meet the rule, and an empty set meets nothing. Folio 4
    // has the right kind and still fails, because of its deleted line.
    const Case cases[] = {
        {{ftRoom}, 2, true},
        {{ftSales, ftInvoice}, 2, false},
        {{}, 2, false},
        {{ftSales}, 1, true},
        {{ftRoom}, 4, false}, // a line deleted after the folio's bill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Folio);
        TFolioFX folio;
        folio.Properties().SetFolioNumber(c.Folio);
        folio.Open();
        TReceiptMX manager;
        manager.Folio = &folio;
        EXPECT_EQ(manager.IsCorrectionRuleMet(c.Set), c.Met);
        // The second call passes a different set: folio 2 met {ftRoom} and is now asked with an
        // empty one, which a new manager refuses. The first answer has to stand, which is why each
        // case builds its own manager.
        EXPECT_EQ(manager.IsCorrectionRuleMet(c.Met ? TFolioTypeSet{} : TFolioTypeSet{ftSales, ftRoom}), c.Met)
            << "decided once per receipt";
    }
}

TEST_F(ReceiptMaking, AForcedDeviceGivesWayToAnEInvoiceOnlyOnADirectConnection)
{
    TXStateGuard work(QStringLiteral("ReceiptMaking.Direct"));
    TDbState* state = work.State();
    ASSERT_NE(state->DbUser, nullptr);
    const QString kept = state->DbUser->Value(QStringLiteral("Direct"));
    TReceiptMX::SetForcedOutputDevice(pdPrinter);
    TReceiptMX manager(state);
    struct Case {
        const char* Direct;
        TOutputDevice Asked;
        TOutputDevice Gets;
    };
    // The low byte of 256 is 0, so it counts like "0" and the forced printer wins. With "1" an
    // e-invoice keeps its device, while mail still gives way.
    const Case cases[] = {{"0", pdEInvoice, pdPrinter}, {"1", pdEInvoice, pdEInvoice}, {"1", pdEmail, pdPrinter},
                          {"256", pdEInvoice, pdPrinter}}; // only the low byte counts
    for (const Case& c : cases) {
        // The manager is already built, so GetOutputDeviceExt has to read the value at the time of
        // the call.
        state->DbUser->SetValue(QStringLiteral("Direct"), QLatin1String(c.Direct));
        EXPECT_EQ(manager.GetOutputDeviceExt(c.Asked), c.Gets) << c.Direct << " " << c.Asked;
    }
    if (kept.isEmpty())
        state->DbUser->RemoveValue(QStringLiteral("Direct"));
    else
        state->DbUser->SetValue(QStringLiteral("Direct"), kept);
}

TEST_F(ReceiptMaking, OneManagerFindsTheFolioReceiptsAndMakesTheNextOne)
{
    THotelSetupTX::SetSettingBool(hsAttachAnnex2InvoiceMail, true, 0);
    SoldAndPaid(2, 200);
    const int earlier = Receipt(1, false, 2, {200, 201}, 0, 40);
    Sale(2, 202);
    for (const TOutputDevice device : {pdEmail, pdPrinter}) { // with and without the annex select
        SCOPED_TRACE(static_cast<int>(device));
        TMaking making(2);
        TReceiptMX& manager = making.Manager;
        manager.OutputReceipt().SetOutputDevice(device);
        EXPECT_EQ(manager.InvoiceWithAnnex(), device == pdEmail);
        // The second round still finds the earlier receipt, although the first round has stored a
        // newer one: that one is cancelled.
        ASSERT_TRUE(manager.FindReceipt(2, 0));
        EXPECT_EQ(manager.Receipt().CurrentPkInvoice(), earlier);
        ASSERT_TRUE(manager.MakeReceipt(7, 0));
        const int made = manager.Receipt().Properties().PkInvoice();
        // After FindReceipt looked by folio, Open has to fetch the new receipt by its key, or
        // these checks would see the earlier one.
        manager.Receipt().Open();
        ASSERT_EQ(manager.Receipt().RecordCount(), 1) << "the receipt just made, by its key";
        EXPECT_EQ(manager.Receipt().Properties().PkInvoice(), made);
        EXPECT_EQ(manager.Receipt().Properties().BillNumber(), device == pdEmail ? 500 : 501);
        making.Work.Commit();
    }
    // The sale after the first receipt; each later receipt is stored cancelled, so
    // it holds no line and the next one takes them again.
    const int sale = Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 2 AND GlobalTransactionNumber = 202");
    // Key 1 is the earlier receipt. Both later ones link the same lines, so a sale of three lines
    // would give 6.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice > 1"), 2 * sale);
}

} // namespace vendrix
