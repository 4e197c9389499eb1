#pragma once
// What the "Charge product" window asks the database: the packets a product
// carries on a day, the ware and VAT the bookkeeping number names, the post-as
// wares, and whether the posting procedure takes the further packages.

#include "core/Currency.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

namespace vendrix {

class TPostProductFX {
public:
    // The packet of the product for the day of one type (0 arrival, 1 stay, 2
    // departure): the newest link valid that day; 0 when none.
    static int GetPacketNumberByType(int AProductNumber, const QDate& ADay, int APacketType);
    // The procedure GetVatValueAndAccountnumbers: the ware (0 when none) and VAT.
    static void GetVatValueAndAccountnumbers(bool ADayProduct, int AGetVatFromNumber, int ATypeNumber, int& AWareNumber,
                                             TCurrency& AVatValue);
    // The wares (name, number) of the manual hall or room groups, else of the
    // hall or room groups; of the hotel only when AHotelNumber is 0 or more.
    static QList<QPair<QString, int>> PostAsWares(bool ADayProduct, int AHotelNumber);
    // The market segment and point of sale of a reservation guest; 0 and 0 when
    // none.
    static void ReservationSegmentAndPOS(int AReferenceNumber, int AGuestNumber, int& ASegment, int& APointOfSale);
    // Whether the guest still needs the day product's departure charge on the
    // system date (the SQL function NeedDayProductDepartureCharge).
    static bool NeedDayProductDepartureCharge(int AReferenceNumber, int AGuestNumber);
    // The posting procedure takes PackageNumber2 (and PackageNumber3).
    static bool PostProductTakesPackages();
};

} // namespace vendrix
