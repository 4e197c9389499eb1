#pragma once
// What the channel area answers the rooms and products areas: a hotel's
// rate-level sales channels and the days a channel has closed for the hotel as a
// whole (OTAGetRestrictionInfoForChannel: a closing restriction on every level
// link of the channel), and which rate products still have rooms allocated for
// a stay (RateLevelGetAllocation with the nights' sold rooms).

#include "products/ProductMX.h"
#include "rooms/availability/AvailabilityServices.h"

namespace vendrix {

class TChannelSalesChannels : public ISalesChannelService {
public:
    int CountMaxAvailableChannelsPerHotel() override;
    // One element per channel and account of its requestor; a channel fed by
    // inventory messages has 128 added to its type and the requestor's name.
    QList<TSalesChannel> AvailableChannels(int AHotelCustomerNumber) override;
    QList<QDate> ClosedDates(int AHotelNumber, int ARateLevelChannelId, const QDate& AStartDate,
                             const QDate& AEndDate) override;
};

class TChannelRateLevelAllocation : public IRateLevelAllocation {
public:
    // Whether any rate-level channel exists.
    bool AnyChannel() override;
    // A product whose level has no allocation on the stay's nights keeps its
    // place; one with an allocation needs ANumberOfRooms left on each of them.
    QSet<int> ProductsWithAllocation(int AHotelNumber, const QDate& AArrival, const QDate& ADeparture,
                                     const QDateTime& ABookingDate, int ARoomTypeNumber, const QList<int>& AProducts,
                                     int ANumberOfRooms) override;
};

} // namespace vendrix
