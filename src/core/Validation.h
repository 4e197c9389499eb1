#pragma once
// Checks and encodings of typed values: payment-card numbers (prefix, length and
// Luhn sum, answered with a message for the user), EAN and GTIN-13 bar codes with
// the variable-measure reading of weight articles, modulus-10 and modulus-11 check
// digits of payment references, e-mail address lists, the GSM 7-bit alphabet of
// text messages, and Base64.

#include "core/OrvantaException.h"

#include <QByteArray>
#include <QString>

namespace vendrix {

// A Base64 text that cannot be decoded, or data that cannot be encoded.
class EMimeError : public Exception {
public:
    using Exception::Exception;
};

enum TPhoneNumberState {
    phonenumberEmpty = 0,
    phonenumberValid = 1,
    phonenumberPossiblyInvalid = 2,
    phonenumberInvalid = 3,
};

struct TValidatePhoneNumberResult {
    TPhoneNumberState State = phonenumberEmpty;
    QString Message;
};

namespace TString {

// Cleans blanks and dashes and checks the card type by prefix, the length and the
// Luhn sum. On success MessageText is the card type's name; on failure a message
// for the user. An empty number is accepted.
bool ValidCreditCard(const QString& ACardNumber, QString& AMessageText);
// The Luhn sum of a number (from the rightmost digit every second one doubled, 9
// taken off a doubled value above 9) is a multiple of 10; characters that are no
// digits count as 0.
bool LuhnValid(const QString& ADigits);
// The text's length and its number of digits both lie between AMin and AMax.
bool ValidEANNumber(const QString& AValue, int AMin, int AMax);
// True for AMinLength or more characters holding at most AMaxLength digits (the
// text is left as typed). With more digits, the surplus leading digits must be
// zeros (or ForceStripPrefixChars set); AValue then becomes the last AMaxLength
// digits.
bool ValidateEAN(QString& AValue, int AMinLength, int AMaxLength, bool AForceStripPrefixChars);
// A 13-character GTIN-13 with a valid check digit, read as a variable-measure
// article: Prefix from digits 1-2, ArtNo from 3-8, Qty from 9-12. ArtNo is 0
// unless the code is valid. Raises Exception when a code with non-digits passes
// the check digit.
bool ModulusGtin13(const QString& AValue, int& APrefix, int& AArtNo, int& AQty);
// Appends the Luhn check digit (weights 2, 1, 2, ... from the right).
bool Modulus10(QString& AIdentificationNumber);
// Appends the modulus-11 check (weights 2..7 from the right); 10 is written "-".
bool Modulus11(QString& AIdentificationNumber);

// A ";"-separated list of addresses, each with a local part of atoms or quoted
// strings and a domain of at least two labels. An empty text is valid.
bool ValidEmailAddress(const QString& AMailAddress);

// One byte per character: its index in the GSM 7-bit default alphabet, or the low
// eight bits of its code when the alphabet lacks it.
QByteArray ConvertTo7Bit(const QString& AText);

// Standard Base64 with "=" padding, in one line.
QString MIMEEncode(const QByteArray& AData);
QString MIMEEncode(const void* AP, int ASize);
// Decodes Base64; characters outside the alphabet are skipped, and an incomplete
// last group is ignored. The padding is decoded as zero bytes, and ADiscard tells
// how many bytes at the end are such filler. Raises EMimeError ("Invalid Mime
// Code") when "=" stands second-last but not last.
QByteArray MIMEDeCode(const QString& ACode, int& ADiscard);

// Checks a typed phone number (blanks ignored). "+" or "00" starts an
// international number; any other character than a digit is invalid. The length
// is checked for international numbers always and for national numbers (of the
// country with the system's code ACountryCode) only with ACheckNationalLength:
// the known calling codes have their own limits, other numbers need 7 digits
// (international) or 6 (national). A wrong length only makes the number
// possibly invalid.
TValidatePhoneNumberResult CheckPhoneNumber(const QString& ANumber, const QString& ACountryCode,
                                            bool ACheckNationalLength);

} // namespace TString

} // namespace vendrix
