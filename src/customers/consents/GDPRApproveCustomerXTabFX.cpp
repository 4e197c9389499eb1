/*
 * Keeps a customer's latest consent and latest rejection of an approval in one row, and decides
 * from two sequence numbers which of them stands. Save writes the row, lets StampSequence number
 * the answer and then adds a log entry, each in this query's state, so the caller commits or drops
 * them together. IsConsented looks at one approval and ActiveConsentExists counts over several
 * kinds, yet both use the same comparison, once in C++ and once in SQL. A change to that rule has
 * to reach Consented, SelectActiveConsent and the CASE expressions in the approvals' own queries.
 */
#include "customers/consents/GDPRApproveCustomerXTabFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "customers/log/UniversalLogMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TGDPRApproveCustomerXTabFX");

// Consented: the consent came after the rejection. The order is the row's own
// sequence, not the clock: a consent and a rejection in one millisecond (or on
// workstations whose clocks differ) still have one order.
bool Consented(const QVariant& AApprove, const QVariant& AReject)
{
    // NULL is tested before the numbers are compared, because a missing rejection must not count
    // against a consent. Consent 1 with no rejection gives true, 3 against 2 gives true, 1 against
    // 2 gives false, and a missing consent gives false whatever the rejection holds.
    return !AApprove.isNull() && (AReject.isNull() || AApprove.toLongLong() > AReject.toLongLong());
}

} // namespace

TGDPRApproveCustomerXTabFX::TGDPRApproveCustomerXTabFX(TDbState* AState)
    : TBaseGDPRApproveCustomerXTabFX(AState, kClass)
{
}

// Turns the kind into one approval, the first by Id, and then looks for the customer's row of it.
// A consent to a later approval of the same kind does not count here, while ActiveConsentExists
// would count it if that approval is enabled.
bool TGDPRApproveCustomerXTabFX::IsConsented(TDbState* AState, int ACustomerNumber, TGDPRApproveType AGDPRApproveType)
{
    const int approval = TGDPRApproveFX::FirstApprovalOfType(AGDPRApproveType, AState);
    // 0 stands for no approval of this kind, which is answered as not consented without searching
    // for a row.
    if (approval == 0)
        return false;
    TGDPRApproveCustomerXTabFX q(AState);
    q.Properties().SetFK_CustomerNumber(ACustomerNumber);
    q.Properties().SetFK_GDPRApproveId(approval);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Finding a row is not enough, since a customer who has only rejected has one too.
    const TDataSet& row = q.ActiveDataset();
    return Consented(row.FieldByName(QStringLiteral("ApproveSequence")),
                     row.FieldByName(QStringLiteral("RejectSequence")));
}

bool TGDPRApproveCustomerXTabFX::NewsLetterConsented(TDbState* AState, int ACustomerNumber)
{
    return IsConsented(AState, ACustomerNumber, TGDPRatNewsLetter);
}

// Puts together a count of the customer's standing consents to enabled approvals; the caller opens
// it and reads the single number.
void TGDPRApproveCustomerXTabFX::SelectActiveConsent(int ACustomerNumber, const TGDPRApproveTypeSet& AGDPRApproveTypes)
{
    QStringList kinds;
    // Kinds outside the two bounds of this loop are not collected. A set holding only such a kind
    // would leave the list empty and so match consents of any kind, so the bounds must follow the
    // enumeration.
    for (int kind = TGDPRatUnknown; kind <= TGDPRpubQ; ++kind)
        if (AGDPRApproveTypes.Contains(static_cast<TGDPRApproveType>(kind)))
            kinds << QString::number(kind);
    SetSelectMode({smCustom});
    SelectSQL().Add(QStringLiteral(
        "/*TGDPRApproveCustomerXTabFX.SelectActiveConsent*/SELECT COUNT(*) FROM GDPRApproveCustomerXTab "
        "JOIN GDPRApprove ON GDPRApprove.Id = GDPRApproveCustomerXTab.FK_GDPRApproveId AND GDPRApprove.ENABLE = 1 "
        "AND GDPRApproveCustomerXTab.FK_CustomerNumber = :pCustomerNumber"));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    // This text continues the ON condition of the join, so it has to be added before any other
    // clause; kinds 1 and 3 give "IN (1,3)". An empty set leaves the condition out, as an empty IN
    // list is not valid SQL.
    if (!kinds.isEmpty())
        SelectSQL().Add(QStringLiteral("AND GDPRApprove.GDPRApprovalType IN (%1)").arg(kinds.join(QLatin1Char(','))));
    // Active: a consent that came after any rejection, the same rule as
    // IsConsented.
    WhereSQL().Add(QStringLiteral("WHERE GDPRApproveCustomerXTab.ApproveSequence IS NOT NULL AND "
                                  "(GDPRApproveCustomerXTab.RejectSequence IS NULL OR "
                                  "GDPRApproveCustomerXTab.ApproveSequence > GDPRApproveCustomerXTab.RejectSequence)"));
}

bool TGDPRApproveCustomerXTabFX::ActiveConsentExists(int ACustomerNumber, const TGDPRApproveTypeSet& AGDPRApproveTypes)
{
    TGDPRApproveCustomerXTabFX q;
    q.SelectActiveConsent(ACustomerNumber, AGDPRApproveTypes);
    q.Open();
    // COUNT(*) returns a row even when nothing matches, so the number decides and not the presence
    // of a row.
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0;
}

// Empties user, date and sequence together, so that no half rejection remains. Without a matching
// row the statement changes nothing.
void TGDPRApproveCustomerXTabFX::ClearRejection(TDbState* AState, int AGDPRApproveID, int ACustomerNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TGDPRApproveCustomerXTabFX.ClearRejection*/UPDATE GDPRApproveCustomerXTab "
                                "SET FK_UserIdNumberReject = NULL, DateReject = NULL, RejectSequence = NULL "
                                "WHERE FK_GDPRApproveId = :pApproveId AND FK_CustomerNumber = :pCustomerNumber"));
    q.CommandParams().Set(QStringLiteral("pApproveId"), AGDPRApproveID);
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.ExecSQL();
}

// Expects the row to exist already, because an UPDATE cannot create it. A missing number counts as
// 0: a first answer gets 1, and a rejection after consent 1 gets 2.
void TGDPRApproveCustomerXTabFX::StampSequence(TDbState* AState, int AGDPRApproveID, int ACustomerNumber, bool AApprove)
{
    // One statement: the answer's number is one more than the row's latest,
    // whoever else writes the row at the same time.
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TGDPRApproveCustomerXTabFX.StampSequence*/UPDATE GDPRApproveCustomerXTab SET %1 = "
                                "(CASE WHEN COALESCE(ApproveSequence, 0) > COALESCE(RejectSequence, 0) "
                                "THEN COALESCE(ApproveSequence, 0) ELSE COALESCE(RejectSequence, 0) END) + 1 "
                                "WHERE FK_GDPRApproveId = :pApproveId AND FK_CustomerNumber = :pCustomerNumber")
                     .arg(AApprove ? QStringLiteral("ApproveSequence") : QStringLiteral("RejectSequence")));
    q.CommandParams().Set(QStringLiteral("pApproveId"), AGDPRApproveID);
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.ExecSQL();
}

// Touches only rows that have neither number. A consent dated after the rejection gets 2 and the
// rejection 1, equal dates give consent 1 and rejection 2, and a single answer gets 1. A row with
// no dates keeps both numbers NULL.
int TGDPRApproveCustomerXTabFX::NumberStoredAnswers(TDbState& AState)
{
    // Rows written before the sequence: their dates give the order; a consent and
    // a rejection of the same time count as rejected, as they always did.
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*TGDPRApproveCustomerXTabFX.NumberStoredAnswers*/UPDATE GDPRApproveCustomerXTab SET "
                                "ApproveSequence = CASE WHEN DateApprove IS NULL THEN NULL "
                                "WHEN DateReject IS NOT NULL AND DateApprove > DateReject THEN 2 ELSE 1 END, "
                                "RejectSequence = CASE WHEN DateReject IS NULL THEN NULL "
                                "WHEN DateApprove IS NOT NULL AND DateApprove <= DateReject THEN 2 ELSE 1 END "
                                "WHERE ApproveSequence IS NULL AND RejectSequence IS NULL"));
    return q.ExecSQL();
}

// Fills in user and time for the full Save. With nobody signed in the answer is stored with user 0
// and an empty name in the log.
void TGDPRApproveCustomerXTabFX::Save(int AGDPRApproveID, int ACustomerNumber, bool AValue, const QString& AGDPRText)
{
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login && login->SignedIn();
    Save(AGDPRApproveID, ACustomerNumber, AValue, AGDPRText, signedIn ? login->UserIDNumber() : 0,
         signedIn ? login->UserName() : QString(), QDateTime::currentDateTime());
}

void TGDPRApproveCustomerXTabFX::Save(int AGDPRApproveID, int ACustomerNumber, bool AValue, const QString& AGDPRText,
                                      int AUserIdNumber, const QString& AUserName, const QDateTime& AWhen)
{
    const int user = AUserIdNumber;
    const QString& userName = AUserName;
    const QDateTime& now = AWhen;

    TGDPRApproveCustomerXTabFX row(State());
    row.Properties().SetFK_CustomerNumber(ACustomerNumber);
    row.Properties().SetFK_GDPRApproveId(AGDPRApproveID);
    row.Open();
    // Must be read before Reset, as the same object is used again for the write. That is also why
    // both branches below set the two keys anew.
    const bool exists = !row.IsEmpty();
    row.Reset();
    if (!exists) {
        row.Insert();
        row.Properties().SetFK_CustomerNumber(ACustomerNumber);
        row.Properties().SetFK_GDPRApproveId(AGDPRApproveID);
        // The user who recorded the first answer; a first rejection has no
        // consent date, so it never counts as a consent.
        row.Properties().SetFK_UserIdNumberApprove(user);
        if (AValue) {
            row.Properties().SetDateApprove(now);
        } else {
            row.Properties().SetFK_UserIdNumberReject(user);
            row.Properties().SetDateReject(now);
        }
    } else {
        // A new consent wipes the earlier rejection, whereas a rejection leaves the consent's user
        // and date in place, so a rejected row can still show when consent was given.
        if (AValue)
            ClearRejection(State(), AGDPRApproveID, ACustomerNumber);
        // The keys set before Edit pick the row to change; the values set after it are what gets
        // written.
        row.Properties().SetFK_CustomerNumber(ACustomerNumber);
        row.Properties().SetFK_GDPRApproveId(AGDPRApproveID);
        row.Edit();
        if (AValue) {
            row.Properties().SetFK_UserIdNumberApprove(user);
            row.Properties().SetDateApprove(now);
        } else {
            row.Properties().SetFK_UserIdNumberReject(user);
            row.Properties().SetDateReject(now);
        }
    }
    // Has to run before StampSequence, which would otherwise find no row to number on a first
    // answer.
    row.ExecSQL();
    // Consent 1 followed by rejection 2 and a new consent ends with consent 2 and no rejection,
    // because ClearRejection has already removed the old 2.
    StampSequence(State(), AGDPRApproveID, ACustomerNumber, AValue);
    if (AValue)
        TUniversalLogMX::GDPRConsent(State(), userName, ACustomerNumber,
                                     QStringLiteral("GDPR Consent (%1)").arg(AGDPRText));
    else
        TUniversalLogMX::GDPRRejection(State(), userName, ACustomerNumber,
                                       QStringLiteral("GDPR Rejection (%1)").arg(AGDPRText));
}

} // namespace vendrix
