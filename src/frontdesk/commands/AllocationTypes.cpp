/*
 * Gives each allocation error code its fixed text from a table in code order. A new code needs its
 * text at the matching position and a higher count: too many texts do not compile, while too few
 * leave null entries at the end.
 */
#include "frontdesk/commands/AllocationTypes.h"

#include <array>

namespace vendrix {

namespace {

// Indexed by the code plus one.
constexpr std::array<const char*, AllocationErrorCodeCount> kTexts = {
    "Unknown",
    "Succes",
    "Reservation locked",
    "No available rooms",
    "No available parent rooms",
    "Old and new room is equal",
    "No room allocated",
    "No heat file",
    "Linked reservation inhouse",
    "Reservation inhouse",
    "Reservation not departing today",
    "Room already allocated",
    "Room does not exists",
    "Wrong reservation status",
    "Room is Inhouse",
    "Mishmatch in room types",
    "No parent room",
    "Mismatch reservation group",
    "Room Out Of Order",
    "Room not available",
    "Can't move inhouse to other hotel",
    "Can't move group to other hotel",
    "Pax greater than MaxPax",
    "Room violates owner settlement",
    "Namelist created",
    "Namelist not created",
    "Aborted",
    "Room line does not exists",
    "Allocation locked",
    "No sub reservations exists",
};

} // namespace

QString AllocationErrorText(int ACode)
{
    // Code -1 reads entry 0 and code 28 the last one, entry 29. Codes outside that range, such as
    // 29 or -2, get entry 0, "Unknown".
    const int index = ACode + 1;
    return QString::fromLatin1(index >= 0 && index < AllocationErrorCodeCount ? kTexts[index] : kTexts[0]);
}

} // namespace vendrix
