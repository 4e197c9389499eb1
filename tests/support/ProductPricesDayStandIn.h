#pragma once
// A test's own body of the pricing procedure ProductPricesDay, with the
// parameters the rate products declare, in place of theirs until it is removed.

#include "data/sets/StoredProc.h"

namespace vendrix {

inline void RegisterProductPricesDay(TStoredProcFunction ABody)
{
    const auto in = [](const char* AName, TFieldType AType) {
        return TProcParam{QLatin1String(AName), AType, ptInput, 0};
    };
    TStoredProcRegistry::Register(
        QStringLiteral("ProductPricesDay"),
        {in("ArrivalDate", ftDateTime), in("DepartureDate", ftDateTime), in("NumberOfRooms", ftInteger),
         in("OldProductNumber", ftInteger), in("AdultPax", ftInteger), in("Child1Pax", ftInteger),
         in("Child2Pax", ftInteger), in("PriceDate", ftDateTime), in("OldRoomTypeNumber", ftInteger),
         in("AGetPackage", ftBoolean), TProcParam{QStringLiteral("Addon"), ftCurrency, ptOutput, 0},
         TProcParam{QStringLiteral("CalcPriceDay"), ftCurrency, ptOutput, 0}},
        ABody, true);
}

} // namespace vendrix
