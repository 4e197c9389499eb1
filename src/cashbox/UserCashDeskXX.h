#pragma once
// What the cash desk choice dialog does, without its widgets: the user picks one
// of the cash boxes the login found (TLoginSMX::CashBoxCD) and, in the petty cash
// mode, types on the number pad the amount now in the box's drawer. The first key
// typed on the box's stored amount replaces it. The drawer is opened once, when
// the pad first opens. The dialog feeds the grid's and the pad's events in and
// shows what this answers.

#include "core/Currency.h"

#include <QString>
#include <functional>

namespace vendrix {

class TDataSet;

// How a key or click ends the dialog.
enum TCashDeskEnd { cdeNone, cdeOk, cdeCancel, cdeClose };

class TUserCashDeskXX {
public:
    // The list of cash boxes (none: the grid has no data source).
    explicit TUserCashDeskXX(TDataSet* AList = nullptr);

    TDataSet* List() const { return FList; }
    void SetList(TDataSet* AList) { FList = AList; }
    int UserId() const { return FUserId; }
    void SetUserId(int AValue) { FUserId = AValue; }
    int RowCount() const;

    // The fields the grid hides: the link's keys (staff or terminal links) and
    // PK_CashBox.
    QStringList HiddenFields() const;
    // The status line for the number of rows, its hint, and whether it is the red
    // set-up text.
    QString StatusText() const;
    QString StatusHint() const;
    bool StatusIsError() const { return RowCount() == 0; }

    // Fired once, when the pad first opens (the main window opens the drawer).
    std::function<void()> OnOpenDrawer;

    bool PettyCashMode() const { return FPettyCashMode; }
    // Turns the petty cash mode on; with exactly one box the pad opens at once
    // with its amount.
    void GoUpdateAmount();
    // PK_CashBox of a row (the first selected one); 0 for none.
    int GetChoosenCashDeskId(int ASelectedRow) const;

    // The pad: whether it shows (the grid does not while it does), its text and
    // the amount the display shows.
    bool PadVisible() const { return FPadVisible; }
    const QString& PadText() const { return FPadText; }
    TCurrency DisplayAmount() const { return FDisplay; }
    // Opens the pad on a row's stored amount.
    void FillPad(int ARow);

    // The grid: only the amount may be edited, and editing it opens the pad.
    static bool Editable(const QString& AFieldName);
    // A click on a row's cell (ARow -1: on no cell); AOnAmount: in the amount column.
    TCashDeskEnd GridMouseDown(int ARow, bool AOnAmount);
    // Escape and Enter on the grid (key codes of TNoPadKey), ARow the focused row.
    TCashDeskEnd GridKeyDown(int AKey, int ARow);
    // A key on the pad or the keyboard while the pad shows; APadText is the pad's
    // text after the key edited it and becomes what the pad shows next.
    TCashDeskEnd PadKeyDown(int AKey, QString& APadText);

    // A pad text as an amount: "," or "." before the decimals; 0 when it is no number.
    static TCurrency AmountOfText(const QString& AText);
    // An amount as the pad types it ("250", "12,5").
    static QString TextOfAmount(const TCurrency& AAmount);

private:
    TDataSet* FList;
    int FUserId = 0;
    bool FPettyCashMode = false;
    bool FPadVisible = false;
    QString FPadText;
    TCurrency FDisplay;
    // The length of the stored amount the pad was filled with; 0 once typed over.
    int FTypedStart = 0;
};

} // namespace vendrix
