// The year plan of the availability figures: a row per day of the month (1-31)
// with a column per month, then the summary lines.

#include "rooms/availability/AvailabilityComponent.h"
#include "data/sets/BasicClient.h"
#include "rooms/availability/VacantRoomsFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <cmath>

namespace vendrix {

namespace {

// Every month gets 31 rows. A day that a month lacks, such as 30 February, keeps the count 0, and
// its column is left unset.
constexpr int kDays = 31;
// Must equal the last TPlanLine value and the number of captions, since it sizes the caption table
// and the lower part of the grid.
constexpr int kLines = 13;
// The summary lines, numbered as their LineType.
enum TPlanLine {
    // Numbering starts at 1 because LineType 0 marks a day row.
    plShown = 1,
    plSold,
    plTotal,
    plOutOfOrder,
    plOutForService,
    plOccupied,
    plPercent,
    plTentative,
    plShownMinusTentative,
    plPercentMinusTentative,
    plProvisional,
    plShownMinusProvisional,
    plPercentMinusProvisional
};

// Stands in the order of TPlanLine, as Caption indexes it with the line number less 1. The macro
// only marks the texts for translation; they are looked up when a row is written.
const char* const kCaptions[kLines] = {QT_TRANSLATE_NOOP("TAvailabilityComponent", "Sold"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Sold"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Total"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Out-of-Order"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Out-for-Service"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Occupied"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Occupied %"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Tentative"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Sold - Tentative"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Occupied % - Tentative"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Provisional"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Sold - Provisional"),
                                       QT_TRANSLATE_NOOP("TAvailabilityComponent", "Occupied % - Provisional")};
const char* const kVacant = QT_TRANSLATE_NOOP("TAvailabilityComponent", "Vacant");

QString Caption(int ALine, bool ARooms)
{
    return QCoreApplication::translate("TAvailabilityComponent",
                                       ALine == plShown && !ARooms ? kVacant : kCaptions[ALine - 1]);
}

TFieldDef Column(const QString& AName, TFieldType AType, int ASize = 0, bool ARequired = false)
{
    TFieldDef field;
    field.Name = AName;
    field.DataType = AType;
    field.Size = ASize;
    field.Required = ARequired;
    field.Currency = AType == ftCurrency;
    return field;
}

// Day is text because it holds either a day number or a line's caption. A row fills either the
// whole-number columns C1 to C12 with TotalUnits or the currency columns P1 to P12 with
// TotalPercent; IsPercent tells which.
QList<TFieldDef> PlanColumns()
{
    QList<TFieldDef> fields{
        Column(QStringLiteral("Day"), ftString, 30, true), Column(QStringLiteral("LineType"), ftInteger),
        Column(QStringLiteral("IsPercent"), ftBoolean), Column(QStringLiteral("LessThanToday"), ftInteger)};
    for (int m = 1; m <= 12; ++m)
        fields << Column(QStringLiteral("C%1").arg(m), ftInteger);
    fields << Column(QStringLiteral("TotalUnits"), ftInteger);
    for (int m = 1; m <= 12; ++m)
        fields << Column(QStringLiteral("P%1").arg(m), ftCurrency);
    fields << Column(QStringLiteral("TotalPercent"), ftCurrency);
    return fields;
}

// Rounds to four decimals, halves away from zero: 12.34567 becomes 123456.7, then 123457, then
// 12.3457.
double Round4(double AValue)
{
    return std::round(AValue * 10000.0) / 10000.0;
}

} // namespace

// Works in three passes: the nightly rows are summed into a grid, the monthly percentage rows add
// the totals and the differences, and the grid is then written out row by row. The second pass
// reads sums of the first, so their order matters.
void TAvailabilityComponent::PopulateOccupancyPlan(bool ARooms, bool AOccupied)
{
    // A plan that is already open keeps its columns and only loses its rows.
    if (FOccupancyPlan.Active())
        FOccupancyPlan.EmptyDataSet();
    else
        FOccupancyPlan.SetFields(PlanColumns());

    // The first index is the plan row: 1 to 31 are the days, 32 to 44 the summary lines, and 0
    // stays empty so that a day of the month can be the index itself. The second index is the
    // month less 1.
    int grid[kDays + kLines + 1][12] = {};
    double percents[3][12] = {};
    // These two settings decide both whether a figure is summed and whether its line is written,
    // so one reading serves both places.
    const bool outForService = THotelSetupTX::SettingBool(hsOutForServiceEnabled, 0);
    const bool roomInRoom = THotelSetupTX::SettingBool(hsEnableRoomInRoom, HotelCustomerNumber);
    // Returns a reference to the line's twelve months, so callers write straight into the grid:
    // line(plTotal) is grid[34].
    const auto line = [&](int ALine) -> int(&)[12] { return grid[kDays + ALine]; };

    int planYear = 0;
    TVacantRoomsFX& rows = VacantRooms();
    // Without an open client the counts stay 0, and the day and summary rows are written all the
    // same.
    if (rows.HasClient() && rows.Client().Active())
        for (rows.Client().First(); !rows.Client().Eof(); rows.Client().Next()) {
            const QDate date = rows.DateStamp().date();
            const int m = date.month() - 1;
            // The cells carry no year, so the rows are expected to lie in one calendar year;
            // nights of two years would add up in the same month.
            planYear = date.year();
            // AOccupied matters only when ARooms is true; otherwise the plan shows vacant rooms.
            // The chosen figure feeds both the day's cell and the first summary line, which is
            // thus the sum of the days above it.
            const int shown = !ARooms ? rows.Vacant() : AOccupied ? rows.SoldAndOccupied() : rows.Sold();
            line(plOutOfOrder)[m] += rows.OutOfOrder();
            if (outForService)
                line(plOutForService)[m] += rows.OutForService();
            if (roomInRoom)
                line(plOccupied)[m] += rows.Occupied();
            line(plSold)[m] += rows.Sold();
            line(plShown)[m] += shown;
            grid[date.day()][m] += shown;
            line(plTentative)[m] += rows.Tentative();
            line(plProvisional)[m] += rows.Provisionals();
        }

    TOccupancyPercentClient& percent = OccupancyPercent();
    for (percent.First(); !percent.Eof(); percent.Next()) {
        const int month = percent.Number();
        // A count not grouped per month has no place in the plan.
        if (month < 1 || month > 12)
            continue;
        const int m = month - 1;
        line(plTotal)[m] = percent.TotalUnits();
        // Worked out from the month's finished sums: 120 shown less 20 tentative gives 100. A
        // month without a percentage row keeps 0 here and in its total.
        line(plShownMinusTentative)[m] = line(plShown)[m] - line(plTentative)[m];
        line(plShownMinusProvisional)[m] = line(plShown)[m] - line(plProvisional)[m];
        percents[0][m] = Round4(percent.Percent());
        percents[1][m] = Round4(percent.PercentMinusTentative());
        percents[2][m] = Round4(percent.PercentMinusProvinsional());
        FFormulas.at(static_cast<size_t>(m)) = percent.Formula;
    }

    const QDate today = THotelSetupTX::SystemDateGet();
    for (int row = 1; row <= kDays + kLines; ++row) {
        // Row 31 is the last day with line type 0; row 32 gives 1, the first summary line.
        const int lineType = row > kDays ? row - kDays : 0;
        // Skipped lines leave a gap in LineType, so the other lines keep their numbers whatever
        // the settings are.
        if (lineType == plSold || (lineType == plOutForService && !outForService)
            || (lineType == plOccupied && !roomInRoom))
            continue;
        FOccupancyPlan.Append();
        FOccupancyPlan.SetFieldByName(QStringLiteral("LineType"), lineType);
        FOccupancyPlan.SetFieldByName(QStringLiteral("Day"),
                                      lineType == 0 ? QString::number(row) : Caption(lineType, ARooms));
        // LessThanToday is the number of months, counted from January, in which this day has
        // already passed. With today 15 May, day 10 gets 5 and day 20 gets 4; today itself is not
        // past. An earlier year gets 12, and in a later year the field stays unset.
        if (lineType == 0) {
            if (planYear < today.year())
                FOccupancyPlan.SetFieldByName(QStringLiteral("LessThanToday"), 12);
            else if (planYear == today.year())
                FOccupancyPlan.SetFieldByName(QStringLiteral("LessThanToday"),
                                              row < today.day() ? today.month() : today.month() - 1);
        }
        // Picks the row of percents, and below the entry of whole; -1 means the line holds counts.
        // All three must keep the same order.
        const int percentRow = lineType == plPercent                   ? 0
                               : lineType == plPercentMinusTentative   ? 1
                               : lineType == plPercentMinusProvisional ? 2
                                                                       : -1;
        FOccupancyPlan.SetFieldByName(QStringLiteral("IsPercent"), percentRow >= 0);
        if (percentRow >= 0) {
            for (int m = 0; m < 12; ++m)
                FOccupancyPlan.SetFieldByName(QStringLiteral("P%1").arg(m + 1), percents[percentRow][m]);
            // The period's percentages come from the percentage client, since those of the months
            // cannot simply be added up.
            const double whole[3] = {percent.PercentWholePeriod, percent.PercentMinusTentativeWholePeriod,
                                     percent.PercentMinusProvinsionalWholePeriod};
            FOccupancyPlan.SetFieldByName(QStringLiteral("TotalPercent"), whole[percentRow]);
        } else {
            int sum = 0;
            for (int m = 0; m < 12; ++m) {
                const int value = grid[row][m];
                // A zero month is left unset, while the total is written even when it is 0.
                if (value != 0)
                    FOccupancyPlan.SetFieldByName(QStringLiteral("C%1").arg(m + 1), value);
                sum += value;
            }
            FOccupancyPlan.SetFieldByName(QStringLiteral("TotalUnits"), sum);
        }
        FOccupancyPlan.Post();
    }
}

} // namespace vendrix
