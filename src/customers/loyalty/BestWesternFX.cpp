/*
 * Keeps the local loyalty rows: one static method reads a row's tier by id, the other inserts or
 * updates a row through a short-lived object on the caller's state and returns its id.
 */
#include "customers/loyalty/BestWesternFX.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kTier = QStringLiteral(
    "/*TBestWesternFX.GetBWRTier*/SELECT BWR_Tier FROM BestWestern WHERE BWR_ID = :pBWRID");

} // namespace

TBestWesternFX::TBestWesternFX(TDbState* AState) : TBaseBestWesternFX(AState, QStringLiteral("TBestWesternFX")) {}

QString TBestWesternFX::GetBWRTier(int ABWRID)
{
    TBaseQuery q;
    q.SetCommand(kTier);
    q.CommandParams().Set(QStringLiteral("pBWRID"), ABWRID);
    q.Open();
    // A missing row and a null tier both come back as an empty string, so the caller cannot tell
    // them apart.
    return q.IsEmpty() || q.FieldValue(0).isNull() ? QString() : q.FieldValue(0).toString();
}

int TBestWesternFX::StoreCustLoyalty(TDbState* AState, int AID, const QString& AProgramID, const QString& AMemberShipID,
                                     const QString& ALoyalLevel, const QString& ACompanyNameCode)
{
    const QDateTime now = QDateTime::currentDateTime();
    TBestWesternFX q(AState);
    // Only a negative id makes a new row; 0 is taken as the id of an existing one.
    if (AID < 0) {
        q.Insert();
        q.Properties().SetBWR_CreationDate(now);
        q.Properties().SetBWR_Status(0);
        q.Properties().SetBWR_Points(0);
    } else {
        q.Properties().SetBWR_ID(AID);
        q.Edit();
    }
    q.Properties().SetBWR_UpdateDate(now);
    q.Properties().SetBWR_Program(AProgramID);
    // The comparison ignores case, so "gcci" also becomes "BASE"; other levels are stored exactly
    // as given.
    q.Properties().SetBWR_Tier(ALoyalLevel.toUpper() == QLatin1String("GCCI") ? QStringLiteral("BASE") : ALoyalLevel);
    if (!AMemberShipID.isEmpty())
        q.Properties().SetBWR_CustomerID(AMemberShipID);
    // A company code wins over a membership number.
    if (!ACompanyNameCode.isEmpty())
        q.Properties().SetBWR_CustomerID(ACompanyNameCode);
    q.ExecSQL();
    if (AID >= 0)
        return AID;
    // The new id is known only after ExecSQL and is asked of the same object. Without a positive
    // one the method throws, so no caller gets an unusable id to link to.
    qint64 identity = 0;
    if (!q.GetIdentity(identity) || identity <= 0)
        throw EOrvantaException(QStringLiteral("TBestWesternFX"), QStringLiteral("StoreCustLoyalty"),
                                QStringLiteral("TBestWestern.StorecustLoyalty GetIdentity failed!"));
    return int(identity);
}

} // namespace vendrix
