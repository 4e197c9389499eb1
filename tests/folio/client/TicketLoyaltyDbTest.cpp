// Ticket cards, ticket orders and loyalty on the folio client controller, over
// stand-in card, ticket and loyalty services: a ticket goes to the terminal's card
// or to the card the card dialog gave, a refusal posts nothing and says why, the
// cards of deleted lines are cancelled with the refusals in one message, a billed
// folio's ticket lines are tried three times (paused after a raise, off the GUI
// thread) and a bonus payment takes no more than the balance.

#include "FakeFolioClientHost.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "support/MiniHttpServer.h"
#include "core/net/SoapClient.h"
#include "core/OrvantaException.h"
#include "folio/client/FolioCX.h"
#include "folio/client/LoyaltyCardUpdate.h"
#include "folio/client/PaymentServerService.h"
#include "folio/client/TicketService.h"
#include "folio/manager/Charge.h"
#include "folio/manager/TransactionCardFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>
#include <mutex>

namespace vendrix {

namespace {

// The card service's calls and the answers it gives, in order (then Res 0).
struct TCardCalls {
    std::mutex Lock;
    QStringList Calls;
    QList<ResultStruct> Answers;
};

class TFakeCardService : public PaymentServerService {
public:
    explicit TFakeCardService(std::shared_ptr<TCardCalls> ACalls) : FCalls(std::move(ACalls)) {}
    ResultStruct SellBillet(int ASystemId, const QString& ACardId, int ABillet) override
    {
        return Answer(QStringLiteral("Sell %1 %2 %3").arg(ASystemId).arg(ACardId).arg(ABillet));
    }
    ResultStruct CancelBillet(int ASystemId, const QString& ACardId) override
    {
        return Answer(QStringLiteral("Cancel %1 %2").arg(ASystemId).arg(ACardId));
    }

private:
    ResultStruct Answer(const QString& ACall)
    {
        std::lock_guard lock(FCalls->Lock);
        FCalls->Calls << ACall;
        return FCalls->Answers.isEmpty() ? ResultStruct() : FCalls->Answers.takeFirst();
    }
    std::shared_ptr<TCardCalls> FCalls;
};

// The ticket service: each try raises, refuses or takes the order as told.
struct TOrderCalls {
    std::mutex Lock;
    QList<OrvantaOrder2> Orders;
    QList<QThread*> Threads;
    QStringList Answers; // "raise", "false"; then "true"
};

class TFakeTicketService : public ITicketService {
public:
    explicit TFakeTicketService(std::shared_ptr<TOrderCalls> ACalls) : FCalls(std::move(ACalls)) {}
    bool RegisterOrder(const OrvantaOrder2& AOrder) override
    {
        std::lock_guard lock(FCalls->Lock);
        FCalls->Orders << AOrder;
        FCalls->Threads << QThread::currentThread();
        const QString answer = FCalls->Answers.isEmpty() ? QStringLiteral("true") : FCalls->Answers.takeFirst();
        if (answer == QLatin1String("raise"))
            throw EOrvantaException(QStringLiteral("ITicketService"), QStringLiteral("RegisterOrder"),
                                    QStringLiteral("not reached"));
        return answer == QLatin1String("true");
    }

private:
    std::shared_ptr<TOrderCalls> FCalls;
};

class TFakeLoyalty : public TOTALoyaltyCardUpdate {
public:
    TLoyaltyCardResult Answer;
    QStringList Calls;
    void PostAmount(const QString&, const QString& ACardNumber, const TCurrency&, int,
                    TLoyaltyCardResult& AResult) override
    {
        Calls << QStringLiteral("PostAmount ") + ACardNumber;
        AResult = Answer;
    }
    void Cancel(int, int ATransactionNumber, const QString& AEmail, TLoyaltyCardResult& AResult) override
    {
        Calls << QStringLiteral("Cancel %1 %2").arg(ATransactionNumber).arg(AEmail);
        AResult = Answer;
    }
    void FinalPost(TDbState*, const TLoyaltyCardResult& AResult) override
    {
        Calls << QStringLiteral("FinalPost %1").arg(AResult.ATransactionNumber);
    }
};

class TicketLoyaltyDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // Ware 8 is a ticket of article 17.
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                               " SortNumber, Arrangement, Type, BarcodeNumber) VALUES (8, 1, 0, 2000, 'Ticket', 8, 0,"
                               " %1, '17')")
                    .arg(static_cast<int>(wtTicket)));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsNTreeHTTPAddress, QStringLiteral("http://127.0.0.1:9/card"), 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNTreeSystemId, 4, 0));
        TPaymentServerServices::Install(
            [calls = Cards](const QString&) { return std::make_unique<TFakeCardService>(calls); });
        TTicketServices::Install(
            [calls = Orders](const QString&) { return std::make_unique<TFakeTicketService>(calls); });
        Host = std::make_shared<TIssuingHost>();
        Client = std::make_unique<TFolioCX>(Host);
        Client->TicketPause = [this](int ms) { Pauses << ms; };
    }

    void TearDown() override
    {
        Client.reset();
        Host.reset();
        TPaymentServerServices::Install(nullptr);
        TTicketServices::Install(nullptr);
        TOTALoyaltyCardUpdate::Install(nullptr);
        TFolioManagerTest::TearDown();
    }

    // A host whose card dialog gives the card it was told (empty: cancelled).
    class TIssuingHost : public TFakeFolioClientHost {
    public:
        QString Card;
        QStringList Asked;
        QString IssueNTreeCard(int AFolioNumber, const QString& AWareText, int AArticleNumber) override
        {
            Asked << QStringLiteral("%1 %2 %3").arg(AFolioNumber).arg(AWareText).arg(AArticleNumber);
            return Card;
        }
    };

    void WaitForOrders()
    {
        QDeadlineTimer deadline(10000);
        while (Client->PendingTicketOrders() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
    }

    TFolioMX& OpenSale(int AFolio)
    {
        QObject* window = Client->OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, AFolio, 0, -1, false, false);
        EXPECT_TRUE(window);
        return Host->FolioXXOf(window)->FolioMX();
    }

    TMessageRecorder Prompter;
    std::shared_ptr<TCardCalls> Cards = std::make_shared<TCardCalls>();
    std::shared_ptr<TOrderCalls> Orders = std::make_shared<TOrderCalls>();
    std::shared_ptr<TIssuingHost> Host;
    std::unique_ptr<TFolioCX> Client;
    QList<int> Pauses;
};

} // namespace

TEST_F(TicketLoyaltyDb, TicketLoyaltyATicketGoesToItsCardOrIsNotPosted)
{
    struct TCase {
        const char* Name;
        int Ware;
        int Article;
        QString DialogCard;
        QList<ResultStruct> Answers;
        bool Handled;
        int Pieces;
        QString CardId;
        QStringList Calls;
        QStringList Messages;
    };
    const QString terminal = GetLoginSMX()->Terminal();
    const QList<TCase> cases = {
        {"article 0 is any ware", 8, 0, {}, {}, false, 2, {}, {}, {}},
        {"no ticket ware", 1, 17, QStringLiteral("C1"), {}, false, 2, {}, {}, {}},
        {"negative article: the terminal's card",
         8,
         -17,
         {},
         {},
         true,
         2,
         QStringLiteral("17"),
         {QStringLiteral("Sell 4 %1 17").arg(terminal)},
         {}},
        {"the dialog's card",
         8,
         17,
         QStringLiteral("C1"),
         {},
         true,
         2,
         QStringLiteral("C1"),
         {QStringLiteral("Sell 4 C1 17")},
         {}},
        {"a refusal posts nothing",
         8,
         17,
         QStringLiteral("C1"),
         {ResultStruct{3, QStringLiteral("Card blocked")}},
         true,
         0,
         {},
         {QStringLiteral("Sell 4 C1 17")},
         {QStringLiteral("N-Tree interface message: Card blocked (3)")}},
        {"a cancelled dialog posts nothing", 8, 17, {}, {}, true, 0, {}, {}, {}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Cards->Calls.clear();
        Cards->Answers = test.Answers;
        Prompter.Messages.clear();
        Host->Card = test.DialogCard;
        TWareTransaction charge;
        charge.WareNumber = test.Ware;
        charge.Pieces = 2;
        EXPECT_EQ(Client->SellTicket(1, test.Article, charge), test.Handled);
        EXPECT_EQ(charge.Pieces, test.Pieces);
        EXPECT_EQ(charge.CardId, test.CardId);
        EXPECT_EQ(Cards->Calls, test.Calls);
        EXPECT_EQ(Prompter.Messages, test.Messages);
    }
}

// A ware pressed on a folio, as the till posts it: a ticket asks the card dialog
// for its card and sells it on the card service (the SOAP client against a
// stand-in server) before its line is made; the line keeps the card. Any other
// ware asks for no card.
TEST_F(TicketLoyaltyDb, TicketLoyaltyATicketWarePressedOnAFolioSellsItsCardBeforeItsLine)
{
    TPaymentServerServices::Install(nullptr);
    db.Exec(QStringLiteral("UPDATE Ware SET Price = 10 WHERE WareNumber IN (1, 8)"));
    for (int ware : {1, 8})
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, 21, 1)")
                    .arg(ware));
    TWareFX wares;
    wares.SelectByVendrixDepartment();
    wares.SetAsInteger(QStringLiteral("FkDepartment"), 21);
    wares.Client().Open();
    struct TCase {
        const char* Name;
        int Ware;
        QString DialogCard;
        int Res;
        QStringList Asked;
        QStringList Sold; // the card ids the service was asked to sell the billet 17 on
        int Lines;
        QString Card;
    };
    const QList<TCase> cases = {
        {"a ticket on the dialog's card",
         8,
         QStringLiteral("C1"),
         0,
         {QStringLiteral("1 Ticket 17")},
         {QStringLiteral("C1")},
         1,
         QStringLiteral("C1")},
        {"a ticket whose card the service refuses",
         8,
         QStringLiteral("C2"),
         3,
         {QStringLiteral("1 Ticket 17")},
         {QStringLiteral("C2")},
         0,
         {}},
        {"a ticket whose dialog is cancelled", 8, {}, 0, {QStringLiteral("1 Ticket 17")}, {}, 0, {}},
        {"a ware that is no ticket", 1, QStringLiteral("C3"), 0, {}, {}, 1, {}},
    };
    TFolioMX& manager = OpenSale(1);
    manager.DepartmentWareList = &wares;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TMiniHttpServer cards(200, Envelope(QStringLiteral("<SellBilletResponse><return><Res>%1</Res><Message>"
                                                           "Card blocked</Message></return></SellBilletResponse>")
                                                .arg(test.Res)
                                                .toUtf8()));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsNTreeHTTPAddress, cards.Address(), 0));
        Host->Asked.clear();
        Host->Card = test.DialogCard;
        const int before = std::max(0, Scalar(QStringLiteral("SELECT MAX(TransactionNumber) FROM Transactions")));
        manager.CreateWare(test.Ware, false);
        EXPECT_EQ(Host->Asked, test.Asked);
        QStringList sold;
        for (const QByteArray& request : cards.Requests()) {
            const TSoapAnswer call = TSoapClient::ReadAnswer(BodyOf(request));
            EXPECT_EQ(call.Value(QStringLiteral("Billet")), QStringLiteral("17"));
            sold << call.Value(QStringLiteral("CardId"));
        }
        EXPECT_EQ(sold, test.Sold);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TransactionNumber > %1 AND"
                                        " FolioNumber = 1 AND WareNumber = %2 AND ShowOnBillFlag = 1")
                             .arg(before)
                             .arg(test.Ware)),
                  test.Lines);
        QSqlQuery card = db.Exec(QStringLiteral("SELECT c.Card FROM TransactionCard c JOIN Transactions t ON"
                                                " t.GlobalTransactionNumber = c.GlobalTransactionNumber WHERE"
                                                " t.TransactionNumber > %1")
                                     .arg(before));
        EXPECT_EQ(card.next() ? card.value(0).toString() : QString(), test.Card);
    }
}

TEST_F(TicketLoyaltyDb, TicketLoyaltyAnUnreadableCardAnswerIsAFailureWithItsOwnMessage)
{
    TPaymentServerServices::Install([](const QString&) -> std::unique_ptr<PaymentServerService> {
        throw EOrvantaException(QStringLiteral("PaymentServerService"), QStringLiteral("SellBillet"),
                                QStringLiteral("The card service's answer has no result code"));
    });
    TWareTransaction charge;
    charge.WareNumber = 8;
    EXPECT_TRUE(Client->SellTicket(1, -17, charge));
    EXPECT_EQ(charge.Pieces, 0);
    EXPECT_TRUE(charge.CardId.isEmpty());
    ASSERT_EQ(Prompter.Messages.size(), 1);
    // Where it came from is the log's; the cashier reads the service's message.
    EXPECT_TRUE(Prompter.Messages[0].startsWith(QStringLiteral("N-Tree interface message:\r")))
        << Prompter.Messages[0].toStdString();
}

TEST_F(TicketLoyaltyDb, TicketLoyaltyARefusalOfTheCardServerPostsNothingAndSaysWhy)
{
    // The SOAP client itself against a stand-in server on 127.0.0.1.
    TPaymentServerServices::Install(nullptr);
    TMiniHttpServer server(200, Envelope("<SellBilletResponse><return><Res>3</Res><Message>Card blocked</Message>"
                                         "</return></SellBilletResponse>"));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsNTreeHTTPAddress, server.Address(), 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNTreeSystemId, 12, 0));
    Host->Card = QStringLiteral("A<&>\"1");
    TWareTransaction charge;
    charge.WareNumber = 8;
    EXPECT_TRUE(Client->SellTicket(1, 345, charge));
    EXPECT_EQ(charge.Pieces, 0);
    EXPECT_TRUE(charge.CardId.isEmpty());
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("N-Tree interface message: Card blocked (3)")});
    EXPECT_TRUE(TGoldenCase(QStringLiteral("folio"), QString())
                    .Matches(BodyOf(server.Request()), QStringLiteral("soap_SellBillet.xml")));
}

TEST_F(TicketLoyaltyDb, TicketLoyaltyDeletingTicketLinesCancelsEveryCardWithOneMessage)
{
    const TPosted first = Posting(1, 1, 10.0, 8);
    const TPosted second = Posting(1, 1, 10.0, 8);
    const TPosted beer = Posting(1, 1, 5.0, 1);
    {
        TXStateGuard work(QStringLiteral("TicketLoyaltyDb.Cards"));
        TTransactionCardFX::InsertCard(work.State(), QStringLiteral("C1"), first.GTN);
        TTransactionCardFX::InsertCard(work.State(), QStringLiteral("C2"), second.GTN);
        work.Commit();
    }
    Cards->Answers = {ResultStruct{5, QStringLiteral("Used")}, ResultStruct{6, QStringLiteral("Unknown")}};
    Client->DeleteTransactionCard(QStringLiteral("%1,%2,%3").arg(first.Line).arg(second.Line).arg(beer.Line));
    Cards->Calls.sort();
    EXPECT_EQ(Cards->Calls, (QStringList{QStringLiteral("Cancel 4 C1"), QStringLiteral("Cancel 4 C2")}));
    ASSERT_EQ(Prompter.Messages.size(), 1) << "the refusals are shown together";
    EXPECT_TRUE(Prompter.Messages[0].startsWith(QStringLiteral("N-Tree interface Cancel Card incomplete list: \r")));
    EXPECT_EQ(Prompter.Messages[0].count(QStringLiteral("Cancel Card C")), 2) << Prompter.Messages[0].toStdString();

    // Without a system id nothing is cancelled.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNTreeSystemId, 0, 0));
    Cards->Calls.clear();
    Client->DeleteTransactionCard(QString::number(first.Line));
    EXPECT_TRUE(Cards->Calls.isEmpty());
}

TEST_F(TicketLoyaltyDb, TicketLoyaltyTheServersOn127001CancelBothCardsAndTakeTheOrderOnTheThirdTry)
{
    // The SOAP clients themselves against stand-in servers.
    TPaymentServerServices::Install(nullptr);
    TTicketServices::Install(nullptr);
    TMiniHttpServer cards(200, Envelope("<CancelBilletResponse><return><Res>5</Res><Message>Used</Message>"
                                        "</return></CancelBilletResponse>"));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsNTreeHTTPAddress, cards.Address(), 0));
    const TPosted first = Posting(1, 1, 10.0, 8);
    const TPosted second = Posting(1, 1, 10.0, 8);
    {
        TXStateGuard work(QStringLiteral("TicketLoyaltyDb.Cards"));
        TTransactionCardFX::InsertCard(work.State(), QStringLiteral("C1"), first.GTN);
        TTransactionCardFX::InsertCard(work.State(), QStringLiteral("C2"), second.GTN);
        work.Commit();
    }
    Client->DeleteTransactionCard(QStringLiteral("%1,%2").arg(first.Line).arg(second.Line));
    const QList<QByteArray> cancels = cards.Requests();
    ASSERT_EQ(cancels.size(), 2);
    QStringList cancelled;
    for (const QByteArray& request : cancels) {
        EXPECT_TRUE(request.contains("SOAPAction: \"urn:PaymentServerService#CancelBillet\""));
        cancelled << TSoapClient::ReadAnswer(BodyOf(request)).Value(QStringLiteral("CardId"));
    }
    cancelled.sort();
    EXPECT_EQ(cancelled, (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
    ASSERT_EQ(Prompter.Messages.size(), 1) << "both refusals in one message";
    EXPECT_EQ(Prompter.Messages[0].count(QStringLiteral("Response: Used (5)")), 2)
        << Prompter.Messages[0].toStdString();

    const QByteArray fault = Envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Busy</faultstring>"
                                      "</soap:Fault>");
    TMiniHttpServer tickets({{500, fault},
                             {500, fault},
                             {200, Envelope("<RegisterOrderResponse xmlns=\"http://tempuri.org/\"><RegisterOrderResult>"
                                            "true</RegisterOrderResult></RegisterOrderResponse>")}});
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsSilvaplexTicketServiceHTTPAddress, tickets.Address(), 0));
    TFolioMX& manager = OpenSale(1);
    manager.SetStatusCode(rcfNone);
    Pauses.clear();
    Client->DoTicket(&manager);
    WaitForOrders();
    EXPECT_EQ(tickets.Requests().size(), 3);
    EXPECT_EQ(Pauses, (QList<int>{2000, 2000})) << "a pause after each raised try";
    EXPECT_EQ(manager.StatusCode(), rcfNone);
    const TSoapAnswer order = TSoapClient::ReadAnswer(BodyOf(tickets.Request()));
    EXPECT_EQ(order.Value(QStringLiteral("ID")), QStringLiteral("1"));
    EXPECT_EQ(order.Value(QStringLiteral("Sku")), QStringLiteral("17"));
}

TEST_F(TicketLoyaltyDb, TicketLoyaltyABilledFolioRegistersItsTicketLinesWithThreeTries)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsSilvaplexTicketServiceHTTPAddress,
                                          QStringLiteral("http://127.0.0.1:9/tickets"), 0));
    Posting(1, 1, 5.0, 1);
    TFolioMX& manager = OpenSale(1);

    // No ticket lines: nothing is registered and no code is left.
    manager.SetStatusCode(rcfNone);
    Client->DoTicket(&manager);
    WaitForOrders();
    EXPECT_TRUE(Orders->Orders.isEmpty());
    EXPECT_EQ(manager.StatusCode(), rcfNone);

    Posting(1, 3, 10.0, 8);
    manager.RefreshTransaction();
    struct TCase {
        const char* Name;
        QStringList Answers;
        int Tries;
        QList<int> Pauses;
        TResultCodeFolio Code;
    };
    for (const TCase& test : QList<TCase>{
             {"two raises, then taken", {QStringLiteral("raise"), QStringLiteral("raise")}, 3, {2000, 2000}, rcfNone},
             {"a refusal is tried again at once", {QStringLiteral("false")}, 2, {}, rcfNone},
             {"three failures",
              {QStringLiteral("raise"), QStringLiteral("false"), QStringLiteral("raise")},
              3,
              {2000},
              rcfXDevice},
         }) {
        SCOPED_TRACE(test.Name);
        manager.SetStatusCode(rcfNone);
        Orders->Orders.clear();
        Orders->Threads.clear();
        Orders->Answers = test.Answers;
        Pauses.clear();
        Client->DoTicket(&manager);
        WaitForOrders();
        ASSERT_EQ(Orders->Orders.size(), test.Tries);
        const OrvantaOrder2& order = Orders->Orders[0];
        EXPECT_EQ(order.ID, QStringLiteral("1"));
        ASSERT_EQ(order.OrderLines.size(), 1) << "only the ticket line";
        EXPECT_EQ(order.OrderLines[0].Sku, QStringLiteral("17"));
        EXPECT_EQ(order.OrderLines[0].Quantity, 3);
        EXPECT_EQ(order.OrderLines[0].Country, QStringLiteral("Ticket"));
        EXPECT_EQ(Pauses, test.Pauses);
        EXPECT_FALSE(Orders->Threads.contains(QThread::currentThread())) << "the tries run off the GUI thread";
        EXPECT_EQ(manager.StatusCode(), test.Code);
    }
}

TEST_F(TicketLoyaltyDb, TicketLoyaltyABonusPaymentTakesNoMoreThanTheBalance)
{
    auto loyalty = std::make_shared<TFakeLoyalty>();
    TOTALoyaltyCardUpdate::Install(loyalty);
    struct TCase {
        const char* Name;
        TLoyaltyCardResult Answer;
        TResultCodeFolio Code;
        TCurrency Credit;
    };
    TLoyaltyCardResult balance;
    balance.AAmountSaldo = TCurrency::FromInt(40);
    balance.AExternalBonusSystem = 1;
    TLoyaltyCardResult enough = balance;
    enough.AAmountSaldo = TCurrency::FromInt(100);
    TLoyaltyCardResult error;
    error.AResultCode = 7;
    error.AExternalBonusSystem = 1;
    for (const TCase& test : QList<TCase>{{"a balance of 40", balance, rcfPaymentCreditLimit, TCurrency::FromInt(40)},
                                          {"enough balance", enough, rcfNone, TCurrency()},
                                          {"an error without amount", error, rcfPaymentGeneral, TCurrency()}}) {
        SCOPED_TRACE(test.Name);
        loyalty->Answer = test.Answer;
        TPaymentTransaction payment;
        payment.PaymentDataCopy().PaymentId = QStringLiteral("4711");
        payment.PaymentDataCopy().SetPrice(TCurrency::FromInt(100));
        Client->DoLoyaltyCardUpdate(&payment);
        EXPECT_EQ(payment.ResultCode, test.Code);
        EXPECT_EQ(payment.PaymentDataCopy().Credit, test.Credit);
    }
}

} // namespace vendrix

namespace vendrix {

TEST_F(TicketLoyaltyDb, TicketLoyaltyADeletedTicketLineCancelsItsCardThroughTheTransactionManager)
{
    const TPosted ticket = Posting(1, 1, 10.0, 8);
    {
        TXStateGuard work(QStringLiteral("TicketLoyaltyDb.Cards"));
        TTransactionCardFX::InsertCard(work.State(), QStringLiteral("C9"), ticket.GTN);
        work.Commit();
    }
    MoveDelete(ticket.Line, 0);
    EXPECT_EQ(Cards->Calls, QStringList{QStringLiteral("Cancel 4 C9")});
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << "a cancelled card says nothing";

    // A controller gone leaves the manager's handler doing nothing.
    Client.reset();
    Cards->Calls.clear();
    const TPosted other = Posting(1, 1, 10.0, 8);
    {
        TXStateGuard work(QStringLiteral("TicketLoyaltyDb.Cards"));
        TTransactionCardFX::InsertCard(work.State(), QStringLiteral("C8"), other.GTN);
        work.Commit();
    }
    MoveDelete(other.Line, 0);
    EXPECT_TRUE(Cards->Calls.isEmpty());
}

TEST_F(TicketLoyaltyDb, TicketLoyaltyAPostedPaymentStoresItsRedemptionAndADeletedOneIsGivenBack)
{
    auto loyalty = std::make_shared<TFakeLoyalty>();
    TOTALoyaltyCardUpdate::Install(loyalty);
    TPaymentTransaction payment;
    payment.TransNrShowOnBillOnAdd = 77;
    Client->DoAfterTransaction(&payment, nullptr);
    EXPECT_EQ(payment.PaymentDataCopy().LoyaltyCardInfo.ATransactionNumber, 77);
    EXPECT_EQ(loyalty->Calls, QStringList{QStringLiteral("FinalPost 77")});

    // The manager hands over the deleted bonus line; a refusal without an amount
    // leaves rcfPaymentGeneral on it.
    TFolioMX& manager = OpenSale(1);
    ASSERT_TRUE(manager.OnLoyaltyCardUpdate) << "the client answers the manager's loyalty event";
    loyalty->Calls.clear();
    loyalty->Answer.AResultCode = 9;
    loyalty->Answer.AExternalBonusSystem = 1;
    manager.BonusReturn.TransactionNumber = 12;
    manager.BonusReturn.Email = QStringLiteral("ada@example.org");
    manager.BonusReturn.Amount = TCurrency::FromInt(30);
    manager.SetStatusCode(rcfNone);
    manager.OnLoyaltyCardUpdate(&manager);
    EXPECT_EQ(loyalty->Calls, QStringList{QStringLiteral("Cancel 12 ada@example.org")});
    EXPECT_EQ(manager.StatusCode(), rcfPaymentGeneral);
    EXPECT_TRUE(manager.PaymentDataFolio().Email.isEmpty()) << "the payment being entered is left alone";
}

} // namespace vendrix
