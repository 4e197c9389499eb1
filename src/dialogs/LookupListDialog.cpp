/*
 * Lists the master rows of a borrowed controller in a grid and runs the inserts, edits and
 * deletions made on them. SetXX must come first: it fetches the datasets and builds the row model
 * that the other methods work on. The grid and the master dataset each hold a current row; a
 * selection in the grid moves the dataset, and FollowMaster moves the grid back to the dataset's
 * row. Insert and Edit put the dataset in its editing state and share RunEditDialog, which saves
 * or discards, reloads the rows and restores the position. Every change ends in UpdateScreen,
 * which sets the buttons.
 */
#include "dialogs/LookupListDialog.h"

#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "data/sets/BasicClient.h"
#include "data/framework/BaseXX.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/LookupBusy.h"
#include "dialogs/LookupEditDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

TLookupListDialog::TLookupListDialog(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("LookupListDialog"));
    setWindowTitle(tr("Manage items"));
    setWindowFlags(Qt::Dialog);
    resize(420, 320);
    auto* layout = new QVBoxLayout(this);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FGrid->verticalHeader()->hide();
    layout->addWidget(FGrid, 1);
    FButtonRow = new QHBoxLayout;
    auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        FButtonRow->addWidget(b);
        return b;
    };
    FAddButton = button(QStringLiteral("AddButton"), tr("&Add"));
    FEditButton = button(QStringLiteral("EditButton"), tr("&Edit"));
    FDeleteButton = button(QStringLiteral("DeleteButton"), tr("&Delete"));
    // The stretch is item 3 of the row, after Add (0), Edit (1) and Delete (2). The period dialog
    // inserts its check box at that index, so a button added before it shifts the place.
    FButtonRow->addStretch(1);
    FOKButton = button(QStringLiteral("OKButton"), tr("OK"));
    FOKButton->setDefault(true);
    FCancelButton = button(QStringLiteral("CancelButton"), tr("Cancel"));
    layout->addLayout(FButtonRow);
    connect(FAddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(FEditButton, &QPushButton::clicked, this, [this] { EditButtonClick(); });
    connect(FDeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(FOKButton, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FGrid, &QTableView::doubleClicked, this, [this] { GridDBTableViewCellDblClick(); });
    FGrid->setFocus();
}

// Defined here because destroying FModel needs the complete TRowSetModel, which the header only
// declares.
TLookupListDialog::~TLookupListDialog() = default;

TImplementedBaseMX* TLookupListDialog::MX() const
{
    return FXX ? FXX->MX() : nullptr;
}

// FXX is stored before anything else since MX() reads through it. InitFromXX then runs with both
// datasets already set, but while the grid still shows the former model.
void TLookupListDialog::SetXX(TImplementedBaseXX* AValue)
{
    FXX = AValue;
    // The rows first: a derived dialog sets up their fields (visible, captions).
    FMasterSource = MX() ? MX()->GetMasterDataset() : nullptr;
    FDetailSource = MX() ? MX()->GetDetailDataset() : nullptr;
    InitFromXX();
    // The view lets go of the old model before reset() deletes it. Binding the new model gives the
    // view a new selection model, so the connection below has to be made after setModel and again
    // for each controller.
    FGrid->setModel(nullptr);
    FModel.reset(FMasterSource ? new TRowSetModel(FMasterSource) : nullptr);
    FGrid->setModel(FModel.get());
    if (FModel)
        connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    // While FollowMaster moves the grid, the dataset is already on the right row
                    // and must not be moved again from here.
                    if (FFollowing || !FMasterSource || !current.isValid())
                        return;
                    FMasterSource->SetRecNo(current.row());
                    MasterSourceDataChange();
                });
    FollowMaster();
    UpdateScreen();
}

void TLookupListDialog::ReloadGrid()
{
    if (FModel)
        FModel->Reload();
    FollowMaster();
}

// Record numbers count from 0 like the model's rows, so RecNo serves as the row index unchanged.
// With 3 rows, 0 to 2 select a row; any other number leaves the grid's current row as it is.
void TLookupListDialog::FollowMaster()
{
    if (!FModel || !FMasterSource)
        return;
    FFollowing = true;
    const int row = FMasterSource->RecNo();
    if (row >= 0 && row < FModel->rowCount())
        FGrid->setCurrentIndex(FModel->index(row, 0));
    FFollowing = false;
    UpdateScreen();
}

// Needs a master dataset bound by SetXX. An empty list accepts any key without an error, so a
// dialog can open on a table that has no rows yet. With rows present, a key such as 7 that Locate
// does not find raises the exception before the grid is moved.
void TLookupListDialog::PositionOnKey(const QString& AKeyField, int AValue, const QString& ADialogName)
{
    TBasicClient* rows = FMasterSource;
    if (AValue < 0)
        rows->First();
    else if (!rows->IsEmpty() && !rows->Locate(AKeyField, {AValue}))
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("%1.SetKeyValue(%2 = %3)").arg(ADialogName, AKeyField).arg(AValue));
    FollowMaster();
}

void TLookupListDialog::MasterSourceDataChange()
{
    UpdateScreen();
}

// While the manager is busy the buttons keep their last state, so work that ends a busy phase has
// to call this again.
void TLookupListDialog::UpdateScreen()
{
    if (!LookupManagerBusy(MX()))
        UpdateControls();
}

void TLookupListDialog::UpdateControls()
{
    const bool hasRow = FMasterSource && FMasterSource->Active() && !FMasterSource->IsEmpty();
    FOKButton->setEnabled(hasRow);
    FEditButton->setEnabled(hasRow);
    FDeleteButton->setEnabled(hasRow);
}

// The caller has already put the master dataset in insert or edit state; this method ends that
// state by posting or cancelling it. The order matters: the row is posted before the controller
// saves, and the refresh follows the save.
bool TLookupListDialog::RunEditDialog()
{
    std::unique_ptr<TLookupEditDialog> dialog(CreateEditDialog());
    dialog->SetXX(FXX);
    // Taken before the dialog runs, because saving, refreshing or discarding may move the dataset.
    // If it was 4 and only 4 rows remain (0 to 3), the test below fails and the dataset stays
    // where it is.
    const int recNo = FMasterSource->RecNo();
    // Painting is held back until the rows are reloaded and the position is restored, so the grid
    // shows no steps in between.
    FGrid->setUpdatesEnabled(false);
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok) {
        MX()->PostData();
        FXX->SaveAndKeepData(false, false);
        MX()->RefreshData();
    } else {
        MX()->CancelData();
        FXX->DiscardData();
    }
    if (FModel)
        FModel->Reload();
    if (recNo >= 0 && recNo < FMasterSource->RecordCount())
        FMasterSource->SetRecNo(recNo);
    FollowMaster();
    FGrid->setUpdatesEnabled(true);
    UpdateScreen();
    return ok;
}

bool TLookupListDialog::Insert()
{
    if (!FMasterSource)
        return false;
    FMasterSource->Insert();
    return RunEditDialog();
}

bool TLookupListDialog::Edit()
{
    // A double-click in the grid comes here without passing the Edit button's enabled state, so
    // the empty list is checked again.
    if (!FMasterSource || FMasterSource->IsEmpty())
        return false;
    FMasterSource->Edit();
    return RunEditDialog();
}

bool TLookupListDialog::Delete()
{
    if (!FMasterSource || FMasterSource->IsEmpty())
        return false;
    QString message;
    // The manager may refuse first, giving its reason in message; the user is asked to confirm
    // only a deletion that is allowed.
    if (!MX()->CheckDeletion(FMasterSource, message)) {
        TDialog::MessageDLGCenter(this, message, mtError, TMsgDlgButtons{mbOK});
        return false;
    }
    if (TDialog::MessageDLGCenter(this, tr("Delete record?"), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) != mrYes)
        return false;
    MX()->DeleteAll();
    FXX->SaveAndKeepData(false, true);
    ReloadGrid();
    UpdateScreen();
    return true;
}

void TLookupListDialog::AddButtonClick()
{
    Insert();
}

void TLookupListDialog::EditButtonClick()
{
    Edit();
}

void TLookupListDialog::DeleteButtonClick()
{
    Delete();
}

} // namespace vendrix
