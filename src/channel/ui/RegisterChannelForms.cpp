#include "channel/ui/RegisterChannelForms.h"

#include "channel/ui/ChannelCardAccounts.h"
#include "channel/ui/ChannelRestrictionForm.h"
#include "channel/ui/CustomerOTADialog.h"
#include "channel/ui/FrmImageSelector.h"
#include "channel/ui/OTARequestorLookupEditDialog.h"
#include "channel/ui/OTARequestorLookupFrame.h"
#include "channel/ui/OTARequestorLookupListDialog.h"
#include "channel/ui/OTATypeMappingForm.h"
#include "core/ui/FormRegistry.h"
#include "settings/SetUpRight.h"

namespace vendrix {

void RegisterChannelForms()
{
    TFormRegistry::Register(QStringLiteral("TCustomerOTADialog"),
                            {{"TKunde", "OTARequestorInsertButton", false, "a sales channel's card"}},
                            [](QWidget* AParent) { return new TCustomerOTADialog(AParent); });
    // The mapping of an account, a page of each kind; the page of the accounts and
    // departments a mapping's row picks (Planday's) first, then the products'.
    TFormRegistry::Register(QStringLiteral("TOTATypeMappingForm"),
                            {{"TCustomerOTADialog", "ts19"}, {"TCustomerOTADialog", "ts1"}},
                            [](QWidget* AParent) { return new TOTATypeMappingForm(AParent); });
    TFormRegistry::Register(
        QStringLiteral("TFrmImageSelector"),
        {{"TKunde", "btnImage", false, "a sales channel's card, with the store of the hotel images"}},
        [](QWidget* AParent) { return new TFrmImageSelector(AParent); });
    // The requestor field's dialogs, as the account dialog's field opens them.
    TFormRegistry::Register(QStringLiteral("TOTARequestorLookupListDialog"),
                            {{"TCustomerOTADialog", "ListButton", false, "the requestor field's ..."}},
                            LookupDialogOverOwnField<TOTARequestorLookupListDialog, TOTARequestorLookupFrame>);
    TFormRegistry::Register(QStringLiteral("TOTARequestorLookupEditDialog"),
                            {{"TOTARequestorLookupListDialog", "AddButton", false, "the requestor list's Add"}},
                            LookupDialogOverOwnField<TOTARequestorLookupEditDialog, TOTARequestorLookupFrame>);
    TCardChannelAccounts::Install(std::make_shared<TChannelCardAccounts>());
    // The channels' daily restrictions, greyed for a user without the hotel set-up right.
    TFormRegistry::TEntry restrictions;
    restrictions.ClassName = QStringLiteral("TChannelRestrictionForm");
    restrictions.Caption = QT_TRANSLATE_NOOP("TFormMenu", "Channel restrictions...");
    restrictions.MenuPlace = QT_TRANSLATE_NOOP("TFormMenu", "&Channel");
    restrictions.Allowed = [] { return SetUpRefusal(srHotelSetUp).isEmpty(); };
    restrictions.Factory = [](QWidget* AParent) -> QWidget* { return new TChannelRestrictionForm(AParent); };
    TFormRegistry::Register(std::move(restrictions));
}

} // namespace vendrix
