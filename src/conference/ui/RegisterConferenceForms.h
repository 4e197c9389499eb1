#pragma once

namespace vendrix {

// The halls' windows in the form registry: the hall picker TformSelectConfRoom,
// opened by the code that needs a hall (every hall of every hotel unless the
// caller sets its properties).

void RegisterConferenceForms();

} // namespace vendrix
