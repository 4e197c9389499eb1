#pragma once
// The note dialog of a folio: one or two note sections handed to it by the caller
// (a reception note and the folio note, or the folio note alone), each a caption
// and its lines. OK writes the edited texts back into the caller's sections;
// Close keeps them, asking first when a text was changed. Notes marked read only
// (their list's delimiter is '.') are shown and not edited.

#include "folio/controller/FolioNotes.h"
#include "forms/FormOrvanta.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vendrix {

class TfrmSalesNote : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmSalesNote(QWidget* AOwner = nullptr);

    // Shows the first section in the sales memo and a second one, when given, in
    // the folio memo. The notes stay the caller's: OK writes into them.
    void SetNote(TFolioNotes* ANotes);
    bool TextChanged() const { return FTextChanged; }

    void bbOkClick();
    void bbCloseClick();

    QLabel* lblSalesNote() const { return FSalesLabel; }
    QLabel* lblFolioNote() const { return FFolioLabel; }
    QPlainTextEdit* Memo() const { return FMemo; }
    QPlainTextEdit* mFolio() const { return FFolioMemo; }
    QWidget* pnlFolio() const { return FFolioPanel; }
    QPushButton* bbOk() const { return FOk; }
    QPushButton* bbClose() const { return FClose; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void Close(int AResult);
    // Whether the dialog may end with AResult: a changed text is given up only when
    // the user says so.
    bool MayClose(int AResult);

    TFolioNotes* FNotes = nullptr;
    bool FTextChanged = false;
    QLabel* FSalesLabel = nullptr;
    QLabel* FFolioLabel = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QPlainTextEdit* FFolioMemo = nullptr;
    QWidget* FFolioPanel = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FClose = nullptr;
};

} // namespace vendrix
