#pragma once
// Whether a group reservation still waits for its name list, as the pre-charge of
// a reservation head asks it. The reservations area installs its reservation
// manager's answer; until then no name list is missing.

#include "core/ServicePoint.h"

namespace vendrix {

class IReservationNameList {
public:
    virtual ~IReservationNameList() = default;
    virtual bool NameListMissing(int AReferenceNumber) = 0;
};

class TNoReservationNameList : public IReservationNameList {
public:
    static constexpr const char* kServiceName = "folio/controller: reservation name lists";
    static constexpr const char* kServiceOwner = "reservations";
    bool NameListMissing(int) override { return false; }
};

using TReservationNameList = TServiceInterface<IReservationNameList, TNoReservationNameList>;

} // namespace vendrix
