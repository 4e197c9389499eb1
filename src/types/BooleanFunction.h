#pragma once

// The way criteria and list members combine lives with the text helpers, so that
// the search-criteria base of the business framework shares it.
#include "core/BooleanFunction.h"
