/*
 * Shows an unhandled exception to the user and learns whether the program should end. The
 * installed hook has the error handler make the report text, gives it to SetHTMLText and runs the
 * dialog modally; done notes the radio choice, which the hook reads back through Terminate. Three
 * panels stand one above the other: the short message, the choices, and the details, which
 * lblClickHereClick opens and closes. FDetailsHidden ties the sizing together, since both the
 * toggle and SizeShortMessage go by it when they fit the dialog's height.
 */
#include "core/ui/FormReportError.h"

#include "core/Dialog.h"
#include "core/ErrorReportText.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// Sizes in pixels. The width stays fixed; DetailsHeight is the height of the whole dialog when the
// details are opened.
constexpr int DesignWidth = 714;
constexpr int DetailsHeight = 700;
constexpr int Panel1Height = 130;
constexpr int Panel3Height = 116;
} // namespace

TfrmReportError::TfrmReportError(QWidget* AParent) : QDialog(AParent)
{
    // With CustomizeWindowHint only the window parts named here are asked for, so no close button
    // is requested; OK or Escape ends the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Lumivert Orvanta"));

    FPanel1 = new QWidget(this);
    FPanel1->setObjectName(QStringLiteral("Panel1"));
    // A plain child widget does not paint its own background, so without this the white palette
    // would not show.
    FPanel1->setAutoFillBackground(true);
    QPalette white = FPanel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    FPanel1->setPalette(white);
    FCaption = new QLabel(tr("Lumivert Orvanta has encountered a problem and needs to close. "), FPanel1);
    QFont bold = FCaption->font();
    bold.setBold(true);
    FCaption->setFont(bold);
    FLabel3 = new QLabel(tr("Please inform Lumivert Staff about the following :"), FPanel1);
    FEMsg = new QPlainTextEdit(FPanel1);
    FEMsg->setObjectName(QStringLiteral("mmEMsg"));
    FEMsg->setReadOnly(true);
    FEMsg->setFrameShape(QFrame::NoFrame);
    FEMsg->setLineWrapMode(QPlainTextEdit::NoWrap);
    FEMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEMsg->setFixedHeight(2 * LineHeight);
    FCopy = new QPushButton(tr("Copy to Clipboard"), FPanel1);
    FCopy->setObjectName(QStringLiteral("btnCopytoClipBoard"));
    FIcon = new QLabel(FPanel1);
    FIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    auto* header = new QGridLayout(FPanel1);
    header->addWidget(FCaption, 0, 0);
    header->addWidget(FLabel3, 1, 0);
    header->addWidget(FEMsg, 2, 0);
    header->addWidget(FIcon, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    header->addWidget(FCopy, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    header->setColumnStretch(0, 1);
    FPanel1DesignHeight = Panel1Height;
    FPanel1->setFixedHeight(FPanel1DesignHeight);

    FPanel3 = new QWidget(this);
    FPanel3->setObjectName(QStringLiteral("Panel3"));
    FPanel3->setFixedHeight(Panel3Height);
    FUpper = new QLabel(
        tr("The information you were working on might be lost.  Lumivert Orvanta can try to recover your work."),
        FPanel3);
    FUpper->setWordWrap(true);
    FDontRecover = new QRadioButton(tr("Don't &Recover and close Lumivert Orvanta now"), FPanel3);
    FDontRecover->setObjectName(QStringLiteral("rbDontRecover"));
    // Closing is the preset choice, so under the exception hook pressing Enter at once ends the
    // program. The two radio buttons exclude each other because they share FPanel3 as parent.
    FDontRecover->setChecked(true);
    FRecover = new QRadioButton(tr("&Try to Recover my work and return to Lumivert Orvanta"), FPanel3);
    FRecover->setObjectName(QStringLiteral("rbRecover"));
    FTell = new QLabel(tr("Please be aware that the message will be logged for support."), FPanel3);
    FLabel1 = new QLabel(FPanel3);
    FClickHere = new QLabel(ClickHereLink(), FPanel3);
    FClickHere->setCursor(Qt::PointingHandCursor);
    FClickHere->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    FReport = new QPushButton(tr("OK"), FPanel3);
    FReport->setObjectName(QStringLiteral("bbReport"));
    FReport->setDefault(true);
    auto* choices = new QVBoxLayout(FPanel3);
    choices->setSpacing(2);
    choices->addWidget(FUpper);
    choices->addWidget(FDontRecover);
    choices->addWidget(FRecover);
    choices->addWidget(FTell);
    auto* more = new QHBoxLayout;
    more->addWidget(FLabel1);
    more->addWidget(FClickHere);
    more->addStretch(1);
    more->addWidget(FReport);
    choices->addLayout(more);

    FPanel4 = new QWidget(this);
    FPanel4->setObjectName(QStringLiteral("Panel4"));
    FLabel2 = new QLabel(tr("Message Details:"), FPanel4);
    FError = new QPlainTextEdit(FPanel4);
    FError->setObjectName(QStringLiteral("memError"));
    FError->setReadOnly(true);
    FError->setLineWrapMode(QPlainTextEdit::NoWrap);
    FError->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FError->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FPanel2 = new QWidget(FPanel4);
    FPanel2->setObjectName(QStringLiteral("Panel2"));
    auto* details = new QVBoxLayout(FPanel4);
    details->addWidget(FLabel2);
    details->addWidget(FError, 1);
    // The memo and this panel fill the same place; SetHTMLText shows one and hides the other.
    details->addWidget(FPanel2, 1);

    // The HTML view is made hidden; an HTML report shows it in place of the memo.
    FHtmlView = new QTextBrowser(FPanel2);
    FHtmlView->setObjectName(QStringLiteral("HtmlView"));
    FHtmlView->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* html = new QVBoxLayout(FPanel2);
    html->setContentsMargins(0, 0, 0, 0);
    html->addWidget(FHtmlView);
    FPanel2->hide();
    FPopup = new QMenu(this);
    FPopup->addAction(tr("Copy"), FHtmlView, &QTextBrowser::copy);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPanel1);
    layout->addWidget(FPanel3);
    layout->addWidget(FPanel4, 1);
    setFixedWidth(DesignWidth);

    connect(FCopy, &QPushButton::clicked, this, &TfrmReportError::btnCopytoClipBoardClick);
    connect(FReport, &QPushButton::clicked, this, &QDialog::accept);
    connect(FClickHere, &QLabel::linkActivated, this, &TfrmReportError::lblClickHereClick);
    connect(FHtmlView, &QWidget::customContextMenuRequested, this, &TfrmReportError::HtmlContextMenu);

    // Starts with the details hidden.
    lblClickHereClick();
}

QString TfrmReportError::ClickHereLink()
{
    return QStringLiteral("<a href=\"details\">%1</a>").arg(tr("click here."));
}

void TfrmReportError::changeEvent(QEvent* AEvent)
{
    QDialog::changeEvent(AEvent);
    // The link's words stand inside its markup.
    if (AEvent->type() == QEvent::LanguageChange)
        FClickHere->setText(ClickHereLink());
}

// Works on the state before the click and flips it at the end. The constructor calls it with
// FDetailsHidden still false, which takes the closing branch and leaves the flag true.
void TfrmReportError::lblClickHereClick()
{
    if (FDetailsHidden) {
        FPanel4->show();
        FLabel1->setText(tr("To close message details,"));
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(DesignWidth, DetailsHeight);
    } else {
        FLabel1->setText(tr("To view message details,"));
        // Hidden before adjustSize, which then measures only the two upper panels.
        FPanel4->hide();
        setMinimumHeight(0);
        adjustSize();
    }
    Recentre();
    FDetailsHidden = !FDetailsHidden;
}

// Centres the dialog over its parent's top-level window, or on the available area of its screen
// when it has no parent. For an area of 1920 by 1080 at the origin and a dialog of 714 by 700, the
// centres are (959, 539) and (356, 349), so it moves to (603, 190).
void TfrmReportError::Recentre()
{
    QRect within;
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        within = owner->frameGeometry();
    else if (const QScreen* screen = this->screen())
        within = screen->availableGeometry();
    if (within.isValid())
        move(within.center() - rect().center());
}

// Each branch sets the visibility of both views, so a later report of the other kind replaces the
// earlier one. The views appear on screen only while FPanel4 is open.
void TfrmReportError::SetHTMLText(const QString& AText)
{
    QString shortMessage;
    if (!TErrorReportText::IsHtml(AText)) {
        FPanel2->hide();
        FError->show();
        FError->setPlainText(AText);
        shortMessage = TDialog::UserText(TErrorReportText::ShortMessage(AText));
        FEMsg->setPlainText(shortMessage);
        SizeShortMessage(int(shortMessage.split(QLatin1Char('\n')).size()), true);
        return;
    }
    FPanel2->show();
    FError->hide();
    FHTMLText = AText;
    shortMessage = TDialog::UserText(TErrorReportText::ShortMessage(AText));
    FHTMLLines = TErrorReportText::HtmlLinesWithoutParameters(AText);
    FEMsg->setPlainText(shortMessage);
    FHtmlView->setHtml(FHTMLLines.join(QLatin1Char('\n')));
    SizeShortMessage(int(TErrorReportText::Lines(shortMessage).size()), false);
}

// Fits the short message box and its panel to the number of lines. The design height already holds
// two lines, so only the lines beyond them add 17 pixels each: 5 lines give a box of 85 and a
// panel of 130 + 3 * 17 = 181.
void TfrmReportError::SizeShortMessage(int ALines, bool APlain)
{
    // Only a plain report is capped: 20 lines show as 15 with a scroll bar, in a box of 255
    // pixels, while an HTML report's 20 lines get 340 pixels and no bar.
    const int shown = APlain ? std::min(ALines, MaxPlainLines) : ALines;
    FEMsg->setVerticalScrollBarPolicy(APlain && ALines >= MaxPlainLines ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
    if (shown <= 2) {
        FEMsg->setFixedHeight(2 * LineHeight);
        FPanel1->setFixedHeight(FPanel1DesignHeight);
    } else {
        FEMsg->setFixedHeight(shown * LineHeight);
        FPanel1->setFixedHeight(FPanel1DesignHeight + (shown - 2) * LineHeight);
    }
    // With the details open the dialog keeps its height and the details panel gives up the room.
    if (FDetailsHidden)
        adjustSize();
}

void TfrmReportError::btnCopytoClipBoardClick()
{
    FEMsg->copy();
}

void TfrmReportError::HtmlContextMenu(const QPoint& APos)
{
    // Set at each opening, since Copy has an effect only while text is selected; it is the menu's
    // one action, hence index 0.
    FPopup->actions().value(0)->setEnabled(FHtmlView->textCursor().hasSelection());
    FPopup->popup(FHtmlView->viewport()->mapToGlobal(APos));
}

void TfrmReportError::done(int AR)
{
    // accept and reject both pass through here, so the choice is noted whichever way the dialog is
    // closed, and before QDialog::done emits finished.
    FTerminate = FDontRecover->isChecked();
    QDialog::done(AR);
}

void TfrmReportError::InstallAsExceptionHook(std::function<void()> AEndProgram)
{
    if (!AEndProgram)
        AEndProgram = [] { QCoreApplication::exit(1); };
    // The hook keeps the end function for as long as it is installed, so whatever that function
    // refers to must live as long.
    TMadExceptDebugHandler::SetExceptionHook(
        [end = std::move(AEndProgram)](QObject* Sender, const TExceptionInfo& AException, const QByteArray&,
                                       const QStringList&, const QStringList&) {
            // The business date changed under the program: it must be started again.
            if (AException.DateChanged) {
                // No report and no choice here: after the message the end function is called.
                TDialog::MessageDLGCenter(AException.Message);
                end();
                return;
            }
            const QString report = TMadExceptDebugHandler::HandleException(Sender, AException);
            TfrmReportError dialog(QApplication::activeWindow());
            dialog.SetHTMLText(report);
            // Both are needed: Escape rejects the dialog, and the program then goes on even with
            // the closing choice marked.
            if (dialog.exec() == QDialog::Accepted && dialog.Terminate())
                end();
        });
}

} // namespace vendrix
