#pragma once
// The rooms a customer owns as the card's "Rooms" page changes them: the owner
// settlement types, one room assigned to or taken from the customer, and the
// card's room list, which the card's save writes.

#include "customers/CustomerMX.h"

#include <QList>
#include <QString>

namespace vendrix {

class TCustomerCardXX;
class TRowSet;

// The settlement types in the order the type column lists them: 0 (no type,
// an empty text), 1 "Percentage", 2 "Fixed rate", 3 "Product", 4 "Rule".
QList<int> OwnerSettlementTypeNumbers();
QString OwnerSettlementTypeText(int ANumber);

// The current room of ARooms becomes the customer's. A room that already carries
// a settlement type is left as it is (false). Otherwise it is settled at a
// "Fixed rate" of 0 when hsTimeShare is on, else as a "Percentage" of hsLoginSplit.
bool AssignCustomerRoom(TRowSet& ARooms, int ACustomerNumber);
// The current room loses its owner, its settlement type and its value.
void RemoveCustomerRoom(TRowSet& ARooms);

// The card's room list: made when the page is first shown, written by the save.
class TCardRoomsXX {
public:
    explicit TCardRoomsXX(TCustomerCardXX& ACard);

    // The customer's rooms of the card's hotel (of every hotel unless several
    // hotels share the database).
    TCustomerMX& Show();
    bool Shown() const { return FShown; }
    TCustomerMX& CustomerMX() { return FCustomerMX; }

private:
    void Save(TDbState* AState);

    TCustomerCardXX& FCard;
    TCustomerMX FCustomerMX;
    bool FShown = false;
};

} // namespace vendrix
