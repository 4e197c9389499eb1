/*
 * Reads and rewrites the links between locations and a hotel. The check looks for one link row
 * through a query of its own, while the save clears the hotel's rows and inserts the new set, both
 * on the state the caller passes in.
 */
#include "customers/geography/LocationCustomerXTabFX.h"

namespace vendrix {

TLocationCustomerXTabFX::TLocationCustomerXTabFX(TDbState* AState)
    : TBaseLocationCustomerXTabFX(AState, QStringLiteral("TLocationCustomerXTabFX"))
{
}

bool TLocationCustomerXTabFX::IsLocationInHotel(int ALocationID, int AHotelCustomerNumber)
{
    TLocationCustomerXTabFX q;
    q.Properties().SetFKLocationID(ALocationID);
    q.Properties().SetFKCustomerNumber(AHotelCustomerNumber);
    q.Open();
    return !q.IsEmpty();
}

void TLocationCustomerXTabFX::SaveHotelLocations(TDbState* AState, int AHotelCustomerNumber,
                                                 const QList<int>& ALocationIDs)
{
    TLocationCustomerXTabFX old(AState);
    old.Properties().SetFKCustomerNumber(AHotelCustomerNumber);
    // The old rows go first, so an empty list leaves the hotel with no locations. With 4, 7, 4
    // ticked, 4 and 7 are inserted.
    old.Delete();
    old.ExecSQL();
    QList<int> stored;
    for (int location : ALocationIDs) {
        if (stored.contains(location))
            continue; // a location ticked twice is one row
        stored << location;
        TLocationCustomerXTabFX row(AState);
        row.Insert();
        row.Properties().SetFKCustomerNumber(AHotelCustomerNumber);
        row.Properties().SetFKLocationID(location);
        row.ExecSQL();
    }
}

} // namespace vendrix
