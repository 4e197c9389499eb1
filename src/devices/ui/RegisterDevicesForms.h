#pragma once

namespace vendrix {

// The device windows in the form registry, and the swipe cards the folio windows
// list.
void RegisterDevicesForms();

} // namespace vendrix
