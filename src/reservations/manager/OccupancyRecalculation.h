#pragma once
// The occupancy of a room's family after a room was taken off a booking line: the
// blocks of its parent or sub-rooms are computed again from the bookings that
// remain, on the caller's state. The front desk installs its room command; until
// then nothing can recompute them and the stored deallocation refuses.

#include "core/ServicePoint.h"

#include <QDateTime>

namespace vendrix {

class TDbState;

class IOccupancyRecalculation {
public:
    virtual ~IOccupancyRecalculation() = default;
    // True when the related rooms of ARoomNumberID were recomputed for the period.
    virtual bool Recalculate(TDbState* AState, int ARoomNumberID, const QDateTime& AStartDate,
                             const QDateTime& AEndDate) = 0;
};

class TNoOccupancyRecalculation : public IOccupancyRecalculation {
public:
    static constexpr const char* kServiceName = "reservations: occupancy recalculation";
    static constexpr const char* kServiceOwner = "frontdesk";
    bool Recalculate(TDbState*, int, const QDateTime&, const QDateTime&) override { return false; }
};

using TOccupancyRecalculation = TServiceInterface<IOccupancyRecalculation, TNoOccupancyRecalculation>;

} // namespace vendrix
