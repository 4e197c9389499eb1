#include "conference/RegisterConference.h"

#include "conference/procedures/HallProcedures.h"

namespace vendrix {

void RegisterConference()
{
    RegisterHallProcedures();
}

} // namespace vendrix
