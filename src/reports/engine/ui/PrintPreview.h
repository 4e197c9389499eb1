#pragma once
// The print preview window: every report of the till is shown on screen in it.
// The bar holds print, auto-search, the zoom group (whole page, page width,
// 100 %; none down for a typed percentage), the page buttons, the page and
// percentage edits and Close; the viewer shows the pages, the status bar the
// viewer's status. In the main window's document area it is a document window
// that fills the area and cannot be moved or sized; elsewhere a sizeable,
// maximised window. Close cancels a generation under way, and closes otherwise.
// Ctrl+P runs the main window's Print, which prints the active preview.

#include "forms/FormOrvanta.h"
#include "reports/engine/ReportPreviewer.h"

#include <functional>

class QLineEdit;
class QFrame;
class QStatusBar;
class QToolButton;

namespace vendrix {

class TReport;
class TReportViewer;

// What the print dialog chose for the spooler's job.
struct TPreviewPrintChoice {
    QString Printer;
    int Copies = 1;
    // The tray (media source) of every page; empty for the printer's default.
    QString Tray;
};

class TrbPrintPreview : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TrbPrintPreview(QWidget* AOwner = nullptr);
    ~TrbPrintPreview() override;

    // The window of ARequest: in the main window's document area when it has one,
    // else a window of its own; shown, its generation started. Freed when closed.
    static TrbPrintPreview* Open(TReportPreviewRequest ARequest);

    // Shows the report of ARequest (the form's Init).
    void Init(TReportPreviewRequest ARequest);
    TReportViewer* GetViewer() const { return ppViewer1; }
    // Print button: nothing while the viewer is busy or the report may not be
    // printed from here; otherwise the print dialog chooses printer, copies and
    // tray, and the report goes to the spooler. Without any printer the user
    // is offered the report as a PDF file instead.
    void PrintReport();
    // Whether the shown report may be printed from the window.
    bool Printable() const { return FRequest.Printable; }
    // The main window's Mail, Excel and File on the shown report (nothing while
    // it is being generated): the report mailed as the report mail settings say
    // (TReportBuilderComponent::Email, with the mail dialog), written as an
    // Excel sheet, or written as the report file settings' kind (with the print
    // dialog's file rules); a written file is opened for the user. False when
    // nothing went out.
    Q_INVOKABLE bool Email();
    Q_INVOKABLE bool Excel();
    Q_INVOKABLE bool Save2File();
    // What opens an exported file; the stand-in is the desktop's viewer.
    using TFileOpener = std::function<void(const QString& AFileName)>;
    static void SetFileOpener(TFileOpener AOpener);

    // Makes ACForm fill the main window's document area.
    void Maximize(QWidget* APForm, QWidget* ACForm, bool ARefresh) override;
    // Whether the window lives in the main window's document area.
    bool MdiMode() const { return FMdiMode; }
    // Who asked for the window (TReportPreviewRequest::Owner).
    const void* Owner() const { return FRequest.Owner; }
    // Closes every window AOwner asked for (a generation under way is cancelled).
    static void CloseOwned(const void* AOwner);

    // The print dialog; the stand-in is Qt's print dialog. False when cancelled.
    using TPrintDialog = std::function<bool(QWidget* AParent, const QString& ADocument, TPreviewPrintChoice& AChoice)>;
    static void SetPrintDialog(TPrintDialog ADialog);
    // Asks the print dialog; false when cancelled.
    static bool ChoosePrint(QWidget* AParent, const QString& ADocument, TPreviewPrintChoice& AChoice);

    QToolButton* spbPreviewPrint = nullptr;
    QToolButton* spbAutoSearch = nullptr;
    QToolButton* spbPreviewWhole = nullptr;
    QToolButton* spbPreviewWidth = nullptr;
    QToolButton* spbPreview100Percent = nullptr;
    QToolButton* spbPreviewFirst = nullptr;
    QToolButton* spbPreviewPrior = nullptr;
    QToolButton* spbPreviewNext = nullptr;
    QToolButton* spbPreviewLast = nullptr;
    QToolButton* spbPreviewClose = nullptr;
    QLineEdit* mskPreviewPage = nullptr;
    QLineEdit* mskPreviewPercentage = nullptr;
    QFrame* pnlPreviewBar = nullptr;
    QFrame* pnlStandardButtons = nullptr;
    QStatusBar* StatusBar = nullptr;

protected:
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void FormCreate();
    void ApplyLanguage();
    // "Print preview - <the report's caption>".
    void ApplyCaption();
    void ApplyPrintState();
    void PageChanged();
    void ZoomButtonClicked(QToolButton* AButton);
    void ApplyPressedZoom();
    void PercentageEntered();
    void PageEntered();
    void CloseClicked();
    // Page and scroll keys; true when the key was taken.
    bool HandleKey(QKeyEvent* AEvent);
    void ShowZoom();
    // Writes the shown report by AWrite and opens the file; false when none
    // was written or the report is being generated.
    bool WriteExport(bool APrintDialog, QString (*AWrite)(TReport&));

    TReportViewer* ppViewer1 = nullptr;
    TReportPreviewRequest FRequest;
    bool FMdiMode = false;
};

} // namespace vendrix
