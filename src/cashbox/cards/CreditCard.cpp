/*
 * Classifies, checks and masks card numbers with one prefix table whose row index is also the card
 * type. Text is first reduced to its digits, the table gives the type, and the type decides which
 * lengths count before the Luhn check runs. MaskCardNumber works on the text itself and keeps its
 * separators.
 */
#include "cashbox/cards/CreditCard.h"

#include "core/Validation.h"

namespace vendrix {

using namespace CreditCard;

// The rows must stay in the order of TCreditCardType, since a row index is cast to that type. They
// must also keep "4571" and "417500" ahead of "4", because the first match wins.
const TCreditCardRecord CreditCard::CreditCardTypes[CreditCardTypeCount] = {
    {"", "Invalid", 0},
    {"2014", "enRoute", 9},
    {"2149", "enRoute", 9},
    {"300", "Diners Club/Carte Blanche", 5},
    {"301", "Diners Club/Carte Blanche", 5},
    {"302", "Diners Club/Carte Blanche", 5},
    {"303", "Diners Club/Carte Blanche", 5},
    {"304", "Diners Club/Carte Blanche", 5},
    {"305", "Diners Club/Carte Blanche", 5},
    {"34", "American Express", 4},
    {"361480", "Diners Club (DK)", 5},
    {"36", "Diners Club/Carte Blanche", 5},
    {"3747", "American Express (DK)", 4},
    {"37", "American Express", 4},
    {"38", "Diners Club/Carte Blanche", 5},
    {"4571", "VISA/Dankort", 1},
    {"417500", "VISA Electron (DK)", 1},
    {"4", "VISA", 1},
    {"5019", "Dankort", 8},
    {"5100", "Mastercard/Eurocard", 2},
    {"51", "Mastercard", 2},
    {"52", "Mastercard", 2},
    {"53", "Mastercard", 2},
    {"541303", "Mastercard/Eurocard", 2},
    {"54", "Mastercard", 2},
    {"55", "Mastercard", 2},
    {"6011", "Discover", 7},
    {"", "Mastercard", 2, 222100, 272099},
};

namespace {

bool Matches(const TCreditCardRecord& ARow, const QString& ADigits)
{
    // The range is tested first because a range row has an empty prefix, which every number starts
    // with. Six digits are needed: "222100" is in the range, "22210" is not yet judged.
    if (ARow.RangeHigh > 0) {
        if (ADigits.size() < 6)
            return false;
        const int first6 = ADigits.left(6).toInt();
        return first6 >= ARow.RangeLow && first6 <= ARow.RangeHigh;
    }
    return ADigits.startsWith(QLatin1String(ARow.Prefix));
}

bool LengthAccepted(TCreditCardType AType, int ALength)
{
    // There is no default case, so a compiler can warn when a new type is left out; such a type is
    // refused by the last return.
    switch (AType) {
    case ccDiners1:
    case ccDiners2:
    case ccDiners3:
    case ccDiners4:
    case ccDiners5:
    case ccDiners6:
    case ccDinersDK:
    case ccDiners7:
    case ccDiners8:
        return ALength == 14;
    case ccAmericanExpress1:
    case ccAmericanExpress2:
    case ccAmericanExpress3:
        return ALength == 15;
    case ccVisaDK:
    case ccVisaElectronDK:
    case ccVisa:
    case ccDankort:
        return ALength == 13 || ALength == 16;
    case ccMasterCardEuroCard1:
    case ccMasterCard1:
    case ccMasterCard2:
    case ccMasterCard3:
    case ccMasterCardEuroCard2:
    case ccMasterCard4:
    case ccMasterCard5:
    case ccDiscover:
    case ccMasterCard2Series:
        return ALength == 16;
    case ccInvalid:
    case ccEnRoute1:
    case ccEnRoute2:
        return false;
    }
    return false;
}

} // namespace

void TCreditCard::SetNumber(const QString& AValue)
{
    FNumber = Digits(AValue);
}

QString TCreditCard::CardName() const
{
    return QString::fromLatin1(CreditCardTypes[CardType()].Name);
}

QString TCreditCard::Digits(const QString& AText)
{
    QString digits;
    digits.reserve(AText.size());
    // Only ASCII digits count; QChar::isDigit would also let digits of other scripts through.
    for (const QChar c : AText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

TCreditCardType TCreditCard::GetCreditCardType(const QString& ACreditCardNumber)
{
    const QString digits = Digits(ACreditCardNumber);
    if (digits.isEmpty())
        return ccInvalid;
    // A more specific prefix stands before the shorter one it begins with.
    for (int row = 1; row < CreditCardTypeCount; ++row)
        if (Matches(CreditCardTypes[row], digits))
            return static_cast<TCreditCardType>(row);
    return ccInvalid;
}

std::uint8_t TCreditCard::GetCreditCardTypeNumber(const QString& ACreditCardNumber)
{
    return CreditCardTypes[GetCreditCardType(ACreditCardNumber)].Number;
}

bool TCreditCard::LuhnValid(const QString& ADigits)
{
    return TString::LuhnValid(ADigits);
}

TCreditCardError TCreditCard::ValidCardNumber(const QString& ACreditCardNumber)
{
    const QString digits = Digits(ACreditCardNumber);
    // An empty number passes, so a caller that requires a card has to test for that itself.
    if (digits.isEmpty())
        return cceNone;
    const TCreditCardType type = GetCreditCardType(digits);
    if (type == ccInvalid)
        return cceInvalidCardNumber;
    const int length = static_cast<int>(digits.size());
    if (length > 28 || length < 12 || !LengthAccepted(type, length))
        return cceInvalidCardNumber;
    if (type == ccEnRoute1 || type == ccEnRoute2)
        return cceNone;
    return LuhnValid(digits) ? cceNone : cceInvalidCardNumber;
}

TCreditCardError TCreditCard::ValidExpireDate(const QDate& AExpireDate)
{
    if (!AExpireDate.isValid() || AExpireDate >= QDate::currentDate())
        return cceNone;
    return cceCardExpired;
}

TCreditCardErrors TCreditCard::ValidCard(const QString& ACreditCardNumber, const QDate& AExpireDate)
{
    // Both results land in one set: a good number with an expired date gives cceNone and
    // cceCardExpired together, so look for the error members and not for cceNone.
    return TCreditCardErrors{ValidCardNumber(ACreditCardNumber), ValidExpireDate(AExpireDate)};
}

QString TCreditCard::BlurCardNumber(const QString& ACreditCardNumber)
{
    const QString digits = Digits(ACreditCardNumber);
    if (digits.size() <= 11)
        return digits;
    // "1234 5678 9012" becomes "12345678XXXX": the separators are gone, unlike in MaskCardNumber.
    return digits.left(digits.size() - 4) + QStringLiteral("XXXX");
}

QString TCreditCard::MaskCardNumber(const QString& ACardNumberText)
{
    int total = 0;
    for (const QChar c : ACardNumberText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++total;
    if (total <= 10)
        return ACardNumberText;
    QString masked = ACardNumberText;
    int seen = 0;
    for (QChar& c : masked) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        // The position counts digits, not characters, so separators stay in place. With 16 digits
        // those at 6 to 11 are replaced: "1234 5678 9012 3456" becomes "1234 56** **** 3456".
        if (seen >= 6 && seen < total - 4)
            c = QLatin1Char('*');
        ++seen;
    }
    return masked;
}

} // namespace vendrix
