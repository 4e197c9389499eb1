#include "core/ui/RegisterCoreForms.h"

#include "core/ui/FormLanguageSelect.h"
#include "core/ui/FormRegistry.h"
#include "core/ui/FormReportError.h"
#include "core/ui/OpenWindowsReader.h"
#include "core/ui/ScreenFit.h"
#include "core/ui/ScreenShot.h"

namespace vendrix {

void RegisterCoreForms()
{
    TFormRegistry::Register(QStringLiteral("TFormLanguageSelect"), {{TFormRegistry::kMainWindow, "aliFileLanguage"}},
                            [](QWidget* parent) { return new TFormLanguageSelect(parent); });
    // The exception hook gives the dialog its report; opened alone it has none.
    TFormRegistry::Register(QStringLiteral("TfrmReportError"),
                            {TFormRegistry::NoRoad("the program's exception handler shows it")},
                            [](QWidget* parent) { return new TfrmReportError(parent); });
    // An error report carries a picture of the screen as the user saw it.
    TScreenShot::Install();
    // A language switch reaches every window the program holds.
    TOpenWindowsReader::Install();
    // Every window opens within the screen it opens on.
    TScreenFit::Install();
}

} // namespace vendrix
