#pragma once
// A customer's typed mail addresses (table MailAddresses, one row per customer and
// kind): the address of a kind with the default address standing in for a kind
// without a row, the writes of one kind in the caller's unit of work, look-ups by
// address, and the merge of a customer's and its contact person's addresses into
// the mail rows of a reservation address.

#include "customers/services/MailAddressService.h"
#include "schema/fx/BaseMailAddressesFX.h"

#include <QMap>

namespace vendrix {

class TRowSet;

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
