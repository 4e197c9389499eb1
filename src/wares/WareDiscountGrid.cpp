/*
 * Turns the discount rows of wares and categories into a grid with one row per ware, and turns the
 * edited grid back into rows. Refresh creates the columns on first use and has Fill load wares and
 * discounts; Apply later compares each cell with the stored table and writes only the differences.
 * FCategories ties the two together: it lists exactly the categories that have columns. Refresh
 * must have run before Grid() is used, because it makes the query that holds the grid.
 */
#include "wares/WareDiscountGrid.h"

#include "core/Log.h"
#include "wares/WareCategoryDiscountXTabFX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <cmath>

namespace vendrix {

namespace {

// Create, Fill and Apply all find the rule column through this name; category 7 gives "Rule7".
QString RuleField(int ACategory)
{
    return QStringLiteral("Rule") + QString::number(ACategory);
}

bool OpenWithRows(TWareFX& AList)
{
    return AList.HasClient() && AList.Client().Active() && !AList.Client().IsEmpty();
}

// Discounts are kept to four decimals, as money.
qint64 Units(double AValue)
{
    // Comparing whole units hides differences that come only from floating point: 12.5 and
    // 12.50001 both give 125000. A value of 0.00004 gives 0 and so counts as no discount.
    return std::llround(AValue * 10000.0);
}

} // namespace

TWareDiscountGrid::TWareDiscountGrid() = default;
TWareDiscountGrid::~TWareDiscountGrid() = default;

void TWareDiscountGrid::Create()
{
    FGrid = std::make_unique<TExtQuery>(nullptr, QStringLiteral("TWareDiscountGrid"));
    QList<TFieldDef> fields = {{QStringLiteral("WareGroupNumber"), ftInteger, 0},
                               {QStringLiteral("WareNumber"), ftInteger, 0},
                               {QStringLiteral("SortNumber"), ftInteger, 0},
                               {QStringLiteral("WareName"), ftString, 50}};
    for (const TDiscountCategory& category : TDiscountCategories::List()) {
        const QString name = QString::number(category.Number);
        bool known = false;
        for (const TFieldDef& f : fields)
            known = known || f.Name == name;
        // A category number listed twice would give two columns of the same name, so only its
        // first entry is taken. It is also kept out of FCategories, or Apply would handle the same
        // cell twice.
        if (known)
            continue;
        FCategories << category;
        TFieldDef discount{name, ftFloat, 0};
        discount.DisplayLabel = category.Text;
        TFieldDef rule{RuleField(category.Number), ftInteger, 0};
        rule.DisplayLabel = category.Text + QStringLiteral(" Rule");
        fields << discount << rule;
    }
    Grid().SetFields(fields);
}

bool TWareDiscountGrid::Refresh(TWareGroupFX* AMaster, TDbState* AState)
{
    TWareFX& active = TWareFX::SharedActive();
    // The columns are made before the checks below, so Grid() can be used even when this returns
    // false.
    if (!FGrid)
        Create();
    if (!AMaster || !AMaster->HasClient() || !AMaster->Client().Active() || AMaster->Client().IsEmpty()
        || !OpenWithRows(active))
        return false;
    // Only an empty grid is loaded. A later call therefore keeps the user's unsaved edits, and
    // also does not show discounts changed elsewhere.
    if (Grid().Active() && Grid().IsEmpty()) {
        try {
            Fill(AState);
        } catch (...) {
            // Rows added before the failure are merged too, so that they do not count as the
            // user's changes.
            Grid().MergeChangeLog();
            throw;
        }
        Grid().MergeChangeLog(); // loaded rows, not changes
        Grid().First();
    }
    return true;
}

// Works in two passes: first a row for each ware, then each stored discount is put into the row of
// its ware. The second pass needs the rows of the first to be there.
void TWareDiscountGrid::Fill(TDbState* AState)
{
    TBasicClient& grid = Grid();
    TWareFX wares(AState);
    wares.SelectByWareGroupType(TWareGroupTypeSet{wgtware});
    wares.Open();
    for (; !wares.Eof(); wares.Next()) {
        grid.Append();
        grid.SetFieldByName(QStringLiteral("WareNumber"), wares.Properties().WareNumber());
        grid.SetFieldByName(QStringLiteral("SortNumber"), wares.Properties().SortNumber());
        grid.SetFieldByName(QStringLiteral("WareName"), wares.Properties().WareName());
        grid.SetFieldByName(QStringLiteral("WareGroupNumber"), wares.Properties().WareGroupNumber());
        grid.Post();
    }
    if (FCategories.isEmpty())
        return;
    TWareCategoryDiscountXTabFX discounts(AState);
    // Sorting by ware brings all discounts of one ware together, so the search below is needed
    // only when the ware changes. The order has to be set before Open.
    discounts.TableDef()->GetItem(QStringLiteral("WareNumber")).SortNumber = 1;
    discounts.TableDef()->GetItem(QStringLiteral("CategoryNumber")).SortNumber = 2;
    discounts.Open();
    const int wareField = grid.FieldIndex(QStringLiteral("WareNumber"));
    for (; !discounts.Eof(); discounts.Next()) {
        const int ware = discounts.Properties().WareNumber();
        const int category = discounts.Properties().CategoryNumber();
        // For a ware with discounts in categories 1 and 3, the first one searches for the row and
        // the second finds the grid already on it.
        const bool onRow = !grid.IsEmpty() && grid.FieldValue(wareField).toInt() == ware;
        if (!onRow && !grid.Locate(QStringLiteral("WareNumber"), {ware}))
            continue; // a ware outside the grid
        const int field = grid.FieldIndex(QString::number(category));
        if (field < 0) {
            Log().Add(letWarning, QStringLiteral("TWareDiscountGrid.Refresh"),
                      QStringLiteral("Discount of ware %1 skipped: category %2 is not a discount category")
                          .arg(ware)
                          .arg(category));
            continue;
        }
        grid.Edit();
        grid.SetFieldValue(field, discounts.Properties().Discount());
        grid.SetFieldByName(RuleField(category), discounts.FieldByName(QStringLiteral("RuleSet")));
        grid.Post();
    }
}

// Goes through every grid row and every category with a column. Stored discounts of other wares or
// categories are never looked up, so they stay as they are.
bool TWareDiscountGrid::Apply(TDbState* AState)
{
    if (!FGrid || !Grid().Active() || FCategories.isEmpty() || !OpenWithRows(TWareFX::SharedActive()))
        return false;
    TBasicClient& grid = Grid();
    grid.First();
    // Stays null for an empty grid, where the loop below does not run.
    const QVariant firstWare = grid.IsEmpty() ? QVariant() : grid.FieldByName(QStringLiteral("WareNumber"));
    bool result = false;
    try {
        TWareCategoryDiscountXTabFX table(AState);
        TBasicClient& rows = table.Client();
        // Loads the stored rows into a client. The edits below are collected there and sent
        // together by ExtApplyUpdates after the loop.
        rows.Open();
        const int discountField = rows.FieldIndex(QStringLiteral("Discount"));
        const int ruleField = rows.FieldIndex(QStringLiteral("RuleSet"));
        for (; !grid.Eof(); grid.Next()) {
            const int ware = grid.FieldByName(QStringLiteral("WareNumber")).toInt();
            for (const TDiscountCategory& category : FCategories) {
                const double value = grid.FieldByName(QString::number(category.Number)).toDouble();
                const QVariant rule = grid.FieldByName(RuleField(category.Number));
                const bool exists =
                    rows.Locate(QStringLiteral("WareNumber;CategoryNumber"), {ware, category.Number});
                // An emptied cell reads as 0 and so removes the stored row, just as a typed 0
                // does. Without a stored row there is nothing to do.
                if (Units(value) <= 0) {
                    if (exists)
                        rows.Delete();
                } else if (exists) {
                    // An unchanged cell must not be posted, or it would count as a pending update
                    // and be written for nothing. A rule that is null equals a stored 0 here.
                    if (Units(rows.FieldValue(discountField).toDouble()) != Units(value)
                        || rows.FieldValue(ruleField).toInt() != rule.toInt()) {
                        rows.Edit();
                        rows.SetFieldValue(discountField, value);
                        rows.SetFieldValue(ruleField, rule);
                        rows.Post();
                    }
                } else {
                    rows.Append();
                    rows.SetFieldByName(QStringLiteral("WareNumber"), ware);
                    rows.SetFieldByName(QStringLiteral("CategoryNumber"), category.Number);
                    rows.SetFieldValue(discountField, value);
                    rows.SetFieldValue(ruleField, rule);
                    rows.Post();
                }
            }
        }
        // The result stays false when no cell differed; otherwise it is what the write reports.
        if (rows.UpdatesPending())
            result = rows.ExtApplyUpdates();
    } catch (...) {
        // The grid goes back to its first ware on failure as well, before the error is passed on.
        grid.Locate(QStringLiteral("WareNumber"), {firstWare});
        throw;
    }
    grid.Locate(QStringLiteral("WareNumber"), {firstWare});
    return result;
}

} // namespace vendrix
