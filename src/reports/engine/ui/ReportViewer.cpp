/*
 * Turns a report into a scrollable picture of one page. SetReport queues Generate, which counts
 * the pages and goes to page 1; painting then fetches the page through CurrentPage, which renders
 * it once and keeps it until another page or report is chosen. FBusy blocks paging and rendering
 * until the count is known, and FGeneration tells a queued run whether it is still wanted. Zoom,
 * scroll ranges and drawing share PixelsPerMm, so they agree on the page's size.
 */
#include "reports/engine/ui/ReportViewer.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "reports/engine/Report.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

namespace vendrix {

namespace {

// The grey around the page, and the page's distance from the viewport's edges.
constexpr int kMargin = 10;

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TReportViewer", AText);
}

} // namespace

TReportViewer::TReportViewer(QWidget* AParent) : QAbstractScrollArea(AParent)
{
    setObjectName(QStringLiteral("ppViewer1"));
    setFocusPolicy(Qt::StrongFocus);
}

TReportViewer::~TReportViewer() = default;

void TReportViewer::SetReport(std::shared_ptr<TReport> AReport)
{
    FReport = std::move(AReport);
    FPage.reset();
    FPageCount = 0;
    FPageNo = 0;
    FCancelled = false;
    // The number ties the queued run to this call. With two calls before the event loop turns, the
    // runs hold 1 and 2 while FGeneration is 2, so the first does nothing and Prepare runs once.
    const int generation = ++FGeneration;
    SetBusy(true);
    SetStatus(Tr("Generating report..."));
    // The first pass runs once the window is up, so that it can be cancelled.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == FGeneration && FBusy)
            Generate();
    });
}

void TReportViewer::Generate()
{
    QString failure;
    try {
        // A null report counts as no pages and ends with the "No pages." status.
        FPageCount = FReport ? FReport->Prepare() : 0;
    } catch (const Exception& e) {
        failure = e.Message();
    }
    if (!failure.isEmpty()) {
        FPageCount = 0;
        Log().Add(letError, QStringLiteral("TReportViewer.Generate"), failure);
    }
    // Busy must end before GotoPage, which returns at once while it is set.
    SetBusy(false);
    if (FPageCount > 0)
        GotoPage(1);
    else
        SetStatus(failure.isEmpty() ? Tr("No pages.") : failure);
}

void TReportViewer::Cancel()
{
    if (!FBusy)
        return;
    // Makes the queued run's number stale, so it does nothing when its timer fires.
    ++FGeneration;
    FCancelled = true;
    SetBusy(false);
    SetStatus(Tr("Cancelled."));
}

void TReportViewer::SetBusy(bool AValue)
{
    if (FBusy == AValue)
        return;
    FBusy = AValue;
    emit PrintStateChanged();
}

void TReportViewer::SetStatus(const QString& AText)
{
    FStatus = AText;
    emit StatusChanged(AText);
}

void TReportViewer::GotoPage(int APage)
{
    if (FBusy || FPageCount <= 0)
        return;
    // Callers may step past the ends: on page 3 of 3, NextPage passes 4 and stays on 3; PriorPage
    // on page 1 passes 0 and stays on 1.
    const int page = std::clamp(APage, 1, FPageCount);
    if (page != FPageNo) {
        FPageNo = page;
        FPage.reset();
        verticalScrollBar()->setValue(0);
    }
    UpdateScrollBars();
    viewport()->update();
    SetStatus(Tr("Page %1 of %2").arg(FPageNo).arg(FPageCount));
    emit PageChanged();
}

// The pointer refers into FPage and is valid until GotoPage or SetReport resets it. Null means
// there is nothing to draw, and paintEvent then leaves just the grey background.
const TReportPage* TReportViewer::CurrentPage()
{
    if (!FReport || FBusy || FPageNo <= 0)
        return nullptr;
    if (!FPage) {
        try {
            FPage = FReport->RenderPage(FPageNo);
            ++FPagesRendered;
        } catch (const Exception& e) {
            Log().Add(letError, QStringLiteral("TReportViewer.CurrentPage"), e.Message());
            SetStatus(e.Message());
            return nullptr;
        }
    }
    return &*FPage;
}

void TReportViewer::SetZoomSetting(TZoomSetting AValue)
{
    FZoomSetting = AValue;
    UpdateScrollBars();
    viewport()->update();
}

void TReportViewer::SetZoomPercentage(int AValue)
{
    // A typed 5 becomes 10. The value is stored first because SetZoomSetting recalculates the
    // scroll ranges from it.
    FZoomPercentage = std::clamp(AValue, 10, 999);
    SetZoomSetting(zsPercentage);
}

// Without a report, 210 x 297 mm is assumed. At 96 dpi that is about 794 x 1123 pixels; a viewport
// of 820 x 620 leaves 800 x 600 inside the margins, giving 53 for the whole page and 100 for the
// width. Rounding down keeps the page within the room, and the minimum of 1 covers a viewport
// smaller than its margins.
int TReportViewer::CalculatedZoom() const
{
    const double screenPerMm = logicalDpiX() / 25.4;
    const double width = FReport ? FReport->Layout().Width() : 210;
    const double height = FReport ? FReport->Layout().Height() : 297;
    const QSize room = viewport()->size() - QSize(2 * kMargin, 2 * kMargin);
    switch (FZoomSetting) {
    case zsWholePage:
        return std::max(
            1, int(std::floor(
                   100.0 * std::min(room.width() / (width * screenPerMm), room.height() / (height * screenPerMm)))));
    case zsPageWidth:
        return std::max(1, int(std::floor(100.0 * room.width() / (width * screenPerMm))));
    case zs100Percent:
        return 100;
    case zsPercentage:
        break;
    }
    return FZoomPercentage;
}

double TReportViewer::PixelsPerMm() const
{
    return logicalDpiX() / 25.4 * CalculatedZoom() / 100.0;
}

void TReportViewer::UpdateScrollBars()
{
    const double perMm = PixelsPerMm();
    const double width = FReport ? FReport->Layout().Width() : 210;
    const double height = FReport ? FReport->Layout().Height() : 297;
    const int pageWidth = int(width * perMm) + 2 * kMargin;
    const int pageHeight = int(height * perMm) + 2 * kMargin;
    // The range is what does not fit: a page of 813 pixels with margins in a viewport of 613
    // scrolls from 0 to 200, and a page that fits gets 0.
    horizontalScrollBar()->setRange(0, std::max(0, pageWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, pageHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

// The scroll bars clamp the values, so a step past an edge stops there.
void TReportViewer::ScrollBy(int ADx, int ADy)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + ADx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + ADy);
}

void TReportViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    const TReportPage* page = CurrentPage();
    if (!page)
        return;
    const double perMm = PixelsPerMm();
    const QSize size(std::max(1, int(page->Width * perMm)), std::max(1, int(page->Height * perMm)));
    // The page on an image of the zoom's resolution: the report's fonts and
    // measures scale with it.
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(perMm * 1000));
    image.setDotsPerMeterY(int(perMm * 1000));
    image.fill(Qt::white);
    {
        // The inner block ends this painter before the image is drawn on the viewport.
        QPainter onPage(&image);
        onPage.setRenderHint(QPainter::Antialiasing);
        onPage.setRenderHint(QPainter::TextAntialiasing);
        PaintReportPage(*page, onPage);
    }
    // Centres a narrow page: 419 pixels in a viewport of 820 start at 200. For a wider page the
    // difference turns negative and the margin applies, matching the scroll range.
    const int left = std::max(kMargin, (viewport()->width() - size.width()) / 2);
    const QPoint at(left - horizontalScrollBar()->value(), kMargin - verticalScrollBar()->value());
    painter.fillRect(QRect(at + QPoint(3, 3), size), QColor(64, 64, 64));
    painter.drawImage(at, image);
}

void TReportViewer::resizeEvent(QResizeEvent* AEvent)
{
    QAbstractScrollArea::resizeEvent(AEvent);
    // The whole page and page width zooms depend on the viewport's size, so the ranges are
    // recalculated after each resize.
    UpdateScrollBars();
}

// A usual wheel notch is 120, so turning it away from the user scrolls up by 60 pixels.
void TReportViewer::wheelEvent(QWheelEvent* AEvent)
{
    // Half the wheel's turn, vertically.
    ScrollBy(0, -AEvent->angleDelta().y() / 2);
    AEvent->accept();
}

} // namespace vendrix
