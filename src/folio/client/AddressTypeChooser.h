#pragma once
// The rules of the address type dialog: which address of a reservation a new
// folio, a move or a transfer goes to. It reads the folio manager's two lists (the
// guest's address kinds and the reservation head's), decides the caption, the
// split-bill labels and whether the head side is offered, and writes a choice into
// the folio's payment entry before it runs the action the opener set. The dialog
// (folio/screens) only shows what this class decides.

#include <QString>
#include <functional>

namespace vendrix {

class TFolioXX;
class TRowSet;

// What the dialog shows after binding.
struct TAddressTypeView {
    QString Caption;
    // The guest side: "Sub reservation" and the guest's split bill.
    QString SubLabel;
    QString SubSplit;
    QString SubHint;
    // The head side, shown only when ShowMain.
    QString MainLabel;
    QString MainSplit;
    QString MainHint;
    bool ShowMain = true;
    // The dialog's width when only the guest side shows; 0 leaves it as laid out.
    int Width = 0;
    // Whether the lists may be edited (the controller's Editable).
    bool Editable = false;
};

class TAddressTypeChooser {
public:
    static constexpr int GuestAloneWidth = 315;

    explicit TAddressTypeChooser(TFolioXX& AFolio);
    virtual ~TAddressTypeChooser() = default;

    // Rebuilds both lists and decides what the dialog shows; the action to run is
    // the controller's OnAddressTypeClick.
    TAddressTypeView Bind();
    TRowSet& GuestList();
    TRowSet& MainList();
    TFolioXX& Folio() const { return FFolio; }

    // A click on a guest row: the row's type goes to the payment entry; with an
    // action set, the action runs and the folio is saved. True when a row was chosen
    // (the dialog closes).
    bool ChooseGuest(int ARow);
    // A click on a head row: its type, guest 0 and room 0 (the reservation head) go
    // to the payment entry; the action runs when set, and the folio is saved in
    // every case.
    bool ChooseMain(int ARow);
    // Enter with the guest row ARow selected: chooses it (the action runs when set,
    // nothing is saved) only while the guest side shows alone. True when the dialog
    // closes.
    bool EnterKey(int ARow);

    bool GuestAlone() const { return !FView.ShowMain; }

protected:
    // Saves the folio with its transaction continued.
    virtual void SaveFolio();

private:
    // The row's "Type" written to the payment entry; false for a row outside the list.
    bool TakeType(TRowSet& AList, int ARow);

    TFolioXX& FFolio;
    TAddressTypeView FView;
    std::function<void(TFolioXX*)> FOnClick;
};

} // namespace vendrix
