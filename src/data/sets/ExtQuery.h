#pragma once
// The business-object query: a query bound to a table definition that composes its
// own statements. Typed accessors work on the current row while the object is open
// and on the column's criterion while it is closed, so a lookup is "set the key
// columns, open, read", and a closed object becomes an INSERT, UPDATE or DELETE
// when a write mode is chosen (Insert, Edit, Delete) and ExecSQL runs.

#include "core/Currency.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/SqlComposer.h"

#include <QByteArray>
#include <QDateTime>
#include <memory>
#include <utility>

namespace vendrix {

class TBasicClient;

class TExtQuery : public TBaseQuery, public TSqlComposer {
public:
    // Without a state the object reads on the read-only default state.
    explicit TExtQuery(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TExtQuery"),
                       const TTableDef* ATableDef = nullptr);
    ~TExtQuery() override;

    QString ClassName() const override { return TSqlComposer::ClassName(); }

    // Typed accessors: the current row's field when open, the criterion when closed.
    QString GetAsString(const QString& AFieldName) const;
    int GetAsInteger(const QString& AFieldName) const;
    qint64 GetAsLargeInt(const QString& AFieldName) const;
    bool GetAsBoolean(const QString& AFieldName) const;
    TCurrency GetAsCurrency(const QString& AFieldName) const;
    double GetAsFloat(const QString& AFieldName) const;
    QDateTime GetAsDateTime(const QString& AFieldName) const;
    QDateTime GetAsSQLTimeStamp(const QString& AFieldName) const { return GetAsDateTime(AFieldName); }
    QString GetAsCSV(const QString& AFieldName) const { return GetAsString(AFieldName); }
    QByteArray GetAsBlob(const QString& AFieldName) const;

    void SetAsString(const QString& AFieldName, const QString& AValue);
    void SetAsInteger(const QString& AFieldName, qint64 AValue) { SetValues(AFieldName, AValue); }
    void SetAsBoolean(const QString& AFieldName, bool AValue) { SetValues(AFieldName, AValue); }
    void SetAsCurrency(const QString& AFieldName, const TCurrency& AValue)
    {
        SetValues(AFieldName, QVariant::fromValue(AValue));
    }
    void SetAsFloat(const QString& AFieldName, double AValue) { SetValues(AFieldName, AValue); }
    void SetAsDateTime(const QString& AFieldName, const QDateTime& AValue) { SetValues(AFieldName, AValue); }
    void SetAsSQLTimeStamp(const QString& AFieldName, const QDateTime& AValue) { SetValues(AFieldName, AValue); }
    // A comma-separated list of numbers: the criterion becomes an IN list.
    void SetAsCSV(const QString& AFieldName, const QString& AValue);
    void SetAsBlob(const QString& AFieldName, const QByteArray& AValue);
    // Writes NULL into the column (INSERT and UPDATE); as a criterion it is no value.
    void SetAsNullValue(const QString& AFieldName) { SetValues(AFieldName, TAttribute::NullValue()); }

    QVariant GetValues(const QString& AFieldName) const;
    void SetValues(const QString& AFieldName, const QVariant& AValue);
    bool GetIsNull(const QString& AFieldName) const;
    TNullInWhere GetAsNULL(const QString& AFieldName) const;
    void SetAsNULL(const QString& AFieldName, TNullInWhere AValue);
    TOperatorInWhereSet GetOperator(const QString& AFieldName) const;
    void SetOperator(const QString& AFieldName, TOperatorInWhereSet AValue);

    // Clears the parameter values; with AClearAttributes also every criterion.
    void ClearValues(bool AClearAttributes);
    // Back to a fresh closed object; the definition and its sort numbers stay.
    void Reset();
    // Removes every column that is neither a key nor named in AFields (";"-list).
    void DeleteAttributes(const QString& AFields);

    // Opening; a lock time-out, deadlock or lost connection is raised (see
    // HandleException). Open(AHintSet) gives false when the rows were locked by
    // others and AHintSet asked to give up (sthLock) instead of waiting.
    using TBaseQuery::Open;
    bool Open(TSQLTableHintSet AHintSet);
    void SetActive(bool AValue) override;
    // The number of rows the criteria select.
    int GetCount();

    // Write modes of a closed object.
    void Insert();
    void Append() { Insert(); }
    void Edit();
    void Delete();
    void Post();
    // Runs the write statement of the current write mode (or the statement);
    // resets the object afterwards when ADoReset. An INSERT into a table that
    // numbers its rows reads the new number from the insert itself.
    int ExecSQL(bool AExecDirect = false) override { return ExecSQL(AExecDirect, true); }
    int ExecSQL(bool AExecDirect, bool ADoReset);
    bool GetIdentity(qint64& AIdentityValue) const { return TBaseQuery::GetIdentity(AIdentityValue); }
    // The next INSERT that numbers its row gives back the whole row as the
    // database stored it (its defaults filled in), and the columns AComputed
    // names (", "-list of expressions AS names): InsertedRow, by column name,
    // until the next such insert.
    void ReturnInsertedRow(const QString& AComputed = QString())
    {
        FReturnInsertedRow = true;
        FReturnComputed = AComputed;
    }
    const QList<std::pair<QString, QVariant>>& InsertedRow() const { return FInsertedRow; }

    bool LocateX(const QString& AKeyFields, const QVariantList& AKeyValues) { return Locate(AKeyFields, AKeyValues); }
    virtual QString GetKeyFieldOverride() const { return QString(); }
    // The name of the key column at AIndex, "" beyond the last.
    QString GetPrimaryKey(int AIndex) const;
    void ReloadDataset(qint64 AKeyValue1 = -1, qint64 AKeyValue2 = -1);
    int GetMaxInt(const QString& AFieldName);
    bool FieldExist(const QString& AFieldName) const { return FieldExists(AFieldName); }

    // The client dataset, created on first use by CreateClient.
    TBasicClient& Client();
    bool HasClient() const { return FClient != nullptr; }
    // The dataset accessors work on: the open client, else the query's rows.
    const TDataSet& ActiveDataset() const;
    TDataSet& ActiveDataset() { return const_cast<TDataSet&>(std::as_const(*this).ActiveDataset()); }
    // Applies the client's changes when there are any.
    bool ApplyClientUpdates();

    // Relations: the related business object of a detail-relation column, its
    // criteria following this object's current row (opened and closed with it).
    TExtQuery* Relation(const QString& AFieldName);
    TExtQuery* Relation(const QString& AFieldName, TExtQuery* ABasicTab);
    bool AutoSync() const { return FAutoSync; }
    void SetAutoSync(bool AValue);
    void SyncronizeAll();
    bool ClosedBySync = false;

    // With smAuto: the client gets a lookup field for every visible lookup column
    // the statement lacks, and a field with the display settings for every plain
    // column (unless smCustom); with smAutoFlex a table's own column only when the
    // server has it. The query's own fields are the statement's columns, so
    // ClientOnly changes nothing here. Announced as reFieldsCreated.
    virtual void CreateCustomFields(bool AClientOnly);
    void SetRecNo(int AIndex) override;

    bool ReconnectEnabled = true;
    bool Modified() const { return FModified; }
    void SetModified(bool AValue) { FModified = AValue; }

    // The statement a server process is running (PostgreSQL); "" when unknown.
    static QString GetLastSQL(int ASpid);

    // Values the owner of a table keeps beside others it derives them from: set
    // before an insert or update of this object's write mode runs, and before a
    // row of its client is posted (AClient is at that row).
    virtual void DeriveWrittenValues() {}
    virtual void DeriveClientValues(TBasicClient& AClient) { Q_UNUSED(AClient) }

protected:
    // Makes the client dataset; a query whose client does more returns its own.
    virtual std::unique_ptr<TBasicClient> CreateClient();
    void PrepareStatement() override;
    bool SeesLostConnection() const override { return !ReconnectEnabled; }
    bool TogetherFailureHandled(const EDbError& AE) override;
    QString FieldSpelling(const QString& AName) const override;
    // Decides what happens to an error of opening: true when it was dealt with.
    virtual bool HandleException(const EDbError& AE, bool AValue);

private:
    QVariant CurrentOrCriterion(const QString& AFieldName) const;
    // Sets the comparison of a closed object's criterion; a change composes anew.
    void SetCriterionOperator(const QString& AFieldName, TOperatorInWhereSet AValue);
    bool ClientOpen() const;
    void Syncronize(TAttribute& AColumn);
    std::unique_ptr<TBasicClient> FClient;
    std::vector<std::unique_ptr<TExtQuery>> FRelated;
    bool FAutoSync = false;
    bool FModified = false;
    bool FGiveUpOnLock = false; // Open(AHintSet) reports a lock instead of raising
    bool FReturnInsertedRow = false;
    QString FReturnComputed;
    QList<std::pair<QString, QVariant>> FInsertedRow;
    // The composed statement the command was taken from, and which parameters it uses.
    quint64 FCommandVersion = 0;
    QString FComposedCommand;
    TParamUse FCommandParamUse;
};

// The base of the generated per-table accessor classes: one typed getter and
// setter per column over the owning business object.
class TTableAccess {
public:
    explicit TTableAccess(TExtQuery* AOwner) : FExtQuery(AOwner) {}

protected:
    // The owner's typed accessors for a column named by a Latin-1 literal. The
    // generated accessors, thousands of one-line bodies, call these so that each
    // stays a plain call and the catalogue compiles quickly.
    QString GetAsString(const char* AFieldName) const;
    int GetAsInteger(const char* AFieldName) const;
    qint64 GetAsLargeInt(const char* AFieldName) const;
    bool GetAsBoolean(const char* AFieldName) const;
    TCurrency GetAsCurrency(const char* AFieldName) const;
    double GetAsFloat(const char* AFieldName) const;
    QDateTime GetAsDateTime(const char* AFieldName) const;
    QByteArray GetAsBlob(const char* AFieldName) const;
    void SetAsString(const char* AFieldName, const QString& AValue);
    void SetAsInteger(const char* AFieldName, qint64 AValue);
    void SetAsBoolean(const char* AFieldName, bool AValue);
    void SetAsCurrency(const char* AFieldName, const TCurrency& AValue);
    void SetAsFloat(const char* AFieldName, double AValue);
    void SetAsDateTime(const char* AFieldName, const QDateTime& AValue);
    void SetAsBlob(const char* AFieldName, const QByteArray& AValue);

    TExtQuery* FExtQuery;
};

} // namespace vendrix
