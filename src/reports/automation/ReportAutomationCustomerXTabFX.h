#pragma once
// The hotels an automation covers, one row per hotel by the hotel's customer number.

#include "schema/fx/BaseReportAutomationCustomerXTabFX.h"

#include <QList>

namespace vendrix {

class TReportAutomationCustomerXTabFX : public TBaseReportAutomationCustomerXTabFX {
public:
    explicit TReportAutomationCustomerXTabFX(
        TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TReportAutomationCustomerXTabFX"));

    static bool Exists(TDbState* AState, int AReportAutomationId, int ACustomerNumber);
    // The linked customer numbers joined with ",", in customer number order; empty
    // when there are none.
    static QString GetHotelCustomerNumberCSV(TDbState* AState, int AReportAutomationId);
    static QList<int> HotelCustomerNumbers(TDbState* AState, int AReportAutomationId);
    static void Insert(TDbState* AState, int AReportAutomationId, int ACustomerNumber);
    static void Delete(TDbState* AState, int AReportAutomationId, int ACustomerNumber);
    static void DeleteForAutomation(TDbState* AState, int AReportAutomationId);
};

} // namespace vendrix
