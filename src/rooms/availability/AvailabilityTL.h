#pragma once
// The vocabulary of availability counting: how figures are grouped and used, the
// counts of one date (or month, year, whole period) with their breakdowns per room
// type, channel, allotment, segment and point of sale, the input of one
// calculation, the list that merges counts by their key, and the date keys
// (year * 10000 + month * 100 + day). Counters are overflow-checked.

#include "rooms/availability/RoomBookingStatusTL.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace vendrix {

enum TOccupancyFrequence { ocDay, ocMonth, ocYear, ocAll };
enum TUseOccupied { uoAddToSold, uoSubtractFromTotal, uoDontUse };
enum TCalledFrom { cfOccupancy, cfHotelManager, cfRoomtype };
enum TExtendedData { edNone, edRoomType, edAllotment, edSegment, edPointOfSale };

// One breakdown of a count record: a value per position of its number list
// (room types, channels, allotments, segments, points of sale). It grows with the
// positions written; a position never written reads as 0 (false).
template <typename T>
class TBreakdown {
public:
    using TReference = typename std::vector<T>::reference;

    T operator[](int AIndex) const
    {
        return AIndex >= 0 && AIndex < Size() ? FValues[static_cast<size_t>(AIndex)] : T();
    }
    // Grows the breakdown to hold AIndex; a negative index raises.
    TReference operator[](int AIndex)
    {
        if (AIndex < 0)
            throw std::out_of_range("negative breakdown index");
        if (AIndex >= Size())
            FValues.resize(static_cast<size_t>(AIndex) + 1, T());
        return FValues[static_cast<size_t>(AIndex)];
    }
    int Size() const { return static_cast<int>(FValues.size()); }
    void Clear() { FValues.clear(); }

private:
    std::vector<T> FValues;
};

// The room type positions an allotment's record carries, ascending.
using TRoomTypeIndexes = std::set<int>;

struct TOccupanyCountRec {
    int ID = -1;
    int TotalUnits = 0;
    int Vacant = 0;
    int Sold = 0;
    int FreeAllotments = 0;
    int Occupied = 0;
    int OOO = 0;
    int OFS = 0;
    int Provisional = 0;
    int Tentative = 0;
    bool ExtendedData = false;
    int Insale = 0;
    double InsalePrice = 0;
    int PAX = 0;
    int SubVacant = 0;
    int SubSold = 0;
    int SubOccupied = 0;
    int SubOOO = 0;
    int SubOFS = 0;
    int Confirmed = 0;
    int Guaranteed = 0;
    int Waitinglist = 0;
    int Dayrooms = 0;
    int TotalAllotments = 0;
    int MaxRoomTypeIndex = -1;
    TBreakdown<int> RoomType;
    int MaxChannelIndex = -1;
    TBreakdown<bool> IsClosed;
    int MaxAllotmentIndex = -1;
    TBreakdown<int> Allotment;
    int MaxSegmentIndex = -1;
    TBreakdown<int> Segment;
    int MaxPointOfSaleIndex = -1;
    TBreakdown<int> PointOfSale;

    // The plain counts; with AExtendedData also the extended ones and the breakdowns.
    void Clear(bool AExtendedData);
};

struct TCalculateAvailabilityRec {
    QDateTime StartDate;
    QDateTime EndDate;
    QString HotelNumberCSV;
    TReportOwnerReservation SoldRoomType = rorIncluded;
    QString RoomTypeCSV;
    TOccupancyFrequence OccFrequence = ocDay;
    bool InclAllotment = false;
    bool InclMainCourse = false;
    bool CalculatePercents = true;
    bool CalculateAlternativeAvailability = false;
    TExtendedData PopulateExtendedData = edNone;
    QString ChannelCSV;

    void Clear() { *this = TCalculateAvailabilityRec(); }
};

// Count records sorted by ID.
class TOccupancyCountList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const TOccupanyCountRec& Items(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }

    // The room type numbers whose positions index RoomType; assigned by whoever fills it.
    std::unique_ptr<QList<int>> RoomTypeNumberList;

    // Merges the record into the list; the position of the record of its key. An
    // index of -1 leaves that breakdown alone.
    int Update(const TOccupanyCountRec& AItem, bool AAddTotalUnits, int ARoomTypeIndex, int ASegmentIndex,
               int APointOfSaleIndex, int AChannelIndex, int AAllotmentIndex,
               const TRoomTypeIndexes& ARoomTypeIndexes = {});

private:
    std::vector<TOccupanyCountRec> FItems;
};

class TAvailabilityCL {
public:
    static int DateToID(const QDateTime& ADate);
    // Raises for a key that is no date.
    static QDateTime IDToDate(int AID);
};

} // namespace vendrix
