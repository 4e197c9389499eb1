#pragma once
// The hotels' reads of the customer register's mail addresses (table
// MailAddresses), which ranks above the session: a hotel is a customer row on a
// multi-property database.

#include <QString>

namespace vendrix {

class THotelMailFX {
public:
    // The customer's default mail address (kind 0), trimmed; empty when none.
    static QString DefaultMailAddress(int ACustomerNumber);
};

} // namespace vendrix
