/*
 * Maps the reservation area's actions and the portal's actions to the ordinals used on the channel
 * link.
 */
#include "channel/link/OTATypes.h"

namespace vendrix {

TOTAChannelResAction ChannelResAction(TOtaReservationAction AAction)
{
    switch (AAction) {
    case OtaResActionBook:
        return TOTAChannelResAction::Book;
    case OtaResActionCancel:
        return TOTAChannelResAction::Cancel;
    case OtaResActionNoShow:
        return TOTAChannelResAction::NoShow;
    case OtaResActionCheckIn:
        return TOTAChannelResAction::CheckIn;
    case OtaResActionCheckOut:
        return TOTAChannelResAction::CheckOut;
    case OtaResActionCheckOutFolio:
        return TOTAChannelResAction::CheckOutFolio;
    case OtaResActionOutroom:
        return TOTAChannelResAction::Outroom;
    // Named one by one, without a default, so that a compiler can warn about an action added
    // later.
    case OtaResActionModify:
    case OtaResActionUndoCheckIn:
    case OtaResActionChangeStatus:
    case OtaResActionDeposit:
    case OtaResActionNameList:
        break;
    }
    return TOTAChannelResAction::Modify;
}

TOTARootType SummerHousePortalRootType(TOTASummerHousePortalAction AAction)
{
    // Relies on request and response alternating in the portal's action order: OTAshaAvailability
    // (2) gives ortshpAccommodationRQ + 4, which is ortshpAvailabilityRQ.
    return TOTARootType(ortshpAccommodationRQ + 2 * int(AAction));
}

} // namespace vendrix
