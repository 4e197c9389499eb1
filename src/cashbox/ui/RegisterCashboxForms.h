#pragma once

namespace vendrix {

// The cash box area's windows in the form registry: the cash desk choice dialog.

void RegisterCashboxForms();

} // namespace vendrix
