#pragma once

namespace vendrix {

// What the devices area registers: the workstation's card terminal library, the
// external PMS client, the key card reader and the card authorisations behind the
// room interfaces.
void RegisterDevices();

} // namespace vendrix
