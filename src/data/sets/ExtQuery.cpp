/*
 * Gives a query bound to a table definition typed access to its fields, whether it is open or
 * closed. Open, the accessors work on the current row of the client copy or of the query's own
 * result; closed, they hold criteria for the next statement, and a change marks the composed SQL
 * as stale. PrepareStatement turns the composed text and its parameters into the base query's
 * command, SetActive deals with lock and connection errors, and ExecSQL writes the assigned
 * values. Related queries are created on demand and follow the master's row through Syncronize.
 */
#include "data/sets/ExtQuery.h"

#include "data/sets/BasicClient.h"
#include "data/Catalogue.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/XState.h"

#include <utility>

namespace vendrix {

namespace {

// The digits of text[from, from + count) as a number; -1 when one is no digit.
int Digits(const QString& AText, int AFrom, int ACount)
{
    // The range has to lie within the text, as at() does not extend it. For "05" the value goes 0,
    // then 0 * 10 + 5 = 5; a sign or a blank counts as no digit.
    int value = 0;
    for (int i = AFrom; i < AFrom + ACount; ++i) {
        const QChar c = AText.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// "yyyy-MM-dd HH:mm:ss" with or without ".zzz", as SQLite keeps time stamps,
// read without the general parser (which costs more than the statement that
// loaded the row). Invalid when the text has another shape.
QDateTime StoredTimeStamp(const QString& AText)
{
    // The size is tested first, which keeps every at() below within the text. "2024-05-17
    // 14:30:05.250" has 23 characters and its milliseconds start at 20; without them the text ends
    // at 19.
    if ((AText.size() != 19 && AText.size() != 23) || AText.at(4) != QLatin1Char('-') || AText.at(7) != QLatin1Char('-')
        || AText.at(10) != QLatin1Char(' ') || AText.at(13) != QLatin1Char(':') || AText.at(16) != QLatin1Char(':')
        || (AText.size() == 23 && AText.at(19) != QLatin1Char('.')))
        return QDateTime();
    const int ms = AText.size() == 23 ? Digits(AText, 20, 3) : 0;
    const QDate date(Digits(AText, 0, 4), Digits(AText, 5, 2), Digits(AText, 8, 2));
    const QTime time(Digits(AText, 11, 2), Digits(AText, 14, 2), Digits(AText, 17, 2), ms);
    // A well-shaped text with an impossible date, such as 2024-02-30, ends here, and ToDateTime
    // goes on to the general parsers.
    if (ms < 0 || !date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

QDateTime ToDateTime(const QVariant& AV)
{
    // Values that already are dates need no parsing; a date alone becomes the start of its day.
    // Everything else is tried as text, the cheap fixed shape first. "2024-05-17T14:30:05" fails
    // there because of the T and is read as an ISO date. A text that fits no format gives an
    // invalid QDateTime, not an exception.
    if (AV.typeId() == QMetaType::QDateTime)
        return AV.toDateTime();
    if (AV.typeId() == QMetaType::QDate)
        return AV.toDate().startOfDay();
    const QString text = AV.toString();
    if (const QDateTime stored = StoredTimeStamp(text); stored.isValid())
        return stored;
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return dt;
}

TCurrency ToCurrency(const QVariant& AV)
{
    // Null and unreadable text both become a default TCurrency, so a caller cannot tell them
    // apart. Text is parsed directly, without the rounding that a detour through double could
    // bring; only other types go through double.
    if (!AV.isValid() || AV.isNull())
        return TCurrency();
    if (AV.metaType() == QMetaType::fromType<TCurrency>())
        return AV.value<TCurrency>();
    if (AV.typeId() == QMetaType::QString)
        return TCurrency::FromString(AV.toString()).value_or(TCurrency());
    return TCurrency::FromDouble(AV.toDouble());
}

bool IsNullValue(const QVariant& AV)
{
    return !AV.isValid() || AV.isNull();
}

} // namespace

// The composer needs a dialect at once, so without AState it takes the one of TBaseQuery::State().
TExtQuery::TExtQuery(TDbState* AState, const QString& AClassName, const TTableDef* ATableDef)
    : TBaseQuery(AState), TSqlComposer((AState ? AState : TBaseQuery::State())->Dialect(), AClassName)
{
    if (ATableDef)
        SetTableDef(ATableDef);
}

// Defined here because destroying the owned client needs TBasicClient as a complete type.
TExtQuery::~TExtQuery() = default;

std::unique_ptr<TBasicClient> TExtQuery::CreateClient()
{
    return std::make_unique<TBasicClient>(this);
}

// The client is created at the first call, and that call also switches FAutoSync on. Code that
// only wants to know whether a client is there or open has to ask HasClient or ClientOpen, or it
// changes how the query behaves. The flag is set directly, so nothing is synchronised yet.
TBasicClient& TExtQuery::Client()
{
    if (!FClient) {
        FClient = CreateClient();
        FAutoSync = true;
        // The first auto-increment column names the client's key. The definition is read as const,
        // so looking does not turn shared columns into own ones.
        if (TableDef())
            for (int i = 0; i < TableDef()->Count(); ++i)
                if (std::as_const(*TableDef()).Items(i).DataType == ftAutoInc) {
                    FClient->AutoIncFieldName = std::as_const(*TableDef()).Items(i).FieldName;
                    break;
                }
    }
    return *FClient;
}

bool TExtQuery::ClientOpen() const
{
    return FClient && FClient->Active();
}

const TDataSet& TExtQuery::ActiveDataset() const
{
    // The answer changes whenever the client opens or closes, so ask again after either.
    if (ClientOpen())
        return *FClient;
    return *this;
}

bool TExtQuery::ApplyClientUpdates()
{
    // No client or a closed one has nothing to apply and counts as success; only a failing
    // ExtApplyUpdates gives false.
    return !FClient || !FClient->Active() || FClient->ExtApplyUpdates();
}

// The one place that decides where a value is read from: an open client goes before the query's
// own result, and the criteria count only when both are closed. Without a table definition the
// answer is an invalid variant, which the typed getters treat as null.
QVariant TExtQuery::CurrentOrCriterion(const QString& AFieldName) const
{
    if (ClientOpen())
        return FClient->FieldByName(AFieldName);
    if (Active())
        return FieldByName(AFieldName);
    if (!TableDef())
        return QVariant();
    return TableDef()->GetValues(AFieldName);
}

QString TExtQuery::GetAsString(const QString& AFieldName) const
{
    const QVariant v = CurrentOrCriterion(AFieldName);
    if (IsNullValue(v))
        return QString();
    // TCurrency is not a built-in variant type, so its text comes from its own ToString.
    if (v.metaType() == QMetaType::fromType<TCurrency>())
        return v.value<TCurrency>().ToString();
    return v.toString();
}

int TExtQuery::GetAsInteger(const QString& AFieldName) const
{
    // The value is narrowed from 64 bits; numbers beyond the range of int need GetAsLargeInt.
    return static_cast<int>(GetAsLargeInt(AFieldName));
}

qint64 TExtQuery::GetAsLargeInt(const QString& AFieldName) const
{
    const QVariant v = CurrentOrCriterion(AFieldName);
    return IsNullValue(v) ? 0 : v.toLongLong();
}

bool TExtQuery::GetAsBoolean(const QString& AFieldName) const
{
    const QVariant v = CurrentOrCriterion(AFieldName);
    if (IsNullValue(v))
        return false;
    // Of texts only "1" and "true" in any case are true. QVariant::toBool would take any text but
    // "", "0" and "false" as true, so "no" would be true there and is false here.
    if (v.typeId() == QMetaType::QString)
        return v.toString() == QLatin1String("1")
               || v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return v.toBool();
}

TCurrency TExtQuery::GetAsCurrency(const QString& AFieldName) const
{
    return ToCurrency(CurrentOrCriterion(AFieldName));
}

double TExtQuery::GetAsFloat(const QString& AFieldName) const
{
    const QVariant v = CurrentOrCriterion(AFieldName);
    if (IsNullValue(v))
        return 0;
    if (v.metaType() == QMetaType::fromType<TCurrency>())
        return v.value<TCurrency>().ToDouble();
    return v.toDouble();
}

QDateTime TExtQuery::GetAsDateTime(const QString& AFieldName) const
{
    const QVariant v = CurrentOrCriterion(AFieldName);
    // A null in an open result is an ordinary empty date and gives an invalid QDateTime. With the
    // result closed, a missing value is an error, where the other getters answer with their zero
    // value.
    if (IsNullValue(v)) {
        if (!Active())
            throw Exception(QStringLiteral("Could not convert variant of type (Null) into type (Date)"));
        return QDateTime();
    }
    return ToDateTime(v);
}

QByteArray TExtQuery::GetAsBlob(const QString& AFieldName) const
{
    // Blobs are read from the query's own open result only, never from the criteria.
    if (!Active())
        return QByteArray();
    return FieldByName(AFieldName).toByteArray();
}

void TExtQuery::SetCriterionOperator(const QString& AFieldName, TOperatorInWhereSet AValue)
{
    // In an open query the setters write row values, to which an operator does not apply.
    if (Active() || !TableDef())
        return;
    TAttribute& attribute = TableDef()->GetItem(AFieldName);
    // An unchanged operator must not mark the SQL as changed. Otherwise each SetAsString would
    // force a new composition and undo what SetValues saves by binding only the new value.
    if (attribute.FieldOperator == AValue)
        return;
    attribute.FieldOperator = AValue;
    SetSqlChanged(true);
}

void TExtQuery::SetAsString(const QString& AFieldName, const QString& AValue)
{
    // An earlier SetAsCSV may have left oiwIN on this field, so the operator goes back to equals
    // before the value is set.
    SetCriterionOperator(AFieldName, {oiwEquals});
    SetValues(AFieldName, AValue);
}

void TExtQuery::SetAsCSV(const QString& AFieldName, const QString& AValue)
{
    // Closed, the list is matched with IN; in an open query the same text is simply stored in the
    // row.
    SetCriterionOperator(AFieldName, {oiwIN});
    SetValues(AFieldName, AValue);
}

void TExtQuery::SetAsBlob(const QString& AFieldName, const QByteArray& AValue)
{
    // A blob serves only as a row value: while the query is closed the call has no effect.
    if (Active())
        SetValues(AFieldName, AValue);
}

QVariant TExtQuery::GetValues(const QString& AFieldName) const
{
    return CurrentOrCriterion(AFieldName);
}

void TExtQuery::SetValues(const QString& AFieldName, const QVariant& AValue)
{
    // The targets are tried in the same order as in CurrentOrCriterion, so a value just set is
    // read back from the same place.
    if (ClientOpen()) {
        FClient->SetFieldByName(AFieldName, AValue);
        return;
    }
    if (Active()) {
        FResult.SetFieldByName(AFieldName, AValue);
        return;
    }
    if (!TableDef())
        return;
    // Only an unknown criterion is reported here. A query without a table definition has nowhere
    // to keep one and ignores the value.
    const int index = TableDef()->Exist(AFieldName);
    if (index < 0)
        throw Exception(QStringLiteral("%1.SetValues: Attribute '%2' doesn't exist! (Value = %3)")
                            .arg(ClassName(), AFieldName, AValue.toString()));
    TAttribute& attribute = TableDef()->Items(index);
    // A new value for a criterion the statement binds as its own parameter leaves
    // the statement as it is: opening again by another key composes nothing.
    const bool bound = BindsOwnValue(attribute);
    // The test above has to come before this assignment, as it concerns the criterion the present
    // statement was composed with. Going from key 17 to key 18 only binds 18; a criterion that was
    // not bound before, or that RebindCriterion refuses, has the statement composed again.
    attribute.FieldValue = AValue;
    if (!bound || !RebindCriterion(attribute))
        SetSqlChanged(true);
}

bool TExtQuery::GetIsNull(const QString& AFieldName) const
{
    // Open, this is about the field of the current row; closed, it tells that no criterion is set,
    // which also holds without a table definition.
    if (Active())
        return IsNull(AFieldName);
    return !TableDef() || !TableDef()->GetItem(AFieldName).HasValue();
}

TNullInWhere TExtQuery::GetAsNULL(const QString& AFieldName) const
{
    if (Active() || !TableDef())
        return niwNone;
    return TableDef()->GetNullExt(AFieldName);
}

void TExtQuery::SetAsNULL(const QString& AFieldName, TNullInWhere AValue)
{
    if (!TableDef())
        return;
    // The null test is part of the WHERE clause, so it can be changed only before the query is
    // opened.
    if (Active())
        throw Exception(QStringLiteral("%1.SetAsNULL (%2 table, %3 field does not exist.")
                            .arg(ClassName(), TableDef()->TableName, AFieldName));
    TableDef()->SetNullExt(AFieldName, AValue);
    SetSqlChanged(true);
}

TOperatorInWhereSet TExtQuery::GetOperator(const QString& AFieldName) const
{
    if (!TableDef())
        return {};
    // An open result has no criteria left to ask for, so equals is the fixed answer.
    if (Active())
        return {oiwEquals};
    return TableDef()->GetOperatorExt(AFieldName);
}

void TExtQuery::SetOperator(const QString& AFieldName, TOperatorInWhereSet AValue)
{
    if (!TableDef())
        return;
    // Unlike the typed setters, which skip the operator on an open query, an explicit call there
    // raises an exception. It also marks the SQL as changed when the operator is the same.
    if (Active())
        throw Exception(QStringLiteral("%1.SetOperator (%2 table, %3 field does not exist.")
                            .arg(ClassName(), TableDef()->TableName, AFieldName));
    TableDef()->SetOperatorExt(AFieldName, AValue);
    SetSqlChanged(true);
}

void TExtQuery::ClearValues(bool AClearAttributes)
{
    // These are the composer's parameters, not the CommandParams of the base query, which
    // PrepareStatement fills again from them.
    TSqlComposer::Params().Clear();
    if (AClearAttributes && TableDef())
        TableDef()->ClearAttrValues(false);
    SetSqlChanged(true);
}

void TExtQuery::Reset()
{
    // With the result closed first, setters called after Reset address the criteria again and no
    // longer a row. An existing client is not touched.
    FResult.Close();
    ClearValues(true);
    ClearSQL(false);
    ResetExecSQLMode();
}

void TExtQuery::DeleteAttributes(const QString& AFields)
{
    if (!TableDef())
        return;
    // AFields names the columns that stay; all others except key fields are removed. With the key
    // Id and the columns Name, City and Phone, "Name;City" removes Phone. Names are compared with
    // their case, and blanks around them are not trimmed.
    const QStringList keep = AFields.split(QLatin1Char(';'));
    // Counting down keeps the indexes still to be visited valid while columns are removed.
    for (int i = TableDef()->Count() - 1; i >= 0; --i) {
        const TAttribute& a = TableDef()->Items(i);
        if (!a.KeyField && !keep.contains(a.FieldName))
            TableDef()->DeleteAttribute(a.FieldName);
    }
    SetSqlChanged(true);
}

void TExtQuery::PrepareStatement()
{
    // This comes first, as the version, the text and the parameters used below are those of the
    // composition it brings up to date.
    CreateSQL();
    // The command text is joined once per composition (and again when someone
    // set a command of their own in between).
    if (SQLVersion() != FCommandVersion || Command() != FComposedCommand) {
        QString composed = SQLText();
        // A search composed anew with other values mostly gives the same text:
        // what is known of its parameters holds while the text stays.
        if (composed != FComposedCommand) {
            FComposedCommand = std::move(composed);
            FCommandParamUse.Clear();
        }
        // Also reached with an unchanged text, because a command set from outside has to be
        // replaced by the composed one.
        SetCommand(FComposedCommand);
        FCommandVersion = SQLVersion();
    }
    // The parameters the statement refers to, asked once per name and statement:
    // of a statement the connection keeps, what it learnt serves every object
    // composing the same text.
    TSqlParams& bound = CommandParams();
    // Values from the opening before would otherwise stay bound although the new text may not
    // mention them.
    bound.Clear();
    const TSqlParams& params = TSqlComposer::Params();
    // KeptParamUse may have nothing for this command; then the query's own record serves, which is
    // emptied above whenever the text changes.
    TParamUse* use = params.IsEmpty() ? nullptr : KeptParamUse(Command());
    if (!use)
        use = &FCommandParamUse;
    for (const auto& [name, value] : params) {
        // The composer may hold values the final text does not refer to; those are left unbound.
        if (use->Uses(Command(), name))
            bound.Set(name, value);
    }
}

QString TExtQuery::FieldSpelling(const QString& AName) const
{
    // Gives the name as the definition writes it, or "" for a column it does not have.
    const int at = TableDef() ? TableDef()->Exist(AName) : -1;
    return at >= 0 ? std::as_const(*TableDef()).Items(at).FieldName : QString();
}

// Opens with the given hints and tells whether they still stand. When locked rows make the read
// give up, HandleException takes sthLock out of the set, so the comparison at the end fails and
// the caller gets false. The reduced set stays in place, and a new attempt has to pass the hints
// again.
bool TExtQuery::Open(TSQLTableHintSet AHintSet)
{
    SetTableHintSet(AHintSet);
    // Giving up on locked rows must not cost the unit of work its earlier work.
    struct Restore {
        TExtQuery* self;
        bool recoverable;
        ~Restore()
        {
            self->FGiveUpOnLock = false;
            self->Recoverable = recoverable;
        }
    } restore{this, Recoverable};
    // The flag holds for this call only. A plain SetActive with sthLock set gets the exception,
    // since its caller has no result to learn from.
    FGiveUpOnLock = true;
    // Only a read that may give up on locked rows needs its savepoint; a plain
    // read costs no extra round trips.
    Recoverable = restore.recoverable || AHintSet.Contains(sthLock);
    SetActive(true);
    return TableHintSet() == AHintSet;
}

void TExtQuery::SetActive(bool AValue)
{
    // Declared outside the try block, so that it also covers the work of HandleException.
    const TDbState::TKeepLostConnection keep(ReconnectEnabled ? nullptr : FState);
    try {
        TBaseQuery::SetActive(AValue);
    } catch (const EDbError& e) {
        // A handled error ends the call like a success, which is why Open compares the hints
        // afterwards.
        if (!HandleException(e, AValue))
            throw;
    }
}

bool TExtQuery::TogetherFailureHandled(const EDbError& AE)
{
    const TDbState::TKeepLostConnection keep(ReconnectEnabled ? nullptr : FState);
    // Takes the same decision as SetActive for an opening whose failure was caught elsewhere.
    return HandleException(AE, true);
}

bool TExtQuery::HandleException(const EDbError& AE, bool AValue)
{
    const TSQLTableHintSet hints = TableHintSet();
    // With sthLock set, the error counts as a lock timeout without a look at its code, so such a
    // read never reaches the reconnect below.
    const int code = hints.Contains(sthLock) ? int(secLockTimeOut) : GetSQLErrorCode(FState, AE);
    if (code == secLockTimeOut) {
        // Rows locked by others: a caller that asked to give up (sthLock through
        // Open(AHintSet)) learns it from the result; everyone else gets the error.
        // A requested row lock is never dropped to read the rows unlocked.
        if (hints.Contains(sthLock) && FGiveUpOnLock) {
            TSQLTableHintSet without = hints;
            without.Exclude(sthLock);
            SetTableHintSet(without);
            return true;
        }
        return false;
    }
    if (code != secNetwork && code != secDeadConnection)
        return false;
    if (!ReconnectEnabled || !FState || FState->InTransaction())
        return false; // a unit of work that lost its connection lost its transaction
    DataLogError(ClassName() + QStringLiteral(".SetActive.HandleException and Reconnect"), AE.Message(),
                 QStringLiteral("SQLError;RowLock;Msg"), {code, hints.Contains(sthRowLock), AE.Message()});
    try {
        FState->Reconnect();
        // The base method is called, not the own one, so a second failure ends in the catch below
        // and does not start another recovery.
        if (Active() != AValue)
            TBaseQuery::SetActive(AValue);
    } catch (const Exception& again) {
        // The first error and its code are reported together with the assigned criteria, as they
        // tell more about the cause than the failure of the second try.
        throw EOrvantaException::CreateFmt(
            ClassName(), QStringLiteral("SetActive"),
            QStringLiteral("(After recovery attempt)\rParams: %s\rOriginal SQL Error (code=%d): %s"),
            {TableDef() ? TableDef()->GetAssignedFieldValues() : QString(), code, AE.Message()});
    }
    return true;
}

int TExtQuery::GetCount()
{
    // The count replaces whatever was selected and open before, and its own result stays open
    // afterwards.
    Close();
    SelectCount();
    Open();
    if (Eof())
        return 0;
    return FieldValue(0).toInt();
}

void TExtQuery::Insert()
{
    // On a closed query this only switches the composer to an insert: the setters then fill the
    // columns and ExecSQL writes them. With an open client or result a row is appended there in
    // memory. Edit and Delete choose in the same way.
    if (ClientOpen())
        FClient->Append();
    else if (!Active())
        BeginInsertMode();
    else
        FResult.Append();
}

void TExtQuery::Edit()
{
    if (ClientOpen())
        FClient->Edit();
    else if (!Active())
        BeginUpdateMode();
    else
        FResult.Edit();
}

void TExtQuery::Delete()
{
    if (ClientOpen())
        FClient->Delete();
    else if (!Active())
        BeginDeleteMode();
    else
        FResult.Delete();
}

void TExtQuery::Post()
{
    // Only a client has a pending row to post; without an open one the call does nothing.
    if (ClientOpen())
        FClient->Post();
}

int TExtQuery::ExecSQL(bool AExecDirect, bool ADoReset)
{
    Q_UNUSED(AExecDirect)
    struct Finally {
        // Runs after a failure too, so that the query does not stay in insert, update or delete
        // mode and later opens as a select again.
        TExtQuery* self;
        bool reset;
        ~Finally()
        {
            if (reset)
                self->Reset();
            self->ResetExecSQLMode();
        }
    } finally{this, ADoReset};

    const bool inserting = ExecSQLMode() == esqlInsert;
    // Derived values have to be in place before ExecSQLBuild, or the statement would be built
    // without them.
    if (inserting || ExecSQLMode() == esqlUpdate)
        DeriveWrittenValues();
    QString identity;
    if (ExecSQLMode() != esqlNone)
        ExecSQLBuild();
    if (!FState || !FState->Writeable())
        throw EOrvantaException(ClassName(), QStringLiteral("ExecSQL"),
                                QStringLiteral("Do not use ReadOnly connection!"));
    if (inserting && TableDef()) {
        for (int i = 0; i < TableDef()->Count(); ++i) {
            const TAttribute& a = std::as_const(*TableDef()).Items(i);
            // A number the caller assigned is written as given; only a missing one has to be
            // fetched back from the database.
            if (a.DataType == ftAutoInc && a.Original && !a.IsAssigned())
                identity = a.FieldName;
        }
    }
    CreateSQL();
    QString sql = SQLText();
    if (!identity.isEmpty()) {
        // The new number comes back from the insert itself, never from a
        // connection-wide "last identity" that a trigger could have changed.
        const bool wholeRow = std::exchange(FReturnInsertedRow, false);
        // With the identity Id the statement ends in "RETURNING Id", for the whole row in
        // "RETURNING *", and with computed expressions in "RETURNING *, " followed by them.
        sql += QStringLiteral(" RETURNING ")
               + (!wholeRow                   ? identity
                  : FReturnComputed.isEmpty() ? QStringLiteral("*")
                                              : QStringLiteral("*, ") + FReturnComputed);
        // A query of its own reads the answer, so this object's result and command stay as they
        // are.
        TBaseQuery reader(FState);
        reader.Recoverable = Recoverable; // a caller that answers a duplicate key asks for it
        reader.SetCommand(sql);
        reader.CommandParams() = BoundParams();
        reader.Open();
        const int rows = FState->LastRowCount;
        // Emptied on every such insert, so that it cannot show the row of an earlier one.
        FInsertedRow.clear();
        if (wholeRow && !reader.IsEmpty())
            for (int i = 0; i < reader.FieldCount(); ++i)
                FInsertedRow.append({reader.FieldDefs(i).Name, reader.FieldValue(i)});
        // With the whole row the identity may stand in any column and is looked up by name;
        // otherwise it is the only column. No row or no such column gives the identity 0.
        const int at = wholeRow ? reader.FieldIndex(identity) : 0;
        FState->LastIdentity = reader.IsEmpty() || at < 0 ? 0 : reader.FieldValue(at).toLongLong();
        // A statement that returns rows may report no affected count; one inserted row is assumed
        // then.
        FState->LastRowCount = rows > 0 ? rows : 1;
        FModified = true;
        return FState->LastRowCount;
    }
    const int rows = Run(sql, BoundParams(), false);
    FModified = true;
    return rows;
}

QString TExtQuery::GetPrimaryKey(int AIndex) const
{
    // An override such as "A;B" takes precedence over the keys of the definition: index 1 gives
    // "B", an index outside the list gives "".
    QStringList keys;
    const QString over = GetKeyFieldOverride();
    if (!over.isEmpty())
        keys = over.split(QLatin1Char(';'));
    else if (TableDef())
        keys = TableDef()->GetKeyFieldNames().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return AIndex >= 0 && AIndex < keys.size() ? keys.at(AIndex) : QString();
}

void TExtQuery::ReloadDataset(qint64 AKeyValue1, qint64 AKeyValue2)
{
    Close();
    Open();
    // A negative first key leaves the cursor where opening put it. With one key, 0 means the first
    // row and 17 looks for 17; as soon as the second key is 0 or more, both are searched together
    // and a first key of 0 is an ordinary value.
    if (!TableDef() || AKeyValue1 < 0)
        return;
    if (AKeyValue2 < 0) {
        if (AKeyValue1 == 0)
            First();
        else
            Locate(GetPrimaryKey(0), {AKeyValue1});
    } else {
        Locate(GetPrimaryKey(0) + QLatin1Char(';') + GetPrimaryKey(1), {AKeyValue1, AKeyValue2});
    }
}

int TExtQuery::GetMaxInt(const QString& AFieldName)
{
    if (!Active())
        return -1;
    const int keep = RecNo();
    // The search starts at 0, so an empty result or one with only negative numbers gives 0; -1 is
    // kept for a closed query.
    int max = 0;
    const int field = FieldIndex(AFieldName);
    for (int i = 0; i < RecordCount(); ++i) {
        SetRecNo(i);
        max = std::max(max, FieldValue(field).toInt());
    }
    // The cursor returns to its row, unless there was no current row at the start.
    if (keep >= 0)
        SetRecNo(keep);
    return max;
}

QString TExtQuery::GetLastSQL(int ASpid)
{
    try {
        TDbState* state = TXState::Get(QStringLiteral("DataComponents.GetLastSQL"), nullptr, false);
        QString result;
        // Only PostgreSQL can be asked what another session runs. Other providers and any failure
        // give "", so this diagnostic call does not fail its caller.
        if (state->Dialect().Provider() == TDbProvider::PostgreSQL) {
            TBaseQuery q(state);
            q.SetCommand(
                QStringLiteral("/*DataComponents.GetLastSQL*/SELECT query FROM pg_stat_activity WHERE pid = :pSpid"));
            q.CommandParams().Set(QStringLiteral("pSpid"), ASpid);
            q.Open();
            if (!q.IsEmpty())
                result = q.FieldValue(0).toString();
        }
        TXState::Drop(state, true);
        return result;
    } catch (const std::exception&) {
        return QString();
    }
}

// ----------------------------------------------------------------------- relations

TExtQuery* TExtQuery::Relation(const QString& AFieldName)
{
    if (!TableDef())
        throw Exception(QStringLiteral("Relation: TableDef not assigned!"));
    TAttribute& column = TableDef()->GetItem(AFieldName);
    auto* related = dynamic_cast<TExtQuery*>(column.BasicTab);
    // The column has no related query yet, or holds a dataset of another kind. The new query is
    // owned by FRelated and the column keeps a plain pointer, so the returned pointer must not be
    // deleted and does not outlive this object.
    if (!related) {
        const TTableDef* def = Catalogue() ? Catalogue()->GetTableByName(column.FTableName) : nullptr;
        FRelated.push_back(std::make_unique<TExtQuery>(FState, QStringLiteral("TExtQuery"), def));
        related = FRelated.back().get();
        column.BasicTab = related;
        Syncronize(column);
    } else if (!column.Syncronized) {
        Syncronize(column);
    }
    return related;
}

TExtQuery* TExtQuery::Relation(const QString& AFieldName, TExtQuery* ABasicTab)
{
    if (!TableDef())
        return nullptr;
    TAttribute& column = TableDef()->GetItem(AFieldName);
    // The given query is taken only when the column has none, and it stays the property of the
    // caller, who has to keep it alive as long as this object uses it. The result may therefore be
    // another query than the one passed in.
    if (!column.BasicTab) {
        ABasicTab->SetState(FState);
        column.BasicTab = ABasicTab;
    }
    Syncronize(column);
    return dynamic_cast<TExtQuery*>(column.BasicTab);
}

void TExtQuery::CreateCustomFields(bool AClientOnly)
{
    Q_UNUSED(AClientOnly);
    // Fields are created only for the automatic select mode, and only on a client that is already
    // open.
    if (!TableDef() || !SelectMode().Contains(smAuto) || !FClient || !FClient->Active())
        return;
    const bool flexible = SelectMode().Contains(smAutoFlex);
    const bool custom = SelectMode().Contains(smCustom);
    for (int i = 0; i < TableDef()->Count(); ++i) {
        // Read as shared: only a column given its lookup dataset becomes its own.
        const TAttribute& column = std::as_const(*TableDef()).Items(i);
        // In flexible mode a column of the table itself gets a field only when the statement
        // really selects it.
        if (flexible && column.Original && column.ResultField.isEmpty()
            && !FieldExistsSQL(column.FieldName, TableDef()->TableName))
            continue;
        try {
            // A column with a ResultField shows a value from another table and becomes a lookup
            // field, unless a field of that name exists or the column is not visible.
            if (!column.ResultField.isEmpty()) {
                if (FieldExists(column.FieldName) || !column.Visible)
                    continue;
                TDataSet* lookup = column.BasicTab;
                if (!lookup) {
                    const TTableDef* def = Catalogue() ? Catalogue()->GetTableByName(column.FTableName) : nullptr;
                    FRelated.push_back(std::make_unique<TExtQuery>(FState, QStringLiteral("TExtQuery"), def));
                    lookup = FRelated.back().get();
                    TableDef()->Items(i).BasicTab = lookup;
                }
                if (auto* related = dynamic_cast<TExtQuery*>(lookup)) {
                    if (!related->TableDef())
                        continue; // a related table the catalogue lacks: nothing to show
                    // The lookup reads from the related query's client copy, which is opened once
                    // and then shared by all columns that point to the same query.
                    TBasicClient& rows = related->Client();
                    if (!rows.Active())
                        rows.Open();
                    lookup = &rows;
                }
                FClient->AddLookupField(column.FieldName, column.DataType, column.FieldSize, column.KeyNames, lookup,
                                        column.FKeyNames, column.ResultField);
            } else if (column.KeyNames.isEmpty() && !custom && column.DataType != ftUnknown) {
                TFieldDef& field = CreateDataSetField(*FClient, column.FieldName, column.DataType, column.Required,
                                                      column.FieldSize);
                // Only decimal and floating types of special columns take over currency and
                // precision; a negative Precision means that none was given.
                if (column.IsSpecial
                    && (field.DataType == ftBCD || field.DataType == ftFMTBcd || field.DataType == ftFloat)) {
                    field.Currency = column.IsCurrency;
                    if (column.Precision >= 0)
                        field.Precision = column.Precision;
                }
            }
        } catch (const Exception& e) {
            // The error is raised again with the column added, as the message alone would not tell
            // which definition failed.
            throw Exception(e.Message()
                            + QStringLiteral(" (Field: %1. Size: %2. DataType: %3.)")
                                  .arg(column.FieldName)
                                  .arg(column.FieldSize)
                                  .arg(static_cast<int>(column.DataType)));
        }
    }
    // Sent once after the loop, when the fields of all columns exist.
    FClient->NotifyFieldsCreated();
}

void TExtQuery::SetAutoSync(bool AValue)
{
    FAutoSync = AValue;
    // Switched on, the related queries are brought in line at once. Switched off, their flags are
    // cleared, so each is synchronised once more when Relation next asks for it.
    SyncronizeAll();
}

void TExtQuery::SyncronizeAll()
{
    if (!TableDef())
        return;
    for (int i = 0; i < TableDef()->Count(); ++i) {
        // Read as const first, so that only columns with a related dataset become the query's own.
        if (!std::as_const(*TableDef()).Items(i).BasicTab)
            continue;
        TAttribute& column = TableDef()->Items(i);
        if (FAutoSync)
            Syncronize(column);
        else
            column.Syncronized = false;
    }
}

void TExtQuery::SetRecNo(int AIndex)
{
    const int before = RecNo();
    TBaseQuery::SetRecNo(AIndex);
    // Setting the row that is already current costs no synchronisation, which may close and reopen
    // the related queries.
    if (RecNo() != before && FAutoSync)
        SyncronizeAll();
}

void TExtQuery::Syncronize(TAttribute& AColumn)
{
    auto* related = dynamic_cast<TExtQuery*>(AColumn.BasicTab);
    // A visible column is a lookup, which CreateCustomFields serves; only hidden columns lead to
    // details that follow the master's row.
    if (AColumn.Visible || !related)
        return;
    const bool masterOpen = ClientOpen() || Active();
    const TDataSet& master = ActiveDataset();
    // HasClient is asked first, because Client() would create one and switch on the detail's own
    // synchronisation.
    const bool detailIsClient = related->HasClient() && related->Client().Active();
    // Edits in the detail are applied before it is closed below, while they still belong to the
    // master row left behind.
    if (detailIsClient)
        related->ApplyClientUpdates();
    const bool detailOpen = detailIsClient || related->Active();
    auto closeDetail = [&] {
        if (detailIsClient)
            related->Client().Close();
        related->Close();
    };
    if (masterOpen && master.IsEmpty()) {
        closeDetail();
        // Without a master row there is nothing to show. The flag remembers that the closing was
        // done here, so the detail is opened again once the master has rows, even though it is
        // closed by then.
        ClosedBySync = true;
        AColumn.Syncronized = !FAutoSync;
        return;
    }
    bool reopen = false;
    if (detailOpen) {
        closeDetail();
        reopen = true;
    } else if (ClosedBySync) {
        ClosedBySync = false;
        reopen = true;
    }
    const QStringList keys = AColumn.KeyNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList fkeys = AColumn.FKeyNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The names are paired by position: "Id;Pos" with "OrderId;Line" sets OrderId from Id and Line
    // from Pos. Names without a partner are ignored.
    for (int i = 0; i < keys.size() && i < fkeys.size(); ++i) {
        if (!related->TableDef())
            break;
        if (!masterOpen) {
            // A closed master has no row, so its own criteria are handed on to the detail.
            related->TableDef()->Add(fkeys[i], TableDef()->GetValues(keys[i]));
        } else if (SelectMode().Contains(smAllRelated)) {
            try {
                TValueList list;
                auto& rows = const_cast<TDataSet&>(master);
                const int keep = rows.RecNo();
                const bool autoSync = FAutoSync;
                // Walking through the rows calls SetRecNo, which would synchronise again from
                // within this method for each row.
                FAutoSync = false;
                for (int r = 0; r < rows.RecordCount(); ++r) {
                    rows.SetRecNo(r);
                    // One criterion collects the keys of all master rows: 4, 7 and 9 make three
                    // entries for the same foreign key, so the detail loads once for all of them.
                    list.push_back({fkeys[i], rows.FieldByName(keys[i]).toLongLong()});
                }
                if (keep >= 0)
                    rows.SetRecNo(keep);
                FAutoSync = autoSync;
                related->TableDef()->Add(fkeys[i], list);
            } catch (const Exception& e) {
                throw Exception(QStringLiteral("%1.Syncronize: Field definition not defined correctly!\r\r%2")
                                    .arg(ClassName(), e.Message()));
            }
        } else {
            const QVariant value = master.FieldByName(keys[i]);
            TSelectModeSet mode = related->SelectMode();
            if (!value.isValid() || value.isNull()) {
                // A null key sets smNone and leaves the criterion alone; the next row with a key
                // has to take the mode out again, or the detail would remain in it.
                mode.Include(smNone);
            } else {
                mode.Exclude(smNone);
                related->TableDef()->Add(fkeys[i], value);
            }
            related->SetSelectMode(mode);
        }
    }
    // The criteria were added straight to the definition, past SetValues, so the composer has to
    // be told that its text is out of date.
    related->SetSqlChanged(true);
    // Only a detail that was open, or was closed by an empty master, is opened again; others just
    // keep the new criteria for their first opening.
    if (reopen) {
        if (related->HasClient())
            related->Client().Open();
        else
            related->Open();
    }
    AColumn.Syncronized = !FAutoSync;
}

// ------------------------------------------------------------------ TTableAccess

QString TTableAccess::GetAsString(const char* AFieldName) const
{
    // FExtQuery has to be set before any accessor is used, as it is not tested here. Field names
    // are taken as Latin-1 text, which suits plain identifiers.
    return FExtQuery->GetAsString(QLatin1String(AFieldName));
}

int TTableAccess::GetAsInteger(const char* AFieldName) const
{
    return FExtQuery->GetAsInteger(QLatin1String(AFieldName));
}

qint64 TTableAccess::GetAsLargeInt(const char* AFieldName) const
{
    return FExtQuery->GetAsLargeInt(QLatin1String(AFieldName));
}

bool TTableAccess::GetAsBoolean(const char* AFieldName) const
{
    return FExtQuery->GetAsBoolean(QLatin1String(AFieldName));
}

TCurrency TTableAccess::GetAsCurrency(const char* AFieldName) const
{
    return FExtQuery->GetAsCurrency(QLatin1String(AFieldName));
}

double TTableAccess::GetAsFloat(const char* AFieldName) const
{
    return FExtQuery->GetAsFloat(QLatin1String(AFieldName));
}

QDateTime TTableAccess::GetAsDateTime(const char* AFieldName) const
{
    return FExtQuery->GetAsDateTime(QLatin1String(AFieldName));
}

QByteArray TTableAccess::GetAsBlob(const char* AFieldName) const
{
    return FExtQuery->GetAsBlob(QLatin1String(AFieldName));
}

void TTableAccess::SetAsString(const char* AFieldName, const QString& AValue)
{
    // The setters forward in the same way, so on a closed query they set criteria and on an open
    // one the current row.
    FExtQuery->SetAsString(QLatin1String(AFieldName), AValue);
}

void TTableAccess::SetAsInteger(const char* AFieldName, qint64 AValue)
{
    FExtQuery->SetAsInteger(QLatin1String(AFieldName), AValue);
}

void TTableAccess::SetAsBoolean(const char* AFieldName, bool AValue)
{
    FExtQuery->SetAsBoolean(QLatin1String(AFieldName), AValue);
}

void TTableAccess::SetAsCurrency(const char* AFieldName, const TCurrency& AValue)
{
    FExtQuery->SetAsCurrency(QLatin1String(AFieldName), AValue);
}

void TTableAccess::SetAsFloat(const char* AFieldName, double AValue)
{
    FExtQuery->SetAsFloat(QLatin1String(AFieldName), AValue);
}

void TTableAccess::SetAsDateTime(const char* AFieldName, const QDateTime& AValue)
{
    FExtQuery->SetAsDateTime(QLatin1String(AFieldName), AValue);
}

void TTableAccess::SetAsBlob(const char* AFieldName, const QByteArray& AValue)
{
    FExtQuery->SetAsBlob(QLatin1String(AFieldName), AValue);
}

} // namespace vendrix
