#pragma once
// The day rows of each hotel (RoomBookingStatusYield): the day's colour, the
// yield filters that apply, the closed flag and the sales, activity and
// table-booking notes. Days are compared as dates on both engines: a day is the
// span from its midnight to the next.

#include "rooms/availability/RoomBookingStatusTL.h"
#include "schema/fx/BaseRoomBookingStatusYieldFX.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariantList>

namespace vendrix {

// A list of chosen days, each once.
class TSelectedDateClient {
public:
    // Appends the day unless it is listed already.
    void Add(const QDateTime& ASelectedDate, bool ASelected);
    // The day of ADateTime is listed.
    bool AlreadyAdded(const QDateTime& ADateTime) const;
    const QList<std::pair<QDate, bool>>& Rows() const { return FRows; }

private:
    QList<std::pair<QDate, bool>> FRows;
};

class TRoomBookingStatusYieldFX : public TBaseRoomBookingStatusYieldFX {
public:
    explicit TRoomBookingStatusYieldFX(TDbState* AState = nullptr);

    // Opens AQuery on the hotel's rows of the period (all hotels for a negative
    // number; one day when AEnd is invalid; every day when both are), by day.
    static void OpenBetweenDates(TBaseQuery& AQuery, const QDate& AStart, const QDate& AEnd, int AHotelNumber);
    // The same for an availability request: the hotel of HotelNumberStr when
    // it is given (-1, all hotels, when it is no number), else HotelNumber.
    static void OpenBetweenDates(TBaseQuery& AQuery, const TRoomBookingStatusParams& AParams);
    // Opens AQuery on one row per day of the period, also for days without a
    // row: the day (IndividualDate), the row's columns in the order of
    // kYieldColorColumns (null without a row) and the colour of its yield
    // filter (FilterColorID).
    static void OpenBetweenDatesWithYieldColor(TBaseQuery& AQuery, const QDate& AStart, const QDate& AEnd,
                                               int AHotelNumber);
    // The statements of the two, set on AQuery without opening it; that of
    // the second reads the stored rows, which its open spreads over the days.
    static void SelectBetweenDates(TBaseQuery& AQuery, const QDate& AStart, const QDate& AEnd, int AHotelNumber);
    static void SelectBetweenDatesWithYieldColor(TBaseQuery& AQuery, const QDate& AStart, const QDate& AEnd,
                                                 int AHotelNumber);
    enum TYieldColorColumn {
        ycIndividualDate,
        ycActivityNote,
        ycDateStamp,
        ycDayColor,
        ycHotelNumber,
        ycIsClosed,
        ycOnlineYieldFilter,
        ycOnlineYieldFilterHall,
        ycSalesNote,
        ycTableBookingNote,
        ycYieldFilter,
        ycFilterColorID
    };
    // The hotel's days of the period that have a colour.
    static int GetNumberOfManualColors(int AHotelNumber, const QDate& AStart, const QDate& AEnd);
    static void SelectNumberOfManualColors(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart,
                                           const QDate& AEnd);
    // The statement that clears the sales note (ASalesNote) or the activity note
    // of the hotel's days of the period.
    static void SelectClearNote(TBaseQuery& AQuery, bool ASalesNote, int AHotelNumber, const QDate& AStart,
                                const QDate& AEnd);
    // Closes (AValue) or opens the days from AStart to AEnd for sale, rows made
    // for days without one, in one unit of work; nothing where the column is
    // missing. Raises the database's error after the roll-back.
    static void ApplyIsClosed(const QDate& AStart, const QDate& AEnd, bool AValue, int AHotelNumber);
    // Writes the values to the hotel's days from AStart to AEnd (at least
    // AStart), rows made for days without one: "DayColor" (an integer below 0
    // reads as 0), "SalesNote", "ActivityNote"; other columns are not written
    // here. A null note clears that note over the period in one statement. A
    // name that is not a column of the table refuses the whole call before any
    // statement runs. False when refused or when the writing failed.
    static bool UpdateValues(int AHotelNumber, const QDate& AStart, const QDate& AEnd, const QStringList& AFieldNames,
                             const QVariantList& AValues);

    // On the open query: moves to the row of that day (and hotel, when 0 or
    // more); false when there is none or the query is closed.
    bool FindDate(const QDate& ADate, int AHotelNumber);
    // The yield filter and colour of the hotel's day; false (both 0) when the
    // day has no row.
    static bool GetFilterColorForOneDay(int AHotelNumber, const QDate& ADate, int& AYieldNumber, int& ADayColor);
    // In the caller's unit: the day gets the colour by hand, its yield filter
    // cleared; a row is made for a day without one.
    static bool SetDayColor(TDbState* AState, int AHotelNumber, const QDate& ADate, int AColor);
    // In the caller's unit: the hotel's coloured days of the period, or of the
    // listed days, lose their colour; true when a day changed. An empty list
    // changes nothing.
    static bool ResetManualColors(TDbState* AState, int AHotelNumber, const QDate& AStart, const QDate& AEnd);
    static bool ResetManualColors(TDbState* AState, int AHotelNumber, const TSelectedDateClient& ADates);
    // The statements of the three, set on AQuery without running them.
    static void SelectFilterColorForOneDay(TBaseQuery& AQuery, int AHotelNumber, const QDate& ADate);
    static void SelectResetManualColors(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart, const QDate& AEnd);
    static void SelectResetManualColors(TBaseQuery& AQuery, int AHotelNumber, const TSelectedDateClient& ADates);
    // Criteria of this query: the rows of that day; the rows of the hotels in
    // AHotelNumberCSV, a comma-separated list of numbers (none when it is
    // empty or no such list).
    void SelectForDate(const QDate& ADate);
    void SelectHotel(const QString& AHotelNumberCSV);
    // Every day row, by hotel and day in a chain booked centrally, else by day.
    static TRoomBookingStatusYieldFX& Shared();

private:
    // " WHERE ..." of the day filter, its values bound to AQuery.
    static QString DayFilter(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart, const QDate& AEnd);
    // The day filter of the days that have a colour.
    static QString ColouredDays(TBaseQuery& AQuery, int AHotelNumber, const QDate& AStart, const QDate& AEnd);
};

} // namespace vendrix
