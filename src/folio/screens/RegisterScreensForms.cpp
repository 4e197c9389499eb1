#include "folio/screens/RegisterScreensForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/AddressTypeForm.h"
#include "folio/screens/FormWareXP.h"
#include "folio/screens/TransPieces.h"
#include "folio/screens/VendrixGuiOptionsForm.h"
#include "wares/WareRecord.h"

namespace vendrix {

void RegisterScreensForms()
{
    // The address type dialog, unbound: the folio client binds it to a folio.
    TFormRegistry::Register(QStringLiteral("TAddressTypeForm"),
                            [](QWidget* parent) { return new TAddressTypeForm(parent); });

    // The entry pad and the till's screen settings.
    // The pad as a cash payment of 120 opens it.
    TFormRegistry::Register(QStringLiteral("TfTransPcs"), [](QWidget* parent) {
        auto* pad = new TfTransPcs(parent);
        TWareRecord cash;
        cash.Text = TfTransPcs::tr("Cash");
        cash.PaymentType = ptCash;
        cash.Price = TCurrency::FromInt(120);
        pad->SetupForWare({TTransPcsRules::fmPayment}, 1, TTransPcsRules::wtWare, cash, TTransPcsRules::etNotDefined);
        return pad;
    });
    // The pad's ware search window with the two wares of an example search.
    TFormRegistry::Register(QStringLiteral("TFormWareXP"), [](QWidget* parent) {
        auto* form = new TFormWareXP(parent);
        TTransPcsWare tea;
        tea.PLUNumber = QStringLiteral("12");
        tea.WareName = TFormWareXP::tr("Tea");
        tea.Price = TCurrency::FromDouble(3.5);
        TTransPcsWare coffee = tea;
        coffee.PLUNumber = QStringLiteral("13");
        coffee.WareName = TFormWareXP::tr("Coffee");
        coffee.Price = TCurrency::FromInt(4);
        form->SetWares({tea, coffee});
        return form;
    });
    TFormRegistry::Register(QStringLiteral("TFormGuiOptionsVendrix"),
                            [](QWidget* parent) { return new TFormGuiOptionsVendrix(parent); });
}

} // namespace vendrix
