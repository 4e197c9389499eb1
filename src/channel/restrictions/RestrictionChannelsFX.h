#pragma once
// The questions about rate-level channels that the restriction manager, its
// window and the availability's channel points ask: the levels of a requestor's
// channels or of one channel, the level links of a level, the set-up grid of a
// channel, the channels and the restrictions a channel offers, and a hotel's
// sales channels.

#include "channel/restrictions/RateLevelRestrictionMX.h"
#include "rooms/availability/AvailabilityServices.h"

namespace vendrix {

class TDbState;

// A rate level and the channel through which it is sold.
struct TLevelOfChannel {
    int RateLevelId = 0;
    int RateLevelChannelId = 0;
};

class TRestrictionChannelsFX {
public:
    // The levels of the channel (AByChannel) or of the requestor's channels, read on AState.
    static QList<TLevelOfChannel> LevelsOf(TDbState* AState, int AOwnerId, bool AByChannel);
    // The level links of a rate level in table order, read on AState.
    static QList<int> LinksOf(TDbState* AState, int ARateLevelId);
    static TRestrictionSetup SetupOf(int ARateChannelId, bool AIncludeForRoomTypes, const QDate& AFrom,
                                     const QDate& ATo);
    static QList<TRestrictionChoice> Channels();
    static QList<TRestrictionChoice> OfferedRestrictions(int ARateLevelChannelId);
    static int CountMaxAvailableChannelsPerHotel();
    static QList<TSalesChannel> AvailableChannels(int AHotelCustomerNumber);
    static bool AnyChannel();
};

} // namespace vendrix
