#include "data/sets/DataSetHelpers.h"

#include "data/DbState.h"
#include "data/sets/StoredProc.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace vendrix {

QString TTDataSet::PseudoEntryText(TExtQueryAsStringsType AType)
{
    return AType == eqastAll ? QCoreApplication::translate("TTDataSet", "<All>")
                            : QCoreApplication::translate("TTDataSet", "<None>");
}

qint64 TTDataSet::PseudoEntryValue(TExtQueryAsStringsType AType)
{
    switch (AType) {
    case eqastNone: return -1;
    case eqastEmpty: return -2;
    case eqastDefault: return -3;
    case eqastAll: return -4;
    }
    return -1;
}

namespace {

bool IsExportedType(TFieldType AT)
{
    switch (AT) {
    case ftString: case ftSmallint: case ftInteger: case ftWord: case ftBoolean: case ftFloat: case ftCurrency:
    case ftBCD: case ftDate: case ftTime: case ftDateTime: case ftBytes: case ftAutoInc: case ftWideString:
    case ftLargeint: case ftTimeStamp: case ftByte:
        return true;
    default:
        return false;
    }
}

QString Text(const QVariant& AV)
{
    return (!AV.isValid() || AV.isNull()) ? QString() : AV.toString();
}

} // namespace

void TTDataSet::ToStrings(TToStringsParams& AP)
{
    if (!AP.DataSet || !AP.Strings || !AP.DataSet->Active())
        return;
    TDataSet& ds = *AP.DataSet;
    TValueList work;
    if (!AP.ClearStrings)
        work = *AP.Strings;
    if (AP.FromFirst)
        ds.First();
    for (TExtQueryAsStringsType type : {eqastNone, eqastEmpty, eqastDefault, eqastAll})
        if (AP.Types.contains(type))
            work.push_back({PseudoEntryText(type), PseudoEntryValue(type)});
    for (; !ds.Eof(); ds.Next()) {
        QString text = Text(ds.FieldByName(AP.ResultField));
        if (!AP.SortFieldName.isEmpty())
            text = Text(ds.FieldByName(AP.SortFieldName)).rightJustified(3) + QStringLiteral(". ") + text;
        if (!AP.ResultField2.isEmpty())
            text += AP.Delimiter + Text(ds.FieldByName(AP.ResultField2));
        if (AP.KeyField.isEmpty()) {
            work.push_back({text, 0});
        } else if (AP.CharKey) {
            const QString key = Text(ds.FieldByName(AP.KeyField));
            if (!key.isEmpty())
                work.push_back({text, key.at(0).unicode() & 0xFF});
        } else {
            work.push_back({text, ds.FieldByName(AP.KeyField).toLongLong()});
        }
    }
    *AP.Strings = std::move(work);
}

TValueList TTDataSet::ToStringList(TDataSet& ADataSet, const QString& AKeyField, const QString& AResultField,
                                   bool AFromFirst)
{
    TValueList list;
    TToStringsParams p;
    p.DataSet = &ADataSet;
    p.KeyField = AKeyField;
    p.ResultField = AResultField;
    p.Strings = &list;
    p.FromFirst = AFromFirst;
    ToStrings(p);
    return list;
}

void TTDataSet::ToCSVFieldStrings(TDataSet& ADs, QStringList& AStrings, const QString& ASeparator)
{
    if (!ADs.Active() || ADs.Eof())
        return;
    QList<int> fields;
    QStringList header;
    for (int i = 0; i < ADs.FieldCount(); ++i) {
        if (IsExportedType(ADs.FieldDefs(i).DataType)) {
            fields << i;
            header << ADs.FieldDefs(i).Name;
        }
    }
    AStrings << header.join(ASeparator);
    for (; !ADs.Eof(); ADs.Next()) {
        QStringList line;
        for (int i : fields) {
            const QVariant v = ADs.FieldValue(i);
            line << (ADs.FieldDefs(i).DataType == ftBoolean ? (v.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                                           : Text(v).trimmed());
        }
        AStrings << line.join(ASeparator);
    }
}

bool TTDataSet::ToFileAsCsvStrings(TDataSet& ADataSet, const QString& AFileName)
{
    QStringList lines;
    ToCSVFieldStrings(ADataSet, lines, QStringLiteral("|"));
    QFile f(AFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&f);
    for (const QString& l : lines)
        out << l << "\r\n";
    return true;
}

QString TTDataSet::ToString(TDataSet& ADs, const QString& AFieldName)
{
    if (!ADs.Active())
        return QString();
    QString result;
    for (ADs.First(); !ADs.Eof(); ADs.Next())
        result += Text(ADs.FieldByName(AFieldName));
    return result;
}

QString TTDataSet::ToStringByHelper(TDataSet& ADs, TDataSet& AHelper, const QString& AFKFieldName,
                                    const QString& AHelperPKFieldName, const QString& AHelperResultFieldName)
{
    if (!ADs.Active())
        return QString();
    QString result;
    for (ADs.First(); !ADs.Eof(); ADs.Next())
        if (AHelper.Locate(AHelperPKFieldName, {ADs.FieldByName(AFKFieldName).toLongLong()}))
            result += Text(AHelper.FieldByName(AHelperResultFieldName));
    return result;
}

bool TTDataSet::CheckIfFieldExists(const QString& AFieldName, const TDataSet* ADataSet)
{
    return ADataSet && ADataSet->FieldExists(AFieldName);
}

bool TTDataSet::CheckIfFieldDefExists(const QString& AFieldName, const TDataSet* ADataSet)
{
    if (!ADataSet)
        return false;
    for (int i = 0; i < ADataSet->FieldCount(); ++i)
        if (ADataSet->FieldDefs(i).Name.compare(AFieldName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TTDataSet::FilterSetAndEnable(TRowSet& ADataSet, TRowFilter AFilter, bool ALocateFirstRow)
{
    ADataSet.SetFiltered(false);
    ADataSet.SetFilter(std::move(AFilter));
    ADataSet.SetFiltered(true);
    if (ALocateFirstRow)
        ADataSet.First();
}

namespace {

bool IsBlobField(const TFieldDef& AField)
{
    return AField.DataType == ftBlob || AField.DataType == ftMemo || AField.DataType == ftGraphic
           || AField.DataType == ftWideMemo;
}

} // namespace

bool TTDataSet::CopyBlob(const TDataSet& AFromDataSet, const QString& AFromField, TRowSet& AToDataSet,
                         const QString& AToField)
{
    const int from = AFromDataSet.FieldIndex(AFromField);
    const int to = AToDataSet.FieldIndex(AToField);
    if (from < 0 || to < 0 || !IsBlobField(AFromDataSet.FieldDefs(from)) || !IsBlobField(AToDataSet.FieldDefs(to)))
        throw Exception(QStringLiteral("Invalid class typecast"));
    const QVariant value = AFromDataSet.FieldValue(from);
    AToDataSet.SetFieldValue(to, value.isNull() ? QVariant() : QVariant(value.toByteArray()));
    return true;
}

bool TTDataSet::LoadFromBlob(const TDataSet* ADataSet, const QString& AField, QIODevice* AStream)
{
    if (!ADataSet || !AStream || !ADataSet->FieldExists(AField))
        return false;
    const QString text = ADataSet->FieldByName(AField).toString();
    AStream->write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    AStream->seek(0);
    return true;
}

bool TTDataSet::SaveToBlob(QIODevice* AStream, TRowSet* ADataSet, const QString& AField)
{
    if (!AStream || !ADataSet || !ADataSet->FieldExists(AField))
        return false;
    AStream->seek(0);
    const QByteArray bytes = AStream->readAll();
    ADataSet->SetFieldByName(AField, QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                                        bytes.size() / 2));
    return true;
}

bool TTDataSet::CheckIfFieldExistsSQL(const QString& AFieldName, const QString& ATableName)
{
    return TBaseQuery::FieldExistsSQL(AFieldName, ATableName);
}

bool TTDataSet::SQLObjectExists(const QString& AObjectName, TSQLObjectType AObjectType, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SelectSQLObjectExist(AObjectName, AObjectType);
    q.Open();
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0;
}

void TTDataSet::SortByDataset(TDataSet& ADs, TValueList& AStrings, const QString& APointerFieldName)
{
    size_t target = 0;
    for (ADs.First(); !ADs.Eof(); ADs.Next()) {
        const qint64 pointer = ADs.FieldByName(APointerFieldName).toLongLong();
        for (size_t i = target; i < AStrings.size(); ++i) {
            if (AStrings[i].Value == pointer) {
                TValueItem item = AStrings[i];
                AStrings.erase(AStrings.begin() + static_cast<long>(i));
                AStrings.insert(AStrings.begin() + static_cast<long>(target), item);
                ++target;
                break;
            }
        }
    }
}

std::unique_ptr<TRowSet> TTClientDataset::CreateLookUpDataset(const QStringList& AStringArray, const QString& AKeyField,
                                                              const QString& ATextField)
{
    int longest = 1;
    for (const QString& s : AStringArray)
        longest = std::max(longest, static_cast<int>(s.size()));
    auto rows = std::make_unique<TRowSet>(
        QList<TFieldDef>{{AKeyField, ftInteger, 4}, {ATextField, ftString, longest}});
    for (int i = 0; i < AStringArray.size(); ++i)
        rows->LoadRow({i, AStringArray[i]});
    rows->First();
    return rows;
}

std::unique_ptr<TRowSet> TTClientDataset::CreatePivotDataset(const QString& AVerticalFieldName,
                                                             const QString& AHorizontalFieldName,
                                                             const QString& AValueFieldName, TDataSet& ADs)
{
    if (!ADs.Active())
        return nullptr;
    QStringList columns;
    for (ADs.First(); !ADs.Eof(); ADs.Next()) {
        const QString h = Text(ADs.FieldByName(AHorizontalFieldName));
        if (!columns.contains(h))
            columns << h;
    }
    QList<TFieldDef> fields{{AVerticalFieldName, ftString, 50}};
    for (const QString& c : columns)
        fields << TFieldDef{c, ftInteger, 4};
    auto pivot = std::make_unique<TRowSet>(fields);
    for (ADs.First(); !ADs.Eof(); ADs.Next()) {
        const QString vertical = Text(ADs.FieldByName(AVerticalFieldName));
        if (pivot->Locate(AVerticalFieldName, {vertical}, true)) {
            pivot->Edit();
        } else {
            pivot->Append();
            pivot->SetFieldByName(AVerticalFieldName, vertical);
            for (const QString& c : columns)
                pivot->SetFieldByName(c, 0);
        }
        pivot->SetFieldByName(Text(ADs.FieldByName(AHorizontalFieldName)), ADs.FieldByName(AValueFieldName).toInt());
        pivot->Post();
    }
    pivot->MergeChangeLog();
    pivot->First();
    return pivot;
}

void TTClientDataset::ToggleBooleanValue(TRowSet& ADs, const QString& AFieldName, TToggleType AToggleType)
{
    ADs.Edit();
    const bool value = AToggleType == ttTrue ? true : AToggleType == ttFalse ? false : !ADs.FieldByName(AFieldName).toBool();
    ADs.SetFieldByName(AFieldName, value);
    ADs.Post();
}

void TTClientDataset::CopyRecord(const TDataSet& ASource, TRowSet& ADestination)
{
    for (int i = 0; i < ASource.FieldCount(); ++i) {
        const int target = ADestination.FieldIndex(ASource.FieldDefs(i).Name);
        if (target < 0 || ADestination.FieldDefs(target).ReadOnly)
            continue;
        ADestination.SetFieldValue(target, ASource.FieldValue(i));
    }
}

bool TStoredProcCL::StoredProcExists(TDbState*, const QString& AStoredProcName)
{
    return !AStoredProcName.isEmpty() && TStoredProcRegistry::Find(AStoredProcName) != nullptr;
}

bool TStoredProcCL::CheckIfParameterExists(TDbState*, const QString& AStoredProcName, const QString& AParameterName)
{
    if (AStoredProcName.isEmpty() || AParameterName.isEmpty())
        return false;
    const TStoredProcRegistry::Entry* proc = TStoredProcRegistry::Find(AStoredProcName);
    if (!proc)
        return false;
    TProcParams params(proc->Params);
    return params.FindParam(AParameterName) != nullptr;
}

bool TSQLCL::SQLServerVersion2016OrNewer(TDbState* AState)
{
    TBaseQuery q(AState);
    return q.State()->Dialect().HasLegacyPlanHint();
}

QString TSQLCL::ServerVersion(TDbState* AState)
{
    TBaseQuery q(AState);
    const bool pg = q.State()->Dialect().Provider() == TDbProvider::PostgreSQL;
    q.SetCommand(pg ? QStringLiteral("/*TSQLCL.ServerVersion*/ SELECT 'PostgreSQL ' || current_setting('server_version')")
                    : QStringLiteral("/*TSQLCL.ServerVersion*/ SELECT 'SQLite ' || sqlite_version()"));
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldValue(0).toString();
}

std::unique_ptr<TDbState> TSQLCL::CreateConnection(const QString& AProvider, const QString& AServerName,
                                                   const QString& ADatabaseName, const QString& AUser_Name,
                                                   const QString& APassword)
{
    auto state = CreateDbState(AProvider);
    state->SetupConnection(QStringLiteral("TSQLCL"),
                           {QStringLiteral("HostName=") + AServerName, QStringLiteral("Database=") + ADatabaseName,
                            QStringLiteral("User_Name=") + AUser_Name, QStringLiteral("Password=") + APassword},
                           false);
    return state;
}

} // namespace vendrix
