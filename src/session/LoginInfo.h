#pragma once
// The vocabulary of a login and the login record of the session. The record keeps,
// for most fields, the value before the last change, so the program can tell a
// first login from a change of user and offer the previous user, department and
// hotel again after a logout.

#include "core/EnumSet.h"
#include "core/SystemCL.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace vendrix {

enum TLoginState { lsNotLoggedIn, lsLoggedIn };

enum TLoginError {
    erNone, erInvalidLogin, erNoAccess, erPasswordExpired, erUnspecifiedError, erMasterPasswordRequired,
    // The user has no password yet and must set one before the first login.
    erPasswordNotSet,
    // Too many failed attempts under this name: nothing is checked until someone
    // with the right unlocks it.
    erLoginLocked
};

enum TUserGroup : quint8 { ugNone, ugLumivert, ugSupervisor, ugPowerUser, ugUser };

enum TUserType : quint8 {
    utNotDefined, utOrdinary, utSystem, utAutoDay, utAutoNight, utOrvantaOnline, utTressin, utHotel,
    utChannelBooking, utOrvantaOnlineOther, utAutoService, utCallbackService
};

using TPersonelTypeSet = TEnumSet<TUserType>;
// "0,1,2,5" for {utNotDefined, utOrdinary, utSystem, utOrvantaOnline}; "" when empty.
QString PersonelTypeSetSQL(TPersonelTypeSet ASet);

enum TMasterLoginState { mlsNoMatch, mlsUserNameMatch, mlsFullMatch };

enum TAccessLevel { alReadOnly, alReadWrite, alNoAccess };

// Login values read from the command line.
struct TLoginInfo {
    int UserID = 0;
    QString UserLogin;
    QString UserFirstName;
    QString UserLastName;
    QString UserPassword;
    int DepartmentId = 0;
    int HotelNumber = 0;
    int ProjectID = 0;
    QString Terminal;
    bool NoPicture = false;
    bool Webupdate = false;
    QDateTime RunScheduled;
    QString FDI;
};

class TLoginInfoClass {
public:
    explicit TLoginInfoClass(bool AWithOld);

    TLoginInfoClass* Old() const { return FOld.get(); }

    int UserId() const { return FUserId; }
    void SetUserId(int AV);
    const QString& UserLogin() const { return FUserLogin; }
    void SetUserLogin(const QString& AV);
    const QString& UserFirstName() const { return FUserFirstName; }
    void SetUserFirstName(const QString& AV);
    const QString& UserLastName() const { return FUserLastName; }
    void SetUserLastName(const QString& AV);
    const QString& UserPassword() const { return FUserPassword; }
    void SetUserPassword(const QString& AV);
    TUserGroup UserGroup() const { return FUserGroup; }
    void SetUserGroup(TUserGroup AV);
    TUserType UserType() const { return FUserType; }
    void SetUserType(TUserType AV);
    int DepartmentId() const { return FDepartmentId; }
    void SetDepartmentId(int AV);
    int HotelId() const { return FHotelId; }
    void SetHotelId(int AV);
    int HotelNumber() const { return FHotelNumber; }
    void SetHotelNumber(int AV);
    const QString& HotelName() const { return FHotelName; }
    void SetHotelName(const QString& AV);
    const QDateTime& Expires() const { return FExpires; }
    void SetExpires(const QDateTime& AV);
    int ExpiresIn() const { return FExpiresIn; }
    void SetExpiresIn(int AV);
    const QString& Terminal() const { return FTerminal; }
    void SetTerminal(const QString& AV);
    bool NoPicture() const { return FNoPicture; }
    void SetNoPicture(bool AV);
    bool Webupdate() const { return FWebupdate; }
    void SetWebupdate(bool AV);
    const QDateTime& RunScheduled() const { return FRunScheduled; }
    void SetRunScheduled(const QDateTime& AV);
    bool IsMasterLogin() const { return FIsMasterLogin; }
    void SetIsMasterLogin(bool AV);
    int PreferredLanguageId() const { return FPreferredLanguageId; }
    void SetPreferredLanguageId(int AV);
    int CashDeskId() const { return FCashDeskId; }
    void SetCashDeskId(int AV);
    TSelectorAreaFunctions Area() const { return FArea; }
    void SetArea(TSelectorAreaFunctions AV);
    const QString& FDI() const { return FFDI; }
    void SetFDI(const QString& AV);
    int WareId() const { return FWareId; }
    void SetWareId(int AV);
    int WareGrId() const { return FWareGrId; }
    void SetWareGrId(int AV);
    const QString& TerminalServer() const { return FTerminalServer; }
    void SetTerminalServer(const QString& AV);
    bool GDPRAvailable() const { return FGDPRAvailable; }
    void SetGDPRAvailable(bool AV);

    void AlignDepartmentId();

    int ProjectID = 0;
    int LocalGiftTokenHotelId = -1;

private:
    std::unique_ptr<TLoginInfoClass> FOld;
    int FUserId = 0;
    QString FUserLogin;
    QString FUserFirstName;
    QString FUserLastName;
    QString FUserPassword;
    TUserGroup FUserGroup = ugNone;
    TUserType FUserType = utNotDefined;
    int FDepartmentId = 0;
    int FHotelId = 0;
    int FHotelNumber = 0;
    QString FHotelName;
    QDateTime FExpires;
    int FExpiresIn = 0;
    QString FTerminal;
    bool FNoPicture = false;
    bool FWebupdate = false;
    QDateTime FRunScheduled;
    bool FIsMasterLogin = false;
    int FPreferredLanguageId = 0;
    int FCashDeskId = 0;
    TSelectorAreaFunctions FArea = afExecBooking;
    QString FFDI;
    int FWareId = 0;
    int FWareGrId = 0;
    QString FTerminalServer;
    bool FGDPRAvailable = false;
};

} // namespace vendrix
