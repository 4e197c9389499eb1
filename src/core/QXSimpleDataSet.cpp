/*
 * Keeps the rows sorted by ID and lets the cursor FCurrent follow each inserted or moved row.
 * Reads and edits first pass the check in Current(), which raises when the cursor stands on no
 * row.
 */
#include "core/QXSimpleDataSet.h"

#include "core/OrvantaException.h"

#include <algorithm>

namespace vendrix {

void TQXSimpleDataSet::InsertRecord(int AID, const QString& AValue)
{
    // An equal ID goes behind those already there: 5 put into 3, 5, 8 lands at index 2.
    const auto pos = std::upper_bound(FRows.begin(), FRows.end(), AID,
                                      [](int id, const Row& row) { return id < row.ID; });
    FCurrent = static_cast<int>(pos - FRows.begin());
    FRows.insert(pos, Row{AID, AValue.left(ValueSize)});
}

const TQXSimpleDataSet::Row& TQXSimpleDataSet::Current() const
{
    if (FCurrent < 0 || FCurrent >= RecordCount())
        throw EOrvantaException(QStringLiteral("TQXSimpleDataSet"), QStringLiteral("Current"),
                                QStringLiteral("No current record"));
    return FRows[static_cast<size_t>(FCurrent)];
}

int TQXSimpleDataSet::ID() const { return Current().ID; }
QString TQXSimpleDataSet::Value() const { return Current().Value; }

void TQXSimpleDataSet::SetID(int AValue)
{
    // Called only for its check, before FCurrent is used as an index.
    Current();
    FRows[static_cast<size_t>(FCurrent)].ID = AValue;
    Reorder(AValue);
}

void TQXSimpleDataSet::SetValue(const QString& AValue)
{
    Current();
    FRows[static_cast<size_t>(FCurrent)].Value = AValue.left(ValueSize);
}

void TQXSimpleDataSet::Reorder(int AId)
{
    // The index on ID keeps the rows ordered; the changed row stays current.
    Row row = FRows[static_cast<size_t>(FCurrent)];
    // With 3, 5, 8 and the first ID changed to 6, the row moves from index 0 to 1.
    FRows.erase(FRows.begin() + FCurrent);
    InsertRecord(AId, row.Value);
}

} // namespace vendrix
