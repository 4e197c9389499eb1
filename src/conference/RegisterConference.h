#pragma once

namespace vendrix {

// What the halls register: nothing the rest of the program looks up by name yet.

void RegisterConference();

} // namespace vendrix
