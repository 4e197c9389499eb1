#pragma once
// The lookup frame: a drop-down of a small code table's rows for one key field of
// the record a form edits, with a button that opens the table's list dialog and
// a button that clears the value. The frame owns its controller and manager and
// loads the table once when created; a concrete frame names them and its list
// dialog, calls CreateLookup() and SetListField() in its constructor.

#include "forms/OrvantaFrame.h"

#include <functional>
#include <memory>

class QComboBox;
class QToolButton;

namespace vendrix {

class TDataSet;
class TDbState;
class TImplementedBaseMX;
class TImplementedBaseXX;
class TLookupListDialog;
class TRowSet;
class TRowSetModel;
class TValidateDataSet;
class TqxObserver;

class TLookupFrame : public TOrvantaFrame {
    Q_OBJECT
public:
    // The buttons by index: the drop-down, the list dialog, the clear button.
    enum { btnDropDown = 0, btnList = 1, btnClear = 2 };

    explicit TLookupFrame(QWidget* AOwner = nullptr);
    ~TLookupFrame() override;

    TImplementedBaseMX* MX() const { return FMX; }
    TImplementedBaseXX* XX() const { return FXX.get(); }
    std::function<void(TLookupFrame*)> OnClear;

    bool AllowClear() const;
    void SetAllowClear(bool AValue);
    bool AllowEdit() const;
    void SetAllowEdit(bool AValue);

    // The record being edited and its key field the frame sets.
    void SetDataSource(TRowSet* ADataSet, const QString& AFieldName);
    TRowSet* DataSource() const { return FDataSource; }
    QString Field() const { return FFieldName; }
    // The text the drop-down shows.
    QString Text() const;
    // The key column and the shown column of the table's rows.
    void SetListField(const QString& AKeyField, const QString& AListField);
    // Binds the drop-down to the manager's master dataset.
    void UpdateListSource();
    // The buttons and the drop-down as the record and the controller allow
    // (call after changing the record outside the frame).
    void DataSourceDataChange();
    void ButtonClick(int AIndex);
    // The key that was in the field before the last change made through the frame.
    int OldValue() const { return FOldValue; }

    QComboBox* LookupComboBox() const { return FCombo; }
    QToolButton* ListButton() const { return FListButton; }
    QToolButton* ClearButton() const { return FClearButton; }

protected:
    // Creates the controller (no transaction, not kept) and the manager on its
    // state, sets the invalid-data handler and loads the rows.
    void CreateLookup();
    virtual void BeforeListDialog(TLookupListDialog* ADialog) { Q_UNUSED(ADialog) }
    virtual void AfterListDialog(TLookupListDialog* ADialog) { Q_UNUSED(ADialog) }
    virtual TLookupListDialog* CreateListDialog() = 0;
    virtual std::unique_ptr<TImplementedBaseMX> CreateMX(TDbState* AState) = 0;
    virtual std::unique_ptr<TImplementedBaseXX> CreateXX() = 0;
    virtual bool IsEditable();
    virtual bool CheckInvalidData(TDataSet* ADataSet, TValidateDataSet* AErrorDataSet);
    virtual bool InvalidDataHandler(TDataSet* ADataSet, TValidateDataSet* AErrorDataSet);

private:
    void ShowCurrentKey();
    void ChooseRow(int ARow);
    void StoreKey(const QVariant& AValue);

    std::unique_ptr<TImplementedBaseXX> FXX;
    TImplementedBaseMX* FMX = nullptr;
    std::unique_ptr<TRowSetModel> FListModel;
    std::unique_ptr<TqxObserver> FDataObserver;
    TRowSet* FDataSource = nullptr;
    QString FFieldName;
    QString FKeyField;
    QString FListField;
    QComboBox* FCombo;
    QToolButton* FListButton;
    QToolButton* FClearButton;
    int FOldValue = 0;
    bool FShowing = false;
};

// A lookup field's dialog over the controller of a hidden field of its own, as the
// form registry opens it (the field's dialogs borrow their field's controller).
template <typename TDialog, typename TFrame>
QWidget* LookupDialogOverOwnField(QWidget* AParent)
{
    auto* dialog = new TDialog(AParent);
    auto* frame = new TFrame(dialog);
    frame->hide();
    dialog->SetXX(static_cast<TLookupFrame*>(frame)->XX());
    return dialog;
}

} // namespace vendrix
