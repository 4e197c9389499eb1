#pragma once
// The viewer of the print preview: one page of a report at a time, drawn when it
// is shown from the report's page index (its first pass), at a zoom of the whole
// page, the page's width, 100 % or a typed percentage. The first pass runs as the
// viewer's generation once the event loop turns; Cancel stops a generation that
// has not run yet. The viewer keeps only the page it shows.

#include "reports/engine/ReportPageList.h"

#include <QAbstractScrollArea>
#include <QString>
#include <memory>
#include <optional>

namespace vendrix {

class TReport;

class TReportViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum TZoomSetting { zsWholePage, zsPageWidth, zs100Percent, zsPercentage };

    explicit TReportViewer(QWidget* AParent = nullptr);
    ~TReportViewer() override;

    // Shows AReport: its generation (the first pass, the page index) starts.
    void SetReport(std::shared_ptr<TReport> AReport);
    const std::shared_ptr<TReport>& Report() const { return FReport; }
    // While the page index is being made.
    bool Busy() const { return FBusy; }
    // Stops a generation still to run; the viewer shows no page then.
    void Cancel();
    bool Cancelled() const { return FCancelled; }

    int PageCount() const { return FPageCount; }
    // The page shown, from 1; 0 while none.
    int AbsolutePageNo() const { return FPageNo; }
    void GotoPage(int APage);
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(FPageNo - 1); }
    void NextPage() { GotoPage(FPageNo + 1); }
    void LastPage() { GotoPage(FPageCount); }

    TZoomSetting ZoomSetting() const { return FZoomSetting; }
    void SetZoomSetting(TZoomSetting AValue);
    // The zoom of zsPercentage.
    void SetZoomPercentage(int AValue);
    // The zoom in percent that the setting gives for the page shown.
    int CalculatedZoom() const;

    // "Page 1 of 3", or what the generation said.
    QString Status() const { return FStatus; }
    // The pages drawn so far (each page is drawn when it is shown).
    int PagesRendered() const { return FPagesRendered; }

    void ScrollBy(int ADx, int ADy);

signals:
    void PageChanged();
    void PrintStateChanged();
    void StatusChanged(const QString& AText);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;

private:
    void Generate();
    void SetBusy(bool AValue);
    void SetStatus(const QString& AText);
    const TReportPage* CurrentPage();
    double PixelsPerMm() const;
    void UpdateScrollBars();

    std::shared_ptr<TReport> FReport;
    bool FBusy = false;
    bool FCancelled = false;
    int FGeneration = 0;
    int FPageCount = 0;
    int FPageNo = 0;
    std::optional<TReportPage> FPage;
    int FPagesRendered = 0;
    TZoomSetting FZoomSetting = zsWholePage;
    int FZoomPercentage = 100;
    QString FStatus;
};

} // namespace vendrix
