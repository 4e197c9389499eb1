// The check-out manager's total for guests and the move to another hotel.

#include "reservations/manager/ReservationMXT.h"

#include "core/Decimal.h"
#include "customers/addresses/ReservationAddressComponent.h"
#include "data/sets/BasicClient.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/ReservationFollowUps.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TCurrency TReservationMXT::GetReservationTotalPrice(int AReferenceNumber, int AGuestNumber,
                                                    bool AIncludeExtrasAndDiscount)
{
    const TCurrency total = TReservationFX::GetReservationTotalPrice(AReferenceNumber, AGuestNumber);
    if (!AIncludeExtrasAndDiscount)
        return total;
    // The discount starts at zero and stays so when the guest has no address to take a rate from.
    TCurrency discount;
    if (!THotelSetupTX::SettingBool(hsDiscountAsNettoPrice, 0)) {
        // The guest's own address gives the room discount.
        TReservationAddress address;
        address.Open(AReferenceNumber, AGuestNumber, atGuest);
        if (address.Active() && address.GotoFirstAddress(atGuest, AGuestNumber))
            discount = total.Percent(TDecimal::FromDouble(address.RoomDiscountRate().ToDouble()));
    }
    const TCurrency extras = AGuestNumber != 0 ? TReservationFX::ExtrasCalculate(AReferenceNumber, AGuestNumber)
                                               : TReservationFX::ExtrasCalculate(AReferenceNumber);
    // The discount is taken from the room total alone, never from the extras. A total of 200 with
    // a 10 percent discount and extras of 15.50 gives 200 - 20 + 15.50 = 195.50.
    return (total - discount + extras).Round(4);
}

bool TReservationMXT::MoveReservationToHotel(int AOldReferenceNumber, int ANewReferenceNumber, int AHotelNumber,
                                             const QDate& ASystemDate)
{
    // The checks up to the Locate come before the first change, so a false return leaves the head
    // as it was. A successful Locate also makes the new reservation the current row.
    TReservationMainFX* head = ReservationMainDataSet();
    if (!head || !head->HasClient() || !head->Client().Active())
        return false;
    TBasicClient& rows = head->Client();
    if (!rows.Locate(QStringLiteral("REFERENCENUMBER"), {ANewReferenceNumber}))
        return false;
    // A row that is already being edited or inserted is used as it is. The Post below then also
    // stores the changes the caller had pending in it.
    if (rows.State() != dsEdit && rows.State() != dsInsert)
        rows.Edit();
    rows.SetFieldByName(QStringLiteral("HOTELNUMBER"), AHotelNumber);
    rows.Post();
    IReservationFollowUps& followUps = *TReservationFollowUps::Get();
    // The old reservation gets the "from" entry and the new one the "to" entry. Both go through
    // the head's own state, so they stand or fall with that unit of work.
    followUps.CreateGroup(head->State(), AOldReferenceNumber, raChangeHotelFrom, ASystemDate);
    followUps.CreateGroup(head->State(), ANewReferenceNumber, raChangeHotelTo, ASystemDate);
    return true;
}

} // namespace vendrix
