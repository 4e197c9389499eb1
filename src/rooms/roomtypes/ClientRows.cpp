/*
 * Walks an open client unfiltered and deletes the accepted rows.
 */
#include "rooms/roomtypes/ClientRows.h"

#include "data/sets/BasicClient.h"

namespace vendrix {

void DeleteClientRows(TBasicClient& ARows, const std::function<bool(const TBasicClient&)>& AAccept)
{
    if (!ARows.Active())
        return;
    const bool filtered = ARows.Filtered();
    ARows.SetFiltered(false);
    ARows.First();
    while (!ARows.Eof()) {
        // Delete already brings the next row under the cursor; a Next after it would skip that
        // row.
        if (AAccept(ARows))
            ARows.Delete();
        else
            ARows.Next();
    }
    ARows.SetFiltered(filtered);
}

} // namespace vendrix
