#pragma once
// The places a customer can be linked to (bed and breakfasts, hotels, cottages,
// regions, campings), with the process-wide list by display order.

#include "schema/fx/BaseLocationFX.h"

#include <QString>

namespace vendrix {

enum TLocationType { ltPlace, ltBedAndBreakfast, ltHotel, ltSummerHouse, ltRegion, ltCamping };

class TLocationFX : public TBaseLocationFX {
public:
    explicit TLocationFX(TDbState* AState = nullptr);

    // The kind's caption, translated when read; empty outside the kinds.
    static QString LocationTypeCaption(int ALocationType);

    // The places an allotment can lie in (bed and breakfast, hotel, cottage,
    // camping) by display order.
    void SelectAllomentLocations();
    // Every location once (ID, LOCATIONNAME, LOCATIONDESCRIPTION, EXTERNALID) with
    // CHOSEN 1 when it is linked to the customer, else 0; by display order.
    void SelectCustomerLocations(int ACustomerNumber);
    static TLocationFX& Shared();
};

} // namespace vendrix
