#pragma once
// The colour questions asked without a colour list: the colour value of a colour,
// the colour of a colour value, the lists of colours and their yield texts, the
// automatic colour of a number of vacant rooms, and the day colour of a date. A
// colour value of 0 is no colour; an id that does not exist answers -1 or 0.

#include <QDate>
#include <QHash>
#include <QString>
#include <memory>

namespace vendrix {

class TRowSet;

class TColorMX {
public:
    // The value of the colour's own colour value row; 0 without one.
    static int GetColorByColorID(int AColorID);
    // The colour (kind 1) or the hotel colour row's colour (kind 2) whose value row
    // holds AColor first; -1 for none and for any other kind.
    static int GetColorIDByColor(int AColor, int AKind);
    // Every colour's value by its id.
    static QHash<int, int> GetColorsAsList();
    // Every colour value's yield text (a later colour of the same value replaces
    // an earlier one).
    static QHash<int, QString> GetColorTextsAsList();
    static QString GetYieldTextByColor(int AColor);
    // The colour of the hotel's availability band for AAvailability vacant rooms:
    // the band with the most vacant rooms not above AAvailability (below 1 only a
    // band of 0); 0 without one, and for a hotel whose bands are all of 0.
    static int GetAutoDayColor(int AHotelCustomerNumber, int AAvailability);
    // The colour of the date: its yield filter's colour, else the colour stored
    // for the day, else the automatic colour (AIsAutoDayColor then true when there
    // is one); 0 for none.
    static int GetDayColor(int AHotelCustomerNumber, const QDate& ADate, int AAvailability, bool& AIsAutoDayColor);
    // The day colours of the dates from AStartDate to AEndDate, a row for each
    // day of the hotel's vacancy: DateStamp, YieldFilterNumber, Color,
    // IsAutoDayColor, SalesNote, NumberOfVacantRooms and, with
    // ARoomBedNumberOfRooms, NumberOfVacantRoomType and NumberOfVacantBedType; the
    // vacancy, the yield rows and the bands are each read once.
    static std::unique_ptr<TRowSet> GetDayColor(int AHotelCustomerNumber, const QDate& AStartDate,
                                                const QDate& AEndDate, bool ARoomBedNumberOfRooms);
};

} // namespace vendrix
