#pragma once
// The yield filters (Yield): named sales rules with a colour, linked to online
// room types, room types, products, segments and points of sale through their
// link tables (Yield...XTab).

#include "schema/fx/BaseYieldFX.h"

#include <QList>
#include <QPair>

namespace vendrix {

class TYieldFX : public TBaseYieldFX {
public:
    explicit TYieldFX(TDbState* AState = nullptr);

    // The filter's colour id; 0 when the filter does not exist.
    static int GetFilterColorID(int AYieldNumber);
    // The same, found in this open query; 0 when it is closed or has no such filter.
    int FilterColorID(int AYieldNumber);
    // True for a negative hotel number and for every filter that is not of
    // online rooms (or does not exist); an online-rooms filter belongs to the
    // hotel when one of its online room types is used by a room type of the hotel.
    static bool OnlineYieldFilterBelondsToHotel(int AHotelNumber, int AYieldNumber);
    // Keeps the filters found by name: with wildcards "*" and "?" are wildcards
    // and a name without them a beginning; without, every "*" is dropped and
    // the names that start with the rest are kept. An empty name keeps all.
    void SelectForSearch(const QString& AYieldName, bool AAllowWildcards);
    // The open query's filters from the first: each name with its number;
    // AStrings is left as it is when the query is closed.
    void FillYieldsIntoStrings(QList<QPair<QString, int>>& AStrings);
    // The client shows YieldTypeStr, the Text of the row of ADataSet whose
    // YieldFilterTypeNumber is the filter's kind.
    void AddFilterTypeLookupField(TDataSet* ADataSet);
    static TYieldFX& Shared();
};

} // namespace vendrix
