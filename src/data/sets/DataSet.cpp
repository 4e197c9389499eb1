/*
 * Finds fields, moves and searches for datasets in general, and implements the editable row set
 * held in memory. Rows lie in FRows in storage order; FView lists the indices shown after
 * filtering and sorting, and FRecNo is a position in FView, not in FRows. An edit or insert works
 * on the single FBuffer, which Post puts into FRows at FEditRow and Cancel abandons. FChanged
 * (ascending indices of new and modified rows) and FDeleted (original values of deleted rows) form
 * the change log that MergeChangeLog accepts and CancelUpdates undoes. Changes of the rows raise
 * FGeneration, by which cloned cursors notice them.
 */
#include "data/sets/DataSet.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "core/OrvantaException.h"

namespace vendrix {

namespace {

// Two characters that no case folding makes equal: ASCII ones that differ in more
// than the bit of their case.
bool NeverSameIgnoringCase(QChar AA, QChar AB)
{
    // Setting bit 0x20 folds the case of letters: 'A' (0x41) and 'a' (0x61) both give 0x61. It
    // also folds pairs such as '[' and '{', so a false result proves nothing and the caller still
    // has to compare the names.
    return AA.unicode() < 0x80 && AB.unicode() < 0x80 && (AA.unicode() | 0x20) != (AB.unicode() | 0x20);
}

} // namespace

int TDataSet::FieldIndex(const QString& AName) const
{
    // Layout 0 means the fields have no number to recognise them by, so nothing is remembered and
    // each call searches.
    const quint64 layout = FieldLayout();
    if (layout == 0)
        return FindField(AName);
    // Remembered indices hold for one field layout only. A table that has reached kMaxLookups is
    // emptied as well, which keeps free slots for the probe below to end on.
    if (layout != FLookupLayout || FLookups.empty() || FLookupsUsed >= kMaxLookups) {
        // As many slots as a wide row has fields: the content of a folio asks for
        // some forty names in a row.
        FLookups.assign(kLookupSlots, {});
        FLookupsUsed = 0;
        FLookupLayout = layout;
    }
    // Names are recognised by the address of their text, not by its content: the same string
    // object or literal asked for again hits, while an equal text stored elsewhere takes a slot of
    // its own.
    const auto address = reinterpret_cast<quintptr>(AName.constData());
    size_t at = static_cast<size_t>((quint64(address) * 0x9E3779B97F4A7C15ull) >> 58) % kLookupSlots;
    for (;; at = (at + 1) % kLookupSlots) {
        TFieldLookup& slot = FLookups[at];
        if (slot.Name.isNull())
            break;
        if (slot.Name.constData() == AName.constData() && slot.Name.size() == AName.size())
            return slot.Index;
    }
    const int index = FindField(AName);
    if (!AName.isNull()) {
        // The copy in the slot shares the name's buffer, so that buffer is not freed and reused
        // for another name while the slot refers to it. A name that was not found is remembered
        // too, as -1.
        FLookups[at] = {AName, index};
        ++FLookupsUsed;
    }
    return index;
}

int TDataSet::FindField(const QString& AName) const
{
    // The first field whose name matches without case. Names of another length
    // never match, nor names whose first or last ASCII letters differ; a name
    // spelt as asked for (nearly always so) needs no comparison without case.
    const qsizetype size = AName.size();
    for (int i = 0, n = FieldCount(); i < n; ++i) {
        const QString& field = FieldDefs(i).Name;
        if (field.size() != size)
            continue;
        if (size > 0
            && (NeverSameIgnoringCase(field.front(), AName.front())
                || NeverSameIgnoringCase(field.back(), AName.back())))
            continue;
        if (field == AName || field.compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList TDataSet::FieldNames() const
{
    QStringList names;
    for (int i = 0; i < FieldCount(); ++i)
        names << FieldDefs(i).Name;
    return names;
}

int TDataSet::RequireField(const QString& AName) const
{
    const int index = FieldIndex(AName);
    if (index < 0)
        throw Exception(QStringLiteral("%1: Field '%2' not found").arg(DataSetClassName(), AName));
    return index;
}

QVariant TDataSet::FieldByName(const QString& AName) const
{
    return FieldValue(RequireField(AName));
}

bool TDataSet::IsNull(const QString& AName) const
{
    const QVariant v = FieldByName(AName);
    return !v.isValid() || v.isNull();
}

void TDataSet::First()
{
    if (RecordCount() > 0)
        SetRecNo(0);
    // The first flag is the end, the second the beginning. An empty set has both, so a loop that
    // runs until the end stops at once.
    ResetCursorFlags(RecordCount() == 0, true);
}

void TDataSet::Last()
{
    if (RecordCount() > 0)
        SetRecNo(RecordCount() - 1);
    ResetCursorFlags(true, RecordCount() == 0);
}

void TDataSet::Next()
{
    // On the last row the position stays and only the end flag is set. With three rows, the third
    // Next() after First() leaves RecNo at 2 and reports the end.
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

bool SameValue(const QVariant& AA, const QVariant& AB, bool ACaseInsensitive)
{
    // NULL equals only NULL (an empty text or a 0 is a value).
    const bool aNull = AA.isNull();
    const bool bNull = AB.isNull();
    // Two NULLs are equal even when their types differ; a NULL and a value never are.
    if (aNull || bNull)
        return aNull == bNull;
    const int type = AA.typeId();
    if (type == AB.typeId()) {
        // The common case: values of one column compare by their own type, read in
        // place (this runs for every column of every row an apply writes).
        switch (type) {
        case QMetaType::Int:
            return *static_cast<const int*>(AA.constData()) == *static_cast<const int*>(AB.constData());
        case QMetaType::LongLong:
            return *static_cast<const qlonglong*>(AA.constData()) == *static_cast<const qlonglong*>(AB.constData());
        case QMetaType::Double:
            return *static_cast<const double*>(AA.constData()) == *static_cast<const double*>(AB.constData());
        case QMetaType::Bool:
            return *static_cast<const bool*>(AA.constData()) == *static_cast<const bool*>(AB.constData());
        case QMetaType::QString:
            return static_cast<const QString*>(AA.constData())
                       ->compare(*static_cast<const QString*>(AB.constData()),
                                 ACaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive)
                   == 0;
        // Other types, and pairs of different types, go on to the general rules below, whose order
        // matters: text first, then bytes, then numbers.
        default:
            break;
        }
    }
    // One text is enough to compare both as texts: the number 5 equals "5" but not "05".
    if (AA.typeId() == QMetaType::QString || AB.typeId() == QMetaType::QString)
        return AA.toString().compare(AB.toString(), ACaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    // Documents compare byte for byte: as numbers any two texts would be 0.
    if (AA.typeId() == QMetaType::QByteArray || AB.typeId() == QMetaType::QByteArray)
        return AA.toByteArray() == AB.toByteArray();
    // Numbers of different types meet as doubles, so an int 5 equals a double 5.0. Dates are kept
    // out and left to QVariant's own equality.
    if (AA.canConvert<double>() && AB.canConvert<double>() && AA.typeId() != QMetaType::QDateTime
        && AB.typeId() != QMetaType::QDateTime && AA.typeId() != QMetaType::QDate && AB.typeId() != QMetaType::QDate)
        return AA.toDouble() == AB.toDouble();
    return AA == AB;
}

bool TDataSet::Locate(const QString& AKeyFields, const QVariantList& AValues, bool ACaseInsensitive)
{
    // Several key fields are separated by semicolons and matched to the values by position: "A;B"
    // needs exactly two values, or the search raises before it reads a row.
    const QStringList names = AKeyFields.contains(QLatin1Char(';'))
                                  ? AKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                  : QStringList{AKeyFields};
    if (names.size() != AValues.size())
        throw EOrvantaException(DataSetClassName(), QStringLiteral("Locate"),
                                QStringLiteral("Diff name vs value item count."));
    QList<int> fields;
    for (const QString& n : names)
        fields << RequireField(n.trimmed());
    // LocateValue may move the cursor row by row, so the starting position is kept for a search
    // that finds nothing.
    const int start = RecNo();
    // An integer sought is compared with an integer held as integers, as the
    // general comparison would; only a held value of the same number is asked
    // whether it is NULL (a typed NULL holds 0).
    QList<std::optional<qint64>> integers;
    for (const QVariant& value : AValues)
        integers << (!value.isNull() && (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
                         ? std::optional<qint64>(value.toLongLong())
                         : std::nullopt);
    const auto same = [&](const QVariant& AHeld, int AKey) {
        if (integers[AKey]) {
            const int type = AHeld.typeId();
            if (type == QMetaType::LongLong)
                return *static_cast<const qlonglong*>(AHeld.constData()) == *integers[AKey] && !AHeld.isNull();
            if (type == QMetaType::Int)
                return *static_cast<const int*>(AHeld.constData()) == *integers[AKey] && !AHeld.isNull();
        }
        return SameValue(AHeld, AValues[AKey], ACaseInsensitive);
    };
    // The first row is read as a move would (posting a row being edited); the
    // others in place where the set can, without a copy of each value.
    for (int row = 0; row < RecordCount(); ++row) {
        bool all = true;
        for (int i = 0; i < fields.size() && all; ++i) {
            // Null from LocateValueInPlace means "not readable in place", not a NULL value; the
            // value is then read by LocateValue.
            const QVariant* held = row > 0 ? LocateValueInPlace(row, fields[i]) : nullptr;
            all = held ? same(*held, i) : same(LocateValue(row, fields[i]), i);
        }
        if (all) {
            SetRecNo(row);
            ResetCursorFlags(false, false);
            return true;
        }
    }
    // Nothing matched: back to the starting row. The begin and end flags are not reset here.
    if (start >= 0)
        SetRecNo(start);
    return false;
}

// The general way is to move the cursor there and read. Locate puts the position right afterwards,
// so an override that does not move is free to do so.
QVariant TDataSet::LocateValue(int ARow, int AField)
{
    SetRecNo(ARow);
    return FieldValue(AField);
}

const QVariant* TDataSet::LocateValueInPlace(int ARow, int AField) const
{
    Q_UNUSED(ARow)
    Q_UNUSED(AField)
    return nullptr;
}

// ----------------------------------------------------------------------- TRowSet

quint64 TRowSet::NextFieldLayout()
{
    // Numbers start at 1, which leaves 0 for "no layout" in FieldIndex. They are shared by all row
    // sets, so two different field lists do not get the same one; relaxed order is enough because
    // only uniqueness counts.
    static std::atomic<quint64> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TRowSet::SetFields(const QList<TFieldDef>& AFields)
{
    // A query run again sets the fields it kept with its statement: the same list.
    if (FFields.constData() != AFields.constData() || FFields.size() != AFields.size())
        FFieldLayout = NextFieldLayout();
    FFields = AFields;
    ++FGeneration;
    ReleaseRows();
    FChanged.clear();
    FDeleted.clear();
    FView.clear();
    FRecNo = 0;
    FActive = true;
    FState = dsBrowse;
    ResetCursorFlags(true, true);
}

void TRowSet::AddField(const TFieldDef& AField)
{
    FFields << AField;
    FFieldLayout = NextFieldLayout();
    ++FGeneration;
    // Existing rows get a NULL in both value lists, so they stay as long as the field list and are
    // not counted as changed.
    for (TRowSetRow& r : FRows) {
        r.Current << QVariant();
        r.Original << QVariant();
    }
}

void TRowSet::Close()
{
    FActive = false;
    FState = dsInactive;
    ++FGeneration;
    ReleaseRows();
    FChanged.clear();
    FDeleted.clear();
    FView.clear();
}

namespace {
// The room kept for the next load, in values (a value is 32 bytes, so at most
// 256 KB a closed row set): a year or two of days, not a large read's rows.
constexpr qsizetype kSpareValues = 8192;
} // namespace

void TRowSet::ReleaseRows()
{
    for (TRowSetRow& r : FRows) {
        // The budget counts room, not values in use. With lists of room for 40, 204 of them take
        // 8160; the next would make 8200, above 8192, so it and the rest are freed by the clear
        // below.
        if (FSpare.Values + r.Current.capacity() > kSpareValues)
            break;
        // An unedited row's two lists share one buffer. Dropping Original first leaves Current as
        // its only holder; otherwise the test below would reject every such row.
        r.Original = {};
        // A list a reader still holds a copy of stays that reader's.
        if (!r.Current.isDetached())
            continue;
        r.Current.clear(); // the values go, the list's room stays
        FSpare.Values += r.Current.capacity();
        FSpare.Lists.push_back(std::move(r.Current));
    }
    FRows.clear();
}

QVariantList TRowSet::FreshValues(int AColumns)
{
    QVariantList values;
    if (!FSpare.Lists.empty()) {
        values = std::move(FSpare.Lists.back());
        FSpare.Lists.pop_back();
        FSpare.Values -= values.capacity();
    }
    // Spare lists were emptied when released, so this fills all the columns with NULLs and no
    // value of an earlier load shows through.
    values.resize(AColumns);
    return values;
}

// AKeepRow is an index into FRows. The cursor follows that row to its new place in the view; if
// the row is hidden, or -1 is given, it goes to the first row. No scroll events are sent.
void TRowSet::RebuildView(int AKeepRow)
{
    ++FGeneration;
    FView.clear();
    for (int i = 0; i < static_cast<int>(FRows.size()); ++i)
        if (!FFiltered || !FFilter || FFilter(FRows[static_cast<size_t>(i)].Current))
            FView.push_back(i);
    SortView();
    // Looked up after sorting, since only then are positions final. If the filter accepts rows 0
    // and 2 in that order, keeping row 2 gives FRecNo 1.
    FRecNo = 0;
    for (int v = 0; v < static_cast<int>(FView.size()); ++v)
        if (FView[static_cast<size_t>(v)] == AKeepRow)
            FRecNo = v;
    ResetCursorFlags(FView.empty(), FView.empty());
}

void TRowSet::SetFilter(TRowFilter AFilter)
{
    FFilter = std::move(AFilter);
    Refilter();
}

void TRowSet::SetFiltered(bool AValue)
{
    FFiltered = AValue;
    Refilter();
}

void TRowSet::Refilter()
{
    // Posted before the current row is asked for below, because posting a new row shifts the
    // indices after it.
    if (FState == dsEdit || FState == dsInsert)
        Post();
    RebuildView(CurrentRowIndex());
}

void TRowSet::SetRecNo(int AIndex)
{
    // Posting comes first even if the position turns out the same. It can rebuild the view, so
    // AIndex is checked against, and refers to, the view as it is afterwards.
    if (FState == dsEdit || FState == dsInsert)
        Post();
    // A position out of range is ignored, and the scroll events are sent only for a real move.
    if (AIndex >= 0 && AIndex < RecordCount() && AIndex != FRecNo) {
        DoEvent(reBeforeScroll);
        FRecNo = AIndex;
        DoEvent(reAfterScroll);
    }
}

TRowSet::TSnapshot TRowSet::Snapshot() const
{
    // FChanged is left out because Restore derives it from the row statuses. The saved position is
    // one in the view.
    return TSnapshot{FRows, FDeleted, FRecNo};
}

void TRowSet::Restore(const TSnapshot& ASnapshot)
{
    // An edit under way is dropped by setting the state directly: no post and no cancel events.
    FState = FActive ? dsBrowse : dsInactive;
    FRows = ASnapshot.Rows;
    FDeleted = ASnapshot.Deleted;
    FChanged.clear();
    // Walking upwards keeps FChanged ascending, as the binary searches in Post and Delete require.
    for (int i = 0; i < static_cast<int>(FRows.size()); ++i)
        if (FRows[static_cast<size_t>(i)].Status != TRowStatus::Unchanged)
            FChanged.push_back(i);
    RebuildView(-1);
    // Set after the rebuild, which puts the cursor on the first row. A position beyond the rows
    // now shown leaves it there.
    if (ASnapshot.RecNo < RecordCount())
        FRecNo = ASnapshot.RecNo;
}

QVariant TRowSet::FieldValue(int AField) const
{
    // During an edit the new values exist only in the buffer; the stored row keeps the old ones
    // until Post.
    if ((FState == dsEdit || FState == dsInsert) && AField < FBuffer.Current.size())
        return FBuffer.Current.at(AField);
    const int row = CurrentRowIndex();
    if (row < 0)
        return QVariant();
    return FRows[static_cast<size_t>(row)].Current.at(AField);
}

QVariant TRowSet::LocateValue(int ARow, int AField)
{
    // As a move would: a row being edited is posted first.
    if (FState == dsEdit || FState == dsInsert)
        Post();
    if (ARow < 0 || ARow >= RecordCount())
        return QVariant();
    return FRows[static_cast<size_t>(FView[static_cast<size_t>(ARow)])].Current.at(AField);
}

const QVariant* TRowSet::LocateValueInPlace(int ARow, int AField) const
{
    // Being const, this cannot post an edited row, so it declines and the caller goes through
    // LocateValue. The pointer it gives otherwise holds only until the rows change.
    if (FState == dsEdit || FState == dsInsert || ARow < 0 || ARow >= RecordCount())
        return nullptr;
    return &FRows[static_cast<size_t>(FView[static_cast<size_t>(ARow)])].Current.at(AField);
}

QVariant TRowSet::OriginalValue(int AField) const
{
    const int row = CurrentRowIndex();
    if (row < 0)
        return QVariant();
    // Reads the stored row and not the buffer. A row added locally gives NULL here until the
    // change log is merged.
    return FRows[static_cast<size_t>(row)].Original.at(AField);
}

void TRowSet::LoadRow(const QVariantList& AValues)
{
    TRowSetRow r;
    r.Current = AValues;
    LoadRow(std::move(r));
}

void TRowSet::LoadRows(std::vector<TRowSetRow>&& ARows)
{
    FRows.reserve(FRows.size() + ARows.size());
    FView.reserve(FView.size() + ARows.size());
    for (TRowSetRow& r : ARows)
        LoadRow(std::move(r));
    ARows = {};
}

// Hands over the rows as shown, in view order, and leaves the set open but empty. With a view of
// {2, 0} over three rows the caller gets rows 2 and 0, and hidden row 1 is discarded.
std::vector<TRowSetRow> TRowSet::TakeRows()
{
    std::vector<TRowSetRow> rows;
    bool inOrder = FView.size() == FRows.size();
    // If the view is simply 0, 1, 2 and so on, the whole vector can be moved at once instead of
    // row by row.
    for (size_t i = 0; inOrder && i < FView.size(); ++i)
        inOrder = FView[i] == static_cast<int>(i);
    if (inOrder) {
        rows = std::move(FRows);
    } else {
        rows.reserve(FView.size());
        for (int shown : FView)
            rows.push_back(std::move(FRows[static_cast<size_t>(shown)]));
    }
    FRows = {};
    FView = {};
    FChanged = {};
    FDeleted = {};
    FRecNo = 0;
    ++FGeneration;
    ResetCursorFlags(true, true);
    return rows;
}

void TRowSet::LoadRow(TRowSetRow&& ALoaded)
{
    TRowSetRow r;
    // Only the current values are taken over; a status or original values in the loaded row are
    // ignored, so it does not enter the change log.
    r.Current = std::move(ALoaded.Current);
    // A row with fewer values than there are fields is filled up with NULLs, since reads index the
    // list by field without a further check.
    while (r.Current.size() < FieldCount())
        r.Current << QVariant();
    // Both share one copy of the values until the row is edited.
    r.Original = r.Current;
    ++FGeneration;
    FRows.push_back(std::move(r));
    const int index = static_cast<int>(FRows.size()) - 1;
    if (!FFiltered || !FFilter || FFilter(FRows.back().Current)) {
        FView.push_back(index);
        if (!FIndexName.isEmpty())
            PlaceLastInView();
        // Only the first shown row sets the cursor; later ones leave it at position 0, so a loaded
        // set stands on its first row.
        if (FView.size() == 1) {
            FRecNo = 0;
            ResetCursorFlags(false, true);
        }
    }
}

// Drops the rows without recording deletions or sending events, so there is nothing left to write.
// Rows that should be deleted in the database have to go through Delete.
void TRowSet::EmptyDataSet()
{
    ++FGeneration;
    FRows.clear();
    FChanged.clear();
    FDeleted.clear();
    FView.clear();
    FRecNo = 0;
    FState = FActive ? dsBrowse : dsInactive;
    ResetCursorFlags(true, true);
}

void TRowSet::RequireActive(const char* AMethod) const
{
    if (!FActive)
        throw EOrvantaException(DataSetClassName(), QString::fromLatin1(AMethod),
                                QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TRowSet::RequireWritable(const char* AMethod) const
{
    // Checked first, so a closed set is reported as closed even when it is read-only too.
    RequireActive(AMethod);
    if (ReadOnly)
        throw EOrvantaException(DataSetClassName(), QString::fromLatin1(AMethod),
                                QStringLiteral("Cannot modify a read-only dataset"));
}

void TRowSet::StartNewRow(const char* AMethod, int APosition)
{
    RequireWritable(AMethod);
    // There is only one buffer, so a row still being edited must be posted before it is reused.
    if (FState != dsBrowse)
        Post();
    // Before-insert handlers run while the row set still browses: they may edit
    // other rows, and the new row starts after them.
    FEditRow = APosition;
    DoEvent(reBeforeInsert);
    FBuffer = TRowSetRow();
    for (int i = 0; i < FieldCount(); ++i)
        FBuffer.Current << QVariant();
    FBuffer.Original = FBuffer.Current; // a new row was nothing before
    FBuffer.Status = TRowStatus::Inserted;
    // Set again because a handler that edited another row has left that row's index here.
    FEditRow = APosition;
    // Insert state begins before reNewRecord so that its handlers can fill in default values;
    // SetFieldValue raises in browse state.
    FState = dsInsert;
    DoEvent(reNewRecord);
    DoEvent(reAfterInsert);
}

void TRowSet::Append()
{
    StartNewRow("Append", static_cast<int>(FRows.size()));
}

void TRowSet::Insert()
{
    const int row = CurrentRowIndex();
    // The new row takes the current row's place in storage and pushes it down by one; without a
    // current row it goes to the end. A sorted view may show it elsewhere.
    StartNewRow("Insert", row < 0 ? static_cast<int>(FRows.size()) : row);
}

void TRowSet::Edit()
{
    RequireWritable("Edit");
    // A second Edit() is harmless: the buffer and the changes made so far stay.
    if (FState != dsBrowse)
        return;
    const int row = CurrentRowIndex();
    // With no row to edit, a new one is started, so callers may find the set in insert state after
    // Edit().
    if (row < 0) {
        Append();
        return;
    }
    DoEvent(reBeforeEdit);
    // A copy, so the stored row is untouched until Post and Cancel has nothing to undo.
    FBuffer = FRows[static_cast<size_t>(row)];
    FEditRow = row;
    FState = dsEdit;
    DoEvent(reAfterEdit);
}

void TRowSet::SetFieldValue(int AField, const QVariant& AValue)
{
    if (FState != dsEdit && FState != dsInsert)
        throw EOrvantaException(DataSetClassName(), QStringLiteral("SetFieldValue"),
                                QStringLiteral("Dataset not in edit or insert mode"));
    // CanEdit outranks ReadOnly: a field with both set accepts values.
    if (FFields.at(AField).ReadOnly && !FFields.at(AField).CanEdit)
        throw EOrvantaException(DataSetClassName(), QStringLiteral("SetFieldValue"),
                                QStringLiteral("Field '%1' cannot be modified").arg(FFields.at(AField).Name));
    FBuffer.Current[AField] = AValue;
}

void TRowSet::SetFieldByName(const QString& AName, const QVariant& AValue)
{
    SetFieldValue(RequireField(AName), AValue);
}

void TRowSet::Post()
{
    if (FState != dsInsert && FState != dsEdit)
        return;
    // Handlers still run in edit state and may change the buffer, so the unique check comes after
    // them and sees the final values. If either raises, the state is unchanged and the row stays
    // in edit.
    DoEvent(reBeforePost);
    CheckUniqueIndexes(&FBuffer);
    if (FState == dsInsert) {
        FState = dsBrowse;
        FRows.insert(FRows.begin() + FEditRow, FBuffer);
        // Inserting a row moves those from FEditRow on down by one, and their entries must follow.
        // With FChanged {1, 4} and a new row at 2, the 4 becomes 5 and the result is {1, 2, 5}.
        auto at = std::lower_bound(FChanged.begin(), FChanged.end(), FEditRow);
        for (auto later = at; later != FChanged.end(); ++later)
            ++*later;
        FChanged.insert(at, FEditRow);
        RebuildView(FEditRow);
    } else {
        FState = dsBrowse;
        TRowSetRow& row = FRows[static_cast<size_t>(FEditRow)];
        // Compared with the stored values, so an edit that changes nothing does not mark the row
        // or cause a write.
        bool changed = false;
        for (int i = 0; i < FieldCount() && !changed; ++i)
            changed = !SameValue(row.Current.at(i), FBuffer.Current.at(i));
        if (changed) {
            ++FGeneration;
            row.Current = FBuffer.Current;
            // Inserted rows keep their status, and rows already marked are in FChanged, so no
            // index is entered twice.
            if (row.Status == TRowStatus::Unchanged) {
                row.Status = TRowStatus::Modified;
                FChanged.insert(std::lower_bound(FChanged.begin(), FChanged.end(), FEditRow), FEditRow);
            }
            // Only a filter or a sort order can change what is shown. A row its new values hide
            // loses the cursor to the first row.
            if (FFiltered || !FIndexName.isEmpty())
                RebuildView(FEditRow);
        }
    }
    DoEvent(reAfterPost);
}

void TRowSet::Cancel()
{
    const bool editing = FState == dsEdit || FState == dsInsert;
    if (editing)
        DoEvent(reBeforeCancel);
    // Leaving the edit state is the whole undo, as the buffer is no longer read after it.
    FState = FActive ? dsBrowse : dsInactive;
    if (editing)
        DoEvent(reAfterCancel);
}

void TRowSet::Delete()
{
    RequireWritable("Delete");
    // A row still being inserted was never stored, so cancelling it is enough; no delete events
    // are sent.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    Cancel();
    const int row = CurrentRowIndex();
    if (row < 0)
        return;
    DoEvent(reBeforeDelete);
    // A row added locally is unknown to the database and leaves no trace. For others the original
    // values are kept, not the edited ones, because they describe the row as it was loaded.
    if (FRows[static_cast<size_t>(row)].Status != TRowStatus::Inserted)
        FDeleted.push_back(FRows[static_cast<size_t>(row)].Original);
    FRows.erase(FRows.begin() + row);
    // The deleted row's own entry goes and the later ones move up: with FChanged {1, 3, 5},
    // deleting row 3 gives {1, 4}.
    auto at = std::lower_bound(FChanged.begin(), FChanged.end(), row);
    if (at != FChanged.end() && *at == row)
        at = FChanged.erase(at);
    for (; at != FChanged.end(); ++at)
        --*at;
    // The rebuild resets the position, so it is saved. The cursor then stands on the row that
    // followed, or on the new last one: after deleting at position 4 of five rows, min(4, 3) gives
    // 3. An empty view gives 0.
    const int keep = FRecNo;
    RebuildView(-1);
    FRecNo = std::min(keep, std::max(0, RecordCount() - 1));
    DoEvent(reAfterDelete);
}

TRowStatus TRowSet::RowStatus() const
{
    const int row = CurrentRowIndex();
    return row < 0 ? TRowStatus::Unchanged : FRows[static_cast<size_t>(row)].Status;
}

int TRowSet::ChangeCount() const
{
    // A row still in the buffer is not counted here; Modified() covers it.
    return static_cast<int>(FDeleted.size() + FChanged.size());
}

bool TRowSet::Modified() const
{
    return ChangeCount() > 0 || FState == dsEdit || FState == dsInsert;
}

void TRowSet::ReplaceValue(int AField, const QVariant& AOldValue, const QVariant& ANewValue)
{
    // Replaces a value throughout a column, such as a temporary key -1 by the database's 57.
    // Statuses stay as they are, so this alone makes no row count as changed, and the view is not
    // sorted or filtered again.
    ++FGeneration;
    for (TRowSetRow& r : FRows) {
        if (SameValue(r.Current.at(AField), AOldValue))
            r.Current[AField] = ANewValue;
        // The original changes too; otherwise the key would look like a local edit when the two
        // lists are compared.
        if (SameValue(r.Original.at(AField), AOldValue))
            r.Original[AField] = ANewValue;
    }
    // Without this, posting the row being edited would bring the old value back.
    if (FState == dsEdit || FState == dsInsert)
        if (SameValue(FBuffer.Current.at(AField), AOldValue))
            FBuffer.Current[AField] = ANewValue;
}

void TRowSet::MergeChangeLog()
{
    // The current values become the new baseline. Rows outside FChanged already have equal status
    // and values, so only the listed ones are visited.
    for (int i : FChanged) {
        TRowSetRow& r = FRows[static_cast<size_t>(i)];
        r.Original = r.Current;
        r.Status = TRowStatus::Unchanged;
    }
    FChanged.clear();
    FDeleted.clear();
}

void TRowSet::CancelUpdates()
{
    Cancel();
    std::vector<TRowSetRow> kept;
    for (TRowSetRow& r : FRows) {
        if (r.Status == TRowStatus::Inserted)
            continue;
        r.Current = r.Original;
        r.Status = TRowStatus::Unchanged;
        kept.push_back(r);
    }
    // Deleted rows return at the end, since their former place was not recorded; a sort order, if
    // set, puts them back in line.
    for (const QVariantList& d : FDeleted) {
        TRowSetRow r;
        r.Current = d;
        r.Original = d;
        kept.push_back(r);
    }
    FRows = std::move(kept);
    FChanged.clear();
    FDeleted.clear();
    RebuildView(-1);
    // The rebuild clears the beginning flag when there are rows; set it, as the cursor is on the
    // first one.
    ResetCursorFlags(FView.empty(), true);
}

TFieldDef TEditStringField::Create(const QString& AName, int ASize)
{
    TFieldDef field{AName, ftString, ASize};
    field.FieldKind = fkInternalCalc;
    // Lets SetFieldValue accept the field even if it is marked read-only.
    field.CanEdit = true;
    return field;
}

TFieldDef& CreateDataSetField(TRowSet& ADataSet, const QString& AFieldName, TFieldType ADataType, bool ARequired,
                              int ASize)
{
    // An existing field is returned unchanged, whatever type or size is asked for, so calling this
    // twice is harmless.
    const int existing = ADataSet.FieldIndex(AFieldName);
    if (existing >= 0)
        return ADataSet.FieldDefs(existing);
    TFieldDef field{AFieldName, ADataType, ASize, ARequired, true};
    switch (ADataType) {
    case ftSmallint:
    case ftInteger:
    case ftBoolean:
    case ftFloat:
    case ftCurrency:
    case ftTimeStamp:
    case ftByte:
        // The size of these types is fixed, so the caller's ASize is dropped.
        field.Size = 0;
        break;
    case ftAutoInc:
        // The new field does not number itself: it becomes a plain integer whose type follows from
        // the size in bytes, 4 or 2.
        if (ASize == 4)
            field.DataType = ftInteger;
        else if (ASize == 2)
            field.DataType = ftSmallint;
        else
            throw Exception(QStringLiteral("DataComponents.CreateField: ftAutoInc. Unknown size (%1!").arg(ASize));
        field.Size = 0;
        break;
    case ftFMTBcd:
        field.Precision = 19;
        break;
    case ftString:
    case ftWord:
    case ftBCD:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
    case ftMemo:
    case ftGraphic:
    case ftWideMemo:
    case ftWideString:
    case ftLargeint:
    case ftADT:
    case ftArray:
    case ftReference:
    case ftDataSet:
    case ftVariant:
    case ftInterface:
    case ftIDispatch:
    case ftGuid:
        // These keep the size the caller gave.
        break;
    default:
        // Raised before AddField, so the dataset is left as it was.
        throw Exception(
            QStringLiteral("DataComponents.CreateField: Unknown DataType (%1!").arg(static_cast<int>(ADataType)));
    }
    ADataSet.AddField(field);
    return ADataSet.FieldDefs(ADataSet.FieldCount() - 1);
}

} // namespace vendrix
