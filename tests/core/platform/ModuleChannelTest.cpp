// Inter-module requests between real processes: records handed over byte for
// byte, refused when they are not what the module takes or come from another user,
// and a module started by another one getting its login by hand-over.

#include "core/Dialog.h"
#include "core/platform/ModuleChannel.h"
#include "core/platform/ModuleComCL.h"
#include "core/ModuleRecords.h"

#include "support/QtPrinters.h"
#include "support/RecordingLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vendrix {

namespace {

// The terminal name goes into the socket path, so a name of its own keeps each test away from the
// servers of other tests and of test programs running beside it. Process 4711 gets T4711-1, then
// T4711-2.
QString UniqueTerminal()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("T%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

// A file that cannot be opened gives an empty list, the same as a file without lines, so "nothing
// received" holds whether or not the peer created it. Skipping empty parts drops the piece after
// the last line break.
QStringList Lines(const QString& AFile)
{
    QFile in(AFile);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Runs the event loop until the condition holds or the time is up.
template <class Condition>
bool WaitFor(Condition ACondition, int AMs = 10'000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is asked before the clock, so one that already holds returns at once, and one
    // that comes true during the last round still counts.
    while (!ACondition()) {
        if (timer.elapsed() > AMs)
            return false;
        // Servers living in this thread answer only in here. The short sleep afterwards keeps the
        // loop from taking a whole processor while nothing happens.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Answers each message with OK at once, so no test waits for a user, and keeps the texts so that a
// test can tell which messages came, or that none did.
class TScriptedPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Messages << AMsg;
        return mrOk;
    }
    QStringList Messages;
};

// The signed-in user as the module code sees it. The parameters carry the user name and the
// terminal but no token, and the counter shows how many hand-overs were asked for.
class TTestLogin : public IModuleLogin {
public:
    bool SignedIn() const override { return FSignedIn; }
    QString Terminal() const override { return FTerminal; }
    int UserIDNumber() const override { return 42; }
    QStringList BuildParamList() const override
    {
        return {QStringLiteral("/UserName:anna"), QStringLiteral("/Terminal:") + FTerminal};
    }
    TModuleHandOver IssueHandOver() override
    {
        // Counted before the token is built, so the first one is tok-1. A second issue would show
        // as tok-2.
        ++Issued;
        return {QStringLiteral("tok-%1").arg(Issued), {QStringLiteral("anna"), QStringLiteral("1")}};
    }
    bool FSignedIn = true;
    QString FTerminal;
    int Issued = 0;
};

// Gives each test its own terminal, folder and log. Modules of other processes are played by the
// MODULE_PEER program, which writes what it receives to FOut, where the test reads it back with
// Lines.
class ModuleChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FTerminal = UniqueTerminal();
        FOut = FDir.filePath(QStringLiteral("received.txt"));
        TDialog::SetPrompter(&FPrompter);
        SetGlobalLog(&FLog);
    }
    void TearDown() override
    {
        // Waiting after the kill lets the process end before its QProcess is deleted.
        for (QProcess* p : FChildren) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
        // These were started by the code under test, not by a QProcess of the fixture, so the
        // process number is all there is to end them with.
        for (qint64 pid : FDetached)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        // The step is static and one test shortens it, so it is set back for the tests that
        // follow.
        TModuleComCL::SetPollStepMs(200);
    }

    // A module in a process of its own, listening when this returns.
    void Serve(TProgramPart APart, const QString& ASizes)
    {
        auto* p = new QProcess;
        // Noted before the first check, so TearDown ends and deletes the process even when a check
        // below leaves this function early.
        FChildren << p;
        p->start(QStringLiteral(MODULE_PEER),
                 {QStringLiteral("serve"), FTerminal, QString::number(APart), ASizes, FOut});
        ASSERT_TRUE(p->waitForStarted(5000));
        // The peer prints its line once it listens. Without this wait a send right after Serve
        // could come before there is a socket to connect to.
        ASSERT_TRUE(p->waitForReadyRead(10'000)) << p->readAllStandardError().toStdString();
        ASSERT_EQ(p->readAllStandardOutput().trimmed(), QByteArray("listening"));
    }

    // Runs module_peer to its end with the event loop going (for servers of this process).
    int RunPeer(const QStringList& AArgs, QByteArray* AOutput = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral(MODULE_PEER), AArgs);
        EXPECT_TRUE(p.waitForStarted(5000));
        // waitForFinished would block this thread, and with it the server the peer is waiting for,
        // until the time ran out. WaitFor keeps the events going while the peer runs.
        EXPECT_TRUE(WaitFor([&] { return p.state() == QProcess::NotRunning; }, 20'000));
        if (AOutput)
            *AOutput = p.readAllStandardOutput().trimmed();
        // In the tests below a send ends with 0 when the record was accepted and with 1 when it
        // was refused for its size.
        return p.exitCode();
    }

    bool Logged(const QString& AText) const
    {
        // Looks through two kinds of entry and passes over others. A list's lines are joined
        // first, so the text may be a part of one line or run over a line break.
        for (const auto& entry : FLog.Posted) {
            if (auto* lines = dynamic_cast<const TStringListLog*>(entry.get());
                lines && lines->StringList.join(u'\n').contains(AText))
                return true;
            if (auto* values = dynamic_cast<const TParameterList*>(entry.get()); values && values->Text.contains(AText))
                return true;
        }
        return false;
    }

    QTemporaryDir FDir;
    QString FTerminal;
    QString FOut;
    TScriptedPrompter FPrompter;
    TRecordingLog FLog;
    QList<QProcess*> FChildren;
    QList<qint64> FDetached;
};

// The values are chosen to show encoding errors: a negative number, a date with a fraction, a
// letter outside ASCII and a text with commas.
TCommunicationRecord SampleRequest()
{
    TCommunicationRecord r;
    r.Action = caOpenReservation;
    r.ReferenceNumber = 4711;
    r.GuestNumber = 2;
    r.CustomerNumber = -99;
    r.StartDate = 45429.5;
    r.EndDate = 45431.0;
    r.ReferenceNumberStr = QStringLiteral("4711 Åse");
    r.GuestNumberCSV = QStringLiteral("1,2,3");
    return r;
}

} // namespace

TEST_F(ModuleChannelTest, EachRecordKindReachesAnotherProcessByteForByte)
{
    // Each peer is told the one record size it takes, 541 bytes for a request and 268 for a mail.
    Serve(ppReception, QStringLiteral("541"));
    Serve(ppOrvantaMail, QStringLiteral("268"));
    const QByteArray request = SampleRequest().Encode();
    TMailCommunicationRecord mail;
    mail.MailXchangeID = 90210;
    mail.LoginHotelCustomerNumber = 17;
    const QByteArray mailBytes = mail.Encode();

    // The 2 is the data id. The receiver writes it in front of the record's hex digits, which is
    // why the expected lines start with "2 ".
    EXPECT_EQ(TModuleChannel::SendRecord(FTerminal, ppReception, 2, request), TModuleChannel::srAccepted);
    EXPECT_EQ(TModuleChannel::SendRecord(FTerminal, ppOrvantaMail, 2, mailBytes), TModuleChannel::srAccepted);

    // The send returns only after the receiver handled the record.
    EXPECT_EQ(Lines(FOut), (QStringList{QStringLiteral("2 ") + QString::fromLatin1(request.toHex()),
                                        QStringLiteral("2 ") + QString::fromLatin1(mailBytes.toHex())}));
}

TEST_F(ModuleChannelTest, AnotherProcessReachesAModuleOfThisProcess)
{
    TModuleServer server(FTerminal, ppVendrix, {TCommunicationRecord::Size});
    QList<QByteArray> received;
    QList<TPeerCredentials> peers;
    // Called while RunPeer runs the event loop. The true it returns is what makes the sender end
    // with 0.
    server.OnRecord = [&](quint32 dataId, const QByteArray& record, const TPeerCredentials& peer) {
        EXPECT_EQ(dataId, 2u);
        received << record;
        peers << peer;
        return true;
    };
    ASSERT_TRUE(server.Listen());
    const QByteArray request = SampleRequest().Encode();
    EXPECT_EQ(
        RunPeer({QStringLiteral("send"), FTerminal, QString::number(ppVendrix), QString::fromLatin1(request.toHex())}),
        0);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], request);
    EXPECT_EQ(peers[0].Uid, static_cast<quint32>(getuid()));
    EXPECT_NE(peers[0].Pid, QCoreApplication::applicationPid()) << "the sender's own process id, from the kernel";
}

TEST_F(ModuleChannelTest, RecordsOfTheWrongSizeOrVersionAreRefusedAndLogged)
{
    TModuleServer server(FTerminal, ppVendrix, {TCommunicationRecord::Size});
    int handled = 0;
    // The comma counts the call and still returns true. A record that got this far would be
    // accepted, so a refusal must come from the server's own check before it.
    server.OnRecord = [&](quint32, const QByteArray&, const TPeerCredentials&) { return ++handled, true; };
    ASSERT_TRUE(server.Listen());
    const QByteArray request = SampleRequest().Encode();
    // 540 bytes is one too short, 542 one too long, and 268 is a proper record of a kind this
    // server was not set up for.
    for (const QByteArray& wrong : {request.left(540), request + '\0', TMailCommunicationRecord().Encode()})
        EXPECT_EQ(RunPeer({QStringLiteral("send"), FTerminal, QString::number(ppVendrix),
                           QString::fromLatin1(wrong.toHex())}),
                  1)
            << wrong.size();
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(Logged(QStringLiteral("a record of 540 bytes")));

    // And in the other direction, to a module in another process.
    Serve(ppReception, QStringLiteral("541"));
    EXPECT_EQ(TModuleChannel::SendRecord(FTerminal, ppReception, 2, request.left(100)), TModuleChannel::srRefused);
    // The record has the right size here, so only what the frame says about itself can be the
    // cause of the refusal.
    EXPECT_EQ(TModuleChannel::SendFrame(ModuleSocketPath(FTerminal, ppReception), 2, 3, 2, request, 5000),
              TModuleChannel::srRefused)
        << "a frame of another version";
    EXPECT_TRUE(Lines(FOut).isEmpty());
}

TEST_F(ModuleChannelTest, OnlyPeersOfTheSameUserAreServed)
{
    const quint32 own = getuid();
    EXPECT_TRUE(PeerIsSameUser({true, 100, own}, own));
    EXPECT_FALSE(PeerIsSameUser({true, 100, own + 1}, own));
    // The user number matches in this case. The false in front, for credentials that could not be
    // had, has to decide alone.
    EXPECT_FALSE(PeerIsSameUser({false, -1, own}, own)) << "unknown credentials are not the same user";

    // A server that sees every peer as another user's takes nothing.
    class TForeignPeers : public TModuleServer {
    public:
        using TModuleServer::TModuleServer;
        bool PeerAllowed(const TPeerCredentials& APeer) const override
        {
            // Only the user number is changed, and on a copy. The decision stays with the base
            // class, so the real comparison is tested without needing a second user.
            TPeerCredentials faked = APeer;
            faked.Uid += 1;
            return TModuleServer::PeerAllowed(faked);
        }
    };
    TForeignPeers server(FTerminal, ppVendrix, {TCommunicationRecord::Size});
    int handled = 0;
    server.OnRecord = [&](quint32, const QByteArray&, const TPeerCredentials&) { return ++handled, true; };
    ASSERT_TRUE(server.Listen());
    const int exitCode = RunPeer({QStringLiteral("send"), FTerminal, QString::number(ppVendrix),
                                  QString::fromLatin1(SampleRequest().Encode().toHex())});
    EXPECT_NE(exitCode, 0);
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(Logged(QStringLiteral("the peer is not of this user")));
}

TEST_F(ModuleChannelTest, ASecondModuleOfTheSameNameDoesNotTakeOverARunningOne)
{
    // Same terminal and same program part mean the same socket path, so the second Listen has to
    // find out that the first server is alive.
    TModuleServer first(FTerminal, ppVendrix, {TCommunicationRecord::Size});
    ASSERT_TRUE(first.Listen());
    TModuleServer second(FTerminal, ppVendrix, {TCommunicationRecord::Size});
    // The first answers only while this thread's event loop runs; the probe needs
    // just the connection.
    EXPECT_FALSE(second.Listen());
}

TEST_F(ModuleChannelTest, HandOverGoesOnlyToTheProcessItWasKeptFor)
{
    TModuleServer server(FTerminal, ppVendrix, {TCommunicationRecord::Size});
    ASSERT_TRUE(server.Listen());
    // Kept for process 1, which the peer can never be. The peer asks, ends with 1 and prints no
    // token, and the hand-over stays pending for its proper receiver.
    server.AddHandOver(1, {QStringLiteral("secret-token"), {}});
    QByteArray output;
    EXPECT_EQ(RunPeer({QStringLiteral("handover"), FTerminal, QString::number(ppVendrix)}, &output), 1);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(server.PendingHandOvers(), 1);
}

TEST_F(ModuleChannelTest, OpenOtherModuleStartsTheModuleWithoutPasswordAndHandsItTheRequest)
{
    // This program, and the module it asks for, in one folder.
    const QString vendrix = FDir.filePath(QStringLiteral("Vendrix"));
    // The module is looked for by name beside the program's path, so a link called Reception makes
    // the peer start in its place. Vendrix itself need not exist, as only its folder matters.
    ASSERT_TRUE(QFile::link(QStringLiteral(MODULE_PEER), FDir.filePath(QStringLiteral("Reception"))));
    // The code under test builds the module's command line, so the output file reaches the peer
    // through the environment it inherits.
    qputenv("MODULE_PEER_OUT", FOut.toUtf8());
    TTestLogin login;
    login.FTerminal = FTerminal;
    TModuleComCL::SetLogin(&login);
    TModuleServer own(FTerminal, ppVendrix, {TCommunicationRecord::Size});
    ASSERT_TRUE(own.Listen());
    // The login and the listening server must both be set before the call: the one issues the
    // token, the other keeps it and gives it out when the new module asks.
    TModuleServer::SetOwn(&own);

    const TCommunicationRecord expected = SampleRequest();
    EXPECT_TRUE(TModuleComCL::OpenOtherModule(
        expected.Action, expected.ReferenceNumber, expected.GuestNumber, expected.CustomerNumber,
        expected.ReferenceNumberStr, expected.GuestNumberCSV, RecordDateToDateTime(expected.StartDate), ppReception,
        vendrix, nullptr, nullptr, RecordDateToDateTime(expected.EndDate)));

    const QStringList lines = Lines(FOut);
    ASSERT_GE(lines.size(), 5) << lines.join(u'\n').toStdString();
    ASSERT_TRUE(lines[0].startsWith(QStringLiteral("pid ")));
    // Taken before the checks that follow, so that TearDown can end the module. The 4 skips "pid
    // ".
    FDetached << lines[0].mid(4).toLongLong();
    // The login's own parameters, followed by the name of the module from which the new one has to
    // fetch its login.
    EXPECT_EQ(lines[1], QStringLiteral("args /UserName:anna /Terminal:%1 /HandOverFrom:Vendrix").arg(FTerminal));
    EXPECT_FALSE(lines[1].contains(QStringLiteral("tok-"))) << "the token never goes on the command line";
    EXPECT_EQ(lines[2], QStringLiteral("handover tok-1 anna,1"));
    EXPECT_EQ(lines[3], QStringLiteral("handover refused")) << "a hand-over is given once";
    EXPECT_EQ(lines[4], QStringLiteral("2 ") + QString::fromLatin1(expected.Encode().toHex()));
    EXPECT_EQ(own.PendingHandOvers(), 0);
    EXPECT_TRUE(FPrompter.Messages.isEmpty()) << FPrompter.Messages.join(u'\n').toStdString();

    // Running now, it is reached without being started again.
    EXPECT_TRUE(
        TModuleComCL::OpenOtherModule(caOpenFolio, 1, 1, 0, {}, {}, {}, ppReception, vendrix, nullptr, nullptr, {}));
    // A second start would have raised this to 2. The second request only adds its record, the
    // sixth line after the five above.
    EXPECT_EQ(login.Issued, 1);
    EXPECT_EQ(Lines(FOut).size(), 6);
}

TEST_F(ModuleChannelTest, NobodySignedInMeansNoStartAndAReportedFailure)
{
    // The module could be started, so the missing sign-in is the only thing in the way.
    ASSERT_TRUE(QFile::link(QStringLiteral(MODULE_PEER), FDir.filePath(QStringLiteral("Reception"))));
    qputenv("MODULE_PEER_OUT", FOut.toUtf8());
    TTestLogin login;
    login.FSignedIn = false;
    login.FTerminal = FTerminal;
    TModuleComCL::SetLogin(&login);
    // No module will ever answer, so short steps keep the waiting from slowing the test.
    TModuleComCL::SetPollStepMs(2);

    // The call returns true here as well. The failure shows in the message and the log, not in the
    // result.
    EXPECT_TRUE(TModuleComCL::OpenOtherModule(caOpenReservation, 5, 6, 0, {}, {}, {}, ppReception,
                                              FDir.filePath(QStringLiteral("Vendrix")), nullptr, nullptr, {}));
    EXPECT_FALSE(QFile::exists(FOut)) << "nothing was started";
    EXPECT_EQ(FPrompter.Messages, QStringList{QStringLiteral("Communication with Reception failed.")});
    EXPECT_TRUE(Logged(QStringLiteral("Not able to start module ")));
    EXPECT_TRUE(Logged(QStringLiteral("Communication with Reception failed.")));
}

TEST_F(ModuleChannelTest, AMailIsStoredFirstAndHandedToTheMailProgram)
{
    Serve(ppOrvantaMail, QStringLiteral("268"));
    TTestLogin login;
    login.FTerminal = FTerminal;
    TModuleComCL::SetLogin(&login);
    TOrvantaMailParams stored;
    // The number returned here is the one the mail program must receive, which ties the stored
    // mail to the record sent.
    TModuleComCL::SetMailStore([&](const TOrvantaMailParams& mail) {
        stored = mail;
        return 555;
    });
    TOrvantaMailCommunicationParams params;
    params.ToAddress = QStringLiteral("guest@example.com");
    params.Subject = QStringLiteral("Invoice");
    params.LoginHotelCustomerNumber = 3;
    params.ExeFilename = FDir.filePath(QStringLiteral("OrvantaMail"));
    EXPECT_TRUE(TModuleComCL::OpenOrvantaEmail(nullptr, params));

    EXPECT_EQ(stored.ToAddress, QStringLiteral("guest@example.com"));
    // Not set in the parameters: the 42 comes from the login.
    EXPECT_EQ(stored.LoginUserIDNumber, 42);
    TMailCommunicationRecord expected;
    expected.MailXchangeID = 555;
    expected.LoginHotelCustomerNumber = 3;
    // The bytes equal a record with just these two fields set, so the address and the subject are
    // not sent along. They are only in the store.
    EXPECT_EQ(Lines(FOut), QStringList{QStringLiteral("2 ") + QString::fromLatin1(expected.Encode().toHex())});
    EXPECT_TRUE(Logged(QStringLiteral("Maildata saved to database, MailXchangeID: 555")));
    EXPECT_TRUE(Logged(QStringLiteral("Finished opening Orvantamail")));
}

} // namespace vendrix
