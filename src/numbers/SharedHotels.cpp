/*
 * Caches the hotel rows of Customer in a component found or created through the nexus; Hotels()
 * fills it on demand and Reset() empties it, both under the component's lock.
 */
#include "numbers/SharedHotels.h"

#include "data/BaseQuery.h"
#include "data/Component.h"
#include "data/Nexus.h"
#include "data/XState.h"

#include <mutex>
#include <optional>

namespace {

class THotelList : public TComponent {
public:
    THotelList() : TComponent(QStringLiteral("TCustomerFX_SharedHotels")) {}
    std::mutex Lock;
    // None means not read yet; an empty list counts as read and is not queried again.
    std::optional<QList<THotel>> Hotels;
};

THotelList& List()
{
    return GetNexus().FindOrCreate<THotelList>(QStringLiteral("TCustomerFX_SharedHotels"),
                                               [] { return std::make_unique<THotelList>(); });
}

QList<THotel> Read()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TCustomerFX.SharedHotels*/SELECT CustomerNumber, HotelNumber, LocalHotel, "
                                "LastName FROM Customer WHERE CustomerTypeNumber = 7 ORDER BY CustomerNumber"));
    q.Open();
    QList<THotel> hotels;
    // The field indexes follow the column order of the SELECT.
    for (q.First(); !q.Eof(); q.Next())
        hotels << THotel{q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt() != 0,
                         q.FieldValue(3).toString()};
    return hotels;
}

} // namespace

QList<THotel> TSharedHotels::Hotels()
{
    THotelList& list = List();
    std::lock_guard lock(list.Lock);
    // Reading under the lock makes concurrent first callers wait instead of querying too.
    if (!list.Hotels)
        list.Hotels = Read();
    // Returns a copy, so a later Reset leaves the caller's list intact.
    return *list.Hotels;
}

void TSharedHotels::Reset()
{
    THotelList& list = List();
    std::lock_guard lock(list.Lock);
    list.Hotels.reset();
}
