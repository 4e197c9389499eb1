/*
 * Fills, copies and clears the record of one rule lookup, and works out from its device and
 * printer name where the document really goes.
 */
#include "session/output/OutputBase.h"

namespace vendrix {

TOutputBase::TOutputBase()
{
    Clear();
}

TOutputBase::~TOutputBase() = default;

void TOutputBase::Clear()
{
    FOutputDevice = pdNone;
    ResultCode = 0;
}

void TOutputBase::Assign(const TOutputBase* AValue)
{
    if (!AValue)
        return;
    FInvoiceLayoutPk = AValue->InvoiceLayoutPk();
    FLanguageCountryPk = AValue->LanguageCountryPk();
    FOutputDevice = AValue->OutputDevice();
    FOutputKind = AValue->OutputKind();
    FTemplateNumber = AValue->TemplateNumber();
    FPrinterRecord = AValue->FPrinterRecord;
    FNoSalePrinter = AValue->FNoSalePrinter;
    FTemplateName = AValue->FTemplateName;
    FTerminalName = AValue->FTerminalName;
    FPrintType = AValue->FPrintType;
    FileType = AValue->FileType;
    MailSrvHost = AValue->MailSrvHost;
    MailSrvUser = AValue->MailSrvUser;
    MailSrvPass = AValue->MailSrvPass;
    CopyCount = AValue->CopyCount;
    // Set after the copying, so the getters above still see the old state should AValue be this
    // very object.
    FState = dsBrowse;
}

TOutputDevice TOutputBase::GetOutputDeviceReal() const
{
    // Taken through the getter: a record in dsBlockRead yields pdNone and skips the name test.
    const TOutputDevice device = OutputDevice();
    if (device == pdPrinter && PrinterName().toUpper() == QLatin1String("SCREEN"))
        return pdScreen;
    return device;
}

} // namespace vendrix
