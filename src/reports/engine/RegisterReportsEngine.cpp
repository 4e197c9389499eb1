#include "reports/engine/RegisterReportsEngine.h"

#include "reports/engine/ReportFunctions.h"
#include "reports/engine/ReportPrinting.h"
#include "session/output/OutputRuleBaseMX.h"

namespace vendrix {

void RegisterReportsEngine()
{
    RegisterReportFunctions();
    TOutputRuleBaseMX::SetPrinterTrayList(&TDmReportCommon::DoUpdatePrinterTrays);
}

} // namespace vendrix
