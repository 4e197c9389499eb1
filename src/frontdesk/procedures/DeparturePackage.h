#pragma once

namespace vendrix {

// ChargeDeparturePackageWhenErlyCheckout (ReferenceNumber, GuestNumber,
// FK_TurnoverDepartment): the departure day's package of a guest who leaves
// early, posted on the guest's folio in the caller's unit of work once the new
// departure is stored: the folio's missing departure package
// (PostMissingPackageTransaction), so a package already posted is not posted
// again. Nothing for a guest without a folio.
void RegisterDeparturePackage();

} // namespace vendrix
