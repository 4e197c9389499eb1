#pragma once
// The controller of the project-code lookups: the list dialog's rows with the
// period filter, saved one row at a time.

#include "data/framework/BaseXX.h"

namespace vendrix {

class TProjectCodesMX;

class TProjectCodesXX : public TImplementedFilterBaseXX {
public:
    TProjectCodesXX();
    QString ClassName() const override { return QStringLiteral("TProjectCodesXX"); }
    TProjectCodesMX* MX() const;
};

} // namespace vendrix
