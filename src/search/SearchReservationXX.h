#pragma once
// The controller of a reservation search: the search's own named state and a
// reservation manager on it, with the result form's settings name and the
// recently used kind of the search.

#include "reservations/manager/ReservationMX.h"
#include "search/framework/BaseSearchXX.h"

#include <memory>

namespace vendrix {

class TSearchReservationXX : public TBaseSearchXX {
public:
    TSearchReservationXX(bool AStartTransaction, const QString& APropSaverName,
                         TRecentlyUsedObjectTypes ARecentObjectType);
    // Not to be used: both raise.
    TSearchReservationXX();
    explicit TSearchReservationXX(bool AStartTransaction);
    ~TSearchReservationXX() override;

    QString ClassName() const override { return QStringLiteral("TSearchReservationXX"); }

    TReservationMX* MX() const override { return FMX.get(); }
    // Closes the last result, then searches again; a search that finds nothing
    // leaves the controller not editable.
    bool RefreshData() override;

private:
    std::unique_ptr<TReservationMX> FMX;
};

} // namespace vendrix
