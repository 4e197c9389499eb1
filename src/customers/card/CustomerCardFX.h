#pragma once
// The customer card's own reads of the customer table: the customers that share
// a phone number, the zip codes' cities, and the values of the flag columns.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace vendrix {

class TDbState;

class TCustomerCardFX {
public:
    struct TPhoneHolder {
        int CustomerNumber = 0;
        QString FirstName;
        QString LastName;
    };
    // Up to ALimit customers other than AExceptCustomer whose phone number is
    // exactly APhone, by customer number; found through the indexed search copy.
    static QList<TPhoneHolder> CustomersWithPhone(const QString& APhone, int AExceptCustomer, int ALimit);
    // The zip code register's zip codes and cities of the country, blanks in the
    // stored zip codes not counted.
    static QList<std::pair<QString, QString>> ZipCodeRows(const QString& AZipCode, int ACountryNumber);
    // Every value of the four flag columns, each once.
    static QStringList FlagValues();
};

} // namespace vendrix
