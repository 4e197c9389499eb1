#include "folio/client/RegisterClient.h"

namespace vendrix {

void RegisterClient() {}

} // namespace vendrix
