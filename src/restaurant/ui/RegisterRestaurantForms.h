#pragma once

namespace vendrix {

// The restaurant's windows: the tables overview, registered by name and handed to
// the folio client's host as its table overview.
void RegisterRestaurantForms();

} // namespace vendrix
