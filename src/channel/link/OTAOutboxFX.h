#pragma once
// The channel outbox as its sender reads and writes it: the pending messages with
// the arguments of their calls (read from the message's outbox rows) and the
// record of each delivery's outcome in OTAPostSendState.

#include "channel/link/OTATypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

class TDbState;

// OTAPostSendState.State.
enum TOTASendState { ossPending = 0, ossSent = 1, ossRefused = 2, ossGivenUp = 3 };

// A message still to deliver, with the arguments of its call.
struct TOTAOutboxMessage {
    int MainId = 0;
    QString HotelCode;
    QString EchoToken;
    TOTARootType RootType = ortIndberetningsServiceDataDefinition;
    int Tries = 0;
    QDateTime NextTryAt;
    QString Deltas;
    bool Batch = true;
    bool Group = false;
    bool Specified = false;
    bool OneRecordPerDay = false;
    int SpecificRateLevelId = -1;
    int SyncRequestId = 0;
    int GroupAction = OTAgaCreate;
    QString AdjustReason, PromotionCode;
    int ReferenceNumber = 0, GuestNumber = 0, Action = 0, CancellationNumber = 0;
    QDateTime CancelDateTime, FromDate;
    int FolioType = 0, FolioNumber = 0, PkInvoice = 0, AddressNumber = 0;
    int CustomerNumber = 0;
    QString OldMailAddress;
    bool IsCreate = false;
};

class TOTAOutboxFX {
public:
    // The pending messages in Id order, without their arguments.
    static QList<TOTAOutboxMessage> ReadPending(TDbState* AState);
    // The delta list (as JSON) and the detail row's arguments of a message.
    static void ReadArguments(TDbState* AState, TOTAOutboxMessage& AMessage);
    // Records one try in a unit of work of its own on AState.
    static void Record(TDbState* AState, int AMainId, TOTASendState ASendState, int ATries, const QDateTime& ANextTryAt,
                       const QString& AError);
    // The state of one message; -1 when it has none.
    static int StateOf(int AMainId);
};

} // namespace vendrix
