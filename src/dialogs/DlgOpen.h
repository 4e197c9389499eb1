#pragma once
// "Open ...": asks for a table and chair number, or a room number, on the number
// pad. Three rows (Table, Chair, Room), each with a selection marker, a display and
// a coloured header; the arrow keys move between them cyclically. On OK the caller
// reads the three numbers (a room number of 0 means a table folio).

#include "dialogs/DlgKeyGen.h"

class QFrame;
class QLabel;

namespace vendrix {

class TRCADigital;

class TDlgOpen : public TDlgKeyGen {
    Q_OBJECT
public:
    explicit TDlgOpen(QWidget* AOwner = nullptr);

    // The shown number; -1 when it is no whole 32-bit number.
    int TableNumber() const;
    int ChairNumber() const;
    int RoomNumber() const;
    // Sender: the dialog; raised when the continue toggle is pressed.
    std::function<void(QObject*)> OnConinueChange;

    void SetActiveCtrl(QWidget* AValue) override;
    void UpdateActiveCtrl(QObject* ASender) override;
    void Navigate(TNavigateDirection ADirection) override;
    void FormShow();
    void FormKeyUp(int AKey);
    void frmNoPadsbContinueClick();

    TRCADigital* RCADigitalTable() const { return FDisplays[0]; }
    TRCADigital* RCADigitalChair() const { return FDisplays[1]; }
    TRCADigital* RCADigitalRoom() const { return FDisplays[2]; }
    QLabel* ImageTableSelect() const { return FMarkers[0]; }
    QLabel* ImageChairSelect() const { return FMarkers[1]; }
    QLabel* ImageRoomSelect() const { return FMarkers[2]; }
    // The row of the active display: 0 Table, 1 Chair, 2 Room.
    int SelectedRow() const;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SelectRow(int ARow);
    int Number(int ARow) const;
    QFrame* FPanels[3];
    QLabel* FMarkers[3];
    TRCADigital* FDisplays[3];
    QLabel* FHeaders[3];
    bool FShown = false;
};

} // namespace vendrix
