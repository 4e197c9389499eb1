/*
 * Runs three read-only queries and copies their rows into Qt lists, so a result does not depend on
 * its query once the method returns. Each method opens a query of its own, and values from the
 * caller go in as named parameters, not as part of the SQL text.
 */
#include "customers/card/CustomerCardFX.h"

#include "customers/search/CustomerSearchFX.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

QList<TCustomerCardFX::TPhoneHolder> TCustomerCardFX::CustomersWithPhone(const QString& APhone, int AExceptCustomer,
                                                                         int ALimit)
{
    TBaseQuery q(nullptr);
    // The compact column narrows the search, and the comparison with PhoneNumber then drops
    // customers whose number is written differently but has the same compact form.
    q.SetCommand(QStringLiteral("/*TCustomerCardFX.CustomersWithPhone*/SELECT CustomerNumber, FirstName, LastName"
                                " FROM Customer WHERE PhoneNumberCompact = :pCompact AND PhoneNumber = :pPhone"
                                " AND CustomerNumber <> :pExcept ORDER BY CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("pCompact"), TCustomerSearch::CompactPhone(APhone));
    q.CommandParams().Set(QStringLiteral("pPhone"), APhone);
    q.CommandParams().Set(QStringLiteral("pExcept"), AExceptCustomer);
    q.Open();
    QList<TPhoneHolder> holders;
    // The limit is applied while reading, so the lowest customer numbers are kept; a limit of 0
    // gives an empty list.
    for (q.First(); !q.Eof() && holders.size() < ALimit; q.Next())
        holders << TPhoneHolder{q.FieldByName(QStringLiteral("CustomerNumber")).toInt(),
                                q.FieldByName(QStringLiteral("FirstName")).toString(),
                                q.FieldByName(QStringLiteral("LastName")).toString()};
    return holders;
}

QList<std::pair<QString, QString>> TCustomerCardFX::ZipCodeRows(const QString& AZipCode, int ACountryNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TCustomerCardFX.ZipCodeRows*/SELECT ZipCode, CityName FROM ZipCodes"
                                " WHERE CountryNumber = :pCountry AND REPLACE(ZipCode, ' ', '') = :pZipCode"
                                " ORDER BY ZipCodeNumber"));
    q.CommandParams().Set(QStringLiteral("pCountry"), ACountryNumber);
    // Blanks go from both sides of the comparison, so "123 45" finds a stored "12345" and the
    // reverse.
    q.CommandParams().Set(QStringLiteral("pZipCode"), QString(AZipCode).remove(QLatin1Char(' ')));
    q.Open();
    QList<std::pair<QString, QString>> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows << std::pair{q.FieldValue(0).toString(), q.FieldValue(1).toString()};
    return rows;
}

QStringList TCustomerCardFX::FlagValues()
{
    TBaseQuery q(nullptr);
    // UNION drops duplicates within a column as well as between them, so a flag in both FlagA and
    // FlagC comes once. Null is left out, and the order applies to the combined result.
    q.SetCommand(
        QStringLiteral("/*TCustomerCardFX.FlagValues*/SELECT FlagA AS Flag FROM Customer WHERE NOT FlagA IS NULL"
                       " UNION SELECT FlagB FROM Customer WHERE NOT FlagB IS NULL"
                       " UNION SELECT FlagC FROM Customer WHERE NOT FlagC IS NULL"
                       " UNION SELECT FlagD FROM Customer WHERE NOT FlagD IS NULL ORDER BY 1"));
    q.Open();
    QStringList values;
    for (q.First(); !q.Eof(); q.Next())
        values << q.FieldValue(0).toString();
    return values;
}

} // namespace vendrix
