// The cash drawer client against a service on 127.0.0.1: connecting, opening,
// refusals while busy, time-outs, frames cut short or without envelope, emergency
// mode and the end of its thread.

#include "FakeDrawerService.h"
#include "cashbox/drawer/CashDrawer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Runs the event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& ACondition, int AMilliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // running the loop. A condition that never holds turns the function into a pause during which
    // events are still handled; such callers ignore the false it returns.
    while (!ACondition()) {
        if (timer.elapsed() > AMilliseconds)
            return false;
        // processEvents() returns as soon as nothing is pending, even before its 20 ms are over.
        // The short sleep keeps the loop from spinning at full load.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// A copy of state and text at the moment of a change, because the next change overwrites both in
// the client.
struct TSeen {
    TCashDrawerState State;
    QString Text;
};

// Gives each test a service and a client of its own. Members are destroyed in reverse order, so
// the client goes before the service it is connected to.
class CashDrawerClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        drawer = std::make_unique<TCashDrawer>();
        // The drawer's address travels to the service inside the connect request; the client's own
        // socket goes to the connect string handed to Connect().
        drawer->SetConnectStrDrawer(QStringLiteral("10.0.0.9:9100"));
        // At 600 ms a time-out ends well within the 5000 ms that WaitFor() allows by default.
        drawer->SetCommandTimeout(600);
        drawer->OnStateChange = [this](TCashDrawer& ASender) { seen.push_back({ASender.State(), ASender.ErrorText()}); };
    }

    // Searches the recorded changes instead of the present state, since a state may already have
    // been followed by another when the wait loop looks. An empty text matches any, otherwise a
    // part of the text is enough.
    bool Saw(TCashDrawerState AState, const QString& AText = QString())
    {
        for (const TSeen& s : seen)
            if (s.State == AState && (AText.isEmpty() || s.Text.contains(AText)))
                return true;
        return false;
    }

    void ConnectAndWait()
    {
        drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
        ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsConnected; }));
        // Forgets the changes made while connecting, so that a later Saw() speaks about what the
        // test did afterwards.
        seen.clear();
    }

    TFakeDrawerService service;
    std::unique_ptr<TCashDrawer> drawer;
    std::vector<TSeen> seen;
};

} // namespace

TEST_F(CashDrawerClient, ConnectAnsweredWithConnectedAndRefusedWithError)
{
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsConnected; }));
    EXPECT_EQ(service.Requests, QStringList{QStringLiteral("ConnectMessageRequest")});

    TFakeDrawerService refusing;
    refusing.ConnectAccepted = false;
    // Declared after its service, so it is destroyed before it, in the same order as the fixture's
    // pair.
    TCashDrawer other;
    other.SetConnectStrDrawer(QStringLiteral("10.0.0.9:9100"));
    other.Connect(refusing.ConnectString(), QStringLiteral("T1"));
    ASSERT_TRUE(WaitFor([&] { return other.State() == cdsError; }));
    EXPECT_EQ(other.ErrorText(), QStringLiteral("No drawer"));
}

TEST_F(CashDrawerClient, AMissingConnectStringIsAnErrorWithoutThread)
{
    const struct Case {
        const char* Drawer;
        const char* Service;
        const char* Text;
    } cases[] = {{"", "127.0.0.1:1", "Cashbox ConnectString is empty!"},
                 {"10.0.0.9:9100", "", "CashDrawerService ConnectString is empty!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TCashDrawer client;
        client.SetConnectStrDrawer(QString::fromLatin1(c.Drawer));
        client.Connect(QString::fromLatin1(c.Service), QStringLiteral("T1"));
        // Checked right after Connect() without running the event loop: the error has to be set
        // within the call itself.
        EXPECT_EQ(client.State(), cdsError);
        EXPECT_EQ(client.ErrorText(), QString::fromLatin1(c.Text));
        EXPECT_FALSE(client.HasService());
    }
}

TEST_F(CashDrawerClient, AnotherDrawerGetsAConnectionOfItsOwn)
{
    ConnectAndWait();
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    // Gives a second connection time to arrive; without the pause the count below would be 1 even
    // if one were on its way.
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(service.Connections, 1) << "the same drawer keeps its connection";
    drawer->SetConnectStrDrawer(QStringLiteral("10.0.0.7:9100"));
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    // The state alone is not enough, as it may still be cdsConnected from the first drawer. The
    // second connect message proves that the new connection was made.
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsConnected && service.Inner.size() == 2; }));
    EXPECT_EQ(service.Connections, 2);
    EXPECT_TRUE(service.Inner.last().contains(QStringLiteral("<CashDrawerIP>10.0.0.7</CashDrawerIP>")));
}

TEST_F(CashDrawerClient, OpenWhileDisconnectedConnectsFirst)
{
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    // Called before the loop has run, so the connection is not yet answered. The open request must
    // be kept and follow the connect request, which the order of the list below checks.
    drawer->Open();
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsOpen; }));
    EXPECT_EQ(service.Requests,
              (QStringList{QStringLiteral("ConnectMessageRequest"), QStringLiteral("OpenDrawMessageRequest")}));
}

TEST_F(CashDrawerClient, ASecondRequestWhileOneIsInProgressIsRefusedBusy)
{
    ConnectAndWait();
    drawer->Open();
    // No event is handled between the two calls, so the first cannot have ended. The refusal is
    // reported as cdsStatus with the text "Busy", and the first request still runs to cdsOpen.
    drawer->Open();
    ASSERT_TRUE(WaitFor([&] { return Saw(cdsOpen); }));
    EXPECT_TRUE(Saw(cdsStatus, QStringLiteral("Busy")));
    EXPECT_EQ(service.Requests.count(QStringLiteral("OpenDrawMessageRequest")), 1);
}

TEST_F(CashDrawerClient, GetStateAnswersTheStatusWithoutBlocking)
{
    ConnectAndWait();
    for (const char* status : {"OPEN", "CLOSED"}) {
        service.DrawerStatus = QString::fromLatin1(status);
        std::optional<TCashDrawerState> answered;
        drawer->GetState([&](TCashDrawerState AState) { answered = AState; });
        // The loop has not run since the call, so a value here would mean an answer made up
        // without the service.
        EXPECT_FALSE(answered) << "answered before the service did";
        ASSERT_TRUE(WaitFor([&] { return answered.has_value(); }));
        EXPECT_EQ(*answered, QLatin1String(status) == QLatin1String("OPEN") ? cdsOpen : cdsClosed);
    }
}

TEST_F(CashDrawerClient, ASilentServiceEndsTheRequestWithTheTimeOut)
{
    ConnectAndWait();
    service.Reply = TFakeDrawerService::Silence;
    std::optional<TCashDrawerState> answered;
    drawer->GetState([&](TCashDrawerState AState) { answered = AState; });
    drawer->Open(); // refused: the status request is in progress
    ASSERT_TRUE(WaitFor([&] { return Saw(cdsError); }));
    ASSERT_TRUE(answered);
    // The callback runs on a time-out too, so its caller is not left waiting, but silence must not
    // pass for a closed drawer: cdsClosed is the state that lets a payment through.
    EXPECT_NE(*answered, cdsClosed);
    ASSERT_GE(seen.size(), 2u);
    const TSeen& last = seen.back();
    EXPECT_EQ(last.State, cdsError);
    EXPECT_TRUE(last.Text.contains(QStringLiteral("Timeout on command StatusMessageRequest"))) << last.Text.toStdString();
    EXPECT_EQ(seen.at(seen.size() - 2).State, cdsStatus);

    // After the error the drawer connects anew; an open left unanswered names its
    // request.
    service.Reply = TFakeDrawerService::Answer;
    // Also clears the recorded changes; the earlier cdsError would otherwise satisfy the next wait
    // at once.
    ConnectAndWait();
    service.Reply = TFakeDrawerService::Silence;
    drawer->Open();
    ASSERT_TRUE(WaitFor([&] { return Saw(cdsError); }));
    EXPECT_TRUE(Saw(cdsError, QStringLiteral("OpenDrawMessageRequest")));
}

TEST_F(CashDrawerClient, AFrameCutShortTwiceRebuildsTheConnection)
{
    ConnectAndWait();
    // Changed after connecting, so that the connect request still got a whole answer.
    service.Reply = TFakeDrawerService::PartialFrame;
    drawer->Open();
    // The first failure gives the request up; the second drops the connection.
    ASSERT_TRUE(WaitFor([&] { return service.Disconnects == 1; }));
    EXPECT_TRUE(Saw(cdsStatus));
    EXPECT_FALSE(Saw(cdsOpen));
    service.Reply = TFakeDrawerService::Answer;
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    drawer->Open();
    ASSERT_TRUE(WaitFor([&] { return Saw(cdsOpen); }));
    // One connection from the start and one made after the drop.
    EXPECT_EQ(service.Connections, 2);
}

TEST_F(CashDrawerClient, AFrameThatIsNoMessageIsDroppedAndTheConnectionRebuilt)
{
    for (TFakeDrawerService::TReply reply : {TFakeDrawerService::NoEnvelope, TFakeDrawerService::OversizeFrame}) {
        SCOPED_TRACE(int(reply));
        // The drawer is shared by both rounds, and the service must answer properly again before
        // it can reconnect.
        service.Reply = TFakeDrawerService::Answer;
        ConnectAndWait();
        // The count runs on over the rounds, from 0 to 1 and then from 1 to 2, so each round
        // compares with its own start.
        const int dropped = service.Disconnects;
        service.Reply = reply;
        drawer->Open();
        ASSERT_TRUE(WaitFor([&] { return service.Disconnects == dropped + 1; }));
        // The request is given up at once, not after the time-out.
        ASSERT_TRUE(WaitFor([&] { return Saw(cdsStatus); }, 300));
        EXPECT_FALSE(Saw(cdsOpen));
    }
}

TEST_F(CashDrawerClient, AnEventReportsTheDrawerDisconnected)
{
    ConnectAndWait();
    service.SendEvent(4, QStringLiteral("Drawer unplugged"));
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsDisconnected; }));
    // The name given to Connect() ends up in brackets behind the event's text.
    EXPECT_EQ(drawer->ErrorText(), QStringLiteral("Drawer unplugged (T1)"));
}

TEST_F(CashDrawerClient, EmergencyModeSendsNothing)
{
    ConnectAndWait();
    drawer->SetState(cdsEmergencyModeOn);
    drawer->Open();
    drawer->UpdateState();
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    std::optional<TCashDrawerState> answered;
    drawer->GetState([&](TCashDrawerState AState) { answered = AState; });
    // Unlike a question to the service, this one is answered within the call, from the mode
    // itself. The loop has not run in between.
    ASSERT_TRUE(answered);
    EXPECT_EQ(*answered, cdsEmergencyModeOn);
    // Time for a wrongly sent request to arrive; the list then still holds just the connect
    // request from before the mode.
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(service.Requests, QStringList{QStringLiteral("ConnectMessageRequest")});
    EXPECT_EQ(drawer->State(), cdsEmergencyModeOn);
}

TEST_F(CashDrawerClient, DestroyingTheClientEndsItsThread)
{
    ConnectAndWait();
    // The thread is a child object of the client, so it has to be looked up before the client is
    // gone.
    QThread* thread = drawer->findChild<QThread*>();
    ASSERT_NE(thread, nullptr);
    bool finished = false;
    // The direct connection sets the flag in the ending thread itself. A queued one would need the
    // event loop, which does not run again before the check, so the flag proves that the
    // destructor waited for the thread's end.
    QObject::connect(thread, &QThread::finished, thread, [&] { finished = true; }, Qt::DirectConnection);
    // Silence leaves the open request unanswered, so the client is destroyed in the middle of it.
    service.Reply = TFakeDrawerService::Silence;
    drawer->Open();
    drawer.reset();
    EXPECT_TRUE(finished);
}

TEST_F(CashDrawerClient, AServiceThatIsNotThereIsAnError)
{
    // A port nobody listens on.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // Read before close(), because serverPort() returns 0 once the server no longer listens.
    const quint16 port = closed.serverPort();
    closed.close();
    drawer->Connect(QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("T1"));
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsError; }));
    EXPECT_EQ(drawer->ErrorText(), QStringLiteral("Service Connection timeout (127.0.0.1:%1)").arg(port));
}

} // namespace vendrix
