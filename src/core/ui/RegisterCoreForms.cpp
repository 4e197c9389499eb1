#include "core/ui/RegisterCoreForms.h"

#include "core/ui/FormLanguageSelect.h"
#include "core/ui/FormRegistry.h"
#include "core/ui/FormReportError.h"

namespace vendrix {

void RegisterCoreForms()
{
    TFormRegistry::Register(QStringLiteral("TFormLanguageSelect"),
                            [](QWidget* parent) { return new TFormLanguageSelect(parent); });
    // The exception hook gives the dialog its report; opened alone it has none.
    TFormRegistry::Register(QStringLiteral("TfrmReportError"),
                            [](QWidget* parent) { return new TfrmReportError(parent); });
}

} // namespace vendrix
