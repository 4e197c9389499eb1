/*
 * Splits phone numbers into dialling code and remaining digits, and finds a code when the number
 * carries none. The catalogue is parsed once into a list sorted by code, and the look-ups walk it
 * from one end or the other depending on whether the longest or the shortest code should win.
 * SplitPhoneNumber is the widest entry: it tries the number's own prefix, then the address's
 * country field, then the hotel's default. Apart from that list no state is kept.
 */
#include "messaging/PhoneNumbers.h"

#include "core/OrvantaException.h"
#include "customers/geography/CountryFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QFile>
#include <algorithm>

namespace vendrix {

namespace {

// False for an empty text, which keeps catalogue rows without a code out of the sorted list.
bool AllDigits(const QString& AText)
{
    return !AText.isEmpty() && std::all_of(AText.begin(), AText.end(), [](QChar c) { return c.isDigit(); });
}

// Keeps only ASCII digits, so a leading "+" is lost too; callers that need it must note it
// beforehand and put it back.
QString DigitsOf(const QString& AText)
{
    QString digits;
    for (QChar c : AText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

// "0045" and "45" as "+45", "+45" unchanged.
QString WithPlus(const QString& ACode)
{
    if (ACode.startsWith(QLatin1Char('+')))
        return ACode;
    if (ACode.startsWith(QStringLiteral("00")))
        return QLatin1Char('+') + ACode.mid(2);
    return QLatin1Char('+') + ACode;
}

} // namespace

TISOPhoneCodeList::TISOPhoneCodeList(const QString& ACatalogueText)
{
    for (const QString& raw : ACatalogueText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A row reads ISO code, dialling code, country name, as in "DK|45|DENMARK". A country
        // without a code still needs both bars, since an empty field counts towards the three.
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 3)
            throw EOrvantaException(QStringLiteral("TISOPhoneCodeList"), QStringLiteral("Create"),
                                    QStringLiteral("not a dialling code row: ") + line);
        FCatalogue.push_back({fields[2].trimmed(), fields[0].trimmed(), fields[1].trimmed()});
    }
    // Only real codes take part in the look-ups (the no-country row's "-1" is none).
    for (const TIBMISOPhoneCode& row : FCatalogue)
        if (AllDigits(row.Code_))
            FSorted.push_back(row);
    std::stable_sort(FSorted.begin(), FSorted.end(),
                     [](const TIBMISOPhoneCode& A, const TIBMISOPhoneCode& B) { return A.Code_ < B.Code_; });
}

const TISOPhoneCodeList& TISOPhoneCodeList::Instance()
{
    // Initialised by the first caller while other threads wait. If reading or parsing throws, the
    // list stays unbuilt and the next call tries again.
    static const TISOPhoneCodeList list([] {
        QFile file(QStringLiteral(":/messaging/data/dialling-codes.txt"));
        if (!file.open(QIODevice::ReadOnly))
            throw EOrvantaException(QStringLiteral("TISOPhoneCodeList"), QStringLiteral("Instance"),
                                    QStringLiteral("the dialling codes are missing"));
        return QString::fromUtf8(file.readAll());
    }());
    return list;
}

void TISOPhoneCodeList::Split(const QString& APhoneNumber, QString& ACountry, QString& APhone) const
{
    QString digits = DigitsOf(APhoneNumber);
    if (APhoneNumber.startsWith(QLatin1Char('+')))
        digits.prepend(QLatin1Char('+'));
    // From last to first, so of all codes the number begins with, the longest is met first:
    // "+12465550100" is tried with "1246" before "1" and gives "+1246" and "5550100".
    for (auto it = FSorted.crbegin(); it != FSorted.crend(); ++it) {
        if (digits.startsWith(QLatin1Char('+') + it->Code_)) {
            ACountry = QLatin1Char('+') + it->Code_;
            // Skips the code and the one character of "+"; the branch below skips two for "00".
            APhone = digits.mid(it->Code_.size() + 1);
            return;
        }
        if (digits.startsWith(QStringLiteral("00") + it->Code_)) {
            ACountry = QLatin1Char('+') + it->Code_;
            APhone = digits.mid(it->Code_.size() + 2);
            return;
        }
    }
    // No known code fits, but the prefix still shows an international number. The bare "+" tells
    // callers so and keeps them from putting a default country in front.
    if (digits.startsWith(QStringLiteral("00"))) {
        ACountry = QStringLiteral("+");
        APhone = digits.mid(2);
    } else if (digits.startsWith(QLatin1Char('+'))) {
        ACountry = QStringLiteral("+");
        APhone = digits.mid(1);
    } else {
        ACountry.clear();
        APhone = digits;
    }
}

// ACountry goes in as an ISO code and comes out as a dialling code. With "DK", "12 34 56 78" gives
// "45" and "12345678", while "+45 12 34 56 78" gives "+45" and the same digits.
void TISOPhoneCodeList::SplitByISO(QString& ACountry, QString& APhone) const
{
    // The prefix is compared on the number without its blanks and dashes, so that
    // "+1 246 555 0100" is seen to carry its code.
    const bool plus = APhone.trimmed().startsWith(QLatin1Char('+'));
    APhone = (plus ? QStringLiteral("+") : QString()) + DigitsOf(APhone);
    QString code;
    // Searched from the end, so where several rows share an ISO code the last one in text order is
    // taken, whereas CodeOfISO takes the first.
    for (auto it = FSorted.crbegin(); it != FSorted.crend(); ++it)
        if (it->ISO == ACountry) {
            code = it->Code_;
            break;
        }
    const bool ownPrefix = plus || APhone.startsWith(QStringLiteral("00"));
    if (code.isEmpty()) {
        // The copy keeps the input of Split apart from the string it writes to.
        const QString number = APhone;
        Split(number, ACountry, APhone);
    } else if (APhone.startsWith(QLatin1Char('+') + code)) {
        ACountry = QLatin1Char('+') + code;
        APhone = APhone.mid(code.size() + 1);
    } else if (APhone.startsWith(QStringLiteral("00") + code)) {
        ACountry = QLatin1Char('+') + code;
        APhone = APhone.mid(code.size() + 2);
    } else if (ownPrefix) {
        // Another country's number: its own prefix tells which.
        const QString number = APhone;
        Split(number, ACountry, APhone);
    } else {
        ACountry = code;
    }
    APhone = DigitsOf(APhone);
}

QString TISOPhoneCodeList::CodeOfISO(const QString& AISO) const
{
    // Rows sharing an ISO code: the smallest code wins, as the shorter code of a
    // country is its own (the longer one names a part of it).
    for (const TIBMISOPhoneCode& row : FSorted)
        if (row.ISO.compare(AISO, Qt::CaseInsensitive) == 0)
            return row.Code_;
    return {};
}

QString TISOPhoneCodeList::TransformCountryCode(const QString& AValue) const
{
    const QString value = AValue.trimmed();
    if (value.isEmpty())
        return {};
    // A numeric field is taken as it is, without a look in the catalogue, so "999" becomes "+999".
    if (AllDigits(value) || value.startsWith(QLatin1Char('+')))
        return WithPlus(value);
    const QString upper = value.toUpper();
    if (upper == QStringLiteral("DK"))
        return QStringLiteral("+45");
    // The one-letter forms are not ISO alpha-2 codes, so they have to be answered before the
    // look-up by ISO code.
    if (upper == QStringLiteral("SE") || upper == QStringLiteral("S"))
        return QStringLiteral("+46");
    if (upper == QStringLiteral("NO") || upper == QStringLiteral("N"))
        return QStringLiteral("+47");
    const QString code = CodeOfISO(value);
    return code.isEmpty() ? QString() : QLatin1Char('+') + code;
}

bool SplitPhone(const QString& APhoneNumber, QString& ACountry, QString& APhone)
{
    TISOPhoneCodeList::Instance().Split(APhoneNumber, ACountry, APhone);
    return !ACountry.isEmpty();
}

QString DefaultCountryCode(int AHotelCustomerNumber)
{
    const QString setting = THotelSetupTX::Setting(hsInterface_ShortMessageServices_CountryCode, AHotelCustomerNumber)
                                .trimmed();
    if (!setting.isEmpty())
        return WithPlus(setting);
    // The hotel's own country stands in for the workstation's locale.
    const int country = THotelSetupTX::SettingInt(hsCountryCode, AHotelCustomerNumber);
    if (country <= 0)
        return {};
    return TISOPhoneCodeList::Instance().TransformCountryCode(TCountryFX::ISO2FromCountryNumber(country));
}

QString DefaultCountryCode()
{
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in hotel the settings are read for customer number 0.
    return DefaultCountryCode(login && login->SignedIn() ? login->HotelCustomerNumber() : 0);
}

void SplitPhoneNumber(const QString& APhoneNumber, const QString& ADefaultCountryCode, QString& ASplitCountryCode,
                      QString& ASplitPhoneNumber)
{
    // The results are cleared before the inputs are read, so a caller must not pass the same
    // string as input and result.
    ASplitCountryCode.clear();
    ASplitPhoneNumber.clear();
    if (APhoneNumber.trimmed().isEmpty())
        return;
    // Also returns on the bare "+" of an unknown code. Otherwise the bare digits are already in
    // ASplitPhoneNumber and only the country code remains to be found: "12 34 56 78" with "DK"
    // ends as "+45" and "12345678".
    if (SplitPhone(APhoneNumber, ASplitCountryCode, ASplitPhoneNumber))
        return;
    const TISOPhoneCodeList& list = TISOPhoneCodeList::Instance();
    ASplitCountryCode = list.TransformCountryCode(ADefaultCountryCode);
    const QString field = ADefaultCountryCode.trimmed();
    if (ASplitCountryCode.isEmpty() && !field.isEmpty()) {
        // A country code of the country list ("UK", "S") by its ISO code.
        QString iso = TCountryFX::ISO2FromCountryCode(field);
        // The field is tried as written first and in capitals only when that finds nothing.
        if (iso.isEmpty())
            iso = TCountryFX::ISO2FromCountryCode(field.toUpper());
        ASplitCountryCode = list.TransformCountryCode(iso);
    }
    if (ASplitCountryCode.isEmpty())
        ASplitCountryCode = DefaultCountryCode();
}

} // namespace vendrix
