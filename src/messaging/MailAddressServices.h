#pragma once
// What the mail area answers the customer register and the customer card about
// mail addresses: the typed addresses of a customer (read, written in the
// caller's unit of work, merged into a reservation address's mail rows), and the
// card's checks of a typed-in address (whether its domains take mail, which other
// customer already has it).

#include "customers/card/CardMail.h"
#include "customers/services/MailAddressService.h"

namespace vendrix {

class TMessagingMailAddressService : public IMailAddressService {
public:
    QString GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType) override;
    QMap<int, QString> GetMailAddresses(int ACustomerNumber) override;
    void Save(TDbState* AState, int ACustomerNumber, const QString& AContents,
              TMailAddressType AMailAddressType) override;
    void DecorateMail(TRowSet& AMailRows, int AAttention, int ACustomer, const QString& ASetting,
                      const QString& AOldMail, TMailAddressTypeSet ATypes) override;
    // The address panels and the folio window edit an address's typed mail dataset.
    std::unique_ptr<TAddressMailListFX> NewAddressMails(TDbState* AState) override;
};

class TMessagingCardMail : public ICardMail {
public:
    // Every address of the ";"-list has a domain with a mail exchanger (the
    // look-up "core: mail exchanger lookup").
    bool DomainValid(const QString& AMailAddress) override;
    int DuplicateHolder(const QString& AMailAddress, int ACustomerNumber, QString& AFirstName,
                        QString& ALastName) override;
    // The consent mail of TMailMX in a unit of work of its own; its failure raised.
    void SendGDPRMail(int ACustomerNumber, int AHotelNumber, int AOnlineHotelID) override;
};

// Installs both services.
void RegisterMailAddresses();

} // namespace vendrix
