/*
 * Adds the missing per-hotel rows with a single INSERT ... SELECT on the caller's state.
 */
#include "customers/procedures/HotelCreated.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

int HotelCreated(TDbState& AState, TProcParams&)
{
    TBaseQuery q(&AState);
    // NOT EXISTS makes a second run insert nothing. A NULL hotel number fails the >= 1 test, and a
    // NULL MarkAsDeleted counts as not deleted.
    q.SetCommand(QStringLiteral(
        "/*HotelCreated*/INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber)"
        " SELECT C.CustomerNumber, C.HotelNumber FROM Customer C"
        " WHERE C.CustomerTypeNumber = 7 AND C.HotelNumber >= 1 AND COALESCE(C.MarkAsDeleted, 0) = 0"
        " AND NOT EXISTS (SELECT 1 FROM CustomerFieldsPerHotel F WHERE F.CustomerNumber = C.CustomerNumber"
        " AND F.HotelNumber = C.HotelNumber)"));
    q.ExecSQL();
    return 0;
}

} // namespace

void RegisterHotelCreated()
{
    TStoredProcRegistry::Register(QStringLiteral("HotelCreated"), {}, &HotelCreated);
}

} // namespace vendrix
