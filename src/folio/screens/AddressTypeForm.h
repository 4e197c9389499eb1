#pragma once
// "Address Type Form": the till user picks which address of a reservation a new
// folio, a move or a transfer belongs to, on the guest's side or, where the hotel
// offers it, on the reservation head's. The rules are TAddressTypeChooser's; a
// click chooses and closes, Enter chooses only while the guest side shows alone.

#include "folio/client/AddressTypeChooser.h"
#include "forms/FormChild.h"

#include <memory>

class QLabel;
class QTableView;

namespace vendrix {

class TFolioXX;
class TRowSetModel;

class TAddressTypeForm : public TFormChild {
    Q_OBJECT
public:
    explicit TAddressTypeForm(QWidget* AOwner = nullptr);
    // A controller kept by its folio window stays with it: the dialog never frees it
    // and leaves it no longer kept.
    ~TAddressTypeForm() override;

    // Binds the folio controller (SetXX) and lays the dialog out.
    void SetFolio(TFolioXX* AFolio);
    TAddressTypeChooser* Chooser() const { return FChooser.get(); }

    void cxGridGuestDBTableView1CellClick(int ARow);
    void cxGridMainDBTableView1CellClick(int ARow);

    QFrame* PanelGuest;
    QFrame* PanelSplitGuest;
    QLabel* lblSub;
    QLabel* lblSubSplit;
    QTableView* cxGridGuest;
    QFrame* PanelGroup;
    QFrame* PanelSplitMain;
    QLabel* lblMain;
    QLabel* lblMainSplit;
    QTableView* cxGridMain;

protected:
    void ScreenBinder() override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void ButtonBar();
    void SetupGrid(QTableView* AGrid, TRowSetModel* AModel, bool AEditable);

    std::unique_ptr<TAddressTypeChooser> FChooser;
    TRowSetModel* FGuestModel = nullptr;
    TRowSetModel* FMainModel = nullptr;
};

} // namespace vendrix
