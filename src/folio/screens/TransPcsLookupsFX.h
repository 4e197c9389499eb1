#pragma once
// The entry pad's look-ups over the catalogue's tables, until the search, room,
// reservation and key-card areas give their own: PLUs from the department ware
// list, the ware search window's rows, the in-house guests of a room, a room by its
// visible number, a room owner's folio and the room of a reservation guest. Search
// texts are bound values; their LIKE wildcards count as plain characters.

#include "folio/screens/TransPcsRules.h"

namespace vendrix {

class TTransPcsLookupsFX : public ITransPcsLookups {
public:
    std::optional<TTransPcsWare> FindPlu(const QString& APlu) override;
    QList<TTransPcsWare> SearchWares(int ADepartment, const QString& APlu, const QString& AName) override;
    QList<TTransferTarget> InhouseRoom(int ARoom, int AHotelNumber) override;
    int RoomId(int ARoom, int AHotelNumber) override;
    int OwnerFolio(int ARoomId) override;
    int GuestRoomNumber(int AReferenceNumber, int AGuestNumber) override;
    // No reader is installed: every card reads as 0.
    int ReadRoomKey(int AHotelNumber) override;
    bool ExternalPms(int AHotelNumber) override;
    bool DepartmentHasTransferWare() override;
};

} // namespace vendrix
