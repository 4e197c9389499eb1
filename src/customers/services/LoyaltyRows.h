#pragma once
// The rows a loyalty-programme look-up hands the customer register: a member or
// a corporate account of the chain's loyalty service, to be saved into a customer.
// The look-up owns and shows the rows; the register writes back the customer a row
// was saved into (and a corporate row's discount) and calls Post.

#include <QString>
#include <functional>

namespace vendrix {

struct TbwrBaseRow {
    int PKBestWesternId = 0;
    QString AddressLine1;
    QString AddressLine2;
    QString PostalCode;
    QString CityName;
    QString Country; // ISO 3166 alpha-3
    int CustomerLink = 0; // written: the customer the row was saved into
    // Called after the register wrote back into the row (the look-up stores it).
    std::function<void()> Post;
};

// A member (a person).
struct TbwrMemberRow : TbwrBaseRow {
    QString GivenName;
    QString MiddleName;
    QString Surname;
    QString AddressLine3;
    QString PhoneNumber;
    QString EmailAddress;
    QString Gender;
};

// A corporate account. Discount is what the loyalty service returned for the
// account: a negative fraction for a percentage, a negative amount for a flat
// discount.
struct TbwrCorporateRow : TbwrBaseRow {
    QString CorpName;
    QString CRSRateCode;
    double Discount = 0;
};

} // namespace vendrix
