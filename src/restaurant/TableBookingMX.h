#pragma once
// The table booking manager: books a restaurant table for a walk-in guest and
// checks the booking in, in one unit of work (a new reservation with its head
// row, a guest address, a table line flagged as table booking, its table folio
// and two reservation log entries). It only books and checks in; it opens no
// folio.
//
// Refusals are codes, never exceptions: 1 a hall that blocks all tables is booked
// in the period (a handler of OnStatusCodeChange goes on by setting 0), 2 the
// table is not available in the period, 3 the check-in was refused; StatusText
// says why for 2 and 3. Each is raised after the unit of work has ended, so a
// handler may ask or inform the user. A refused booking writes nothing.

#include <QDateTime>
#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

class TTableBookingMX {
public:
    static constexpr const char* kClassName = "TTableBookingMX";

    int StatusCode() const { return FStatusCode; }
    // Fires OnStatusCodeChange for any value but 0.
    void SetStatusCode(int AValue);
    const QString& StatusText() const { return FStatusText; }
    std::function<void(TTableBookingMX& ASender)> OnStatusCodeChange;
    // The time of day a walk-in booking starts at; the clock's when unset.
    std::function<QTime()> CurrentTime;

    // With ANewRes a new reservation for the table (its type ATableTypeNumber, the
    // table's own when 0) from now for hsDefaultTablebookingMinutes (two hours
    // when below 1); a time before the day start books the next calendar day.
    // ARefNumber and ATableLineId receive its numbers. Without ANewRes they name
    // the booking to check in. Unless AAlreadyCheckedIn the line is checked in.
    // ADoOpenFolio has no effect. False when refused (StatusCode 1, 2 or 3); an
    // error rolls everything back and raises.
    bool CreateReservationAndCheckin(bool ANewRes, int& ARefNumber, int& ATableLineId, int& ATableNumber,
                                     int& ATableTypeNumber, int& AChairNumber, bool AAlreadyCheckedIn,
                                     bool ADoOpenFolio, int AHotelNumber);

    // Checks the table line in on the caller's state: the line goes in house, a
    // reservation of table bookings only goes in house with it, and the line gets
    // its table folio (linked in FolioRestResTableChairsXTab) when it has none.
    // False, with the reason, for a reservation that is not there or has left.
    static bool CheckInTable(TDbState* AState, int& AReferenceNumber, int ALineNumber, QString& AReason);
    // Whether the table is free from AStart to AEnd for the line (which does not
    // block itself) in the hotel (-1: any), read on the shared state: a caller
    // that holds the table's row in its unit sees every other booking committed.
    static bool TableFree(int ATable, int ALine, const QDateTime& AStart, const QDateTime& AEnd, int AHotel);

private:
    bool Refuse(int ACode, const QString& AText);

    int FStatusCode = 0;
    QString FStatusText;
};

} // namespace vendrix
