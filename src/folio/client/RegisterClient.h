#pragma once

namespace vendrix {

// Installs the folio client controller's service points.
void RegisterClient();

} // namespace vendrix
