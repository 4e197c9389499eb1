#pragma once
// The rooms booked against an allotment per room type and date, the rows of the
// procedure AllotmentCurrentCount (RoomTypeNumber, DateStamp, CurrentCount; a
// date without bookings has no row). On the instance's own state, the default
// read-only one unless another is given.

#include "data/sets/ExtQuery.h"

#include <QDate>

namespace vendrix {

class TAllotmentCurrentCount : public TExtQuery {
public:
    explicit TAllotmentCurrentCount(TDbState* AState = nullptr);

    // A room type below 1 asks for every room type.
    void SelectAllRoomTypes(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate, int ARoomTypeNumber,
                            bool AGroupByDate, const QString& AHotelNumberStr);
    void OpenAllRoomTypes(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber,
                          bool AGroupByDate);
    void OpenWithRoomType(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate, int ARoomTypeNumber);
    // False when not open or the pair has no row.
    bool Find(int ARoomTypeNumber, const QDate& ADateStamp);
    // The booked rooms of every room type of the hotel in the period; an invalid
    // end date counts the one day ADate.
    int AllotmentCount(int AAllotmentNumber, int AHotelNumber, const QDate& ADate, const QDate& AEndDate);
};

} // namespace vendrix
