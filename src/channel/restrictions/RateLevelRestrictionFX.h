#pragma once
// The daily rate-level restrictions: the restriction kinds, the room types a rate
// level covers (its level links), the restrictions of a level link on a day and
// the restrictions a rate-level channel offers. Writes run in the caller's unit
// of work; every value is bound.

#include "schema/fx/BaseRateLevelRestrictionRateChannelXtabFX.h"
#include "schema/fx/BaseRateLevelRoomTypeRestrictionXtabFX.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QString>
#include <QVariant>

namespace vendrix {

class TBaseQuery;
class TDbState;

// The day of a DateStamp as either engine answers it (a date-time, or ISO text).
QDate RestrictionDay(const QVariant& AValue);

// RateLevelRestriction.RestrictionType.
enum TRLRestriction {
    rlrOpen,
    rlrClose,
    rlrSoftClose,
    rlrCTA,
    rlrMLOS,
    rlrCTD,
    rlrMaxLOS,
    rlrExactLOS,
    rlrCutOffs,
    rlrReleaseDays
};

// One restriction row to write; a negative length or allocation is null.
struct TRestrictionRow {
    int Link = 0;
    int Restriction = 0;
    QDate Day;
    int Length = -1;
    int Allocated = -1;
    bool DoNotLog = false;
};

// The restrictions of a level link on a day (RateLevelRoomTypeRestrictionXtab).
class TRateLevelRoomTypeRestrictionXTabFX : public TBaseRateLevelRoomTypeRestrictionXtabFX {
public:
    explicit TRateLevelRoomTypeRestrictionXTabFX(TDbState* AState = nullptr);
    // The rows of the channel's levels from AFromDate to ATo, without
    // AIncludeForRoomTypes only those of the levels' top-level links, by day and
    // key: the table's own columns, so that the client's changes apply.
    void SelectForChannelRows(int ARateChannelId, bool AIncludeForRoomTypes, const QDate& AFromDate,
                              const QDate& AToDate);
    // The rows per insert statement of InsertRows.
    static constexpr int kRowsPerInsert = 100;
    // Inserts rows whose days hold no restriction of their link, kRowsPerInsert
    // to a statement.
    static void InsertRows(TDbState* AState, const QList<TRestrictionRow>& ARows);
    // The insert statement of ARows rows.
    static QString InsertRowsSQL(int ARows);
    // Whether the link has any restriction on the day; ARlrIdCSV gets their ids,
    // comma-separated, in the order read. Read on AState when given (a writer sees
    // its own unit's rows), else on the read-only state.
    static bool Exists(int ARateLevelRoomTypeXtabId, const QDate& ADateStamp, QString& ARlrIdCSV,
                       TDbState* AState = nullptr);
    // Adds a restriction to the link on the day. A day that already holds
    // restrictions is changed only with AAllowEdit: an exclusive restriction
    // replaces them all, another one its own earlier row. A negative length or
    // allocation leaves its column null.
    static void Add(TDbState* AState, int ARateLevelRoomTypeXtabId, int ARateLevelRestrictionId,
                    const QDate& ADateStamp, int ARestrictionLength, int ARoomsAllocated, bool AAllowEdit,
                    bool AExclusive, QString& ARlrIdCSV, bool ADoNotLog);
    // The restriction ids of each day of the link from AFrom to ATo, in one read on
    // AState (else the read-only state).
    static QHash<QDate, QStringList> RestrictionsOfDays(TDbState* AState, int ARateLevelRoomTypeXtabId,
                                                        const QDate& AFrom, const QDate& ATo);
    // Add with the restriction ids the day holds already known; AInsert, a query on
    // AState, carries the insert from one row to the next.
    static void AddKnown(TDbState* AState, int ARateLevelRoomTypeXtabId, int ARateLevelRestrictionId,
                         const QDate& ADateStamp, int ARestrictionLength, int ARoomsAllocated, bool AAllowEdit,
                         bool AExclusive, const QStringList& ADayIds, bool ADoNotLog, TBaseQuery* AInsert = nullptr);
    // Every restriction of the link on the day (the day compared as a date). Each
    // deleting write first copies the rows it takes, unless they were written with
    // DoNotLog, into the history, stamped with the moment.
    static void Remove(TDbState* AState, int ARateLevelRoomTypeXtabId, const QDate& ADateStamp);
    // The one row of that key.
    static void Remove(TDbState* AState, int ARateLevelRoomTypeXtabId, int ARateLevelRestrictionId,
                       const QDate& ADateStamp);
    // Writes into the history a restriction row deleted by other means (a
    // client's applied delete); a null length or allocation stays null.
    static void KeepInHistory(TDbState* AState, int ARateLevelRoomTypeXtabId, int ARateLevelRestrictionId,
                              const QDate& ADateStamp, const QVariant& ARestrictionLength,
                              const QVariant& ARoomsAllocated, const QVariant& ARoomsAvailableRoomType,
                              const QVariant& ARoomsAvailableTotal);
    // Every restriction row of the link.
    static void DeleteAll(TDbState* AState, int AFKRateLevelRoomTypeXTabId);
    // Deletes the rows of every link of the level and room type (0 the top-level
    // links) in the caller's state.
    static void DeleteAllOfRoomType(TDbState* AState, int ARateLevelId, int ARoomTypeNumber);
    // The rows without RoomsAvailableRoomType of links with an existing room type:
    // link id, restriction id, DateStamp, FKRoomTypeNumber, RoomsAvailableRoomType,
    // by day. The caller opens AQuery.
    static void SelectForUpdateLog(TBaseQuery& AQuery);
    // The rooms each line of one allotment holds, from AFromDate to AToDate:
    // DateStamp (the line's day as 'yyyymmdd', which RestrictionDay reads),
    // Allocated (the initial count and the changes), RoomTypeNumber and the
    // allotment's FK_ProductNumber, by room type and day; with a list of hotel
    // numbers other than "-1" only the room types of those hotels (a piece that
    // is no number raises). The caller opens AQuery.
    // The rows of the channel's levels from AFromDate to AToDate with the prices
    // of the level's products for the link's room type on the row's day: the
    // row's columns, RateLevelRoomTypeXTabId, RestrictionId, RateLevelId,
    // LevelName, SortNumber, RoomTypeNumber, Type, ProductName, ProductNumber,
    // AdultPrice1..3 and RoomSortNumber; top-level links and products that are
    // another product's discount are left out. The caller opens AQuery.
    static void SelectForSetupWithRate(TBaseQuery& AQuery, int ARateChannelId, const QDate& AFromDate,
                                       const QDate& AToDate);
    static void SelectForGroupInvCount(TBaseQuery& AQuery, const QDate& AFromDate, const QDate& AToDate,
                                       const QString& AHotelNumberCSV, int AAllotmentNumber);
    // Records the vacant rooms of the link's room type in the one row of that key.
    static void SetRoomsAvailableRoomType(TDbState* AState, int ARateLevelRoomTypeXtabId, int ARateLevelRestrictionId,
                                          const QDate& ADateStamp, int ARoomsAvailable);
};

// The history of the restriction rows (RateLevelRoomTypeRestrictionXTab_Hist).
class TRateLevelRoomTypeRestrictionXTab_HistFX {
public:
    // The restriction and length of the link's newest history row of the day;
    // False and both left alone when it has none.
    static bool GetHistInfo(int ARateLevelRoomTypeXtabId, const QDate& ADate, int& ARestrictionId,
                            int& ARestrictionLength, TDbState* AState = nullptr);
};

// The level links of a rate level (RateLevelRoomTypeXtab); a link without room
// type is the level's top-level row.
class TRateLevelRoomTypeXTabFX {
public:
    // ARoomTypeNumber below 1: the top-level link.
    static bool Exists(int ARateLevelId, int ARoomTypeNumber);
    static void Add(TDbState* AState, int ARateLevelId, int ARoomTypeNumber);
    static void Remove(TDbState* AState, int ARateLevelId, int ARoomTypeNumber);
    static void RemoveAll(TDbState* AState, int ARateLevelId);
    // The link's id; 0 when there is none.
    static int LinkId(int ARateLevelId, int ARoomTypeNumber, TDbState* AState = nullptr);
    // The room types of the level's links in table order, comma-separated.
    static QString GetRoomTypeNumberCSV(int ARateLevelId);
};

class TRateLevelRestrictionFX {
public:
    // The first restriction of that kind offered on the rate-level channel; 0 when none.
    static int GetRestrictionIdByTypeAndLevel(int ARateLevelChannelId, TRLRestriction ARestrictionType);
    // Whether a restriction row with that restriction belongs to a link of the level.
    static bool RestrictionInUseOnLevel(int ARateLevelId, int ARateLevelRestrictionId);
};

// The restrictions a rate-level channel offers (RateLevelRestrictionRateChannelXtab).
class TRateLevelRestrictionRateChannelXTabFX : public TBaseRateLevelRestrictionRateChannelXtabFX {
public:
    explicit TRateLevelRestrictionRateChannelXTabFX(TDbState* AState = nullptr);
    // Every offer with its restriction's Name and the list's own Checked, set to
    // AChecked on every row (never written to the table).
    void SelectForChannelSetup(bool AChecked);
    // Every row of the open client whose Checked is false becomes a pending
    // delete, those a filter hides too; the filter stays as it was.
    void DeleteUncheckedRows();
    // The channel's restriction of the lowest priority; 0 when it offers none.
    static int GetDefaultRestriction(TDbState* AState, int ARateLevelChannelId);
    static bool GetExclusive(int ARateLevelChannelID, int ARestrictionId);
    static bool Exists(int ARateLevelRestrictionId, int ARateLevelChannelId);
    // Inserts the link, or sets the priority and flag of the one there.
    static void Add(TDbState* AState, int ARateLevelRestrictionId, int ARateLevelChannelId, int APriority,
                    bool AExclusive);
    static void Remove(TDbState* AState, int ARateLevelRestrictionId, int ARateLevelChannelId);
};

} // namespace vendrix
