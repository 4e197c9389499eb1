#pragma once
// Guest phone numbers split into an international dialling code ("+45") and the
// number after it, by the dialling codes of messaging/data/dialling-codes.txt
// (ITU-T E.164 codes by ISO 3166-1 alpha-2 code), read once into one process-wide
// list that is only read afterwards (safe from any thread).
//
// The list is ordered by code as text, so a longer code sorts after every shorter
// code it begins with ("1" before "1242"); the splits try the codes from the last to
// the first, so the most specific code wins. A row without a code (an uninhabited
// territory) and the no-country row are never the answer of a look-up by ISO code.

#include <QString>
#include <QVector>

namespace vendrix {

struct TIBMISOPhoneCode {
    // English country name in capitals.
    QString Country;
    // ISO 3166-1 alpha-2 code.
    QString ISO;
    // Dialling code, digits only, without "+"; empty where the country has none.
    QString Code_;
};

class TISOPhoneCodeList {
public:
    // The process-wide list, read from the catalogue file on first use.
    static const TISOPhoneCodeList& Instance();

    // The rows read from the catalogue text (format of dialling-codes.txt), sorted.
    explicit TISOPhoneCodeList(const QString& ACatalogueText);

    // The rows in catalogue order (before sorting), as the file lists them.
    const QVector<TIBMISOPhoneCode>& CatalogueRows() const { return FCatalogue; }

    // A full number split by its own prefix: "+" or "00" followed by a known code
    // gives "+code" and the digits after it; "+" or "00" before an unknown code gives
    // "+" alone and the digits after the prefix; no prefix: an empty country and the
    // digits. Only digits are kept of the number (and its leading "+").
    void Split(const QString& APhoneNumber, QString& ACountry, QString& APhone) const;
    // A number whose country is given by its ISO code (letter case counts): the bare
    // code ("45") when the number carries no prefix, "+45" and the rest when it starts
    // with "+45" or "0045"; a number with another country's prefix, an unknown ISO
    // code or one without a dialling code lets the number decide (Split above). The
    // prefix is looked for in the number without its blanks and dashes; the number
    // keeps only its digits.
    void SplitByISO(QString& ACountry, QString& APhone) const;
    // A country field (dialling code or ISO code) as "+code": "0045", "45" and "+45"
    // give "+45"; "DK", "S"/"SE", "N"/"NO" the Nordic codes; another ISO code (any
    // letter case) its dialling code; empty for an empty or unknown field.
    QString TransformCountryCode(const QString& AValue) const;

private:
    // The dialling code of an ISO code (any letter case), empty when none.
    QString CodeOfISO(const QString& AISO) const;

    QVector<TIBMISOPhoneCode> FCatalogue;
    // Rows with a dialling code, ordered by code as text.
    QVector<TIBMISOPhoneCode> FSorted;
};

// Split on the process-wide list; True when a country code came out (also the
// bare "+" of an unknown code).
bool SplitPhone(const QString& APhoneNumber, QString& ACountry, QString& APhone);

// The hotel's default dialling code: the setting
// hsInterface_ShortMessageServices_CountryCode of the hotel ("0045", "45" or "+45"
// give "+45"); when it is empty, the dialling code of the hotel's country
// (hsCountryCode in the country list); empty when neither gives one.
QString DefaultCountryCode(int AHotelCustomerNumber);
// The same for the signed-in hotel.
QString DefaultCountryCode();

// The receiver split of a text message: a number with its own prefix answers by it;
// else the digits with the country field of the address (ADefaultCountryCode: a
// dialling code, an ISO code, or a country code of the country list), else the
// hotel's default. An empty number gives two empty parts.
void SplitPhoneNumber(const QString& APhoneNumber, const QString& ADefaultCountryCode, QString& ASplitCountryCode,
                      QString& ASplitPhoneNumber);

} // namespace vendrix
