// The Customer button of the folio action bar and its popup: the customer search
// of the active folio window (the chosen customer becomes the folio's address) and
// the customer card of a classic folio window's customer. The folio refresh of the
// idle pass enables each item; the Customer action is enabled while either is.

#include "customers/addresses/AddressML.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioAddressPanel.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/FolioWindow.h"
#include "settings/HotelSetupTX.h"
#include "shell/mainwindow/ActionUpdateRules.h"
#include "shell/mainwindow/MainForm.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>

namespace vendrix {

void TMainForm::BuildCustomerMenu()
{
    PopupMenuCustoemer = new QMenu(this);
    PopupMenuCustoemer->setObjectName(QStringLiteral("PopupMenuCustoemer"));
    MenuItemSearchforcustomer = FollowLanguage(new QAction(this), "vendrix::TMainForm",
                                               QT_TR_NOOP("Search for customer"));
    MenuItemSearchforcustomer->setObjectName(QStringLiteral("MenuItemSearchforcustomer"));
    MenuItemEditCustomer = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("EditCustomer"));
    MenuItemEditCustomer->setObjectName(QStringLiteral("MenuItemEditCustomer"));
    // Nothing to search or edit until a folio window says so.
    for (QAction* item : {MenuItemSearchforcustomer, MenuItemEditCustomer}) {
        item->setEnabled(false);
        PopupMenuCustoemer->addAction(item);
    }
    connect(MenuItemSearchforcustomer, &QAction::triggered, this, &TMainForm::MenuItemSearchforcustomerClick);
    connect(MenuItemEditCustomer, &QAction::triggered, this, &TMainForm::MenuItemEditCustomerClick);
    // The popup opens where the pointer is, as a context menu does; it does not
    // wait, so the idle pass goes on while it shows.
    connect(aliFolioCustomer, &QAction::triggered, this, [this] { PopupMenuCustoemer->popup(QCursor::pos()); });
}

void TMainForm::MenuItemSearchforcustomerClick()
{
    if (TFolioCommonForm* window = ActiveFolioForm())
        window->FolioXX()->CustomerSearch();
}

void TMainForm::MenuItemEditCustomerClick()
{
    // Only the classic folio window shows the customer's address to edit.
    if (auto* classic = qobject_cast<TMDIfolio*>(ActiveFolioForm()))
        classic->CustomerEdit();
}

void TMainForm::UpdateCustomerMenu(TFolioXX* AFolioXX)
{
    TActionUpdateRules::TCustomerMenu menu;
    if (AFolioXX) {
        TDataSet& address = AFolioXX->AddressML().Address().ActiveDataset();
        const bool open = address.Active();
        const int link = open && !address.IsEmpty() ? address.FieldByName(QStringLiteral("LINK")).toInt() : 0;
        menu = TActionUpdateRules::CustomerMenu(AFolioXX->FolioMX().LockEntrySet.IsEmpty(),
                                                THotelSetupTX::SettingBool(hsConvertSale2Invoice, 0), open, link);
    }
    const auto enable = [](QObject* AControl, bool AValue) {
        if (auto* action = qobject_cast<QAction*>(AControl))
            TControlWrites::SetIfDiffers(action->isEnabled(), AValue, [action](bool v) { action->setEnabled(v); });
        else if (auto* widget = qobject_cast<QWidget*>(AControl))
            TControlWrites::SetIfDiffers(widget->isEnabled(), AValue, [widget](bool v) { widget->setEnabled(v); });
    };
    enable(MenuItemSearchforcustomer, menu.SearchEnabled);
    enable(MenuItemEditCustomer, menu.EditEnabled);
    if (auto* classic = qobject_cast<TMDIfolio*>(ActiveFolioForm()))
        if (TFolioAddressPanel* panel = classic->AddressPanel())
            enable(panel->LabelEdit, menu.EditEnabled);
}

} // namespace vendrix
