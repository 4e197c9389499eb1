#pragma once
// The small-integer columns of a follow-up row (FollowUp.Type, SubType, SubType2,
// State, Priority) and how the to-do lists and rules choose among them; stored as
// their ordinals. "Open" means the states fusNone, fusNew and fusChanged.

#include "core/EnumSet.h"

namespace vendrix {

enum TFollowUpType {
    futNone,
    futReservation,
    futCustomer,
    futInternal,
    futPersonal,
    futLogReservation,
    futErrorLog,
    futLogCustomer,
    futOutOfOrder,
    futProvisional,
    futGroups,
    futTentative,
    futReservationXChancelled,
    futCallSlip,
    futNameList,
    futDeposit,
    futDepositXChancelled,
    futFAX,
    futSchedule,
    futCleaning,
    futRoomOwnerChange
};
using TFollowUpTypeSet = TEnumSet<TFollowUpType>;

enum TFollowUpSubType {
    fustNone,
    fustCreated,
    fustChanged,
    fustDestroyed,
    fustCheckInOut,
    fustNamelistCreated,
    fustOTAReservationXML
};

enum TFollowupSubType2 {
    fst2Unknown,
    fst2OnlinePayment,
    fst2Precharge,
    fst2Allocation,
    fst2Checkin,
    fst2CheckinTable,
    fst2Checkout,
    fst2EarlyPayOut,
    fst2GDPRMailSend,
    fst2SMSSend,
    fst2BillCreated,
    fst2CheckoutBatch
};

enum TFollowUpState { fusNone, fusNew, fusChanged, fusDone, fusCanceledDeposits, fusCanclled };
using TFollowUpStateSet = TEnumSet<TFollowUpState>;

// fupHigh, then fup1 to fup15, fupLow and fupNone (log entries and wanted deposits).
enum TFollowUpPriority { fupHigh = 0, fupLow = 16, fupNone = 17 };

enum TFollowUpShowState { fussUntil, fussDate, fussAll };

enum TFollowUpRuleType { furtCreate, furtCreateChange, furtChange };

// The members' ordinals joined by ",", "" for an empty set.
inline QString FollowUpTypesCSV(TFollowUpTypeSet ASet)
{
    return EnumSetToCSV(ASet, futNone, futRoomOwnerChange);
}
inline QString FollowUpStatesCSV(TFollowUpStateSet ASet)
{
    return EnumSetToCSV(ASet, fusNone, fusCanclled);
}

} // namespace vendrix
