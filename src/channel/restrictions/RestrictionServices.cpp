#include "channel/restrictions/RestrictionServices.h"

#include "channel/restrictions/RateLevelRestrictionMX.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

int TChannelSalesChannels::CountMaxAvailableChannelsPerHotel()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelChannelFX.CountMaxAvailableChannelsPerHotel*/SELECT"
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

QList<TSalesChannel> TChannelSalesChannels::AvailableChannels(int AHotelCustomerNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelChannelFX.SelectAvailableChannels*/SELECT rlc.RateLevelChannelId,"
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

QList<QDate> TChannelSalesChannels::ClosedDates(int AHotelNumber, int ARateLevelChannelId, const QDate& AStartDate,
                                                const QDate& AEndDate)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelRoomTypeRestrictionXTabFX.OTAGetRestrictionInfoForChannel*/EXEC"
                                " OTAGetRestrictionInfoForChannel :AStartDate, :AEndDate, :AHotelNumber,"
                                " :ARateLevelChannelId, :ARateLevelIdCSV"));
    q.CommandParams().Set(QStringLiteral("AStartDate"), QDateTime(AStartDate, QTime(0, 0)));
    q.CommandParams().Set(QStringLiteral("AEndDate"), QDateTime(AEndDate, QTime(0, 0)));
    q.CommandParams().Set(QStringLiteral("AHotelNumber"), AHotelNumber);
    q.CommandParams().Set(QStringLiteral("ARateLevelChannelId"), ARateLevelChannelId);
    q.CommandParams().Set(QStringLiteral("ARateLevelIdCSV"), QString());
    q.Open();
    QList<QDate> closed;
    for (; !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("RestrictionType")).toInt() != rlrClose
            || q.FieldByName(QStringLiteral("UniRestriction")).toInt() != 1)
            continue;
        const QDate day = q.FieldByName(QStringLiteral("DateStamp")).toDateTime().date();
        if (closed.isEmpty() || closed.last() != day)
            closed << day;
    }
    return closed;
}

bool TChannelRateLevelAllocation::AnyChannel()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRateLevelChannelFX.AnyChannel*/SELECT COUNT(*) FROM RateLevelChannel"));
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

QSet<int> TChannelRateLevelAllocation::ProductsWithAllocation(int AHotelNumber, const QDate& AArrival,
                                                              const QDate& ADeparture, const QDateTime& ABookingDate,
                                                              int ARoomTypeNumber, const QList<int>& AProducts,
                                                              int ANumberOfRooms)
{
    QSet<int> kept(AProducts.begin(), AProducts.end());
    QStringList csv;
    for (int product : AProducts)
        csv << QString::number(product);
    const QList<TRateLevelAllocationRow> all = TRateLevelRoomTypeRestrictionXTabMX::RateLevelGetAllocation(
        AHotelNumber, AArrival, ADeparture, ABookingDate, ARoomTypeNumber, csv.join(QLatin1Char(',')), ANumberOfRooms,
        false);
    const QList<TRateLevelAllocationRow> open = TRateLevelRoomTypeRestrictionXTabMX::RateLevelGetAllocation(
        AHotelNumber, AArrival, ADeparture, ABookingDate, ARoomTypeNumber, csv.join(QLatin1Char(',')), ANumberOfRooms,
        true);
    QHash<QPair<QDate, int>, int> left;
    for (const TRateLevelAllocationRow& row : open)
        left.insert({row.DateStamp, row.ProductNumber}, row.RoomsAllocated - row.Sold);
    for (const TRateLevelAllocationRow& row : all)
        if (left.value({row.DateStamp, row.ProductNumber}, 0) < std::max(ANumberOfRooms, 1))
            kept.remove(row.ProductNumber);
    return kept;
}

} // namespace vendrix
