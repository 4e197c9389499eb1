#pragma once
// The range error of pools: capacity and reservation clashes.

#include "core/OrvantaException.h"

namespace vendrix {

// The platform's range error, raised by pools for capacity and reservation clashes.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

} // namespace vendrix
