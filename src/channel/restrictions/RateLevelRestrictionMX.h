#pragma once
// The manager of the daily rate-level restrictions: sets a restriction on a day
// for every rate level and level link of a channel account's requestor or of one
// rate-level channel, in the caller's unit of work, and hands the day to the
// inventory and availability-status producers, whose outbox rows are written in
// the same unit. The update log records in each restriction row still without
// it how many rooms of its room type were vacant on its day.

#include "channel/restrictions/RateLevelRestrictionFX.h"
#include "data/framework/BaseMX.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QString>
#include <QList>
#include <QSet>
#include <memory>

namespace vendrix {

class TDbState;

// One allocation row of RateLevelGetAllocation; Sold the rooms of the room type
// sold that night when availability is included, else 0.
struct TRateLevelAllocationRow {
    QDate DateStamp;
    int ProductNumber = 0;
    int RoomsAllocated = 0;
    int Sold = 0;
};

// The set-up grid of a channel: its levels' links (in the channel's level order,
// then room type order) and the restrictions on each link and day.
struct TRestrictionSetupLink {
    int LinkId = 0;
    int RateLevelId = 0;
    QString LevelName;
    int RoomTypeNumber = 0; // 0: the level's top-level link
    QString Type;
};

struct TRestrictionSetupCell {
    int RestrictionId = 0;
    QString Name;
    int RestrictionType = 0;
    int Length = -1;    // -1: none
    int Allocated = -1; // -1: none
};

struct TRestrictionSetup {
    QDate From;
    QDate To;
    QList<TRestrictionSetupLink> Links;
    // By day and link id, in the channel's priority order of the restrictions.
    QHash<QPair<QDate, int>, QList<TRestrictionSetupCell>> Cells;
};

// A rate-level channel, or a restriction a channel offers.
struct TRestrictionChoice {
    int Id = 0;
    QString Name;
    int RestrictionType = 0;
};

class TRateLevelRoomTypeRestrictionXTabMX : public TBaseMX {
public:
    explicit TRateLevelRoomTypeRestrictionXTabMX(TDbState* AState = nullptr);
    ~TRateLevelRoomTypeRestrictionXTabMX() override;
    QString ClassName() const override { return QStringLiteral("TRateLevelRoomTypeRestrictionXTabMX"); }
    void SetState(TDbState* AValue) override;

    // Opens the restriction rows of the channel's levels from AFrom to ATo on the
    // manager's state, to be edited in their client and applied by ApplyData.
    bool LoadRows(int ARateChannelId, bool AIncludeForRoomTypes, const QDate& AFrom, const QDate& ATo);
    // The restriction query; null before LoadRows.
    TRateLevelRoomTypeRestrictionXTabFX* Restrictions() const { return FRestrictions.get(); }
    void DiscardData() override {}
    // The client's pending changes written; False before LoadRows or when the
    // apply fails.
    bool ApplyData() override;
    // The restriction rows' client (the set-up grid is TRestrictionSetupModel's).
    TBasicClient* GetMasterDataset() override;
    bool GetModified() override;
    // Drops the entries recorded for the row; the rows have no rule of their own.
    void ValidateRowData(TDataSet* ADataSet) override;
    // Every row, last to first; True when no entry is left.
    bool ValidateData() override;
    std::vector<TBasicClient*> Clients() override;
    using TBaseMX::RefreshData;

    // Sets the restriction of that kind on the day for the rate levels of the
    // requestor's channels. A requestor of 0 or less: True, nothing done. A soft
    // close, minimum or maximum stay below one night: False, nothing done. A
    // channel that offers no restriction of the kind is left alone. With
    // ASetEarlier each link takes its newest history row's restriction and length
    // where it has one.
    static bool SetRestriction(TDbState* AState, const QDate& ADate, int ARequestorId, TRLRestriction ARestriction,
                               int ARestrictionLength, bool ASetEarlier, bool ADoNotLog);
    // The same for the rate levels of one rate-level channel.
    static bool SetRestrictionForChannel(TDbState* AState, const QDate& ADate, int ARateLevelChannelId,
                                         TRLRestriction ARestriction, int ARestrictionLength, bool ASetEarlier,
                                         bool ADoNotLog);

    // The restriction on each of the days for the rate levels of the channel; the
    // changed days go to the producers as periods of consecutive days.
    static bool SetRestrictionForChannel(TDbState* AState, const QList<QDate>& ADays, int ARateLevelChannelId,
                                         TRLRestriction ARestriction, int ARestrictionLength, bool ADoNotLog);

    // Runs the update log on a thread of its own (joined by WaitForUpdateLogs) or
    // on the calling thread. One unit of work of its own; availability is counted
    // once per day. A failure is rolled back and logged, and its rows stay without
    // a figure for the next run; inline it answers False.
    static bool UpdateLog(bool AUseThread);
    // Joins every update-log thread still running (at the end of the program).
    static void WaitForUpdateLogs();
    // The availability counts of the last update log on this thread.
    static int LastUpdateLogDays();

    // The allocation rows of the listed products for the stay (RateLevelGetAllocation);
    // with AIncludeAvailability without the rows whose night has sold at least the
    // rooms allocated. ADropped gets the number of rows left out.
    static QList<TRateLevelAllocationRow> RateLevelGetAllocation(int AHotelNumber, const QDate& AArrivalDate,
                                                                 const QDate& ADepartureDate,
                                                                 const QDateTime& ABookingDate, int ARoomTypeNumber,
                                                                 const QString& AProductNumberCSV, int ANumberOfRooms,
                                                                 bool AIncludeAvailability, int* ADropped = nullptr);

    // The set-up grid of the channel from AFrom to ATo; without
    // AIncludeForRoomTypes only the levels' top-level links.
    static TRestrictionSetup RefreshData(int ARateChannelId, bool AIncludeForRoomTypes, const QDate& AFrom,
                                         const QDate& ATo);
    // Deletes the restriction rows of the level's links of that room type (0 the
    // top-level ones), then the links, in the caller's unit of work.
    static void DeleteRoomType(TDbState* AState, int ARateLevelId, int ARoomTypeNumber);
    // The rate-level channels by name.
    static QList<TRestrictionChoice> Channels();
    // The restrictions the channel offers, by priority.
    static QList<TRestrictionChoice> OfferedRestrictions(int ARateLevelChannelId);

    // One update log on the calling thread in a unit of work of that name.
    static bool DoUpdateLog(const QString& AStateName);

private:
    std::unique_ptr<TRateLevelRoomTypeRestrictionXTabFX> FRestrictions;
    static bool Set(TDbState* AState, const QList<QDate>& ADays, int AOwnerId, bool AByChannel,
                    TRLRestriction ARestriction, int ARestrictionLength, bool ASetEarlier, bool ADoNotLog);
};

} // namespace vendrix
