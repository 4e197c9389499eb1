#include "reservations/RegisterReservations.h"

#include "reservations/ReservationKL.h"

#include <memory>

namespace vendrix {

void RegisterReservations()
{
    static const bool handlersAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TReservationRAH>());
        return true;
    }();
    Q_UNUSED(handlersAdded);
}

} // namespace vendrix
