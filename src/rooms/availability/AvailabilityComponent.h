#pragma once
// Availability and occupancy figures of a period from its vacant rooms: per date,
// month (the same month of every year together), year or the whole period; for all
// units, rooms (room types without a parent) or beds (sub-room types); and on
// request broken down per room type, segment, point of sale, sales channel and
// allotment. It fills three percentage and three total datasets (all units,
// rooms, beds) and the year plan.
//
// One thread uses a component at a time. Off the GUI thread it reads room types,
// allotments and alternative room types through lists of its own on that thread's
// default state; on the GUI thread through the shared lists.

#include "rooms/RoomTL.h"
#include "rooms/availability/AvailabilityHotelList.h"
#include "rooms/availability/AvailabilityTL.h"
#include "rooms/availability/OccupancyClients.h"
#include "rooms/roomtypes/RoomTypeTL.h"

#include <QStringList>
#include <array>
#include <memory>

namespace vendrix {

class TAllotmentFX;
class TBaseRoomBookingStatusYieldFX;
class TDataSet;
class TRoomBookingStatusInsaleFX;
class TRoomTypeFX;
class TRoomTypeRoomTypeXTABFX;
class TVacantRoomsFX;

class TAvailabilityComponent {
public:
    explicit TAvailabilityComponent(TCalledFrom ACalledFrom);
    ~TAvailabilityComponent();
    TAvailabilityComponent(const TAvailabilityComponent&) = delete;
    TAvailabilityComponent& operator=(const TAvailabilityComponent&) = delete;

    // Reads the period and counts it; with AHandleException any failure gives
    // False (the datasets then partly filled), else it is raised.
    bool CalculateAvailability(const TCalculateAvailabilityRec& ACalcAvail, bool AHandleException);
    // Counts again from the rows read last (another frequency or filter).
    bool CalculateAvailabilityNoRead(const TCalculateAvailabilityRec& ACalcAvail);

    void FilterOnRooms();
    void FilterOnBeds();
    void ClearFilter();
    TShowRoomOption ActiveFilter() const { return FActiveFilter; }
    // The datasets of the active filter.
    TOccupancyPercentClient& OccupancyPercent();
    TOccupancyTotalClient& OccupancyTotal();
    TOccupancyPercentClient& OccupancyPercent(TShowRoomOption AFilter) { return *FPercents.at(AFilter); }
    TOccupancyTotalClient& OccupancyTotal(TShowRoomOption AFilter) { return *FTotals.at(AFilter); }

    // The year grid of the last calculation (made per month): a row per day of the
    // month, a column per month, then the summary lines. ARooms shows sold units
    // (with AOccupied sold and occupied), else vacant units.
    void PopulateOccupancyPlan(bool ARooms, bool AOccupied);
    TRowSet& OccupancyPlan() { return FOccupancyPlan; }
    // The percentage formula of the month (1-12) of the last plan.
    QString GetOccupancyPercentFormula(int AMonth) const;

    TVacantRoomsFX& VacantRooms() { return *FVacantRooms; }
    const TAvailabilityHotelList& HotelList() const { return FHotelList; }
    const TRoomTypeList& RoomTypeList() const { return FRoomTypes; }
    int TotalUnits() const { return FTotalUnits; }
    int TotalRooms() const { return FTotalRooms; }
    int TotalSubRooms() const { return FTotalSubRooms; }

    int HotelCustomerNumber = 0;
    // When set the out-of-order and out-for-service settings leave percentages alone.
    bool IgnoreOOOHotelSetting = false;

    bool HasChannels() const { return FHasChannels; }
    const QStringList& ChannelName() const { return FChannelName; }
    const QList<int>& ChannelType() const { return FChannelType; }
    const QList<int>& RateLevelChannelId() const { return FRateLevelChannelId; }
    bool HasAllotments() const { return FHasAllotments; }
    const QStringList& AllotmentName() const { return FAllotmentName; }
    const QList<int>& AllotmentNumber() const { return FAllotmentNumber; }

    // The steps of a count.
    bool AdjustVacantRooms(bool AInclAllotment, bool AInclMainCourse);
    bool MoveOverbookingToAlternatives();
    // Merges ASource into ATarget under the group key of AFrequence; a group keeps
    // the breakdowns of its first member.
    static void GroupCountList(const TOccupancyCountList& ASource, TOccupancyCountList& ATarget,
                               TOccupancyFrequence AFrequence);
    // How occupied units count for the filter, from the hotel's settings.
    void SetUseOccupied(TShowRoomOption AFilter);
    TUseOccupied UseOccupied() const { return FUseOccupied; }
    void SetUseOccupied(TUseOccupied AValue) { FUseOccupied = AValue; }
    // The occupancy percentage of a count; 0 where no unit is left to count.
    double OccupancyPercentage(const TOccupanyCountRec& ACount, bool AIgnoreSettings) const;
    // "((numerator) /\r(denominator)) * 100" as the settings make it.
    QString FormulaText() const;
    // The percent row of a count, and the whole-period percentages.
    void AddPercentRow(TOccupancyPercentClient& ADataSet, const TOccupanyCountRec& ACount) const;
    void SetWholePeriod(TOccupancyPercentClient& ADataSet, const TOccupanyCountRec& ACount) const;
    // The total row of a count; none for a count of no units.
    void AddTotalRow(TOccupancyTotalClient& ADataSet, const TOccupanyCountRec& ACount, bool AExtended);

private:
    void LoadHotelList(const QString& AHotelNumberCSV);
    void LoadRoomTypes(const QString& ARoomTypeCSV);
    void SetFilter(TShowRoomOption AFilter);
    void CountOccupancy(TShowRoomOption AFilter, bool AExtended, const QDateTime& AStartDate = {},
                        const QDateTime& AEndDate = {});
    void CountClosedChannels(TOccupancyCountList& AList, const QDate& AStartDate, const QDate& AEndDate);
    void CountAllotments(TOccupancyCountList& AList, const QDate& AStartDate, const QDate& AEndDate);
    const QList<int>& SegmentNumbers();
    const QList<int>& PointOfSaleNumbers();
    int FirstHotelNumber() const { return FHotelList.Count() > 0 ? FHotelList[0].HotelNumber : -1; }
    TRoomTypeFX& RoomTypes();
    TAllotmentFX& Allotments();
    TRoomTypeRoomTypeXTABFX& Alternatives();
    void MakeDatasets();

    TCalledFrom FCalledFrom;
    std::unique_ptr<TVacantRoomsFX> FVacantRooms;
    std::unique_ptr<TBaseRoomBookingStatusYieldFX> FYield;
    std::unique_ptr<TRoomBookingStatusInsaleFX> FInsale;
    // Off the GUI thread only.
    std::unique_ptr<TRoomTypeFX> FOwnRoomTypes;
    std::unique_ptr<TAllotmentFX> FOwnAllotments;
    std::unique_ptr<TRoomTypeRoomTypeXTABFX> FOwnAlternatives;
    bool FOnGuiThread = true;

    TRoomTypeList FRoomTypes;
    TAvailabilityHotelList FHotelList;
    std::array<std::unique_ptr<TOccupancyPercentClient>, 3> FPercents;
    std::array<std::unique_ptr<TOccupancyTotalClient>, 3> FTotals;
    TRowSet FOccupancyPlan;
    int FTotalUnits = 0;
    int FTotalRooms = 0;
    int FTotalSubRooms = 0;
    TShowRoomOption FActiveFilter = sroBoth;
    TUseOccupied FUseOccupied = uoDontUse;
    TOccupancyFrequence FFrequence = ocDay;
    std::array<QString, 12> FFormulas;
    QString FChannelFilter;
    bool FHasChannels = false;
    QStringList FChannelName;
    QList<int> FChannelType;
    QList<int> FRateLevelChannelId;
    bool FHasAllotments = false;
    QStringList FAllotmentName;
    QList<int> FAllotmentNumber;
    std::unique_ptr<QList<int>> FSegmentNumbers;
    std::unique_ptr<QList<int>> FPointOfSaleNumbers;
};

} // namespace vendrix
