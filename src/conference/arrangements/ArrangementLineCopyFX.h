#pragma once
// Single lines copied and changes carried, and small questions about a
// booking's lines, for the booking modules and the key-card makers:
//
// - CopyArrangementLineToDate: an extra (no packet item) copied to another day
//   with its person and departments, as a free extra (no room or hall link); a
//   packet line, or the line's own day, copies nothing.
// - UpdateArrangementTimes: the lines served in a hall line start at its new
//   start and keep their length; a line without a start or an end keeps its times.
// - UpdateArrLineMultiReservations: the twins of a line on the listed
//   sub-reservations of a main course take the line's time, end, ware, ware text,
//   hall and place; a twin that changed gets IsUserModified when its time, end,
//   ware or text changed, and a follow-up that lists each change. Source and
//   twins are read on the caller's state.
// - CanDeleteArrangementLine: false when a table booking the line is served in
//   has a posted line on its folio.
// - The first arrival and the last departure of a reservation, a person's lines
//   of a period as text, and the person's key-card add-ons (";3;7;").
//
// Writers run on the state given, inside the caller's unit of work.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;
struct TArrangementMultiRes;

class TArrangementLineCopyFX {
public:
    static void CopyArrangementLineToDate(TDbState* AState, int AArrangementLineNumber, const QDate& ANewDate);
    static void UpdateArrangementTimes(TDbState* AState, int AHallLineID, const QDateTime& AArrivalTime,
                                       const QDateTime& ADepartureTime);
    static void UpdateArrLineMultiReservations(const TArrangementMultiRes& AParams);
    static bool CanDeleteArrangementLine(TDbState* AState, int AArrangementLineNumber);
    // Invalid when the reservation has no row.
    static QDateTime GetMinArrangementDate(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static QDateTime GetMaxArrangementDate(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // "time ware text" of each line of the start's date, by time, one a line; the
    // end is not used.
    static QString GetArrangementLineText(int AReferenceNumber, int AGuestNumber, const QDateTime& AStartDatetime,
                                          const QDateTime& AEndDatetime);
    // ";" and each add-on followed by ";"; empty without add-ons.
    static QString GetArrangementAddOnsForKeyCard(int AReferenceNumber, int AGuestNumber);
};

} // namespace vendrix
