#pragma once

namespace vendrix {

// The reservation search window: in the form registry, and as the folio host's
// reservation search (made, recognised, set up, a room validated and searched).
void RegisterSearchForms();

} // namespace vendrix
