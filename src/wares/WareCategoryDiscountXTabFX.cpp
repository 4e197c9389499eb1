/*
 * Finds the discount a ware gets through a customer's or a point of sale's categories. An object
 * is prepared for one of two questions and must stay with it: SelectCustomerDiscountOnFolio goes
 * with Reload and then GetDiscount, SelectWareDiscount goes with GetDiscountPos. The first loads
 * the discounts of a whole folio once and answers each ware from the loaded rows; the second runs
 * the query again on each call. Both rely on the parameters the Select methods declare.
 */
#include "wares/WareCategoryDiscountXTabFX.h"

#include "data/sets/DataSetHelpers.h"
#include "data/XState.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TWareCategoryDiscountXTabFX");
const QString kFolio = QStringLiteral("FolioNumber");
const QString kCustomer = QStringLiteral("CustomerNumber");
const QString kPos = QStringLiteral("FkPos");
const QString kWare = QStringLiteral("WareNumber");

// Rows come highest discount first, so the first row of a ware is its best
// discount whichever rule set it carries.
const QString kSelectCustomerDiscountOnFolio = QStringLiteral(
    "/*TWareCategoryDiscountXTabFX.SelectCustomerDiscountOnFolio*/SELECT WCDX.WareNumber, MAX(WCDX.Discount) AS Discount, WCDX.RuleSet"
    " FROM WareCategoryDiscountXTab WCDX"
    " JOIN Transactions TR ON TR.WareNumber = WCDX.WareNumber"
    " AND TR.FolioNumber = :FolioNumber AND TR.ShowOnBillFlag = 1 AND TR.MovedDeleted = 0"
    " JOIN CategoryXTabCustomer CXC ON CXC.CategoryNumber = WCDX.CategoryNumber"
    " AND CXC.CustomerNumber = :CustomerNumber"
    " GROUP BY WCDX.WareNumber, WCDX.RuleSet"
    " ORDER BY WCDX.WareNumber, MAX(WCDX.Discount) DESC, WCDX.RuleSet");

// Gives one row per rule set, each with its highest discount over the categories of the point of
// sale. Discounts 10 and 15 under rule set 1 and 12 under rule set 2 come back as 15 and then 12,
// so the first row holds the answer.
const QString kSelectWareDiscount = QStringLiteral(
    "/*TWareCategoryDiscountXTabFX.SelectWareDiscount*/SELECT WCDX.WareNumber, MAX(WCDX.Discount) AS Discount, WCDX.RuleSet"
    " FROM WareCategoryDiscountXTab WCDX"
    " JOIN CategoryPosXTab CPX ON CPX.FkCategory = WCDX.CategoryNumber"
    " WHERE CPX.FkPos = :FkPos AND WCDX.WareNumber = :WareNumber"
    " GROUP BY WCDX.WareNumber, WCDX.RuleSet"
    " ORDER BY MAX(WCDX.Discount) DESC, WCDX.RuleSet");

// A null discount counts as 0.
TCurrency DiscountOf(const QVariant& AValue)
{
    return AValue.isNull() ? TCurrency() : TCurrency::FromDouble(AValue.toDouble());
}

} // namespace

// The number is tested by size and oddness, not by bits: 3 is at least 2 and odd, so it holds both
// rules, while 4 holds transfer alone.
TWareDiscountRuleSet WareDiscountRuleSetFromNumber(int ANumber)
{
    TWareDiscountRuleSet set;
    if (ANumber >= 2)
        set.Include(wdrTransfer);
    if (ANumber % 2 != 0)
        set.Include(wdrCash);
    return set;
}

TWareCategoryDiscountXTabFX::TWareCategoryDiscountXTabFX(TDbState* AState)
    : TBaseWareCategoryDiscountXTabFX(AState, kClass)
{
}

void TWareCategoryDiscountXTabFX::SelectCustomerDiscountOnFolio()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCustomerDiscountOnFolio"), kSelectCustomerDiscountOnFolio);
    // Null parameters keep Equals false until Reload has put in a real pair.
    Params().Set(kFolio, QVariant());
    Params().Set(kCustomer, QVariant());
}

void TWareCategoryDiscountXTabFX::SelectWareDiscount()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWareDiscount"), kSelectWareDiscount);
    Params().Set(kPos, QVariant());
    Params().Set(kWare, QVariant());
}

bool TWareCategoryDiscountXTabFX::Equals(int AFolioNumber, int ACustomerNumber) const
{
    const QVariant folio = Params().Value(kFolio);
    const QVariant customer = Params().Value(kCustomer);
    return !folio.isNull() && !customer.isNull() && folio.toInt() == AFolioNumber
        && customer.toInt() == ACustomerNumber;
}

// Needs SelectCustomerDiscountOnFolio to have been called before. With the same pair still open
// nothing is read again, so lines added to the folio since then are not seen; Close the query
// first to get them.
void TWareCategoryDiscountXTabFX::Reload(int AFolioId, int ACustomerId)
{
    if (Active() && !Equals(AFolioId, ACustomerId))
        Close();
    if (!Active()) {
        Params().Set(kFolio, AFolioId);
        Params().Set(kCustomer, ACustomerId);
        Open();
    }
}

// Goes through all loaded rows and leaves the row position changed. Before the query is open it
// returns 0 and the empty set, just as for a ware without a discount.
TCurrency TWareCategoryDiscountXTabFX::GetDiscount(int AWareNumber, TWareDiscountRuleSet& ARuleSet)
{
    ARuleSet = {};
    TCurrency best;
    bool found = false;
    if (!Active())
        return best;
    const int ware = FieldIndex(kWare);
    const int discount = FieldIndex(QStringLiteral("Discount"));
    const int rules = FieldIndex(QStringLiteral("RuleSet"));
    TRowSet& rows = Result();
    for (int i = 0; i < rows.RecordCount(); ++i) {
        rows.SetRecNo(i);
        if (rows.FieldValue(ware).isNull() || rows.FieldValue(ware).toInt() != AWareNumber)
            continue;
        const TCurrency value = DiscountOf(rows.FieldValue(discount));
        // The strict comparison keeps the first of equal discounts, which by the statement's order
        // is the one with the lowest rule set number. The found flag lets the ware's first row
        // count even when its discount is 0, so its rule set is still reported.
        if (!found || best < value) {
            found = true;
            best = value;
            ARuleSet = WareDiscountRuleSetFromNumber(rows.FieldValue(rules).toInt());
        }
    }
    return best;
}

// Needs SelectWareDiscount to have been called before. The query is closed first so that the new
// parameters take effect on opening.
bool TWareCategoryDiscountXTabFX::GetDiscountPos(int AWareId, int APosId, TCurrency& ADiscountRate)
{
    Close();
    Params().Set(kWare, AWareId);
    Params().Set(kPos, APosId);
    Open();
    ADiscountRate = TCurrency();
    if (IsEmpty())
        return false;
    First();
    ADiscountRate = DiscountOf(FieldByName(QStringLiteral("Discount")));
    return true;
}

int TWareCategoryDiscountXTabFX::GetDiscountCount()
{
    // Without this test, counting would fail on a database that lacks the table.
    if (!TTDataSet::SQLObjectExists(QStringLiteral("WareCategoryDiscountXTab"), sotUserTable,
                                    TXState::GetDefaultState()))
        return 0;
    TWareCategoryDiscountXTabFX q;
    return q.GetCount();
}

} // namespace vendrix
