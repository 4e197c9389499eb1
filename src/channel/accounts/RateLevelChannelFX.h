#pragma once
// The rate-level channels (table RateLevelChannel) as the channel link asks about
// them: the channel accounts that take a kind of channel message, the number of
// rate levels a requestor's channels sell, whether there are outside and
// inventory-fed channels at all and a channel's hotel code. And the channel
// actions that an account has switched on (table CustomerOTAAction).

#include "channel/accounts/CustomerOTAFX.h"
#include "schema/fx/BaseCustomerOTAActionFX.h"
#include "schema/fx/BaseRateLevelChannelFX.h"

namespace vendrix {

class TBaseQuery;

// The channel types; RateLevelChannel.ChannelType is read as a bit set.
enum TChannelType { ctNone, ctOrvanta, ctOnline, ctCompanyLogin, ctOwnerLogin, ctCampaign };

// The action groups of CustomerOTAAction.ActionGroup.
enum TOtaActionType { OtaATReservation, OtaATRate, OtaATInventory, OtaATAvailability, OtaATSummerHousePortal };
// The action types of the groups OtaATInventory and OtaATAvailability.
enum TOtaLevelAction { OtaLAMultipleRateLevels = 0, OtaLAOneRateLevel = 1 };

class TRateLevelChannelFX : public TBaseRateLevelChannelFX {
public:
    explicit TRateLevelChannelFX(TDbState* AState = nullptr);

    // The accounts that take a channel message: one row per account (and, for a
    // channel id of 0 or more, per product of the channel's levels sent to the
    // central reservation system) with HotelCode, [RateLevelChannelId,]
    // FK_OTARequestorId, [ProductNumber,] CustomerNumber, RequestorId, CustomerId,
    // OTACompanyName, RateAmountAsRatePlanNotif, OutboundPerDay and
    // RateIncludeRelated. The caller opens AQuery.
    static void SelectForOTAUpdate(TBaseQuery& AQuery, int ARateLevelChannelId, bool AOnlyInventoryAllocated,
                                   const QString& AHotelCode, bool AWithRateLevelChannelId, TOTARootGroup ARootGroup,
                                   bool AOnlyCentralized, bool AOnlyPerType, bool ASendRoomTypeAvailability,
                                   bool AIgnoreSendRoomTypeAvailability);

    // The rate levels of the channels of a requestor; 0 when none.
    static int NumberOfLevels(int ARequestorId);
    // Whether any account takes channel messages, and whether any of them is
    // inventory-allocated.
    static void GetChannelInfo(bool& AAnyExternalChannels, bool& AAnyInventoryUpdateChannels);
    // The hotel code of the first account of the channel's requestor; empty when none.
    static QString HotelCodeByChannelId(int ARateLevelChannelId);
};

class TCustomerOTAActionFX : public TBaseCustomerOTAActionFX {
public:
    explicit TCustomerOTAActionFX(TDbState* AState = nullptr);

    static bool Exists(int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId, TOtaActionType AActionGroup,
                       int AActionType, TDbState* AState = nullptr);
    // Inserts the action unless it is there.
    static void Add(TDbState* AState, int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId,
                    TOtaActionType AActionGroup, int AActionType);
    static void Remove(TDbState* AState, int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId,
                       TOtaActionType AActionGroup, int AActionType);
    // Every action of one account, of every group.
    static void RemoveAll(TDbState* AState, int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId);
    // The action types of one account in a group.
    static QList<int> ActionTypes(int AFKCustomerNumber, int AFKRequestorId, int AFKCustomerId,
                                  TOtaActionType AActionGroup, TDbState* AState = nullptr);
};

} // namespace vendrix
