#pragma once
// The range error of pools: capacity and reservation clashes.

#include "core/OrvantaException.h"

// The platform's range error, raised by pools for capacity and reservation clashes.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};
