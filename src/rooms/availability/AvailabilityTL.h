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
#include <bitset>
#include <memory>
#include <vector>

namespace vendrix {

enum TOccupancyFrequence { ocDay, ocMonth, ocYear, ocAll };
enum TUseOccupied { uoAddToSold, uoSubtractFromTotal, uoDontUse };
enum TCalledFrom { cfOccupancy, cfHotelManager, cfRoomtype };
enum TExtendedData { edNone, edRoomType, edAllotment, edSegment, edPointOfSale };

// Breakdown indexes run from 0 to 99.
constexpr int kBreakdownSize = 100;
using TRoomTypeIndexes = std::bitset<kBreakdownSize>;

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
    std::vector<int> RoomType = std::vector<int>(kBreakdownSize, 0);
    int MaxChannelIndex = -1;
    std::vector<bool> IsClosed = std::vector<bool>(kBreakdownSize, false);
    int MaxAllotmentIndex = -1;
    std::vector<int> Allotment = std::vector<int>(kBreakdownSize, 0);
    int MaxSegmentIndex = -1;
    std::vector<int> Segment = std::vector<int>(kBreakdownSize, 0);
    int MaxPointOfSaleIndex = -1;
    std::vector<int> PointOfSale = std::vector<int>(kBreakdownSize, 0);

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
