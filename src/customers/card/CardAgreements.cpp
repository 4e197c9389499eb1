#include "customers/card/CardAgreements.h"

#include "controls/HeaderCL.h"
#include "core/StringFormat.h"
#include "customers/CountryFX.h"
#include "customers/card/CustomerCardXX.h"
#include "products/ProductFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardAgreements", AText);
}

// The number typed in the user's format: digits, one decimal separator, an
// optional leading minus; nothing else.
std::optional<double> ReadPercent(const QString& AText, const TFormatSettings& AFs)
{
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

QString TCardAgreements::CheckPercentField(QString& AText, const TFormatSettings& AFs)
{
    QString text = AText.trimmed();
    text.remove(QLatin1Char('%'));
    text = text.trimmed();
    if (text.isEmpty()) {
        AText = QStringLiteral("0");
        return QString();
    }
    AText = text;
    const std::optional<double> value = ReadPercent(text, AFs);
    if (value && *value >= 0 && *value <= 100)
        return QString();
    // Not a number between 0 and 100 (text that is no number included).
    return TCustomerCardXX::NumberCheck(QStringLiteral("-1"), 0, 100);
}

TCurrency TCardAgreements::PercentValue(const QString& AText, const TFormatSettings& AFs)
{
    return TString::ToCurrDef(AText, TCurrency(), AFs);
}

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
        if (TProductFX::Lookup(number, ADayProduct))
            return productName;
    }
    return std::nullopt;
}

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

int TCardAgreements::DateValue(const QString& AText, const TFormatSettings& AFs)
{
    QDate date;
    if (AText.trimmed().isEmpty() || !TString::TryStrToDate(AText.trimmed(), date, AFs) || !date.isValid())
        return 0;
    return date.toString(QStringLiteral("yyyyMMdd")).toInt();
}

TCardPlace TCardAgreements::NextPlace(TCardPlace APlace, int AKey)
{
    switch (AKey) {
    case Qt::Key_Left:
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
    return type == cmtBool ? cmtBool : type == cmtUnused ? cmtUnused : cmtMoney;
}

QString TCardAgreements::CreditMaxLabel(TCreditMaxType AType)
{
    return AType == cmtBool ? Tr("Has credit:") : Tr("Max credit:");
}

int TCardAgreements::BillTypeIndex(const QList<int>& AItemBillTypes, int ABillType, bool ANewCustomer)
{
    const int wanted = ANewCustomer ? THotelSetupTX::SettingInt(hsBillType, 0) : ABillType;
    const qsizetype index = AItemBillTypes.lastIndexOf(wanted);
    return index < 0 ? 0 : int(index);
}

QList<TCardCurrencyItem> TCardAgreements::CurrencyItems()
{
    QList<TCardCurrencyItem> items;
    TCountryFX& countries = TCountryFX::Shared();
    for (countries.First(); !countries.Eof(); countries.Next()) {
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
    return code.isEmpty() ? QStringLiteral("DK") : code;
}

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
    return THotelSetupTX::Setting(AWhich == 2 ? hsChoseNameOfOtherProduct2 : hsChoseNameOfOtherProduct1, 0)
           + QLatin1Char(':');
}

QString TCardAgreements::TotalTabCaption()
{
    const QString segments = THotelSetupTX::Setting(hsHeaderSegments, 0);
    if (!segments.isEmpty() && segments != QLatin1String("Segment"))
        return THeader::GetSegmentHeader(false) + QLatin1Char(' ') + Tr("Total").toLower();
    return Tr("Total all segments");
}

} // namespace vendrix
