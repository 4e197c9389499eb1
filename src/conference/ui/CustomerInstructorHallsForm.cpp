/*
 * Shows a customer's choice of hall as a two-column list and passes the key of the picked row to
 * the controller's MX object. Setting the customer number starts it: the controller is made once,
 * its data is loaded, and ScreenBinder fills the grid from the master dataset. A click goes
 * through PickRow, a double click through PickRow and then SaveClose, which goes on to the base
 * form's saving when the controller reports a change. Until a customer number is set there is no
 * controller, and the methods here allow for that.
 */
#include "conference/ui/CustomerInstructorHallsForm.h"

#include "conference/halls/CustomerInstructorHallsMX.h"
#include "core/Dialog.h"
#include "data/sets/BasicClient.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

TCustomerInstructorHallsForm::TCustomerInstructorHallsForm(QWidget* AOwner) : TFormChildBase(AOwner)
{
    setObjectName(QStringLiteral("CustomerInstructorHallsForm"));
    setWindowTitle(tr("Customer Hall relation"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    resize(466, 339);
    lblTitle = new QLabel(tr("Customer - Hall relation"), PanelMain);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAutoFillBackground(true);
    grdInstructorHall = new QTableWidget(0, colCount, PanelMain);
    grdInstructorHall->setObjectName(QStringLiteral("grdInstructorHall"));
    grdInstructorHall->setHorizontalHeaderLabels({tr("Hall no."), tr("Hall")});
    grdInstructorHall->verticalHeader()->hide();
    grdInstructorHall->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdInstructorHall->setSelectionMode(QAbstractItemView::SingleSelection);
    grdInstructorHall->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = grdInstructorHall->horizontalHeader();
    header->setSectionResizeMode(colNumber, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(colName, QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(PanelMain);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lblTitle);
    layout->addWidget(grdInstructorHall, 1);
    PanelBasicFunctions->hide();
    PanelZoom->hide();
    for (QPushButton* button : {bbInsert, bbZoom, bbEdit, bbDelete, bbSave})
        button->hide();
    bbSaveClose->setDefault(true);
    // A pick of the user, never the row the list opens on, is what Save/Close links.
    disconnect(bbSaveClose, &QPushButton::clicked, this, nullptr);
    // Without the disconnect before it, a click handler already connected to this form would run
    // as well, past the check for a pick in SaveClose.
    connect(bbSaveClose, &QPushButton::clicked, this, [this] { SaveClose(); });
    connect(grdInstructorHall, &QTableWidget::cellClicked, this, [this](int ARow, int) { PickRow(ARow); });
    connect(grdInstructorHall, &QTableWidget::cellDoubleClicked, this, [this](int ARow, int) {
        PickRow(ARow);
        SaveClose();
    });
    ApplyModuleColors();
}

TCustomerInstructorHallsForm::~TCustomerInstructorHallsForm() = default;

int TCustomerInstructorHallsForm::CustomerNumber() const
{
    return FController ? FController->CustomerNumber() : 0;
}

// The number has to be set before LoadData, and the data loaded before ScreenBinder reads the
// dataset. A later call keeps the controller and reloads for the new number.
void TCustomerInstructorHallsForm::SetCustomerNumber(int AValue)
{
    if (!FController) {
        FController = new TCustomerInstructorHallsXX();
        SetXX(FController);
    }
    FController->SetCustomerNumber(AValue);
    FController->LoadData();
    ScreenBinder();
}

void TCustomerInstructorHallsForm::ScreenBinder()
{
    TFormChildBase::ScreenBinder();
    grdInstructorHall->setRowCount(0);
    TBasicClient* rows = FController ? FController->MX()->GetMasterDataset() : nullptr;
    if (!rows || !rows->Active())
        return;
    // Read before the loop, because First and Next move the dataset off the row it stands on.
    const int current = rows->FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt();
    int currentRow = -1;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int row = grdInstructorHall->rowCount();
        grdInstructorHall->insertRow(row);
        auto* number = new QTableWidgetItem(rows->FieldByName(QStringLiteral("Number")).toString());
        number->setData(Qt::UserRole, rows->FieldByName(QStringLiteral("ConferenceRoomNumber")));
        grdInstructorHall->setItem(row, colNumber, number);
        grdInstructorHall->setItem(row, colName,
                                   new QTableWidgetItem(rows->FieldByName(QStringLiteral("Name")).toString()));
        // If several rows carry the same hall key, the first one is selected. selectRow emits no
        // cellClicked, so this opening selection does not reach PickRow.
        if (currentRow < 0 && number->data(Qt::UserRole).toInt() == current)
            currentRow = row;
    }
    if (currentRow >= 0)
        grdInstructorHall->selectRow(currentRow);
    grdInstructorHall->setFocus();
}

// Passes on the key kept under Qt::UserRole, not the hall number shown in the cell. A row outside
// the grid has no item and is ignored.
void TCustomerInstructorHallsForm::PickRow(int ARow)
{
    QTableWidgetItem* item = grdInstructorHall->item(ARow, colNumber);
    if (FController && item)
        FController->MX()->SetPickedHall(item->data(Qt::UserRole).toInt());
}

void TCustomerInstructorHallsForm::SaveClose()
{
    if (FController && !FController->Modified()) {
        TDialog::MessageDLGCenter(this, tr("Choose a hall"), mtInformation, {mbOK});
        return;
    }
    bbSaveCloseClick();
}

} // namespace vendrix
