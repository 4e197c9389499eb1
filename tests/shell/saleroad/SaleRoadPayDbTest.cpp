// The road of a sale paid: cash with change on the number pad prints the bill
// (a PDF, or ESC/POS on a receipt printer with the drawer on its port), kicks
// the drawer once and closes the folio; cash of exactly what is due leaves Bill
// and Checkout to the cashier; a card through the fake terminal is approved on
// the bill, or declined with the folio left open. By the mouse and by keys
// alone.

#include "SaleRoadPay.h"

#include "cashbox/FakeCardTerminal.h"
#include "cashbox/cards/CreditCardMX.h"

#include "controls/ui/FrameNoPad.h"
#include "forms/FormChange.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrintSpooler.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLCDNumber>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace vendrix {

TEST_P(SaleRoadPay, CashWithChangePrintsTheBillKicksTheDrawerOnceAndClosesTheFolio)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer")}};
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    const int number = folio->FolioXX()->FolioMX().FolioId();
    const TCurrency due = SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    const TCurrency handed = TCurrency::FromInt(100);
    ASSERT_GT(due, TCurrency());
    ASSERT_LT(due, handed) << "the two wares cost more than the note the cashier is handed";

    // The cash button pays with the cash ware, on the number pad.
    TColorSpeedButton* cash = PaymentButton(sample.CashWareNumber);
    ASSERT_TRUE(cash) << "no payment button pays with the cash ware";
    bool padSeen = false;
    AnswerPadWith(QStringLiteral("100"), &padSeen);
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";

    // The change is shown, the bill is written and the folio checked out.
    TFormChange* change = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<TFormChange*>(top); shown && shown->isVisible())
                change = shown;
        return change != nullptr;
    })) << "no change is shown";
    if (change) {
        EXPECT_EQ(change->ChangeAmount->value(), (handed - due).ToDouble()) << "the change";
        EXPECT_EQ(change->lbFolioNumber->text(), QString::number(number));
        Picture(QStringLiteral("7-change"), change);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the paid folio's window stayed open";
    Picture(QStringLiteral("8-next-sale"));

    // The store: the cash line takes what was due, the folio balances and is
    // closed; the window's money was the store's.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = %2"
                                    " AND ShowOnBillFlag = 1")
                         .arg(number)
                         .arg(int(ptCash))),
              1);
    TCurrency balance;
    EXPECT_TRUE(TFolioFX::GetBalance(balance, number));
    EXPECT_EQ(balance, TCurrency()) << "the cash posted is not what was due";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << "the paid folio is still open in the store";
    // The drawer opens once for the cash, through its printer's control code.
    ASSERT_EQ(spooler.Jobs.size(), 1u) << "the drawer was not kicked exactly once";
    EXPECT_EQ(spooler.Jobs[0].Printer, QStringLiteral("cash-drawer"));
    EXPECT_TRUE(spooler.Jobs[0].Data.startsWith(QByteArray("\x1bp", 2)));

    // The bill as a PDF in the output folder, its text as the cashier reads it.
    const QStringList bills = Bills();
    ASSERT_EQ(bills.size(), 1) << bills.join(u' ').toStdString();
    const TGoldenCase golden(QStringLiteral("saleroad"), QString());
    EXPECT_TRUE(golden.Matches(BillText(OutputPath(bills.first())), QStringLiteral("cash_with_change.txt")));

    // The till waits for the next sale: no folio window, the ware column ready.
    EXPECT_TRUE(Till()->MdiArea()->subWindowList().isEmpty());
    TDataSpeedButtonPanel* wares = Panel("DSBPanelWares");
    ASSERT_TRUE(wares);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wares->isVisible() && wares->isEnabled(); }))
        << "the ware column does not wait for the next sale";
    TDataSpeedButtonPanel* groups = Panel("DSBPanelWareGroups");
    ASSERT_TRUE(groups);
    EXPECT_TRUE(groups->isVisible() && groups->isEnabled()) << "the ware groups do not wait for the next sale";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

// However soon the cashier pays after the folio opened, before the till's idle
// pass first came round to its window, the bill follows the payment.
TEST_P(SaleRoadPay, CashPaidBeforeTheIdlePassCameRoundStillMakesTheBill)
{
    Till()->ActionUpdateTimer->stop();
    const auto restart = qScopeGuard([this] { Till()->ActionUpdateTimer->start(); });
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer")}};
    const TCurrency due = SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    ASSERT_LT(due, TCurrency::FromInt(100));
    bool padSeen = false;
    AnswerPadWith(QStringLiteral("100"), &padSeen);
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(padSeen) << "the cash button showed no number pad";
    // The payment is over; the bill it asked for runs on the idle pass.
    Till()->ActionUpdateTimer->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bills().size() == 1; })) << "no bill was written";
    EXPECT_EQ(spooler.Jobs.size(), 1u) << "the drawer was not kicked exactly once";
}

TEST_P(SaleRoadPay, ExactCashLeavesTheBillAndTheCheckoutToTheCashier)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer")}};
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    const int number = folio->FolioXX()->FolioMX().FolioId();
    SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());

    // The pad offers what is due; Enter takes it.
    bool padSeen = false;
    AnswerPadWith(QString(), &padSeen);
    PressPayment(sample.CashWareNumber);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";
    ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBalance(folio) == TCurrency(); })) << "the cash posted nothing";
    // Without change the sale waits for the cashier's Bill.
    QTest::qWait(500);
    ASSERT_TRUE(sub && sub->isVisible()) << "the folio closed without its bill";
    EXPECT_TRUE(Bills().isEmpty()) << "a bill before Bill was pressed";

    Press("ButtonBill", "ActionBill");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bills().size() == 1; })) << Bills().join(u' ').toStdString();
    EXPECT_TRUE(sub && sub->isVisible()) << "the bill closed the folio window before its check-out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return folio->FolioXX()->FolioMX().FolioAction() == faNone; }))
        << "the bill does not end";

    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the checked-out folio stayed open";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << "the checked-out folio is still open in the store";
    EXPECT_EQ(Bills().size(), 1) << "the check-out wrote a second bill";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

namespace {

// The bar's card payments go through a card terminal: the terminal's library
// is the fake one, which approves or declines as the case says and answers a
// Visa card; the card ware is the card type's.
class SaleRoadPayByCard : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        FCardWare = Scalar(
            QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = %1").arg(int(ptCreditCard)));
        ASSERT_GT(FCardWare, 0) << "the sample hotel has no card payment ware";
        db.Exec("INSERT INTO CreditCardType (CreditCardTypeID, Number, Text) VALUES (1, 1, 'Visa')");
        db.Exec(QStringLiteral("INSERT INTO CreditCardTypeWareXTab (CreditCardTypeID, WareNumber) VALUES (1, %1)")
                    .arg(FCardWare));
        FTerminal = InstallFakeCardTerminal();
        FTerminal->Card.CardTypeNo.Assign(QStringLiteral("01"));
        FTerminal->Card.CardTypeText.Assign(QStringLiteral("VISA"));
        FTerminal->Card.Card_Number_CustCopy.Assign(QStringLiteral("4571000000001234"));
        FTerminal->Card.Card_Number_HotCopy.Assign(QStringLiteral("4571000000001234"));
        TCreditCardMX::ResetProcessState();
    }
    void TearDown() override
    {
        SaleRoadPay::TearDown();
        TCreditCardDLL::Install(nullptr);
        TCreditCardMX::ResetProcessState();
    }

    int CardLines(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND WareNumber = %2"
                                     " AND ShowOnBillFlag = 1")
                          .arg(AFolio)
                          .arg(FCardWare));
    }

    int FCardWare = 0;
    std::shared_ptr<TFakeCardTerminalState> FTerminal;
};

} // namespace

TEST_P(SaleRoadPayByCard, ACardIsApprovedOnTheBillOrDeclinedWithTheFolioLeftOpen)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    ASSERT_FALSE(WareButtons().isEmpty()) << "the first ware group shows no ware: nothing to pay for";
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    const int number = folio->FolioXX()->FolioMX().FolioId();
    const TCurrency due = SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    TColorSpeedButton* card = PaymentButton(FCardWare);
    ASSERT_TRUE(card) << "no payment button pays with the card ware";

    // Declined: the terminal was asked, nothing is posted, the folio stays open
    // and the cashier is told.
    FTerminal->Approve = false;
    bool padSeen = false;
    AnswerPadWith(QString(), &padSeen);
    Click(card);
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the card button showed no number pad";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FTerminal->Calls.isEmpty(); }, 5000))
        << "the card terminal was not asked";
    EXPECT_TRUE(FTerminal->Calls.first().startsWith(QStringLiteral("ChargeCreditCardTId %1 ").arg(due.ToDouble())))
        << FTerminal->Calls.first().toStdString();
    QTest::qWait(200);
    EXPECT_EQ(CardLines(number), 0) << "a declined card was posted";
    EXPECT_EQ(StoredBalance(folio), due);
    EXPECT_TRUE(sub && sub->isVisible()) << "the folio's window closed on a declined card";
    EXPECT_TRUE(prompter.Messages.join(u'|').contains(QStringLiteral("Unable to Charge Credit Card.")))
        << "the cashier is not told that the card was declined: " << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("7-card-declined"));
    prompter.Messages.clear();

    // Approved: the card pays what is due, the bill shows the masked card and the
    // check-out closes the folio.
    FTerminal->Approve = true;
    padSeen = false;
    AnswerPadWith(QString(), &padSeen);
    Click(card);
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the card button showed no number pad";
    ASSERT_TRUE(QTest::qWaitFor([&] { return CardLines(number) == 1; }, 5000)) << "the approved card was not posted";
    EXPECT_EQ(StoredBalance(folio), TCurrency());
    // Without a fiscal unit a card payment leaves the bill to the cashier: Bill
    // prints it (its approval is given: this till shows no approval window),
    // then the check-out closes the sale.
    EXPECT_TRUE(sub && sub->isVisible()) << "the card payment closed the folio without its bill";
    auto* billButton = Till()->findChild<QWidget*>(QStringLiteral("ButtonBill"));
    ASSERT_TRUE(billButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return billButton->isEnabled(); })) << "Bill does not come back after the card";
    Press("ButtonBill", "ActionBill");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Bills().isEmpty(); })) << "Bill wrote no bill";
    const QStringList bills = Bills();
    ASSERT_EQ(bills.size(), 1) << bills.join(u' ').toStdString();
    const QByteArray text = BillText(OutputPath(bills.first()));
    EXPECT_TRUE(text.contains("457100******1234")) << "the bill does not show the masked card:\n" << text.toStdString();
    EXPECT_FALSE(text.contains("4571000000001234")) << "the bill shows the whole card number";
    const TGoldenCase golden(QStringLiteral("saleroad"), QString());
    EXPECT_TRUE(golden.Matches(text, QStringLiteral("card_approved.txt")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return folio->FolioXX()->FolioMX().FolioAction() == faNone; }))
        << "the approved bill is not done";
    auto* checkout = Till()->findChild<QWidget*>(QStringLiteral("ButtonCheckOut"));
    ASSERT_TRUE(checkout);
    EXPECT_TRUE(QTest::qWaitFor([&] { return checkout->isEnabled(); })) << "the billed sale cannot be checked out";
    Press("ButtonCheckOut", "ActionCheckout");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the paid folio's window stayed open";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << "the paid folio is still open in the store";
    Picture(QStringLiteral("9-card-paid"));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SaleRoadPayByCard, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

namespace {

// The bar's bills go to a receipt printer instead, its cash drawer on the
// printer's port: raw on the workstation (UserID.sys), the drawer's code on
// the printer, the sale's rule pointing at it.
class SaleRoadPayOnAReceiptPrinter : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        QFile settings(QDir(qEnvironmentVariable("ORVANTA_HOME")).filePath(QStringLiteral("UserID.sys")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly)) << settings.errorString().toStdString();
        settings.write("[ReceiptPrinter1]\nName=receipt\nType=raw\nWidth=42\n");
        settings.close();
        db.Exec(QStringLiteral("INSERT INTO Printers (Name, FullPath, Location, EscapeCode)"
                               " VALUES ('Receipt printer', 'receipt', '%1', '%2')")
                    .arg(TSampleHotel::DepartmentName(), TSampleHotel::DrawerControlCode()));
        db.Exec(QStringLiteral("UPDATE PrinterSetupXTab SET OutputDevice = %1, PrinterNumber ="
                               " (SELECT MAX(PrinterNumber) FROM Printers WHERE FullPath = 'receipt')"
                               " WHERE Name = 'Bills as PDF'")
                    .arg(int(pdPrinter)));
    }
};

// The ESC/POS job's text as the printer prints it: its control sequences
// left out, the bill's date and time masked.
QByteArray ReceiptText(QByteArray AData)
{
    for (const QByteArray& control :
         {QByteArray("\x1b\x40", 2), QByteArray("\x1b\x74\x10", 3), QByteArray("\x1b\x70\x00\x19\xfa", 5),
          QByteArray("\x1b\x64\x04", 3), QByteArray("\x1d\x56\x42\x00", 4)})
        AData.replace(control, QByteArray());
    QString text = QString::fromLatin1(AData);
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}"));
    text.replace(stamp, QStringLiteral("YYYY-MM-DD hh:mm"));
    return text.toUtf8();
}

} // namespace

TEST_P(SaleRoadPayOnAReceiptPrinter, CashWithChangePrintsTheBillInEscPosWithTheDrawerKickedOnce)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer"), QStringLiteral("receipt")}};
    QPointer<QMdiSubWindow> sub = Till()->MdiArea()->activeSubWindow();
    const int number = folio->FolioXX()->FolioMX().FolioId();
    const TCurrency due = SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    ASSERT_LT(due, TCurrency::FromInt(100));

    TColorSpeedButton* cash = PaymentButton(sample.CashWareNumber);
    ASSERT_TRUE(cash) << "no payment button pays with the cash ware";
    bool padSeen = false;
    AnswerPadWith(QStringLiteral("100"), &padSeen);
    Click(cash);
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sub || !sub->isVisible(); })) << "the paid folio's window stayed open";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0").arg(number)), 0)
        << "the paid folio is still open in the store";

    // The bill in ESC/POS on the receipt printer, and the drawer on its port
    // kicked once by the printer's own code: in one job or another, never twice
    // and never by the drawer's printer of an opening without a sale.
    QStringList jobs;
    int kicks = 0;
    const TRecordingPrintSpooler::Job* bill = nullptr;
    for (const TRecordingPrintSpooler::Job& job : spooler.Jobs) {
        jobs << job.Printer + QLatin1Char(' ') + QString::fromLatin1(job.Data.left(12).toHex(' '));
        kicks += int(job.Data.count(QByteArray("\x1bp", 2)));
        if (job.Data.startsWith(QByteArray("\x1b\x40", 2)))
            bill = &job;
        EXPECT_EQ(job.Printer, QStringLiteral("receipt")) << "a job went to another printer";
    }
    const std::string seen = jobs.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(kicks, 1) << "the drawer is not kicked exactly once: " << seen;
    ASSERT_TRUE(bill) << "no ESC/POS bill went to the receipt printer: " << seen;
    EXPECT_TRUE(Bills().isEmpty()) << "a bill for the receipt printer went to a file too";
    const TGoldenCase golden(QStringLiteral("saleroad"), QString());
    EXPECT_TRUE(golden.Matches(ReceiptText(bill->Data), QStringLiteral("cash_with_change_receipt.txt")));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SaleRoadPayOnAReceiptPrinter,
                         ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

INSTANTIATE_TEST_SUITE_P(SaleRoad, SaleRoadPay, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
