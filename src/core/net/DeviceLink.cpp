/*
 * Exchanges newline-ended JSON objects with a device over one non-blocking descriptor, a TCP
 * socket or a raw terminal, with poll setting the waits. A call opens the line if needed, writes
 * its request under a new id, then reads into a shared buffer and cuts lines from it until one
 * carries that id. Events met on the way are queued and outlive a disconnect, while buffered bytes
 * do not. Failures end in one throwing helper, whose flag tells whether any of the request had
 * gone out. The object holds no lock, so calls on it must not overlap.
 */
#include "core/net/DeviceLink.h"

#include "core/Log.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace vendrix {

namespace {

// Bounds a line whose end has not come: 1 << 20 is 1048576 bytes, and Call gives up only above
// that.
constexpr qsizetype kMaxLine = 1 << 20;

QString ErrnoText(int AError)
{
    return QString::fromLocal8Bit(std::strerror(AError));
}

// poll takes a negative time as a wait without end, so a negative remainder becomes 0.
int Remaining(const QDeadlineTimer& ADeadline)
{
    const qint64 left = ADeadline.remainingTime();
    return left < 0 ? 0 : static_cast<int>(left);
}

} // namespace

TDeviceLink::TDeviceLink(const QString& ADeviceName, const QString& AAddress)
    : FDeviceName(ADeviceName), FAddress(AAddress.trimmed())
{
}

TDeviceLink::~TDeviceLink()
{
    Disconnect();
}

bool TDeviceLink::ValidAddress(const QString& AAddress)
{
    // The four characters of "pty:" alone name no device, so at least one more must follow.
    const QString address = AAddress.trimmed();
    if (address.startsWith(QLatin1String("pty:")))
        return address.size() > 4;
    const QUrl url(address);
    return url.isValid() && url.scheme() == QLatin1String("tcp") && !url.host().isEmpty() && url.port() > 0;
}

void TDeviceLink::Disconnect()
{
    if (FFd >= 0)
        ::close(FFd);
    // -1 marks the link as closed, which makes a second call harmless and lets the next Call
    // connect again.
    FFd = -1;
    // Half a line from the old connection must not be joined to the first bytes of the next one.
    FBuffer.clear();
}

// It never returns, so callers close a descriptor of their own, or disconnect, before calling it.
void TDeviceLink::Fail(const QString& AOp, const QString& AReason, bool ASent)
{
    const QString text = FDeviceName + QStringLiteral(" (") + FAddress + QStringLiteral("): ") + AOp
                         + QStringLiteral(": ") + AReason;
    if (ASent)
        throw EDeviceOutcomeUnknown(text);
    throw EDeviceLinkError(text);
}

void TDeviceLink::Connect(const QString& AOp)
{
    if (FFd >= 0)
        return;
    FBuffer.clear();
    if (FAddress.startsWith(QLatin1String("pty:"))) {
        // Only a terminal is a line: a file or a folder named here is neither
        // opened for writing nor changed, whatever it is when it is opened.
        const QString path = FAddress.mid(4);
        const QByteArray device = QFile::encodeName(path);
        const auto refuse = [&](const QString& AWhat) {
            const QString reason = QStringLiteral("%1 is not a serial line (%2)").arg(path, AWhat);
            Log().Add(letError, QStringLiteral("TDeviceLink.Connect"), FDeviceName + QStringLiteral(": ") + reason);
            Fail(AOp, reason);
        };
        // The type is checked before opening, because opening a path can already act on what it
        // names.
        struct stat before {};
        if (::stat(device.constData(), &before) != 0)
            refuse(ErrnoText(errno));
        if (!S_ISCHR(before.st_mode))
            refuse(S_ISDIR(before.st_mode) ? QStringLiteral("a folder") : QStringLiteral("no character device"));
        // O_NOCTTY keeps the line from becoming the program's controlling terminal, and O_NONBLOCK
        // leaves all waiting to poll and its time limits.
        const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            Fail(AOp, QStringLiteral("cannot open the line: ") + ErrnoText(errno));
        // The path may name something else by now, so the descriptor itself is checked again.
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISCHR(opened.st_mode) || !::isatty(fd)) {
            ::close(fd);
            refuse(QStringLiteral("no terminal"));
        }
        // Raw mode turns off echo, line editing and newline translation; with echo on, a request
        // could come back as if the device had sent it.
        termios mode{};
        if (::tcgetattr(fd, &mode) == 0) {
            ::cfmakeraw(&mode);
            ::tcsetattr(fd, TCSANOW, &mode);
        }
        FFd = fd;
        return;
    }
    const QUrl url(FAddress);
    if (!ValidAddress(FAddress))
        Fail(AOp, QStringLiteral("the address is neither tcp://<host>:<port> nor pty:<device>"));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray host = url.host().toUtf8();
    const QByteArray port = QByteArray::number(url.port());
    if (::getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || !found)
        Fail(AOp, QStringLiteral("unknown host ") + url.host());
    const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ::freeaddrinfo(found);
        Fail(AOp, QStringLiteral("no socket: ") + ErrnoText(errno));
    }
    const int started = ::connect(fd, found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    // A non-blocking connect normally reports EINPROGRESS, and the poll below waits for its end.
    if (started != 0 && errno != EINPROGRESS) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        Fail(AOp, QStringLiteral("cannot connect: ") + ErrnoText(error));
    }
    // The socket turns ready when the attempt ends either way; SO_ERROR then tells success from
    // failure.
    pollfd wait{fd, POLLOUT, 0};
    const int ready = ::poll(&wait, 1, FConnectTimeOut);
    int error = 0;
    socklen_t length = sizeof(error);
    if (ready <= 0) {
        ::close(fd);
        Fail(AOp, QStringLiteral("no connection within %1 ms").arg(FConnectTimeOut));
    }
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0) {
        ::close(fd);
        Fail(AOp, QStringLiteral("cannot connect: ") + ErrnoText(error));
    }
    // Requests are small single lines, so they go out at once instead of waiting to be merged with
    // later data.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    FFd = fd;
}

bool TDeviceLink::ReadSome(int AMilliseconds)
{
    if (FFd < 0)
        return false;
    pollfd wait{FFd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, AMilliseconds);
    // A wait that ran out or was interrupted still counts as connected; the caller judges the time
    // by its own deadline.
    if (ready <= 0)
        return ready == 0 || errno == EINTR;
    char chunk[4096];
    const ssize_t got = ::read(FFd, chunk, sizeof(chunk));
    if (got > 0) {
        FBuffer.append(chunk, got);
        return true;
    }
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    // The other end is gone (a closed pseudo-terminal reads EIO).
    Disconnect();
    return false;
}

bool TDeviceLink::TakeLine(QByteArray& ALine)
{
    const qsizetype end = FBuffer.indexOf('\n');
    if (end < 0)
        return false;
    // Trimming also drops the "\r" of a "\r\n" ending. From {"id":7}\r\n{"ev the line is {"id":7}
    // and {"ev stays for the next read.
    ALine = FBuffer.left(end).trimmed();
    FBuffer.remove(0, end + 1);
    return true;
}

QJsonObject TDeviceLink::Call(const QString& AOp, const QJsonObject& AArguments)
{
    Connect(AOp);
    // Ids run on across reconnects and are not reused, so a late answer cannot match a newer call.
    const qint64 id = FNextId++;
    QJsonObject request = AArguments;
    // Inserted after the arguments, so an argument named "id" or "op" is overwritten.
    request.insert(QStringLiteral("id"), id);
    request.insert(QStringLiteral("op"), AOp);
    // JSON escapes line breaks inside strings, so the only newline is the one added as the end
    // mark.
    QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact);
    line.append('\n');
    // One deadline covers both writing and waiting for the answer; time spent connecting is not
    // counted.
    const QDeadlineTimer deadline(FCallTimeOut);
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t put = ::write(FFd, line.constData() + written, static_cast<size_t>(line.size() - written));
        if (put > 0) {
            // A write may take only part of the line: after 40 of 100 bytes, the next one starts
            // at byte 40 with 60 left.
            written += put;
            continue;
        }
        if (put < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd wait{FFd, POLLOUT, 0};
            if (::poll(&wait, 1, Remaining(deadline)) <= 0 && deadline.hasExpired()) {
                Disconnect();
                // With no byte written the device cannot have acted, so this is a plain link
                // error; after one byte the outcome is unknown.
                Fail(AOp, QStringLiteral("the device takes no request"), written > 0);
            }
            continue;
        }
        const int error = errno;
        Disconnect();
        Fail(AOp, QStringLiteral("the connection is lost: ") + ErrnoText(error), written > 0);
    }
    // From here on the device has the request: whatever goes wrong, it may have acted.
    for (;;) {
        QByteArray answer;
        while (TakeLine(answer)) {
            if (answer.isEmpty())
                continue;
            QJsonParseError parsed{};
            const QJsonDocument document = QJsonDocument::fromJson(answer, &parsed);
            if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
                // What follows a garbled line cannot be trusted either.
                Disconnect();
                Fail(AOp, QStringLiteral("the device answered a line that is not a JSON object"), true);
            }
            QJsonObject object = document.object();
            if (object.contains(QStringLiteral("event")) && !object.contains(QStringLiteral("id"))) {
                FEvents << object;
                continue;
            }
            // A missing or non-integer id reads as -1, which matches no call because ids start at
            // 1.
            if (object.value(QStringLiteral("id")).toInteger(-1) != id)
                continue; // the late answer of an abandoned call
            object.remove(QStringLiteral("id"));
            // A refusal is a complete answer, so the outcome is known and the connection stays
            // open for the next call.
            if (object.contains(QStringLiteral("error")))
                Fail(AOp, QStringLiteral("the device refused: ") + object.value(QStringLiteral("error")).toString());
            return object;
        }
        // Whole lines have been taken out by now, so what is left is a single unfinished line.
        if (FBuffer.size() > kMaxLine) {
            Disconnect();
            Fail(AOp, QStringLiteral("the device answered a line that is not a JSON object"), true);
        }
        // Checked after the buffered lines, so an answer already read still counts when time has
        // just run out.
        if (deadline.hasExpired()) {
            // The answer may still come: a new connection starts clean.
            Disconnect();
            Fail(AOp, QStringLiteral("no answer within %1 ms").arg(FCallTimeOut), true);
        }
        if (!ReadSome(Remaining(deadline)))
            Fail(AOp, QStringLiteral("the connection was lost during the call"), true);
    }
}

QList<QJsonObject> TDeviceLink::TakeEvents()
{
    if (FFd >= 0) {
        while (FFd >= 0) {
            // ReadSome also returns true when nothing was waiting, so an unchanged size is what
            // ends the loop.
            const qsizetype before = FBuffer.size();
            if (!ReadSome(0) || FBuffer.size() == before)
                break;
        }
        QByteArray line;
        // Answers of abandoned calls and lines that are not JSON are dropped here without closing
        // the connection, unlike in Call.
        while (TakeLine(line)) {
            const QJsonDocument document = QJsonDocument::fromJson(line);
            if (document.isObject() && document.object().contains(QStringLiteral("event")))
                FEvents << document.object();
        }
    }
    QList<QJsonObject> events;
    // The swap hands over the queue and leaves it empty, so each event is returned once, even
    // after the connection has gone.
    events.swap(FEvents);
    return events;
}

} // namespace vendrix
