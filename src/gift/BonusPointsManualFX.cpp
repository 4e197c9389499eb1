#include "gift/BonusPointsManualFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// A row counts from the first day after the expiry date; without a date every row.
const QString kManualSum = QStringLiteral(
    "/*TBonusPointsManualFX.GetManualBonusPoints*/SELECT COALESCE(SUM(B.BonusPoints), 0) FROM BonusPointsManual B"
    " INNER JOIN Customer H ON H.CustomerNumber = B.HotelCustomerNumber AND H.HotelNumber = :HotelNumber"
    " WHERE B.CustomerNumber = :CustomerNumber AND (:AllDays = 1 OR B.DateStamp >= :FirstDay)");

} // namespace

TBonusPointsManualFX::TBonusPointsManualFX(TDbState* AState)
    : TBaseBonusPointsManualFX(AState, QStringLiteral("TBonusPointsManualFX"))
{
}

QDate TBonusPointsManualFX::FirstCountedDay(const QString& AExpireDate)
{
    const QDate expiry = QDate::fromString(AExpireDate.trimmed(), QStringLiteral("yyyyMMdd"));
    return expiry.isValid() ? expiry.addDays(1) : QDate();
}

TCurrency TBonusPointsManualFX::GetManualBonusPoints(int ACustomerNumber, int AHotelNumber, const QString& AExpireDate,
                                                     TDbState* AState)
{
    TDbState* state = AState ? AState : TXState::GetDefaultState();
    const QDate first = FirstCountedDay(AExpireDate);
    TBaseQuery q(state);
    q.SetCommand(kManualSum);
    q.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("AllDays"), first.isValid() ? 0 : 1);
    q.CommandParams().Set(QStringLiteral("FirstDay"),
                          state->Dialect().DateParam(first.isValid() ? first : QDate(1900, 1, 1)));
    q.Open();
    return q.Eof() ? TCurrency() : TCurrency::FromDouble(q.FieldValue(0).toDouble());
}

} // namespace vendrix
