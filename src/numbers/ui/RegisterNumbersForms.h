#pragma once

namespace vendrix {

// Registers the number-series forms in the form registry. Calling it again
// changes nothing.

void RegisterNumbersForms();

} // namespace vendrix
