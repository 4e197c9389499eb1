/*
 * Prints one ticket by binding a single-row data set to a report layout. PrintTicketReport is the
 * pooled way: it borrows an item for the template, sets the printer, lets the item refill its row
 * and print, and gives the item back. MakeTicketReport builds a separate report with its own row
 * set and leaves the pool alone. Both get their layout from TicketLayout and their row from
 * TTicketML, so they show the same data.
 */
#include "devices/tickets/TicketReport.h"

#include "data/PoolMetaRange.h"
#include "data/sets/DataSet.h"
#include "devices/tickets/TicketML.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPrinting.h"
#include "reports/engine/ReportTemplates.h"

#include <exception>

namespace vendrix {

namespace {

const QString kBuiltIn = QStringLiteral("ppTicket");
const QString kPipeline = QStringLiteral("ppdbplBill");

// Falls back to the built-in ticket in two cases: the stored layout can't be loaded, or its main
// pipeline isn't the one the ticket's row is bound to. The last load stands outside the try, so a
// failure to load the built-in layout reaches the caller.
TReportLayout TicketLayout(const QString& ATemplateName)
{
    try {
        TReportLayout layout = LoadReportLayout(ATemplateName);
        // A layout of another kind of document has nothing to show a ticket's row.
        if (layout.MainPipeline == kPipeline)
            return layout;
    } catch (const std::exception&) {
    }
    return LoadReportLayout(kBuiltIn);
}

// The key of a pooled ticket report: its template, whatever the hotel.
class TTicketReportMeta : public TPoolMetaRange {
public:
    explicit TTicketReportMeta(const QString& ATemplateName)
        : TPoolMetaRange(QStringLiteral("TTicketReportItem"), 0, false, 0, 0), TemplateName(ATemplateName)
    {
    }
    QString TemplateName;

    bool Matches(const TPoolMeta& AOther) const override
    {
        // A key of another type casts to null and so never matches. Template names match without
        // regard to case: "Dinner" and "DINNER" share one pooled report.
        const auto* other = dynamic_cast<const TTicketReportMeta*>(&AOther);
        return other && TPoolMetaRange::Matches(AOther)
               && TemplateName.compare(other->TemplateName, Qt::CaseInsensitive) == 0;
    }
    bool IsValid() const override { return !TemplateName.isEmpty(); }
    QString ClassName() const override { return QStringLiteral("TTicketReportMeta"); }
};

} // namespace

TTicketReport MakeTicketReport(const TTicketML& AModel, const TTicketSpan& ASpan)
{
    TTicketReport out;
    out.Rows = AModel.TicketRows(ASpan);
    const QString templateName = AModel.Lines().at(ASpan.First).TemplateName;
    out.Report = std::make_shared<TReport>(TicketLayout(templateName));
    // The report gets a bare pointer to the row set, so the rows must live as long as the report.
    // Returning both together ensures that, and as Rows is declared before Report, the report is
    // destroyed first.
    out.Report->BindPipeline(kPipeline, out.Rows.get());
    out.Report->DocumentName = templateName;
    return out;
}

TTicketReportItem::TTicketReportItem(const QString& ATemplateName) : FTemplateName(ATemplateName) {}

// Defined here because the header only forward-declares TRowSet and TReport, and the unique_ptr
// members need the complete types to delete them.
TTicketReportItem::~TTicketReportItem() = default;

bool TTicketReportItem::Print(const TTicketML& AModel, const TTicketSpan& ASpan, QString& AError)
{
    // The layout is read at the first print, not in the constructor. Later prints reuse report and
    // binding, so a stored layout changed meanwhile isn't picked up by this item.
    if (!FReport) {
        FRows = std::make_unique<TRowSet>(TTicketML::TicketFields());
        FReport = std::make_unique<TReport>(TicketLayout(FTemplateName));
        FReport->BindPipeline(kPipeline, FRows.get());
        FReport->DocumentName = FTemplateName;
    }
    // The bound row set is emptied and refilled rather than replaced, because the report keeps
    // pointing at this one object.
    FRows->EmptyDataSet();
    AModel.CopyTicket(*FRows, ASpan);
    ++FPrints;
    return PrintReport(*FReport, DeviceId, 1, {}, &AError);
}

TTicketReportCollection::TTicketReportCollection() : TPoolableCollection(20) {}

TTicketReportItem* TTicketReportCollection::Get(const QString& ATemplateName)
{
    std::unique_ptr<TPoolMeta> key = std::make_unique<TTicketReportMeta>(ATemplateName);
    if (TPoolableItem* found = TPoolableCollection::Get(key))
        return static_cast<TTicketReportItem*>(found);
    // On a miss the same key goes into the pool with the new item. The pool owns the item; the
    // caller gets a plain pointer to hand back through Return, not to delete.
    return static_cast<TTicketReportItem*>(&Create(std::make_unique<TTicketReportItem>(ATemplateName), std::move(key)));
}

void TTicketReportCollection::Return(TPoolableItem* AItem)
{
    if (auto* item = dynamic_cast<TTicketReportItem*>(AItem))
        item->DeviceId.clear();
    TPoolableCollection::Return(AItem);
}

TTicketReportCollection& GetTicketReportCollection()
{
    static TTicketReportCollection collection;
    return collection;
}

QString PrintTicketReport(const TTicketML& AModel, const TTicketSpan& ASpan, const QString& APrinter)
{
    const TTicketLine& first = AModel.Lines().at(ASpan.First);
    QString error;
    try {
        TTicketReportCollection& pool = GetTicketReportCollection();
        TTicketReportItem* item = pool.Get(first.TemplateName);
        item->DeviceId = APrinter;
        bool printed = false;
        try {
            // The item goes back on both paths, after a normal print and after an exception. One
            // not returned would stay in use and take up one of the 20 places.
            printed = item->Print(AModel, ASpan, error);
        } catch (...) {
            pool.Return(item);
            throw;
        }
        pool.Return(item);
        if (printed)
            return {};
    } catch (const std::exception& e) {
        // Failures of the pool, such as an empty template name or no free place, also end here and
        // become the refusal text, so the walk can go on to the next ticket.
        error = QString::fromUtf8(e.what());
    }
    // An empty result would count as printed, so a failure without words still needs a text. The
    // terminal isn't known here and shows as "[empty]".
    if (!error.isEmpty())
        return error;
    // The spooler refused without a word: the ticket's template and printer named.
    return TicketRefusalText(first, {TTicketRefusal::TemplateOrPrinterMissing, first.TemplateName, {}, APrinter, {}});
}

} // namespace vendrix
