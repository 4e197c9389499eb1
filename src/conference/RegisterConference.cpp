#include "conference/RegisterConference.h"

namespace vendrix {

void RegisterConference() {}

} // namespace vendrix
