#pragma once

namespace vendrix {

// The program's composition root, generated at configuration from the libraries of
// src/CMakeLists.txt (vendrix_composition_root): every area's Register<Area>() and
// every Register<Area>Forms(), lowest rank first, so a new area is registered by
// its line in the rank list. Calling either again changes nothing.

// The stored procedures, SQL functions, readers, prompters and hooks of every area.
void RegisterProgramAreas();
// Every window class of the program in the form registry, with its menu place.
void RegisterProgramForms();

} // namespace vendrix
