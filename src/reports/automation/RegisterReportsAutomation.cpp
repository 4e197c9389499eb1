#include "reports/automation/RegisterReportsAutomation.h"

namespace vendrix {

void RegisterReportsAutomation()
{
    // The store runs on the tables alone; the windows register in ui/.
}

} // namespace vendrix
