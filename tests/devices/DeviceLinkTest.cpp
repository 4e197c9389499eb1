// The device line protocol against vendrix-devicesim, over TCP and over a
// pseudo-terminal: an answer, a silent device, a garbled line, a line dropped
// mid-call, a refusal, an event between request and answer, and no device at
// all. Every failure ends the call with an error that names the device and the
// call, within the call's time-out, and the next call connects again.

#include "DeviceSimProcess.h"
#include "core/net/DeviceLink.h"

#include <QElapsedTimer>

namespace vendrix {

namespace {

struct TLinkCase {
    const char* Name;
    QJsonArray Faults;
    const char* Error; // nullptr: the call is answered
};

QJsonObject Fault(const char* AAction, const QJsonObject& AMore = {})
{
    QJsonObject fault = AMore;
    fault.insert(QStringLiteral("op"), QStringLiteral("ReadRoomKey"));
    fault.insert(QStringLiteral("action"), QString::fromLatin1(AAction));
    return fault;
}

const QJsonObject kReader{{QStringLiteral("keyCardReader"), QJsonObject{{QStringLiteral("room"), 101}}}};

enum class TEnding { Answered, Failed, Unknown };

// How a ReadRoomKey call ends: answered (the room checked), failed, or with its outcome unknown.
TEnding Ending(TDeviceLink& ALink)
{
    try {
        EXPECT_EQ(ALink.Call(QStringLiteral("ReadRoomKey")).value(QStringLiteral("room")).toInt(), 101);
        return TEnding::Answered;
    } catch (const EDeviceOutcomeUnknown&) {
        return TEnding::Unknown;
    } catch (const EDeviceLinkError&) {
        return TEnding::Failed;
    }
}

} // namespace

TEST(DeviceLink, EveryFailureEndsTheCallWithAnErrorThatNamesItAndTheNextCallConnectsAgain)
{
    const QList<TLinkCase> cases{
        {"answer", {}, nullptr},
        {"silence", {Fault("silence")}, "ReadRoomKey: no answer within 400 ms"},
        {"garbled line", {Fault("garbled")}, "ReadRoomKey: the device answered a line that is not a JSON object"},
        {"disconnect mid-call", {Fault("disconnect")}, "ReadRoomKey: the connection was lost during the call"},
        {"refusal",
         {Fault("refuse", {{QStringLiteral("text"), QStringLiteral("no card in the reader")}})},
         "ReadRoomKey: the device refused: no card in the reader"},
        {"event before the answer",
         {Fault("event",
                {{QStringLiteral("event"), QJsonObject{{QStringLiteral("event"), QStringLiteral("card")},
                                                       {QStringLiteral("track"), QStringLiteral(";123=45?")}}}})},
         nullptr},
    };
    for (const TDeviceSimProcess::TLine line : {TDeviceSimProcess::Tcp, TDeviceSimProcess::Pty}) {
        for (const TLinkCase& c : cases) {
            SCOPED_TRACE(std::string(line == TDeviceSimProcess::Tcp ? "tcp: " : "pty: ") + c.Name);
            TDeviceSimProcess sim(line, kReader, c.Faults);
            ASSERT_FALSE(sim.Address().isEmpty());
            TDeviceLink link(QStringLiteral("key card reader"), sim.Address());
            link.SetCallTimeOut(400);
            QElapsedTimer clock;
            clock.start();
            if (!c.Error) {
                EXPECT_EQ(link.Call(QStringLiteral("ReadRoomKey"), {{QStringLiteral("hotel"), 1}})
                              .value(QStringLiteral("room"))
                              .toInt(),
                          101);
            } else {
                try {
                    link.Call(QStringLiteral("ReadRoomKey"), {{QStringLiteral("hotel"), 1}});
                    ADD_FAILURE() << "the call was answered";
                } catch (const EDeviceLinkError& e) {
                    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("key card reader (") + sim.Address() + "): "))
                        << e.Message().toStdString();
                    EXPECT_TRUE(e.Message().endsWith(QString::fromLatin1(c.Error))) << e.Message().toStdString();
                }
                // Within the time-out (and the slack of a busy machine), never a hang.
                EXPECT_LT(clock.elapsed(), 400 + 10000);
            }
            const QList<QJsonObject> events = link.TakeEvents();
            if (QString::fromLatin1(c.Name).startsWith(QLatin1String("event"))) {
                ASSERT_EQ(events.size(), 1);
                EXPECT_EQ(events[0].value(QStringLiteral("track")).toString(), QStringLiteral(";123=45?"));
            } else {
                EXPECT_TRUE(events.isEmpty());
            }
            // The fault was used once: the next call is answered, on a new
            // connection where the old one is gone.
            EXPECT_EQ(link.Call(QStringLiteral("ReadRoomKey")).value(QStringLiteral("room")).toInt(), 101);
            // Only what was answered reached the reader.
            EXPECT_EQ(
                sim.State().value(QStringLiteral("keyCardReader")).toObject().value(QStringLiteral("reads")).toInt(),
                c.Error ? 1 : 2);
        }
    }
}

TEST(DeviceLink, ARequestThatWentOutWithoutItsAnswerComingBackIsAnUnknownOutcome)
{
    const struct {
        const char* Name;
        QJsonObject Fault;
        bool Unknown; // false: answered (or refused, with Refused)
        bool Refused;
        int Reads; // what the reader did
    } cases[] = {
        {"silent before it acts", Fault("silence"), true, false, 0},
        {"a garbled answer", Fault("garbled"), true, false, 0},
        {"acts, then silence", Fault("act-silence"), true, false, 1},
        {"acts, then drops the line", Fault("act-disconnect"), true, false, 1},
        {"acts and answers after the time-out", Fault("act-late", {{QStringLiteral("ms"), 1500}}), true, false, 1},
        {"acts and answers within the time-out", Fault("act-late", {{QStringLiteral("ms"), 100}}), false, false, 1},
        {"refuses", Fault("refuse"), false, true, 0},
    };
    for (const TDeviceSimProcess::TLine line : {TDeviceSimProcess::Tcp, TDeviceSimProcess::Pty}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(line == TDeviceSimProcess::Tcp ? "tcp: " : "pty: ") + c.Name);
            TDeviceSimProcess sim(line, kReader, {c.Fault});
            TDeviceLink link(QStringLiteral("key card reader"), sim.Address());
            link.SetCallTimeOut(500);
            const TEnding ending = Ending(link);
            EXPECT_EQ(ending == TEnding::Unknown, c.Unknown);
            EXPECT_EQ(ending == TEnding::Failed, c.Refused);
            EXPECT_EQ(
                sim.State().value(QStringLiteral("keyCardReader")).toObject().value(QStringLiteral("reads")).toInt(),
                c.Reads);
            // The next call has its own answer, not a late one of the call before.
            EXPECT_EQ(link.Call(QStringLiteral("ReadRoomKey")).value(QStringLiteral("room")).toInt(), 101);
        }
    }
    // A request that never went out is no unknown outcome.
    TDeviceLink nowhere(QStringLiteral("key card reader"), QStringLiteral("tcp://127.0.0.1:1"));
    nowhere.SetConnectTimeOut(400);
    EXPECT_EQ(Ending(nowhere), TEnding::Failed);
}

TEST(DeviceLink, NoDeviceAtTheAddressIsAnErrorThatNamesTheCall)
{
    QTemporaryDir dir;
    for (const QString& address :
         {QStringLiteral("tcp://127.0.0.1:1"), QStringLiteral("pty:") + dir.filePath(QStringLiteral("no-line"))}) {
        SCOPED_TRACE(address.toStdString());
        TDeviceLink link(QStringLiteral("card terminal"), address);
        link.SetConnectTimeOut(400);
        try {
            link.Call(QStringLiteral("CreditCardSystemPresent"));
            ADD_FAILURE() << "a call without a device was answered";
        } catch (const EDeviceLinkError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("card terminal (") + address
                                               + QStringLiteral("): CreditCardSystemPresent: ")))
                << e.Message().toStdString();
        }
        EXPECT_FALSE(link.IsConnected());
    }
    EXPECT_FALSE(TDeviceLink::ValidAddress(QStringLiteral("tcp://127.0.0.1")));
    EXPECT_FALSE(TDeviceLink::ValidAddress(QStringLiteral("udp://127.0.0.1:5")));
    EXPECT_TRUE(TDeviceLink::ValidAddress(QStringLiteral("pty:/dev/pts/3")));
}

} // namespace vendrix
