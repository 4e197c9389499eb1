#pragma once
// The hall lines booked for arrangement lines (table
// ArrangementReservationConferenceLineXtab). A hall line booked for an
// arrangement line goes when its last arrangement line lets go of it.

#include "schema/fx/BaseArrangementReservationConferenceLineXtabFX.h"

namespace vendrix {

class TArrangementReservationConferenceLineXTabFX : public TBaseArrangementReservationConferenceLineXtabFX {
public:
    explicit TArrangementReservationConferenceLineXTabFX(TDbState* AState = nullptr);

    // Callers check ExistsArrangementLineHallRelation first.
    static void AddArrangementLineHallRelation(TDbState* AState, int AArrangementLineNumber, int AHallID);
    static bool ExistsArrangementLineHallRelation(TDbState* AState, int AArrangementLineNumber, int AHallID);
    // Some arrangement line is linked to the hall line.
    static bool ExistsHallLineID(TDbState* AState, int AHallLineID);
    // Another hall line sharing an arrangement line with AHallLineID; 0 when none.
    static int GetRelatedHallLineID(int AHallLineID);
    // The line's hall links, and each hall line they named that no other
    // arrangement line links to. Each hall line goes under a savepoint: one that
    // cannot be deleted stays, the others go, and the first failure is raised
    // once all were tried (the links are gone by then).
    static void DeleteRecords(TDbState* AXState, int AArrangementLineNumber);
    // Every hall line linked to the arrangement line gets these times (texts as given).
    static void UpdateHalltimes(TDbState* AXState, int AArrangementLineNumber, const QString& AArrivalTime,
                                const QString& ADepartureTime);
};

} // namespace vendrix
