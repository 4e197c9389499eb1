#pragma once
// The client dataset of a business object: its rows in memory, edited locally and
// written back in one step. New rows get temporary keys (-1, -2, …) that become the
// database's identities when written; rows of a group can be kept numbered 1, 2, 3
// in a sort-number column; every dataset event is published on EventSubject.
// Detail clients linked to this one are written with it: their deletions first,
// then this client's rows, then their new and changed rows, so a new detail row
// receives its master's identity.

#include "data/sets/DataSet.h"
#include "data/Observer.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

class TExtQuery;

class TBasicClient : public TRowSet {
public:
    explicit TBasicClient(TExtQuery* AQuery);
    ~TBasicClient() override;

    TExtQuery* Query() const { return FQuery; }
    TqxSubject& EventSubject() { return FEventSubject; }
    QString DataSetClassName() const override { return QStringLiteral("TBasicClient"); }

    bool ReRaiseReconcileError = true;
    QString AutoIncFieldName;
    QString SortNumberFieldName;
    // Limits renumbering to one group of rows.
    TRowFilter SortNumberFilter;
    std::function<void(qint64 ATempKey, qint64 ANewKey)> OnNewKey;
    std::function<void(TBasicClient*)> OnClientActive;
    // The business object whose client holds this client as its detail.
    TExtQuery* MasterFX = nullptr;

    // Loads the rows of the business object's statement.
    void Open();
    void Close();
    void Refresh();

    // Writes every change in one transaction (the state's own, or under a savepoint
    // of the caller's): deletions, then changes and new rows. A refused row aborts
    // the whole apply: the database is left as it was and the rows keep their
    // changes. Gives the number of failed rows (0), or raises.
    int ApplyUpdates(int AMaxErrors);
    bool ApplyUpdates();
    bool ExtApplyUpdates();
    bool ExtApplyUpdates(int& ARecErrCount);
    bool UpdatesPending();
    void DeleteAll();
    QString GetValuesAsCSV(const QString& AFieldName);
    bool LocateByRecNo(int ARecNo, const QString& AFunction);
    const QString& ReconciledError() const { return FReconciledError; }

    // Drag and drop of a row: the row numbered ADragNumber takes ADropNumber.
    void UpdateSortNumber(int ADragNumber, int ADropNumber);

    // Links a detail client: its detailFields hold this client's masterFields.
    void AddDetail(TBasicClient* ADetail, const QStringList& AMasterFields, const QStringList& ADetailFields);
    // Shows only the detail rows of the master's current row.
    void FollowMaster();

    // Lookup fields: a read-only field showing resultField of the row of lookup
    // whose lookupKeyFields equal this row's keyFields. The size kLookupResultSize
    // takes the lookup dataset's size of resultField (the lookup is opened first).
    // A lookup field of that name is kept as it is.
    static constexpr int kLookupResultSize = -666;
    TFieldDef& AddLookupField(const QString& AName, TFieldType AType, int ASize, const QString& AKeyFields,
                              TDataSet* ALookup, const QString& ALookupKeyFields, const QString& AResultField);
    QVariant FieldValue(int AField) const override;
    // Tells the client's listeners that its fields were made (reFieldsCreated).
    void NotifyFieldsCreated() { DoEvent(reFieldsCreated); }

protected:
    void DoEvent(TRowSetEvent AEvent) override;
    // A lookup field is looked up as the row's own value is: on that row.
    QVariant LocateValue(int ARow, int AField) override;
    const QVariant* LocateValueInPlace(int ARow, int AField) const override;

private:
    struct Detail {
        TBasicClient* Client;
        QStringList MasterFields;
        QStringList DetailFields;
    };
    struct Lookup {
        int Field;
        QList<int> KeyFields;
        TDataSet* DataSet;
        QString LookupKeyFields;
        QString ResultField;
    };
    void WriteDeletions();
    void WriteRows();
    void ApplyTree();
    void CollectSnapshots(std::vector<std::pair<TBasicClient*, TSnapshot>>& AOut);
    void MergeTree();
    void Renumber(int AOldNumber, int ANewNumber, bool AInserted);
    QVariantList GroupRowNumbers() const;

    TExtQuery* FQuery;
    TqxSubject FEventSubject;
    QString FReconciledError;
    qint64 FId = -1;
    int FBeforeUpdateSortNumberValue = 0;
    bool FInsertedInMiddle = false;
    bool FSortNumberUpdateOngoing = false;
    std::vector<Detail> FDetails;
    TBasicClient* FMasterClient = nullptr;
    std::vector<Lookup> FLookups;
    int FDataFieldCount = 0;
    // UPDATE statements written before, by the changed columns: the text and its
    // placeholders; they hold while the table, class, columns and keys they were
    // written for stay the same.
    struct UpdateStatement {
        QString Sql;
        QStringList Names;
    };
    struct TUpdateStatementsFor {
        QString Table;
        QString ClassName;
        QStringList Columns;
        QList<int> Keys;
        bool operator==(const TUpdateStatementsFor&) const = default;
    };
    TUpdateStatementsFor FUpdateStatementsFor;
    QHash<QByteArray, UpdateStatement> FUpdateStatements;
    // The apply under way is one UPDATE sent as a unit of work of its own.
    bool FWritesAsUnit = false;
};

} // namespace vendrix
