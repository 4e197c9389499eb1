/*
 * Builds the column names of the price row from a price kind, a person kind and a number of
 * persons, one at a time or as the full list.
 */
#include "products/PriceColumns.h"

namespace vendrix {

QString PriceColumn(TPriceColumnKind AKind, TPricePersonKind APerson, int APersons)
{
    if (APersons < 1 || APersons > kMaxPricedPersons)
        return QString();
    // Both arrays are indexed by the enum values, so their order must follow the enums. Two adults
    // give "AdultPrice2"; one adult's arrival add-on gives "AdultArrivalAddon", for two
    // "AdultArrivalAddon2".
    static const char* const persons[] = {"Adult", "Children1", "Children2"};
    static const char* const kinds[] = {"Price", "ArrivalAddon", "StayAddon", "DepartureAddon"};
    const QString name = QLatin1String(persons[APerson]) + QLatin1String(kinds[AKind]);
    // The prices are numbered from 1; an add-on's first column has no number.
    if (AKind != pckPrice && APersons == 1)
        return name;
    return name + QString::number(APersons);
}

QStringList PriceColumns()
{
    QStringList columns;
    for (const TPriceColumnKind kind : {pckPrice, pckArrivalAddon, pckStayAddon, pckDepartureAddon})
        for (const TPricePersonKind person : {ppkAdult, ppkChild1, ppkChild2})
            for (int persons = 1; persons <= kMaxPricedPersons; ++persons)
                columns << PriceColumn(kind, person, persons);
    return columns;
}

} // namespace vendrix
