#pragma once
// What the meter interfaces read and share when they post: whether a room is
// charged for its consumption, the stay in house in a room, a ware's name and
// price, a folio's stay, the rooms arriving soon, the room's hand-read power meter,
// and the posting of a request in the caller's unit of work under the next global
// transaction number.

#include "core/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vendrix {

class TCharge;
class TDbState;

struct TWarePrice {
    bool Found = false;
    QString Name;
    TCurrency Price;
};

// A folio's reservation guest and the key of its room.
struct TFolioStay {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int RoomKey = 0;
};

class TEnergyMetersFX {
public:
    // The room's ChargeHeat, by displayed number; true when no room has the number.
    static bool RoomChargesHeat(TDbState* AState, int ARoomNumber);
    // The in-house reservation guest of the room, by displayed number (the first
    // guest of the room when several); false when nobody is in house there.
    static bool InHouseGuest(TDbState* AState, int ARoomNumber, int& AReferenceNumber, int& AGuestNumber);
    static TWarePrice WarePrice(TDbState* AState, int AWareNumber);
    static TFolioStay FolioStay(TDbState* AState, int AFolioNumber);
    // The guest's split bill; 0 when none.
    static int SplitBill(int AReferenceNumber, int AGuestNumber);
    // The displayed numbers of the rooms of confirmed, provisional and guaranteed
    // reservations arriving from AFirst to ALast.
    static QList<int> RoomsArriving(TDbState* AState, const QDate& AFirst, const QDate& ALast);
    // The room's power meter status (ELECTRICITY), by key; false when no room has it.
    static bool PowerMeterStatus(int ARoomKey, double& AReading);
    // The room's type, power meter status and displayed number, by key; false when
    // no room has it.
    static bool PowerMeterRoom(int ARoomKey, int& ARoomType, double& AReading, QString& ANumber);
    // The first power ware of the room type's consumption wares; 0 when none.
    static int PowerWare(int ARoomType);

    // Posts the request for the hotel on AState (inside its unit of work) under the
    // next global transaction number, as the signed-in user.
    static bool Post(TDbState* AState, int AHotelCustomerNumber, TCharge& ACharge);
};

} // namespace vendrix
