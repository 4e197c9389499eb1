// The ordered views of TRowSet: the shown rows sorted by the chosen index, and the
// unique check of unique indexes.

#include "data/sets/DataSet.h"

#include "core/OrvantaException.h"

#include <QDateTime>
#include <algorithm>

namespace vendrix {

namespace {

// -1, 0 or 1 as a sorts before, with or after b; NULL before every value.
int CompareValues(const QVariant& AA, const QVariant& AB, bool ACaseInsensitive)
{
    // An invalid variant and a typed NULL count alike, and two NULLs tie. CheckUnique takes a tie
    // for a duplicate, so two rows whose index fields are all NULL break a unique index.
    const bool aNull = !AA.isValid() || AA.isNull();
    const bool bNull = !AB.isValid() || AB.isNull();
    if (aNull || bNull)
        return aNull == bNull ? 0 : (aNull ? -1 : 1);
    const int aType = AA.typeId();
    const int bType = AB.typeId();
    // One text is enough to compare both values as text: the number 10 sorts before the text "9",
    // since "1" comes before "9".
    if (aType == QMetaType::QString || bType == QMetaType::QString) {
        const int c = AA.toString().compare(AB.toString(), ACaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const auto isDate = [](int type) {
        return type == QMetaType::QDateTime || type == QMetaType::QDate || type == QMetaType::QTime;
    };
    if (isDate(aType) || isDate(bType)) {
        const QDateTime x = AA.toDateTime();
        const QDateTime y = AB.toDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const auto isWhole = [](int type) {
        return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short
               || type == QMetaType::UChar || type == QMetaType::Bool || type == QMetaType::UInt
               || type == QMetaType::ULongLong || type == QMetaType::UShort;
    };
    // Whole numbers are compared as 64-bit integers, because a double holds just 53 bits exactly:
    // 9007199254740993 and 9007199254740992 would tie as doubles and look like a duplicate key.
    if (isWhole(aType) && isWhole(bType)) {
        const qlonglong x = AA.toLongLong();
        const qlonglong y = AB.toLongLong();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const double x = AA.toDouble();
    const double y = AB.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Splits on semicolons, trims and drops blank names: " A ; ;B" gives A and B. The order is kept,
// as the first field weighs most in the sort.
QStringList FieldList(const QString& AFields)
{
    QStringList names;
    for (const QString& name : AFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    return names;
}

// -1, 0 or 1: the order of two rows' values under the index's fields.
int CompareRows(const QVariantList& AA, const QVariantList& AB, const QList<int>& AFields,
                const QList<bool>& ADescending, bool ACaseInsensitive)
{
    // The first field that differs decides; a descending field flips the sign, which also puts its
    // NULLs last. With A ascending and B descending, (1, 5) and (1, 3) tie on A, B gives 1, turned
    // into -1, and (1, 5) comes first.
    for (int i = 0; i < AFields.size(); ++i) {
        const int c = CompareValues(AA.at(AFields[i]), AB.at(AFields[i]), ACaseInsensitive);
        if (c != 0)
            return ADescending[i] ? -c : c;
    }
    return 0;
}

[[noreturn]] void KeyViolation(const QString& AClassName, const QString& AMethod, const TRowSetIndex& AIndex)
{
    throw EOrvantaException(
        AClassName, AMethod,
        QStringLiteral("Key violation. (index %1: %2)").arg(AIndex.Name, AIndex.Fields.join(QLatin1Char(';'))));
}

} // namespace

const TRowSetIndex* TRowSet::FindIndex(const QString& AName) const
{
    for (const TRowSetIndex& index : FIndexes)
        if (index.Name.compare(AName, Qt::CaseInsensitive) == 0)
            return &index;
    return nullptr;
}

bool TRowSet::IndexExists(const QString& AName) const
{
    return FindIndex(AName) != nullptr;
}

// Turns the index's names into value positions, with a parallel list of directions. False when a
// field is not in the row set; the lists may then be half filled, and the callers here go on
// without an order or a check.
bool TRowSet::IndexFields(const TRowSetIndex& AIndex, QList<int>& AFields, QList<bool>& ADescending) const
{
    AFields.clear();
    ADescending.clear();
    for (const QString& name : AIndex.Fields) {
        const int field = FieldIndex(name);
        if (field < 0)
            return false;
        AFields << field;
        ADescending << AIndex.DescFields.contains(name, Qt::CaseInsensitive);
    }
    return true;
}

// The checks come before the old index of that name is dropped, so a refused index leaves the
// earlier one in place. On a closed row set neither fields nor duplicates are checked here;
// SetIndexName does it when the index is chosen on an open one.
void TRowSet::AddIndex(const QString& AName, const QString& AFields, const QString& ADescFields, bool AUnique,
                       bool ACaseInsensitive)
{
    TRowSetIndex index{AName.trimmed(), FieldList(AFields), FieldList(ADescFields), AUnique, ACaseInsensitive};
    if (index.Name.isEmpty() || index.Fields.isEmpty())
        throw EOrvantaException(DataSetClassName(), QStringLiteral("AddIndex"),
                                QStringLiteral("An index needs a name and at least one field"));
    for (const QString& name : index.Fields)
        if (FActive)
            RequireField(name);
    if (index.Unique && FActive)
        CheckUnique(index, nullptr);
    // Read before DeleteIndex, which clears FIndexName when it drops the chosen index; asked
    // afterwards, a replaced index would no longer be the chosen one.
    const bool chosen = FIndexName.compare(index.Name, Qt::CaseInsensitive) == 0;
    DeleteIndex(index.Name);
    FIndexes.push_back(index);
    if (chosen) {
        FIndexName = index.Name;
        RebuildView(CurrentRowIndex());
    }
}

void TRowSet::DeleteIndex(const QString& AName)
{
    for (auto it = FIndexes.begin(); it != FIndexes.end(); ++it)
        if (it->Name.compare(AName, Qt::CaseInsensitive) == 0) {
            FIndexes.erase(it);
            break;
        }
    // With FIndexName empty SortView does nothing, so the view has to be rebuilt to lose the
    // dropped index's order.
    if (FIndexName.compare(AName, Qt::CaseInsensitive) == 0) {
        FIndexName.clear();
        if (FActive)
            RebuildView(CurrentRowIndex());
    }
}

void TRowSet::SetIndexName(const QString& AName)
{
    if (FState == dsEdit || FState == dsInsert)
        Post();
    if (AName.isEmpty()) {
        FIndexName.clear();
        RebuildView(CurrentRowIndex());
        return;
    }
    const TRowSetIndex* index = FindIndex(AName);
    if (!index)
        throw EOrvantaException(DataSetClassName(), QStringLiteral("SetIndexName"),
                                QStringLiteral("Index '%1' not found").arg(AName));
    // The index may have been added while the row set was closed, unchecked until now. FIndexName
    // changes after both checks, so a throw keeps the former order.
    if (FActive) {
        for (const QString& name : index->Fields)
            RequireField(name);
        if (index->Unique)
            CheckUnique(*index, nullptr);
    }
    FIndexName = index->Name;
    RebuildView(CurrentRowIndex());
}

bool TRowSet::InViewOrder(int ALeftRow, int ARightRow) const
{
    const TRowSetIndex* index = FindIndex(FIndexName);
    QList<int> fields;
    QList<bool> descending;
    if (!index || !IndexFields(*index, fields, descending))
        return true;
    return CompareRows(FRows[static_cast<size_t>(ALeftRow)].Current, FRows[static_cast<size_t>(ARightRow)].Current,
                       fields, descending, index->CaseInsensitive)
           <= 0;
}

void TRowSet::SortView()
{
    if (FIndexName.isEmpty())
        return;
    const TRowSetIndex* index = FindIndex(FIndexName);
    QList<int> fields;
    QList<bool> descending;
    if (!index || !IndexFields(*index, fields, descending))
        return; // fields of another statement: the order of loading
    const bool caseless = index->CaseInsensitive;
    // FView holds row numbers, so sorting moves these and leaves FRows as it is. The sort is
    // stable: rows that tie keep the order they had in the view.
    const auto before = [&](int left, int right) {
        return CompareRows(FRows[static_cast<size_t>(left)].Current, FRows[static_cast<size_t>(right)].Current, fields,
                           descending, caseless)
               < 0;
    };
    // Rows the statement already ordered so cost one pass.
    if (!std::is_sorted(FView.begin(), FView.end(), before))
        std::stable_sort(FView.begin(), FView.end(), before);
}

// Moves the last row of the view to its sorted place, which is cheaper than sorting anew. The rows
// before it must already be in order, as the search below is a binary one.
void TRowSet::PlaceLastInView()
{
    if (FView.size() < 2 || InViewOrder(FView[FView.size() - 2], FView.back()))
        return;
    const TRowSetIndex* index = FindIndex(FIndexName);
    QList<int> fields;
    QList<bool> descending;
    if (!index || !IndexFields(*index, fields, descending))
        return;
    const int row = FView.back();
    const auto last = FView.end() - 1;
    // Finds the place behind the rows that tie, where a stable sort would put the row too. With
    // keys 10, 20, 20, 30 and a last row of 20 it is position 3, and the rotation gives 10, 20,
    // 20, 20, 30.
    const auto place = std::upper_bound(FView.begin(), last, row, [&](int left, int right) {
        return CompareRows(FRows[static_cast<size_t>(left)].Current, FRows[static_cast<size_t>(right)].Current, fields,
                           descending, index->CaseInsensitive)
               < 0;
    });
    std::rotate(place, last, FView.end());
}

// With AEdited the row being posted is compared with the stored ones; without it the whole set is
// checked. Rows missing from the view count too, as FRows is searched and not FView.
void TRowSet::CheckUnique(const TRowSetIndex& AIndex, const TRowSetRow* AEdited) const
{
    QList<int> fields;
    QList<bool> descending;
    if (!IndexFields(AIndex, fields, descending))
        return;
    const auto compare = [&](const QVariantList& a, const QVariantList& b) {
        return CompareRows(a, b, fields, descending, AIndex.CaseInsensitive);
    };
    // In an edit the stored version of the same row is skipped, or a row posted with its key
    // unchanged would collide with itself.
    if (AEdited) {
        // Only the edited row can collide: the others were unique before.
        for (int i = 0; i < static_cast<int>(FRows.size()); ++i)
            if (!(FState == dsEdit && i == FEditRow)
                && compare(FRows[static_cast<size_t>(i)].Current, AEdited->Current) == 0)
                KeyViolation(DataSetClassName(), QStringLiteral("Post"), AIndex);
        return;
    }
    std::vector<int> order(FRows.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        order[static_cast<size_t>(i)] = i;
    const auto before = [&](int left, int right) {
        return compare(FRows[static_cast<size_t>(left)].Current, FRows[static_cast<size_t>(right)].Current) < 0;
    };
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::sort(order.begin(), order.end(), before);
    // Sorting brings equal keys side by side, so comparing neighbours is enough: keys 3, 1, 3
    // become 1, 3, 3 and the last pair collides.
    for (size_t i = 1; i < order.size(); ++i)
        if (compare(FRows[order[i - 1]].Current, FRows[order[i]].Current) == 0)
            KeyViolation(DataSetClassName(), QStringLiteral("AddIndex"), AIndex);
}

void TRowSet::CheckUniqueIndexes(const TRowSetRow* AEdited) const
{
    for (const TRowSetIndex& index : FIndexes)
        if (index.Unique)
            CheckUnique(index, AEdited);
}

} // namespace vendrix
