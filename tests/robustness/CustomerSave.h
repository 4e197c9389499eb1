#pragma once
// A customer saved as the customer card saves a new one: the online password
// hashed first, then one unit of work that draws the customer's number and writes
// the customer row and its online access.

#include "customers/online/InetCustomerMX.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "schema/fx/BaseCustomerFX.h"

#include <QDateTime>

namespace vendrix {

// Gives the new customer's number.
inline int SaveNewCustomer(const QString& ALastName, const QString& APassword)
{
    const TOnlinePassword password(APassword);
    TXStateGuard work(QStringLiteral("Robustness.SaveCustomer"));
    const int number = TIdentityFX::GetNext(idtCustomer, 1, -1, -1, QDateTime(), work.State());
    TBaseCustomerFX customer(work.State(), QStringLiteral("Robustness.SaveCustomer"));
    customer.Insert();
    customer.Properties().SetCustomerNumber(number);
    customer.Properties().SetCustomerTypeNumber(1);
    customer.Properties().SetLASTNAME(ALastName);
    customer.Properties().SetMARKASDELETED(0);
    customer.ExecSQL();
    TInetCustomerMX::SaveOnlineParams(number, work.State(), false, ALastName, password);
    work.Commit();
    return number;
}

} // namespace vendrix
