#include "messaging/ui/RegisterMessagingForms.h"

#include "core/ui/FormRegistry.h"
#include "messaging/SMSGroupSend.h"
#include "messaging/SMSTags.h"
#include "messaging/ui/SMSTemplateDialog.h"
#include "messaging/ui/SMSTemplateDialogFactory.h"
#include "messaging/ui/SMSTemplateSendStateDialog.h"
#include "messaging/ui/TagInsidePopupWindow.h"

namespace vendrix {

namespace {

// Opened by name the template dialog lists the templates and the tags but have
// nobody to send to. A person opens it over the guests of "Manage Cards".
void RegisterTemplateDialog(const QString& AName)
{
    TFormRegistry::Register(AName, {{"TfrmCardManage", "SMSCardCodesButton"}}, [](QWidget* parent) {
        auto* dialog = new TCardManageSMSTemplateDialog(parent);
        static const TMultiPurposeSMSTags tags;
        dialog->Prepare(&tags, nullptr);
        return dialog;
    });
}

} // namespace

void RegisterMessagingForms()
{
    // Opened by name it tells that nothing was sent and shows no details.
    TFormRegistry::Register(
        QStringLiteral("TSMSTemplateSendStateDialog"),
        {{"TCardManageSMSTemplateDialog", "SendButton", false, "a template written, and Yes to sending"}},
        [](QWidget* parent) {
            auto* dialog = new TSMSTemplateSendStateDialog(parent);
            dialog->Fill(smssAllBad, nullptr);
            return dialog;
        });
    RegisterTemplateDialog(QStringLiteral("TCardManageSMSTemplateDialog"));
    // Opened by name the pop-up lists the tags of the catalogue.
    TFormRegistry::Register(
        QStringLiteral("TTagInsidePopupWindow"),
        {{"TCardManageSMSTemplateDialog", "TemplateMemo", false,
          "a template chosen that the user may edit, then Ctrl+Space or a right click in the text"}},
        [](QWidget* parent) {
            auto* popup = new TTagInsidePopupWindow(parent);
            static const TMultiPurposeSMSTags tags;
            popup->Fill(&tags);
            return popup;
        });
    CardManageSMSDialogPoint().Install(
        [](TSMSResolverDataList& AReceivers) { ShowCardManageSMSTemplateDialog(AReceivers); });
}

} // namespace vendrix
