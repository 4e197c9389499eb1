#pragma once

namespace vendrix {

// Registers what the settings area contributes to the running program: the
// database function GetHotelSetupKeyValue. Called by the program's start-up and by
// the test fixtures before any connection opens; calling it again changes nothing.

void RegisterSettings();

} // namespace vendrix
