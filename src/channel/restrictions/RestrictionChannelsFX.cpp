/*
 * Read-only queries about rate-level channels: which levels and links they have, which
 * restrictions they offer and which of them a hotel can sell through. LevelsOf and LinksOf run on
 * the caller's state, because the restriction setter calls them inside its unit of work and must
 * see that unit's own changes. The others read on the default state and serve display and
 * counting. SetupOf is the only one that combines two result sets, using the links of the first to
 * filter the rows of the second.
 */
#include "channel/restrictions/RestrictionChannelsFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QSet>
#include <algorithm>

namespace vendrix {

// The owner is a channel or a requestor, depending on AByChannel. Each level is returned with its
// channel, because the restriction of a kind and its exclusivity are looked up per channel; under
// a requestor the same level can appear once for each of its channels.
QList<TLevelOfChannel> TRestrictionChannelsFX::LevelsOf(TDbState* AState, int AOwnerId, bool AByChannel)
{
    TBaseQuery q(AState);
    // Both statements return the same two columns in the same order and use the same parameter
    // name, so the binding and the loop below serve either. Keep them alike when changing one.
    q.SetCommand(AByChannel ? QStringLiteral("/*TRestrictionChannelsFX.SelectLevelByChannel*/SELECT"
                                             " x.FKRateLevelId, x.FKRateLevelChannelId"
                                             " FROM RateLevelChannelRateLevelXTab x"
                                             " WHERE x.FKRateLevelChannelId = :Owner"
                                             " ORDER BY x.SortNumber, x.FKRateLevelId")
                            : QStringLiteral("/*TRestrictionChannelsFX.SelectLevelByRequestor*/SELECT"
                                             " x.FKRateLevelId, x.FKRateLevelChannelId"
                                             " FROM RateLevelChannelRateLevelXTab x INNER JOIN RateLevelChannel c"
                                             " ON c.RateLevelChannelId = x.FKRateLevelChannelId"
                                             " WHERE c.FK_OTARequestorId = :Owner"
                                             " ORDER BY x.FKRateLevelChannelId, x.SortNumber, x.FKRateLevelId"));
    q.CommandParams().Set(QStringLiteral("Owner"), AOwnerId);
    q.Open();
    QList<TLevelOfChannel> levels;
    for (; !q.Eof(); q.Next())
        levels.append({q.FieldValue(0).toInt(), q.FieldValue(1).toInt()});
    return levels;
}

// Returns the level's top-level link as well as those of room types, without distinguishing them.
// A level without links gives an empty list, and the setter then writes nothing for it.
QList<int> TRestrictionChannelsFX::LinksOf(TDbState* AState, int ARateLevelId)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TRestrictionChannelsFX.LinksOf*/SELECT Id FROM RateLevelRoomTypeXtab"
                                " WHERE FKRateLevelId = :Level ORDER BY Id"));
    q.CommandParams().Set(QStringLiteral("Level"), ARateLevelId);
    q.Open();
    QList<int> links;
    for (; !q.Eof(); q.Next())
        links << q.FieldValue(0).toInt();
    return links;
}

// Reads the links first and then the restrictions of the period, keeping only cells whose link is
// in the grid. Links without restrictions stay in Links and simply have no cells.
TRestrictionSetup TRestrictionChannelsFX::SetupOf(int ARateChannelId, bool AIncludeForRoomTypes, const QDate& AFrom,
                                                  const QDate& ATo)
{
    TRestrictionSetup setup;
    setup.From = AFrom;
    setup.To = ATo;
    TBaseQuery links(TXState::GetDefaultState());
    // A link without a room type is always taken; one with a room type needs both the flag and an
    // existing RoomTypes row. The -1 for a missing sort number puts the top-level link ahead of
    // room types numbered from 0, and its room type is reported as 0.
    links.SetCommand(
        QStringLiteral("/*TRestrictionChannelsFX.SetupLinks*/SELECT l.Id,"
                       " l.FKRateLevelId, lv.Name, COALESCE(l.FKRoomTypeNumber, 0), t.Type"
                       " FROM RateLevelRoomTypeXtab l INNER JOIN RateLevelChannelRateLevelXTab c"
                       " ON c.FKRateLevelId = l.FKRateLevelId AND c.FKRateLevelChannelId = :Channel"
                       " LEFT OUTER JOIN RateLevel lv ON lv.RateLevelId = l.FKRateLevelId"
                       " LEFT OUTER JOIN RoomTypes t ON t.RoomTypeNumber = l.FKRoomTypeNumber"
                       " WHERE (l.FKRoomTypeNumber IS NULL OR (t.RoomTypeNumber IS NOT NULL AND :RoomTypes = 1))"
                       " ORDER BY c.SortNumber, l.FKRateLevelId, COALESCE(t.SortNumber, -1),"
                       " COALESCE(l.FKRoomTypeNumber, 0), l.Id"));
    links.CommandParams().Set(QStringLiteral("Channel"), ARateChannelId);
    links.CommandParams().Set(QStringLiteral("RoomTypes"), AIncludeForRoomTypes ? 1 : 0);
    links.Open();
    // The link ids of the grid, for the test on each restriction row below.
    QSet<int> ids;
    for (; !links.Eof(); links.Next()) {
        TRestrictionSetupLink link;
        link.LinkId = links.FieldValue(0).toInt();
        link.RateLevelId = links.FieldValue(1).toInt();
        // The level is outer joined, so a link whose level is gone still appears, with an empty
        // name.
        link.LevelName = links.FieldValue(2).toString().trimmed();
        link.RoomTypeNumber = links.FieldValue(3).toInt();
        link.Type = links.FieldValue(4).toString().trimmed();
        setup.Links << link;
        ids.insert(link.LinkId);
    }
    TBaseQuery rows(TXState::GetDefaultState());
    // This statement does not repeat the room type condition, so it also returns rows of links
    // left out above. The offer is outer joined: a restriction the channel no longer offers is
    // still shown, with priority 0.
    rows.SetCommand(QStringLiteral("/*TRestrictionChannelsFX.SetupOf*/SELECT"
                                   " r.FKRateLevelRoomTypeXTabId, r.DateStamp, r.FKRateLevelRestrictionId, rr.Name,"
                                   " rr.RestrictionType, r.RestrictionLength, r.RoomsAllocated"
                                   " FROM RateLevelRoomTypeRestrictionXtab r INNER JOIN RateLevelRoomTypeXtab l"
                                   " ON l.Id = r.FKRateLevelRoomTypeXTabId INNER JOIN RateLevelChannelRateLevelXTab c"
                                   " ON c.FKRateLevelId = l.FKRateLevelId AND c.FKRateLevelChannelId = :Channel"
                                   " INNER JOIN RateLevelRestriction rr ON rr.Id = r.FKRateLevelRestrictionId"
                                   " LEFT OUTER JOIN RateLevelRestrictionRateChannelXtab o"
                                   " ON o.FKRateLevelRestrictionId = r.FKRateLevelRestrictionId"
                                   " AND o.FKRateLevelChannelId = :Channel"
                                   " WHERE r.DateStamp >= :Day AND r.DateStamp < :NextDay"
                                   " ORDER BY r.DateStamp, COALESCE(o.Priority, 0), r.FKRateLevelRestrictionId"));
    rows.CommandParams().Set(QStringLiteral("Channel"), ARateChannelId);
    rows.CommandParams().Set(QStringLiteral("Day"), rows.StateDialect().DateParam(AFrom));
    // The end is exclusive and one day later, so the whole last day is included even if a stamp
    // carries a time. For 3 to 5 May the test is from 3 May up to, but not including, 6 May.
    rows.CommandParams().Set(QStringLiteral("NextDay"), rows.StateDialect().DateParam(ATo.addDays(1)));
    rows.Open();
    for (; !rows.Eof(); rows.Next()) {
        const int link = rows.FieldValue(0).toInt();
        // Drops the rows of room type links when only top-level links were asked for, so that no
        // cell lacks its link.
        if (!ids.contains(link))
            continue;
        TRestrictionSetupCell cell;
        cell.RestrictionId = rows.FieldValue(2).toInt();
        cell.Name = rows.FieldValue(3).toString().trimmed();
        cell.RestrictionType = rows.FieldValue(4).toInt();
        // Null becomes -1, which keeps "no length" apart from a stored 0; the allocation below is
        // treated the same way.
        cell.Length = rows.FieldValue(5).isNull() ? -1 : rows.FieldValue(5).toInt();
        cell.Allocated = rows.FieldValue(6).isNull() ? -1 : rows.FieldValue(6).toInt();
        // The first cell of a day and link creates its list and later ones are appended, so the
        // list keeps the priority order of the query. A day and link without restrictions has no
        // key, so look it up with value() or contains().
        setup.Cells[{RestrictionDay(rows.FieldValue(1)), link}] << cell;
    }
    return setup;
}

// The id breaks ties between equal names and so keeps the order stable. The restriction type has
// no meaning for a channel and is left at 0.
QList<TRestrictionChoice> TRestrictionChannelsFX::Channels()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(
        QStringLiteral("/*TRestrictionChannelsFX.Channels*/SELECT RateLevelChannelId, Name FROM RateLevelChannel"
                       " ORDER BY Name, RateLevelChannelId"));
    q.Open();
    QList<TRestrictionChoice> channels;
    for (; !q.Eof(); q.Next())
        channels.append({q.FieldValue(0).toInt(), q.FieldValue(1).toString().trimmed(), 0});
    return channels;
}

// The inner join leaves out restrictions without an offer row for this channel. Equal priorities
// are ordered by id.
QList<TRestrictionChoice> TRestrictionChannelsFX::OfferedRestrictions(int ARateLevelChannelId)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRestrictionChannelsFX.OfferedRestrictions*/SELECT r.Id, r.Name,"
                                " r.RestrictionType FROM RateLevelRestriction r"
                                " INNER JOIN RateLevelRestrictionRateChannelXtab o ON o.FKRateLevelRestrictionId = r.Id"
                                " WHERE o.FKRateLevelChannelId = :Channel ORDER BY o.Priority, r.Id"));
    q.CommandParams().Set(QStringLiteral("Channel"), ARateLevelChannelId);
    q.Open();
    QList<TRestrictionChoice> offered;
    for (; !q.Eof(); q.Next())
        offered.append({q.FieldValue(0).toInt(), q.FieldValue(1).toString().trimmed(), q.FieldValue(2).toInt()});
    return offered;
}

// Groups the usable channels by customer and returns the largest group: counts of 2, 5 and 3 give
// 5, and no usable channel at all gives 0. The condition for a usable channel is the one in
// AvailableChannels, so the two have to be changed together.
int TRestrictionChannelsFX::CountMaxAvailableChannelsPerHotel()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRestrictionChannelsFX.CountMaxAvailableChannelsPerHotel*/SELECT"
                                " xt.FKCustomerNumber, COUNT(*) AS Count FROM RateLevelChannelCustomerXTab xt"
                                " INNER JOIN RateLevelChannel rlc ON rlc.RateLevelChannelId = xt.FKRateLevelChannelId"
                                " LEFT OUTER JOIN CustomerOTA co ON co.RequestorId = rlc.FK_OTARequestorId"
                                " WHERE COALESCE(rlc.ChannelType, 0) > 0 OR COALESCE(co.HotelInvCountNotifSend, 0) = 1"
                                " GROUP BY xt.FKCustomerNumber"));
    q.Open();
    int most = 0;
    for (; !q.Eof(); q.Next())
        most = std::max(most, q.FieldValue(1).toInt());
    return most;
}

// Lists the channels linked to the hotel that have a channel type above 0 or whose requestor has
// HotelInvCountNotifSend set. There is one entry per joined row, so a requestor with several
// CustomerOTA rows yields its channel several times.
QList<TSalesChannel> TRestrictionChannelsFX::AvailableChannels(int AHotelCustomerNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRestrictionChannelsFX.AvailableChannels*/SELECT rlc.RateLevelChannelId,"
                                " rlc.ChannelType, rlc.Name, co.HotelInvCountNotifSend, orq.CompanyName"
                                " FROM RateLevelChannelCustomerXTab xt INNER JOIN RateLevelChannel rlc"
                                " ON rlc.RateLevelChannelId = xt.FKRateLevelChannelId"
                                " LEFT OUTER JOIN CustomerOTA co ON co.RequestorId = rlc.FK_OTARequestorId"
                                " LEFT OUTER JOIN OTARequestor orq ON orq.RequestorID = rlc.FK_OTARequestorId"
                                " WHERE xt.FKCustomerNumber = :Hotel AND (COALESCE(rlc.ChannelType, 0) > 0"
                                " OR COALESCE(co.HotelInvCountNotifSend, 0) = 1)"
                                " ORDER BY rlc.RateLevelChannelId, co.HotelCode"));
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    q.Open();
    QList<TSalesChannel> channels;
    for (; !q.Eof(); q.Next()) {
        TSalesChannel c;
        c.RateLevelChannelId = q.FieldValue(0).toInt();
        c.ChannelType = q.FieldValue(1).toInt();
        // The flag changes both type and name. A channel of type 2 becomes 130 and takes the
        // requestor's company name; without the flag it stays 2 under its own name. A channel with
        // a null or 0 type gets in only through the flag and becomes 128. A null flag reads as 0.
        if (q.FieldValue(3).toInt() == 1) {
            c.ChannelType += 128;
            c.Name = q.FieldValue(4).toString().trimmed();
        } else {
            c.Name = q.FieldValue(2).toString().trimmed();
        }
        channels << c;
    }
    return channels;
}

bool TRestrictionChannelsFX::AnyChannel()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRestrictionChannelsFX.AnyChannel*/SELECT COUNT(*) FROM RateLevelChannel"));
    q.Open();
    // COUNT(*) gives one row even for an empty table, so the answer rests on the number; the Eof
    // test only prevents reading a field when there is no row.
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

} // namespace vendrix
