/*
 * Moves a cursor over rows and keeps an edit apart from the data until it is posted. TDataSet
 * builds navigation and search on a few basic calls such as SetRecNo and FieldValue, which TRowSet
 * answers from rows in memory. Edit, Append and Insert fill FBuffer, SetFieldValue changes it and
 * Post writes it into FRows; moving the cursor posts it too. Rows carry a status beside their
 * current and original values, and FDeleted holds the originals of removed ones, from which
 * CancelUpdates undoes the changes and MergeChangeLog accepts them.
 */
#include "data/DataSet.h"

#include "core/OrvantaException.h"

// Where two names differ only in case the first wins. No match gives -1, which RequireField turns
// into an exception.
int TDataSet::FieldIndex(const QString& name) const
{
    for (int i = 0; i < FieldCount(); ++i)
        if (FieldDefs(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList TDataSet::FieldNames() const
{
    QStringList names;
    for (int i = 0; i < FieldCount(); ++i)
        names << FieldDefs(i).Name;
    return names;
}

int TDataSet::RequireField(const QString& name) const
{
    const int index = FieldIndex(name);
    if (index < 0)
        throw Exception(QStringLiteral("%1: Field '%2' not found").arg(DataSetClassName(), name));
    return index;
}

QVariant TDataSet::FieldByName(const QString& name) const
{
    return FieldValue(RequireField(name));
}

bool TDataSet::IsNull(const QString& name) const
{
    const QVariant v = FieldByName(name);
    return !v.isValid() || v.isNull();
}

// ResetCursorFlags takes the end flag first and the start flag second: an empty set stands at
// both, a filled one here only at its start.
void TDataSet::First()
{
    if (RecordCount() > 0)
        SetRecNo(0);
    ResetCursorFlags(RecordCount() == 0, true);
}

void TDataSet::Last()
{
    if (RecordCount() > 0)
        SetRecNo(RecordCount() - 1);
    ResetCursorFlags(true, RecordCount() == 0);
}

// On the last row the cursor stays and only the end flag goes up: with 3 rows, two calls from row
// 0 reach row 2 and the third sets the flag.
void TDataSet::Next()
{
    if (RecNo() + 1 < RecordCount()) {
        SetRecNo(RecNo() + 1);
        ResetCursorFlags(false, false);
    } else {
        ResetCursorFlags(true, false);
    }
}

void TDataSet::Prior()
{
    if (RecNo() > 0) {
        SetRecNo(RecNo() - 1);
        ResetCursorFlags(false, false);
    } else {
        ResetCursorFlags(false, true);
    }
}

// A null equals only another null. With a string on either side both compare as text, so 5 matches
// "5"; other values that convert to a number compare as doubles, so the integer 1 matches 1.0.
// Dates and date-times are kept out of that conversion.
bool SameValue(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull;
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    if (a.canConvert<double>() && b.canConvert<double>() && a.typeId() != QMetaType::QDateTime
        && b.typeId() != QMetaType::QDateTime && a.typeId() != QMetaType::QDate && b.typeId() != QMetaType::QDate)
        return a.toDouble() == b.toDouble();
    return a == b;
}

bool TDataSet::Locate(const QString& keyFields, const QVariantList& values, bool caseInsensitive)
{
    const QStringList names = keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size())
        throw EOrvantaException(DataSetClassName(), QStringLiteral("Locate"),
                                QStringLiteral("Diff name vs value item count."));
    // The names are resolved before the cursor moves, so an unknown field throws with the cursor
    // still in place.
    QList<int> fields;
    for (const QString& n : names)
        fields << RequireField(n.trimmed());
    // The search moves the real cursor, and in a TRowSet the first SetRecNo posts a pending edit.
    // A hit leaves the cursor on the found row, a miss takes it back to this index.
    const int start = RecNo();
    for (int row = 0; row < RecordCount(); ++row) {
        SetRecNo(row);
        bool all = true;
        for (int i = 0; i < fields.size() && all; ++i)
            all = SameValue(FieldValue(fields[i]), values[i], caseInsensitive);
        if (all) {
            ResetCursorFlags(false, false);
            return true;
        }
    }
    if (start >= 0)
        SetRecNo(start);
    return false;
}

// ----------------------------------------------------------------------- TRowSet

void TRowSet::SetFields(const QList<TFieldDef>& fields)
{
    // Old rows do not fit new fields, so rows, recorded deletions and a pending edit all go; the
    // set is then open and empty.
    FFields = fields;
    FRows.clear();
    FDeleted.clear();
    FRecNo = 0;
    FActive = true;
    FState = dsBrowse;
    ResetCursorFlags(true, true);
}

void TRowSet::AddField(const TFieldDef& field)
{
    FFields << field;
    for (Row& r : FRows) {
        r.Current << QVariant();
        r.Original << QVariant();
    }
}

void TRowSet::Close()
{
    FActive = false;
    FState = dsInactive;
    FRows.clear();
    FDeleted.clear();
}

// A pending edit is posted even when the index is out of range and the cursor then stays where it
// is.
void TRowSet::SetRecNo(int index)
{
    if (FState == dsEdit || FState == dsInsert)
        Post();
    if (index >= 0 && index < RecordCount())
        FRecNo = index;
}

// During an edit the buffer answers, so callers see values not yet posted; OriginalValue reads the
// stored row even then.
QVariant TRowSet::FieldValue(int field) const
{
    if ((FState == dsEdit || FState == dsInsert) && field < FBuffer.Current.size())
        return FBuffer.Current.at(field);
    if (FRows.empty())
        return QVariant();
    return FRows[static_cast<size_t>(FRecNo)].Current.at(field);
}

QVariant TRowSet::OriginalValue(int field) const
{
    if (FRows.empty())
        return QVariant();
    return FRows[static_cast<size_t>(FRecNo)].Original.at(field);
}

// Short rows are filled up with nulls: 2 values for 4 fields gain two. Current and original start
// equal, so the row counts as no change. Only the first row places the cursor; later ones leave it
// alone.
void TRowSet::LoadRow(const QVariantList& values)
{
    Row r;
    r.Current = values;
    while (r.Current.size() < FieldCount())
        r.Current << QVariant();
    r.Original = r.Current;
    FRows.push_back(std::move(r));
    if (FRows.size() == 1) {
        FRecNo = 0;
        ResetCursorFlags(false, true);
    }
}

// Keeps the fields and stays open if it was. The change log goes too, so the rows removed here do
// not count as deletions.
void TRowSet::EmptyDataSet()
{
    FRows.clear();
    FDeleted.clear();
    FRecNo = 0;
    FState = FActive ? dsBrowse : dsInactive;
    ResetCursorFlags(true, true);
}

void TRowSet::RequireActive(const char* method) const
{
    if (!FActive)
        throw EOrvantaException(DataSetClassName(), QString::fromLatin1(method), QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TRowSet::RequireWritable(const char* method) const
{
    RequireActive(method);
    if (ReadOnly)
        throw EOrvantaException(DataSetClassName(), QString::fromLatin1(method),
                                QStringLiteral("Cannot modify a read-only dataset"));
}

void TRowSet::StartNewRow(const char* method, int position)
{
    RequireWritable(method);
    if (FState != dsBrowse)
        Post();
    FBuffer = Row();
    for (int i = 0; i < FieldCount(); ++i)
        FBuffer.Current << QVariant();
    // The status goes into FRows with the buffer at Post and later tells Delete and CancelUpdates
    // that the row is new.
    FBuffer.Status = TRowStatus::Inserted;
    FEditRow = position;
    FState = dsInsert;
}

void TRowSet::Append()
{
    StartNewRow("Append", RecordCount());
}

void TRowSet::Insert()
{
    StartNewRow("Insert", FRows.empty() ? 0 : FRecNo);
}

// Works on a copy of the current row. An empty set gets a new row instead, and a call during an
// edit or insert changes nothing.
void TRowSet::Edit()
{
    RequireWritable("Edit");
    if (FState != dsBrowse)
        return;
    if (FRows.empty()) {
        Append();
        return;
    }
    FBuffer = FRows[static_cast<size_t>(FRecNo)];
    FEditRow = FRecNo;
    FState = dsEdit;
}

void TRowSet::SetFieldValue(int field, const QVariant& value)
{
    if (FState != dsEdit && FState != dsInsert)
        throw EOrvantaException(DataSetClassName(), QStringLiteral("SetFieldValue"),
                                QStringLiteral("Dataset not in edit or insert mode"));
    if (FFields.at(field).ReadOnly)
        throw EOrvantaException(DataSetClassName(), QStringLiteral("SetFieldValue"),
                                QStringLiteral("Field '%1' cannot be modified").arg(FFields.at(field).Name));
    FBuffer.Current[field] = value;
}

void TRowSet::SetFieldByName(const QString& name, const QVariant& value)
{
    SetFieldValue(RequireField(name), value);
}

void TRowSet::Post()
{
    if (FState == dsInsert) {
        FState = dsBrowse;
        FRows.insert(FRows.begin() + FEditRow, FBuffer);
        FRecNo = FEditRow;
        ResetCursorFlags(false, false);
    } else if (FState == dsEdit) {
        FState = dsBrowse;
        Row& row = FRows[static_cast<size_t>(FEditRow)];
        bool changed = false;
        for (int i = 0; i < FieldCount(); ++i)
            changed = changed || !SameValue(row.Current.at(i), FBuffer.Current.at(i))
                      || row.Current.at(i).isNull() != FBuffer.Current.at(i).isNull();
        // Posting equal values leaves the status alone, so an Edit that changed nothing adds
        // nothing to ChangeCount. An inserted row stays Inserted when edited again.
        if (changed) {
            row.Current = FBuffer.Current;
            if (row.Status == TRowStatus::Unchanged)
                row.Status = TRowStatus::Modified;
        }
    }
}

// The buffer may keep its old content: it is read only during an edit or insert, and starting
// either fills it anew.
void TRowSet::Cancel()
{
    FState = FActive ? dsBrowse : dsInactive;
}

// During an insert only the unposted row is dropped. During an edit the buffer is discarded and
// the stored row itself goes.
void TRowSet::Delete()
{
    RequireWritable("Delete");
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    Cancel();
    if (FRows.empty())
        return;
    Row& row = FRows[static_cast<size_t>(FRecNo)];
    // An inserted row leaves no trace. For others the original values are kept, not the edited
    // ones, so that CancelUpdates brings back the row as loaded.
    if (row.Status != TRowStatus::Inserted)
        FDeleted.push_back(row.Original);
    FRows.erase(FRows.begin() + FRecNo);
    // The next row moves up under the cursor; only when the last one went does the cursor step
    // back, from 2 to 1 after deleting the third of 3 rows.
    if (FRecNo >= RecordCount() && FRecNo > 0)
        --FRecNo;
    ResetCursorFlags(FRows.empty(), FRows.empty());
}

TRowStatus TRowSet::RowStatus() const
{
    if (FRows.empty())
        return TRowStatus::Unchanged;
    return FRows[static_cast<size_t>(FRecNo)].Status;
}

// Counts rows, not edits: a row posted twice counts once. A pending edit is not included; Modified
// adds that.
int TRowSet::ChangeCount() const
{
    int count = static_cast<int>(FDeleted.size());
    for (const Row& r : FRows)
        if (r.Status != TRowStatus::Unchanged)
            ++count;
    return count;
}

bool TRowSet::Modified() const
{
    return ChangeCount() > 0 || FState == dsEdit || FState == dsInsert;
}

void TRowSet::MergeChangeLog()
{
    for (Row& r : FRows) {
        r.Original = r.Current;
        r.Status = TRowStatus::Unchanged;
    }
    FDeleted.clear();
}

// Inserted rows are dropped, modified ones get their originals back, and deleted ones return at
// the end, not in their old place: A, B, C with B deleted becomes A, C, B. The cursor goes to the
// first row because old indexes no longer hold.
void TRowSet::CancelUpdates()
{
    Cancel();
    std::vector<Row> kept;
    for (Row& r : FRows) {
        if (r.Status == TRowStatus::Inserted)
            continue;
        r.Current = r.Original;
        r.Status = TRowStatus::Unchanged;
        kept.push_back(r);
    }
    for (const QVariantList& d : FDeleted) {
        Row r;
        r.Current = d;
        r.Original = d;
        kept.push_back(r);
    }
    FRows = std::move(kept);
    FDeleted.clear();
    FRecNo = 0;
    ResetCursorFlags(FRows.empty(), true);
}
