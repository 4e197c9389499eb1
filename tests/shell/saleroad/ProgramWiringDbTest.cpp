// The hooks the running program fills from its own areas, met on the till as a
// cashier meets them: the program's start-up and main window, the sample hotel
// with a cash box of the bar, and the fiscal control unit's simulator standing
// in for the device. A Swedish cash bill is registered with the unit once and
// stored with its cash id and fiscal row; a Norwegian one takes its cash id and
// the box's register marking without a unit; a bill a credit note corrects is
// not cancelled again; a real delete cancels the bill of the lines it removes;
// a fiscal payment stays on its folio.

#include "SaleRoadPay.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/fiscal/FcuSimulator.h"
#include "folio/controller/FolioXX.h"
#include "forms/FormChange.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingPrintSpooler.h"

#include <QAbstractButton>
#include <QAction>
#include <QSqlQuery>
#include <QTest>

namespace vendrix {

namespace {

// The simulator as the till's unit, counting the receipts registered with it.
class TCountedSimulator : public TFcuSimulator {
public:
    explicit TCountedSimulator(std::shared_ptr<int> ASends) : FSends(std::move(ASends)) {}
    bool RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override
    {
        ++*FSends;
        return TFcuSimulator::RegisterBillWithFCU(AResponse, ACS, AData);
    }

private:
    std::shared_ptr<int> FSends;
};

// What the store holds of a folio's bill: the receipt and its fiscal row.
struct TStoredBill {
    int PkInvoice = 0;
    bool Valid = false;
    int FiscalRows = 0;
    int CashId = 0;
    QString ExternalNumber;
    QString ManufactIdFCU;
    QString CashRegisterMarking;
};

enum TFiscalMode { fmNone, fmSweden, fmNorway };

class ProgramWiring : public SaleRoadPay {
protected:
    static constexpr const char* kMarking = "SE55918273640101";

    virtual TFiscalMode Mode() const { return fmSweden; }

    void SetUp() override
    {
        SaleRoadPay::SetUp();
        // What the login asked is the login's; a step's messages are its own.
        FLoginMessages = prompter.Messages;
        prompter.Messages.clear();
    }

    // The bar's cash box, with its register marking, is the cashier's; the
    // hotel registers its receipts as its country asks.
    void BeforeTheTillStarts() override
    {
        db.Exec(QStringLiteral("INSERT INTO CashBox (Name, CashRegisterMarking, FK_CustomerHotel, FK_Department,"
                               " Amount, CashIdentityIndex, OpenCount, MarkAsDeleted)"
                               " VALUES ('Bar till', '%1', %2, %3, 0, 1, 0, NULL)")
                    .arg(QLatin1String(kMarking))
                    .arg(sample.HotelCustomerNumber)
                    .arg(sample.PK_Department));
        FBox = Scalar(QStringLiteral("SELECT MAX(PK_CashBox) FROM CashBox WHERE Name = 'Bar till'"));
        db.Exec(QStringLiteral("INSERT INTO CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (%1, %2)")
                    .arg(FBox)
                    .arg(sample.UserIDNumber));
        if (Mode() == fmSweden) {
            ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("1"), 0));
        }
        if (Mode() == fmNorway) {
            ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterNorway, QStringLiteral("1"), 0));
        }
        // At the login a fiscal hotel asks whether the cashier registers the
        // cash change: not now.
        if (Mode() != fmNone)
            prompter.Answers = {int(mrNo)};
        FSends = std::make_shared<int>(0);
        TFiscalDLL::Install(
            std::make_shared<TFcuDLL>([sends = FSends] { return std::make_unique<TCountedSimulator>(sends); }));
    }

    // SellPayExactlyAndBill's window and its bill.
    TStoredBill BilledSale(TFolioCommonForm*& AFolio)
    {
        AFolio = SellPayExactlyAndBill();
        return AFolio ? Bill(AFolio->FolioXX()->FolioMX().FolioId()) : TStoredBill();
    }

    TStoredBill Bill(int AFolio)
    {
        TStoredBill bill;
        bill.PkInvoice = Scalar(QStringLiteral("SELECT MAX(X.FkInvoice) FROM InvoiceTransactionXTab X"
                                               " INNER JOIN Transactions T ON T.TransactionNumber = X.FkTransaction"
                                               " WHERE T.FolioNumber = %1")
                                    .arg(AFolio));
        if (bill.PkInvoice <= 0)
            return bill;
        bill.Valid = Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE PkInvoice = %1 AND CancelDate IS NULL")
                                .arg(bill.PkInvoice))
                     == 1;
        bill.FiscalRows = Scalar(
            QStringLiteral("SELECT COUNT(*) FROM ReceiptFiscal WHERE FkInvoice = %1").arg(bill.PkInvoice));
        QSqlQuery row = db.Exec(QStringLiteral("SELECT CashId, ExternalNumber, ManufactIdFCU, CashRegisterMarking"
                                               " FROM ReceiptFiscal WHERE FkInvoice = %1")
                                    .arg(bill.PkInvoice));
        if (row.next()) {
            bill.CashId = row.value(0).toInt();
            bill.ExternalNumber = row.value(1).toString();
            bill.ManufactIdFCU = row.value(2).toString();
            bill.CashRegisterMarking = row.value(3).toString();
        }
        return bill;
    }

    // The folio's bill is valid with one fiscal row: a cash id, the box's
    // marking and the unit's answer; the unit was called ASends times, the
    // drawer kicked once and nothing else was said.
    void ExpectFiscalBill(int AFolio, int ASends, const QString& AExternalNumber, const QString& AManufacturer)
    {
        EXPECT_EQ(*FSends, ASends) << "the calls of the unit";
        const TStoredBill bill = Bill(AFolio);
        ASSERT_GT(bill.PkInvoice, 0) << "no bill was stored";
        EXPECT_TRUE(bill.Valid) << "the registered bill stayed cancelled";
        ASSERT_EQ(bill.FiscalRows, 1);
        EXPECT_GT(bill.CashId, 0);
        EXPECT_EQ(bill.CashRegisterMarking, QLatin1String(kMarking));
        EXPECT_EQ(bill.ExternalNumber, AExternalNumber);
        EXPECT_EQ(bill.ManufactIdFCU, AManufacturer);
        EXPECT_EQ(FSpooler.Jobs.size(), 1u) << "the drawer was not kicked exactly once for the cash";
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    }

    int FBox = 0;
    std::shared_ptr<int> FSends;
    QStringList FLoginMessages;
    TRecordingPrintSpooler FSpooler{QStringList{QStringLiteral("cash-drawer")}};
};

class ProgramWiringNorway : public ProgramWiring {
protected:
    TFiscalMode Mode() const override { return fmNorway; }
};

// The user the settings name for real deletes is the cashier.
class ProgramWiringRealDelete : public ProgramWiring {
protected:
    TFiscalMode Mode() const override { return fmNone; }
    void BeforeTheTillStarts() override
    {
        ProgramWiring::BeforeTheTillStarts();
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRealDeleteTransactionUserID, TSampleHotel::CashierLoginCode(), 0));
    }
};

} // namespace

TEST_P(ProgramWiring, ASwedishCashBillReachesTheUnitOnceWithItsCashIdAndFiscalRow)
{
    const int folio = SellAndPayWithChange();
    ASSERT_FALSE(HasFailure());
    // The unit's control code and manufacturing id are the bill's.
    ExpectFiscalBill(folio, 1, QStringLiteral("SIM00000001"), QStringLiteral("SIMULATOR"));
    EXPECT_EQ(Bills().size(), 1) << Bills().join(u' ').toStdString();
    EXPECT_EQ(FLoginMessages, QStringList{QStringLiteral("Register cash change in your cashbox?")});
}

TEST_P(ProgramWiring, AFiscalPaymentStaysOnItsFolio)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    bool padSeen = false;
    AnswerPadWith(QString(), &padSeen);
    PressPayment(sample.CashWareNumber);
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";
    ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBalance(folio) == TCurrency(); })) << "the cash posted nothing";
    TFolioXX& controller = *folio->FolioXX();
    TFolioMX& manager = controller.FolioMX();
    const int number = manager.FolioId();
    const int cash = Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions WHERE FolioNumber = %1"
                                           " AND Payment = %2")
                                .arg(number)
                                .arg(int(ptCash)));
    ASSERT_GT(cash, 0);
    // The move's check, as the Move action asks it for each chosen line.
    EXPECT_FALSE(controller.CanMoveTran(cash, ptCash, manager.HotelCustomerNumber(), nullptr, number + 1000));
    EXPECT_EQ(manager.StatusCode(), rcfFiscalPaymentExist);
}

TEST_P(ProgramWiring, ABillACreditNoteCorrectsIsNotCancelledAgain)
{
    TFolioCommonForm* folio = nullptr;
    const TStoredBill bill = BilledSale(folio);
    ASSERT_TRUE(folio && bill.Valid) << "the sale was not billed";
    const int number = folio->FolioXX()->FolioMX().FolioId();
    // Another till wrote the bill's credit note meanwhile.
    db.Exec(QStringLiteral("INSERT INTO Invoice (CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber,"
                           " ReceiptType, FkInvoiceRelated) VALUES (CURRENT_TIMESTAMP, %1, %2, %3, 99001, 2, %4)")
                .arg(sample.HotelCustomerNumber)
                .arg(sample.PK_Department)
                .arg(sample.UserIDNumber)
                .arg(bill.PkInvoice));
    prompter.Messages.clear();
    prompter.Answers = {int(mrOk)};
    ClickFirstLine(folio);
    ASSERT_FALSE(HasFatalFailure());
    auto* cancel = Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonCancel"));
    ASSERT_TRUE(cancel);
    ASSERT_TRUE(QTest::qWaitFor([cancel] { return cancel->isVisible() && cancel->isEnabled(); }))
        << "Cancel is not offered on the bill";
    Click(cancel);
    ASSERT_FALSE(prompter.Messages.isEmpty());
    EXPECT_EQ(prompter.Messages.first(), QStringLiteral("Please confirm the cancellation."));
    ASSERT_EQ(prompter.Messages.size(), 2) << "the refusal is not told: " << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(prompter.Messages[1].contains(QStringLiteral("Related Invoice found. Action not allowed.")))
        << prompter.Messages[1].toStdString();
    EXPECT_TRUE(Bill(number).Valid) << "a corrected bill was cancelled again";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE FkInvoiceRelated = %1").arg(bill.PkInvoice)), 1)
        << "a second credit note was written";
}

TEST_P(ProgramWiringRealDelete, ARealDeleteOfBilledLinesCancelsTheirBill)
{
    TFolioCommonForm* folio = nullptr;
    const TStoredBill bill = BilledSale(folio);
    ASSERT_TRUE(folio && bill.Valid) << "the sale was not billed";
    const int number = folio->FolioXX()->FolioMX().FolioId();
    auto* realDelete = Till()->findChild<QAction*>(QStringLiteral("miFolioRealDelete"));
    ASSERT_TRUE(realDelete);
    ASSERT_TRUE(QTest::qWaitFor([realDelete] { return realDelete->isEnabled(); }))
        << "Real Delete is not offered to the user the settings name";
    prompter.Messages.clear();
    prompter.Answers = {int(mrYes)};
    // Every line of the folio chosen by Mark All, then the Action menu's item.
    Click(Till()->findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonMarkAll")));
    ASSERT_FALSE(HasFatalFailure());
    ChooseMenuItem(realDelete, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(prompter.Messages.isEmpty());
    EXPECT_TRUE(prompter.Messages.first().startsWith(QStringLiteral("You will not be able to restore this action!")));
    EXPECT_EQ(prompter.Messages.size(), 1) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(number)), 0)
        << "the folio's lines are still there";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE PkInvoice = %1 AND CancelDate IS NOT NULL")
                         .arg(bill.PkInvoice)),
              1)
        << "the bill of the removed lines stays valid";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = %1").arg(bill.PkInvoice)),
        0);
    // The cash box journal says the bill was cancelled.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Audit_Log_Data WHERE Col_Name = 'Event' AND New_Value = '%1'"
                                    " AND Key1 = '%2'")
                         .arg(int(cbeBillCancellation))
                         .arg(bill.PkInvoice)),
              1);
}

TEST_P(ProgramWiringNorway, ANorwegianCashBillGetsItsCashIdAndTheRegisterMarkingWithoutAUnit)
{
    const int folio = SellAndPayWithChange();
    ASSERT_FALSE(HasFailure());
    // No unit is called, and none answers.
    ExpectFiscalBill(folio, 0, QString(), QString());
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, ProgramWiring, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });
INSTANTIATE_TEST_SUITE_P(SaleRoad, ProgramWiringNorway, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });
INSTANTIATE_TEST_SUITE_P(SaleRoad, ProgramWiringRealDelete, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });

} // namespace vendrix
