/*
 * Runs the procedure AllotmentCurrentCount and walks its rows. SelectAllRoomTypes writes the call
 * and its parameters; the two Open methods close, select and open again, so each of them replaces
 * the rows held before. Find and AllotmentCount both move the cursor of this one row set.
 */
#include "rooms/allotments/AllotmentCurrentCount.h"

namespace vendrix {

TAllotmentCurrentCount::TAllotmentCurrentCount(TDbState* AState)
    : TExtQuery(AState, QStringLiteral("TAllotmentCurrentCount"))
{
}

void TAllotmentCurrentCount::SelectAllRoomTypes(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate,
                                                int ARoomTypeNumber, bool AGroupByDate, const QString& AHotelNumberStr)
{
    ClearSQL(false);
    SetSelectMode({smCustom});
    SelectSQL().Add(QStringLiteral("EXEC AllotmentCurrentCount :AllotmentNumber, :StartDate, :EndDate,"
                                   " :SpecificRoomTypeNumber, :OverBookCheck, :GroupByDate, :HotelNumberStr"));
    Params().Clear();
    Params().Set(QStringLiteral("AllotmentNumber"), AAllotmentNumber);
    Params().Set(QStringLiteral("StartDate"), AStartDate.startOfDay());
    Params().Set(QStringLiteral("EndDate"), AEndDate.startOfDay());
    // The procedure gets -1 for every room type, so 0 and -5 are both sent as -1, while 7 stays 7.
    Params().Set(QStringLiteral("SpecificRoomTypeNumber"), ARoomTypeNumber < 1 ? -1 : ARoomTypeNumber);
    Params().Set(QStringLiteral("OverBookCheck"), 0);
    Params().Set(QStringLiteral("GroupByDate"), AGroupByDate);
    Params().Set(QStringLiteral("HotelNumberStr"), AHotelNumberStr);
    CreateSQL();
}

void TAllotmentCurrentCount::OpenAllRoomTypes(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate,
                                              int AHotelNumber, bool AGroupByDate)
{
    Close();
    SelectAllRoomTypes(AAllotmentNumber, AStartDate, AEndDate, -1, AGroupByDate, QString::number(AHotelNumber));
    Open();
}

void TAllotmentCurrentCount::OpenWithRoomType(int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate,
                                              int ARoomTypeNumber)
{
    Close();
    SelectAllRoomTypes(AAllotmentNumber, AStartDate, AEndDate, ARoomTypeNumber, false, QString());
    Open();
}

bool TAllotmentCurrentCount::Find(int ARoomTypeNumber, const QDate& ADateStamp)
{
    if (!Active())
        return false;
    // On a hit the cursor stays on the matching row, so the caller can read its CurrentCount; on a
    // miss it ends at Eof. The time part of DateStamp is dropped before comparing.
    for (First(); !Eof(); Next())
        if (GetAsInteger(QStringLiteral("RoomTypeNumber")) == ARoomTypeNumber
            && GetAsDateTime(QStringLiteral("DateStamp")).date() == ADateStamp)
            return true;
    return false;
}

int TAllotmentCurrentCount::AllotmentCount(int AAllotmentNumber, int AHotelNumber, const QDate& ADate,
                                           const QDate& AEndDate)
{
    // Reopens this instance, so the rows of an earlier selection are gone afterwards. With 3 rooms
    // in one row and 5 in another the loop below gives 8.
    OpenAllRoomTypes(AAllotmentNumber, ADate, AEndDate.isValid() ? AEndDate : ADate, AHotelNumber, false);
    qint64 sum = 0;
    for (First(); !Eof(); Next())
        sum += GetAsInteger(QStringLiteral("CurrentCount"));
    return static_cast<int>(sum);
}

} // namespace vendrix
