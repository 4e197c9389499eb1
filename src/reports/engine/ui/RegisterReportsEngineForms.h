#pragma once

namespace vendrix {

// The report engine's windows: the print preview, registered as a form and
// installed as the engine's preview window.
void RegisterReportsEngineForms();

} // namespace vendrix
