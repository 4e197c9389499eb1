/*
 * Connects the room code with the registries and services through which it is called. Three small
 * adapters implement interfaces by forwarding to TRoomFX, and RegisterRooms installs them together
 * with the resource handlers, SQL functions, stored procedures and one migration step. Only the
 * adding of the handlers is guarded against a repeated call; the other registrations run each
 * time.
 */
#include "rooms/RegisterRooms.h"

#include "customers/CustomerFX.h"
#include "folio/manager/BookingHotelsFX.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomKL.h"
#include "rooms/allotments/AllotmentKL.h"
#include "rooms/procedures/AllotmentBookedRooms.h"
#include "rooms/procedures/AllotmentProcedures.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/procedures/PlanProcedures.h"
#include "rooms/procedures/RoomFunctions.h"
#include "rooms/procedures/RoomNightCounts.h"
#include "schema/DatabaseSchema.h"
#include "wares/RoomLookups.h"

#include <memory>

namespace vendrix {

namespace {

class TRoomNumbers final : public IRoomNumbers {
public:
    int GetRoomNumberFromRoomID(int ARoomId) override { return TRoomFX::GetRoomNumberFromRoomID(ARoomId); }
};

// The owners of the rooms for the customer register.
class TRoomOwners final : public IOwnerSettlementService {
public:
    std::vector<TOwnerSettlementRoom> SelectOwnerSettlement(bool AOnlyWithOwner, const QString& ARoomNumbers,
                                                            const QString& AHotelNumbers) override
    {
        return TRoomFX::SelectOwnerSettlement(AOnlyWithOwner, ARoomNumbers, AHotelNumbers);
    }
    void SaveOwnerSettlement(TDbState* AState, const std::vector<TOwnerSettlementRoom>& ARooms) override
    {
        TRoomFX::SaveOwnerSettlement(AState, ARooms);
    }
};

// The hotel of a room for the posting call; reservations are still read as the
// folio manager reads them.
class TRoomHotels final : public TCatalogueBookingHotels {
public:
    // The result is the customer number that belongs to the room's hotel, not the hotel number. A
    // room in hotel 3 whose customer is 120 gives 120. It is 0 when the room has no hotel or the
    // hotel has no customer, and the customer is not looked up in the first case.
    int RoomHotel(int ARoomNumber) override
    {
        const int hotel = TRoomFX::GetHotelNumber(ARoomNumber);
        int customer = 0;
        return hotel > 0 && TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer) ? customer : 0;
    }
};

} // namespace

void RegisterRooms()
{
    // The initialiser of a local static runs once per process, so a second call does not add the
    // two handlers to the shared list again. The value true only gives the static something to
    // hold.
    static const bool handlersAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TRoomRAH>());
        TRessourceHandlerList::Shared().Add(std::make_unique<TAllotmentRAH>());
        return true;
    }();
    Q_UNUSED(handlersAdded);
    TSqlFunctionRegistry::Register(GetCurrentCountFunction());
    TSqlFunctionRegistry::Register(GetLeadDaysFunction());
    RegisterAllotmentProcedures();
    // The adapters hold no data and no pointer to them is kept here, so their lifetime rests with
    // the shared pointers handed over.
    TRoomLookups::SetRoomNumbers(std::make_shared<TRoomNumbers>());
    TOwnerSettlementService::Install(std::make_shared<TRoomOwners>());
    TBookingHotels::Install(std::make_shared<TRoomHotels>());
    RegisterAvailabilityProcedures();
    RegisterRoomProcedures();
    RegisterPlanProcedures();
    // This only stores the step. TRoomNightCounts::Install runs when the step is called, on the
    // state passed in at that time, and reports no progress through the second argument.
    TDatabaseSchema::SetMigrationStep(
        QStringLiteral("ROOM_NIGHT_COUNTS"),
        [](TDbState& AState, const TSchemaProgress&) { TRoomNightCounts::Install(AState); });
}

} // namespace vendrix
