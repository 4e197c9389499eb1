/*
 * Answers sales-channel and allocation questions for other areas. The channel lists and counts are
 * passed straight on to TRestrictionChannelsFX, while closed days come from a stored procedure
 * whose rows are filtered here. Products with allocation are found by asking
 * RateLevelGetAllocation twice and comparing the two answers by night and product. Nothing is kept
 * between calls.
 */
#include "channel/restrictions/RestrictionServices.h"

#include "channel/restrictions/RateLevelRestrictionMX.h"
#include "channel/restrictions/RestrictionChannelsFX.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QStringList>

namespace vendrix {

int TChannelSalesChannels::CountMaxAvailableChannelsPerHotel()
{
    return TRestrictionChannelsFX::CountMaxAvailableChannelsPerHotel();
}

QList<TSalesChannel> TChannelSalesChannels::AvailableChannels(int AHotelCustomerNumber)
{
    return TRestrictionChannelsFX::AvailableChannels(AHotelCustomerNumber);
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
        // A day counts as closed only when the row is a closing restriction and also carries
        // UniRestriction 1; other rows are passed over.
        if (q.FieldByName(QStringLiteral("RestrictionType")).toInt() != rlrClose
            || q.FieldByName(QStringLiteral("UniRestriction")).toInt() != 1)
            continue;
        const QDate day = q.FieldByName(QStringLiteral("DateStamp")).toDateTime().date();
        // Only the last day added is compared, so duplicates vanish as long as rows of one day
        // arrive together: 1, 1, 2 gives 1, 2, but 1, 2, 1 would keep all three.
        if (closed.isEmpty() || closed.last() != day)
            closed << day;
    }
    return closed;
}

bool TChannelRateLevelAllocation::AnyChannel()
{
    return TRestrictionChannelsFX::AnyChannel();
}

QSet<int> TChannelRateLevelAllocation::ProductsWithAllocation(int AHotelNumber, const QDate& AArrival,
                                                              const QDate& ADeparture, const QDateTime& ABookingDate,
                                                              int ARoomTypeNumber, const QList<int>& AProducts,
                                                              int ANumberOfRooms)
{
    // Starts with every product asked about and only takes away, so a product without allocation
    // rows stays in the result.
    QSet<int> kept(AProducts.begin(), AProducts.end());
    QStringList csv;
    for (int product : AProducts)
        csv << QString::number(product);
    // This answer, with the last flag false, names the nights and products to test; the one with
    // true supplies the rooms left.
    const QList<TRateLevelAllocationRow> all = TRateLevelRoomTypeRestrictionXTabMX::RateLevelGetAllocation(
        AHotelNumber, AArrival, ADeparture, ABookingDate, ARoomTypeNumber, csv.join(QLatin1Char(',')), ANumberOfRooms,
        false);
    const QList<TRateLevelAllocationRow> open = TRateLevelRoomTypeRestrictionXTabMX::RateLevelGetAllocation(
        AHotelNumber, AArrival, ADeparture, ABookingDate, ARoomTypeNumber, csv.join(QLatin1Char(',')), ANumberOfRooms,
        true);
    QHash<QPair<QDate, int>, int> left;
    for (const TRateLevelAllocationRow& row : open)
        left.insert({row.DateStamp, row.ProductNumber}, row.RoomsAllocated - row.Sold);
    // A night missing from the second answer counts as 0 rooms left. With 5 allocated, 4 sold and
    // 2 wanted, 1 is left and the product goes. A request for 0 rooms still needs 1, and one
    // failing night is enough to drop the product.
    for (const TRateLevelAllocationRow& row : all)
        if (left.value({row.DateStamp, row.ProductNumber}, 0) < std::max(ANumberOfRooms, 1))
            kept.remove(row.ProductNumber);
    return kept;
}

} // namespace vendrix
