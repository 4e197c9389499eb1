#include "devices/ui/TicketForm.h"

#include "controls/ui/TitleLabel.h"
#include "devices/tickets/TicketLogFX.h"
#include "devices/tickets/TicketXX.h"
#include "devices/ui/DeviceGrids.h"
#include "dialogs/cxGridDBTableViewCL.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

const QString kMoment = QStringLiteral("yyyy-MM-dd HH:mm");

QTableWidget* LevelGrid(QWidget* AParent, const QString& AName)
{
    QTableWidget* grid = ReadOnlyGrid(AParent, AName);
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(grid, ppReception);
    return grid;
}

QLabel* LevelCaption(QWidget* AParent, const QString& AName)
{
    auto* label = new QLabel(AParent);
    label->setObjectName(AName);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The captions with their widths, never narrower than a caption needs.
void Columns(QTableWidget* AGrid, const QList<QPair<QString, int>>& AColumns)
{
    AGrid->setColumnCount(int(AColumns.size()));
    QStringList captions;
    for (const auto& column : AColumns)
        captions << column.first;
    AGrid->setHorizontalHeaderLabels(captions);
    QHeaderView* header = AGrid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
    for (int i = 0; i < AColumns.size(); ++i)
        AGrid->setColumnWidth(i,
                              qMax(AColumns.at(i).second, metrics.horizontalAdvance(AColumns.at(i).first) + margins));
}

// Every column at least as wide as its texts, so that no moment wraps and no
// number is cut.
void FitTexts(QTableWidget* AGrid)
{
    for (int column = 0; column < AGrid->columnCount(); ++column) {
        const int set = AGrid->columnWidth(column);
        AGrid->resizeColumnToContents(column);
        AGrid->setColumnWidth(column, qMax(set, AGrid->columnWidth(column)));
    }
}

void SetRow(QTableWidget* AGrid, int ARow, int AKey, const QStringList& ATexts)
{
    for (int column = 0; column < ATexts.size(); ++column) {
        auto* item = new QTableWidgetItem(ATexts.at(column));
        item->setData(Qt::UserRole, AKey);
        AGrid->setItem(ARow, column, item);
    }
}

int CurrentKey(const QTableWidget* AGrid)
{
    const QTableWidgetItem* item = AGrid->item(AGrid->currentRow(), 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

} // namespace

TTicketForm::TTicketForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("TicketForm"));
    lblTicket = LevelCaption(PanelMain, QStringLiteral("lblTicket"));
    grdTicket = LevelGrid(PanelMain, QStringLiteral("grdTicket"));
    lblLogArrangement = LevelCaption(PanelMain, QStringLiteral("lblLogArrangement"));
    grdLogArrangement = LevelGrid(PanelMain, QStringLiteral("grdLogArrangement"));
    lblLogPrintJob = LevelCaption(PanelMain, QStringLiteral("lblLogPrintJob"));
    grdLogPrintJob = LevelGrid(PanelMain, QStringLiteral("grdLogPrintJob"));
    auto* layout = new QVBoxLayout(PanelMain);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lblTicket);
    layout->addWidget(grdTicket, 3);
    layout->addWidget(lblLogArrangement);
    layout->addWidget(grdLogArrangement, 2);
    layout->addWidget(lblLogPrintJob);
    layout->addWidget(grdLogPrintJob, 2);

    // Nothing is added, deleted or saved here: the edit button prints.
    for (QPushButton* button : {bbInsert, bbDelete, bbSave, bbSaveClose})
        button->hide();
    PanelZoom->hide();
    aliTicketPrint = new QAction(this);
    aliTicketPrint->setObjectName(QStringLiteral("aliTicketPrint"));
    connect(aliTicketPrint, &QAction::triggered, this, &TTicketForm::TicketPrint);
    bbEdit->setEnabled(true);
    connect(bbEdit, &QPushButton::clicked, aliTicketPrint, &QAction::trigger);
    pmTicket = new QMenu(this);
    pmTicket->setObjectName(QStringLiteral("pmTicket"));
    pmTicket->addAction(aliTicketPrint);
    grdTicket->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdTicket, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& APoint) { pmTicket->popup(grdTicket->viewport()->mapToGlobal(APoint)); });
    connect(grdTicket, &QTableWidget::currentCellChanged, this, &TTicketForm::FillArrangementLog);
    connect(grdLogArrangement, &QTableWidget::currentCellChanged, this, &TTicketForm::FillPrintJobs);
    Retranslate();
    resize(760, 480);
}

TTicketForm::~TTicketForm() = default;

void TTicketForm::SetTicketXX(TTicketXX* AValue)
{
    FTicketXX.reset(AValue);
    FillTickets();
}

void TTicketForm::Retranslate()
{
    setWindowTitle(tr("Ticket"));
    lblTitle->SetTitleCaption(QStringLiteral(" ") + tr("Ticket Print Dialog"));
    lblTicket->setText(tr("Ticket"));
    lblLogArrangement->setText(tr("Log - Arrangement"));
    lblLogPrintJob->setText(tr("Log - Print Job"));
    aliTicketPrint->setText(tr("Print"));
    aliTicketPrint->setToolTip(tr("Print Tickets"));
    bbEdit->setText(aliTicketPrint->text());
    bbEdit->setToolTip(aliTicketPrint->toolTip());
    Columns(grdTicket, {{tr("Arrival"), 110},
                        {tr("Departure"), 110},
                        {QStringLiteral("WGS"), 35},
                        {QStringLiteral("WS"), 25},
                        {tr("Name"), 150},
                        {tr("Note"), 100},
                        {tr("Template"), 100},
                        {tr("Pcs"), 30}});
    Columns(grdLogArrangement, {{tr("Date"), 110}, {tr("Pcs"), 30}, {tr("Text"), 200}});
    Columns(grdLogPrintJob, {{tr("Date"), 110}, {tr("Pcs"), 30}, {tr("User"), 60}, {tr("Comment"), 200}});
}

void TTicketForm::changeEvent(QEvent* AEvent)
{
    TFormChild::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        Retranslate();
}

void TTicketForm::FillTickets()
{
    grdTicket->setRowCount(0);
    if (FTicketXX) {
        const TTicketML& model = FTicketXX->TicketML();
        grdTicket->setRowCount(int(model.Lines().size()));
        for (int i = 0; i < model.Lines().size(); ++i) {
            const TTicketLine& line = model.Lines().at(i);
            const TTicketLineData& data = model.LineData().at(i);
            SetRow(grdTicket, i, line.Id,
                   {line.Arrival.toString(kMoment), line.Departure.toString(kMoment),
                    QString::number(data.WareGroupSort), QString::number(data.WareSort), line.WareText, data.Note,
                    line.TemplateName, QString::number(data.Pieces)});
        }
    }
    FitTexts(grdTicket);
    if (grdTicket->rowCount() > 0)
        grdTicket->selectRow(0);
    FillArrangementLog();
}

void TTicketForm::FillArrangementLog()
{
    grdLogArrangement->setRowCount(0);
    const int line = CurrentKey(grdTicket);
    if (FTicketXX && line > 0) {
        const QList<TArrangementLogRow> rows = TTicketLogFX::ArrangementLog(FTicketXX->TicketML().State(), line);
        grdLogArrangement->setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            SetRow(grdLogArrangement, i, rows.at(i).ArrangementLineLogPk,
                   {rows.at(i).DateStamp.toString(kMoment), QString::number(rows.at(i).Pcs), rows.at(i).Text});
    }
    FitTexts(grdLogArrangement);
    if (grdLogArrangement->rowCount() > 0)
        grdLogArrangement->selectRow(0);
    FillPrintJobs();
}

void TTicketForm::FillPrintJobs()
{
    grdLogPrintJob->setRowCount(0);
    const int log = CurrentKey(grdLogArrangement);
    if (!FTicketXX || log <= 0)
        return;
    const QList<TTicketPrintJobRow> rows = TTicketLogFX::PrintJobs(FTicketXX->TicketML().State(), log);
    grdLogPrintJob->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        SetRow(grdLogPrintJob, i, rows.at(i).TicketLogPk,
               {rows.at(i).DateStamp.toString(kMoment), QString::number(rows.at(i).Pcs),
                rows.at(i).StaffCode.isEmpty() ? QString::number(rows.at(i).StaffFk) : rows.at(i).StaffCode,
                rows.at(i).Comment});
    FitTexts(grdLogPrintJob);
}

void TTicketForm::TicketPrint()
{
    if (FTicketXX) {
        FTicketXX->PrintTickets();
        FTicketXX->ShowRefusals(this);
    }
    close();
}

} // namespace vendrix
