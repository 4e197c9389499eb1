#pragma once
// The allocation options dialog: start and end room, allocation profile, the sub
// types (all or any of them) and sectors, best fit, only clean rooms and the
// campaign profile, and per booked room type which room types may be given
// instead. It edits the caller's TAllocationOptionRecord; "Allocate" writes the
// choices into it, "Close" leaves it as it was.

#include "forms/FormOrvanta_LW10.h"
#include "frontdesk/commands/AllocationOptionsChoices.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TAllocationOptions_LW10 : public TFormOrvanta_LW10 {
    Q_OBJECT
public:
    explicit TAllocationOptions_LW10(QWidget* AOwner = nullptr);

    // Keeps the record (not owned) and fills the controls from it.
    void SetAllocationOptions(TAllocationOptionRecord* AValue);
    // A row per room type of the comma list, then the grid.
    void ShowHideBookedTypes(const QString& ARoomTypesCSV);
    // The choices into the record.
    void GetAllocationOptions();
    void PageOperation(int APage) override;

    QLineEdit* edStartRoom = nullptr;
    QLineEdit* edEndRoom = nullptr;
    QComboBox* cbAllocationProfile = nullptr;
    QListWidget* clbSubtypes = nullptr;
    QListWidget* clbSectors = nullptr;
    QPushButton* btnAND = nullptr;
    QPushButton* btnOR = nullptr;
    QTableWidget* gridRoomTypes = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnClose = nullptr;
    QGroupBox* lgOptions = nullptr;

private:
    void BuildRoomTypeGrid();
    void ShowGrid();
    void HeaderClicked(int AColumn);

    TAllocationOptionRecord* FAllocationOptions = nullptr;
    TAllocationOptionsChoices FChoices;
    QList<int> FColumnTags;
};

} // namespace vendrix
