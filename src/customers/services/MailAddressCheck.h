#pragma once
// The check of a typed-in mail address by the hotel's settings (syntax, domain,
// other customers holding it), one routine with its messages for the customer
// card, the address panels and the folio window. Whether a domain takes mail and
// who else holds an address are the mail area's answers ("customers card: mail").

#include "core/ServicePoint.h"

#include <QString>
#include <QStringList>

namespace vendrix {

// What the mail area checks and sends for the card.
class ICardMail {
public:
    virtual ~ICardMail() = default;
    // Whether the address's domain seems to take mail.
    virtual bool DomainValid(const QString& AMailAddress) = 0;
    // The other customer the address is assigned to (0 when none) and its name.
    virtual int DuplicateHolder(const QString& AMailAddress, int ACustomerNumber, QString& AFirstName,
                                QString& ALastName) = 0;
    // Builds, sends and records the customer's GDPR consent mail; raises on a failure.
    virtual void SendGDPRMail(int ACustomerNumber, int AHotelNumber, int AOnlineHotelID) = 0;
};

// Without the mail area every domain passes, no address is shared and no GDPR mail can be sent.
class TNoCardMail : public ICardMail {
public:
    static constexpr const char* kServiceName = "customers card: mail";
    static constexpr const char* kServiceOwner = "messaging";
    bool DomainValid(const QString&) override { return true; }
    int DuplicateHolder(const QString&, int, QString&, QString&) override { return 0; }
    void SendGDPRMail(int, int, int) override;
};
using TCardMail = TServiceInterface<ICardMail, TNoCardMail>;

class TMailAddressCheck {
public:
    // The checks the settings turn on (hsValidateSyntax, hsValidateDomain,
    // hsValidateDuplicates), each refusal told to the user; a domain without mail
    // is asked about and may be kept. ACustomer: the customer the address is for
    // (0 a new one; below 0 an address of no customer, which no other customer's
    // address makes a duplicate). False with ARefocus when the user must correct
    // the address.
    static bool ValidateMailAddress(const QString& AMailAddress, int ACustomer, bool& ARefocus);
    // A list of addresses without blanks at its ends or beside its ";" and
    // without empty items between two ";".
    static QString TrimMailAddress(const QString& AMailAddress);
    static QStringList Texts();
};

} // namespace vendrix
