#pragma once
// Puts an SMS template dialog together with its tags and resolver for a list of
// receivers, and runs it.

#include <functional>
#include <memory>

class QWidget;

namespace vendrix {

class TCustomSMSTags;
class TSMSResolverDataList;
class TSMSTemplateDialog;
class TUniversalSMSTagResolver;

class TSMSTemplateDialogFactory {
public:
    using TDialogClass = std::function<std::unique_ptr<TSMSTemplateDialog>(QWidget*)>;
    using TTagsClass = std::function<std::unique_ptr<TCustomSMSTags>()>;
    using TResolverClass = std::function<std::unique_ptr<TUniversalSMSTagResolver>(const TCustomSMSTags&)>;

    // The dialog (without owner), the tags and, when AResolverClass is given, the
    // resolver over the tags reading AResolverData (not owned; it lives as long
    // as the factory).
    TSMSTemplateDialogFactory(const TDialogClass& ADialogClass, const TTagsClass& ATagsClass,
                              const TResolverClass& AResolverClass, TSMSResolverDataList* AResolverData);
    ~TSMSTemplateDialogFactory();

    // Loads the first receiver and shows the dialog modally; needs a resolver.
    int Execute();

    TSMSTemplateDialog* Dialog() const { return FDialog.get(); }
    TCustomSMSTags* Tags() const { return FTags.get(); }
    TUniversalSMSTagResolver* Resolver() const { return FResolver.get(); }

private:
    std::unique_ptr<TCustomSMSTags> FTags;
    std::unique_ptr<TUniversalSMSTagResolver> FResolver;
    std::unique_ptr<TSMSTemplateDialog> FDialog;
};

// The card-management form's dialog for the receivers: the card tags and the
// universal resolver.
int ShowCardManageSMSTemplateDialog(TSMSResolverDataList& AReceivers);

} // namespace vendrix
