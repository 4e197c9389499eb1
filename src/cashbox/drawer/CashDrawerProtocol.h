#pragma once
// The messages between the till and the cash drawer service: one TCP connection,
// frames of a 4-byte little-endian byte count followed by that many bytes of
// UTF-16LE text. Each frame holds the envelope CommandMessage whose Message element
// carries the inner message as text with only "<" and ">" escaped, and whose
// MessageName names it. Pure functions; the service thread (CashDrawerService.h)
// carries the frames.

#include "types/CashDrawerState.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vendrix {

enum TCashDrawerCommand { cdcNone, cdcEvent, cdcConnectRq, cdcOpenRq, cdcStatusRq, cdcConnectRs, cdcOpenRs, cdcStatusRs };

// What one answer of the service means for the drawer.
struct TCashDrawerAnswer {
    TCashDrawerCommand Command = cdcNone;
    TCashDrawerState State = cdsStatus;
    QString Text;
    int Code = 0;
};

// A frame's text is below this many bytes: a larger declared count is no frame.
constexpr quint32 kCashDrawerMaxFrameBytes = 65535;

// "EventMessage", "ConnectMessageRequest", …; empty for cdcNone.
QString CashDrawerCommandName(TCashDrawerCommand ACommand);
// The command of a message name; cdcNone for a name not in the table.
TCashDrawerCommand CashDrawerCommandByName(const QString& AName);

// The text of a request (cdcConnectRq, cdcOpenRq, cdcStatusRq) on one line: the
// envelope with the escaped inner message, whose values are the drawer id and the
// drawer's host and port (AConnectStrDrawer: host, a colon, port). Empty for any
// other command.
QString CashDrawerRequestText(TCashDrawerCommand ACommand, const QString& ADrawerId, const QString& AConnectStrDrawer);
// A text as one frame: the byte count, then the text in UTF-16LE without a byte
// order mark.
QByteArray CashDrawerFrame(const QString& AText);

// The envelope of a received text (from "<CommandMessage" through
// "</CommandMessage>", the inner message removed) and its inner message with
// "&lt;" and "&gt;" unescaped (nothing else); none without a whole envelope.
struct TCashDrawerEnvelope {
    QString Envelope;
    QString Inner;
};
std::optional<TCashDrawerEnvelope> CashDrawerEnvelope(const QString& AText);

// What a received frame text means: the answer of a response or event message;
// none for a text without an envelope, a request, an unknown name or an inner
// message that does not match its name. Every text is logged ("RawMsg"), a text
// without a whole envelope also as such ("CmdMsg").
std::optional<TCashDrawerAnswer> ReadCashDrawerText(const QString& AText);

} // namespace vendrix
