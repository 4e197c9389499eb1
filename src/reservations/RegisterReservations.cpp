/*
 * Connects the reservations area to the shared registries and services of the program.
 * RegisterReservations hands over adapters, SQL functions and procedures one after another, and
 * most of the work lies in the registering functions of the included headers. The two local
 * functions are not run here: they are passed on as named migration steps, work on the state they
 * are given and report through the progress callback when they changed something.
 */
#include "reservations/RegisterReservations.h"

#include "reservations/LockedReservationFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationKL.h"
#include "reservations/ReservationServices.h"
#include "reservations/procedures/CancellationFeeCharge.h"
#include "reservations/procedures/CopyReservation.h"
#include "reservations/procedures/DeleteOldReservations.h"
#include "reservations/procedures/GetRooms.h"
#include "reservations/procedures/LockedReservationCleanUp.h"
#include "reservations/procedures/ReservationFunctions.h"
#include "reservations/procedures/ReservationPriceProcedures.h"
#include "reservations/procedures/RecalculateResPrices.h"
#include "reservations/procedures/MISBookedFigures.h"
#include "reservations/procedures/PostDays.h"
#include "reservations/procedures/ReservationStays.h"
#include "reservations/procedures/RoomMarkers.h"
#include "reservations/procedures/RoomOrder.h"
#include "reservations/procedures/SegmentProcedures.h"
#include "reservations/roomlines/RoomLineServices.h"
#include "reservations/procedures/InvoiceViewFunctions.h"
#include "reservations/selections/InvoiceViewReservationsFX.h"
#include "reservations/procedures/LongStayReservations.h"
#include "reservations/procedures/MarkerLines.h"
#include "reservations/procedures/FullNote.h"
#include "reservations/procedures/ReservationMoment.h"
#include "reservations/procedures/PartnerExports.h"
#include "reservations/procedures/ReportFunctions.h"
#include "schema/DatabaseSchema.h"

#include <memory>

namespace vendrix {

namespace {

void ClearStoredCardCodes(TDbState& AState, const TSchemaProgress& AProgress)
{
    // Codes already null and numbers already enciphered are passed over, so running the step again
    // on a finished table changes nothing and reports nothing.
    const int changed = TReservationFX::ClearStoredCardCodes(&AState);
    // The callback is optional, so it is tested before it is called; the rows are changed whether
    // or not it is given.
    if (changed > 0 && AProgress)
        AProgress(QStringLiteral("Cleared the card codes and enciphered the card numbers of %1 reservation rows")
                      .arg(changed));
}

void WriteRoomMarkerRows(TDbState& AState, const TSchemaProgress& AProgress)
{
    const int written = EnsureMarkerRows(AState);
    if (written > 0 && AProgress)
        AProgress(QStringLiteral("Wrote the reservation rows of %1 room markers").arg(written));
}

} // namespace

void RegisterReservations()
{
    // A static local is initialised on the first call only, so calling RegisterReservations again
    // adds no second TReservationRAH to the shared list. The registrations below have no such
    // guard here and run on each call.
    static const bool handlersAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TReservationRAH>());
        return true;
    }();
    // The variable exists for the side effect of its initialiser; this keeps the compiler from
    // warning that it is unused.
    Q_UNUSED(handlersAdded);
    TDatabaseSchema::SetMigrationStep(QStringLiteral("RESERVATION_CARD_CODES"), &ClearStoredCardCodes);
    TDatabaseSchema::SetMigrationStep(QStringLiteral("ROOM_MARKER_ROWS"), &WriteRoomMarkerRows);
    RegisterGetRooms();
    TRoomLookups::SetStayRooms(std::make_shared<TStayRoomsFX>());
    TReservationHeadService::Install(std::make_shared<TReservationHeadsFX>());
    TBookingHotels::Install(std::make_shared<TReservationBookingHotelsFX>());
    // The installed object carries one TReservationLocks scope for the locks it takes, so a lock
    // left in it is let go at the latest when the object is destroyed.
    TReservationLockService::Install(std::make_shared<TReservationLockOfFolio>());
    RegisterLockedReservationCleanUp();
    RegisterReservationStays();
    RegisterPostDays();
    InstallMISBookedFigures();
    RegisterRoomMarkers();
    RegisterRoomOrder();
    RegisterDeleteOldReservations();
    // The functions come as a list, so one added to ReservationFunctions is registered without a
    // change here.
    for (const TSqlFunction& function : ReservationFunctions())
        TSqlFunctionRegistry::Register(function);
    for (const TSqlFunction& function : InvoiceViewFunctions())
        TSqlFunctionRegistry::Register(function);
    InstallInvoiceViewReservations();
    RegisterLongStayReservations();
    RegisterPartnerExports();
    TSqlFunctionRegistry::Register(FullNoteFunction());
    TSqlFunctionRegistry::Register(ReservationMomentFunction());
    TSqlFunctionRegistry::Register(GetFolioBalanceByReferenceFunction());
    RegisterReservationPriceProcedures();
    RegisterRecalculateResPrices();
    RegisterCancellationFeeCharge();
    RegisterCopyReservationProcedures();
    InstallReservationServices();
    RegisterReservationProcedures();
    RegisterDepositumDiffProcedure();
}

} // namespace vendrix
