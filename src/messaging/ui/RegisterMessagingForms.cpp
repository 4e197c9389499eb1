#include "messaging/ui/RegisterMessagingForms.h"

#include "core/ui/FormRegistry.h"
#include "messaging/ui/SMSTemplateSendStateDialog.h"

namespace vendrix {

void RegisterMessagingForms()
{
    // Opened by name it tells that nothing was sent and shows no details.
    TFormRegistry::Register(QStringLiteral("TSMSTemplateSendStateDialog"), [](QWidget* parent) {
        auto* dialog = new TSMSTemplateSendStateDialog(parent);
        dialog->Fill(smssAllBad, nullptr);
        return dialog;
    });
}

} // namespace vendrix
