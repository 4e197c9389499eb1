#pragma once
// Printf-style formatting of texts with the format codes the system's message
// texts use: %s %d %u %x %f %g %e %n %m %%, with optional index ("%0:s"),
// left alignment ("-"), width and precision ("%5.2f", "%.3d"). Numbers are written
// in the invariant form ("." decimals); %n and %m add "," thousands separators.
// A format that does not fit its arguments raises EFormatError.

#include "core/OrvantaException.h"

#include <QString>
#include <QVariantList>

namespace vendrix {

class EFormatError : public Exception {
public:
    using Exception::Exception;
};

QString FormatText(const QString& AFormat, const QVariantList& AArgs);

} // namespace vendrix
