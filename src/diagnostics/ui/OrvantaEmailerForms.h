#pragma once
// The windows of the small mailer (core/net's TOrvantaEmailerCL) when a person
// sends with it, as the error reports to support do: the editor, in which the
// mail is checked (sender, recipients, subject, text, which attachments go, more
// files attached) before it goes, and the progress window that shows each stage
// of the transmission while it runs.

#include "core/net/Emailer.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vendrix {

class TOrvantaEmailerEditorForm : public QDialog {
    Q_OBJECT
public:
    explicit TOrvantaEmailerEditorForm(QWidget* AParent = nullptr);

    // Loads the mail into the form; "Send" stores the form back into it.
    void SetEmailer(TOrvantaEmailerCL* AEmailer);
    TOrvantaEmailerCL* Emailer() const { return FEmailer; }
    // Each file becomes an attachment of the mail, ticked.
    void AttachFiles(const QStringList& AFileNames);

    QLineEdit* MailFromEdit() const { return FMailFrom; }
    QPlainTextEdit* RecipientsMemo() const { return FRecipients; }
    QLineEdit* SubjectEdit() const { return FSubject; }
    QPlainTextEdit* MessageMemo() const { return FMessage; }
    QScrollArea* AttachmentsScroll() const { return FAttachmentsScroll; }
    QList<QCheckBox*> AttachmentBoxes() const { return FBoxes; }
    QPushButton* AttachAFileLabel() const { return FAttachAFile; }
    QPushButton* SendButton() const { return FSend; }
    QPushButton* CancelButton() const { return FCancel; }
    // The file chooser "Attach a file" opens (made on first use).
    QFileDialog* OpenDialog();

private:
    void AddAttachmentToScreen(const QString& AFileName);
    void AttachAFileLabelClick();
    void SendButtonClick();

    TOrvantaEmailerCL* FEmailer = nullptr;
    QLineEdit* FMailFrom;
    QPlainTextEdit* FRecipients;
    QLineEdit* FSubject;
    QPlainTextEdit* FMessage;
    QScrollArea* FAttachmentsScroll;
    QVBoxLayout* FAttachmentsLayout;
    QList<QCheckBox*> FBoxes;
    QPushButton* FAttachAFile;
    QFileDialog* FOpenDialog = nullptr;
    QPushButton* FSend;
    QPushButton* FCancel;
};

class TOrvantaEmailerProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TOrvantaEmailerProgressForm(QWidget* AParent = nullptr);

    // A stage of the transmission: the first shows the window, each one its text,
    // the last hides it; the window repaints at once.
    void Update(TOrvantaEmailerStatus AStatus);
    QLabel* StatusLabel() const { return FStatus; }

private:
    QLabel* FStatus;
};

// Sends AEmailer as a person does: with AShowEditor the editor first (false,
// nothing sent, unless it closes with "Send"); with AShowProgress the progress
// window during the transmission (the mailer's own OnCallback is still called for
// every stage). True when the transmission ended; failures raise as Send's do,
// with the progress window gone.
bool SendWithForms(TOrvantaEmailerCL& AEmailer, QWidget* AOwner, bool AShowEditor = true, bool AShowProgress = true);

} // namespace vendrix
