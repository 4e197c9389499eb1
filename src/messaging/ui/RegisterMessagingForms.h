#pragma once

namespace vendrix {

// The SMS windows in the form registry.
void RegisterMessagingForms();

} // namespace vendrix
