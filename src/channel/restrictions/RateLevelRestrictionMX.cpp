/*
 * Puts restrictions on days for the links of rate levels, and keeps the figures and messages that
 * follow from them. The static setters all end in Set, which turns an owner into levels and links,
 * writes through the caller's state and then posts the changed days. The instance methods form an
 * editing session: LoadRows opens the rows, the caller edits them in the client, and ApplyData
 * writes them back. The update log stands apart from both, since DoUpdateLog gets its own state
 * and may run on a background thread held in a locked list.
 */
#include "channel/restrictions/RateLevelRestrictionMX.h"

#include "channel/restrictions/RestrictionChannelsFX.h"

#include "channel/link/OTAInventoryUpdate.h"
#include "core/Log.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "rooms/availability/AvailabilityComponent.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "rooms/availability/VacantRoomsFX.h"

#include <QHash>
#include <QThread>
#include <algorithm>
#include <list>
#include <memory>
#include <mutex>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TRateLevelRoomTypeRestrictionXTabMX");

// Each thread has its own count. A run on a TrlrUpdateLogThread counts there, so the thread that
// started it still reads the figure of its own last inline run, or 0 if it had none.
thread_local int tLastUpdateLogDays = 0;

// Guards gThreads and is held only while the list changes, not while a thread is waited for.
std::mutex gThreadsLock;
// Owns the threads. A QThread must not be destroyed while it runs, so an entry is destroyed only
// once it has finished or been waited for.
std::list<std::unique_ptr<QThread>> gThreads;

// The kinds that mean nothing without a number of nights. Set refuses them below 1: rlrMLOS with
// length 0 fails, with length 1 it passes.
bool NeedsLength(TRLRestriction ARestriction)
{
    return ARestriction == rlrSoftClose || ARestriction == rlrMLOS || ARestriction == rlrMaxLOS;
}

class TrlrUpdateLogThread : public QThread {
protected:
    void run() override
    {
        Log().Add(letDebug, QStringLiteral("TrlrUpdateLogThread.Execute"),
                  QStringLiteral("TrlrUpdateLogThread.Execute Start"));
        // The answer can be dropped, because DoUpdateLog has logged a failure itself before it
        // returns False.
        TRateLevelRoomTypeRestrictionXTabMX::DoUpdateLog(QStringLiteral("TrlrUpdateLogThread.Execute"));
        Log().Add(letDebug, QStringLiteral("TrlrUpdateLogThread.Execute"),
                  QStringLiteral("TrlrUpdateLogThread.Execute Done"));
    }
};

} // namespace

TRateLevelRoomTypeRestrictionXTabMX::TRateLevelRoomTypeRestrictionXTabMX(TDbState* AState) : TBaseMX(AState) {}

TRateLevelRoomTypeRestrictionXTabMX::~TRateLevelRoomTypeRestrictionXTabMX() = default;

// The open query has to follow the manager to the new state, or its rows would be applied on the
// old one. Before LoadRows there is no query to move.
void TRateLevelRoomTypeRestrictionXTabMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    if (FRestrictions)
        FRestrictions->SetState(AValue);
}

bool TRateLevelRoomTypeRestrictionXTabMX::LoadRows(int ARateChannelId, bool AIncludeForRoomTypes, const QDate& AFrom,
                                                   const QDate& ATo)
{
    // A second load reuses the query object, so its client is closed before the selection is
    // replaced. A pointer from Restrictions() therefore stays valid across loads.
    if (FRestrictions)
        FRestrictions->Client().Close();
    else
        FRestrictions = std::make_unique<TRateLevelRoomTypeRestrictionXTabFX>(State());
    FRestrictions->SelectForChannelRows(ARateChannelId, AIncludeForRoomTypes, AFrom, ATo);
    FRestrictions->Client().Open();
    return true;
}

// Copies the client's deleted rows to the history and then writes all pending changes. Both go
// through the manager's state, and a False from the final apply comes after the history writes, so
// undoing them is left to the owner of that state.
bool TRateLevelRoomTypeRestrictionXTabMX::ApplyData()
{
    if (!FRestrictions || !FRestrictions->HasClient() || !FRestrictions->Client().Active())
        return false;
    TBasicClient& rows = FRestrictions->Client();
    // The rows deleted here go into the history as the deleting writes' do.
    const auto field = [&](const char* AName) { return rows.FieldIndex(QLatin1String(AName)); };
    const int link = field("FKRateLevelRoomTypeXTabId");
    const int restriction = field("FKRateLevelRestrictionId");
    const int day = field("DateStamp");
    const int doNotLog = field("DoNotLog");
    // Only deleted rows are treated here. A null DoNotLog reads as 0, so such a row is kept in the
    // history too.
    for (const QVariantList& row : rows.DeletedRows())
        if (row.value(doNotLog).toInt() == 0)
            TRateLevelRoomTypeRestrictionXTabFX::KeepInHistory(
                State(), row.value(link).toInt(), row.value(restriction).toInt(), RestrictionDay(row.value(day)),
                row.value(field("RestrictionLength")), row.value(field("RoomsAllocated")),
                row.value(field("RoomsAvailableRoomType")), row.value(field("RoomsAvailableTotal")));
    return rows.ExtApplyUpdates();
}

// Null stands for "nothing loaded or client closed". GetModified, ValidateData and Clients all
// rely on it instead of testing FRestrictions themselves.
TBasicClient* TRateLevelRoomTypeRestrictionXTabMX::GetMasterDataset()
{
    return FRestrictions && FRestrictions->Client().Active() ? &FRestrictions->Client() : nullptr;
}

bool TRateLevelRoomTypeRestrictionXTabMX::GetModified()
{
    TBasicClient* rows = GetMasterDataset();
    return rows && rows->UpdatesPending();
}

// The address comparison makes the call ignore a data set that is not this manager's own client.
void TRateLevelRoomTypeRestrictionXTabMX::ValidateRowData(TDataSet* ADataSet)
{
    if (ADataSet && FRestrictions && ADataSet == &FRestrictions->Client())
        ValidateDataSet().ErrorDeleteAll(QStringLiteral("RateLevelRoomTypeRestrictionXtab"), ADataSet->RecNo());
}

bool TRateLevelRoomTypeRestrictionXTabMX::ValidateData()
{
    // Entry 0 is taken again and again because each deletion shortens the list; the loop ends only
    // because ErrorDeleteAll removes the entry it is given.
    while (ValidateDataSet().Count() > 0)
        ValidateDataSet().ErrorDeleteAll(ValidateDataSet().Items(0).DataSetName, ValidateDataSet().Items(0).RecordNo);
    if (TBasicClient* rows = GetMasterDataset()) {
        // The loop moves the client's current record, so the position is remembered and put back
        // for whoever is editing. A negative position means there was none to restore.
        const int keep = rows->RecNo();
        for (int i = rows->RecordCount() - 1; i >= 0; --i) {
            rows->SetRecNo(i);
            ValidateRowData(rows);
        }
        if (keep >= 0)
            rows->SetRecNo(keep);
    }
    return ValidateDataSet().Count() == 0;
}

std::vector<TBasicClient*> TRateLevelRoomTypeRestrictionXTabMX::Clients()
{
    if (TBasicClient* rows = GetMasterDataset())
        return {rows};
    return {};
}

bool TRateLevelRoomTypeRestrictionXTabMX::SetRestriction(TDbState* AState, const QDate& ADate, int ARequestorId,
                                                         TRLRestriction ARestriction, int ARestrictionLength,
                                                         bool ASetEarlier, bool ADoNotLog)
{
    return Set(AState, {ADate}, ARequestorId, false, ARestriction, ARestrictionLength, ASetEarlier, ADoNotLog);
}

bool TRateLevelRoomTypeRestrictionXTabMX::SetRestrictionForChannel(TDbState* AState, const QDate& ADate,
                                                                   int ARateLevelChannelId, TRLRestriction ARestriction,
                                                                   int ARestrictionLength, bool ASetEarlier,
                                                                   bool ADoNotLog)
{
    return Set(AState, {ADate}, ARateLevelChannelId, true, ARestriction, ARestrictionLength, ASetEarlier, ADoNotLog);
}

// Passes False for ASetEarlier, so a list of days gets exactly the given kind and length and the
// history is not consulted.
bool TRateLevelRoomTypeRestrictionXTabMX::SetRestrictionForChannel(TDbState* AState, const QList<QDate>& ADays,
                                                                   int ARateLevelChannelId, TRLRestriction ARestriction,
                                                                   int ARestrictionLength, bool ADoNotLog)
{
    return Set(AState, ADays, ARateLevelChannelId, true, ARestriction, ARestrictionLength, false, ADoNotLog);
}

// Walks levels, their links and the days, collects rows for empty days and merges the others at
// once, then posts the days touched. False comes back only for a missing length; True can also
// mean that nothing was written.
bool TRateLevelRoomTypeRestrictionXTabMX::Set(TDbState* AState, const QList<QDate>& ADays, int AOwnerId,
                                              bool AByChannel, TRLRestriction ARestriction, int ARestrictionLength,
                                              bool ASetEarlier, bool ADoNotLog)
{
    // Tested before the length, so owner 0 with a minimum stay of 0 nights still answers True.
    if (AOwnerId <= 0)
        return true;
    if (NeedsLength(ARestriction) && ARestrictionLength < 1)
        return false;
    QList<QDate> days;
    for (const QDate& day : ADays)
        if (day.isValid())
            days << day;
    // Sorting serves two ends: std::unique removes only neighbouring duplicates, and first() and
    // last() below must be the bounds of the period. 5 May, 3 May, 5 May becomes 3 May, 5 May.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days.isEmpty())
        return true;
    // A set, because the same day is reached once for each link.
    QSet<QDate> changed;
    QHash<QPair<int, int>, bool> exclusive;
    TBaseQuery insert(AState);
    // The rows of days that hold none of their link's restrictions, written together.
    QList<TRestrictionRow> fresh;
    for (const TLevelOfChannel& level : TRestrictionChannelsFX::LevelsOf(AState, AOwnerId, AByChannel)) {
        const int byKind = TRateLevelRestrictionFX::GetRestrictionIdByTypeAndLevel(level.RateLevelChannelId,
                                                                                   ARestriction);
        // A channel that offers no restriction of this kind keeps its days.
        if (byKind <= 0 && !ASetEarlier)
            continue;
        for (const int link : TRestrictionChannelsFX::LinksOf(AState, level.RateLevelId)) {
            // One read per link covers the whole span, gaps included: for 3 and 10 May it reads 3
            // to 10 May, and only the listed days are looked up in it.
            const QHash<QDate, QStringList> held = TRateLevelRoomTypeRestrictionXTabFX::RestrictionsOfDays(
                AState, link, days.first(), days.last());
            for (const QDate& day : days) {
                int restriction = byKind;
                int length = ARestrictionLength;
                // If the given restriction is 7 with length 2 and the link's history holds 9 with
                // length 3, the day gets 9 and 3. When the lookup finds nothing both values are
                // set again, so that nothing it may have left in them is used.
                if (ASetEarlier
                    && !TRateLevelRoomTypeRestrictionXTab_HistFX::GetHistInfo(link, day, restriction, length, AState)) {
                    restriction = byKind;
                    length = ARestrictionLength;
                }
                // Reached with ASetEarlier when the channel lacks the kind and the link has no
                // history. The day is not marked as changed.
                if (restriction <= 0)
                    continue;
                // Exclusivity belongs to the pair of channel and restriction, and the history can
                // change the restriction from link to link. Each pair is therefore looked up when
                // first met and remembered for the rest of the call.
                const QPair<int, int> offer(level.RateLevelChannelId, restriction);
                auto known = exclusive.find(offer);
                if (known == exclusive.end())
                    known = exclusive.insert(offer, TRateLevelRestrictionRateChannelXTabFX::GetExclusive(
                                                        level.RateLevelChannelId, restriction));
                const auto dayIds = held.find(day);
                // A day that holds nothing cannot conflict, so its row waits for the joint insert.
                // Otherwise AddKnown needs the ids already there and whether the new restriction
                // is exclusive.
                if (dayIds == held.end())
                    fresh.append({link, restriction, day, length, -1, ADoNotLog});
                else
                    TRateLevelRoomTypeRestrictionXTabFX::AddKnown(AState, link, restriction, day, length, -1, true,
                                                                  known.value(), dayIds.value(), ADoNotLog, &insert);
                // Marked whatever AddKnown did, so setting a restriction that is already there
                // still posts the day.
                changed.insert(day);
            }
        }
    }
    // The waiting rows must be written before the producers are called below, so that the state
    // already holds them when the days are posted.
    TRateLevelRoomTypeRestrictionXTabFX::InsertRows(AState, fresh);
    if (changed.isEmpty())
        return true;
    // The changed days as periods of consecutive days.
    TOTAInventoryUpdate inventory;
    TOTAStatusUpdate status;
    QList<QDate> sorted(changed.begin(), changed.end());
    std::sort(sorted.begin(), sorted.end());
    // Both ends of a period are inclusive. 3, 4, 5 and 9 May give two periods, 3 to 5 May and 9 to
    // 9 May; i then jumps past the last day used.
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i;
        while (j + 1 < sorted.size() && sorted.at(j + 1) == sorted.at(j).addDays(1))
            ++j;
        TOTADeltaRec delta;
        delta.FromDate = QDateTime(sorted.at(i), QTime(0, 0));
        delta.ToDate = QDateTime(sorted.at(j), QTime(0, 0));
        inventory.Add(delta);
        status.Add(delta);
        i = j + 1;
    }
    inventory.PostOTASchema(AState);
    status.PostOTASchema(AState);
    return true;
}

// On a thread, True says only that the run was started; its outcome shows in the log alone.
bool TRateLevelRoomTypeRestrictionXTabMX::UpdateLog(bool AUseThread)
{
    if (!AUseThread)
        return DoUpdateLog(kClass + QStringLiteral(".DoUpdateLog"));
    std::lock_guard lock(gThreadsLock);
    // Finished threads are joined here, the others at the end of the program.
    gThreads.remove_if([](const std::unique_ptr<QThread>& AThread) { return AThread->isFinished(); });
    gThreads.push_back(std::make_unique<TrlrUpdateLogThread>());
    // Started while the lock is held, so WaitForUpdateLogs cannot take over a thread that is not
    // yet running and return without waiting for it.
    gThreads.back()->start();
    return true;
}

void TRateLevelRoomTypeRestrictionXTabMX::WaitForUpdateLogs()
{
    std::list<std::unique_ptr<QThread>> threads;
    {
        std::lock_guard lock(gThreadsLock);
        // The list is emptied under the lock and waited for outside it, so UpdateLog is not
        // blocked meanwhile. A thread started after the swap is not waited for, so call this once
        // no more logs will be started.
        threads.swap(gThreads);
    }
    for (const std::unique_ptr<QThread>& thread : threads)
        thread->wait();
}

int TRateLevelRoomTypeRestrictionXTabMX::LastUpdateLogDays()
{
    return tLastUpdateLogDays;
}

bool TRateLevelRoomTypeRestrictionXTabMX::DoUpdateLog(const QString& AStateName)
{
    tLastUpdateLogDays = 0;
    // Declared outside the try so that the handler can tell whether a state was obtained and has
    // to be dropped.
    TDbState* state = nullptr;
    try {
        state = TXState::Get(AStateName);
        TAvailabilityComponent availability(cfOccupancy);
        TCalculateAvailabilityRec request;
        request.Clear();
        request.CalculatePercents = false;
        TBaseQuery rows(state);
        TRateLevelRoomTypeRestrictionXTabFX::SelectForUpdateLog(rows);
        rows.Open();
        QDate counted;
        for (; !rows.Eof(); rows.Next()) {
            const QDate day = RestrictionDay(rows.FieldValue(2));
            // Counts again whenever the day differs from the row before, so rows of one day must
            // be adjacent to share a count: 3, 3, 4 May costs two. The initial invalid date
            // differs from a valid day, which makes the first row count.
            if (day != counted) {
                request.StartDate = QDateTime(day, QTime(0, 0));
                request.EndDate = request.StartDate;
                availability.CalculateAvailability(request, false);
                counted = day;
                ++tLastUpdateLogDays;
            }
            TBasicClient& vacant = availability.VacantRooms().Client();
            // A room type without a vacant-rooms row keeps its rows for the next run.
            if (!vacant.Active() || !vacant.Locate(QStringLiteral("RoomTypeNumber"), {rows.FieldValue(3).toInt()}))
                continue;
            TRateLevelRoomTypeRestrictionXTabFX::SetRoomsAvailableRoomType(
                state, rows.FieldValue(0).toInt(), rows.FieldValue(1).toInt(), day,
                vacant.FieldByName(QStringLiteral("Vacant")).toInt());
        }
        // The query runs on the state, so it is closed before the state is dropped.
        rows.Close();
        TXState::Drop(state, true);
        return true;
    } catch (const std::exception& e) {
        // The exception ends here, as one leaving a thread's run() would bring the program down.
        Log().Add(letError, AStateName, QString::fromUtf8(e.what()));
        if (state)
            TXState::DropAfterFailure(state, AStateName);
        return false;
    }
}

TRestrictionSetup TRateLevelRoomTypeRestrictionXTabMX::RefreshData(int ARateChannelId, bool AIncludeForRoomTypes,
                                                                   const QDate& AFrom, const QDate& ATo)
{
    return TRestrictionChannelsFX::SetupOf(ARateChannelId, AIncludeForRoomTypes, AFrom, ATo);
}

void TRateLevelRoomTypeRestrictionXTabMX::DeleteRoomType(TDbState* AState, int ARateLevelId, int ARoomTypeNumber)
{
    // The restriction rows know their level and room type only through the link, so they go while
    // the links still exist.
    TRateLevelRoomTypeRestrictionXTabFX::DeleteAllOfRoomType(AState, ARateLevelId, ARoomTypeNumber);
    TRateLevelRoomTypeXTabFX::Remove(AState, ARateLevelId, ARoomTypeNumber);
}

QList<TRestrictionChoice> TRateLevelRoomTypeRestrictionXTabMX::Channels()
{
    return TRestrictionChannelsFX::Channels();
}

QList<TRestrictionChoice> TRateLevelRoomTypeRestrictionXTabMX::OfferedRestrictions(int ARateLevelChannelId)
{
    return TRestrictionChannelsFX::OfferedRestrictions(ARateLevelChannelId);
}

// Lets the stored procedure choose the rows, then, if asked, compares each with the rooms sold
// that night. It reads on the default state, not on one given by the caller.
QList<TRateLevelAllocationRow> TRateLevelRoomTypeRestrictionXTabMX::RateLevelGetAllocation(
    int AHotelNumber, const QDate& AArrivalDate, const QDate& ADepartureDate, const QDateTime& ABookingDate,
    int ARoomTypeNumber, const QString& AProductNumberCSV, int ANumberOfRooms, bool AIncludeAvailability, int* ADropped)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.RateLevelGetAllocation*/EXEC"
                                " RateLevelGetAllocation :AArrivalDate, :ADepartureDate, :ABookingDate,"
                                " :ARoomTypeNumber, :AProductNumberCSV, :ANumberOfRooms"));
    q.CommandParams().Set(QStringLiteral("AArrivalDate"), QDateTime(AArrivalDate, QTime(0, 0)));
    q.CommandParams().Set(QStringLiteral("ADepartureDate"), QDateTime(ADepartureDate, QTime(0, 0)));
    q.CommandParams().Set(QStringLiteral("ABookingDate"), ABookingDate);
    q.CommandParams().Set(QStringLiteral("ARoomTypeNumber"), ARoomTypeNumber);
    q.CommandParams().Set(QStringLiteral("AProductNumberCSV"), AProductNumberCSV);
    q.CommandParams().Set(QStringLiteral("ANumberOfRooms"), ANumberOfRooms);
    q.Open();
    QList<TRateLevelAllocationRow> rows;
    for (; !q.Eof(); q.Next())
        rows.append({RestrictionDay(q.FieldByName(QStringLiteral("DateStamp"))),
                     q.FieldByName(QStringLiteral("ProductNumber")).toInt(),
                     q.FieldByName(QStringLiteral("RoomsAllocated")).toInt(), 0});
    // Set before the early return, so the caller gets 0 and not an old value when nothing is
    // filtered.
    if (ADropped)
        *ADropped = 0;
    if (rows.isEmpty() || !AIncludeAvailability)
        return rows;
    // The rooms sold per night of the stay, of the room type (of every type when none is asked).
    TRowSet sold;
    // The departure day is not a night: 3 to 6 May asks for 3 to 5 May. A departure on the arrival
    // day or earlier asks for the arrival night alone.
    TRoomBookingStatusFX::GetSoldRoomsPeriod(
        sold, AHotelNumber, QDateTime(AArrivalDate, QTime(0, 0)),
        QDateTime(ADepartureDate > AArrivalDate ? ADepartureDate.addDays(-1) : AArrivalDate, QTime(0, 0)),
        THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0), false,
        ARoomTypeNumber > 0 ? QString::number(ARoomTypeNumber) : QString());
    QHash<QString, int> soldOfNight;
    // Adds up, because a night can come in several rows: 4 and 2 rooms make 6.
    for (sold.First(); !sold.Eof(); sold.Next())
        soldOfNight[sold.FieldByName(QStringLiteral("DateStamp")).toString()] +=
            sold.FieldByName(QStringLiteral("SoldRooms")).toInt();
    QList<TRateLevelAllocationRow> kept;
    for (TRateLevelAllocationRow& row : rows) {
        // The format must match the text of the DateStamp used as key above. A night without an
        // entry counts as 0 sold.
        row.Sold = soldOfNight.value(row.DateStamp.toString(QStringLiteral("yyyyMMdd")));
        // With 5 rooms allocated, 4 sold keeps the row and 5 drops it; an allocation of 0 is
        // dropped even with none sold. The night's total is compared with each product's row
        // separately, not shared out among them.
        if (row.Sold >= row.RoomsAllocated) {
            if (ADropped)
                ++*ADropped;
            continue;
        }
        kept.append(row);
    }
    return kept;
}

} // namespace vendrix
