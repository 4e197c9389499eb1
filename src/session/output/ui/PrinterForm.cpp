#include "session/output/ui/PrinterForm.h"

#include "controls/ui/TitleLabel.h"
#include "data/BasicClient.h"
#include "data/RowSetModel.h"
#include "session/output/PrinterFX.h"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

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
    main->addWidget(FGrid);
    bbSaveClose->setText(tr("OK"));
    bbClose->setText(tr("Cancel"));
}

TPrinterForm::~TPrinterForm() { FGrid->setModel(nullptr); }

void TPrinterForm::showEvent(QShowEvent* AEvent)
{
    PanelBottom->setVisible(true);
    bbSave->setVisible(false);
    PanelBasicFunctions->setVisible(false);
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
        }
        FModel = std::make_unique<TRowSetModel>(&printers);
        FGrid->setModel(FModel.get());
        SetZoomed(true);
    }
    TFormSearchBasic::showEvent(AEvent);
}

void TPrinterForm::GetNumberList(QList<int>& APrinterNumbers) const
{
    APrinterNumbers.clear();
    if (!FModel)
        return;
    TRowSet* rows = FModel->Rows();
    const int field = rows->FieldIndex(QStringLiteral("PrinterNumber"));
    const QModelIndexList selected = FGrid->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected) {
        rows->SetRecNo(index.row());
        APrinterNumbers << rows->FieldValue(field).toInt();
    }
}
