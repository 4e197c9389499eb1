#pragma once
// "Cashbox Login": the user chooses the cash box of the login among those the
// login found and, in the petty cash mode, types on the number pad the amount now
// in its drawer. The rules are TUserCashDeskXX's; the main window runs the dialog
// and writes its results (the chosen box, the amount).

#include "cashbox/UserCashDeskXX.h"
#include "forms/FormOrvanta.h"

#include <functional>

class QComboBox;
class QLabel;
class QStatusBar;
class QTableView;

namespace vendrix {

class TFrameNoPad;
class TRCADigital;
class TRowSet;
class TRowSetModel;
class TTitleLabel;

class TFormUserCashDesk : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormUserCashDesk(QWidget* AOwner = nullptr);
    ~TFormUserCashDesk() override;

    // The list of cash boxes the grid shows (the login's CashBoxCD).
    void SetDataSource(TRowSet* AList);
    int UserId() const { return FXX.UserId(); }
    // Stores the user and lays the grid out anew for the list.
    void SetUserId(int AValue);
    // Fired once, when the pad first opens.
    void SetOnOpenDrawer(std::function<void()> AHandler) { FXX.OnOpenDrawer = std::move(AHandler); }
    void GoUpdateAmount();
    int GetChoosenCashDeskId() const;
    // The amount the display shows.
    TCurrency Amount() const { return FXX.DisplayAmount(); }
    const TUserCashDeskXX& XX() const { return FXX; }

    TTitleLabel* lblTitle() const { return FTitle; }
    QComboBox* cbHotel() const { return FHotel; }
    TRCADigital* rcadAmount() const { return FAmount; }
    QTableView* cxGrid() const { return FGrid; }
    QStatusBar* StatusBar1() const { return FStatusBar; }
    // The status bar's message.
    QLabel* lblStatus() const { return FMessage; }
    TFrameNoPad* FrameNoPad1() const { return FPad; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    // The status bar's message, as the count of boxes found gives it.
    void ShowStatus();
    void PadKey(int AKey);
    void End(TCashDeskEnd AEnd);
    void ShowPad();
    int FocusedRow() const;
    // The row set's field a grid column shows; empty for none.
    QString FieldOfColumn(int AColumn) const;

    TUserCashDeskXX FXX;
    TRowSetModel* FModel = nullptr;
    TTitleLabel* FTitle;
    QComboBox* FHotel;
    TRCADigital* FAmount;
    QTableView* FGrid;
    QStatusBar* FStatusBar;
    QLabel* FMessage;
    TFrameNoPad* FPad;
};

} // namespace vendrix
