#pragma once
// What the customer register asks the mail area: a customer's mail addresses by
// kind (table MailAddresses), written in the caller's unit of work, and the merge
// of a customer's and its contact person's addresses into the mail rows of a
// reservation address (table AddressMail, read and written here through its
// generated business object).

#include "core/EnumSet.h"
#include "core/ServicePoint.h"

#include <QMap>
#include <QString>
#include <memory>

namespace vendrix {

class TAddressMailListFX;
class TDbState;
class TRowSet;

// The kinds of a customer's mail address, stored by ordinal in
// MailAddresses.MailAddressType and AddressMail.MailType.
enum TMailAddressType {
    maDefaultMail = 0,
    maReminderMail = 1,
    maInvoiceMail = 2,
    maVoucherMail = 3,
    // Kept by the mail module for booking confirmations; read by the letter
    // selects, never offered in the kinds above.
    maConfirmationMail = 5,
    // The further kinds the customer card keeps (nine in all, 0 to 8).
    maPrivateMail = maReminderMail,
    maDirectMail = 4,
    maCertificateMail = 6,
    maAutoMail2 = 7,
    maSystemMail = 8,
};
// The kinds the customer card shows, by ordinal.
constexpr int CardMailAddressTypeCount = maSystemMail + 1;
constexpr int MailAddressTypeLast = maVoucherMail;
using TMailAddressTypeSet = TEnumSet<TMailAddressType>;

// Every kind of mail address.
inline TMailAddressTypeSet AllMailAddressTypes()
{
    return {maDefaultMail, maReminderMail, maInvoiceMail, maVoucherMail};
}

// The kinds named by a list of their numbers (separated by commas or blanks,
// each written as the number alone); other items are ignored.
TMailAddressTypeSet CSV2MailAddressType(const QString& AText);

class IMailAddressService {
public:
    virtual ~IMailAddressService() = default;
    // The customer's address of the kind; its default address when it has none of
    // that kind; else empty.
    virtual QString GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType) = 0;
    // The customer's stored rows, address by kind ordinal (none without a service).
    virtual QMap<int, QString> GetMailAddresses(int) { return {}; }
    // Writes the customer's address of the kind in aState (inserted, updated, or
    // deleted when aContents is empty). Never commits.
    virtual void Save(TDbState* AState, int ACustomerNumber, const QString& AContents,
                      TMailAddressType AMailAddressType) = 0;
    // Merges into the mail rows of an address (the MailRows() of NewAddressMails)
    // the addresses of the kinds in ATypes of the contact person AAttention (when
    // above 0) and of the customer ACustomer; ASetting is the hotel's mail-source
    // setting and AOldMail the address's own e-mail.
    virtual void DecorateMail(TRowSet& AMailRows, int AAttention, int ACustomer, const QString& ASetting,
                              const QString& AOldMail, TMailAddressTypeSet ATypes) = 0;
    // The mail rows of a reservation address as the address panels and the folio
    // window edit them, in AState; the stored rows as they are unless the mail
    // area gives its own.
    virtual std::unique_ptr<TAddressMailListFX> NewAddressMails(TDbState* AState);
};

// Without an installed service customers have no mail addresses and nothing is
// merged; saving an address is refused, since it would be lost. The mail area
// installs its service.
class TNoMailAddressService : public IMailAddressService {
public:
    static constexpr const char* kServiceName = "customers: mail addresses";
    static constexpr const char* kServiceOwner = "messaging";
    QString GetMailAddress(int, TMailAddressType) override { return {}; }
    void Save(TDbState*, int, const QString&, TMailAddressType) override;
    void DecorateMail(TRowSet&, int, int, const QString&, const QString&, TMailAddressTypeSet) override {}
};

using TMailAddressService = TServiceInterface<IMailAddressService, TNoMailAddressService>;

} // namespace vendrix
