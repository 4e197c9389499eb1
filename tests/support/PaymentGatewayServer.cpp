/*
 * Runs a blocking HTTPS server on one thread and keeps the payments' books in memory. Test threads
 * reach the shared state through the public methods, while the server thread accepts a connection,
 * does the handshake, reads one request and has Answer() book it under Lock. Run() then applies
 * any fault to the finished answer, so a booking can stand although the client gets an error or
 * nothing. A client that has its answer therefore finds the books already changed.
 */
#include "support/PaymentGatewayServer.h"

#include "support/TestCertificate.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace vendrix {

namespace {

// Keeps the accepted connections' descriptors, so that a connection becomes a TLS
// socket before anything is read.
class TListener : public QTcpServer {
public:
    // Filled inside waitForNewConnection() and emptied by Run(), both on the server thread, so it
    // needs no lock.
    QList<qintptr> Pending;

protected:
    void incomingConnection(qintptr ADescriptor) override { Pending << ADescriptor; }
};

// AKey must be an elliptic curve key in PEM form. VerifyNone means that clients are not asked for
// a certificate of their own.
QSslConfiguration Tls(const QByteArray& ACertificate, const QByteArray& AKey)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(ACertificate, QSsl::Pem));
    tls.setPrivateKey(QSslKey(AKey, QSsl::Ec, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

QString Amount(TCurrency AValue)
{
    return AValue.ToString();
}

QByteArray Json(const QJsonObject& AObject)
{
    return QJsonDocument(AObject).toJson(QJsonDocument::Compact);
}

// ACode goes only into the JSON, as a string. The HTTP status is set separately, so a refused
// capture carries apiResultCode "3" with status 200.
QByteArray Error(int ACode, const QString& AText)
{
    return Json({{QStringLiteral("apiResultCode"), QString::number(ACode)}, {QStringLiteral("apiResultText"), AText}});
}

} // namespace

// Lock guards Requests, Complaints, Books, Faults, Refused and Transactions. Token and the two TLS
// configurations are set before the thread starts and not changed afterwards; UseOther and Stop
// are atomic because they are read without the lock.
struct TPaymentGatewayServer::TPrivate {
    QString Token;
    QTemporaryDir Dir;
    QString CaFile;
    QSslConfiguration Trusted;
    QSslConfiguration Other;
    std::atomic<bool> UseOther{false};
    quint16 Port = 0;
    std::atomic<bool> Stop{false};
    mutable std::mutex Lock;
    mutable std::condition_variable Changed;
    QList<TRequest> Requests;
    QStringList Complaints;
    QMap<QString, TBooks> Books;
    // The fault of a function and how many of its requests go before it.
    QMap<QString, std::pair<int, TFault>> Faults;
    // Handshakes that failed or took longer than ten seconds, counted since the server started.
    int Refused = 0;
    int Transactions = 0;
    std::thread Thread;

    void Run(std::promise<quint16>& AReady);
    // The answer to ARequest (under Lock); AFault the fault it takes, if any.
    QByteArray Answer(const TRequest& ARequest, int& AStatus, std::optional<TFault>& AFault);
    QByteArray Information(const QString& APaymentId, const QString& ATransactionId, TCurrency ACaptured,
                           TCurrency ARefunded);
};

TPaymentGatewayServer::TPaymentGatewayServer(QString AAccessToken) : d(std::make_unique<TPrivate>())
{
    d->Token = std::move(AAccessToken);
    QByteArray certificate, key, otherCertificate, otherKey;
    MakeTestCertificate(certificate, key);
    MakeTestCertificate(otherCertificate, otherKey);
    d->CaFile = d->Dir.filePath(QStringLiteral("gateway-ca.pem"));
    QFile ca(d->CaFile);
    if (ca.open(QIODevice::WriteOnly))
        ca.write(certificate);
    ca.close();
    d->Trusted = Tls(certificate, key);
    d->Other = Tls(otherCertificate, otherKey);
    // The constructor blocks until Run() has reported its port, so BaseAddress() is usable as soon
    // as the object exists.
    std::promise<quint16> ready;
    auto port = ready.get_future();
    d->Thread = std::thread([this, &ready] { d->Run(ready); });
    d->Port = port.get();
}

TPaymentGatewayServer::~TPaymentGatewayServer()
{
    // Stop must be set before the join, or Run() would loop for ever. An idle server notices it
    // within about 50 ms; one in the middle of a request first finishes its current waits.
    d->Stop = true;
    d->Thread.join();
}

QString TPaymentGatewayServer::BaseAddress() const
{
    return QStringLiteral("https://127.0.0.1:%1/gateway/").arg(d->Port);
}

QString TPaymentGatewayServer::CAFile() const
{
    return d->CaFile;
}

void TPaymentGatewayServer::AddPayment(const QString& APaymentId, TCurrency AAuthorized)
{
    std::lock_guard lock(d->Lock);
    // Adding a known payment again changes only its authorised amount; what was captured,
    // cancelled and refunded stays.
    d->Books[APaymentId].Authorized = AAuthorized;
}

TPaymentGatewayServer::TBooks TPaymentGatewayServer::Books(const QString& APaymentId) const
{
    std::lock_guard lock(d->Lock);
    // An unknown payment gives empty books and is not created by asking.
    return d->Books.value(APaymentId);
}

void TPaymentGatewayServer::FaultNext(const QString& AFunction, TFault AFault, int ASkip)
{
    std::lock_guard lock(d->Lock);
    // Replaces a fault still waiting for the same function. With ASkip 2, two requests go through
    // and the third takes the fault.
    d->Faults[AFunction] = {ASkip, AFault};
}

void TPaymentGatewayServer::Untrusted()
{
    d->UseOther = true;
}

QList<TPaymentGatewayServer::TRequest> TPaymentGatewayServer::Requests() const
{
    std::lock_guard lock(d->Lock);
    return d->Requests;
}

bool TPaymentGatewayServer::WaitForRefusedHandshakes(int ACount) const
{
    std::unique_lock lock(d->Lock);
    // ACount is compared with the total since the start, not since this call. The wait releases
    // Lock, so Run() can count meanwhile, and gives up after 30 seconds.
    return d->Changed.wait_for(lock, std::chrono::seconds(30), [&] { return d->Refused >= ACount; });
}

QStringList TPaymentGatewayServer::Complaints() const
{
    std::lock_guard lock(d->Lock);
    return d->Complaints;
}

void TPaymentGatewayServer::TPrivate::Run(std::promise<quint16>& AReady)
{
    // Created here because a Qt socket object belongs to the thread that makes it. No event loop
    // runs in this thread, so progress comes from the waitFor calls.
    TListener server;
    server.listen(QHostAddress::LocalHost, 0);
    AReady.set_value(server.serverPort());
    while (!Stop) {
        // The short wait lets the loop look at Stop regularly. Descriptors left from an earlier
        // wait are served first, without waiting.
        if (server.Pending.isEmpty() && !server.waitForNewConnection(50))
            continue;
        if (server.Pending.isEmpty())
            continue;
        QSslSocket client;
        client.setSocketDescriptor(server.Pending.takeFirst());
        // Chosen for each connection before its handshake, so Untrusted() affects later
        // connections and leaves one already encrypted alone.
        client.setSslConfiguration(UseOther ? Other : Trusted);
        client.startServerEncryption();
        if (!client.waitForEncrypted(10000)) {
            {
                std::lock_guard lock(Lock);
                ++Refused;
            }
            Changed.notify_all();
            continue;
        }
        QByteArray raw;
        qsizetype length = -1;
        qsizetype headerEnd = -1;
        // Complete once the headers and the announced body are in: with headers ending at 120 and
        // a Content-Length of 30, that takes 120 + 4 + 30 = 154 bytes. Without a Content-Length
        // the body counts as empty, as for a GET.
        const auto complete = [&] {
            raw += client.readAll();
            if (headerEnd < 0 && (headerEnd = raw.indexOf("\r\n\r\n")) >= 0) {
                for (const QByteArray& line : raw.left(headerEnd).split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
            }
            return headerEnd >= 0 && raw.size() >= headerEnd + 4 + qMax<qsizetype>(length, 0);
        };
        // Tries what is already there before waiting, since the request may have been decrypted
        // along with the handshake and no further data would arrive to end the wait.
        while (!complete() && client.waitForReadyRead(10000)) {
        }
        TRequest request;
        const QList<QByteArray> lines = raw.left(headerEnd).split('\n');
        if (!lines.isEmpty()) {
            const QList<QByteArray> first = lines.first().trimmed().split(' ');
            request.Method = first.value(0);
            request.Target = first.value(1);
        }
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("content-type:"))
                request.ContentType = line.mid(13).trimmed();
        request.Body = raw.mid(headerEnd + 4);
        int status = 200;
        std::optional<TFault> fault;
        QByteArray body;
        {
            // Recording and booking share one hold of the lock, so a test never sees the request
            // without its effect on the books.
            std::lock_guard lock(Lock);
            Requests << request;
            body = Answer(request, status, fault);
        }
        // An empty optional equals none of the faults, so an ordinary request passes all these
        // comparisons. While an answer is held, no other connection is served.
        if (fault == gfLate) {
            // The answer is lost: the client gives up and leaves first.
            while (!Stop && client.state() == QAbstractSocket::ConnectedState)
                client.waitForReadyRead(100);
            continue;
        }
        // From here on only the answer is replaced; whether the call was booked was already
        // settled in Answer().
        if (fault == gfHttpError || fault == gfHttpErrorAfterBooking) {
            status = 500;
            body = Error(500, QStringLiteral("Gateway failure: card processor unavailable"));
        } else if (fault == gfOkWithoutAmounts || fault == gfOkWithoutBooking) {
            body = Error(0, QStringLiteral("OK"));
        } else if (fault == gfNotJson) {
            body = "<html><body><h1>Service Unavailable</h1></body></html>";
        }
        client.write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: "
                     + (fault == gfNotJson ? "text/html" : "application/json") + "\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Without an event loop the bytes go out during this wait, so it comes before the
        // disconnect.
        client.waitForBytesWritten(10000);
        client.disconnectFromHost();
        if (client.state() != QAbstractSocket::UnconnectedState)
            client.waitForDisconnected(10000);
    }
}

// ACaptured and ARefunded are the amounts of this call alone, while the totals come from the
// books, which the caller must have updated first. Authorised 100, captured 60 and refunded 20
// leaves 40 for capture and 40 for refunding.
QByteArray TPaymentGatewayServer::TPrivate::Information(const QString& APaymentId, const QString& ATransactionId,
                                                        TCurrency ACaptured, TCurrency ARefunded)
{
    const TBooks& books = Books[APaymentId];
    const TCurrency forCapture = books.Authorized - books.Captured - books.Cancelled;
    const QJsonObject amounts{
        {QStringLiteral("authorizedAmount"), Amount(books.Authorized)},
        {QStringLiteral("totalAuthorizedAmount"), Amount(books.Authorized)},
        {QStringLiteral("capturedAmount"), Amount(ACaptured)},
        {QStringLiteral("totalCapturedAmount"), Amount(books.Captured)},
        {QStringLiteral("cancelledAmount"), Amount(books.Cancelled)},
        {QStringLiteral("totalCancelledAmount"), Amount(books.Cancelled)},
        {QStringLiteral("refundedAmount"), Amount(ARefunded)},
        {QStringLiteral("totalRefundedAmount"), Amount(books.Refunded)},
        {QStringLiteral("currency"), QStringLiteral("208")},
        {QStringLiteral("availableAmountForCapture"), Amount(forCapture)},
        {QStringLiteral("availableAmountForRefunding"), Amount(books.Captured - books.Refunded)},
        {QStringLiteral("calculated"), QStringLiteral("True")},
        {QStringLiteral("paymentProviderResultCode"), QStringLiteral("0")},
        {QStringLiteral("paymentProviderResultText"), QStringLiteral("Approved")},
    };
    return Json({{QStringLiteral("apiResultCode"), QStringLiteral("0")},
                 {QStringLiteral("apiResultText"), QStringLiteral("OK")},
                 {QStringLiteral("paymentId"), APaymentId},
                 {QStringLiteral("transactionId"), ATransactionId},
                 {QStringLiteral("paymentProvider"), QStringLiteral("TestPay")},
                 {QStringLiteral("amounts"), amounts}});
}

QByteArray TPaymentGatewayServer::TPrivate::Answer(const TRequest& ARequest, int& AStatus,
                                                   std::optional<TFault>& AFault)
{
    const QUrl url(QString::fromUtf8(ARequest.Target));
    const QString path = url.path();
    QString token, paymentId, function;
    QJsonObject members;
    if (ARequest.Method == "GET" && path == QLatin1String("/gateway/GetPaymentInformation")) {
        const QUrlQuery query(url);
        token = query.queryItemValue(QStringLiteral("AccessToken"), QUrl::FullyDecoded);
        paymentId = query.queryItemValue(QStringLiteral("PaymentId"), QUrl::FullyDecoded);
        function = QStringLiteral("INFO");
    } else if (ARequest.Method == "POST" && path == QLatin1String("/gateway/PaymentFunction")) {
        const QJsonDocument document = QJsonDocument::fromJson(ARequest.Body);
        members = document.object();
        // A member of another type is only noted, and the request goes on; toString() then reads
        // it as empty.
        for (auto it = members.begin(); it != members.end(); ++it)
            if (!it.value().isString())
                Complaints << QStringLiteral("member %1 is not a string").arg(it.key());
        token = members.value(QStringLiteral("AccessToken")).toString();
        paymentId = members.value(QStringLiteral("PaymentId")).toString();
        function = members.value(QStringLiteral("Function")).toString();
    } else {
        AStatus = 404;
        return Error(404, QStringLiteral("No such function"));
    }
    // The counter is compared before it is lowered: 2, 1, then 0, which fires. take() removes the
    // fault, so it plays once, and it is used up even by a request with a wrong token.
    if (Faults.contains(function) && Faults[function].first-- == 0)
        AFault = Faults.take(function).second;
    // A failing gateway books nothing; the others book and then lose or spoil the
    // answer.
    if (AFault && (*AFault == gfHttpError || *AFault == gfNotJson || *AFault == gfOkWithoutBooking))
        return {};
    if (token != Token) {
        AStatus = 401;
        return Error(401, QStringLiteral("Invalid access token"));
    }
    // Checked first because Books[] would otherwise create the unknown payment.
    if (!Books.contains(paymentId)) {
        AStatus = 404;
        return Error(404, QStringLiteral("Unknown payment"));
    }
    TBooks& books = Books[paymentId];
    // A missing or unreadable amount becomes zero, which CAPTURE and REFUND refuse.
    const TCurrency asked = TCurrency::FromString(members.value(QStringLiteral("Amount")).toString())
                                .value_or(TCurrency());
    if (function == QLatin1String("INFO"))
        return Information(paymentId, QString(), {}, {});
    if (function == QLatin1String("CAPTURE")) {
        // With 100 authorised and 30 captured, 70 is available. Asking for 90 is refused, unless
        // CaptureInsufficientAmount is "true", which takes the 70.
        const TCurrency available = books.Authorized - books.Captured - books.Cancelled;
        const bool takeWhatIsLeft = members.value(QStringLiteral("CaptureInsufficientAmount")).toString()
                                    == QLatin1String("true");
        if (asked <= TCurrency() || available <= TCurrency() || (asked > available && !takeWhatIsLeft))
            return Error(3, QStringLiteral("Amount not available for capture"));
        const TCurrency taken = asked > available ? available : asked;
        books.Captured += taken;
        ++books.Captures;
        // Capturing 50 of an available 70 with this member set cancels the other 20, so no later
        // capture can succeed.
        if (members.value(QStringLiteral("CancelRemainingAmountOnCapture")).toString() == QLatin1String("true"))
            books.Cancelled += available - taken;
        return Information(paymentId, QStringLiteral("TX-%1").arg(++Transactions), taken, {});
    }
    if (function == QLatin1String("REFUND")) {
        // Refunds are limited to what was captured and not yet refunded; they do not make the
        // amount available for capture again.
        if (asked <= TCurrency() || asked > books.Captured - books.Refunded)
            return Error(4, QStringLiteral("Refund exceeds the captured amount"));
        books.Refunded += asked;
        ++books.Refunds;
        return Information(paymentId, QStringLiteral("TX-%1").arg(++Transactions), {}, asked);
    }
    if (function == QLatin1String("CANCEL")) {
        // Cancels the whole open remainder whatever Amount says. A second CANCEL adds zero and is
        // still answered OK.
        books.Cancelled += books.Authorized - books.Captured - books.Cancelled;
        return Information(paymentId, QString(), {}, {});
    }
    AStatus = 400;
    return Error(400, QStringLiteral("Unknown function %1").arg(function));
}

} // namespace vendrix
