#pragma once
// Allocation profiles (AllocationProfile) and their rooms in order
// (RoomAllocationProfileXTab): the ordered room lists that a room search, the room
// selection and the allocation options walk through. A profile is made by hand
// (aptNormal, perhaps the hotel's default, perhaps with a shortcut) or is one of
// the automatic kinds, which the procedure CalcAutoProfile fills for a period and
// which are recalculated at most once per system date.

#include "rooms/RoomTL.h"
#include "schema/fx/BaseAllocationProfileFX.h"
#include "schema/fx/BaseRoomAllocationProfileXTabFX.h"

#include <QDateTime>

namespace vendrix {

class TAllocationProfileFX : public TBaseAllocationProfileFX {
public:
    explicit TAllocationProfileFX(TDbState* AState = nullptr);

    // Every profile of every hotel, opened on the first call; a caller that
    // changed profiles closes and reopens it.
    static TAllocationProfileFX& Shared();

    void SelectWithHotelNumber(int AHotelNumber);
    // The profile joined with its rooms.
    void SelectProfile(int AAllocationProfileNumber, int AHotelNumber);
    // The first default profile of the open rows; 0 when closed or none.
    int GetDefaultProfile();

    // A new profile of the hotel (0 when negative) with an empty text, inserted
    // on the caller's state; its number.
    static int AddProfile(TDbState* AState, int AHotelNumber);
    static QString GetProfileNameByNumber(int ANumber);
    // The first profile of the kind of the hotel (0 when negative); -1 when none.
    static int GetProfileNumberByType(TAllocationProfileType AType, int AHotelNumber);
    // aptNormal when there is no such profile.
    static TAllocationProfileType GetProfileTypeByNumber(int ANumber);
    // A typed code: "+" the equal-stay profile, "-" the equal-day profile, "**" the
    // default profile, "*code" the profile of that shortcut; trailing blanks do
    // not count. -1 when none.
    static int GetProfileNumberByShortcut(const QString& AShortcut, int AHotelNumber);

    // Runs the procedure CalcAutoProfile for the period.
    static void CalcAutoProfile(TAllocationProfileType AType, int AHotelNumber, const QDateTime& AStartDate,
                                const QDateTime& AEndDate);
    // The same for the whole year of the system date.
    static void CalcAutoProfile(TAllocationProfileType AType, int AHotelNumber);
    // The whole-year calculation, unless the kind's date setting says it ran on
    // the system date.
    static void UpdateAllocationProfile(TAllocationProfileType AType, int AHotelNumber);
    // Every automatic kind, with AForce always, else through UpdateAllocationProfile.
    static void CalcWholeYearAutoProfiles(int AHotelNumber, bool AForce);
};

// The rooms of a profile, ordered by their positions.
class TAllocationProfileRoomFX : public TBaseRoomAllocationProfileXTabFX {
public:
    explicit TAllocationProfileRoomFX(TDbState* AState = nullptr);

    // The rows with their room's visible Number and room type code Type.
    void SelectWithRoomAndRoomType();
};

} // namespace vendrix
