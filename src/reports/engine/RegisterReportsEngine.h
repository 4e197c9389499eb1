#pragma once

namespace vendrix {

// The functions layouts call by name, and the printer trays of the output rules.
void RegisterReportsEngine();

} // namespace vendrix
