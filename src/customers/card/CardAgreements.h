#pragma once
// The rules of the card's agreements and products pages without widgets: how a
// discount or provision is read on leaving its edit, product texts and numbers,
// change dates, the arrow keys over the per-hotel controls, the credit maximum in
// its forms, the bill type and currency choices and the captions that follow the
// settings.

#include "core/Currency.h"
#include "core/FormatSettings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vendrix {

// How the credit maximum is kept (the setting's values).
enum TCreditMaxType : int { cmtMoney = 0, cmtBool = 1, cmtUnused = 2 };

// A place of the per-hotel controls: a position 0..7 (the product kind, or the
// line of an agreement field) and a group 0..14.
struct TCardPlace {
    int Position = 0;
    int Group = 0;
    bool operator==(const TCardPlace&) const = default;
};
constexpr int CardPlacePositions = 8;
constexpr int CardPlaceGroups = 15;

// One item of the currency list.
struct TCardCurrencyItem {
    QString Name;
    QString CountryCode;
    int CountryNumber = 0;
};

class TCardAgreements {
public:
    TCardAgreements() = delete;

    // Leaving a discount or provision edit. AText becomes what the edit shows
    // ("%" and blanks dropped; empty becomes "0"); the answer is empty when the
    // text is a number between 0 and 100 in the user's format, else the range
    // message (the edit keeps the focus).
    static QString CheckPercentField(QString& AText, const TFormatSettings& AFs = TFormatSettings::Current());
    // The value stored for a discount edit.
    static TCurrency PercentValue(const QString& AText, const TFormatSettings& AFs = TFormatSettings::Current());
    // "12.5": a value as the edit shows it.
    static QString PercentText(const TCurrency& AValue, const TFormatSettings& AFs = TFormatSettings::Current());

    // Product texts over the shared product list: the name of a number (empty
    // for 0 or a number not found) and the number of a name, ignoring letter case
    // (0 when none).
    static QString ProductNameOf(int AProductNumber);
    static int ProductNumberOf(const QString& AText);
    // The register's form of a typed product name of the kind; none when no
    // product of the kind has it (the picker is to be asked).
    static std::optional<QString> RegisterProductName(const QString& AText, bool ADayProduct);

    // Leaving a change date: the completed date ("" for an empty text); none when
    // the text is no date.
    static std::optional<QString> CompleteDate(const QString& AText, const QDate& ASystemDate,
                                               const TFormatSettings& AFs = TFormatSettings::Current());
    static QString InvalidDateText();
    // A change date's stored value: 'yyyymmdd' as a number, 0 when empty or no date.
    static int DateValue(const QString& AText, const TFormatSettings& AFs = TFormatSettings::Current());

    // The arrow keys (Qt key codes): the place they move to, wrapping around.
    static TCardPlace NextPlace(TCardPlace APlace, int AKey);

    static TCreditMaxType CreditMaxType();
    // The label of the credit maximum.
    static QString CreditMaxLabel(TCreditMaxType AType);
    // What the box form stores: 1 or 0.
    static TCurrency CreditFromBox(bool AHasCredit) { return TCurrency::FromInt(AHasCredit ? 1 : 0); }

    // The item of the bill type list carrying the customer's bill type (for a new
    // customer the setting's): the last one, 0 when none carries it.
    static int BillTypeIndex(const QList<int>& AItemBillTypes, int ABillType, bool ANewCustomer);

    // The countries with a currency, in the list's order.
    static QList<TCardCurrencyItem> CurrencyItems();
    // The installation's country (the setting's number), "DK" when it names none.
    static QString DefaultCountryCode();
    // The first item of the country code / country number; -1 when none.
    static int CurrencyIndexOfCode(const QList<TCardCurrencyItem>& AItems, const QString& ACountryCode);
    static int CurrencyIndexOfNumber(const QList<TCardCurrencyItem>& AItems, int ACountryNumber);

    // "Other 1:" and "Other 2:" as the settings name them (AWhich 1 or 2).
    static QString OtherProductCaption(int AWhich);
    // The order book's total page.
    static QString TotalTabCaption();
};

} // namespace vendrix
