/*
 * Decides whether the drawer may open and sends the opening to the drawer client or to the receipt
 * printer. An opening without a sale passes the permission test first, then takes the same way as
 * any other.
 */
#include "cashbox/drawer/DrawerOpening.h"

#include "cashbox/CashBoxMX.h"
#include "cashbox/drawer/CashDrawer.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "session/output/PrinterFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

bool OpenCashDrawer(int AHotelCustomerNumber, int ACashBox)
{
    if (!TCashBoxMX::LogOpenTray(AHotelCustomerNumber, ACashBox))
        return false;
    TCashDrawer* drawer = TCashDrawer::Existing();
    if (drawer && drawer->OnStateChange && THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0)) {
        // The true below only says that the request was given; the drawer's answer comes later as
        // a state change.
        drawer->Open();
        return true;
    }
    TOutputRuleClientMX* rules = GetOutputRuleClientMX();
    if (!rules || !rules->CanNoSale())
        return false;
    return TPrinterFX::SendEscape(rules->PrinterNameNoSale, rules->EscapeNoSale, 1);
}

bool OpenTrayAllowed(bool ASignedIn, bool ACanNoSale, bool AHasOpenTrayRight)
{
    return ASignedIn && ACanNoSale && AHasOpenTrayRight;
}

bool OpenTrayForLogin(int AChosenCashDesk)
{
    TLoginSMX* login = GetLoginSMX();
    TOutputRuleClientMX* rules = GetOutputRuleClientMX();
    if (!OpenTrayAllowed(login->SignedIn(), rules && rules->CanNoSale(),
                         login->HasAccess(afExecVendrix, TillFunctionOpenTray) != alNoAccess))
        return false;
    // Must come before the opening: CashBox() is read again below, so the chosen desk's opening is
    // the one counted.
    if (AChosenCashDesk > 0 && AChosenCashDesk != login->CashBox())
        login->UpdateCashDeskId(AChosenCashDesk);
    return OpenCashDrawer(login->HotelCustomerNumber(), login->CashBox());
}

} // namespace vendrix
