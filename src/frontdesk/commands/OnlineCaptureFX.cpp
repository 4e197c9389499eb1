#include "frontdesk/commands/OnlineCaptureFX.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kPaymentId = QStringLiteral(
    "/*TOnlineCaptureFX.GetOnlinePaymentID*/SELECT P.OnlinePaymentId FROM ReservationOnlinePaymentXtab X"
    " INNER JOIN OnlinePayment P ON P.Id = X.FK_OnlinePaymentId"
    " WHERE X.FK_ReferenceNumber = :AReferenceNumber AND X.FK_GuestNumber = :AGuestNumber"
    " AND COALESCE(P.OnlinePaymentId, '') <> '' ORDER BY P.Id");
const QString kFind = QStringLiteral(
    "/*TOnlineCaptureFX.RecordCapture*/SELECT MIN(Id) FROM OnlinePayment"
    " WHERE COALESCE(OnlinePaymentId, '') = :APaymentId AND COALESCE(OnlineTransactionId, '') = :ATransactionId");
const QString kInsert = QStringLiteral(
    "/*TOnlineCaptureFX.RecordCapture*/INSERT INTO OnlinePayment (OnlinePaymentId, OnlineTransactionId)"
    " VALUES (:APaymentId, :ATransactionId)");
const QString kLinked = QStringLiteral(
    "/*TOnlineCaptureFX.RecordCapture*/SELECT COUNT(*) FROM ReservationOnlinePaymentXtab"
    " WHERE FK_ReferenceNumber = :AReferenceNumber AND FK_GuestNumber = :AGuestNumber AND FK_OnlinePaymentId = :AId");
const QString kLink = QStringLiteral(
    "/*TOnlineCaptureFX.RecordCapture*/INSERT INTO ReservationOnlinePaymentXtab (FK_ReferenceNumber, FK_GuestNumber,"
    " FK_OnlinePaymentId) VALUES (:AReferenceNumber, :AGuestNumber, :AId)");

QVariant First(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? QVariant() : q.FieldValue(0);
}

void Run(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.ExecSQL();
}

} // namespace

QString TOnlineCaptureFX::GetOnlinePaymentID(int AReferenceNumber, int AGuestNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("AReferenceNumber"), AReferenceNumber);
    params.Set(QStringLiteral("AGuestNumber"), AGuestNumber);
    return First(TXState::GetDefaultState(), kPaymentId, params).toString();
}

int TOnlineCaptureFX::RecordCapture(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QString& APaymentId,
                                    const QString& ATransactionId)
{
    TSqlParams ids;
    ids.Set(QStringLiteral("APaymentId"), APaymentId);
    ids.Set(QStringLiteral("ATransactionId"), ATransactionId);
    int id = First(AState, kFind, ids).toInt();
    if (id < 1) {
        Run(AState, kInsert, ids);
        id = First(AState, kFind, ids).toInt();
    }
    TSqlParams link;
    link.Set(QStringLiteral("AReferenceNumber"), AReferenceNumber);
    link.Set(QStringLiteral("AGuestNumber"), AGuestNumber);
    link.Set(QStringLiteral("AId"), id);
    if (First(AState, kLinked, link).toInt() == 0)
        Run(AState, kLink, link);
    return id;
}

} // namespace vendrix
