#include "conference/ui/RegisterConferenceForms.h"

namespace vendrix {

void RegisterConferenceForms() {}

} // namespace vendrix
