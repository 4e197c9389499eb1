#pragma once
// The database side of the attachment store, on both engines, registered by
// RegisterDocuments():
//
//   LinkAttachmentsToReservation(CustomerNumber, ReferenceNumber, GuestNumber):
//     links the customer's documents to the reservation guest, those not linked
//     to the guest yet; signature pictures and mail bodies stay the customer's.
//   DeleteConfirmation(ReferenceNumber, GuestNumber, BatchesOnly): removes the
//     guest's confirmations (with BatchesOnly = 1 only those queued for batch
//     printing): the guest's links, and each document that nothing else links.
//   DeleteOldAttachments(): removes the documents stored before the business
//     date less hsKeepAttachmentsMonths months (0 or less keeps all), at most
//     hsMaximumDeletes of them, oldest first, with their links (certificates
//     keep their row without it); one result row: Deleted, TotalRowsAffected and
//     TimeSpent (the time it took, as a time of day).

namespace vendrix {

void RegisterAttachmentProcedures();

} // namespace vendrix
