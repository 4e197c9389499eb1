// The cash drawer service's messages: request frames, the envelope's escaping and
// what each answer means for the drawer.

#include "cashbox/drawer/CashDrawerProtocol.h"
#include "support/RecordingLog.h"

#include <QXmlStreamReader>
#include <QtEndian>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// An answer of the service as it sends one: declaration, envelope, the inner
// message escaped.
QString ServiceText(const QString& AName, const QString& AElements, const QString& AMessageName = {})
{
    // Both places are filled in one arg call, so a percent sign followed by a digit in AElements
    // is not taken for a placeholder.
    QString inner = QStringLiteral(R"(<?xml version="1.0" encoding="utf-16"?><%1>%2</%1>)").arg(AName, AElements);
    // Only the brackets are replaced, and neither replacement brings in a new bracket, so the
    // order of the two does not matter. An ampersand in AElements goes out as it is.
    inner.replace(QLatin1Char('<'), QStringLiteral("&lt;")).replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // Without AMessageName the envelope names the inner root element. Passing another name makes
    // the two disagree, which the test of texts that are no answer uses.
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-16"?>)"
                          "<CommandMessage><Message>%1</Message><MessageName>%2</MessageName></CommandMessage>")
        .arg(inner, AMessageName.isEmpty() ? AName : AMessageName);
}

} // namespace

// The frame is a four-byte little-endian length followed by the text. The length counts the bytes
// of the text and not itself: 300 characters give a prefix of 600 and a frame of 604 bytes.
TEST(CashDrawerProtocol, ARequestFrameIsOneLineCountingTwoBytesPerCharacter)
{
    for (TCashDrawerCommand command : {cdcConnectRq, cdcOpenRq, cdcStatusRq}) {
        SCOPED_TRACE(CashDrawerCommandName(command).toStdString());
        const QString text = CashDrawerRequestText(command, QStringLiteral("db_FRONT-1_7"), QStringLiteral("10.0.0.9:9100"));
        EXPECT_FALSE(text.contains(QLatin1Char('\n')));
        EXPECT_FALSE(text.contains(QLatin1Char('\r')));
        const QByteArray frame = CashDrawerFrame(text);
        // Stops here when the frame is too short, because the next check reads four bytes straight
        // from its data.
        ASSERT_GE(frame.size(), 4);
        EXPECT_EQ(qFromLittleEndian<quint32>(frame.constData()), quint32(text.size() * 2));
        EXPECT_EQ(frame.size(), 4 + text.size() * 2);
        // UTF-16LE without a byte order mark: '<' then 0.
        EXPECT_EQ(frame.at(4), '<');
        // A byte order mark would put FF FE at offsets 4 and 5 and push the bracket back by two
        // bytes.
        EXPECT_EQ(frame.at(5), '\0');
    }
    // An answer's command has no request text, which shows as an empty string instead of an
    // envelope with nothing in it.
    EXPECT_TRUE(CashDrawerRequestText(cdcOpenRs, QStringLiteral("x"), QString()).isEmpty()) << "no request";
}

TEST(CashDrawerProtocol, ARequestCarriesItsDeclarationAndValuesEscapedInsideMessage)
{
    const QString text =
        CashDrawerRequestText(cdcConnectRq, QStringLiteral("db_FRONT-1_7"), QStringLiteral("10.0.0.9:9100"));
    // The expected piece runs from the opening to the closing Message tag, so an added, missing or
    // reordered element fails too. Quotation marks stay unescaped.
    EXPECT_TRUE(text.contains(QStringLiteral("<Message>&lt;?xml version=\"1.0\" encoding=\"utf-16\"?&gt;"
                                             "&lt;ConnectMessageRequest&gt;&lt;VendrixID&gt;db_FRONT-1_7&lt;/VendrixID&gt;"
                                             "&lt;CashDrawerID&gt;db_FRONT-1_7&lt;/CashDrawerID&gt;"
                                             "&lt;CashDrawerIP&gt;10.0.0.9&lt;/CashDrawerIP&gt;"
                                             "&lt;CashDrawerPort&gt;9100&lt;/CashDrawerPort&gt;"
                                             "&lt;/ConnectMessageRequest&gt;</Message>")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<MessageName>ConnectMessageRequest</MessageName>")));
    // The envelope is well formed and its inner message reads back whole.
    QXmlStreamReader reader(text);
    // The reader is also at its end after a parse error, so the loop stops on malformed text and
    // hasError tells the two endings apart.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    const std::optional<TCashDrawerEnvelope> envelope = CashDrawerEnvelope(text);
    ASSERT_TRUE(envelope);
    EXPECT_TRUE(envelope->Inner.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?><ConnectMessageRequest>")));
    // The envelope is handed back with its Message emptied, so the inner text is held in Inner
    // alone.
    EXPECT_TRUE(envelope->Envelope.contains(QStringLiteral("<Message></Message>")));
}

TEST(CashDrawerProtocol, OnlyAngleBracketsAreUnescapedInTheInnerMessage)
{
    // The inner message is XML itself. Turning its &amp; into a bare ampersand here would make it
    // malformed before it is parsed.
    const std::optional<TCashDrawerEnvelope> envelope = CashDrawerEnvelope(
        QStringLiteral("<CommandMessage><Message>&lt;A&gt;Fish &amp; chips&lt;/A&gt;</Message>"
                       "<MessageName>A</MessageName></CommandMessage>"));
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->Inner, QStringLiteral("<A>Fish &amp; chips</A>"));
    EXPECT_EQ(envelope->Envelope,
              QStringLiteral("<CommandMessage><Message></Message><MessageName>A</MessageName></CommandMessage>"));
}

TEST(CashDrawerProtocol, EachAnswerBecomesADrawerState)
{
    // Successful answers carry an ErrorText as well, and it is expected as the answer's text
    // whether or not HasError is set.
    const QString ok = QStringLiteral("<VendrixID>T1</VendrixID><HasError>false</HasError><ErrorCode>0</ErrorCode>"
                                      "<ErrorText>fine</ErrorText>");
    const QString failed = QStringLiteral("<VendrixID>T1</VendrixID><HasError>true</HasError><ErrorCode>17</ErrorCode>"
                                          "<ErrorText>jammed</ErrorText>");
    // A connect answer is an error only when HasError is true and CashDrawerConnected is false;
    // either one alone still gives cdsConnected. For a status, HasError outweighs the Status
    // element, and only OPEN in capitals counts as open. An event puts the identifier in brackets
    // after its text.
    const struct Case {
        const char* Label;
        QString Name;
        QString Elements;
        TCashDrawerState State;
        const char* Text;
        // The ErrorCode counts only when the state is cdsError: "error but connected" carries 17
        // in its message but expects 0. An event gives its EventCode.
        int Code;
    } cases[] = {
        {"connected", "ConnectMessageResponse", ok + "<CashDrawerConnected>false</CashDrawerConnected>", cdsConnected,
         "fine", 0},
        {"error but connected", "ConnectMessageResponse", failed + "<CashDrawerConnected>true</CashDrawerConnected>",
         cdsConnected, "jammed", 0},
        {"connect failed", "ConnectMessageResponse", failed + "<CashDrawerConnected>false</CashDrawerConnected>",
         cdsError, "jammed", 17},
        {"opened", "OpenDrawMessageResponse", ok, cdsOpen, "fine", 0},
        {"open failed", "OpenDrawMessageResponse", failed, cdsError, "jammed", 17},
        {"status OPEN", "StatusMessageResponse", ok + "<Status>OPEN</Status>", cdsOpen, "fine", 0},
        {"status CLOSED", "StatusMessageResponse", ok + "<Status>CLOSED</Status>", cdsClosed, "fine", 0},
        {"status open in lower case", "StatusMessageResponse", ok + "<Status>open</Status>", cdsClosed, "fine", 0},
        {"status failed", "StatusMessageResponse", failed + "<Status>OPEN</Status>", cdsError, "jammed", 17},
        {"event", "EventMessage",
         "<VendrixID>T1</VendrixID><EventCode>5</EventCode><EventText>Drawer unplugged</EventText>", cdsDisconnected,
         "Drawer unplugged (T1)", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::optional<TCashDrawerAnswer> answer = ReadCashDrawerText(ServiceText(c.Name, c.Elements));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Command, CashDrawerCommandByName(c.Name));
        EXPECT_EQ(answer->State, c.State);
        EXPECT_EQ(answer->Text, QString::fromUtf8(c.Text));
        EXPECT_EQ(answer->Code, c.Code);
    }
}

TEST(CashDrawerProtocol, TextsThatAreNoAnswerChangeNothingAndAreLogged)
{
    TRecordingLog log;
    // The global log points at a local object, so it has to be taken back before the test returns.
    SetGlobalLog(&log);
    const struct Case {
        const char* Label;
        QString Text;
    } cases[] = {
        {"no envelope", QStringLiteral("<Status>OPEN</Status>")},
        {"a request", ServiceText(QStringLiteral("OpenDrawMessageRequest"), QStringLiteral("<VendrixID>T1</VendrixID>"))},
        {"unknown name", ServiceText(QStringLiteral("DrawerReset"), QStringLiteral("<VendrixID>T1</VendrixID>"))},
        {"inner message of another name",
         ServiceText(QStringLiteral("OpenDrawMessageResponse"), QStringLiteral("<HasError>false</HasError>"),
                     QStringLiteral("StatusMessageResponse"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        // An ASSERT would leave the test at the first failing case with the local log still
        // installed.
        EXPECT_FALSE(ReadCashDrawerText(c.Text));
    }
    SetGlobalLog(nullptr);
    ASSERT_FALSE(log.Posted.empty());
    // Every text is logged as received; the one without an envelope also as such.
    QStringList names;
    // The parameter names of one entry are joined into one string, so the counts below match
    // entries with exactly that single parameter. Four texts give four RawMsg entries, and only
    // the first adds a CmdMsg.
    for (size_t i = 0; i < log.Posted.size(); ++i)
        names << log.Values(i).ParamNameArray.join(QLatin1Char(';'));
    EXPECT_EQ(names.count(QStringLiteral("RawMsg")), 4);
    EXPECT_EQ(names.count(QStringLiteral("CmdMsg")), 1);
    EXPECT_EQ(log.Values(0).MethodName, QStringLiteral("TCashDrawerService.ReadXML"));
}

TEST(CashDrawerProtocol, TextBeforeTheEnvelopeIsIgnored)
{
    // The inner message has no VendrixID, ErrorCode or ErrorText either, and the state is still
    // read from what is there.
    const QString answer = QStringLiteral("noise before ")
                           + ServiceText(QStringLiteral("StatusMessageResponse"),
                                         QStringLiteral("<HasError>false</HasError><Status>OPEN</Status>"));
    const std::optional<TCashDrawerAnswer> read = ReadCashDrawerText(answer);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->State, cdsOpen);
}

TEST(CashDrawerProtocol, MessageNamesMatchTheirCommands)
{
    // Walks the enum by its numbers, so the commands have to stay consecutive from cdcEvent to
    // cdcStatusRs. One added after cdcStatusRs is not covered until this bound moves.
    for (int c = cdcEvent; c <= cdcStatusRs; ++c)
        EXPECT_EQ(CashDrawerCommandByName(CashDrawerCommandName(TCashDrawerCommand(c))), TCashDrawerCommand(c));
    EXPECT_EQ(CashDrawerCommandByName(QStringLiteral("Nothing")), cdcNone);
}

} // namespace vendrix
