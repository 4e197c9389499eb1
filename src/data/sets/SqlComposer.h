#pragma once
// Composes the statements of a business object from its own copy of a table
// definition: the SELECT with its WHERE conditions from the columns' criteria, NULL
// rules and operators, ORDER BY from sort numbers, and INSERT, UPDATE and DELETE
// from assigned values. Every statement starts with an origin comment naming the
// business object's class and method. Values are always bound parameters; the only
// literals written into a statement are numbers that were parsed here.

#include "data/SqlDialect.h"
#include "data/SqlParams.h"
#include "data/SqlTypes.h"
#include "data/TableDef.h"

#include <QStringList>
#include <memory>

namespace vendrix {

class TSqlComposer;

// A statement list that tells its composer when its content changes.
class TStringListFX {
public:
    explicit TStringListFX(TSqlComposer* AQuery) : FQuery(AQuery) {}

    // Empties the list and stores "/*<class>.<proc>*/<S>": a custom statement with
    // its origin comment. Returns the line's index.
    int Add(const QString& AClassName, const QString& AProcName, const QString& AS);
    // Appends the line unchanged.
    int Add(const QString& AS);
    // Adds a column to the select list: in the first line holding "FROM", its first
    // "from" (any case) becomes ",<AFieldName> FROM".
    void InsertField(const QString& AFieldName);
    void Insert(int AIndex, const QString& AS);
    void Clear();
    void SetLines(const QStringList& ALines);

    const QStringList& Lines() const { return FLines; }
    int Count() const { return static_cast<int>(FLines.size()); }
    bool IsEmpty() const { return FLines.isEmpty(); }
    QString Text() const { return FLines.join(QLatin1Char('\n')); }

private:
    void Changed();
    TSqlComposer* FQuery;
    QStringList FLines;
};

// An ordered list of column names read from a ";"-separated text.
class TFieldNames {
public:
    explicit TFieldNames(const QString& ANames = QString());
    QString Names() const { return FNames.join(QLatin1Char(';')); }
    int IndexOf(const QString& AName) const;
    int Count() const { return static_cast<int>(FNames.size()); }
    const QString& operator[](int AIndex) const { return FNames.at(AIndex); }

private:
    QStringList FNames;
};

class TSqlComposer {
public:
    TSqlComposer(const TSqlDialect& ADialect, const QString& AClassName);
    virtual ~TSqlComposer();
    TSqlComposer(const TSqlComposer&) = delete;
    TSqlComposer& operator=(const TSqlComposer&) = delete;

    const TSqlDialect& Dialect() const { return *FDialect; }
    void SetDialect(const TSqlDialect& ADialect);
    // The concrete business object's class name, used in origin comments and errors.
    const QString& ClassName() const { return FClassName; }

    // The object's own copy of its definition (criteria dropped); none clears it.
    void SetTableDef(const TTableDef* AValue);
    TTableDef* TableDef() { return FTableDef.get(); }
    const TTableDef* TableDef() const { return FTableDef.get(); }

    TStringListFX& SelectSQL() { return FSelectSQL; }
    TStringListFX& WhereSQL() { return FWhereSQL; }
    const QString& OrderBySQL() const { return FOrderBySQL; }
    void SetOrderBySQL(const QString& AValue);
    const QString& HavingSQL() const { return FHavingSQL; }
    void SetHavingSQL(const QString& AValue);
    int OptionFast() const { return FOptionFast; }
    void SetOptionFast(int AValue);
    TSelectModeSet SelectMode() const { return FSelectMode; }
    void SetSelectMode(TSelectModeSet AValue);
    TSQLTableHintSet TableHintSet() const { return FTableHintSet; }
    void SetTableHintSet(TSQLTableHintSet AValue);
    TExecSQLMode ExecSQLMode() const { return FExecSQLMode; }
    void ResetExecSQLMode() { FExecSQLMode = esqlNone; }

    bool SqlChanged() const { return FSqlChanged; }
    virtual void SetSqlChanged(bool AValue) { FSqlChanged = AValue; }

    // Composes the statement when it changed since the last composition.
    virtual void CreateSQL();
    // Counts the changes of the composed statement's text: equal numbers, equal text.
    quint64 SQLVersion() const { return FSQLVersion; }
    // Whether a criterion of this column, as it stands, is written as one bound
    // parameter whose value does not shape the statement (not a list, not IN).
    static bool BindsOwnValue(const TAttribute& AAttribute);
    // The criterion's value changed and nothing else of the column: when the
    // composed statement binds it as the column's own parameter, only the
    // parameter's value is replaced. False when the statement must be composed again.
    bool RebindCriterion(const TAttribute& AAttribute);
    // The composed statement and its parameter values.
    const QStringList& SQL() const { return FSQL; }
    QString SQLText() const { return FSQL.join(QLatin1Char('\n')); }
    const TSqlParams& Params() const { return FParams; }
    TSqlParams& Params() { return FParams; }
    // Only the parameters that the composed statement refers to.
    TSqlParams BoundParams() const;

    // The clause that follows a table name in FROM for the current hint set.
    QString GetTableHintSQL() const;
    // prefix.column, table.column for the table's own columns, else the bare name.
    QString QualifiedName(const TAttribute& AAttribute) const;
    // The value typed for a parameter of the column, as the engine stores it.
    // Raises when the column's type takes no parameter.
    QVariant CreateParamSQL(const TAttribute& AAttribute, const QVariant& AValue) const;

    // Write modes of a closed object. Update composes the criteria set so far into
    // the WHERE lines and clears them, so the values assigned next are new values.
    void BeginInsertMode();
    void BeginUpdateMode();
    void BeginDeleteMode();
    // An UPDATE or DELETE without any condition is refused unless this is set.
    void SetAllRows(bool AValue) { FAllRows = AValue; }
    bool AllRows() const { return FAllRows; }
    // Builds the INSERT, UPDATE or DELETE of the current write mode.
    void ExecSQLBuild();

    // Empties the statement, the custom statement and extra conditions, ORDER BY,
    // HAVING and option texts; with AClearSortOrder also every sort number.
    void ClearSQL(bool AClearSortOrder);
    void ClearSortOrder();

    // Fixed statements.
    void SelectCount();
    void AddMappingFieldStr();
    void AddMappingField(const QString& ALookUpField);
    void SelectHandleDuplicateKey(const QString& AWhere);
    void SelectFieldExist(const QString& ATableName, const QString& AFieldName);
    void CreateParams(const QString& AFieldNames, const QString& AParamNames);

protected:
    [[noreturn]] void Raise(const QString& AMethod, const QString& AMessage) const;

private:
    void AddConditions();
    QString ConditionLine(const TAttribute& AA, const QString& ALead, bool& AAddedLine, bool& AAssign);
    QString InListSQL(const TAttribute& AA, bool ANegate);
    void MergeWhereSQL();
    void BuildOrderBy();
    void AssignParam(const TAttribute& AA, const QString& AParamName);
    void AssignValues();
    bool StatementHasParam(const QString& AName) const;

    const TSqlDialect* FDialect;
    QString FClassName;
    std::unique_ptr<TTableDef> FTableDef;
    TStringListFX FSelectSQL{this};
    TStringListFX FWhereSQL{this};
    QString FOrderBySQL;
    QString FHavingSQL;
    bool FCustomOrderBy = false;
    bool FCustomHaving = false;
    bool FSqlChanged = true;
    int FOptionFast = 0;
    TSelectModeSet FSelectMode{smParam};
    TSQLTableHintSet FTableHintSet{sthNoLock};
    TExecSQLMode FExecSQLMode = esqlNone;
    bool FAllRows = false;

    QStringList FSQL;
    quint64 FSQLVersion = 0;
    // Columns whose criterion value the composed statement binds as their own parameter.
    std::vector<const TAttribute*> FBoundCriteria;
    TSqlParams FParams;
    int FConditionCount = 0;       // conditions in the current statement
    QStringList FWhereSearchedLines; // the lines last searched for a WHERE of their own
    // The last SELECT composed from its own lines without criteria: what it was
    // composed from and the statement.
    struct TLastSelect {
        QStringList Select;
        QStringList Where;
        QString OrderBy;
        QString Having;
        const TSqlDialect* Dialect = nullptr;
        TSQLTableHintSet Hints;
        QStringList Result;
        int Conditions = 0;
    } FLastSelect;
    bool FWhereFound = false;        // and whether they had one
    QStringList FWhereParamNames;  // parameters of an UPDATE's WHERE lines
    std::vector<std::pair<int, QString>> FValueParams; // column -> parameter of a write
};

} // namespace vendrix
