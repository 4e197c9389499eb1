#pragma once
// "Manage items": the rows of a small code table with Add, Edit and Delete. It
// borrows the lookup frame's controller for one modal run; each OK in the edit
// dialog and each confirmed deletion is saved at once. Concrete dialogs name
// their edit dialog and read and position the current key.

#include "forms/FormOrvanta.h"

#include <memory>

class QHBoxLayout;
class QPushButton;
class QTableView;

namespace vendrix {

class TBasicClient;
class TImplementedBaseMX;
class TImplementedBaseXX;
class TLookupEditDialog;
class TRowSetModel;

class TLookupListDialog : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TLookupListDialog(QWidget* AOwner = nullptr);
    ~TLookupListDialog() override;

    TImplementedBaseXX* XX() const { return FXX; }
    // Set before showing: binds the grid to the controller's master dataset.
    void SetXX(TImplementedBaseXX* AValue);
    TImplementedBaseMX* MX() const;
    TBasicClient* MasterSource() const { return FMasterSource; }
    TBasicClient* DetailSource() const { return FDetailSource; }

    // The key of the current row; setting it positions the list (a negative key:
    // the first row).
    virtual int KeyValue() = 0;
    virtual void SetKeyValue(int AValue) = 0;

    // Each answers whether the list changed.
    bool Insert();
    bool Edit();
    bool Delete();
    void UpdateScreen();

    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    void GridDBTableViewCellDblClick() { EditButtonClick(); }
    void MasterSourceDataChange();

    QTableView* Grid() const { return FGrid; }
    TRowSetModel* GridModel() const { return FModel.get(); }
    QPushButton* AddButton() const { return FAddButton; }
    QPushButton* EditButton() const { return FEditButton; }
    QPushButton* DeleteButton() const { return FDeleteButton; }
    QPushButton* OKButton() const { return FOKButton; }
    QPushButton* CancelButton() const { return FCancelButton; }

protected:
    // Called when the controller is assigned, before the grid is bound.
    virtual void InitFromXX() {}
    // The dialog Add and Edit open (owned by the caller).
    virtual TLookupEditDialog* CreateEditDialog() = 0;
    // OK, Edit and Delete only while the list has a current row.
    virtual void UpdateControls();
    // Shows the master dataset's rows again (after a save, a refresh, a filter).
    void ReloadGrid();
    // The grid's current row follows the master dataset's.
    void FollowMaster();
    // Positions the list on the row whose AKeyField is AValue (a negative value: the
    // first row); a value no row of a list that has rows holds raises
    // "<ADialogName>.SetKeyValue(<field> = <value>)".
    void PositionOnKey(const QString& AKeyField, int AValue, const QString& ADialogName);
    // Room beside the buttons for the concrete dialog's controls.
    QHBoxLayout* ButtonRow() const { return FButtonRow; }

private:
    bool RunEditDialog();

    TImplementedBaseXX* FXX = nullptr;
    TBasicClient* FMasterSource = nullptr;
    TBasicClient* FDetailSource = nullptr;
    std::unique_ptr<TRowSetModel> FModel;
    QTableView* FGrid;
    QHBoxLayout* FButtonRow;
    QPushButton* FAddButton;
    QPushButton* FEditButton;
    QPushButton* FDeleteButton;
    QPushButton* FOKButton;
    QPushButton* FCancelButton;
    bool FFollowing = false;
};

} // namespace vendrix
