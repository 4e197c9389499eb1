#pragma once

namespace vendrix {

// The halls' windows in the form registry: none yet.

void RegisterConferenceForms();

} // namespace vendrix
