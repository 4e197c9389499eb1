/*
 * Holds table rows in memory, filled from a query, and writes the changed ones back as DELETE,
 * UPDATE and INSERT statements. Opening moves the query's rows into this row set, and edits then
 * pass through DoEvent, which fills sort numbers, temporary keys and master links before observers
 * are told. Clients form a master/detail tree in which a detail filters itself to its master's
 * current row. ApplyUpdates walks that tree inside a transaction or unit of work: deletions go
 * from the details upwards, then changed and new rows from the master downwards, and the change
 * logs are merged after success. A failure rolls the database back and leaves the changes in the
 * rows, so that they can be saved again.
 */
#include "data/sets/BasicClient.h"

#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/sets/ExtQuery.h"
#include "data/PreparedStatement.h"
#include "data/sets/LiteStatement.h"

#include <QHash>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>

namespace vendrix {

namespace {

// Counts an invalid variant and a typed null alike, so both become SQL NULL when written and
// neither matches a master key.
bool IsNullVariant(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

// Runs the statements of an apply on the state's connection. Each distinct
// statement is prepared once per connection and kept there, so that writing one
// changed row costs the engine's work only, not a prepare per apply.
class TStatementRunner {
public:
    // AAsUnit: the apply's one statement is its whole unit of work
    // (TDbState::RunAsUnit).
    TStatementRunner(TExtQuery& AOwner, bool AAsUnit) : FState(*AOwner.State()), FAsUnit(AAsUnit) {}
    // Without the unit flag, statements go through the kept, prepared path.
    explicit TStatementRunner(TExtQuery& AOwner) : TStatementRunner(AOwner, false) {}

    // The rows a changing statement changed, its values by placeholder name
    // (binding by position costs Qt a name per value). On SQLite the kept
    // statement runs without the driver's run (TLiteRun); the driver's query is
    // bound all the same, so that either way of running it binds what the other
    // bound.
    int RunChanging(const QString& ASql, const QStringList& ANames, const QVariantList& AValues)
    {
        // Nothing is prepared on this path: text and values go together to RunAsUnit. Names and
        // values are paired by position, so both lists must have the same length and order.
        if (FAsUnit) {
            QList<std::pair<QString, QVariant>> params;
            params.reserve(AValues.size());
            for (int i = 0; i < AValues.size(); ++i)
                params.emplace_back(ANames.at(i), AValues.at(i));
            try {
                return FState.RunAsUnit(ASql, params);
            } catch (const EDbError& e) {
                // Classified as a kept statement's failure is (a lock time-out).
                throw EDbError(e.Message(), e.NativeCode(), TBaseQuery::GetSQLErrorCode(&FState, e));
            }
        }
        TDbState::TPreparedStatement& kept = Prepared(ASql);
        QSqlQuery& q = *kept.Query;
        sqlite3_stmt* const lite = SQLiteStatementOf(q);
        std::optional<TLiteRun> run;
        // Without an SQLite handle the optional stays empty, and the driver's exec below does the
        // work.
        if (lite)
            run.emplace(lite, &kept.LitePlaceholders);
        for (int i = 0; i < AValues.size(); ++i) {
            CheckBindableValue(ANames.at(i), AValues.at(i));
            q.bindValue(ANames.at(i), AValues.at(i));
            // One value that the direct run does not take ends it for the whole statement. The
            // loop goes on binding to the driver's query, which by then has the earlier values
            // too, so exec finds a complete set.
            if (run && !run->Bind(ANames.at(i), AValues.at(i)))
                run.reset();
        }
        if (!run) {
            // lastError returns its own copy, so the error can still be read after Fail has
            // dropped the kept statement.
            if (!q.exec())
                Fail(q.lastError(), ASql, true);
            return q.numRowsAffected();
        }
        run->Step();
        if (run->Failed())
            Fail(QSqlError(QString(), run->ErrorText(), QSqlError::ConnectionError, run->ErrorCode()), ASql, true);
        return run->Changes();
    }

    // Names come here without the colon, which is added on binding, while RunChanging expects it
    // in the name already. The returned query is the kept one: the caller reads its result before
    // the same statement runs again, and finishes it when rows were returned.
    QSqlQuery& Run(const QString& ASql, const QList<QPair<QString, QVariant>>& AParams)
    {
        QSqlQuery& q = *Prepared(ASql).Query;
        for (const auto& [name, value] : AParams) {
            CheckBindableValue(name, value);
            q.bindValue(QLatin1Char(':') + name, value);
        }
        if (!q.exec())
            Fail(q.lastError(), ASql, true);
        return q;
    }

private:
    // Returns the connection's kept statement for this exact SQL text. Text that varies from row
    // to row would therefore add a statement for each variant, which is why values go in as
    // placeholders. A failure to prepare leaves nothing to forget, hence false for AKept.
    TDbState::TPreparedStatement& Prepared(const QString& ASql)
    {
        QSqlError error;
        TDbState::TPreparedStatement* kept = FState.PreparedStatement(ASql, error);
        if (!kept)
            Fail(error, ASql, false);
        // With high precision Qt delivers PostgreSQL numerics as text, so that decimals are not
        // rounded through a double.
        if (FState.Dialect().Provider() == TDbProvider::PostgreSQL)
            kept->Query->setNumericalPrecisionPolicy(QSql::HighPrecision);
        return *kept;
    }

    // A kept statement that failed is prepared again next time, against the
    // schema as it is then.
    [[noreturn]] void Fail(const QSqlError& AError, const QString& ASql, bool AKept)
    {
        if (AKept)
            FState.ForgetPrepared(ASql);
        // The error is classified from the bare driver text. The SQL is appended after a carriage
        // return only for the message, so words in the statement cannot influence the code.
        EDbError raw(AError.text(), AError.nativeErrorCode());
        const int code = TBaseQuery::GetSQLErrorCode(&FState, raw);
        throw EDbError(QStringLiteral("%1\r%2").arg(AError.text(), ASql), AError.nativeErrorCode(), code);
    }

    TDbState& FState;
    // Fixed for the life of the runner, so one runner never mixes units of work with kept
    // statements in RunChanging.
    const bool FAsUnit;
};

// Which columns of the client the resolver writes and which identify a row.
struct TResolverColumns {
    // Null values are still decided row by row: an INSERT leaves them out, an UPDATE sets them
    // when they changed.
    QList<int> Write;              // client field indexes of the table's own, writable columns
    // A column can be in both lists. An UPDATE then sets its new value and looks the row up by the
    // original one.
    QList<int> Keys;               // client field indexes that identify a row
    int Identity = -1;             // the identity column, written by the database
    QList<const TAttribute*> Attr; // per client field: its column, or none
};

// Matches client fields to table columns by name. Calculated, lookup and nested fields get neither
// a write nor a key entry, but Attr still gets an entry for them, so that it can be indexed by
// client field. An identity column that is also the key ends up in Keys and Identity but not in
// Write.
TResolverColumns ResolverColumns(const TRowSet& AClient, const TTableDef& ADef)
{
    TResolverColumns c;
    c.Attr.reserve(AClient.FieldCount());
    c.Write.reserve(AClient.FieldCount());
    const QLatin1String addressTypeNumber("AddressTypeNumber");
    int last = -1;
    for (int f = 0; f < AClient.FieldCount(); ++f) {
        // The search is given the position after the previous match. A field without a column
        // leaves that position unchanged for the next one.
        const int index = ADef.Exist(AClient.FieldDefs(f).Name, last + 1);
        if (index >= 0)
            last = index;
        const TAttribute* a = index >= 0 ? &ADef.Items(index) : nullptr;
        c.Attr << a;
        if (!a || !a->Original || a->DataType == ftDataSet || a->DataType == ftUnknown || !a->ResultField.isEmpty()
            || !a->KeyNames.isEmpty())
            continue;
        // A column of this name identifies a row even when it is not flagged as a key. Comparing
        // the lengths first spares the case-insensitive comparison for nearly all names.
        const bool addressType = a->FieldName.size() == addressTypeNumber.size()
                                 && a->FieldName.compare(addressTypeNumber, Qt::CaseInsensitive) == 0;
        if (a->KeyField || addressType)
            c.Keys << f;
        if (a->DataType == ftAutoInc)
            c.Identity = f; // never written: the database numbers the row
        else
            c.Write << f;
    }
    return c;
}

} // namespace

// The query may be null for rows made in memory, and DoEvent allows for that. Open and the writing
// methods use it without asking, so they need a client that has one.
TBasicClient::TBasicClient(TExtQuery* AQuery) : FQuery(AQuery) {}

// Links between master and detail are plain pointers in both directions. Both ends are cleared
// here, so that master and details may be destroyed in either order without one following a dead
// pointer.
TBasicClient::~TBasicClient()
{
    for (const Detail& d : FDetails)
        d.Client->FMasterClient = nullptr;
    if (FMasterClient) {
        auto& details = FMasterClient->FDetails;
        details.erase(
            std::remove_if(details.begin(), details.end(), [this](const Detail& d) { return d.Client == this; }),
            details.end());
    }
}

// Order matters here: derived values come first, then sort numbers, master links and temporary
// keys, then the details follow, and observers are notified last. They therefore see a row that is
// already filled in.
void TBasicClient::DoEvent(TRowSetEvent AEvent)
{
    if (AEvent == reBeforePost && FQuery)
        FQuery->DeriveClientValues(*this);
    // Renumber edits and posts other rows, which comes back into this method. The flag keeps those
    // posts from starting a renumbering of their own.
    if (!SortNumberFieldName.isEmpty() && !FSortNumberUpdateOngoing && FieldExists(SortNumberFieldName)) {
        const int sortField = FieldIndex(SortNumberFieldName);
        switch (AEvent) {
        case reBeforeInsert:
            // The event comes before the new row exists, so the values read are those of the row
            // that is current now. With rows 1 to 4 and row 3 current, the new row takes 3 and the
            // old 3 and 4 later become 4 and 5. At the end of four rows it takes 5 and nothing
            // moves.
            FInsertedInMiddle = !InsertingAtEnd() && RecordCount() > 0;
            FBeforeUpdateSortNumberValue = FInsertedInMiddle ? std::max(1, TRowSet::FieldValue(sortField).toInt())
                                                             : RecordCount() + 1;
            break;
        case reBeforeEdit:
            FBeforeUpdateSortNumberValue = TRowSet::FieldValue(sortField).toInt();
            break;
        case reBeforePost:
            // A number that was entered by hand is kept. Only an empty one gets the number
            // remembered before the insert or edit.
            if (IsNullVariant(TRowSet::FieldValue(sortField)) && FBeforeUpdateSortNumberValue > 0)
                SetFieldValue(sortField, FBeforeUpdateSortNumberValue);
            break;
        case reAfterPost:
            // Zero means that no insert or edit has left a number behind, so there is nothing to
            // renumber. The value is taken and zeroed first, so that it serves for one post only.
            if (FBeforeUpdateSortNumberValue >= 1) {
                const int oldNumber = FBeforeUpdateSortNumberValue;
                FBeforeUpdateSortNumberValue = 0;
                Renumber(oldNumber, TRowSet::FieldValue(sortField).toInt(), FInsertedInMiddle);
                FInsertedInMiddle = false;
            }
            break;
        default:
            break;
        }
    }
    if (AEvent == reAfterInsert && FMasterClient && FMasterClient->Active() && !FMasterClient->IsEmpty()) {
        // A new detail row belongs to the master's current row.
        for (const Detail& d : FMasterClient->FDetails)
            if (d.Client == this)
                for (int i = 0; i < d.DetailFields.size(); ++i)
                    SetFieldValue(RequireField(d.DetailFields[i]), FMasterClient->FieldByName(d.MasterFields[i]));
    }
    // New rows get keys that count down, so rows inserted in one client do not share one. The key
    // is temporary: WriteRows replaces it with the database's number, in this row and in the
    // details that refer to it.
    if (AEvent == reBeforePost && !AutoIncFieldName.isEmpty() && FieldExists(AutoIncFieldName)) {
        const int field = FieldIndex(AutoIncFieldName);
        if (IsNullVariant(TRowSet::FieldValue(field)))
            SetFieldValue(field, FId--);
    }
    if (AEvent == reAfterScroll || AEvent == reAfterPost || AEvent == reAfterDelete || AEvent == reAfterCancel) {
        // The current row may have changed: details show the rows of the new one.
        for (const Detail& d : FDetails)
            d.Client->FollowMaster();
        // A client of rows made in memory (a print dataset) has no query to follow.
        if (FQuery && FQuery->AutoSync())
            FQuery->SyncronizeAll();
    }
    FEventSubject.Notify(AEvent, this);
}

// Closes the gap or makes room after the current row got its number. Moving 2 to 5 turns 3, 4, 5
// into 2, 3, 4; moving 5 to 2 turns 2, 3, 4 into 3, 4, 5; an insert at 3 raises each number from 3
// up by one. The current row itself is skipped, since it already has its final number.
void TBasicClient::Renumber(int AOldNumber, int ANewNumber, bool AInserted)
{
    // An insert goes on even with equal numbers, because the new row has taken the number of an
    // existing one. For an edit, equal numbers mean that the row did not move.
    if (!AInserted && (AOldNumber <= 0 || ANewNumber <= 0 || AOldNumber == ANewNumber))
        return;
    const int sortField = FieldIndex(SortNumberFieldName);
    const int moved = RecNo();
    FSortNumberUpdateOngoing = true;
    try {
        for (int i = 0; i < RecordCount(); ++i) {
            if (i == moved)
                continue;
            SetRecNo(i);
            // The filter gets the values of the whole row, in field order, and rows it turns down
            // keep their numbers. This allows separate number sequences within one row set.
            if (SortNumberFilter) {
                QVariantList values;
                for (int f = 0; f < FieldCount(); ++f)
                    values << TRowSet::FieldValue(f);
                if (!SortNumberFilter(values))
                    continue;
            }
            const int n = TRowSet::FieldValue(sortField).toInt();
            int next = n;
            if (AInserted)
                next = n >= ANewNumber ? n + 1 : n;
            else if (AOldNumber < ANewNumber)
                next = (n > AOldNumber && n <= ANewNumber) ? n - 1 : n;
            else
                next = (n >= ANewNumber && n < AOldNumber) ? n + 1 : n;
            // Rows outside the moved range are not edited, so they do not turn up as changed and
            // cost no UPDATE.
            if (next != n) {
                Edit();
                SetFieldValue(sortField, next);
                Post();
            }
        }
    } catch (...) {
        // The flag must be cleared on failure too, or sort numbers would no longer be maintained
        // for the rest of the client's life.
        FSortNumberUpdateOngoing = false;
        throw;
    }
    FSortNumberUpdateOngoing = false;
    SetRecNo(moved);
}

// Changes only the dragged row; the others follow from the events. Edit remembers the old number
// and Post calls Renumber with old and new. Dropping a row on its own number moves it one place
// on: 3 becomes 4, and the former 4 becomes 3.
void TBasicClient::UpdateSortNumber(int ADragNumber, int ADropNumber)
{
    if (SortNumberFieldName.isEmpty() || ADragNumber <= 0 || ADropNumber <= 0 || !FieldExists(SortNumberFieldName))
        return;
    if (!Locate(SortNumberFieldName, {ADragNumber}))
        return;
    Edit();
    SetFieldByName(SortNumberFieldName, ADragNumber == ADropNumber ? ADropNumber + 1 : ADropNumber);
    Post();
}

// Runs the query again and replaces fields and rows. Field definitions must be set before the rows
// are loaded, and lookups can be added only after the data fields exist, as their keys are found
// by name. Details are filtered last, when this client has a current row.
void TBasicClient::Open()
{
    DoEvent(reBeforeOpen);
    FQuery->Close();
    FQuery->Open();
    const TTableDef* def = FQuery->TableDef();
    QList<TFieldDef> fields;
    fields.reserve(FQuery->FieldCount());
    int last = -1;
    for (int i = 0; i < FQuery->FieldCount(); ++i) {
        TFieldDef f = FQuery->FieldDefs(i);
        // Where the table definition knows the column, its name, type, size and flags replace
        // those the query reported. Other columns, such as computed ones, stay as the query
        // describes them.
        if (def) {
            const int index = def->Exist(f.Name, last + 1);
            if (index >= 0) {
                last = index;
                const TAttribute& a = def->Items(index);
                f.Name = a.FieldName;
                f.DataType = a.DataType;
                f.Size = a.FieldSize;
                f.Required = a.Required;
                f.Visible = a.Visible;
            }
        }
        fields << f;
    }
    // The lookup fields come back after the data fields, as they were, keyed by
    // their key fields' names: a statement of another shape moves the columns.
    struct Kept {
        TFieldDef Def;
        Lookup Of;
        QStringList Keys;
    };
    std::vector<Kept> lookups;
    for (const Lookup& l : FLookups) {
        QStringList keys;
        // The key indexes are turned into names while the old field definitions are still in
        // place; after SetFields they could point at other columns.
        for (int k : l.KeyFields)
            keys << FieldDefs(k).Name;
        lookups.push_back(Kept{FieldDefs(l.Field), l, keys});
    }
    FLookups.clear();
    SetFields(fields);
    // Taken before the lookups return, so that it counts the data fields only.
    FDataFieldCount = FieldCount();
    // The query's rows move over: a large list is never held twice.
    LoadRows(FQuery->Result().TakeRows());
    FQuery->Close();
    for (const Kept& l : lookups)
        AddLookupField(l.Def.Name, l.Def.DataType, l.Def.Size, l.Keys.join(QLatin1Char(';')), l.Of.DataSet,
                       l.Of.LookupKeyFields, l.Of.ResultField);
    FQuery->CreateCustomFields(true);
    First();
    DoEvent(reAfterOpen);
    if (OnClientActive)
        OnClientActive(this);
    for (const Detail& d : FDetails)
        d.Client->FollowMaster();
    if (FQuery->AutoSync())
        FQuery->SyncronizeAll();
}

void TBasicClient::Close()
{
    DoEvent(reBeforeClose);
    TRowSet::Close();
    DoEvent(reAfterClose);
    if (OnClientActive)
        OnClientActive(this);
}

// Observers get four events in this order: before refresh, before open, after open, after refresh.
// Changes not yet applied are replaced along with the rows.
void TBasicClient::Refresh()
{
    DoEvent(reBeforeRefresh);
    Open();
    DoEvent(reAfterRefresh);
}

// Adds a read-only field whose value is fetched from ALookup at each read and not stored in the
// row. AKeyFields names this client's key fields, separated by semicolons, and they must pair in
// order with ALookupKeyFields. An unknown key name is left to RequireField to handle.
TFieldDef& TBasicClient::AddLookupField(const QString& AName, TFieldType AType, int ASize, const QString& AKeyFields,
                                        TDataSet* ALookup, const QString& ALookupKeyFields, const QString& AResultField)
{
    const int existing = FieldIndex(AName);
    // A lookup field of this name is returned as it stands, and the other arguments are ignored.
    // Repeating the call therefore adds no second entry to FLookups.
    if (existing >= 0 && FieldDefs(existing).FieldKind == fkLookup)
        return FieldDefs(existing);
    if (FDataFieldCount == 0)
        FDataFieldCount = FieldCount();
    // This size asks for the size of the result field. The lookup client is opened first if need
    // be, because its field definitions come from its query. A result field that is not found
    // gives size 0.
    if (ASize == kLookupResultSize && ALookup) {
        if (auto* rows = dynamic_cast<TBasicClient*>(ALookup); rows && !rows->Active())
            rows->Open();
        const int result = ALookup->FieldIndex(AResultField);
        ASize = result >= 0 ? ALookup->FieldDefs(result).Size : 0;
    }
    TFieldDef& def = CreateDataSetField(*this, AName, AType, false, ASize);
    def.FieldKind = fkLookup;
    def.ReadOnly = true;
    Lookup l{FieldIndex(AName), {}, ALookup, ALookupKeyFields, AResultField};
    for (const QString& k : AKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        l.KeyFields << RequireField(k);
    FLookups.push_back(l);
    return FieldDefs(l.Field);
}

// Finds the lookup row by this row's key values and returns its result field. The keys are read as
// stored, through the base class. An inactive lookup set or a missing row gives an invalid
// variant, which counts as null.
QVariant TBasicClient::FieldValue(int AField) const
{
    for (const Lookup& l : FLookups) {
        if (l.Field != AField)
            continue;
        if (!l.DataSet || !l.DataSet->Active())
            return QVariant();
        QVariantList keys;
        for (int k : l.KeyFields)
            keys << TRowSet::FieldValue(k);
        // Locate moves the lookup set's current row although this method is const, so reading a
        // lookup field can change what others see as that set's position.
        if (const_cast<TDataSet*>(l.DataSet)->Locate(l.LookupKeyFields, keys))
            return l.DataSet->FieldByName(l.ResultField);
        return QVariant();
    }
    return TRowSet::FieldValue(AField);
}

// The rows hold no value for a lookup field, so a search on one goes through the general
// implementation. Stored fields use the faster row access.
QVariant TBasicClient::LocateValue(int ARow, int AField)
{
    for (const Lookup& l : FLookups)
        if (l.Field == AField)
            return TDataSet::LocateValue(ARow, AField);
    return TRowSet::LocateValue(ARow, AField);
}

const QVariant* TBasicClient::LocateValueInPlace(int ARow, int AField) const
{
    // Null tells the caller that there is no stored value to point at.
    for (const Lookup& l : FLookups)
        if (l.Field == AField)
            return nullptr;
    return TRowSet::LocateValueInPlace(ARow, AField);
}

// The field lists are paired by position and need the same length. The detail must not be a master
// of this client, even indirectly, since the tree is walked by recursion without a check for
// cycles.
void TBasicClient::AddDetail(TBasicClient* ADetail, const QStringList& AMasterFields, const QStringList& ADetailFields)
{
    FDetails.push_back(Detail{ADetail, AMasterFields, ADetailFields});
    ADetail->FMasterClient = this;
    ADetail->MasterFX = FQuery;
    ADetail->FollowMaster();
}

// Replaces this client's filter with one that shows the rows of the master's current row, so
// another filter set on a detail does not survive. Without a usable master row the values are null
// and no detail row is shown.
void TBasicClient::FollowMaster()
{
    if (!FMasterClient || !Active())
        return;
    const Detail* link = nullptr;
    for (const Detail& d : FMasterClient->FDetails)
        if (d.Client == this)
            link = &d;
    if (!link)
        return;
    QVariantList masterValues;
    for (const QString& m : link->MasterFields)
        masterValues << (FMasterClient->Active() && !FMasterClient->IsEmpty() ? FMasterClient->FieldByName(m)
                                                                              : QVariant());
    QList<int> fields;
    for (const QString& d : link->DetailFields)
        fields << FieldIndex(d);
    // The lambda holds copies of the master values, not a link to them. It must therefore be built
    // anew whenever the master moves, which DoEvent sees to.
    SetFilter([fields, masterValues](const QVariantList& row) {
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i] < 0 || IsNullVariant(masterValues[i]) || !SameValue(row.at(fields[i]), masterValues[i]))
                return false;
        return true;
    });
    if (!Filtered())
        SetFiltered(true);
    First();
}

// Lists this client and the clients below it, masters before their details. Open edits are posted
// on the way, so that they count as changes. The snapshots stay empty here and are filled by
// ApplyUpdates only when needed.
void TBasicClient::CollectSnapshots(std::vector<std::pair<TBasicClient*, TSnapshot>>& AOut)
{
    if (State() == dsEdit || State() == dsInsert)
        Post();
    AOut.emplace_back(this, TSnapshot{});
    for (const Detail& d : FDetails)
        d.Client->CollectSnapshots(AOut);
}

// Accepts the written values as the new originals throughout the tree. It must run only after the
// whole write has succeeded, because afterwards it is no longer known what was changed.
void TBasicClient::MergeTree()
{
    MergeChangeLog();
    for (const Detail& d : FDetails) {
        d.Client->MergeTree();
        d.Client->FollowMaster(); // the master's key may be its new identity now
    }
}

// Details go first, so that a foreign key to the master's row does not block its deletion.
void TBasicClient::WriteDeletions()
{
    for (const Detail& d : FDetails)
        d.Client->WriteDeletions();
    if (DeletedRows().empty())
        return;
    const TTableDef& def = *FQuery->TableDef();
    const TResolverColumns cols = ResolverColumns(*this, def);
    TStatementRunner runner(*FQuery);
    const QString table = FQuery->Dialect().TableName(def.TableName);
    for (const QVariantList& row : DeletedRows()) {
        QStringList where;
        QList<QPair<QString, QVariant>> params;
        for (int k : cols.Keys) {
            where << QStringLiteral("%1 = :old_%1").arg(FieldDefs(k).Name);
            params << qMakePair(QStringLiteral("old_") + FieldDefs(k).Name,
                                FQuery->CreateParamSQL(*cols.Attr[k], row.at(k)));
        }
        // Without a key the WHERE clause would be empty, so the method stops before a statement is
        // built.
        if (where.isEmpty())
            throw EOrvantaException(DataSetClassName(), QStringLiteral("ApplyUpdates"),
                                    QStringLiteral("Rows of %1 cannot be deleted: the table has no key").arg(table));
        const QString sql = QStringLiteral("/*%1.ApplyUpdates.Delete*/ DELETE FROM %2 WHERE %3")
                                .arg(FQuery->ClassName(), table, where.join(QStringLiteral(" AND ")));
        // The key must hit exactly one row. Zero means that it is gone or has another key by now,
        // and more than one that the key is not unique; either way the exception makes
        // ApplyUpdates roll back.
        if (runner.Run(sql, params).numRowsAffected() != 1)
            throw EOrvantaException(DataSetClassName(), QStringLiteral("ApplyUpdates"),
                                    QStringLiteral("Record not found or changed by another user"));
    }
}

// Writes this client's rows before those of its details, because a new master's identity must be
// in the detail rows before they are inserted.
void TBasicClient::WriteRows()
{
    const TTableDef& def = *FQuery->TableDef();
    const TResolverColumns cols = ResolverColumns(*this, def);
    TStatementRunner runner(*FQuery, FWritesAsUnit);
    const QString table = FQuery->Dialect().TableName(def.TableName);
    // The UPDATE statements written before hold while they would be written alike:
    // the same table, class, columns and keys.
    TUpdateStatementsFor written{table, FQuery->ClassName(), {}, cols.Keys};
    written.Columns.reserve(FieldCount());
    for (int f = 0; f < FieldCount(); ++f)
        written.Columns << FieldDefs(f).Name;
    // The cached statements are found by field indexes, so they would name the wrong columns if
    // the field list had changed.
    if (!(written == FUpdateStatementsFor)) {
        FUpdateStatements.clear();
        FUpdateStatementsFor = std::move(written);
    }
    QByteArray signature;
    QVariantList values;
    values.reserve(cols.Write.size() + cols.Keys.size());
    for (int r : ChangedRows()) {
        const TRowSetRow& row = AllRows()[static_cast<size_t>(r)];
        if (row.Status == TRowStatus::Unchanged)
            continue;
        if (row.Status == TRowStatus::Modified) {
            // Rows that changed the same columns share one prepared statement.
            signature.resize(0); // keeps its buffer from row to row
            values.resize(0);
            for (int f : cols.Write) {
                const QVariant& now = row.Current.at(f);
                const QVariant& before = row.Original.at(f);
                if (SameValue(now, before)) // NULL and a value never count as the same
                    continue;
                // Each changed field adds two bytes, the low seven bits first. Field 300 gives 44
                // and 2, and fieldAt turns them back into 44 + 2 * 128 = 300. Seven bits keep each
                // byte positive where char is signed; this holds for indexes below 16384.
                signature.append(static_cast<char>(f & 0x7F)).append(static_cast<char>(f >> 7));
                values << FQuery->CreateParamSQL(*cols.Attr[f], IsNullVariant(now) ? TAttribute::NullValue() : now);
            }
            // The row was edited but its writable values are back to the originals, so no
            // statement is needed.
            if (signature.isEmpty())
                continue;
            if (cols.Keys.isEmpty())
                throw EOrvantaException(
                    DataSetClassName(), QStringLiteral("ApplyUpdates"),
                    QStringLiteral("Rows of %1 cannot be changed: the table has no key").arg(table));
            // The original key finds the row even if the key itself was edited. These values
            // follow the changed ones, in the same order in which Names is built below.
            for (int k : cols.Keys)
                values << FQuery->CreateParamSQL(*cols.Attr[k], row.Original.at(k));
            const auto fieldAt = [&signature](qsizetype i) {
                return (signature.at(i) & 0x7F) | (signature.at(i + 1) << 7);
            };
            // A signature seen for the first time creates an empty entry here, and the empty SQL
            // shows that the text is still to be built. Rows that changed only Name, with key Id,
            // all share SET Name = :new_Name WHERE Id = :old_Id.
            UpdateStatement& statement = FUpdateStatements[signature];
            if (statement.Sql.isEmpty()) {
                QStringList set;
                for (qsizetype i = 0; i < signature.size(); i += 2) {
                    const QString& name = FieldDefs(fieldAt(i)).Name;
                    set << QStringLiteral("%1 = :new_%1").arg(name);
                    statement.Names << QStringLiteral(":new_") + name;
                }
                QStringList where;
                for (int k : cols.Keys) {
                    const QString& name = FieldDefs(k).Name;
                    where << QStringLiteral("%1 = :old_%1").arg(name);
                    statement.Names << QStringLiteral(":old_") + name;
                }
                statement.Sql = QStringLiteral("/*%1.ApplyUpdates.Update*/ UPDATE %2 SET %3 WHERE %4")
                                    .arg(FQuery->ClassName(), table, set.join(QStringLiteral(", ")),
                                         where.join(QStringLiteral(" AND ")));
            }
            if (runner.RunChanging(statement.Sql, statement.Names, values) != 1)
                throw EOrvantaException(DataSetClassName(), QStringLiteral("ApplyUpdates"),
                                        QStringLiteral("Record not found or changed by another user"));
            continue;
        }
        QList<QPair<QString, QVariant>> params;
        QStringList columns;
        QStringList values;
        for (int f : cols.Write) {
            // A column left out of an INSERT gets the database's default, whereas an explicit NULL
            // would override it.
            if (IsNullVariant(row.Current.at(f)))
                continue;
            columns << FieldDefs(f).Name;
            values << QLatin1Char(':') + FieldDefs(f).Name;
            params << qMakePair(FieldDefs(f).Name, FQuery->CreateParamSQL(*cols.Attr[f], row.Current.at(f)));
        }
        QString sql = QStringLiteral("/*%1.ApplyUpdates.Insert*/ INSERT INTO %2 (%3) VALUES (%4)")
                          .arg(FQuery->ClassName(), table, columns.join(QLatin1Char(',')),
                               values.join(QLatin1Char(',')));
        if (cols.Identity >= 0)
            sql += QStringLiteral(" RETURNING ") + FieldDefs(cols.Identity).Name;
        QSqlQuery& q = runner.Run(sql, params);
        if (cols.Identity >= 0 && q.next()) {
            // The temporary key is copied before ReplaceValue overwrites it, and the new one is
            // read before finish discards the result. If the row had -3 and the database returned
            // 57, the detail rows that refer to -3 are changed to 57.
            const QVariant tempKey = row.Current.at(cols.Identity);
            const qint64 newKey = q.value(0).toLongLong();
            q.finish();
            FQuery->State()->LastIdentity = newKey;
            ReplaceValue(cols.Identity, tempKey, newKey);
            const QString identityName = FieldDefs(cols.Identity).Name;
            for (const Detail& d : FDetails)
                for (int i = 0; i < d.MasterFields.size(); ++i)
                    if (d.MasterFields[i].compare(identityName, Qt::CaseInsensitive) == 0)
                        d.Client->ReplaceValue(d.Client->FieldIndex(d.DetailFields[i]), tempKey, newKey);
            if (OnNewKey)
                OnNewKey(tempKey.toLongLong(), newKey);
        } else {
            q.finish();
        }
    }
    for (const Detail& d : FDetails)
        d.Client->WriteRows();
}

// Deletions come first for the whole tree, so that a new row may reuse a unique value that a
// deleted row still held.
void TBasicClient::ApplyTree()
{
    WriteDeletions();
    WriteRows();
}

// Writes the whole tree or nothing. Returns 0 on success or when nothing changed, and 1 after a
// failure when ReRaiseReconcileError is off; otherwise the failure is thrown.
int TBasicClient::ApplyUpdates(int AMaxErrors)
{
    Q_UNUSED(AMaxErrors) // no failure is ever tolerated
    TDbState* state = FQuery->State();
    if (!state || !state->Writeable())
        throw EOrvantaException(FQuery->ClassName() + QStringLiteral("(TBasicClient)"), QStringLiteral("ApplyUpdates"),
                                QStringLiteral("ApplyUpdates on ReadOnly state not permited!"));
    if (!FQuery->TableDef())
        throw EOrvantaException(FQuery->ClassName(), QStringLiteral("ApplyUpdates"),
                                QStringLiteral("No table definition to write the rows to"));
    // Collecting must precede the counting below, since it posts open edits that would otherwise
    // be missed.
    std::vector<std::pair<TBasicClient*, TSnapshot>> snapshots;
    CollectSnapshots(snapshots);
    bool changes = false;
    bool inserts = false;
    bool deletions = false;
    int modified = 0;
    for (const auto& s : snapshots) {
        changes = changes || !s.first->DeletedRows().empty() || !s.first->ChangedRows().empty();
        deletions = deletions || !s.first->DeletedRows().empty();
        for (int r : s.first->ChangedRows()) {
            const TRowStatus status = s.first->AllRows()[static_cast<size_t>(r)].Status;
            inserts = inserts || status == TRowStatus::Inserted;
            modified += status == TRowStatus::Modified ? 1 : 0;
        }
    }
    if (!changes)
        return 0;
    // Writing changes nothing in the rows but the temporary keys of new ones, which
    // become identities; only then is there something to restore after a failure.
    if (inserts)
        for (auto& [client, snapshot] : snapshots)
            snapshot = client->Snapshot();
    FReconciledError.clear();
    // A transaction that is already open belongs to the caller. It is neither committed nor rolled
    // back as a whole here; this method uses a savepoint or marks the unit as spoiled.
    const bool ownTransaction = !state->InTransaction();
    // In a unit that ends with any failed write the rows need no savepoint: a
    // failure spoils the whole unit instead.
    const bool savepoint = !ownTransaction && !state->AppliesWithoutSavepoint();
    // One changed row (at most one UPDATE, and nothing else) is a unit of work
    // of its own: on a server it goes with its BEGIN and COMMIT in one message.
    // Its values go as literals there, which a binary value cannot.
    bool asUnit = ownTransaction && !inserts && !deletions && modified == 1 && !state->Dialect().InProcess();
    for (const auto& s : snapshots)
        for (int r : s.first->ChangedRows())
            for (const QVariant& value : s.first->AllRows()[static_cast<size_t>(r)].Current)
                asUnit = asUnit && value.typeId() != QMetaType::QByteArray;
    for (auto& s : snapshots)
        s.first->FWritesAsUnit = asUnit;
    // Resets the flag however the method is left, so that a later apply does not inherit it.
    const auto writtenAsUnit = qScopeGuard([&snapshots] {
        for (auto& s : snapshots)
            s.first->FWritesAsUnit = false;
    });
    try {
        if (ownTransaction && !asUnit)
            state->BeginTrans();
        else if (savepoint)
            state->NestedTran().BeginTran();
        ApplyTree();
        if (ownTransaction && !asUnit)
            state->Commit();
        else if (savepoint)
            state->NestedTran().Commit();
    } catch (const Exception& e) {
        // An error during the rollback, likely on a lost connection, is dropped so that the
        // original one is still reported.
        try {
            if (ownTransaction)
                state->RollBack();
            else if (savepoint)
                state->NestedTran().Rollback();
            else
                state->SpoilUnit();
        } catch (const std::exception&) {
        }
        // Nothing was written: the rows keep every change, and the temporary keys,
        // for the user to correct and save again.
        if (inserts)
            for (auto& [client, snapshot] : snapshots)
                client->Restore(snapshot);
        FReconciledError = e.Message();
        QString message = QStringLiteral("TBasicClient.ApplyUpdates: ") + e.Message() + QLatin1Char('\r')
                          + FQuery->TableDef()->GetAssignedFieldValues();
        const auto* db = dynamic_cast<const EDbError*>(&e);
        const int code = db ? TBaseQuery::GetSQLErrorCode(state, *db) : 0;
        // Besides the two error codes, the connection itself is asked, as a break may show up
        // under another code.
        if (code == secNetwork || code == secDeadConnection || !state->IsAlive()) {
            DataLogError(QStringLiteral("TBasicClient.ApplyUpdates reconnect"), message,
                         QStringLiteral("InTransaction;Msg"), {state->InTransaction(), message});
            const bool lostTransaction = !ownTransaction;
            try {
                state->Reconnect();
            } catch (const std::exception&) {
            }
            // The caller's transaction went with the connection, including work done before this
            // call. Reconnecting cannot bring that back, so this exception is thrown even when
            // ReRaiseReconcileError is off.
            if (lostTransaction)
                throw EBrokenConnectionException(
                    EOrvantaException::CreateFmt(QStringLiteral("TBasicClient"), QStringLiteral("ApplyUpdates"),
                                                 QStringLiteral("Broken connection (Command failed)\r%s"), {message}));
        }
        if (!ReRaiseReconcileError)
            return 1;
        throw EDbError(message, db ? db->NativeCode() : QString(), code);
    }
    MergeTree();
    FQuery->SetModified(true);
    return 0;
}

bool TBasicClient::ApplyUpdates()
{
    const int failed = ApplyUpdates(0);
    FQuery->SetModified(true);
    return failed == 0;
}

bool TBasicClient::ExtApplyUpdates()
{
    return ApplyUpdates(0) == 0;
}

// After success ARecErrCount holds the number of changes there were to write, not zero. After a
// failure it holds the result of ApplyUpdates.
bool TBasicClient::ExtApplyUpdates(int& ARecErrCount)
{
    if (State() == dsEdit || State() == dsInsert)
        Post();
    ARecErrCount = ChangeCount();
    if (ARecErrCount == 0)
        return true;
    const int failed = ApplyUpdates(0);
    if (failed > 0)
        ARecErrCount = failed;
    return failed == 0;
}

// Asking posts an open edit, so the call can raise the post events and change the state of the row
// set.
bool TBasicClient::UpdatesPending()
{
    if (!Active())
        return false;
    if (State() == dsEdit || State() == dsInsert)
        Post();
    return ChangeCount() > 0;
}

void TBasicClient::DeleteAll()
{
    First();
    while (!IsEmpty())
        Delete();
}

// Moves through the rows and ends on the first one, so the caller's position is lost. Lookup
// fields work as well, as the values are read through FieldValue. Values are joined as they are,
// without quotes.
QString TBasicClient::GetValuesAsCSV(const QString& AFieldName)
{
    if (!Active())
        return QString();
    QStringList values;
    const int field = RequireField(AFieldName);
    for (First(); !Eof(); Next())
        values << FieldValue(field).toString();
    First();
    return values.join(QLatin1Char(','));
}

// The number counts from zero, as in Renumber. Whether the move succeeded is seen by reading the
// position back: a different one raises an exception that carries the caller's name, the record
// count and the filter state.
bool TBasicClient::LocateByRecNo(int ARecNo, const QString& AFunction)
{
    QString error;
    SetRecNo(ARecNo);
    if (RecNo() == ARecNo)
        return !IsEmpty();
    error = QStringLiteral("Record %1 is not in the dataset").arg(ARecNo);
    throw Exception(QStringLiteral("LocateByRecNo: %1: Unable to find %2 RecId in %3 dataset with %4 records.\r"
                                   "(Filtered: %5 Filter= \"%6\")\r\r%7")
                        .arg(AFunction)
                        .arg(ARecNo)
                        .arg(FQuery ? FQuery->ClassName() : DataSetClassName())
                        .arg(RecordCount())
                        .arg(Filtered() ? 1 : 0)
                        .arg(Filtered() ? QStringLiteral("(filter)") : QString(), error));
}

} // namespace vendrix
