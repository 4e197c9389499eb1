/*
 * Builds the queries for the point-of-sale codes and answers small questions about them. The
 * Select methods only prepare the SQL of this object, and the rows come when the caller opens it.
 * The static look-ups each open a short-lived object of their own, so they disturb neither the
 * caller's rows nor the shared list. Inactivate hands the moving of a code's uses to a stored
 * procedure and then reports the affected tables as written to the shared lists.
 */
#include "products/PointOfSalesFX.h"

#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/SharedProductLists.h"

namespace vendrix {

namespace {

// Shared and Inactivate must use the same name here: it ties the shared list to the report that
// its table has changed.
const QString kTable = QStringLiteral("PointOfSales");
// Starts with AND because it is added as one more condition to the WHERE part, like the EXISTS
// conditions below.
const char* const kInUse = "AND COALESCE(MarkAsDeleted, 0) = 0";

} // namespace

TPointOfSalesFX::TPointOfSalesFX(TDbState* AState)
    : TProductBaseFX<TBasePointOfSalesFX>(AState, QStringLiteral("TPointOfSalesFX"))
{
}

void TPointOfSalesFX::SelectAll()
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAll"),
                    QStringLiteral("SELECT * FROM PointOfSales%1").arg(GetTableHintSQL()));
    IncludeMarkAsDeleted(true);
}

// Covers the same rows as SelectAll but names its columns. A NULL retired flag comes out as 0, so
// the set-up sees just one value for a code in use.
void TPointOfSalesFX::SelectForSetup()
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForSetup"),
                    QStringLiteral("SELECT Number, Text, VATcode, Description, COALESCE(MarkAsDeleted, 0) AS"
                                   " MarkAsDeleted, SortNumber, RogerKeyCardAddKeyAction, RogerKeyCardCheckOutAction"
                                   " FROM PointOfSales%1")
                        .arg(GetTableHintSQL()));
    IncludeMarkAsDeleted(true);
}

// Adds to the present selection and clears nothing. It has to follow the Select method it narrows,
// since the drop-down selections start with ClearSQL and would not keep an earlier condition.
void TPointOfSalesFX::SelectOnlyActive()
{
    WhereSQL().Add(QString::fromLatin1(kInUse));
}

void TPointOfSalesFX::SelectForRatesPlanDropDown(const QString& ASegmentNumberCSV, bool AFilterOnSegment)
{
    // The list is written into the SQL text and not bound, so it passes the number check first,
    // before the present selection is cleared.
    const QString segments = CheckedNumberList(ASegmentNumberCSV, ClassName(),
                                               QStringLiteral("SelectForRatesPlanDropDown"));
    const QString hint = GetTableHintSQL();
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForRatesPlanDropDown"),
                    QStringLiteral("SELECT pos.* FROM PointOfSales pos%1").arg(hint));
    // An inner join gives one row per matching link: with the segments "3,5", a code linked to
    // both appears twice. With an empty list or the filter off there is no join and all codes
    // come.
    if (!segments.isEmpty() && AFilterOnSegment)
        SelectSQL().Add(QStringLiteral("INNER JOIN SegmentPointOfSaleXTab spx%1 ON pos.Number = spx.PointOfSaleNumber"
                                       " AND spx.SegmentNumber IN (%2)")
                            .arg(hint, segments));
    SetOrderBySQL(QStringLiteral("ORDER BY pos.SortNumber"));
}

// The two filters are independent, and a code has to meet both when both are on. For the products
// "12,15" two EXISTS conditions are added, so a code linked to 12 alone is left out; a single IN
// (12,15) would have let it through. EXISTS also adds no rows, however many links there are.
void TPointOfSalesFX::SelectForReceptionDropDown(const QString& AProductNumberCSV, int ASegmentNumber, bool AOnePos,
                                                 bool AFilterOnSegment)
{
    const QString products = CheckedNumberList(AProductNumberCSV, ClassName(),
                                               QStringLiteral("SelectForReceptionDropDown"));
    const QString hint = GetTableHintSQL();
    ClearSQL(true);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForReceptionDropDown"),
                    QStringLiteral("SELECT pos.* FROM PointOfSales pos%1").arg(hint));
    // A segment number of 0 or less means no segment was chosen, so the codes are not narrowed by
    // it.
    if (ASegmentNumber > 0 && AFilterOnSegment)
        SelectSQL().Add(QStringLiteral("INNER JOIN SegmentPointOfSaleXTab spx%1 ON pos.Number = spx.PointOfSaleNumber"
                                       " AND spx.SegmentNumber = %2")
                            .arg(hint)
                            .arg(ASegmentNumber));
    // One EXISTS per product: the codes that every listed product is linked to.
    if (AOnePos && !products.isEmpty())
        for (const QString& product : products.split(QLatin1Char(',')))
            WhereSQL().Add(QStringLiteral("AND EXISTS (SELECT 1 FROM ProductPOSXtab posx%1"
                                          " WHERE posx.PointOfSaleNumber = pos.Number AND posx.ProductNumber = %2)")
                               .arg(hint, product));
    SetOrderBySQL(QStringLiteral("ORDER BY pos.SortNumber"));
}

// Searches only the rows already loaded and never asks the database, so a closed dataset gives
// false even for a stored code.
bool TPointOfSalesFX::Exists(int APOSNumber)
{
    TDataSet& rows = ActiveDataset();
    if (!rows.Active())
        return false;
    const int keep = rows.RecNo();
    const int number = rows.FieldIndex(QStringLiteral("Number"));
    bool found = false;
    // A row set without the Number column has the index -1; the loop then does not run and the
    // answer is false.
    for (int row = 0; number >= 0 && !found && row < rows.RecordCount(); ++row)
        found = rows.ValueInRow(row, number).toInt() == APOSNumber;
    rows.SetRecNo(keep);
    return found;
}

// The text set as a property acts as the search condition when the object is opened. An empty
// result is seen by Eof straight after Open.
int TPointOfSalesFX::GetNumberFromText(const QString& AText)
{
    TPointOfSalesFX codes;
    codes.Properties().SetText(AText);
    codes.Open();
    return codes.Eof() ? -1 : codes.Properties().Number();
}

QList<QPair<int, QString>> TPointOfSalesFX::LivePoints()
{
    // Its own copy of the shared list's rows: the shared list keeps its place.
    TPointOfSalesFX codes;
    // Number breaks ties between equal sort numbers, so the order is the same at each call.
    codes.SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, Number"));
    codes.Open();
    QList<QPair<int, QString>> points;
    for (codes.First(); !codes.Eof(); codes.Next())
        points.append({codes.Properties().Number(), codes.Properties().Text()});
    return points;
}

// A retired code gives false just like an unknown one, because this object does not ask for
// retired codes as SelectAll does.
bool TPointOfSalesFX::IsPOS(int APOS)
{
    TPointOfSalesFX codes;
    codes.Properties().SetNumber(APOS);
    codes.Open();
    return !codes.Eof();
}

QString TPointOfSalesFX::PointOfSalesText(int APointOfSalesNumber)
{
    TPointOfSalesFX codes;
    codes.Properties().SetNumber(APointOfSalesNumber);
    codes.Open();
    return codes.Eof() ? QString() : codes.Properties().Text();
}

// Counts in the database without loading rows. NULL in MarkAsDeleted counts as in use, which
// matches the condition used by SelectOnlyActive.
int TPointOfSalesFX::RecordCount(bool AIncludeMarkAsDeleted)
{
    TBaseQuery count;
    count.SetCommand(AIncludeMarkAsDeleted
                         ? QStringLiteral("/*TPointOfSalesFX.RecordCount*/SELECT COUNT(*) FROM PointOfSales")
                         : QStringLiteral("/*TPointOfSalesFX.RecordCount*/SELECT COUNT(*) FROM PointOfSales"
                                          " WHERE COALESCE(MarkAsDeleted, 0) = 0"));
    count.Open();
    return count.Eof() ? 0 : count.FieldValue(0).toInt();
}

void TPointOfSalesFX::Inactivate(TDbState* AState, int ABasePOS, int ATargetPOS)
{
    const QString name = QStringLiteral("InactivatePOS");
    // Checked before a unit of work is taken, so a missing procedure leaves nothing to clean up.
    if (!TStoredProcRegistry::Find(name))
        throw EOrvantaException(QStringLiteral("TPointOfSalesFX"), QStringLiteral("Inactivate"),
                                QStringLiteral("The procedure %1 is not installed").arg(name));
    // Who supplies the state decides who ends it: a state from the caller is left open here on
    // success and on failure, while one taken here is dropped on both paths.
    TDbState* state = AState ? AState : TXState::Get(QStringLiteral("TPointOfSalesFX.Inactivate"));
    try {
        TExtStoredProc proc(name, state);
        proc.ParamByName(QStringLiteral("OldPOS")).Value = ABasePOS;
        proc.ParamByName(QStringLiteral("NewPOS")).Value = ATargetPOS;
        proc.ExecProc();
    } catch (...) {
        // Only an own state is dropped. The exception goes on in either case, so the owner of a
        // passed state learns that its work failed.
        if (!AState)
            TXState::DropAfterFailure(state, QStringLiteral("TPointOfSalesFX.Inactivate"));
        throw;
    }
    if (!AState)
        TXState::Drop(state, true);
    // Reached only when the procedure succeeded. Product types are reported too, because their
    // point of sale may have been moved.
    TSharedProductLists::Written(kTable);
    TSharedProductLists::Written(QStringLiteral("ProductTypes"));
}

TPointOfSalesFX& TPointOfSalesFX::Shared()
{
    // The empty function means that the shared list is opened with the default selection, with no
    // further set-up.
    return FreshSharedList<TPointOfSalesFX>(QStringLiteral("TPointOfSalesFX.Shared"), kTable, [](TPointOfSalesFX&) {});
}

} // namespace vendrix
