#pragma once

namespace vendrix {

// Each test program's Register<Area>() calls for the area under test and every
// area below it, lowest rank first, as the program's main makes them. The build
// generates the definition per test program (vendrix_test_registration); the
// test mains call it once, before any test runs.

void RegisterAreasUnderTest();

} // namespace vendrix
