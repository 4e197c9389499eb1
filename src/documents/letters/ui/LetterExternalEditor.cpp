/*
 * Opens a letter in the desktop's own program and reports each save back to the letter's owner.
 * Open() prepares a work file, has a TLetterExternalDocument watch it and then starts the program.
 * From then on the file watcher's signals drive Changed(), which compares time and size with the
 * last known state.
 */
#include "documents/letters/ui/LetterExternalEditor.h"

#include "core/Log.h"
#include "documents/AttachmentContent.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace vendrix {

namespace {

TServicePoint<TLetterExternalEditor::TOpener>
    opener("documents/letters: external editor opener", TServicePoints::kStandInAnswers,
           [](const QString& AFileName) { return QDesktopServices::openUrl(QUrl::fromLocalFile(AFileName)); });

// TLetterExternalEditor is no QObject and has no tr(), so the translation context is named here.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TLetterExternalEditor", AText);
}

} // namespace

// The application is the parent, so the watch outlives the call to Open().
TLetterExternalDocument::TLetterExternalDocument(const QString& AFileName, TOnCloseEvent AOnSaved, bool AInvoice,
                                                 int AReferenceNumber, int AGuestNumber, int AAddressNumber,
                                                 TAddressType AAddressType, const QString& AFullName)
    : QObject(QCoreApplication::instance()), FFileName(AFileName), FOnSaved(std::move(AOnSaved)), FInvoice(AInvoice),
      FReferenceNumber(AReferenceNumber), FGuestNumber(AGuestNumber), FAddressNumber(AAddressNumber),
      FAddressType(AAddressType), FFullName(AFullName)
{
    const QFileInfo file(AFileName);
    FStamp = file.lastModified();
    FSize = file.size();
    // A word processor may save by writing a new file in the old one's place: the
    // folder is watched too, and the file again whenever it is back.
    FWatcher.addPath(file.absolutePath());
    FWatcher.addPath(AFileName);
    connect(&FWatcher, &QFileSystemWatcher::fileChanged, this, [this] { Changed(); });
    connect(&FWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { Changed(); });
}

// Both watcher signals end here, and one save may send several. If the size goes from 100 to 120,
// the first call reports it; the next finds the same stamp and size and stops.
void TLetterExternalDocument::Changed()
{
    const QFileInfo file(FFileName);
    if (!file.exists())
        return;
    // The watcher drops a file that was removed or replaced, so the path is added again.
    if (!FWatcher.files().contains(FFileName))
        FWatcher.addPath(FFileName);
    if (file.lastModified() == FStamp && file.size() == FSize)
        return;
    // Stored before the owner is called, so a signal arriving during that call does not report the
    // save twice.
    FStamp = file.lastModified();
    FSize = file.size();
    ++FSaves;
    if (FOnSaved)
        FOnSaved(FFileName, true, FInvoice, FReferenceNumber, FGuestNumber, FAddressNumber, FAddressType, FFullName);
    emit Saved(FFileName);
}

TServicePoint<TLetterExternalEditor::TOpener>& TLetterExternalEditor::Opener()
{
    return opener;
}

bool TLetterExternalEditor::Open(TLetter& ALetter)
{
    const QString source = ALetter.OutFile;
    const QString file = TAttachmentContent::WorkFile(QFileInfo(source).fileName());
    if (file != source) {
        // QFile::copy() does not overwrite an existing file.
        QFile::remove(file);
        if (!QFile::copy(source, file)) {
            ALetter.HandleError(Tr("The document could not be copied to the work folder"));
            return false;
        }
        // The copy takes over the source's permissions; a read-only one could not be saved.
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const bool reservation = ALetter.ReferenceNumber > 0;
    auto* document = new TLetterExternalDocument(
        file, ALetter.OnClose, ALetter.Invoice, ALetter.ReferenceNumber, ALetter.GuestNumber, ALetter.AddressNumber,
        reservation ? ALetter.AddressType() : atNone, reservation ? ALetter.FullName() : QFileInfo(file).fileName());
    if (!opener.Get()(file)) {
        // Otherwise the application would keep the watch until it ends.
        delete document;
        ALetter.HandleError(Tr("No program of this desktop opens the document: %1").arg(QFileInfo(file).fileName()));
        return false;
    }
    Log().Add(letInfo, QStringLiteral("TLetterExternalEditor.Open"),
              QStringLiteral("Opened in the desktop's program: ") + QFileInfo(file).fileName());
    return true;
}

} // namespace vendrix
