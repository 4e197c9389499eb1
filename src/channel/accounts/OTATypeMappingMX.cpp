/*
 * Reads, checks and writes the mappings of one requestor and alias kind, with a second row set of
 * prioritised room types beside them. RefreshData sets the requestor and kind that all later steps
 * rely on and opens the row sets; until then ValidateData finds nothing to check and ApplyData
 * returns false. ValidateData collects errors by row and texts in FMessages, while ApplyData
 * writes without checking the rows itself. The detail set is made on demand and may still be
 * closed, so its users test Active before touching its rows.
 */
#include "channel/accounts/OTATypeMappingMX.h"

#include "data/sets/BasicClient.h"

#include <QCoreApplication>
#include <QSet>
#include <QUuid>
#include <functional>

namespace vendrix {

namespace {
const QString kTableName = QStringLiteral("OTAAliases");
const QString kAlias = QStringLiteral("Alias");
const QString kLookupID = QStringLiteral("FK_LookupID");
const QString kReference = QStringLiteral("FK_ReferenceID");
const QString kDetailName = QStringLiteral("OTAAliasesPrioritized");

// Walks every row of a row set, whatever a grid filters, and shows the same rows again after.
void EveryRow(TBasicClient& ARows, const std::function<void()>& AEach)
{
    const bool filtered = ARows.Filtered();
    ARows.SetFiltered(false);
    for (ARows.Last(); !ARows.Bof(); ARows.Prior())
        AEach();
    ARows.SetFiltered(filtered);
}
} // namespace

TOTATypeMappingMX::TOTATypeMappingMX(TDbState* AState) : TBaseMX(AState) {}

TOTATypeMappingMX::~TOTATypeMappingMX() = default;

QString TOTATypeMappingMX::AliasRequiredText()
{
    return QCoreApplication::translate("TOTATypeMappingMX", "Alias is required");
}

QString TOTATypeMappingMX::LookupRequiredText()
{
    return QCoreApplication::translate("TOTATypeMappingMX", "Local code is required");
}

QString TOTATypeMappingMX::AliasDuplicateText(const QString& AAlias)
{
    return QCoreApplication::translate("TOTATypeMappingMX", "The channel code \"%1\" is mapped more than once")
        .arg(AAlias);
}

void TOTATypeMappingMX::SetState(TDbState* AValue)
{
    // The row sets belong to the old state, so they go with it. Each observer is released before
    // the row set whose event subject it is attached to.
    if (AValue != State()) {
        FNewRowObserver.reset();
        FMaster.reset();
        FNewDetailObserver.reset();
        FDetail.reset();
    }
    TBaseMX::SetState(AValue);
}

bool TOTATypeMappingMX::RefreshData(int ARequestorID, TOTAAliasKind AKind)
{
    FRequestorID = ARequestorID;
    FKind = AKind;
    if (!FMaster) {
        FMaster = std::make_unique<TOTAAliasesFX>(State());
        // The row set is made once per state and reused, so the observer reads FKind when a row is
        // added, not when it was attached. A later refresh with another kind therefore needs no
        // new observer.
        FNewRowObserver = FMaster->Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
                if (AMsg == reNewRecord)
                    FMaster->Client().SetFieldByName(QStringLiteral("Kind"), int(FKind));
            }));
    }
    FMaster->Client().Close();
    FMaster->Close();
    FMaster->SelectAliasesForSetup(FRequestorID, FKind, false);
    FMaster->Client().Open();
    if (TBasicClient* detail = GetDetailDataset()) {
        detail->Close();
        FDetail->Close();
        FDetail->SelectPrioritizedForSetup(FRequestorID);
        detail->Open();
    }
    return true;
}

TBasicClient* TOTATypeMappingMX::GetDetailDataset()
{
    if (!FDetailEnabled || FKind != oakRoomType)
        return nullptr;
    if (!FDetail) {
        FDetail = std::make_unique<TOTAAliasesFX>(State());
        FNewDetailObserver = FDetail->Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
                if (AMsg != reNewRecord)
                    return;
                TBasicClient& row = FDetail->Client();
                row.SetFieldByName(QStringLiteral("Kind"), int(FKind));
                row.SetFieldByName(QStringLiteral("FK_RequestorID"), FRequestorID);
                // The user enters no alias for a prioritised room type, so a new GUID fills the
                // field with a value that differs for each row.
                row.SetFieldByName(kAlias, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
            }));
    }
    return &FDetail->Client();
}

TBasicClient* TOTATypeMappingMX::GetMasterDataset()
{
    return FMaster && FMaster->Client().Active() ? &FMaster->Client() : nullptr;
}

std::vector<TBasicClient*> TOTATypeMappingMX::Clients()
{
    if (!FMaster)
        return {};
    if (TBasicClient* detail = GetDetailDataset(); detail && detail->Active())
        return {&FMaster->Client(), detail};
    return {&FMaster->Client()};
}

void TOTATypeMappingMX::ValidateRowData(TDataSet* ADataSet)
{
    if (!ADataSet || !FMaster || ADataSet != &FMaster->Client())
        return;
    const int record = ADataSet->RecNo();
    // Dropping the row's earlier errors first keeps a repeated check from listing them twice. It
    // also means that errors found outside this method must be added after it has run.
    ValidateDataSet().ErrorDeleteAll(kTableName, record);
    if (ADataSet->FieldByName(kAlias).toString().trimmed().isEmpty()) {
        ValidateDataSet().ErrorAdd(kTableName, record, kAliasRequired, kAlias);
        FMessages << AliasRequiredText();
    }
    // The kind without local table gets its local key on the save.
    if (FKind != oakNoType && ADataSet->FieldByName(kLookupID).toString().trimmed().isEmpty()) {
        ValidateDataSet().ErrorAdd(kTableName, record, kLookupRequired, kLookupID);
        FMessages << LookupRequiredText();
    }
}

bool TOTATypeMappingMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // Errors can be deleted only by row set and row, so the first entry's pair is removed until
    // the list is empty.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    FMessages.clear();
    TBasicClient* rows = GetMasterDataset();
    if (!rows)
        return true;
    rows->Post();
    // Channel codes compare as the database compares them: without regard to case.
    QSet<QString> seen;
    QSet<QString> reported;
    // The walk goes upwards, so the lowest row of a repeated code counts as the first. With "DBL",
    // "dbl" and "Dbl" in rows 1 to 3, row 3 passes, row 2 gets an error and the message naming
    // "dbl", and row 1 gets an error but no second message.
    for (rows->Last(); !rows->Bof(); rows->Prior()) {
        ValidateRowData(rows);
        const QString alias = rows->FieldByName(kAlias).toString();
        const QString key = alias.toLower();
        if (alias.trimmed().isEmpty())
            continue;
        if (seen.contains(key)) {
            errors.ErrorAdd(kTableName, rows->RecNo(), kAliasDuplicate, kAlias);
            if (!reported.contains(key))
                FMessages << AliasDuplicateText(alias);
            reported.insert(key);
        }
        seen.insert(key);
    }
    rows->First();
    // A prioritised room type names its local room type.
    if (TBasicClient* detail = GetDetailDataset(); detail && detail->Active()) {
        detail->Post();
        // The rows hidden by the grid's filter are checked too, since the save writes them as
        // well.
        EveryRow(*detail, [&] {
            if (detail->FieldByName(kLookupID).toString().trimmed().isEmpty()) {
                errors.ErrorAdd(kDetailName, detail->RecNo(), kLookupRequired, kLookupID);
                FMessages << LookupRequiredText();
            }
        });
    }
    return errors.Count() == 0;
}

bool TOTATypeMappingMX::ApplyData()
{
    TBasicClient* rows = GetMasterDataset();
    if (!rows)
        return false;
    rows->Post();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        rows->Edit();
        rows->SetFieldByName(QStringLiteral("FK_RequestorID"), FRequestorID);
        if (FKind == oakNoType)
            rows->SetFieldByName(kLookupID, 1);
        rows->Post();
    }
    // The mappings go first; if they fail, the detail rows are left untouched.
    if (!rows->ExtApplyUpdates())
        return false;
    TBasicClient* detail = GetDetailDataset();
    if (!detail || !detail->Active())
        return true;
    detail->Post();
    // The room types of a deleted mapping go with it.
    QSet<int> mappings;
    for (rows->First(); !rows->Eof(); rows->Next())
        mappings.insert(rows->FieldByName(QStringLiteral("PK_ID")).toInt());
    QList<int> orphans;
    EveryRow(*detail, [&] {
        // An empty reference reads as 0, so such a row is dropped as well unless a mapping has the
        // key 0.
        if (!mappings.contains(detail->FieldByName(kReference).toInt()))
            orphans << detail->RecNo();
    });
    // The record numbers were taken with the filter off, so it must be off again here, or a number
    // could lead to another row. With orphans 7, 4 and 2, deleting 7 leaves 4 and 2 valid.
    const bool filtered = detail->Filtered();
    detail->SetFiltered(false);
    // From the last: a deletion leaves the rows before it where they were.
    for (const int record : orphans) {
        detail->SetRecNo(record);
        detail->Delete();
    }
    detail->SetFiltered(filtered);
    return detail->ExtApplyUpdates();
}

} // namespace vendrix
