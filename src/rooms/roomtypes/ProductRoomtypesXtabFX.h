#pragma once
// Which room types a rate product books, each with its default number of rooms
// (table ProductRoomtypesXtab): a room line made from a product takes its room
// type and rooms from here. The class functions write at once on the state given.

#include "schema/fx/BaseProductRoomtypesXtabFX.h"

namespace vendrix {

class TProductRoomtypesXtabFX : public TBaseProductRoomtypesXtabFX {
public:
    explicit TProductRoomtypesXtabFX(TDbState* AState = nullptr);

    // Every room type once (Selected, RoomTypeNumber, Type, Text) with the
    // product's DefaultNumberOfRooms where it books the type, NULL elsewhere.
    void SelectForProductRoomtypesSetup(int AProductNumber);

    static bool Exists(TDbState* AState, int AProductNumber, int ARoomtypeNumber);
    // A stored pair gets the new number of rooms; a new one is inserted.
    static void Add(TDbState* AState, int AProductNumber, int ARoomtypeNumber, int ANumberOfRooms);
    static void Remove(TDbState* AState, int AProductNumber, int ARoomtypeNumber);
    // The product's first room type; 0 when it books none.
    static int GetRoomTypeNumber(TDbState* AState, int AProductNumber);
    // The product's first room type and its rooms; 0 and 0 when it books none.
    static void GetProductRoomtypeAndNbrOfRooms(TDbState* AState, int AProductNumber, int& ARoomtypeNumber,
                                                int& ANumberOfRooms);

private:
    void SetPair(int AProductNumber, int ARoomtypeNumber);
};

} // namespace vendrix
