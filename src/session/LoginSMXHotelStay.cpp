#include "session/LoginSMX.h"

#include "core/Log.h"
#include "session/Hotels.h"
#include "session/LoginDepartments.h"

namespace vendrix {

TLoginError TLoginSMX::LoginAtHotel(int AHotelCustomerNumber, TLoginReturn& AReturn)
{
    AReturn = TLoginReturn();
    if (!SignedIn() || IsMasterLogin() || !CanUserLoginAtHotel(AHotelCustomerNumber))
        return erNoAccess;
    const int hotel = THotelSMX::HotelNumberByCustomerNumber(AHotelCustomerNumber);
    if (hotel < 0)
        return erNoAccess;
    TLoginReturn back;
    int user = 0;
    {
        std::lock_guard lock(FLock);
        back.FUserName = FLoginInfo.UserLogin();
        back.FPK_Department = FLoginInfo.DepartmentId();
        back.FHotelNumber = FLoginInfo.HotelNumber();
        back.FArea = FLoginInfo.Area();
        back.FProjectID = FLoginInfo.ProjectID;
        user = FLoginInfo.UserId();
    }
    // The user's own department at that hotel, else the one automatic postings use there.
    int department = -1;
    for (const ILoginDepartments::TDepartmentHotel& place : LoginPlacesOfUser(user))
        if (place.HotelNumber == hotel && department <= 0)
            department = place.PK_Department;
    if (department <= 0) {
        const auto autoCharge = LoginDepartments()->DefaultAutoChargeDepartment(hotel);
        department = autoCharge ? autoCharge->PK_Department : LoginDepartments()->FirstDepartmentOfHotel(hotel);
    }
    const TLoginError result = DoLogin(afExecDummy, back.FUserName, QString(), department, hotel, 0, crTrusted, false);
    if (result == erNone)
        AReturn = back;
    if (GetGlobalLog())
        Log().Add(letInfo, QStringLiteral("TLoginSMX.LoginAtHotel"), QStringLiteral("User;Hotel;FromHotel;Result"),
                  {TVarRec(back.FUserName), TVarRec(hotel), TVarRec(back.FHotelNumber), TVarRec(int(result))},
                  ppsBasic);
    return result;
}

TLoginError TLoginSMX::ReturnFromHotel(const TLoginReturn& AReturn)
{
    if (!AReturn.Valid())
        return erNone;
    const TLoginError result = DoLogin(AReturn.FArea, AReturn.FUserName, QString(), AReturn.FPK_Department,
                                       AReturn.FHotelNumber, AReturn.FProjectID, crTrusted, false);
    if (GetGlobalLog())
        Log().Add(result == erNone ? letInfo : letError, QStringLiteral("TLoginSMX.ReturnFromHotel"),
                  QStringLiteral("User;Hotel;Result"),
                  {TVarRec(AReturn.FUserName), TVarRec(AReturn.FHotelNumber), TVarRec(int(result))}, ppsBasic);
    return result;
}

} // namespace vendrix
