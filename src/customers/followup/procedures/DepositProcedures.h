#pragma once
// The deposit rules' database procedures, registered by RegisterFollowup().
//
//   DepositCalc(ReferenceNumber, GuestNumber, NewStatus): one row per active
//     deposit rule whose status list holds NewStatus (8: the guest's own status)
//     and whose hall-type and segment filter holds for the guest, by rule number:
//     ReferenceNumber, RuleNumber, RuleNote (the rule's text), RuleAmount (the
//     rule's amount, or that percentage of the stay's total price) and RuleDate
//     (system date + days, arrival - days or departure + days by the rule's base,
//     never before the system date). Nothing for a guest that does not exist.
//   CancelDepositOnReservation(ReferenceNumber, GuestNumber, InclDoneDeposit,
//     UserIDNumber): the guest's open wanted deposits (and the done ones with
//     InclDoneDeposit) are withdrawn (fusCanceledDeposits), and the wanted-deposit
//     posting of each, where it has one, is cancelled on the caller's state.

namespace vendrix {

void RegisterDepositProcedures();

} // namespace vendrix
