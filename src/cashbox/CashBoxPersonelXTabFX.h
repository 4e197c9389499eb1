#pragma once
// The links of users to the cash boxes they may work at (one row per user and box).

#include "schema/fx/BaseCashBoxPersonelXTabFX.h"

namespace vendrix {

class TCashBoxPersonelXTabFX : public TBaseCashBoxPersonelXTabFX {
public:
    explicit TCashBoxPersonelXTabFX(TDbState* AState = nullptr,
                                    const QString& AClassName = QStringLiteral("TCashBoxPersonelXTabFX"));

    // The user's links in the department, with the box's number, name, petty cash
    // and marking.
    void SelectWithCashboxInfo(int AUserIdNumber, int APK_Department);
    // Removes every link of the user on AXState; a number not above 0 removes
    // nothing. Always True.
    static bool DeleteForPersonel(TDbState* AXState, int AUserIdNumber);
};

} // namespace vendrix
