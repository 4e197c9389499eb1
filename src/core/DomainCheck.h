#pragma once
// Whether the mail domains of an address list can receive mail (a DNS look-up of
// their mail exchangers, switched on per hotel), and the copy address that outgoing
// documents of a kind also go to.

#include <QString>
#include <functional>

namespace vendrix {

// The kinds of output documents; dtKitchen, dtLetter, dtConfirmation,
// dtOwnerSettlement, dtInvoice, dtRoom and dtConfirmationOnline have a copy address.
enum TDocumentType : int {
    dtNone,
    dtBillDepricated,
    dtGiftCard,
    dtCreditCard,
    dtKitchen,
    dtBonDepricated,
    dtSlipDepricated,
    dtLetter,
    dtConfirmation,
    dtSlipStand,
    dtCourseCertificate,
    dtBonA4Depricated,
    dtOwnerSettlement,
    dtBestWestern,
    dtSale,
    dtInvoice,
    dtRoom,
    dtTable,
    dtNoSale,
    dtTicket,
    dtConfirmationOnline,
    dtReport,
    dtReportPreview
};

namespace TDomainCheck {

// The hotel settings the check reads, by setting name ("hsValidateDomain") and
// hotel; and the hotel the user is logged into.
struct TSettings {
    std::function<bool(const QString& AName, int AHotelCustomerNumber)> Bool;
    std::function<QString(const QString& AName, int AHotelCustomerNumber)> Text;
    std::function<int()> LoginHotelCustomerNumber;
};
void SetSettings(TSettings ASettings);

// Asks ADnsServer (the system's resolver when empty) for the mail exchangers of
// ADomain; true when it named at least one within ATimeoutMs. Replaceable, so the
// address rules can be checked without a DNS server.
using TMxLookup = std::function<bool(const QString& ADomain, const QString& ADnsServer, int ATimeoutMs)>;
void SetMxLookup(TMxLookup ALookup);
bool QueryMailExchangers(const QString& ADomain, const QString& ADnsServer, int ATimeoutMs);

// True when every address of the ";"-separated list up to the first empty one has
// a domain with a mail exchanger; always true while hsValidateDomain is off.
bool DomainIsValid(const QString& AMailAddress);
// True when the DNS server of hsDefaultDNSServer names a mail exchanger for the
// domain within 5 seconds; a failed query counts as none.
bool MailDomainIsValid(const QString& AMailAddress);
// The copy address for documents of that kind of the hotel: its address when the
// copy is switched on and the address passes DomainIsValid, otherwise "".
QString SecurityMail(TDocumentType ADocumentType, int AHotelCustomerNumber);

} // namespace TDomainCheck

} // namespace vendrix
