/*
 * Answers the loyalty manager's HTTP requests from a thread that lives as long as the simulator
 * object. A test fills in members and accounts, or prepares a one-time failure, lets the manager
 * call, and then reads back what arrived. Run() accepts a connection and cuts the request into its
 * parts; Answer() checks it, picks the reply by operation and fills an answer file with the values
 * of the request and the member. FLock guards everything the two threads share, and a request is
 * kept before its reply goes out, so a caller that has its answer finds the request already
 * listed.
 */
#pragma once
// A loyalty proxy on 127.0.0.1 for the loyalty service tests: SOAP 1.2 over HTTP,
// one request at a time on its own thread, with members and corporate accounts
// in memory. It reads each request's action (the content type's "action"
// parameter), its endpoint file and its parameters, keeps the request for the
// test to compare with its golden envelope, and answers from the answer files of
// tests/golden/customers/loyalty (<operation>.answer.xml, "${Name}" filled in
// from the request and the member):
// - ProfileSet stores a new member (numbers from 600000001 on), which the next
//   member lookups by number, e-mail address or name find; a member not found is
//   answered with an error and no Success;
// - a member whose number begins "SLOW" needs a time-out value of 30: asked with
//   less, the answer echoes the sequence number followed by ";TIMEOUT";
// - MemberSSOGet gives the member a session token that ProfileDetailsGet, the
//   offers and the preferences take; a wrong token is answered with an error;
// - CorpLookup answers every account whose number or name matches;
// - TimeOutNext and FailNext make the next request of one operation be answered
//   with a bare result echoing a given sequence text, or with an error.
// A request whose action does not fit its endpoint file or whose envelope is not
// SOAP 1.2 is answered with a SOAP fault (status 500).

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QXmlStreamReader>
#include "support/MiniHttpServer.h"
#include "support/TestCertificate.h"
#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace vendrix {

// Not copyable: the thread works on this very object. The methods that touch the lists take FLock
// themselves, and the private helpers Answer() and FindMember() rely on the caller holding it.
class TLoyaltySimulator {
public:
    // Filled in two steps: Run() sets the path, content type and body, Answer() the rest. A
    // request refused early is still kept, with the later fields empty.
    struct TRequest {
        QByteArray Path;
        QByteArray ContentType;
        QString Action;
        QByteArray Body;
        // The request element's name and its simple parameters by name.
        QString Operation;
        // Texts of the request element's direct children. Nested elements are not in here; they
        // have to be read from Body.
        QHash<QString, QString> Params;
    };
    // All texts, including the discount, so that a test can also send something that is no number.
    struct TAccount {
        QString CorpNumber, CorpName, RateCode, Discount;
    };

    // AAnswerFolder: where the <operation>.answer.xml files are. AHttps: the
    // simulator speaks TLS with a certificate made for the run (CAFile()).
    explicit TLoyaltySimulator(QString AAnswerFolder, bool AHttps = false);
    ~TLoyaltySimulator();
    TLoyaltySimulator(const TLoyaltySimulator&) = delete;
    TLoyaltySimulator& operator=(const TLoyaltySimulator&) = delete;

    // "http(s)://127.0.0.1:<port>/loyalty/": the loyalty base address.
    QString BaseAddress() const;
    // A PEM file with the https simulator's certificate.
    QString CAFile() const { return FCaFile; }
    quint16 Port() const { return FPort; }

    // Members are searched in the order they were added, so of two that share an e-mail address
    // the first is found.
    void AddMember(const QHash<QString, QString>& AMember);
    void AddAccount(const TAccount& AAccount);
    // The next AOperation is answered without a result, echoing AEchoed as its
    // sequence number ("17;TIMEOUT").
    void TimeOutNext(const QString& AOperation, const QString& AEchoed);
    // The next AOperation is answered with the error "500 Refused" (or the code and
    // text given) and no Success.
    void FailNext(const QString& AOperation, const QString& ACode = QStringLiteral("500"),
                  const QString& AText = QStringLiteral("Refused"));
    // Returns a copy, so a test can go through it while the thread takes further requests.
    QList<TRequest> Requests() const;
    TRequest LastRequest() const;
    // How many requests of AOperation came, and the last of them (empty when none).
    int Sent(const QString& AOperation) const;
    TRequest LastOf(const QString& AOperation) const;
    // Whether the simulator's own check of a request failed (the test shows why).
    QStringList Complaints() const;

private:
    void Run(std::promise<quint16>& AReady);
    // Needs FLock held. Completes ARequest and changes AStatus only when it refuses the request.
    QByteArray Answer(TRequest& ARequest, int& AStatus);
    QByteArray Fill(const QString& AFile, const QHash<QString, QString>& AValues) const;
    // Points into FMembers, so it holds only until that list changes. Null when no member fits.
    const QHash<QString, QString>* FindMember(const TRequest& ARequest) const;

    QString FAnswerFolder;
    bool FHttps = false;
    // Holds the certificate file and is deleted together with the simulator.
    QTemporaryDir FDir;
    QString FCaFile;
    QSslConfiguration FTls;
    quint16 FPort = 0;
    // Atomic and not under FLock, as the loop reads it between connections without taking the
    // lock.
    std::atomic<bool> FStop{false};
    mutable std::mutex FLock;
    QList<TRequest> FRequests;
    QStringList FComplaints;
    QList<QHash<QString, QString>> FMembers;
    QList<TAccount> FAccounts;
    // By operation: an entry is removed by the request that uses it.
    QHash<QString, QString> FEchoNext;
    QHash<QString, QPair<QString, QString>> FFailNext;
    int FNextMember = 600000001;
    std::thread FThread;
};

namespace loyaltysim {

// The namespace of the requests. An action is this text followed by the operation's name.
inline const QString kProxy = QStringLiteral("http://loyalty.vendrix-proxy.net/");
inline const QString kEnvelope12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

// The endpoint file each action belongs to.
inline QString FileOfAction(const QString& AAction)
{
    // Several operations share one file while others have their own, and the spelling of the names
    // is not uniform, so the file can't be derived from the action.
    static const QHash<QString, QString> files{
        {QStringLiteral("MemberLookupFromID"), QStringLiteral("BWRLocalWebServices.asmx")},
        {QStringLiteral("MemberLookupFromEmail"), QStringLiteral("BWRLocalWebServices.asmx")},
        {QStringLiteral("MemberLookupFromName"), QStringLiteral("BWRLocalWebServices.asmx")},
        {QStringLiteral("MemberSSOGet"), QStringLiteral("BWRLocalWebServices.asmx")},
        {QStringLiteral("ProfileDetailsGet"), QStringLiteral("BWRLocalWebServices.asmx")},
        {QStringLiteral("ProfileSet"), QStringLiteral("ProfileSet.asmx")},
        {QStringLiteral("ProfileCommunicationPrefSet"), QStringLiteral("BwrProfileCommunicationPref.asmx")},
        {QStringLiteral("ProfileEarningPrefSet"), QStringLiteral("bwrProfileEarningPrefSet.asmx")},
        {QStringLiteral("BWIViewSpecialOffers"), QStringLiteral("BwrProfileSpecialOfferListGet.asmx")},
        {QStringLiteral("BwrProfileSpecialOfferRegistration"),
         QStringLiteral("BwrProfileSpecialOfferRegistrationSet.asmx")},
        {QStringLiteral("CorpLookup"), QStringLiteral("CorporateLookup.asmx")},
        {QStringLiteral("BWR_CheckConversionGet"), QStringLiteral("CheckConversionGet.asmx")}};
    // An action not in the list gives an empty name.
    return files.value(AAction);
}

// ABody is inserted as it is, so texts in it must be escaped by the caller.
inline QByteArray SoapEnvelope12(const QByteArray& ABody)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soap:Envelope xmlns:soap=\"" + loyaltysim::kEnvelope12.toUtf8()
           + "\"><soap:Body>" + ABody + "</soap:Body></soap:Envelope>\n";
}

// Escapes AText, so an action or file name with "<" or "&" can't break the envelope.
inline QByteArray Fault(const QString& AText)
{
    return SoapEnvelope12("<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code><soap:Reason>"
                          "<soap:Text xml:lang=\"en\">"
                          + AText.toHtmlEscaped().toUtf8() + "</soap:Text></soap:Reason></soap:Fault>");
}

} // namespace loyaltysim

// Keeps the accepted connections' descriptors, so that a connection can become a
// TLS socket before anything is read.
class TLoyaltyListener : public QTcpServer {
public:
    // Connections in the order they came, not yet turned into sockets. Run() takes them out one by
    // one.
    QList<qintptr> Pending;

protected:
    // The base class would make a plain QTcpSocket here. Since it is replaced, the server's own
    // list of pending connections stays empty and Pending must be asked instead.
    void incomingConnection(qintptr ADescriptor) override { Pending << ADescriptor; }
};

inline TLoyaltySimulator::TLoyaltySimulator(QString AAnswerFolder, bool AHttps)
    : FAnswerFolder(std::move(AAnswerFolder)), FHttps(AHttps)
{
    // The certificate has to be ready before the thread starts, as Run() hands FTls to every https
    // connection.
    if (FHttps) {
        QByteArray certificate;
        QByteArray key;
        MakeTestCertificate(certificate, key);
        FCaFile = FDir.filePath(QStringLiteral("loyalty-ca.pem"));
        // Just the certificate goes into the file: it is what a client needs to accept this
        // server. The key stays in memory.
        QFile ca(FCaFile);
        if (ca.open(QIODevice::WriteOnly))
            ca.write(certificate);
        ca.close();
        FTls = QSslConfiguration::defaultConfiguration();
        FTls.setLocalCertificate(QSslCertificate(certificate, QSsl::Pem));
        FTls.setPrivateKey(QSslKey(key, QSsl::Ec, QSsl::Pem));
        // The server asks for no client certificate.
        FTls.setPeerVerifyMode(QSslSocket::VerifyNone);
    }
    std::promise<quint16> ready;
    auto port = ready.get_future();
    // The lambda holds a reference to the local promise, which works because the constructor waits
    // below until the thread has set the value.
    FThread = std::thread([this, &ready] { Run(ready); });
    // Blocks until the server listens, so Port() and BaseAddress() are valid as soon as the object
    // exists.
    FPort = port.get();
}

inline TLoyaltySimulator::~TLoyaltySimulator()
{
    // The flag must be set before the join, or the loop would never end. An idle thread notices it
    // within about 50 ms, a busy one after the current request.
    FStop = true;
    FThread.join();
}

inline QString TLoyaltySimulator::BaseAddress() const
{
    // Ends with a slash, and Answer() refuses paths with a doubled one, so an endpoint file must
    // be appended without its own.
    return QStringLiteral("%1://127.0.0.1:%2/loyalty/")
        .arg(FHttps ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(FPort);
}

inline void TLoyaltySimulator::AddMember(const QHash<QString, QString>& AMember)
{
    std::lock_guard lock(FLock);
    FMembers << AMember;
}

inline void TLoyaltySimulator::AddAccount(const TAccount& AAccount)
{
    std::lock_guard lock(FLock);
    FAccounts << AAccount;
}

inline void TLoyaltySimulator::TimeOutNext(const QString& AOperation, const QString& AEchoed)
{
    std::lock_guard lock(FLock);
    // One entry per operation: a second call before the request arrives replaces the first. It
    // also goes before a FailNext for the same operation, which then waits for the request after.
    FEchoNext[AOperation] = AEchoed;
}

inline void TLoyaltySimulator::FailNext(const QString& AOperation, const QString& ACode, const QString& AText)
{
    std::lock_guard lock(FLock);
    FFailNext.insert(AOperation, {ACode, AText});
}

inline int TLoyaltySimulator::Sent(const QString& AOperation) const
{
    // Works on the copy from Requests(), which takes the lock. The lock is not recursive, so this
    // must not be called while holding it.
    const QList<TRequest> requests = Requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const TRequest& ARequest) { return ARequest.Operation == AOperation; }));
}

inline TLoyaltySimulator::TRequest TLoyaltySimulator::LastOf(const QString& AOperation) const
{
    const QList<TRequest> requests = Requests();
    // Searched from the end, so the newest request of that operation is found first.
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->Operation == AOperation)
            return *it;
    return {};
}

inline QList<TLoyaltySimulator::TRequest> TLoyaltySimulator::Requests() const
{
    std::lock_guard lock(FLock);
    return FRequests;
}

inline TLoyaltySimulator::TRequest TLoyaltySimulator::LastRequest() const
{
    std::lock_guard lock(FLock);
    return FRequests.isEmpty() ? TRequest() : FRequests.last();
}

inline QStringList TLoyaltySimulator::Complaints() const
{
    std::lock_guard lock(FLock);
    return FComplaints;
}

inline void TLoyaltySimulator::Run(std::promise<quint16>& AReady)
{
    // Created here and not in the constructor, because Qt sockets belong to the thread that makes
    // them. This thread runs no event loop, which is why the waiting calls are used throughout.
    TLoyaltyListener server;
    // Port 0 lets the system pick a free port, so test programs can run side by side.
    server.listen(QHostAddress::LocalHost, 0);
    AReady.set_value(server.serverPort());
    while (!FStop) {
        // The 50 ms limit lets the loop look at FStop regularly. Connections already waiting are
        // served without any wait.
        if (server.Pending.isEmpty() && !server.waitForNewConnection(50))
            continue;
        if (server.Pending.isEmpty())
            continue;
        // One connection carries one request and is closed after its reply.
        const qintptr descriptor = server.Pending.takeFirst();
        // With a TLS configuration the socket becomes a TLS one before anything is read; plain
        // http passes a null pointer.
        std::unique_ptr<QTcpSocket> client = AcceptHttpClient(descriptor, FHttps ? &FTls : nullptr);
        if (!client)
            continue;
        qsizetype headerEnd = -1;
        const QByteArray raw = ReadHttpRequest(*client, headerEnd);
        TRequest request;
        const QList<QByteArray> lines = raw.left(headerEnd).split('\n');
        // The request line has three parts divided by blanks, such as "POST
        // /loyalty/ProfileSet.asmx HTTP/1.1", and the second is the path.
        if (!lines.isEmpty())
            request.Path = lines.first().split(' ').value(1);
        // Header names are compared in lower case, as HTTP ignores their case. The value is cut
        // from the original line, since the action in it is case-sensitive, and trimming removes
        // the "\r" left by the split at "\n".
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("content-type:"))
                request.ContentType = line.mid(13).trimmed();
        // The four characters skipped are the "\r\n\r\n" between the headers and the body.
        request.Body = raw.mid(headerEnd + 4);
        int status = 200;
        QByteArray body;
        {
            // One lock for answering and keeping the request, and before the reply is written:
            // otherwise a test could have its answer while LastRequest() still showed the one
            // before. Answer() comes first because it fills in the operation and the parameters.
            std::lock_guard lock(FLock);
            body = Answer(request, status);
            FRequests << request;
        }
        // The length is counted in bytes of the finished UTF-8 body, not in characters. The reason
        // phrase is a filler; the status number is what counts.
        client->write("HTTP/1.1 " + QByteArray::number(status)
                      + " X\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        client->waitForBytesWritten(5000);
        client->disconnectFromHost();
        // The connection may already be closed at this point, and waiting on an unconnected socket
        // makes no sense.
        if (client->state() != QAbstractSocket::UnconnectedState)
            client->waitForDisconnected(5000);
    }
}

// Replaces "${Name}" for each value, so a member with SurName "Lund" turns "${SurName}" into
// "Lund". Values are escaped on the way in, which is why markup can't be passed through here. A
// placeholder without a value stays in the text.
inline QByteArray TLoyaltySimulator::Fill(const QString& AFile, const QHash<QString, QString>& AValues) const
{
    QFile file(FAnswerFolder + QLatin1Char('/') + AFile);
    if (!file.open(QIODevice::ReadOnly))
        return loyaltysim::Fault(QStringLiteral("No answer file ") + AFile);
    QString text = QString::fromUtf8(file.readAll());
    for (auto it = AValues.begin(); it != AValues.end(); ++it)
        text.replace(QStringLiteral("${") + it.key() + QLatin1Char('}'), it.value().toHtmlEscaped());
    return text.toUtf8();
}

inline const QHash<QString, QString>* TLoyaltySimulator::FindMember(const TRequest& ARequest) const
{
    const auto& p = ARequest.Params;
    for (const auto& member : FMembers) {
        // The operations spell the member number in two ways, and the first spelling wins when
        // both are sent.
        const QString id = p.value(QStringLiteral("MemberShipID"), p.value(QStringLiteral("memberShipId")));
        if (!id.isEmpty() && member.value(QStringLiteral("MemberShipID")) == id)
            return &member;
        // The e-mail address ignores case and is looked at for this operation alone.
        if (ARequest.Operation == QLatin1String("MemberLookupFromEmail")
            && member.value(QStringLiteral("EmailAddress"))
                       .compare(p.value(QStringLiteral("EmailAddress")), Qt::CaseInsensitive)
                   == 0)
            return &member;
        // The request says "Surname" where the member has "SurName". The last name ignores case;
        // an empty given name fits everybody of that last name, a filled one must match exactly.
        if (ARequest.Operation == QLatin1String("MemberLookupFromName")
            && member.value(QStringLiteral("SurName")).compare(p.value(QStringLiteral("Surname")), Qt::CaseInsensitive)
                   == 0
            && (p.value(QStringLiteral("GivenName")).isEmpty()
                || member.value(QStringLiteral("GivenName")) == p.value(QStringLiteral("GivenName"))))
            return &member;
    }
    return nullptr;
}

// The checks run from the outside in: content type, action, endpoint file, envelope, request
// element. The first that fails leaves a complaint and answers with a fault and status 500. After
// them come the one-time answers, and then the operations.
inline QByteArray TLoyaltySimulator::Answer(TRequest& ARequest, int& AStatus)
{
    const QByteArray type = ARequest.ContentType;
    const qsizetype at = type.indexOf("action=\"");
    if (!type.startsWith("application/soap+xml") || at < 0) {
        FComplaints << QStringLiteral("not a SOAP 1.2 content type: ") + QString::fromUtf8(type);
        AStatus = 500;
        return loyaltysim::Fault(QStringLiteral("Not SOAP 1.2"));
    }
    // The 8 is the length of "action=" with the opening quote, so this takes the text up to the
    // closing quote.
    const QByteArray action = type.mid(at + 8, type.indexOf('"', at + 8) - at - 8);
    ARequest.Action = QString::fromUtf8(action);
    if (!ARequest.Action.startsWith(loyaltysim::kProxy)) {
        FComplaints << QStringLiteral("action outside the proxy namespace: ") + ARequest.Action;
        AStatus = 500;
        return loyaltysim::Fault(QStringLiteral("Unknown action"));
    }
    // For example "ProfileSet", which selects the expected file, the answer file and the branch
    // below.
    const QString name = ARequest.Action.mid(loyaltysim::kProxy.size());
    // The path has to end in a slash and the file of this action. Doubled slashes and backslashes
    // are refused, as they show that the address was put together wrongly.
    if (!ARequest.Path.endsWith('/' + loyaltysim::FileOfAction(name).toUtf8()) || ARequest.Path.contains("//")
        || ARequest.Path.contains('\\')) {
        FComplaints << QStringLiteral("%1 posted to %2").arg(name, QString::fromUtf8(ARequest.Path));
        AStatus = 500;
        return loyaltysim::Fault(QStringLiteral("Wrong endpoint"));
    }
    // The request element and its simple parameters.
    QXmlStreamReader xml(ARequest.Body);
    // Depth 1 is the envelope, 2 the body, 3 the request element and 4 its parameters.
    int depth = 0;
    QString current;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // SOAP 1.1 uses the same element name in another namespace, so both have to be
            // checked.
            if (depth == 1
                && (xml.name() != QLatin1String("Envelope") || xml.namespaceUri() != loyaltysim::kEnvelope12)) {
                FComplaints << QStringLiteral("not a SOAP 1.2 envelope");
                AStatus = 500;
                return loyaltysim::Fault(QStringLiteral("Not SOAP 1.2"));
            }
            if (depth == 3)
                ARequest.Operation = xml.name().toString();
            if (depth == 4)
                current = xml.name().toString();
        } else if (token == QXmlStreamReader::Characters && depth == 4) {
            // Appended, because the reader may deliver one text in several pieces. An empty
            // element delivers none and gets no entry, which reads as an empty text later.
            ARequest.Params[current] += xml.text().toString();
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // Also catches a body that is not XML at all: reading stops at the error, and the operation
    // stays empty.
    if (ARequest.Operation != name) {
        FComplaints << QStringLiteral("request element %1 under action %2").arg(ARequest.Operation, name);
        AStatus = 500;
        return loyaltysim::Fault(QStringLiteral("Request element does not fit the action"));
    }
    const auto& p = ARequest.Params;
    // The answer starts from the request's own parameters, so an answer file can echo any of them.
    QHash<QString, QString> values = p;
    // The operations name the sequence number in three ways. It is brought under one name here, so
    // all the answers can use the same placeholder.
    values[QStringLiteral("SequenceNmbr")] = p.value(
        QStringLiteral("SequenceNmbr"), p.value(QStringLiteral("seqNo"), p.value(QStringLiteral("sequenceNumber"))));
    const QByteArray notFound = loyaltysim::SoapEnvelope12(
        "<" + name.toUtf8() + "Response xmlns=\"" + loyaltysim::kProxy.toUtf8() + "\"><" + name.toUtf8()
        + "Result SequenceNmbr=\"" + values.value(QStringLiteral("SequenceNmbr")).toUtf8()
        + "\" Version=\"1.0\" xmlns=\"http://www.opentravel.org/OTA/2003/05/betars\"><Errors><Error "
          "xmlns=\"http://www.opentravel.org/OTA/2003/05/betars/MemberLookup\" Code=\"404\" "
          "ShortText=\"Member not found\">Member not found</Error></Errors></"
        + name.toUtf8() + "Result></" + name.toUtf8() + "Response>");
    // A result element without Success around AInside. With nothing inside it is the answer of a
    // timed-out call.
    const auto bare = [&](const QString& AEchoed, const QByteArray& AInside) {
        return loyaltysim::SoapEnvelope12("<" + name.toUtf8() + "Response xmlns=\"" + loyaltysim::kProxy.toUtf8()
                                          + "\"><" + name.toUtf8() + "Result SequenceNmbr=\""
                                          + AEchoed.toHtmlEscaped().toUtf8()
                                          + "\" Version=\"1.0\" xmlns=\"http://www.opentravel.org/OTA/2003/05/betars\">"
                                          + AInside + "</" + name.toUtf8() + "Result></" + name.toUtf8() + "Response>");
    };
    // One-time answers come before any operation runs, so a ProfileSet refused this way stores no
    // member.
    if (const auto echo = FEchoNext.constFind(name); echo != FEchoNext.constEnd()) {
        // Copied first, because removing the entry makes the iterator invalid.
        const QString echoed = echo.value();
        FEchoNext.remove(name);
        return bare(echoed, {});
    }
    if (const auto fail = FFailNext.constFind(name); fail != FFailNext.constEnd()) {
        const QByteArray code = fail->first.toHtmlEscaped().toUtf8();
        const QByteArray text = fail->second.toHtmlEscaped().toUtf8();
        FFailNext.remove(name);
        return bare(values.value(QStringLiteral("SequenceNmbr")),
                    "<Errors><Error Code=\"" + code + "\" ShortText=\"" + text + "\">" + text + "</Error></Errors>");
    }
    if (name == QLatin1String("ProfileSet")) {
        // The new member is made of everything the request sent, so later lookups find the
        // enrolled names and address.
        QHash<QString, QString> member = p;
        // Overwrites a number that the request may have carried: the service gives out the
        // numbers, counting upwards.
        member[QStringLiteral("MemberShipID")] = QString::number(FNextMember++);
        member[QStringLiteral("LoyalLevel")] = QStringLiteral("BLUE");
        FMembers << member;
        // Passes the new number and level on to the answer, where the request had none.
        values.insert(member);
        return Fill(name + QStringLiteral(".answer.xml"), values);
    }
    if (name.startsWith(QLatin1String("MemberLookupFrom"))) {
        const auto* member = FindMember(ARequest);
        if (!member)
            return notFound;
        // A missing or unreadable time-out value counts as 0 and is therefore too short as well.
        if (member->value(QStringLiteral("MemberShipID")).startsWith(QLatin1String("SLOW"))
            && p.value(QStringLiteral("timeoutValue")).toInt() < 30) {
            // Sequence "3" comes back as "3;TIMEOUT", from which the caller can continue with 3
            // and a longer wait.
            values[QStringLiteral("SequenceNmbr")] += QStringLiteral(";TIMEOUT");
            return loyaltysim::SoapEnvelope12(
                "<" + name.toUtf8() + "Response xmlns=\"" + loyaltysim::kProxy.toUtf8() + "\"><" + name.toUtf8()
                + "Result SequenceNmbr=\"" + values.value(QStringLiteral("SequenceNmbr")).toUtf8()
                + "\" Version=\"1.0\" xmlns=\"http://www.opentravel.org/OTA/2003/05/betars\"/></" + name.toUtf8()
                + "Response>");
        }
        // Where the request and the member have the same name, the member's value replaces the
        // request's.
        values.insert(*member);
        return Fill(name + QStringLiteral(".answer.xml"), values);
    }
    if (name == QLatin1String("MemberSSOGet")) {
        const auto* member = FindMember(ARequest);
        if (!member)
            return notFound;
        // The token contains the member's number, so no list of sessions is needed to find the
        // member again: number 600663 gets "TOKEN-600663".
        values[QStringLiteral("SessionToken")] = QStringLiteral("TOKEN-")
                                                 + member->value(QStringLiteral("MemberShipID"));
        return Fill(name + QStringLiteral(".answer.xml"), values);
    }
    const QString token = p.value(QStringLiteral("sessionToken"));
    // ProfileDetailsGet must bring a token, even an empty one is checked. Other operations are
    // checked only if they send one, so CorpLookup passes without.
    if (!token.isEmpty() || name == QLatin1String("ProfileDetailsGet")) {
        // Cuts off the six characters of "TOKEN-". The prefix is tested separately below, as six
        // other characters would otherwise do as well.
        const QString id = token.mid(6);
        const bool known = token.startsWith(QLatin1String("TOKEN-"))
                           && std::any_of(FMembers.begin(), FMembers.end(), [&](const auto& AMember) {
                                  return AMember.value(QStringLiteral("MemberShipID")) == id;
                              });
        if (!known)
            return notFound;
        // Adds the data of the token's member, so the answer file can use fields that the request
        // did not send.
        for (const auto& member : FMembers)
            if (member.value(QStringLiteral("MemberShipID")) == id)
                values.insert(member);
    }
    if (name == QLatin1String("CorpLookup")) {
        QString accounts;
        for (const TAccount& account : FAccounts) {
            const QString number = p.value(QStringLiteral("corpNumber"));
            const QString company = p.value(QStringLiteral("companyShortName"));
            // The number must match exactly; for the name its beginning is enough, in any case, so
            // "acme" finds "Acme A/S" and "Acme Two". Empty criteria are left out, since every
            // name starts with an empty text.
            if ((!number.isEmpty() && account.CorpNumber == number)
                || (!company.isEmpty() && account.CorpName.startsWith(company, Qt::CaseInsensitive)))
                accounts += QStringLiteral("<CorpRateLookup><CorpNumber>%1</CorpNumber><CorpName>%2</CorpName>"
                                           "<CRSRateCode>%3</CRSRateCode><Discount>%4</Discount></CorpRateLookup>")
                                .arg(account.CorpNumber.toHtmlEscaped(), account.CorpName.toHtmlEscaped(),
                                     account.RateCode.toHtmlEscaped(), account.Discount.toHtmlEscaped());
        }
        // Filled first and the accounts put in afterwards, because Fill() would escape their tags.
        // Without a match the marker is replaced by nothing, and the answer is an empty list, not
        // an error.
        QByteArray answer = Fill(name + QStringLiteral(".answer.xml"), values);
        answer.replace("<!--accounts-->", accounts.toUtf8());
        return answer;
    }
    // What remains needs nothing but its file: the profile details, the preferences and the
    // offers, with the member's values already added where a token came along.
    return Fill(name + QStringLiteral(".answer.xml"), values);
}

} // namespace vendrix
