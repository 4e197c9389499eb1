/*
 * Finds reservation groups by walking a list row by row until a test accepts one; a hit leaves the
 * cursor on that row, and the caller reads its fields from there. The static lookups by ID and
 * code move the cursor of one shared list, so nobody may rely on its position across them.
 * GetDefault opens a query of its own instead and leaves the shared list alone.
 */
#include "reservations/codes/ReservationGroupFX.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

// Moves the shared list to the group the test accepts; false when none does.
template <typename TTest>
bool LocateGroup(TReservationGroupFX& AGroups, TTest ATest)
{
    // A closed list counts as no match; it is not opened here.
    if (!AGroups.Active())
        return false;
    for (AGroups.First(); !AGroups.Eof(); AGroups.Next())
        if (ATest(AGroups.Properties()))
            return true;
    return false;
}

bool LocateID(TReservationGroupFX& AGroups, int AID)
{
    return LocateGroup(AGroups, [AID](const TReservationGroupAccess& AGroup) { return AGroup.ID() == AID; });
}

bool LocateCode(TReservationGroupFX& AGroups, const QString& ACode)
{
    return LocateGroup(AGroups, [&ACode](const TReservationGroupAccess& AGroup) {
        return AGroup.Code().compare(ACode, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

TReservationGroupFX::TReservationGroupFX(TDbState* AState)
    : TBaseReservationGroupFX(AState, QStringLiteral("TReservationGroupFX"))
{
}

TReservationGroupFX& TReservationGroupFX::Shared()
{
    return SharedOpenQuery<TReservationGroupFX>(QStringLiteral("TReservationGroupFX.Shared"),
                                                [](TReservationGroupFX&) {});
}

int TReservationGroupFX::GetDefault()
{
    TReservationGroupFX groups;
    // Set before Open, the property narrows the query to default groups, so its first row is
    // enough.
    groups.Properties().SetDefaultGroup(true);
    groups.Open();
    return groups.Eof() ? 0 : groups.Properties().ID();
}

bool TReservationGroupFX::LocateDefault()
{
    return LocateGroup(*this, [](const TReservationGroupAccess& AGroup) { return AGroup.DefaultGroup(); });
}

QString TReservationGroupFX::GetGroupCode(int AID)
{
    TReservationGroupFX& groups = Shared();
    return LocateID(groups, AID) ? groups.Properties().Code() : QString();
}

QString TReservationGroupFX::GetGroupDescription(int AID)
{
    TReservationGroupFX& groups = Shared();
    return LocateID(groups, AID) ? groups.Properties().Description() : QString();
}

int TReservationGroupFX::GetGroupID(const QString& AGroupCode)
{
    TReservationGroupFX& groups = Shared();
    // A miss gives -1 here but 0 in GetDefault, so the two results need different tests.
    return LocateCode(groups, AGroupCode) ? groups.Properties().ID() : -1;
}

bool TReservationGroupFX::GroupExists(const QString& AGroupCode)
{
    return LocateCode(Shared(), AGroupCode);
}

} // namespace vendrix
