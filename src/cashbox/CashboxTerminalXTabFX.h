#pragma once
// The bindings of cash boxes to workstations (one row per box and terminal).

#include "schema/fx/BaseCashBoxTerminalXTabFX.h"

namespace vendrix {

class TCashboxTerminalXTabFX : public TBaseCashBoxTerminalXTabFX {
public:
    explicit TCashboxTerminalXTabFX(TDbState* AState = nullptr,
                                    const QString& AClassName = QStringLiteral("TCashboxTerminalXTabFX"));

    // The terminal's bindings to the hotel's boxes that are not deleted, with the
    // box's number, name, petty cash and marking.
    void SelectWithCashboxInfo(int AFkTerminal, int AFK_CustomerHotel);
    // Moves the bindings of terminal AGone to terminal AKept, which is merged into
    // it; a box AKept is bound to already keeps that one binding.
    static void MoveToTerminal(TDbState& AState, int AGone, int AKept);
};

} // namespace vendrix
