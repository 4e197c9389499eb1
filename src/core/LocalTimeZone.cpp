#include "core/LocalTimeZone.h"

#include <QtGlobal>

#include <ctime>

namespace vendrix {

void ReadLocalTimeZoneOnce()
{
    // A zone the user chose stays; ":/etc/localtime" names the file the C
    // library reads when TZ is unset, and Qt takes it for the system zone too.
    if (!qEnvironmentVariableIsEmpty("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");
    ::tzset();
}

} // namespace vendrix
