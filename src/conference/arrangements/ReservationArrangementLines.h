#pragma once
// What the reservation rows ask the arrangements, as far as the arrangement
// lines answer it: the lines a reservation holds, a person's key-card add-ons and
// the environment fee. The generation, recreation and moves of lines still do
// nothing here.

#include "reservations/ReservationArrangements.h"

namespace vendrix {

class TReservationArrangementLines : public TNoReservationArrangements {
public:
    int CountForReservation(int AReferenceNumber) override;
    QString AddOnsForKeyCard(int AReferenceNumber, int AGuestNumber) override;
    void SaveEnvironmentFeeToArrangementLine(TDbState* AState, int AReferenceNumber) override;
};

} // namespace vendrix
