#pragma once
// A payment card number as the till classifies, checks and masks it: the issuer
// by its prefix (the longest prefix wins: it stands before the shorter ones), the
// number's length for that issuer, its Luhn check digit, and the expiry date.
//
// Two masks: BlurCardNumber hides the last four digits (the form the card terminal
// library's reservation cards use), MaskCardNumber keeps only the first six and
// last four digits, the form in which the till stores and shows a number.

#include "core/EnumSet.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace vendrix {

namespace CreditCard {

// The issuers, bound one to one to the rows of the prefix table.
enum TCreditCardType {
    ccInvalid,
    ccEnRoute1,
    ccEnRoute2,
    ccDiners1,
    ccDiners2,
    ccDiners3,
    ccDiners4,
    ccDiners5,
    ccDiners6,
    ccAmericanExpress1,
    ccDinersDK,
    ccDiners7,
    ccAmericanExpress2,
    ccAmericanExpress3,
    ccDiners8,
    ccVisaDK,
    ccVisaElectronDK,
    ccVisa,
    ccDankort,
    ccMasterCardEuroCard1,
    ccMasterCard1,
    ccMasterCard2,
    ccMasterCard3,
    ccMasterCardEuroCard2,
    ccMasterCard4,
    ccMasterCard5,
    ccDiscover,
    // Mastercard's numbers 222100 to 272099.
    ccMasterCard2Series,
};
constexpr int CreditCardTypeCount = ccMasterCard2Series + 1;

// The check results of a number and an expiry date.
enum TCreditCardError { cceUnknown, cceNone, cceInvalidCardNumber, cceCardExpired };

using TCreditCardErrors = TEnumSet<TCreditCardError>;

struct TCreditCardRecord {
    const char* Prefix; // empty for ccInvalid and the ranges
    const char* Name;
    std::uint8_t Number;
    int RangeLow = 0; // a range of the first six digits, when Prefix is empty
    int RangeHigh = 0;
};

extern const TCreditCardRecord CreditCardTypes[CreditCardTypeCount];

} // namespace CreditCard

class TCreditCard {
public:
    QString Number() const { return FNumber; }
    // Keeps only the digits.
    void SetNumber(const QString& AValue);
    QDate ExpireDate() const { return FExpireDate; }
    void SetExpireDate(const QDate& AValue) { FExpireDate = AValue; }
    int ControlCode() const { return FControlCode; }
    void SetControlCode(int AValue) { FControlCode = AValue; }

    CreditCard::TCreditCardType CardType() const { return GetCreditCardType(FNumber); }
    QString CardName() const;
    QString BluredNumber() const { return BlurCardNumber(FNumber); }

    CreditCard::TCreditCardError ValidCardNumber() const { return ValidCardNumber(FNumber); }
    CreditCard::TCreditCardError ValidExpireDate() const { return ValidExpireDate(FExpireDate); }
    CreditCard::TCreditCardErrors ValidCard() const { return ValidCard(FNumber, FExpireDate); }

    static QString Digits(const QString& AText);
    static CreditCard::TCreditCardType GetCreditCardType(const QString& ACreditCardNumber);
    // The type's number (card kind); 0 for an unknown issuer.
    static std::uint8_t GetCreditCardTypeNumber(const QString& ACreditCardNumber);
    // No number counts as valid; an unknown issuer, a length the issuer does not
    // use, or a wrong check digit is cceInvalidCardNumber.
    static CreditCard::TCreditCardError ValidCardNumber(const QString& ACreditCardNumber);
    // No date (an invalid one) and today or later are valid; an earlier day has expired.
    static CreditCard::TCreditCardError ValidExpireDate(const QDate& AExpireDate);
    static CreditCard::TCreditCardErrors ValidCard(const QString& ACreditCardNumber, const QDate& AExpireDate);
    // The digits with the last four replaced by "XXXX"; 11 digits or fewer unchanged.
    static QString BlurCardNumber(const QString& ACreditCardNumber);
    // The text with every digit but its first six and last four replaced by "*";
    // a text of ten digits or fewer is unchanged, so masking twice changes nothing.
    static QString MaskCardNumber(const QString& ACardNumberText);
    // The Luhn check of a string of digits.
    static bool LuhnValid(const QString& ADigits);

private:
    QString FNumber;
    QDate FExpireDate;
    int FControlCode = 0;
};

} // namespace vendrix
