/*
 * Reads the channel messages still to be delivered from the outbox tables and writes back to
 * OTAPostSendState what became of each. The sender first takes the list of pending messages, has
 * the arguments of one message filled in just before its call, and then records the try in a
 * transaction of its own. Redemptions with an unknown outcome take another path: they are found,
 * marked and settled within the caller's transaction, and their state keeps them out of the
 * pending list. An update names the state it expects to find, so a row that has moved on in the
 * meantime is not overwritten.
 */
#include "channel/link/OTAOutboxFX.h"

#include "channel/link/OTADeltaList.h"
#include "core/Log.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "schema/fx/BaseOTAPostSendStateFX.h"

#include <functional>

namespace vendrix {

namespace {

// Returns the message's delta rows as one JSON text, in the order of their Ids. A message without
// delta rows gives the JSON of an empty list, not an error.
QString ReadDeltas(TDbState* AState, int AMainId)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TOTAOutboxFX.ReadDeltas*/SELECT FromDate, ToDate, ProductNumber,"
                                " ProductNumberCSV, OnlyTopLevel, OldNonExclusiveStatus, RatePlanId, RatePlanName,"
                                " InvPerRoomType FROM OTAPostDelta WHERE FK_OTAPostMainId = :Id ORDER BY Id"));
    q.CommandParams().Set(QStringLiteral("Id"), AMainId);
    q.Open();
    TOTADeltaList list;
    for (; !q.Eof(); q.Next()) {
        TOTADeltaRec d;
        // The field numbers are positions in the SELECT above. A column added in the middle shifts
        // the ones after it, so new columns are best put at its end.
        d.FromDate = q.FieldValue(0).toDateTime();
        d.ToDate = q.FieldValue(1).toDateTime();
        d.ProductNumber = q.FieldValue(2).toInt();
        d.ProductNumberCSV = q.FieldValue(3).toString();
        d.OnlyTopLevel = q.FieldValue(4).toInt() != 0;
        d.OldNonExclusiveStatus = q.FieldValue(5).toInt();
        d.RatePlanId = q.FieldValue(6).toInt();
        d.RatePlanName = q.FieldValue(7).toString();
        d.InvPerRoomType = q.FieldValue(8).toInt() != 0;
        list << d;
    }
    return DeltaListToJSON(list);
}

// The detail row of the message (ASql, its id bound as :Id); ARead takes its columns.
void ReadDetail(TDbState* AState, TOTAOutboxMessage& AMessage, const QString& ASql,
                const std::function<void(TBaseQuery&)>& ARead)
{
    // Only the first row is taken. Without a row ARead is not called and nothing is raised: the
    // message keeps the defaults of TOTAOutboxMessage, such as SpecificRateLevelId -1 and Batch
    // true.
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("Id"), AMessage.MainId);
    q.Open();
    if (!q.Eof())
        ARead(q);
}

// Flag columns are read as numbers: 0 is false, any other number is true.
bool Bit(TBaseQuery& AQuery, int AField)
{
    return AQuery.FieldValue(AField).toInt() != 0;
}

} // namespace

// Completes a message in place. MainId and RootType must be set already, as ReadPending leaves
// them: the first finds the rows, the second chooses the detail table. Fields the root type has no
// column for are not touched, so a fresh message carries their defaults into the call.
void TOTAOutboxFX::ReadArguments(TDbState* AState, TOTAOutboxMessage& AMessage)
{
    AMessage.Deltas = ReadDeltas(AState, AMessage.MainId);
    // Shared by the three message types whose detail row holds just these columns. The statement
    // passed in must select the group flag, the sync request and the batch flag in this order,
    // since they are read by position.
    const auto groupSync = [&](const QString& ASql) {
        ReadDetail(AState, AMessage, ASql, [&](TBaseQuery& q) {
            AMessage.Group = Bit(q, 0);
            AMessage.SyncRequestId = q.FieldValue(1).toInt();
            AMessage.Batch = Bit(q, 2);
        });
    };
    // The rate level, sync request and specified flag of the inventory and availability messages.
    const auto levelSync = [&](TBaseQuery& q) {
        // Batch is not read for these two types, because the sender treats them as a batch in any
        // case.
        AMessage.SpecificRateLevelId = q.FieldValue(0).toInt();
        AMessage.SyncRequestId = q.FieldValue(1).toInt();
        AMessage.Specified = Bit(q, 2);
    };
    switch (AMessage.RootType) {
    case ortOTA_HotelAvailNotifRQ:
        ReadDetail(AState, AMessage,
                   QStringLiteral("/*TOTAOutboxFX.ReadAvailNotif*/SELECT SpecificRateLevelId, SyncRequestId,"
                                  " Specified FROM OTAPostHotelAvailNotif WHERE FK_OTAPostMainId = :Id"),
                   levelSync);
        break;
    case ortOTA_HotelInvCountNotifRQ:
        ReadDetail(AState, AMessage,
                   QStringLiteral("/*TOTAOutboxFX.ReadInvCountNotif*/SELECT SpecificRateLevelId, SyncRequestId,"
                                  " Specified, IsGroup, GroupAction FROM OTAPostHotelInvCountNotif"
                                  " WHERE FK_OTAPostMainId = :Id"),
                   [&](TBaseQuery& q) {
                       // The first three columns are those levelSync expects, so the SELECT has to
                       // begin with them in the same order; the two group columns follow as fields
                       // 3 and 4.
                       levelSync(q);
                       AMessage.Group = Bit(q, 3);
                       AMessage.GroupAction = q.FieldValue(4).toInt();
                   });
        break;
    case ortOTA_HotelBookingRuleNotifRQ:
        groupSync(QStringLiteral("/*TOTAOutboxFX.ReadBookingRuleNotif*/SELECT IsGroup, SyncRequestId, Batch"
                                 " FROM OTAPostHotelBookingRuleNotif WHERE FK_OTAPostMainId = :Id"));
        break;
    case ortOTA_HotelRateAmountNotifRQ:
        groupSync(QStringLiteral("/*TOTAOutboxFX.ReadRateAmountNotif*/SELECT IsGroup, SyncRequestId, Batch"
                                 " FROM OTAPostHotelRateAmountNotif WHERE FK_OTAPostMainId = :Id"));
        break;
    case ortOTA_HotelRatePlanNotifRQ:
        groupSync(QStringLiteral("/*TOTAOutboxFX.ReadRatePlanNotif*/SELECT IsGroup, SyncRequestId, Batch"
                                 " FROM OTAPostHotelRatePlanNotif WHERE FK_OTAPostMainId = :Id"));
        break;
    case ortOTA_HotelInvAdjustRQ:
        // An adjustment has no sync request column, so SyncRequestId stays 0.
        ReadDetail(AState, AMessage,
                   QStringLiteral("/*TOTAOutboxFX.ReadInvAdjust*/SELECT IsGroup, AdjustReason, PromotionCode,"
                                  " OneRecordPerDay, GroupAction, Batch FROM OTAPostHotelInvAdjust"
                                  " WHERE FK_OTAPostMainId = :Id"),
                   [&](TBaseQuery& q) {
                       AMessage.Group = Bit(q, 0);
                       AMessage.AdjustReason = q.FieldValue(1).toString();
                       AMessage.PromotionCode = q.FieldValue(2).toString();
                       AMessage.OneRecordPerDay = Bit(q, 3);
                       AMessage.GroupAction = q.FieldValue(4).toInt();
                       AMessage.Batch = Bit(q, 5);
                   });
        break;
    case ortOTA_HotelResNotifRQ:
        ReadDetail(AState, AMessage,
                   QStringLiteral("/*TOTAOutboxFX.ReadResNotif*/SELECT ReferenceNumber, GuestNumber, Action,"
                                  " CancelDateTime, FromDate, CancellationNumber, Batch FROM OTAPostHotelResNotif"
                                  " WHERE FK_OTAPostMainId = :Id"),
                   [&](TBaseQuery& q) {
                       AMessage.ReferenceNumber = q.FieldValue(0).toInt();
                       AMessage.GuestNumber = q.FieldValue(1).toInt();
                       AMessage.Action = q.FieldValue(2).toInt();
                       AMessage.CancelDateTime = q.FieldValue(3).toDateTime();
                       AMessage.FromDate = q.FieldValue(4).toDateTime();
                       AMessage.CancellationNumber = q.FieldValue(5).toInt();
                       AMessage.Batch = Bit(q, 6);
                   });
        break;
    case ortOTA_PurchaseItemRQ:
        ReadDetail(AState, AMessage,
                   QStringLiteral("/*TOTAOutboxFX.ReadPurchaseItem*/SELECT FolioType, FolioNumber, PkInvoice,"
                                  " AddressNumber, Batch FROM OTAPostPurchaseItem WHERE FK_OTAPostMainId = :Id"),
                   [&](TBaseQuery& q) {
                       AMessage.FolioType = q.FieldValue(0).toInt();
                       AMessage.FolioNumber = q.FieldValue(1).toInt();
                       AMessage.PkInvoice = q.FieldValue(2).toInt();
                       AMessage.AddressNumber = q.FieldValue(3).toInt();
                       AMessage.Batch = Bit(q, 4);
                   });
        break;
    case ortOTA_ProfileModifyRQ:
        ReadDetail(AState, AMessage,
                   QStringLiteral("/*TOTAOutboxFX.ReadProfile*/SELECT CustomerNumber, OldMailAddress, IsCreate,"
                                  " Batch FROM OTAPostProfile WHERE FK_OTAPostMainId = :Id"),
                   [&](TBaseQuery& q) {
                       // Creating and modifying a profile share one root type and one table;
                       // IsCreate tells the sender which of the two calls to make.
                       AMessage.CustomerNumber = q.FieldValue(0).toInt();
                       AMessage.OldMailAddress = q.FieldValue(1).toString();
                       AMessage.IsCreate = Bit(q, 2);
                       AMessage.Batch = Bit(q, 3);
                   });
        break;
    // The remaining types, the portal requests among them, have no detail row here and go with
    // their delta list alone.
    default:
        break;
    }
}

// Messages whose next try still lies ahead are listed too: the sender must see them to hold back
// later messages of the same hotel code. It relies on the Id order for that as well. The inner
// join leaves out a message without a send state row. The list is complete in memory before the
// first message is sent, so no query stays open while the service is called.
QList<TOTAOutboxMessage> TOTAOutboxFX::ReadPending(TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TOTAOutboxFX.ReadPending*/SELECT m.Id, m.HotelCode, m.EchoToken, m.RootType,"
                                " s.Tries, s.NextTryAt FROM OTAPostSendState s"
                                " INNER JOIN OTAPostMain m ON m.Id = s.FK_OTAPostMainId"
                                " WHERE s.State = :Pending ORDER BY m.Id"));
    q.CommandParams().Set(QStringLiteral("Pending"), int(ossPending));
    q.Open();
    QList<TOTAOutboxMessage> messages;
    for (; !q.Eof(); q.Next()) {
        TOTAOutboxMessage m;
        m.MainId = q.FieldValue(0).toInt();
        m.HotelCode = q.FieldValue(1).toString();
        m.EchoToken = q.FieldValue(2).toString();
        // The number is cast unchecked; a value without a case of its own falls to the default
        // branches of ReadArguments and of the sender's call.
        m.RootType = TOTARootType(q.FieldValue(3).toInt());
        m.Tries = q.FieldValue(4).toInt();
        m.NextTryAt = q.FieldValue(5).toDateTime();
        messages << m;
    }
    return messages;
}

namespace {

// The outcome of a try of a message still in AFrom.
void UpdateState(TDbState* AState, int AMainId, TOTASendState AFrom, TOTASendState ASendState, int ATries,
                 const QDateTime& ANextTryAt, const QString& AError)
{
    // The State = :From condition makes this a compare and set. If the row is no longer in AFrom,
    // no row matches and the outcome is dropped without an error. For example, a try recorded from
    // ossPending changes nothing once the row stands at ossSent.
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TOTAOutboxFX.Record*/UPDATE OTAPostSendState SET State = :State,"
                                " Tries = :Tries, NextTryAt = :NextTryAt, LastError = :LastError,"
                                " SentAt = :SentAt WHERE FK_OTAPostMainId = :Id AND State = :From"));
    q.CommandParams().Set(QStringLiteral("State"), int(ASendState));
    q.CommandParams().Set(QStringLiteral("Tries"), ATries);
    q.CommandParams().Set(QStringLiteral("NextTryAt"), ANextTryAt);
    // The error text is cut to its first 2000 characters; an answer of 5000 loses the last 3000.
    q.CommandParams().Set(QStringLiteral("LastError"), AError.left(2000));
    // SentAt is filled only on the change to ossSent. Any other outcome writes a typed null, so
    // the parameter is a date and time in both cases.
    q.CommandParams().Set(QStringLiteral("SentAt"), ASendState == ossSent ? QVariant(QDateTime::currentDateTime())
                                                                          : QVariant(QMetaType(QMetaType::QDateTime)));
    q.CommandParams().Set(QStringLiteral("Id"), AMainId);
    q.CommandParams().Set(QStringLiteral("From"), int(AFrom));
    q.ExecSQL();
}

// The -1 for a message without a row cannot be mistaken for a state, since TOTASendState starts at
// 0. MarkUnknown uses it to choose between insert and update.
int StateIn(TDbState* AState, int AMainId)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TOTAOutboxFX.StateOf*/SELECT State FROM OTAPostSendState"
                                " WHERE FK_OTAPostMainId = :Id"));
    q.CommandParams().Set(QStringLiteral("Id"), AMainId);
    q.Open();
    return q.Eof() ? -1 : q.FieldValue(0).toInt();
}

} // namespace

void TOTAOutboxFX::Record(TDbState* AState, int AMainId, TOTASendState ASendState, int ATries,
                          const QDateTime& ANextTryAt, const QString& AError)
{
    // The transaction covers this one update, so a recorded outcome stays recorded when a later
    // message of the same pass fails.
    AState->StartTransaction(QStringLiteral("TOTAOutboxFX.Record"));
    try {
        UpdateState(AState, AMainId, ossPending, ASendState, ATries, ANextTryAt, AError);
        AState->Commit();
    } catch (...) {
        // A failing rollback is only logged. If its exception left this block, it would replace
        // the one that tells why the update failed, which the caller is to get.
        try {
            if (AState->InTransaction())
                AState->RollBack();
        } catch (const std::exception& e) {
            Log().Add(letError, QStringLiteral("TOTAOutboxFX.Record"), QString::fromUtf8(e.what()));
        }
        throw;
    }
}

// The statement narrows by state, hotel code and root type; card number, mail address and amount
// are then compared row by row. Text must match exactly, including upper and lower case. The first
// match in Id order wins, so of two equal redemptions with Ids 12 and 15 the one with Id 12 is
// returned.
TOTAUnknownRedemption TOTAOutboxFX::FindUnknownRedemption(TDbState* AState, const QString& AHotelCode,
                                                          const QString& ACardNumber, const QString& AEmail,
                                                          const TCurrency& AAmount)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TOTAOutboxFX.FindUnknownRedemption*/SELECT m.Id, m.EchoToken, s.Tries,"
                                " r.CardNumber, r.Email, r.Amount FROM OTAPostSendState s"
                                " INNER JOIN OTAPostMain m ON m.Id = s.FK_OTAPostMainId"
                                " INNER JOIN OTAPostLoyaltyCertificateRedemption r ON r.FK_OTAPostMainId = m.Id"
                                " WHERE s.State = :Unknown AND m.HotelCode = :HotelCode AND m.RootType = :RootType"
                                " ORDER BY m.Id"));
    q.CommandParams().Set(QStringLiteral("Unknown"), int(ossUnknown));
    q.CommandParams().Set(QStringLiteral("HotelCode"), AHotelCode);
    q.CommandParams().Set(QStringLiteral("RootType"), int(ortOTA_LoyaltyCertificateRedemptionRQ));
    q.Open();
    // Compared here, not in the statement: an empty text may be stored as NULL,
    // and money is compared as money.
    for (; !q.Eof(); q.Next())
        if (q.FieldValue(3).toString() == ACardNumber && q.FieldValue(4).toString() == AEmail
            && TCurrency::VarToCurrencyDef(q.FieldValue(5), TCurrency()) == AAmount)
            return {q.FieldValue(0).toInt(), q.FieldValue(1).toString(), q.FieldValue(2).toInt()};
    // MainId 0 tells the caller that there is nothing to ask again.
    return {};
}

// Opens no transaction: the row is written together with whatever else the caller's unit of work
// holds. ATries is the total and replaces the stored number; it is not added to it.
void TOTAOutboxFX::MarkUnknown(TDbState* AState, int AMainId, int ATries, const QString& AError)
{
    const QDateTime now = QDateTime::currentDateTime();
    // A redemption is sent by its producer and may have no send state row yet, so the first
    // unknown outcome inserts one, already in ossUnknown. ReadPending therefore does not pick it
    // up.
    if (StateIn(AState, AMainId) < 0) {
        TBaseOTAPostSendStateFX row(AState);
        row.Insert();
        row.Properties().SetFK_OTAPostMainId(AMainId);
        row.Properties().SetState(ossUnknown);
        row.Properties().SetTries(ATries);
        row.Properties().SetNextTryAt(now);
        row.Properties().SetLastError(AError.left(2000));
        row.ExecSQL();
        return;
    }
    // A later failed attempt refreshes tries and error. The row must still be ossUnknown; one that
    // has been settled keeps its outcome.
    UpdateState(AState, AMainId, ossUnknown, ossUnknown, ATries, now, AError);
}

// Moves a row out of ossUnknown, once: a second call finds another state and changes nothing.
// AText goes to LastError, and with ossSent the time is stored in SentAt.
void TOTAOutboxFX::Reconciled(TDbState* AState, int AMainId, TOTASendState ASendState, int ATries, const QString& AText)
{
    UpdateState(AState, AMainId, ossUnknown, ASendState, ATries, QDateTime::currentDateTime(), AText);
}

// Reads through the default state rather than one passed in, so a waiting caller needs no
// connection of its own at hand.
int TOTAOutboxFX::StateOf(int AMainId)
{
    return StateIn(TXState::GetDefaultState(), AMainId);
}

} // namespace vendrix
