#include "conference/RegisterConference.h"

#include "conference/halls/ConferenceHallBookings.h"
#include "conference/procedures/HallLineProcedures.h"
#include "conference/procedures/HallProcedures.h"
#include "conference/procedures/ScheduleProcedures.h"

namespace vendrix {

void RegisterConference()
{
    RegisterHallProcedures();
    RegisterHallLineProcedures();
    RegisterScheduleProcedures();
    THallBookings::Install(std::make_shared<TConferenceHallBookings>());
}

} // namespace vendrix
