#pragma once
// What the check-out, early check-out and energy charge of the folio client
// controller ask of other areas, each point filled by the area that owns it: the
// room's power meter form (the devices area's; until it installs its own, there is
// none; the early check-out's statistics lead goes through the folio manager's
// early pay-out point, which the statistics fill), the relation
// manager told of a check-out (the customer lookups'; until then none is told),
// and the reservation follow-ups with the status a deposit payment asks for (the
// follow-ups area's), and whether a reservation books a hall of a resource type
// (the halls'; a pre-charge of a bowling booking runs unseen).

#include "core/ServicePoint.h"
#include "types/ChosenType.h"
#include "types/HallTypeResourceType.h"

#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

// What the relation manager is told of a check-out (a table folio's, a room guest's).
struct TRelationManagerRequest {
    bool RelationManagerEnable = false;
    bool KVBRelationManagerEnable = false;
    // Whose address is sent for each kind of stay.
    TChosenType RelationManagerAddressInfoRoom = ctGuest;
    TChosenType RelationManagerAddressInfoHall = ctGuest;
    TChosenType RelationManagerAddressInfoTable = ctGuest;
    bool RelationManagerSendRoomInfo = false;
    bool RelationManagerSendHallInfo = false;
    bool RelationManagerSendTableInfo = false;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int HotelCustomerNumber = 0;
};

// The hotel's relation manager settings as one request (the two enables, the
// three send switches and the three address kinds), for every creator alike;
// the caller adds the guest.
TRelationManagerRequest RelationManagerSettingsOf(int AHotelCustomerNumber);

// The readings entered on the power meter form.
struct TPowerMeterReading {
    double ArrivalReading = 0;
    double DepartureReading = 0;
    int PowerChargeWare = 0;
    double UnitPrice = 0;
};

class IClientCheckoutServices {
public:
    virtual ~IClientCheckoutServices() = default;
    // The power meter form for the room, shown modally; true when OK was chosen.
    virtual bool ShowPowerMeter(int /*ARoomNumber*/, TPowerMeterReading& /*AReading*/) { return false; }
};

class TNoClientCheckoutServices : public IClientCheckoutServices {
public:
    static constexpr const char* kServiceName = "folio/client: power meter form";
    static constexpr const char* kServiceOwner = "devices";
};

using TClientCheckoutServices = TServiceInterface<IClientCheckoutServices, TNoClientCheckoutServices>;

// The relation manager's export of a checked-out guest or table.
class IRelationManagerExport {
public:
    virtual ~IRelationManagerExport() = default;
    // Queues the export on the relation manager's worker; returns at once.
    virtual void StartRelationManager(const TRelationManagerRequest& /*ARequest*/) {}
};

class TNoRelationManagerExport : public IRelationManagerExport {
public:
    static constexpr const char* kServiceName = "folio/client: relation manager export";
    static constexpr const char* kServiceOwner = "customers/lookup";
};

using TRelationManagerExport = TServiceInterface<IRelationManagerExport, TNoRelationManagerExport>;

// The reservation follow-ups of the check-out, the early check-out, a table's
// check-in and a paid deposit.
class IClientReservationFollowUps {
public:
    virtual ~IClientReservationFollowUps() = default;
    // The reservation status the deposit follow-up asks for once paid; -1: none.
    virtual int ChangeToStatusOnPayment(int /*ADepositFollowupNumber*/) { return -1; }
    // A follow-up of the reservation guest on AState; true when it was written.
    virtual bool CreateReservationFollowUp(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/,
                                           int /*AReservationAction*/, const QString& /*ANote*/, int /*AType*/,
                                           int /*ASubType*/, int /*ASubType2*/)
    {
        return true;
    }
};

class TNoClientReservationFollowUps : public IClientReservationFollowUps {
public:
    static constexpr const char* kServiceName = "folio/client: reservation follow-ups";
    static constexpr const char* kServiceOwner = "customers/followup";
};

using TClientReservationFollowUps = TServiceInterface<IClientReservationFollowUps, TNoClientReservationFollowUps>;

struct TClientHallBookings {
    // Whether the reservation has a hall line of that resource type.
    static inline TServicePoint<std::function<bool(int AReferenceNumber, THallTypeResourceType AResourceType)>>
        AnyWithResourceType{"folio/client: hall lines of a resource type", "conference",
                            [](int, THallTypeResourceType) { return false; }};
};

} // namespace vendrix
