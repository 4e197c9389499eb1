/*
 * Installs the prompter and both progress windows; the prompter is static because TDialog is given
 * its address.
 */
#include "forms/RegisterForms.h"

#include "forms/OrvantaSplash.h"
#include "forms/PrintWaitWindow.h"
#include "forms/WidgetDialogPrompter.h"

namespace vendrix {

void RegisterForms()
{
    static TWidgetDialogPrompter prompter;
    TDialog::SetPrompter(&prompter);
    InstallModuleProgressWindow();
    InstallPrintWaitWindow();
}

} // namespace vendrix
