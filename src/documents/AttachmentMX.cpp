/*
 * Stores, replaces, links, counts and deletes documents by running the row-level statements of
 * TAttachmentFX and a few stored procedures in a unit of work. Two helpers settle whose unit that
 * is: InUnit lets an error pass on, while ReportingUnit turns the failure of an own unit into an
 * error box and false. Both hand the lambda the state to work on, and the lambda must use that
 * one, as the outer AState may be null. Reads fall back to the default state, and two deletions
 * run straight on the state they are given.
 */
#include "documents/AttachmentMX.h"

#include "core/OrvantaException.h"
#include "customers/courses/CoursePassesFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/DataSetHelpers.h"
#include "data/sets/StoredProc.h"
#include "documents/AttachmentContent.h"
#include "documents/AttachmentFX.h"
#include "documents/AttachmentTL.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TAttachmentMX", AText);
}

QString UnitName(const char* AOperation)
{
    return QStringLiteral("TAttachmentMX.") + QLatin1String(AOperation);
}

// Runs AWork in the caller's unit, or in an own one committed at the end (and
// rolled back, the error passing on, when it fails).
template <class F>
auto InUnit(const char* AOperation, TDbState* AState, F AWork)
{
    // The caller's unit is neither committed nor rolled back here, so several operations can share
    // one and stand or fall together.
    if (AState)
        return AWork(AState);
    TXStateGuard work(UnitName(AOperation));
    // A void result cannot be held in a variable, so that case is split off at compile time.
    // Otherwise the result is taken first and returned only once the commit has succeeded.
    if constexpr (std::is_void_v<decltype(AWork(work.State()))>) {
        AWork(work.State());
        work.Commit();
    } else {
        auto result = AWork(work.State());
        work.Commit();
        return result;
    }
}

// The same for an operation that reports its error: an own unit is rolled back
// whole first, then ACaption and the message are shown; false then.
template <class F>
bool ReportingUnit(const char* AOperation, TDbState* AState, const QString& ACaption, F AWork)
{
    // With a caller's state nothing is caught: the error has to reach the owner of the unit, so
    // the result is true or an exception, never false.
    if (AState) {
        AWork(AState);
        return true;
    }
    QString error;
    try {
        // The guard lives inside the try block, so an uncommitted unit is rolled back before the
        // handler runs. The box below can then stay open for as long as the user likes without
        // this unit holding locks.
        TXStateGuard work(UnitName(AOperation));
        AWork(work.State());
        work.Commit();
        return true;
    } catch (const Exception& e) {
        error = e.Message();
    }
    TDialog::MessageDLGCenter(nullptr, ACaption + QStringLiteral("\r\n\r\n") + error, mtError, TMsgDlgButtons{mbOK});
    return false;
}

bool DeletesOriginal(int AFileGroup)
{
    // Kinds not listed, such as fgFile, leave the file on disk.
    return AFileGroup == fgNone || AFileGroup == fgConfirmation || AFileGroup == fgFax || AFileGroup == fgPrinted;
}

void DeleteWhole(TDbState* AState, int AAttachmentNumber)
{
    // Links and certificate references go before the row they name; DeleteRow leaves the removal
    // of links to its caller.
    TAttachmentFX::DeleteAllLinks(AState, AAttachmentNumber);
    TProductCertificateFX::ForgetAttachment(AState, AAttachmentNumber);
    TAttachmentFX::DeleteRow(AState, AAttachmentNumber);
}

// A stored text: UTF-8 (with or without its mark), else the single-byte text of
// older stores.
QString StoredText(const QByteArray& ABytes)
{
    QByteArray bytes = ABytes;
    // The mark is cut here so that it cannot turn into three stray characters when the text is
    // read as Latin-1 below.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Bytes that are not valid UTF-8 decode to the replacement character, which serves as the
    // test: a lone byte E9 fails it, and the whole text is read again as Latin-1.
    const QString text = QString::fromUtf8(bytes);
    return text.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : text;
}

} // namespace

int TAttachmentMX::SaveToDatabase(const QString& AFullname, const QString& AFilename, TAddressType AAddressType,
                                  TDocumentType ADocumentType, int AReferenceNumber, int AGuestNumber,
                                  int ACustomerNumber, int AFileGroup, int ATemplateNumber, bool ABatch,
                                  TDbState* AState)
{
    Q_UNUSED(ADocumentType)
    QString name = AFullname;
    // Only the two signs go, the folder names stay: "C:\Docs\a.pdf" becomes "CDocsa.pdf". A name
    // taken from AFilename below has its folders cut off instead.
    name.remove(QLatin1Char(':')).remove(QLatin1Char('\\'));
    if (AFullname.isEmpty())
        name = QFileInfo(AFilename).fileName();
    // An own unit deletes a generated document only once it is committed.
    const bool deleteNow = AState && DeletesOriginal(AFileGroup);
    const int number = InUnit("SaveToDatabase", AState, [&](TDbState* AWork) {
        // The time-out is only ever raised: a state with 5000 gets 7000, one with 10000 keeps it.
        if (AWork->LockTimeOut() < kStoreLockTimeOut)
            AWork->SetLockTimeOut(kStoreLockTimeOut);
        TAttachmentFX file(AWork);
        const int added = file.AddFileFX(THotelSetupTX::SystemDateTimeGet(), name, AFilename, AFileGroup,
                                         int(AAddressType), ATemplateNumber, ABatch, deleteNow);
        // Both links need the number of the new row, so they follow the insert in the same unit.
        // One document can get both; a number of 0 or less means that owner is not given.
        if (AReferenceNumber > 0)
            TAttachmentFX::LinkToGuest(AWork, added, AReferenceNumber, AGuestNumber);
        if (ACustomerNumber > 0)
            TAttachmentFX::LinkToCustomer(AWork, added, ACustomerNumber);
        return added;
    });
    // Reached only after the own unit has committed, since a failure would have thrown past this
    // point. A batch row takes no content from the file, so its file stays. The result of the
    // removal is not looked at: the document is stored either way.
    if (!AState && number > 0 && DeletesOriginal(AFileGroup) && AFileGroup != fgFileLink && !ABatch)
        QFile::remove(AFilename);
    return number;
}

bool TAttachmentMX::UpdateAttachment(const QString& AFilename, int AAttachmentNumber, int AFileGroup, bool AReadOnly,
                                     TDbState* AState)
{
    // False from UpdateFileFX is a result, not an error: an own unit is still committed, with
    // nothing written in it.
    return InUnit("UpdateAttachment", AState, [&](TDbState* AWork) {
        TAttachmentFX file(AWork);
        return file.UpdateFileFX(THotelSetupTX::SystemDateTimeGet(), AAttachmentNumber, AFilename, AReadOnly,
                                 AFileGroup);
    });
}

bool TAttachmentMX::LinkAttachmentsToReservation(int ACustomerNumber, int AReferenceNumber, int AGuestNumber,
                                                 TDbState* AState)
{
    const QString procedure = QStringLiteral("LinkAttachmentsToReservation");
    return InUnit("LinkAttachmentsToReservation", AState, [&](TDbState* AWork) {
        if (!TStoredProcCL::StoredProcExists(AWork, procedure))
            return false;
        TExtStoredProc proc(procedure, AWork);
        proc.ParamByName(QStringLiteral("CustomerNumber")).Value = ACustomerNumber;
        proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
        proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
        proc.ExecProc();
        return true;
    });
}

int TAttachmentMX::LinksToAttachment(int AAttachmentNumber, TDbState* AState)
{
    return TAttachmentFX::CountLinks(AState ? AState : TXState::GetDefaultState(), AAttachmentNumber);
}

bool TAttachmentMX::DeleteConfirmation(int AReferenceNumber, int AGuestNumber, bool ABatchesOnly, TDbState* AState)
{
    const QString procedure = QStringLiteral("DeleteConfirmation");
    return ReportingUnit("DeleteConfirmation", AState, Tr("Could not delete confirmation"), [&](TDbState* AWork) {
        // A missing procedure ends the work normally, so the result is true, unlike
        // LinkAttachmentsToReservation, which answers false.
        if (!TStoredProcCL::StoredProcExists(AWork, procedure))
            return;
        TExtStoredProc proc(procedure, AWork);
        proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
        proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
        proc.ParamByName(QStringLiteral("BatchesOnly")).Value = ABatchesOnly ? 1 : 0;
        proc.ExecProc();
    });
}

void TAttachmentMX::DeleteCustomerAttachment(TDbState* AState, int ACustomerNumber, int AAttachmentNumber)
{
    // No unit is opened and no error caught here, so it is the caller who commits or rolls back
    // both deletions together.
    TAttachmentFX::DeleteCustomerLink(AState, AAttachmentNumber, ACustomerNumber);
    TAttachmentFX::DeleteRow(AState, AAttachmentNumber);
}

TDeleteInfo TAttachmentMX::DeleteOldAttachments(TDbState* AState)
{
    TExtStoredProc proc(QStringLiteral("DeleteOldAttachments"), AState);
    proc.ExecProc();
    TDeleteInfo info;
    const std::shared_ptr<TRowSet>& rows = proc.ResultRows();
    // No result set and an empty one both give the default TDeleteInfo instead of an error.
    if (!rows || rows->RecordCount() == 0)
        return info;
    rows->First();
    info.Deleted = rows->FieldByName(QStringLiteral("Deleted")).toInt();
    info.TotalRowsAffected = rows->FieldByName(QStringLiteral("TotalRowsAffected")).toInt();
    // The duration arrives as a date-time of which only the time of day counts: 00:00:01.500
    // becomes 1500. NULL gives an invalid date-time and so 0.
    const QDateTime spent = rows->FieldByName(QStringLiteral("TimeSpent")).toDateTime();
    info.TimeSpentMSec = spent.isValid() ? spent.time().msecsSinceStartOfDay() : 0;
    return info;
}

bool TAttachmentMX::DeleteAttachment(TDbState* AState, int AAttachmentNumber)
{
    // In an own unit the steps of DeleteWhole share one transaction, so a failure at the row also
    // brings back its links and certificate references.
    return ReportingUnit("DeleteAttachment", AState, Tr("Database error. Could not detach document"),
                         [&](TDbState* AWork) { DeleteWhole(AWork, AAttachmentNumber); });
}

bool TAttachmentMX::DeleteLink(TDbState* AState, int AAttachmentNumber, int ALink, TProgramPart AModule)
{
    return ReportingUnit("DeleteLink", AState, Tr("Database error. Could not detach document"), [&](TDbState* AWork) {
        // ALink changes its meaning with the module: a customer number for ppMarketing, a
        // reservation's reference number for ppReception. For another module nothing is deleted,
        // yet the result is true.
        if (AModule == ppMarketing) {
            TAttachmentFX::DeleteCustomerLink(AWork, AAttachmentNumber, ALink);
            TProductCertificateFX::ForgetAttachment(AWork, AAttachmentNumber);
        } else if (AModule == ppReception) {
            TAttachmentFX::DeleteReservationLinks(AWork, AAttachmentNumber, ALink);
        }
    });
}

void TAttachmentMX::DeleteChosenAttachments(TDbState* AState, int ACustomerNumber, int AFileGroup)
{
    InUnit("DeleteChosenAttachments", AState, [&](TDbState* AWork) {
        // The numbers are collected before the first deletion, so removing links does not disturb
        // the loop.
        for (int number : TAttachmentFX::CustomerDocumentsOfGroup(AWork, ACustomerNumber, AFileGroup)) {
            // The customer's own link has to go first; as long as it exists, DeleteWhenUnlinked
            // keeps the document.
            TAttachmentFX::DeleteCustomerLink(AWork, number, ACustomerNumber);
            TAttachmentFX::DeleteWhenUnlinked(AWork, number);
        }
    });
}

QString TAttachmentMX::GetBodyText(int ACustomerNumber, TDbState* AState)
{
    TAttachmentFX body(AState ? AState : TXState::GetDefaultState(), ACustomerNumber);
    // The constructor sets the customer's statement without running it, so the kind can still be
    // added before Open.
    body.SelectFileGroup(fgMailBodyFile);
    body.Open();
    if (body.IsEmpty())
        return QString();
    const QByteArray blob = body.Properties().Blob();
    // A blob this short counts as no content and gives an empty text; only a longer one that does
    // not inflate is treated as damaged and raises.
    if (blob.size() < 2)
        return QString();
    QByteArray text;
    if (!TAttachmentContent::Inflate(blob, text))
        throw Exception(
            TAttachmentFX::DamagedContentText(body.Properties().Name(), body.Properties().AttachmentNumber()));
    return StoredText(text);
}

int TAttachmentMX::SavedAttachments(int AReferenceNumber, int AGuestNumber)
{
    return TAttachmentFX::SavedAttachments(TXState::GetDefaultState(), AReferenceNumber, AGuestNumber);
}

} // namespace vendrix
