#pragma once
// The controller of the automation list: the manager's list and log on the
// controller's state, for the report types of RepAutSet, one hotel (all for 0 or
// below) and optionally the work list only. The list is read-only here; the
// set-up and the run change automations in units of work of their own.

#include "data/framework/BaseXX.h"
#include "reports/automation/ReportAutomationMX.h"

#include <memory>

namespace vendrix {

class TReportAutomationXX : public TBaseXX {
public:
    TReportAutomationXX();
    ~TReportAutomationXX() override;
    QString ClassName() const override { return QStringLiteral("TReportAutomationXX"); }

    TReportAutomationMX* MX() const { return FMX.get(); }
    TReportAutomationReportTypeSet RepAutSet;
    int HotelCustomerNumber = 0;
    bool OnlyWorklist = false;

    // Stores the hotel and the work-list flag and reads the list.
    bool LoadData(int AHotelCustomerNumber, bool AOnlyWorkList);
    bool RefreshData() override;
    bool ApplyData() override;
    bool ValidateData() override;
    bool GetModified() override { return Editable() && FMX->Modified(); }
    void DiscardData() override {}
    void SetHandleInvalidData(THandleInvalidData AValue) override;

private:
    std::unique_ptr<TReportAutomationMX> FMX;
};

} // namespace vendrix
