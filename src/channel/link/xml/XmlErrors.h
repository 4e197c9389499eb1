#pragma once
// The exceptions of the XML message framework: EXML for the framework's own
// refusals (a document of the wrong kind, not well-formed, no Body), EXMLError
// for errors and warnings reported to end a run with an exception.

#include "core/OrvantaException.h"

namespace vendrix {

class EXML : public Exception {
public:
    using Exception::Exception;
};

class EXMLError : public EXML {
public:
    using EXML::EXML;
};

} // namespace vendrix
