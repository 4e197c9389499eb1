/*
 * Looks up and records online payments with two fixed queries that share one helper, First, which
 * gives the first field of the result or a null variant when no row came back. GetOnlinePaymentID
 * reads through the default state, while RecordCapture searches, inserts and fetches the new
 * number on the state it is given, so its search also sees what the caller's unit has just
 * written. Recording the same pair of ids again returns the existing row instead of adding
 * another.
 */
#include "frontdesk/commands/OnlineCaptureFX.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "schema/fx/BaseOnlinePaymentFX.h"

#include <stdexcept>

namespace vendrix {

namespace {

const QString kPaymentId = QStringLiteral(
    "/*TOnlineCaptureFX.GetOnlinePaymentID*/SELECT P.OnlinePaymentId FROM ReservationOnlinePaymentXtab X"
    " INNER JOIN OnlinePayment P ON P.Id = X.FK_OnlinePaymentId"
    " WHERE X.FK_ReferenceNumber = :AReferenceNumber AND X.FK_GuestNumber = :AGuestNumber"
    " AND COALESCE(P.OnlinePaymentId, '') <> '' ORDER BY P.Id");
// MIN returns one row even when nothing matches, with NULL in it; toInt makes that 0, which
// RecordCapture takes as not found.
const QString kFind = QStringLiteral(
    "/*TOnlineCaptureFX.RecordCapture*/SELECT MIN(Id) FROM OnlinePayment"
    " WHERE COALESCE(OnlinePaymentId, '') = :APaymentId AND COALESCE(OnlineTransactionId, '') = :ATransactionId");
QVariant First(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

} // namespace

QString TOnlineCaptureFX::GetOnlinePaymentID(int AReferenceNumber, int AGuestNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("AReferenceNumber"), AReferenceNumber);
    params.Set(QStringLiteral("AGuestNumber"), AGuestNumber);
    return First(TXState::GetDefaultState(), kPaymentId, params).toString();
}

int TOnlineCaptureFX::RecordCapture(TDbState* AState, const QString& APaymentId, const QString& ATransactionId)
{
    TSqlParams ids;
    ids.Set(QStringLiteral("APaymentId"), APaymentId);
    ids.Set(QStringLiteral("ATransactionId"), ATransactionId);
    const int found = First(AState, kFind, ids).toInt();
    if (found > 0)
        return found;
    TBaseOnlinePaymentFX row(AState, QStringLiteral("TOnlineCaptureFX.RecordCapture"));
    row.Insert();
    row.Properties().SetOnlinePaymentId(APaymentId);
    row.Properties().SetOnlineTransactionId(ATransactionId);
    row.ExecSQL();
    qint64 id = 0;
    // A row without a number could not be linked to by the posting, so this is thrown rather than
    // returned as 0.
    if (!row.GetIdentity(id))
        throw std::runtime_error("the captured payment got no number");
    return static_cast<int>(id);
}

} // namespace vendrix
