/*
 * Looks up one ReservationMain row by its bound reference number and returns the three selected
 * columns, in select order, as a head record, or no value when the query finds no row.
 */
#include "reservations/roomlines/ReservationHeadFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

std::optional<TReservationHead> TReservationHeadFX::Head(int AReferenceNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TReservationHeadFX.Head*/SELECT REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER"
                                " FROM ReservationMain WHERE REFERENCENUMBER = :ReferenceNumber"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return TReservationHead{q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toInt()};
}

} // namespace vendrix
