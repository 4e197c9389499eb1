#include "conference/RegisterConference.h"

#include "conference/arrangements/ArrangementBookingsSource.h"
#include "conference/halls/ConferenceHallBookings.h"
#include "conference/procedures/ArrangementDeletionProcedures.h"
#include "conference/procedures/ArrangementObjects.h"
#include "conference/procedures/ArrangementProcedures.h"
#include "conference/procedures/CourseFunctions.h"
#include "conference/procedures/HallLineProcedures.h"
#include "conference/procedures/HallProcedures.h"
#include "conference/procedures/HallReportProcedures.h"
#include "conference/procedures/RecurrenceProcedures.h"
#include "conference/procedures/ScheduleProcedures.h"
#include "data/SqlFunctions.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

void RegisterConference()
{
    RegisterHallProcedures();
    RegisterHallReportProcedures();
    RegisterHallLineProcedures();
    RegisterScheduleProcedures();
    RegisterArrangementProcedures();
    RegisterArrangementDeletionProcedures();
    RegisterRecurrenceProcedures();
    TSqlFunctionRegistry::Register(GetArrPaxFunction());
    TSqlFunctionRegistry::Register(GetArrangementLineDepartmentStrFunction());
    TSqlFunctionRegistry::Register(GetGuestInstructorRolesFunction());
    TDatabaseSchema::SetMigrationStep(QString::fromLatin1(kArrangementViewsMigration),
                                      [](TDbState& state, const TSchemaProgress&) { CreateArrangementObjects(state); });
    TSqlFunctionRegistry::Register(GetRecurringPatternGetWareRuleValueFunction());
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kRecurrenceFunctionsMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateRecurrenceFunctions(state); });
    THallBookings::Install(std::make_shared<TConferenceHallBookings>());
    InstallArrangementBookings();
}

} // namespace vendrix
