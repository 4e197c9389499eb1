/*
 * Checks and converts what is typed on the agreements part of the customer card and builds the
 * item lists it offers. Values come from the hotel settings and from shared datasets, which are
 * walked from First to Eof, so a call moves the cursor of the shared dataset it reads. The
 * payment, split bill, bill type and yield choices open with an item of value 0, and IndexOfValue
 * and BillTypeIndex fall back to index 0. The currency list has no such item, so its look-ups
 * answer -1 instead.
 */
#include "customers/card/CardAgreements.h"

#include "controls/HeaderCL.h"
#include "core/StringFormat.h"
#include "customers/addresses/AddressML.h"
#include "customers/geography/CountryFX.h"
#include "folio/store/SplitBillFX.h"
#include "receipts/ReceiptLayoutFX.h"
#include "schema/fx/BaseYieldFX.h"
#include "types/PaymentType.h"
#include "wares/WareFX.h"
#include "customers/card/CustomerCardXX.h"
#include "products/ProductFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The context is spelled out because this is a free function; the translations of these texts must
// stand under exactly this name.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardAgreements", AText);
}

// The number typed in the user's format: digits, one decimal separator, an
// optional leading minus; nothing else.
std::optional<double> ReadPercent(const QString& AText, const TFormatSettings& AFs)
{
    // Percent signs and spaces are dropped wherever they stand, so with a decimal comma "12,5 %"
    // is read as 12.5.
    QString text = AText;
    text.remove(QLatin1Char('%'));
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return std::nullopt;
    int separators = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit())
            continue;
        // The count goes up only on a separator, and only the first one passes: "1,2,3" falls
        // through to the refusal below.
        if (c == AFs.DecimalSeparator && ++separators == 1)
            continue;
        if (c == QLatin1Char('-') && i == 0)
            continue;
        return std::nullopt;
    }
    text.replace(AFs.DecimalSeparator, QLatin1Char('.'));
    const std::optional<TCurrency> value = TCurrency::FromString(text);
    if (!value)
        return std::nullopt;
    return value->ToDouble();
}

} // namespace

// Returns the error text, empty when the field is good, and tidies AText on the way: an empty
// field becomes "0" and a percent sign at the end is dropped. For bad input NumberCheck is given a
// fixed -1, which lies outside 0 to 100, so letters and numbers out of range lead to the same
// message.
QString TCardAgreements::CheckPercentField(QString& AText, const TFormatSettings& AFs)
{
    QString text = AText.trimmed();
    text.remove(QLatin1Char('%'));
    text = text.trimmed();
    if (text.isEmpty()) {
        AText = QStringLiteral("0");
        return QString();
    }
    // Written back before the check, so a refused entry also stays in the field without its
    // percent sign.
    AText = text;
    const std::optional<double> value = ReadPercent(text, AFs);
    // Both ends count as valid: 0 and 100 pass, 100.5 and -1 do not.
    if (value && *value >= 0 && *value <= 100)
        return QString();
    // Not a number between 0 and 100 (text that is no number included).
    return TCustomerCardXX::NumberCheck(QStringLiteral("-1"), 0, 100);
}

// Text that cannot be read becomes zero without a sign of it, so CheckPercentField has to run
// first where the difference matters.
TCurrency TCardAgreements::PercentValue(const QString& AText, const TFormatSettings& AFs)
{
    return TString::ToCurrDef(AText, TCurrency(), AFs);
}

// The 'g' format drops trailing zeros: 12.50 becomes "12.5" and 10.00 becomes "10".
// QString::number always writes a point, which is then replaced by the user's separator.
QString TCardAgreements::PercentText(const TCurrency& AValue, const TFormatSettings& AFs)
{
    QString text = QString::number(AValue.ToDouble(), 'g', 15);
    text.replace(QLatin1Char('.'), AFs.DecimalSeparator);
    return text;
}

QString TCardAgreements::ProductNameOf(int AProductNumber)
{
    if (AProductNumber <= 0)
        return QString();
    return TProductFX::GetProductName(AProductNumber);
}

// The name is compared without regard to case, and the first match wins. An empty field and an
// unknown name both give 0; RegisterProductName tells the two apart.
int TCardAgreements::ProductNumberOf(const QString& AText)
{
    const QString name = AText.trimmed();
    if (name.isEmpty())
        return 0;
    TProductFX& products = TProductFX::Shared();
    for (products.First(); !products.Eof(); products.Next())
        if (products.FieldByName(QStringLiteral("ProductName")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return products.FieldByName(QStringLiteral("ProductNumber")).toInt();
    return 0;
}

// Three outcomes: an empty text for an empty field, the name in its registered spelling for a
// match ("breakfast" becomes "Breakfast"), and nullopt when no product fits.
std::optional<QString> TCardAgreements::RegisterProductName(const QString& AText, bool ADayProduct)
{
    const QString name = AText.trimmed();
    if (name.isEmpty())
        return QString();
    TProductFX& products = TProductFX::Shared();
    for (products.First(); !products.Eof(); products.Next()) {
        const QString productName = products.FieldByName(QStringLiteral("ProductName")).toString();
        if (productName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const int number = products.FieldByName(QStringLiteral("ProductNumber")).toInt();
        // A product with the right name that Lookup does not accept for ADayProduct does not end
        // the search; a later product of the same name may still fit.
        if (TProductFX::Lookup(number, ADayProduct))
            return productName;
    }
    return std::nullopt;
}

// An empty field is valid and gives an empty text; nullopt is kept for input that cannot be
// completed to a date.
std::optional<QString> TCardAgreements::CompleteDate(const QString& AText, const QDate& ASystemDate,
                                                     const TFormatSettings& AFs)
{
    if (AText.trimmed().isEmpty())
        return QString();
    const QString completed = TString::QualifyDate(ASystemDate, AText.trimmed(), QString(), AFs);
    if (completed.isEmpty())
        return std::nullopt;
    return completed;
}

QString TCardAgreements::InvalidDateText()
{
    return Tr("This is not a valid date\r\n\r\nPlease enter a valid date or remove input");
}

// Packs the date as year, month and day in one number, so 5 March 2024 gives 20240305 and the
// numbers sort in date order. Empty or unreadable text gives 0, which is below every real date.
int TCardAgreements::DateValue(const QString& AText, const TFormatSettings& AFs)
{
    QDate date;
    if (AText.trimmed().isEmpty() || !TString::TryStrToDate(AText.trimmed(), date, AFs) || !date.isValid())
        return 0;
    return date.toString(QStringLiteral("yyyyMMdd")).toInt();
}

// Left and Right change only the group, Up and Down only the position; any other key gives the
// place back unchanged.
TCardPlace TCardAgreements::NextPlace(TCardPlace APlace, int AKey)
{
    switch (AKey) {
    case Qt::Key_Left:
        // Adding the count less one steps back without going below zero: with four groups, group 0
        // gives (0 + 4 - 1) % 4 = 3, the last one.
        APlace.Group = (APlace.Group + CardPlaceGroups - 1) % CardPlaceGroups;
        break;
    case Qt::Key_Right:
        APlace.Group = (APlace.Group + 1) % CardPlaceGroups;
        break;
    case Qt::Key_Up:
        APlace.Position = (APlace.Position + CardPlacePositions - 1) % CardPlacePositions;
        break;
    case Qt::Key_Down:
        APlace.Position = (APlace.Position + 1) % CardPlacePositions;
        break;
    default:
        break;
    }
    return APlace;
}

TCreditMaxType TCardAgreements::CreditMaxType()
{
    const int type = THotelSetupTX::SettingInt(hsCreditMaxType, 0);
    // Any stored value other than cmtBool and cmtUnused is taken as cmtMoney, so an unknown
    // setting never reaches the caller.
    return type == cmtBool ? cmtBool : type == cmtUnused ? cmtUnused : cmtMoney;
}

QString TCardAgreements::CreditMaxLabel(TCreditMaxType AType)
{
    return AType == cmtBool ? Tr("Has credit:") : Tr("Max credit:");
}

// For a new customer ABillType is ignored and the hotel's setting decides. When a bill type occurs
// twice the last one is chosen: 3 in {0, 3, 5, 3} gives index 3. An unknown type gives index 0.
int TCardAgreements::BillTypeIndex(const QList<int>& AItemBillTypes, int ABillType, bool ANewCustomer)
{
    const int wanted = ANewCustomer ? THotelSetupTX::SettingInt(hsBillType, 0) : ABillType;
    const qsizetype index = AItemBillTypes.lastIndexOf(wanted);
    return index < 0 ? 0 : int(index);
}

// Fills all the lists in one pass over the payment wares, deleted ones included, so each list has
// to decide for itself whether a deleted ware belongs in it.
TCardPaymentLists TCardAgreements::PaymentLists(bool ABonusAsPayment)
{
    TCardPaymentLists lists;
    const TCardListItem none{Tr("None"), 0};
    lists.PaymentTypes << none;
    lists.Ledgers << none;
    // Without ABonusAsPayment the bonus list stays wholly empty and does not even get the None
    // item.
    if (ABonusAsPayment)
        lists.Bonus << none;
    TDataSet& wares = TWareFX::SharedPaymentInclDeleted().ActiveDataset();
    for (wares.First(); !wares.Eof(); wares.Next()) {
        const int number = wares.FieldByName(QStringLiteral("WareNumber")).toInt();
        const TCardListItem item{wares.FieldByName(QStringLiteral("WareName")).toString(), number};
        const int payment = wares.FieldByName(QStringLiteral("Payment")).toInt();
        const QVariant deletedAt = wares.FieldByName(QStringLiteral("MarkAsDeleted"));
        // Null, an empty text and "0" mean the ware is still in use; any other content marks it as
        // deleted.
        const bool deleted = !deletedAt.isNull() && !deletedAt.toString().isEmpty()
                             && deletedAt.toString() != QLatin1String("0");
        // Deleted wares are not filtered out here, so a customer whose payment type was deleted
        // later still finds it in the list.
        if ((payment >= 1 && payment <= 7) || payment == int(ptAccountReceivable))
            lists.PaymentTypes << item;
        if (!deleted) {
            if (ABonusAsPayment)
                lists.Bonus << item;
            if (payment == int(ptLedger))
                lists.Ledgers << item;
        }
        // Holds ware numbers and not list positions, and takes deleted wares too, so it can be
        // asked about any ware in the payment type list.
        if (payment == int(ptLedger) || payment == int(ptVoucher))
            lists.RequiringDebtorAccount << number;
    }
    return lists;
}

QList<TCardListItem> TCardAgreements::SplitBillItems()
{
    QList<TCardListItem> items{{Tr("None"), 0}};
    TDataSet& splitBills = TSplitBillFX::Shared().ActiveDataset();
    for (splitBills.First(); !splitBills.Eof(); splitBills.Next()) {
        const QString name = splitBills.FieldByName(QStringLiteral("Name")).toString();
        // Split bills without a name or marked as deleted are left out, so a stored number of such
        // a one ends at None through IndexOfValue.
        if (!name.isEmpty() && !splitBills.FieldByName(QStringLiteral("MarkAsDeleted")).toBool())
            items << TCardListItem{name, splitBills.FieldByName(QStringLiteral("SplitBillNumber")).toInt()};
    }
    return items;
}

QList<TCardListItem> TCardAgreements::BillTypeItems()
{
    QList<TCardListItem> items{{Tr("<None>"), 0}};
    TDataSet& layouts = TReceiptLayoutFX::Shared().ActiveDataset();
    // Every layout is taken, in dataset order and without a filter.
    for (layouts.First(); !layouts.Eof(); layouts.Next())
        items << TCardListItem{layouts.FieldByName(QStringLiteral("Text")).toString(),
                               layouts.FieldByName(QStringLiteral("BillTypeNumber")).toInt()};
    return items;
}

QList<TCardListItem> TCardAgreements::YieldItems()
{
    QList<TCardListItem> items{{Tr("None"), 0}};
    // A query of its own, so no shared cursor moves here.
    TBaseYieldFX yields;
    yields.Open();
    for (yields.First(); !yields.Eof(); yields.Next()) {
        const int number = yields.FieldByName(QStringLiteral("YieldNumber")).toInt();
        const QString name = yields.FieldByName(QStringLiteral("FilterName")).toString().trimmed();
        // Numbers of 0 or less are skipped, which leaves the value 0 to the None item alone.
        if (number > 0 && !name.isEmpty())
            items << TCardListItem{name, number};
    }
    return items;
}

// The first match wins. A value not in the list gives 0, the same as a match on the first item, so
// the result does not show whether the value was found.
int TCardAgreements::IndexOfValue(const QList<TCardListItem>& AItems, int AValue)
{
    for (int i = 0; i < AItems.size(); ++i)
        if (AItems[i].Value == AValue)
            return i;
    return 0;
}

QList<TCardEfMappingItem> TCardAgreements::EfMappingItems()
{
    // The e-invoice format's own names: never translated.
    return {{QStringLiteral("Buyer.Id_Account"), QStringLiteral("BuyerContact.IdFromBuyerAccountNotMail")},
            {QStringLiteral("Payment.BanksBic"), QStringLiteral("PaymentMean.CreditTransfer.BanksBic")},
            {QStringLiteral("Payment.IBAN"), QStringLiteral("PaymentMean.CreditTransfer.IBAN")},
            {QStringLiteral("Payment.SWISH"), QStringLiteral("PaymentMean.CreditTransfer.SWISH")},
            {QStringLiteral("out.eInvoice"), QStringLiteral("Transport.eInvoice")},
            {QStringLiteral("out.Mail"), QStringLiteral("Transport.Mail")},
            {QStringLiteral("out.Papper"), QStringLiteral("Transport.Papper")}};
}

TEfMappingRuleSet TCardAgreements::EfMappingRuleFromList(const QList<int>& ACheckedTags, bool AEnabled)
{
    TEfMappingRuleSet rule;
    if (!AEnabled)
        return rule;
    // Tags outside the known range are dropped before the cast, so the set can hold no value
    // beyond the enum's ends. A rule that is not enabled is empty whatever is checked.
    for (const int tag : ACheckedTags)
        if (tag >= efmrMappingBuyerIDFromAccountNotMail && tag <= efmrTransportPapper)
            rule.Include(TEfMappingRule(tag));
    return rule;
}

// The payment type and the payment terms are the same for every customer type; only the split bill
// depends on it, with one setting for guests, one for both company types and one for all others.
TCardPaymentDefaults TCardAgreements::NewCustomerPaymentDefaults(TChosenType AType)
{
    TCardPaymentDefaults defaults;
    defaults.PaymentType = THotelSetupTX::SettingInt(hsDefaultPaymentType, 0);
    if (AType == ctGuest)
        defaults.SplitBill = THotelSetupTX::SettingInt(hsDefaultSplitBillGuest, 0);
    else if (AType == ctCompany || AType == ctCompanyCorp)
        defaults.SplitBill = THotelSetupTX::SettingInt(hsDefaultSplitBill, 0);
    else
        defaults.SplitBill = THotelSetupTX::SettingInt(hsSplitBillCreateFirm, 0);
    defaults.Months = TAddressML::GetDefaultPaymentAfterMonths();
    defaults.Days = TAddressML::GetDefaultPaymentAfterDays();
    return defaults;
}

QList<TCardCurrencyItem> TCardAgreements::CurrencyItems()
{
    QList<TCardCurrencyItem> items;
    TCountryFX& countries = TCountryFX::Shared();
    for (countries.First(); !countries.Eof(); countries.Next()) {
        // Countries without a currency name are skipped. Countries sharing a currency each get an
        // item, so the name does not identify an item; the country code or number does.
        const QString name = countries.FieldByName(QStringLiteral("CurrencyName")).toString();
        if (name.isEmpty())
            continue;
        items << TCardCurrencyItem{name, countries.FieldByName(QStringLiteral("CountryCode")).toString(),
                                   countries.FieldByName(QStringLiteral("CountryNumber")).toInt()};
    }
    return items;
}

QString TCardAgreements::DefaultCountryCode()
{
    const QString code = TCountryFX::CountryCode(THotelSetupTX::SettingInt(hsCountryCode, 0));
    // DK stands in when the setting leads to no country code, so the result is never empty.
    return code.isEmpty() ? QStringLiteral("DK") : code;
}

// The comparison is exact, case included. Not found is -1 because index 0 is a real currency here.
int TCardAgreements::CurrencyIndexOfCode(const QList<TCardCurrencyItem>& AItems, const QString& ACountryCode)
{
    for (int i = 0; i < AItems.size(); ++i)
        if (AItems[i].CountryCode == ACountryCode)
            return i;
    return -1;
}

int TCardAgreements::CurrencyIndexOfNumber(const QList<TCardCurrencyItem>& AItems, int ACountryNumber)
{
    for (int i = 0; i < AItems.size(); ++i)
        if (AItems[i].CountryNumber == ACountryNumber)
            return i;
    return -1;
}

QString TCardAgreements::OtherProductCaption(int AWhich)
{
    // Any AWhich other than 2 gives the name of the first product.
    return THotelSetupTX::Setting(AWhich == 2 ? hsChoseNameOfOtherProduct2 : hsChoseNameOfOtherProduct1, 0)
           + QLatin1Char(':');
}

QString TCardAgreements::TotalTabCaption()
{
    const QString segments = THotelSetupTX::Setting(hsHeaderSegments, 0);
    // An empty setting or the plain word "Segment" counts as no name of the hotel's own and gets
    // the general caption. Otherwise the caption is put together: the header "Market" gives
    // "Market total", with the translated word in lower case.
    if (!segments.isEmpty() && segments != QLatin1String("Segment"))
        return THeader::GetSegmentHeader(false) + QLatin1Char(' ') + Tr("Total").toLower();
    return Tr("Total all segments");
}

} // namespace vendrix
