// The online payment gateway client against a stand-in gateway over HTTPS, on both
// engines: the check-in capture, a folio refund and a payment information call go
// the program's own roads; the requests are the gateway's flat JSON (compared with
// golden files, under a foreign locale), the folio postings agree with the test's
// own recount of the gateway's books, a lost answer never moves money twice, an
// untrusted gateway is sent nothing, and the run's log holds no secret; an
// answer that is no confirmed success (an error status after the money moved, a
// success without amounts) is read from the gateway's books, for a capture and a
// refund, and the folio holds what they show.

#include "FolioManagerFixture.h"

#include "channel/online/OnlinePaymentModule.h"
#include "channel/online/ReservationOnlinePaymentXtabFX.h"
#include "core/OrvantaException.h"
#include "folio/client/PaymentEntryServices.h"
#include "folio/controller/FolioXX.h"
#include "folio/store/FolioFX.h"
#include "frontdesk/commands/CheckinSendCaptureNative.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"
#include "support/PaymentGatewayServer.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The token is given to the gateway and to the program's settings alike, so requests are accepted.
// All three values are also what ExpectNoSecrets searches the log for.
const QString kToken = QStringLiteral("till-token-7f3a");
const QString kApiKey = QStringLiteral("gift-api-key-51c9");
const QString kCardNumber = QStringLiteral("6012345678901234");

// Amounts are written as text so that values such as 12.3456 reach the currency type without a
// detour through a floating-point number.
TCurrency Money(const char* AText)
{
    return TCurrency::FromString(QString::fromLatin1(AText)).value();
}

// The fixture points the program's payment settings at a gateway that keeps its own books and
// prepares what the folio needs to post a payment. Authorise creates a payment on both sides,
// Capture and RefundOnline drive the program, and the tests then compare Balance with
// Gateway.Books and count the requests with Posts. The module's certificates and timeouts are
// static, so they must be put back after each test.
class OnlinePayment : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        THotelSetupTX::SetSetting(hsOnlinePaymentURL, Gateway.BaseAddress(), 0);
        THotelSetupTX::SetSetting(hsOnlinePaymentAccessCode, kToken, 0);
        THotelSetupTX::SetSetting(hsLifePeaksAPIKey, kApiKey, 0);
        // Online captures are posted with the cash ware.
        THotelSetupTX::SetSettingInt(hsOrvantaOnlinePosteringWarenumber, 2, 0);
        // The gateway's certificate is accepted only through this file; without it the HTTPS
        // connection would be refused, as in the untrusted case below.
        TOnlinePaymentModule::SetCertificateAuthorities(Gateway.CAFile());
        db.Exec("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (1, 21, 1)");
        Wares = std::make_unique<TWareFX>();
        // The department has to be set between choosing the query and opening it, since Open runs
        // with the value present at that moment.
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
    }
    void TearDown() override
    {
        // Certificates and timeouts belong to the class and not to an object, so they would
        // outlive this test and reach the next one.
        TOnlinePaymentModule::SetCertificateAuthorities({});
        TOnlinePaymentModule::SetTimeouts(0, 0);
        // The ware list reads from the database and is therefore released before the base class
        // takes its part down.
        Wares.reset();
        TTransactionFX::ForgetOnlinePaymentsExist();
        TFolioManagerTest::TearDown();
    }

    // A payment authorised at booking, linked to the reservation guest; its row.
    int Authorise(const QString& APaymentId, const char* AAmount, int AReference, int AGuest)
    {
        // Gateway and database must know the payment by the same id: the program finds the id
        // through the link table and sends it, and the gateway looks it up in its books.
        Gateway.AddPayment(APaymentId, Money(AAmount));
        db.Exec(QStringLiteral("INSERT INTO OnlinePayment (OnlinePaymentId, OnlineTransactionId) VALUES ('%1', '')")
                    .arg(APaymentId));
        // Nothing else adds payments in between, so the highest Id is the row just inserted. It is
        // returned because RefundOnline links by row and not by payment id.
        const int row = Scalar(QStringLiteral("SELECT MAX(Id) FROM OnlinePayment"));
        db.Exec(QStringLiteral("INSERT INTO ReservationOnlinePaymentXtab (FK_ReferenceNumber, FK_GuestNumber,"
                               " FK_OnlinePaymentId) VALUES (%1, %2, %3)")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(row));
        return row;
    }

    // The front desk's capture for guest 1 of reservation 5 (folio 6).
    std::unique_ptr<TCheckinSendCaptureNative> Capture(const char* AAmount)
    {
        // Execute runs the whole capture before it returns, so the caller can read ErrorMessage
        // and CapturedAmount from the command at once.
        auto command = TBaseNativeComponent::Create<TCheckinSendCaptureNative>();
        command->ReferenceNumber = 5;
        command->GuestNumber = 1;
        command->Amount = Money(AAmount);
        command->IgnoreLock = true;
        command->Execute();
        return command;
    }

    struct TRefund {
        TResultCodeFolio Code = rcfNone;
        QString Message; // the refusal the folio shows
    };
    // A cash line of AAmount on folio 1 paid by the online payment of ARow, then
    // deleted on the folio, which refunds it at the gateway first.
    TRefund RefundOnline(int ARow, int AAmount)
    {
        // Works in three steps: post a cash line on folio 1, tie it to the online payment in the
        // link table, then delete it as a user would. The deletion finds the link and asks the
        // gateway for the refund.
        auto controller = TFolioXX::CreateNew(Item(ftSales, 0, -1, 1));
        EXPECT_TRUE(controller);
        // ASSERT_TRUE can be used only in functions that return nothing, so the check is recorded
        // above and the way out is taken by hand.
        if (!controller)
            return {rcfPaymentGeneral, QStringLiteral("no folio")};
        controller->LoadData();
        TFolioMX& manager = controller->FolioMX();
        // The manager only borrows the ware list; the fixture keeps it alive longer than this
        // controller.
        manager.DepartmentWareList = Wares.get();
        controller->Multiple = false;
        TPaymentData& entry = manager.PaymentDataFolio();
        // Cleared first so that the payment carries only the ware and total set here.
        entry.Clear();
        entry.Ware.WareNumber = 2;
        entry.Total = TCurrency::FromInt(AAmount);
        EXPECT_TRUE(controller->CreatePaymentXX(false));
        // The line just created has the highest number among the cash lines shown on folio 1; the
        // link and the deletion below both need it.
        const int paid = Scalar("SELECT MAX(TransactionNumber) FROM Transactions WHERE FolioNumber = 1"
                                " AND WareNumber = 2 AND ShowOnBillFlag = 1");
        db.Exec(QStringLiteral("INSERT INTO TransactionOnlinePaymentXtab (FK_OnlinePaymentId, FK_TransactionNumber)"
                               " VALUES (%1, %2)")
                    .arg(ARow)
                    .arg(paid));
        // Has to follow the insert of the link: an earlier answer that no online payments exist
        // would otherwise still hold, and the line would be deleted without a refund.
        TTransactionFX::ForgetOnlinePaymentsExist();
        manager.RefreshTransaction();
        // An empty handler takes the message that would go to the user; the test reads
        // ErrorMessage instead.
        controller->OnRefundMessage = [](TFolioXX*, TPaymentData&) {};
        // The selection is shared by all folio managers, so it is emptied before the one line is
        // chosen; leftovers from an earlier call would be deleted too.
        TSelectedProperties& selection = TFolioMX::Selection();
        selection = TSelectedProperties();
        selection.Items << QString::number(paid);
        selection.TraverseMode = tmDelete;
        controller->DoDeleteTransaction(&manager);
        return {manager.StatusCode(), controller->ErrorMessage};
    }

    // Payments lower the balance: a capture of 250.5 on an empty folio gives -250.5.
    TCurrency Balance(int AFolio)
    {
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AFolio));
        return balance;
    }

    // The requests as "METHOD target" and the body, one a line.
    QByteArray Recorded() const
    {
        // The text is compared with a golden file, so order and line breaks count. A request
        // without a body leaves just its first line, with no blank line after it.
        QByteArray out;
        for (const auto& request : Gateway.Requests())
            out += request.Method + ' ' + request.Target + '\n' + (request.Body.isEmpty() ? "" : request.Body + '\n');
        return out;
    }
    // Counts over the whole life of the gateway, requests answered with an error included, so
    // tests compare the difference before and after a step. Reading a payment's books is not
    // counted.
    int Posts() const
    {
        int n = 0;
        for (const auto& request : Gateway.Requests())
            n += request.Method == "POST" ? 1 : 0;
        return n;
    }

    // Built before SetUp runs, which needs its address and certificate file, and still there when
    // TearDown has finished.
    TPaymentGatewayServer Gateway{kToken};
    std::unique_ptr<TWareFX> Wares;
};

// Answers of the gateway that are no confirmed success.
class OnlinePaymentOutcome : public OnlinePayment {};

// Every line the log was handed, as text.
QStringList LogText(const TRecordingLog& ALog)
{
    // Parameters are added both as raw text and in their parsed form, so a secret that shows in
    // just one of them is found. An entry of another kind gives its method name.
    QStringList lines;
    for (const auto& entry : ALog.Posted) {
        lines << entry->MethodName;
        if (const auto* text = dynamic_cast<const TStringListLog*>(entry.get()))
            lines << text->StringList;
        if (const auto* values = dynamic_cast<const TParameterList*>(entry.get()))
            lines << values->Text << values->ParseConstArray();
    }
    return lines;
}

void ExpectNoSecrets(const TRecordingLog& ALog)
{
    // An empty log would pass the search for secrets without proving anything, hence the check
    // that something was logged.
    const QString all = LogText(ALog).join(QLatin1Char('\n'));
    EXPECT_FALSE(all.isEmpty());
    for (const QString& secret : {kToken, kApiKey, kCardNumber})
        EXPECT_FALSE(all.contains(secret)) << secret.toStdString() << " in the log:\n" << all.toStdString();
}

} // namespace

// One payment of 500 goes through its whole life: 250.5 captured, 40 refunded, 100 captured as the
// last part and the rest let go. The recorded requests are compared as one sequence at the end, so
// an added or reordered call here also changes the golden file.
TEST_F(OnlinePayment, CaptureRefundAndInformationGoTheProgramsRoadsAndAgreeWithTheGatewaysBooks)
{
    // Norwegian writes a decimal comma. The amounts in the requests must keep their point all the
    // same, or 250.5 would break the JSON.
    TForeignLocale danishLike("nb_NO.UTF-8");
    // Opened before the first payment step, so that the search for secrets at the end covers all
    // the calls.
    TLogCapture log;
    const int row = Authorise(QStringLiteral("PAY-1"), "500", 5, 1);

    // The check-in capture of 250.5 from the authorised 500, posted on the guest's folio.
    const auto command = Capture("250.5");
    ASSERT_TRUE(command->ErrorMessage().isEmpty()) << command->ErrorMessage().toStdString();
    EXPECT_EQ(command->CapturedAmount(), Money("250.5"));
    // Kept as a running total; the last capture of 100 is added to it below.
    TCurrency captured = Gateway.Books(QStringLiteral("PAY-1")).Captured;
    EXPECT_EQ(captured, Money("250.5"));
    EXPECT_EQ(Balance(6), -captured) << "the folio holds what the gateway took, nothing else";

    // A folio refund of a payment paid online: a cash line of 40 linked to the
    // online payment is deleted, and the program refunds it at the gateway.
    const TRefund refund = RefundOnline(row, 40);
    EXPECT_EQ(refund.Code, rcfNone);
    const TPaymentGatewayServer::TBooks books = Gateway.Books(QStringLiteral("PAY-1"));
    EXPECT_EQ(books.Refunded, TCurrency::FromInt(40));
    EXPECT_EQ(books.Refunds, 1);
    // The cash line of 40 and its refund cancel out, so folio 1 is back at zero.
    EXPECT_EQ(Balance(1), -TCurrency::FromInt(40) + books.Refunded)
        << "the paid 40 and its refund of what the gateway gave back";

    // The payment's information as the till reads it.
    const TOnlinePaymentInfo info = TOnlinePaymentService::Get()->PaymentInformation(QStringLiteral("PAY-1"));
    EXPECT_EQ(info.ResultCode, 0);
    EXPECT_EQ(info.AuthorizedAmount, Money("500"));
    EXPECT_EQ(info.TotalCapturedAmount, captured);
    EXPECT_EQ(info.TotalRefundedAmount, books.Refunded);
    // 500 authorised less 250.5 captured leaves 249.5 to capture. A refund does not raise this; it
    // lowers what can still be refunded, 250.5 - 40 = 210.5.
    EXPECT_EQ(info.AvailableAmountForCapture, Money("500") - captured);
    EXPECT_EQ(info.AvailableAmountForRefunding, captured - books.Refunded);
    EXPECT_EQ(info.Currency, 208);
    EXPECT_TRUE(info.Calculated);
    EXPECT_EQ(info.PaymentProviderResultCode, 0);
    EXPECT_EQ(info.PaymentProvider, QStringLiteral("TestPay"));

    // A gift-card claim and a cancel go straight through the module.
    TOnlinePaymentModule claim;
    // The claim is refused, but it sends a full card number through the module, which the search
    // of the log at the end needs.
    claim.GiftCardNumber = kCardNumber;
    claim.Amount = Money("12.3456");
    EXPECT_NE(claim.GiftCardClaim().ResultCode, 0) << "the stand-in gateway has no gift cards";
    TOnlinePaymentModule last;
    last.PaymentId = QStringLiteral("PAY-1");
    last.Amount = Money("100");
    // With 350.5 captured in all, the gateway gives up the remaining 149.5 in the same request,
    // without a separate cancel.
    last.CancelRemainingAmountOnCapture = true;
    const TOnlinePaymentInfo lastCapture = last.Capture();
    EXPECT_EQ(lastCapture.ResultCode, 0);
    EXPECT_EQ(lastCapture.CapturedAmount, Money("100"));
    captured += lastCapture.CapturedAmount;
    EXPECT_EQ(Gateway.Books(QStringLiteral("PAY-1")).Cancelled, Money("500") - captured) << "the rest let go";
    TOnlinePaymentModule cancel;
    cancel.PaymentId = QStringLiteral("PAY-1");
    // Nothing is left to cancel by now; the call still reports success and leaves the captured
    // amount alone.
    EXPECT_EQ(cancel.Cancel().ResultCode, 0);
    EXPECT_EQ(Gateway.Books(QStringLiteral("PAY-1")).Captured, captured);

    EXPECT_TRUE(Gateway.Complaints().isEmpty()) << Gateway.Complaints().join('\n').toStdString();
    EXPECT_TRUE(TGoldenCase(QStringLiteral("channel"), QStringLiteral("online-payment-roads")).Matches(Recorded()));
    ExpectNoSecrets(log.Log);
}

// Each row sets up one kind of failure for the same capture of 120. The gateway's books and the
// folio must then agree: both show 120 once, or both show nothing.
TEST_F(OnlinePayment, AFailingGatewayGivesOneOutcomeAndAPostingOnlyForAConfirmedCapture)
{
    const struct {
        const char* Why;
        std::optional<TPaymentGatewayServer::TFault> Fault;
        bool Untrusted;
        const char* Told; // part of the command's error; empty: captured
        int Posts;        // requests that could move money
    } cases[] = {
        {"an HTTP error names the gateway's text", TPaymentGatewayServer::gfHttpError, false,
         "Gateway failure: card processor unavailable", 1},
        {"a body that is not JSON is a clear error", TPaymentGatewayServer::gfNotJson, false, "not a JSON object", 1},
        {"a lost answer is read from the books, never sent again", TPaymentGatewayServer::gfLate, false, "", 1},
        {"an untrusted certificate gets no request", std::nullopt, true, "certificate", 0},
    };
    // Short enough that the lost answer is given up soon; the gateway holds it
    // until the client has left, whatever the time.
    TOnlinePaymentModule::SetTimeouts(5000, 1500);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TLogCapture log;
        // A new id for each case starts with empty books, so Captures can be compared with 1 and
        // not with a difference.
        const QString id = QStringLiteral("PAY-F%1").arg(++n);
        // Guest 1 must have one linked payment only; with the links of earlier cases left in, the
        // capture could pick one of those.
        db.Exec("DELETE FROM ReservationOnlinePaymentXtab");
        Authorise(id, "300", 5, 1);
        if (c.Fault)
            Gateway.FaultNext(QStringLiteral("CAPTURE"), *c.Fault);
        // Nothing in the loop makes the gateway trusted again, so this case has to stay the last
        // row of the table.
        if (c.Untrusted)
            Gateway.Untrusted();
        const int before = Gateway.Requests().size();
        const int postsBefore = Posts();
        // Successful cases add up on folio 6, so the posting is measured against the balance
        // before this capture.
        const TCurrency folioBefore = Balance(6);

        const auto command = Capture("120");

        const TPaymentGatewayServer::TBooks books = Gateway.Books(id);
        // The lost answer also counts one: the program finds out by reading the books and does not
        // send the capture a second time.
        EXPECT_EQ(Posts() - postsBefore, c.Posts);
        if (*c.Told) {
            EXPECT_TRUE(command->ErrorMessage().contains(QString::fromLatin1(c.Told)))
                << command->ErrorMessage().toStdString();
            // The command puts its own opening before the reason, whichever failure it was.
            EXPECT_TRUE(command->ErrorMessage().startsWith(QStringLiteral("Unable to redeem authorization: ")));
            EXPECT_EQ(books.Captured, TCurrency());
            EXPECT_EQ(Balance(6), folioBefore) << "nothing posted";
        } else {
            EXPECT_TRUE(command->ErrorMessage().isEmpty()) << command->ErrorMessage().toStdString();
            EXPECT_EQ(books.Captures, 1) << "exactly one capture in the gateway's books";
            EXPECT_EQ(books.Captured, TCurrency::FromInt(120));
            EXPECT_EQ(command->CapturedAmount(), books.Captured);
            EXPECT_EQ(Balance(6), folioBefore - books.Captured) << "posted once, what the books show";
        }
        if (c.Untrusted) {
            EXPECT_EQ(Gateway.Requests().size(), before) << "not even the token was sent";
            // No recorded request could also mean that the client never tried. The refused
            // handshake shows that it connected and turned away at the certificate.
            EXPECT_TRUE(Gateway.WaitForRefusedHandshakes(1));
        }
        ExpectNoSecrets(log.Log);
    }
}

// In the first two cases the money has moved although the answer does not say so, in the last two
// it has not. Capture and refund must follow the books in both directions: posting what was booked
// and posting nothing otherwise.
TEST_F(OnlinePaymentOutcome, AnAnswerThatIsNoConfirmedSuccessIsReadFromTheGatewaysBooksForACaptureAndARefund)
{
    const struct {
        const char* Why;
        TPaymentGatewayServer::TFault Fault;
        bool Booked;      // the gateway moved the money
        const char* Told; // part of the refusal; with "%1" the function's past tense
    } cases[] = {
        {"HTTP 500 after moving the money", TPaymentGatewayServer::gfHttpErrorAfterBooking, true, ""},
        {"a success without amounts after moving the money", TPaymentGatewayServer::gfOkWithoutAmounts, true, ""},
        {"a success without amounts, nothing moved", TPaymentGatewayServer::gfOkWithoutBooking, false,
         "its books show nothing was %1"},
        {"HTTP 500, nothing moved", TPaymentGatewayServer::gfHttpError, false,
         "Gateway failure: card processor unavailable"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // One table serves both functions: "its books show nothing was %1" becomes "captured" or
        // "refunded", and texts without the mark stay as they are.
        const auto told = [&c](const char* AFunction) {
            return QString::fromLatin1(c.Told).replace(QStringLiteral("%1"), QLatin1String(AFunction));
        };
        db.Exec("DELETE FROM ReservationOnlinePaymentXtab");

        // The check-in capture of 120 of the guest's 300.
        const QString id = QStringLiteral("PAY-O%1").arg(++n);
        Authorise(id, "300", 5, 1);
        // Set for the capture just before it is sent; the refund below gets its own fault.
        Gateway.FaultNext(QStringLiteral("CAPTURE"), c.Fault);
        int posts = Posts();
        TCurrency folioBefore = Balance(6);
        const auto command = Capture("120");
        TPaymentGatewayServer::TBooks books = Gateway.Books(id);
        EXPECT_EQ(Posts() - posts, 1) << "sent once, never again";
        EXPECT_EQ(books.Captures, c.Booked ? 1 : 0);
        EXPECT_EQ(books.Captured, c.Booked ? TCurrency::FromInt(120) : TCurrency());
        EXPECT_EQ(Balance(6) - folioBefore, -books.Captured) << "the folio holds what the gateway's books show";
        EXPECT_EQ(command->CapturedAmount(), books.Captured);
        if (c.Booked)
            EXPECT_TRUE(command->ErrorMessage().isEmpty()) << command->ErrorMessage().toStdString();
        else
            EXPECT_TRUE(command->ErrorMessage().contains(told("captured"))) << command->ErrorMessage().toStdString();

        // The folio refund of 40 paid by another payment of which 100 was captured.
        const QString refunded = id + QStringLiteral("R");
        // Linked to another reservation, so guest 1 of reservation 5 keeps a single payment to
        // capture.
        const int row = Authorise(refunded, "300", 7, 0);
        TOnlinePaymentModule take;
        take.PaymentId = refunded;
        take.Amount = TCurrency::FromInt(100);
        // Only captured money can be refunded, so 100 is taken first by a direct call. It comes
        // before posts is read again, and is thus not counted as part of the refund.
        ASSERT_EQ(take.Capture().ResultCode, 0);
        Gateway.FaultNext(QStringLiteral("REFUND"), c.Fault);
        posts = Posts();
        folioBefore = Balance(1);
        const TRefund refund = RefundOnline(row, 40);
        books = Gateway.Books(refunded);
        EXPECT_EQ(Posts() - posts, 1) << "the refund sent once, never again";
        EXPECT_EQ(books.Refunds, c.Booked ? 1 : 0);
        // When the refund was booked, -40 + 40 leaves the balance as it was. When it was not,
        // Refunded is zero and the paid line remains with -40.
        EXPECT_EQ(Balance(1) - folioBefore, -TCurrency::FromInt(40) + books.Refunded)
            << "the paid 40 and, as the books show, its refund";
        // The refusal reaches the folio as a status code as well as a text, and both must agree
        // with the books.
        EXPECT_EQ(refund.Code, c.Booked ? rcfNone : rcfPaymentGeneral);
        if (c.Booked)
            EXPECT_TRUE(refund.Message.isEmpty()) << refund.Message.toStdString();
        else
            EXPECT_TRUE(refund.Message.contains(told("refunded"))) << refund.Message.toStdString();
    }

    // Books that cannot be read after such an answer: nothing is posted, and the
    // user is sent to the gateway.
    db.Exec("DELETE FROM ReservationOnlinePaymentXtab");
    Authorise(QStringLiteral("PAY-U"), "300", 5, 1);
    Gateway.FaultNext(QStringLiteral("CAPTURE"), TPaymentGatewayServer::gfHttpErrorAfterBooking);
    // The second fault hits the reading of the books that follows the failed capture, so the
    // program has no source left that tells what happened.
    Gateway.FaultNext(QStringLiteral("INFO"), TPaymentGatewayServer::gfHttpError, 1);
    const TCurrency folioBefore = Balance(6);
    const auto command = Capture("120");
    EXPECT_TRUE(command->ErrorMessage().contains(QLatin1String("check the payment at the gateway")))
        << command->ErrorMessage().toStdString();
    EXPECT_EQ(Gateway.Books(QStringLiteral("PAY-U")).Captures, 1) << "sent once, never again";
    // Here folio and books differ on purpose: the gateway holds a capture of 120, and the folio
    // stays unchanged because the program cannot confirm it.
    EXPECT_EQ(Balance(6), folioBefore) << "nothing posted while the outcome is unknown";
}

TEST_F(OnlinePayment, TheModuleReadsAnswersAndSettingsAsTheGatewayMeansThem)
{
    // Used only to be named in error texts; the answers below are handed to ParseResult directly
    // and nothing is sent.
    const QString address = QStringLiteral("https://pay.example/api/");
    const struct {
        const char* Answer;
        int Code;
        const char* Captured;
        bool Calculated;
        int ProviderCode;
    } answers[] = {
        {R"({"apiResultCode":"0","apiResultText":"OK"})", 0, "0", false, -1},
        {R"({"apiResultText":"no code"})", -1, "0", false, -1},
        {R"({"apiResultCode":"x","amounts":{"capturedAmount":"abc","calculated":"TRUE"}})", -1, "0", true, -1},
        {R"({"apiResultCode":"0","amounts":{"capturedAmount":"12.3456","paymentProviderResultCode":"5"}})", 0,
         "12.3456", false, 5},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.Answer);
        const TOnlinePaymentInfo info = TOnlinePaymentModule::ParseResult(a.Answer, address);
        EXPECT_EQ(info.ResultCode, a.Code);
        EXPECT_EQ(info.CapturedAmount, Money(a.Captured));
        EXPECT_EQ(info.AvailableAmountForCapture, TCurrency());
        EXPECT_EQ(info.Calculated, a.Calculated);
        EXPECT_EQ(info.PaymentProviderResultCode, a.ProviderCode);
    }
    // The last text is valid JSON but an array, which is refused like the others. The address in
    // the message tells the user which gateway gave the answer.
    for (const char* notAnObject : {"", "<html></html>", "[1,2]"}) {
        try {
            TOnlinePaymentModule::ParseResult(notAnObject, address);
            ADD_FAILURE() << "read " << notAnObject;
        } catch (const EOrvantaException& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(address)) << e.what();
        }
    }
    // Amounts go out with a point, up to four decimals, no trailing zeros and no separators
    // between thousands.
    const struct {
        const char* Amount;
        const char* Sent;
    } amounts[] = {{"100", "100"}, {"12.5", "12.5"},  {"0.1234", "0.1234"}, {"1234567.8", "1234567.8"},
                   {"0", "0"},     {"-3.25", "-3.25"}};
    for (const auto& a : amounts)
        EXPECT_EQ(TOnlinePaymentModule::FormatAmount(Money(a.Amount)), QLatin1String(a.Sent));
    // The first six and the last four digits stay, and the six between them become stars. A number
    // too short for that, such as 12345, is hidden whole, since its ends would give it all away.
    EXPECT_EQ(TOnlinePaymentModule::MaskedCardNumber(kCardNumber), QStringLiteral("601234******1234"));
    EXPECT_EQ(TOnlinePaymentModule::MaskedCardNumber(QStringLiteral("12345")), QStringLiteral("*****"));

    // The demo switch takes both the address and the token from the demo pair.
    THotelSetupTX::SetSetting(hsOnlinePaymentURLDemo, QStringLiteral("https://demo.example/"), 0);
    THotelSetupTX::SetSetting(hsOnlinePaymentAccessCodeDemo, QStringLiteral("demo-token"), 0);
    // The demo values are stored by now but the switch is still off, so the normal address must
    // remain in force.
    EXPECT_EQ(TOnlinePaymentModule().BaseAddress(), Gateway.BaseAddress());
    THotelSetupTX::SetSettingBool(hsOnlinePaymentUseDemo, true, 0);
    EXPECT_EQ(TOnlinePaymentModule().BaseAddress(), QStringLiteral("https://demo.example/"));
    THotelSetupTX::SetSettingBool(hsOnlinePaymentUseDemo, false, 0);

    // Plain http only to this machine; other addresses are refused before anything is sent.
    for (const char* refused : {"http://pay.example/api/", "ftp://127.0.0.1/", "file:///tmp/"}) {
        // The object can be created with such an address; the refusal comes when a request is to
        // be made.
        TOnlinePaymentModule module(QString::fromLatin1(refused), kToken);
        module.PaymentId = QStringLiteral("PAY-1");
        EXPECT_THROW(module.PaymentInformation(), EOrvantaException) << refused;
    }
    EXPECT_TRUE(Gateway.Requests().isEmpty());
}

TEST_F(OnlinePayment, TheGuestsPaymentIdsComeFromTheLinkTableAndTheQueryIsReused)
{
    Authorise(QStringLiteral("PAY-A"), "10", 5, 1);
    Authorise(QStringLiteral("PAY-B"), "20", 5, 1);
    Authorise(QStringLiteral("PAY-C"), "30", 5, 0);
    // The counter runs on across tests, so only its growth from here on is compared.
    const int opened = TReservationOnlinePaymentXtabFX::Opened();
    QStringList ids;
    // The first question for this guest opens the query; the single-id call after it gets its
    // answer from the same result.
    EXPECT_TRUE(TReservationOnlinePaymentXtabFX::GetOnlinePaymentIDList(5, 1, ids));
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("PAY-A"), QStringLiteral("PAY-B")}));
    // With two payments linked, either id is a valid answer, since no order is promised.
    EXPECT_TRUE(QStringList({QStringLiteral("PAY-A"), QStringLiteral("PAY-B")})
                    .contains(TReservationOnlinePaymentXtabFX::GetOnlinePaymentID(5, 1)));
    EXPECT_EQ(TReservationOnlinePaymentXtabFX::Opened(), opened + 1) << "the same guest again reuses the query";
    EXPECT_EQ(TReservationOnlinePaymentXtabFX::GetOnlinePaymentID(5, 0), QStringLiteral("PAY-C"));
    EXPECT_EQ(TReservationOnlinePaymentXtabFX::Opened(), opened + 2) << "another guest opens it again";
    // Starts with an entry in it, to show that a guest without payments leaves the caller's list
    // untouched instead of emptying it.
    QStringList none{QStringLiteral("kept")};
    EXPECT_FALSE(TReservationOnlinePaymentXtabFX::GetOnlinePaymentIDList(7, 0, none));
    EXPECT_EQ(none, QStringList{QStringLiteral("kept")}) << "nothing appended";
    // No link gives an empty id rather than an exception, so callers have to test for it.
    EXPECT_TRUE(TReservationOnlinePaymentXtabFX::GetOnlinePaymentID(7, 0).isEmpty());
}

} // namespace vendrix
