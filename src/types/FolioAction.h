#pragma once
// What a folio window is asked to do (TFolioAction: the action asked for and the
// action running), and which of the folio's objects the user does not hold
// (TLockEntry).

#include "core/EnumSet.h"

namespace vendrix {

enum TFolioAction {
    faNone,
    faCancel,
    faExit,
    faClose,
    faCheckout,
    faBill,
    faBillFinal,
    faKitchen,
    faDelete,
    faPrecharge,
    faCustomerEdit,
    faCustomerSearch,
    faPayment,
    faExitForced,
    faSideorder,
};

// leReservation: somebody else holds the reservation; leFolio: the folio is read
// only; leHotel: the folio belongs to another hotel than the login's; leRecover:
// the folio is opened for recovery.
enum TLockEntry { leReservation, leFolio, leHotel, leRecover };
using TLockEntrySet = TEnumSet<TLockEntry>;

} // namespace vendrix
