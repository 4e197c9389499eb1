#pragma once
// The rules of the card's agreements and products pages without widgets: how a
// discount or provision is read on leaving its edit, product texts and numbers,
// change dates, the arrow keys over the per-hotel controls, the credit maximum in
// its forms, the bill type and currency choices and the captions that follow the
// settings.

#include "core/CodeTexts.h"
#include "core/Currency.h"
#include "core/FormatSettings.h"
#include "types/ChosenType.h"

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

// One item of a list of the agreements pages: its text and the number it carries.
struct TCardListItem {
    QString Text;
    int Value = 0;
    bool operator==(const TCardListItem&) const = default;
};

// The payment wares' lists of the agreements pages, each starting with "None" (0).
struct TCardPaymentLists {
    QList<TCardListItem> PaymentTypes;
    QList<TCardListItem> Ledgers;
    // Empty unless bonus cards are a payment.
    QList<TCardListItem> Bonus;
    // The ledger and voucher wares, deleted ones too.
    QList<int> RequiringDebtorAccount;
};

// One item of the e-invoice layout list: its short text (shown when checked) and
// its description; its tag is its index.
struct TCardEfMappingItem {
    QString Abbreviation;
    QString Text;
};

// What a new customer's agreements page starts with.
struct TCardPaymentDefaults {
    int PaymentType = 0;
    int SplitBill = 0;
    int Months = 0;
    int Days = 0;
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

    // The payment type, ledger type and bonus payment lists over the payment wares.
    static TCardPaymentLists PaymentLists(bool ABonusAsPayment);
    // "None" (0), then the split bills with a name that are not deleted.
    static QList<TCardListItem> SplitBillItems();
    // "<None>" (0), then the bill layouts.
    static QList<TCardListItem> BillTypeItems();
    // "None" (0), then the yield filters with a number above 0 and a name.
    static QList<TCardListItem> YieldItems();
    // The item carrying AValue; 0 (the first) when none does.
    static int IndexOfValue(const QList<TCardListItem>& AItems, int AValue);
    // The seven e-invoice layout items in their order.
    static QList<TCardEfMappingItem> EfMappingItems();
    // The rule of the checked items' tags; empty when the list is disabled.
    static TEfMappingRuleSet EfMappingRuleFromList(const QList<int>& ACheckedTags, bool AEnabled);
    // The payment type, split bill and terms a new customer of the type starts with.
    static TCardPaymentDefaults NewCustomerPaymentDefaults(TChosenType AType);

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
