#include "core/Validation.h"

#include "core/StringCompare.h"
#include "core/StringTokens.h"

#include <QCoreApplication>
#include <utility>

namespace vendrix {

namespace {

struct TCreditCardRecord {
    const char* Prefix;
    const char* Name;
    // Bit n permits a length of 12 + n digits.
    unsigned Lengths;
    bool Luhn;
};

constexpr unsigned Len(int ADigits)
{
    return 1u << (ADigits - 12);
}

// Searched in this order: a longer prefix stands before the shorter one it extends.
// enRoute numbers have 15 digits and no check digit.
const TCreditCardRecord CardPrefixes[] = {
    {"2014", "enRoute", Len(15), false},
    {"2149", "enRoute", Len(15), false},
    {"300", "Diners Club/Carte Blanche", Len(14), true},
    {"301", "Diners Club/Carte Blanche", Len(14), true},
    {"302", "Diners Club/Carte Blanche", Len(14), true},
    {"303", "Diners Club/Carte Blanche", Len(14), true},
    {"304", "Diners Club/Carte Blanche", Len(14), true},
    {"305", "Diners Club/Carte Blanche", Len(14), true},
    {"34", "American Express", Len(15), true},
    {"361480", "Diners Club (DK)", Len(14), true},
    {"36", "Diners Club/Carte Blanche", Len(14), true},
    {"3747", "American Express (DK)", Len(15), true},
    {"37", "American Express", Len(15), true},
    {"38", "Diners Club/Carte Blanche", Len(14), true},
    {"4571", "VISA/Dankort", Len(13) | Len(16), true},
    {"417500", "VISA Electron (DK)", Len(13) | Len(16), true},
    {"4", "VISA", Len(13) | Len(16), true},
    {"5019", "Dankort", Len(13) | Len(16), true},
    {"5100", "Mastercard/Eurocard", Len(16), true},
    {"51", "Mastercard", Len(16), true},
    {"52", "Mastercard", Len(16), true},
    {"53", "Mastercard", Len(16), true},
    {"541303", "Mastercard/Eurocard", Len(16), true},
    {"54", "Mastercard", Len(16), true},
    {"55", "Mastercard", Len(16), true},
    {"6011", "Discover", Len(16), true},
    {"6304", "Irish laser", Len(16) | Len(19), true},
    {"6706", "Irish laser", Len(16) | Len(19), true},
    {"6771", "Irish laser", Len(16) | Len(19), true},
    {"6709", "Irish laser", Len(16) | Len(19), true},
};

QString CardMessage(const char* AText)
{
    return QCoreApplication::translate("TString", AText);
}

int DigitOrZero(QChar AC)
{
    return AC >= QLatin1Char('0') && AC <= QLatin1Char('9') ? AC.unicode() - u'0' : 0;
}

int StrictNumber(const QString& AText)
{
    if (!TString::IsNumeric(AText) || AText.isEmpty())
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(AText));
    return AText.toInt();
}

bool IsAtomChar(QChar AC)
{
    const char16_t u = AC.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
        return true;
    if (u >= 128 && u <= 255)
        return true;
    return QStringView(u"!#$%&'*+-=?^_`{|}~").contains(AC);
}

bool IsLetterOrDigit(QChar AC)
{
    const char16_t u = AC.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
}

bool ValidSingleAddress(const QString& AAddress)
{
    int state = 0;
    int dots = 0;
    for (QChar c : AAddress) {
        switch (state) {
        case 0: // start of the local part
        case 5: // after a dot in the local part
            if (IsAtomChar(c))
                state = 1;
            else if (c == QLatin1Char('"'))
                state = 2;
            else
                return false;
            break;
        case 1: // inside a local-part word
            if (c == QLatin1Char('@'))
                state = 6;
            else if (c == QLatin1Char('.'))
                state = 5;
            else if (!IsAtomChar(c))
                return false;
            break;
        case 2: // inside a quoted string
            if (c == QLatin1Char('"'))
                state = 4;
            else if (c == QLatin1Char('\\'))
                state = 3;
            else if (c.unicode() > 255 || c == QLatin1Char('\r'))
                return false;
            break;
        case 3: // after a backslash in quotes
            state = 2;
            break;
        case 4: // after a closing quote
            if (c == QLatin1Char('@'))
                state = 6;
            else if (c == QLatin1Char('.'))
                state = 5;
            else
                return false;
            break;
        case 6: // start of a domain label
            if (!IsLetterOrDigit(c))
                return false;
            state = 7;
            break;
        case 7: // inside a domain label
            if (c == QLatin1Char('-')) {
                state = 8;
            } else if (c == QLatin1Char('.')) {
                ++dots;
                state = 6;
            } else if (!IsLetterOrDigit(c)) {
                return false;
            }
            break;
        case 8: // after a hyphen
            if (IsLetterOrDigit(c))
                state = 7;
            else if (c != QLatin1Char('-'))
                return false;
            break;
        }
    }
    return state == 7 && dots > 0;
}

// The GSM 7-bit default alphabet (3GPP TS 23.038), by index.
const char16_t Gsm7Alphabet[128] = {
    u'@',      u'\u00A3', u'$',      u'\u00A5', u'\u00E8', u'\u00E9', u'\u00F9', u'\u00EC', u'\u00F2', u'\u00C7',
    u'\n',     u'\u00D8', u'\u00F8', u'\r',     u'\u00C5', u'\u00E5', u'\u0394', u'_',      u'\u03A6', u'\u0393',
    u'\u039B', u'\u03A9', u'\u03A0', u'\u03A8', u'\u03A3', u'\u0398', u'\u039E', u'\u001B', u'\u00C6', u'\u00E6',
    u'\u00DF', u'\u00C9', u' ',      u'!',      u'"',      u'#',      u'\u00A4', u'%',      u'&',      u'\'',
    u'(',      u')',      u'*',      u'+',      u',',      u'-',      u'.',      u'/',      u'0',      u'1',
    u'2',      u'3',      u'4',      u'5',      u'6',      u'7',      u'8',      u'9',      u':',      u';',
    u'<',      u'=',      u'>',      u'?',      u'\u00A1', u'A',      u'B',      u'C',      u'D',      u'E',
    u'F',      u'G',      u'H',      u'I',      u'J',      u'K',      u'L',      u'M',      u'N',      u'O',
    u'P',      u'Q',      u'R',      u'S',      u'T',      u'U',      u'V',      u'W',      u'X',      u'Y',
    u'Z',      u'\u00C4', u'\u00D6', u'\u00D1', u'\u00DC', u'\u00A7', u'\u00BF', u'a',      u'b',      u'c',
    u'd',      u'e',      u'f',      u'g',      u'h',      u'i',      u'j',      u'k',      u'l',      u'm',
    u'n',      u'o',      u'p',      u'q',      u'r',      u's',      u't',      u'u',      u'v',      u'w',
    u'x',      u'y',      u'z',      u'\u00E4', u'\u00F6', u'\u00F1', u'\u00FC', u'\u00E0',
};

int Base64Value(QChar AC)
{
    const char16_t u = AC.unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 26;
    if (u >= u'0' && u <= u'9')
        return u - u'0' + 52;
    if (u == u'+')
        return 62;
    if (u == u'/')
        return 63;
    return -1;
}

} // namespace

namespace TString {

bool LuhnValid(const QString& ADigits)
{
    int sum = 0;
    bool doubled = false;
    for (qsizetype i = ADigits.size() - 1; i >= 0; --i) {
        int d = DigitOrZero(ADigits[i]);
        if (doubled) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

bool ValidCreditCard(const QString& ACardNumber, QString& AMessageText)
{
    AMessageText.clear();
    QString number = ACardNumber;
    number.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    if (number.isEmpty())
        return true;
    if (!IsNumeric(number)) {
        AMessageText = CardMessage(
            QT_TRANSLATE_NOOP("TString", "Wrong creditcard number:\r\rInvalid characters in cardnumber!"));
        return false;
    }
    const TCreditCardRecord* card = nullptr;
    for (const TCreditCardRecord& record : CardPrefixes) {
        if (number.startsWith(QLatin1String(record.Prefix))) {
            card = &record;
            break;
        }
    }
    if (!card) {
        AMessageText = CardMessage(QT_TRANSLATE_NOOP("TString", "Wrong creditcard number:\r\rUnknown Card Type!"));
        return false;
    }
    const qsizetype length = number.size();
    if (length > 28) {
        AMessageText = CardMessage(QT_TRANSLATE_NOOP("TString", "Wrong creditcard number:\r\rLength is too long!"));
        return false;
    }
    if (length <= 11 || (card->Lengths & (1u << (length - 12))) == 0) {
        AMessageText = CardMessage(QT_TRANSLATE_NOOP("TString", "Wrong creditcard number:\r\rLength is incorrect!"));
        return false;
    }
    if (card->Luhn && !LuhnValid(number)) {
        AMessageText = CardMessage(QT_TRANSLATE_NOOP("TString", "Wrong creditcard number:\r\rBad checksum!"));
        return false;
    }
    AMessageText = QLatin1String(card->Name);
    return true;
}

bool ValidEANNumber(const QString& AValue, int AMin, int AMax)
{
    const qsizetype length = AValue.size();
    const qsizetype digits = ExtractNumbers(AValue).size();
    return length >= AMin && length <= AMax && digits >= AMin && digits <= AMax;
}

bool ValidateEAN(QString& AValue, int AMinLength, int AMaxLength, bool AForceStripPrefixChars)
{
    if (AValue.size() < AMinLength)
        return false;
    const QString digits = ExtractNumbers(AValue);
    if (digits.size() <= AMaxLength)
        return true;
    const QString surplus = digits.left(digits.size() - std::max(AMaxLength, 0));
    if (!AForceStripPrefixChars && TrimChar(surplus, QLatin1Char('0')).size() > 0)
        return false;
    AValue = digits.right(std::max(AMaxLength, 0));
    return true;
}

bool ModulusGtin13(const QString& AValue, int& APrefix, int& AArtNo, int& AQty)
{
    AArtNo = 0;
    if (AValue.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += DigitOrZero(AValue[i]) * (i % 2 == 1 ? 3 : 1);
    const int check = (10 - sum % 10) % 10;
    if (AValue[12] != QChar(u'0' + check))
        return false;
    APrefix = StrictNumber(AValue.left(2));
    AArtNo = StrictNumber(AValue.mid(2, 6));
    AQty = StrictNumber(AValue.mid(8, 4));
    return true;
}

bool Modulus10(QString& AIdentificationNumber)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = AIdentificationNumber.size() - 1; i >= 0; --i) {
        const int product = DigitOrZero(AIdentificationNumber[i]) * weight;
        sum += product >= 10 ? product / 10 + product % 10 : product;
        weight = weight == 2 ? 1 : 2;
    }
    AIdentificationNumber += QChar(u'0' + (10 - sum % 10) % 10);
    return true;
}

bool Modulus11(QString& AIdentificationNumber)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = AIdentificationNumber.size() - 1; i >= 0; --i) {
        sum += DigitOrZero(AIdentificationNumber[i]) * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int remainder = sum % 11;
    const int check = remainder == 0 ? 0 : 11 - remainder;
    AIdentificationNumber += check == 10 ? QChar(u'-') : QChar(u'0' + check);
    return true;
}

bool ValidEmailAddress(const QString& AMailAddress)
{
    if (AMailAddress.isEmpty())
        return true;
    QString list = AMailAddress.trimmed();
    for (bool changed = true; changed;) {
        const QString before = list;
        list.replace(QLatin1String(" ;"), QLatin1String(";"));
        list.replace(QLatin1String("; "), QLatin1String(";"));
        list.replace(QLatin1String(";;"), QLatin1String(";"));
        changed = list != before;
    }
    QString address = TString::ResolveNextToken(list, QLatin1Char(';'));
    if (address.isEmpty())
        return false;
    for (; !address.isEmpty(); address = TString::ResolveNextToken(list, QLatin1Char(';')))
        if (!ValidSingleAddress(address))
            return false;
    return true;
}

QByteArray ConvertTo7Bit(const QString& AText)
{
    QByteArray bytes;
    bytes.reserve(AText.size());
    for (QChar c : AText) {
        int index = -1;
        for (int i = 0; i < 128; ++i) {
            if (Gsm7Alphabet[i] == c.unicode()) {
                index = i;
                break;
            }
        }
        bytes.append(static_cast<char>(index >= 0 ? index : (c.unicode() & 0xFF)));
    }
    return bytes;
}

QString MIMEEncode(const QByteArray& AData)
{
    return QString::fromLatin1(AData.toBase64());
}

QString MIMEEncode(const void* AP, int ASize)
{
    if (ASize < 0 || (ASize > 0 && !AP))
        throw EMimeError(QStringLiteral("Invalid buffer"));
    return MIMEEncode(QByteArray::fromRawData(static_cast<const char*>(AP), ASize));
}

QByteArray MIMEDeCode(const QString& ACode, int& ADiscard)
{
    const qsizetype n = ACode.size();
    const QChar pad = QLatin1Char('=');
    if (n == 0)
        ADiscard = 0;
    else if (n == 1)
        ADiscard = ACode[0] == pad ? 1 : 0;
    else if (ACode[n - 1] == pad)
        ADiscard = ACode[n - 2] == pad ? 2 : 1;
    else if (ACode[n - 2] == pad)
        throw EMimeError(QStringLiteral("Invalid Mime Code"));
    else
        ADiscard = 0;

    // The padding reads as zero bits; the caller drops the filler bytes.
    QString code = ACode.left(n - ADiscard) + QString(ADiscard, QLatin1Char('A'));
    QByteArray bytes;
    quint32 group = 0;
    int count = 0;
    for (QChar c : code) {
        const int v = Base64Value(c);
        if (v < 0)
            continue;
        group = (group << 6) | static_cast<quint32>(v);
        if (++count == 4) {
            bytes.append(static_cast<char>((group >> 16) & 0xFF));
            bytes.append(static_cast<char>((group >> 8) & 0xFF));
            bytes.append(static_cast<char>(group & 0xFF));
            group = 0;
            count = 0;
        }
    }
    return bytes;
}

namespace {

struct TPhoneRule {
    const char* CallingCode;
    const char* SystemCountryCode;
    int MinLength;
    int MaxLength;
    bool LeadingZero;
};

// Tried in this order.
const TPhoneRule phoneRules[] = {
    {"45", "DK", 8, 8, false},
    {"46", "S", 7, 9, true},
    {"47", "N", 8, 8, false},
    {"353", "IRL", 7, 9, true},
};

} // namespace

TValidatePhoneNumberResult CheckPhoneNumber(const QString& ANumber, const QString& ACountryCode,
                                            bool ACheckNationalLength)
{
    QString number = ANumber;
    number.remove(QLatin1Char(' '));
    if (number.isEmpty())
        return {phonenumberEmpty, QString()};
    bool international = false;
    if (number.startsWith(QLatin1Char('+'))) {
        number.remove(0, 1);
        international = true;
    } else if (number.startsWith(QLatin1String("00"))) {
        number.remove(0, 2);
        international = true;
    }
    for (const QChar c : std::as_const(number))
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {phonenumberInvalid, CardMessage("'%1' is not allowed").arg(c)};
    if (!international && !ACheckNationalLength)
        return {phonenumberValid, QString()};
    int minLength = international ? 7 : 6;
    int maxLength = -1;
    for (const TPhoneRule& rule : phoneRules) {
        const QLatin1String callingCode(rule.CallingCode);
        if (international ? number.startsWith(callingCode) : ACountryCode == QLatin1String(rule.SystemCountryCode)) {
            if (international)
                number.remove(0, callingCode.size());
            if (rule.LeadingZero && number.startsWith(QLatin1Char('0')))
                number.remove(0, 1);
            minLength = rule.MinLength;
            maxLength = rule.MaxLength;
            break;
        }
    }
    if (number.size() < minLength)
        return {phonenumberPossiblyInvalid, CardMessage("too short")};
    if (maxLength >= 0 && number.size() > maxLength)
        return {phonenumberPossiblyInvalid, CardMessage("too long")};
    return {phonenumberValid, QString()};
}

} // namespace TString

} // namespace vendrix
