#pragma once
// The restaurant's answer to the till's table questions (ITableBookings): the
// day's tables and booking lines, the table folios, the check-in and the walk-in
// guest's booking, and the close of a table booking at check-out.

#include "folio/controller/TableBookings.h"

namespace vendrix {

class TRestaurantTableBookings : public ITableBookings {
public:
    int Count(int AReferenceNumber, int AGuestNumber, TReservationStatusSet AStatuses) override;
    void CloseFolioBooking(TDbState* AState, int AReferenceNumber, int ARestReservationNumber) override;
    QList<TTableChair> TablesOfDate(const QDate& ADate, int AHotelNumber) override;
    QList<TTableBookingLine> DayLines(const QDate& ADate, TReservationStatusSet AStatuses) override;
    int LineFolio(int ALineNumber) override;
    bool CheckInTable(TDbState* AState, int& AReferenceNumber, int ALineNumber, const QDateTime& AStart,
                      const QDateTime& AEnd) override;
    // A refused check-in reaches the request's handler as a message (code 2) with
    // its reason.
    bool CreateReservationAndCheckIn(TNewTableReservation& ARequest) override;
    int LineAdults(int ALineNumber) override;
    bool SetLineAdults(TDbState* AState, int ALineNumber, int AAdults) override;
    bool IsOnlyTableBooking(int AReferenceNumber) override;
    int TableHotel(int ATableNumber) override;
    QString ScreenTableNumber(int ATableNumber) override;
};

} // namespace vendrix
