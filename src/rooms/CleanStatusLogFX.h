#pragma once
// The clean-status log (table CleanStatusLog): one row per change of a room's
// clean status, with the user and the moment, and the report of how long each
// cleaning took. A cleaning starts with an "Ongoing" row and ends with the room's
// next row of a state other than "Used", "Ongoing" or no status; a cleaning that
// has no such end is not reported.

#include "rooms/RoomTL.h"
#include "schema/fx/BaseCleanStatusLogFX.h"

namespace vendrix {

enum TSortByType { sbtUser = 0, sbtRoom = 1 };

class TCleanStatusLogFX : public TBaseCleanStatusLogFX {
public:
    explicit TCleanStatusLogFX(TDbState* AState = nullptr);

    static bool AddCleanStatusLog(TDbState* AState, const QDateTime& ADateStamp, int AUserIdNumber, int ARoomNumber,
                                  TCleaningStatus ACleanStatus);
    static bool DeleteLogsForRoom(TDbState* AState, int ARoomNumber);

    // The cleanings that started from the from-date's midnight to the end date's
    // last millisecond, of the listed hotels, users and rooms (every one for an
    // empty list): StartCleaning, EndCleaning, Duration (minutes),
    // FK_UserIdNumber, FK_RoomNumber, CleanStatus, UserIDCode, Number.
    void SelectForReport(const QString& AHotelNumberCSV, const QString& AUserIdCSV, const QString& ARoomNumberCSV,
                         const QDate& AFromDate, const QDate& AEndDate, TSortByType ASortByType);
};

} // namespace vendrix
