#pragma once
// The parameters of every availability read, the key by which sold figures are
// folded, and the retry of a call that meets rows locked by others.

#include "types/ReportOwnerReservation.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace vendrix {

enum TRoomBookingStatusFilter { rbsfNone, rbsfRoomType, rbsfProduct };

struct TRoomBookingStatusParams {
    QDateTime StartDate;
    QDateTime EndDate;
    int HotelNumber = -1;
    QString HotelNumberStr;
    TReportOwnerReservation SoldRoomType = rorIncluded;
    QString RoomTypeNumberStr;
    QString ProductNumberStr;
    bool IncludeOccupiedInOFS = false;
    bool IncludeAllotment = false;
    bool DoOpen = true;
    bool CalculateOccupied = true;
    bool IncludeSegments = false;
    bool IncludePointOfSale = false;

    void Clear() { *this = TRoomBookingStatusParams(); }
    // The hotels of a call: HotelNumberStr, else HotelNumber when 0 or more, else
    // all (empty).
    QString HotelText() const;
    // The period's first and last date ("yyyyMMdd"), in order.
    QString FirstDate() const;
    QString LastDate() const;
};

// Runs the attempt up to five times while it fails with a lock time-out, waiting
// between attempts; any other failure, and the fifth, is raised.
void RunWithLockRetry(const std::function<void()>& AAttempt);
// The wait between attempts, 1000 ms; tests shorten it.
void SetLockRetryWait(int AMilliseconds);

} // namespace vendrix
