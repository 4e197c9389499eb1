/*
 * Connects the conference code to the rest of the program through one function, which fills
 * registries and service points and computes nothing itself. Stored procedures and SQL functions
 * go into their registries, and the creation of database objects is attached to named migration
 * steps. The reservation and hall code receives functions and objects to call, so that it reaches
 * arrangement lines and hall bookings through those points.
 */
#include "conference/RegisterConference.h"

#include "conference/arrangements/ArrangementBookingsSource.h"
#include "conference/arrangements/ArrangementLines.h"
#include "conference/halls/CardInstructorHallsService.h"
#include "conference/halls/ConferenceHallBookings.h"
#include "conference/halls/HallMX.h"
#include "conference/procedures/ArrangementDeletionProcedures.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ReservationArrangementLines.h"
#include "reservations/model/ReservationPerson.h"
#include "conference/procedures/ArrangementCopyProcedures.h"
#include "conference/procedures/ArrangementGenerationProcedures.h"
#include "conference/procedures/ArrangementObjects.h"
#include "conference/procedures/ArrangementPlanProcedures.h"
#include "conference/procedures/ArrangementProcedures.h"
#include "conference/procedures/CourseFunctions.h"
#include "conference/procedures/GetHalls.h"
#include "conference/procedures/HallLineProcedures.h"
#include "conference/procedures/HallProcedures.h"
#include "conference/procedures/HallReportProcedures.h"
#include "conference/procedures/PacketProcedures.h"
#include "conference/procedures/RecurrenceProcedures.h"
#include "conference/procedures/ScheduleProcedures.h"
#include "data/SqlFunctions.h"
#include "folio/client/CheckoutServices.h"
#include "reservations/ReservationFX.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

// Has to run before anything that looks up these procedures, functions or service points, since
// they get their conference entries here.
void RegisterConference()
{
    RegisterHallProcedures();
    RegisterHallReportProcedures();
    RegisterHallLineProcedures();
    RegisterScheduleProcedures();
    RegisterArrangementProcedures();
    RegisterPacketProcedures();
    RegisterArrangementGenerationProcedures();
    RegisterArrangementDeletionProcedures();
    RegisterRecurrenceProcedures();
    RegisterGetHalls();
    TSqlFunctionRegistry::Register(GetPacketNumberHotelsStrFunction());
    TSqlFunctionRegistry::Register(GetArrPaxFunction());
    TSqlFunctionRegistry::Register(GetArrangementLineDepartmentStrFunction());
    TSqlFunctionRegistry::Register(GetGuestInstructorRolesFunction());
    // The lambda is only stored here under the migration's name; the objects are created when that
    // step is run, with the state handed to it then.
    TDatabaseSchema::SetMigrationStep(QString::fromLatin1(kArrangementViewsMigration),
                                      [](TDbState& state, const TSchemaProgress&) { CreateArrangementObjects(state); });
    TSqlFunctionRegistry::Register(GetRecurringPatternGetWareRuleValueFunction());
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kRecurrenceFunctionsMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateRecurrenceFunctions(state); });
    // The service point shares ownership of the object, so it outlives this function.
    THallBookings::Install(std::make_shared<TConferenceHallBookings>());
    // A plain function pointer is enough here, as the hall check needs no object of its own.
    TClientHallBookings::AnyWithResourceType.Install(&THallMX::AnyWithResourceType);
    InstallArrangementBookings();
    RegisterArrangementCopyProcedures();
    RegisterArrangementPlanProcedures();
    TSqlFunctionRegistry::Register(ArrangementLineWithinPeriodFunction());
    TSqlFunctionRegistry::Register(GetArrangementLineTextFunction());
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kArrangementLineFunctionsMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateArrangementLineFunctions(state); });
    TReservationExtras::ArrangementExtras.Install([](int AReferenceNumber, int AGuestNumber) {
        return TArrangementLineFX::ExtrasCalculate(AReferenceNumber, AGuestNumber);
    });
    TReservationArrangements::Install(std::make_shared<TReservationArrangementLines>());
    // Makes the arrangement lines of one guest of a reservation for the person model, which sees
    // them only as a TBaseReservation.
    TReservationPerson::ArrangementLinesMaker.Install([](TDbState* AState, int AReferenceNumber, int AGuestNumber) {
        auto lines = std::make_unique<TArrangementLines>(AState);
        // Both numbers are set before Open, because they tell which guest's lines are to be
        // loaded.
        lines->ReferenceNumber = AReferenceNumber;
        lines->GuestNumber = AGuestNumber;
        lines->Open();
        // The move turns the pointer into one to the base class and passes ownership to the
        // caller, who receives the lines already opened.
        return std::unique_ptr<TBaseReservation>(std::move(lines));
    });
    InstallCardInstructorHalls();
}

} // namespace vendrix
