#pragma once
// The generated lines a user deleted (table ArrangementLinesDeleted): one row per
// deletion with the line's values as they were, so that the next generation
// leaves the line out. A deletion on the reservation head counts for every
// person, one on a booking line for every person of that line.

#include "conference/arrangements/ArrangementTL.h"
#include "schema/fx/BaseArrangementLinesDeletedFX.h"

namespace vendrix {

class TArrangementLinesDeletedFX : public TBaseArrangementLinesDeletedFX {
public:
    explicit TArrangementLinesDeletedFX(TDbState* AState = nullptr);

    // The reservation's deletions, distinct, for the caller to open.
    void SelectForUserDeletedLines(int AReferenceNumber);

    // The operations without a state work on AParams.State.
    // A row of the person, booking line, date, packet item and its time.
    static bool Exists(const TArrangementLineParams& AParams);
    // Whether a generated line was deleted by a user, by six lookups in turn.
    static bool IsArrangementLineUserDeleted(const TArrangementLineParams& AParams);
    static bool IsArrLineLineNumberDeleted(TDbState* AState, int AReferenceNumber, int ALineNumber,
                                           const QString& ADate, int APacketItemNumber, const QString& APacketItemTime);
    static bool ExistsDeletedLines(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // A row of the person on one of the person's room lines.
    static bool ExistsDeletedLinesRL(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The pieces deleted from the line, a deletion recorded for several persons
    // counting once.
    static int GetArrangementLineUserDeletedPieces(const TArrangementLineParams& AParams, bool AUseWareNumber);
    // The reservation's rows; only the person's unless AForceRecreate.
    static void ClearArrangementLineUserDeleted(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                bool AForceRecreate);
    // The rows of booking line ALineNumber; a failure is reported silently and
    // undone under a savepoint, the caller's unit of work goes on.
    static void DeleteArrangementLineForLineNumber(TDbState* AState, int ALineNumber);
    // The person's rows whose booking line is no hall line of the reservation.
    static void DeleteArrDeletedLineForRoomlines(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The name-list persons' rows whose booking line is neither a room line nor a
    // hall line; a failure as for DeleteArrangementLineForLineNumber.
    static void CleanupOrphantDeletedLines(TDbState* AState, int AReferenceNumber);
    // The rows of the line's person, booking line, day, packet item and time move to ANewDate.
    static void MoveArrangementlineDeletedDate(TDbState* AState, const TArrangementLineParams& AParams,
                                               const QDate& ANewDate);
    // The head's rows on booking lines that are no hall lines, copied once to the
    // person on booking line ALineNumber.
    static void UpdateDeletedLinesForNamelist(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                              int ALineNumber);
};

} // namespace vendrix
