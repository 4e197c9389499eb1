#pragma once
// The restaurant's table bookings as a check-out sees them: how many table lines
// a reservation guest has in given statuses, and the close of a restaurant
// folio's table booking. The halls and tables area installs them over its booking
// lines; until then no reservation has a table booking, so a guest's check-out is
// never held up by one and a table folio closes no booking. The till's table entry
// reads the day's tables, chairs and booking lines here and checks them in; the
// stand-in has no tables, so every table is "not created" and nothing is checked in.

#include "core/ServicePoint.h"
#include "types/ReservationStatus.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

// A table and one of its chairs on a day (chair 0: the table as a whole).
struct TTableChair {
    int Number = 0;
    int ChairNumber = 0;
    // The table's own key (ConferenceRoomNumber) and type.
    int ConferenceRoomNumber = 0;
    int TableType = 0;
    int HotelNumber = 0;
};

// A table booking line of a day.
struct TTableBookingLine {
    int ConferenceRoomNumber = 0;
    int ChairNumber = 0;
    int FolioNumber = 0;
    int ReferenceNumber = 0;
    int LineNumber = 0;
    int GuestNumber = 0;
};

// A walk-in guest's reservation for a table, made and checked in at once.
struct TNewTableReservation {
    int ConferenceRoomNumber = 0;
    int TableType = 0;
    int ChairNumber = 0;
    int HotelNumber = 0;
    // A question or message of the booking while it is made (TTableBookingMX's
    // OnStatusCodeChange): code 1 asks, and 0 set by the answer goes on; 2 informs.
    std::function<void(int& AStatusCode, const QString& AStatusText)> OnStatusCodeChange;
    // The booking's answer.
    int ReferenceNumber = 0;
    int LineNumber = 0;
};

class ITableBookings {
public:
    virtual ~ITableBookings() = default;
    // The table booking lines of the reservation guest whose status is in AStatuses.
    virtual int Count(int AReferenceNumber, int AGuestNumber, TReservationStatusSet AStatuses) = 0;
    // On the caller's state, inside its transaction: the lines of the restaurant
    // booking ARestReservationNumber in house or later go out of house (a bowling
    // lane takes every bowling line of the reservation with it), and when no line
    // and no folio of the reservation is left open and it books tables only, its
    // head in house goes out of house too.
    virtual void CloseFolioBooking(TDbState* AState, int AReferenceNumber, int ARestReservationNumber) = 0;

    // ---- Tables, chairs and check-in for the till's table entry ----
    // The tables of the day with their chairs; AHotelNumber -1: every hotel.
    virtual QList<TTableChair> TablesOfDate(const QDate& /*ADate*/, int /*AHotelNumber*/) { return {}; }
    // The day's table booking lines in the statuses.
    virtual QList<TTableBookingLine> DayLines(const QDate& /*ADate*/, TReservationStatusSet /*AStatuses*/)
    {
        return {};
    }
    // The folio linked to a booking line (TFolioRestTableChairXtabFX); 0 when none.
    virtual int LineFolio(int /*ALineNumber*/) { return 0; }
    // On the caller's state: checks the line in (TReservationMX::CheckInTable);
    // AReferenceNumber may come back as another reservation. Invalid times: none.
    virtual bool CheckInTable(TDbState* /*AState*/, int& /*AReferenceNumber*/, int /*ALineNumber*/,
                              const QDateTime& /*AStart*/, const QDateTime& /*AEnd*/)
    {
        return false;
    }
    // A new reservation for the table, checked in, in a unit of work of its own that
    // is committed (or rolled back) before this returns (TTableBookingMX).
    virtual bool CreateReservationAndCheckIn(TNewTableReservation& /*ARequest*/) { return false; }
    // The booking line's adults, and on the caller's state their new count.
    virtual int LineAdults(int /*ALineNumber*/) { return -1; }
    virtual bool SetLineAdults(TDbState* /*AState*/, int /*ALineNumber*/, int /*AAdults*/) { return false; }
    // The reservation books tables only.
    virtual bool IsOnlyTableBooking(int /*AReferenceNumber*/) { return false; }
    // The hotel of a table (ConferenceRooms), and its number as the screens show it.
    virtual int TableHotel(int /*ATableNumber*/) { return 0; }
    virtual QString ScreenTableNumber(int ATableNumber) { return QString::number(ATableNumber); }
};

class TNoTableBookings : public ITableBookings {
public:
    static constexpr const char* kServiceName = "folio/controller: table bookings";
    static constexpr const char* kServiceOwner = "restaurant";
    int Count(int, int, TReservationStatusSet) override { return 0; }
    void CloseFolioBooking(TDbState*, int, int) override {}
};

using TTableBookings = TServiceInterface<ITableBookings, TNoTableBookings>;

} // namespace vendrix
