#pragma once
// The statements of the table booking manager and the till's view of the day's
// tables: what a booking checks and reads on its own unit of work (which the
// shared read state would not see), the lock that keeps two tills from booking
// one table, and the table rows and booking lines of a day. Numbers and days are
// bound.

#include "folio/controller/TableBookings.h"

#include <QDateTime>
#include <optional>

namespace vendrix {

class TDbState;

// A table booking line's days ("yyyyMMdd") and times ("HH:mm") as stored.
struct TTableLinePeriod {
    int ReferenceNumber = 0;
    QString ArrivalDate;
    QString ArrivalTime;
    QString DepartureDate;
    QString DepartureTime;
};

// A number with its status: a table line of a reservation, or a reservation row
// (by guest number).
struct TNumberStatus {
    int Number = 0;
    int Status = 0;
};

// A table booking line as the check-in reads it.
struct TTableLineRow {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int TableNumber = 0;
    int ChairNumber = 0;
    int TableStatus = 0;
    int BookedType = 0;
    int Adults = 0;
};

// What the table and chair dialog enters for a table of a day.
struct TTableChairValues {
    int Number = 0;
    int ChairNumber = 0;
    int TypeNumber = 0;
    QString Name;
    int Color = 0;
    int Pax = 0;
    int HotelNumber = -1; // none when below 0
};

class TTableBookingFX {
public:
    static constexpr const char* kClassName = "TTableBookingFX";

    // Holds the table's row until the unit of work ends, so that a second till
    // booking the same table waits for this one and then sees its line.
    static void LockTable(TDbState* AState, int ATableNumber);
    // The line on the state; none when there is no such line.
    static std::optional<TTableLineRow> Line(TDbState* AState, int ALineNumber);
    // The head's (guest 0) status on the state; -1 when there is no head.
    static int HeadStatus(TDbState* AState, int AReferenceNumber);
    // The reservation has no room line and no hall line but table bookings.
    static bool BooksTablesOnly(TDbState* AState, int AReferenceNumber);
    // The reservation's guest address (guest 0, type guest) on the state; 0 when none.
    static int GuestAddress(TDbState* AState, int AReferenceNumber);

    // The tables and chairs of the day (TableDate), not deleted; AHotelNumber -1:
    // every hotel, else that hotel's and those of no hotel.
    static QList<TTableChair> TablesOfDate(const QDate& ADate, int AHotelNumber);
    // The table booking lines of the business day in the statuses, with the folio
    // of each when one is linked.
    static QList<TTableBookingLine> DayLines(const QDate& ADate, TReservationStatusSet AStatuses);
    static int LineAdults(int ALineNumber);
    static bool SetLineAdults(TDbState* AState, int ALineNumber, int AAdults);
    static int TableHotel(int ATableNumber);
    // The reservation's lines of the booking (a bowling lane: every bowling line)
    // that are in house go out of house, on the state.
    static void CloseLines(TDbState* AState, int AReferenceNumber, int ALineNumber);
    // Open table lines (below out of house) and open folios of the reservation, on the state.
    static int OpenTableLines(TDbState* AState, int AReferenceNumber);
    static int OpenFolios(TDbState* AState, int AReferenceNumber);

    // --- The tables overview's tables and chairs of a day
    // The id of the table (or chair) with the shown number and chair on the day,
    // of the hotel when AHotelNumber is 0 or more; 0 when none. On the state.
    static int TableIdOfDay(TDbState* AState, const QDate& ADay, int ANumber, int AChairNumber, int AHotelNumber);
    // A table's own values; nullopt when the id is none.
    static std::optional<TTableChairValues> TableValues(int ATableId);
    // Writes a new table row of the day with the id (Istable 1), or changes the
    // name, colour, type, hotel (kept when below 0) and pax of one.
    static void InsertTable(TDbState* AState, int ATableId, const QDate& ADay, const TTableChairValues& AValues);
    static void UpdateTable(TDbState* AState, int ATableId, const TTableChairValues& AValues);
    // The tables the table collects (its combined-hall rows), itself included.
    static QList<int> Collected(TDbState* AState, int ATableId);
    // A combined-hall row of the table, on the state (the unit's own removals count).
    static void AddLink(TDbState* AState, int ATableId, int ACollectsTableId);

    // --- The tables overview's writes
    // The table (or chair) of the day exists, on the state.
    static bool TableOfDay(TDbState* AState, int ATableNumber, int AChairNumber, const QDate& ADay);
    // The combined-hall rows of other halls that collect the table.
    static void RemoveCollectedBy(TDbState* AState, int ATableNumber);
    static void DeleteTableRow(TDbState* AState, int ATableNumber);
    // The folio's lines, on the state.
    static int FolioLines(TDbState* AState, int AFolioNumber);
    // The highest booking linked to a folio; 0 when none.
    static int HighestLinkedBooking(TDbState* AState);

    // --- Moves and status changes of the overview
    static std::optional<TTableLinePeriod> LinePeriod(TDbState* AState, int ALineNumber);
    // The reservation's table lines by line number, and its rows by guest number.
    static QList<TNumberStatus> TableLineStatuses(TDbState* AState, int AReferenceNumber);
    static QList<TNumberStatus> GuestStatuses(TDbState* AState, int AReferenceNumber);
    // The status of a restaurant reservation (a booking without reservation rows).
    static void SetRestaurantReservationStatus(TDbState* AState, int ANumber, int AStatus);
};

} // namespace vendrix
