#pragma once
// The documents stored with customers and reservation guests (table
// Attachment): the selections by owner, the rows added from a stream or a file,
// the content replaced from a file, and the current row's document written to a
// file. Content is kept as one zlib stream (documents/AttachmentContent.h);
// confirmations and file links keep none. Writes run on the query's state, in
// the caller's unit of work.

#include "data/sets/DataSet.h"
#include "schema/fx/BaseAttachmentFX.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class QIODevice;

namespace vendrix {

class TAttachmentFX : public TBaseAttachmentFX {
public:
    explicit TAttachmentFX(TDbState* AState = nullptr);
    // A customer's documents (SelectCustomerAttachments), not opened.
    TAttachmentFX(TDbState* AState, int ACustomerNumber);
    // A reservation guest's documents (SelectConfirmations without extension), not opened.
    TAttachmentFX(TDbState* AState, int AHotelCustomerNumber, int AReferenceNumber, int AGuestNumber);

    int ReferenceNumber() const { return FReferenceNumber; }
    int GuestNumber() const { return FGuestNumber; }
    int CustomerNumber() const { return FCustomerNumber; }

    // Selections; each replaces the statement. With hsInternalCourseProduction
    // for the hotel a reservation's documents are those of every guest.
    void SelectCustomerAttachments(int ACustomerNumber);
    void SelectReservation(int AHotelCustomerNumber, int AReferenceNumber, int AGuestNumber);
    // The same; a non-empty AExtension keeps the names that end in it.
    void SelectConfirmations(int AHotelCustomerNumber, int AReferenceNumber, int AGuestNumber,
                             const QString& AExtension);
    // The confirmations queued for batch printing with their reservation links,
    // of one hotel when AHotelNumber >= 0, leaving out reservations of the
    // statuses in AExcludeReservationStatusSet (a comma-separated number list).
    void SelectBatched(const QString& AExcludeReservationStatusSet, int AHotelNumber);
    // Narrows the selection to the documents of one kind.
    void SelectFileGroup(int AFileGroup);
    // Adds the column FileGroupLookup, the kind's text in the user's language.
    void AddFileGroupLookupField();

    // Adds a row; its content is AStream (from its start) compressed, none for a
    // batch row or without a stream. Readonly unless the kind is fgFile. Returns
    // the new AttachmentNumber.
    int AddFileFX(const QDateTime& ASystemDateTime, const QString& AName, QIODevice* AStream, int AFileGroup,
                  int AAddressType, int ATemplateNumber, bool ABatch);
    // Adds a row from a file: a batch row named AName, a file link named by the
    // path AFileName, otherwise the file's content under AName. With
    // ADeleteOriginal the file (never a linked one) is deleted once stored.
    // Raises when the file cannot be read.
    int AddFileFX(const QDateTime& ASystemDateTime, const QString& AName, const QString& AFileName, int AFileGroup,
                  int AAddressType, int ATemplateNumber, bool ABatch, bool ADeleteOriginal);
    // Replaces the row's content with the file and ends its batch state; Readonly
    // is set when AReadOnly, else left. False, writing nothing, when the file is
    // missing or unreadable or the number below 1.
    bool UpdateFileFX(const QDateTime& ASystemDateTime, int AAttachmentNumber, const QString& AFileName, bool AReadOnly,
                      int AFileGroup);

    // Writes the current row's document to AFileName (replacing it). False when
    // the row has no content (a blob under 2 bytes). A blob that does not
    // inflate raises, naming the document, and leaves AFileName as it was.
    bool SaveAttachmentToFile(const QString& AFileName);
    // The local file of the current row: the stored document written into the
    // session's work folder, under a safe base name of AFileName ("/" read as
    // "-", cut before " ("); a confirmation's path without writing; a file
    // link's path as it is; an fgNone row's name so changed.
    QString ExtractFile(const QString& AFileName);

    // The statements of the store's operations, in the caller's unit of work.
    // Links a document to a reservation guest or a customer.
    static void LinkToGuest(TDbState* AState, int AAttachmentNumber, int AReferenceNumber, int AGuestNumber);
    static void LinkToCustomer(TDbState* AState, int AAttachmentNumber, int ACustomerNumber);
    // The reservation-guest links plus the customer links of the document.
    static int CountLinks(TDbState* AState, int AAttachmentNumber);
    // Removes the customer's link, or every guest's link of the reservation.
    static void DeleteCustomerLink(TDbState* AState, int AAttachmentNumber, int ACustomerNumber);
    static void DeleteReservationLinks(TDbState* AState, int AAttachmentNumber, int AReferenceNumber);
    // Removes every link of the document (customers' and guests'); gives the rows.
    static int DeleteAllLinks(TDbState* AState, int AAttachmentNumber);
    // Removes the document's row (its links first, by the caller); gives the rows.
    static int DeleteRow(TDbState* AState, int AAttachmentNumber);
    // Removes the document's row when nothing links or names it any more.
    static void DeleteWhenUnlinked(TDbState* AState, int AAttachmentNumber);
    // The customer's documents of the kind, by number.
    static QList<int> CustomerDocumentsOfGroup(TDbState* AState, int ACustomerNumber, int AFileGroup);
    // The reservation guest's documents that were faxed, mailed or printed.
    static int SavedAttachments(TDbState* AState, int AReferenceNumber, int AGuestNumber);

    // The error of a stored document whose content does not inflate.
    static QString DamagedContentText(const QString& AName, int AAttachmentNumber);

private:
    int FReferenceNumber = 0;
    int FGuestNumber = 0;
    int FCustomerNumber = 0;
    std::unique_ptr<TRowSet> FFileGroupTexts;
};

} // namespace vendrix
