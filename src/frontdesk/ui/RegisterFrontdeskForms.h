#pragma once

namespace vendrix {

// The front desk's windows: the allocation options dialog, registered and
// installed for the allocation wrappers.
void RegisterFrontdeskForms();

} // namespace vendrix
