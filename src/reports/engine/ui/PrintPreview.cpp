/*
 * Shows a report in a window with a bar for zoom, paging, printing and closing, either filling the
 * main window's document area or as a window of its own. Open builds the form, adapts it to the
 * document area if there is one, and hands the request to Init, which gives the report to the
 * viewer last. The viewer's signals then drive the page number, the status text and the busy
 * state, while button clicks, typed entries and keys go back to it. The three zoom buttons hold
 * the zoom setting, which is applied again on showing and on a page change. Printing and exporting
 * refuse to run while the viewer is busy.
 */
#include "reports/engine/ui/PrintPreview.h"

#include "controls/ColorCL.h"
#include "core/Dialog.h"
#include "core/FileViewer.h"
#include "core/Log.h"
#include "core/SystemCL.h"
#include "core/platform/PrintSpooler.h"
#include "forms/TForm.h"
#include "session/LoginSMX.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPrinting.h"
#include "reports/engine/ui/ReportViewer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The tray a print dialog chose, as the printer's media source.
QString MediaSource(QPrinter::PaperSource ASource)
{
    switch (ASource) {
    case QPrinter::Upper:
        return QStringLiteral("top");
    case QPrinter::Lower:
        return QStringLiteral("bottom");
    case QPrinter::Middle:
        return QStringLiteral("middle");
    case QPrinter::Manual:
        return QStringLiteral("manual");
    case QPrinter::Envelope:
        return QStringLiteral("envelope");
    case QPrinter::LargeCapacity:
        return QStringLiteral("large-capacity");
    case QPrinter::Cassette:
        return QStringLiteral("main");
    // Other sources, the automatic one among them, name no tray and give an empty string.
    default:
        return QString();
    }
}

// The QPrinter here only carries the choice into the dialog and back; nothing is printed through
// it. AChoice is written only after a printer was accepted, so a cancelled dialog leaves the
// caller's values as they were.
TServicePoint<TrbPrintPreview::TPrintDialog>
    printDialog("reports/engine/ui: print dialog of the preview", TServicePoints::kStandInAnswers,
                [](QWidget* AParent, const QString& ADocument, TPreviewPrintChoice& AChoice) {
                    QPrinter printer;
                    printer.setDocName(ADocument);
                    printer.setCopyCount(AChoice.Copies);
                    if (!AChoice.Printer.isEmpty())
                        printer.setPrinterName(AChoice.Printer);
                    QPrintDialog dialog(&printer, AParent);
                    // The spooler prints: no file, no page range.
                    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
                    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
                    if (dialog.exec() != QDialog::Accepted || printer.printerName().isEmpty())
                        return false;
                    AChoice.Printer = printer.printerName();
                    // At least one copy is asked for, whatever count the dialog reports.
                    AChoice.Copies = std::max(1, printer.copyCount());
                    AChoice.Tray = MediaSource(printer.paperSource());
                    return true;
                });

TServicePoint<TrbPrintPreview::TFileOpener> fileOpener("reports/engine/ui: opener of an exported file",
                                                       TServicePoints::kStandInAnswers,
                                                       [](const QString& AFileName) { TFileViewer::Open(AFileName); });

QToolButton* MakeButton(QWidget* AParent, const char* AName, QStyle::StandardPixmap AIcon)
{
    auto* button = new QToolButton(AParent);
    button->setObjectName(QLatin1String(AName));
    button->setIcon(AParent->style()->standardIcon(AIcon));
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so paging and scrolling keys keep going to
    // the viewer or the edit in use.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The program's main window: the registered one, else the shown window that
// hosts document windows.
QWidget* MainWindow()
{
    if (QWidget* main = TTForm::MainWindow())
        return main;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && TTForm::IsMDIForm(top))
            return top;
    return nullptr;
}

// Reads the number out of a masked edit by dropping everything but digits: "75 %" gives 75. With
// no digits left, or a number too large for an int, AOk is false and the result 0.
int Digits(const QString& AText, bool& AOk)
{
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]"));
    QString digits = AText;
    digits.remove(nonDigits);
    return digits.toInt(&AOk);
}

} // namespace

// FormCreate must come first: ApplyLanguage writes to the buttons and asks the viewer for its
// state. FRequest is still empty here, so the title is the bare "Print preview" until Init sets
// the request.
TrbPrintPreview::TrbPrintPreview(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("rbPrintPreview"));
    FormCreate();
    ApplyLanguage();
    ApplyModuleColors();
}

TrbPrintPreview::~TrbPrintPreview() = default;

void TrbPrintPreview::SetPrintDialog(TPrintDialog ADialog)
{
    printDialog.Install(std::move(ADialog));
}

void TrbPrintPreview::SetFileOpener(TFileOpener AOpener)
{
    fileOpener.Install(std::move(AOpener));
}

// Returns false without a report or while one is being generated. The user and customer numbers
// are passed as 0 unless somebody is signed in.
bool TrbPrintPreview::Email()
{
    const std::shared_ptr<TReport>& report = ppViewer1->Report();
    if (ppViewer1->Busy() || !report)
        return false;
    report->ShowPrintDialog = true;
    GetEmailInfo();
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login && login->SignedIn();
    return TReportBuilderComponent::Email(*report, signedIn ? login->UserIDNumber() : 0,
                                          signedIn ? login->HotelCustomerNumber() : 0);
}

bool TrbPrintPreview::Excel()
{
    return WriteExport(false, TReportBuilderComponent::Excel);
}

bool TrbPrintPreview::Save2File()
{
    return WriteExport(true, TReportBuilderComponent::Save2File);
}

// The common path of Excel and Save2File, which differ in the writer and in whether the report
// shows its print dialog. An empty file name from AWrite means there is nothing to open and gives
// false. With a file written the result is true even if no opener is installed.
bool TrbPrintPreview::WriteExport(bool APrintDialog, QString (*AWrite)(TReport&))
{
    const std::shared_ptr<TReport>& report = ppViewer1->Report();
    if (ppViewer1->Busy() || !report)
        return false;
    // Set before the writer runs, since the report is all the writer is given; the report keeps
    // the setting afterwards.
    report->ShowPrintDialog = APrintDialog;
    GetFileInfo();
    const QString file = AWrite(*report);
    if (file.isEmpty())
        return false;
    if (const TFileOpener open = fileOpener.Get())
        open(file);
    return true;
}

// False stands both for a cancelled choice and for no dialog being installed, so callers need only
// one check before printing.
bool TrbPrintPreview::ChoosePrint(QWidget* AParent, const QString& ADocument, TPreviewPrintChoice& AChoice)
{
    const auto dialog = printDialog.Get();
    return dialog && dialog(AParent, ADocument, AChoice);
}

// Builds the widgets from the outside in and connects them only when they all exist. It leaves the
// form as a free window at whole page, a state that Open and Init then change as needed.
void TrbPrintPreview::FormCreate()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlPreviewBar = new QFrame(this);
    pnlPreviewBar->setObjectName(QStringLiteral("pnlPreviewBar"));
    auto* bar = new QHBoxLayout(pnlPreviewBar);
    bar->setContentsMargins(4, 2, 4, 2);
    spbPreviewPrint = MakeButton(pnlPreviewBar, "spbPreviewPrint", QStyle::SP_DialogSaveButton);
    spbAutoSearch = MakeButton(pnlPreviewBar, "spbAutoSearch", QStyle::SP_FileDialogContentsView);
    bar->addWidget(spbPreviewPrint);
    bar->addWidget(spbAutoSearch);

    pnlStandardButtons = new QFrame(pnlPreviewBar);
    pnlStandardButtons->setObjectName(QStringLiteral("pnlStandardButtons"));
    auto* standard = new QHBoxLayout(pnlStandardButtons);
    standard->setContentsMargins(0, 0, 0, 0);
    spbPreviewWhole = MakeButton(pnlStandardButtons, "spbPreviewWhole", QStyle::SP_TitleBarMaxButton);
    spbPreviewWidth = MakeButton(pnlStandardButtons, "spbPreviewWidth", QStyle::SP_ToolBarHorizontalExtensionButton);
    spbPreview100Percent = MakeButton(pnlStandardButtons, "spbPreview100Percent", QStyle::SP_TitleBarNormalButton);
    spbPreview100Percent->setText(QStringLiteral("100 %"));
    spbPreview100Percent->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // No button group makes these exclusive, because all three must be up while a typed percentage
    // applies; ZoomButtonClicked keeps at most one down.
    for (QToolButton* zoom : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent}) {
        zoom->setCheckable(true);
        connect(zoom, &QToolButton::clicked, this, [this, zoom] { ZoomButtonClicked(zoom); });
    }
    spbPreviewFirst = MakeButton(pnlStandardButtons, "spbPreviewFirst", QStyle::SP_MediaSkipBackward);
    spbPreviewPrior = MakeButton(pnlStandardButtons, "spbPreviewPrior", QStyle::SP_MediaSeekBackward);
    mskPreviewPage = new QLineEdit(pnlStandardButtons);
    mskPreviewPage->setObjectName(QStringLiteral("mskPreviewPage"));
    // Up to five digits, each optional, with a space for an empty place; the width below leaves
    // room for six.
    mskPreviewPage->setInputMask(QStringLiteral("00000; "));
    mskPreviewPage->setFixedWidth(mskPreviewPage->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    spbPreviewNext = MakeButton(pnlStandardButtons, "spbPreviewNext", QStyle::SP_MediaSeekForward);
    spbPreviewLast = MakeButton(pnlStandardButtons, "spbPreviewLast", QStyle::SP_MediaSkipForward);
    mskPreviewPercentage = new QLineEdit(pnlStandardButtons);
    mskPreviewPercentage->setObjectName(QStringLiteral("mskPreviewPercentage"));
    // Up to three digits before a fixed " %", so 999 is the largest percentage that can be typed.
    // The sign is part of the text, which is why Digits strips it on reading.
    mskPreviewPercentage->setInputMask(QStringLiteral("000 %; "));
    mskPreviewPercentage->setFixedWidth(mskPreviewPercentage->fontMetrics().horizontalAdvance(QStringLiteral("0000 %"))
                                        + 12);
    spbPreviewClose = new QToolButton(pnlStandardButtons);
    spbPreviewClose->setObjectName(QStringLiteral("spbPreviewClose"));
    spbPreviewClose->setToolButtonStyle(Qt::ToolButtonTextOnly);
    spbPreviewClose->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{spbPreviewWhole, spbPreviewWidth, spbPreview100Percent,
                                                      spbPreviewFirst, spbPreviewPrior, mskPreviewPage, spbPreviewNext,
                                                      spbPreviewLast, mskPreviewPercentage, spbPreviewClose})
        standard->addWidget(w);
    bar->addWidget(pnlStandardButtons);
    bar->addStretch(1);
    layout->addWidget(pnlPreviewBar);

    ppViewer1 = new TReportViewer(this);
    layout->addWidget(ppViewer1, 1);

    // 1. The status bar: one panel, the viewer's status.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    auto* status = new QLabel(StatusBar);
    status->setObjectName(QStringLiteral("StatusText"));
    StatusBar->addWidget(status, 1);
    layout->addWidget(StatusBar);
    connect(ppViewer1, &TReportViewer::StatusChanged, status, &QLabel::setText);

    // 2. The bars take the till's caption colour.
    TColor back = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(back, text, ppVendrix);
    for (QFrame* panel : {pnlPreviewBar, pnlStandardButtons}) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, TColorCL::ToQColor(back));
        palette.setColor(QPalette::WindowText, TColorCL::ToQColor(text));
        panel->setPalette(palette);
        // Without this a child frame would not paint the Window colour just put into its palette.
        panel->setAutoFillBackground(true);
    }

    connect(spbPreviewPrint, &QToolButton::clicked, this, &TrbPrintPreview::PrintReport);
    connect(spbPreviewFirst, &QToolButton::clicked, ppViewer1, &TReportViewer::FirstPage);
    connect(spbPreviewPrior, &QToolButton::clicked, ppViewer1, &TReportViewer::PriorPage);
    connect(spbPreviewNext, &QToolButton::clicked, ppViewer1, &TReportViewer::NextPage);
    connect(spbPreviewLast, &QToolButton::clicked, ppViewer1, &TReportViewer::LastPage);
    connect(spbPreviewClose, &QToolButton::clicked, this, &TrbPrintPreview::CloseClicked);
    connect(mskPreviewPercentage, &QLineEdit::returnPressed, this, &TrbPrintPreview::PercentageEntered);
    connect(mskPreviewPage, &QLineEdit::returnPressed, this, &TrbPrintPreview::PageEntered);
    connect(ppViewer1, &TReportViewer::PageChanged, this, &TrbPrintPreview::PageChanged);
    connect(ppViewer1, &TReportViewer::PrintStateChanged, this, &TrbPrintPreview::ApplyPrintState);
    // The form sees the keys of the viewer and the edits first.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ppViewer1, ppViewer1->viewport(), mskPreviewPage, mskPreviewPercentage})
        w->installEventFilter(this);

    // 3. Outside the document area a sizeable window at the whole page; the
    // document window's own rules come with Open.
    setWindowFlag(Qt::Window, true);
    // Only the starting zoom: Open presses Page Width instead inside the document area, and a zoom
    // named in the request replaces either.
    spbPreviewWhole->setChecked(true);
    ppViewer1->SetZoomSetting(TReportViewer::zsWholePage);
    resize(800, 600);
}

// Gives null, and makes no window, for a request without a report. The form deletes itself on
// closing, so the caller may use the pointer only while the window is open.
TrbPrintPreview* TrbPrintPreview::Open(TReportPreviewRequest ARequest)
{
    if (!ARequest.Report)
        return nullptr;
    QMdiArea* area = TTForm::MdiArea(MainWindow());
    auto* form = new TrbPrintPreview;
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (area) {
        // Must be set before the window is shown: showEvent would otherwise maximise the form as a
        // free window, and Maximize would do nothing.
        form->FMdiMode = true;
        // FormCreate made the form a top-level window; inside a subwindow it has to be an ordinary
        // child widget.
        form->setWindowFlag(Qt::Window, false);
        QMdiSubWindow* sub = area->addSubWindow(form);
        // The frame needs the attribute as well as the form, or an empty subwindow would stay
        // behind in the area's list.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // A caption without buttons: the bar's Close closes it.
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Neither moved nor sized: the system menu has no Move and Size, the frame
        // takes no mouse.
        if (QMenu* menu = sub->systemMenu())
            for (QAction* action : menu->actions())
                if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Move"))
                    || action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Size"))
                    || action->shortcut() == QKeySequence(QStringLiteral("Alt+F7"))
                    || action->shortcut() == QKeySequence(QStringLiteral("Alt+F8")))
                    menu->removeAction(action);
        sub->setOption(QMdiSubWindow::RubberBandResize, false);
        sub->setOption(QMdiSubWindow::RubberBandMove, false);
        // Lets eventFilter see the frame's own mouse and activation events, which never reach the
        // form otherwise.
        sub->installEventFilter(form);
        form->spbPreviewWhole->setChecked(false);
        form->spbPreviewWidth->setChecked(true);
        form->ppViewer1->SetZoomSetting(TReportViewer::zsPageWidth);
    }
    // Comes after the document area's default of page width, so that a zoom named in the request
    // wins over it.
    form->Init(std::move(ARequest));
    if (QMdiSubWindow* sub = TTForm::MdiSubWindow(form)) {
        sub->show();
        // The frame is fitted after it is shown and before it is activated; only the second
        // argument counts here.
        form->Maximize(nullptr, form, false);
        area->setActiveSubWindow(sub);
        // The window the report was asked from may take the front back as its
        // action ends: the preview comes to the front after it.
        QTimer::singleShot(0, sub, [sub, area] { area->setActiveSubWindow(sub); });
    } else {
        form->show();
    }
    return form;
}

// Takes over the request, so the code below reads FRequest and no longer ARequest, which has been
// moved from.
void TrbPrintPreview::Init(TReportPreviewRequest ARequest)
{
    FRequest = std::move(ARequest);
    ApplyCaption();
    spbAutoSearch->setVisible(FRequest.AutoSearch);
    spbPreviewPrint->setEnabled(FRequest.Printable);
    // Stays null for pzDefault, which keeps the button already down: whole page in a free window,
    // page width in the document area.
    QToolButton* zoom = nullptr;
    switch (FRequest.Zoom) {
    case pzWholePage:
        zoom = spbPreviewWhole;
        break;
    case pzPageWidth:
        zoom = spbPreviewWidth;
        break;
    case pz100Percent:
        zoom = spbPreview100Percent;
        break;
    case pzDefault:
        break;
    }
    if (zoom)
        ZoomButtonClicked(zoom);
    // Comes last, so that the caption, the buttons and the zoom are in place before the viewer
    // gets the report.
    ppViewer1->SetReport(FRequest.Report);
}

// Runs at each showing, not just the first. A free window is maximised only when there is a main
// window and it is not maximised yet; without a main window it keeps the 800 by 600 of FormCreate.
void TrbPrintPreview::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // 1. Outside the document area: maximised, at the whole page unless asked
    // otherwise.
    if (!FMdiMode && MainWindow() && !isMaximized()) {
        if (FRequest.Zoom == pzDefault) {
            for (QToolButton* b : {spbPreviewWidth, spbPreview100Percent})
                b->setChecked(false);
            spbPreviewWhole->setChecked(true);
        }
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // 2. The auto-search button as the report asks; the standard buttons move left
    // with it hidden (the bar's layout).
    spbAutoSearch->setVisible(FRequest.AutoSearch);
    // 3. The zoom buttons show the setting, and it is applied.
    ApplyPressedZoom();
}

// Fills the document area by geometry instead of the maximised window state: a viewport of 1200 by
// 800 gives the frame the rectangle from (0, 0) with that size. Does nothing for a free window.
void TrbPrintPreview::Maximize(QWidget* APForm, QWidget* ACForm, bool ARefresh)
{
    Q_UNUSED(APForm)
    Q_UNUSED(ARefresh)
    QMdiSubWindow* sub = TTForm::MdiSubWindow(ACForm);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!FMdiMode || !area)
        return;
    sub->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
}

// Runs from the constructor and again at each language change, so it may only set texts. The Close
// or Cancel text comes from ApplyPrintState, because it also depends on whether the viewer is
// busy.
void TrbPrintPreview::ApplyLanguage()
{
    spbAutoSearch->setToolTip(tr("Auto Search"));
    spbPreviewPrint->setToolTip(tr("Print Report"));
    spbPreviewWhole->setToolTip(tr("Whole Page"));
    spbPreviewWidth->setToolTip(tr("Page Width"));
    spbPreview100Percent->setToolTip(tr("100 %"));
    spbPreviewFirst->setToolTip(tr("First Page"));
    spbPreviewPrior->setToolTip(tr("Prior Page"));
    spbPreviewNext->setToolTip(tr("Next Page"));
    spbPreviewLast->setToolTip(tr("Last Page"));
    ApplyCaption();
    ApplyPrintState();
}

// The request's caption goes first, then the report's document name. With no caption and a
// document named "pprBillSpec" the title becomes "Print preview - pprBillSpec"; with neither, no
// dash is added.
void TrbPrintPreview::ApplyCaption()
{
    const QString caption = FRequest.Caption.isEmpty() && FRequest.Report ? FRequest.Report->DocumentName
                                                                          : FRequest.Caption;
    setWindowTitle(caption.isEmpty() ? tr("Print preview") : tr("Print preview") + QStringLiteral(" - ") + caption);
}

void TrbPrintPreview::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        ApplyLanguage();
}

// Brings the form in line with the viewer's busy state; runs whenever that state changes. While
// busy, the page and zoom edits are locked and Close turns into Cancel.
void TrbPrintPreview::ApplyPrintState()
{
    const bool busy = ppViewer1->Busy();
    mskPreviewPage->setEnabled(!busy);
    mskPreviewPercentage->setEnabled(!busy);
    for (QWidget* w : {static_cast<QWidget*>(pnlPreviewBar), ppViewer1->viewport(), static_cast<QWidget*>(StatusBar)}) {
        if (busy)
            w->setCursor(Qt::WaitCursor);
        else
            w->unsetCursor();
    }
    // A child without a cursor of its own shows its parent's, so the button would get the bar's
    // wait cursor although it is the one thing to click while busy.
    if (busy)
        spbPreviewClose->setCursor(Qt::ArrowCursor);
    else
        spbPreviewClose->unsetCursor();
    spbPreviewClose->setText(busy ? tr("Cancel") : tr("Close"));
    // Measured anew each time, because the text changes with both the state and the language.
    spbPreviewClose->setFixedWidth(spbPreviewClose->fontMetrics().horizontalAdvance(spbPreviewClose->text()) + 30);
    // The new cursor shows at once.
    if (isVisible())
        QCursor::setPos(QCursor::pos());
}

// Setting the text does not emit returnPressed, so this does not lead back into PageEntered. The
// zoom is applied again for the page now in view, and its percentage shown.
void TrbPrintPreview::PageChanged()
{
    mskPreviewPage->setText(QString::number(ppViewer1->AbsolutePageNo()));
    ApplyPressedZoom();
}

void TrbPrintPreview::ShowZoom()
{
    mskPreviewPercentage->setText(QString::number(ppViewer1->CalculatedZoom()));
}

// The buttons are the only record of the chosen setting kept in the form; none down stands for a
// typed percentage. The percentage edit is refreshed afterwards with what the viewer calculated.
void TrbPrintPreview::ApplyPressedZoom()
{
    if (spbPreviewWhole->isChecked())
        ppViewer1->SetZoomSetting(TReportViewer::zsWholePage);
    else if (spbPreviewWidth->isChecked())
        ppViewer1->SetZoomSetting(TReportViewer::zsPageWidth);
    else if (spbPreview100Percent->isChecked())
        ppViewer1->SetZoomSetting(TReportViewer::zs100Percent);
    else
        ppViewer1->SetZoomSetting(TReportViewer::zsPercentage);
    ShowZoom();
}

// Also called by Init with the requested button. Qt toggles a checkable button before it emits
// clicked, so clicking the one already down lifts it, and the loop presses it again. setChecked
// does not emit clicked, so the loop cannot call itself.
void TrbPrintPreview::ZoomButtonClicked(QToolButton* AButton)
{
    // One of the three down, or none for a typed percentage.
    for (QToolButton* b : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent})
        b->setChecked(b == AButton);
    ApplyPressedZoom();
}

void TrbPrintPreview::PercentageEntered()
{
    bool ok = false;
    const int typed = Digits(mskPreviewPercentage->text(), ok);
    // The buttons go up first: with one still down, the next page change would bring its setting
    // back in place of the typed percentage.
    for (QToolButton* b : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent})
        b->setChecked(false);
    // "150 %" gives 150; an edit without digits falls back to 100.
    ppViewer1->SetZoomPercentage(ok ? typed : 100);
    ShowZoom();
}

// An edit without digits is ignored, and the viewer stays on its page.
void TrbPrintPreview::PageEntered()
{
    bool ok = false;
    const int page = Digits(mskPreviewPage->text(), ok);
    if (ok)
        ppViewer1->GotoPage(page);
}

void TrbPrintPreview::PrintReport()
{
    const std::shared_ptr<TReport>& report = ppViewer1->Report();
    // Printable is checked here as well as on the button, since Ctrl+P can come straight to this
    // method past the disabled button.
    if (ppViewer1->Busy() || !report || !FRequest.Printable)
        return;
    // Without a printer the print dialog would offer nothing: the report may
    // be had as a PDF file instead, as a report window offers it.
    if (GetPrintSpooler().Printers().isEmpty()) {
        Log().Add(
            letWarning, QStringLiteral("TrbPrintPreview.PrintReport"),
            QStringLiteral("No printer is set up on this computer; \"%1\" was not printed").arg(report->DocumentName));
        // The text is looked up under the context "TReportFormXX", so it must match that entry
        // letter for letter, line break included, or it appears untranslated.
        if (TDialog::MessageDLGCenter(this,
                                      QCoreApplication::translate("TReportFormXX",
                                                                  "No printer is set up on this computer.\r\n"
                                                                  "Save the report as a PDF file instead?"),
                                      mtConfirmation, TMsgDlgButtons{mbYes, mbNo})
            == mrYes) {
            // The device type and the emptied file name are set before WriteExport, which itself
            // takes neither a file kind nor a name.
            GetFileInfo().SetDeviceType(QStringLiteral("PDFFile"));
            GetFileInfo().TextFileName.clear();
            WriteExport(true, TReportBuilderComponent::Save2File);
        }
        return;
    }
    TPreviewPrintChoice choice;
    if (!ChoosePrint(this, report->DocumentName, choice))
        return;
    // Copied into the callback by value; it answers with the same tray whatever number it is asked
    // for.
    const QString tray = choice.Tray;
    QString error;
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function that does the printing.
    if (!vendrix::PrintReport(
            *report, choice.Printer, choice.Copies, [tray](int) { return tray; }, &error)) {
        Log().Add(letError, QStringLiteral("TrbPrintPreview.PrintReport"), error);
        TDialog::MessageDLGCenter(this, tr("Document could not be printed.") + QLatin1Char('\r') + error, mtError,
                                  TMsgDlgButtons{mbOK});
    }
}

void TrbPrintPreview::CloseClicked()
{
    // While the report is generated Close cancels it, and the window stays.
    if (ppViewer1->Busy()) {
        ppViewer1->Cancel();
        return;
    }
    // In the document area the frame is closed, which takes the form with it; a free window closes
    // itself.
    if (QMdiSubWindow* sub = TTForm::MdiSubWindow(this))
        sub->close();
    else
        close();
}

// Closes the open previews that belong to AOwner. The pointer is only compared, never
// dereferenced.
void TrbPrintPreview::CloseOwned(const void* AOwner)
{
    // Without this return a null AOwner would match previews that have no owner.
    if (!AOwner)
        return;
    // The loop runs over a list taken beforehand, because closing windows changes the set of
    // widgets.
    const QWidgetList widgets = QApplication::allWidgets();
    bool closed = false;
    for (QWidget* widget : widgets) {
        auto* preview = qobject_cast<TrbPrintPreview*>(widget);
        if (!preview || preview->Owner() != AOwner)
            continue;
        preview->ppViewer1->Cancel();
        if (QMdiSubWindow* sub = TTForm::MdiSubWindow(preview))
            sub->close();
        else
            preview->close();
        closed = true;
    }
    // Lets the events queued by the closing run before the caller goes on. User input is held
    // back, so no click or key is handled in between.
    if (closed)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Stops the generation whichever way the window is closed, not just through the bar's button.
void TrbPrintPreview::closeEvent(QCloseEvent* AEvent)
{
    ppViewer1->Cancel();
    TFormOrvanta::closeEvent(AEvent);
}

// Returns true when the key is used up. The event filter brings the edits' keys here too, so Left,
// Right, Home and End scroll or page even while an edit has the focus; digits return false and
// reach the edit.
bool TrbPrintPreview::HandleKey(QKeyEvent* AEvent)
{
    // Tested first, so that with Ctrl held the paging and arrow keys do nothing here.
    if (AEvent->modifiers() & Qt::ControlModifier) {
        if (AEvent->key() != Qt::Key_P)
            return false;
        // The main window's Print prints the active preview.
        QWidget* main = MainWindow();
        // Three cases: an enabled action is triggered, a disabled one blocks printing, and only
        // when the action is not found does the preview print by itself. The key is used up in all
        // three.
        auto* print = main ? main->findChild<QAction*>(QStringLiteral("aliPrint")) : nullptr;
        if (print && print->isEnabled())
            print->trigger();
        else if (!print)
            PrintReport();
        return true;
    }
    const int step = 20;
    switch (AEvent->key()) {
    case Qt::Key_PageUp:
        ppViewer1->PriorPage();
        return true;
    case Qt::Key_PageDown:
        ppViewer1->NextPage();
        return true;
    case Qt::Key_End:
        ppViewer1->LastPage();
        return true;
    case Qt::Key_Home:
        ppViewer1->FirstPage();
        return true;
    case Qt::Key_Left:
        ppViewer1->ScrollBy(-step, 0);
        return true;
    case Qt::Key_Up:
        ppViewer1->ScrollBy(0, -step);
        return true;
    case Qt::Key_Right:
        ppViewer1->ScrollBy(step, 0);
        return true;
    case Qt::Key_Down:
        ppViewer1->ScrollBy(0, step);
        return true;
    default:
        return false;
    }
}

// Handles keys that arrive at the form itself; those of the viewer and the edits are caught
// earlier in eventFilter. Keys not used go on to the base class.
bool TrbPrintPreview::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(AEvent)))
        return true;
    return TFormOrvanta::event(AEvent);
}

// Serves two kinds of watched object: keys of the viewer and the edits go to HandleKey, and the
// frame's mouse and activation events are handled below. A key sent to the frame itself is passed
// on to the base class.
bool TrbPrintPreview::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress && AWatched != TTForm::MdiSubWindow(this))
        return HandleKey(static_cast<QKeyEvent*>(AEvent));
    QMdiSubWindow* sub = TTForm::MdiSubWindow(this);
    if (!sub || AWatched != sub)
        return TFormOrvanta::eventFilter(AWatched, AEvent);
    switch (AEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        // The frame and caption are "nowhere": no move, no size, no maximise.
        const auto* mouse = static_cast<QMouseEvent*>(AEvent);
        // Both are in the frame's coordinates, as the form is its child. With the form starting at
        // (4, 24), a press at (50, 10) lies in the caption and is swallowed.
        if (!geometry().contains(mouse->position().toPoint()))
            return true;
        break;
    }
    case QEvent::WindowActivate:
        // Fits the frame again when it comes to the front, as the area may have been resized in
        // the meantime.
        Maximize(nullptr, this, false);
        break;
    default:
        break;
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
