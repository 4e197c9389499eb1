/*
 * Merges availability counts into records sorted by an integer key, converts dates to and from
 * such keys, and reruns database work that hits a lock timeout. Update inserts a record or adds it
 * to the one already stored under its ID, which for a day can come from DateToID. Integer sums
 * raise on overflow instead of wrapping. The retry wait is one process-wide value.
 */
#include "rooms/availability/AvailabilityTL.h"

#include "core/OrvantaException.h"
#include "data/DbError.h"
#include "data/sets/BaseQuery.h"

#include <QThread>
#include <algorithm>
#include <atomic>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TOccupancyCountList");

void Add(int& ATarget, int AValue)
{
    if (__builtin_add_overflow(ATarget, AValue, &ATarget))
        throw EOrvantaException(kClass, QStringLiteral("Update"), QStringLiteral("Integer overflow"));
}

// An index of -1, the mark for no breakdown, never raises a maximum, which itself starts at -1.
void Raise(int& AMax, int AIndex)
{
    if (AIndex > AMax)
        AMax = AIndex;
}

std::atomic<int>& LockWaitMs()
{
    static std::atomic<int> wait{1000};
    return wait;
}

} // namespace

void TOccupanyCountRec::Clear(bool AExtendedData)
{
    ID = -1;
    TotalUnits = Vacant = Sold = FreeAllotments = Occupied = OOO = OFS = Provisional = Tentative = 0;
    ExtendedData = AExtendedData;
    // The extended counters, maxima and breakdowns stay as they were; Update does not merge into
    // them while ExtendedData is false.
    if (!AExtendedData)
        return;
    Insale = 0;
    InsalePrice = 0;
    PAX = SubVacant = SubSold = SubOccupied = SubOOO = SubOFS = Confirmed = Guaranteed = Waitinglist = Dayrooms =
        TotalAllotments = 0;
    MaxRoomTypeIndex = MaxChannelIndex = MaxAllotmentIndex = MaxSegmentIndex = MaxPointOfSaleIndex = -1;
    RoomType.Clear();
    IsClosed.Clear();
    Allotment.Clear();
    Segment.Clear();
    PointOfSale.Clear();
}

// A binary search by ID keeps the list sorted: with 20240301 and 20240303 present, 20240302 goes
// in at position 1. A returned position holds only until a smaller key is inserted. The stored
// record's ExtendedData, not AItem's, decides whether extended figures are merged.
int TOccupancyCountList::Update(const TOccupanyCountRec& AItem, bool AAddTotalUnits, int ARoomTypeIndex,
                                int ASegmentIndex, int APointOfSaleIndex, int AChannelIndex, int AAllotmentIndex,
                                const TRoomTypeIndexes& ARoomTypeIndexes)
{
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), AItem.ID,
                                     [](const TOccupanyCountRec& A, int AID) { return A.ID < AID; });
    if (at == FItems.end() || at->ID != AItem.ID) {
        // The first record of a key is taken whole, TotalUnits included whatever AAddTotalUnits
        // says; only its maxima are adjusted.
        TOccupanyCountRec item = AItem;
        Raise(item.MaxRoomTypeIndex, ARoomTypeIndex);
        Raise(item.MaxSegmentIndex, ASegmentIndex);
        Raise(item.MaxPointOfSaleIndex, APointOfSaleIndex);
        Raise(item.MaxChannelIndex, AChannelIndex);
        Raise(item.MaxAllotmentIndex, AAllotmentIndex);
        // The insertion may reallocate and invalidate the iterator at, so the position comes from
        // the returned one.
        const auto inserted = FItems.insert(at, std::move(item));
        return static_cast<int>(inserted - FItems.begin());
    }
    TOccupanyCountRec& r = *at;
    for (auto [target, value] : {std::pair<int*, int>{&r.Vacant, AItem.Vacant},
                                 {&r.Sold, AItem.Sold},
                                 {&r.FreeAllotments, AItem.FreeAllotments},
                                 {&r.Occupied, AItem.Occupied},
                                 {&r.OOO, AItem.OOO},
                                 {&r.OFS, AItem.OFS},
                                 {&r.Provisional, AItem.Provisional},
                                 {&r.Tentative, AItem.Tentative}})
        Add(*target, value);
    if (AAddTotalUnits)
        Add(r.TotalUnits, AItem.TotalUnits);
    if (r.ExtendedData) {
        for (auto [target, value] : {std::pair<int*, int>{&r.Insale, AItem.Insale},
                                     {&r.PAX, AItem.PAX},
                                     {&r.SubVacant, AItem.SubVacant},
                                     {&r.SubSold, AItem.SubSold},
                                     {&r.SubOccupied, AItem.SubOccupied},
                                     {&r.SubOOO, AItem.SubOOO},
                                     {&r.SubOFS, AItem.SubOFS},
                                     {&r.Confirmed, AItem.Confirmed},
                                     {&r.Guaranteed, AItem.Guaranteed},
                                     {&r.Waitinglist, AItem.Waitinglist},
                                     {&r.Dayrooms, AItem.Dayrooms}})
            Add(*target, value);
        r.InsalePrice += AItem.InsalePrice;
        // Merges one position. AFrom is const, so a position it lacks reads as 0 without growing
        // it, while ATarget grows as needed.
        const auto merge = [](TBreakdown<int>& ATarget, const TBreakdown<int>& AFrom, int& AMax, int AIndex) {
            if (AIndex == -1)
                return;
            Add(ATarget[AIndex], AFrom[AIndex]);
            Raise(AMax, AIndex);
        };
        merge(r.RoomType, AItem.RoomType, r.MaxRoomTypeIndex, ARoomTypeIndex);
        merge(r.Segment, AItem.Segment, r.MaxSegmentIndex, ASegmentIndex);
        merge(r.PointOfSale, AItem.PointOfSale, r.MaxPointOfSaleIndex, APointOfSaleIndex);
        if (AChannelIndex != -1) {
            // Closed wins: merging an open record into a closed one, or the reverse, gives closed.
            const bool closed = r.IsClosed[AChannelIndex] || AItem.IsClosed[AChannelIndex];
            r.IsClosed[AChannelIndex] = closed;
            Raise(r.MaxChannelIndex, AChannelIndex);
        }
        if (AAllotmentIndex != -1) {
            merge(r.Allotment, AItem.Allotment, r.MaxAllotmentIndex, AAllotmentIndex);
            Add(r.TotalAllotments, AItem.TotalAllotments);
            for (const int i : ARoomTypeIndexes) {
                Add(r.RoomType[i], AItem.RoomType[i]);
                Raise(r.MaxRoomTypeIndex, i);
            }
        }
    }
    return static_cast<int>(at - FItems.begin());
}

// Drops the time and puts the year in front, so keys sort as dates do: 5 March 2024 gives 20240000
// + 305 = 20240305. An invalid date has only zero parts and gives 0.
int TAvailabilityCL::DateToID(const QDateTime& ADate)
{
    const QDate d = ADate.date();
    int id = 0;
    if (__builtin_mul_overflow(d.year(), 10000, &id) || __builtin_add_overflow(id, d.month() * 100 + d.day(), &id))
        throw EOrvantaException(QStringLiteral("TAvailabilityCL"), QStringLiteral("DateToID"),
                                QStringLiteral("Integer overflow"));
    return id;
}

// Takes the digits apart again: 20240229 gives 2024, 229 / 100 = 2 and 29, at midnight. 20230229
// raises, and so do 0 and -1.
QDateTime TAvailabilityCL::IDToDate(int AID)
{
    const QDate d(AID / 10000, (AID % 10000) / 100, AID % 100);
    if (!d.isValid())
        throw EOrvantaException(QStringLiteral("TAvailabilityCL"), QStringLiteral("IDToDate"),
                                QStringLiteral("'%1' is not a valid date").arg(AID));
    return QDateTime(d, QTime(0, 0));
}

// The text wins over the number; without text, a negative number gives an empty string and 0 gives
// "0".
QString TRoomBookingStatusParams::HotelText() const
{
    if (!HotelNumberStr.isEmpty())
        return HotelNumberStr;
    return HotelNumber >= 0 ? QString::number(HotelNumber) : QString();
}

QString TRoomBookingStatusParams::FirstDate() const
{
    return std::min(StartDate, EndDate).date().toString(QStringLiteral("yyyyMMdd"));
}

QString TRoomBookingStatusParams::LastDate() const
{
    return std::max(StartDate, EndDate).date().toString(QStringLiteral("yyyyMMdd"));
}

// AAttempt runs up to five times, so it must be repeatable from its start. Only a lock timeout
// leads to another run; other errors and the fifth timeout reach the caller. At the initial 1000
// ms, four waits block the calling thread for 4 seconds in total.
void RunWithLockRetry(const std::function<void()>& AAttempt)
{
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            AAttempt();
            return;
        } catch (const EDbError& e) {
            if (e.SQLErrorCode() != secLockTimeOut || attempt == kAttempts)
                throw;
        }
        QThread::msleep(static_cast<unsigned long>(LockWaitMs().load()));
    }
}

void SetLockRetryWait(int AMilliseconds)
{
    LockWaitMs() = AMilliseconds;
}

} // namespace vendrix
