#pragma once
// The client library of an external property-management system (PMS) that keeps
// guest accounts of its own: a folio can be settled by posting its amount to the
// account of the guest staying under a reservation or in a room there. The till
// reaches the library only through IExternalPmsLibrary; the devices area installs
// the adapter of the hotel's library (it turns the record into the library's own,
// the amount included, at that one place). Until then the stand-in answers that
// no external system serves any hotel.

#include "core/Currency.h"
#include "core/ServicePoint.h"

#include <QString>
#include <QtGlobal>

namespace vendrix {

// The window the library's own dialogs open over: an opaque token the GUI hands
// out (a native window id on the till); 0 names none.
using TWindowToken = quintptr;

// The guest record exchanged with the external system. The till fills the request
// fields; the library answers in the others and in ErrorCode.
struct TXpmsGuestInfo {
    // The reservation or room number asked for (NumberIsRefNo: a reservation).
    QString Number;
    bool NumberIsRefNo = false;
    // Set by the library on a refusal; 3 is the till's own (no reservation or room
    // given), and 99 tells that a refused posting was taken all the same.
    qint8 ErrorCode = 0;
    TCurrency Amount;
    // The guest the library found.
    QString GuestName;
    int GuestNumber = 0;
    int FolioNumber = 0;
    int RestaurantNumber = 0;
    int TerminalNumber = 0;
    int WaiterNumber = 0;
    int HotelNo = 0;

    void Clear() { *this = TXpmsGuestInfo(); }
    bool operator==(const TXpmsGuestInfo&) const = default;
};

class IExternalPmsLibrary {
public:
    virtual ~IExternalPmsLibrary() = default;
    // Whether the external system serves the hotel (its hotel number); when it does,
    // whether it takes reservation numbers (ARefNoSupp) and its name.
    virtual bool Exists(TWindowToken AHandle, int AHotelNo, bool& ARefNoSupp, QString& AName) = 0;
    // Looks up the guest the record names; fills the record.
    virtual bool GetGuest(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec) = 0;
    // Posts the record's Amount to the guest's account.
    virtual bool Post(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec) = 0;
};

// No external system: nothing is served, found or posted.
class TNoExternalPmsLibrary : public IExternalPmsLibrary {
public:
    static constexpr const char* kServiceName = "folio/manager: external PMS library";
    static constexpr const char* kServiceOwner = "devices";
    bool Exists(TWindowToken, int, bool&, QString&) override { return false; }
    bool GetGuest(TWindowToken, TXpmsGuestInfo&) override { return false; }
    bool Post(TWindowToken, TXpmsGuestInfo&) override { return false; }
};

using TExternalPmsLibrary = TServiceInterface<IExternalPmsLibrary, TNoExternalPmsLibrary>;

} // namespace vendrix
