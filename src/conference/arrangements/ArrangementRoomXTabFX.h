#pragma once
// The booking-line links of arrangement lines (table ArrangementRoomXtab): the
// room or hall line (one number series names exactly one of them) whose product
// or packet produced a line, with its packet item and plus-product line. A line
// with such a row is paid with the room.

#include "schema/fx/BaseArrangementRoomXtabFX.h"

namespace vendrix {

class TArrangementRoomXTabFX : public TBaseArrangementRoomXtabFX {
public:
    explicit TArrangementRoomXTabFX(TDbState* AState = nullptr);

    // The link, unless one with the same four values is there.
    static void Add(TDbState* AState, int AArrangementLineNumber, int ALineNumber, int APacketItemNumber,
                    int APlusProductLineNumber);
    // Booking line ANewLineNumber gets a copy of every link of AOldLineNumber.
    static void AddFromLineNumber(TDbState* AState, int AOldLineNumber, int ANewLineNumber);
    // The links of AOldLineNumber move to ANewLineNumber.
    static void Replace(TDbState* AState, int AOldLineNumber, int ANewLineNumber);
    static void DeleteRecord(TDbState* AState, int ALineNumber, int AArrangementLineNumber);
    // Every link of arrangement line ALineNumber.
    static void DeleteRecords(TDbState* AXState, int ALineNumber);
    static bool Exists(TDbState* AState, int AArrangementLineNumber, int ALineNumber, int APacketItemNumber,
                       int APlusProductLineNumber);
    // The number of links of the arrangement line.
    static int GetLineCount(TDbState* AState, int AArrangementLineNumber);
    static bool IsPacketItemInUse(TDbState* AXState, int APacketItemNumber);
    // The links of booking line ALineNumber.
    void SelectByLineNumber(int ALineNumber);
    // The distinct (Linenumber, ArrangementLineNumber) pairs of the reservation, by Linenumber.
    void SelectForArrUpdate(int AReferenceNumber);
    // The days of the room lines and hall lines arrangement line ALineNumber is linked to.
    void SelectForMove(int ALineNumber);
};

} // namespace vendrix
