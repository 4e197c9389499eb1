/*
 * Holds the setters of the login record, which copy a value into the record behind Old() before
 * replacing it. Most fields copy on every set, while others copy only when a real value gives way
 * to the one that means none. A logout therefore leaves the last user and department readable in
 * Old() until the next one ends.
 */
#include "session/LoginInfo.h"

#include <QStringList>

namespace vendrix {

QString PersonelTypeSetSQL(TPersonelTypeSet ASet)
{
    return EnumSetToCSV(ASet, utNotDefined, utCallbackService);
}

TLoginInfoClass::TLoginInfoClass(bool AWithOld)
{
    // The inner record is built with false and has no Old() of its own. With true the construction
    // would never end.
    if (AWithOld)
        FOld = std::make_unique<TLoginInfoClass>(false);
}

// Fields whose previous value is always kept.
#define ALWAYS_KEEP(Name, Type)                                                                                       \
    void TLoginInfoClass::Set##Name(Type v)                                                                           \
    {                                                                                                                  \
        if (FOld)                                                                                                      \
            FOld->F##Name = F##Name;                                                                                   \
        F##Name = v;                                                                                                   \
    }

// These setters copy even when the value stays the same: setting "B" twice after "A" leaves "B" in
// both records.
ALWAYS_KEEP(UserLogin, const QString&)
ALWAYS_KEEP(UserFirstName, const QString&)
ALWAYS_KEEP(UserLastName, const QString&)
ALWAYS_KEEP(UserPassword, const QString&)
ALWAYS_KEEP(UserGroup, TUserGroup)
ALWAYS_KEEP(UserType, TUserType)
ALWAYS_KEEP(HotelId, int)
ALWAYS_KEEP(HotelNumber, int)
ALWAYS_KEEP(HotelName, const QString&)
ALWAYS_KEEP(Terminal, const QString&)
ALWAYS_KEEP(TerminalServer, const QString&)
ALWAYS_KEEP(NoPicture, bool)
ALWAYS_KEEP(Webupdate, bool)
ALWAYS_KEEP(RunScheduled, const QDateTime&)
ALWAYS_KEEP(IsMasterLogin, bool)
ALWAYS_KEEP(PreferredLanguageId, int)
ALWAYS_KEEP(Area, TSelectorAreaFunctions)
ALWAYS_KEEP(FDI, const QString&)
ALWAYS_KEEP(GDPRAvailable, bool)
#undef ALWAYS_KEEP

// The key fields keep the last real value through a logout (new value -1).
void TLoginInfoClass::SetUserId(int AV)
{
    // Going from 7 to -1 keeps 7 in Old(), and a second -1 leaves it there, because -1 is not
    // above 0. Going from 7 straight to 8 does not touch Old().
    if (FOld && AV == -1 && FUserId > 0)
        FOld->FUserId = FUserId;
    FUserId = AV;
}

void TLoginInfoClass::SetDepartmentId(int AV)
{
    if (FOld && AV == -1 && FDepartmentId > 0)
        FOld->FDepartmentId = FDepartmentId;
    FDepartmentId = AV;
}

void TLoginInfoClass::SetCashDeskId(int AV)
{
    if (FOld && AV != -1 && FCashDeskId > 0)
        FOld->FCashDeskId = FCashDeskId;
    FCashDeskId = AV;
}

void TLoginInfoClass::SetExpires(const QDateTime& AV)
{
    // An invalid date means no expiry here.
    if (FOld && !AV.isValid() && FExpires.isValid())
        FOld->FExpires = FExpires;
    FExpires = AV;
}

void TLoginInfoClass::SetExpiresIn(int AV)
{
    // 999 means no expiry, as in TLoginSMX::ResetRecord.
    if (FOld && AV == 999 && FExpiresIn != 999)
        FOld->FExpiresIn = FExpiresIn;
    FExpiresIn = AV;
}

void TLoginInfoClass::SetWareId(int AV)
{
    if (FOld && AV == 0 && FWareId != 0)
        FOld->FWareId = FWareId;
    FWareId = AV;
}

void TLoginInfoClass::SetWareGrId(int AV)
{
    if (FOld && AV == 0 && FWareGrId != 0)
        FOld->FWareGrId = FWareGrId;
    FWareGrId = AV;
}

void TLoginInfoClass::AlignDepartmentId()
{
    // SetDepartmentId copies only on a logout, so a switch from one department to another needs
    // this call to bring Old() level.
    if (FOld)
        FOld->FDepartmentId = FDepartmentId;
}

} // namespace vendrix
