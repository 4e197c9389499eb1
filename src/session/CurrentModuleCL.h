#pragma once
// Which module of the suite this program is: the till.

#include "core/SystemCL.h"

class TCurrentModuleCL {
public:
    static constexpr TProgramPart ProgramPart() { return ppVendrix; }
};
