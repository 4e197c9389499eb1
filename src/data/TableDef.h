#pragma once
// In-memory description of a database table: an ordered list of column
// descriptions (TAttribute) under the table's name (TTableDef), and the catalogue
// of all tables (TDatabaseDef). The catalogue's definitions are templates; a
// business object takes its own copy, whose columns then also carry its search
// criteria (value, NULL rule, operator) and its sort order. A copy shares the
// template's unchanged columns and copies a column the first time it is reached
// for writing (the non-const accessors): a reference taken through a const
// accessor may then still show the template's column.

#include "data/FieldTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace vendrix {

class TDataSet;

// One entry of a list criterion: a display text and the value that goes into the
// IN list.
struct TValueItem {
    QString Text;
    qint64 Value = 0;
};
using TValueList = std::vector<TValueItem>;

class TAttribute {
public:
    TAttribute() = default;

    // Column description
    bool Original = false; // belongs to the table itself (qualified in SQL, written back)
    QString FieldName;     // compared case-insensitively everywhere
    TFieldType DataType = ftUnknown;
    int FieldSize = 0;
    bool Required = false;
    bool Visible = false;
    bool KeyField = false;
    int SortNumber = 0; // |n| orders ORDER BY, negative sorts descending, 0 unsorted
    int GroupNumber = 0;

    // Criterion. FieldValue is "Null" (no criterion) when it is invalid or holds a
    // null; an explicit null (NullValue()) is still written by INSERT and UPDATE.
    QVariant FieldValue;
    std::optional<TValueList> FieldValues;
    TNullInWhere FieldNull = niwNone;
    TOperatorInWhereSet FieldOperator;
    // Table alias of this column alone: SQL writes prefix.column. Unset, the
    // column takes its definition's prefix (TTableDef::PrefixOf); set empty, it
    // has none whatever its definition's.
    std::optional<QString> FieldNamePrefix;

    // Relation (lookup column or detail relation)
    QString KeyNames;             // ";"-separated columns of this table
    QString FKeyNames;            // ";"-separated key columns of the related table
    QString FTableName;           // related table; "virtuel" for run-time lookups
    QString ResultField;          // lookup: column of the related table shown here
    TDataSet* BasicTab = nullptr; // related dataset, owned by the query that bound it

    // Display settings
    bool IsSpecial = false;
    bool IsCurrency = false;
    int Precision = -1;
    bool Syncronized = false;

    static QVariant NullValue() { return QVariant::fromValue(nullptr); }
    bool HasValue() const { return FieldValue.isValid() && !FieldValue.isNull(); }
    bool IsAssigned() const { return FieldValue.isValid(); }
    bool HasValueList() const { return FieldValues && !FieldValues->empty(); }

    // Copies the description; drops criteria and the bound dataset. FieldValues,
    // FieldNamePrefix and Syncronized are not copied.
    void Assign(const TAttribute& AAttribute);
    // Drops the criterion; with AFullClear also the sort number.
    void Clear(bool AFullClear);
};

class TTableDef {
public:
    explicit TTableDef(const QString& ATableName = QString(), const QString& AOwner = QString())
        : TableName(ATableName), FOwner(AOwner)
    {
    }
    TTableDef(const TTableDef&) = delete;
    TTableDef& operator=(const TTableDef&) = delete;
    TTableDef(TTableDef&&) = default;
    TTableDef& operator=(TTableDef&&) = default;
    virtual ~TTableDef() = default;

    QString TableName;
    // The area whose query classes write the table (empty for a definition built
    // at run time); the catalogue names one for every table.
    const QString& Owner() const { return FOwner; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TAttribute& Items(int AIndex);
    const TAttribute& Items(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }

    // Appends a column, or on an existing name replaces only its DataType, KeyNames
    // and FKeyNames. Returns the column's position.
    int Add(const QString& AFieldName, TFieldType ADataType, int ASize, bool ARequired, bool AVisible, bool AKeyField,
            int ASortNumber, int AGroupNumber, const QString& AKeyNames = QString(),
            const QString& AFKeyNames = QString(), const QString& AFTableName = QString(),
            const QString& AResultField = QString());
    // As above, then marks the column special with its currency flag and precision.
    int Add(const QString& AFieldName, bool AIsCurrency, int APrecision, TFieldType ADataType, int ASize,
            bool ARequired, bool AVisible, bool AKeyField, int ASortNumber, int AGroupNumber,
            const QString& AKeyNames = QString(), const QString& AFKeyNames = QString(),
            const QString& AFTableName = QString(), const QString& AResultField = QString());
    // Appends a copy of AAttribute (not Original) under NewFieldName or its own name.
    int Add(const TAttribute& AAttribute, const QString& ANewFieldName);
    // Sets the criterion value of an existing column or appends a bare column with it.
    int Add(const QString& AFieldName, const QVariant& AValue);
    // Sets the list criterion of an existing column or appends a bare column with it.
    int Add(const QString& AFieldName, const TValueList& AValues);

    // Adds a lookup column that shows ALookupResultFieldName of the lookup dataset,
    // whose definition gives the column's type and size.
    TAttribute& AddLookup(const QString& AFieldName, const TTableDef& ALookupDef, TDataSet* ALookupDataSet,
                          const QString& AKeyFieldNames, const QString& ALookupKeyFieldNames,
                          const QString& ALookupResultFieldName);

    int Exist(const QString& AFieldName) const;
    // As Exist, looking at position AHint first: a caller that walks a statement's
    // columns in the definition's order passes the position after the last one
    // found and finds each at once. Names are unique in a definition (Add replaces
    // a column of the same name), so the first match is the only one.
    int Exist(const QString& AFieldName, int AHint) const;
    // Raises "TTableDef.GetItem: TableDef '<table>' does not contain an item named '<name>'!"
    TAttribute& GetItem(const QString& AFieldName);
    const TAttribute& GetItem(const QString& AFieldName) const;
    TAttribute& operator[](const QString& AFieldName) { return GetItem(AFieldName); }
    const TAttribute& operator[](const QString& AFieldName) const { return GetItem(AFieldName); }

    QVariant GetValues(const QString& AFieldName) const;
    void SetValues(const QString& AFieldName, const QVariant& AValue);
    QVariant GetValuesIdx(int AIndex) const;
    void SetValuesIdx(int AIndex, const QVariant& AValue);
    TNullInWhere GetNullExt(const QString& AFieldName) const;
    void SetNullExt(const QString& AFieldName, TNullInWhere AValue);
    TOperatorInWhereSet GetOperatorExt(const QString& AFieldName) const;
    void SetOperatorExt(const QString& AFieldName, TOperatorInWhereSet AValue);

    void ClearAttrValues(bool AFullClear);
    // Every column loses its prefix, or takes APrefix. The prefix is the
    // definition's own, so no shared column is copied; a column added later has
    // none, and one given a prefix of its own afterwards keeps that.
    void ClearPrefixes();
    void PrefixAllAttr(const QString& APrefix);
    // The table alias SQL writes before AAttribute, one of this definition's
    // columns: its own prefix when it has one, else the definition's.
    QString PrefixOf(const TAttribute& AAttribute) const { return AAttribute.FieldNamePrefix.value_or(FPrefix); }
    void Convert(TAttribute& AAttribute, TFieldType AFieldType, int AFieldSize);
    void RenameAttribute(const QString& AOld, const QString& ANew);
    int DeleteAttribute(const QString& AFieldName);

    QString GetKeyFieldNames() const;
    // "<table> params: " + one "name=value;" entry per criterion, comma-separated.
    QString GetAssignedFieldValues() const;

    // Empties this definition and copies every column of Source (criteria and
    // prefixes dropped) and its table name and owner.
    void Assign(const TTableDef& ASource);

private:
    friend class TDatabaseDef;
    // A column held by more than this definition is never changed in place.
    std::vector<std::shared_ptr<TAttribute>> FItems;
    // A new column: under a definition-wide prefix it has none, as it had none
    // when the definition's columns were prefixed.
    std::shared_ptr<TAttribute> NewColumn() const;
    QString FOwner;
    // The prefix of every column that has none of its own (PrefixAllAttr).
    QString FPrefix;
    // A catalogue template: its columns are shared by the copies made from it.
    bool FTemplate = false;
};

class TDatabaseDef {
public:
    QString DatabaseName;

    TTableDef& Add(std::unique_ptr<TTableDef> ATableDef);
    int Count() const { return static_cast<int>(FTables.size()); }
    const TTableDef& Items(int AIndex) const { return *FTables.at(static_cast<size_t>(AIndex)); }
    // The first definition with that table name (case-insensitive), or none.
    const TTableDef* GetTableByName(const QString& ATableName) const;

private:
    std::vector<std::unique_ptr<TTableDef>> FTables;
};

} // namespace vendrix
