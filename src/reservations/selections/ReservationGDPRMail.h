#pragma once
// One address that a GDPR consent mail goes to, as GetReservationsForGDPRMail
// reads it: the reservation person, the address with its trimmed names, phone
// and mail, the customer whose mail address matches it (0: none), the country
// and language, the last GDPR mail sent to that mail address, whether a customer
// of the reservation blocks GDPR mails, and the person's segment and point of
// sale.

#include <QList>
#include <QString>

namespace vendrix {

struct TReservationGDPRMail {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int AddressNumber = 0;
    QString FirstName, LastName, Address1, Address2, Address3, PostalCode, City, Phone, Mobile, MailAddress;
    int CustomerNumber = 0;
    int CountryNumber = 0;
    QString CountryCode, Language, GDPRID;
    bool GDPRMAILBLOCKED = false;
    int AddressType = 0;
    int Link = 0;
    int Segment = 0;
    int POS = 0;
};
using TReservationGDPRMailArray = QList<TReservationGDPRMail>;

} // namespace vendrix
