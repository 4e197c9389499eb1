/*
 * Turns each call into outbox rows on the caller's state and sends nothing itself. Each Log method
 * runs the same chain: InsertMain writes the header and leaves its new id in FMainIdentity, and
 * the delta, detail and delivery rows take that id as their foreign key, so the header has to come
 * first. InsertSendState closes the chain and arranges the wake-up for after the commit. The Log
 * methods answer true whenever they return; a failed insert leaves as an exception.
 */
#include "channel/link/OTAPostLog.h"

#include "channel/link/OTAOutboxSender.h"
#include "core/Currency.h"
#include "data/DbState.h"
#include "numbers/IdentityFX.h"
#include "schema/fx/BaseOTAPostDeltaFX.h"
#include "schema/fx/BaseOTAPostHotelAvailNotifFX.h"
#include "schema/fx/BaseOTAPostHotelBookingRuleNotifFX.h"
#include "schema/fx/BaseOTAPostHotelInvAdjustFX.h"
#include "schema/fx/BaseOTAPostHotelInvCountNotifFX.h"
#include "schema/fx/BaseOTAPostHotelRateAmountNotifFX.h"
#include "schema/fx/BaseOTAPostHotelRatePlanNotifFX.h"
#include "schema/fx/BaseOTAPostHotelResNotifFX.h"
#include "schema/fx/BaseOTAPostLoyaltyCertificateRedemptionFX.h"
#include "schema/fx/BaseOTAPostMainFX.h"
#include "schema/fx/BaseOTAPostProfileFX.h"
#include "schema/fx/BaseOTAPostPurchaseItemFX.h"
#include "schema/fx/BaseOTAPostSendStateFX.h"

namespace vendrix {

namespace {

// Inserts one detail row: AFill sets its columns beside the header's key.
template <class TFX, class TFill>
void InsertDetail(TDbState* AState, int AMainIdentity, TFill AFill)
{
    // The key is set before AFill runs, so the callers' lambdas name only their own columns. AFill
    // runs before this function returns, which is why those lambdas may capture their arguments by
    // reference.
    TFX row(AState);
    row.Insert();
    row.Properties().SetFK_OTAPostMainId(AMainIdentity);
    AFill(row.Properties());
    row.ExecSQL();
}

} // namespace

// The texts are copied, but AState and ADelta are kept as bare pointers, so both must outlive the
// Log calls. A list changed after construction is written as it stands at the Log call.
TOTAPostLog::TOTAPostLog(TDbState* AState, const QString& AHotelCode, const QString& AEchoToken,
                         const TOTADeltaList* ADelta)
    : FState(AState), FHotelCode(AHotelCode), FEchoToken(AEchoToken), FDelta(ADelta)
{
}

QString TOTAPostLog::NextEchoToken(TDbState* AState)
{
    // QString::number writes plain digits whatever the locale, so 12345 becomes "12345" without a
    // group separator.
    return QString::number(TIdentityFX::GetNextAutoCreate(idtOTAEchoToken, -1, AState));
}

// Must run before the other inserts of a posting, since they read FMainIdentity. A second Log call
// on the same object writes a new header with the same echo token and hotel code, and MainIdentity
// then answers for the later one.
void TOTAPostLog::InsertMain(TOTARootType ARootType)
{
    TBaseOTAPostMainFX row(FState);
    row.Insert();
    row.Properties().SetDateStamp(QDateTime::currentDateTime());
    row.Properties().SetEchoToken(FEchoToken);
    row.Properties().SetHotelCode(FHotelCode);
    row.Properties().SetRootType(ARootType);
    row.ExecSQL();
    qint64 identity = 0;
    // The id exists only once the insert has run, so it is read after ExecSQL and from the same
    // row object.
    row.GetIdentity(identity);
    FMainIdentity = int(identity);
}

void TOTAPostLog::InsertDeltas()
{
    if (!FDelta)
        return;
    for (const TOTADeltaRec& d : *FDelta) {
        // A fresh row object for each delta, with an ExecSQL of its own: a list of three gives
        // three rows, all with the header's id. If the second fails, the third is not tried.
        TBaseOTAPostDeltaFX row(FState);
        row.Insert();
        TOTAPostDeltaAccess& p = row.Properties();
        p.SetFK_OTAPostMainId(FMainIdentity);
        p.SetFromDate(d.FromDate);
        p.SetToDate(d.ToDate);
        p.SetProductNumber(d.ProductNumber);
        p.SetProductNumberCSV(d.ProductNumberCSV);
        p.SetOnlyTopLevel(d.OnlyTopLevel);
        p.SetOldNonExclusiveStatus(d.OldNonExclusiveStatus);
        p.SetRatePlanId(d.RatePlanId);
        p.SetRatePlanName(d.RatePlanName);
        p.SetInvPerRoomType(d.InvPerRoomType);
        row.ExecSQL();
    }
}

void TOTAPostLog::InsertSendState(TOTARootType ARootType)
{
    // A kind the sender does not deliver keeps its header and other rows but gets neither a
    // delivery row nor a wake-up.
    if (!TOTAOutboxSender::Sends(ARootType))
        return;
    TBaseOTAPostSendStateFX row(FState);
    row.Insert();
    row.Properties().SetFK_OTAPostMainId(FMainIdentity);
    row.Properties().SetState(ossPending);
    row.Properties().SetTries(0);
    // With the present time as its next try, the message is due as soon as it is committed.
    row.Properties().SetNextTryAt(QDateTime::currentDateTime());
    row.ExecSQL();
    // The worker reads through database states of its own, so a wake-up before the commit could
    // find no row yet. The lambda captures nothing, so this object may be gone when it runs.
    FState->AfterCommit([] { TOTAOutboxSender::Wake(); });
}

bool TOTAPostLog::LogAvailNotif(int ASpecificRateLevelId, int ASyncRequestId, bool ASpecified, bool ABatch)
{
    InsertMain(ortOTA_HotelAvailNotifRQ);
    InsertDeltas();
    // The row holds the arguments as given, because the sender makes the call later from the
    // outbox rows. A new argument therefore needs a column and a setter here, or it is lost before
    // delivery.
    InsertDetail<TBaseOTAPostHotelAvailNotifFX>(FState, FMainIdentity, [&](TOTAPostHotelAvailNotifAccess& p) {
        p.SetSpecificRateLevelId(ASpecificRateLevelId);
        p.SetSyncRequestId(ASyncRequestId);
        p.SetSpecified(ASpecified);
        p.SetBatch(ABatch);
    });
    InsertSendState(ortOTA_HotelAvailNotifRQ);
    return true;
}

bool TOTAPostLog::LogBookingRuleNotif(bool AGroup, int ASyncRequestId, bool ABatch)
{
    InsertMain(ortOTA_HotelBookingRuleNotifRQ);
    InsertDeltas();
    InsertDetail<TBaseOTAPostHotelBookingRuleNotifFX>(FState, FMainIdentity,
                                                      [&](TOTAPostHotelBookingRuleNotifAccess& p) {
                                                          p.SetIsGroup(AGroup);
                                                          p.SetSyncRequestId(ASyncRequestId);
                                                          p.SetBatch(ABatch);
                                                      });
    InsertSendState(ortOTA_HotelBookingRuleNotifRQ);
    return true;
}

bool TOTAPostLog::LogInvAdjust(bool AGroup, const QString& AAdjustReason, const QString& APromotionCode,
                               bool AOneRecordPerDay, TOTAGroupAction AGroupAction, bool ABatch)
{
    InsertMain(ortOTA_HotelInvAdjustRQ);
    InsertDeltas();
    // No argument is checked against another: the group action is written whether or not AGroup is
    // set, here and in LogInvCountNotif.
    InsertDetail<TBaseOTAPostHotelInvAdjustFX>(FState, FMainIdentity, [&](TOTAPostHotelInvAdjustAccess& p) {
        p.SetIsGroup(AGroup);
        p.SetAdjustReason(AAdjustReason);
        p.SetPromotionCode(APromotionCode);
        p.SetOneRecordPerDay(AOneRecordPerDay);
        p.SetGroupAction(AGroupAction);
        p.SetBatch(ABatch);
    });
    InsertSendState(ortOTA_HotelInvAdjustRQ);
    return true;
}

bool TOTAPostLog::LogInvCountNotif(int ASpecificRateLevelId, int ASyncRequestId, bool ASpecified, bool AGroup,
                                   TOTAGroupAction AGroupAction, bool ABatch)
{
    InsertMain(ortOTA_HotelInvCountNotifRQ);
    InsertDeltas();
    InsertDetail<TBaseOTAPostHotelInvCountNotifFX>(FState, FMainIdentity, [&](TOTAPostHotelInvCountNotifAccess& p) {
        p.SetSpecificRateLevelId(ASpecificRateLevelId);
        p.SetSyncRequestId(ASyncRequestId);
        p.SetSpecified(ASpecified);
        p.SetIsGroup(AGroup);
        p.SetGroupAction(AGroupAction);
        p.SetBatch(ABatch);
    });
    InsertSendState(ortOTA_HotelInvCountNotifRQ);
    return true;
}

// Takes the same arguments as LogRatePlanNotif and LogBookingRuleNotif; the root type and the
// detail table tell the three postings apart, so the two must match in each method.
bool TOTAPostLog::LogRateAmountNotif(bool AGroup, int ASyncRequestId, bool ABatch)
{
    InsertMain(ortOTA_HotelRateAmountNotifRQ);
    InsertDeltas();
    InsertDetail<TBaseOTAPostHotelRateAmountNotifFX>(FState, FMainIdentity, [&](TOTAPostHotelRateAmountNotifAccess& p) {
        p.SetIsGroup(AGroup);
        p.SetSyncRequestId(ASyncRequestId);
        p.SetBatch(ABatch);
    });
    InsertSendState(ortOTA_HotelRateAmountNotifRQ);
    return true;
}

bool TOTAPostLog::LogRatePlanNotif(bool AGroup, int ASyncRequestId, bool ABatch)
{
    InsertMain(ortOTA_HotelRatePlanNotifRQ);
    InsertDeltas();
    InsertDetail<TBaseOTAPostHotelRatePlanNotifFX>(FState, FMainIdentity, [&](TOTAPostHotelRatePlanNotifAccess& p) {
        p.SetIsGroup(AGroup);
        p.SetSyncRequestId(ASyncRequestId);
        p.SetBatch(ABatch);
    });
    InsertSendState(ortOTA_HotelRatePlanNotifRQ);
    return true;
}

bool TOTAPostLog::LogResNotif(int AReferenceNumber, int AGuestNumber, TOTAChannelResAction AAction,
                              const QDateTime& ACancelDateTime, const QDateTime& AFromDate, int ACancellationNumber,
                              bool ABatch)
{
    InsertMain(ortOTA_HotelResNotifRQ);
    InsertDeltas();
    InsertDetail<TBaseOTAPostHotelResNotifFX>(FState, FMainIdentity, [&](TOTAPostHotelResNotifAccess& p) {
        p.SetReferenceNumber(AReferenceNumber);
        p.SetGuestNumber(AGuestNumber);
        // The action is stored as its number, so the values of TOTAChannelResAction must stay as
        // they are while rows written with them are still to be read.
        p.SetAction(int(AAction));
        p.SetCancelDateTime(ACancelDateTime);
        p.SetFromDate(AFromDate);
        p.SetCancellationNumber(ACancellationNumber);
        p.SetBatch(ABatch);
    });
    InsertSendState(ortOTA_HotelResNotifRQ);
    return true;
}

bool TOTAPostLog::LogProfileModify(int ACustomerNumber, const QString& AOldMailAddress, bool ABatch, bool ACreate)
{
    InsertMain(ortOTA_ProfileModifyRQ);
    InsertDeltas();
    InsertDetail<TBaseOTAPostProfileFX>(FState, FMainIdentity, [&](TOTAPostProfileAccess& p) {
        p.SetCustomerNumber(ACustomerNumber);
        p.SetOldMailAddress(AOldMailAddress);
        p.SetIsCreate(ACreate);
        p.SetBatch(ABatch);
    });
    InsertSendState(ortOTA_ProfileModifyRQ);
    return true;
}

bool TOTAPostLog::LogLoyaltyCertificateRedemption(bool AGetBalance, int ABonusPointAmount, const TCurrency& AAmount,
                                                  const QString& AEmail, const QString& ACardNumber)
{
    // InsertDeltas is left out here and in LogPurchaseItem, so a list given to the constructor is
    // ignored.
    InsertMain(ortOTA_LoyaltyCertificateRedemptionRQ);
    InsertDetail<TBaseOTAPostLoyaltyCertificateRedemptionFX>(FState, FMainIdentity,
                                                             [&](TOTAPostLoyaltyCertificateRedemptionAccess& p) {
                                                                 p.SetGetBalance(AGetBalance);
                                                                 p.SetBonusPointAmount(ABonusPointAmount);
                                                                 p.SetAmount(AAmount);
                                                                 p.SetEmail(AEmail);
                                                                 p.SetCardNumber(ACardNumber);
                                                             });
    InsertSendState(ortOTA_LoyaltyCertificateRedemptionRQ);
    return true;
}

bool TOTAPostLog::LogSummerHousePortal(TOTASummerHousePortalAction AAction)
{
    // With no detail row, the root type is the one place where the action is kept. It is worked
    // out once, so the header and the test in InsertSendState use the same kind.
    const TOTARootType root = SummerHousePortalRootType(AAction);
    InsertMain(root);
    InsertDeltas();
    InsertSendState(root);
    return true;
}

bool TOTAPostLog::LogPurchaseItem(int AFolioType, int AFolioNumber, int APkInvoice, int AAdressNumber, bool ABatch)
{
    InsertMain(ortOTA_PurchaseItemRQ);
    InsertDetail<TBaseOTAPostPurchaseItemFX>(FState, FMainIdentity, [&](TOTAPostPurchaseItemAccess& p) {
        p.SetFolioType(AFolioType);
        p.SetFolioNumber(AFolioNumber);
        p.SetPkInvoice(APkInvoice);
        p.SetAddressNumber(AAdressNumber);
        p.SetBatch(ABatch);
    });
    InsertSendState(ortOTA_PurchaseItemRQ);
    return true;
}

} // namespace vendrix
