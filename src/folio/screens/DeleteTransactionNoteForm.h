#pragma once
// The reason for deleting or reducing a folio line: the user picks one of the
// active cancellation codes for postings and, when the code asks for it, writes
// a note. Save writes the line's TransactionDeleteNote row on the posting's state
// and closes with OK; Cancel writes nothing.

#include "folio/TransactionDeleteNoteFX.h"
#include "forms/FormOrvanta.h"

#include <QDateTime>
#include <QList>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vendrix {

class TDbState;

class TDeleteTransactionNoteForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TDeleteTransactionNoteForm(QWidget* AOwner = nullptr);

    // The posting's database state; the note is written on it.
    TDbState* State = nullptr;
    int TransactionNumber = 0;
    // False: Save only keeps the reason and the note, for a caller that writes
    // the row itself (the charge manager, on the line its posting reports).
    bool WriteNote = true;
    QDateTime Date() const { return FDate; }
    // A date of none shows "N/A" and is kept as none.
    void SetDate(const QDateTime& AValue);
    // The chosen reason and the note, after saving.
    int CancellationCodeNumber() const { return FCancellationCodeNumber; }
    QString Note() const { return FNote; }

    // Whether Save may be pressed: a reason is chosen and, when it asks for a
    // note, the note holds more than blanks and empty lines.
    bool CanSave() const;
    void bbSaveClick();
    void MemoEnter();
    void MemoExit();

    QPushButton* bbSave() const { return FSave; }
    QPushButton* bbCancel() const { return FCancel; }
    QPlainTextEdit* Memo() const { return FMemo; }
    QLabel* lblDate() const { return FDateLabel; }
    // The reason buttons, in the codes' sort order.
    QList<QRadioButton*> Reasons() const;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    // The chosen code; nothing when none is.
    const TTransactionDeleteNoteFX::TReason* ChosenReason() const;
    void UpdateSave();
    void Close(int AResult);

    QList<TTransactionDeleteNoteFX::TReason> FReasons;
    QDateTime FDate;
    int FCancellationCodeNumber = 0;
    QString FNote;

    QButtonGroup* FReasonGroup = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QLabel* FDateLabel = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FCancel = nullptr;
};

} // namespace vendrix
