#pragma once
// The window in which a report is shown on screen. The engine's own answer is
// none ("Preview not available?!?"); the report engine's forms install the
// print preview window. The window draws each page when it is shown, from the
// report's first pass (its page index), so a long report is never rendered
// whole for the screen.

#include "core/ServicePoint.h"

#include "reports/engine/ReportLayout.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vendrix {

class TReport;

// The zoom a preview opens with.
enum TPreviewZoom {
    pzDefault,    // page width in the main window's document area, else the whole page
    pzWholePage,  // the whole page
    pzPageWidth,  // the page's width
    pz100Percent, // 100 %: a receipt printer's narrow bill
};

struct TReportPreviewRequest {
    // The report shown; its first pass runs in the window.
    std::shared_ptr<TReport> Report;
    // What the report's pipelines read (its datasets), kept while the window shows it.
    std::shared_ptr<void> Data;
    // The window's caption; the report's document name when empty.
    QString Caption;
    TPreviewZoom Zoom = pzDefault;
    // Whether the report's auto-search dialog may be opened from the window.
    bool AutoSearch = false;
    // Who asked (a pooled report item), to close its window later; none when null.
    const void* Owner = nullptr;
    // Whether the window may print the report (a fiscal bill's copy is printed
    // by the bill's own print, which registers it, never from its preview).
    bool Printable = true;
};

class IReportPreviewer {
public:
    virtual ~IReportPreviewer() = default;
    // Shows the report and returns at once; false when no window came up.
    virtual bool Preview(TReportPreviewRequest ARequest) = 0;
    // Closes the windows AOwner asked for, and lets their closing finish.
    virtual void Close(const void* AOwner) { Q_UNUSED(AOwner) }
};

class TNoReportPreviewer : public IReportPreviewer {
public:
    static constexpr const char* kServiceName = "reports/engine: print preview window";
    static constexpr const char* kServiceOwner = "reports/engine";
    bool Preview(TReportPreviewRequest) override { return false; }
};

using TReportPreviewer = TServiceInterface<IReportPreviewer, TNoReportPreviewer>;

// A report of ALines, one line a detail band in AFont, on A4 pages; the request
// keeps the lines' dataset.
TReportPreviewRequest LinesPreview(const QString& ADocument, const QStringList& ALines, const TReportFont& AFont,
                                   TPreviewZoom AZoom = pzDefault);

} // namespace vendrix
