#pragma once
// The name lists a group's main bill prints: the room name list through the
// reservation list dataset, kept from receipt to receipt, and the participants
// of the reservation's meetings.

#include "receipts/ReceiptReadersFX.h"

namespace vendrix {

class TMemQueryTable;

class TListReceiptNameLists final : public IReceiptNameLists {
public:
    TListReceiptNameLists();
    ~TListReceiptNameLists() override;
    std::shared_ptr<TRowSet> RoomNameList(int AReferenceNumber, const QDate& AFromDate, const QDate& AToDate) override;
    std::shared_ptr<TRowSet> HallNameList(int AReferenceNumber, int AHotelCustomerNumber) override;

private:
    std::shared_ptr<TMemQueryTable> FRooms;
};

} // namespace vendrix
