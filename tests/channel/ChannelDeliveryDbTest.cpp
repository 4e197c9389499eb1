// The outbox sender against vendrix-channelsim over https on both engines: each
// message reaches the channel and is applied there exactly once, by its echo
// token, when the channel refuses the connection and recovers, when it drops the
// connection after applying a message and when the database fails between the
// send and its record, and when it answers HTTP 200 without the call's result
// (an empty Body, another operation's response, a response without its result:
// pending with the text kept); a refused message keeps the service's text and
// does not hold up the hotel's next one; a synchronous producer answers True
// only for messages sent; a rolled-back unit sends nothing; the program's start
// sends what an earlier run left pending.

#include "ChannelSimulator.h"
#include "OutboxFixture.h"
#include "channel/link/OTAInventoryUpdate.h"
#include "channel/RegisterChannel.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "session/StartedSenders.h"

#include <QSqlQuery>
#include <QTcpServer>

namespace vendrix {

namespace {

const QString kNamespace = QStringLiteral("http://vendrix-chain.net/channel");

class ChannelDelivery : public TOutboxTest {
protected:
    void SetUp() override
    {
        TOutboxTest::SetUp();
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDirectServiceConnectTimeOut, 2000, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDirectServiceReceiveTimeout, 1500, 0));
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(Sim.CaFile());
        TOTAOutboxSender::SetPauses(50, 50, 200);
        Address(Sim.BaseAddress());
    }

    void TearDown() override
    {
        TOTAOutboxSender::Shutdown();
        TOTAOutboxSender::Hold(false);
        TOTAOutboxSender::SetPauses(3000, 2000, 600000);
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities({});
        TOutboxTest::TearDown();
    }

    // Points the Odense account at another address.
    void Address(const QString& AURL)
    {
        db.Exec(QStringLiteral("UPDATE CustomerOTA SET OrvantaDirectServiceURL = '%1' WHERE HotelCode = 'DK-ODE'")
                    .arg(AURL));
        TCustomerOTAFX::InvalidateSharedKeys();
    }

    // ACount inventory messages to Odense in one committed unit; their ids.
    QList<int> Post(int ACount)
    {
        QList<int> ids;
        TXStateGuard work(QStringLiteral("ChannelDelivery.Post"));
        for (int i = 0; i < ACount; ++i) {
            const TOTADeltaList deltas = {Delta(QDate(2024, 5, 1 + i), QDate(2024, 5, 2 + i), 12)};
            TOTAPostLog log(work.State(), QStringLiteral("DK-ODE"), TOTAPostLog::NextEchoToken(work.State()), &deltas);
            log.LogInvCountNotif(-1, 0, true, false, OTAgaCreate, false);
            ids << log.MainIdentity();
        }
        work.Commit();
        return ids;
    }

    QString Token(int AId)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT EchoToken FROM OTAPostMain WHERE Id = %1").arg(AId));
        return q.next() ? q.value(0).toString() : QString();
    }

    // Each message was applied by the channel exactly once, in Id order.
    void ExpectAppliedOnce(const QList<int>& AIds)
    {
        QStringList applied;
        for (const TChannelSimulator::TRequest& r : Sim.Journal())
            if (r.Applied)
                applied << r.EchoToken;
        QStringList tokens;
        for (int id : AIds)
            tokens << Token(id);
        EXPECT_EQ(applied, tokens);
    }

    int State(int AId)
    {
        return Scalar(QStringLiteral("SELECT State FROM OTAPostSendState WHERE FK_OTAPostMainId = %1").arg(AId));
    }

    TChannelSimulator Sim{kNamespace};
};

// Answers of HTTP 200 that hold no result of the call.
class ChannelDeliveryAnswers : public ChannelDelivery {};

} // namespace

TEST_F(ChannelDelivery, ARefusedConnectionLeavesTheMessagesPendingInOrderUntilTheChannelIsBack)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    Address(QStringLiteral("https://127.0.0.1:%1/svc").arg(port));
    TOTAOutboxSender::Hold(true);
    const QList<int> ids = Post(2);
    TDbState* state = TXState::Get(QStringLiteral("ChannelDelivery.Pass"), nullptr, false);
    EXPECT_EQ(TOTAOutboxSender::SendDue(state), 1); // the second waits for the first
    TXState::Drop(state, false);
    EXPECT_EQ(State(ids[0]), int(ossPending));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Tries FROM OTAPostSendState WHERE FK_OTAPostMainId = %1").arg(ids[0])), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OTAPostSendState WHERE FK_OTAPostMainId = %1"
                                    " AND LastError <> ''")
                         .arg(ids[0])),
              1);
    EXPECT_EQ(State(ids[1]), int(ossPending));
    EXPECT_EQ(Sim.RequestCount(), 0);

    Address(Sim.BaseAddress());
    TOTAOutboxSender::Hold(false);
    TOTAOutboxSender::Wake();
    EXPECT_TRUE(TOTAOutboxSender::WaitFor(ids, 30000));
    ExpectAppliedOnce(ids);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OTAPostSendState WHERE State = 1 AND SentAt IS NOT NULL"), 2);
}

TEST_F(ChannelDelivery, AnAnswerDroppedAfterTheChannelAppliedTheMessageIsResentAndNotAppliedTwice)
{
    Sim.Script(QStringLiteral("OTA_HotelInvCountNotif"), TChannelSimulator::sfDropped);
    const QList<int> ids = Post(2);
    TOTAOutboxSender::Wake();
    EXPECT_TRUE(TOTAOutboxSender::WaitFor(ids, 30000));
    ExpectAppliedOnce(ids);
    const QList<TChannelSimulator::TRequest> calls = Sim.Journal();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].EchoToken, calls[1].EchoToken);
    EXPECT_FALSE(calls[1].Applied);
    // The delta list went as the outbox holds it.
    EXPECT_EQ(calls[2].Arguments.value(QStringLiteral("ADeltas")).toString(),
              QStringLiteral("{\"OTADeltaList\":[[45414,45415,12,\"\",0,0,0,\"\",0]]}"));
}

TEST_F(ChannelDelivery, ADatabaseLostBetweenTheSendAndItsRecordLeavesTheMessagePendingAndItIsResentOnce)
{
    TOTAOutboxSender::Hold(true);
    const QList<int> ids = Post(1);
    int breaks = 0;
    const auto breakDatabase = [&breaks](TDbState* AState) {
        if (breaks++ > 0)
            return;
        // The server ends the sender's session; an in-process engine has no
        // server, so its failure is raised as the engine raises a failed write.
        if (TTestDatabase::UsePostgres())
            AState->Execute(QStringLiteral("SELECT pg_terminate_backend(pg_backend_pid())"));
        else
            throw EDbError(QStringLiteral("disk I/O error"), QStringLiteral("10"));
    };
    TDbState* state = TXState::Get(QStringLiteral("ChannelDelivery.Pass"), nullptr, false);
    EXPECT_ANY_THROW(TOTAOutboxSender::SendDue(state, breakDatabase));
    TXState::DropAfterFailure(state, QStringLiteral("ChannelDelivery.Pass"));
    EXPECT_EQ(State(ids[0]), int(ossPending));
    ASSERT_EQ(Sim.RequestCount(), 1);
    EXPECT_TRUE(Sim.LastRequest().Applied);

    // After a restart the message goes again under its token.
    TOTAOutboxSender::Shutdown();
    TOTAOutboxSender::Hold(false);
    TOTAOutboxSender::Wake();
    EXPECT_TRUE(TOTAOutboxSender::WaitFor(ids, 30000));
    ExpectAppliedOnce(ids);
    EXPECT_EQ(Sim.RequestCount(), 2);
}

TEST_F(ChannelDelivery, ARefusedMessageKeepsTheServicesTextAndTheHotelsNextMessageStillGoes)
{
    Sim.Script(QStringLiteral("OTA_HotelInvCountNotif"), TChannelSimulator::sfText,
               QStringLiteral("Unknown room type"));
    const QList<int> ids = Post(2);
    TOTAOutboxSender::Wake();
    EXPECT_FALSE(TOTAOutboxSender::WaitFor(ids, 30000));
    EXPECT_EQ(State(ids[0]), int(ossRefused));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM OTAPostSendState WHERE FK_OTAPostMainId = %1"
                                    " AND LastError = 'Unknown room type'")
                         .arg(ids[0])),
              1);
    EXPECT_EQ(State(ids[1]), int(ossSent));
    EXPECT_EQ(Sim.RequestCount(), 2);
}

TEST_F(ChannelDelivery, ASynchronousProducerAnswersTrueOnlyForMessagesSentAndAnAsynchronousOneAtOnce)
{
    Levels(1);
    Actions(OtaATInventory, {OtaLAOneRateLevel});
    TOTAInventoryUpdate update;
    update.Add(Delta(QDate(2024, 5, 1), QDate(2024, 5, 2), 12));
    EXPECT_TRUE(update.PostOTASchema());
    ASSERT_EQ(update.Postings().size(), 1);
    EXPECT_EQ(State(update.Postings()[0]), int(ossSent));
    EXPECT_EQ(Sim.RequestCount(), 1);

    // A refusal is no success; the message stays in the outbox with its text.
    Sim.Script(QStringLiteral("OTA_HotelInvCountNotif"), TChannelSimulator::sfText, QStringLiteral("Closed"));
    TOTAInventoryUpdate refused;
    refused.Add(Delta(QDate(2024, 5, 3), QDate(2024, 5, 4), 12));
    EXPECT_FALSE(refused.PostOTASchema());
    EXPECT_EQ(State(refused.Postings()[0]), int(ossRefused));

    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsDirectServiceAsynchronous, true, 0));
    TOTAInventoryUpdate later;
    later.Add(Delta(QDate(2024, 5, 5), QDate(2024, 5, 6), 12));
    EXPECT_TRUE(later.PostOTASchema());
    EXPECT_TRUE(TOTAOutboxSender::WaitFor(later.Postings(), 30000));
    EXPECT_EQ(Sim.RequestCount(), 3);
}

TEST_F(ChannelDelivery, ARolledBackUnitSendsNothing)
{
    {
        TXStateGuard work(QStringLiteral("ChannelDelivery.RolledBack"));
        const TOTADeltaList deltas = {Delta(QDate(2024, 5, 1), QDate(2024, 5, 2), 12)};
        TOTAPostLog log(work.State(), QStringLiteral("DK-ODE"), TOTAPostLog::NextEchoToken(work.State()), &deltas);
        log.LogInvCountNotif(-1, 0, true, false, OTAgaCreate, false);
    }
    // A message committed after it goes, and nothing else does.
    const QList<int> ids = Post(1);
    TOTAOutboxSender::Wake();
    EXPECT_TRUE(TOTAOutboxSender::WaitFor(ids, 30000));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OTAPostMain"), 1);
    EXPECT_EQ(Sim.RequestCount(), 1);
}

} // namespace vendrix

namespace vendrix {

TEST_F(ChannelDeliveryAnswers, AnAnswerWithoutItsResultLeavesTheMessagePendingWithItsTextUntilItIsAppliedOnce)
{
    struct TCase {
        const char* Name;
        TChannelSimulator::TFault Fault;
        const char* Text;
        const char* Error; // the text the message keeps
    };
    const TCase cases[] = {
        {"an empty Body", TChannelSimulator::sfEmptyBody, "", "(the body is empty)"},
        {"another operation's response", TChannelSimulator::sfOtherResponse, "OTA_HotelAvailNotif",
         "(the body holds OTA_HotelAvailNotifResponse)"},
        {"the response without its result", TChannelSimulator::sfNoResult, "",
         "(the body holds OTA_HotelInvCountNotifResponse)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOTAOutboxSender::Hold(true);
        Sim.Script(QStringLiteral("OTA_HotelInvCountNotif"), c.Fault, QString::fromLatin1(c.Text));
        const QList<int> ids = Post(1);
        const QString token = Token(ids[0]);
        TDbState* state = TXState::Get(QStringLiteral("ChannelDeliveryAnswers.Pass"), nullptr, false);
        EXPECT_EQ(TOTAOutboxSender::SendDue(state), 1);
        TXState::Drop(state, false);
        EXPECT_EQ(State(ids[0]), int(ossPending));
        QSqlQuery kept = db.Exec(
            QStringLiteral("SELECT LastError, Tries FROM OTAPostSendState WHERE FK_OTAPostMainId = %1").arg(ids[0]));
        ASSERT_TRUE(kept.next());
        EXPECT_EQ(kept.value(0).toString().toStdString(),
                  "TOTAOrvantaDirectWS.OTA_HotelInvCountNotif: answer without OTA_HotelInvCountNotifResult "
                      + std::string(c.Error));
        EXPECT_EQ(kept.value(1).toInt(), 1);

        // The channel recovers: the message goes again under its token and is
        // applied there once.
        TOTAOutboxSender::Hold(false);
        TOTAOutboxSender::Wake();
        EXPECT_TRUE(TOTAOutboxSender::WaitFor(ids, 30000));
        QList<bool> calls;
        for (const TChannelSimulator::TRequest& r : Sim.Journal())
            if (r.EchoToken == token)
                calls << r.Applied;
        EXPECT_EQ(calls, (QList<bool>{false, true}));
    }
}

TEST_F(ChannelDelivery, TheProgramsStartSendsWhatAnEarlierRunLeftPendingAndItsEndStopsTheSender)
{
    // An earlier run wrote the message and ended before its sender took a pass.
    TOTAOutboxSender::Hold(true);
    const QList<int> ids = Post(1);
    TOTAOutboxSender::Shutdown();
    TOTAOutboxSender::Hold(false);
    ASSERT_EQ(State(ids[0]), int(ossPending));
    ASSERT_EQ(Sim.RequestCount(), 0);

    // The channel area's registration gives the start its sender; nothing else
    // wakes it.
    RegisterChannel();
    const std::function<void()> stop = TStartedSenders::Start();
    EXPECT_TRUE(TOTAOutboxSender::WaitFor(ids, 30000));
    ExpectAppliedOnce(ids);
    EXPECT_EQ(State(ids[0]), int(ossSent));
    stop();
}

} // namespace vendrix
