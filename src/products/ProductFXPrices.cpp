#include "products/ProductFX.h"

#include "data/sets/StoredProc.h"

#include <QDateTime>

namespace vendrix {

namespace {

// The product a price is asked for, 0 when none is priced: the record's product,
// or the current row's for 0 and below; none for a room type below 0 or a room
// type without persons.
int PricedProduct(TProductFX& AProducts, const TProductCalcPriceRecord& ARecord)
{
    int product = ARecord.ExternalProductNumber;
    if (product == -1)
        return 0;
    if (product <= 0) {
        if (!AProducts.ActiveDataset().Active())
            return 0;
        product = AProducts.Properties().ProductNumber();
        if (product <= 0)
            return 0;
    }
    const qint64 persons = qint64(ARecord.AdultPax) + ARecord.Child1Pax + ARecord.Child2PAX;
    if (ARecord.RoomTypeNumber < 0 || (ARecord.RoomTypeNumber > 0 && persons <= 0))
        return 0;
    return product;
}

QDateTime Midnight(const QDate& ADate)
{
    return QDateTime(ADate, QTime(0, 0));
}

} // namespace

TProductFX::~TProductFX() = default;

void TProductFX::CalculatePricesDay(const TProductCalcPriceRecord& AProductCalcPriceRecord, TCurrency& ADayPrice)
{
    ADayPrice = TCurrency();
    const TProductCalcPriceRecord& r = AProductCalcPriceRecord;
    const int product = PricedProduct(*this, r);
    if (product <= 0)
        return;
    if (!FDayPriceProc)
        FDayPriceProc = std::make_unique<TExtStoredProc>(QStringLiteral("ProductPricesDay"));
    TExtStoredProc& proc = *FDayPriceProc;
    proc.ParamByName(QStringLiteral("OldProductNumber")).Value = product;
    proc.ParamByName(QStringLiteral("ArrivalDate")).Value = Midnight(r.ArrivalDate);
    proc.ParamByName(QStringLiteral("DepartureDate")).Value = Midnight(r.DepartureDate);
    proc.ParamByName(QStringLiteral("PriceDate")).Value = Midnight(r.PriceDate);
    proc.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = r.RoomTypeNumber;
    proc.ParamByName(QStringLiteral("NumberOfRooms")).Value = r.NumberOfRooms;
    proc.ParamByName(QStringLiteral("AdultPax")).Value = r.AdultPax;
    proc.ParamByName(QStringLiteral("Child1Pax")).Value = r.Child1Pax;
    proc.ParamByName(QStringLiteral("Child2Pax")).Value = r.Child2PAX;
    proc.ParamByName(QStringLiteral("AGetPackage")).Value = false;
    proc.ExecProc();
    const bool leftOut = (r.ExcludeAddonType == 0 && r.PriceDate == r.ArrivalDate)
                         || (r.ExcludeAddonType == 1 && r.PriceDate > r.ArrivalDate && r.PriceDate < r.DepartureDate)
                         || (r.ExcludeAddonType == 2 && r.PriceDate == r.DepartureDate);
    ADayPrice = proc.GetParamAsCurrency(QStringLiteral("CalcPriceDay"));
    if (!leftOut)
        ADayPrice = ADayPrice + proc.GetParamAsCurrency(QStringLiteral("Addon"));
}

} // namespace vendrix
