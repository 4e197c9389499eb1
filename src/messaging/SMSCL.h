#pragma once
// The web links that text messages and letters carry to the guest's online pages
// (check-out and payment, registration card, unpaid invoice) and the length counter
// shown beside a text message.
//
// Each link is the hotel's base address of its page (a setting holding the address
// with its own "?" query) followed by "&" parameters, every value percent-encoded
// (RFC 3986, UTF-8), and last a "token": an HMAC-SHA-256 of the link's parameters
// with the installation's current key (core/TextCipher.h), so that a guest cannot
// reach another guest's page by changing a number. The web side checks a link with
// LinkTokenValid. A link whose page is not set up, or an SMS kind without a page,
// is empty (its tag stays blank).

#include "documents/TemplateTL.h"

#include <QString>

namespace vendrix {

class TSMSCL {
public:
    // The check-out or payment link of the kind (stCheckout, stCheckinNotPaid,
    // stCheckoutNotPaid): "&lang=..&ref=..&gnum=..&token=..".
    static QString CheckoutLinkStr(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                   const QString& ALanguage, TSMSType ASMSType);
    // The same for a stored reservation guest, with the hotel and the online
    // language of its stay; empty when the guest or its hotel is not found.
    static QString CreateCheckoutLink(int AReferenceNumber, int AGuestNumber, TSMSType ASMSType);
    // The registration-card link: "&lang=..&referencenumber=..&guestnumber=..&pincode=..&token=..".
    static QString FormatRegCardLink(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                     const QString& ALanguage, const QString& APinCode);
    // The same for a stored reservation guest, its pin code being its external
    // reference "ReservationCode".
    static QString RegCardLink(int AReferenceNumber, int AGuestNumber);
    // The unpaid-invoice link: "&lang=..&folio=..&pkInv=..&token=..".
    static QString LedgerNotPaidLink(int AFolioNumber, int APkInvoice, int AHotelCustomerNumber,
                                     const QString& ALanguage);

    // The token of a link's parameters ("name=value" pairs joined by "&", values
    // as they are, "lang" left out) with the installation's key.
    static QString LinkToken(const QString& AParameters);
    // True when the link carries the token of its parameters, as the web page
    // checks it before it shows anything.
    static bool LinkTokenValid(const QString& ALink);

    // "left/parts": the characters left in the current part and the parts begun,
    // "0/0" for an empty text. A text of the GSM 03.38 default alphabet takes 160
    // characters in one part and 153 in each part of a longer one (a character of
    // the extension table, "€", "[", counts twice); any other text is sent as
    // UCS-2: 70 in one part, 67 in each part of a longer one.
    static QString SMSLengthText(const QString& AText);
};

} // namespace vendrix
