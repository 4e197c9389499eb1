#pragma once
// The bill layouts (BILLTYPES): how a folio's lines are grouped and sorted on its
// bill. One shared query per process, opened on every layout at its first use and
// not reopened after: layouts added later show after a restart.

#include "schema/fx/BaseBILLTYPESFX.h"

namespace vendrix {

class TReceiptLayoutFX : public TBaseBILLTYPESFX {
public:
    explicit TReceiptLayoutFX(TDbState* AState = nullptr,
                              const QString& AClassName = QStringLiteral("TReceiptLayoutFX"));

    // The process-wide instance; callers read it and never free it.
    static TReceiptLayoutFX& Shared();
    // Moves to the layout; false, staying put, when there is none.
    bool FindById(int AValue);
};

} // namespace vendrix
