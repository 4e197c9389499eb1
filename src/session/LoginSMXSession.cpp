// The session values of the login: the guarded getters, the user's hotels and the
// switches of the login department.
#include "session/LoginSMX.h"

#include "core/OrvantaException.h"
#include "session/Hotels.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"

#include <thread>

namespace vendrix {

QString TLoginSMX::UserName() const
{
    std::lock_guard lock(FLock);
    return FLoginInfo.UserLogin();
}

QString TLoginSMX::Terminal() const
{
    std::lock_guard lock(FLock);
    return FLoginInfo.Terminal();
}

QString TLoginSMX::TerminalServer() const
{
    std::lock_guard lock(FLock);
    return FLoginInfo.TerminalServer();
}

bool TLoginSMX::IsMasterLogin() const
{
    std::lock_guard lock(FLock);
    return FLoginInfo.IsMasterLogin();
}

bool TLoginSMX::MayDoProtectedFunction(int AFunction)
{
    if (!SignedIn())
        return false;
    return IsMasterLogin() || GrantedAccess(ppAll, AFunction) == alReadWrite;
}

void TLoginSMX::SetTerminal(const QString& ATerminal)
{
    std::lock_guard lock(FLock);
    FLoginInfo.SetTerminal(ATerminal.trimmed().toUpper());
}

void TLoginSMX::UpdateCashDeskId(int ACashDeskId)
{
    std::lock_guard lock(FLock);
    FLoginInfo.SetCashDeskId(ACashDeskId);
}

void TLoginSMX::Guard(const char* AText)
{
    // The sign-in dialog runs on the login's own thread, outside the lock.
    if (!SignedIn() && OnSignInDialog && std::this_thread::get_id() == FOwnerThread)
        OnSignInDialog();
    if (!SignedIn())
        throw Exception(QStringLiteral("Trying to read critical property %1 value while not logged in.")
                            .arg(QString::fromLatin1(AText)));
}

#define GUARDED(Type, Name, Text, Expr)                                                                                \
    Type TLoginSMX::Name()                                                                                             \
    {                                                                                                                  \
        Guard(Text);                                                                                                   \
        std::lock_guard lock(FLock);                                                                                   \
        return Expr;                                                                                                   \
    }

GUARDED(int, UserIDNumber, "UserID number", FLoginInfo.UserId())
GUARDED(QString, Password, "user password", FLoginInfo.UserPassword())
GUARDED(TUserGroup, UserGroup, "user group", FLoginInfo.UserGroup())
GUARDED(TUserType, UserType, "user type", FLoginInfo.UserType())
GUARDED(QString, Firstname, "user firstname", FLoginInfo.UserFirstName())
GUARDED(QString, Lastname, "user lastname", FLoginInfo.UserLastName())
GUARDED(QString, FullName, "user fullname", FLoginInfo.UserFirstName() + QLatin1Char(' ') + FLoginInfo.UserLastName())
GUARDED(int, PK_Department, "PK_Department", FLoginInfo.DepartmentId())
GUARDED(int, HotelCustomerNumber, "hotel customer number", FLoginInfo.HotelId())
GUARDED(QString, HotelName, "hotel name", FLoginInfo.HotelName())
GUARDED(int, PreferredLanguageID, "PreferredLanguageID", FLoginInfo.PreferredLanguageId())
GUARDED(TSelectorAreaFunctions, Area, "Area", FLoginInfo.Area())
GUARDED(int, CashBox, "Cashbox number", FLoginInfo.CashDeskId())
GUARDED(QString, FDI, "FDI number", FLoginInfo.FDI())
GUARDED(QDateTime, Expires, "password expiry date", FLoginInfo.Expires())
GUARDED(int, ExpiresIn, "password expiry in days", FLoginInfo.ExpiresIn())
#undef GUARDED

int TLoginSMX::HotelNumber()
{
    {
        std::lock_guard lock(FLock);
        if (FLoginState != lsLoggedIn && FLoginInfo.Old()->HotelId() < 0)
            return 0;
    }
    Guard("hotel number");
    std::lock_guard lock(FLock);
    return FLoginInfo.HotelNumber();
}

void TLoginSMX::RebuildHotelList()
{
    // Read at each login, so the next user is never checked against the previous
    // user's hotels.
    const QList<int> hotels = LoginDepartments()->HotelNumbersOfUser(FLoginInfo.UserId());
    std::lock_guard lock(FLock);
    FHotelList = hotels;
}

bool TLoginSMX::CanUserLoginAtHotel(int AHotelCustomerNumber)
{
    TUserType type;
    QList<int> hotels;
    {
        std::lock_guard lock(FLock);
        if (FLoginInfo.IsMasterLogin())
            return true;
        type = FLoginInfo.UserType();
        hotels = FHotelList;
    }
    if (type == utSystem || (type >= utOrvantaOnline && type <= utCallbackService))
        return true;
    if (!SignedIn())
        return false;
    return hotels.contains(THotelSMX::HotelNumberByCustomerNumber(AHotelCustomerNumber));
}

void TLoginSMX::GetCurrentLoginInfo(QString& AUserName, int& APK_Department, int& AHotelNumber) const
{
    std::lock_guard lock(FLock);
    AUserName = FLoginInfo.UserLogin();
    APK_Department = FLoginInfo.DepartmentId();
    AHotelNumber = FLoginInfo.HotelNumber();
}

void TLoginSMX::GetLastLoginInfo(QString& AUserName, int& APK_Department, int& AHotelNumber) const
{
    std::lock_guard lock(FLock);
    const TLoginInfoClass* from = FLoginInfo.Old()->HotelNumber() == -1 ? &FLoginInfo : FLoginInfo.Old();
    AUserName = from->UserLogin();
    APK_Department = from->DepartmentId();
    AHotelNumber = from->HotelNumber();
}

int TLoginSMX::SignOffTimeOut()
{
    if (SignedIn() && IsMasterLogin())
        return 0;
    const QString departments = QLatin1Char(',') + THotelSetupTX::Setting(hsAutomaticLogoutDepartmentStr, 0)
                                + QLatin1Char(',');
    int department;
    {
        std::lock_guard lock(FLock);
        department = FLoginInfo.DepartmentId();
    }
    return departments.contains(QStringLiteral(",%1,").arg(department))
               ? THotelSetupTX::SettingInt(hsAutomaticLogout, 0)
               : 0;
}

TLoginDepartmentFlags TLoginSMX::DepartmentFlags()
{
    int department;
    {
        std::lock_guard lock(FLock);
        department = FLoginInfo.DepartmentId();
    }
    if (department <= 0)
        return {};
    return LoginDepartments()->Flags(department);
}

bool TLoginSMX::TerminalIsTablet()
{
    return TTerminalFX::Shared().IsTablet(Terminal());
}
bool TLoginSMX::LoginByPin()
{
    return DepartmentFlags().PinpadLogin;
}
bool TLoginSMX::QuickLogin()
{
    const TLoginDepartmentFlags flags = DepartmentFlags();
    return TerminalIsTablet() ? flags.QuickLoginTablet : flags.UseQuickLogin;
}
bool TLoginSMX::QuickUserChange()
{
    const TLoginDepartmentFlags flags = DepartmentFlags();
    return TerminalIsTablet() ? flags.QuickUserChangeTablet : flags.QuickUserChange;
}
bool TLoginSMX::QuickUserChangeSelector()
{
    const TLoginDepartmentFlags flags = DepartmentFlags();
    return TerminalIsTablet() ? flags.QuickUserChangeSelectorTablet : flags.QuickUserChangeSelector;
}
bool TLoginSMX::ForceUponOperator()
{
    return DepartmentFlags().ForceOnVendrixID;
}
bool TLoginSMX::EnterGuestCountAtCheckin()
{
    return SignedIn() && DepartmentFlags().EnterGuestCountAtCheckin;
}
bool TLoginSMX::UseOneClickPosting()
{
    return DepartmentFlags().OneClickPosting;
}
bool TLoginSMX::GetOneClickPaymentOverride(bool AMultiple)
{
    return !AMultiple && DepartmentFlags().OneClickPayment;
}

QString TLoginSMX::DepartmentName()
{
    Guard("department name");
    return DepartmentFlags().Name;
}

QString TLoginSMX::DepartmentNumber()
{
    return DepartmentFlags().DepartmentNumber;
}

bool TLoginSMX::NoteOnFolioOpen()
{
    int department;
    {
        std::lock_guard lock(FLock);
        department = FLoginInfo.DepartmentId();
    }
    return department <= 0 || LoginDepartments()->Flags(department).NoteOnFolioOpen;
}

bool TLoginSMX::EnableTimeRegistration() const
{
    std::lock_guard lock(FLock);
    return FLoginState == lsLoggedIn && !FLoginInfo.IsMasterLogin() && FEnableTimeRegistration;
}

int TLoginSMX::LoggedInProjectNumberPK() const
{
    std::lock_guard lock(FLock);
    return FLoggedInProjectNumberPK;
}

void TLoginSMX::SetLoggedInProjectNumberPK(int AValue)
{
    std::lock_guard lock(FLock);
    FLoggedInProjectNumberPK = AValue;
}

int TLoginSMX::LoggedInProjectColor() const
{
    std::lock_guard lock(FLock);
    return FLoggedInProjectColor;
}

void TLoginSMX::SetLoggedInProjectColor(int AValue)
{
    std::lock_guard lock(FLock);
    FLoggedInProjectColor = AValue;
}

} // namespace vendrix
