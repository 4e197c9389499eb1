/*
 * Manages stored arrangements on top of TUISettingFX, converting between QString and the UTF-8
 * bytes kept in the table. The instance methods share one query, FQuery, created on first use:
 * CopySetting, DeleteSetting and RefreshData each reopen it on their own rows, and ApplyData
 * writes the changes made there. ApplyData therefore has to follow a copy or delete before the
 * query is reopened for something else.
 */
#include "uisettings/UISettingMX.h"

#include "data/sets/BasicClient.h"
#include "data/XState.h"

namespace vendrix {

TUISettingMX::TUISettingMX(TDbState* AState) : TBaseMX(AState) {}

TUISettingMX::~TUISettingMX() = default;

bool TUISettingMX::SaveSetting(TDbState* AState, const QString& AName, int AUserIdNumber, const QString& ASetting,
                               TUISettingType AType)
{
    // Encoded as UTF-8 because LoadIniFile decodes the bytes that way.
    TUISettingFX::WriteSetting(AState, AName, AUserIdNumber, ASetting.toUtf8(), AType);
    return true;
}

bool TUISettingMX::LoadIniFile(const QString& ASettingName, int AUserIdNumber, QString& AText, TUISettingType AType)
{
    const std::optional<QByteArray> stored = TUISettingFX::ReadSetting(nullptr, ASettingName, AUserIdNumber, AType);
    // AText is left untouched when there is no row, so a default set by the caller survives.
    if (!stored)
        return false;
    AText = QString::fromUtf8(*stored);
    return true;
}

TUISettingFX& TUISettingMX::LoadSettingByType(TUISettingType AType)
{
    // One object serves every call: a later call replaces the rows behind a reference returned
    // earlier.
    static TUISettingFX* shared = new TUISettingFX; // lives until the end of the process
    shared->Close();
    shared->SelectByType(AType);
    shared->Open();
    return *shared;
}

TUISettingFX& TUISettingMX::EnsureQuery()
{
    // Creation waits until a method needs rows; until then FQuery is null, which ApplyData and
    // GetMasterDataset check for.
    if (!FQuery)
        FQuery = std::make_unique<TUISettingFX>(FState);
    return *FQuery;
}

bool TUISettingMX::CopySetting(TUISettingKindSet AUiSettingKindSet, int AUserIdSource, const QString& AUserIdCSVDest)
{
    if (AUserIdSource <= 0 || AUserIdCSVDest.trimmed().isEmpty())
        return false;
    // This path writes to the database at once and needs no ApplyData, whereas the one below
    // changes only loaded rows.
    if (AUiSettingKindSet.IsEmpty()) {
        TUISettingFX::CopyDSLAll(FState, AUserIdSource, AUserIdCSVDest);
        return true;
    }
    // The destinations never include the source: its rows are what is copied.
    QStringList destinations;
    for (int user : TUISettingFX::UserIdList(AUserIdCSVDest))
        if (user != AUserIdSource)
            destinations << QString::number(user);
    // If the list named only the source, this is empty: the query opens without rows, nothing is
    // copied and the result is still true.
    const QString destCsv = destinations.join(QLatin1Char(','));
    TUISettingFX& query = EnsureQuery();
    query.Close();
    query.SelectByUserCSV(destCsv);
    query.Client().Close();
    query.Client().Open();
    for (int k = TUISettingKindFirst; k <= TUISettingKindLast; ++k) {
        const auto kind = TUISettingKind(k);
        if (!AUiSettingKindSet.Contains(kind))
            continue;
        // Deleting comes before the source is looked up, so a kind the source lacks is removed
        // from the destinations too, and a kind it has does not end up beside the old row.
        query.SettingDelete(kind, destCsv);
        QString text;
        if (LoadIniFile(QString::fromLatin1(UISettingRecord(kind).DbName), AUserIdSource, text, uistRosiIniFile))
            query.SettingInsert(kind, destCsv, text.toUtf8());
    }
    return true;
}

bool TUISettingMX::DeleteSetting(TUISettingKindSet AUiSettingKindSet, int AUserIdSource)
{
    // An empty set is refused here, whereas for CopySetting it means every arrangement.
    if (AUiSettingKindSet.IsEmpty() || AUserIdSource <= 0)
        return false;
    TUISettingFX& query = EnsureQuery();
    query.Close();
    query.SelectByUserCSV(QString::number(AUserIdSource));
    query.Client().Close();
    query.Client().Open();
    for (int k = TUISettingKindFirst; k <= TUISettingKindLast; ++k)
        if (AUiSettingKindSet.Contains(TUISettingKind(k)))
            query.SettingDelete(TUISettingKind(k), QString::number(AUserIdSource));
    return true;
}

bool TUISettingMX::RefreshData()
{
    TUISettingFX& query = EnsureQuery();
    query.Close();
    query.SelectAllById();
    TBasicClient& rows = query.Client();
    rows.Close();
    rows.Open();
    // A filter that is already on stays as it is, so repeated refreshes do not install it again.
    if (!rows.Filtered()) {
        const int nameField = rows.FieldIndex(QStringLiteral("Name"));
        // The field index is captured by value because the filter is kept and called after this
        // method has returned.
        rows.SetFilter([nameField](const QVariantList& values) {
            return values.value(nameField).toString().compare(QLatin1String("System"), Qt::CaseInsensitive) != 0;
        });
        rows.SetFiltered(true);
    }
    return true;
}

bool TUISettingMX::ApplyData()
{
    // Without a query or its client no row can have been changed, so there is nothing to write and
    // that counts as success.
    if (!FQuery || !FQuery->HasClient())
        return true;
    return FQuery->Client().ApplyUpdates();
}

TBasicClient* TUISettingMX::GetMasterDataset()
{
    // Null until the query has a client, so callers must test the result.
    return FQuery && FQuery->HasClient() ? &FQuery->Client() : nullptr;
}

} // namespace vendrix
