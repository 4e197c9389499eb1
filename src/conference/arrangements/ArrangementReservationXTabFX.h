#pragma once
// The person rows of arrangement lines (table ArrangementReservationsXtab): the
// reservation and person (guest 0 the head) a line belongs to, and the line
// lists the arrangement manager edits in its own client rows.

#include "schema/fx/BaseArrangementReservationsXtabFX.h"

namespace vendrix {

class TArrangementReservationXTabFX : public TBaseArrangementReservationsXtabFX {
public:
    explicit TArrangementReservationXTabFX(TDbState* AState = nullptr);

    // Every person row of arrangement line ALineNumber.
    static void DeleteRecords(TDbState* AXState, int ALineNumber);
    // The reservation's distinct lines with a false Modified column, by Date and
    // Time; with AIncludeRoomLines also the room link's LineNumber (a line once
    // per link), without AIncludeExtras only packet lines.
    void SelectArrLinesForRefno(int AReferenceNumber, bool AIncludeRoomLines, bool AIncludeExtras);
    // The reservation's packet lines with their room links' LineNumber and
    // PlusProductLineNumber, by ArrangementLineNumber.
    void SelectArrLinesRoomXtab(int AReferenceNumber);
    // The reservation's lines whose ware has a rule, by Date and Time.
    void SelectArrLinesWithWareRule(int AReferenceNumber);
};

} // namespace vendrix
