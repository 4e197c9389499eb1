/*
 * Turns one raw HTTP request into the answer the simulated service gives and a journal line about
 * it. Handle drives the rest: Parse takes the request apart, TakeFault picks a scripted fault,
 * Loyalty moves the books, the line is written and flushed, and only then is the answer built and
 * wrapped by Envelope. Balances, redemptions and used echo tokens live in memory from call to
 * call, and whether a token is new decides how Loyalty treats the call. The OTA answers built here
 * are escaped once more in Handle, since they travel as text inside the SOAP result.
 */
#include "Simulator.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace channelsim {

namespace {

// One request as Parse takes it apart. What the request lacks stays empty, so Handle can also work
// on a call without an operation, a token or a readable body.
struct TCall {
    QByteArray Path;
    QByteArray Action;
    QByteArray Body;
    QString Operation;
    QJsonObject Arguments;
    QString EchoToken;
};

TCall Parse(const QByteArray& ARequest)
{
    TCall call;
    const qsizetype headerEnd = ARequest.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = ARequest.left(headerEnd).split('\n');
    // The request line "POST /channel HTTP/1.1" gives "/channel"; value(1) gives an empty path
    // when the line has no second word.
    if (!lines.isEmpty())
        call.Path = lines.first().split(' ').value(1);
    // The header name is matched in any case. Lines split at '\n' still end in '\r', which
    // trimmed() removes; quotes around the action stay.
    for (const QByteArray& line : lines)
        if (line.toLower().startsWith("soapaction:"))
            call.Action = line.mid(11).trimmed();
    call.Body = headerEnd < 0 ? QByteArray() : ARequest.mid(headerEnd + 4);
    QXmlStreamReader xml(call.Body);
    int depth = 0; // 1: the body, 2: the operation, 3: an argument
    // Malformed XML ends the loop as well, since atEnd() is true after an error; what was read up
    // to there is kept.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Counting starts at the element named Body, so the envelope around it stays at depth
            // 0 and is passed over. From there each start tag adds one level.
            if (depth > 0)
                ++depth;
            else if (xml.name() == QLatin1String("Body"))
                depth = 1;
            if (depth == 2 && call.Operation.isEmpty()) {
                call.Operation = xml.name().toString();
            } else if (depth == 3) {
                const QString name = xml.name().toString();
                // readElementText reads past the argument's end tag, so the loop does not meet
                // that end and depth has to step back here; otherwise the next argument would
                // count as depth 4 and be missed. Text of nested elements is joined into the
                // value, and an argument given twice keeps the last one.
                const QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
                call.Arguments.insert(name, value);
                if (name.compare(QLatin1String("echoToken"), Qt::CaseInsensitive) == 0)
                    call.EchoToken = value;
            }
        } else if (xml.isEndElement() && depth > 0) {
            --depth;
        }
    }
    return call;
}

QByteArray Escaped(const QString& AText)
{
    return AText.toHtmlEscaped().toUtf8();
}

// The leading blank lets attributes be strung together. Name and value go in by one arg() call, so
// a "%1" inside the value is not taken for a placeholder.
QString Attribute(const QString& AName, const QString& AValue)
{
    return QStringLiteral(" %1=\"%2\"").arg(AName, AValue.toHtmlEscaped());
}

// The EchoToken of the OTA request in a PullExecute.
QString RequestEchoToken(const QString& AXml)
{
    QXmlStreamReader xml(AXml);
    // Only the root element is looked at; a text without one gives an empty token.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.attributes().value(QLatin1String("EchoToken")).toString();
    return {};
}

// The answer to an OTA_HotelProductRQ: the products of AProducts (a JSON array
// of {"roomTypes": [[code, name], ...], "ratePlans": [[code, name], ...]}), none
// when empty.
QString HotelProductRS(const QString& AEchoToken, const QString& AProducts)
{
    QString products;
    // Text that is no JSON array counts as an empty one and gives no products. A pair that lacks
    // its code or name gives an empty attribute.
    for (const QJsonValue& p : QJsonDocument::fromJson(AProducts.toUtf8()).array()) {
        QString rooms, plans;
        for (const QJsonValue& r : p.toObject().value(QStringLiteral("roomTypes")).toArray())
            rooms += QStringLiteral("<RoomType")
                     + Attribute(QStringLiteral("RoomTypeCode"), r.toArray().at(0).toString())
                     + Attribute(QStringLiteral("RoomTypeName"), r.toArray().at(1).toString()) + QStringLiteral("/>");
        for (const QJsonValue& r : p.toObject().value(QStringLiteral("ratePlans")).toArray())
            plans += QStringLiteral("<RatePlan")
                     + Attribute(QStringLiteral("RatePlanCode"), r.toArray().at(0).toString())
                     + Attribute(QStringLiteral("RatePlanName"), r.toArray().at(1).toString()) + QStringLiteral("/>");
        products += QStringLiteral("<HotelProduct><RoomTypes>%1</RoomTypes><RatePlans>%2</RatePlans></HotelProduct>")
                        .arg(rooms, plans);
    }
    return QStringLiteral("<OTA_HotelProductRS xmlns=\"http://www.opentravel.org/OTA/2003/05\"")
           + Attribute(QStringLiteral("EchoToken"), AEchoToken) + QStringLiteral(" Version=\"1.000\"><Success/>")
           + (products.isEmpty() ? QString() : QStringLiteral("<HotelProducts>%1</HotelProducts>").arg(products))
           + QStringLiteral("</OTA_HotelProductRS>");
}

// The message is escaped as an attribute here and the whole document again in Handle, so the
// client gets the plain message back after reading the result as text and then parsing that text.
QString ErrorRS(const QString& AEchoToken, const QString& AMessage)
{
    return QStringLiteral("<OTA_ErrorRS xmlns=\"http://www.opentravel.org/OTA/2003/05\"")
           + Attribute(QStringLiteral("EchoToken"), AEchoToken) + QStringLiteral(" Version=\"1.000\"")
           + Attribute(QStringLiteral("ErrorCode"), QStringLiteral("Unknown"))
           + Attribute(QStringLiteral("Status"), QStringLiteral("NotProcessed"))
           + Attribute(QStringLiteral("ErrorMessage"), AMessage) + QStringLiteral("/>");
}

} // namespace

// Handle asks this for the called operation and also for the one an "otherResponse" fault names,
// so that either result has the right form.
bool IsBooleanOperation(const QString& AOperation)
{
    static const QSet<QString> booleans{QStringLiteral("OTA_HotelStatsNotif"),
                                        QStringLiteral("OTA_ResRetrieve"),
                                        QStringLiteral("OTA_PurchaseItem"),
                                        QStringLiteral("OTA_CPRLookup"),
                                        QStringLiteral("OTA_ProfileCreate"),
                                        QStringLiteral("OTA_ProfileRead2"),
                                        QStringLiteral("OTA_LoyaltyCertificateRedemption")};
    return booleans.contains(AOperation) || AOperation.endsWith(QLatin1String("Ping"))
           || AOperation.endsWith(QLatin1String("InterfaceFor"));
}

// An opening balance of "0" still switches the books on, because only an empty text leaves them
// off; a text that is no number counts as 0. The journal is appended to, so lines of earlier runs
// stay, and a journal that cannot be opened ends the program.
TSimulator::TSimulator(QString ANamespace, const QString& AJournal, QString AScript, const QString& ADatabaseFile,
                       const QString& ALoyaltyOpening)
    : FNamespace(std::move(ANamespace)), FJournal(AJournal), FScript(std::move(AScript)), FComposer(ADatabaseFile),
      FBooks(!ALoyaltyOpening.isEmpty()), FOpening(ALoyaltyOpening.toDouble())
{
    if (!FJournal.open(QIODevice::WriteOnly | QIODevice::Append))
        qFatal("vendrix-channelsim: cannot write the journal %s", qPrintable(AJournal));
}

// An empty Kind means no fault, which is also the result without a script or with one that cannot
// be read. The script is read afresh here, so a test can add entries while the simulator runs.
TSimulator::TFault TSimulator::TakeFault(const QString& AOperation)
{
    if (FScript.isEmpty())
        return {};
    QFile file(FScript);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject script = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray faults = script.value(QStringLiteral("faults")).toArray();
    for (qsizetype i = 0; i < faults.size(); ++i) {
        const QJsonObject entry = faults.at(i).toObject();
        if (entry.value(QStringLiteral("operation")).toString() != AOperation)
            continue;
        // Only the "faults" list is replaced, other keys of the script are written back as they
        // were. QSaveFile swaps the file in at commit(), so a reader does not see half a script.
        faults.removeAt(i);
        script.insert(QStringLiteral("faults"), faults);
        QSaveFile out(FScript);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QJsonDocument(script).toJson());
            out.commit();
        }
        return {entry.value(QStringLiteral("fault")).toString(), entry.value(QStringLiteral("text")).toString()};
    }
    return {};
}

QByteArray TSimulator::Envelope(const QByteArray& ABody) const
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           + ABody + "</soap:Body></soap:Envelope>";
}

// Gives the out parameters of a redemption call and moves the books. With an opening balance of
// 100, redeeming 30 leaves 70 under "EXT-" and the token; a further 80 is refused with code 1 and
// the balance stays 70; giving back that external id makes it 100 again.
QByteArray TSimulator::Loyalty(const QJsonObject& AArguments, const QString& AEchoToken, bool AApplied)
{
    // The lookup can miss even for a repeated token, when its first call met a fault that kept it
    // out of the books; the call is then worked out below.
    if (!AApplied && FLoyaltyAnswers.contains(AEchoToken))
        return FLoyaltyAnswers.value(AEchoToken);
    const QString card = AArguments.value(QStringLiteral("cardNumber")).toString();
    const QString key = card.isEmpty() ? AArguments.value(QStringLiteral("email")).toString() : card;
    const QString externalId = AArguments.value(QStringLiteral("externalId")).toString();
    QString account = key, outExternalId, errorText;
    int errorCode = 0;
    if (!externalId.isEmpty()) {
        if (FRedemptions.contains(externalId)) {
            // take() removes the redemption, so giving it back a second time ends in error code 2.
            // The points go to the account that redeemed them, and the answer shows that account's
            // balance whatever card the call names.
            const auto [redeemed, amount] = FRedemptions.take(externalId);
            account = redeemed;
            FBalances[account] = FBalances.value(account, FOpening) + amount;
        } else {
            errorCode = 2;
            errorText = QStringLiteral("Unknown redemption");
        }
    } else if (AArguments.value(QStringLiteral("getBalance")).toString() != QLatin1String("true")) {
        // The whole balance may be redeemed, only more is refused. An account without an entry
        // counts as holding the opening balance and gets its entry with its first movement.
        const double amount = AArguments.value(QStringLiteral("amount")).toString().toDouble();
        const double balance = FBalances.value(account, FOpening);
        if (amount > balance) {
            errorCode = 1;
            errorText = QStringLiteral("Not enough points");
        } else {
            FBalances[account] = balance - amount;
            outExternalId = QStringLiteral("EXT-") + AEchoToken;
            FRedemptions.insert(outExternalId, {account, amount});
        }
    }
    const QByteArray outputs = "<amountBalance>" + QByteArray::number(FBalances.value(account, FOpening), 'f', 4)
                               + "</amountBalance><outExternalId>" + Escaped(outExternalId)
                               + "</outExternalId><errorCode>" + QByteArray::number(errorCode)
                               + "</errorCode><errorText>" + Escaped(errorText) + "</errorText>";
    // Refusals and balance queries are stored too, so a repeat gets the old figures even if the
    // balance has moved since.
    if (!AEchoToken.isEmpty())
        FLoyaltyAnswers.insert(AEchoToken, outputs);
    return outputs;
}

TAnswer TSimulator::Handle(const QByteArray& ARequest)
{
    const TCall call = Parse(ARequest);
    const TFault fault = TakeFault(call.Operation);
    // Answers that are no answer to the call: the service never took it.
    const bool unanswered = fault.Kind == QLatin1String("emptyBody") || fault.Kind == QLatin1String("otherResponse")
                            || fault.Kind == QLatin1String("noResult");
    // This has to be settled before the token is added to FApplied, or every call with a token
    // would look like a repeat. Faults such as "soapFault" or "silence" still use the token up.
    const bool applied = !unanswered && (call.EchoToken.isEmpty() || !FApplied.contains(call.EchoToken));
    if (!call.EchoToken.isEmpty() && !unanswered)
        FApplied.insert(call.EchoToken);
    const bool loyalty = FBooks && call.Operation == QLatin1String("OTA_LoyaltyCertificateRedemption");
    // The books move before the answer is written, also when the answer is then
    // dropped: the channel applied it.
    const QByteArray loyaltyOutputs = loyalty && (fault.Kind.isEmpty() || fault.Kind == QLatin1String("dropped"))
                                          ? Loyalty(call.Arguments, call.EchoToken, applied)
                                          : QByteArray();
    // Taken after Loyalty has run, so the line shows the balances this call left behind. Accounts
    // that have not moved yet are missing from it.
    QJsonObject books;
    for (auto it = FBalances.cbegin(); it != FBalances.cend(); ++it)
        books.insert(it.key(), it.value());
    QJsonObject line{{QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("operation"), call.Operation},
                     {QStringLiteral("arguments"), call.Arguments},
                     {QStringLiteral("echoToken"), call.EchoToken},
                     {QStringLiteral("applied"), applied},
                     {QStringLiteral("fault"), fault.Kind},
                     {QStringLiteral("path"), QString::fromUtf8(call.Path)},
                     {QStringLiteral("action"), QString::fromUtf8(call.Action)},
                     {QStringLiteral("envelope"), QString::fromUtf8(call.Body)},
                     {QStringLiteral("document"), FComposer.Compose(call.Operation, call.Arguments, call.EchoToken)}};
    if (FBooks)
        line.insert(QStringLiteral("books"), books);
    // Compact JSON holds no line break, which keeps one object to a line. The flush lets a test
    // read the line as soon as it has the answer.
    FJournal.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    FJournal.flush();

    const QByteArray op = call.Operation.toUtf8();
    const QByteArray ns = FNamespace.toUtf8();
    if (fault.Kind == QLatin1String("soapFault"))
        return {500, Envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + Escaped(fault.Text)
                              + "</faultstring></soap:Fault>")};
    if (fault.Kind == QLatin1String("http500"))
        return {500, "<html>Internal error</html>"};
    if (fault.Kind == QLatin1String("silence"))
        return {200, {}, TDelivery::Silence};
    if (fault.Kind == QLatin1String("emptyBody"))
        return {200, Envelope({})};
    if (fault.Kind == QLatin1String("otherResponse")) {
        // The fault's text becomes the element names: "OTA_ResRetrieve" gives an
        // OTA_ResRetrieveResponse with the result "true", a text operation one with an empty
        // result.
        const QByteArray other = fault.Text.toUtf8();
        return {200, Envelope("<" + other + "Response xmlns=\"" + ns + "\"><" + other + "Result>"
                              + (IsBooleanOperation(fault.Text) ? "true" : "") + "</" + other + "Result></" + other
                              + "Response>")};
    }
    if (fault.Kind == QLatin1String("noResult"))
        return {200, Envelope("<" + op + "Response xmlns=\"" + ns + "\"/>")};
    QByteArray result;
    const bool productRequest = call.Operation == QLatin1String("PullExecute")
                                && call.Arguments.value(QStringLiteral("schemaType")).toString()
                                       == QLatin1String("OTA_HotelProductRQ");
    const QString otaEcho = productRequest
                                ? RequestEchoToken(call.Arguments.value(QStringLiteral("xmlMessage")).toString())
                                : QString();
    // The order decides: the scripted text or error wins over the product answer, and that over
    // "true". What matches none keeps the empty result.
    if (fault.Kind == QLatin1String("text"))
        result = Escaped(fault.Text);
    else if (fault.Kind == QLatin1String("otaError"))
        result = Escaped(ErrorRS(otaEcho, fault.Text));
    else if (productRequest)
        result = Escaped(HotelProductRS(otaEcho, fault.Kind == QLatin1String("products") ? fault.Text : QString()));
    else if (IsBooleanOperation(call.Operation))
        result = "true";
    QByteArray outputs;
    // With books kept, a fault such as "text" leaves loyaltyOutputs empty, and the response then
    // carries its result alone.
    if (loyalty)
        outputs = loyaltyOutputs;
    else if (call.Operation == QLatin1String("OTA_LoyaltyCertificateRedemption"))
        outputs = "<amountBalance>12.34567</amountBalance><outExternalId>EXT-9</outExternalId>"
                  "<errorCode>0</errorCode><errorText></errorText>";
    else if (call.Operation == QLatin1String("OTA_CPRLookup")
             || call.Operation.startsWith(QLatin1String("OTA_Profile")))
        outputs = "<profileInfo>"
                  + (fault.Kind == QLatin1String("profile") ? Escaped(fault.Text) : QByteArray("&lt;Profile/&gt;"))
                  + "</profileInfo><errorCode>0</errorCode><errorText></errorText>";
    const QByteArray body = Envelope("<" + op + "Response xmlns=\"" + ns + "\"><" + op + "Result>" + result + "</" + op
                                     + "Result>" + outputs + "</" + op + "Response>");
    // A dropped answer is built in full here; the Delivery value tells the caller to cut it.
    return {200, body, fault.Kind == QLatin1String("dropped") ? TDelivery::Dropped : TDelivery::Whole};
}

} // namespace channelsim
