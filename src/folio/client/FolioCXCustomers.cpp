// The customer dialogs of the folio client controller: the customer card and the
// customer search for a folio's payment, and the EAN choice of its address. Kept
// apart from the message dialogs (core/Dialog.h), whose TDeleteInfo the customer
// headers also name. Each dialog goes through the host, whose default is "not
// available": nothing is changed then.

#include "customers/addresses/AddressML.h"
#include "customers/CustomerFX.h"
#include "folio/client/FolioCX.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "wares/PaymentData.h"

namespace vendrix {

namespace {

bool AddressListOpen(TAddressML& AAddresses)
{
    return AAddresses.Address().HasClient() && AAddresses.Address().Client().Active()
           && !AAddresses.Address().Client().IsEmpty();
}

// The customer search's first field for the folio address's kind.
QString FirstSearchField(TAddressML& AAddresses)
{
    if (!AddressListOpen(AAddresses))
        return {};
    switch (
        static_cast<TAddressType>(AAddresses.Address().Client().FieldByName(QStringLiteral("ADDRESSTYPE")).toInt())) {
    case atGuest:
        return QStringLiteral("GuestLastName");
    case atCompany:
        return QStringLiteral("CompanyName");
    case atAgency:
        return QStringLiteral("AgencyName");
    case atAgent:
        return QStringLiteral("AgentName");
    case atCompanyCorp:
        return QStringLiteral("EditCompanyCorpName");
    default:
        return {};
    }
}

} // namespace

// ---------------------------------------------------------------- customers

void TFolioCX::DoCustomerEdit(TFolioXX* ASender)
{
    if (!ASender)
        return;
    QObject* owner = Host().ActiveMdiChild();
    if (owner && Host().KindOf(owner) != IFolioClientHost::ckFolio)
        owner = nullptr;
    const int customer = ASender->FolioMX().PaymentDataFolio().CustomerNumber;
    TAccessLevel access = alNoAccess;
    if (TLoginSMX* login = GetLoginSMX(); login->SignedIn()) {
        TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
        rights.LoadAccessForUser(login->UserIDNumber());
        access = rights.CheckAccessCustomerForm(TCustomerFX::GetChosenType(customer));
    }
    TAddressML& addresses = ASender->AddressML();
    const bool folioAddress = AddressListOpen(addresses)
                              && addresses.Address().Client().FieldByName(QStringLiteral("LINK")).toInt() == customer;
    Host().ShowCustomerCard(owner, customer, static_cast<int>(access),
                            [ASender, folioAddress](QObject* card, quint8 modalResult) {
                                if (folioAddress)
                                    ASender->DoCustomerCloseUpdateAddress(card, modalResult);
                                else
                                    ASender->DoCustomerCloseUpdatePayment(card, modalResult);
                            });
}

void TFolioCX::DoCustomerSearch(TFolioXX* ASender)
{
    if (!ASender)
        return;
    TFolioMX& manager = ASender->FolioMX();
    manager.SetFolioActionOngoing(faCustomerSearch);
    struct TFinally {
        TFolioMX& Manager;
        IFolioClientHost& Host;
        ~TFinally()
        {
            Manager.SetFolioActionOngoing(faNone);
            Host.ClearEnvironment();
        }
    } finally{manager, Host()};

    const std::weak_ptr<TFolioCX*> self = FSelf;
    int customer = 0;
    QString email;
    const bool searched = Host().SearchCustomer(
        FirstSearchField(ASender->AddressML()),
        [self](const TNewCustomerRequest& request) {
            if (const auto client = self.lock())
                (*client)->MyOnNewCustomer(request);
        },
        customer, email);
    if (!searched)
        return;
    TPaymentData& entry = manager.PaymentDataFolio();
    entry.CustomerNumber = customer;
    if (!email.trimmed().isEmpty())
        entry.Email = email;
}

void TFolioCX::MyOnNewCustomer(const TNewCustomerRequest& ARequest)
{
    Host().CreateCustomer(ARequest);
}

void TFolioCX::DoMultipleEan(TAddressML* ASender)
{
    if (!ASender || !AddressListOpen(*ASender))
        return;
    TBasicClient& rows = ASender->Address().Client();
    const int contact = rows.FieldByName(QStringLiteral("ContactpersonCustomerNumber")).toInt();
    const int customer = contact >= 1 ? contact : rows.FieldByName(QStringLiteral("LINK")).toInt();
    QString ean;
    if (!Host().ChooseEan(customer, ean))
        return;
    const bool started = rows.State() != dsEdit && rows.State() != dsInsert;
    if (started)
        rows.Edit();
    rows.SetFieldByName(QStringLiteral("CompanyForm"), ean);
    if (started)
        rows.Post();
}

} // namespace vendrix
