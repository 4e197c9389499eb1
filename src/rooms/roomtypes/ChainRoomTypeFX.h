#pragma once
// The chain room types (table ChainRoomTypes): room types of several hotels that
// are one product for the chain point to the same chain room type, which points
// to a room type of its own.

#include "schema/fx/BaseChainRoomTypesFX.h"

namespace vendrix {

class TDataSet;

class TChainRoomTypeFX : public TBaseChainRoomTypesFX {
public:
    explicit TChainRoomTypeFX(TDbState* AState = nullptr);

    // Every chain room type by SortOrder and Type; opened on first use.
    static TChainRoomTypeFX& Shared();
    // The lookup column ProductRoomTypeStr: the Type of the room type of ADataSet
    // that ProductRoomTypeNumber names.
    void AddProductRoomTypeLookupField(TDataSet* ADataSet);
};

} // namespace vendrix
