/*
 * Sums a customer's hand-given points through the row class's query and writes a gift as one
 * committed row; the sum asks for the hotel number, the write for the hotel customer number.
 */
#include "gift/BonusPointsManualMX.h"

#include "gift/BonusPointsManualFX.h"

#include "data/XState.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

TCurrency TBonusPointsManualMX::Saldo(int ACustomerNumber, int AHotelNumber)
{
    // A setting without a valid date becomes an empty string, which makes the sum count every row.
    const QDate expiry = THotelSetupTX::SettingDateTimeYYYYMMDD(hsBonusPointsExpiredDate, 0);
    return TBonusPointsManualFX::GetManualBonusPoints(
        ACustomerNumber, AHotelNumber, expiry.isValid() ? expiry.toString(QStringLiteral("yyyyMMdd")) : QString());
}

bool TBonusPointsManualMX::Add(int ACustomerNumber, int AHotelCustomerNumber, TCurrency APoints, const QString& AText)
{
    if (APoints.Units() == 0)
        return false;
    TXStateGuard unit(QStringLiteral("TKunde.btnSetInitBonusPointsClick"));
    TBonusPointsManualFX row(unit.State());
    row.Insert();
    row.Properties().SetCustomerNumber(ACustomerNumber);
    row.Properties().SetDateStamp(QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()));
    row.Properties().SetHotelCustomerNumber(AHotelCustomerNumber);
    row.Properties().SetBonusPoints(APoints);
    // A text of 60 characters keeps its first 50.
    row.Properties().SetText(AText.left(50));
    row.ExecSQL();
    unit.Commit();
    return true;
}

} // namespace vendrix
