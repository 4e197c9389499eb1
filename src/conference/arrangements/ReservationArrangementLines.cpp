/*
 * Passes each call of the reservation side's interface to one static function of the arrangement
 * classes, without checks or logic of its own. The class declares no fields, so nothing is
 * remembered between calls made here. Where a TDbState comes in, it goes on unchanged, so the
 * called function works on the caller's state. Failures are not caught here and reach the caller
 * as the called function raises them.
 */
#include "conference/arrangements/ReservationArrangementLines.h"

#include "conference/arrangements/ArrangementLineCopyFX.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementRoomXTabFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"

namespace vendrix {

void TReservationArrangementLines::GenerateArrangement(TGenerateArrangementParams& AParams)
{
    TArrangementUtilsMX::GenerateArrangement(AParams);
}

// AParams is a copy, unlike in the two generating calls, so assignments to its own fields do not
// reach the caller; ADoContinue is the reference through which an answer comes back.
void TReservationArrangementLines::MoveArrangementLines(TGenerateArrangementParams AParams, bool& ADoContinue)
{
    TArrangementUtilsMX::MoveArrangementLines(AParams, ADoContinue);
}

void TReservationArrangementLines::GenerateHallArrangement(TGenerateArrangementParams& AParams)
{
    TArrangementUtilsMX::GenerateHallArrangement(AParams);
}

void TReservationArrangementLines::RecreateArrangement(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                       bool ADoLog, bool AForceRecreate)
{
    TArrangementUtilsMX::RecreateArrangement(AState, AReferenceNumber, AGuestNumber, ADoLog, AForceRecreate);
}

// Both line numbers are plain ints, so a swapped old and new still compiles; keep the order old,
// then new.
void TReservationArrangementLines::Replace(TDbState* AState, int AOldLineNumber, int ANewLineNumber)
{
    TArrangementRoomXTabFX::Replace(AState, AOldLineNumber, ANewLineNumber);
}

void TReservationArrangementLines::AddFromLineNumber(TDbState* AState, int AOldLineNumber, int ANewLineNumber)
{
    TArrangementRoomXTabFX::AddFromLineNumber(AState, AOldLineNumber, ANewLineNumber);
}

void TReservationArrangementLines::LinkArrangementLinesToGuests(TDbState* AState, int AReferenceNumber)
{
    TArrangementUtilsMX::LinkArrangementLinesToGuests(AState, AReferenceNumber);
}

// No state is taken, so a caller cannot direct the count to the one it is working on.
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
