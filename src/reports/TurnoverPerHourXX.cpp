// The turnover per hour and per time interval: a line per date and ware, a column
// per clock hour or per time interval of the day.

#include "reports/TurnoverReportXX.h"

#include "core/Currency.h"
#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "reports/TimeIntervalFX.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/LayoutBuilding.h"
#include "reports/engine/Report.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QHash>

namespace vendrix {

namespace {

// Looks texts up in a fixed translation context, the same one the shared panel's helper uses. A
// changed context or source text no longer finds its translation.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TTurnoverPerHourFrm", AText);
}

// The columns name this pipeline and PrepareNew binds the rows to it, so both must use the same
// name.
const QString kPipeline = QStringLiteral("ppDBPipeline1");
// The column pair of the moments outside every time interval.
constexpr int kOther = 999;

// Searches band by band and returns the first match, or nullptr when the layout has no such
// component, which callers must test. The pointer leads into the layout itself, so use it before
// components are added or removed.
TReportComponent* FindComponent(TReportLayout& ALayout, const QString& AName)
{
    for (TReportBand& band : ALayout.Bands)
        for (TReportComponent& component : band.Components)
            if (component.Name == AName)
                return &component;
    return nullptr;
}

} // namespace

TTurnoverPerHourXX::TTurnoverPerHourXX(const QString& AReportName, TSubReportType AReportType)
    : TTurnoverReportXX(AReportName), FReportType(AReportType)
{
}

TTurnoverPerHourXX::~TTurnoverPerHourXX() = default;

// Fills FTurnover with one row per date and ware. False means overlapping intervals, which the
// user has been told about and which leave FTurnover untouched. A selection without rows still
// returns true, so the caller has to check the record count.
bool TTurnoverPerHourXX::BuildReportData()
{
    const bool perInterval = FReportType == srtTurnoverPerTimeInterval;
    QList<TTimeIntervalRow> intervals;
    if (perInterval) {
        intervals = TTimeIntervalFX::SharedRows();
        // A moment in two intervals would count in both.
        if (const QStringList overlaps = TTimeIntervalFX::Overlaps(intervals); !overlaps.isEmpty()) {
            TDialog::MessageDLGCenter(nullptr,
                                      Text("These time intervals overlap:") + QStringLiteral("\r\n")
                                          + overlaps.join(QStringLiteral("\r\n")),
                                      mtError, {mbOK});
            return false;
        }
    }
    if (FTurnover) {
        FTurnover->EmptyDataSet();
    } else {
        // The fields stay as the first run makes them.
        FPairs.clear();
        // FPairs fixes the order of the column pairs in a row. Intervals with the ids 4 and 7 give
        // 999, 4, 7.
        if (perInterval) {
            FPairs << kOther;
            for (const TTimeIntervalRow& interval : intervals)
                FPairs << interval.Id;
        } else {
            // All 24 hours get fields, whatever FromHour and ToHour say, because the row set is
            // made once and a later run may ask for other hours.
            for (int hour = 0; hour < 24; ++hour)
                FPairs << hour;
        }
        // Rows are loaded by position, so this order must match the indexes used below: 0 and 1
        // for the date, then the pairs, then six ware fields.
        QList<TFieldDef> fields{{QStringLiteral("DateStamp"), ftDateTime},
                                {QStringLiteral("DateStampString"), ftString, 8}};
        // The amount comes first and the pieces right after it; the summing relies on that with at
        // and at + 1.
        for (int pair : FPairs)
            fields << TFieldDef{QStringLiteral("TurnoverHour%1").arg(pair), ftCurrency}
                   << TFieldDef{QStringLiteral("PiecesHour%1").arg(pair), ftInteger};
        fields << TFieldDef{QStringLiteral("WareGroupNumber"), ftInteger}
               << TFieldDef{QStringLiteral("WareGroupSortNumber"), ftInteger}
               << TFieldDef{QStringLiteral("WareGroupName"), ftString, 50}
               << TFieldDef{QStringLiteral("WareNumber"), ftInteger}
               << TFieldDef{QStringLiteral("WareSortNumber"), ftInteger}
               << TFieldDef{QStringLiteral("WareName"), ftString, 50};
        FTurnover = std::make_shared<TRowSet>(fields);
        // Sorting by date and then by ware group keeps together the rows that the layout's Date
        // and WareGroup groups break on.
        FTurnover->AddIndex(QStringLiteral("ByDate"), QStringLiteral("DateStamp;WareGroupSortNumber;WareSortNumber"));
    }

    // The panel's filters come from the base class; only the hours and the intervals are added
    // here. In the per-hour case the interval list is empty.
    TTurnoverHourArgs args = Args();
    args.FromHour = FromHour;
    args.ToHour = ToHour;
    args.PerTimeInterval = perInterval;
    args.Intervals = intervals;
    TTransactionReportFX selection;
    selection.SelectReportTurnoverHour(args);
    selection.Open();

    // A line per date and ware, its cells added up over the selection's rows.
    QHash<QString, int> lineOf;
    std::vector<QVariantList> lines;
    QHash<int, int> pairIndex;
    // Pair i starts at 2 + 2 * i. Per hour, 13 o'clock has its amount at 28 and its pieces at 29,
    // and the ware fields start at tail = 2 + 24 * 2 = 50.
    for (qsizetype i = 0; i < FPairs.size(); ++i)
        pairIndex.insert(FPairs[i], 2 + int(i) * 2);
    const int tail = 2 + int(FPairs.size()) * 2;
    for (selection.First(); !selection.Eof(); selection.Next()) {
        const QString day = selection.FieldByName(QStringLiteral("DateStamp")).toString().trimmed();
        const int ware = selection.FieldByName(QStringLiteral("WareNumber")).toInt();
        const QString key = day + QLatin1Char('/') + QString::number(ware);
        auto found = lineOf.constFind(key);
        // The first row of a date and ware supplies the descriptive fields; later rows only add to
        // the cells. Cells that no row reaches stay unset instead of zero.
        if (found == lineOf.constEnd()) {
            QVariantList values(tail + 6);
            values[0] = QDate::fromString(day, QStringLiteral("yyyyMMdd")).startOfDay();
            values[1] = day;
            values[tail] = selection.FieldByName(QStringLiteral("WareGroupNumber")).toInt();
            values[tail + 1] = selection.FieldByName(QStringLiteral("WareGroupSortNumber")).toInt();
            values[tail + 2] = selection.FieldByName(QStringLiteral("WareGroupName")).toString().trimmed();
            values[tail + 3] = ware;
            values[tail + 4] = selection.FieldByName(QStringLiteral("WareSortNumber")).toInt();
            values[tail + 5] = selection.FieldByName(QStringLiteral("WareName")).toString().trimmed();
            // The size is taken before push_back, so it is the index of the line about to be
            // added.
            found = lineOf.insert(key, int(lines.size()));
            lines.push_back(values);
        }
        QVariantList& values = lines[size_t(*found)];
        // HourNo carries the clock hour or, per interval, the interval's id or 999. A number
        // without a pair adds nothing, though its line has already been created.
        const int at = pairIndex.value(selection.FieldByName(QStringLiteral("HourNo")).toInt(), -1);
        if (at < 0)
            continue;
        const TCurrency amount = TCurrency::VarToCurrencyDef(selection.FieldByName(QStringLiteral("PriceOverwrite")),
                                                             TCurrency());
        // An unset cell counts as zero, so the first amount needs no special case: 2.50 and then
        // 3.00 give 5.50.
        values[at] = QVariant::fromValue(TCurrency::VarToCurrencyDef(values[at], TCurrency()) + amount);
        // Throws when the sum leaves the int range. Rows are loaded only after this loop, so no
        // partial totals reach FTurnover.
        values[at + 1] = AddPieces(values[at + 1].toInt(), selection.FieldByName(QStringLiteral("Pieces")).toInt(),
                                   ClassName());
    }
    for (const QVariantList& values : lines)
        FTurnover->LoadRow(values);
    FTurnover->SetIndexName(QStringLiteral("ByDate"));
    FTurnover->First();
    return true;
}

// Lays the columns out from left to right, in at most two rows. The first 20 units stay free, and
// neighbours are 1 unit apart. With a paper width of 297 and ten per row, the width is (297 - 22 -
// 20) / 10 = 25.5, so the columns start at 20, 46.5, 73 and so on.
QList<TTurnoverColumn> TTurnoverPerHourXX::HourColumns(double APaperWidth) const
{
    const bool perInterval = FReportType == srtTurnoverPerTimeInterval;
    const int perRow = perInterval ? 10 : 12;
    const double width = (APaperWidth - 2 * (perRow + 1) - 20) / perRow;
    const double step = width + 1;
    QList<std::pair<QString, QString>> wanted;
    if (perInterval) {
        // "Other" comes last here although its pair is first in FPairs. That is harmless, because
        // columns find their data by field name and not by position.
        for (const TTimeIntervalRow& interval : TTimeIntervalFX::SharedRows())
            wanted.push_back({QStringLiteral("TurnoverHour%1").arg(interval.Id), interval.Caption()});
        wanted.push_back({QStringLiteral("TurnoverHour%1").arg(kOther), Text("Other")});
    } else {
        // Both ends are included. A FromHour above ToHour yields no columns at all.
        for (int hour = FromHour; hour <= ToHour; ++hour)
            wanted.push_back({QStringLiteral("TurnoverHour%1").arg(hour), QString::number(hour)});
    }
    QList<TTurnoverColumn> columns;
    int placed = 0;
    int row = 0;
    for (const auto& [field, heading] : wanted) {
        // The row changes once, and the count restarts so that the second row begins at the left
        // again. Hours 8 to 21 put 8 to 19 in row 0, and 20 and 21 in row 1.
        if (row == 0 && placed >= perRow) {
            row = 1;
            placed = 0;
        }
        columns.push_back({field, heading, placed * step + 20, width, row});
        ++placed;
    }
    return columns;
}

void TTurnoverPerHourXX::BuildHourColumns(TReport& AReport) const
{
    TReportLayout& layout = AReport.EditLayout();
    // Landscape once the day has ten time intervals or more.
    layout.Landscape = TTimeIntervalFX::SharedRows().size() >= 10;
    const double paper = layout.Width();
    const QList<TTurnoverColumn> columns = HourColumns(paper);
    // Columns are listed row by row, so the last one tells whether a second row is in use. The
    // empty check must come first, as last() needs an element.
    const bool twoRows = !columns.isEmpty() && columns.last().Row == 1;
    // The header's texts run to the right edge.
    const double right = paper - layout.MarginLeft - layout.MarginRight;
    if (TReportComponent* title = FindComponent(layout, QStringLiteral("pplblReportTitle")))
        title->Width = right - title->Left;
    // These labels keep their width and move, so that their right edges meet the margin; the title
    // above keeps its left edge and is stretched.
    for (const char* name : {"pplblHotelName", "pplblSysInfo", "pplblPageNo"})
        if (TReportComponent* label = FindComponent(layout, QLatin1String(name)))
            label->Left = right - label->Width;
    for (TReportGroup& group : layout.Groups)
        if (group.Name == QLatin1String("Date"))
            group.NewPage = PagePerDay;
    // FindBand throws if the template lacks one of these bands. The pointers lead into
    // layout.Bands, so no band may be added or removed while they are in use.
    TReportBand* dateHeader = &FindBand(layout, TBandKind::GroupHeader, QStringLiteral("Date"));
    TReportBand* detail = &FindBand(layout, TBandKind::Detail);
    TReportBand* groupFooter = &FindBand(layout, TBandKind::GroupFooter, QStringLiteral("WareGroup"));
    TReportBand* summary = &FindBand(layout, TBandKind::Summary);
    // The header must hold its lowest heading: 10.318 + 3.969 = 14.287 with two rows. The value
    // bands need 3.44 + 3.26 = 6.70 for the second row.
    dateHeader->Height = twoRows ? 14.287 : 10.847;
    for (TReportBand* band : {detail, groupFooter, summary})
        band->Height = twoRows ? 7.673 : 3.969;
    const QString format = QStringLiteral("###,##0.00");
    for (const TTurnoverColumn& column : columns) {
        const double valueTop = column.Row == 0 ? 0 : 3.44;
        // "TurnoverHour7" becomes "Hour7", which gives each column's components their own names,
        // such as pplblHour7 and ppdbtHour7.
        const QString name = column.Field.mid(QStringLiteral("Turnover").size());
        AddReportLabel(*dateHeader, QStringLiteral("pplbl") + name, column.Heading, 8,
                       {column.Row == 0 ? 6.879 : 10.318, column.Left, column.Width, 3.969}, TTextAlign::Right);
        AddReportDBText(*detail, QStringLiteral("ppdbt") + name, kPipeline, column.Field, format, true, 8,
                        {valueTop, column.Left, column.Width, 3.26}, TTextAlign::Right);
        // Sums within one ware group, while the summary's sum below names no group and runs over
        // the whole report.
        AddReportDBCalc(*groupFooter, QStringLiteral("ppgrp") + name, kPipeline, column.Field, format, true, 8,
                        {valueTop, column.Left, column.Width, 3.26}, TTextAlign::Right, TCalcKind::Sum,
                        QStringLiteral("WareGroup"), true);
        AddReportDBCalc(*summary, QStringLiteral("ppsum") + name, kPipeline, column.Field, format, true, 8,
                        {valueTop, column.Left, column.Width, 3.26}, TTextAlign::Right, TCalcKind::Sum, QString(),
                        true);
    }
    // The page footer is left out of an Excel sheet unless the hotel wants it.
    FindBand(layout, TBandKind::PageFooter).Visible = IsExcelFormat()
                                                              && !THotelSetupTX::SettingBool(
                                                                  hsShowHeaderFooterInExcelExport, 0)
                                                          ? QStringLiteral("1 = 0")
                                                          : QString();
}

// Returns no job in two cases, overlapping intervals and an empty result, and the user has had a
// message in both. Callers need not report anything more.
std::optional<TReportJob> TTurnoverPerHourXX::PrepareNew()
{
    TReportFormXX::PrepareNew();
    if (!BuildReportData())
        return std::nullopt;
    if (FTurnover->RecordCount() == 0) {
        TellNoItems();
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    // The template has to be named before BuildHourColumns, which edits the bands and labels of
    // its layout.
    report->SetTemplateName(QStringLiteral("ppTurnoverHourReport"));
    BuildHourColumns(*report);
    BindHeader(*report);
    report->BindPipeline(kPipeline, FTurnover.get());
    GetEmailInfo().Subject = Text("Turnover report");
    // The report was given only a raw pointer to the rows, so the job carries a share of FTurnover
    // to keep them alive.
    return TReportJob{report, FTurnover};
}

} // namespace vendrix
