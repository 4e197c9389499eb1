#pragma once
// A report: a layout, the datasets bound to its pipelines, the hooks its
// components name and the report's variables. Prepare() is the first pass: it lays
// every page out without drawing and learns the page count; the second pass draws,
// one page at a time (a PDF file, a page list, any single page on demand), with
// "Page x of y" known. Only the page being drawn is held in memory.

#include "core/FormatSettings.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/ReportPageList.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class IReportContext;
class TDataSet;

// What a before-print hook may change of the component about to print.
struct TBeforePrintArgs {
    const TReportComponent* Component = nullptr; // nullptr for a band's own hook
    const TReportBand* Band = nullptr;
    bool Visible = true;
    double Left = 0;
    double Width = 0;
    // Reads the fields and variables of the row printing.
    IReportContext* Context = nullptr;
    // The component's text colour for this row.
    QColor Color = Qt::black;
};

class TReport {
public:
    using TGetTextHook = std::function<void(const TReportComponent&, QString&)>;
    using TBeforePrintHook = std::function<void(TBeforePrintArgs&)>;

    TReport();
    explicit TReport(TReportLayout ALayout);
    ~TReport();

    const TReportLayout& Layout() const { return FLayout; }
    // The layout to change at run time (columns a form adds); the next pass sees it.
    TReportLayout& EditLayout();
    void SetLayout(TReportLayout ALayout);

    // The dataset a pipeline of the layout reads; it stays the caller's.
    void BindPipeline(const QString& APipeline, TDataSet* ADataSet);
    TDataSet* PipelineDataSet(const QString& APipeline) const;
    void SetGetTextHook(const QString& AName, TGetTextHook AHook);
    void SetBeforePrintHook(const QString& AName, TBeforePrintHook AHook);
    // A variable expressions read by name (Page, PageCount and Now are the report's).
    void SetVariable(const QString& AName, const QVariant& AValue);
    QVariant Variable(const QString& AName) const { return FVariables.value(AName.toLower()); }
    // The separators and the short date the formats use: the user's
    // (TFormatSettings::Current()) until set.
    void SetFormatSettings(const TFormatSettings& ASettings) { FFormatSettings = ASettings; }
    const TFormatSettings& FormatSettings() const { return FFormatSettings; }

    // The first pass: returns the page count. Raises EOrvantaException on an
    // unbound pipeline, an unknown field, hook or function, a bad expression.
    int Prepare();
    bool Prepared() const { return FPageCount > 0; }
    int PageCount() const { return FPageCount; }

    // The second pass. The whole-report outputs run the first pass themselves, so
    // they show the rows, settings and hooks as they are now; RenderPage prepares
    // only when nothing is prepared yet or the layout, a pipeline or a variable
    // changed since (Prepare() again after rows were added).
    TReportPage RenderPage(int ANumber);
    void RenderAll(const std::function<void(const TReportPage&)>& ASink);
    TReportPageList PageList();
    // Raises EOrvantaException when the file cannot be written.
    void SaveToPdf(const QString& AFileName);
    QByteArray ToPdf();
    // The pages in PDF documents of consecutive pages, in one pass: the first page
    // and each later one for which AStartsDocument is true start a new document;
    // each finished document goes to ADocument with its first page's number, and
    // ADocument returns false to stop the pass there.
    void ToPdfDocuments(const std::function<bool(int APage)>& AStartsDocument,
                        const std::function<bool(int AFirstPage, const QByteArray& APdf)>& ADocument);
    // The most pages of the last pass alive at once: the page being drawn and
    // those its receiver kept.
    int PagesHeld() const { return FPagesHeld; }
    // The pages of one pass, kept: every later output (printer, PDF, sheet,
    // page list, a page on demand) gives these pages as they were drawn,
    // whatever the rows, the settings and the time are by then. A report whose
    // paper must equal its archive is drawn once and kept this way.
    void KeepPages(TReportPageList APages);
    bool PagesKept() const { return FKept.has_value(); }
    // The pass running now, nullptr between passes: a hook reads the fields and
    // variables of the row printing through it.
    IReportContext* RunContext() const { return FRunContext; }

    // The layout's name in Templates; see SetTemplateName.
    const QString& TemplateName() const { return FTemplateName; }
    // Loads the layout named AName (stored row first, else the built-in one); the
    // same name again loads nothing. The print-dialog flag stays as it was.
    void SetTemplateName(const QString& AName);
    bool ShowPrintDialog = false;
    // The document name printer jobs carry.
    QString DocumentName = QStringLiteral("Report");

private:
    friend class TReportRun;
    TReportLayout FLayout;
    QHash<QString, TDataSet*> FPipelines;
    QHash<QString, TGetTextHook> FGetTextHooks;
    QHash<QString, TBeforePrintHook> FBeforePrintHooks;
    QHash<QString, QVariant> FVariables;
    TFormatSettings FFormatSettings = TFormatSettings::Current();
    int FPageCount = 0;
    int FPagesHeld = 0;
    IReportContext* FRunContext = nullptr;
    QString FTemplateName;
    std::optional<TReportPageList> FKept;
};

// A PDF file written page by page: the pages of report passes and of page lists,
// each on a page of its own size, none of them kept.
class TReportPdfFile {
public:
    // The file's first pages take ALayout's page; ATitle is the document's title.
    TReportPdfFile(const QString& AFileName, const TReportLayout& ALayout, const QString& ATitle);
    ~TReportPdfFile();
    TReportPdfFile(const TReportPdfFile&) = delete;
    TReportPdfFile& operator=(const TReportPdfFile&) = delete;

    // Raises EOrvantaException when the file cannot be written.
    void Add(const TReportPage& APage);
    // Ends the file and gives it its name; one never finished (a page that raised)
    // leaves nothing under the name when it goes.
    void Finish();
    int Pages() const { return FPages; }

private:
    struct TState;
    std::unique_ptr<TState> F;
    int FPages = 0;
};

} // namespace vendrix
