/*
 * Connects two datasets: the code table's rows, held by the frame's own manager, and the record
 * being edited, which belongs to the caller. Choosing a row, picking one in the list dialog or
 * clearing stores a key in the record; a change of the record comes back through the observer to
 * DataSourceDataChange(), which sets the controls and selects the matching row. The table has to
 * be created before SetListField() can bind its rows. FShowing stops the display code from
 * re-entering itself.
 */
#include "dialogs/LookupFrame.h"

#include "core/Dialog.h"
#include "data/framework/BaseXX.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/LookupBusy.h"
#include "dialogs/LookupListDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace vendrix {

TLookupFrame::TLookupFrame(QWidget* AOwner) : TOrvantaFrame(AOwner)
{
    setObjectName(QStringLiteral("LookupFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    FCombo = new QComboBox(this);
    FCombo->setObjectName(QStringLiteral("LookupComboBox"));
    FCombo->setEditable(false);
    layout->addWidget(FCombo, 1);
    FListButton = new QToolButton(this);
    FListButton->setObjectName(QStringLiteral("ListButton"));
    FListButton->setText(QStringLiteral("..."));
    FListButton->setToolTip(tr("Manage items"));
    layout->addWidget(FListButton);
    FClearButton = new QToolButton(this);
    FClearButton->setObjectName(QStringLiteral("ClearButton"));
    FClearButton->setText(QStringLiteral("X"));
    FClearButton->setToolTip(tr("Clear value"));
    layout->addWidget(FClearButton);
    connect(FListButton, &QToolButton::clicked, this, [this] { ButtonClick(btnList); });
    connect(FClearButton, &QToolButton::clicked, this, [this] { ButtonClick(btnClear); });
    // activated is raised only by the user's choice, so the setCurrentIndex() in ShowCurrentKey()
    // does not store a key.
    connect(FCombo, &QComboBox::activated, this, [this](int row) { ChooseRow(row); });
}

TLookupFrame::~TLookupFrame()
{
    // The observer's callback updates the combo, so it has to end before the combo is deleted.
    FDataObserver.reset();
    // The drop-down goes before the rows it shows.
    delete FCombo;
}

void TLookupFrame::CreateLookup()
{
    FXX = CreateXX();
    FXX->Keep = false;
    std::unique_ptr<TImplementedBaseMX> mx = CreateMX(FXX->State());
    // The controller takes ownership of the manager on the next line; FMX stays as a plain pointer
    // that is valid only as long as FXX holds it.
    FMX = mx.get();
    FXX->SetMX(std::move(mx));
    // Set before the rows are loaded, so the handler is in place from the first refresh.
    FXX->SetHandleInvalidData(
        [this](TDataSet* ds, TValidateDataSet* errors) { return InvalidDataHandler(ds, errors); });
    FXX->RefreshData();
    FOldValue = 0;
    OnClear = nullptr;
}

bool TLookupFrame::AllowClear() const
{
    // isHidden() reports the explicit setting, whereas isVisible() would also be false while the
    // form itself is not shown yet.
    return !FClearButton->isHidden();
}

void TLookupFrame::SetAllowClear(bool AValue)
{
    FClearButton->setVisible(AValue);
}

bool TLookupFrame::AllowEdit() const
{
    return !FListButton->isHidden();
}

void TLookupFrame::SetAllowEdit(bool AValue)
{
    FListButton->setVisible(AValue);
}

bool TLookupFrame::IsEditable()
{
    return FXX && FXX->Editable();
}

bool TLookupFrame::CheckInvalidData(TDataSet*, TValidateDataSet* AErrorDataSet)
{
    return !AErrorDataSet || AErrorDataSet->Count() == 0;
}

bool TLookupFrame::InvalidDataHandler(TDataSet* ADataSet, TValidateDataSet* AErrorDataSet)
{
    // Without an error set from the caller, the manager's own is checked; an empty one means the
    // data is valid.
    if (!AErrorDataSet && FMX)
        AErrorDataSet = &FMX->ValidateDataSet();
    return CheckInvalidData(ADataSet, AErrorDataSet);
}

void TLookupFrame::SetDataSource(TRowSet* ADataSet, const QString& AFieldName)
{
    FDataObserver.reset();
    FDataSource = ADataSet;
    FFieldName = AFieldName;
    // Only a TBasicClient reports its changes. With another kind of row set, the owner has to call
    // DataSourceDataChange() after changing the record.
    if (auto* client = dynamic_cast<TBasicClient*>(ADataSet))
        FDataObserver = client->EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int, void*) { DataSourceDataChange(); }));
    DataSourceDataChange();
}

void TLookupFrame::SetListField(const QString& AKeyField, const QString& AListField)
{
    FKeyField = AKeyField;
    FListField = AListField;
    UpdateListSource();
}

void TLookupFrame::UpdateListSource()
{
    TBasicClient* rows = FMX ? FMX->GetMasterDataset() : nullptr;
    std::unique_ptr<TRowSetModel> model(rows ? new TRowSetModel(rows) : nullptr);
    // The combo takes the new model before the assignment below destroys the one it showed until
    // now.
    FCombo->setModel(model ? model.get() : nullptr);
    FListModel = std::move(model);
    if (FListModel && rows->Active() && !FListField.isEmpty())
        for (int c = 0; c < FListModel->columnCount(); ++c)
            if (rows->FieldDefs(FListModel->FieldOfColumn(c)).Name.compare(FListField, Qt::CaseInsensitive) == 0)
                FCombo->setModelColumn(c);
    DataSourceDataChange();
}

QString TLookupFrame::Text() const
{
    return FCombo->currentText();
}

void TLookupFrame::DataSourceDataChange()
{
    // The search in ShowCurrentKey() moves through the rows, and a notification raised meanwhile
    // must not start another one.
    if (LookupManagerBusy(FMX) || FShowing)
        return;
    const bool editable = IsEditable();
    const bool hasRecord = FDataSource && FDataSource->Active() && !FDataSource->IsEmpty();
    FCombo->setEnabled(hasRecord && editable);
    const bool hasValue = hasRecord && !FFieldName.isEmpty() && FDataSource->FieldExists(FFieldName)
                          && !FDataSource->IsNull(FFieldName);
    FClearButton->setEnabled(hasValue && editable);
    FListButton->setEnabled(editable);
    ShowCurrentKey();
}

void TLookupFrame::ShowCurrentKey()
{
    TBasicClient* rows = FMX ? FMX->GetMasterDataset() : nullptr;
    FShowing = true;
    int found = -1;
    if (rows && rows->Active() && FDataSource && FDataSource->Active() && !FDataSource->IsEmpty()
        && FDataSource->FieldExists(FFieldName) && !FDataSource->IsNull(FFieldName) && rows->FieldExists(FKeyField)) {
        const QVariant key = FDataSource->FieldByName(FFieldName);
        // The search moves the current record of the shared rows, so the position is remembered
        // and put back afterwards.
        const int keep = rows->RecNo();
        for (int r = 0; r < rows->RecordCount() && found < 0; ++r) {
            rows->SetRecNo(r);
            // With keys 10, 20, 30 and a stored 20, the match is at record 1 and the loop ends
            // there; the record number then serves as the combo index. Without a match, found
            // stays -1 and the combo shows no selection.
            if (SameValue(rows->FieldByName(FKeyField), key))
                found = r;
        }
        if (keep >= 0)
            rows->SetRecNo(keep);
    }
    FCombo->setCurrentIndex(found);
    FShowing = false;
}

void TLookupFrame::StoreKey(const QVariant& AValue)
{
    // An edit or insert already under way is continued. Posting is left to the caller.
    if (FDataSource->State() == dsBrowse)
        FDataSource->Edit();
    FDataSource->SetFieldByName(FFieldName, AValue);
}

void TLookupFrame::ChooseRow(int ARow)
{
    TBasicClient* rows = FMX ? FMX->GetMasterDataset() : nullptr;
    if (!rows || !FDataSource || ARow < 0 || ARow >= rows->RecordCount() || !IsEditable())
        return;
    rows->SetRecNo(ARow);
    // Read before StoreKey() overwrites the field; a null key is remembered as 0.
    FOldValue = FDataSource->FieldByName(FFieldName).toInt();
    StoreKey(rows->FieldByName(FKeyField));
    FDataSource->Post();
    DataSourceDataChange();
}

void TLookupFrame::ButtonClick(int AIndex)
{
    if (!FDataSource || FFieldName.isEmpty())
        return;
    if (AIndex == btnList) {
        std::unique_ptr<TLookupListDialog> dialog(CreateListDialog());
        // The dialog works on this frame's controller, so it shares the rows and must not outlive
        // the frame.
        dialog->SetXX(FXX.get());
        BeforeListDialog(dialog.get());
        try {
            // A null field is passed as -1, since the dialog takes a plain int.
            dialog->SetKeyValue(FDataSource->IsNull(FFieldName) ? -1 : FDataSource->FieldByName(FFieldName).toInt());
        } catch (const std::exception&) {
            // A key the list cannot show leaves it on its first row.
        }
        if (dialog->ShowModal() == mrOk) {
            FOldValue = FDataSource->FieldByName(FFieldName).toInt();
            StoreKey(dialog->KeyValue());
        }
        AfterListDialog(dialog.get());
        dialog.reset();
        // The list may have changed: show the rows and the value again.
        if (FListModel)
            FListModel->Reload();
        DataSourceDataChange();
    } else if (AIndex == btnClear) {
        if (TDialog::MessageDLGCenter(this, tr("Clear value?"), mtConfirmation, TMsgDlgButtons{mbYes, mbNo})
            != mrYes)
            return;
        // Remembered before clearing, so that OnClear, which runs last, can still ask OldValue()
        // for the removed key.
        FOldValue = FDataSource->FieldByName(FFieldName).toInt();
        StoreKey(QVariant());
        DataSourceDataChange();
        if (OnClear)
            OnClear(this);
    }
}

} // namespace vendrix
