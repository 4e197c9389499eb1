/*
 * Splits a stay into up to four price periods and prices its nights one by one. StayNightsOf reads
 * the columns by their position in kStayNightColumns, so the list and the offsets must change
 * together.
 */
#include "reservations/procedures/StayNights.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

const char* const kStayNightColumns =
    "ArrivalDate, DepartureDate, Day2, Day3, Day4, ProductNumber, ProductNumber2, ProductNumber3, ProductNumber4,"
    " TotalPrice1, TotalPrice2, TotalPrice3, TotalPrice4, TotalPrice";

QDate StayDateOf(const QVariant& AValue)
{
    return QDate::fromString(AValue.toString().trimmed(), QStringLiteral("yyyyMMdd"));
}

std::vector<TStayNight> StayNightsOf(const TBaseQuery& ARow, int AFirst)
{
    const auto value = [&](int AColumn) { return ARow.FieldValue(AFirst + AColumn); };
    const QDate arrival = StayDateOf(value(0));
    const QDate departure = StayDateOf(value(1));
    std::vector<TStayNight> nights;
    if (!arrival.isValid() || !departure.isValid() || departure <= arrival)
        return nights;
    // The first night of each period (1 to 4) and where the next one starts.
    int starts[5] = {0, 0, 0, 0, int(arrival.daysTo(departure))};
    // Day2 to Day4 count from 1, and zero or null means no such period. Five nights with Day2 = 3
    // give the starts 0, 2, 5, 5, 5: two nights, then three.
    for (int period = 1; period < 4; ++period) {
        const int day = value(1 + period).toInt();
        starts[period] = day >= 1 ? day - 1 : starts[4];
    }
    // A start before the previous one or past the departure is moved to the end of the stay, which
    // leaves that period empty.
    for (int period = 3; period >= 1; --period)
        if (starts[period] < starts[period - 1] || starts[period] > starts[4])
            starts[period] = starts[4];
    for (int period = 0; period < 4; ++period) {
        const int first = starts[period];
        const int end = period < 3 ? starts[period + 1] : starts[4];
        const int count = end - first;
        if (count <= 0)
            continue;
        const int product = value(5 + period).toInt();
        TCurrency total = TCurrency::VarToCurrencyDef(value(9 + period), {});
        if (period == 0 && value(9).isNull())
            total = TCurrency::VarToCurrencyDef(value(13), {});
        // The last night takes the rounding rest: 100.00 over three nights gives 33.33, 33.33 and
        // 33.34.
        const TCurrency night = total.Div(TDecimal::FromParts(count, 0)).Round(2);
        for (int i = 0; i < count; ++i)
            nights.push_back(
                {arrival.addDays(first + i), product, i == count - 1 ? total - night * (count - 1) : night});
    }
    return nights;
}

} // namespace vendrix
