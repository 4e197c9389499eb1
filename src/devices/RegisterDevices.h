#pragma once

namespace vendrix {

// What the devices area registers: the workstation's card terminal library, the
// external PMS client, the key card reader and the card authorisations behind the
// room interfaces; the card register's templates, the gift certificates' card
// insert, the reservation search's card locator and the SQL function the card
// lists use.
void RegisterDevices();

} // namespace vendrix
