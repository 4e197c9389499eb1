#pragma once
// What the check-out, early check-out and energy charge of the folio client
// controller ask of areas not built yet: the relation manager told of a closed
// table, the reservation follow-ups and the status a deposit payment asks for,
// the statistics of early check-outs and the room's power meter form. Until those
// areas install theirs, no relation manager is told, a deposit asks for no status,
// follow-ups and statistics are not kept and no power meter form is there.

#include "core/ServicePoint.h"

#include <QString>

namespace vendrix {

class TDbState;

// What the relation manager is told of a table folio's check-out.
struct TRelationManagerRequest {
    bool RelationManagerEnable = false;
    bool KVBRelationManagerEnable = false;
    QString RelationManagerAddressInfoTable;
    bool RelationManagerSendRoomInfo = false;
    bool RelationManagerSendHallInfo = false;
    bool RelationManagerSendTableInfo = false;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int HotelCustomerNumber = 0;
};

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
    // Starts the relation manager's own thread, which frees itself.
    virtual void StartRelationManager(const TRelationManagerRequest& /*ARequest*/) {}
    // The reservation status the deposit follow-up asks for once paid; -1: none.
    virtual int ChangeToStatusOnPayment(int /*ADepositFollowupNumber*/) { return -1; }
    // A follow-up of the reservation guest on AState; true when it was written.
    virtual bool CreateReservationFollowUp(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/,
                                           int /*AReservationAction*/, const QString& /*ANote*/, int /*AType*/,
                                           int /*ASubType*/, int /*ASubType2*/)
    {
        return true;
    }
    // The early check-out's statistics row on AState; true when it was written.
    virtual bool WriteEarlyCheckoutStatistic(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/,
                                             int /*ARooms*/, int /*APax*/)
    {
        return true;
    }
    // The power meter form for the room, shown modally; true when OK was chosen.
    virtual bool ShowPowerMeter(int /*ARoomNumber*/, TPowerMeterReading& /*AReading*/) { return false; }
};

class TNoClientCheckoutServices : public IClientCheckoutServices {
public:
    static constexpr const char* kServiceName = "folio/client: check-out services";
    static constexpr const char* kServiceOwner = "frontdesk";
};

using TClientCheckoutServices = TServiceInterface<IClientCheckoutServices, TNoClientCheckoutServices>;

} // namespace vendrix
