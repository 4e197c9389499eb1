#include "session/LoginInfo.h"

#include <QStringList>

namespace vendrix {

QString PersonelTypeSetSQL(TPersonelTypeSet ASet)
{
    return EnumSetToCSV(ASet, utNotDefined, utCallbackService);
}

TLoginInfoClass::TLoginInfoClass(bool WithOld)
{
    if (WithOld)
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
void TLoginInfoClass::SetUserId(int v)
{
    if (FOld && v == -1 && FUserId > 0)
        FOld->FUserId = FUserId;
    FUserId = v;
}

void TLoginInfoClass::SetDepartmentId(int v)
{
    if (FOld && v == -1 && FDepartmentId > 0)
        FOld->FDepartmentId = FDepartmentId;
    FDepartmentId = v;
}

void TLoginInfoClass::SetCashDeskId(int v)
{
    if (FOld && v != -1 && FCashDeskId > 0)
        FOld->FCashDeskId = FCashDeskId;
    FCashDeskId = v;
}

void TLoginInfoClass::SetExpires(const QDateTime& v)
{
    if (FOld && !v.isValid() && FExpires.isValid())
        FOld->FExpires = FExpires;
    FExpires = v;
}

void TLoginInfoClass::SetExpiresIn(int v)
{
    if (FOld && v == 999 && FExpiresIn != 999)
        FOld->FExpiresIn = FExpiresIn;
    FExpiresIn = v;
}

void TLoginInfoClass::SetWareId(int v)
{
    if (FOld && v == 0 && FWareId != 0)
        FOld->FWareId = FWareId;
    FWareId = v;
}

void TLoginInfoClass::SetWareGrId(int v)
{
    if (FOld && v == 0 && FWareGrId != 0)
        FOld->FWareGrId = FWareGrId;
    FWareGrId = v;
}

void TLoginInfoClass::AlignDepartmentId()
{
    if (FOld)
        FOld->FDepartmentId = FDepartmentId;
}

} // namespace vendrix
