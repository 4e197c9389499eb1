/*
 * Reads a folio's point of sale, linked customer and discount rate in a single query.
 */
#include "folio/client/WareEntryFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

TWareEntryCustomer TWareEntryFX::FolioCustomer(int AFolioNumber)
{
    TBaseQuery q(nullptr);
    // Left joins keep the folio's row when reservation or address is missing. The columns are read
    // by position below, so their order matters.
    q.SetCommand(
        QStringLiteral("/*TWareEntryFX.FolioCustomer*/ SELECT COALESCE(R.POINTOFSALE, 0), COALESCE(RA.LINK, 0),"
                       " RA.DISCOUNTRATE FROM Folios F LEFT JOIN Reservations R ON R.ReferenceNumber ="
                       " F.ReferenceNumber AND R.GuestNumber = F.GuestNumber LEFT JOIN ReservationAddress RA ON"
                       " RA.AddressNumber = F.ReservationAddressNumber WHERE F.FolioNumber = :FolioNumber"));
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.Open();
    TWareEntryCustomer customer;
    if (q.IsEmpty())
        return customer;
    customer.PointOfSale = q.FieldValue(0).toInt();
    customer.CustomerNumber = q.FieldValue(1).toInt();
    // The rate is not coalesced in the SQL; a null becomes zero here.
    customer.DiscountRate = TCurrency::VarToCurrencyDef(q.FieldValue(2), TCurrency());
    return customer;
}

} // namespace vendrix
