/*
 * Moves frames over a stream socket: a length of four bytes, a kind byte and the payload.
 * ReadFrame undoes WriteFrame, TakeText undoes PutText and ReadAnswer undoes AnswerPayload, so
 * each pair must change together and on both sides of the channel. Numbers are written lowest byte
 * first, but the response record crosses as plain memory and needs the same layout at both ends.
 * After a read that did not give a frame the position in the stream is unknown, and the channel
 * cannot be used further.
 */
#include "cashbox/fiscal/FcuHostProtocol.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vendrix {
namespace FcuHost {

namespace {

bool WriteAll(int AFd, const char* AData, std::size_t ASize)
{
    // send may take only part of the data; the loop goes on with the rest.
    while (ASize > 0) {
        // No SIGPIPE for a helper that is gone: the caller hears of it as False.
        const ssize_t written = ::send(AFd, AData, ASize, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        AData += written;
        ASize -= std::size_t(written);
    }
    return true;
}

// Reads ASize bytes before the deadline.
TReadResult ReadAll(int AFd, char* AData, std::size_t ASize, const QDeadlineTimer& ADeadline)
{
    while (ASize > 0) {
        pollfd wait{AFd, POLLIN, 0};
        // Taken anew in each round, so a sender that delivers single bytes cannot stretch the
        // deadline.
        const qint64 left = ADeadline.isForever() ? -1 : ADeadline.remainingTime();
        if (left == 0)
            return TReadResult::TimedOut;
        const int ready = ::poll(&wait, 1, left < 0 ? -1 : int(std::min<qint64>(left, 1 << 30)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return TReadResult::Closed;
        if (ready == 0)
            return TReadResult::TimedOut;
        const ssize_t got = ::read(AFd, AData, ASize);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means the other side has closed; a frame cut off in the middle is therefore Closed,
        // not Malformed.
        if (got <= 0)
            return TReadResult::Closed;
        AData += got;
        ASize -= std::size_t(got);
    }
    return TReadResult::Frame;
}

void PutInt(QByteArray& AOut, quint32 AValue, int ABytes)
{
    // Lowest byte first on any machine: 258 in two bytes is 02 01.
    for (int i = 0; i < ABytes; ++i)
        AOut.append(char((AValue >> (8 * i)) & 0xFF));
}

quint32 GetInt(const char* AData, int ABytes)
{
    quint32 value = 0;
    // Without the step through unsigned char, a byte from 0x80 up could be sign-extended and
    // overwrite the higher bytes with ones.
    for (int i = 0; i < ABytes; ++i)
        value |= quint32(static_cast<unsigned char>(AData[i])) << (8 * i);
    return value;
}

} // namespace

bool WriteFrame(int AFd, char AKind, const QByteArray& APayload)
{
    QByteArray frame;
    // The length counts the kind byte too: a payload of 10 bytes gives 11, an empty one 1.
    PutInt(frame, quint32(APayload.size() + 1), 4);
    frame.append(AKind);
    frame.append(APayload);
    return WriteAll(AFd, frame.constData(), std::size_t(frame.size()));
}

TReadResult ReadFrame(int AFd, TFrame& AFrame, int AMilliseconds)
{
    // One deadline covers length and body together; a negative time waits without limit.
    const QDeadlineTimer deadline = AMilliseconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                      : QDeadlineTimer(AMilliseconds);
    char head[4];
    TReadResult result = ReadAll(AFd, head, sizeof head, deadline);
    if (result != TReadResult::Frame)
        return result;
    const quint32 length = GetInt(head, 4);
    // Checked before the buffer is made: a length of 0 would leave no kind byte to read, and a
    // garbled one could ask for gigabytes.
    if (length < 1 || length > quint32(kMaxFrame))
        return TReadResult::Malformed;
    QByteArray body(int(length), '\0');
    result = ReadAll(AFd, body.data(), length, deadline);
    if (result != TReadResult::Frame)
        return result;
    AFrame.Kind = body.at(0);
    AFrame.Payload = body.mid(1);
    return TReadResult::Frame;
}

void PutText(QByteArray& APayload, const QString& AText)
{
    // The size field has two bytes, so at most 65535 bytes of UTF-8 are kept, counted in bytes and
    // not in characters.
    const QByteArray bytes = AText.toUtf8().left(0xFFFF);
    PutInt(APayload, quint32(bytes.size()), 2);
    APayload.append(bytes);
}

std::optional<QString> TakeText(const QByteArray& APayload, int& AOffset)
{
    // AOffset moves only on success. For the bytes 01 03 00 a b c and offset 1 the size is 3, the
    // text "abc" and the new offset 6.
    if (AOffset + 2 > APayload.size())
        return std::nullopt;
    const int size = int(GetInt(APayload.constData() + AOffset, 2));
    if (AOffset + 2 + size > APayload.size())
        return std::nullopt;
    const QString text = QString::fromUtf8(APayload.constData() + AOffset + 2, size);
    AOffset += 2 + size;
    return text;
}

QByteArray AnswerPayload(int AResult, const TFCUResponse& AResponse)
{
    QByteArray payload;
    // A negative result survives the trip: -2 goes out as FE FF FF FF and becomes -2 again in
    // ReadAnswer.
    PutInt(payload, quint32(AResult), 4);
    payload.append(reinterpret_cast<const char*>(&AResponse), int(sizeof AResponse));
    return payload;
}

std::optional<TFCUResponse> ReadAnswer(const QByteArray& APayload, int& AResult)
{
    // The size must match exactly, which also catches a helper whose record has another length.
    if (APayload.size() != 4 + int(sizeof(TFCUResponse)))
        return std::nullopt;
    const auto* record = reinterpret_cast<const unsigned char*>(APayload.constData() + 4);
    // Each text's length byte within its field, a known retry option and a
    // success flag that is one: the rest of the record is taken as it is.
    struct TField {
        std::size_t Offset;
        unsigned Size;
    };
    // Each size is the most characters the field can hold; the byte at the offset is the text's
    // current length.
    const TField texts[] = {{offsetof(TFCUResponse, ErrorText), 255},
                            {offsetof(TFCUResponse, ControlCode), 32},
                            {offsetof(TFCUResponse, DeviceManuFactureID), 17},
                            {offsetof(TFCUResponse, ReceivedErrorList), 255}};
    for (const TField& field : texts)
        if (record[field.Offset] > field.Size)
            return std::nullopt;
    if (record[offsetof(TFCUResponse, RetryOption)] > CallSupport || record[offsetof(TFCUResponse, Success)] > 1)
        return std::nullopt;
    // Set only once all checks have passed; a refused answer leaves the caller's value alone.
    AResult = int(GetInt(APayload.constData(), 4));
    TFCUResponse response;
    // Copied rather than cast, as the bytes behind the four of the result need not be aligned for
    // the record.
    std::memcpy(static_cast<void*>(&response), record, sizeof response);
    return response;
}

} // namespace FcuHost
} // namespace vendrix
