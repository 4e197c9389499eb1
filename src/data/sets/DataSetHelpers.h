#pragma once
// Stateless helpers around datasets, procedures and the database server: pick
// lists from rows, rows as separated text, small in-memory tables, existence
// tests for columns, objects and procedures.

#include "data/sets/BaseQuery.h"
#include "data/sets/DataSet.h"
#include "data/TableDef.h"

#include <QIODevice>
#include <QStringList>
#include <memory>

namespace vendrix {

enum TExtQueryAsStringsType { eqastNone, eqastEmpty, eqastDefault, eqastAll };
enum TToggleType { ttTrue, ttFalse, ttToggle };

struct TToStringsParams {
    TDataSet* DataSet = nullptr;
    QString KeyField;
    QString ResultField;
    TValueList* Strings = nullptr; // entries: text and object
    bool FromFirst = true;
    bool ClearStrings = true;
    bool CharKey = false;
    QString SortFieldName;
    QString ResultField2;
    QString Delimiter = QStringLiteral(" ");
    QList<TExtQueryAsStringsType> Types;

    void Clear() { *this = TToStringsParams(); }
};

namespace TTDataSet {
// A pick list's pseudo entry: "<All>" for all, "<None>" otherwise, and its key
// (-1 none, -2 empty, -3 default, -4 all).
QString PseudoEntryText(TExtQueryAsStringsType AType);
qint64 PseudoEntryValue(TExtQueryAsStringsType AType);
void ToStrings(TToStringsParams& AParams);
TValueList ToStringList(TDataSet& ADataSet, const QString& AKeyField, const QString& AResultField, bool AFromFirst);
// A header of the exported fields' names and one line per row from the current
// one, joined by ASeparator; nothing is quoted.
void ToCSVFieldStrings(TDataSet& ADataSet, QStringList& AStrings, const QString& ASeparator);
bool ToFileAsCsvStrings(TDataSet& ADataSet, const QString& AFileName);
QString ToString(TDataSet& ADataset, const QString& AFieldName);
QString ToStringByHelper(TDataSet& ADataset, TDataSet& AHelper, const QString& AFKFieldName,
                         const QString& AHelperPKFieldName, const QString& AHelperResultFieldName);
bool CheckIfFieldExists(const QString& AFieldName, const TDataSet* ADataSet);
// The same over the field definitions.
bool CheckIfFieldDefExists(const QString& AFieldName, const TDataSet* ADataSet);
bool CheckIfFieldExistsSQL(const QString& AFieldName, const QString& ATableName);
bool SQLObjectExists(const QString& AObjectName, TSQLObjectType AObjectType, TDbState* AState);
// Reorders the entries in the order of the rows whose APointerFieldName equals
// their object; entries without a row keep their order after them.
void SortByDataset(TDataSet& ADataSet, TValueList& AStrings, const QString& APointerFieldName);
// Filtering off, the new filter, filtering on; then to the first row when asked.
void FilterSetAndEnable(TRowSet& ADataSet, TRowFilter AFilter, bool ALocateFirstRow);
// Copies one blob field's content into another of the row being edited; both must
// be blob fields ("Invalid class typecast" otherwise). Gives true.
bool CopyBlob(const TDataSet& AFromDataSet, const QString& AFromField, TRowSet& AToDataSet, const QString& AToField);
// Writes the field's text into the stream as UTF-16 (two bytes a character) and
// rewinds it; false without a field or stream.
bool LoadFromBlob(const TDataSet* ADataSet, const QString& AField, QIODevice* AStream);
// Stores the whole stream, read from its start as such text, as the field's value
// of the row being edited; false without a stream or field.
bool SaveToBlob(QIODevice* AStream, TRowSet* ADataSet, const QString& AField);
} // namespace TTDataSet

namespace TTClientDataset {
std::unique_ptr<TRowSet> CreateLookUpDataset(const QStringList& AStringArray, const QString& AKeyField,
                                             const QString& ATextField);
// One row per distinct vertical text, one integer column per distinct horizontal
// text (in order of first appearance); none when the source is closed.
std::unique_ptr<TRowSet> CreatePivotDataset(const QString& AVerticalFieldName, const QString& AHorizontalFieldName,
                                            const QString& AValueFieldName, TDataSet& ADataset);
void ToggleBooleanValue(TRowSet& ADataset, const QString& AFieldName, TToggleType AToggleType);
// Copies every field of Source into the writable field of the same name.
void CopyRecord(const TDataSet& ASource, TRowSet& ADestination);
} // namespace TTClientDataset

namespace TStoredProcCL {
bool StoredProcExists(TDbState* AState, const QString& AStoredProcName);
bool CheckIfParameterExists(TDbState* AState, const QString& AStoredProcName, const QString& AParameterName);
} // namespace TStoredProcCL

namespace TSQLCL {
// Whether the server takes the legacy planner hint: a capability of the dialect
// (of the default read-only state's when none is given).
bool SQLServerVersion2016OrNewer(TDbState* AState = nullptr);
// The engine and its version, e.g. "PostgreSQL 15.8" or "SQLite 3.40.1".
QString ServerVersion(TDbState* AState);
// The query option report statements add when SQLServerVersion2016OrNewer: none
// exists on our engines.
inline QString GetOldExecutionPlanOption() { return QString(); }
// A new, unconnected state for that server and database.
std::unique_ptr<TDbState> CreateConnection(const QString& AProvider, const QString& AServerName,
                                           const QString& ADatabaseName, const QString& AUser_Name,
                                           const QString& APassword);
} // namespace TSQLCL

} // namespace vendrix
