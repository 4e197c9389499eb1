#pragma once
// The framed requests and answers between the till and vendrix-fcu-host, the
// helper process that loads the unit maker's library and calls it, so that a
// library that crashes or hangs takes only the helper with it.
//
// The till starts the helper with one end of a connected pair of local stream
// sockets (a pipe both ways) as its standard input and output. The helper moves
// that channel to a descriptor of its own before it loads the library and points
// its standard output at its standard error, so that nothing the library prints
// reaches the channel.
//
// Every message is one frame:
//   length   4 bytes, little-endian: the bytes that follow (kind and payload), 1 to 65536
//   kind     1 byte
//   payload  length - 1 bytes
// A text in a payload is a 2-byte little-endian byte count followed by UTF-8.
//
// Requests (till to helper), each answered by exactly one frame:
//   'L' load      text: the library's absolute file name
//       answer 'l'  1 byte: 1 loaded, 0 not; text: the loader's reason when not
//   'Q' ready     texts: connection, organisation number, register marking
//       answer 'a'  4 bytes: the entry's result (little-endian int32); the 840-byte answer record
//   'B' register  text: connection; the 136-byte receipt record
//       answer 'a'  as for 'Q'
//   'F' find      texts: connection, register marking, receipt number
//       answer 'a'  as for 'Q', the result 1 held, 0 not held, -1 not asked,
//                   -2 the library has no such entry
// Anything else the helper is sent it answers with 'e' and a text, and goes on.
// The helper ends when its channel closes. The till counts as no answer a frame
// of another kind or size, an answer record whose texts are longer than their
// fields or whose retry option is unknown, and the helper's end or silence.

#include "cashbox/fiscal/FiscalRecords.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vendrix {
namespace FcuHost {

inline constexpr char kLoad = 'L';
inline constexpr char kLoaded = 'l';
inline constexpr char kReady = 'Q';
inline constexpr char kRegister = 'B';
inline constexpr char kFind = 'F';
inline constexpr char kAnswer = 'a';
inline constexpr char kError = 'e';
inline constexpr int kMaxFrame = 65536;

struct TFrame {
    char Kind = 0;
    QByteArray Payload;
};

enum class TReadResult { Frame, Closed, TimedOut, Malformed };

// Writes one frame whole; False when the channel is gone.
bool WriteFrame(int AFd, char AKind, const QByteArray& APayload);
// Reads one frame, waiting at most AMilliseconds in all (below 0: without limit).
TReadResult ReadFrame(int AFd, TFrame& AFrame, int AMilliseconds);

void PutText(QByteArray& APayload, const QString& AText);
// The text at AOffset, which moves past it; nothing when the payload is too short.
std::optional<QString> TakeText(const QByteArray& APayload, int& AOffset);

// The answer frame's payload of an entry's result and record.
QByteArray AnswerPayload(int AResult, const TFCUResponse& AResponse);
// The record of an answer frame's payload, when it is one the till can read.
std::optional<TFCUResponse> ReadAnswer(const QByteArray& APayload, int& AResult);

} // namespace FcuHost
} // namespace vendrix
