/*
 * Lets the user pick kitchen printers from a grid over the shared printer set of TPrinterFX. The
 * constructor builds an empty grid. The first show opens the set if needed, labels its fields,
 * attaches the model and sizes the columns, and later shows keep that model. GetNumberList then
 * turns the selected grid rows into printer numbers, so it gives numbers only once the form has
 * been shown.
 */
#include "session/output/ui/PrinterForm.h"

#include "controls/ui/TitleLabel.h"
#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "session/output/PrinterFX.h"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

TPrinterForm::TPrinterForm(QWidget* AOwner) : TFormSearchBasic(AOwner)
{
    setObjectName(QStringLiteral("PrinterForm"));
    setWindowTitle(tr("Printers"));
    lblTitle->SetTitleCaption(tr("Printers"));
    auto* main = new QVBoxLayout(PanelMain);
    main->setContentsMargins(0, 0, 0, 0);
    FGrid = new QTableView(PanelMain);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setStretchLastSection(true);
    main->addWidget(FGrid);
    bbSaveClose->setText(tr("OK"));
    bbClose->setText(tr("Cancel"));
}

TPrinterForm::~TPrinterForm()
{
    // FModel goes with the members, before the base class deletes the child widgets, so the grid
    // lets go of it first.
    FGrid->setModel(nullptr);
}

void TPrinterForm::showEvent(QShowEvent* AEvent)
{
    PanelBottom->setVisible(true);
    bbSave->setVisible(false);
    PanelBasicFunctions->setVisible(false);
    // Done on the first show only. The client is shared, so it is opened just when it is not
    // active yet, and the labels set below stay on its field definitions after this form is gone.
    if (!FModel) {
        TBasicClient& printers = TPrinterFX::SharedKitchen().Client();
        if (!printers.Active())
            printers.Open();
        for (int f = 0; f < printers.FieldCount(); ++f) {
            TFieldDef& field = printers.FieldDefs(f);
            if (field.Name.compare(QStringLiteral("FullPath"), Qt::CaseInsensitive) == 0)
                field.DisplayLabel = tr("Path");
            else if (field.Name.compare(QStringLiteral("EscapeCode"), Qt::CaseInsensitive) == 0)
                field.DisplayLabel = tr("Escape code");
            else if (field.Name.compare(QStringLiteral("Name"), Qt::CaseInsensitive) == 0)
                field.DisplayLabel = tr("Name");
        }
        FModel = std::make_unique<TRowSetModel>(&printers);
        FGrid->setModel(FModel.get());
        // Zooming comes before the measuring, since the widths are taken from the fonts as they
        // stand then.
        SetZoomed(true);
        // Wide enough, in the zoomed font, for the longest value and the caption.
        FGrid->resizeColumnsToContents();
        QHeaderView* header = FGrid->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
        for (int c = 0; c < FModel->columnCount(); ++c) {
            // With a header margin of 4 the extra is 2 * 4 + 8 = 16, so a caption of 60 pixels
            // asks for 76: a column of 50 grows to 76, one of 120 stays.
            const int caption = metrics.horizontalAdvance(FModel->headerData(c, Qt::Horizontal).toString()) + margins;
            header->resizeSection(c, std::max(header->sectionSize(c), caption));
        }
    }
    TFormSearchBasic::showEvent(AEvent);
}

void TPrinterForm::GetNumberList(QList<int>& APrinterNumbers) const
{
    APrinterNumbers.clear();
    // Before the first show the grid has no model and hence no selection model to ask; the caller
    // gets an empty list.
    if (!FModel)
        return;
    TRowSet* rows = FModel->Rows();
    const int field = rows->FieldIndex(QStringLiteral("PrinterNumber"));
    const QModelIndexList selected = FGrid->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected) {
        // The grid row serves directly as the record number. Reading moves the shared set's
        // current record, which stays on the last row read.
        rows->SetRecNo(index.row());
        APrinterNumbers << rows->FieldValue(field).toInt();
    }
}

} // namespace vendrix
