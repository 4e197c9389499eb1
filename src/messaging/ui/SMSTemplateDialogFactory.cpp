#include "messaging/ui/SMSTemplateDialogFactory.h"

#include "core/OrvantaException.h"
#include "messaging/SMSTagResolver.h"
#include "messaging/SMSTags.h"
#include "messaging/ui/SMSTemplateDialog.h"

namespace vendrix {

TSMSTemplateDialogFactory::TSMSTemplateDialogFactory(const TDialogClass& ADialogClass, const TTagsClass& ATagsClass,
                                                     const TResolverClass& AResolverClass,
                                                     TSMSResolverDataList* AResolverData)
    : FTags(ATagsClass())
{
    if (AResolverClass) {
        FResolver = AResolverClass(*FTags);
        if (AResolverData)
            FResolver->DataList = AResolverData;
    }
    FDialog = ADialogClass(nullptr);
}

TSMSTemplateDialogFactory::~TSMSTemplateDialogFactory()
{
    // The dialog reads the resolver and the tags while it goes.
    FDialog.reset();
    FResolver.reset();
}

int TSMSTemplateDialogFactory::Execute()
{
    if (!FResolver)
        throw EOrvantaException(QStringLiteral("TSMSTemplateDialogFactory"), QStringLiteral("Execute"),
                                QStringLiteral("no resolver"));
    FResolver->LoadData(0);
    return FDialog->Execute(FTags.get(), FResolver.get());
}

int ShowCardManageSMSTemplateDialog(TSMSResolverDataList& AReceivers)
{
    TSMSTemplateDialogFactory factory(
        [](QWidget* AOwner) { return std::make_unique<TCardManageSMSTemplateDialog>(AOwner); },
        [] { return std::make_unique<TCardManageSMSTags>(); },
        [](const TCustomSMSTags& ATags) { return std::make_unique<TUniversalSMSTagResolver>(ATags); }, &AReceivers);
    return factory.Execute();
}

} // namespace vendrix
