#pragma once
// Reading the booking lines and writing the letter's rows: amounts are counted as
// TCurrency and written as numbers of two decimals; days and times are read from
// whatever the line's column holds ('yyyymmdd', 'hh:mm', a date or a time).

#include "core/Currency.h"
#include "core/Decimal.h"
#include "data/sets/DataSet.h"

#include <QDate>
#include <QTime>
#include <QVariant>

namespace vendrix {
namespace LetterValues {

inline TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

inline QVariant Amount(TCurrency AValue)
{
    return AValue.ToDouble();
}

// Shows only the rows of AData whose AField equals AValue (no rows for a null value).
inline void ShowRowsOf(TRowSet& AData, const QString& AField, const QVariant& AValue)
{
    const int field = AData.FieldIndex(AField);
    AData.SetFiltered(false);
    AData.SetFilter([field, AValue](const QVariantList& AValues) {
        return !AValue.isNull() && field >= 0 && AValues.value(field).toInt() == AValue.toInt();
    });
    AData.SetFiltered(true);
}

// The day a column holds; a null date for 0, empty or what is no day.
QDate Day(const QVariant& AValue);
// The time of day a column holds ("hh:mm", "hh:mm:ss", "hhmm"); null when none.
QTime TimeOfDay(const QVariant& AValue);

// (100 - APercent) / 100: what is left of an amount after a discount of APercent.
inline TDecimal LeftAfter(TCurrency APercent)
{
    return TDecimal::FromParts(100 * TCurrency::Scale - APercent.Units(), 6);
}

inline TCurrency Field(const TDataSet& AData, const QString& AName)
{
    return Money(AData.FieldByName(AName));
}

// The row being edited gets AValue added to its amount in AName.
inline void AddAmount(TRowSet& ARow, const QString& AName, TCurrency AValue)
{
    ARow.SetFieldByName(AName, Amount(Field(ARow, AName) + AValue));
}

// A line's VAT: of its unit price and its total, and both without VAT.
struct TLineVat {
    TCurrency VatArrival;
    TCurrency VatTotal;
    TCurrency PriceArrivalNoVat;
    TCurrency PriceTotalNoVat;
};

// Writes the four VAT fields into the row being edited, each reduced by a
// discount of APercent when ADiscounted; the values written.
inline TLineVat WriteVat(TRowSet& ARow, TLineVat AVat, bool ADiscounted, TCurrency APercent)
{
    if (ADiscounted) {
        const TDecimal left = LeftAfter(APercent);
        AVat = {AVat.VatArrival.Mul(left), AVat.VatTotal.Mul(left), AVat.PriceArrivalNoVat.Mul(left),
                AVat.PriceTotalNoVat.Mul(left)};
    }
    ARow.SetFieldByName(QStringLiteral("VatArrival"), Amount(AVat.VatArrival));
    ARow.SetFieldByName(QStringLiteral("VatTotal"), Amount(AVat.VatTotal));
    ARow.SetFieldByName(QStringLiteral("PriceArrivalNoVat"), Amount(AVat.PriceArrivalNoVat));
    ARow.SetFieldByName(QStringLiteral("PriceTotalNoVat"), Amount(AVat.PriceTotalNoVat));
    return AVat;
}

} // namespace LetterValues
} // namespace vendrix
