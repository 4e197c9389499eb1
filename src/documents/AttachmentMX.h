#pragma once
// The attachment store's operations: store a document (from a file, linked to a
// reservation guest and/or a customer), replace its content, link a customer's
// documents to a reservation guest, count and delete links and documents, and
// read a customer's mail body.
//
// Each writing operation works in the caller's unit of work when given a state
// (an error then passes on, for the caller to roll back) and otherwise in a unit
// of its own named after the operation, committed at the end and rolled back
// whole on any failure; where it reports an error in a box, the box opens after
// the roll-back.

#include "core/Dialog.h"
#include "core/DomainCheck.h"
#include "core/SystemCL.h"
#include "types/AddressType.h"

#include <QString>

namespace vendrix {

class TDbState;

class TAttachmentMX {
public:
    // The lock time-out (ms) a store works with at least.
    static constexpr int kStoreLockTimeOut = 7000;

    // Stores the file AFilename under the name AFullname without ":" and "\"
    // (the file's own name when AFullname is empty), linked to the reservation
    // guest when AReferenceNumber > 0 and to the customer when ACustomerNumber > 0.
    // Generated documents (fgNone, fgConfirmation, fgFax, fgPrinted) are deleted
    // from disk once stored, after the commit of an own unit. Returns the new
    // AttachmentNumber; raises after rolling back an own unit.
    static int SaveToDatabase(const QString& AFullname, const QString& AFilename, TAddressType AAddressType,
                              TDocumentType ADocumentType, int AReferenceNumber, int AGuestNumber, int ACustomerNumber,
                              int AFileGroup, int ATemplateNumber, bool ABatch, TDbState* AState = nullptr);
    // Replaces the document's content with the file (TAttachmentFX::UpdateFileFX).
    static bool UpdateAttachment(const QString& AFilename, int AAttachmentNumber, int AFileGroup, bool AReadOnly,
                                 TDbState* AState = nullptr);
    // Links the customer's documents to the reservation guest (procedure
    // LinkAttachmentsToReservation); false, writing nothing, when the database
    // has no such procedure.
    static bool LinkAttachmentsToReservation(int ACustomerNumber, int AReferenceNumber, int AGuestNumber,
                                             TDbState* AState = nullptr);
    // The reservation-guest links plus the customer links of the document.
    static int LinksToAttachment(int AAttachmentNumber, TDbState* AState = nullptr);
    // Deletes the guest's confirmations (procedure DeleteConfirmation), only the
    // batch rows when ABatchesOnly. An error of an own unit is shown as "Could not
    // delete confirmation" with the message, after the roll-back; false then.
    static bool DeleteConfirmation(int AReferenceNumber, int AGuestNumber, bool ABatchesOnly,
                                   TDbState* AState = nullptr);
    // In the given unit: the customer's link to the document, then the document.
    static void DeleteCustomerAttachment(TDbState* AState, int ACustomerNumber, int AAttachmentNumber);
    // In the given unit: the documents older than the retention (procedure
    // DeleteOldAttachments).
    static TDeleteInfo DeleteOldAttachments(TDbState* AState);
    // The document with all its links (certificates keep their row, without it).
    // An own unit's error is shown as "Database error. Could not detach document"
    // with the message, after the roll-back of all of it; false then.
    static bool DeleteAttachment(TDbState* AState, int AAttachmentNumber);
    // One owner's link of the document: with ppMarketing the customer ALink's
    // (and certificates no longer name it), with ppReception every guest's of the
    // reservation ALink; other modules nothing. The document stays. Errors as
    // DeleteAttachment.
    static bool DeleteLink(TDbState* AState, int AAttachmentNumber, int ALink, TProgramPart AModule);
    // Replaces a customer's document of a kind that a customer keeps one of
    // (signature, mail body): removes the customer's links to documents of the
    // kind, and those documents that nothing else links or names.
    static void DeleteChosenAttachments(TDbState* AState, int ACustomerNumber, int AFileGroup);
    // The text of the customer's first mail-body document; "" when it has none.
    static QString GetBodyText(int ACustomerNumber, TDbState* AState = nullptr);
    // The reservation guest's documents that were faxed, mailed or printed.
    static int SavedAttachments(int AReferenceNumber, int AGuestNumber);
};

} // namespace vendrix
