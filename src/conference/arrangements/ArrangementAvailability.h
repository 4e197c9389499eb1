#pragma once
// The ware availability checks of arrangement lines: the rule check of one line
// (how many pieces of its ware are still free in its span, by the ware's link group
// rule or its recurrence patterns, with the warning text), the batch check of a
// reservation (broadcast as ntArrangementNotAvailable; overbooking allowed by read-write
// access to function 45 of the booking area, "Allow ware overbooking"), and the two
// counters against a ware's stock and maximum number of bookings. None writes.

#include "conference/arrangements/ArrangementTL.h"
#include "core/ServicePoint.h"
#include "session/LoginInfo.h"

#include <functional>

namespace vendrix {

class TArrangementAvailability {
public:
    static constexpr int kOverbookingFunction = 45;

    // True when the line's pieces fit into what is still free; AResultText holds the
    // warning when not. AAllowZeroAvailability does not change the outcome.
    static bool CheckArrLineWareRuleAvailability(const TArrangementLineData& AArrangementLine, QString& AResultText,
                                                 bool AAllowZeroAvailability);
    // Every line of the reservation whose ware has a rule; true when all fit or the
    // user may overbook.
    static bool CheckArrLinesWareAvailability(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                              bool AAllowZeroAvailability);
    // APcs more pieces exceed the ware's stock (its whole pieces; 0 or less: no limit).
    // The booked lines are read on AState (none: the read-only state), so that a
    // caller's lines not yet committed count.
    static bool WareIsOverBooked(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                 bool AIncludeTentativeInArrReports, int AWareNumber, int APcs, int AArrLineId,
                                 const QString& AHotelNumbersCSV, TDbState* AState = nullptr);
    // One more booking exceeds the ware's maximum number of bookings (read as above).
    static bool WareIsOverMaxNumberOfBookings(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                              bool AIncludeTentativeInArrReports, int AWareNumber, int AArrLineId,
                                              const QString& AHotelNumbersCSV, TDbState* AState = nullptr);
    // The warnings for a line of the ware written (or about to be) in AState with
    // APieces on ADate ("yyyyMMdd") from ATime to ADepartureTime (blank: the whole
    // day): its stock and its maximum number of bookings against the other lines of
    // the ware, the line AArrLineId left out; empty when the line fits. Tentative
    // bookings count with hsIncludeTentativeInArrReports; only the
    // lines of that hotel's reservations when it is above 0.
    static QString WareLimitWarnings(TDbState* AState, int AWareNumber, const QString& ADate, const QString& ATime,
                                     const QString& ADepartureTime, int APieces, int AArrLineId, int AHotelNumber);
    // Sends the failure texts of regenerated lines (joined by "\r\n") to the
    // subscribers of ntArrangementNotAvailable; nothing for an empty text.
    static void BroadcastNotAvailable(int AReferenceNumber, int AGuestNumber, const QString& AText);

    // The signed-in user's access to the overbooking right (a seam tests replace).
    static TServicePoint<std::function<TAccessLevel()>> OverbookingAccess;
};

} // namespace vendrix
