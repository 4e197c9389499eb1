#pragma once
// The manager of the requestor list: the rows of the requestor pick-list and its
// dialogs, by company name. It adds no rule to the base's: a requestor's code
// may be one of the known codes or any other text.

#include "data/framework/BaseMX.h"

namespace vendrix {

class TOTARequestorFX;

class TOTARequestorMX : public TImplementedBaseMX {
public:
    explicit TOTARequestorMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TOTARequestorMX"); }

    TOTARequestorFX* MasterFX() const;

protected:
    TExtQueryClass GetMasterFXClass() override;
};

} // namespace vendrix
