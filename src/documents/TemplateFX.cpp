/*
 * Builds the selections of the Templates table, finds rows among those open, and reads and writes
 * the template documents in Blob. Five shared lists are held under fixed names; a write through
 * this class leads to TemplatesChanged, after the commit if there is a state, which raises the
 * write count and reloads the lists that exist. Each object also keeps the documents LoadBlob has
 * read, and drops them once that count has moved or SetActive is called. The look-ups work on
 * OpenRows and leave the cursor on the row found.
 */
#include "documents/TemplateFX.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <atomic>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TTemplateFX");

// The columns of template lists that need no document.
const QString kLightColumns = QStringLiteral(
    "Templates.TemplateNumber, Templates.Name, Templates.TemplateGroup, Templates.CountryNumber,"
    " Templates.FkTemplateMaster, TemplateType, HotelNumber, FK_SubTemplateNumber");

// The letter conditions of a letter template.
const QString kLetterColumns = QStringLiteral(
    "TemplateNumber, Name, CountryNumber, TemplateType, HotelNumber, LanguageNumber, SubjectLine, MailAttachments,"
    " Invoice, FK_PaymentMethod, Type_, FK_KeySystemID, ReservationStatus, FK_ProductNumber");

// The Nexus finds the shared lists by these names. TemplatesChanged goes through the same names,
// so a further shared list has to be added there too, or it would keep its old rows after a write.
const QString kSharedVendrix = QStringLiteral("TTemplateFX_SharedVendrix");
const QString kSharedConfirmation = QStringLiteral("TTemplateFX_SharedConfirmation");
const QString kSharedEmptyBlob = QStringLiteral("TTemplateFX_SharedEmptyBlob");
const QString kSharedMailBodies = QStringLiteral("TTemplateFX_SharedMailBodies");
const QString kSharedSMS = QStringLiteral("TTemplateFX_SharedSMS");

// A document of fewer bytes counts as none.
constexpr qsizetype kLeastBlobBytes = 2;

// Counts this program's writes of templates; a kept document is good while the
// count stays what it was when the document was read.
std::atomic<quint64> gTemplateWrites{0};

// The templates bound to printer types of the kinds (PrinterTypeTemplateXtab).
QString BoundToPrinterTypes(const QString& AHint, const QString& AKinds)
{
    // A subquery instead of a join, so that a template bound to several printer types still comes
    // once. The hotel is not looked at: a binding in any hotel is enough. AKinds is a comma list
    // such as 1,5,6.
    return QStringLiteral("TemplateNumber IN (SELECT TemplateNumber FROM PrinterTypeTemplateXtab") + AHint
           + QStringLiteral(" WHERE PrinterTypeNumber IN (") + AKinds + QStringLiteral("))");
}

QString MarkerText()
{
    return TTemplateFX::LoadedMarker();
}

// Reads the whole device from its start.
QByteArray ReadAll(QIODevice& AStream)
{
    if (!AStream.isOpen() && !AStream.open(QIODevice::ReadOnly))
        return QByteArray();
    // The caller may have read or written the device before, so the position is put back first.
    AStream.seek(0);
    return AStream.readAll();
}

bool ReadFile(const QString& AFileName, QByteArray& AOut)
{
    // A file that cannot be opened leaves AOut untouched; an empty file counts as read.
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    AOut = file.readAll();
    return true;
}

// Replaces the file as a whole: a reader never sees half a document.
bool WriteFile(const QString& AFileName, const QByteArray& ABlob)
{
    QSaveFile file(AFileName);
    // After a short write there is no commit, so QSaveFile discards what was written and an
    // earlier file of that name stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(ABlob) != ABlob.size())
        return false;
    return file.commit();
}

void WriteStream(QIODevice& AStream, const QByteArray& ABlob)
{
    if (!AStream.isOpen())
        AStream.open(QIODevice::ReadWrite);
    AStream.write(ABlob);
    // Back at the start, so that the caller can read the document at once.
    AStream.seek(0);
}

// The document of a template as the database holds it; false when there is no
// such template.
bool ReadBlob(TDbState* AState, int ATemplateNumber, QByteArray& ABlob)
{
    TTemplateFX q(AState);
    q.SelectBlob();
    q.Properties().SetTemplateNumber(ATemplateNumber);
    q.Open();
    // Only a missing row gives false, and ABlob is then untouched. A template without a document
    // still gives true, so callers that need one have to test the size.
    if (q.IsEmpty())
        return false;
    ABlob = q.Properties().Blob();
    return true;
}

void Reload(const QString& AName)
{
    // A shared list comes into being when it is first asked for. One that does not exist yet needs
    // no reload, because its first opening reads the new rows.
    auto* shared = dynamic_cast<TObjectComponent<TTemplateFX>*>(GetNexus().FindComponent(AName));
    if (!shared || !shared->Item)
        return;
    TTemplateFX& list = *shared->Item;
    // Open client rows are refreshed in place, a query open without them is closed and opened
    // again, and a closed list stays closed.
    if (list.HasClient() && list.Client().Active())
        list.Client().Refresh();
    else if (list.Active()) {
        list.Close();
        list.Open();
    }
}

} // namespace

TTemplateFX::TTemplateFX(TDbState* AState) : TBaseTemplatesFX(AState, kClass) {}

QString TTemplateFX::LoadedMarker()
{
    // Translated at each call, so the text follows the translator installed at that moment.
    return QCoreApplication::translate("TTemplateFX", "<Template loaded to database>");
}

void TTemplateFX::SelectTemplateType(TSupportedTemplateViewType AView, bool AWithoutBlob)
{
    const QString hint = GetTableHintSQL();
    // The light columns leave Blob out, so that a list does not carry the documents; LoadBlob and
    // GetStreamFromTemplate read a document from the database when it is wanted.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTemplateType"),
                    QStringLiteral("SELECT ") + (AWithoutBlob ? kLightColumns : QStringLiteral("Templates.*"))
                        + QStringLiteral(" FROM Templates") + hint);
    // The view adds its condition to WhereSQL. A later SelectTemplateByGroup or
    // SelectByCourseCertificateType clears that condition again, while SelectMaster, SelectChild
    // and SelectActive narrow it further.
    switch (AView) {
    case sttAll:
        break;
    case sttBill:
        WhereSQL().Add(QStringLiteral("AND ") + BoundToPrinterTypes(hint, QStringLiteral("1,5,6")));
        break;
    case sttKitchen:
        WhereSQL().Add(QStringLiteral("AND ") + BoundToPrinterTypes(hint, QStringLiteral("4")));
        break;
    case sttReport:
        WhereSQL().Add(QStringLiteral("AND Templategroup=%1").arg(int(tgReport)));
        break;
    case sttGiftCertificate:
        WhereSQL().Add(QStringLiteral("AND Templategroup = %1").arg(int(tgGiftCertificate)));
        break;
    case sttConfirmationLetter:
        WhereSQL().Add(QStringLiteral("AND Templategroup = %1").arg(int(tgRes)));
        break;
    case sttCourseCertificate:
        WhereSQL().Add(QStringLiteral("AND Templategroup = %1").arg(int(tgCourseCertificate)));
        break;
    case sttVendrix:
        // Output-rule and gift-certificate templates, templates bound to the till's
        // printer types, and the name-list bill report.
        WhereSQL().Add(
            QStringLiteral("AND ((Templategroup IN (%1,%2) OR %3)  OR (Templategroup = %4 AND TemplateType = %5))")
                .arg(int(tg4OutputRule))
                .arg(int(tgGiftCertificate))
                .arg(BoundToPrinterTypes(hint, QStringLiteral("1,4,5,6,14,15,16,17")))
                .arg(int(tgReport))
                .arg(int(rrtNamelistBill)));
        break;
    }
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectConfirmationTemplatesForEditor()
{
    // The CASE puts a marker in place of the document: a Blob that is NULL or shorter than 2 bytes
    // gives NULL, a longer one gives :pBlobMarker. The list can so show which templates have a
    // document without loading one.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectConfirmationTemplatesForEditor"),
                    QStringLiteral("SELECT Invoice, Active, Templategroup, TemplateNumber, Name, CountryNumber,"
                                   " LanguageNumber, TemplateType, Type_, HotelNumber, SubjectLine, FK_PaymentMethod,"
                                   " FK_KeySystemID, FK_ProductNumber, ReservationStatus,"
                                   " CASE WHEN Blob IS NULL OR LENGTH(Blob) < %1 THEN NULL ELSE :pBlobMarker END"
                                   " AS Blob, MailAttachments FROM Templates")
                            .arg(kLeastBlobBytes)
                        + GetTableHintSQL());
    // The marker is a translated text, so it is bound as a parameter and needs no quoting.
    Params().Set(QStringLiteral("pBlobMarker"), MarkerText());
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectConfirmationTemplatesForEditor2()
{
    // A NULL of the column's own type, so that the client's field takes a document.
    const QString blobType = StateDialect().ColumnTypeSQL(TableDef()->GetItem(QStringLiteral("Blob")));
    // Blob is NULL in each row here, so unlike the selection before it this one does not tell
    // which templates have a document.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectConfirmationTemplatesForEditor2"),
                    QStringLiteral("SELECT Invoice, Active, TemplateNumber, Name, CountryNumber, LanguageNumber,"
                                   " TemplateType, HotelNumber, SubjectLine, CAST(NULL AS %1) AS Blob,"
                                   " MailAttachments FROM Templates")
                            .arg(blobType)
                        + GetTableHintSQL());
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectWithEmptyBlob()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithEmptyBlob"),
                    QStringLiteral("SELECT ") + kLightColumns + QStringLiteral(" FROM Templates") + GetTableHintSQL());
}

void TTemplateFX::SelectBlob()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectBlob"),
                    QStringLiteral("SELECT TemplateNumber, Blob FROM Templates") + GetTableHintSQL());
}

void TTemplateFX::SelectForReservation(int ATemplateNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForReservation"),
                    QStringLiteral("SELECT ") + kLetterColumns + QStringLiteral(" FROM Templates") + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND TemplateGroup = %1").arg(int(tgRes)));
    WhereSQL().Add(QStringLiteral("AND Active = 1"));
    // A number above 0 narrows the selection to that template; 0 or less, such as the -1 of
    // SharedConfirmation, keeps all active letter templates.
    if (ATemplateNumber > 0)
        WhereSQL().Add(QStringLiteral("AND TemplateNumber = %1").arg(ATemplateNumber));
    // Templates of one name keep the order they were made in: the letter finder
    // takes the first that fits.
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.Name, Templates.TemplateNumber"));
}

void TTemplateFX::SelectForMailBody()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForMailBody"),
                    QStringLiteral("SELECT TemplateNumber, Name, CountryNumber, TemplateType, HotelNumber, SubjectLine,"
                                   " Invoice FROM Templates")
                        + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND TemplateGroup = %1").arg(int(tgGDPRMailBody)));
    WhereSQL().Add(QStringLiteral("AND Active = 1"));
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectLetterTemplates()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectLetterTemplates"),
                    QStringLiteral("SELECT * FROM Templates") + GetTableHintSQL());
    // Unlike SelectForReservation, this keeps inactive templates, leaves out children and reads
    // the documents along with the rows.
    WhereSQL().Add(QStringLiteral("AND TemplateGroup = %1").arg(int(tgRes)));
    WhereSQL().Add(QStringLiteral("AND FkTemplateMaster IS NULL"));
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectForProvisionReport()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForProvisionReport"),
                    QStringLiteral("SELECT * FROM Templates") + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND Templategroup = %1").arg(int(tgReport)));
    WhereSQL().Add(QStringLiteral("AND TemplateType IN (")
                   + EnumSetToCSV(kProvisionExportTypes, ttrUnknown, ttrReportLabelsCustom) + QLatin1Char(')'));
    SetOrderBySQL(QStringLiteral("ORDER BY Name"));
}

void TTemplateFX::SelectAutoSMSTemplates()
{
    // This clears the conditions, so the type condition can only be added after it. Neither step
    // adds a SELECT part.
    SelectTemplateByGroup({tgSMSTemplate});
    WhereSQL().Add(QStringLiteral("AND Type_ IN (%1)").arg(SMSTypeSetAsCSV(kSMSTypesAutomatic)));
}

void TTemplateFX::SelectTemplateByGroup(TTemplateGroupSet AGroups)
{
    // An empty set would leave nothing between the brackets of IN, so it is refused before the
    // conditions are touched.
    if (AGroups.IsEmpty())
        throw EOrvantaException(kClass, QStringLiteral("SelectTemplateByGroup"),
                                QStringLiteral("No template group given."));
    // Replaces all conditions added so far. SelectMaster, SelectChild and SelectActive only add to
    // them and therefore have to be called afterwards.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND TemplateGroup IN (") + TemplateGroupSetAsCSV(AGroups) + QLatin1Char(')'));
}

void TTemplateFX::SelectMaster()
{
    WhereSQL().Add(QStringLiteral("AND FkTemplateMaster IS NULL"));
}

void TTemplateFX::SelectChild()
{
    WhereSQL().Add(QStringLiteral("AND NOT FkTemplateMaster IS NULL"));
}

void TTemplateFX::SelectActive(bool AOnlyActive)
{
    // 0 keeps the inactive templates too.
    WhereSQL().Add(QStringLiteral("AND Active >= %1").arg(AOnlyActive ? 1 : 0));
}

void TTemplateFX::SelectByTemplateTypeGiftCertificate(TTemplateTypeGiftCertificateSet ATypes)
{
    // An empty set means no limit by type, whereas SelectTemplateByGroup throws on one.
    if (!ATypes.IsEmpty())
        WhereSQL().Add(QStringLiteral("AND TemplateType IN (") + GiftCertificvateTypeSetAsCSV(ATypes)
                       + QLatin1Char(')'));
}

void TTemplateFX::SelectByCourseCertificateType(TTemplateTypeCourseCertificate AType)
{
    // Earlier conditions are dropped, so one that has to hold as well must be added after this
    // call.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND (TemplateGroup = %1) AND (TemplateType = %2)")
                       .arg(int(tgCourseCertificate))
                       .arg(int(AType)));
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.Name"));
}

void TTemplateFX::OrderByMasterAndName()
{
    // Takes the place of the order by name that SelectTemplateType sets, so it has to be called
    // after that.
    SetOrderBySQL(QStringLiteral("ORDER BY Templates.FkTemplateMaster, Templates.Name"));
}

TDataSet& TTemplateFX::OpenRows()
{
    // Client rows go first when they are open. The look-ups and the reads after them both come
    // through here, so they work on the same rows and the same cursor.
    return HasClient() && Client().Active() ? static_cast<TDataSet&>(Client()) : *this;
}

bool TTemplateFX::Find(int ATemplatePk)
{
    return OpenRows().Locate(QStringLiteral("TemplateNumber"), {ATemplatePk});
}

bool TTemplateFX::LocateByCountry(int ATemplateMasterPk, int ACountryPk)
{
    // No country asks for the master itself. With a country only a child can fit, because the
    // master's number is compared with FkTemplateMaster.
    if (ACountryPk < 1)
        return Find(ATemplateMasterPk);
    return OpenRows().Locate(QStringLiteral("FkTemplateMaster;CountryNumber"), {ATemplateMasterPk, ACountryPk});
}

bool TTemplateFX::LocateByGroupAndType(TTemplateGroup AGroup, int AType)
{
    return OpenRows().Locate(QStringLiteral("TemplateGroup;TemplateType"), {int(AGroup), AType});
}

bool TTemplateFX::LocateSMSTemplate(TSMSType AType, int AHotelNumber, int AKeySystem, int ACountryNumber)
{
    TDataSet& rows = OpenRows();
    const int fActive = rows.FieldIndex(QStringLiteral("Active"));
    const int fHotel = rows.FieldIndex(QStringLiteral("HotelNumber"));
    const int fKeySystem = rows.FieldIndex(QStringLiteral("FK_KeySystemID"));
    const int fType = rows.FieldIndex(QStringLiteral("Type_"));
    const int fCountry = rows.FieldIndex(QStringLiteral("CountryNumber"));
    // A negative index is a column the rows lack. The light selections have no Active, Type_ or
    // FK_KeySystemID, so the search gives up with false on them.
    if (fActive < 0 || fHotel < 0 || fKeySystem < 0 || fType < 0 || fCountry < 0)
        return false;
    // Tests whether a template is active, of exactly this hotel and suited to the key system. A
    // key system other than 0 has to match exactly; with 0 all fit but -1, so a template with 3
    // fits, and so does one with NULL, which reads as 0.
    const auto ofGuest = [&](int ARow) {
        const int keySystem = rows.ValueInRow(ARow, fKeySystem).toInt();
        return rows.ValueInRow(ARow, fActive).toInt() == 1 && rows.ValueInRow(ARow, fHotel).toInt() == AHotelNumber
               && (AKeySystem != 0 ? keySystem == AKeySystem : keySystem != -1);
    };
    // A kind or a country of NULL stands for "none"; 0 is a value of its own.
    const auto is = [&](int ARow, int AField, const QVariant& AWanted) {
        const QVariant value = rows.ValueInRow(ARow, AField);
        return AWanted.isNull() ? value.isNull() : !value.isNull() && value.toInt() == AWanted.toInt();
    };
    const QVariant none;
    std::vector<std::pair<QVariant, QVariant>> tries; // kind, country, in order of preference
    // For stInformational and country 49 the tries are: the kind with 49, no kind with 49, the
    // kind with country 0, the kind with no country. Other kinds leave out the second.
    if (ACountryNumber > 0) {
        tries.emplace_back(int(AType), ACountryNumber);
        if (AType == stInformational)
            tries.emplace_back(none, ACountryNumber);
    }
    tries.emplace_back(int(AType), 0);
    tries.emplace_back(int(AType), none);
    // Without a country, an informational message may at last take a template that has neither
    // kind nor country.
    if (AType == stInformational && ACountryNumber < 1)
        tries.emplace_back(none, none);
    // The filter is the outermost loop, so the last try among templates that pass ofGuest still
    // beats the first try without it. The second pass no longer asks for active, hotel or key
    // system. Within one try the first row in the list's order wins.
    for (const bool filtered : {true, false})
        for (const auto& [kind, country] : tries)
            for (int r = 0; r < rows.RecordCount(); ++r)
                if ((!filtered || ofGuest(r)) && is(r, fType, kind) && is(r, fCountry, country)) {
                    // The caller reads the template from the current row; when nothing fits, the
                    // cursor has not moved.
                    rows.SetRecNo(r);
                    return true;
                }
    return false;
}

TTemplateFX& TTemplateFX::SharedVendrix()
{
    // The object is shared, its cursor included, so what is needed of a row has to be read before
    // other code searches the same list.
    return SharedOpenQuery<TTemplateFX>(kSharedVendrix, [](TTemplateFX& q) { q.SelectTemplateType(sttVendrix, true); });
}

TTemplateFX& TTemplateFX::SharedEmptyBlob()
{
    return SharedOpenQuery<TTemplateFX>(kSharedEmptyBlob, [](TTemplateFX& q) { q.SelectTemplateType(sttAll, true); });
}

TTemplateFX& TTemplateFX::SharedConfirmation()
{
    return SharedOpenQuery<TTemplateFX>(kSharedConfirmation, [](TTemplateFX& q) { q.SelectForReservation(-1); });
}

TTemplateFX& TTemplateFX::SharedMailBodies()
{
    return SharedOpenQuery<TTemplateFX>(kSharedMailBodies, [](TTemplateFX& q) { q.SelectForMailBody(); });
}

TTemplateFX& TTemplateFX::SharedSMS()
{
    return SharedOpenQuery<TTemplateFX>(kSharedSMS, [](TTemplateFX& q) {
        // The full columns are needed, since LocateSMSTemplate reads some that the light ones
        // lack. The group condition comes second because it clears the conditions before it.
        q.SelectTemplateType(sttAll, false);
        q.SelectTemplateByGroup({tgSMSTemplate});
    });
}

void TTemplateFX::TemplatesChanged()
{
    // The count goes up before anything else, so that kept documents are out of date even when the
    // Nexus is already gone and no list can be reloaded.
    ++gTemplateWrites;
    if (NexusDestroyed())
        return;
    for (const QString& name : {kSharedVendrix, kSharedConfirmation, kSharedEmptyBlob, kSharedMailBodies, kSharedSMS})
        Reload(name);
}

// Every write path of this class ends here. With a state the notice waits for the commit; without
// one there is nothing to wait for and it runs at once.
void TTemplateFX::TemplatesWritten(TDbState* AState)
{
    // Read before the commit, the database would still give the old document.
    if (AState)
        AState->AfterCommit(&TTemplateFX::TemplatesChanged);
    else
        TemplatesChanged();
}

void TTemplateFX::SetActive(bool AValue)
{
    // Opened again, the rows may be others: what was kept goes with the old ones.
    DropBlobs();
    TBaseTemplatesFX::SetActive(AValue);
}

void TTemplateFX::DropBlobs()
{
    FBlobs.clear();
    FBlobOrder.clear();
    FBlobBytes = 0;
    // The count is noted together with the emptied store, so documents read from now on are good
    // until the next write.
    FBlobsGeneration = gTemplateWrites.load();
}

void TTemplateFX::KeepBlob(int ATemplateNumber, const QByteArray& ABlob)
{
    // A document larger than the whole store is not kept; otherwise the loop would throw out all
    // the others and still find no room.
    if (ABlob.size() > kBlobCacheBytes)
        return;
    // The document kept first goes first, however often it was used since. With a limit of 100
    // bytes and documents of 40, 30 and 20 kept, a new one of 50 drops only the 40, as 30 + 20 +
    // 50 just fits.
    while (FBlobBytes + ABlob.size() > kBlobCacheBytes && !FBlobOrder.isEmpty())
        FBlobBytes -= FBlobs.take(FBlobOrder.takeFirst()).size();
    // The number must not be kept already, or its bytes would be counted twice and its place in
    // the order doubled. LoadBlob calls this only after a miss.
    FBlobs.insert(ATemplateNumber, ABlob);
    FBlobOrder.append(ATemplateNumber);
    FBlobBytes += ABlob.size();
}

bool TTemplateFX::LoadBlob(const QString& AValue, QByteArray& ABlob)
{
    TDataSet& rows = OpenRows();
    // AValue is a template's name, looked up among the open rows; false means only that no row has
    // it.
    if (!rows.Locate(QStringLiteral("Name"), {AValue}, true))
        return false;
    // Any object of the program may have written a template since the last call, so the count is
    // compared before a kept document is used.
    if (FBlobsGeneration != gTemplateWrites.load())
        DropBlobs();
    const int number = rows.FieldByName(QStringLiteral("TemplateNumber")).toInt();
    const auto kept = FBlobs.constFind(number);
    if (kept != FBlobs.constEnd()) {
        ABlob = *kept;
        return true;
    }
    // The row may be gone from the database while the list still shows it. An empty document then
    // stands for it and is kept too, and the answer stays true, so the caller has to look at the
    // size.
    if (!ReadBlob(State(), number, ABlob))
        ABlob.clear();
    KeepBlob(number, ABlob);
    return true;
}

bool TTemplateFX::GetTemplate2(const QString& AFileName, int ATemplateNumber)
{
    QByteArray blob;
    // Reads the database and not the open rows, so a document put into the client rows but not
    // saved does not count.
    if (!ReadBlob(nullptr, ATemplateNumber, blob) || blob.size() < kLeastBlobBytes) {
        // An earlier file of that name would pass for this template's document.
        QFile::remove(AFileName);
        return false;
    }
    return WriteFile(AFileName, blob);
}

bool TTemplateFX::GetStreamFromTemplate(QIODevice& AStream, int ATemplateNumber, TDbState* AState)
{
    // The template has to be among the open rows, even when its document is then read from the
    // database.
    if (!Find(ATemplateNumber))
        return false;
    TDataSet& rows = OpenRows();
    QByteArray blob;
    // Rows of a light selection have no Blob column; the array stays empty and the database is
    // asked next.
    if (rows.FieldExists(QStringLiteral("Blob")))
        blob = rows.FieldByName(QStringLiteral("Blob")).toByteArray();
    // A value of at least 2 bytes in the open row is used as it is. Otherwise the database is
    // read, and false means that it has no such template.
    if (blob.size() < kLeastBlobBytes && !ReadBlob(AState, ATemplateNumber, blob))
        return false;
    // The second test is needed because ReadBlob also answers true for a template whose document
    // is missing or too short.
    if (blob.size() < kLeastBlobBytes)
        return false;
    WriteStream(AStream, blob);
    return true;
}

bool TTemplateFX::GetFileFromTemplate(const QString& AFileName, int ATemplateNumber, TDbState* AState)
{
    // The document goes through a buffer, so the file is touched only once there is something to
    // write. Unlike GetTemplate2, an earlier file stays when there is no document.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    return GetStreamFromTemplate(stream, ATemplateNumber, AState) && WriteFile(AFileName, stream.data());
}

bool TTemplateFX::PutBlob(int ATemplateNumber, const QByteArray& ABlob)
{
    // Only open client rows can take the document, as it is posted to them and not written to the
    // database here; ApplyClientUpdates is the step that saves.
    if (!HasClient() || !Client().Active())
        return false;
    TBasicClient& rows = Client();
    if (!rows.Locate(QStringLiteral("TemplateNumber"), {ATemplateNumber}))
        return false;
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("Blob"), ABlob);
    rows.Post();
    return true;
}

bool TTemplateFX::SetTemplate(const QString& AFileName, int ATemplateNumber)
{
    QByteArray blob;
    // A file that cannot be read leaves the row as it was.
    return ReadFile(AFileName, blob) && PutBlob(ATemplateNumber, blob);
}

bool TTemplateFX::SetTemplateFromStream(QIODevice* AStream, int ATemplateNumber)
{
    return AStream && PutBlob(ATemplateNumber, ReadAll(*AStream));
}

bool TTemplateFX::SaveBlob(TDbState* AState, int ATemplateNumber, const QByteArray& ABlob)
{
    // Writes past the open client rows, in the unit of work of AState. This plain query does not
    // pass through the ExecSQL of this class, so the notice has to be given here.
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TTemplateFX.SaveBlob*/UPDATE Templates SET Blob = :pBlob"
                                " WHERE TemplateNumber = :pTemplateNumber"));
    q.CommandParams().Set(QStringLiteral("pBlob"), ABlob);
    q.CommandParams().Set(QStringLiteral("pTemplateNumber"), ATemplateNumber);
    // The number names one template, so 0 changed rows tell the caller that it does not exist.
    const bool written = q.ExecSQL() == 1;
    // Given even when no row was changed; that costs a reload but leaves no list behind.
    TemplatesWritten(AState);
    return written;
}

bool TTemplateFX::SaveBlob(TDbState* AState, int ATemplateNumber, QIODevice& AStream)
{
    return SaveBlob(AState, ATemplateNumber, ReadAll(AStream));
}

bool TTemplateFX::SaveBlobFromFile(TDbState* AState, int ATemplateNumber, const QString& AFileName)
{
    QByteArray blob;
    // An unreadable file ends the call before the database is touched, so the stored document
    // stays.
    return ReadFile(AFileName, blob) && SaveBlob(AState, ATemplateNumber, blob);
}

int TTemplateFX::GetTemplateType(int ATemplateNumber)
{
    TTemplateFX q;
    q.SelectSQL().Add(kClass, QStringLiteral("GetTemplateType"),
                      QStringLiteral("SELECT TemplateGroup, Type_ FROM Templates") + q.GetTableHintSQL());
    q.Properties().SetTemplateNumber(ATemplateNumber);
    q.Open();
    if (q.IsEmpty())
        return 0;
    const int type = q.Properties().Type_();
    // Letter types are moved up by 100, which sets them apart from those of other groups: Type_ 3
    // gives 103 for a tgRes template and 3 for another. A missing template gives 0, the same as
    // Type_ 0 outside tgRes.
    return q.Properties().TemplateGroup() == tgRes ? type + 100 : type;
}

bool TTemplateFX::IsTemplateActive(int ATemplateNumber)
{
    TTemplateFX q;
    q.SelectSQL().Add(kClass, QStringLiteral("IsTemplateActive"),
                      QStringLiteral("SELECT Active FROM Templates") + q.GetTableHintSQL());
    q.Properties().SetTemplateNumber(ATemplateNumber);
    q.Open();
    // A template that does not exist counts as not active.
    return !q.IsEmpty() && q.Properties().Active();
}

int TTemplateFX::ExecSQL(bool AExecDirect, bool ADoReset)
{
    const int rows = TBaseTemplatesFX::ExecSQL(AExecDirect, ADoReset);
    // The notice follows the statement, because without a state the lists are reloaded at once and
    // have to find the new rows.
    TemplatesWritten(State());
    return rows;
}

bool TTemplateFX::ApplyClientUpdates()
{
    const bool written = TBaseTemplatesFX::ApplyClientUpdates();
    // As in ExecSQL, the notice comes after the write. It is given whatever the base class
    // answered, and that answer is passed on unchanged.
    TemplatesWritten(State());
    return written;
}

} // namespace vendrix
