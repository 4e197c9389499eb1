#include "conference/arrangements/ReservationArrangementLines.h"

#include "conference/arrangements/ArrangementLineCopyFX.h"
#include "conference/arrangements/ArrangementLineFX.h"

namespace vendrix {

int TReservationArrangementLines::CountForReservation(int AReferenceNumber)
{
    return TArrangementLineFX::GetCountForReservation(AReferenceNumber);
}

QString TReservationArrangementLines::AddOnsForKeyCard(int AReferenceNumber, int AGuestNumber)
{
    return TArrangementLineCopyFX::GetArrangementAddOnsForKeyCard(AReferenceNumber, AGuestNumber);
}

void TReservationArrangementLines::SaveEnvironmentFeeToArrangementLine(TDbState* AState, int AReferenceNumber)
{
    TArrangementLineFX::SaveEnvironmentFeeToArrangementLine(AState, AReferenceNumber);
}

} // namespace vendrix
