/*
 * Holds two queries on the login names of customers, one asked before a login is saved and one
 * that finds the names already held more than once. Neither query folds letter case itself; the
 * database's own text comparison decides what counts as equal.
 */
#include "customers/online/InetCustomerFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

TInetCustomerFX::TInetCustomerFX(TDbState* AState) : TBaseInetCustomerFX(AState, QStringLiteral("TInetCustomerFX")) {}

bool TInetCustomerFX::LoginOfAnother(TDbState* AState, int ACustomerNumber, const QString& ALogin)
{
    TBaseQuery q(AState);
    // The customer's own row is left out, so saving an unchanged login again is no clash.
    q.SetCommand(QStringLiteral("/*TInetCustomerFX.LoginOfAnother*/SELECT COUNT(*) FROM InetCustomer"
                                " WHERE Customerlogin = :pLogin AND CustomerNumber <> :pCustomer"));
    q.CommandParams().Set(QStringLiteral("pLogin"), ALogin);
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

std::vector<std::pair<int, QString>> TInetCustomerFX::RepeatedLogins(TDbState& AState)
{
    TBaseQuery q(&AState);
    // Of customers 5, 9 and 12 under one name, 9 and 12 are returned and 5 keeps it.
    q.SetCommand(QStringLiteral("/*TInetCustomerFX.RepeatedLogins*/SELECT I.CustomerNumber, I.Customerlogin"
                                " FROM InetCustomer I WHERE I.Customerlogin <> '' AND EXISTS (SELECT 1 FROM"
                                " InetCustomer O WHERE O.Customerlogin = I.Customerlogin AND O.CustomerNumber <"
                                " I.CustomerNumber) ORDER BY I.CustomerNumber"));
    q.Open();
    std::vector<std::pair<int, QString>> rows;
    for (; !q.Eof(); q.Next())
        rows.emplace_back(q.FieldValue(0).toInt(), q.FieldValue(1).toString());
    return rows;
}

} // namespace vendrix
