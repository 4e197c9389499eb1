#pragma once
// The halls a ware may be booked in (WareHallXTab). A ware without any hall link
// may be used in every hall.

#include "schema/fx/BaseWareHallXTabFX.h"

namespace vendrix {

class TWareHallXtabFX : public TBaseWareHallXTabFX {
public:
    explicit TWareHallXtabFX(TDbState* AState = nullptr);

    // True when the ware has at least one hall link.
    static bool WareHasHalls(int AWareNumber);
    // True when the ware may be used in the hall: it has no hall links at all, or
    // the link (ware, hall) exists.
    static bool Exists(int AHallNumber, int AWareNumber);
    // Deletes every link of the hall inside the caller's state.
    static void DeleteByHallId(TDbState* AXState, int AHallNumber);
};

} // namespace vendrix
