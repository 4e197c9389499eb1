// The send of receipts to the fiscal control unit against a fake unit: the start
// test, the record, the retry loop, the repairs of a payment's cash box, the
// Norwegian mode and the cash id drawn after the unit accepted.

#include "CashBoxFixture.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/FiscalBillFields.h"
#include "data/XState.h"
#include "support/RecordingLog.h"

namespace vendrix {

namespace {

namespace F = TFiscalBillFields;

const QDateTime paidAt(QDate(2026, 5, 17), QTime(10, 0));
const QString frontMarking = QStringLiteral("5566778899000101");

// Common ground of the send tests: one usable box at hotel 10 (front), one at hotel 30 (other),
// one at hotel 10 without a marking (blank), and a payment related to front. The Swedish mode is
// on for every test unless the test switches it off itself.
class FiscalUnitSend : public TCashBoxTest {
protected:
    void SetUp() override
    {
        TCashBoxTest::SetUp();
        Setting(hsFiscalPrinterSweden, "True");
        front = AddBox("Front", 10, frontMarking, 1);
        other = AddBox("Other", 30, "1112223334000301", 2);
        blank = AddBox("Blank", 10, "", 3);
        payment = AddPayment(paidAt);
        Relate(payment, front);
        // The counter starts at 41, so the first cash id drawn is 41 and leaves 42 behind. A test
        // that still reads 41 here knows that nothing was drawn.
        db.Exec("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                " VALUES ('CASHIDENTITY', 1, 10, 41)");
        state = TXState::Get("TReceiptWCX.Output", nullptr, false);
    }
    void TearDown() override
    {
        // The state goes before the base fixture is torn down, the reverse of the order in SetUp.
        TXState::Drop(state, true);
        TCashBoxTest::TearDown();
    }

    // Builds a posted one-row bill. ACashPayment is the transaction number of the fiscal payment,
    // and 0 means the receipt has none. A test that needs other copy flags must put the row back
    // into edit mode and post it again.
    std::unique_ptr<TRowSet> Bill(TBillPrintType APrintType, int ACashPayment, const char* AWares = "100")
    {
        auto bill = std::make_unique<TRowSet>(F::BillFields());
        bill->Append();
        bill->SetFieldByName(F::PrintType(), int(APrintType));
        // Five minutes after paidAt, so a test can tell the receipt's time from the payment's; the
        // record carries the receipt's.
        bill->SetFieldByName(F::Now(), QDateTime(QDate(2026, 5, 17), QTime(10, 5)));
        bill->SetFieldByName(F::HotelSeNo(), "SE 123456-7890 01");
        bill->SetFieldByName(F::ReceiptNumber(), 4711);
        bill->SetFieldByName(F::Copy(), false);
        bill->SetFieldByName(F::WaresResultPrice(), QVariant::fromValue(TCurrency::FromString(AWares).value()));
        bill->SetFieldByName(F::CashPayment(), ACashPayment);
        bill->SetFieldByName(F::CopyPrinted(), false);
        bill->SetFieldByName(F::HotelCustomerNumber(), 10);
        bill->SetFieldByName(F::CashId(), 0);
        bill->Post();
        return bill;
    }
    // One VAT row per "amount/rate".
    std::unique_ptr<TRowSet> Vat(const QStringList& ARows)
    {
        auto vat = std::make_unique<TRowSet>(F::VatFields());
        for (const QString& row : ARows) {
            vat->Append();
            // The part before the slash is the amount and the rest is the rate: "-10.005/25" gives
            // an amount of -10.005 at a rate of 25.
            vat->SetFieldByName(F::VatResult(), QVariant::fromValue(TCurrency::FromString(row.section('/', 0, 0)).value()));
            vat->SetFieldByName(F::VatValue(), QVariant::fromValue(TCurrency::FromString(row.section('/', 1)).value()));
            vat->Post();
        }
        return vat;
    }
    // Sends with an empty VAT set and this fixture as the sender. A null AState means the
    // fixture's state and a 0 ALoginBox means front, so a send without a state cannot be made
    // through this helper; such a test calls SendReceipt2FCU directly.
    bool Send(TCashBoxMX& AMx, TRowSet& ABill, TDbState* AState = nullptr, int ALoginBox = 0)
    {
        auto vat = Vat({});
        return AMx.SendReceipt2FCU(this, AState ? AState : state, ALoginBox ? ALoginBox : front, &ABill, vat.get());
    }
    // Turns a record's ten-thousandths back into text with four decimals, so 1254600 reads
    // "125.4600".
    static QString Money(std::int64_t AUnits) { return TFCUBillData::Money(AUnits).ToString(); }

    int front = 0, other = 0, blank = 0, payment = 0;
    TDbState* state = nullptr;
};

} // namespace

TEST_F(FiscalUnitSend, TheRecordCarriesTheReceiptAndTheAnswerGoesIntoTheBill)
{
    TCashBoxMX mx;
    // A negative total is sent as a correction: the sign is dropped, -125.455 is rounded to
    // 125.46, and the sales total stays 0.
    auto bill = Bill(bptBill, payment, "-125.455");
    // The five rows are one more than the record has VAT slots, so "99/99" must not be sent. The
    // first row also fixes the rounding: 10.005 becomes 10.01, a half rounded away from zero.
    auto vat = Vat({"-10.005/25", "2.5/12.5", "1/6", "0.4/0", "99/99"});
    ASSERT_TRUE(mx.SendReceipt2FCU(this, state, front, bill.get(), vat.get()));

    ASSERT_EQ(unit->Bills.size(), 1u);
    const TFCUBillData& sent = unit->Bills[0];
    EXPECT_EQ(sent.GetTimeStamp(), QDateTime(QDate(2026, 5, 17), QTime(10, 5)));
    // The bill says "SE 123456-7890 01". The country letters, blank and dash are gone, and the
    // trailing 01 does not fit into the ten characters of the field.
    EXPECT_EQ(sent.OrgNo.Text(), QStringLiteral("1234567890"));
    EXPECT_EQ(sent.Till_ID.Text(), frontMarking);
    EXPECT_EQ(sent.BillNo.Text(), QStringLiteral("4711"));
    EXPECT_EQ(sent.BillType, NORMAL);
    EXPECT_EQ(Money(sent.SumValueOfCorrections), QStringLiteral("125.4600"));
    EXPECT_EQ(Money(sent.TotalSalesAmount), QStringLiteral("0.0000"));
    const QStringList vatSlots = {Money(sent.VAT1.Amount) + "@" + Money(sent.VAT1.Rate),
                                  Money(sent.VAT2.Amount) + "@" + Money(sent.VAT2.Rate),
                                  Money(sent.VAT3.Amount) + "@" + Money(sent.VAT3.Rate),
                                  Money(sent.VAT4.Amount) + "@" + Money(sent.VAT4.Rate)};
    EXPECT_EQ(vatSlots, (QStringList{"10.0100@25.0000", "2.5000@12.5000", "1.0000@6.0000", "0.4000@0.0000"}))
        << "four rows at most, amounts without sign";
    EXPECT_EQ(unit->LastConnection, QStringLiteral("tcp://fcu-front"));

    // The unit's answer is written into the bill row itself, so the caller finds the control code
    // and the unit's id there after the send.
    EXPECT_EQ(bill->FieldByName(F::ExternalNumber()).toString(), QStringLiteral("CC1"));
    EXPECT_EQ(bill->FieldByName(F::ManufactIdFCU()).toString(), QStringLiteral("DMI-42"));
    EXPECT_EQ(bill->FieldByName(F::CashRegisterMarking()).toString(), frontMarking);
    EXPECT_EQ(bill->FieldByName(F::CashId()).toInt(), 0) << "drawn only with the fiscal row";
}

TEST_F(FiscalUnitSend, ThePrintTypeDecidesTheBillTypeAndTheCopy)
{
    // Copy and CopyPrinted are the bill's flags before the send; Expected is the type the unit
    // receives, and CopyFired tells whether OnCopyPrinted is called.
    struct Case {
        TBillPrintType PrintType;
        bool Copy;
        bool CopyPrinted;
        TFCUBillType Expected;
        bool CopyFired;
    };
    // An ordinary bill becomes a carbon copy through its Copy flag, while bptCopy is one without
    // it. The callback follows another rule: it fires for plain bills and statements too, but not
    // for reprints, pre-bills or a copy already marked as printed.
    const Case cases[] = {
        {bptBill, false, false, NORMAL, true},   {bptBill, true, false, CARBONCOPY, true},
        {bptCopy, false, false, CARBONCOPY, true}, {bptCopy, false, true, CARBONCOPY, false},
        {bptReprint, false, false, NORMAL, false}, {bptStatement, false, false, NORMAL, true},
        {bptPreBill, false, false, PROFORMA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.PrintType));
        TCashBoxMX mx;
        ASSERT_TRUE(mx.IsReadyFCU(10, front, "SE 556677-8899 01")) << "the login's check places the shared box";
        int copies = 0;
        mx.OnCopyPrinted = [&](void* ASender) {
            // The callback's sender is the first argument of SendReceipt2FCU, here the fixture.
            EXPECT_EQ(ASender, this);
            ++copies;
        };
        // The pre-bill has payment 0 and is sent all the same, whereas a bptBill with payment 0 is
        // not. With no payment to lead to a box, it must still carry front's marking.
        auto bill = Bill(c.PrintType, c.PrintType == bptPreBill ? 0 : payment);
        bill->Edit();
        bill->SetFieldByName(F::Copy(), c.Copy);
        bill->SetFieldByName(F::CopyPrinted(), c.CopyPrinted);
        bill->Post();
        // The fake unit collects the bills of all sends, so the list is emptied to keep the count
        // of one true for each case.
        unit->Bills.clear();
        ASSERT_TRUE(Send(mx, *bill));
        ASSERT_EQ(unit->Bills.size(), 1u);
        EXPECT_EQ(unit->Bills[0].BillType, c.Expected);
        EXPECT_EQ(unit->Bills[0].Till_ID.Text(), frontMarking);
        EXPECT_EQ(copies, c.CopyFired ? 1 : 0);
        // The cash id is drawn in a step of its own after the send, on the state of an open
        // transaction that is then committed.
        TXStateGuard fiscalRow("TReceiptMX.WriteFiscalRow");
        mx.DrawCashId(fiscalRow.State(), *bill);
        fiscalRow.Commit();
        EXPECT_EQ(bill->FieldByName(F::CashId()).toInt() > 0, c.PrintType != bptPreBill) << "a pre-bill has no cash id";
    }
}

TEST_F(FiscalUnitSend, OnlyPaymentsAfterTheInstallationAreSent)
{
    // The installation date is set to the very second of the payment. The comparison is strict: a
    // payment at that time counts as taken before, and one a second later is sent.
    ASSERT_TRUE(THotelSetupTX::SetSettingDateTime(hsFiscalPrinterInstallDate, paidAt, 0));
    TCashBoxMX mx;
    auto onTheDate = Bill(bptBill, payment);
    // True means that the receipt may go on, not that the unit registered it; here the unit saw
    // nothing.
    EXPECT_TRUE(Send(mx, *onTheDate));
    EXPECT_TRUE(unit->Bills.empty()) << "taken before the unit was installed";

    const int later = AddPayment(paidAt.addSecs(1));
    Relate(later, front);
    auto after = Bill(bptBill, later);
    EXPECT_TRUE(Send(mx, *after));
    EXPECT_EQ(unit->Bills.size(), 1u);
}

TEST_F(FiscalUnitSend, AReceiptWithoutFiscalPaymentNeedsNoSendButAMissingPaymentIsNotRegistered)
{
    TRecordingLog log;
    SetGlobalLog(&log);
    TCashBoxMX mx;
    // Payment 0 is a valid "nothing to register". A number that no payment has, as further down,
    // fails the send instead.
    auto noPayment = Bill(bptBill, 0);
    EXPECT_TRUE(Send(mx, *noPayment));
    EXPECT_EQ(mx.ResultCode(), rcfNone);
    EXPECT_TRUE(log.Posted.empty()) << "nothing to register, nothing to log";
    {
        TXStateGuard fiscalRow("TReceiptMX.WriteFiscalRow");
        mx.DrawCashId(fiscalRow.State(), *noPayment);
        fiscalRow.Commit();
    }
    EXPECT_EQ(noPayment->FieldByName(F::CashId()).toInt(), 0) << "a receipt the unit did not register";

    // No payment has this number. The send must return false, set rcfFcuRequired and log a warning
    // that names the number, all before the library is loaded.
    auto missing = Bill(bptBill, payment + 1000);
    EXPECT_FALSE(Send(mx, *missing));
    EXPECT_EQ(mx.ResultCode(), rcfFcuRequired);
    ASSERT_EQ(log.Posted.size(), 1u);
    EXPECT_EQ(log.Posted[0]->EntryType, letWarning);
    EXPECT_EQ(log.Posted[0]->MethodName, QStringLiteral("TCashBoxMX.SendReceipt2FCU"));
    EXPECT_TRUE(log.Values(0).ParseConstArray().join(' ').contains(QString::number(payment + 1000)))
        << log.Values(0).ParseConstArray().join(' ').toStdString();
    EXPECT_TRUE(unit->Bills.empty());
    EXPECT_EQ(unit->Loads, 0) << "no library call";
    EXPECT_EQ(missing->FieldByName(F::ExternalNumber()).toString(), QString());
}

TEST_F(FiscalUnitSend, ARefusalAsksTheUserWhoRetriesOrGivesUp)
{
    // All four options take the same course: the option is only shown to the handler, and the
    // handler's answer alone decides whether the send is repeated.
    for (const TRetryOptions option : {NA, RetryNow, FixAndRetry, CallSupport}) {
        SCOPED_TRACE(RetryOptionName(option).toStdString());
        for (const bool retry : {true, false}) {
            unit->Bills.clear();
            // One refusal is queued, so the first try fails and a second one is accepted. That is
            // why a retry ends with two bills and the code CC2.
            unit->Refusals = {option};
            TCashBoxMX mx;
            QList<TRetryOptions> asked;
            mx.OnRecoverOption = [&](TCashBoxMX& ASender) {
                asked << ASender.ResponseFCU().RetryOption;
                EXPECT_FALSE(ASender.ResponseFCU().ErrorText.Text().isEmpty());
                // Inside the handler, true asks for another try; it does not mark the receipt as
                // registered. False ends the loop, the send returns false and the bill gets no
                // control code.
                ASender.SetResponseSuccessFCU(retry);
            };
            auto bill = Bill(bptBill, payment);
            EXPECT_EQ(Send(mx, *bill), retry);
            EXPECT_EQ(asked, QList<TRetryOptions>{option});
            EXPECT_EQ(unit->Bills.size(), retry ? 2u : 1u);
            EXPECT_EQ(bill->FieldByName(F::ExternalNumber()).toString(), retry ? QStringLiteral("CC2") : QString());
        }
    }
    // Nobody to ask: one try.
    unit->Bills.clear();
    unit->Refusals = {RetryNow};
    TCashBoxMX alone;
    auto bill = Bill(bptBill, payment);
    EXPECT_FALSE(Send(alone, *bill));
    EXPECT_EQ(unit->Bills.size(), 1u);
    EXPECT_EQ(Scalar("SELECT IdentityField FROM IdentityInvoice"), 41) << "a refused receipt draws no cash id";
}

TEST_F(FiscalUnitSend, AMissingLibraryIsAFailedSendWithCallSupport)
{
    // A library that cannot be loaded is reported through the same handler as a refusal by the
    // unit, with CallSupport as its option. The loader's own message is kept in the error text.
    unit->Missing = true;
    TCashBoxMX mx;
    TRetryOptions seen = NA;
    mx.OnRecoverOption = [&](TCashBoxMX& ASender) {
        seen = ASender.ResponseFCU().RetryOption;
        ASender.SetResponseSuccessFCU(false);
    };
    auto bill = Bill(bptBill, payment);
    EXPECT_FALSE(Send(mx, *bill));
    EXPECT_EQ(seen, CallSupport);
    EXPECT_FALSE(mx.IsReadyFCU(10, front, "5566778899"));
    EXPECT_TRUE(mx.ResponseFCU().ErrorText.Text().contains("cannot open shared object file"));
}

TEST_F(FiscalUnitSend, APaymentOnAnUnusableBoxIsMovedToTheLoginBox)
{
    // TextStart and Names are compared separately, because the message also holds parts that are
    // not checked here.
    struct Case {
        const char* Why;
        int PaymentBox; // 0: no relation
        const char* TextStart;
        QString Names;
    };
    // For the box of another company the message names the receipt's property with the hotel's own
    // number, SE 556677-8899 01, not with the SE 123456-7890 01 written into the bill.
    const Case cases[] = {
        {"a box of another company", other, "Fiscal payment cashbox registered to different property",
         "(Name=Hotel 3; id=30; OrgNo=111222-3334) than receipt property (Name=Hotel 1; id=10; OrgNo=SE 556677-8899 01)"},
        {"a box without marking", blank, "Fiscal payment related Cashbox invalid.",
         QStringLiteral("CB.Name=Blank; CB.Id=%1).\nInvalid Cashbox replaced with Login CashBox (Name=Front; Id=%2)")
             .arg(blank)
             .arg(front)},
        {"no box at all", 0, "Fiscal payment is not related to an Cashbox.",
         QStringLiteral("Payment related to Login CashBox (Name=Front; Id=%1)").arg(front)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Each case takes a new payment, because the repair changes the payment's relation for
        // good.
        const int paid = AddPayment(paidAt.addSecs(60));
        if (c.PaymentBox)
            Relate(paid, c.PaymentBox);
        unit->Bills.clear();
        TCashBoxMX mx;
        ASSERT_TRUE(mx.IsReadyFCU(10, front, "SE 556677-8899 01")) << "the login's check";
        QStringList texts;
        mx.OnRecoverOption = [&](TCashBoxMX& ASender) {
            // The repair is announced like a refusal that can be retried at once. Answering true
            // runs the loop again, now with the login box, so one message and one sent bill are
            // expected.
            EXPECT_EQ(ASender.ResponseFCU().RetryOption, RetryNow);
            texts << ASender.ResponseFCU().ErrorText.Text();
            ASender.SetResponseSuccessFCU(true);
        };
        auto bill = Bill(bptBill, paid);
        EXPECT_TRUE(Send(mx, *bill));
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].startsWith(QLatin1String(c.TextStart))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(c.Names)) << texts[0].toStdString();
        // The old relation is replaced, not added to: front is the only box left in the list.
        EXPECT_EQ(RelatedBoxes(paid), QList<int>{front}) << "committed before the user was asked";
        ASSERT_EQ(unit->Bills.size(), 1u);
        EXPECT_EQ(unit->Bills[0].Till_ID.Text(), frontMarking);
    }
}

TEST_F(FiscalUnitSend, WithoutAUsableLoginBoxTheUserMustCallSupport)
{
    // The payment is related to the box of hotel 30, so each case needs a repair that it cannot
    // make. Its number is read back as the highest one.
    Relate(AddPayment(paidAt), other);
    const int paid = Scalar("SELECT MAX(TransactionNumber) FROM Transactions");
    struct Case {
        const char* Why;
        bool WithState;
        int LoginBox;
    };
    // The first case has a good login box but no state to write with; the other two have a state
    // but a login box that cannot take over the payment.
    const Case cases[] = {{"no state to repair on", false, front},
                          {"a login box without marking", true, blank},
                          {"the System box", true, systemBox}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TCashBoxMX mx;
        QString text;
        // The handler leaves the success flag at false, which ends the send without another try.
        mx.OnRecoverOption = [&](TCashBoxMX& ASender) {
            EXPECT_EQ(ASender.ResponseFCU().RetryOption, CallSupport);
            EXPECT_FALSE(ASender.ResponseSuccessFCU());
            text = ASender.ResponseFCU().ErrorText.Text();
        };
        auto bill = Bill(bptBill, paid);
        auto vat = Vat({});
        // Called directly, since Send would replace the null state with the fixture's own.
        EXPECT_FALSE(mx.SendReceipt2FCU(this, c.WithState ? state : nullptr, c.LoginBox, bill.get(), vat.get()));
        EXPECT_TRUE(text.startsWith("Login Cashbox have to be Active")) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("CB.Name=Other; CB.Id=%1; CB.HotelId=30; Receipt.HotelId=10").arg(other)))
            << text.toStdString();
        EXPECT_EQ(RelatedBoxes(paid), QList<int>{other}) << "nothing moved";
        EXPECT_TRUE(unit->Bills.empty());
    }
}

TEST_F(FiscalUnitSend, TheSendNeverRunsInsideATransaction)
{
    TCashBoxMX mx;
    auto bill = Bill(bptBill, payment);
    // The guard opens a transaction on the state that is handed to the send. The call must throw
    // before a bill reaches the unit.
    TXStateGuard open("TReceiptMX.MakeReceipt");
    auto vat = Vat({});
    EXPECT_THROW(mx.SendReceipt2FCU(this, open.State(), front, bill.get(), vat.get()), EOrvantaException);
    EXPECT_TRUE(unit->Bills.empty());
}

TEST_F(FiscalUnitSend, TheNorwegianModeMarksReceiptsWithoutAUnit)
{
    // SetUp has switched the Swedish mode on, so it is switched off before the Norwegian one is
    // set.
    Setting(hsFiscalPrinterSweden, "False");
    Setting(hsFiscalPrinterNorway, "True");
    TCashBoxMX mx;
    // In this mode the readiness check succeeds without asking a unit; the load and call counters
    // below stay at 0.
    EXPECT_TRUE(mx.IsReadyFCU(10, front, "SE 556677-8899 01"));
    auto bill = Bill(bptBill, payment);
    ASSERT_TRUE(Send(mx, *bill));
    TXStateGuard fiscalRow("TReceiptMX.WriteFiscalRow");
    mx.DrawCashId(fiscalRow.State(), *bill);
    fiscalRow.Commit();
    // The cash id comes from the counter, 41, and the marking from the payment's box. The two
    // fields a unit would fill stay empty.
    EXPECT_EQ(bill->FieldByName(F::CashId()).toInt(), 41);
    EXPECT_EQ(bill->FieldByName(F::ExternalNumber()).toString(), QString());
    EXPECT_EQ(bill->FieldByName(F::ManufactIdFCU()).toString(), QString());
    EXPECT_EQ(bill->FieldByName(F::CashRegisterMarking()).toString(), frontMarking);
    EXPECT_EQ(unit->Loads, 0) << "no library is loaded";
    EXPECT_EQ(unit->ReadyCalls, 0);
    EXPECT_TRUE(unit->Bills.empty());
    EXPECT_EQ(Scalar("SELECT IdentityField FROM IdentityInvoice"), 42);
}

TEST_F(FiscalUnitSend, AFailedReadinessCheckDeactivatesTheUnitUntilTheNextGoodOne)
{
    TCashBoxMX mx;
    int asked = 0;
    // The handler only counts and does not ask for a retry, so a failed check calls it once.
    mx.OnRecoverOption = [&](TCashBoxMX&) { ++asked; };
    // A static call: the readiness lives outside mx and is changed by the checks that mx makes.
    EXPECT_FALSE(TCashBoxMX::ValidAndReady(front, 10)) << "not checked yet: the library is not loaded";
    ASSERT_TRUE(mx.IsReadyFCU(10, front, "SE 556677-8899 01"));
    EXPECT_TRUE(TCashBoxMX::ValidAndReady(front, 10));
    // The System box does not count as valid, even while the unit is ready.
    EXPECT_FALSE(TCashBoxMX::ValidAndReady(systemBox, 10));
    EXPECT_TRUE(mx.ValidAndReadyExt(front, 10));
    EXPECT_FALSE(mx.ValidAndReadyExt(blank, 10)) << "no marking";

    // One failed check is enough to take the unit out of use for front, and a later good check
    // brings it back without any other step.
    unit->Ready = false;
    EXPECT_FALSE(mx.IsReadyFCU(10, front, "SE 556677-8899 01"));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(TCashBoxMX::ValidAndReady(front, 10));
    unit->Ready = true;
    EXPECT_TRUE(mx.IsReadyFCU(10, front, "SE 556677-8899 01"));
    EXPECT_TRUE(TCashBoxMX::ValidAndReady(front, 10));

    // The check also needs a box named System. Without it the answer is false although the unit
    // itself is ready.
    db.Exec("DELETE FROM CashBox WHERE Name = 'System'");
    // The shared box list is read once per process: read it again.
    TCashBoxFX::Shared().Close();
    TCashBoxFX::Shared().Open();
    TCashBoxMX again;
    EXPECT_FALSE(again.IsReadyFCU(10, front, "SE 556677-8899 01"));
    EXPECT_EQ(again.ResponseFCU().ErrorText.Text(),
              QStringLiteral("Needed System Cashbox not present. Please contact the system Administrator."));
}

} // namespace vendrix
