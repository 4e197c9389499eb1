/*
 * Reads and rewrites the rows that tie allotments to a customer in a hotel. The select narrows
 * this query object before it is opened, while the replacement runs its own statements on the
 * state it is given and leaves the commit to the caller.
 */
#include "customers/links/CustomerAllotmentsXTabFX.h"

#include "data/sets/BaseQuery.h"
#include "schema/defs/CustomerAllotmentsXTabDef.h"

namespace vendrix {

TCustomerAllotmentsXTabFX::TCustomerAllotmentsXTabFX(TDbState* AState)
    : TBaseCustomerAllotmentsXTabFX(AState, QStringLiteral("TCustomerAllotmentsXTabFX"))
{
}

void TCustomerAllotmentsXTabFX::SelectAllotment(int ACustomerNumber, int AHotelNumber)
{
    // For customer 12 and hotel 3 this adds "AND <customer column> = 12 AND <hotel column> = 3" to
    // the conditions.
    WhereSQL().Add(QStringLiteral("AND %1 = %2 AND %3 = %4")
                       .arg(TCustomerAllotmentsXTabDef::CustomerNumber())
                       .arg(ACustomerNumber)
                       .arg(TCustomerAllotmentsXTabDef::HotelNumber())
                       .arg(AHotelNumber));
}

void TCustomerAllotmentsXTabFX::Replace(TDbState* AState, int ACustomerNumber, int AHotelNumber,
                                        const QList<int>& AAllotments)
{
    // The old rows go first, so the list passed in is the full new content: rows 1 and 2 replaced
    // by {2, 5} end as 2 and 5, and an empty list leaves the customer without rows in this hotel.
    TBaseQuery clear(AState);
    clear.SetCommand(QStringLiteral("/*TCustomerAllotmentsXTabFX.Clear*/DELETE FROM CustomerAllotmentsXTab"
                                    " WHERE CustomerNumber = :pCustomer AND HotelNumber = :pHotel"));
    clear.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    clear.CommandParams().Set(QStringLiteral("pHotel"), AHotelNumber);
    clear.ExecSQL();
    for (int allotment : AAllotments) {
        TBaseQuery insert(AState);
        insert.SetCommand(QStringLiteral("/*TCustomerAllotmentsXTabFX.Insert*/INSERT INTO CustomerAllotmentsXTab"
                                         " (CustomerNumber, HotelNumber, AllotmentNumber)"
                                         " VALUES (:pCustomer, :pHotel, :pAllotment)"));
        insert.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
        insert.CommandParams().Set(QStringLiteral("pHotel"), AHotelNumber);
        insert.CommandParams().Set(QStringLiteral("pAllotment"), allotment);
        insert.ExecSQL();
    }
}

} // namespace vendrix
