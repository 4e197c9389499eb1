#pragma once
// A place where the fault campaign stops the program as a power cut or a kill
// would: when VENDRIX_FAULT_POINT names the point, the process kills itself
// there (SIGKILL), so no destructor, roll-back or commit runs after it. Without
// the variable a point costs one comparison of a string read once.

namespace vendrix {

void FaultPoint(const char* AName);

} // namespace vendrix
