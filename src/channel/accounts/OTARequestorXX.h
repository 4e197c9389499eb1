#pragma once
// The controller of the requestor pick-list: the list dialog's rows, each added
// or changed requestor saved at once in a short unit of work of its own.

#include "data/framework/BaseXX.h"

namespace vendrix {

class TOTARequestorMX;

class TOTARequestorXX : public TImplementedBaseXX {
public:
    TOTARequestorXX();
    QString ClassName() const override { return QStringLiteral("TOTARequestorXX"); }
    TOTARequestorMX* MX() const;
};

} // namespace vendrix
