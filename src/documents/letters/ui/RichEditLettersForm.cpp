/*
 * Holds the letter window's life from opening to closing. OpenLetterEditor picks the window for
 * the mode, copies the letter's context into it, loads the file and only then shows it. LoadFile
 * sets the file name that Save later writes to, and the document's modified mark, cleared by both,
 * tells closeEvent whether there is something to save. Failures in loading and printing are raised
 * as exceptions, while Save returns its reason, so callers handle the two differently.
 */
#include "documents/letters/ui/RichEditLettersForm.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/RtfBridge.h"
#include "documents/AttachmentContent.h"
#include "documents/AttachmentMX.h"
#include "documents/letters/LetterPdf.h"
#include "documents/letters/ui/LetterEditorForm.h"
#include "documents/letters/ui/LetterExternalEditor.h"
#include "forms/TForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSaveFile>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Looks at the ending only, not at the content: "Letter.RTF" counts, a name without an ending does
// not.
bool IsRtfFile(const QString& AFileName)
{
    return QFileInfo(AFileName).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
}

} // namespace

TLetterEditBase::TLetterEditBase(QObject* AOwner, bool ANewDocument, const QDateTime& AArrival,
                                 const QDateTime& ADeparture, int AAddressNumber, int ATemplateNumber,
                                 TDocumentType ADocumentType, const QString& AMailAddress, const QString& ASubjectLine,
                                 bool AInvoice, const QString& AMailAttachments)
    : TFormOrvanta(nullptr)
{
    Q_UNUSED(ADocumentType)
    setObjectName(QStringLiteral("frmRichEditLetters"));
    // The window must be created with new, and a pointer to it is no longer valid once it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("vendrix::TfrmRichEditLetters", "Confirmation letter"));
    NewDocument = ANewDocument;
    ArrivalDate = AArrival;
    DepartureDate = ADeparture;
    AddressNumber = AAddressNumber;
    TemplateNumber = ATemplateNumber;
    MailAddress = AMailAddress;
    SubjectLine = ASubjectLine;
    Invoice = AInvoice;
    MailAttachments = AMailAttachments;
    // The owner is used for its object name alone and does not become the parent; without an owner
    // the name is empty and the type is dtLetter.
    const QString owner = AOwner ? AOwner->objectName() : QString();
    DocumentType = owner == QLatin1String("ReservationBox") || owner == QLatin1String("ReceptionMainForm")
                       ? dtConfirmation
                       : dtLetter;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tbLetter = new QToolBar(this);
    tbLetter->setObjectName(QStringLiteral("tbLetter"));
    actSave = tbLetter->addAction(QCoreApplication::translate("vendrix::TfrmRichEditLetters", "&Save"));
    actSave->setObjectName(QStringLiteral("actSave"));
    actPrint = tbLetter->addAction(QCoreApplication::translate("vendrix::TfrmRichEditLetters", "&Print"));
    actPrint->setObjectName(QStringLiteral("actPrint"));
    layout->addWidget(tbLetter);
    dxRichEditControl1 = new QTextEdit(this);
    dxRichEditControl1->setObjectName(QStringLiteral("dxRichEditControl1"));
    dxRichEditControl1->setAcceptRichText(true);
    layout->addWidget(dxRichEditControl1, 1);
    connect(actSave, &QAction::triggered, this, [this] { ExternalSave(); });
    // Print raises on failure, and an exception must not leave a slot and run through Qt's event
    // loop, so it ends here as a message.
    connect(actPrint, &QAction::triggered, this, [this] {
        try {
            Print(false);
        } catch (const std::exception& e) {
            TDialog::MessageDLGCenter(this, QString::fromUtf8(e.what()), mtError, TMsgDlgButtons{mbOK});
        }
    });
}

// The content decides how the file is read, whatever its name says. The file name is taken over
// last, so a load that raises leaves the previous name in place.
void TLetterEditBase::LoadFile(const QString& AFileName)
{
    QFile in(AFileName);
    if (!in.open(QIODevice::ReadOnly))
        throw Exception(in.errorString());
    const QByteArray content = in.readAll();
    // RTF is 7-bit text; other characters stand in it as escapes.
    const QString rtf = QString::fromLatin1(content);
    if (TRtfBridge::LooksLikeRtf(rtf)) {
        const TRtfReadResult read = TRtfBridge::Read(rtf, *dxRichEditControl1->document());
        if (!read.Ok)
            throw Exception(read.Error);
    } else {
        dxRichEditControl1->setPlainText(QString::fromUtf8(content));
    }
    // Filling the editor may mark the document as changed; without this, an untouched letter would
    // be saved on closing.
    dxRichEditControl1->document()->setModified(false);
    FFileName = AFileName;
}

bool TLetterEditBase::Modified() const
{
    return dxRichEditControl1->document()->isModified();
}

// False means there was nothing to print and the user has been told; a failed print raises
// instead.
bool TLetterEditBase::Print(bool ADisplayPrintDialog)
{
    Q_UNUSED(ADisplayPrintDialog)
    if (dxRichEditControl1->toPlainText().trimmed().isEmpty()) {
        TDialog::MessageDLGCenter(this, QCoreApplication::translate("vendrix::TfrmRichEditLetters", "No text to print"),
                                  mtInformation, TMsgDlgButtons{mbOK});
        dxRichEditControl1->setFocus();
        return false;
    }
    QString error;
    const QString name = QFileInfo(FFileName).fileName();
    // The tray list is passed only on the first print; later prints pass null.
    if (!TLetterPdf::PrintOnTrays(*dxRichEditControl1->document(), name, DocumentType, error,
                                  FirstPrint ? &ListofTrays : nullptr))
        throw Exception(error);
    // Reached only after a print that succeeded, so after a failed one the next attempt still
    // counts as the first.
    FirstPrint = false;
    return true;
}

// Shows nothing itself: the reason goes into AError, and ExternalSave and closeEvent each word
// their own message.
bool TLetterEditBase::Save(QString& AError)
{
    if (FFileName.isEmpty()) {
        AError = QCoreApplication::translate("vendrix::TfrmRichEditLetters", "The document has no file name");
        return false;
    }
    // Here the name decides, unlike in LoadFile: a document without the ending "rtf" is written as
    // plain text and loses its formatting.
    const QByteArray content = IsRtfFile(FFileName) ? TRtfBridge::Write(*dxRichEditControl1->document()).toLatin1()
                                                    : dxRichEditControl1->toPlainText().toUtf8();
    // QSaveFile writes to a temporary file and replaces the real one at commit, so a failed write
    // leaves the earlier letter intact.
    QSaveFile out(FFileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        AError = out.errorString();
        return false;
    }
    dxRichEditControl1->document()->setModified(false);
    return true;
}

void TLetterEditBase::ExternalSave()
{
    if (QString error; !Save(error)) {
        TDialog::MessageDLGCenter(this, QStringLiteral("Error in TfrmRichEditLetters.ExternalSave") + error, mtError,
                                  TMsgDlgButtons{mbOK});
        return;
    }
    SaveOnClose = false;
}

// Hands over the name of the file together with the letter's numbers, not the text in the editor.
void TLetterEditBase::SaveDocumentToDatabase(int AFileGroup)
{
    TAttachmentMX::SaveToDatabase(FullName, FFileName, AddressType, DocumentType, ReferenceNumber, GuestNumber,
                                  CustomerNumber, AFileGroup, -1, false);
}

void TLetterEditBase::closeEvent(QCloseEvent* AEvent)
{
    // A new document is saved even when nothing was typed, since loading has cleared its modified
    // mark.
    if (SaveOnClose && (Modified() || NewDocument)) {
        // Changed before Save, which picks the format by the name. Only the last ending is
        // exchanged: "Letter.12.doc" becomes "Letter.12.rtf" in the same folder.
        if (NewDocument && !IsRtfFile(FFileName) && !FFileName.isEmpty()) {
            const QFileInfo file(FFileName);
            FFileName = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".rtf");
        }
        QString error;
        if (!Save(error)) {
            // The edits live only in this window: it stays open.
            TDialog::MessageDLGCenter(
                this,
                QCoreApplication::translate("vendrix::TfrmRichEditLetters",
                                            "The letter could not be saved: %1\r\nThe window stays open so that the "
                                            "changes are not lost")
                    .arg(error),
                mtError, TMsgDlgButtons{mbOK});
            // Returning before the base class handler, with the event ignored, is what keeps the
            // window from closing.
            AEvent->ignore();
            return;
        }
        // Cleared before the callback, so another close event neither saves nor reports a second
        // time.
        SaveOnClose = false;
        if (OnCloseEditor)
            OnCloseEditor(FFileName, true, Invoice, ReferenceNumber, GuestNumber, AddressNumber, AddressType, FullName);
    }
    TFormOrvanta::closeEvent(AEvent);
}

bool OpenLetterEditor(TLetter& ALetter, TLetterEditorMode AMode)
{
    // The desktop's word processor needs none of the window handling below, nor the owner tested
    // next.
    if (AMode == lemExternalEditor)
        return TLetterExternalEditor().Open(ALetter);
    if (!ALetter.Owner())
        return false;
    TLetterEditBase* form = nullptr;
    if (AMode == lemLetterEditor) {
        form = new TLetterEditorForm(ALetter.Owner(), ALetter.NewDocument, ALetter.ArrivalDate, ALetter.DepartureDate,
                                     ALetter.AddressNumber, dtNone, ALetter.MailBox, ALetter.SubjectLine);
        // This window's constructor takes no invoice flag, so it is set afterwards.
        form->Invoice = ALetter.Invoice;
    } else {
        form = new TfrmRichEditLetters(ALetter.Owner(), ALetter.NewDocument, ALetter.ArrivalDate, ALetter.DepartureDate,
                                       ALetter.AddressNumber, ALetter.TemplateNumber, dtNone, ALetter.MailBox,
                                       ALetter.SubjectLine, ALetter.Invoice, ALetter.MailAttachments);
    }
    // A freshly merged Word name is an RTF document: it goes by that name.
    if (ALetter.NewDocument && !IsRtfFile(ALetter.OutFile)) {
        // "Welcome.DOC" becomes "Welcome.rtf". The letter takes the new name only when the file
        // could really be renamed, so OutFile keeps pointing at an existing file.
        QString renamed = ALetter.OutFile;
        renamed.replace(QStringLiteral(".doc"), QStringLiteral(".rtf"), Qt::CaseInsensitive);
        if (renamed != ALetter.OutFile && QFile::rename(ALetter.OutFile, renamed))
            ALetter.OutFile = renamed;
    }
    try {
        // Without a reference number the form keeps its defaults of 0 and an empty name.
        if (ALetter.ReferenceNumber > 0) {
            form->ReferenceNumber = ALetter.ReferenceNumber;
            form->GuestNumber = ALetter.GuestNumber;
            form->AddressType = ALetter.AddressType();
            form->FullName = ALetter.FullName();
        }
        if (ALetter.CustomerNumber > 0)
            form->CustomerNumber = ALetter.CustomerNumber;
        // A merged letter's file goes with the letter: the editor works on a copy of its own.
        QString file = ALetter.OutFile;
        // A document that is not new is edited in place, under OutFile itself.
        if (ALetter.NewDocument) {
            file = TAttachmentContent::WorkFile(QFileInfo(ALetter.OutFile).fileName());
            // QFile::copy does not overwrite, so a copy left from an earlier opening would make it
            // fail.
            QFile::remove(file);
            if (!QFile::copy(ALetter.OutFile, file))
                throw Exception(QCoreApplication::translate("vendrix::TfrmRichEditLetters",
                                                            "The document could not be copied to the work folder"));
        }
        form->LoadFile(file);
        // Shows the name of the letter's own file, also when the editor works on the copy.
        form->setWindowTitle(QCoreApplication::translate("vendrix::TfrmRichEditLetters", "Confirmation letter")
                             + QLatin1Char(' ') + QFileInfo(ALetter.OutFile).fileName());
        form->OnCloseEditor = ALetter.OnClose;
    } catch (const std::exception& e) {
        // The form has no parent and was never shown, so neither an owner nor closing would delete
        // it.
        delete form;
        ALetter.HandleError(
            QCoreApplication::translate("vendrix::TfrmRichEditLetters", "The letter editor could not open the document")
            + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // Within the main window's MDI area the sub-window takes ownership of the form and is itself
    // deleted on closing; without an area the form stands as a window of its own.
    if (QMdiArea* area = TTForm::MdiArea(TTForm::MainWindow())) {
        QMdiSubWindow* sub = area->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
        area->setActiveSubWindow(sub);
    } else {
        form->show();
    }
    return true;
}

} // namespace vendrix
