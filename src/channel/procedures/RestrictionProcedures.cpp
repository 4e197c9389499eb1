/*
 * Answers the restriction and allocation procedures with rows built in memory from a few plain
 * SELECTs. RegisterRestrictionProcedures ties each name to its parameters and a handler; three of
 * the names share RestrictionInfo, which a flag and the presence of the channel parameter steer.
 * The handlers narrow by day, hotel, channel and room type in SQL, filter the comma-separated
 * lists in C++, and hand the result over in ResultRows.
 */
#include "channel/procedures/RestrictionProcedures.h"

#include "channel/restrictions/RateLevelRestrictionFX.h"
#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <map>

namespace vendrix {

namespace {

TProcParam Input(const char* AName, TFieldType AType, const QVariant& ADefault = QVariant())
{
    return {QLatin1String(AName), AType, ptInput, ADefault};
}

TFieldDef Field(const char* AName, TFieldType AType)
{
    return TFieldDef{QLatin1String(AName), AType, 0};
}

// A null parameter gives an invalid QDate, which callers have to test for where it matters, as
// RateLevelGetAllocation does for the arrival.
QDate ParamDay(const TProcParams& AParams, const char* AName)
{
    const TProcParam& p = AParams.ParamByName(QLatin1String(AName));
    return p.IsNull() ? QDate() : RestrictionDay(p.Value);
}

// The numbers of a comma-separated list; an item that is no number raises.
QSet<int> Numbers(const QString& ACSV, const char* AName)
{
    QSet<int> numbers;
    // Empty parts are skipped, so "1,,2" gives 1 and 2 and an empty list gives an empty set. A
    // part of blanks is not empty: "1, ,2" raises.
    for (const QString& item : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = item.trimmed().toInt(&ok);
        if (!ok)
            throw Exception(QStringLiteral("%1: \"%2\" is no number").arg(QLatin1String(AName), item));
        numbers.insert(n);
    }
    return numbers;
}

// A null that still carries the integer type, for columns declared ftInteger.
QVariant NullInt()
{
    return QVariant(QMetaType(QMetaType::Int));
}

// The links of the channel's levels that count for the hotel: the top-level
// ones and those of the hotel's room types (every one with a hotel below 0).
const QString kLinksOfChannel = QStringLiteral(
    " FROM RateLevelRoomTypeXtab l INNER JOIN RateLevelChannelRateLevelXTab c ON c.FKRateLevelId = l.FKRateLevelId"
    " AND c.FKRateLevelChannelId = :Channel LEFT OUTER JOIN RoomTypes t ON t.RoomTypeNumber = l.FKRoomTypeNumber"
    " WHERE (l.FKRoomTypeNumber IS NULL OR (t.RoomTypeNumber IS NOT NULL AND (:Hotel < 0 OR t.HotelNumber = :Hotel)))");

// The links of every level that count for the hotel.
const QString kLinksOfHotel = QStringLiteral(
    " FROM RateLevelRoomTypeXtab l LEFT OUTER JOIN RoomTypes t ON t.RoomTypeNumber = l.FKRoomTypeNumber"
    " WHERE (l.FKRoomTypeNumber IS NULL OR (t.RoomTypeNumber IS NOT NULL AND (:Hotel < 0 OR t.HotelNumber = :Hotel)))");

int RestrictionInfo(TDbState& AState, TProcParams& AParams, bool ADetailed)
{
    // Whether the parameter is there, not its value, picks the set of links. OTAGetRestrictionInfo
    // is registered without it and reads the links of every level; with the default of -1 the
    // channel join still applies and finds only links of a channel with that number.
    const TProcParam* channelParam = AParams.FindParam(QStringLiteral("ARateLevelChannelId"));
    const QString& linksOf = channelParam ? kLinksOfChannel : kLinksOfHotel;
    const QDate start = ParamDay(AParams, "AStartDate");
    const QDate end = ParamDay(AParams, "AEndDate");
    const TProcParam& hotelParam = AParams.ParamByName(QStringLiteral("AHotelNumber"));
    const int hotel = hotelParam.IsNull() ? -1 : hotelParam.AsInteger();
    const int channel = channelParam ? channelParam->AsInteger() : -1;
    const TProcParam* levelParam = AParams.FindParam(QStringLiteral("ARateLevelIdCSV"));
    const QSet<int> levels = Numbers(levelParam ? levelParam->AsString() : QString(), "ARateLevelIdCSV");
    // Both queries below embed the same linksOf text, so both need the same parameters.
    auto bind = [&](TBaseQuery& q) {
        q.CommandParams().Set(QStringLiteral("Channel"), channel);
        q.CommandParams().Set(QStringLiteral("Hotel"), hotel);
    };

    // The links are read on their own first, because those without a restriction in the period
    // must count as well: the size of linkIds is what UniRestriction is measured against below.
    TBaseQuery links(&AState);
    links.SetCommand(QStringLiteral("/*OTAGetRestrictionInfoForChannel.Links*/SELECT l.Id, l.FKRateLevelId") + linksOf);
    bind(links);
    links.Open();
    QSet<int> linkIds;
    for (; !links.Eof(); links.Next())
        if (levels.isEmpty() || levels.contains(links.FieldValue(1).toInt()))
            linkIds.insert(links.FieldValue(0).toInt());

    // The level list is not part of this statement. Rows of other levels come back too and are
    // dropped in the loops by looking their link up in linkIds.
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*OTAGetRestrictionInfoForChannel.Rows*/SELECT r.DateStamp,"
                                " r.FKRateLevelRestrictionId, rr.RestrictionType, l.FKRateLevelId,"
                                " l.FKRoomTypeNumber, r.RestrictionLength, r.RoomsAllocated, l.Id"
                                " FROM RateLevelRoomTypeRestrictionXtab r INNER JOIN RateLevelRestriction rr"
                                " ON rr.Id = r.FKRateLevelRestrictionId INNER JOIN ("
                                "SELECT l.Id, l.FKRateLevelId, l.FKRoomTypeNumber")
                 + linksOf
                 + QStringLiteral(") l ON l.Id = r.FKRateLevelRoomTypeXTabId"
                                  " WHERE r.DateStamp >= :Start AND r.DateStamp < :EndNext"
                                  " ORDER BY r.DateStamp, r.FKRateLevelRestrictionId, l.FKRateLevelId,"
                                  " l.FKRoomTypeNumber"));
    bind(q);
    q.CommandParams().Set(QStringLiteral("Start"), q.StateDialect().DateParam(start));
    // The end day belongs to the period: up to the 3rd means before midnight of the 4th, so a row
    // stamped later on the 3rd is still found.
    q.CommandParams().Set(QStringLiteral("EndNext"), q.StateDialect().DateParam(end.addDays(1)));
    q.Open();

    auto rows = std::make_shared<TRowSet>();
    if (ADetailed) {
        rows->SetFields({Field("DateStamp", ftDateTime), Field("RestrictionId", ftInteger),
                         Field("RestrictionType", ftInteger), Field("RateLevelId", ftInteger),
                         Field("RoomTypeNumber", ftInteger), Field("RestrictionLength", ftInteger),
                         Field("RoomsAllocated", ftInteger)});
        for (; !q.Eof(); q.Next()) {
            if (!linkIds.contains(q.FieldValue(7).toInt()))
                continue;
            rows->LoadRow({QDateTime(RestrictionDay(q.FieldValue(0)), QTime(0, 0)), q.FieldValue(1).toInt(),
                           q.FieldValue(2).toInt(), q.FieldValue(3).toInt(),
                           q.FieldValue(4).isNull() ? NullInt() : QVariant(q.FieldValue(4).toInt()),
                           q.FieldValue(5).isNull() ? NullInt() : QVariant(q.FieldValue(5).toInt()),
                           q.FieldValue(6).isNull() ? NullInt() : QVariant(q.FieldValue(6).toInt())});
        }
        AParams.ResultRows = rows;
        return 0;
    }
    rows->SetFields({Field("DateStamp", ftDateTime), Field("RestrictionId", ftInteger),
                     Field("RestrictionType", ftInteger), Field("RestrictionLength", ftInteger),
                     Field("UniRestriction", ftInteger)});
    struct TDayRestriction {
        int Type = 0;
        QVariant Length;
        QSet<int> Links;
    };
    // The key is day, then restriction, and std::map keeps it sorted, so the summary rows come out
    // in that order.
    std::map<std::pair<QDate, int>, TDayRestriction> found;
    for (; !q.Eof(); q.Next()) {
        const int link = q.FieldValue(7).toInt();
        if (!linkIds.contains(link))
            continue;
        TDayRestriction& r = found[{RestrictionDay(q.FieldValue(0)), q.FieldValue(1).toInt()}];
        // An empty link set marks an entry that operator[] has just made. Only this first row sets
        // the type and length; later rows of the same day and restriction add their link and
        // nothing else, even if their length differs.
        if (r.Links.isEmpty()) {
            r.Type = q.FieldValue(2).toInt();
            r.Length = q.FieldValue(5).isNull() ? NullInt() : QVariant(q.FieldValue(5).toInt());
        }
        // A set, so that a link with two rows of the same restriction on a day counts once.
        r.Links.insert(link);
    }
    // With linkIds {4, 5, 6}, a restriction found on links 4 and 5 has 2 of 3 links and gets
    // UniRestriction 0; found on all three it gets 1.
    for (const auto& [key, r] : found)
        rows->LoadRow({QDateTime(key.first, QTime(0, 0)), key.second, r.Type, r.Length,
                       r.Links.size() == linkIds.size() ? 1 : 0});
    AParams.ResultRows = rows;
    return 0;
}

int RateLevelGetAllocation(TDbState& AState, TProcParams& AParams)
{
    const QDate arrival = ParamDay(AParams, "AArrivalDate");
    const QDate departure = ParamDay(AParams, "ADepartureDate");
    const int roomType = AParams.ParamByName(QStringLiteral("ARoomTypeNumber")).AsInteger();
    const QSet<int> products = Numbers(AParams.ParamByName(QStringLiteral("AProductNumberCSV")).AsString(),
                                       "AProductNumberCSV");
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields({Field("DateStamp", ftDateTime), Field("ProductNumber", ftInteger), Field("RateLevelId", ftInteger),
                     Field("RoomsAllocated", ftInteger)});
    // Set before the early return, so that an empty product list or a missing arrival still gives
    // a row set with its fields. The pointer is shared, so rows loaded later show up in it.
    AParams.ResultRows = rows;
    if (products.isEmpty() || !arrival.isValid())
        return 0;
    // A stay of no night counts its arrival day.
    const QDate last = departure > arrival ? departure.addDays(-1) : arrival;
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*RateLevelGetAllocation*/SELECT p.ProductNumber, p.FKRateLevelId, r.DateStamp,"
                                " r.RoomsAllocated, l.FKRoomTypeNumber FROM Products p"
                                " INNER JOIN RateLevelRoomTypeXtab l ON l.FKRateLevelId = p.FKRateLevelId"
                                " AND (l.FKRoomTypeNumber IS NULL OR l.FKRoomTypeNumber = :RoomType)"
                                " INNER JOIN RateLevelRoomTypeRestrictionXtab r ON r.FKRateLevelRoomTypeXTabId = l.Id"
                                " WHERE r.RoomsAllocated IS NOT NULL AND r.DateStamp >= :First"
                                " AND r.DateStamp < :AfterLast"
                                " ORDER BY r.DateStamp, p.ProductNumber, l.FKRoomTypeNumber"));
    q.CommandParams().Set(QStringLiteral("RoomType"), roomType);
    q.CommandParams().Set(QStringLiteral("First"), q.StateDialect().DateParam(arrival));
    // Arrival on the 10th and departure on the 12th make last the 11th, so the rows of the 10th
    // and 11th are read and the departure day is left out.
    q.CommandParams().Set(QStringLiteral("AfterLast"), q.StateDialect().DateParam(last.addDays(1)));
    q.Open();
    // Per night and product the room type's link wins over the top-level one.
    std::map<std::pair<QDate, int>, std::pair<bool, QVariantList>> found;
    for (; !q.Eof(); q.Next()) {
        const int product = q.FieldValue(0).toInt();
        if (!products.contains(product))
            continue;
        const QDate day = RestrictionDay(q.FieldValue(2));
        const bool ofType = !q.FieldValue(4).isNull();
        // SQLite sorts null room types first and PostgreSQL last, so the choice must not depend on
        // the order of the rows. A top-level row never replaces one of the room type, while a room
        // type's row replaces what is there: with 10 rooms on the top-level link and 3 on the
        // type's, the result is 3 either way.
        auto it = found.find({day, product});
        if (it != found.end() && it->second.first && !ofType)
            continue;
        found[{day, product}] = {ofType, QVariantList{QDateTime(day, QTime(0, 0)), product, q.FieldValue(1).toInt(),
                                                      q.FieldValue(3).toInt()}};
    }
    // The map hands the rows out by day and then product, with one row for each pair.
    for (const auto& [key, row] : found)
        rows->LoadRow(row.second);
    return 0;
}

} // namespace

void RegisterRestrictionProcedures()
{
    // The summary and the detailed procedure share this list, so a change here alters both
    // signatures. The defaults stand for every hotel and for no narrowing by level.
    const std::vector<TProcParam> info = {
        Input("AStartDate", ftTimeStamp), Input("AEndDate", ftTimeStamp), Input("AHotelNumber", ftInteger, -1),
        Input("ARateLevelChannelId", ftInteger, -1), Input("ARateLevelIdCSV", ftString, QString())};
    TStoredProcRegistry::Register(
        QStringLiteral("OTAGetRestrictionInfoForChannel"), info,
        [](TDbState& AState, TProcParams& AParams) { return RestrictionInfo(AState, AParams, false); });
    TStoredProcRegistry::Register(
        QStringLiteral("OTAGetRestrictionInfoForChannelDetailed"), info,
        [](TDbState& AState, TProcParams& AParams) { return RestrictionInfo(AState, AParams, true); });
    // Registered without a channel and a level list, which makes RestrictionInfo take the links of
    // every level.
    TStoredProcRegistry::Register(
        QStringLiteral("OTAGetRestrictionInfo"),
        {Input("AStartDate", ftTimeStamp), Input("AEndDate", ftTimeStamp), Input("AHotelNumber", ftInteger, -1)},
        [](TDbState& AState, TProcParams& AParams) { return RestrictionInfo(AState, AParams, true); });
    TStoredProcRegistry::Register(QStringLiteral("RateLevelGetAllocation"),
                                  {Input("AArrivalDate", ftTimeStamp), Input("ADepartureDate", ftTimeStamp),
                                   Input("ABookingDate", ftTimeStamp), Input("ARoomTypeNumber", ftInteger, -1),
                                   Input("AProductNumberCSV", ftString, QString()),
                                   Input("ANumberOfRooms", ftInteger, 1)},
                                  &RateLevelGetAllocation);
}

} // namespace vendrix
