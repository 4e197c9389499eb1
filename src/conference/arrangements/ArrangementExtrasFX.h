#pragma once
// The extras a booking gets on their own (ArrangementExtrasFX.cpp): one line of a
// ware, one a day over a period, the wares a product's recurrence rules attach to a
// stay, and a ware's line tied to a hall line. Each writes, in the caller's unit of
// work, the line, its person link and its links to the ware's service departments;
// none gets a packet item or a room link. Times are written "HH:mm".

#include "conference/arrangements/ArrangementTL.h"

#include <QDateTime>

namespace vendrix {

class TArrangementExtras {
public:
    // AEXPKDepartment below 1: the hotel's first auto-charge department (-1 none).
    static void CreateArrangementExtra(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AHotelNumber,
                                       int APieces, int AWareNumber, const QString& AWareText, const QString& ANote,
                                       const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                       const TCurrency& APrice, int AEXPKDepartment);
    // One a day from the start's day to the end's, at the start's time; nothing
    // unless the end is later than the start.
    static void CreateArrangementExtrasForPeriod(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                 int AHotelNumber, int APieces, int AWareNumber,
                                                 const QString& AWareText, const QString& ANote,
                                                 const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                                 const TCurrency& APrice);
    // The lines of the product's rules in the stay (procedure
    // RecurringPatternProductWare); the sum of their prices. Refused before any line
    // is written when a line's ware would have no auto-charge department. With
    // ASkipExisting an occurrence the person already has a line of the ware for (on
    // its Date and Time) is neither written nor summed.
    static TCurrency AddArrangementExtrasForProductByRule(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                          int AProductNumber, const QDateTime& AArrivalDatetime,
                                                          const QDateTime& ADepartureDatetime,
                                                          bool ASkipExisting = false);
    // A line of the ware at its list price, on hall AHallNumber (a staff member's
    // hall as FK_HallNumber), following hall line AHallLineNumber when asked.
    static void CreateNewArrangementLine(TDbState* AXState, const QDateTime& AStartDateTime,
                                         const QDateTime& AEndDateTime, int APieces, int AHallNumber, int AWareNumber,
                                         int AReferenceNumber, int AGuestNumber, int APK_DepartmentNumber,
                                         int AHallLineNumber, bool ASyncronizeHallandArrangementTimes);
};

} // namespace vendrix
