#pragma once
// The channel outbox as its sender reads and writes it: the pending messages with
// the arguments of their calls (read from the message's outbox rows) and the
// record of each delivery's outcome in OTAPostSendState; and the loyalty
// redemptions whose outcome is unknown, kept there to be asked again under their
// echo token.

#include "channel/link/OTATypes.h"
#include "core/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

class TDbState;

// OTAPostSendState.State. ossUnknown: a message its producer sent itself (a
// loyalty redemption) whose every try lost its answer; the other side may have
// applied it, so it is asked again under its echo token, never sent anew, and
// listed to be reconciled until an answer tells.
enum TOTASendState { ossPending = 0, ossSent = 1, ossRefused = 2, ossGivenUp = 3, ossUnknown = 4 };

// A loyalty redemption whose outcome is unknown.
struct TOTAUnknownRedemption {
    int MainId = 0; // 0: none
    QString EchoToken;
    int Tries = 0;
};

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

    // In AState's unit of work: the oldest redemption of the hotel code, card
    // number, mail address and amount whose outcome is unknown.
    static TOTAUnknownRedemption FindUnknownRedemption(TDbState* AState, const QString& AHotelCode,
                                                       const QString& ACardNumber, const QString& AEmail,
                                                       const TCurrency& AAmount);
    // In AState's unit of work: the message's outcome is unknown after ATries
    // tries in all, the last failure AError.
    static void MarkUnknown(TDbState* AState, int AMainId, int ATries, const QString& AError);
    // In AState's unit of work: an answer told the outcome of a message whose
    // outcome was unknown.
    static void Reconciled(TDbState* AState, int AMainId, TOTASendState ASendState, int ATries, const QString& AText);
};

} // namespace vendrix
