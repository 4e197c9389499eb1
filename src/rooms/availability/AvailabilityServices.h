#pragma once
// What the availability figures ask the areas above rooms: a hotel's rate-level
// sales channels and the dates a channel is closed (the channel area), and the
// colour of a day for its availability (the rate products). Until they are there
// a hotel has no channel and no day has a colour (-1).

#include "core/ServicePoint.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vendrix {

struct TSalesChannel {
    int RateLevelChannelId = 0;
    int ChannelType = 0;
    QString Name;
};

class ISalesChannelService {
public:
    virtual ~ISalesChannelService() = default;
    // The most rate-level channels a hotel has.
    virtual int CountMaxAvailableChannelsPerHotel() = 0;
    // The hotel's rate-level channels, in their order.
    virtual QList<TSalesChannel> AvailableChannels(int AHotelCustomerNumber) = 0;
    // The dates from AStartDate to AEndDate on which the channel is closed for the
    // hotel as a whole.
    virtual QList<QDate> ClosedDates(int AHotelNumber, int ARateLevelChannelId, const QDate& AStartDate,
                                     const QDate& AEndDate) = 0;
};

class TNoSalesChannelService : public ISalesChannelService {
public:
    static constexpr const char* kServiceName = "rooms: sales channels";
    static constexpr const char* kServiceOwner = "channel";
    int CountMaxAvailableChannelsPerHotel() override { return 0; }
    QList<TSalesChannel> AvailableChannels(int) override { return {}; }
    QList<QDate> ClosedDates(int, int, const QDate&, const QDate&) override { return {}; }
};

using TSalesChannelService = TServiceInterface<ISalesChannelService, TNoSalesChannelService>;

class IDayColourService {
public:
    virtual ~IDayColourService() = default;
    // The colour of the date for the hotel with that many units vacant; -1 for none.
    virtual int GetDayColor(int AHotelCustomerNumber, const QDate& ADate, int AAvailability) = 0;
};

class TNoDayColourService : public IDayColourService {
public:
    static constexpr const char* kServiceName = "rooms: day colours";
    static constexpr const char* kServiceOwner = "products";
    int GetDayColor(int, const QDate&, int) override { return -1; }
};

using TDayColourService = TServiceInterface<IDayColourService, TNoDayColourService>;

} // namespace vendrix
