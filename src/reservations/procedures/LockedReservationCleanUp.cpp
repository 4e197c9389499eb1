/*
 * Deletes the rows of reservation locks that nobody holds any more, in two passes: the first asks
 * the lease service about each reference and guest, the second deletes the free ones.
 */
#include "reservations/procedures/LockedReservationCleanUp.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "reservations/LockedReservationFX.h"
#include "session/LeaseService.h"

#include <utility>
#include <vector>

namespace vendrix {

namespace {

int LockedReservationCleanUp(TDbState& AState, TProcParams&)
{
    TBaseQuery rows(&AState);
    rows.SetCommand(QStringLiteral(
        "/*LockedReservationCleanUp.Rows*/SELECT DISTINCT ReferenceNumber, GuestNumber FROM LockedReservations"));
    rows.Open();
    // Collected first, so that no row is deleted while the query over the same table is still
    // open.
    std::vector<std::pair<int, int>> free;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int reference = rows.FieldValue(0).toInt();
        const int guest = rows.FieldValue(1).toInt();
        // A pair whose lease is still held is left out, so a lock in use keeps its row.
        if (!TLeaseService::Holder(TReservationLocks::LeaseKind(), TReservationLocks::LeaseKey(reference, guest),
                                   &AState)
                 .Held)
            free.emplace_back(reference, guest);
    }
    rows.Close();
    for (const auto& [reference, guest] : free) {
        TBaseQuery remove(&AState);
        // Deletes by pair, so duplicate rows that DISTINCT read as one go together.
        remove.SetCommand(QStringLiteral("/*LockedReservationCleanUp.Delete*/DELETE FROM LockedReservations"
                                         " WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                              .arg(reference)
                              .arg(guest));
        remove.ExecSQL();
    }
    return 0;
}

} // namespace

void RegisterLockedReservationCleanUp()
{
    TStoredProcRegistry::Register(QStringLiteral("LockedReservationCleanUp"), {}, &LockedReservationCleanUp);
}

} // namespace vendrix
