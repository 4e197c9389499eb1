#include "session/output/OutputRuleVO.h"

namespace vendrix {

void TOutputRuleVO::SetOutputKind(TDocumentType AValue)
{
    FOutputKind = AValue;
    if (OnOutputKindChange)
        OnOutputKindChange(this);
}

void TOutputRuleVO::SetOutputKindDirect(TDocumentType AKind, TOutputDevice ADevice, int ATemplateNumber)
{
    FOutputKind = AKind;
    FOutputDevice = ADevice;
    FTemplateNumber = ATemplateNumber;
}

void TOutputRuleVO::Clear()
{
    FOutputKind = dtNone;
    FPrinterRecord = TPrinterRecord{};
    FNoSalePrinter = TPrinterRecord{};
    FTemplateName.clear();
    FTerminalName.clear();
}

void TOutputRuleVO::SetPrinter4Client(const QString& APrinterName, const QString& AEscapeCode, int APrinterNumber,
                                      int AApkInvoiceLayout, int AOutputDevice)
{
    FPrinterRecord = TPrinterRecord{APrinterNumber, APrinterName, AEscapeCode};
    FInvoiceLayoutPk = AApkInvoiceLayout;
    FOutputDevice = TOutputDevice(AOutputDevice);
}

void TOutputRuleVO::SetTemplate4Client(const QString& ATemplateName, int ATemplateNumber, int ALangPk)
{
    FTemplateName = ATemplateName;
    FTemplateNumber = ATemplateNumber;
    FLanguageCountryPk = ALangPk;
}

void TOutputRuleVO::SetupNoSale(const QString& APrinterName, const QString& AEscapeCode, int APrinterNumber)
{
    FNoSalePrinter = TPrinterRecord{APrinterNumber, APrinterName, AEscapeCode};
}

} // namespace vendrix
