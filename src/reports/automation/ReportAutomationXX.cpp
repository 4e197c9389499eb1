/*
 * Holds the chosen hotel and work-list flag, reads the automation list with them through FMX, and
 * passes apply and validate requests on only while editable.
 */
#include "reports/automation/ReportAutomationXX.h"

namespace vendrix {

TReportAutomationXX::TReportAutomationXX()
    : TBaseXX(false, QStringLiteral("TReportAutomationXX")), FMX(std::make_unique<TReportAutomationMX>(State()))
{
}

TReportAutomationXX::~TReportAutomationXX() = default;

bool TReportAutomationXX::LoadData(int AHotelCustomerNumber, bool AOnlyWorkList)
{
    HotelCustomerNumber = AHotelCustomerNumber;
    OnlyWorklist = AOnlyWorkList;
    return RefreshData();
}

bool TReportAutomationXX::RefreshData()
{
    try {
        return FMX->RefreshData(State(), RepAutSet, HotelCustomerNumber, OnlyWorklist);
    } catch (...) {
        // A failed read turns editing off, so that ApplyData and ValidateData refuse to work on
        // it; the exception still reaches the caller.
        SetEditable(false);
        throw;
    }
}

bool TReportAutomationXX::ApplyData()
{
    return Editable() && FMX->ApplyData();
}

bool TReportAutomationXX::ValidateData()
{
    return Editable() && FMX->ValidateData();
}

void TReportAutomationXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    TBaseXX::SetHandleInvalidData(AValue);
    FMX->HandleInvalidData = std::move(AValue);
}

} // namespace vendrix
