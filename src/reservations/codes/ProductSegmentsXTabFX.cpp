/*
 * Stores and looks up pairs of product and segment. The static methods work on short-lived queries
 * of their own, and the pair set on such a query either limits what it reads or deletes, or
 * supplies the values of a new row, depending on whether it is set before or after Insert().
 */
#include "reservations/codes/ProductSegmentsXTabFX.h"

namespace vendrix {

namespace {

void SetPair(TProductSegmentsXTabFX& APairs, int AProductNumber, int ASegmentNumber)
{
    APairs.Properties().SetProductNumber(AProductNumber);
    APairs.Properties().SetSegmentNumber(ASegmentNumber);
}

} // namespace

TProductSegmentsXTabFX::TProductSegmentsXTabFX(TDbState* AState)
    : TBaseProductSegmentsXTabFX(AState, QStringLiteral("TProductSegmentsXTabFX"))
{
}

void TProductSegmentsXTabFX::SelectForConditionReport()
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Clear();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForConditionReport"),
        QStringLiteral("SELECT Products.ProductNumber AS PNO, Segments.Text FROM ProductSegmentsXTab%1"
                       " INNER JOIN Products%1 ON Products.ProductNumber = ProductSegmentsXTab.ProductNumber"
                       " INNER JOIN Segments%1 ON Segments.Number = ProductSegmentsXTab.SegmentNumber")
            .arg(hint));
}

std::unique_ptr<TProductSegmentsXTabFX> TProductSegmentsXTabFX::SharedProduct(int AProductNumber)
{
    auto pairs = std::make_unique<TProductSegmentsXTabFX>();
    // Only the product is set, so the query covers all its segments.
    pairs->Properties().SetProductNumber(AProductNumber);
    pairs->Open();
    return pairs;
}

bool TProductSegmentsXTabFX::Exists(TDbState* AState, int AProductNumber, int ASegmentNumber)
{
    TProductSegmentsXTabFX pairs(AState);
    SetPair(pairs, AProductNumber, ASegmentNumber);
    pairs.Open();
    return !pairs.Eof();
}

void TProductSegmentsXTabFX::Add(TDbState* AState, int AProductNumber, int ASegmentNumber)
{
    // Adding a stored pair again does nothing, so callers need not check first.
    if (Exists(AState, AProductNumber, ASegmentNumber))
        return;
    TProductSegmentsXTabFX pair(AState);
    pair.Insert();
    // Set after Insert() so that the numbers become the new row's values.
    SetPair(pair, AProductNumber, ASegmentNumber);
    pair.ExecSQL();
}

void TProductSegmentsXTabFX::Remove(TDbState* AState, int AProductNumber, int ASegmentNumber)
{
    TProductSegmentsXTabFX pair(AState);
    // Both numbers are set before Delete(), which confines it to this pair and leaves the
    // product's other segments alone.
    SetPair(pair, AProductNumber, ASegmentNumber);
    pair.Delete();
    pair.ExecSQL();
}

int TProductSegmentsXTabFX::Get(int AProductNumber)
{
    std::unique_ptr<TProductSegmentsXTabFX> pairs = SharedProduct(AProductNumber);
    // No sort order is set here, so for a product with several segments the result is whichever
    // row the query returns first.
    return pairs->Eof() ? 0 : pairs->Properties().SegmentNumber();
}

} // namespace vendrix
