#pragma once
// A Z report of a hotel's day stored as the report window stores it: the grand
// totals brought up to the day, then in one unit of work the report's number
// drawn from its series and every box's eventReport stored with it.

#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/CashBoxComponent.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "reports/CashBoxEventReport.h"

#include <stdexcept>

namespace vendrix {

inline int StoreZ(const QDate& ADay, int AHotelNumber, int AHotelCustomerNumber)
{
    TCashBoxMX::UpdateGrandTotals(ADay);
    TCashBoxComponent figures;
    figures.HotelNumber = AHotelNumber;
    figures.SetHotelCustomerNumber(AHotelCustomerNumber);
    figures.FromDate = ADay;
    figures.Fill();
    TXStateGuard work(QStringLiteral("ZStore"));
    const int number = TIdentityFX::GetNextAutoCreate(idtCashBoxReportPrint, AHotelCustomerNumber, work.State());
    QString error;
    if (!TCashBoxEventReport::Store(figures, work.State(), number, QDateTime(ADay, QTime(23, 0)), cbrtZReport, error))
        throw std::runtime_error(error.toStdString());
    work.Commit();
    return number;
}

} // namespace vendrix
