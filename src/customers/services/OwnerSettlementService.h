#pragma once
// What the customer register asks the room area: the rooms with their owner
// settlement (which customer owns a room in which hotel, and on what terms).

#include "core/ServicePoint.h"

#include <QString>
#include <vector>

namespace vendrix {

class TDbState;

struct TOwnerSettlementRoom {
    int RoomNumber = 0;
    int CustomerNumber = 0; // the owner; 0 when the room has none
    int HotelNumber = 0;
    int OwnerSettlementType = 0;
    double OwnerSettlementPercent = 0;
    int Number = 0; // the room number shown
};

class IOwnerSettlementService {
public:
    virtual ~IOwnerSettlementService() = default;
    // The rooms (only those with an owner when AOnlyWithOwner), restricted to the
    // comma lists of room and hotel numbers when they are not empty.
    virtual std::vector<TOwnerSettlementRoom> SelectOwnerSettlement(bool AOnlyWithOwner, const QString& ARoomNumbers,
                                                                    const QString& AHotelNumbers) = 0;
    // Writes the owner, settlement type and percent of the rooms given in aState
    // (an owner of 0 clears the room's owner). Never commits.
    virtual void SaveOwnerSettlement(TDbState* AState, const std::vector<TOwnerSettlementRoom>& ARooms) = 0;
};

class TNoOwnerSettlementService : public IOwnerSettlementService {
public:
    static constexpr const char* kServiceName = "customers: owner-settlement rooms";
    static constexpr const char* kServiceOwner = "rooms";
    std::vector<TOwnerSettlementRoom> SelectOwnerSettlement(bool, const QString&, const QString&) override
    {
        return {};
    }
    // Without the room area a change of owners would be lost: refused.
    void SaveOwnerSettlement(TDbState*, const std::vector<TOwnerSettlementRoom>&) override;
};

using TOwnerSettlementService = TServiceInterface<IOwnerSettlementService, TNoOwnerSettlementService>;

} // namespace vendrix
