#include "channel/ui/RegisterChannelForms.h"

#include "channel/ui/ChannelCardAccounts.h"
#include "channel/ui/CustomerOTADialog.h"
#include "channel/ui/FrmImageSelector.h"
#include "channel/ui/OTATypeMappingForm.h"
#include "core/ui/FormRegistry.h"

namespace vendrix {

void RegisterChannelForms()
{
    TFormRegistry::Register(QStringLiteral("TCustomerOTADialog"),
                            [](QWidget* AParent) { return new TCustomerOTADialog(AParent); });
    TFormRegistry::Register(QStringLiteral("TOTATypeMappingForm"),
                            [](QWidget* AParent) { return new TOTATypeMappingForm(AParent); });
    TFormRegistry::Register(QStringLiteral("TFrmImageSelector"),
                            [](QWidget* AParent) { return new TFrmImageSelector(AParent); });
    TCardChannelAccounts::Install(std::make_shared<TChannelCardAccounts>());
}

} // namespace vendrix
