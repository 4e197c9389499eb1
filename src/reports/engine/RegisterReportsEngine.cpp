/*
 * Connects the report engine to the program: layout functions, the source of the printer trays,
 * and the handler that reloads report texts.
 */
#include "reports/engine/RegisterReportsEngine.h"

#include "core/Translation.h"
#include "reports/engine/ReportFunctions.h"
#include "reports/engine/ReportPrinting.h"
#include "reports/engine/VendrixReport.h"
#include "session/output/OutputRuleBaseMX.h"

namespace vendrix {

namespace {

// The built-in reports' texts after a language switch.
class TVendrixReportRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { GetVendrixReportModule().ReloadTexts(); }
};

} // namespace

void RegisterReportsEngine()
{
    RegisterReportFunctions();
    TOutputRuleBaseMX::SetPrinterTrayList(&TDmReportCommon::DoUpdatePrinterTrays);
    // The static runs its initialiser once, so calling the routine again adds no second handler.
    static const bool handlerAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TVendrixReportRAH>());
        return true;
    }();
    Q_UNUSED(handlerAdded);
}

} // namespace vendrix
