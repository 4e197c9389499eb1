#pragma once
// The note window: one note page of a reservation guest in a larger editor. The
// caller gives the caption ("Page 1") and the text and reads the text back after
// OK. With its save button shown it stores the page itself, in a short unit of
// work after the window has closed, and only while the stored text is still the
// one it was given (another writer's change is kept, and the window answers
// false). Its "Save note" refuses, before anything is written, a page whose
// reference, guest or page number is missing.

#include "forms/FormOrvanta.h"

class QPlainTextEdit;
class QPushButton;

namespace vendrix {

class TFormNotes : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TFormNotes(QWidget* AOwner = nullptr);

    void SetCaption(const QString& ACaption);
    QString Text() const;
    void SetText(const QString& AText);
    // The page the save button stores; the button shows from then on.
    void SetNotePage(int AReferenceNumber, int AGuestNumber, int ANotePage, int AHotelCustomerNumber);
    void SetSaveButtonVisible(bool AValue);
    bool ReadOnly() const { return FReadOnly; }
    // A read-only memo, and "Save note" disabled.
    void SetReadOnly(bool AValue);
    // Replaces the text without marking the window modified.
    void ChangeRichEdit(const QString& ANewValue);
    // The user changed the text since the window was shown.
    bool Modified() const { return FModified; }
    // "N": the signed-in user's name and the time after the caret's line.
    void bbNameNoteClick();
    // Stores the page now when its text differs from the stored one (nothing is
    // written otherwise); raises naming the missing key fields.
    void StorePage();

    // Shows the window; true after OK (and, with the save button shown, once the
    // page was stored).
    bool Execute();

    QPlainTextEdit* Memo() const { return FMemo; }
    QPushButton* SaveButton() const { return FSave; }
    QPushButton* OKButton() const { return FOK; }
    QPushButton* CancelButton() const { return FCancel; }
    QPushButton* NameButton() const { return FName; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    QPlainTextEdit* FMemo;
    QPushButton* FSave;
    QPushButton* FOK;
    QPushButton* FCancel;
    QPushButton* FName;
    bool FReadOnly = false;
    bool FModified = false;
    bool FChanging = false;
    QString FReadText;
    int FReferenceNumber = 0;
    int FGuestNumber = -1;
    int FNotePage = 1;
    int FHotelCustomerNumber = 0;
    bool FStore = false;
};

} // namespace vendrix
