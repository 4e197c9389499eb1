#pragma once
// The statements of the hall manager (THallMX): new hall lines and their relation
// to arrangement lines, a hall's opening hours, the per-hall lists, the charge
// departments and the table bookings of a reservation. Writes run on the state
// given and join its unit of work.

#include "types/HallTypeResourceType.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

namespace vendrix {

class TDbState;

class THallManagerFX {
public:
    struct TNewHallLine {
        int Line = 0;
        int ReferenceNumber = 0;
        int GuestNumber = 0;
        int BookedType = 0;
        int Hall = 0; // NULL when 0
        QDateTime Arrival;
        QDateTime Departure;
        int ScreenLine = 0;
        bool Plenum = false;
        int ProductNumber = 0; // NULL when 0
        int PackageNumber = 0; // NULL when 0
    };
    static void InsertHallLine(TDbState* AXState, const TNewHallLine& ALine);
    static bool ExistsArrangementLineHallRelation(TDbState* AXState, int AArrangementLineNumber, int AHallLineNumber);
    static void AddArrangementLineHallRelation(TDbState* AXState, int AArrangementLineNumber, int AHallLineNumber);
    static void SetArrangementLineHallLine(TDbState* AXState, int AArrangementLineNumber, int AHallLineNumber);
    // The packet of the product's arrival price packet on the day; 0 when none.
    static int GetArrivalPacket(int AProductNumber, const QDate& ADate);

    // The hall's own opening and closing times; false unless it has both.
    static bool GetHallOpeningTimes(int AHallNumber, QTime& AOpening, QTime& AClosing);
    static QString GetHallTypeCode(int AHallNumberID);
    static int GetHallTypeNumberOfCode(TDbState* AState, const QString& AHallType);

    // The screen numbers of the halls a booking on the hall occupies, quoted and
    // comma-separated; a hall that no longer exists leaves its comma.
    static QString GetCollectedHalls(int AHallNumber);
    static void SaveCollectedHalls(TDbState* AXState, bool ARozudeEnabled, int AHallNumber, int AHotelNumber,
                                   const QString& ACollectedHallsString);
    static void SaveSubTypes(TDbState* AXState, int AHallNumber, const QString& ASubTypeString);
    static QString GetOnlineBookTypes(int AHallNumber);
    static void SaveOnlineBookTypes(TDbState* AXState, int AHallNumber, const QString& AOnlineBookTypeString);

    static bool HasLineWithoutChargeDepartment(int AReferenceNumber);
    static bool HasChargeDepartmentOfOtherHotel(int AReferenceNumber);
    static void RemoveHallLinesChargeDepartment(TDbState* AXState, int AReferenceNumber);

    // The lines with a hall of the course's attendee reservations (ACourse) or of
    // the reservation itself, and their halls, each once.
    static void GetLinesWithHalls(int AReferenceNumber, bool ACourse, QList<int>& ALines, QList<int>& AHalls);
    static bool ReservationHasHalls(int AReferenceNumber);
    static int TableBookingCount(int AReferenceNumber);
    // The table bookings of the reservation (of the guest when above 0) arriving
    // on or after the day (any day when invalid) whose status is below in house.
    static QList<int> OpenTableBookings(int AReferenceNumber, int AGuestNumber, const QDate& AFromDay);
    static bool TableExistsAfterDate(int AReferenceNumber, int AGuestNumber, const QDate& ADate);
    static bool AnyTableOfKinds(int AReferenceNumber, THallTypeResourceTypeSet AKinds);
};

} // namespace vendrix
