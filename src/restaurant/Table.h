#pragma once
// The data object of the restaurant tables overview (TTable): the day's rows, the
// seating test and filter, a table of a day removed, a table check-in undone and
// the repair of the table line series. List holds the tables (and chairs) of the
// day with their bookings, one row per booking; ListNotAllocated the day's table
// bookings without a table. Both are filled by the overview's load.

#include "data/sets/DataSet.h"
#include "types/ReservationStatus.h"

#include <QDate>
#include <QDateTime>

#include <functional>

namespace vendrix {

class TDbState;
class TKitchenNoteFX;

// The free-table search of the overview: the tables free from Start to End that
// seat Pax (0: any party).
struct TAvailableTableSearch {
    bool Active = false;
    QDateTime Start;
    QDateTime End;
    int Pax = 0;
};

class TTable {
public:
    TTable();

    TRowSet& List() { return FList; }
    TRowSet& ListNotAllocated() { return FListNotAllocated; }
    // hsTableAutoRefreshInterval, read at creation.
    int AutoRefreshInterval() const { return FAutoRefreshInterval; }
    bool IsGraphicTable() const { return true; }
    // Whether a List row, shown or hidden, has an active kitchen note
    // (ActiveKitchenNote 1); List keeps its filter.
    bool ActiveKitchenNotesExists();

    // Loads both lists for the business day of AFromDate: the tables of the types
    // in ATypeNumbers (every type when empty) of the hotels in AHotelNumberCSV
    // (-1: every hotel) with their bookings in the statuses, and the day's table
    // bookings without a table; Index numbers the rows from 1 and DoNotShow is
    // false. With seatings, the seating filter then hides the bookings outside
    // them. Errors of the reads reach the caller.
    // With an active search, List keeps only the tables the search finds
    // (FilterByAvailability), before the seating filter.
    void LoadData(const QString& AHotelNumberCSV, TReservationStatusSet AReservationStatusSet, const QDate& AFromDate,
                  bool AShowRoomNumber, bool AShowRoomName, const QString& ATypeNumbers, const QString& ASeatingCSV,
                  const TAvailableTableSearch& ASearch = {});
    // Keeps in List the tables (and chairs) that no loaded booking occupies within
    // the search's period (bounds strict) and whose TablePax, when set, seats the
    // party; each shows once, free. The other rows are hidden (DoNotShow).
    void FilterByAvailability(const TAvailableTableSearch& ASearch);
    // Sets Balance of every List row with a folio to the folio's balance, read
    // for all the folios together; AStep (when given) hears every row.
    void UpdateSaldo(const std::function<void()>& AStep = {});
    // Writes the latest kitchen statement of each in-house row's table and chair
    // (LastKitchenNote, LastKitchenStatement, LastKitchenTime), reading the
    // kitchen note query afresh; the current row stays.
    void LoadKitchenData(TKitchenNoteFX& AKitchenNote);

    // Whether the booking from AStartDateTime to AEndDateTime touches one of the
    // seatings of the comma list on the business day of ACurrentDate (both bounds
    // strict: a booking that ends as a seating starts does not). Tokens that are
    // no number and seatings not stored are skipped; an empty list gives false.
    static bool CurrentBookingIsWithinSeatingPeriods(const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                                     const QDateTime& ACurrentDate, const QString& ASeatingCSV);
    // Hides the rows of AFromDate outside the seatings (nothing for an empty
    // list): a table whose other row shows it loses the row (DoNotShow), a table
    // with that row alone shows free with its booking columns cleared; rows of
    // ListNotAllocated outside are hidden. Rows without both times stay.
    void FilterBySeatings(const QDate& AFromDate, const QString& ASeatingCSV);

    // The table note of the day (RoomBookingStatusYield.TableBookingNote) of the
    // hotel, or of any hotel for a negative number; "" when there is none.
    static QString GetTableNote(const QDate& ADate, int AHotelNumber);
    // Writes the day's note of the hotel in its own unit of work; a failure rolls
    // the unit back and reaches the caller.
    static void SetTableNote(const QDate& ADate, int AHotelNumber, const QString& AValue);

    // Removes the table (or chair) of the day with its combined-hall links on the
    // caller's state, which the caller commits.
    void DeleteTable(TDbState* AXState, int ATableNumber, int AChairNumber, const QDate& ADate);
    // Undoes a table check-in on the caller's state: false, changing nothing, when
    // the folio has lines. Otherwise the line takes the hotel's default status,
    // the folio's table link goes, and a reservation of tables only takes the
    // default status too. ATableNumber receives the line's table (0 when none).
    bool UndoCheckin(int ALineNumberId, int AFolioNumber, int AReferenceNumber, TDbState* AXState, int& ATableNumber);
    // Raises the table line series (idtRoomline) above the highest booking linked
    // to a folio when it lies below it, on the state.
    static void CheckAndFixIdentityProblem(TDbState* AXState);

    // The booking columns a free table shows empty.
    static const QStringList& BookingColumns();

private:
    TRowSet FList;
    TRowSet FListNotAllocated;
    int FAutoRefreshInterval = 0;
};

} // namespace vendrix
