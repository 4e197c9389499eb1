/*
 * Shows or prints a letter and reports failures in a message box instead of by exception. Preview
 * and Print check the output file with ValidateFiles, merge a new letter with GenerateDocument,
 * and pass the result to the editor opener or to TLetterPdf. The opener is one service point
 * shared by the letters; while nothing is registered there, PreviewDocument only logs a warning.
 */
#include "documents/letters/Letter.h"

#include "core/Dialog.h"
#include "core/Log.h"
#include "documents/letters/LetterPdf.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace vendrix {

namespace {

TServicePoint<TLetter::TEditorOpener> editorOpener("documents/letters: letter editor", "documents/letters");

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TLetter", AText);
}

} // namespace

TLetter::TLetter(QObject* AOwner, TDataSet* ATemplate, int AHotelNumber, int AHotelCustomerNumber)
    : TLetterBase(AHotelCustomerNumber, AHotelNumber, ATemplate), FOwner(AOwner)
{
}

TServicePoint<TLetter::TEditorOpener>& TLetter::EditorOpener()
{
    return editorOpener;
}

// Because this returns where the base method throws, TLetterBase code runs on after calling it and
// must leave by its own return false. With SilentMessages the text is found in ErrorMsg alone.
void TLetter::HandleError(const QString& AText)
{
    ErrorMsg = AText;
    if (!SilentMessages)
        TDialog::MessageDLGCenter(nullptr, AText, mtError, TMsgDlgButtons{mbOK});
}

void TLetter::Preview()
{
    if (!ValidateFiles())
        return;
    if (NewDocument && !GenerateDocument()) {
        ErrorMsg = Tr("Template doesn't fit Orvanta data");
        return HandleError(ErrorMsg);
    }
    PreviewDocument(0, 0, 0, false, QString());
}

bool TLetter::Print(bool ADoGenerate, const QString& AFileName)
{
    QString file = AFileName;
    if (ADoGenerate) {
        if (!ValidateFiles())
            return false;
        if (NewDocument) {
            if (!GenerateDocument()) {
                // When silent, ErrorMsg keeps the reason that GenerateDocument has just put there.
                if (!SilentMessages)
                    HandleError(Tr("Template doesn't fit reservation data"));
                return false;
            }
            file = OutFile;
        }
    }
    QString error;
    if (!TLetterPdf::PrintFile(file, error)) {
        HandleError(error);
        return false;
    }
    return true;
}

void TLetter::PreviewDocument(int AReferenceNumber, int AGuestNumber, int ACustomerNumber, bool AReadOnly,
                              const QString& AFileName)
{
    Q_UNUSED(AReadOnly)
    if (!FOwner)
        return;
    if (!AFileName.isEmpty())
        OutFile = AFileName;
    // The guest is taken over only together with a reference, even when it is 0; a reference of 0
    // leaves both as they were.
    if (AReferenceNumber > 0) {
        ReferenceNumber = AReferenceNumber;
        GuestNumber = AGuestNumber;
    }
    if (ACustomerNumber > 0)
        CustomerNumber = ACustomerNumber;
    const int mode = ForceWPTools ? int(lemLetterEditor) : THotelSetupTX::SettingInt(hsDocumentHandling, 0);
    const TEditorOpener open = editorOpener.Get();
    // A setting of 3 or -1 names no editor and ends here, as does a missing opener.
    if (mode < lemLetterEditor || mode > lemRichEditLetters || !open) {
        Log().Add(letWarning, QStringLiteral("TLetter.PreviewDocument"),
                  QStringLiteral("No letter editor for document handling %1: %2 is not shown")
                      .arg(mode)
                      .arg(QFileInfo(OutFile).fileName()));
        return;
    }
    open(*this, TLetterEditorMode(mode));
}

QString TLetter::FullName()
{
    QString name = QFileInfo(OutFile).fileName();
    if (ReferenceNumber <= 0)
        return name;
    TLetterDataSet* master = DataSet(QStringLiteral("Master"));
    if (master && !master->IsEmpty()) {
        // The outer trim covers a missing part: an empty first name and "Berg" give " (Berg)"
        // without a stray space inside.
        const QString full = (master->FieldByName(QStringLiteral("ChosenFirstName")).toString().trimmed()
                              + QLatin1Char(' ')
                              + master->FieldByName(QStringLiteral("ChosenLastName")).toString().trimmed())
                                 .trimmed();
        name += QStringLiteral(" (") + full + QLatin1Char(')');
    }
    return name;
}

} // namespace vendrix
