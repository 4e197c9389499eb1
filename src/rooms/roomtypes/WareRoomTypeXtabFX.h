#pragma once
// Which wares belong to which room types (table WareRoomTypeXTab), as the ware
// managers keep them.

#include "schema/fx/BaseWareRoomTypeXTabFX.h"

namespace vendrix {

class TWareRoomTypeXtabFX : public TBaseWareRoomTypeXTabFX {
public:
    explicit TWareRoomTypeXtabFX(TDbState* AState = nullptr);

    static bool Exists(int ARoomTypeNumber, int AWareNumber);
};

} // namespace vendrix
