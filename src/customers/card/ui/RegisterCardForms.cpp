#include "customers/card/ui/RegisterCardForms.h"

#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/CustomerFX.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/CustomerTypeSelectForm.h"
#include "customers/card/ui/ZipCodeListForm.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"

#include <QCoreApplication>
#include <QPointer>

namespace vendrix {

namespace {

// The customer search is the receipts' window, made by its registered name.
const char* const kCustomerSearchForm = "vendrix::TCustomerSearchForm";

TAccessLevel AccessFor(TChosenType AType)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn())
        return alNoAccess;
    TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
    rights.LoadAccessForUser(login->UserIDNumber());
    return rights.CheckAccessCustomerForm(AType);
}

// The customer the user picks in the customer search over AParent; 0 when none.
int SearchCustomer(QWidget* AParent)
{
    QPointer<TFormOrvanta> search = qobject_cast<TFormOrvanta*>(
        TFormRegistry::Create(ClassNameKey(kCustomerSearchForm), AParent));
    if (!search)
        return 0;
    search->setWindowFlag(Qt::Dialog);
    search->ShowModal();
    const int customer = search ? search->property("SelectedCustomerNumber").toInt() : 0;
    delete search.data();
    return customer;
}

// From the menu (over the main window) the card first asks for its customer; a
// caller that makes the card itself sets the customer before showing it.
QWidget* MakeCard(QWidget* AParent)
{
    if (!AParent) {
        // A new guest's card until the caller says otherwise.
        auto* card = new TKunde;
        card->SetNewCustomer(true);
        card->SetCustomerType(ctGuest);
        return card;
    }
    const int customer = SearchCustomer(AParent);
    if (customer < 1)
        return nullptr;
    if (TKunde* open = TKunde::FindCustomer(customer)) {
        open->activateWindow();
        return nullptr;
    }
    const TAccessLevel access = AccessFor(TCustomerFX::GetChosenType(customer));
    if (access == alNoAccess) {
        TDialog::MessageDLGCenter(AParent,
                                  QCoreApplication::translate("vendrix::TKunde", "You have no Access to this Customer"),
                                  mtInformation, {mbOK});
        return nullptr;
    }
    auto* card = new TKunde(AParent);
    card->SetCustomerNumber(customer);
    card->SetAccessLevel(access);
    return card;
}

} // namespace

void RegisterCardForms()
{
    TFormRegistry::Register({QStringLiteral("TKunde"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Customer card..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Action"),
                             {},
                             &MakeCard});
    TFormRegistry::Register(QStringLiteral("TCustomerTypeSelectForm"),
                            [](QWidget* AParent) { return new TCustomerTypeSelectForm(AParent); });
    TFormRegistry::Register(QStringLiteral("TZipCodeListForm"),
                            [](QWidget* AParent) { return new TZipCodeListForm(AParent); });
}

} // namespace vendrix
