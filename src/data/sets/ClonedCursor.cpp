/*
 * Shows another row set's rows through a list of accepted row indices, built only when read: a
 * read compares the generation last seen with the source's and rebuilds on a difference. Setting a
 * filter merely marks that list as not built, so the filter first runs at the next read.
 */
#include "data/sets/ClonedCursor.h"

namespace vendrix {

TClonedCursor::TClonedCursor(const TRowSet& ASource) : FSource(ASource) {}

void TClonedCursor::Rebuild() const
{
    FView.clear();
    const std::vector<TRowSetRow>& rows = FSource.AllRows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (!FFiltered || !FFilter || FFilter(rows[static_cast<size_t>(i)].Current))
            FView.push_back(i);
    FRecNo = 0;
    FSeen = FSource.Generation();
    FBuilt = true;
    const_cast<TClonedCursor*>(this)->ResetCursorFlags(FView.empty(), FView.empty());
}

void TClonedCursor::Sync() const
{
    if (!FBuilt || FSeen != FSource.Generation())
        Rebuild();
}

int TClonedCursor::RecordCount() const
{
    if (!FSource.Active())
        return 0;
    Sync();
    return static_cast<int>(FView.size());
}

int TClonedCursor::RecNo() const
{
    // RecordCount() syncs first, so FRecNo is read only after a rebuild may have reset it.
    return RecordCount() == 0 ? -1 : FRecNo;
}

void TClonedCursor::SetRecNo(int AIndex)
{
    if (AIndex >= 0 && AIndex < RecordCount())
        FRecNo = AIndex;
}

QVariant TClonedCursor::FieldValue(int AField) const
{
    if (RecordCount() == 0)
        return QVariant();
    // FView was synced by RecordCount() above; an index from an older generation could point past
    // the source's rows.
    const TRowSetRow& row = FSource.AllRows()[static_cast<size_t>(FView[static_cast<size_t>(FRecNo)])];
    return AField >= 0 && AField < row.Current.size() ? row.Current.at(AField) : QVariant();
}

void TClonedCursor::SetFilter(TRowFilter AFilter)
{
    FFilter = std::move(AFilter);
    FBuilt = false;
}

void TClonedCursor::SetFiltered(bool AValue)
{
    FFiltered = AValue;
    FBuilt = false;
}

} // namespace vendrix
