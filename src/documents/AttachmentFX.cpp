/*
 * Selects, stores, links, deletes and writes out the documents of the Attachment table. The Select
 * methods only add SQL parts and parameters to the object's own query and do not open it, while
 * the static methods each run fixed statements through Exec, Count or a local query. Content is
 * compressed by TAttachmentContent on its way into the Blob column and inflated on its way out.
 * Storing a document and linking it are separate steps: AddFileFX gives the new number, which
 * LinkToGuest or LinkToCustomer then takes. SaveAttachmentToFile and ExtractFile work on the
 * current record through Properties().
 */
#include "documents/AttachmentFX.h"

#include "core/OrvantaException.h"
#include "core/NumberList.h"
#include "data/BytesStatement.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/TableDef.h"
#include "data/sets/DataSetHelpers.h"
#include "documents/AttachmentContent.h"
#include "documents/AttachmentTL.h"
#include "settings/HotelSetupTX.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TAttachmentFX");

// RETURNING hands back the new row's number, which AddFileFX gives to its caller. The parameter
// names here must match those set there.
const QString kInsert = QStringLiteral(
    "/*TAttachmentFX.AddFileFX*/INSERT INTO Attachment (AddressTypeNumber, Batch, Blob, DateStamp, FileGroup, Name,"
    " Readonly, TemplateNumber) VALUES (:pAddressType, :pBatch, :pBlob, :pDateStamp, :pFileGroup, :pName,"
    " :pReadonly, :pTemplateNumber) RETURNING AttachmentNumber");

// Replaces the content and clears the batch mark, but leaves name, address type and template as
// they were. Readonly can only be raised: with pReadonly = 0 a row that holds 1 keeps 1, and with
// pReadonly = 1 a row that holds 0 becomes 1.
const QString kUpdate = QStringLiteral(
    "/*TAttachmentFX.UpdateFileFX*/UPDATE Attachment SET DateStamp = :pDateStamp, Batch = 0,"
    " FileGroup = :pFileGroup, Readonly = CASE WHEN :pReadonly = 1 THEN 1 ELSE Readonly END, Blob = :pBlob"
    " WHERE AttachmentNumber = :pAttachmentNumber");

const QString kLinkGuest = QStringLiteral(
    "/*TAttachmentFX.LinkToGuest*/INSERT INTO ReservationAttachmentXTab (AttachmentNumber, ReferenceNumber,"
    " GuestNumber) VALUES (:pAttachment, :pReference, :pGuest)");
const QString kLinkCustomer = QStringLiteral("/*TAttachmentFX.LinkToCustomer*/INSERT INTO CustomerAttachmentXTab"
                                             " (AttachmentNumber, CustomerNumber) VALUES (:pAttachment, :pCustomer)");
// The sum over both link tables: two guest links and one customer link give 3. Product
// certificates are not counted, though kDeleteUnlinked does look at them, so 0 here does not by
// itself mean that nothing names the document.
const QString kCountLinks = QStringLiteral(
    "/*TAttachmentFX.CountLinks*/SELECT (SELECT COUNT(*) FROM ReservationAttachmentXTab WHERE"
    " AttachmentNumber = :pAttachment) + (SELECT COUNT(*) FROM CustomerAttachmentXTab WHERE"
    " AttachmentNumber = :pAttachment)");
const QString kDeleteCustomerLink = QStringLiteral(
    "/*TAttachmentFX.DeleteCustomerLink*/DELETE FROM CustomerAttachmentXTab WHERE AttachmentNumber ="
    " :pAttachment AND CustomerNumber = :pCustomer");
// Has no guest condition, so the document's links to all guests of the reservation go together.
const QString kDeleteReservationLinks = QStringLiteral(
    "/*TAttachmentFX.DeleteReservationLinks*/DELETE FROM ReservationAttachmentXTab WHERE AttachmentNumber ="
    " :pAttachment AND ReferenceNumber = :pReference");
const QString kDeleteCustomerLinks = QStringLiteral(
    "/*TAttachmentFX.DeleteAllLinks*/DELETE FROM CustomerAttachmentXTab WHERE AttachmentNumber = :pAttachment");
const QString kDeleteGuestLinks = QStringLiteral(
    "/*TAttachmentFX.DeleteAllLinks*/DELETE FROM ReservationAttachmentXTab WHERE AttachmentNumber = :pAttachment");
// Deletes without looking at links; kDeleteUnlinked is the statement that does.
const QString kDeleteRow = QStringLiteral(
    "/*TAttachmentFX.DeleteRow*/DELETE FROM Attachment WHERE AttachmentNumber = :pAttachment");
// A document goes only when nothing else links or names it.
const QString kDeleteUnlinked = QStringLiteral(
    "/*TAttachmentFX.DeleteWhenUnlinked*/DELETE FROM Attachment WHERE AttachmentNumber = :pAttachment"
    " AND NOT EXISTS (SELECT 1 FROM CustomerAttachmentXTab C WHERE C.AttachmentNumber = :pAttachment)"
    " AND NOT EXISTS (SELECT 1 FROM ReservationAttachmentXTab R WHERE R.AttachmentNumber = :pAttachment)"
    " AND NOT EXISTS (SELECT 1 FROM ProductCertificate P WHERE P.FK_CertificateAttachmentID = :pAttachment)");
const QString kOfGroup = QStringLiteral(
    "/*TAttachmentFX.CustomerDocumentsOfGroup*/SELECT CustomerAttachmentXTab.AttachmentNumber FROM"
    " CustomerAttachmentXTab INNER JOIN Attachment ON Attachment.AttachmentNumber ="
    " CustomerAttachmentXTab.AttachmentNumber WHERE CustomerAttachmentXTab.CustomerNumber = :pCustomer AND"
    " Attachment.FileGroup = :pFileGroup ORDER BY CustomerAttachmentXTab.AttachmentNumber");
// BETWEEN takes in both bounds, so file groups 3, 4 and 5 count. The inner join leaves out
// documents that are not linked to this guest of the reservation.
const QString kSaved = QStringLiteral(
    "/*TAttachmentFX.SavedAttachments*/SELECT COUNT(*) AS RESULT FROM Attachment INNER JOIN"
    " ReservationAttachmentXTab ON ReservationAttachmentXTab.AttachmentNumber = Attachment.AttachmentNumber"
    " WHERE Attachment.FileGroup BETWEEN 3 AND 5 AND ReservationAttachmentXTab.ReferenceNumber = :pReference"
    " AND ReservationAttachmentXTab.GuestNumber = :pGuest");

using TParamList = std::initializer_list<std::pair<const char*, QVariant>>;

// Sets the command first and then its parameters, and returns the same query so that a call can be
// chained to it. The reference is good only as long as the caller's query lives.
TBaseQuery& Bind(TBaseQuery& AQuery, const QString& ASql, TParamList AParams)
{
    AQuery.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        AQuery.CommandParams().Set(QLatin1String(name), value);
    return AQuery;
}

// The query lives for this one statement. The result is that of ExecSQL, which DeleteAllLinks adds
// up and DeleteRow passes on.
int Exec(TDbState* AState, const QString& ASql, TParamList AParams)
{
    TBaseQuery q(AState);
    return Bind(q, ASql, AParams).ExecSQL();
}

// Reads the first column of the first row, and gives 0 when there is no row.
int Count(TDbState* AState, const QString& ASql, TParamList AParams)
{
    TBaseQuery q(AState);
    Bind(q, ASql, AParams).Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

// False both when there is no such file and when it cannot be opened. On true the file stays open
// for reading, until the caller's QFile goes out of scope.
bool OpenShared(QFile& AFile)
{
    return AFile.exists() && AFile.open(QIODevice::ReadOnly);
}

} // namespace

TAttachmentFX::TAttachmentFX(TDbState* AState) : TBaseAttachmentFX(AState, kClass) {}

// Sets up the base through the one-argument constructor, then adds the customer's selection;
// nothing is opened yet.
TAttachmentFX::TAttachmentFX(TDbState* AState, int ACustomerNumber) : TAttachmentFX(AState)
{
    SelectCustomerAttachments(ACustomerNumber);
}

// The empty extension means that names are not filtered.
TAttachmentFX::TAttachmentFX(TDbState* AState, int AHotelCustomerNumber, int AReferenceNumber, int AGuestNumber)
    : TAttachmentFX(AState)
{
    SelectConfirmations(AHotelCustomerNumber, AReferenceNumber, AGuestNumber, QString());
}

// Keeps the customer number in the object and joins through the link table, so only documents
// linked to this customer come. The condition starts with AND so that others, such as that of
// SelectFileGroup, can stand beside it.
void TAttachmentFX::SelectCustomerAttachments(int ACustomerNumber)
{
    FCustomerNumber = ACustomerNumber;
    // The same hint text follows each table name in the statement, so it has to be put in once per
    // table.
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCustomer"),
                    QStringLiteral("SELECT Attachment.* FROM Attachment") + hint
                        + QStringLiteral(" INNER JOIN CustomerAttachmentXTab") + hint
                        + QStringLiteral(" ON CustomerAttachmentXTab.AttachmentNumber = Attachment.AttachmentNumber"));
    WhereSQL().Add(QStringLiteral("AND CustomerAttachmentXTab.CustomerNumber = :pCustomerNumber"));
    Params().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Attachment.AttachmentNumber"));
}

// The same selection as SelectConfirmations with no filter on the name.
void TAttachmentFX::SelectReservation(int AHotelCustomerNumber, int AReferenceNumber, int AGuestNumber)
{
    SelectConfirmations(AHotelCustomerNumber, AReferenceNumber, AGuestNumber, QString());
}

// Selects the documents linked to a reservation, as a rule only those of one guest. The hotel's
// customer number serves only to look up the setting below; it is not part of the statement.
void TAttachmentFX::SelectConfirmations(int AHotelCustomerNumber, int AReferenceNumber, int AGuestNumber,
                                        const QString& AExtension)
{
    FReferenceNumber = AReferenceNumber;
    FGuestNumber = AGuestNumber;
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectReservation"),
        QStringLiteral("SELECT Attachment.* FROM Attachment") + hint
            + QStringLiteral(" INNER JOIN ReservationAttachmentXTab") + hint
            + QStringLiteral(" ON ReservationAttachmentXTab.AttachmentNumber = Attachment.AttachmentNumber"));
    WhereSQL().Add(QStringLiteral("AND ReservationAttachmentXTab.ReferenceNumber = :pReferenceNumber"));
    Params().Set(QStringLiteral("pReferenceNumber"), AReferenceNumber);
    // With the setting on for this hotel, the guest condition is left out and the documents of all
    // guests of the reservation come. pGuestNumber is set only together with the condition that
    // uses it.
    if (!THotelSetupTX::SettingBool(hsInternalCourseProduction, AHotelCustomerNumber)) {
        WhereSQL().Add(QStringLiteral("AND ReservationAttachmentXTab.GuestNumber = :pGuestNumber"));
        Params().Set(QStringLiteral("pGuestNumber"), AGuestNumber);
    }
    // The leading % makes this a test on the end of the name: ".pdf" becomes "%.pdf", which
    // matches "bill.pdf" but not "bill.pdf.txt".
    if (!AExtension.isEmpty()) {
        WhereSQL().Add(QStringLiteral("AND Attachment.Name LIKE :pExtension"));
        Params().Set(QStringLiteral("pExtension"), QLatin1Char('%') + AExtension);
    }
    SetOrderBySQL(QStringLiteral("ORDER BY Attachment.AttachmentNumber"));
}

// Selects the documents still marked as batched, for one hotel or for all, leaving out
// reservations in the given states. A negative hotel number means all hotels; 0 is taken as a
// hotel number and does filter.
void TAttachmentFX::SelectBatched(const QString& AExcludeReservationStatusSet, int AHotelNumber)
{
    const QString hint = GetTableHintSQL();
    // The hotel number is in ReservationMain, so that table is joined only when it is asked for.
    // This test and the one before the hotel condition must stay in step, or the condition would
    // name a table that is not in the statement.
    const QString hotel = AHotelNumber < 0 ? QString()
                                           : QStringLiteral(" INNER JOIN ReservationMain") + hint
                                                 + QStringLiteral(" ON ReservationMain.ReferenceNumber ="
                                                                  " ReservationAttachmentXTab.ReferenceNumber");
    // Each row also carries the reservation and guest number of its link. Reservations is joined
    // on both numbers, so the status tested below is that of the linked guest and not of another
    // guest in the same reservation.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectBatched"),
                    QStringLiteral("SELECT Attachment.*, ReservationAttachmentXTab.ReferenceNumber,"
                                   " ReservationAttachmentXTab.GuestNumber FROM Attachment")
                        + hint + QStringLiteral(" INNER JOIN ReservationAttachmentXTab") + hint
                        + QStringLiteral(" ON ReservationAttachmentXTab.AttachmentNumber = Attachment.AttachmentNumber"
                                         " INNER JOIN Reservations")
                        + hint
                        + QStringLiteral(" ON Reservations.ReferenceNumber = ReservationAttachmentXTab.ReferenceNumber"
                                         " AND Reservations.GuestNumber = ReservationAttachmentXTab.GuestNumber")
                        + hotel);
    WhereSQL().Add(QStringLiteral("AND Attachment.Batch = 1"));
    if (AHotelNumber >= 0) {
        WhereSQL().Add(QStringLiteral("AND ReservationMain.HotelNumber = :pHotelNumber"));
        Params().Set(QStringLiteral("pHotelNumber"), AHotelNumber);
    }
    // Only whole numbers reach the statement.
    const QString statuses = CheckedNumberList(AExcludeReservationStatusSet, kClass, QStringLiteral("SelectBatched"),
                                               true);
    // The list stands in the SQL as text, as one parameter holds only one value. An empty list
    // must leave the condition out, since NOT IN () is not valid SQL.
    if (!statuses.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Reservations.Status NOT IN (%1)").arg(statuses));
    SetOrderBySQL(QStringLiteral("ORDER BY Attachment.AttachmentNumber"));
}

// Only narrows: it adds a condition and its parameter but no SELECT, so it goes together with one
// of the selections above.
void TAttachmentFX::SelectFileGroup(int AFileGroup)
{
    WhereSQL().Add(QStringLiteral("AND Attachment.FileGroup = :pFileGroup"));
    Params().Set(QStringLiteral("pFileGroup"), AFileGroup);
}

// Adds a field that shows the text of a record's file group, found by matching FileGroup in a
// small data set of numbers and texts.
void TAttachmentFX::AddFileGroupLookupField()
{
    const QString text = QStringLiteral("Text");
    // Made once and kept in the object, because the table definition below gets only a bare
    // pointer to it and must not outlive it.
    if (!FFileGroupTexts)
        FFileGroupTexts = TTClientDataset::CreateLookUpDataset(TAttachmentTL::FileGroupTexts(),
                                                               QStringLiteral("FileGroup"), text);
    TTableDef texts;
    // The lookup field takes its width from the second field of the text set (index 1), so the two
    // agree when the texts change.
    texts.Add(text, ftString, FFileGroupTexts->FieldDefs(1).Size, false, true, false, 0, 0);
    TableDef()->AddLookup(QStringLiteral("FileGroupLookup"), texts, FFileGroupTexts.get(), QStringLiteral("FileGroup"),
                          QStringLiteral("FileGroup"), text);
    SetSelectMode(TSelectModeSet(SelectMode()).Include(smAuto));
}

// Inserts one row and returns its number. AStream may be null; with a stream given and ABatch
// false, its content is compressed in memory before the statement runs, so a read error raises
// before anything is inserted.
int TAttachmentFX::AddFileFX(const QDateTime& ASystemDateTime, const QString& AName, QIODevice* AStream, int AFileGroup,
                             int AAddressType, int ATemplateNumber, bool ABatch)
{
    // The blob goes to the server as it is, not as escaped text.
    TSqlParams params;
    params.Set(QStringLiteral("pAddressType"), AAddressType);
    params.Set(QStringLiteral("pBatch"), ABatch ? 1 : 0);
    // For a batched document the stream is not read even when one is given; UpdateFileFX later
    // brings the content and sets Batch back to 0.
    params.Set(QStringLiteral("pBlob"), !ABatch && AStream ? TAttachmentContent::Compress(*AStream) : QByteArray(""));
    params.Set(QStringLiteral("pDateStamp"), State()->Dialect().DateTimeParam(ASystemDateTime));
    params.Set(QStringLiteral("pFileGroup"), AFileGroup);
    params.Set(QStringLiteral("pName"), AName);
    // Only a document of group fgFile starts out writable; rows of the other groups are stored
    // with Readonly = 1.
    params.Set(QStringLiteral("pReadonly"), AFileGroup != fgFile ? 1 : 0);
    params.Set(QStringLiteral("pTemplateNumber"), ATemplateNumber);
    QVariant number;
    // Fills number from the RETURNING clause. If it stays unset, toInt gives 0, which the overload
    // below takes as not stored.
    ExecWithBytes(State(), kInsert, params, &number);
    return number.toInt();
}

// Chooses what to store by kind: a batched document gets a row without content, a file link keeps
// only the path, and the rest have the file's content read and compressed. ABatch is tested first,
// so it wins over the file group.
int TAttachmentFX::AddFileFX(const QDateTime& ASystemDateTime, const QString& AName, const QString& AFileName,
                             int AFileGroup, int AAddressType, int ATemplateNumber, bool ABatch, bool ADeleteOriginal)
{
    int number = 0;
    if (ABatch) {
        number = AddFileFX(ASystemDateTime, AName, nullptr, AFileGroup, AAddressType, ATemplateNumber, true);
    } else if (AFileGroup == fgFileLink) {
        // The path goes into the Name column in place of AName, which is not used here.
        // ExtractFile relies on this when it returns a link's name as the path to open.
        number = AddFileFX(ASystemDateTime, AFileName, nullptr, AFileGroup, AAddressType, ATemplateNumber, false);
    } else {
        QFile file(AFileName);
        // Raises before any row is written, so a file that cannot be read leaves no document
        // behind.
        if (!OpenShared(file))
            throw EOrvantaException(kClass, QStringLiteral("AddFileFX"),
                                    QStringLiteral("%1: %2").arg(AFileName, file.errorString()));
        number = AddFileFX(ASystemDateTime, AName, &file, AFileGroup, AAddressType, ATemplateNumber, false);
    }
    // The original is removed only after a row number came back, when the QFile above is already
    // closed. A linked file stays, because the row holds nothing but its path.
    if (number > 0 && ADeleteOriginal && AFileGroup != fgFileLink)
        QFile::remove(AFileName);
    return number;
}

// Replaces the content of a stored document with that of a file. True only when exactly one row
// was changed; an unknown number gives false.
bool TAttachmentFX::UpdateFileFX(const QDateTime& ASystemDateTime, int AAttachmentNumber, const QString& AFileName,
                                 bool AReadOnly, int AFileGroup)
{
    QFile file(AFileName);
    // The number is tested first, so the file is not even opened for a number below 1. Unlike
    // AddFileFX, an unreadable file is a false result here and not an exception.
    if (AAttachmentNumber < 1 || !OpenShared(file))
        return false;
    TSqlParams params;
    params.Set(QStringLiteral("pDateStamp"), State()->Dialect().DateTimeParam(ASystemDateTime));
    params.Set(QStringLiteral("pFileGroup"), AFileGroup);
    // 0 does not make the document writable again; the statement then keeps the stored value.
    params.Set(QStringLiteral("pReadonly"), AReadOnly ? 1 : 0);
    params.Set(QStringLiteral("pBlob"), TAttachmentContent::Compress(file));
    params.Set(QStringLiteral("pAttachmentNumber"), AAttachmentNumber);
    return ExecWithBytes(State(), kUpdate, params) == 1;
}

// Writes the current record's content to a file. False means that the record holds no content and
// that no file was touched; damaged content and write errors raise.
bool TAttachmentFX::SaveAttachmentToFile(const QString& AFileName)
{
    const QByteArray blob = Properties().Blob();
    // A zlib stream starts with a header of two bytes, so anything shorter cannot be a document
    // and is treated as no content.
    if (blob.size() < 2)
        return false;
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a file
    // already there survives a failure on the way.
    QSaveFile out(AFileName);
    if (!out.open(QIODevice::WriteOnly))
        throw EOrvantaException(kClass, QStringLiteral("SaveAttachmentToFile"),
                                QStringLiteral("%1: %2").arg(AFileName, out.errorString()));
    // Inflate may have written a part before it found the damage; cancelling drops that part, and
    // the exception names the document.
    if (!TAttachmentContent::Inflate(blob, out)) {
        out.cancelWriting();
        throw Exception(DamagedContentText(Properties().Name(), Properties().AttachmentNumber()));
    }
    // A write that failed earlier also shows up here, so the result of commit has to be tested
    // before reporting success.
    if (!out.commit())
        throw EOrvantaException(kClass, QStringLiteral("SaveAttachmentToFile"),
                                QStringLiteral("%1: %2").arg(AFileName, out.errorString()));
    return true;
}

// Adds one link row for a guest of a reservation. The document has to be stored first, since its
// number comes from AddFileFX.
void TAttachmentFX::LinkToGuest(TDbState* AState, int AAttachmentNumber, int AReferenceNumber, int AGuestNumber)
{
    Exec(AState, kLinkGuest,
         {{"pAttachment", AAttachmentNumber}, {"pReference", AReferenceNumber}, {"pGuest", AGuestNumber}});
}

void TAttachmentFX::LinkToCustomer(TDbState* AState, int AAttachmentNumber, int ACustomerNumber)
{
    Exec(AState, kLinkCustomer, {{"pAttachment", AAttachmentNumber}, {"pCustomer", ACustomerNumber}});
}

// Counts guest and customer links together; a document linked to one customer and one guest gives
// 2.
int TAttachmentFX::CountLinks(TDbState* AState, int AAttachmentNumber)
{
    return Count(AState, kCountLinks, {{"pAttachment", AAttachmentNumber}});
}

// Removes the link to this one customer. The statement does not touch the document or its other
// links; DeleteWhenUnlinked can follow to remove a document that nothing uses any more.
void TAttachmentFX::DeleteCustomerLink(TDbState* AState, int AAttachmentNumber, int ACustomerNumber)
{
    Exec(AState, kDeleteCustomerLink, {{"pAttachment", AAttachmentNumber}, {"pCustomer", ACustomerNumber}});
}

void TAttachmentFX::DeleteReservationLinks(TDbState* AState, int AAttachmentNumber, int AReferenceNumber)
{
    Exec(AState, kDeleteReservationLinks, {{"pAttachment", AAttachmentNumber}, {"pReference", AReferenceNumber}});
}

// Runs one delete per link table and returns the sum of both results. The statements do not depend
// on each other, so their order does not matter.
int TAttachmentFX::DeleteAllLinks(TDbState* AState, int AAttachmentNumber)
{
    return Exec(AState, kDeleteCustomerLinks, {{"pAttachment", AAttachmentNumber}})
           + Exec(AState, kDeleteGuestLinks, {{"pAttachment", AAttachmentNumber}});
}

int TAttachmentFX::DeleteRow(TDbState* AState, int AAttachmentNumber)
{
    return Exec(AState, kDeleteRow, {{"pAttachment", AAttachmentNumber}});
}

// The test and the delete are one statement, so no separate count is needed first. A document
// still linked, or named by a product certificate, simply stays, and the caller is not told which
// case it was.
void TAttachmentFX::DeleteWhenUnlinked(TDbState* AState, int AAttachmentNumber)
{
    Exec(AState, kDeleteUnlinked, {{"pAttachment", AAttachmentNumber}});
}

// Gives the numbers in ascending order, and an empty list when the customer has no document of
// that group.
QList<int> TAttachmentFX::CustomerDocumentsOfGroup(TDbState* AState, int ACustomerNumber, int AFileGroup)
{
    TBaseQuery q(AState);
    Bind(q, kOfGroup, {{"pCustomer", ACustomerNumber}, {"pFileGroup", AFileGroup}});
    QList<int> numbers;
    for (q.Open(); !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toInt();
    return numbers;
}

// Counts only documents of file groups 3 to 5 linked to this very guest; other documents of the
// reservation do not count.
int TAttachmentFX::SavedAttachments(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return Count(AState, kSaved, {{"pReference", AReferenceNumber}, {"pGuest", AGuestNumber}});
}

// The placeholders are filled after the translation, so a translated text must keep %1 for the
// name and %2 for the number.
QString TAttachmentFX::DamagedContentText(const QString& AName, int AAttachmentNumber)
{
    return QCoreApplication::translate("TAttachmentFX", "The stored content of the document \"%1\" (number %2) is "
                                                        "damaged and cannot be read.")
        .arg(AName)
        .arg(AAttachmentNumber);
}

// Gives the path or name under which the current document can be used, writing its content to a
// work file where the group calls for it. Example for a stored file: "a/b.pdf (2)" becomes
// "a-b.pdf (2)", is cut to "a-b.pdf" and is written under that name in the work folder.
QString TAttachmentFX::ExtractFile(const QString& AFileName)
{
    const int group = Properties().FileGroup();
    if (group == fgFileLink)
        return AFileName; // the path of the linked file, "/" and all
    QString name = AFileName;
    // Has to come before WorkFile, which keeps only what follows the last slash: "a/b.pdf" would
    // otherwise end as "b.pdf".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Cuts at the first blank with an opening bracket, so all that follows goes too. A name that
    // starts with them becomes empty, and WorkFile then uses "attachment".
    if (const qsizetype cut = name.indexOf(QStringLiteral(" (")); cut >= 0)
        name.truncate(cut);
    // Here the result is a bare name without a folder, and nothing is written.
    if (group == fgNone)
        return name;
    const QString path = TAttachmentContent::WorkFile(name);
    // A confirmation gets only its path in the work folder; its content is not written here.
    if (group != fgConfirmation)
        SaveAttachmentToFile(path);
    return path;
}

} // namespace vendrix
