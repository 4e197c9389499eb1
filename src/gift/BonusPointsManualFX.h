#pragma once
// Bonus points staff give a customer by hand, outside any sale (BonusPointsManual):
// one row per gift, negative points take points away. The sum of a customer's rows
// given at one hotel and not yet expired is what the customer card shows as the
// customer's manual points.

#include "schema/fx/BaseBonusPointsManualFX.h"

#include "core/Currency.h"

#include <QDate>
#include <QString>

namespace vendrix {

class TBonusPointsManualFX : public TBaseBonusPointsManualFX {
public:
    explicit TBonusPointsManualFX(TDbState* AState = nullptr);

    // The sum of the customer's points given at the hotel of AHotelNumber (the
    // Customer row of the hotel customer number carries that hotel number) on a day
    // after AExpireDate ('yyyymmdd'; an empty or unreadable date counts every row); 0
    // when there are none.
    static TCurrency GetManualBonusPoints(int ACustomerNumber, int AHotelNumber, const QString& AExpireDate,
                                          TDbState* AState = nullptr);
    // The first day whose points still count after an expiry date written 'yyyymmdd';
    // invalid when the text holds no date.
    static QDate FirstCountedDay(const QString& AExpireDate);

    // The bonus points report's rows (procedures/BonusPointReport.h): report type 1
    // (the only one), the customers and hotel customers as number lists (empty: no
    // condition), the period (both dates invalid: all time), the order field, only
    // the lines of wares with points of their own, and the rows on or before the
    // expiry day hsBonusPointsExpiredDate too. The caller opens the query.
    void SelectBonusReport(int AReportType, const QString& ACustomerNumberCSV, const QDate& ABeginDate,
                           const QDate& AEndDate, const QString& AOrderField, const QString& AHotelCustomerNumberCSV,
                           bool AManualWaresOnly, bool AIncludeExpired);
};

} // namespace vendrix
