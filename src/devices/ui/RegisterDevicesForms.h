#pragma once

namespace vendrix {

// The power meter form, registered and behind the folio's check-out
// ("folio/client: power meter form").
void RegisterDevicesForms();

} // namespace vendrix
