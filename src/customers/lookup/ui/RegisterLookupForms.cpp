/*
 * Connects the customer lookup's windows to the places that ask for them. Search requests arrive
 * through the installed hooks, are turned into a search object or a form, run modally, and come
 * back as plain structs holding a modal result and a customer number. RegisterLookupForms installs
 * these hooks and registers a factory for each window, several filled with sample data so that
 * they can open without a real search. It finishes with the loyalty tables and dialogs.
 */
#include "customers/lookup/ui/RegisterLookupForms.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "customers/lookup/CustomerCreate.h"
#include "customers/lookup/LookupServices.h"
#include "customers/lookup/loyalty/LoyaltyPorts.h"
#include "customers/lookup/ui/CustomerCreateForm.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/CustomerSearchResultForm.h"
#include "customers/lookup/ui/ColumnCustomizeForm.h"
#include "customers/lookup/ui/EniroSearchResult.h"
#include "customers/lookup/ui/LoyaltyReservationComponent.h"
#include "customers/lookup/ui/SearchForLinksForm.h"
#include "receipts/InvoiceSearchHooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>

namespace vendrix {

namespace {

// A free function, so its address can be given to OnNewCustomer by both the invoice search and the
// registered search form. The new number and the modal result come back through the two
// references.
void NewCustomer(const TSearchDialogNewCustomer& ANew, int& ANumber, int& AResult)
{
    TCustomerCreate::CreateCustomer(ANew, ANumber, AResult);
}

// The customer of a new invoice; cancel ("&No cust.") bills nobody.
class TInvoiceCustomerSearchDialog : public IInvoiceCustomerSearch {
public:
    TInvoiceCustomerChoice Pick(const QString& ACancelCaption) override
    {
        // With no active window the parent is null and the search stands alone.
        TCustomerSearchForm form(QApplication::activeWindow());
        form.setWindowFlag(Qt::Dialog);
        // The caller decides what cancelling means, so its caption replaces the button's own, and
        // the tooltip is cleared so that it can't contradict the new caption.
        form.ButtonCancelSearch()->setText(ACancelCaption);
        form.ButtonCancelSearch()->setToolTip(QString());
        // Must be set before ShowModal, since the user can ask for a new customer as soon as the
        // form is up.
        form.OnNewCustomer = &NewCustomer;
        TInvoiceCustomerChoice choice;
        // The fields below are read after the dialog closes and before the form is destroyed,
        // whatever the result, so the caller has to look at ModalResult before using the numbers.
        choice.ModalResult = form.ShowModal();
        choice.CustomerNumber = form.CustomerNumberSelected();
        choice.OwnerInvoice = form.OwnerInvoice();
        // Zero stands for no owner house, and negative numbers are folded into it: -1 gives 0, 7
        // stays 7.
        choice.OwnerHouse = form.OwnerHouseNumberSelected() > 0 ? form.OwnerHouseNumberSelected() : 0;
        return choice;
    }
};

TOutsideSearchAnswer DirectorySearch(const TOutsideSearchRequest& ARequest)
{
    TEniroSearch search(ARequest.Type, ARequest.FirstName, ARequest.LastName, ARequest.Phone, ARequest.Mobile);
    TOutsideSearchAnswer answer;
    // The window works on this search object, and the customer chosen is read back from it. The
    // number counts after mrOk alone; any other result answers 0.
    answer.ModalResult = ShowEniroSearchResult(search, qobject_cast<QWidget*>(ARequest.Owner));
    answer.CustomerNumber = answer.ModalResult == mrOk ? search.CustomerNumber() : 0;
    return answer;
}

TOutsideSearchAnswer HostelSearch(const TOutsideSearchRequest& ARequest)
{
    // The values are matched by position, so a change to THostelSearch's constructor must be
    // followed here in the same order.
    const THostelSearch search(ARequest.Type, -1, ARequest.FirstName, ARequest.LastName, ARequest.Name, QString(),
                               ARequest.Phone, ARequest.Mobile, ARequest.Email, ARequest.BonusCard, ARequest.SwipeCard,
                               ARequest.SwipeCardType, 0, ARequest.DirectoryFallBack, ARequest.CardTypes);
    TOutsideSearchAnswer answer;
    // The customer number is written straight into the answer and passed on whatever the modal
    // result, where DirectorySearch resets it to 0 unless the result is mrOk.
    answer.ModalResult = ShowHostelSearchResult(search, qobject_cast<QWidget*>(ARequest.Owner), answer.CustomerNumber);
    return answer;
}

// The result window over three directory hits, one a company's.
TFormEniroSearchResult* SampleResultForm(QWidget* AParent)
{
    auto* form = new TFormEniroSearchResult(AParent);
    // Filled by position in the order of TLookupRow's members. The six empty strings hold the
    // places between the e-mail address and the first and last name, so a member added in between
    // would shift the names.
    TLookupRow anna{QStringLiteral("Anna Hansen"),
                    QStringLiteral("Strandvejen 12"),
                    QStringLiteral("2900"),
                    QStringLiteral("Hellerup"),
                    QStringLiteral("DK"),
                    QStringLiteral("33123456"),
                    QStringLiteral("20304050"),
                    QStringLiteral("anna@example.dk"),
                    QString(),
                    QString(),
                    QString(),
                    QString(),
                    QString(),
                    QString(),
                    QStringLiteral("Anna"),
                    QStringLiteral("Hansen")};
    anna.Card = QStringLiteral("4711");
    // Starts as a copy of anna, so what is not changed below, such as the street and the phone
    // number, stays hers. First name, mobile and card are cleared to make a company of it.
    TLookupRow foods = anna;
    foods.Name = foods.LastName = QStringLiteral("Hansen Foods");
    foods.FirstName.clear();
    foods.Mobile.clear();
    foods.CVR = QStringLiteral("12345678");
    foods.Web = QStringLiteral("www.hansenfoods.dk");
    foods.Card.clear();
    foods.RewardCard = QStringLiteral("8800");
    // Copied from anna and not from foods, which keeps the company's CVR, web address and reward
    // card out of this row.
    TLookupRow ola = anna;
    ola.Name = QStringLiteral("Ola Nordmann");
    ola.Nationality = QStringLiteral("N");
    ola.City = QStringLiteral("Oslo");
    form->SetRows({anna, foods, ola});
    return form;
}

} // namespace

// Called to set up the hooks and factories before the windows are used; the factories themselves
// run later, when a form is asked for.
void RegisterLookupForms()
{
    TFormRegistry::Register(QStringLiteral("TCustomerSearchForm"), {{TFormRegistry::kMainWindow, "aliTKunde"}},
                            [](QWidget* AParent) {
                                auto* form = new TCustomerSearchForm(AParent);
                                form->OnNewCustomer = &NewCustomer;
                                return form;
                            });
    // The result grid over a search for "Hansen", the search freed with the form.
    TFormRegistry::Register(QStringLiteral("TCustomerSearchResultForm"),
                            {{"TCustomerSearchForm", "OKButton", false, "a name typed"}}, [](QWidget* AParent) {
                                auto* search = new TCustomerSearchResultXX;
                                // Type and text have to be set before UpdateSearch, which prepares
                                // the search from them.
                                search->SearchTypeCustomer = stNameAndType;
                                search->SetSearchString(QStringLiteral("Hansen"));
                                search->UpdateSearch();
                                auto* form = new TCustomerSearchResultForm(AParent, QStringLiteral("CustomerSearch"),
                                                                           *search);
                                // The form holds a reference to the search, so the search must
                                // last as long as the form and is deleted on its destroyed signal.
                                QObject::connect(form, &QObject::destroyed, [search] { delete search; });
                                form->Fill();
                                return form;
                            });
    TFormRegistry::Register(QStringLiteral("TSearchForLinksForm"), {{"TKunde", "btnAddLink"}},
                            [](QWidget* AParent) { return new TSearchForLinksForm(AParent); });
    TFormRegistry::Register(QStringLiteral("TCustomerCreateForm"),
                            {TFormRegistry::NoRoad("the quick new customer stands in for the customer card where the "
                                                   "card is not built, and this program builds it")},
                            [](QWidget* AParent) {
                                auto* form = new TCustomerCreateForm(AParent);
                                TNewCustomerCard card;
                                card.Name = QStringLiteral("Hansen");
                                card.FirstName = QStringLiteral("Anne");
                                form->Prefill(card);
                                return form;
                            });
    TFormRegistry::Register(QStringLiteral("TFormEniroSearchResult"),
                            {{"TCustomerSearchResultForm", "btnSearchEniro", false, "the telephone directory"}},
                            &SampleResultForm);
    // The column customising window over the sample result window's grid.
    TFormRegistry::Register(
        QStringLiteral("TColumnCustomizeForm"), {{"TFormEniroSearchResult", "actCustomize"}}, [](QWidget* AParent) {
            // Made just to lend its grid and columns to the customising window, which works on
            // them directly, so it has to outlive that window.
            TFormEniroSearchResult* result = SampleResultForm(AParent);
            auto* form = new TColumnCustomizeForm(result->Grid(), result->CustomizableColumns(), AParent);
            // Both windows have the same parent, which may delete the result window first. With
            // result as the context object the connection then goes too, and it is not deleted a
            // second time.
            QObject::connect(form, &QObject::destroyed, result, [result] { delete result; });
            return form;
        });
    // From here on, outside searches asked for through TLookupServices reach the two functions
    // above.
    TLookupServices::DirectorySearch.Install(&DirectorySearch);
    TLookupServices::HostelSearch.Install(&HostelSearch);
    TInvoiceCustomerSearch::Install(std::make_shared<TInvoiceCustomerSearchDialog>());
    // The customer card, ranked above, installs its own card and kind choice after this.
    TLookupServices::CustomerCard.Install(&OpenQuickCustomerForm);
    // The loyalty services' message and port tables, built once before any call.
    loyalty::RegisterLoyaltyPorts();
    // Installs the loyalty dialogs for the customer search and the wait window for loyalty calls;
    // the tables these calls need are built just before.
    RegisterLoyaltyForms();
}

} // namespace vendrix
