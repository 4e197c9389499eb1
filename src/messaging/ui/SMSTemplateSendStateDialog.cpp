/*
 * Builds the dialog's widgets in code and shows the outcome of a group send as a headline, a
 * summary and a grid that can be folded away. Fill stores the state and the results pointer,
 * builds the grid rows and calls Retranslate, which writes the wording from those stored values
 * and from whether the details are open. The results are not copied: printing and a language
 * change read them again, so they must live as long as the dialog can do either.
 */
#include "messaging/ui/SMSTemplateSendStateDialog.h"

#include "messaging/SMSGroupSend.h"
#include "core/Dialog.h"
#include "messaging/SMSTags.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPreviewer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

TSMSTemplateSendStateDialog::TSMSTemplateSendStateDialog(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("SMSTemplateSendStateDialog"));
    // Makes it a window of its own even with an owner, which would otherwise hold it as an
    // embedded child.
    setWindowFlag(Qt::Dialog);

    ErrorLabel = new QLabel(this);
    ErrorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    ErrorLabel->setProperty(ModuleColorProperty, true);
    ErrorLabel->setAlignment(Qt::AlignCenter);
    ErrorLabel->setMinimumHeight(40);
    // The state stands out on a band of the selection colour.
    ErrorLabel->setAutoFillBackground(true);
    QPalette band = ErrorLabel->palette();
    band.setColor(QPalette::Window, band.color(QPalette::Highlight));
    band.setColor(QPalette::WindowText, band.color(QPalette::HighlightedText));
    ErrorLabel->setPalette(band);
    QFont bold = ErrorLabel->font();
    bold.setBold(true);
    ErrorLabel->setFont(bold);
    InfoLabel = new QLabel(this);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    DetailInfoLabel = new QLabel(this);
    DetailInfoLabel->setObjectName(QStringLiteral("DetailInfoLabel"));
    DetailClickLabel = new QPushButton(this);
    DetailClickLabel->setObjectName(QStringLiteral("DetailClickLabel"));
    DetailClickLabel->setFlat(true);
    DetailClickLabel->setCursor(Qt::PointingHandCursor);
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    PrintButton = new QPushButton(this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));

    DetailPanel = new QWidget(this);
    DetailPanel->setObjectName(QStringLiteral("DetailPanel"));
    ResultGrid = new QTableWidget(0, 4, DetailPanel);
    ResultGrid->setObjectName(QStringLiteral("ResultGrid"));
    ResultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultGrid->verticalHeader()->hide();
    ResultGrid->horizontalHeader()->setStretchLastSection(true);
    ResultGrid->setWordWrap(true);
    auto* panel = new QVBoxLayout(DetailPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(ResultGrid);
    // This height is also the step by which ShowDetails and HideDetails resize the dialog.
    DetailPanel->setMinimumHeight(220);

    auto* detailLine = new QHBoxLayout;
    detailLine->setSpacing(4);
    detailLine->addWidget(DetailInfoLabel);
    detailLine->addWidget(DetailClickLabel);
    detailLine->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ErrorLabel);
    layout->addWidget(InfoLabel);
    layout->addLayout(detailLine);
    // Open details take the extra height; while they are hidden, the stretch below takes it and
    // keeps the buttons at the bottom.
    layout->addWidget(DetailPanel, 1);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(CloseButton, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });
    connect(PrintButton, &QPushButton::clicked, this, &TSMSTemplateSendStateDialog::PrintButtonClick);
    connect(DetailClickLabel, &QPushButton::clicked, this, [this] {
        if (DetailsShown())
            HideDetails();
        else
            ShowDetails();
    });
    resize(480, sizeHint().height());
    // Hidden before Retranslate runs, because the wording of the details line depends on
    // DetailsShown.
    DetailPanel->hide();
    Retranslate();
}

void TSMSTemplateSendStateDialog::Fill(TSMSMultipleSendState ASendState, const TCustomSMSTagResolverResults* AResults)
{
    // Until this is set, Retranslate leaves the headline and the summary empty; the initial FState
    // would otherwise be announced as smssAllOK.
    FHasState = true;
    FState = ASendState;
    FResults = AResults;
    const QList<TSMSSendStateRow> rows = AResults ? TSMSGroupSend::Rows(*AResults) : QList<TSMSSendStateRow>();
    ResultGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TSMSSendStateRow& row = rows.at(i);
        // The order must match the header labels in Retranslate, which also rewrites the status by
        // its column number, 2.
        const QString values[] = {row.CountryCode, row.PhoneNumber, row.Status, row.Text};
        for (int column = 0; column < 4; ++column)
            ResultGrid->setItem(i, column, new QTableWidgetItem(values[column]));
    }
    ResultGrid->resizeRowsToContents();
    Retranslate();
}

int TSMSTemplateSendStateDialog::Execute(TSMSMultipleSendState ASendState, const TCustomSMSTagResolverResults* AResults)
{
    Fill(ASendState, AResults);
    return ShowModal();
}

void TSMSTemplateSendStateDialog::PrintButtonClick()
{
    // Built afresh from the results, not from the grid's cells; without results the report gets an
    // empty row list.
    const QList<TSMSSendStateRow> rows = FResults ? TSMSGroupSend::Rows(*FResults) : QList<TSMSSendStateRow>();
    TSMSGroupSend::TReportOfRows report = TSMSGroupSend::Report(rows);
    report.Report->DocumentName = windowTitle();
    TReportPreviewer::Get()->Preview({report.Report, report.Rows, windowTitle()});
}

bool TSMSTemplateSendStateDialog::DetailsShown() const
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // dialog is not yet on screen, and the toggle would then misjudge the state.
    return !DetailPanel->isHidden();
}

void TSMSTemplateSendStateDialog::ShowDetails()
{
    if (DetailsShown())
        return;
    DetailPanel->show();
    // A dialog 200 high grows to 420 with the panel's minimum of 220; the early return keeps a
    // second call from adding it again.
    resize(width(), height() + DetailPanel->minimumHeight());
    Retranslate();
}

void TSMSTemplateSendStateDialog::HideDetails()
{
    if (!DetailsShown())
        return;
    DetailPanel->hide();
    // Takes the same step back, 420 to 200, but not below what the remaining widgets need.
    resize(width(), qMax(minimumSizeHint().height(), height() - DetailPanel->minimumHeight()));
    Retranslate();
}

void TSMSTemplateSendStateDialog::Retranslate()
{
    setWindowTitle(tr("SMS Send state"));
    CloseButton->setText(tr("Close"));
    PrintButton->setText(tr("&Print report"));
    if (DetailsShown()) {
        DetailInfoLabel->setText(tr("To hide SMS details,"));
        DetailClickLabel->setText(tr("Click here."));
    } else {
        DetailInfoLabel->setText(tr("To see SMS Details,"));
        DetailClickLabel->setText(tr("click here."));
    }
    ResultGrid->setHorizontalHeaderLabels({tr("Country#"), tr("Phone no."), tr("Status"), tr("Text")});
    if (FHasState) {
        ErrorLabel->setText(TSMSGroupSend::StateText(FState));
        InfoLabel->setText(TSMSGroupSend::InfoText(FResults));
        // The statuses are the words of the send state's texts.
        if (FResults) {
            // The grid is kept and only its status cells are reworded. The second bound covers
            // results that hold more rows than Fill laid out.
            const QList<TSMSSendStateRow> rows = TSMSGroupSend::Rows(*FResults);
            for (int i = 0; i < rows.size() && i < ResultGrid->rowCount(); ++i)
                if (QTableWidgetItem* item = ResultGrid->item(i, 2))
                    item->setText(rows.at(i).Status);
        }
    }
}

void TSMSTemplateSendStateDialog::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

void ShowSendState(TSMSMultipleSendState ASendState, const TCustomSMSTagResolverResults* AResults, QWidget* AOwner)
{
    // The dialog lives on the stack and ends with this call, so AResults need only last until it
    // returns.
    TSMSTemplateSendStateDialog dialog(AOwner);
    dialog.Execute(ASendState, AResults);
}

} // namespace vendrix
