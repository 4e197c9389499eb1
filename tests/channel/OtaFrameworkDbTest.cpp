// The XML message framework on both engines against vendrix-channelsim: the
// hotel-product request passes its schema and writes one log base whose key is
// its echo token, with entries numbered from 0; an OTA_ErrorRS answer goes to
// the error reader in the same log base; refusals, answers that are not
// well-formed and a stopped service give False and no lists; an answer for an
// earlier request resumes its log base through the director; a long text is
// split over entries.

#include "ChannelFixture.h"
#include "ChannelSimulator.h"
#include "OtaSchema.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/xml/OTAHotelProductXML.h"
#include "numbers/IdentityType.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

const QString kNamespace = QStringLiteral("http://vendrix-chain.net/channel");

// One row of OTALog without its PK. Entries fills the fields by position, so their order has to
// match both its select list and its initialiser; two strings swapped in one place would still
// compile.
struct TLogEntry {
    int SK = 0;
    int Kind = 0;
    int State = 0;
    QString Root, XML, Text, ErrorText;
};

class OtaFramework : public TChannelTest {
protected:
    // The order counts: the tables come first, then the number series, which starts at 40. The
    // messages are registered before a document is run, and the account is saved last, when the
    // simulator's address goes into it.
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("OtaFramework.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"OTALog", "OTALogBase", "IdentityFields"});
            work.Commit();
        }
        // Log bases of earlier exchanges: the series goes on past them.
        db.Exec(QStringLiteral("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber,"
                               " IdentityField) VALUES ('2024-01-01 00:00:00.000', '%1', -1, -1, 40)")
                    .arg(TIdentityTypes::SeriesName(idtOTALog)));
        // The director picks the class for a document from the registered ones; a root without one
        // ends in 'Class not registered!'.
        RegisterOTAMessages();
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(Sim->CaFile());
        PointAccountAt(Sim->BaseAddress());
    }
    // The certificate default is set through a static call and not held by the fixture, so it has
    // to be set back for the tests that follow.
    void TearDown() override
    {
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(QString());
        TChannelTest::TearDown();
    }

    // Saves the Odense account with only the service address changed, so requests for its hotel go
    // to the given address. It commits its own unit, since the request reads the account later.
    void PointAccountAt(const QString& AAddress)
    {
        TCustomerOTAKeys k = Odense();
        k.OrvantaDirectServiceURL = AAddress;
        TXStateGuard work(QStringLiteral("OtaFramework.Account"));
        TCustomerOTAFX::Save(work.State(), k);
        work.Commit();
    }

    // Gives key and echo token of each log base, oldest first, so last() is the newest request.
    QList<std::pair<int, QString>> Bases()
    {
        QList<std::pair<int, QString>> bases;
        QSqlQuery q = db.Exec("SELECT OTALogId, EchoToken FROM OTALogBase ORDER BY OTALogId");
        while (q.next())
            bases << std::pair(q.value(0).toInt(), q.value(1).toString());
        return bases;
    }

    // Gives the entries of one log base in the order of SK, so that position i in the list can be
    // compared with SK.
    QList<TLogEntry> Entries(int APK)
    {
        QList<TLogEntry> entries;
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT SK, Kind, State, Root, XML, Text, ErrorText FROM OTALog WHERE PK = %1 ORDER BY SK")
                .arg(APK));
        while (q.next())
            entries << TLogEntry{q.value(0).toInt(),    q.value(1).toInt(),    q.value(2).toInt(),
                                 q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                                 q.value(6).toString()};
        return entries;
    }

    // Gives the first entry of the kind, or null. The pointer points into the list handed in, so
    // that list must be a variable that outlives it and not a temporary.
    static const TLogEntry* OfKind(const QList<TLogEntry>& AEntries, int AKind)
    {
        for (const TLogEntry& e : AEntries)
            if (e.Kind == AKind)
                return &e;
        return nullptr;
    }

    // Made together with the fixture, so SetUp can already ask it for its CA file and address. A
    // pointer, so that a test can stop the service halfway with reset().
    std::unique_ptr<TChannelSimulator> Sim = std::make_unique<TChannelSimulator>(kNamespace);
};

// Two products with DBL in both: the lists read from the answer keep it twice.
const char* const kProducts = R"([{"roomTypes": [["DBL", "Double"], ["SGL", "Single"]], "ratePlans": [["BAR", "Best"]]},
                                  {"roomTypes": [["DBL", "Double"]], "ratePlans": [["NR", "Non-refundable"]]}])";

} // namespace

TEST_F(OtaFramework, AProductRequestWritesOneLogBaseWhoseKeyIsItsEchoToken)
{
    Sim->Script(QStringLiteral("PullExecute"), TChannelSimulator::sfProducts, QString::fromLatin1(kProducts));
    // The rooms start with a pair that must be gone afterwards: the call replaces the lists and
    // does not add to them.
    TCodeNamePairs rooms{{"old", "old"}}, plans;
    ASSERT_TRUE(GetProductMetadata(QStringLiteral("DK-ODE"), rooms, plans));
    EXPECT_EQ(rooms, (TCodeNamePairs{{"DBL", "Double"}, {"SGL", "Single"}, {"DBL", "Double"}}));
    EXPECT_EQ(plans, (TCodeNamePairs{{"BAR", "Best"}, {"NR", "Non-refundable"}}));

    const auto bases = Bases();
    ASSERT_EQ(bases.size(), 1);
    const int pk = bases.first().first;
    // SetUp left the series at 40, so a lower key would mean that the numbering had started over.
    EXPECT_GE(pk, 40);
    // The key is also the echo token, which is how a late answer finds its log base again.
    EXPECT_EQ(bases.first().second, QString::number(pk));

    // The request as the service got it.
    const TChannelSimulator::TRequest request = Sim->LastRequest();
    EXPECT_EQ(request.Operation, "PullExecute");
    EXPECT_EQ(request.Arguments.value("hotelCode").toString(), "DK-ODE");
    EXPECT_EQ(request.Arguments.value("Partner").toString().toStdString(), "EVO");
    EXPECT_EQ(request.Arguments.value("schemaType").toString(), "OTA_HotelProductRQ");
    // The document travels as text in an argument of the call, so it is parsed here before its
    // attributes can be checked.
    const auto sent = TXmlNode::Parse(request.Arguments.value("xmlMessage").toString());
    EXPECT_EQ(sent->LocalName(), "OTA_HotelProductRQ");
    EXPECT_EQ(sent->Attribute("EchoToken"), QString::number(pk));
    ASSERT_TRUE(sent->Child("HotelProducts"));
    EXPECT_EQ(sent->Child("HotelProducts")->Attribute("HotelCode"), "DK-ODE");
    EXPECT_EQ(OtaMessageErrors(QStringLiteral("OTA_HotelProductRQ"), request.Arguments.value("xmlMessage").toString())
                  .toStdString(),
              "");

    const QList<TLogEntry> entries = Entries(pk);
    ASSERT_FALSE(entries.isEmpty());
    // The entries count from 0 without a gap or a duplicate.
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].SK, i);
    EXPECT_EQ(entries.first().State, sXMLBegin);
    ASSERT_TRUE(OfKind(entries, XMLKind::Revision));
    const TLogEntry* outgoing = OfKind(entries, XMLKind::Outgoing);
    ASSERT_TRUE(outgoing);
    EXPECT_EQ(outgoing->Root, "OTA_HotelProductRQ");
    EXPECT_EQ(outgoing->State, sXMLHandleOutgoing);
    // The logged document must carry the same key as the one the service got, so the log shows
    // what was really sent.
    EXPECT_EQ(TXmlNode::Parse(outgoing->XML)->Attribute("EchoToken"), QString::number(pk));
    const TLogEntry* incoming = OfKind(entries, XMLKind::Incoming);
    ASSERT_TRUE(incoming);
    EXPECT_EQ(incoming->Root, "OTA_HotelProductRS");
    EXPECT_EQ(incoming->State, sXMLHandleIncoming);
    EXPECT_EQ(TXmlNode::Parse(incoming->XML)->Attribute("EchoToken"), QString::number(pk));
    EXPECT_FALSE(OfKind(entries, XMLKind::ErrorAbort));
    // The last entry belongs to the end of the run, so nothing is logged after it.
    EXPECT_TRUE(entries.last().Text.endsWith("DoExecute (End)"));
    // Only errors and warnings carry an error text.
    for (const TLogEntry& e : entries)
        EXPECT_EQ(e.ErrorText.isEmpty(), e.Kind < XMLKind::WarningAbort || e.Kind > XMLKind::WarningException);

    // The next request is a log base of its own.
    ASSERT_FALSE(GetProductMetadata(QStringLiteral("DK-ODE"), rooms, plans));
    // This request has no scripted answer and fails, and still empties the lists, which held the
    // pairs of the first answer until now.
    EXPECT_TRUE(rooms.isEmpty() && plans.isEmpty());
    ASSERT_EQ(Bases().size(), 2);
    // A failed request uses up a key too, the next one in the series.
    EXPECT_EQ(Bases().last().first, pk + 1);
}

TEST_F(OtaFramework, AnErrorAnswerGoesToTheErrorReaderInTheSameLogBase)
{
    // The service answers with an OTA_ErrorRS in place of the products that were asked for.
    Sim->Script(QStringLiteral("PullExecute"), TChannelSimulator::sfOtaError, QStringLiteral("Hotel is closed"));
    TCodeNamePairs rooms, plans;
    EXPECT_FALSE(GetProductMetadata(QStringLiteral("DK-ODE"), rooms, plans));
    EXPECT_TRUE(rooms.isEmpty() && plans.isEmpty());
    const auto bases = Bases();
    // The redirect to the error reader opens no second log base; its entries follow those of the
    // product message.
    ASSERT_EQ(bases.size(), 1);
    const QList<TLogEntry> entries = Entries(bases.first().first);
    QStringList texts;
    // The product message first warns that the answer is not its own, then names the reader it
    // passes the answer to. The texts are gathered so that their places in the log do not matter.
    for (const TLogEntry& e : entries)
        texts << e.Text;
    EXPECT_TRUE(texts.contains(
        "Log warning: Incoming XML to TOTA_HotelProductProducerXML is not TOTA_HotelProductRSBinding.AtInstance"));
    EXPECT_TRUE(texts.contains("Redirected to TOTA_ErrorListenerXML."));
    const TLogEntry* error = OfKind(entries, XMLKind::ErrorAbort);
    ASSERT_TRUE(error);
    // The echo token in the error text is the key of the log base, so the error can be matched to
    // its request.
    EXPECT_TRUE(error->Text.startsWith(QStringLiteral("Abort: EchoToken: %1. ").arg(bases.first().first)))
        << error->Text.toStdString();
    // The answer has no severity, and the text keeps the label with nothing after it.
    EXPECT_TRUE(error->Text.contains("ErrorCode: Unknown. Severity: . ErrorMessage: Hotel is closed."));
    EXPECT_EQ(error->ErrorText, error->Text);
    EXPECT_EQ(error->State, sXMLHandleIncoming);
}

TEST_F(OtaFramework, RefusalsBadAnswersAndAStoppedServiceGiveFalse)
{
    struct TCase {
        const char* Name;
        TChannelSimulator::TFault Fault;
        const char* Text;
        bool Logged75; // the answer refused whole
    };
    // With Logged75 the answer is refused whole and an ErrorAbort is logged. The first case is a
    // readable answer that counts as a refusal for its RouteInfo phrase, although it also lists a
    // room type; that case and the SOAP fault give False without an ErrorAbort.
    const TCase cases[] = {
        {"no route", TChannelSimulator::sfText,
         "<OTA_HotelProductRS xmlns='http://www.opentravel.org/OTA/2003/05'><HotelProducts><HotelProduct><RoomTypes>"
         "<RoomType RoomTypeCode='DBL'/></RoomTypes></HotelProduct></HotelProducts><Errors><Error>DK-ODE not defined"
         " in RouteInfo</Error></Errors></OTA_HotelProductRS>",
         false},
        {"not well-formed", TChannelSimulator::sfText, "<OTA_HotelProductRS><HotelProducts>", true},
        {"envelope without Body", TChannelSimulator::sfText, "<s:Envelope xmlns:s='urn:e'><s:Header/></s:Envelope>",
         true},
        {"an envelope in the Body", TChannelSimulator::sfText,
         "<s:Envelope xmlns:s='urn:e'><s:Body><s:Envelope><s:Body>text</s:Body></s:Envelope></s:Body></s:Envelope>",
         true},
        {"another document", TChannelSimulator::sfText, "<OTA_PingRS xmlns='http://www.opentravel.org/OTA/2003/05'/>",
         true},
        {"a SOAP fault", TChannelSimulator::sfSoapFault, "Down for maintenance", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for each case, so that the one log base found below is this case's own.
        db.Exec("DELETE FROM OTALog");
        db.Exec("DELETE FROM OTALogBase");
        Sim->Script(QStringLiteral("PullExecute"), c.Fault, QString::fromLatin1(c.Text));
        TCodeNamePairs rooms{{"old", "old"}}, plans;
        EXPECT_FALSE(GetProductMetadata(QStringLiteral("DK-ODE"), rooms, plans));
        EXPECT_TRUE(plans.isEmpty());
        const auto bases = Bases();
        // A failed exchange leaves its log base as well, so there is always something to look up.
        ASSERT_EQ(bases.size(), 1);
        const QList<TLogEntry> entries = Entries(bases.first().first);
        // Holds both ways: the entry must be there when Logged75 is set and must be missing when
        // it is not.
        EXPECT_EQ(OfKind(entries, XMLKind::ErrorAbort) != nullptr, c.Logged75);
        // An answer refused whole must not also stand in the log as a received document. For the
        // other cases this line asks nothing.
        EXPECT_FALSE(OfKind(entries, XMLKind::Incoming) && c.Logged75);
    }
    // A stopped service: False, never an exception.
    Sim.reset();
    TCodeNamePairs rooms, plans;
    EXPECT_FALSE(GetProductMetadata(QStringLiteral("DK-ODE"), rooms, plans));
    EXPECT_FALSE(GetProductMetadata(QStringLiteral("NO-SUCH-HOTEL"), rooms, plans));
}

TEST_F(OtaFramework, AnAnswerForAnEarlierRequestResumesItsLogBase)
{
    Sim->Script(QStringLiteral("PullExecute"), TChannelSimulator::sfProducts, QString::fromLatin1(kProducts));
    TCodeNamePairs rooms, plans;
    ASSERT_TRUE(GetProductMetadata(QStringLiteral("DK-ODE"), rooms, plans));
    const int pk = Bases().first().first;
    // Counted before the late answer, to show afterwards that entries were added to this same log
    // base.
    const int before = int(Entries(pk).size());

    const QString answer =
        QStringLiteral("<soap:Envelope xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'><soap:Body>"
                       "<OTA_HotelProductRS xmlns='http://www.opentravel.org/OTA/2003/05' EchoToken='%1'>"
                       "<Errors><Error>Late answer</Error></Errors></OTA_HotelProductRS></soap:Body></soap:Envelope>")
            .arg(pk);
    // A new logger knows nothing of the first request. Only the echo token in the answer, which is
    // the key, leads it back to the log base.
    TOrvantaXMLLogger logger;
    TXMLDirector director(&logger, nullptr);
    // The message is handed over to the caller, who can still read its errors and state after the
    // run.
    const std::unique_ptr<TCustomListenerXML> message = director.Execute(answer);
    EXPECT_EQ(message->ClassName(), "TOTA_HotelProductProducerXML");
    EXPECT_EQ(message->Errors().join('|').toStdString(), "Log error: Late answer");
    const QList<TLogEntry> entries = Entries(pk);
    // The new entries continue the numbering: if the request left entries 0 to 9, the first new
    // one is 10. Starting again from 0 would break the check below.
    ASSERT_GT(entries.size(), before);
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].SK, i);
    EXPECT_EQ(Bases().size(), 1);

    // An unknown echo token cannot be resumed; an unknown document has no class.
    try {
        // The only log base has the key of the one request, so 999 leads nowhere. The run raises
        // and does not open a new base for it.
        director.Execute(
            QStringLiteral("<OTA_HotelProductRS xmlns='http://www.opentravel.org/OTA/2003/05' EchoToken='999'/>"));
        ADD_FAILURE() << "resumed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TOTA_HotelProductProducerXML.GetLoggerPK: EchoToken 999 not found.");
    }
    try {
        director.Execute(QStringLiteral("<OTA_PingRS/>"));
        ADD_FAILURE() << "run";
    } catch (const EXML& e) {
        EXPECT_EQ(e.Message(), "Class not registered!");
    }
    try {
        // Called directly, the logger raises for a missing key by itself, with its own message.
        logger.Resume(12345);
        ADD_FAILURE() << "resumed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TOrvantaXMLLogger cannot resume. PK 12345 doesn' exists.");
    }
}

TEST_F(OtaFramework, TheDirectorRunsTheErrorReaderOnAnIncomingError)
{
    TOrvantaXMLLogger logger;
    TXMLDirector director(&logger, nullptr);
    // No request came before this document and its echo token is empty, so the logger starts a log
    // base of its own instead of resuming one. That is why no Outgoing entry may be found below.
    const std::unique_ptr<TCustomListenerXML> message = director.Execute(TOTA_ErrorRSBinding::UnknownError("Boom"));
    EXPECT_EQ(message->ClassName(), "TOTA_ErrorListenerXML");
    ASSERT_EQ(message->Errors().size(), 1);
    EXPECT_TRUE(message->Errors().first().startsWith("Abort: EchoToken: . "));
    // The run reaches its end state although the document reported an error: the abort is a logged
    // result here and no exception.
    EXPECT_EQ(message->State(), sXMLEnd);
    const QList<TLogEntry> entries = Entries(logger.ID());
    EXPECT_TRUE(OfKind(entries, XMLKind::Incoming));
    EXPECT_FALSE(OfKind(entries, XMLKind::Outgoing));
    EXPECT_TRUE(OfKind(entries, XMLKind::ErrorAbort));
}

TEST_F(OtaFramework, ALongTextIsSplitOverEntriesNeverCut)
{
    TOrvantaXMLLogger logger;
    // Without a director nobody opens a log base, so the test does it before the message writes
    // anything.
    logger.New();
    TOTA_ErrorListenerXML message;
    message.SetLogger(&logger);
    QString text;
    // Counting numbers make each stretch of the text different, so a piece lost, repeated or
    // swapped at the split would show. The loop stops at the first length of 10000 or more.
    for (int i = 0; text.size() < 10000; ++i)
        text += QStringLiteral("%1;").arg(i);
    message.Warning(text, eXMLNone);
    message.Information(QStringLiteral("after"));
    const QList<TLogEntry> entries = Entries(logger.ID());
    // One entry for the class, two for the long warning and one for 'after'.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].Kind, XMLKind::Information); // "Class: …. "
    EXPECT_EQ(entries[1].Kind, XMLKind::WarningLogged);
    EXPECT_EQ(entries[2].Kind, XMLKind::WarningLogged);
    // The first piece is filled to the limit and the rest goes into the next entry. The prefix
    // 'Log warning: ' counts towards the limit, since it stands inside the first piece.
    EXPECT_EQ(entries[1].Text.size(), TOrvantaXMLLogger::kEntryTextLimit);
    EXPECT_EQ(entries[1].Text + entries[2].Text, "Log warning: " + text);
    // Each piece of a warning carries its own text as error text too, so a search by error text
    // finds the later pieces as well.
    EXPECT_EQ(entries[2].ErrorText, entries[2].Text);
    EXPECT_EQ(entries[3].Text, "after");
    EXPECT_TRUE(entries[3].ErrorText.isEmpty());
    // The split concerns the log only; the message keeps the warning as one text.
    EXPECT_EQ(message.Warnings(), QStringList{"Log warning: " + text});
    // Without the log option nothing is written, the bulletins are still kept.
    message.SetOptions({oXMLIncoming});
    message.Error(QStringLiteral("quiet"), eXMLNone);
    // The options now lack the one for logging, so the count stays at four while the error is
    // still kept in the message.
    EXPECT_EQ(Entries(logger.ID()).size(), 4);
    EXPECT_EQ(message.Errors(), QStringList{"Log error: quiet"});
}

} // namespace vendrix
