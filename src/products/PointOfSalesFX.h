#pragma once
// The point-of-sale codes (table PointOfSales): where a reservation or a sale
// comes from. Reservations, customers, product types, products and market
// segments carry one. A code is retired by MarkAsDeleted (NULL counts as in use);
// the lists leave retired codes out unless asked, in SortNumber order, and the
// uses of a code move to another by InactivatePOS.

#include "products/ProductBaseFX.h"
#include "schema/fx/BasePointOfSalesFX.h"

namespace vendrix {

class TPointOfSalesFX : public TProductBaseFX<TBasePointOfSalesFX> {
public:
    explicit TPointOfSalesFX(TDbState* AState = nullptr);

    // Retired codes included.
    void SelectAll();
    void SelectForSetup();
    void SelectOnlyActive();
    // The codes of the listed segments (a code once per segment link) when
    // AFilterOnSegment; retired codes included.
    void SelectForRatesPlanDropDown(const QString& ASegmentNumberCSV, bool AFilterOnSegment);
    // The codes to offer for a booking: of the segment (when above 0 and
    // AFilterOnSegment) and, with AOnePos, linked to every listed product.
    // Retired codes included unless SelectOnlyActive follows.
    void SelectForReceptionDropDown(const QString& AProductNumberCSV, int ASegmentNumber, bool AOnePos,
                                    bool AFilterOnSegment);

    // Whether the open rows hold the code; the current row stays where it was.
    bool Exists(int APOSNumber);
    // The number of the first code in use (by SortNumber) of that text; -1 when none.
    static int GetNumberFromText(const QString& AText);
    // Whether the code is stored and in use.
    static bool IsPOS(int APOS);
    // "" for a code not stored or retired.
    static QString PointOfSalesText(int APointOfSalesNumber);
    // The codes in use with their texts, by sort number (the category dialog's choice).
    static QList<QPair<int, QString>> LivePoints();
    using TBasePointOfSalesFX::RecordCount;
    static int RecordCount(bool AIncludeMarkAsDeleted);
    // Moves the customers, product types, product and segment links and
    // reservations of ABasePOS to ATargetPOS and retires ABasePOS, on AState (its
    // owner commits) or in a unit of work of its own. A failure is raised, and an
    // own unit of work rolled back.
    static void Inactivate(TDbState* AState, int ABasePOS, int ATargetPOS);

    // The codes in use, read once.
    static TPointOfSalesFX& Shared();
};

} // namespace vendrix
