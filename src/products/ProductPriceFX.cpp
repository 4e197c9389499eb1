#include "products/ProductPriceFX.h"

#include "data/sets/BaseQuery.h"
#include "products/PriceColumns.h"
#include "products/ProductExtendedFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TProductPriceFX::TProductPriceFX(TDbState* AState) : TBaseProductPriceFX(AState, QStringLiteral("TProductPriceFX")) {}

QString TProductPriceFX::ZeroPriceSQL(int AAdults)
{
    return QStringLiteral("/*TProductPriceFX.ZeroPriceInPeriod*/SELECT 1 FROM ProductPrice"
                          " WHERE ProductNumber = :ProductNumber AND RoomtypeNumber = :RoomType"
                          " AND DateStamp >= :FirstDay AND DateStamp < :EndDay AND %1 = 0")
        .arg(PriceColumn(pckPrice, ppkAdult, AAdults));
}

bool TProductPriceFX::ZeroPriceInPeriod(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate,
                                        int ARoomType, int AAdults)
{
    if (AAdults < 1 || AAdults > kMaxPricedPersons)
        return false;
    TBaseQuery zero;
    zero.SetCommand(ZeroPriceSQL(AAdults));
    zero.CommandParams().Set(QStringLiteral("ProductNumber"), AProductNumber);
    zero.CommandParams().Set(QStringLiteral("RoomType"), ARoomType);
    zero.CommandParams().Set(QStringLiteral("FirstDay"), AStartDate.toString(QStringLiteral("yyyyMMdd")));
    zero.CommandParams().Set(QStringLiteral("EndDay"), AEndDate.toString(QStringLiteral("yyyyMMdd")));
    zero.Open();
    return !zero.Eof();
}

bool TProductPriceMX::CheckForZeroPrice(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate,
                                        int ARoomType, int AAdults)
{
    if (!THotelSetupTX::SettingBool(hsNoDaysWithZeroPrice, 0) || TProductExtendedFX::GetAllowZeroPrice(AProductNumber))
        return false;
    return TProductPriceFX::ZeroPriceInPeriod(AProductNumber, AStartDate, AEndDate, ARoomType, AAdults);
}

} // namespace vendrix
