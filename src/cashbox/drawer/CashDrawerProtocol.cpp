/*
 * Requests are turned into frame bytes and received texts into answers, with no state kept between
 * calls. On the way out, CashDrawerRequestText builds an inner document, escapes it into an
 * envelope, and CashDrawerFrame makes the bytes. On the way in, ReadCashDrawerText separates the
 * two again, takes the message name from the envelope, parses the inner message under that name
 * and lets Answer map its values to a drawer state. A step that fails on the way in ends the
 * reading with no answer.
 */
#include "cashbox/drawer/CashDrawerProtocol.h"

#include "core/Log.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

namespace vendrix {

namespace {

const QString kReadXml = QStringLiteral("TCashDrawerService.ReadXML");
const QString kDeclaration = QStringLiteral(R"(<?xml version="1.0" encoding="utf-16"?>)");
// The closing ">" matters: it keeps the search from stopping at "</MessageName>".
const QString kMessageEnd = QStringLiteral("</Message>");

struct TCommandName {
    TCashDrawerCommand Command;
    const char* Name;
};
// Read in both directions, so a command and its name must each stand here once. The empty name
// belongs to cdcNone, which makes an envelope without a MessageName come out as no command.
constexpr TCommandName kNames[] = {
    {cdcNone, ""},
    {cdcEvent, "EventMessage"},
    {cdcConnectRq, "ConnectMessageRequest"},
    {cdcOpenRq, "OpenDrawMessageRequest"},
    {cdcStatusRq, "StatusMessageRequest"},
    {cdcConnectRs, "ConnectMessageResponse"},
    {cdcOpenRs, "OpenDrawMessageResponse"},
    {cdcStatusRs, "StatusMessageResponse"},
};

void LogReceived(const QString& AValueName, const QString& AText)
{
    if (GetGlobalLog())
        Log().Add(letError, kReadXml, QString(), AValueName, {TVarRec(AText)}, ppsBasic);
}

// A document of one root element with simple text children, after its declaration.
QString Document(const QString& ARoot, const QList<std::pair<QString, QString>>& AChildren)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(ARoot);
    for (const auto& [name, value] : AChildren) {
        writer.writeStartElement(name);
        // Written even when empty, so that an element always has a start and an end tag.
        writer.writeCharacters(value);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    // An element left empty must still read "<X></X>": the inner message goes
    // before the envelope's "</Message>".
    for (const auto& [name, value] : AChildren)
        if (value.isEmpty())
            text.replace(QLatin1Char('<') + name + QStringLiteral("/>"),
                         QLatin1Char('<') + name + QStringLiteral("></") + name + QLatin1Char('>'));
    return kDeclaration + text;
}

// The simple children of the root element of a document, by name (the last of
// equal names); none when the text is not well formed.
std::optional<QHash<QString, QString>> Children(const QString& ADocument)
{
    QXmlStreamReader reader(ADocument);
    QHash<QString, QString> children;
    if (!reader.readNextStartElement())
        return std::nullopt;
    // Ends at the root's end tag or at an error. readElementText leaves the reader on the child's
    // end tag, so the next round finds its sibling.
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        children.insert(name, reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    // An error can come after some children were read: "<A><B>1</B><C>" has already stored B when
    // the text breaks off. The partial result is discarded.
    if (reader.hasError())
        return std::nullopt;
    return children;
}

bool XmlBool(const QString& AText)
{
    const QString text = AText.trimmed();
    // Exact, lower-case match: "True" is false, and so is the empty text of an absent element.
    return text == QLatin1String("true") || text == QLatin1String("1");
}

int XmlInt(const QString& AText)
{
    // toInt gives 0 for empty, non-numeric or out-of-range text.
    return AText.trimmed().toInt();
}

TCashDrawerAnswer Answer(TCashDrawerCommand ACommand, const QHash<QString, QString>& AValues)
{
    TCashDrawerAnswer answer;
    answer.Command = ACommand;
    // An absent element reads as an empty string, so a message without HasError counts as one
    // without an error.
    const auto value = [&](const char* AName) { return AValues.value(QString::fromLatin1(AName)); };
    const bool hasError = XmlBool(value("HasError"));
    switch (ACommand) {
    case cdcEvent:
        answer.State = cdsDisconnected;
        // The two-argument arg fills both places in one pass, so a "%2" inside the event text is
        // not replaced. "Lost" and "7" give "Lost (7)".
        answer.Text = QStringLiteral("%1 (%2)").arg(value("EventText"), value("VendrixID"));
        answer.Code = XmlInt(value("EventCode"));
        break;
    case cdcConnectRs:
        answer.Text = value("ErrorText");
        // An error reported while the drawer is connected still means connected: HasError "true"
        // with CashDrawerConnected "1" gives cdsConnected, keeps the error text and leaves Code at
        // 0.
        if (!hasError || XmlBool(value("CashDrawerConnected"))) {
            answer.State = cdsConnected;
        } else {
            answer.State = cdsError;
            answer.Code = XmlInt(value("ErrorCode"));
        }
        break;
    case cdcOpenRs:
    case cdcStatusRs:
        answer.Text = value("ErrorText");
        if (hasError) {
            answer.State = cdsError;
            answer.Code = XmlInt(value("ErrorCode"));
        } else if (ACommand == cdcOpenRs || value("Status") == QLatin1String("OPEN")) {
            // An open response without an error is taken as open without reading Status. A status
            // response needs exactly "OPEN"; another or absent Status ends as closed below.
            answer.State = cdsOpen;
        } else {
            answer.State = cdsClosed;
        }
        break;
    default:
        break;
    }
    return answer;
}

} // namespace

QString CashDrawerCommandName(TCashDrawerCommand ACommand)
{
    for (const TCommandName& entry : kNames)
        if (entry.Command == ACommand)
            return QString::fromLatin1(entry.Name);
    return {};
}

TCashDrawerCommand CashDrawerCommandByName(const QString& AName)
{
    TCashDrawerCommand found = cdcNone;
    for (const TCommandName& entry : kNames)
        if (AName == QLatin1String(entry.Name))
            found = entry.Command;
    return found;
}

QString CashDrawerRequestText(TCashDrawerCommand ACommand, const QString& ADrawerId, const QString& AConnectStrDrawer)
{
    // Open and status requests carry this element alone; a connect request adds three more.
    QList<std::pair<QString, QString>> values{{QStringLiteral("VendrixID"), ADrawerId}};
    switch (ACommand) {
    case cdcConnectRq: {
        // Splits at the first colon: "drawer:4001" gives host "drawer" and port "4001". Without a
        // colon the whole string is the host and the port element is written empty.
        const qsizetype colon = AConnectStrDrawer.indexOf(QLatin1Char(':'));
        const QString host = colon < 0 ? AConnectStrDrawer : AConnectStrDrawer.left(colon);
        const QString port = colon < 0 ? QString() : AConnectStrDrawer.mid(colon + 1);
        values << std::pair{QStringLiteral("CashDrawerID"), ADrawerId} << std::pair{QStringLiteral("CashDrawerIP"), host}
               << std::pair{QStringLiteral("CashDrawerPort"), port};
        break;
    }
    case cdcOpenRq:
    case cdcStatusRq:
        break;
    default:
        return {};
    }
    const QString name = CashDrawerCommandName(ACommand);
    // Message is left empty here and filled after the escaping below. Passing the inner text
    // through the XML writer would also turn "&" into "&amp;", which this format does not do for
    // the inner message.
    QString envelope = Document(QStringLiteral("CommandMessage"),
                                {{QStringLiteral("Message"), QString()}, {QStringLiteral("MessageName"), name}});
    QString inner = Document(name, values);
    inner.replace(QLatin1Char('<'), QStringLiteral("&lt;")).replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // Document wrote the empty element as "<Message></Message>", so this position lies between its
    // tags. The search runs before the insertion changes the envelope.
    envelope.insert(envelope.indexOf(kMessageEnd), inner);
    // The frame carries one line.
    envelope.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return envelope;
}

QByteArray CashDrawerFrame(const QString& AText)
{
    QByteArray frame(4, Qt::Uninitialized);
    // Counts UTF-16 units times two, without the four bytes of the count itself. "OK" gives 4, so
    // the frame is 04 00 00 00 4F 00 4B 00, 8 bytes in all. A character outside the basic plane is
    // two units and adds 4.
    const quint32 bytes = static_cast<quint32>(AText.size() * 2);
    qToLittleEndian(bytes, frame.data());
    for (const QChar c : AText) {
        char unit[2];
        qToLittleEndian(c.unicode(), unit);
        frame.append(unit, 2);
    }
    return frame;
}

std::optional<TCashDrawerEnvelope> CashDrawerEnvelope(const QString& AText)
{
    static const QString start = QStringLiteral("<CommandMessage");
    static const QString end = QStringLiteral("</CommandMessage>");
    // The start text has no ">", so a root tag with attributes matches too. What stands before it,
    // such as the declaration, is left out.
    const qsizetype from = AText.indexOf(start);
    // Searching from the start tag on keeps a stray end tag before it from being paired with it.
    const qsizetype to = from < 0 ? -1 : AText.indexOf(end, from);
    if (from < 0 || to < 0)
        return std::nullopt;
    TCashDrawerEnvelope result;
    result.Envelope = AText.mid(from, to + end.size() - from);
    static const QString messageStart = QStringLiteral("<Message>");
    const qsizetype innerFrom = result.Envelope.indexOf(messageStart);
    const qsizetype innerTo = innerFrom < 0 ? -1 : result.Envelope.indexOf(kMessageEnd, innerFrom);
    // Without a Message element the envelope is still returned with an empty Inner;
    // ReadCashDrawerText then finds no root element in it and gives no answer.
    if (innerFrom >= 0 && innerTo >= 0) {
        const qsizetype at = innerFrom + messageStart.size();
        result.Inner = result.Envelope.mid(at, innerTo - at);
        result.Envelope.remove(at, innerTo - at);
        // "&amp;" stays as it is, because it belongs to the inner document's own escaping and the
        // XML reader decodes it later.
        result.Inner.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    }
    return result;
}

std::optional<TCashDrawerAnswer> ReadCashDrawerText(const QString& AText)
{
    LogReceived(QStringLiteral("RawMsg"), AText);
    const std::optional<TCashDrawerEnvelope> envelope = CashDrawerEnvelope(AText);
    if (!envelope) {
        // A blank text also gives no answer, but is not logged a second time.
        if (!AText.trimmed().isEmpty())
            LogReceived(QStringLiteral("CmdMsg"), AText);
        return std::nullopt;
    }
    const std::optional<QHash<QString, QString>> head = Children(envelope->Envelope);
    if (!head)
        return std::nullopt;
    const QString name = head->value(QStringLiteral("MessageName")).trimmed();
    const TCashDrawerCommand command = CashDrawerCommandByName(name);
    // Requests have names in the table as well, so a known name is not enough; Answer has a case
    // for just these four.
    if (command != cdcEvent && command != cdcConnectRs && command != cdcOpenRs && command != cdcStatusRs)
        return std::nullopt;
    // The inner message from its root element on (its declaration names an
    // encoding the decoded text no longer has).
    const qsizetype from = envelope->Inner.indexOf(QLatin1Char('<') + name);
    const QString close = QStringLiteral("</") + name + QLatin1Char('>');
    const qsizetype to = from < 0 ? -1 : envelope->Inner.indexOf(close, from);
    if (from < 0 || to < 0)
        return std::nullopt;
    const std::optional<QHash<QString, QString>> values = Children(envelope->Inner.mid(from, to + close.size() - from));
    if (!values)
        return std::nullopt;
    return Answer(command, *values);
}

} // namespace vendrix
