#pragma once
// The channel link's shared values, stored by ordinal in the outbox: the OTA root
// types (a message's kind and the sender's send type), one period delta of a
// message, the group and holiday-home portal actions and the reservation actions
// as the channel knows them.

#include "reservations/model/ReservationChannel.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

// Stored in OTAPostMain.RootType; the ordinals never change.
enum TOTARootType {
    ortIndberetningsServiceDataDefinition = 0,
    ortOTA_HotelAvailGetRQ,
    ortOTA_HotelAvailGetRS,
    ortOTA_HotelAvailNotifRQ,
    ortOTA_HotelAvailNotifRS,
    ortOTA_HotelAvailRQ,
    ortOTA_HotelAvailRS,
    ortOTA_HotelBookingRuleNotifRQ,
    ortOTA_HotelBookingRuleNotifRS,
    ortOTA_HotelBookingRuleRQ,
    ortOTA_HotelBookingRuleRS,
    ortOTA_HotelCommNotifRQ,
    ortOTA_HotelCommNotifRS,
    ortOTA_HotelDescriptiveContentNotifRQ,
    ortOTA_HotelDescriptiveContentNotifRS,
    ortOTA_HotelDescriptiveInfoRQ,
    ortOTA_HotelDescriptiveInfoRS,
    ortOTA_HotelEventRQ,
    ortOTA_HotelEventRS,
    ortOTA_HotelGetMsgRQ,
    ortOTA_HotelGetMsgRS,
    ortOTA_HotelInvAdjustRQ,
    ortOTA_HotelInvAdjustRS,
    ortOTA_HotelInvBlockNotifRQ,
    ortOTA_HotelInvBlockNotifRS,
    ortOTA_HotelInvBlockRQ,
    ortOTA_HotelInvBlockRS,
    ortOTA_HotelInvCountNotifRQ,
    ortOTA_HotelInvCountNotifRS,
    ortOTA_HotelInvCountRQ,
    ortOTA_HotelInvCountRS,
    ortOTA_HotelInvNotifRQ,
    ortOTA_HotelInvNotifRS,
    ortOTA_HotelInvSyncRQ,
    ortOTA_HotelInvSyncRS,
    ortOTA_HotelPostEventNotifRQ,
    ortOTA_HotelPostEventNotifRS,
    ortOTA_HotelPostEventRQ,
    ortOTA_HotelPostEventRS,
    ortOTA_HotelRateAmountNotifRQ,
    ortOTA_HotelRateAmountNotifRS,
    ortOTA_HotelRatePlanNotifRQ,
    ortOTA_HotelRatePlanNotifRS,
    ortOTA_HotelRatePlanRQ,
    ortOTA_HotelRatePlanRS,
    ortOTA_HotelResModifyNotifRQ,
    ortOTA_HotelResModifyNotifRS,
    ortOTA_HotelResModifyRQ,
    ortOTA_HotelResModifyRS,
    ortOTA_HotelResNotifRQ,
    ortOTA_HotelResNotifRS,
    ortOTA_HotelResRQ,
    ortOTA_HotelResRS,
    ortOTA_HotelRFP_MeetingNotifRQ,
    ortOTA_HotelRFP_MeetingNotifRS,
    ortOTA_HotelRFP_MeetingRQ,
    ortOTA_HotelRFP_MeetingRS,
    ortOTA_HotelRFP_TransientNotifRQ,
    ortOTA_HotelRFP_TransientNotifRS,
    ortOTA_HotelRFP_TransientRQ,
    ortOTA_HotelRFP_TransientRS,
    ortOTA_HotelRoomListRQ,
    ortOTA_HotelRoomListRS,
    ortOTA_HotelSearchRQ,
    ortOTA_HotelSearchRS,
    ortOTA_HotelStatsNotifRQ,
    ortOTA_HotelStatsNotifRS,
    ortOTA_HotelStatsRQ,
    ortOTA_HotelStatsRS,
    ortOTA_HotelStayInfoNotifRQ,
    ortOTA_HotelStayInfoNotifRS,
    ortOTA_HotelSummaryNotifRQ,
    ortOTA_HotelSummaryNotifRS,
    ortOTA_PingRQ,
    ortOTA_PingRS,
    ortStandardError,
    ortBWRping,
    ortBWRpingError,
    ortOTA_BW_IsOpen,
    ortBWR_IsOpen,
    ortOTA_BW_IsDown,
    ortBWR_IsDown,
    ortOTA_CancelRQ,
    ortOTA_CancelRS,
    ortTWInterfaceOpenClose,
    ortOTA_PurchaseItemRQ,
    ortOTA_PurchaseItemRS,
    ortOTA_ProfileCreateRQ,
    ortOTA_ProfileCreateRS,
    ortOTA_ProfileModifyRQ,
    ortOTA_ProfileModifyRS,
    ortOTA_LoyaltyCertificateRedemptionRQ,
    ortOTA_LoyaltyCertificateRedemptionRS,
    ortshpAccommodationRQ,
    ortshpAccommodationRS,
    ortshpArrivalRQ,
    ortshpArrivalRS,
    ortshpAvailabilityRQ,
    ortshpAvailabilityRS,
    ortshpFacilityRQ,
    ortshpFacilityRS,
    ortshpPriceRQ,
    ortshpPriceRS,
    ortshpServiceRQ,
    ortshpServiceRS
};

// One period delta of a message; a list keeps the order of its delta rows.
struct TOTADeltaRec {
    QDateTime FromDate;
    QDateTime ToDate;
    int ProductNumber = 0;
    QString ProductNumberCSV;
    bool OnlyTopLevel = false;
    int OldNonExclusiveStatus = 0;
    int RatePlanId = 0;
    QString RatePlanName;
    bool InvPerRoomType = false;

    bool operator==(const TOTADeltaRec&) const = default;
};
using TOTADeltaList = QList<TOTADeltaRec>;

enum TOTAGroupAction { OTAgaCreate = 0, OTAgaModify = 1, OTAgaModifyRes = 2, OTAgaDelete = 3, OTAgaSync = 4 };

enum TOTASummerHousePortalAction {
    OTAshaAccommodation = 0,
    OTAshaArrival = 1,
    OTAshaAvailability = 2,
    OTAshaFacility = 3,
    OTAshaPrice = 4,
    OTAshaService = 5
};

// A reservation action as the channel knows it, stored in
// OTAPostHotelResNotif.Action and sent by this ordinal. The reservation area
// names its actions in an order of its own (TOtaReservationAction); this is the
// one place where they are mapped.
enum class TOTAChannelResAction {
    Book = 0,
    Cancel = 1,
    ReBook = 2,
    Reinstate = 3,
    NoShow = 4,
    Modify = 5,
    CheckIn = 6,
    CheckOut = 7,
    CheckOutFolio = 8,
    PreCheckIn = 9,
    ModifyInhouse = 10,
    Outroom = 11
};

// The channel's action of a reservation action; the actions the channel has no
// name for (undo check-in, status change, deposit, name list) are a modify.
TOTAChannelResAction ChannelResAction(TOtaReservationAction AAction);

// The root type of a holiday-home portal message.
TOTARootType SummerHousePortalRootType(TOTASummerHousePortalAction AAction);

} // namespace vendrix
