#pragma once
// A customer's typed mail addresses (table MailAddresses, kept by the mail area;
// read and written here through its generated business object), and the
// customers' mail address service the card saves through until the mail area
// installs its own.

#include "customers/services/MailAddressService.h"
#include "schema/fx/BaseMailAddressesFX.h"

#include <QMap>

namespace vendrix {

class TMailAddressesFX : public TBaseMailAddressesFX {
public:
    explicit TMailAddressesFX(TDbState* AState = nullptr);

    // The customer's stored addresses by type ordinal, read in AState (the
    // read-only state when none).
    static QMap<int, QString> Stored(TDbState* AState, int ACustomerNumber);
    // The customer's address of the type, else its default address, else empty.
    static QString GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType);
    // Writes one typed address in AState: replaced, or removed when empty.
    static void Save(TDbState* AState, int ACustomerNumber, const QString& AMailAddress,
                     TMailAddressType AMailAddressType);
};

// Reads and writes the addresses above; a reservation address's mail rows are
// merged by the mail area only.
class TCardMailAddressService : public IMailAddressService {
public:
    QString GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType) override
    {
        return TMailAddressesFX::GetMailAddress(ACustomerNumber, AMailAddressType);
    }
    void Save(TDbState* AState, int ACustomerNumber, const QString& AContents,
              TMailAddressType AMailAddressType) override
    {
        TMailAddressesFX::Save(AState, ACustomerNumber, AContents, AMailAddressType);
    }
    void DecorateMail(TRowSet&, int, int, const QString&, const QString&, TMailAddressTypeSet) override {}
};

} // namespace vendrix
