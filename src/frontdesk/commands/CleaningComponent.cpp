/*
 * Updates the cleaning plan after a room change, in one of three exclusive modes tried in order:
 * sub-room cleaning, stay intervals, then plain clean status. The first two start cleaning dates
 * for the destination and raise a leave count for the source; the last touches only the source's
 * status. The date setters do nothing for a room that is still occupied, so ChangeRoom can call
 * them without checking first.
 */
#include "frontdesk/commands/CleaningComponent.h"

#include "core/Log.h"
#include "rooms/HousekeepingFX.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomTL.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The room itself when it has no parent.
int TopRoom(TDbState* AState, int ARoomNumber)
{
    const int parent = TRoomFX::GetParentRoomID(ARoomNumber, AState);
    return parent > 0 ? parent : ARoomNumber;
}

QString Day(const QDateTime& ADate)
{
    return ADate.date().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

void TCleaningComponent::ChangeRoom(TDbState* AState, int ASourceRoomNumber, int ADestRoomNumber,
                                    const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                    const QDateTime& ACleaningDate)
{
    if (THotelSetupTX::SettingBool(hsCleaningSubRoomEnabled, 0)) {
        // A move under the same parent changes nothing: sub-rooms 11 and 12 of parent 10 both give
        // 10. Without a parent a room stands for itself.
        if (TopRoom(AState, ASourceRoomNumber) != TopRoom(AState, ADestRoomNumber)) {
            SetCleaningDatesOnEmptyParentRoom(AState, ADestRoomNumber, ACleaningDate);
            if (ASourceRoomNumber > 0)
                TRoomFX::IncParentLeaveRoomCount(AState, ASourceRoomNumber);
        }
        // Returns even when nothing was done, so the sub-room setting wins over stay intervals.
        return;
    }
    if (TRoomTypeFX::ExistsStayCleanInterval()) {
        SetCleaningDatesOnEmptyRoom(AState, ADestRoomNumber, ACleaningDate);
        if (ASourceRoomNumber > 0)
            TRoomFX::IncLeaveRoomCount(AState, ASourceRoomNumber);
        return;
    }
    // Only a clean room is downgraded; one with any other status keeps it.
    if (ASourceRoomNumber <= 0 || TRoomFX::GetCleanStatus(AState, ASourceRoomNumber) != csClean)
        return;
    const QDate systemDate = THotelSetupMX::SystemDate();
    TLoginSMX* login = GetLoginSMX();
    Log().Add(letDebug, ClassName() + QStringLiteral("ChangeRoom"), QStringLiteral("Calling TRoomFX.ChangeCleanStatus"),
              QStringLiteral("User;Room;SystemDate;Arrival;Departure"),
              {TVarRec(login ? login->UserName() : QString()),
               TVarRec(TRoomFX::GetRoomNumberFromRoomID(ASourceRoomNumber)),
               TVarRec(systemDate.toString(QStringLiteral("yyyyMMdd"))), TVarRec(Day(AArrivalDate)),
               TVarRec(Day(ADepartureDate))},
              ppsBasic);
    // With system date 10 May, a stay from 10 to 14 May gives csPickup, while one from 8 to 14 May
    // gives csDirty.
    const bool sameDay = AArrivalDate.date() == systemDate || ADepartureDate.date() == systemDate;
    TRoomFX::ChangeCleanStatus(AState, ASourceRoomNumber, sameDay ? csPickup : csDirty);
}

void TCleaningComponent::SetCleaningDatesOnEmptyRoom(TDbState* AState, int ARoomNumber, const QDateTime& ACleaningDate)
{
    // One reservation in house on the cleaning date is enough to leave the room's dates alone.
    if (ARoomNumber <= 0 || TRoomFX::GetNumberOfInhouseReservationsOnRoom(ARoomNumber, ACleaningDate.date()) != 0)
        return;
    TRoomTypeFX& shared = TRoomTypeFX::Shared();
    const int type = TRoomFX::GetRoomTypeNumber(ARoomNumber);
    // Locate places the shared room type table on the row that RecNo reads below, so the two must
    // stay together.
    if (!shared.Active() || !shared.Locate(QStringLiteral("RoomTypeNumber"), {type}))
        return;
    const QVariant interval = shared.ValueInRow(shared.RecNo(), shared.FieldIndex(QStringLiteral("StayCleanInterval")));
    // A null interval reads as 0. Such a type gets no dates unless sub-room cleaning is on, which
    // needs no interval.
    if (interval.toInt() <= 0 && !THotelSetupTX::SettingBool(hsCleaningSubRoomEnabled, 0))
        return;
    // Both kinds start from the same date.
    TRoomCleaningDateFX::Save(AState, ARoomNumber, ACleaningDate, csDeparture);
    TRoomCleaningDateFX::Save(AState, ARoomNumber, ACleaningDate, csStay);
}

void TCleaningComponent::SetCleaningDatesOnEmptyParentRoom(TDbState* AState, int ARoomNumber,
                                                           const QDateTime& ACleaningDate)
{
    // The key is checked before the parent lookup, so 0 or below never reaches it.
    if (ARoomNumber > 0)
        SetCleaningDatesOnEmptyRoom(AState, TopRoom(AState, ARoomNumber), ACleaningDate);
}

} // namespace vendrix
