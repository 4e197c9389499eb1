#pragma once
// The newsletters a customer can consent to, and the light country and region
// items of the customer card's pick lists.

#include "schema/fx/BaseNewsletterFX.h"

#include <QString>

namespace vendrix {

class TNewsletterFX : public TBaseNewsletterFX {
public:
    explicit TNewsletterFX(TDbState* AState = nullptr);
    // Every newsletter.
    void SelectForSetup();
};

// A country of a pick list: its number, code, name and phone format.
struct TBasicCountry {
    TBasicCountry(int AID, const QString& ACode, const QString& AName, const QString& APhoneFormat)
        : ID(AID), Code(ACode), Name(AName), PhoneFormat(APhoneFormat)
    {
    }
    int ID = 0;
    QString Code;
    QString Name;
    QString PhoneFormat;
};

// A region of a pick list, within its country.
struct TBasicRegion {
    TBasicRegion(int AID, int ACountryID, const QString& AName, const QString& AAbbreviation)
        : ID(AID), CountryID(ACountryID), Name(AName), Abbreviation(AAbbreviation)
    {
    }
    int ID = 0;
    int CountryID = 0;
    QString Name;
    QString Abbreviation;
};

} // namespace vendrix
