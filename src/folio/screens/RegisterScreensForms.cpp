#include "folio/screens/RegisterScreensForms.h"

namespace vendrix {

void RegisterScreensForms() {}

} // namespace vendrix
