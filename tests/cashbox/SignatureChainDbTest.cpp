// The signature chain of one cash box whose tills bill at the same moment, on the
// engine under test: each till completes its bills as the receipt output does (the
// cash id drawn after the unit's answer, the fiscal row stored and signed in one
// unit of work), and the box's bills take turns, so that every receipt signs over
// the one before it and none over the same one as another.

#include "CashBoxFixture.h"
#include "SignatureCheck.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/FiscalBillFields.h"
#include "data/XState.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/ReceiptFiscalDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "schema/fx/BaseReceiptFiscalFX.h"
#include "support/AtOnce.h"
#include "support/OwnDataFolder.h"

namespace vendrix {

namespace {

namespace F = TFiscalBillFields;

const QString kMarking = QStringLiteral("5566778899000101");
const QDateTime kPaidAt(QDate(2026, 5, 17), QTime(10, 0));

class SignatureChain : public TCashBoxTest {
protected:
    void SetUp() override
    {
        TCashBoxTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        const auto create = [&](const auto& ADef) {
            if (!TableExists(ADef.TableName))
                db.CreateTable(ADef);
        };
        create(c.Accounts());
        create(c.Invoice());
        create(c.ReceiptFiscal());
        create(c.InvoiceTransactionXTab());
        create(c.Ware());
        create(c.Waregroups());
        Setting(hsFiscalPrinterSweden, "False");
        Setting(hsFiscalPrinterNorway, "True");
        box = AddBox("Front", 10, kMarking, 1);
        payment = AddPayment(kPaidAt);
        Relate(payment, box);
        db.Exec("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                " VALUES ('CASHIDENTITY', 1, 10, 1)");
    }

    bool TableExists(const QString& ATable)
    {
        for (const QString& table : db.Db().tables())
            if (table.compare(ATable, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // A bill of the box's cash payment as the receipt output hands it to the unit.
    std::unique_ptr<TRowSet> SentBill(int ABillNumber)
    {
        auto bill = std::make_unique<TRowSet>(F::BillFields());
        bill->Append();
        bill->SetFieldByName(F::PrintType(), int(bptBill));
        bill->SetFieldByName(F::Now(), kPaidAt);
        bill->SetFieldByName(F::ReceiptNumber(), ABillNumber);
        bill->SetFieldByName(F::Copy(), false);
        bill->SetFieldByName(F::CopyPrinted(), false);
        bill->SetFieldByName(F::WaresResultPrice(), QVariant::fromValue(TCurrency::FromInt(100)));
        bill->SetFieldByName(F::CashPayment(), payment);
        bill->SetFieldByName(F::HotelCustomerNumber(), 10);
        bill->SetFieldByName(F::CashId(), 0);
        bill->Post();
        return bill;
    }

    // The receipt row of a bill, made cancelled until its fiscal row is stored.
    int Receipt(int ABillNumber)
    {
        db.Exec("INSERT INTO Invoice (BillNumber, ReceiptNumber, ReceiptType, CreatedDate,"
                " FkCustomerHotel, FkDepartment, FkStaff, CopyPrinted, CancelDate)"
                " VALUES (:b, :r, 1, :c, 10, 1, 7, 0, :x)",
                P({{"b", ABillNumber},
                   {"r", ABillNumber},
                   {"c", kPaidAt.addSecs(ABillNumber)},
                   {"x", kPaidAt.addSecs(ABillNumber)}}));
        return Scalar("SELECT MAX(PkInvoice) FROM Invoice");
    }

    // The receipt's completion as the receipt output does it, in one unit of work.
    static void Complete(TCashBoxMX& AMx, TRowSet& ABill, int AReceipt)
    {
        TXStateGuard work(QStringLiteral("TReceiptCX.CompleteReceipt"));
        AMx.DrawCashId(work.State(), ABill);
        TBaseReceiptFiscalFX fiscal(work.State());
        fiscal.Insert();
        fiscal.Properties().SetFkInvoice(AReceipt);
        fiscal.Properties().SetCashId(ABill.FieldByName(F::CashId()).toInt());
        fiscal.Properties().SetExternalNumber(QString());
        fiscal.Properties().SetManufactIdFCU(QString());
        fiscal.Properties().SetCashRegisterMarking(ABill.FieldByName(F::CashRegisterMarking()).toString());
        fiscal.Properties().SetTerminal(QStringLiteral("TILL"));
        fiscal.ExecSQL();
        TReceiptSignature::Sign(work.State(), AReceipt);
        work.Commit();
    }

    int box = 0, payment = 0;
};

} // namespace

TEST_F(SignatureChain, FourTillsBillingOnOneBoxAtOnceKeepOneUnbrokenChain)
{
    const TOwnDataFolder home;
    constexpr int kTills = 4;
    constexpr int kBills = 5;
    // Each till's unit answered for its box; its bills and their receipts are made.
    struct TTill {
        TCashBoxMX Mx;
        std::vector<std::unique_ptr<TRowSet>> Bills;
        QList<int> Receipts;
    };
    std::vector<std::unique_ptr<TTill>> tills;
    TDbState* output = TXState::Get("TReceiptWCX.Output", nullptr, false);
    for (int t = 0; t < kTills; ++t) {
        auto till = std::make_unique<TTill>();
        ASSERT_TRUE(till->Mx.IsReadyFCU(10, box, "SE 556677-8899 01"));
        for (int b = 0; b < kBills; ++b) {
            const int number = 100 * (t + 1) + b;
            till->Bills.push_back(SentBill(number));
            auto vat = std::make_unique<TRowSet>(F::VatFields());
            ASSERT_TRUE(till->Mx.SendReceipt2FCU(this, output, box, till->Bills.back().get(), vat.get()));
            till->Receipts << Receipt(number);
        }
        tills.push_back(std::move(till));
    }
    TXState::Drop(output, true);
    ASSERT_TRUE(TReceiptSignature::CurrentKeyVersion(TXState::GetDefaultState()) > 0) << "the key made before";

    const QStringList failures = RunAtOnce(kTills, [&](int i) {
        for (int b = 0; b < kBills; ++b)
            Complete(tills[i]->Mx, *tills[i]->Bills[b], tills[i]->Receipts[b]);
    });
    ASSERT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();

    // The box's receipts in cash id order: each one's signature verifies over the
    // signature of the one before it, so no two sign over the same one.
    QSqlQuery q = db.Exec(
        "SELECT RF.CashId, RF.Signature, RF.KeyVersion, I.CreatedDate, I.BillNumber FROM ReceiptFiscal RF"
        " INNER JOIN Invoice I ON I.PkInvoice = RF.FkInvoice WHERE RF.CashRegisterMarking = :m ORDER BY RF.CashId",
        P({{"m", kMarking}}));
    QList<int> cashIds;
    QStringList broken;
    QSet<QString> signatures;
    QString previous;
    while (q.next()) {
        cashIds << q.value(0).toInt();
        const QString signature = q.value(1).toString();
        const QString text = TReceiptSignature::SignedText(previous, q.value(3).toDateTime(), q.value(4).toString(), 0,
                                                           0);
        if (!SignatureVerifies(home.FilePath(QString()), text, signature, q.value(2).toInt()))
            broken << QStringLiteral("cash id %1 does not sign over cash id %2")
                          .arg(cashIds.last())
                          .arg(cashIds.size() > 1 ? cashIds[cashIds.size() - 2] : 0);
        signatures.insert(signature);
        previous = signature;
    }
    QList<int> expected;
    for (int id = 1; id <= kTills * kBills; ++id)
        expected << id;
    EXPECT_EQ(cashIds, expected) << "one cash id a bill, without gaps";
    EXPECT_EQ(signatures.size(), kTills * kBills);
    EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
}

} // namespace vendrix
