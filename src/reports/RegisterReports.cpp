#include "reports/RegisterReports.h"

#include "reports/ReportFormRegistry.h"

namespace vendrix {

void RegisterReports()
{
    // The report windows register their types as they come (the report forms'
    // areas); the frame itself runs no report of its own.
}

} // namespace vendrix
