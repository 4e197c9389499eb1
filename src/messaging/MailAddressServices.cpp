/*
 * Connects the customer register and the customer card to the mail code through two installed
 * service objects. The methods hold no state and mostly forward to the static functions of
 * TMailAddressesFX. The card's methods also reshape results: a duplicate is resolved to separate
 * names, and a failed consent mail becomes an exception.
 */
#include "messaging/MailAddressServices.h"

#include "core/DomainCheck.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "messaging/AddressMailFX.h"
#include "messaging/MailAddressesFX.h"
#include "messaging/MailMX.h"

namespace vendrix {

QString TMessagingMailAddressService::GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType)
{
    return TMailAddressesFX::GetMailAddress(ACustomerNumber, AMailAddressType);
}

QMap<int, QString> TMessagingMailAddressService::GetMailAddresses(int ACustomerNumber)
{
    // Unlike GetMailAddress, this has no fallback: a kind without a stored row is simply absent
    // from the map.
    return TMailAddressesFX::Stored(nullptr, ACustomerNumber);
}

void TMessagingMailAddressService::Save(TDbState* AState, int ACustomerNumber, const QString& AContents,
                                        TMailAddressType AMailAddressType)
{
    // The kind and the contents change places here: the interface takes the contents first,
    // TMailAddressesFX::Save the kind.
    TMailAddressesFX::Save(AState, ACustomerNumber, AMailAddressType, AContents);
}

void TMessagingMailAddressService::DecorateMail(TRowSet& AMailRows, int AAttention, int ACustomer,
                                                const QString& ASetting, const QString& AOldMail,
                                                TMailAddressTypeSet ATypes)
{
    TMailAddressesFX::DecorateMail(AMailRows, AAttention, ACustomer, ASetting, AOldMail, ATypes);
}

std::unique_ptr<TAddressMailListFX> TMessagingMailAddressService::NewAddressMails(TDbState* AState)
{
    // The caller owns the new object.
    return std::make_unique<TAddressMailFX>(AState);
}

bool TMessagingCardMail::DomainValid(const QString& AMailAddress)
{
    return TDomainCheck::DomainIsValid(AMailAddress);
}

int TMessagingCardMail::DuplicateHolder(const QString& AMailAddress, int ACustomerNumber, QString& AFirstName,
                                        QString& ALastName)
{
    // Cleared first, so the names are empty on every path that finds no holder or can't read its
    // record.
    AFirstName.clear();
    ALastName.clear();
    int holder = 0;
    QString name;
    if (!TMailAddressesFX::DuplicateCustomer(AMailAddress, ACustomerNumber, holder, name))
        return 0;
    // DuplicateCustomer gives one joined name, but the card needs first and last name apart, so
    // the customer is read again. If that record is not found, the number is still returned, with
    // empty names.
    TCustomerFX customer;
    customer.Properties().SetCustomerNumber(holder);
    customer.Open();
    if (!customer.IsEmpty()) {
        AFirstName = customer.Properties().FIRSTNAME();
        ALastName = customer.Properties().LASTNAME();
    }
    return holder;
}

void TMessagingCardMail::SendGDPRMail(int ACustomerNumber, int AHotelNumber, int AOnlineHotelID)
{
    QString error;
    // The mail function reports failure by its result and an error text; the card's interface
    // returns nothing, so the text travels in the exception.
    if (!TMailMX::SendGDPRMail(nullptr, true, ACustomerNumber, AHotelNumber, AOnlineHotelID, error))
        throw EOrvantaException(QStringLiteral("TMailMX"), QStringLiteral("SendGDPRMail"), error);
}

void RegisterMailAddresses()
{
    TMailAddressService::Install(std::make_shared<TMessagingMailAddressService>());
    TCardMail::Install(std::make_shared<TMessagingCardMail>());
}

} // namespace vendrix
