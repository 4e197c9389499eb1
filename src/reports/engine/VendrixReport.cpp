#include "reports/engine/VendrixReport.h"

#include "reports/engine/ReportExpression.h"
#include "reports/engine/ReportTemplates.h"

namespace vendrix {

TdmVendrixReport::TdmVendrixReport()
{
    TReportLayout layout;
    BuiltInReportLayout(QStringLiteral("pprBillSpec"), layout);
    FBillSpec.SetLayout(layout);
    FBillSpec.DocumentName = QStringLiteral("pprBillSpec");
    FBillSpec.SetBeforePrintHook(QStringLiteral("BillSpecPricePlace"), [](TBeforePrintArgs& AArgs) {
        const int content = AArgs.Context->FieldValue(QString(), QStringLiteral("Content")).toInt();
        if (content == 1 || content == 2)
            AArgs.Left += 5;
    });
    FBillSpec.SetVariable(QStringLiteral("Bill"), 0);
    FBillSpec.SetVariable(QStringLiteral("Title"), QString());
    BuiltInReportLayout(QStringLiteral("pprCCSlip"), layout);
    FCCSlip.SetLayout(layout);
    FCCSlip.DocumentName = QStringLiteral("pprCCSlip");
    SetCCText(QString());
}

TdmVendrixReport& GetVendrixReportModule()
{
    static TdmVendrixReport module;
    return module;
}

} // namespace vendrix
