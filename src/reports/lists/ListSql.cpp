/*
 * Helpers for building list statements and their amounts. ListNumbers checks a property's text and
 * turns it into whole numbers, which BindList can then bind as placeholders; ListAmount works
 * separately, on the values of the rows.
 */
#include "reports/lists/ListSql.h"

#include "core/Decimal.h"
#include "core/OrvantaException.h"
#include "core/StringLists.h"

#include <QCoreApplication>
#include <QStringList>

namespace vendrix {

// Prefix "Hall" with 4 and 9 gives ":Hall0, :Hall1". Lists in one statement need different
// prefixes, or their parameter names collide.
QString BindList(TSqlParams& AParams, const QString& APrefix, const QList<int>& ANumbers)
{
    if (ANumbers.isEmpty())
        return QStringLiteral("-1");
    QStringList names;
    for (int i = 0; i < ANumbers.size(); ++i) {
        const QString name = APrefix + QString::number(i);
        AParams.Set(name, ANumbers[i]);
        names << QLatin1Char(':') + name;
    }
    return names.join(QStringLiteral(", "));
}

QList<int> ListNumbers(const QString& AClass, const QString& AProperty, const QString& AValue)
{
    QList<int> numbers;
    // Blank text gives an empty list, which stays distinct from the {-1} below.
    if (AValue.trimmed().isEmpty())
        return numbers;
    if (AValue.trimmed() == QLatin1String("-1"))
        return {-1};
    const std::optional<QStringList> items = TTStrings::GetNumbersStringList(AValue);
    bool valid = items && !items->isEmpty();
    if (valid)
        for (const QString& item : *items) {
            bool ok = false;
            // A number too large for int fails here too; the 0 it leaves in the list is never
            // returned.
            const int number = item.toInt(&ok);
            valid = valid && ok;
            numbers << number;
        }
    if (!valid)
        throw EOrvantaException(
            AClass, QStringLiteral("DoIt"),
            QCoreApplication::translate("TMemQueryTable", "%1 must be a list of whole numbers, not \"%2\".")
                .arg(AProperty, AValue));
    return numbers;
}

TCurrency ListAmount(const QVariant& AValue, const TCurrency& AFactor, bool AThousands)
{
    // Scaled first, then in thousands.
    const TCurrency amount = TCurrency::VarToCurrencyDef(AValue, TCurrency())
                                 .Mul(TDecimal::FromParts(AFactor.Units(), 4), rmHalfEven);
    // With factor 1.25, 2000 becomes 2500 and then 2, as 2.5 rounds to even.
    if (AThousands)
        return TCurrency::FromUnits(amount.Units()).Div(TDecimal(1000), rmHalfEven).Round(0, rmHalfEven);
    return amount;
}

} // namespace vendrix
