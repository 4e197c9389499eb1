#pragma once
// What the reservation rows ask the arrangements, answered by the arrangement
// manager (TArrangementUtilsMX): the generation, recreation and moves of a
// booking's lines, the links of lines to room lines and guests, the lines a
// reservation holds, a person's key-card add-ons and the environment fee.

#include "reservations/ReservationArrangements.h"

namespace vendrix {

class TReservationArrangementLines : public IReservationArrangements {
public:
    void GenerateArrangement(TGenerateArrangementParams& AParams) override;
    void MoveArrangementLines(TGenerateArrangementParams AParams, bool& ADoContinue) override;
    void GenerateHallArrangement(TGenerateArrangementParams& AParams) override;
    void RecreateArrangement(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ADoLog,
                             bool AForceRecreate) override;
    void Replace(TDbState* AState, int AOldLineNumber, int ANewLineNumber) override;
    void AddFromLineNumber(TDbState* AState, int AOldLineNumber, int ANewLineNumber) override;
    void LinkArrangementLinesToGuests(TDbState* AState, int AReferenceNumber) override;
    int CountForReservation(int AReferenceNumber) override;
    QString AddOnsForKeyCard(int AReferenceNumber, int AGuestNumber) override;
    void SaveEnvironmentFeeToArrangementLine(TDbState* AState, int AReferenceNumber) override;
};

} // namespace vendrix
