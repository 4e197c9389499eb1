#pragma once
// The letter editor a merged letter or a stored document opens in: the letter's
// RTF in a text editor of our own (core/RtfBridge.h; the parts it does not edit,
// pictures and fields among them, are shown as their source and written back),
// with the letter's context. Printing sends our PDF of the document to the
// printer; closing saves a changed or new document as RTF and reports the saved
// file through OnCloseEditor. A document that cannot be saved is reported and the
// window stays open: its edits are never lost by closing.

#include "core/DomainCheck.h"
#include "documents/letters/Letter.h"
#include "forms/FormOrvanta.h"

#include <QDateTime>

class QAction;
class QTextEdit;
class QToolBar;

namespace vendrix {

// What both letter editor windows are: the document, its context, saving and printing.
class TLetterEditBase : public TFormOrvanta {
    Q_OBJECT
public:
    // The document type is the owner's: dtConfirmation in the reservation window
    // and the reception's main window, dtLetter otherwise (ADocumentType does not decide).
    TLetterEditBase(QObject* AOwner, bool ANewDocument, const QDateTime& AArrival, const QDateTime& ADeparture,
                    int AAddressNumber, int ATemplateNumber, TDocumentType ADocumentType, const QString& AMailAddress,
                    const QString& ASubjectLine, bool AInvoice, const QString& AMailAttachments);

    TOnCloseEvent OnCloseEditor;
    bool NewDocument = false;
    TDocumentType DocumentType = dtLetter;
    int AddressNumber = 0;
    int TemplateNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int CustomerNumber = 0;
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
    TAddressType AddressType = TAddressType(0);
    QString FullName;
    QString MailAddress;
    QString SubjectLine;
    QString MailAttachments;
    bool SaveOnClose = true;
    bool Invoice = false;
    // The trays (media sources) of the printer the terminal sets up for the
    // document's type, read on the first print of the window.
    QStringList ListofTrays;
    bool FirstPrint = true;

    // Loads AFileName (RTF, else plain text) and makes it the file saved to; raises
    // when it cannot be read.
    void LoadFile(const QString& AFileName);
    QString FileName() const { return FFileName; }
    bool Modified() const;
    // Prints our PDF of the document; "No text to print" for an empty one. True
    // when the printer took it; raises when printing failed.
    bool Print(bool ADisplayPrintDialog);
    // Saves to the file name (the error shown) and saves nothing more on close.
    void ExternalSave();
    // Stores the file as an attachment of the letter's guest or customer.
    void SaveDocumentToDatabase(int AFileGroup);

    QTextEdit* dxRichEditControl1;
    QToolBar* tbLetter;
    QAction* actPrint;
    QAction* actSave;

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    // Writes the document to the file name: RTF, or plain text for a text file; the reason when it failed.
    bool Save(QString& AError);
    QString FFileName;
};

// The letter editor of document handling 2.
class TfrmRichEditLetters : public TLetterEditBase {
    Q_OBJECT
public:
    using TLetterEditBase::TLetterEditBase;
};

// Opens the letter's document in the editor of AMode (TLetterEditorForm for 0,
// the desktop's word processor for 1, TfrmRichEditLetters for 2) and shows it;
// false with the reason through the letter when it cannot be read.
bool OpenLetterEditor(TLetter& ALetter, TLetterEditorMode AMode);

} // namespace vendrix
