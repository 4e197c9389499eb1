// vendrix-devicesim: the till's devices over the device line protocol, for tests
// and for trying the till without devices (see Simulator.h for what it plays).
//
//   vendrix-devicesim --state <file> [--faults <file>] [--tcp [<port>] | --pty <link>]
//
// With --tcp it listens on 127.0.0.1 (the port given, or one the system picks);
// with --pty it opens a pseudo-terminal and makes <link> point at it (a dropped
// line opens a new one behind the same link). Its first line on standard output
// is the address to put in the workstation's settings ("tcp://127.0.0.1:7300" or
// "pty:<link>"). It runs until it is stopped.

#include "Simulator.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

struct TPeer {
    int Fd = -1;
    QByteArray Buffer;
    quint64 Serial = 0; // a line's own number: a late answer goes to its line only
};

// An answer held back by an act-late fault.
struct TLate {
    qint64 Due = 0; // ms of the monotonic clock
    quint64 Peer = 0;
    QByteArray Lines;
};

std::vector<TLate> lateAnswers;
quint64 lastSerial = 0;

qint64 Now()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

TPeer NewPeer(int AFd)
{
    return TPeer{AFd, {}, ++lastSerial};
}

// The poll time-out until the next late answer is due; -1 without one.
int UntilNextLate()
{
    if (lateAnswers.empty())
        return -1;
    qint64 due = lateAnswers.front().Due;
    for (const TLate& late : lateAnswers)
        due = std::min(due, late.Due);
    return int(std::max<qint64>(0, due - Now()));
}

bool WriteAll(int AFd, const QByteArray& AData)
{
    qsizetype done = 0;
    while (done < AData.size()) {
        const ssize_t put = ::write(AFd, AData.constData() + done, static_cast<size_t>(AData.size() - done));
        if (put > 0) {
            done += put;
        } else if (put < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd wait{AFd, POLLOUT, 0};
            ::poll(&wait, 1, 1000);
        } else {
            return false;
        }
    }
    return true;
}

// Answers the whole lines of APeer; False when the line is to be dropped.
bool Serve(devicesim::TSimulator& ASimulator, TPeer& APeer)
{
    for (;;) {
        const qsizetype end = APeer.Buffer.indexOf('\n');
        if (end < 0)
            return true;
        const QByteArray line = APeer.Buffer.left(end).trimmed();
        APeer.Buffer.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        const devicesim::TReply reply = ASimulator.Handle(line);
        if (reply.Action == devicesim::TAction::Disconnect)
            return false;
        if (reply.Action == devicesim::TAction::Silence)
            continue;
        if (reply.DelayMs > 0) {
            lateAnswers.push_back({Now() + reply.DelayMs, APeer.Serial, reply.Lines});
            continue;
        }
        if (!WriteAll(APeer.Fd, reply.Lines))
            return false;
    }
}

// Sends the late answers that are due to their lines, if these are still up; the
// answers of a line that went are dropped.
template <typename TFind>
void SendLateAnswers(TFind AFind)
{
    const qint64 now = Now();
    for (size_t i = 0; i < lateAnswers.size();) {
        if (lateAnswers[i].Due > now) {
            ++i;
            continue;
        }
        const TLate late = lateAnswers[i];
        lateAnswers.erase(lateAnswers.begin() + static_cast<std::ptrdiff_t>(i));
        if (const TPeer* peer = AFind(late.Peer))
            WriteAll(peer->Fd, late.Lines);
    }
}

// Reads what APeer sent; False when it is gone.
bool Receive(TPeer& APeer)
{
    char chunk[4096];
    const ssize_t got = ::read(APeer.Fd, chunk, sizeof(chunk));
    if (got > 0) {
        APeer.Buffer.append(chunk, got);
        return true;
    }
    return got < 0 && (errno == EAGAIN || errno == EINTR);
}

int ServeTcp(devicesim::TSimulator& ASimulator, int APort)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(APort));
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener, 8) != 0) {
        std::fprintf(stderr, "vendrix-devicesim: cannot listen on port %d: %s\n", APort, std::strerror(errno));
        return 1;
    }
    socklen_t length = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::printf("tcp://127.0.0.1:%d\n", ntohs(address.sin_port));
    std::fflush(stdout);
    std::vector<TPeer> peers;
    for (;;) {
        std::vector<pollfd> waits{{listener, POLLIN, 0}};
        for (const TPeer& peer : peers)
            waits.push_back({peer.Fd, POLLIN, 0});
        if (::poll(waits.data(), waits.size(), UntilNextLate()) < 0 && errno != EINTR)
            return 1;
        SendLateAnswers([&peers](quint64 ASerial) -> const TPeer* {
            for (const TPeer& peer : peers)
                if (peer.Serial == ASerial)
                    return &peer;
            return nullptr;
        });
        for (size_t i = waits.size(); i-- > 1;) {
            if (!(waits[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            TPeer& peer = peers[i - 1];
            if (!Receive(peer) || !Serve(ASimulator, peer)) {
                ::close(peer.Fd);
                peers.erase(peers.begin() + static_cast<std::ptrdiff_t>(i - 1));
            }
        }
        if (waits[0].revents & POLLIN) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                peers.push_back(NewPeer(fd));
        }
    }
}

struct TPty {
    int Master = -1;
    int Slave = -1; // kept open so that the line stays up between the till's opens
};

bool OpenPty(TPty& APty, const QString& ALink)
{
    APty.Master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (APty.Master < 0 || ::grantpt(APty.Master) != 0 || ::unlockpt(APty.Master) != 0)
        return false;
    const char* name = ::ptsname(APty.Master);
    if (!name)
        return false;
    APty.Slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (APty.Slave < 0)
        return false;
    termios mode{};
    ::tcgetattr(APty.Slave, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(APty.Slave, TCSANOW, &mode);
    const QByteArray link = ALink.toLocal8Bit();
    const QByteArray temporary = link + ".new";
    ::unlink(temporary.constData());
    return ::symlink(name, temporary.constData()) == 0 && ::rename(temporary.constData(), link.constData()) == 0;
}

int ServePty(devicesim::TSimulator& ASimulator, const QString& ALink)
{
    TPty pty;
    if (!OpenPty(pty, ALink)) {
        std::fprintf(stderr, "vendrix-devicesim: cannot open a pseudo-terminal at %s: %s\n",
                     ALink.toLocal8Bit().constData(), std::strerror(errno));
        return 1;
    }
    std::printf("pty:%s\n", ALink.toLocal8Bit().constData());
    std::fflush(stdout);
    TPeer peer = NewPeer(pty.Master);
    for (;;) {
        pollfd wait{pty.Master, POLLIN, 0};
        if (::poll(&wait, 1, UntilNextLate()) < 0 && errno != EINTR)
            return 1;
        SendLateAnswers([&peer](quint64 ASerial) { return peer.Serial == ASerial ? &peer : nullptr; });
        if (!(wait.revents & POLLIN))
            continue;
        if (Receive(peer) && Serve(ASimulator, peer))
            continue;
        // The line drops: the link points at a new line first, so that the till,
        // which reads an error on the old one, opens the new one.
        TPty old = pty;
        if (!OpenPty(pty, ALink))
            return 1;
        ::close(old.Master);
        ::close(old.Slave);
        peer = NewPeer(pty.Master);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::signal(SIGPIPE, SIG_IGN);
    QString state, faults, link;
    int port = 0;
    bool pty = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc && argv[i + 1][0] != '-';
        if (arg == QLatin1String("--state") && hasValue)
            state = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--faults") && hasValue)
            faults = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--tcp"))
            port = hasValue ? std::atoi(argv[++i]) : 0;
        else if (arg == QLatin1String("--pty") && hasValue) {
            pty = true;
            link = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: vendrix-devicesim --state <file> [--faults <file>] [--tcp [<port>] | --pty <link>]\n");
            return 2;
        }
    }
    if (state.isEmpty()) {
        std::fprintf(stderr, "vendrix-devicesim: --state <file> is required\n");
        return 2;
    }
    devicesim::TSimulator simulator(state, faults);
    return pty ? ServePty(simulator, link) : ServeTcp(simulator, port);
}
