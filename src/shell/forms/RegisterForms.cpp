/*
 * Gives TDialog a function-static prompter, whose address stays valid after return, and installs
 * the progress window.
 */
#include "shell/forms/RegisterForms.h"

#include "shell/forms/OrvantaSplash.h"
#include "shell/forms/WidgetDialogPrompter.h"

void RegisterForms()
{
    static TWidgetDialogPrompter prompter;
    TDialog::SetPrompter(&prompter);
    InstallModuleProgressWindow();
}
