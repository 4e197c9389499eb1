#pragma once
// A customer's typed mail addresses (table MailAddresses, one row per customer and
// kind): the address of a kind with the default address standing in for a kind
// without a row, the writes of one kind in the caller's unit of work, look-ups by
// address, and the merge of a customer's and its contact person's addresses into
// the mail rows of a reservation address.

#include "customers/services/MailAddressService.h"
#include "schema/fx/BaseMailAddressesFX.h"
#include "types/AddressType.h"
#include "types/ChosenType.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace vendrix {

class TRowSet;

// One recipient of the suite's mail program: a customer's default address, with
// the company it is linked to.
struct TMailRecipient {
    bool Selected = false;
    QString FirstName;
    QString LastName;
    QString MailAddress;
    QString Address1;
    QString Address2;
    QString Company;
    int CustomerNumber = 0;
};

class TMailAddressesFX : public TBaseMailAddressesFX {
public:
    explicit TMailAddressesFX(TDbState* AState = nullptr);

    // The customer's stored rows, address by kind ordinal, read in AState (the
    // read-only state when none).
    static QMap<int, QString> Stored(TDbState* AState, int ACustomerNumber);
    // The customer's address of the kind; its default address when it has no row
    // of that kind; empty when it has neither. A row stored with an empty address
    // answers empty.
    static QString GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType);
    // As GetMailAddress, for the kind the loyalty programme's mails go to.
    static QString GetBonusSystemMail(int ACustomerNumber);
    // Writes one kind in AState: an existing row is updated, or deleted when
    // AContents is empty; a missing row is inserted when AContents is not empty.
    static void Save(TDbState* AState, int ACustomerNumber, TMailAddressType AMailAddressType,
                     const QString& AContents);

    // Writes AContents as the address of the kinds 0 to 7 (every kind but the
    // system mail) of the customer (0 or above; a negative number writes nothing)
    // in AState: InsertGrindal adds the kinds the customer has no row of (a kind
    // is never stored twice), UpdateGrindal changes the rows there are.
    static void InsertGrindal(TDbState* AState, int ACustomerNumber, const QString& AContents);
    static void UpdateGrindal(TDbState* AState, int ACustomerNumber, const QString& AContents);

    // The first customer (by number) of the kind whose ordinal AGuestType has
    // whose default address is exactly AMailAddress; -1 when none.
    static int GetCustomerNumberFromEmailAddressForGuestType(const QString& AMailAddress, TAddressType AGuestType);
    static bool CheckEmailAddressExistsForGuestType(const QString& AMailAddress, TAddressType AGuestType);
    // The live customers of the kinds (none for an empty set) with a default
    // address, each with the company of each of its links, by last and first name.
    static QList<TMailRecipient> SelectForOrvantaEmail(const TChosenTypeSet& ACustomerTypes);
    // The mail domains (the text after "@", in lower case, each once) of the default
    // addresses of the customers of the kinds; of the chain's hotels for an empty set.
    static QStringList SelectForValidMailDomains(const TChosenTypeSet& ACustomerTypes);

    // The customer whose default address is exactly AMailAddress; -1 when none.
    static int GetCustomerNumberFromEmailAddress(const QString& AMailAddress);
    static bool CheckEmailAddressExists(const QString& AMailAddress);
    // Whether another customer than ACustomer has a row of any kind with exactly
    // this address: the first such customer and its first and last name.
    static bool DuplicateCustomer(const QString& AMailAddress, int ACustomer, int& ADuplicate, QString& ADuplicateName);

    // Merges the register's addresses into the typed mail dataset of a reservation
    // address (TAddressMailFX::MailCD), one row per kind. The kinds listed in
    // ASetting (the hotel's mail-source setting) come first from the customer
    // ACustomer, the others first from the contact person AAttention; the other
    // one fills in. Rows typed on the address stay unless their kind is in ATypes,
    // which names the kinds to take from the register again (all kinds when
    // empty). A default row still missing takes AMailOld.
    static void DecorateMail(TRowSet& AMailRows, int AAttention, int ACustomer, const QString& ASetting,
                             const QString& AMailOld, TMailAddressTypeSet ATypes);
};

} // namespace vendrix
