#pragma once
// "Select room": the rooms of the hotels asked for in a grid, picked with the
// mouse or by typing the room's number (each digit narrows the choice, Backspace
// takes one back). The caller sets the criteria, shows the picker and reads the
// chosen room's visible number and id after OK; a side-house row gives the id 0,
// an empty list 0 and 0. The list is made anew at each showing.

#include "forms/FormOrvanta.h"
#include "rooms/RoomSelection.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vendrix {

class TExtendedStringGrid;

class TformSelectRoom : public TFormOrvanta {
    Q_OBJECT
    // For callers that open the picker by name.
    Q_PROPERTY(int SelectedRoom READ SelectedRoom)
public:
    enum TColumn {
        colNumber,
        colType,
        colSubTypes,
        colName,
        colDescription,
        colSize,
        colSector,
        colCleaningStation,
        colCleanStatus,
        colRelation,
        colKey,
        colCount
    };

    explicit TformSelectRoom(QWidget* AOwner = nullptr);
    ~TformSelectRoom() override;

    // The criteria of the list (hotels, profile, room type, stay, all rooms).
    TRoomSelection& Criteria() { return FCriteria; }
    Q_INVOKABLE void SetMessage(const QString& AValue);
    // Kept for the caller; the list does not depend on it.
    bool ShowSideHouses = false;

    // The visible number; setting it also sets the id of the room with that number.
    int SelectedRoom() const { return FSelectedRoom; }
    void SetSelectedRoom(int AValue);
    // The id; setting it also sets that room's visible number.
    int SelectedRoomNumber() const { return FSelectedRoomNumber; }
    void SetSelectedRoomNumber(int AValue);

    // Lists the rooms anew (as each showing does).
    void FormShow();
    void bbOKClick();

    TExtendedStringGrid* XStringGrid1() const { return FGrid; }
    QLineEdit* edRoomNumber() const { return FNumber; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbCancel() const { return FCancel; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SetTyped(const QString& AText);
    void SizeColumns();
    TRoomSelection FCriteria;
    TExtendedStringGrid* FGrid;
    QTabWidget* FPages;
    QLineEdit* FNumber;
    QLabel* FNote;
    QPushButton* FOK;
    QPushButton* FCancel;
    int FSelectedRoom = -1;
    int FSelectedRoomNumber = -1;
    // While the program moves the selection, the number field keeps what was typed.
    bool FIgnoreSelection = false;
};

} // namespace vendrix
