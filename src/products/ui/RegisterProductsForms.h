#pragma once

namespace vendrix {

// Registers the colour frame (opened by code, by the windows that embed it).
void RegisterProductsForms();

} // namespace vendrix
