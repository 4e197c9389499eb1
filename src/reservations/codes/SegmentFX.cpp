/*
 * Builds the selections of market segments and answers single questions about them. The Select
 * methods only shape the statement and sort order of the object they are called on, so they have
 * to run before it is opened. Exists searches rows that are already loaded, while the static reads
 * open short-lived queries of their own. Inactivate leaves the work to a stored procedure and
 * manages the unit of work around it.
 */
#include "reservations/codes/SegmentFX.h"

#include "core/OrvantaException.h"
#include "core/NumberList.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

// COALESCE makes a NULL mark count as 0, so a segment that was never marked stays in use. The text
// starts with AND because it is added to a WHERE list.
const char* const kInUse = "AND COALESCE(Segments.MarkAsDeleted, 0) = 0";

} // namespace

TSegmentFX::TSegmentFX(TDbState* AState) : TBaseSegmentsFX(AState, QStringLiteral("TSegmentFX"))
{
    TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
}

TSegmentFX& TSegmentFX::Shared()
{
    return SharedOpenQuery<TSegmentFX>(QStringLiteral("TSegmentFX.Shared"), [](TSegmentFX&) {});
}

void TSegmentFX::SelectAll()
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAll"),
                    QStringLiteral("SELECT * FROM Segments%1").arg(GetTableHintSQL()));
}

void TSegmentFX::SelectOnlyActive()
{
    WhereSQL().Add(QString::fromLatin1(kInUse));
}

void TSegmentFX::SelectSegmentsForMIS()
{
    SelectOnlyActive();
    // The constructor sorts by SortNumber; that order has to go before Text can lead.
    ClearSortOrder();
    TableDef()->GetItem(QStringLiteral("Text")).SortNumber = 1;
}

void TSegmentFX::SelectForDropDown(const QString& AProductNumberCSV, bool AOneSegment)
{
    const QString hint = GetTableHintSQL();
    // The numbers become part of the SQL text instead of bound parameters, so the list passes
    // through CheckedNumberList first. With "3,7" and AOneSegment two EXISTS conditions are added,
    // and a segment linked to product 3 alone drops out. An empty list adds none and offers the
    // segments in use.
    const QString products = CheckedNumberList(AProductNumberCSV, ClassName(), QStringLiteral("SelectForDropDown"));
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForDropDown"),
                    QStringLiteral("SELECT Segments.* FROM Segments%1").arg(hint));
    // One EXISTS per product: the segments that every listed product allows.
    if (AOneSegment && !products.isEmpty())
        for (const QString& product : products.split(QLatin1Char(',')))
            WhereSQL().Add(QStringLiteral("AND EXISTS (SELECT 1 FROM ProductSegmentsXTab spx%1"
                                          " WHERE spx.SegmentNumber = Segments.Number AND spx.ProductNumber = %2)")
                               .arg(hint, product));
    SelectOnlyActive();
    TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
    TableDef()->GetItem(QStringLiteral("Text")).SortNumber = 2;
}

bool TSegmentFX::Exists(int ASegmentNumber)
{
    // False here can also mean that the list was not opened, not just that the segment is missing.
    if (!Active())
        return false;
    for (First(); !Eof(); Next())
        if (Properties().Number() == ASegmentNumber)
            return true;
    return false;
}

int TSegmentFX::RecordCount(bool AIncludeMarkAsDeleted)
{
    TBaseQuery count;
    count.SetCommand(AIncludeMarkAsDeleted ? QStringLiteral("/*TSegmentFX.RecordCount*/SELECT COUNT(*) FROM Segments")
                                           : QStringLiteral("/*TSegmentFX.RecordCount*/SELECT COUNT(*) FROM Segments"
                                                            " WHERE COALESCE(MarkAsDeleted, 0) = 0"));
    count.Open();
    return count.Eof() ? 0 : count.FieldValue(0).toInt();
}

bool TSegmentFX::IsSegment(int ASegment)
{
    TSegmentFX segments;
    segments.Properties().SetNumber(ASegment);
    segments.SelectOnlyActive();
    segments.Open();
    return !segments.Eof();
}

QString TSegmentFX::SegmentText(int ASegmentNumber)
{
    TSegmentFX segments;
    segments.Properties().SetNumber(ASegmentNumber);
    // No filter on the mark, so a retired segment still gives its text, unlike in IsSegment.
    segments.Open();
    return segments.Eof() ? QString() : segments.Properties().Text();
}

void TSegmentFX::Inactivate(TDbState* AState, int ABaseSegment, int ATargetSegment)
{
    const QString name = QStringLiteral("InactivateSegment");
    // Checked before a state is fetched, so a missing procedure leaves no unit of work open.
    if (!TStoredProcRegistry::Find(name))
        throw EOrvantaException(QStringLiteral("TSegmentFX"), QStringLiteral("Inactivate"),
                                QStringLiteral("The procedure %1 is not installed").arg(name));
    TDbState* state = AState ? AState : TXState::Get(QStringLiteral("TSegmentFX.Inactivate"));
    try {
        TExtStoredProc proc(name, state);
        proc.ParamByName(QStringLiteral("OldSegment")).Value = ABaseSegment;
        proc.ParamByName(QStringLiteral("NewSegment")).Value = ATargetSegment;
        proc.ExecProc();
    } catch (...) {
        // Only a unit of work begun here is ended here; on a caller's state the exception alone
        // reports the failure and its owner decides.
        if (!AState)
            TXState::DropAfterFailure(state, QStringLiteral("TSegmentFX.Inactivate"));
        throw;
    }
    if (!AState)
        TXState::Drop(state, true);
}

} // namespace vendrix
