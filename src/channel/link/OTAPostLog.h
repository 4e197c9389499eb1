#pragma once
// The writer of the channel outbox: one posting of one message in the caller's
// unit of work, never committed here. A posting is its OTAPostMain header (the
// hotel code, the echo token and the root type), its period deltas in list
// order and one detail row of its kind. A message the outbox sender delivers
// (the kinds of TOTAOutboxSender::Sends) also gets its delivery row, pending;
// once the unit commits, the sender is woken. A rolled-back unit leaves nothing,
// and nothing is sent. Database errors pass to the caller unchanged.

#include "channel/link/OTATypes.h"
#include "core/Currency.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

class TOTAPostLog {
public:
    // AEchoToken: the decimal text of a number of idtOTAEchoToken (NextEchoToken);
    // ADelta may be null (no delta rows).
    TOTAPostLog(TDbState* AState, const QString& AHotelCode, const QString& AEchoToken, const TOTADeltaList* ADelta);

    // The next echo token: a number of the series idtOTAEchoToken of all hotels,
    // drawn on AState.
    static QString NextEchoToken(TDbState* AState);

    bool LogAvailNotif(int ASpecificRateLevelId, int ASyncRequestId, bool ASpecified, bool ABatch);
    bool LogBookingRuleNotif(bool AGroup, int ASyncRequestId, bool ABatch);
    bool LogInvAdjust(bool AGroup, const QString& AAdjustReason, const QString& APromotionCode, bool AOneRecordPerDay,
                      TOTAGroupAction AGroupAction, bool ABatch);
    bool LogInvCountNotif(int ASpecificRateLevelId, int ASyncRequestId, bool ASpecified, bool AGroup,
                          TOTAGroupAction AGroupAction, bool ABatch);
    bool LogRateAmountNotif(bool AGroup, int ASyncRequestId, bool ABatch);
    bool LogRatePlanNotif(bool AGroup, int ASyncRequestId, bool ABatch);
    bool LogResNotif(int AReferenceNumber, int AGuestNumber, TOTAChannelResAction AAction,
                     const QDateTime& ACancelDateTime, const QDateTime& AFromDate, int ACancellationNumber,
                     bool ABatch);
    // A create and a modify are both root type ortOTA_ProfileModifyRQ; IsCreate
    // tells them apart.
    bool LogProfileModify(int ACustomerNumber, const QString& AOldMailAddress, bool ABatch, bool ACreate);
    // Without delta rows; the amount is stored as money, 4 decimals.
    bool LogLoyaltyCertificateRedemption(bool AGetBalance, int ABonusPointAmount, const TCurrency& AAmount,
                                         const QString& AEmail, const QString& ACardNumber);
    // The header (root type by action) and the delta rows only.
    bool LogSummerHousePortal(TOTASummerHousePortalAction AAction);
    // Without delta rows.
    bool LogPurchaseItem(int AFolioType, int AFolioNumber, int APkInvoice, int AAdressNumber, bool ABatch);

    // The OTAPostMain.Id of the posting written.
    int MainIdentity() const { return FMainIdentity; }

private:
    void InsertMain(TOTARootType ARootType);
    void InsertDeltas();
    void InsertSendState(TOTARootType ARootType);

    TDbState* FState;
    QString FHotelCode;
    QString FEchoToken;
    const TOTADeltaList* FDelta;
    int FMainIdentity = 0;
};

} // namespace vendrix
