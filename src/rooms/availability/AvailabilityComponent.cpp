/*
 * Works out vacancy and occupancy per date and turns them into percent and total datasets.
 * CalculateAvailability reads the vacant rooms and passes on to CalculateAvailabilityNoRead, which
 * corrects Vacant and Sold, may move overbookings to alternative room types, and then sums the
 * rows by date, month, year or whole period. The correction starts from the Orig columns, so a
 * recount on loaded rows can be repeated with other options. FActiveFilter decides both which rows
 * are visible and which dataset the accessors return. Breakdown columns exist only for a component
 * made with cfRoomtype.
 */
#include "rooms/availability/AvailabilityComponent.h"

#include "core/SystemCL.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "rooms/allotments/AllotmentFX.h"
#include "rooms/allotments/AllotmentLineFX.h"
#include "rooms/allotments/AllotmentLineManagementMX.h"
#include "rooms/availability/AvailabilityServices.h"
#include "rooms/availability/RoomBookingStatusInsaleFX.h"
#include "rooms/availability/VacantRoomsFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "rooms/roomtypes/RoomTypeRoomTypeXTABFX.h"
#include "schema/fx/BasePointOfSalesFX.h"
#include "schema/fx/BaseRoomBookingStatusYieldFX.h"
#include "schema/fx/BaseSegmentsFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QThread>
#include <cmath>
#include <map>

namespace vendrix {

namespace {

// Function 44 of the booking area: working with the channels' availability.
constexpr int kChannelAvailabilityFunction = 44;

// Without an application object the caller counts as the GUI thread. The constructor keeps the
// answer, and it decides between shared tables and own copies for the component's whole life, so a
// component belongs on the thread that made it.
bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || app->thread() == QThread::currentThread();
}

// The position of ANumber in its number list; -1 when absent.
int BreakdownIndex(const QList<int>& ANumbers, int ANumber)
{
    return static_cast<int>(ANumbers.indexOf(ANumber));
}

// 66.666666 becomes 66.6667.
double Round4(double AValue)
{
    return std::round(AValue * 10000.0) / 10000.0;
}

// The numbers of a code table's rows that are not deleted, by number: the first
// row is left out when its number is 0, and 0 ends a list that has entries.
template <typename TQuery>
QList<int> ActiveCodeNumbers()
{
    TQuery q;
    q.TableDef()->GetItem(QStringLiteral("Number")).SortNumber = 1;
    q.Open();
    const int number = q.FieldIndex(QStringLiteral("Number"));
    const int deleted = q.FieldIndex(QStringLiteral("MarkAsDeleted"));
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldValue(deleted).toBool())
            continue;
        const int value = q.FieldValue(number).toInt();
        // Numbers 0, 3, 5 give the list 3, 5, 0. The 0 is moved to the end, so that the real codes
        // take the first columns and rows with number 0 the last.
        if (value != 0 || !numbers.isEmpty())
            numbers << value;
    }
    if (!numbers.isEmpty())
        numbers << 0;
    return numbers;
}

// The columns of the vacant rooms the count reads, looked up once per pass.
struct TVacantColumns {
    // This list is the only place where the members get a value, so a new member needs an entry
    // here. DateStamp is read from the text column DateStampStr.
    explicit TVacantColumns(const TDataSet& ARows)
    {
        for (auto& [index, name] :
             std::initializer_list<std::pair<int*, const char*>>{{&DateStamp, "DateStampStr"},
                                                                 {&RoomTypeNumber, "RoomTypeNumber"},
                                                                 {&IsSubRoomType, "IsSubRoomType"},
                                                                 {&SegmentNumber, "SegmentNumber"},
                                                                 {&PointOfSaleNumber, "PointOfSaleNumber"},
                                                                 {&Vacant, "Vacant"},
                                                                 {&VacantOrig, "VacantOrig"},
                                                                 {&Sold, "Sold"},
                                                                 {&SoldOrig, "SoldOrig"},
                                                                 {&FreeRoomsAllotment, "FreeRoomsAllotment"},
                                                                 {&TotalRoomsAllotment, "TotalRoomsAllotment"},
                                                                 {&Occupied, "Occupied"},
                                                                 {&OutOfOrder, "OutOfOrder"},
                                                                 {&OutForService, "OutForService"},
                                                                 {&Provisionals, "Provisionals"},
                                                                 {&Tentative, "Tentative"},
                                                                 {&SoldPrice, "SoldPrice"},
                                                                 {&PaxAllotment, "PaxAllotment"},
                                                                 {&PAX, "PAX"},
                                                                 {&Confirmed, "Confirmed"},
                                                                 {&Guaranteed, "Guaranteed"},
                                                                 {&Waitinglists, "Waitinglists"},
                                                                 {&Dayrooms, "Dayrooms"},
                                                                 {&MainCourse, "MainCourse"}})
            *index = ARows.FieldIndex(QString::fromLatin1(name));
    }
    int DateStamp, RoomTypeNumber, IsSubRoomType, SegmentNumber, PointOfSaleNumber, Vacant, VacantOrig, Sold, SoldOrig,
        FreeRoomsAllotment, TotalRoomsAllotment, Occupied, OutOfOrder, OutForService, Provisionals, Tentative,
        SoldPrice, PaxAllotment, PAX, Confirmed, Guaranteed, Waitinglists, Dayrooms, MainCourse;
};

// A column the dataset lacks reads 0 and so adds nothing to a sum.
int IntAt(const TDataSet& ARows, int AField)
{
    return AField < 0 ? 0 : ARows.FieldValue(AField).toInt();
}

// A NULL segment or point of sale reads -1.
int NumberAt(const TDataSet& ARows, int AField)
{
    // A missing column reads like a NULL, which keeps CountOccupancy from taking the row for a
    // segment or point of sale row.
    if (AField < 0)
        return -1;
    const QVariant value = ARows.FieldValue(AField);
    return value.isNull() ? -1 : value.toInt();
}

} // namespace

TAvailabilityComponent::TAvailabilityComponent(TCalledFrom ACalledFrom)
    : FCalledFrom(ACalledFrom), FVacantRooms(std::make_unique<TVacantRoomsFX>()),
      FYield(std::make_unique<TBaseRoomBookingStatusYieldFX>()),
      FInsale(std::make_unique<TRoomBookingStatusInsaleFX>()), FOnGuiThread(OnGuiThread())
{
    // Allotments and channels matter only for the room type view. Channels also need a login with
    // access to the function and at least one channel.
    if (ACalledFrom == cfRoomtype) {
        FHasAllotments = Allotments().RecordCount() > 0;
        TLoginSMX* login = GetLoginSMX();
        FHasChannels = login && login->HasAccess(afExecBooking, kChannelAvailabilityFunction) != alNoAccess
                       && TSalesChannelService::Get()->CountMaxAvailableChannelsPerHotel() >= 1;
    }
    // Comes last because the column counts read Allotments(), which depends on FOnGuiThread.
    MakeDatasets();
}

TAvailabilityComponent::~TAvailabilityComponent() = default;

// Makes one percent and one total dataset for each room filter. The number of breakdown columns is
// fixed here from the present tables, so it doesn't follow later changes to them.
void TAvailabilityComponent::MakeDatasets()
{
    const bool extended = FCalledFrom == cfRoomtype;
    TOccupancyColumns columns;
    if (extended) {
        columns.RoomTypes = TRoomTypeFX::CountMaxRoomTypesPerHotel();
        columns.Channels = std::max(0, TSalesChannelService::Get()->CountMaxAvailableChannelsPerHotel());
        columns.Allotments = Allotments().RecordCount();
        columns.AllotmentRoomTypes = THotelSetupTX::SettingBool(hsShowAllotmentDividedOnRoomTypes, 0);
        columns.Segments = static_cast<int>(ActiveCodeNumbers<TBaseSegmentsFX>().size());
        columns.PointsOfSale = static_cast<int>(ActiveCodeNumbers<TBasePointOfSalesFX>().size());
        // s + 1 columns for s codes: the list's closing 0 is one of them.
        columns.Segments = std::max(columns.Segments, 1);
        columns.PointsOfSale = std::max(columns.PointsOfSale, 1);
    }
    // The filter's value is the array index, so the options must run without a gap from sroRooms
    // to sroBoth.
    for (int filter = sroRooms; filter <= sroBoth; ++filter) {
        FPercents.at(filter) = std::make_unique<TOccupancyPercentClient>();
        FTotals.at(filter) = std::make_unique<TOccupancyTotalClient>(extended, columns);
    }
}

TRoomTypeFX& TAvailabilityComponent::RoomTypes()
{
    if (FOnGuiThread)
        return TRoomTypeFX::Shared();
    // Off the GUI thread the component opens its own copy once and keeps it, so later calculations
    // see the room types as they were at first use.
    if (!FOwnRoomTypes) {
        FOwnRoomTypes = std::make_unique<TRoomTypeFX>(TXState::GetDefaultState());
        FOwnRoomTypes->SelectWithJoinedFields();
        FOwnRoomTypes->Open();
    }
    return *FOwnRoomTypes;
}

TAllotmentFX& TAvailabilityComponent::Allotments()
{
    if (FOnGuiThread)
        return TAllotmentFX::Shared();
    // Own copy off the GUI thread, opened once as for the room types. The constructor already
    // needs it for the allotment count.
    if (!FOwnAllotments) {
        FOwnAllotments = std::make_unique<TAllotmentFX>(TXState::GetDefaultState());
        FOwnAllotments->SelectWithStartEndDate(true);
        FOwnAllotments->Open();
    }
    return *FOwnAllotments;
}

TRoomTypeRoomTypeXTABFX& TAvailabilityComponent::Alternatives()
{
    if (FOnGuiThread)
        return TRoomTypeRoomTypeXTABFX::SharedByPriority();
    if (!FOwnAlternatives)
        FOwnAlternatives = std::make_unique<TRoomTypeRoomTypeXTABFX>(TXState::GetDefaultState());
    // Unlike the two tables above, the own copy is read again at each call, so a later calculation
    // sees changed pairs and priorities.
    FOwnAlternatives->Close();
    FOwnAlternatives->SelectAllOrderedByPriority();
    FOwnAlternatives->Open();
    return *FOwnAlternatives;
}

// Reads everything the period needs, then counts. With AHandleException false an error in reading
// reaches the caller, but one inside AdjustVacantRooms is caught there and still comes back as
// false.
bool TAvailabilityComponent::CalculateAvailability(const TCalculateAvailabilityRec& ACalcAvail, bool AHandleException)
{
    try {
        if (FVacantRooms->HasClient())
            FVacantRooms->Client().Close();
        FVacantRooms->Close();
        const bool extended = ACalcAvail.PopulateExtendedData != edNone;
        if (extended) {
            FYield->Close();
            if (FInsale->HasClient())
                FInsale->Client().Close();
            FInsale->Close();
        }
        // The hotels go first: LoadRoomTypes keeps only types of the listed hotels, and the list
        // also sets HotelCustomerNumber, which later steps use to look up settings.
        LoadHotelList(ACalcAvail.HotelNumberCSV);
        LoadRoomTypes(ACalcAvail.RoomTypeCSV);

        TRoomBookingStatusParams params;
        params.StartDate = ACalcAvail.StartDate;
        params.EndDate = ACalcAvail.EndDate;
        params.HotelNumberStr = ACalcAvail.HotelNumberCSV;
        params.SoldRoomType = ACalcAvail.SoldRoomType;
        params.RoomTypeNumberStr = ACalcAvail.RoomTypeCSV;
        // The read follows the setting, not the caller's InclAllotment. AdjustVacantRooms evens
        // out the difference between the two afterwards.
        params.IncludeAllotment = THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0);
        params.IncludeSegments = ACalcAvail.PopulateExtendedData == edSegment;
        params.IncludePointOfSale = ACalcAvail.PopulateExtendedData == edPointOfSale;
        FVacantRooms->OpenVacantBetweenDates(params);
        if (extended) {
            // The day notes from the period's first day; Locate finds a day's row.
            FYield->Properties().SetDateStamp(QDateTime(params.StartDate.date(), QTime(0, 0)));
            FYield->SetOperator(QStringLiteral("DateStamp"), TOperatorInWhereSet{oiwGreaterThan, oiwEquals});
            FYield->Open();
            FInsale->OpenBetweenDates(params);
            // The commas around the list make the search match whole numbers: ",12," isn't found
            // in ",112,", while a plain 12 would be.
            FChannelFilter = ACalcAvail.ChannelCSV.isEmpty() ? QString()
                                                             : QStringLiteral(",%1,").arg(ACalcAvail.ChannelCSV);
        }
        return CalculateAvailabilityNoRead(ACalcAvail);
    } catch (...) {
        if (!AHandleException)
            throw;
        return false;
    }
}

void TAvailabilityComponent::LoadHotelList(const QString& AHotelNumberCSV)
{
    FHotelList.Clear();
    const QStringList items = AHotelNumberCSV.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        bool ok = false;
        int hotel = item.trimmed().toInt(&ok);
        // An entry that isn't a number stays in the list as hotel -1 with customer 0, so it still
        // counts towards the number of hotels below.
        if (!ok)
            hotel = -1;
        int customer = 0;
        if (hotel >= 0 && !TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer))
            customer = 0;
        FHotelList.Add({hotel, customer});
    }
    TLoginSMX* login = GetLoginSMX();
    // The signed-in hotel is consulted only when several hotels are listed.
    const int loggedIn = FHotelList.Count() > 1 && login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
    // Picks the one hotel whose settings apply to the whole calculation. With several hotels,
    // those with room in room go before the signed-in one: if 20 and 30 have it, a login of 30
    // gives 30, while a login of 10 gives 20, the first of them.
    const QList<int>& roomInRoom = FHotelList.RoomInRoomList();
    if (FHotelList.Count() == 0)
        HotelCustomerNumber = 0;
    else if (FHotelList.Count() == 1)
        HotelCustomerNumber = FHotelList[0].HotelCustomerNumber;
    else if (roomInRoom.isEmpty())
        HotelCustomerNumber = loggedIn;
    else if (roomInRoom.size() == 1)
        HotelCustomerNumber = roomInRoom.first();
    else
        HotelCustomerNumber = roomInRoom.contains(loggedIn) ? loggedIn : roomInRoom.first();
}

// Copies the wanted room types into FRoomTypes and adds up the capacities that CountOccupancy
// divides by. A list of numbers keeps its order, and a number without a room type is passed over.
void TAvailabilityComponent::LoadRoomTypes(const QString& ARoomTypeCSV)
{
    FRoomTypes.Clear();
    TRoomTypeFX& types = RoomTypes();
    const int number = types.FieldIndex(QStringLiteral("RoomTypeNumber"));
    const int hotel = types.FieldIndex(QStringLiteral("HotelNumber"));
    const int rooms = types.FieldIndex(QStringLiteral("NumberOfRooms"));
    const int parent = types.FieldIndex(QStringLiteral("ParentRoomTypeNumber"));
    const auto add = [&](int ARow) {
        const QVariant hotelNumber = types.ValueInRow(ARow, hotel);
        // A type without a hotel belongs to any selection, and an empty hotel list lets all types
        // through.
        if (FHotelList.Count() > 0 && !hotelNumber.isNull() && FHotelList.IndexOf(hotelNumber.toInt()) < 0)
            return;
        auto info = std::make_unique<TRoomTypeInfo>();
        info->RoomTypeNumber = types.ValueInRow(ARow, number).toInt();
        info->NumberOfRooms = static_cast<uint16_t>(types.ValueInRow(ARow, rooms).toInt());
        info->ParentRoomTypeNumber = types.ValueInRow(ARow, parent).toInt();
        FRoomTypes.Add(std::move(info));
    };
    if (ARoomTypeCSV.trimmed().isEmpty()) {
        for (int row = 0; row < types.RecordCount(); ++row)
            add(row);
    } else {
        for (const QString& item : ARoomTypeCSV.split(QLatin1Char(','))) {
            const int wanted = item.trimmed().toInt();
            for (int row = 0; row < types.RecordCount(); ++row)
                if (types.ValueInRow(row, number).toInt() == wanted) {
                    add(row);
                    // One row is taken per listed number, but a number listed twice is added twice
                    // and its rooms then count twice in the totals.
                    break;
                }
        }
    }
    // A type with a parent counts as beds, one without as rooms. Types of 20 rooms without a
    // parent and 8 with one give FTotalRooms 20, FTotalSubRooms 8 and FTotalUnits 28.
    FTotalUnits = FTotalRooms = FTotalSubRooms = 0;
    for (int i = 0; i < FRoomTypes.Count(); ++i) {
        const TRoomTypeInfo& info = FRoomTypes[i];
        FTotalUnits += info.NumberOfRooms;
        (info.ParentRoomTypeNumber != 0 ? FTotalSubRooms : FTotalRooms) += info.NumberOfRooms;
    }
}

// Counts again from the rows already loaded. The order is fixed: the correction rewrites Vacant
// and Sold from the original values, the move to alternatives needs the corrected values, and the
// count needs the outcome of both.
bool TAvailabilityComponent::CalculateAvailabilityNoRead(const TCalculateAvailabilityRec& ACalcAvail)
{
    for (int filter = sroRooms; filter <= sroBoth; ++filter) {
        // All filters are emptied, also those not counted this time, so that no accessor returns
        // figures of an earlier calculation.
        FPercents.at(filter)->EmptyDataSet();
        FTotals.at(filter)->EmptyDataSet();
    }
    FFrequence = ACalcAvail.OccFrequence;
    bool result = AdjustVacantRooms(ACalcAvail.InclAllotment, ACalcAvail.InclMainCourse);
    if (result && ACalcAvail.CalculateAlternativeAvailability)
        result = MoveOverbookingToAlternatives();
    if (result) {
        // The extended modes count only the unfiltered rows, which leaves the rooms and beds
        // datasets empty. Passing the dates is what switches CountOccupancy to allotment mode.
        if (ACalcAvail.PopulateExtendedData == edAllotment)
            CountOccupancy(sroBoth, true, ACalcAvail.StartDate, ACalcAvail.EndDate);
        else if (ACalcAvail.PopulateExtendedData != edNone)
            CountOccupancy(sroBoth, true);
        else if (ACalcAvail.CalculatePercents)
            for (TShowRoomOption filter : {sroBoth, sroRooms, sroBeds})
                CountOccupancy(filter, false);
    }
    if (FVacantRooms->HasClient() && FVacantRooms->Client().Active())
        FVacantRooms->Client().First();
    return result;
}

// Brings Sold and Vacant in line with the caller's wish to include free allotment rooms and main
// courses. An error gives false, and rows posted before it keep their new values.
bool TAvailabilityComponent::AdjustVacantRooms(bool AInclAllotment, bool AInclMainCourse)
{
    try {
        TBasicClient& rows = FVacantRooms->Client();
        const TVacantColumns c(rows);
        const bool inclAllotment = THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0);
        const bool mainCourse = THotelSetupTX::SettingBool(hsInternalCourseProduction, HotelCustomerNumber);
        // Date IDs are numbers made of year, month and day, so comparing them as integers compares
        // the dates.
        const int today = TAvailabilityCL::DateToID(QDateTime(THotelSetupTX::SystemDateGet(), QTime(0, 0)));
        for (rows.First(); !rows.Eof(); rows.Next()) {
            // Starting from the Orig columns keeps a second run from adding the allotments twice,
            // and it also undoes earlier moves to alternative types.
            int sold = IntAt(rows, c.SoldOrig);
            int vacant = IntAt(rows, c.VacantOrig);
            const int free = IntAt(rows, c.FreeRoomsAllotment);
            // With hsVacantRoomsInclAllotment the procedure has taken the free
            // allotment rooms off Vacant; Sold never holds them.
            if (inclAllotment && !AInclAllotment) {
                // Gives the free allotment rooms back from today on: 7 vacant and 3 free become
                // 10. Earlier days keep the vacancy as read.
                if (IntAt(rows, c.DateStamp) >= today)
                    vacant += free;
            } else if (inclAllotment) {
                // Vacant is already lowered by the read, so only Sold is left to raise.
                sold += free;
            } else if (AInclAllotment) {
                // Nothing was taken off by the read, so both sides change: sold 10, vacant 7 and 3
                // free become 13 and 4.
                sold += free;
                vacant -= free;
            }
            if (mainCourse && !AInclMainCourse)
                sold -= IntAt(rows, c.MainCourse);
            // Rows that already hold the right values are not edited and posted again.
            if (sold == IntAt(rows, c.Sold) && vacant == IntAt(rows, c.Vacant))
                continue;
            rows.Edit();
            rows.SetFieldValue(c.Sold, sold);
            rows.SetFieldValue(c.Vacant, vacant);
            rows.Post();
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Moves missing rooms of an overbooked type to its alternative types on the same date, in order of
// priority. Only free rooms of the alternative are used, so the move never makes it overbooked
// itself.
bool TAvailabilityComponent::MoveOverbookingToAlternatives()
{
    // The row numbers collected below address rows of the unfiltered set, so the filter must be
    // off until the last change is posted.
    SetFilter(sroBoth);
    TBasicClient& rows = FVacantRooms->Client();
    const TVacantColumns c(rows);
    // The rows by date and room type, and each room type's rows in their order.
    std::map<std::pair<int, int>, int> byDateAndType;
    std::map<int, QList<int>> byType;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        const int type = rows.ValueInRow(row, c.RoomTypeNumber).toInt();
        // With two rows for the same date and type the first one is kept as the target.
        byDateAndType.emplace(std::pair{rows.ValueInRow(row, c.DateStamp).toInt(), type}, row);
        byType[type] << row;
    }
    // Makes the row current and adds the differences to its present values, so several moves on
    // one row add up.
    const auto change = [&](int ARow, int AVacant, int ASold) {
        rows.SetRecNo(ARow);
        rows.Edit();
        rows.SetFieldValue(c.Vacant, IntAt(rows, c.Vacant) + AVacant);
        rows.SetFieldValue(c.Sold, IntAt(rows, c.Sold) + ASold);
        rows.Post();
    };
    TRoomTypeRoomTypeXTABFX& pairs = Alternatives();
    // An earlier pair takes the free rooms first. Vacant is read afresh for each pair, so a later
    // one handles just what is still missing.
    for (pairs.First(); !pairs.Eof(); pairs.Next()) {
        const int primary = pairs.Properties().PrimaryRoomTypeNumber();
        const int secondary = pairs.Properties().SecondayRoomTypeNumber();
        const auto primaryRows = byType.find(primary);
        if (primaryRows == byType.end())
            continue;
        for (const int row : primaryRows->second) {
            const int vacant = rows.ValueInRow(row, c.Vacant).toInt();
            if (vacant >= 0)
                continue;
            const auto other = byDateAndType.find({rows.ValueInRow(row, c.DateStamp).toInt(), secondary});
            if (other == byDateAndType.end())
                continue;
            // Primary -3 and secondary 2 move 2 rooms: the primary is left at -1 and the secondary
            // at 0. A secondary with nothing free gives 0 or less and is skipped.
            const int moved = std::min(-vacant, rows.ValueInRow(other->second, c.Vacant).toInt());
            if (moved <= 0)
                continue;
            // The two calls mirror each other, so the date's sums of Vacant and Sold stay the
            // same.
            change(other->second, -moved, moved);
            change(row, moved, -moved);
        }
    }
    return true;
}

void TAvailabilityComponent::SetFilter(TShowRoomOption AFilter)
{
    // Set even when no rows are loaded, because OccupancyPercent and OccupancyTotal choose their
    // dataset by it.
    FActiveFilter = AFilter;
    if (!FVacantRooms->HasClient())
        return;
    TBasicClient& rows = FVacantRooms->Client();
    if (AFilter == sroBoth) {
        rows.SetFiltered(false);
        return;
    }
    const int field = rows.FieldIndex(QStringLiteral("IsSubRoomType"));
    const bool beds = AFilter == sroBeds;
    // The field index is taken once and copied into the filter. If the column is missing, no row
    // passes, neither for rooms nor for beds.
    rows.SetFilter(
        [field, beds](const QVariantList& AValues) { return field >= 0 && (AValues.at(field).toInt() != 0) == beds; });
    rows.SetFiltered(true);
    rows.Refilter();
}

void TAvailabilityComponent::FilterOnRooms()
{
    SetFilter(sroRooms);
}

void TAvailabilityComponent::FilterOnBeds()
{
    SetFilter(sroBeds);
}

void TAvailabilityComponent::ClearFilter()
{
    SetFilter(sroBoth);
}

// Returns the dataset of the filter in force. CountOccupancy ends with the filter off, so after a
// calculation this is the one for rooms and beds together until a filter is set.
TOccupancyPercentClient& TAvailabilityComponent::OccupancyPercent()
{
    return *FPercents.at(FActiveFilter);
}

TOccupancyTotalClient& TAvailabilityComponent::OccupancyTotal()
{
    return *FTotals.at(FActiveFilter);
}

// Months run from 1 to 12, and any other number gives an empty text.
QString TAvailabilityComponent::GetOccupancyPercentFormula(int AMonth) const
{
    return AMonth >= 1 && AMonth <= 12 ? FFormulas.at(static_cast<size_t>(AMonth - 1)) : QString();
}

// Read once and kept. A segment's position in this list is its index in the count record and in
// the S columns, so the order must not change between counting and showing.
const QList<int>& TAvailabilityComponent::SegmentNumbers()
{
    if (!FSegmentNumbers)
        FSegmentNumbers = std::make_unique<QList<int>>(ActiveCodeNumbers<TBaseSegmentsFX>());
    return *FSegmentNumbers;
}

// As with the segments, the position in the list is the index of the P column.
const QList<int>& TAvailabilityComponent::PointOfSaleNumbers()
{
    if (!FPointOfSaleNumbers)
        FPointOfSaleNumbers = std::make_unique<QList<int>>(ActiveCodeNumbers<TBasePointOfSalesFX>());
    return *FPointOfSaleNumbers;
}

// Sums the visible rows per date, adds insale corrections, closed channels and allotments, and
// then writes percent and total rows at the chosen frequency. Two valid dates switch on allotment
// mode, where PAX comes from the allotments and the room type columns are left to CountAllotments.
void TAvailabilityComponent::CountOccupancy(TShowRoomOption AFilter, bool AExtended, const QDateTime& AStartDate,
                                            const QDateTime& AEndDate)
{
    const bool allotmentMode = AStartDate.isValid() && AEndDate.isValid();
    TOccupancyCountList days;
    TOccupancyCountList groups;
    if (AExtended)
        days.RoomTypeNumberList = std::make_unique<QList<int>>(
            TRoomTypeFX::GetRoomTypeNumbersAsList(FirstHotelNumber(), true));
    const QList<int> noTypes;
    const QList<int>& typeNumbers = days.RoomTypeNumberList ? *days.RoomTypeNumberList : noTypes;

    SetFilter(AFilter);
    // OccupancyPercentage and FormulaText read FUseOccupied, so it has to be set for this filter
    // before any row is written.
    SetUseOccupied(AFilter);
    TOccupancyPercentClient& percents = *FPercents.at(AFilter);
    TOccupancyTotalClient& totals = *FTotals.at(AFilter);
    // The capacity of the whole filter. Each record carries this full number, not the rooms of its
    // own type.
    const int units = AFilter == sroBoth ? FTotalUnits : AFilter == sroRooms ? FTotalRooms : FTotalSubRooms;
    percents.EmptyDataSet();

    const int today = TAvailabilityCL::DateToID(QDateTime(THotelSetupTX::SystemDateGet(), QTime(0, 0)));
    const bool insaleAllotment = THotelSetupTX::SettingBool(hsIncludeAllotmentInInsale, 0);
    const bool vacantInclAllotment = THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0);
    TBasicClient& rows = FVacantRooms->Client();
    const TVacantColumns c(rows);
    int first = 0;
    int last = 0;
    TOccupanyCountRec count;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // One record is reused for all rows, so without clearing it a row would carry over values
        // of the row before.
        count.Clear(AExtended);
        count.ID = IntAt(rows, c.DateStamp);
        if (first == 0 || count.ID < first)
            first = count.ID;
        last = std::max(last, count.ID);
        int typeIndex = -1;
        int segmentIndex = -1;
        int pointOfSaleIndex = -1;
        // Rows without a room type break the same sales down by segment or point of sale. They
        // fill only their breakdown entry, from the uncorrected SoldOrig, and stay out of Sold and
        // Vacant so that nothing counts twice.
        if (IntAt(rows, c.RoomTypeNumber) < 1) {
            const int segment = NumberAt(rows, c.SegmentNumber);
            const int pointOfSale = NumberAt(rows, c.PointOfSaleNumber);
            if (AExtended && segment >= 0) {
                count.TotalUnits = units;
                segmentIndex = BreakdownIndex(SegmentNumbers(), segment);
                if (segmentIndex >= 0)
                    count.Segment[segmentIndex] = IntAt(rows, c.SoldOrig);
            } else if (AExtended && pointOfSale >= 0) {
                count.TotalUnits = units;
                pointOfSaleIndex = BreakdownIndex(PointOfSaleNumbers(), pointOfSale);
                if (pointOfSaleIndex >= 0)
                    count.PointOfSale[pointOfSaleIndex] = IntAt(rows, c.SoldOrig);
            }
        } else {
            count.Vacant = IntAt(rows, c.Vacant);
            count.Sold = IntAt(rows, c.Sold);
            count.FreeAllotments = IntAt(rows, c.FreeRoomsAllotment);
            count.Occupied = IntAt(rows, c.Occupied);
            count.OOO = IntAt(rows, c.OutOfOrder);
            count.OFS = IntAt(rows, c.OutForService);
            count.Provisional = IntAt(rows, c.Provisionals);
            count.Tentative = IntAt(rows, c.Tentative);
            count.TotalUnits = units;
            if (AExtended) {
                count.Insale = count.Sold;
                // From today on Insale follows its own allotment setting. When that differs from
                // the setting used for Vacant, all allotment rooms are added or taken off: sold 10
                // with 4 allotment rooms gives 14 or 6. When both agree it stays 10.
                if (count.ID >= today) {
                    if (insaleAllotment && !vacantInclAllotment)
                        count.Insale += IntAt(rows, c.TotalRoomsAllotment);
                    else if (!insaleAllotment && vacantInclAllotment)
                        count.Insale -= IntAt(rows, c.TotalRoomsAllotment);
                }
                count.InsalePrice = c.SoldPrice < 0 ? 0 : rows.FieldValue(c.SoldPrice).toDouble();
                if (allotmentMode) {
                    count.PAX = IntAt(rows, c.PaxAllotment);
                } else {
                    // Beds are counted in the general fields and again in the Sub fields, which
                    // lets AddTotalRow get the rooms by subtraction.
                    if (IntAt(rows, c.IsSubRoomType) != 0) {
                        count.SubVacant = count.Vacant;
                        count.SubSold = count.Sold;
                        count.SubOccupied = count.Occupied;
                        count.SubOOO = count.OOO;
                        count.SubOFS = count.OFS;
                    }
                    count.PAX = IntAt(rows, c.PAX);
                    count.Confirmed = IntAt(rows, c.Confirmed);
                    count.Guaranteed = IntAt(rows, c.Guaranteed);
                    count.Waitinglist = IntAt(rows, c.Waitinglists);
                    count.Dayrooms = IntAt(rows, c.Dayrooms);
                    // A type missing from the first hotel's list gets index -1: it counts in the
                    // sums but has no column.
                    typeIndex = BreakdownIndex(typeNumbers, IntAt(rows, c.RoomTypeNumber));
                    if (typeIndex >= 0)
                        count.RoomType[typeIndex] = count.Vacant;
                }
            }
        }
        // Index -1 means that the record fills no entry of that breakdown. The order is room type,
        // segment, point of sale, channel, allotment.
        days.Update(count, false, typeIndex, segmentIndex, pointOfSaleIndex, -1, -1);
    }
    if (AExtended && FInsale->HasClient() && FInsale->Client().Active()) {
        TBasicClient& insale = FInsale->Client();
        for (insale.First(); !insale.Eof(); insale.Next()) {
            count.Clear(true);
            count.ID = insale.FieldByName(QStringLiteral("DateStamp")).toString().toInt();
            // Negative on purpose: the rooms and prices of these rows are taken off the Insale
            // figures summed above.
            count.Insale = -insale.FieldByName(QStringLiteral("SoldRooms")).toInt();
            count.InsalePrice = -insale.FieldByName(QStringLiteral("SoldPrice")).toDouble();
            days.Update(count, false, -1, -1, -1, -1, -1);
        }
    }
    // The period is taken from the rows themselves, so without a row there is no range to ask the
    // channels for.
    if (AFilter == sroBoth && FHasChannels && first > 0)
        CountClosedChannels(days, TAvailabilityCL::IDToDate(first).date(), TAvailabilityCL::IDToDate(last).date());
    if (AFilter == sroBoth && allotmentMode)
        CountAllotments(days, AStartDate.date(), AEndDate.date());
    // Removed before the totals are written, since AddTotalRow looks at the current row and must
    // not find the set empty just because of a filter.
    SetFilter(sroBoth);

    const TOccupancyCountList* shown = &days;
    if (FFrequence != ocDay) {
        GroupCountList(days, groups, FFrequence);
        shown = &groups;
    }
    for (int i = 0; i < shown->Count(); ++i) {
        AddPercentRow(percents, shown->Items(i));
        AddTotalRow(totals, shown->Items(i), AExtended);
    }
    // With ocAll the groups already hold the whole period. Otherwise they are built again from the
    // days, and shown, which may point to the old groups, must not be read after this.
    if (FFrequence != ocAll) {
        groups = TOccupancyCountList();
        GroupCountList(days, groups, ocAll);
    }
    // Without any day there is no group, and the whole-period percentages are left as they were.
    if (groups.Count() > 0)
        SetWholePeriod(percents, groups.Items(0));
    percents.Formula = FormulaText();
}

// Adds the source's records up under a coarser ID. It works on copies, so the daily list stays
// intact and can be grouped a second time.
void TAvailabilityComponent::GroupCountList(const TOccupancyCountList& ASource, TOccupancyCountList& ATarget,
                                            TOccupancyFrequence AFrequence)
{
    for (int i = 0; i < ASource.Count(); ++i) {
        TOccupanyCountRec count = ASource.Items(i);
        switch (AFrequence) {
        case ocDay:
            break;
        case ocMonth:
            // Keeps only the month: the last four digits 0315 give 3. The year is lost, so March
            // of two years falls into one group.
            count.ID = (count.ID % 10000) / 100;
            break;
        case ocYear:
            count.ID = count.ID / 10000;
            break;
        case ocAll:
            // One ID shared by all records puts them into a single group.
            count.ID = -1;
            break;
        }
        ATarget.Update(count, AFrequence != ocDay, -1, -1, -1, -1, -1);
    }
}

void TAvailabilityComponent::CountClosedChannels(TOccupancyCountList& AList, const QDate& AStartDate,
                                                 const QDate& AEndDate)
{
    std::shared_ptr<ISalesChannelService> channels = TSalesChannelService::Get();
    const QList<TSalesChannel> found = channels->AvailableChannels(HotelCustomerNumber);
    FChannelName.clear();
    FChannelType.clear();
    FRateLevelChannelId.clear();
    const int hotel = FirstHotelNumber();
    TOccupanyCountRec count;
    for (int p = 0; p < found.size(); ++p) {
        const TSalesChannel& channel = found.at(p);
        FChannelName << channel.Name;
        FChannelType << channel.ChannelType;
        FRateLevelChannelId << channel.RateLevelChannelId;
        // Tested only after the name, type and ID were stored, so a filtered-out channel keeps its
        // place and p stays valid for both the lists and IsClosed.
        if (!FChannelFilter.isEmpty()
            && !FChannelFilter.contains(QStringLiteral(",%1,").arg(channel.RateLevelChannelId)))
            continue;
        for (const QDate& closed : channels->ClosedDates(hotel, channel.RateLevelChannelId, AStartDate, AEndDate)) {
            count.Clear(true);
            count.ID = TAvailabilityCL::DateToID(QDateTime(closed, QTime(0, 0)));
            // Only closed dates make a record. A channel without closed dates leaves no trace in
            // the counts.
            count.IsClosed[p] = true;
            AList.Update(count, false, -1, -1, -1, p, -1);
        }
    }
}

// Adds each allotment's free rooms per date to the daily list. It loads one grid per allotment and
// looks up the held rooms for each date and type, so its cost grows with all three.
void TAvailabilityComponent::CountAllotments(TOccupancyCountList& AList, const QDate& AStartDate, const QDate& AEndDate)
{
    if (!FHasAllotments)
        return;
    TAllotmentFX allotments;
    allotments.SelectWithPeriod(AStartDate, AEndDate, FirstHotelNumber());
    allotments.Open();
    FAllotmentName.clear();
    FAllotmentNumber.clear();
    const bool divided = THotelSetupTX::SettingBool(hsShowAllotmentDividedOnRoomTypes, 0);
    const QList<int> noTypes;
    const QList<int>& typeNumbers = AList.RoomTypeNumberList ? *AList.RoomTypeNumberList : noTypes;
    TOccupanyCountRec count;
    int p = 0;
    // p goes up with each allotment, whether or not its grid has rows, and so matches the
    // positions in FAllotmentName and FAllotmentNumber.
    for (allotments.First(); !allotments.Eof(); allotments.Next(), ++p) {
        const int number = allotments.FieldByName(QStringLiteral("AllotmentNumber")).toInt();
        FAllotmentName << allotments.FieldByName(QStringLiteral("Name")).toString();
        FAllotmentNumber << number;
        TAllotmentLineManagementMX lines;
        lines.RefreshData(number, HotelCustomerNumber, AStartDate, AEndDate);
        TBasicClient& grid = *lines.GetMasterDataset();
        for (grid.First(); !grid.Eof(); grid.Next()) {
            const QDate date = grid.FieldByName(QStringLiteral("DateStamp")).toDate();
            count.Clear(true);
            count.ID = TAvailabilityCL::DateToID(QDateTime(date, QTime(0, 0)));
            // Room types with a parent are left out of the capacity here.
            count.TotalUnits = FTotalRooms;
            count.Allotment[p] = lines.CalcTotalFreeAllotments();
            TRoomTypeIndexes indexes;
            for (int field = 0; field < grid.FieldCount(); ++field) {
                const int type = lines.FX().ExtractRoomTypeNumber(field);
                if (type <= 0)
                    continue;
                // Held rooms are summed for all types of the grid, also when the view isn't
                // divided or the type has no column, because the allotment percentage needs the
                // full number.
                count.TotalAllotments += TAllotmentLineFX::InitialCountForRoomtype(number, type, date, date);
                const int i = BreakdownIndex(typeNumbers, type);
                if (divided && i >= 0) {
                    // The version without a date reads the current row and so doesn't move the
                    // grid inside this loop.
                    count.RoomType[i] = lines.GetFreeAllotments(type);
                    indexes.insert(i);
                }
            }
            AList.Update(count, false, -1, -1, -1, -1, p, indexes);
        }
    }
}

// Decides how occupied units enter the percentage. The room type view always adds them to the sold
// ones, the other callers follow settings that differ between the occupancy view and the rest.
void TAvailabilityComponent::SetUseOccupied(TShowRoomOption AFilter)
{
    if (FCalledFrom == cfRoomtype) {
        FUseOccupied = uoAddToSold;
        return;
    }
    // Each setting holds one bit per filter: a filter with value 2 is tested with mask 4.
    const int mask = 1 << int(AFilter);
    const bool occupancy = FCalledFrom == cfOccupancy;
    const std::pair<TSetting, TUseOccupied> rules[] = {
        {occupancy ? hsRiROccOccupancyOccAdded : hsRiROccHotelManagerOccAdded, uoAddToSold},
        {occupancy ? hsRiROccOccupancyOccSubtracted : hsRiROccHotelManagerOccSubtracted, uoSubtractFromTotal},
        {occupancy ? hsRiROccOccupancyOccNotUsed : hsRiROccHotelManagerOccNotUsed, uoDontUse}};
    FUseOccupied = uoDontUse;
    // The order matters when several settings have the bit: adding wins over subtracting, and both
    // over not using. Without a match occupied units are ignored.
    for (const auto& [setting, rule] : rules)
        if ((THotelSetupTX::SettingInt(setting, HotelCustomerNumber) & mask) == mask) {
            FUseOccupied = rule;
            return;
        }
}

// Sold 30, occupied 5 and 50 units give 70 when occupied units are added, 66.7 when they are taken
// off the total (30 of 45), and 60 when they aren't used. AIgnoreSettings leaves out-of-order and
// out-of-service units in the total.
double TAvailabilityComponent::OccupancyPercentage(const TOccupanyCountRec& ACount, bool AIgnoreSettings) const
{
    double units = ACount.TotalUnits;
    if (!AIgnoreSettings) {
        if (THotelSetupTX::SettingBool(hsPercentOfOccupiedBedsDependsOnOOO, 0))
            units -= ACount.OOO;
        if (THotelSetupTX::SettingBool(hsPercentOfOccupiedBedsDependsOnOOS, 0))
            units -= ACount.OFS;
    }
    // Guards the divisions below when nothing is left to sell.
    if (units < 1)
        return 0;
    switch (FUseOccupied) {
    case uoAddToSold:
        return (double(ACount.Sold) + ACount.Occupied) / units * 100;
    case uoSubtractFromTotal:
        // Every unit left is occupied: nothing to sell, so nothing sold.
        return units - ACount.Occupied <= 0 ? 0 : ACount.Sold / (units - ACount.Occupied) * 100;
    case uoDontUse:
        break;
    }
    return ACount.Sold / units * 100;
}

void TAvailabilityComponent::AddPercentRow(TOccupancyPercentClient& ADataSet, const TOccupanyCountRec& ACount) const
{
    const int total = ACount.TotalUnits;
    const int sold = total >= 1 ? ACount.Sold : 0;
    TOccupanyCountRec changed = ACount;
    const double p1 = OccupancyPercentage(ACount, IgnoreOOOHotelSetting);
    // Each variant starts from the full sold count again, so provisional and tentative rooms are
    // never both taken off. Tentative ones are subtracted only when the setting includes them.
    changed.Sold = sold - ACount.Provisional;
    const double p2 = OccupancyPercentage(changed, IgnoreOOOHotelSetting);
    changed.Sold = THotelSetupTX::SettingBool(hsIncludeTentative, 0) ? sold - ACount.Tentative : sold;
    const double p3 = OccupancyPercentage(changed, IgnoreOOOHotelSetting);
    changed.Sold = sold;
    changed.TotalUnits = total - ACount.OOO;
    // The out-of-order units have just been taken off, and ignoring the settings keeps them from
    // being subtracted twice. With 50 units, 5 of them out of order, and 36 sold this gives 80 if
    // no occupied units count.
    const double p4 = OccupancyPercentage(changed, true);
    ADataSet.Append();
    ADataSet.SetFieldByName(QStringLiteral("Number"), ACount.ID);
    ADataSet.SetFieldByName(QStringLiteral("NumberOfSoldAndOccupied"), sold + ACount.Occupied);
    ADataSet.SetFieldByName(QStringLiteral("NumberOfOutOfOrder"), ACount.OOO);
    ADataSet.SetFieldByName(QStringLiteral("Percent"), p1);
    ADataSet.SetFieldByName(QStringLiteral("PercentMinusProvinsional"), p2);
    ADataSet.SetFieldByName(QStringLiteral("PercentMinusTentative"), p3);
    ADataSet.SetFieldByName(QStringLiteral("PercentMinusOutOfOrder"), p4);
    ADataSet.SetFieldByName(QStringLiteral("TotalUnits"), total);
    ADataSet.Post();
}

void TAvailabilityComponent::SetWholePeriod(TOccupancyPercentClient& ADataSet, const TOccupanyCountRec& ACount) const
{
    // A temporary dataset takes the row, so the four whole-period figures come from the same
    // formulas as the daily ones without adding a row to the visible set.
    TOccupancyPercentClient row;
    AddPercentRow(row, ACount);
    ADataSet.PercentWholePeriod = Round4(row.Percent());
    ADataSet.PercentMinusProvinsionalWholePeriod = Round4(row.PercentMinusProvinsional());
    ADataSet.PercentMinusTentativeWholePeriod = Round4(row.PercentMinusTentative());
    ADataSet.PercentMinusOutOfOrderWholePeriod = Round4(row.PercentMinusOutOfOrder());
}

void TAvailabilityComponent::AddTotalRow(TOccupancyTotalClient& ADataSet, const TOccupanyCountRec& ACount,
                                         bool AExtended)
{
    // Dates or groups without capacity get no total row, although AddPercentRow still writes one
    // for them.
    if (ACount.TotalUnits <= 0)
        return;
    const bool hasRow = FVacantRooms->HasClient() && FVacantRooms->Client().Active()
                        && !FVacantRooms->Client().IsEmpty();
    ADataSet.Append();
    ADataSet.SetNumber(ACount.ID);
    ADataSet.SetVacant(ACount.Vacant);
    ADataSet.SetSold(ACount.Sold);
    ADataSet.SetFreeAllotments(ACount.FreeAllotments);
    if (AExtended && ADataSet.ExtendedDataSet()) {
        // Only daily IDs can be turned back into a date. Months, years and the whole period skip
        // the calendar fields and notes.
        if (FFrequence == ocDay) {
            const QDate date = TAvailabilityCL::IDToDate(ACount.ID).date();
            ADataSet.SetDateStamp(date);
            // Monday is 0 here. The week number is set on Mondays only, so it stands once per
            // week.
            ADataSet.SetDay(date.dayOfWeek() - 1);
            if (date.dayOfWeek() == 1)
                ADataSet.SetWeekNo(date.weekNumber());
            const int hotel = hasRow ? FVacantRooms->HotelNumber() : -1;
            // The notes are stored per hotel, and the hotel is that of the current vacant room
            // row. Without a match the colour becomes -1.
            if (FYield->Active()
                && FYield->Locate(QStringLiteral("DateStamp;HotelNumber"), {QDateTime(date, QTime(0, 0)), hotel})) {
                ADataSet.SetDayColor(FYield->FieldByName(QStringLiteral("DayColor")).toInt());
                ADataSet.SetSalesNote(FYield->FieldByName(QStringLiteral("SalesNote")).toString());
                ADataSet.SetActivityNote(FYield->FieldByName(QStringLiteral("ActivityNote")).toString());
            } else {
                ADataSet.SetDayColor(-1);
            }
        }
        ADataSet.SetInt(QStringLiteral("Insale"), ACount.Insale);
        ADataSet.SetInsalePrice(ACount.InsalePrice);
        // Replaces the values set above by the rooms alone: 12 vacant with 4 of them beds is shown
        // as 8 and a SubVacant of 4.
        ADataSet.SetVacant(ACount.Vacant - ACount.SubVacant);
        ADataSet.SetSold(ACount.Sold - ACount.SubSold);
        ADataSet.SetInt(QStringLiteral("Occupied"), ACount.Occupied - ACount.SubOccupied);
        ADataSet.SetInt(QStringLiteral("SubVacant"), ACount.SubVacant);
        ADataSet.SetInt(QStringLiteral("SubSold"), ACount.SubSold);
        ADataSet.SetInt(QStringLiteral("SubOccupied"), ACount.SubOccupied);
        ADataSet.SetInt(QStringLiteral("PAX"), ACount.PAX);
        // In the default rounding mode halves go to the even number, so 62.5 is shown as 62.
        ADataSet.SetInt(QStringLiteral("OccupancyPercent"),
                        static_cast<int>(std::nearbyint(OccupancyPercentage(ACount, IgnoreOOOHotelSetting))));
        ADataSet.SetInt(QStringLiteral("OutOfOrder"), ACount.OOO - ACount.SubOOO);
        ADataSet.SetInt(QStringLiteral("SubOutOfOrder"), ACount.SubOOO);
        ADataSet.SetInt(QStringLiteral("OutForService"), ACount.OFS - ACount.SubOFS);
        ADataSet.SetInt(QStringLiteral("SubOutForService"), ACount.SubOFS);
        for (const auto& [column, value] : {std::pair<const char*, int>{"Confirmed", ACount.Confirmed},
                                            {"Guaranteed", ACount.Guaranteed},
                                            {"Provisional", ACount.Provisional},
                                            {"Waitinglist", ACount.Waitinglist},
                                            {"Tentative", ACount.Tentative},
                                            {"Dayrooms", ACount.Dayrooms}})
            ADataSet.SetInt(QString::fromLatin1(column), value);
        for (int i = 0; i <= ACount.MaxChannelIndex; ++i)
            ADataSet.SetIsClosed(i, ACount.IsClosed[i]);
        const auto indexed = [&](const QString& APrefix, const TBreakdown<int>& AValues, int AMax) {
            for (int i = 0; i <= AMax; ++i)
                ADataSet.SetIndexed(APrefix, i, AValues[i]);
        };
        // With allotments counted, RoomType holds free allotment rooms, not vacancies, so it goes
        // to the ART columns instead of RT. A highest index of -1 means that no allotment was
        // counted.
        if (ACount.MaxAllotmentIndex == -1) {
            indexed(QStringLiteral("RT"), ACount.RoomType, ACount.MaxRoomTypeIndex);
            indexed(QStringLiteral("S"), ACount.Segment, ACount.MaxSegmentIndex);
            indexed(QStringLiteral("P"), ACount.PointOfSale, ACount.MaxPointOfSaleIndex);
        } else {
            ADataSet.SetInt(QStringLiteral("AllotmentPAX"), ACount.PAX);
            // Multiplied before dividing to keep the integer percentage: 10 held and 3 free give
            // 70. The fraction is cut off, and without held rooms the column isn't set.
            if (ACount.TotalAllotments > 0)
                ADataSet.SetInt(QStringLiteral("AllotmentOccPct"),
                                (ACount.TotalAllotments - ACount.FreeAllotments) * 100 / ACount.TotalAllotments);
            indexed(QStringLiteral("A"), ACount.Allotment, ACount.MaxAllotmentIndex);
            indexed(QStringLiteral("ART"), ACount.RoomType, ACount.MaxRoomTypeIndex);
        }
    } else if (FFrequence != ocDay) {
        ADataSet.SetDayColor(-1);
    } else {
        // Outside the extended view the colour depends on the day's vacancy. The hotel is that of
        // the current row, or the one chosen in LoadHotelList when no rows are loaded.
        const int customer = hasRow ? FVacantRooms->HotelCustomerNumber() : HotelCustomerNumber;
        ADataSet.SetDayColor(TDayColourService::Get()->GetDayColor(
            customer, TAvailabilityCL::IDToDate(ACount.ID).date(), ACount.Vacant));
    }
    ADataSet.Post();
}

// Builds the readable formula from the settings that shape the calculation, for instance "((Sold +
// Occ.) /\r(Total - OOO)) * 100", with a line break between the two parts. Occupied units appear
// only where room in room is enabled, and on the side that the last SetUseOccupied chose.
QString TAvailabilityComponent::FormulaText() const
{
    const bool roomInRoom = THotelSetupTX::SettingBool(hsEnableRoomInRoom, HotelCustomerNumber);
    QString numerator = QStringLiteral("Sold");
    if (THotelSetupTX::SettingBool(hsIncludeTentative, 0))
        numerator += QStringLiteral(" (incl. tentative)");
    if (THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0))
        numerator += QStringLiteral(" + Allot.");
    if (roomInRoom && FUseOccupied == uoAddToSold)
        numerator += QStringLiteral(" + Occ.");
    QString denominator = QStringLiteral("Total");
    if (THotelSetupTX::SettingBool(hsPercentOfOccupiedBedsDependsOnOOO, 0))
        denominator += QStringLiteral(" - OOO");
    if (THotelSetupTX::SettingBool(hsPercentOfOccupiedBedsDependsOnOOS, 0))
        denominator += QStringLiteral(" - OFS");
    if (roomInRoom && FUseOccupied == uoSubtractFromTotal)
        denominator += QStringLiteral(" - Occ.");
    return QStringLiteral("((%1) /\r(%2)) * 100").arg(numerator, denominator);
}

} // namespace vendrix
