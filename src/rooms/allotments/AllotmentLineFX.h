#pragma once
// The allotment lines (table AllotmentLines): the rooms one allotment holds of one
// room type on one date ('yyyymmdd'), InitialCount + TotalChange; what is held
// and not booked (GetCurrentCount, procedures/AllotmentBookedRooms.h) is free. A
// date of the statements that is not valid sets no bound.

#include "schema/fx/BaseAllotmentLinesFX.h"

#include <QDate>
#include <QString>

namespace vendrix {

class TAllotmentLineFX : public TBaseAllotmentLinesFX {
public:
    explicit TAllotmentLineFX(TDbState* AState = nullptr,
                              const QString& AClassName = QStringLiteral("TAllotmentLineFX"));

    // Locates the line of the room type and date in the open rows.
    virtual bool Find(int ARoomTypeNumber, const QDate& ADate);

    void SelectRoomtype(int AAllotmentNumber, int ARoomtypeNumber, const QDate& AStartDate, const QDate& AEndDate);
    // Every line of the allotment when it is linked to the hotel customer; none
    // dated before ASystemDate.
    void SelectWithAllotmentNumber(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& ASystemDate,
                                   const QDate& AStartDate, const QDate& AEndDate);
    void SelectWithAllotmentNumber(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& AStartDate,
                                   const QDate& AEndDate);
    // The held rooms per date (column count) of the allotments linked to the
    // hotel customers of the list (empty: all), of the listed room types.
    void SelectWithHotelNumberStr(const QString& AHotelNumberStr, const QDate& AStartDate, const QDate& AEndDate,
                                  const QString& ARoomTypeNumberStr);
    void SelectForGroupCancel(int AAllotmentNumber);
    // The lines before the start or after the end that still have free rooms.
    void SelectOutsidePeriod(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate);
    // Sets those lines to hold exactly their booked rooms (run with ExecSQL).
    void UpdateOutsidePeriod(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate);
    // Deletes the allotment's lines of the hotel's room types (run with ExecSQL).
    void DeleteLinesForHotel(int AAllotmentNumber, int AHotelNumber);

    int GetInitialCount(int AAllotmentNumber, int ARoomTypeNumber, const QDate& AStartDate, const QDate& AEndDate);
    // Never counts lines before the hotel system date.
    int GetInitialCountForAllRoomtypes(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& AStartDate,
                                       const QDate& AEndDate);
    static int InitialCountForRoomtype(int AAllotmentNumber, int ARoomTypeNumber, const QDate& AStartDate,
                                       const QDate& AEndDate);
    static int InitialCountForAllRoomtypes(int AAllotmentNumber, int AHotelCustomerNumber, const QDate& AStartDate,
                                           const QDate& AEndDate);
    static bool ExistsAvailabilityOutsidePeriod(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate);
    static void ReleaseAllotmentOutsidePeriod(TDbState* AState, int AAllotmentNumber, const QDate& AStartDate,
                                              const QDate& AEndDate);
    static void DeleteAllotmentLinesForHotel(TDbState* AState, int AAllotmentNumber, int AHotelNumber);

private:
    void AddPeriod(const QString& AColumn, const QDate& AStartDate, const QDate& AEndDate);
    int SumHeld();
};

} // namespace vendrix
