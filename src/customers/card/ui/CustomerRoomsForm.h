#pragma once
// The card's "Rooms" page: the rooms the customer owns with their settlement
// type and value, edited in place, and the check-list dialog that gives the
// customer free rooms of the hotel or takes rooms away. Both change the card's
// room list only; the card's save writes it.

#include "forms/FormOrvanta.h"

#include <functional>
#include <memory>

class QGroupBox;
class QPushButton;
class QTableView;

namespace vendrix {

class TCustomerMX;
class TOrvantaCheckListBox;
class TRowSet;
class TRowSetModel;

enum TCustomerRoomMode { crmAdd, crmRemove };
// Given the room list positioned on one room.
using TCustomerRoomEvent = std::function<void(TRowSet& ARooms)>;

class TfrmAvailableCustomerRooms : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmAvailableCustomerRooms(QWidget* AOwner = nullptr);

    TCustomerMX* CustomerMX() const { return FCustomerMX; }
    // A new mediator (none yet, or another customer's) orders its rooms by number;
    // the list then shows the rooms of its current filter, none ticked.
    void SetCustomerMX(TCustomerMX* AValue);
    // "OK": each ticked room is handed to OnAssignRoom (adding) or OnRemoveRoom
    // (removing).
    void FormCloseQuery();

    TCustomerRoomMode CustomerRoomMode = crmAdd;
    TCustomerRoomEvent OnAssignRoom;
    TCustomerRoomEvent OnRemoveRoom;

    QGroupBox* grpRooms;
    TOrvantaCheckListBox* clbAvailableRooms;
    QWidget* pnlButtons;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    TCustomerMX* FCustomerMX = nullptr;
};

class TfrmCustomerRooms : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCustomerRooms(QWidget* AParent = nullptr);
    ~TfrmCustomerRooms() override;

    TCustomerMX* CustomerMX() const { return FCustomerMX; }
    // Keeps the mediator it has unless the given one is for another customer;
    // shows the customer's rooms.
    void SetCustomerMX(TCustomerMX* AValue);
    // "Add room" (free rooms of the hotel) or "Remove room" (the customer's).
    void btnAddRoomClick(TCustomerRoomMode AMode);
    void SetReadOnly(bool AValue);

    // Called after every change of the room list.
    std::function<void()> OnChange;

    QWidget* pnlCustomerRooms;
    QTableView* cxGridCustomerRooms;
    TRowSetModel* dsCustomerRooms = nullptr;
    QWidget* pnlCustomerRoomFunctions;
    QPushButton* btnAddRoom;
    QPushButton* btnRemoveRoom;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void Bind(TRowSet* ARooms);
    void Captions();

    TCustomerMX* FCustomerMX = nullptr;
    // Shown until a mediator is given.
    std::unique_ptr<TRowSet> FNoRooms;
};

} // namespace vendrix
