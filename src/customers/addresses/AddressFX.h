#pragma once
// The business object of Address, the structured street addresses rooms point to
// (Rooms.FK_AddressId). It adds nothing to the generated query: the room manager
// writes a row on its own state and reads the new id back.

#include "schema/fx/BaseAddressFX.h"

namespace vendrix {

class TAddressFX : public TBaseAddressFX {
public:
    explicit TAddressFX(TDbState* AState = nullptr) : TBaseAddressFX(AState, QStringLiteral("TAddressFX")) {}
};

} // namespace vendrix
