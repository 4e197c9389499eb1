#pragma once
// Which module of the suite this program is: the till.

#include "core/SystemCL.h"

namespace vendrix {

class TCurrentModuleCL {
public:
    static constexpr TProgramPart ProgramPart() { return ppVendrix; }
};

} // namespace vendrix
