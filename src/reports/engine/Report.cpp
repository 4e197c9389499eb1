/*
 * Lays a report out page by page and delivers the pages to a sink, on which the page list and the
 * PDF output are built. A TReportRun is one pass: it walks the sections, groups, rows and
 * subreports, lays each band out, starts a new page when the band does not fit, and answers the
 * expressions' questions about fields, totals and variables. Rendering takes two passes, the first
 * only to learn the page count, the second to draw with it. Once finished pages have been handed
 * over with KeepPages, they are delivered instead and no pass runs.
 */
#include "reports/engine/Report.h"

#include "core/Currency.h"
#include "core/OrvantaException.h"
#include "core/SaveAtomically.h"
#include "data/sets/DataSet.h"
#include "reports/engine/ReportExpression.h"
#include "reports/engine/ReportFormat.h"

#include <QBuffer>
#include <map>
#include <memory>
#include <QDateTime>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReport");
// The reset group of a total kept per page.
constexpr const char* kPageReset = "@Page";

// Ends a second pass once the page asked for is drawn.
struct TStopRun {};

// Text is measured as the PDF draws it: at 1200 dots per inch.
const QImage& MeasureDevice()
{
    static const QImage image = [] {
        // One pixel is enough, as only the resolution counts: 1200 dots per inch are 1200 /
        // 0.0254, or about 47244 dots per metre.
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(47244);
        i.setDotsPerMeterY(47244);
        return i;
    }();
    return image;
}

// About 47.24 device units per millimetre: a memo 100 mm wide is wrapped at 4724 units, and the
// measured height is divided by the same factor.
constexpr double kMeasurePerMm = 1200 / 25.4;

// Visits a parent before its children, at any depth, so that totals inside regions are found as
// well.
void ForEachComponent(const std::vector<TReportComponent>& AComponents,
                      const std::function<void(const TReportComponent&)>& AVisit)
{
    for (const TReportComponent& c : AComponents) {
        AVisit(c);
        ForEachComponent(c.Children, AVisit);
    }
}

} // namespace

// One pass over the report: lays the pages out and hands each finished page to
// the sink.
class TReportRun : public IReportContext {
public:
    // Registers the pass as the report's context and remembers the one before it, so passes on the
    // same report may nest if they end in reverse order. In a counting pass APageCount is 0, and
    // that is what "PageCount" reads there.
    TReportRun(TReport& AReport, int APageCount, std::function<void(TReportPage&&)> ASink)
        : FReport(AReport), FLayout(AReport.FLayout), FPageCount(APageCount), FSink(std::move(ASink)),
          FLiveBefore(TPageHold::Live()), FOuterRun(AReport.FRunContext)
    {
        FReport.FRunContext = this;
    }
    // Also runs when an exception such as TStopRun leaves the pass, so the report does not keep a
    // pointer to a pass that has ended.
    ~TReportRun() override { FReport.FRunContext = FOuterRun; }
    TReportRun(const TReportRun&) = delete;
    TReportRun& operator=(const TReportRun&) = delete;

    // The first page is opened before any row is looked at, so a report without rows still has one
    // page with its header and footer.
    void Run()
    {
        StartPage();
        PrintSection(FLayout);
        FinishPage();
    }

    int Pages() const { return FPageNumber; }
    int Held() const { return FMaxHeld; }

    // IReportContext
    bool Variable(const QString& AName, QVariant& AValue) override
    {
        // The order of the lookups decides which value wins: the page numbers cannot be replaced
        // by SetVariable, a variable hides a total of the same name, and "now" comes last, so a
        // variable of that name can stand in for the clock.
        const QString name = AName.toLower();
        if (name == QLatin1String("page")) {
            AValue = FPageNumber;
            return true;
        }
        if (name == QLatin1String("pagecount")) {
            AValue = FPageCount;
            return true;
        }
        const auto it = FReport.FVariables.constFind(name);
        if (it != FReport.FVariables.constEnd()) {
            AValue = *it;
            return true;
        }
        for (auto it = FTotals.constBegin(); it != FTotals.constEnd(); ++it)
            if (it.key()->Name.compare(AName, Qt::CaseInsensitive) == 0) {
                // Counts are kept apart from sums: the entry in FTotals exists for both kinds, but
                // a Count component never adds to it.
                AValue = it.key()->Calc == TCalcKind::Count ? QVariant(FCounts.value(it.key())) : QVariant(*it);
                return true;
            }
        if (name == QLatin1String("now")) {
            AValue = QDateTime::currentDateTime();
            return true;
        }
        return false;
    }
    TDataSet* PipelineDataSet(const QString& APipeline) override { return FReport.PipelineDataSet(APipeline); }
    QVariant FieldValue(const QString& APipeline, const QString& AField) override
    {
        // An empty pipeline name means the pipeline of the band being printed, which is why the
        // printing methods set FPipeline before they lay a band out.
        TPipe& pipe = Pipe(APipeline.isEmpty() ? FPipeline : APipeline);
        auto field = pipe.Fields.constFind(AField);
        if (field == pipe.Fields.constEnd()) {
            const int index = pipe.Data->FieldIndex(AField);
            if (index < 0)
                throw EOrvantaException(kClass, QStringLiteral("FieldValue"),
                                        QStringLiteral("Pipeline \"%1\" has no field \"%2\".").arg(pipe.Name, AField));
            field = pipe.Fields.insert(AField, index);
        }
        // Before the first SetRow the pipeline reads its first record, so the header of page one
        // and the title can show data. With an empty dataset the value is null.
        const int row = pipe.Started ? pipe.Row : (pipe.Data->RecordCount() > 0 ? 0 : -1);
        const QVariant value = row < 0 ? QVariant() : pipe.Data->ValueInRow(row, *field);
        // An amount of money is a number to formats, sums and comparisons.
        if (value.typeId() == qMetaTypeId<TCurrency>())
            return value.value<TCurrency>().ToDouble();
        return value;
    }

private:
    TReport& FReport;
    const TReportLayout& FLayout;
    const int FPageCount;
    std::function<void(TReportPage&&)> FSink;
    TReportPage FPage;
    int FPageNumber = 0;
    const int FLiveBefore; // pages of other passes alive when this one began
    IReportContext* const FOuterRun;
    int FMaxHeld = 0;
    // FY is where the next band goes, measured from the top of the page. The body runs from
    // FBodyTop, below the page header, to FBodyBottom, above the footer; FY > FBodyTop tells that
    // the body already holds something.
    double FY = 0, FBodyBottom = 0, FBodyTop = 0;
    bool FFooterShown = false;
    QString FPipeline; // the pipeline of the band printing
    // A pipeline while the run reads it: its dataset, current row, field positions.
    struct TPipe {
        QString Name;
        TDataSet* Data = nullptr;
        int Row = -1;
        bool Started = false;
        QHash<QString, int> Fields;
    };
    // A std::map keeps its elements in place when others are added, which the pointers in FPipes
    // and the references returned by Pipe rely on.
    std::map<QString, TPipe> FPipeStore; // by lower-case name
    QHash<QString, TPipe*> FPipes;       // by the name as written

    // Two spellings that differ only in case lead to the same TPipe and so share one current row.
    // The second hash spares the lower-casing on every later read.
    TPipe& Pipe(const QString& AName)
    {
        if (TPipe* known = FPipes.value(AName))
            return *known;
        auto [at, added] = FPipeStore.try_emplace(AName.toLower());
        if (added) {
            at->second.Name = AName;
            at->second.Data = BoundDataSet(AName);
        }
        FPipes.insert(AName, &at->second);
        return at->second;
    }
    QHash<const TReportComponent*, double> FTotals;
    QHash<const TReportComponent*, int> FCounts;
    QHash<QString, std::shared_ptr<const TReportExpression>> FExpressions;

    TDataSet* BoundDataSet(const QString& APipeline)
    {
        TDataSet* data = FReport.PipelineDataSet(APipeline);
        if (!data)
            throw EOrvantaException(kClass, QStringLiteral("Prepare"),
                                    QStringLiteral("Pipeline \"%1\" is not bound to a dataset.").arg(APipeline));
        return data;
    }

    // Each expression text is parsed once per pass, and components with the same text share the
    // result. Evaluation calls back into Variable and FieldValue, so the outcome depends on the
    // current row, page and totals.
    QVariant Evaluate(const QString& AExpression)
    {
        auto& compiled = FExpressions[AExpression];
        if (!compiled)
            compiled = TReportExpression::Parse(AExpression);
        return compiled->Evaluate(*this);
    }

    bool IsVisible(const QString& AExpression) { return AExpression.isEmpty() || ReportTruth(Evaluate(AExpression)); }

    void StartPage()
    {
        // Raised before anything else, so that the header and the visibility expressions already
        // see the new page's number.
        ++FPageNumber;
        FPage = TReportPage();
        FPage.Hold.Take();
        CountHeld();
        FPage.Number = FPageNumber;
        // Totals kept per page start again on every page.
        for (auto it = FTotals.begin(); it != FTotals.end(); ++it)
            if (it.key()->ResetGroup.compare(QLatin1String(kPageReset), Qt::CaseInsensitive) == 0) {
                *it = 0;
                FCounts[it.key()] = 0;
            }
        FPage.Width = FLayout.Width();
        FPage.Height = FLayout.Height();
        FY = FLayout.MarginTop;
        // A page header or footer whose expression says no is left off this page
        // (Excel output keeps them on the first page only, or nowhere).
        const TReportBand* footer = FLayout.Band(TBandKind::PageFooter);
        // Decided once, at the start of the page, and kept: the body's height depends on it, and
        // FinishPage must draw the footer exactly when room was left for it.
        FFooterShown = footer && IsVisible(footer->Visible);
        // On a page 297 high with a bottom margin of 10 and a footer of 15 the body ends at 272,
        // or at 287 when the footer is hidden.
        FBodyBottom = FLayout.Height() - FLayout.MarginBottom - (FFooterShown ? footer->Height : 0);
        if (const TReportBand* header = FLayout.Band(TBandKind::PageHeader); header && IsVisible(header->Visible))
            PlaceBand(*header, FLayout.MainPipeline);
        FBodyTop = FY;
    }

    void FinishPage()
    {
        if (const TReportBand* footer = FLayout.Band(TBandKind::PageFooter); footer && FFooterShown) {
            // The footer's place is counted from the bottom edge, wherever the body ended. It is
            // laid out only now, so totals kept per page hold all rows added on this page.
            FY = FLayout.Height() - FLayout.MarginBottom - footer->Height;
            PlaceBand(*footer, FLayout.MainPipeline);
        }
        {
            // The sink keeps the page or lets it go here.
            TReportPage page = std::move(FPage);
            FSink(std::move(page));
        }
        // Counted after the local page is gone: what is still alive above FLiveBefore is what the
        // sink has kept.
        CountHeld();
    }

    void CountHeld() { FMaxHeld = std::max(FMaxHeld, TPageHold::Live() - FLiveBefore); }

    void NewPage()
    {
        FinishPage();
        StartPage();
    }

    // The rows of a section's pipeline: every row, or with a master those whose
    // link fields match the master's current row, found through an index of the
    // link fields' values that the pass builds once per pipeline.
    std::vector<int> RowsOf(const TReportLayout& ALayout)
    {
        // A section without a pipeline has no rows, so it prints only its title, summary and
        // summary subreports. With a master, the master's row must be set before this is called.
        std::vector<int> rows;
        if (ALayout.MainPipeline.isEmpty())
            return rows;
        TDataSet* data = BoundDataSet(ALayout.MainPipeline);
        // The main layout's definition takes precedence over one of the same name in the
        // subreport's own layout.
        const TReportPipeline* def = FLayout.Pipeline(ALayout.MainPipeline);
        if (!def)
            def = ALayout.Pipeline(ALayout.MainPipeline);
        const int count = data->RecordCount();
        if (!def || def->Master.isEmpty()) {
            rows.resize(size_t(count));
            for (int row = 0; row < count; ++row)
                rows[size_t(row)] = row;
            return rows;
        }
        TLinkIndex& index = LinkIndex(*def, *data);
        QList<QPair<int, QVariant>> wanted;
        // Pairs each link field's position in the detail with the master's present value. With a
        // master but no links the list is empty, and every row matches.
        for (qsizetype i = 0; i < def->Links.size(); ++i)
            wanted.append({index.Fields[i], FieldValue(def->Master, def->Links[i].first)});
        const auto matches = [&](int ARow) {
            for (const auto& w : wanted)
                if (!SameValue(data->ValueInRow(ARow, w.first), w.second))
                    return false;
            return true;
        };
        QString key;
        // Keys are only texts, so the number 12 and the text "12" share one; therefore the rows
        // found are still compared by value. If the master's value has no key, all rows are
        // scanned.
        if (index.Indexed && LinkKey(wanted, key)) {
            // The index narrows the rows down; the values decide.
            for (int row : index.Rows.value(key))
                if (matches(row))
                    rows.push_back(row);
            return rows;
        }
        for (int row = 0; row < count; ++row)
            if (matches(row))
                rows.push_back(row);
        return rows;
    }

    // A pipeline's rows by the values of its link fields.
    struct TLinkIndex {
        QList<int> Fields;
        // False when a value is of a kind the keys cannot tell apart as the
        // comparison does (dates, Booleans): the rows are then scanned.
        bool Indexed = true;
        QHash<QString, std::vector<int>> Rows;
    };
    std::map<QString, TLinkIndex> FLinkIndexes; // by lower-case pipeline name

    // The key of link values: their texts, which are equal whenever the values
    // compare equal; false for a value of another kind.
    static bool LinkKey(const QList<QPair<int, QVariant>>& AValues, QString& AKey)
    {
        AKey.clear();
        for (const auto& v : AValues) {
            const QVariant& value = v.second;
            if (value.isNull()) {
                // A mark of its own keeps null apart from an empty text.
                AKey += QChar(1);
            } else {
                switch (value.typeId()) {
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Short:
                case QMetaType::Double:
                case QMetaType::QString:
                    AKey += value.toString();
                    break;
                default:
                    if (value.typeId() != qMetaTypeId<TCurrency>())
                        return false;
                    AKey += QVariant(value.value<TCurrency>().ToDouble()).toString();
                }
            }
            // The separator ends every value; without it the pairs "1", "23" and "12", "3" would
            // both give "123".
            AKey += QChar(0x1f);
        }
        return true;
    }

    TLinkIndex& LinkIndex(const TReportPipeline& ADef, TDataSet& AData)
    {
        // The index is filled on the first request only and holds for the whole pass, so the
        // detail's rows must not change while the pass runs.
        auto [at, added] = FLinkIndexes.try_emplace(ADef.Name.toLower());
        TLinkIndex& index = at->second;
        if (!added)
            return index;
        for (const auto& link : ADef.Links) {
            const int field = AData.FieldIndex(link.second);
            if (field < 0)
                throw EOrvantaException(
                    kClass, QStringLiteral("Prepare"),
                    QStringLiteral("Pipeline \"%1\" has no field \"%2\".").arg(ADef.Name, link.second));
            index.Fields.append(field);
        }
        const int count = AData.RecordCount();
        QList<QPair<int, QVariant>> values;
        QString key;
        for (int row = 0; row < count && index.Indexed; ++row) {
            values.clear();
            for (int field : index.Fields)
                values.append({field, AData.ValueInRow(row, field)});
            index.Indexed = LinkKey(values, key);
            index.Rows[key].push_back(row);
        }
        // One value without a key spoils the whole index. The field positions stay, because the
        // scan in RowsOf needs them.
        if (!index.Indexed)
            index.Rows.clear();
        return index;
    }

    // The row stays set after the section's loop ends, so the last footers and the summary read
    // the last row printed.
    void SetRow(const QString& APipeline, int ARow)
    {
        TPipe& pipe = Pipe(APipeline);
        pipe.Row = ARow;
        pipe.Started = true;
    }

    const TReportBand* GroupBand(const TReportLayout& ALayout, TBandKind AKind, const QString& AGroup)
    {
        for (const TReportBand& band : ALayout.Bands)
            if (band.Kind == AKind && band.Group.compare(AGroup, Qt::CaseInsensitive) == 0)
                return &band;
        return nullptr;
    }

    // Prints one section and calls itself through PrintSubReport for nested ones. FPipeline is
    // switched here and put back at the end, so the outer section goes on with its own data. The
    // rows are picked once at the start, from the master's row at that moment.
    void PrintSection(const TReportLayout& ALayout)
    {
        const QString pipeline = ALayout.MainPipeline;
        const QString outer = FPipeline;
        FPipeline = pipeline;
        const std::vector<int> rows = RowsOf(ALayout);
        std::vector<const TReportComponent*> calcs;
        for (const TReportBand& band : ALayout.Bands)
            ForEachComponent(band.Components, [&](const TReportComponent& c) {
                if (c.Kind == TComponentKind::DBCalc)
                    calcs.push_back(&c);
            });
        // Totals without a reset group start at zero whenever the section starts, so a subreport
        // printed for each master row totals that row's details only.
        ResetTotals(calcs, QString(), true);
        if (const TReportBand* title = ALayout.Band(TBandKind::Title))
            PrintBand(*title, pipeline);
        const size_t groups = ALayout.Groups.size();
        QVariantList breaks;
        breaks.resize(qsizetype(groups));
        for (size_t i = 0; i < rows.size(); ++i) {
            SetRow(pipeline, rows[i]);
            // The outermost group whose break value changed; groups means none. Groups further in
            // break with it: with the groups floor and room, a new floor also ends the room, even
            // if the room's value is the same.
            size_t changed = groups;
            for (size_t g = 0; g < groups; ++g) {
                const QVariant value = FieldValue(pipeline, ALayout.Groups[g].BreakField);
                if (i == 0 || !SameValue(value, breaks[qsizetype(g)])) {
                    changed = std::min(changed, g);
                }
                breaks[qsizetype(g)] = value;
            }
            // The footers belong to the group that has just ended, so the pipeline steps back to
            // that group's last row while they print. The new row is not yet in the totals at this
            // point.
            if (i > 0 && changed < groups) {
                SetRow(pipeline, rows[i - 1]);
                PrintFooters(ALayout, changed);
                SetRow(pipeline, rows[i]);
            }
            for (size_t g = changed; g < groups; ++g) {
                const TReportGroup& group = ALayout.Groups[g];
                // After the old footers and before the new header: the footers still need the old
                // totals, the header must see zero.
                ResetTotals(calcs, group.Name, false);
                // On a body that is still empty the break is skipped, as it would leave a blank
                // page behind.
                if (group.NewPage && FY > FBodyTop)
                    NewPage();
                if (group.KeepTogether) {
                    const double height = MeasureGroup(ALayout, g, rows, i);
                    // Moves on only if the group misses the rest of this page but fits an empty
                    // one. With a body from 30 to 270, FY at 200 and a height of 90, 290 exceeds
                    // 270 and 90 is within 240, so a new page starts; a group 300 high starts
                    // where it is.
                    if (FY + height > FBodyBottom && height <= FBodyBottom - FBodyTop && FY > FBodyTop)
                        NewPage();
                    // MeasureGroup has moved the pipeline through the group's rows, so the header
                    // needs the current row set again.
                    SetRow(pipeline, rows[i]);
                }
                if (const TReportBand* header = GroupBand(ALayout, TBandKind::GroupHeader, group.Name))
                    PrintBand(*header, pipeline);
            }
            // Before the details print, so a total in a detail band includes its own row: amounts
            // of 10, 20 and 30 show 10, 30 and 60.
            Accumulate(calcs, pipeline);
            // Details and subreports print in the order of the layout's bands, for every row.
            // PrintSubReport passes over bands of other kinds.
            for (const TReportBand& band : ALayout.Bands) {
                if (band.Kind == TBandKind::Detail)
                    PrintBand(band, pipeline);
                else if (!band.InSummary)
                    PrintSubReport(band);
            }
        }
        // No further row triggers the last groups' footers, so all of them are closed here.
        // Without rows no group was opened.
        if (!rows.empty())
            PrintFooters(ALayout, 0);
        if (const TReportBand* summary = ALayout.Band(TBandKind::Summary))
            PrintBand(*summary, pipeline);
        for (const TReportBand& band : ALayout.Bands)
            if (band.InSummary)
                PrintSubReport(band);
        FPipeline = outer;
    }

    void PrintSubReport(const TReportBand& ABand)
    {
        if (ABand.Kind == TBandKind::SubReport && ABand.SubReport && IsVisible(ABand.Visible))
            PrintSection(*ABand.SubReport);
    }

    void PrintFooters(const TReportLayout& ALayout, size_t AFrom)
    {
        // From the innermost group outwards: with three groups and AFrom 1, group 2 prints and
        // then group 1. The comparison comes before the decrement, which lets the unsigned index
        // end the loop at zero.
        for (size_t g = ALayout.Groups.size(); g-- > AFrom;)
            if (const TReportBand* footer = GroupBand(ALayout, TBandKind::GroupFooter, ALayout.Groups[g].Name))
                PrintBand(*footer, ALayout.MainPipeline);
    }

    // The height of a group from its header to its footer, the rows its break
    // field holds together.
    double MeasureGroup(const TReportLayout& ALayout, size_t AGroup, const std::vector<int>& ARows, size_t AFrom)
    {
        // Adds up the group's own header and footer and the Detail bands between them; inner
        // groups' bands and subreports are not part of the height. The caller has to set the row
        // again afterwards.
        const TReportGroup& group = ALayout.Groups[AGroup];
        double height = 0;
        if (const TReportBand* header = GroupBand(ALayout, TBandKind::GroupHeader, group.Name))
            height += BandHeight(*header);
        const QVariant value = FieldValue(ALayout.MainPipeline, group.BreakField);
        for (size_t i = AFrom; i < ARows.size(); ++i) {
            SetRow(ALayout.MainPipeline, ARows[i]);
            if (!SameValue(FieldValue(ALayout.MainPipeline, group.BreakField), value)) {
                // The footer is measured on the group's last row, as it will print.
                SetRow(ALayout.MainPipeline, ARows[i - 1]);
                break;
            }
            for (const TReportBand& band : ALayout.Bands)
                if (band.Kind == TBandKind::Detail)
                    height += BandHeight(band);
        }
        if (const TReportBand* footer = GroupBand(ALayout, TBandKind::GroupFooter, group.Name))
            height += BandHeight(*footer);
        return height;
    }

    // With AReport set the totals without a reset group are meant, otherwise those of AGroup.
    // Writing the zero also creates the entry, which makes the total known to Variable before the
    // first row.
    void ResetTotals(const std::vector<const TReportComponent*>& ACalcs, const QString& AGroup, bool AReport)
    {
        for (const TReportComponent* c : ACalcs)
            if (AReport ? c->ResetGroup.isEmpty() : c->ResetGroup.compare(AGroup, Qt::CaseInsensitive) == 0) {
                FTotals[c] = 0;
                FCounts[c] = 0;
            }
    }

    void Accumulate(const std::vector<const TReportComponent*>& ACalcs, const QString& APipeline)
    {
        for (const TReportComponent* c : ACalcs) {
            // Counts rows, not values: a row whose field is null counts too.
            ++FCounts[c];
            if (c->Calc != TCalcKind::Sum)
                continue;
            FTotals[c] += c->Expression.isEmpty()
                              ? FieldValue(c->Pipeline.isEmpty() ? APipeline : c->Pipeline, c->Field).toDouble()
                              : Evaluate(c->Expression).toDouble();
        }
    }

    // A component as it is after its hook: position, width and colour may differ from the layout,
    // and the height may have grown. The layout itself stays unchanged.
    struct TPlaced {
        const TReportComponent* Component;
        double Left, Width;
        QString Text;
        double Height;
        QColor Color;
        QVariant Value;
    };

    // The components of a band as they will print; the band's height with them.
    double Lay(const TReportBand& ABand, std::vector<TPlaced>* AOut)
    {
        // The layout's height is the minimum; only wrapped memos make the band grow. Hooks and
        // expressions run each time a band is laid out: when a group is measured, when the band
        // prints, and once more after a page break. A hook that counts or adds up must allow for
        // that.
        double height = ABand.Height;
        std::function<void(const std::vector<TReportComponent>&)> lay =
            [&](const std::vector<TReportComponent>& AList) {
                for (const TReportComponent& c : AList) {
                    TBeforePrintArgs args{&c, &ABand, true, c.Left, c.Width, this, c.Font.Color};
                    if (!c.OnBeforePrint.isEmpty())
                        Hook(FReport.FBeforePrintHooks, c.OnBeforePrint)(args);
                    // The hook has run before the expression is asked, and either of them can hide
                    // the component.
                    if (!args.Visible || !IsVisible(c.Visible))
                        continue;
                    // A region only decides whether its children print. Their positions are taken
                    // as they stand, without the region's own offset.
                    if (c.Kind == TComponentKind::Region) {
                        lay(c.Children);
                        continue;
                    }
                    TPlaced placed{&c, args.Left, args.Width, QString(), c.Height, args.Color, QVariant()};
                    placed.Text = TextOf(c, placed.Value);
                    if (c.Kind == TComponentKind::Memo && c.WordWrap) {
                        const QFontMetricsF metrics{ReportQFont(c.Font), &MeasureDevice()};
                        // The rectangle is far taller than any text, so only the width limits the
                        // wrapping.
                        const QRectF bound = metrics.boundingRect(QRectF(0, 0, args.Width * kMeasurePerMm, 1e6),
                                                                  Qt::TextWordWrap | Qt::AlignTop, placed.Text);
                        placed.Height = std::max(c.Height, bound.height() / kMeasurePerMm);
                        // A memo at 2 mm from the top whose text needs 12 mm makes the band at
                        // least 14 mm high. Components below the memo are not moved.
                        height = std::max(height, c.Top + placed.Height);
                    }
                    if (AOut)
                        AOut->push_back(std::move(placed));
                }
            };
        lay(ABand.Components);
        return height;
    }

    double BandHeight(const TReportBand& ABand)
    {
        if (!IsVisible(ABand.Visible))
            return 0;
        return Lay(ABand, nullptr);
    }

    // Names are matched without regard to case. A hook the layout names but the report was not
    // given raises, rather than printing the component without it.
    template <typename H>
    const H& Hook(const QHash<QString, H>& AHooks, const QString& AName)
    {
        const auto it = AHooks.constFind(AName.toLower());
        if (it == AHooks.constEnd())
            throw EOrvantaException(
                kClass, QStringLiteral("Prepare"),
                QStringLiteral("The layout names the hook \"%1\", which the report lacks.").arg(AName));
        return *it;
    }

    // A data field of a number or date column, or a sum or count, as a double or a
    // QDateTime; none for every other field.
    QVariant ValueOf(const TReportComponent& AC, const QVariant& AValue)
    {
        if (AC.Kind == TComponentKind::DBCalc)
            return AValue.toDouble();
        TPipe& pipe = Pipe(AC.Pipeline.isEmpty() ? FPipeline : AC.Pipeline);
        const int index = pipe.Data->FieldIndex(AC.Field);
        // A column the dataset lacks becomes ftUnknown and so has no value. The same holds for a
        // value the conversion refuses, which falls through to the empty result at the end.
        switch (index < 0 ? ftUnknown : pipe.Data->FieldDefs(index).DataType) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftAutoInc:
        case ftLargeint:
        case ftFMTBcd:
        case ftByte:
            if (double number = 0; ReportNumberValue(AValue, number))
                return number;
            break;
        case ftDate:
        case ftDateTime:
        case ftTimeStamp:
            if (QDateTime stamp; ReportDateValue(AValue, stamp))
                return stamp;
            break;
        default:
            break;
        }
        return {};
    }

    // The text AC prints; AValue the value a sheet keeps of it (ValueOf), unless a
    // hook changed the text.
    QString TextOf(const TReportComponent& AC, QVariant& AValue)
    {
        QString text;
        const TFormatSettings& settings = FReport.FFormatSettings;
        switch (AC.Kind) {
        case TComponentKind::Label:
        case TComponentKind::Memo:
            // An expression goes before a field, and a field before the fixed text. Labels and
            // memos leave AValue empty, so only DBText and DBCalc can give a sheet a value.
            if (!AC.Expression.isEmpty())
                text = FormatReportValue(Evaluate(AC.Expression), AC.DisplayFormat, AC.BlankWhenZero, settings);
            else if (!AC.Field.isEmpty())
                text = FormatReportValue(FieldValue(AC.Pipeline, AC.Field), AC.DisplayFormat, AC.BlankWhenZero,
                                         settings);
            else
                text = AC.Text;
            break;
        case TComponentKind::DBText: {
            const QVariant value = FieldValue(AC.Pipeline, AC.Field);
            text = FormatReportValue(value, AC.DisplayFormat, AC.BlankWhenZero, settings);
            AValue = ValueOf(AC, value);
            break;
        }
        case TComponentKind::DBCalc: {
            const QVariant value = AC.Calc == TCalcKind::Count ? QVariant(FCounts.value(&AC))
                                                               : QVariant(FTotals.value(&AC));
            text = FormatReportValue(value, AC.DisplayFormat, AC.BlankWhenZero, settings);
            AValue = ValueOf(AC, value);
            break;
        }
        default:
            return {};
        }
        if (!AC.OnGetText.isEmpty()) {
            const QString printed = text;
            Hook(FReport.FGetTextHooks, AC.OnGetText)(AC, text);
            // A changed text no longer shows the raw value, so the value is dropped; a hook that
            // leaves the text as it was keeps it.
            if (text != printed)
                AValue.clear();
        }
        return text;
    }

    void PrintBand(const TReportBand& ABand, const QString& APipeline)
    {
        if (!IsVisible(ABand.Visible))
            return;
        if (!ABand.OnBeforePrint.isEmpty()) {
            // A null component tells the hook that it is called for the band as a whole.
            TBeforePrintArgs args{nullptr, &ABand, true, 0, 0, this};
            Hook(FReport.FBeforePrintHooks, ABand.OnBeforePrint)(args);
            if (!args.Visible)
                return;
        }
        const QString outer = FPipeline;
        FPipeline = APipeline;
        std::vector<TPlaced> placed;
        const double height = Lay(ABand, &placed);
        FPipeline = outer;
        // The small tolerance keeps rounding in the added heights from breaking a page that is
        // exactly full. A band taller than the body prints at the top of a page and runs over, as
        // moving it on would never help.
        if (FY + height > FBodyBottom + 1e-9 && FY > FBodyTop) {
            NewPage();
            // Page numbers and the like are those of the new page.
            placed.clear();
            FPipeline = APipeline;
            Lay(ABand, &placed);
            FPipeline = outer;
        }
        Place(placed, height);
    }

    // For page headers and footers: the caller has already checked the visibility, and there is no
    // page break here, because breaking would start the next page from within the page being
    // started or finished.
    void PlaceBand(const TReportBand& ABand, const QString& APipeline)
    {
        const QString outer = FPipeline;
        FPipeline = APipeline;
        std::vector<TPlaced> placed;
        const double height = Lay(ABand, &placed);
        FPipeline = outer;
        Place(placed, height);
    }

    void Place(const std::vector<TPlaced>& APlaced, double AHeight)
    {
        const std::vector<TPlaced>& placed = APlaced;
        const double height = AHeight;
        const double left = FLayout.MarginLeft;
        for (const TPlaced& p : placed) {
            const TReportComponent& c = *p.Component;
            TPageItem item;
            // From band to page coordinates: with a left margin of 15 and FY at 100, a component
            // at 20, 2 lands at 35, 102. The main layout's margin applies to subreports too.
            item.Rect = QRectF(left + p.Left, FY + c.Top, p.Width, p.Height);
            item.Font = c.Font;
            item.Font.Color = p.Color;
            item.Align = c.Align;
            item.PenWidth = c.PenWidth;
            item.Filled = c.Filled;
            switch (c.Kind) {
            case TComponentKind::Line:
                item.Kind = TPageItem::pikLine;
                break;
            case TComponentKind::Shape:
                item.Kind = c.Shape == QLatin1String("ellipse") ? TPageItem::pikEllipse : TPageItem::pikRectangle;
                break;
            case TComponentKind::Image:
                item.Kind = TPageItem::pikImage;
                item.Image = c.Image;
                break;
            default:
                // An empty text leaves no item on the page, though the band keeps its height.
                if (p.Text.isEmpty())
                    continue;
                item.Kind = TPageItem::pikText;
                item.Text = p.Text;
                item.WordWrap = c.Kind == TComponentKind::Memo && c.WordWrap;
                item.Value = p.Value;
                item.ValueFormat = c.DisplayFormat;
                break;
            }
            FPage.Items.push_back(std::move(item));
        }
        // Moves on by the band's height even if nothing was placed, so an empty band works as
        // spacing.
        FY += height;
    }
};

TReport::TReport() = default;
TReport::TReport(TReportLayout ALayout) : FLayout(std::move(ALayout)) {}
TReport::~TReport() = default;

TReportLayout& TReport::EditLayout()
{
    // The count is dropped when the reference is handed out, not when the layout is changed
    // through it, so fetch the layout again for a later change.
    FPageCount = 0;
    return FLayout;
}

void TReport::SetLayout(TReportLayout ALayout)
{
    FLayout = std::move(ALayout);
    FPageCount = 0;
}

void TReport::BindPipeline(const QString& APipeline, TDataSet* ADataSet)
{
    // The dataset stays the caller's and has to outlive the passes that read it. Binding the same
    // name again, in any case, replaces the earlier one.
    FPipelines.insert(APipeline.toLower(), ADataSet);
    FPageCount = 0;
}

TDataSet* TReport::PipelineDataSet(const QString& APipeline) const
{
    return FPipelines.value(APipeline.toLower());
}

void TReport::SetGetTextHook(const QString& AName, TGetTextHook AHook)
{
    FGetTextHooks.insert(AName.toLower(), AHook);
}

void TReport::SetBeforePrintHook(const QString& AName, TBeforePrintHook AHook)
{
    FBeforePrintHooks.insert(AName.toLower(), AHook);
}

void TReport::SetVariable(const QString& AName, const QVariant& AValue)
{
    FVariables.insert(AName.toLower(), AValue);
    // Expressions may use the variable to show or hide bands, so the page count found before may
    // no longer hold.
    FPageCount = 0;
}

// From now on Prepare, RenderAll and RenderPage answer from these pages and read neither the
// layout's bands nor the datasets.
void TReport::KeepPages(TReportPageList APages)
{
    FKept = std::move(APages);
    FPageCount = FKept->Count();
}

int TReport::Prepare()
{
    if (FKept) {
        FPageCount = FKept->Count();
        return FPageCount;
    }
    // The sink lets every page go, so only the count remains. This is a full pass all the same:
    // hooks and expressions run here as well as in the drawing pass.
    TReportRun run(*this, 0, [](TReportPage&&) {});
    run.Run();
    FPageCount = run.Pages();
    FPagesHeld = run.Held();
    return FPageCount;
}

void TReport::RenderAll(const std::function<void(const TReportPage&)>& ASink)
{
    if (FKept) {
        for (int i = 0; i < FKept->Count(); ++i)
            ASink(FKept->Page(i));
        return;
    }
    // Counts again even if a count is known, so that it matches the data as they are now. The page
    // handed to the sink lives only during the call; a sink that wants to keep it must copy it.
    Prepare();
    TReportRun run(*this, FPageCount, [&](TReportPage&& APage) { ASink(APage); });
    run.Run();
    FPagesHeld = run.Held();
}

TReportPage TReport::RenderPage(int ANumber)
{
    if (!Prepared())
        Prepare();
    if (ANumber < 1 || ANumber > FPageCount)
        throw EOrvantaException(kClass, QStringLiteral("RenderPage"),
                                QStringLiteral("The report has no page %1 (pages: %2).").arg(ANumber).arg(FPageCount));
    // Page numbers start at 1, the kept list at 0.
    if (FKept)
        return FKept->Page(ANumber - 1);
    TReportPage result;
    // Earlier pages have to be laid out too, since page breaks and totals build on them; later
    // ones are skipped. For page 3 of 40 the second pass stops after the third page.
    TReportRun run(*this, FPageCount, [&](TReportPage&& APage) {
        if (APage.Number == ANumber) {
            result = std::move(APage);
            throw TStopRun();
        }
    });
    try {
        run.Run();
    } catch (const TStopRun&) {
    }
    return result;
}

TReportPageList TReport::PageList()
{
    TReportPageList list;
    RenderAll([&](const TReportPage& APage) { list.Add(APage); });
    return list;
}

namespace {

void SetUpPdf(const TReportLayout& ALayout, const QString& ATitle, QPdfWriter& AWriter)
{
    const TReportLayout& layout = ALayout;
    AWriter.setCreator(QStringLiteral("Vendrix"));
    AWriter.setTitle(ATitle);
    // No margins, because the items' positions already include the layout's. This must precede
    // BeginPdf, so that the first page gets the size.
    AWriter.setPageLayout(QPageLayout(QPageSize(QSizeF(layout.PageWidth, layout.PageHeight), QPageSize::Millimeter),
                                      layout.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
}

void BeginPdf(QPainter& APainter, QPdfWriter& AWriter)
{
    if (!APainter.begin(&AWriter))
        throw EOrvantaException(kClass, QStringLiteral("SaveToPdf"), QStringLiteral("The PDF cannot be written."));
}

} // namespace

void TReport::SaveToPdf(const QString& AFileName)
{
    TReportPdfFile file(AFileName, FLayout, DocumentName);
    RenderAll([&](const TReportPage& APage) { file.Add(APage); });
    // Reached only when every page was drawn; if one raises, the destructor discards the file
    // instead.
    file.Finish();
}

struct TReportPdfFile::TState {
    // Members are initialised in the order they are declared, so the file is open before the
    // writer takes it as its device. They are destroyed in reverse: painter, writer, file.
    explicit TState(const QString& AFileName) : File(AFileName), Opened(File.Open()), Writer{&File} {}
    // The pages go into a temporary file beside the named one, which takes the
    // name only when the document is whole.
    TAtomicFile File;
    bool Opened;
    QPdfWriter Writer;
    QPainter Painter;
    double Width = 0, Height = 0; // the page size set now
};

TReportPdfFile::TReportPdfFile(const QString& AFileName, const TReportLayout& ALayout, const QString& ATitle)
    : F(std::make_unique<TState>(AFileName))
{
    if (!F->Opened)
        throw EOrvantaException(kClass, QStringLiteral("SaveToPdf"),
                                QStringLiteral("Cannot write \"%1\": %2").arg(F->File.FileName(), F->File.Cause()));
    SetUpPdf(ALayout, ATitle, F->Writer);
    F->Width = ALayout.Width();
    F->Height = ALayout.Height();
}

TReportPdfFile::~TReportPdfFile()
{
    // A file not finished (a page that raised) leaves nothing under its name.
    if (F->Painter.isActive())
        F->Painter.end();
    F->File.Cancel();
}

void TReportPdfFile::Add(const TReportPage& APage)
{
    // Differences up to 0.05 mm count as the same size, so rounding does not set a new page
    // layout.
    const bool resize = std::abs(APage.Width - F->Width) > 0.05 || std::abs(APage.Height - F->Height) > 0.05;
    if (resize) {
        // A page of another size (a page list of another layout) gets its own.
        const bool landscape = APage.Width > APage.Height;
        // The size is given upright and the orientation turns it: a page 297 wide and 210 high
        // becomes 210 by 297 with Landscape. It has to be set before newPage, which takes it over.
        F->Writer.setPageLayout(
            QPageLayout(QPageSize(landscape ? QSizeF(APage.Height, APage.Width) : QSizeF(APage.Width, APage.Height),
                                  QPageSize::Millimeter),
                        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        F->Width = APage.Width;
        F->Height = APage.Height;
    }
    // Painting begins with the first page, which the writer opens by itself; calling newPage for
    // it too would leave a blank one in front.
    if (FPages == 0)
        BeginPdf(F->Painter, F->Writer);
    else
        F->Writer.newPage();
    ++FPages;
    PaintReportPage(APage, F->Painter);
}

void TReportPdfFile::Finish()
{
    // Ending the painter writes the rest of the PDF, so it must come before the commit.
    if (F->Painter.isActive())
        F->Painter.end();
    if (F->File.TemporaryName().isEmpty())
        return; // finished before
    // No page, no file (as the writer made none).
    if (FPages == 0) {
        F->File.Cancel();
        return;
    }
    if (!F->File.Commit())
        throw EOrvantaException(kClass, QStringLiteral("SaveToPdf"),
                                QStringLiteral("Cannot write \"%1\": %2").arg(F->File.FileName(), F->File.Cause()));
}

QByteArray TReport::ToPdf()
{
    QByteArray pdf;
    // No page starts another document, so the callback comes once at most; without pages the
    // result is empty.
    ToPdfDocuments([](int) { return false; },
                   [&](int, const QByteArray& APdf) {
                       pdf = APdf;
                       return true;
                   });
    return pdf;
}

// Splits one rendering into several PDFs. The first page opens a document without asking: if only
// page 4 of 5 starts one, ADocument gets pages 1 to 3 with AFirstPage 1, then pages 4 and 5 with
// 4. Every document has the layout's page size.
void TReport::ToPdfDocuments(const std::function<bool(int APage)>& AStartsDocument,
                             const std::function<bool(int AFirstPage, const QByteArray& APdf)>& ADocument)
{
    // The order of these declarations matters when a page raises: the painter goes first, then the
    // writer, the buffer and the bytes, each before what it writes to.
    QByteArray pdf;
    int first = 0;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    const auto finish = [&] {
        // The bytes are complete only after the painter has ended and the writer and buffer are
        // gone, so ADocument is called last.
        painter.end();
        writer.reset();
        buffer.reset();
        return ADocument(first, pdf);
    };
    try {
        RenderAll([&](const TReportPage& APage) {
            if (writer && !AStartsDocument(APage.Number)) {
                writer->newPage();
            } else {
                // When ADocument returns false, the pass is left at once and no further document
                // is begun.
                if (writer && !finish())
                    throw TStopRun();
                first = APage.Number;
                pdf.clear();
                buffer = std::make_unique<QBuffer>(&pdf);
                buffer->open(QIODevice::WriteOnly);
                writer = std::make_unique<QPdfWriter>(buffer.get());
                SetUpPdf(FLayout, DocumentName, *writer);
                BeginPdf(painter, *writer);
            }
            PaintReportPage(APage, painter);
        });
    } catch (const TStopRun&) {
        return;
    }
    // The last document has no following page to close it. Without any page there is no writer,
    // and ADocument is not called.
    if (writer)
        finish();
}

} // namespace vendrix
