#pragma once
// The online logins of customers (table InetCustomer): one login name and a hashed
// password per customer.

#include "schema/fx/BaseInetCustomerFX.h"

#include <QString>
#include <utility>
#include <vector>

namespace vendrix {

class TInetCustomerFX : public TBaseInetCustomerFX {
public:
    explicit TInetCustomerFX(TDbState* AState = nullptr);

    // Whether another customer signs in under the login (letter case aside).
    static bool LoginOfAnother(TDbState* AState, int ACustomerNumber, const QString& ALogin);
    // Each customer whose login name a customer with a lower number has already,
    // letter case aside, with that name; by customer number. An empty name is no login.
    static std::vector<std::pair<int, QString>> RepeatedLogins(TDbState& AState);
};

} // namespace vendrix
