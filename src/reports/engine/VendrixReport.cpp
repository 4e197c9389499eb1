/*
 * Holds the two built-in reports in one lazily made module: the constructor loads their layouts,
 * then names them and gives them their hook and starting variables.
 */
#include "reports/engine/VendrixReport.h"

#include "reports/engine/ReportExpression.h"
#include "reports/engine/ReportTemplates.h"

namespace vendrix {

TdmVendrixReport::TdmVendrixReport()
{
    ReloadTexts();
    FBillSpec.DocumentName = QStringLiteral("pprBillSpec");
    FBillSpec.SetBeforePrintHook(QStringLiteral("BillSpecPricePlace"), BillSpecPricePlace());
    FBillSpec.SetVariable(QStringLiteral("Bill"), 0);
    FBillSpec.SetVariable(QStringLiteral("Title"), QString());
    FCCSlip.DocumentName = QStringLiteral("pprCCSlip");
    SetCCText(QString());
}

TReport::TBeforePrintHook TdmVendrixReport::BillSpecPricePlace()
{
    // The hook captures nothing, so copies of the bill can share it: Content 2 moves a Left of 100
    // to 105, Content 3 leaves it.
    return [](TBeforePrintArgs& AArgs) {
        const int content = AArgs.Context->FieldValue(QString(), QStringLiteral("Content")).toInt();
        if (content == 1 || content == 2)
            AArgs.Left += 5;
    };
}

void TdmVendrixReport::ReloadTexts()
{
    // A layout that is not found leaves its report with the one it had.
    TReportLayout layout;
    if (BuiltInReportLayout(QStringLiteral("pprBillSpec"), layout))
        FBillSpec.SetLayout(layout);
    if (BuiltInReportLayout(QStringLiteral("pprCCSlip"), layout))
        FCCSlip.SetLayout(layout);
}

TdmVendrixReport& GetVendrixReportModule()
{
    static TdmVendrixReport module;
    return module;
}

} // namespace vendrix
