#pragma once
// The letter a person sees: errors are shown (TDialog) instead of raised, the
// merged document or a stored one is opened in the letter editor the hotel uses
// (hsDocumentHandling), and a letter is printed as our own PDF of it
// (LetterPdf.h); no stored file is handed to another program to print.
//
// The editor window is the letters' windows' (documents/letters/ui), reached
// through "documents/letters: letter editor"; it copies what it needs of the
// letter, so the letter may be freed once the editor is shown. The caller learns
// of the closed editor through OnClose.

#include "core/ServicePoint.h"
#include "documents/letters/LetterBase.h"

#include <QPointer>
#include <QObject>

namespace vendrix {

// An editor closed: the saved file, whether it changed, the letter's context.
using TOnCloseEvent =
    std::function<void(const QString& AFileName, bool AFileModified, bool AInvoice, int AReferenceNumber,
                       int AGuestNumber, int AAddressNumber, TAddressType AAddressType, const QString& AFullName)>;

// The editors of hsDocumentHandling.
enum TLetterEditorMode { lemLetterEditor = 0, lemExternalEditor = 1, lemRichEditLetters = 2 };

class TLetter : public TLetterBase {
public:
    TLetter(QObject* AOwner, TDataSet* ATemplate, int AHotelNumber, int AHotelCustomerNumber);

    // Opens the letter's editor for the letter (its OutFile); false when it could
    // not (the reason went through HandleError).
    using TEditorOpener = std::function<bool(TLetter& ALetter, TLetterEditorMode AMode)>;
    static TServicePoint<TEditorOpener>& EditorOpener();

    void HandleError(const QString& AText) override;
    // Merges when the letter is new and shows the document.
    void Preview();
    // Prints AFileName as it is (ADoGenerate false), else the merged letter
    // (AFileName when the letter is not new); true when the printer took it.
    bool Print(bool ADoGenerate, const QString& AFileName);
    // Shows a document (AFileName, else OutFile) in the hotel's editor;
    // AReadOnly is not used by any editor.
    void PreviewDocument(int AReferenceNumber, int AGuestNumber, int ACustomerNumber, bool AReadOnly,
                         const QString& AFileName);
    // The document's name as an editor shows and stores it: the file name of
    // OutFile and, when the letter has its master row, " (First Last)".
    QString FullName();

    QObject* Owner() const { return FOwner; }
    TOnCloseEvent OnClose;

private:
    QPointer<QObject> FOwner;
};

} // namespace vendrix
