#include "conference/RegisterConference.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ReservationArrangementLines.h"
#include "conference/halls/ConferenceHallBookings.h"
#include "conference/procedures/ArrangementCopyProcedures.h"
#include "conference/procedures/ArrangementObjects.h"
#include "conference/procedures/ArrangementPlanProcedures.h"
#include "conference/procedures/ArrangementProcedures.h"
#include "conference/procedures/HallLineProcedures.h"
#include "conference/procedures/HallProcedures.h"
#include "conference/procedures/ScheduleProcedures.h"
#include "data/SqlFunctions.h"
#include "reservations/ReservationFX.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

void RegisterConference()
{
    RegisterHallProcedures();
    RegisterHallLineProcedures();
    RegisterScheduleProcedures();
    RegisterArrangementProcedures();
    RegisterArrangementCopyProcedures();
    RegisterArrangementPlanProcedures();
    TSqlFunctionRegistry::Register(GetArrPaxFunction());
    TSqlFunctionRegistry::Register(GetArrangementLineDepartmentStrFunction());
    TSqlFunctionRegistry::Register(ArrangementLineWithinPeriodFunction());
    TSqlFunctionRegistry::Register(GetArrangementLineTextFunction());
    TDatabaseSchema::SetMigrationStep(QString::fromLatin1(kArrangementViewsMigration),
                                      [](TDbState& state, const TSchemaProgress&) { CreateArrangementObjects(state); });
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kArrangementLineFunctionsMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateArrangementLineFunctions(state); });
    THallBookings::Install(std::make_shared<TConferenceHallBookings>());
    TReservationExtras::ArrangementExtras.Install([](int AReferenceNumber, int AGuestNumber) {
        return TArrangementLineFX::ExtrasCalculate(AReferenceNumber, AGuestNumber);
    });
    TReservationArrangements::Install(std::make_shared<TReservationArrangementLines>());
}

} // namespace vendrix
