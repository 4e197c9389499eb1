#pragma once

namespace vendrix {

// Registers the forms and dialogs of wares, ware groups and departments in the form
// registry. Calling it again changes nothing.

void RegisterWaresForms();

} // namespace vendrix
