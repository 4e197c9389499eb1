#include "session/LoginSMX.h"


#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "core/Win32CL.h"
#include "data/BaseQuery.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"
#include "session/Hotels.h"
#include "session/Notification.h"
#include "session/Personnel.h"
#include "session/Terminals.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <thread>

namespace {
const QString kClass = QStringLiteral("TLoginSMX");
constexpr int kLanguageLoggedOut = 9;

QString UserColumns()
{
    return QStringLiteral(
        "SELECT P.UserIDNumber, P.UserIDCode, P.PasswordHash, P.PinCodeHash, P.PasswordExpireAfter, P.DateOfPassword,"
        " P.UserGroup, P.UserTypeNumber, P.FirstName, P.LastName, P.LanguageIDPrefered, P.FDI,"
        " X.FK_Department AS Pk_Department, D.HotelNumber"
        " FROM Personel P LEFT JOIN PersonelDepartmentsXtab X ON X.UserIDNumber = P.UserIDNumber"
        " LEFT JOIN Departments D ON D.PK_Department = X.FK_Department"
        " WHERE COALESCE(P.ActivePerson, 1) = 1 AND COALESCE(P.MarkAsDeleted, 0) = 0"
        " AND COALESCE(D.MarkAsDeleted, 0) = 0");
}
} // namespace

struct TLoginSMX::TUserRow {
    bool Found = false;
    int UserId = 0;
    QString Code;
    QString PasswordHash;
    QString PinCodeHash;
    int ExpireAfter = 0;
    QDateTime DateOfPassword;
    int Group = 0;
    int Type = 0;
    QString FirstName;
    QString LastName;
    int Language = 0;
    QString FDI;
    int Department = -1;
    int Hotel = -1;
    bool UpgradePassword = false; // the typed password matched an outdated stored form
    bool UpgradePin = false;
};

namespace {
// Every (user, department) row of the active users with that code.
QList<QVariantMap> UserRows(const QString& extra, const std::pair<QString, QVariant>& param)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.SelectUserForLogin*/") + UserColumns() + extra);
    q.CommandParams().Set(param.first, param.second);
    q.Open();
    QList<QVariantMap> rows;
    for (; !q.Eof(); q.Next()) {
        QVariantMap row;
        for (const char* name : {"UserIDNumber", "UserIDCode", "PasswordHash", "PinCodeHash", "PasswordExpireAfter",
                                 "DateOfPassword", "UserGroup", "UserTypeNumber", "FirstName", "LastName",
                                 "LanguageIDPrefered", "FDI", "Pk_Department", "HotelNumber"})
            row.insert(QString::fromLatin1(name), q.FieldByName(QString::fromLatin1(name)));
        rows << row;
    }
    return rows;
}


} // namespace

// Friend-free helper: TUserRow is private, but its layout is only used here.
namespace {
template <typename Row>
void FillRow(Row& r, const QVariantMap& row)
{
    r.Found = true;
    r.UserId = row.value(QStringLiteral("UserIDNumber")).toInt();
    r.Code = row.value(QStringLiteral("UserIDCode")).toString().trimmed();
    r.PasswordHash = row.value(QStringLiteral("PasswordHash")).toString().trimmed();
    r.PinCodeHash = row.value(QStringLiteral("PinCodeHash")).toString().trimmed();
    r.ExpireAfter = row.value(QStringLiteral("PasswordExpireAfter")).toInt();
    r.DateOfPassword = row.value(QStringLiteral("DateOfPassword")).toDateTime();
    r.Group = row.value(QStringLiteral("UserGroup")).toInt();
    r.Type = row.value(QStringLiteral("UserTypeNumber")).toInt();
    r.FirstName = row.value(QStringLiteral("FirstName")).toString();
    r.LastName = row.value(QStringLiteral("LastName")).toString();
    r.Language = row.value(QStringLiteral("LanguageIDPrefered")).toInt();
    r.FDI = row.value(QStringLiteral("FDI")).toString();
    const QVariant d = row.value(QStringLiteral("Pk_Department"));
    r.Department = d.isNull() ? -1 : d.toInt();
    const QVariant h = row.value(QStringLiteral("HotelNumber"));
    r.Hotel = h.isNull() ? -1 : h.toInt();
}

template <typename Row>
bool Expired(const Row& r)
{
    int days = THotelSetupTX::SettingInt(hsDefaultPasswordExpireAfter, 0);
    if (r.ExpireAfter > 0)
        days = r.ExpireAfter;
    if (days <= 0 || !r.DateOfPassword.isValid())
        return false;
    return THotelSetupTX::SystemDateGet() > r.DateOfPassword.date().addDays(days);
}

void UpgradeStoredSecret(int AUserId, const QString& AColumn, const QString& ATyped)
{
    // Older rows hold a plain or unsalted value; the typed secret is stored again
    // the way new ones are. A failure here must not undo the login.
    try {
        TXStateGuard work(QStringLiteral("TLoginSMX.UpgradePassword"));
        TBaseQuery q(work.State());
        q.SetCommand(QStringLiteral("/*TLoginSMX.UpgradePassword*/UPDATE Personel SET %1 = :Hash"
                                    " WHERE UserIDNumber = :Id")
                         .arg(AColumn));
        q.CommandParams().Set(QStringLiteral("Hash"), TString::MakePasswordHash(ATyped));
        q.CommandParams().Set(QStringLiteral("Id"), AUserId);
        q.ExecSQL();
        work.Commit();
    } catch (const Exception& e) {
        if (GetGlobalLog())
            Log().Add(letWarning, kClass + QStringLiteral(".UpgradePassword"), QStringLiteral("UserID;Exception"),
                      {TVarRec(AUserId), TVarRec(e.Message())}, ppsBasic);
    }
}

int FirstDepartmentOfHotel(int AHotelNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TDepartmentFX.SelectForHotel*/SELECT MIN(PK_Department) FROM Departments"
                                " WHERE HotelNumber = :Hotel AND COALESCE(MarkAsDeleted, 0) = 0"));
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    q.Open();
    return q.Eof() || q.FieldValue(0).isNull() ? -1 : q.FieldValue(0).toInt();
}
} // namespace

TLoginSMX* GetLoginSMX()
{
    static TLoginSMX* instance = [] {
        auto* login = new TLoginSMX(); // lives until the process ends
        THotelSetupMX::SetUserSource([login] {
            return TSettingsUser{login->SignedIn(), login->SignedIn() ? login->Record().UserId() : 0};
        });
        return login;
    }();
    return instance;
}

namespace {
// The name a failed login is logged under: a name that is no user's may be a
// password typed into the wrong field, so it is masked.
QString LoggedUserName(const QString& AUserName, bool AKnown)
{
    return AKnown ? AUserName.trimmed() : QStringLiteral("******** (no such user)");
}

// Set while this thread writes the connection log, whose own connections are not
// logged.
thread_local bool writingConnectionLog = false;

struct TConnectionLogWrite {
    TConnectionLogWrite() : FWas(writingConnectionLog) { writingConnectionLog = true; }
    ~TConnectionLogWrite() { writingConnectionLog = FWas; }
    bool FWas;
};

const QString kLogState = QStringLiteral("PersonnelLogInfo_SaveToDb");
} // namespace

TLoginSMX::TLoginSMX() : FOwnerThread(std::this_thread::get_id())
{
    if (TOrvantaBroadcaster* broadcaster = GetBroadcaster()) {
        FStateObserver = broadcaster->CreateAttached([this](TqxObserver*, int Msg, void* Data) {
            if (Msg == bmStateTaken && !writingConnectionLog)
                AddPersonnelLogInfo(static_cast<TDbState*>(Data));
            else if (Msg == bmStatePoolDestroyed && !writingConnectionLog)
                DeletePersonnelLogInfo();
        });
    }
    FLoginInfo.SetTerminal(TWin32CL::GetTerminal(QString(), true));
    FLoginInfo.SetTerminalServer(TWin32CL::GetTerminal(QString(), false));
    ResetRecord();
    FLoginInfo.SetCashDeskId(-1);
}

TLoginSMX::~TLoginSMX() = default;

void TLoginSMX::ResetRecord()
{
    std::lock_guard lock(FLock);
    FLoginState = lsNotLoggedIn;
    TLoginInfoClass& r = FLoginInfo;
    r.SetUserId(-1);
    r.SetUserLogin(QString());
    r.SetUserPassword(QString());
    r.SetUserFirstName(QString());
    r.SetUserLastName(QString());
    r.SetHotelName(QString());
    r.SetFDI(QString());
    r.SetUserGroup(ugNone);
    r.SetUserType(utNotDefined);
    r.SetDepartmentId(-1);
    r.SetHotelNumber(-1);
    r.SetHotelId(-1);
    r.SetIsMasterLogin(false);
    r.SetExpires(QDateTime());
    r.SetExpiresIn(999);
    r.SetPreferredLanguageId(kLanguageLoggedOut);
    r.SetWareId(0);
    r.SetWareGrId(0);
    r.SetGDPRAvailable(false);
}

void TLoginSMX::Logout(bool /*isChangingUser*/, bool ADoNotify)
{
    ResetRecord();
    if (ADoNotify)
        GetNotificationSMX()->DoNotify(this, ntLogout);
}

namespace {
// A hash no typed password matches, checked in place of an unknown user's.
const QString& UnknownUserHash()
{
    static const QString hash = TString::MakePasswordHash(QUuid::createUuid().toString());
    return hash;
}
} // namespace

TLoginError TLoginSMX::Check(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                             int APK_Department, int AHotelNumber, TCredential ACredential, TUserRow& ARow)
{
    try {
        if (AUserName.trimmed().isEmpty())
            return erInvalidLogin;
        const bool master = TMasterLogin::IsMasterName(AUserName);
        const QList<QVariantMap> rows =
            UserRows(QStringLiteral(" AND UPPER(P.UserIDCode) = :Code ORDER BY X.FK_Department"),
                     {QStringLiteral("Code"), AUserName.trimmed().toUpper()});
        if (!master && AModule != afExecDummy) {
            for (const QVariantMap& row : rows) {
                TUserRow r;
                FillRow(r, row);
                if (r.Department == APK_Department && r.Hotel == AHotelNumber) {
                    ARow = r;
                    break;
                }
            }
            if (!ARow.Found) {
                // An unknown name costs as much as a wrong password, so the time of
                // the answer does not tell which user names exist.
                if (ACredential == crTyped && !APassword.isEmpty())
                    (void)TString::CheckPassword(UnknownUserHash(), APassword);
                return erInvalidLogin;
            }
            TLoginError result = erNone;
            if (ARow.Type < utSystem && Expired(ARow))
                result = erPasswordExpired;
            else if (ACredential == crTyped) {
                if (ARow.PasswordHash.isEmpty() && ARow.PinCodeHash.isEmpty())
                    result = erPasswordNotSet;
                else if (APassword.isEmpty())
                    result = erInvalidLogin;
                else {
                    const auto byPassword = TString::CheckPassword(ARow.PasswordHash, APassword);
                    const auto byPin = byPassword.Match ? TString::TPasswordCheck{}
                                                        : TString::CheckPassword(ARow.PinCodeHash, APassword);
                    if (!byPassword.Match && !byPin.Match)
                        result = erInvalidLogin;
                    ARow.UpgradePassword = byPassword.Match && byPassword.NeedsUpgrade;
                    ARow.UpgradePin = byPin.Match && byPin.NeedsUpgrade;
                }
            }
            if (ACredential == crTyped && TMasterLogin::IsMasterName(APassword))
                result = erMasterPasswordRequired;
            if (result == erNone) {
                const int current = SignedIn() ? FLoginInfo.UserId() : -1;
                TPersonelAccessFX& access = TPersonelAccessFX::Shared();
                access.LoadAccessForUser(ARow.UserId);
                if (access.HasAccess(static_cast<int>(AModule), ppSelector) == alNoAccess)
                    result = erNoAccess;
                if (current > 0)
                    access.LoadAccessForUser(current);
            }
            return result;
        }
        // The master, or the program logging a user in by itself.
        for (const QVariantMap& row : rows) {
            TUserRow r;
            FillRow(r, row);
            if (r.Department == APK_Department && (AHotelNumber == -1 || r.Hotel == AHotelNumber)) {
                ARow = r;
                break;
            }
        }
        if (!ARow.Found && !rows.isEmpty() && AModule == afExecDummy && APK_Department <= 0)
            FillRow(ARow, rows.first());
        if (!ARow.Found && !master)
            return erInvalidLogin;
        if (ARow.Found && ARow.Type < utSystem && Expired(ARow))
            return erPasswordExpired;
        if (ACredential == crTyped && TMasterLogin::IsMasterName(APassword))
            return erMasterPasswordRequired;
        if (AModule == afExecDummy && ACredential == crTrusted)
            return erNone;
        if (ACredential == crTyped && !TMasterLogin::PasswordMatches(APassword))
            return erInvalidLogin;
        return erNone;
    } catch (const Exception& e) {
        // The typed password is never written: only who tried and where.
        if (GetGlobalLog())
            Log().Add(letError, kClass + QStringLiteral("CanLogin Exception"),
                      QStringLiteral("UserID;PK_Department;HotelNumber;Exception"),
                      {TVarRec(LoggedUserName(AUserName, ARow.Found)), TVarRec(APK_Department), TVarRec(AHotelNumber),
                       TVarRec(e.Message())},
                      ppsBasic);
        return erUnspecifiedError;
    }
}

TLoginError TLoginSMX::CanLogin(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                                int APK_Department, int AHotelNumber)
{
    TUserRow row;
    return Check(AModule, AUserName, APassword, APK_Department, AHotelNumber, crTyped, row);
}

TLoginError TLoginSMX::Login(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                             int APK_Department, int AHotelNumber, int AProjectID, bool ConfirmLogin)
{
    if (ConfirmLogin) {
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return erInvalidLogin;
    }
    // This program is the till: nothing given at all is the till's direct login.
    if (AUserName.isEmpty() && APassword.isEmpty() && APK_Department == 0 && AHotelNumber == 0)
        return DirectLogin();
    return DoLogin(AModule, AUserName, APassword, APK_Department, AHotelNumber, AProjectID, crTyped, false);
}

TLoginError TLoginSMX::DirectLogin()
{
    // A till without a user: only its department and hotel are set.
    const int d = THotelSetupTX::SettingInt(hsDirectLoginDepartment, 0);
    if (d < 1)
        return erNone;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TDepartmentFX.SelectLoginDepartments*/SELECT HotelNumber FROM Departments"
                                " WHERE PK_Department = :Id AND COALESCE(MarkAsDeleted, 0) = 0"));
    q.CommandParams().Set(QStringLiteral("Id"), d);
    q.Open();
    if (q.Eof() || q.FieldValue(0).isNull() || q.FieldValue(0).toInt() < 0)
        return erInvalidLogin;
    const int hotel = q.FieldValue(0).toInt();
    const int customer = THotelSMX::CustomerNumberFromHotelNumber(hotel);
    if (customer < 0)
        return erInvalidLogin;
    std::lock_guard lock(FLock);
    FLoginInfo.SetDepartmentId(d);
    FLoginInfo.SetHotelId(customer);
    FLoginInfo.SetHotelNumber(hotel);
    return erNone;
}

TLoginError TLoginSMX::DoLogin(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                               int APK_Department, int AHotelNumber, int AProjectID, TCredential ACredential,
                               bool AsMaster)
{
    TUserRow row;
    const TLoginError r = AsMaster ? erNone
                                   : Check(AModule, AUserName, APassword, APK_Department, AHotelNumber, ACredential,
                                           row);
    if (AsMaster) {
        // The user the master works as must exist; the master password was checked.
        for (const QVariantMap& m : UserRows(QStringLiteral(" AND UPPER(P.UserIDCode) = :Code ORDER BY X.FK_Department"),
                                             {QStringLiteral("Code"), AUserName.trimmed().toUpper()})) {
            TUserRow candidate;
            FillRow(candidate, m);
            if (!row.Found || (candidate.Department == APK_Department && candidate.Hotel == AHotelNumber))
                row = candidate;
        }
        if (!row.Found) {
            GetNotificationSMX()->DoNotify(this, ntLoginFailed);
            return erInvalidLogin;
        }
    }
    if (r != erNone) {
        // A failed attempt changes nothing of the session; only the attempt is noted.
        if (GetGlobalLog())
            Log().Add(letWarning, kClass + QStringLiteral(".Login failed"),
                      QStringLiteral("UserName;PK_Department;HotelNumber;Result"),
                      {TVarRec(LoggedUserName(AUserName, row.Found)), TVarRec(APK_Department), TVarRec(AHotelNumber),
                       TVarRec(int(r))},
                      ppsBasic);
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return r;
    }
    if (row.UpgradePassword)
        UpgradeStoredSecret(row.UserId, QStringLiteral("PasswordHash"), APassword);
    if (row.UpgradePin)
        UpgradeStoredSecret(row.UserId, QStringLiteral("PinCodeHash"), APassword);

    const bool master = AsMaster || (ACredential == crTyped && TMasterLogin::Check(AUserName, APassword) == mlsFullMatch);
    int hotel = row.Hotel;
    int department = row.Department;
    if (master || AModule == afExecDummy) {
        hotel = AHotelNumber >= 0 && THotelSMX::CustomerNumberFromHotelNumber(AHotelNumber) >= 0 ? AHotelNumber
                                                                                                : row.Hotel;
        if (hotel < 0 && master)
            hotel = THotelSMX::HotelNumberByCustomerNumber(THotelSetupMX::Hotels().value(0, -1));
        department = APK_Department > 0 ? APK_Department : FirstDepartmentOfHotel(hotel);
    }
    const int customer = THotelSMX::CustomerNumberFromHotelNumber(hotel);
    const QString hotelName = THotelSMX::HotelName(hotel, false);
    int previousUser;
    {
        std::lock_guard lock(FLock);
        previousUser = FLoginState == lsLoggedIn ? FLoginInfo.UserId() : FLoginInfo.Old()->UserId();
    }
    {
        std::lock_guard lock(FLock);
        TLoginInfoClass& rec = FLoginInfo;
        rec.SetArea(AModule);
        rec.SetUserId(row.Found ? row.UserId : 0);
        rec.SetUserLogin(master && !AsMaster ? TMasterLogin::Name() : AsMaster ? TMasterLogin::Name() : row.Code);
        // The typed secret is not kept once it was checked.
        rec.SetUserPassword(QString());
        rec.SetUserGroup(static_cast<TUserGroup>(row.Group));
        rec.SetUserType(static_cast<TUserType>(row.Type));
        rec.SetUserFirstName(row.FirstName);
        rec.SetUserLastName(row.LastName);
        rec.SetPreferredLanguageId(row.Language);
        rec.ProjectID = AProjectID;
        rec.SetFDI(row.FDI);
        rec.SetIsMasterLogin(master);
        rec.SetDepartmentId(department);
        rec.SetHotelNumber(hotel);
        if (rec.HotelId() == -1 && rec.Old()->HotelId() != -1 && rec.Old()->HotelId() != customer)
            rec.SetCashDeskId(-1); // a session in another hotel drops the cash box
        rec.SetHotelId(customer);
        rec.SetHotelName(hotelName);
        rec.LocalGiftTokenHotelId = -1;
        if (master) {
            rec.SetUserGroup(ugLumivert);
            rec.SetUserType(utSystem);
        }
    }
    if (GetGlobalLog()) {
        Log().SetUserNumber(row.UserId);
        if (AsMaster)
            Log().Add(letWarning, kClass + QStringLiteral(".LoginAsMaster"),
                      QStringLiteral("MasterLogin;ImpersonatedUser;UserID;PK_Department;HotelNumber"),
                      {TVarRec(TMasterLogin::Name()), TVarRec(row.Code), TVarRec(row.UserId), TVarRec(department),
                       TVarRec(hotel)},
                      ppsBasic);
    }
    TPersonelAccessFX::Shared().LoadAccessForUser(row.UserId);
    RebuildHotelList();
    if (previousUser > 0 && previousUser != row.UserId)
        ChangePersonnelLogInfo(previousUser, row.UserId);
    const bool change = FLoginInfo.Old()->DepartmentId() > 0;
    SetState(lsLoggedIn);
    GetNotificationSMX()->DoNotify(this, change ? ntUserChange : ntLogin);
    return erNone;
}

TLoginError TLoginSMX::LoginAsMaster(TSelectorAreaFunctions AModule, const QString& AUserName,
                                     const QString& AMasterPassword, int APK_Department, int AHotelNumber)
{
    if (!TMasterLogin::PasswordMatches(AMasterPassword)) {
        if (GetGlobalLog())
            Log().Add(letWarning, kClass + QStringLiteral(".LoginAsMaster failed"), QStringLiteral("ImpersonatedUser"),
                      {TVarRec(AUserName)}, ppsBasic);
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return erInvalidLogin;
    }
    return DoLogin(AModule, AUserName, QString(), APK_Department, AHotelNumber, 0, crTrusted, true);
}

QString TLoginSMX::GetUserNameFromPassword(const QString& APassword, int APK_Department)
{
    if (APassword.isEmpty())
        return {};
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonnelFX.SelectUserForLogin*/SELECT DISTINCT P.UserIDCode, P.PasswordHash,"
                                " P.PinCodeHash FROM Personel P JOIN PersonelDepartmentsXtab X"
                                " ON X.UserIDNumber = P.UserIDNumber WHERE X.FK_Department = :Department"
                                " AND COALESCE(P.ActivePerson, 1) = 1 AND COALESCE(P.MarkAsDeleted, 0) = 0"));
    q.CommandParams().Set(QStringLiteral("Department"), APK_Department);
    q.Open();
    QStringList found;
    for (; !q.Eof(); q.Next()) {
        const QString hash = q.FieldValue(1).toString().trimmed();
        const QString pin = q.FieldValue(2).toString().trimmed();
        if ((!hash.isEmpty() && TString::CheckPassword(hash, APassword).Match)
            || (!pin.isEmpty() && TString::CheckPassword(pin, APassword).Match))
            found << q.FieldValue(0).toString().trimmed();
    }
    found.removeDuplicates();
    return found.size() == 1 ? found.first() : QString();
}

TLoginError TLoginSMX::LoginByPassword(TSelectorAreaFunctions AModule, const QString& APassword, int APK_Department,
                                       int AHotelNumber)
{
    const QString user = GetUserNameFromPassword(APassword, APK_Department);
    if (user.isEmpty()) {
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return erInvalidLogin;
    }
    return DoLogin(AModule, user, APassword, APK_Department, AHotelNumber, 0, crTyped, false);
}

TLoginError TLoginSMX::LoginViaCard(TSelectorAreaFunctions AModule, const QString& ALoginCardCode)
{
    int department = FLoginInfo.DepartmentId();
    int hotel = FLoginInfo.HotelNumber();
    if (!SignedIn()) {
        const TLastLogin last = ReadLastLoginInfo();
        department = last.PK_Department;
        hotel = last.HotelNumber;
    }
    const std::optional<int> user = FCardResolver && !ALoginCardCode.isEmpty() ? FCardResolver(ALoginCardCode)
                                                                               : std::nullopt;
    QString code;
    if (user) {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("/*TLoginSMX.LoginViaCard*/SELECT UserIDCode FROM Personel WHERE UserIDNumber = :Id"));
        q.CommandParams().Set(QStringLiteral("Id"), *user);
        q.Open();
        if (!q.Eof())
            code = q.FieldValue(0).toString().trimmed();
    }
    if (code.isEmpty()) {
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return erInvalidLogin;
    }
    return DoLogin(AModule, code, QString(), department, hotel, 0, crTrusted, false);
}

TLoginError TLoginSMX::LoginByUserIdNumber(int AUserIdNumber, int AHotelNumber)
{
    const QList<QVariantMap> rows = UserRows(QStringLiteral(" AND P.UserIDNumber = :Id"),
                                             {QStringLiteral("Id"), AUserIdNumber});
    if (rows.isEmpty())
        return erUnspecifiedError;
    TUserRow row;
    FillRow(row, rows.first());
    if (row.Type == utOrdinary)
        return erInvalidLogin;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TDepartmentFX.GetDefaultAutoChargeDepartment*/SELECT PK_Department, HotelNumber"
                                " FROM Departments WHERE COALESCE(Autocharge, 0) = 1 AND COALESCE(MarkAsDeleted, 0) = 0"
                                " AND (:Hotel = -1 OR HotelNumber = :Hotel2) ORDER BY DepartmentNumber, PK_Department"));
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelNumber);
    q.CommandParams().Set(QStringLiteral("Hotel2"), AHotelNumber);
    q.Open();
    const int department = q.Eof() ? -1 : q.FieldValue(0).toInt();
    const int hotel = AHotelNumber == -1 && !q.Eof() ? q.FieldValue(1).toInt() : AHotelNumber;
    return DoLogin(afExecDummy, row.Code, QString(), department, hotel, 0, crTrusted, false);
}

TLoginError TLoginSMX::SystemLogin(TUserType AUserType, int AHotelNumber)
{
    if (AUserType == utOrdinary)
        return erInvalidLogin;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TLoginSMX.SystemLogin*/SELECT MIN(UserIDNumber) FROM Personel"
                                " WHERE UserTypeNumber = :Type AND COALESCE(ActivePerson, 1) = 1"
                                " AND COALESCE(MarkAsDeleted, 0) = 0"));
    q.CommandParams().Set(QStringLiteral("Type"), int(AUserType));
    q.Open();
    if (q.Eof() || q.FieldValue(0).isNull())
        return erUnspecifiedError;
    return LoginByUserIdNumber(q.FieldValue(0).toInt(), AHotelNumber);
}

void TLoginSMX::SystemLoginAutoService()
{
    std::lock_guard lock(FLock);
    FLoginState = lsLoggedIn;
    FLoginInfo.SetUserLogin(QStringLiteral("(AutoService)"));
    FLoginInfo.SetUserLastName(QStringLiteral("Auto Service"));
    FLoginInfo.SetUserType(utAutoService);
}

void TLoginSMX::SetState(TLoginState AState)
{
    {
        std::lock_guard lock(FLock);
        FLoginState = AState;
    }
    StoreLastLoginInfo();
}

TAccessLevel TLoginSMX::HasAccess(TSelectorAreaFunctions AArea, int AFunction)
{
    if (!SignedIn())
        return alNoAccess;
    TPersonelAccessFX& access = TPersonelAccessFX::Shared();
    access.LoadAccessForUser(FLoginInfo.UserId());
    return access.HasAccess(AFunction, AArea);
}

bool TLoginSMX::ChangePassword(TDbState* AState, int AUserIdNumber, const QString& ANewPassword)
{
    if (ANewPassword.isEmpty() || ANewPassword.size() < THotelSetupTX::SettingInt(hsMinimumPasswordLength, 0))
        return false;
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TLoginSMX.ChangePassword*/UPDATE Personel SET PasswordHash = :Hash,"
                                " DateOfPassword = :Date WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Hash"), TString::MakePasswordHash(ANewPassword));
    q.CommandParams().Set(QStringLiteral("Date"), AState->Dialect().DateParam(THotelSetupTX::SystemDateGet()));
    q.CommandParams().Set(QStringLiteral("Id"), AUserIdNumber);
    return q.ExecSQL() > 0;
}

bool TLoginSMX::ChangePassword(TDbState* AState, const QString& ANewPassword)
{
    const int user = UserIDNumber();
    if (!ChangePassword(AState, user, ANewPassword))
        return false;
    // The new password's expiry, by the user's own period or the hotel's.
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TLoginSMX.CheckPasswordExpiry*/SELECT PasswordExpireAfter FROM Personel"
                                " WHERE UserIDNumber = :Id"));
    q.CommandParams().Set(QStringLiteral("Id"), user);
    q.Open();
    int days = THotelSetupTX::SettingInt(hsDefaultPasswordExpireAfter, 0);
    if (!q.Eof() && q.FieldValue(0).toInt() > 0)
        days = q.FieldValue(0).toInt();
    std::lock_guard lock(FLock);
    if (days > 0 && !FLoginInfo.IsMasterLogin()) {
        const QDate today = THotelSetupTX::SystemDateGet();
        FLoginInfo.SetExpires(today.addDays(days).startOfDay());
        FLoginInfo.SetExpiresIn(days);
    }
    return true;
}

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
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TPersonelDepartmentsXtabFX.GetHotelNumbersFromUserIDNumber*/SELECT DISTINCT"
                                " D.HotelNumber FROM PersonelDepartmentsXtab X JOIN Departments D"
                                " ON D.PK_Department = X.FK_Department WHERE X.UserIDNumber = :Id"
                                " AND COALESCE(D.MarkAsDeleted, 0) = 0"));
    q.CommandParams().Set(QStringLiteral("Id"), FLoginInfo.UserId());
    q.Open();
    QList<int> hotels;
    for (; !q.Eof(); q.Next())
        if (!q.FieldValue(0).isNull())
            hotels << q.FieldValue(0).toInt();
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

TLoginSMX::TLastLogin TLoginSMX::ReadLastLoginInfo()
{
    TLastLogin last;
    {
        std::lock_guard lock(FLock);
        last.UserName = FLoginInfo.UserLogin();
        last.PK_Department = FLoginInfo.DepartmentId();
        last.HotelNumber = FLoginInfo.HotelNumber();
    }
    try {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("/*TTerminalFX.SelectTruncName*/SELECT LastLoginInfo FROM Terminals"
                                    " WHERE UPPER(TRIM(Name)) = :Name"));
        q.CommandParams().Set(QStringLiteral("Name"), Terminal().trimmed().toUpper());
        q.Open();
        if (q.Eof())
            return last;
        const QString text = q.FieldValue(0).toString();
        if (text.isEmpty())
            return last;
        last = TLastLogin{};
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
            const QString name = line.section(QLatin1Char('='), 0, 0).trimmed();
            const QString value = line.section(QLatin1Char('='), 1);
            bool ok = false;
            if (name.compare(QLatin1String("LastHotelNumber"), Qt::CaseInsensitive) == 0)
                last.HotelNumber = value.toInt(&ok), last.HotelNumber = ok ? last.HotelNumber : -1;
            else if (name.compare(QLatin1String("LastDepartment"), Qt::CaseInsensitive) == 0)
                last.PK_Department = value.toInt(&ok), last.PK_Department = ok ? last.PK_Department : -1;
            else if (name.compare(QLatin1String("LastUserName"), Qt::CaseInsensitive) == 0)
                last.UserName = value;
        }
    } catch (const Exception&) {
        // The last login is a convenience: reading errors leave the defaults.
    }
    return last;
}

void TLoginSMX::StoreLastLoginInfo()
{
    QString text;
    QString terminal;
    {
        std::lock_guard lock(FLock);
        const QString code = FLoginInfo.UserLogin().trimmed().toUpper();
        if (FLoginState != lsLoggedIn || !RegLastLoginInfo || TMasterLogin::IsMasterName(code) || FLoginInfo.IsMasterLogin())
            return;
        // The password is never stored.
        text = QStringLiteral("LastHotelNumber=%1\r\nLastDepartment=%2\r\nLastUserName=%3")
                   .arg(FLoginInfo.HotelNumber())
                   .arg(FLoginInfo.DepartmentId())
                   .arg(FLoginInfo.UserLogin());
        terminal = FLoginInfo.Terminal().trimmed().toUpper();
    }
    TConnectionLogWrite own;
    TXStateGuard work(kLogState, true);
    TBaseQuery q(work.State());
    q.SetCommand(QStringLiteral("/*TLoginSMX.StoreLastLoginInfo*/UPDATE Terminals SET LastLoginInfo = :Text"
                                " WHERE UPPER(TRIM(Name)) = :Name"));
    q.CommandParams().Set(QStringLiteral("Text"), text);
    q.CommandParams().Set(QStringLiteral("Name"), terminal);
    q.ExecSQL();
    work.Commit();
}

bool TLoginSMX::NewLoginParameterFormat(const QStringList& AArguments)
{
    const QString first = AArguments.value(0).trimmed();
    return first.isEmpty() || first.startsWith(QLatin1Char('/')) || first.startsWith(QLatin1Char('-'));
}

bool TLoginSMX::ExtractCommandLineParams(TLoginInfo& LoginInfo, const QStringList& AArguments)
{
    static const char* const kOptions[] = {"Help", "User", "Password", "Department", "Hotel",
                                           "Nopic", "Terminal", "WebUpdate", "RunScheduled", "Project"};
    bool result = false;
    QString prefix;
    for (const QString& argument : AArguments) {
        if (prefix.isEmpty() || !argument.startsWith(prefix)) {
            if (argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-')))
                prefix = argument.left(1);
            else {
                result = false;
                continue;
            }
        }
        result = true;
        int option = -1;
        for (int i = 0; i < 10 && option < 0; ++i)
            if (argument.startsWith(prefix + QString::fromLatin1(kOptions[i]), Qt::CaseInsensitive))
                option = i;
        if (option < 0)
            continue;
        const bool flag = option == 0 || option == 5 || option == 7;
        const QString value = argument.mid(prefix.size() + int(qstrlen(kOptions[option])) + 1);
        if (!flag && value.isEmpty())
            continue;
        bool ok = false;
        switch (option) {
        case 1: LoginInfo.UserLogin = value.toUpper(); break;
        case 2: LoginInfo.UserPassword = value; break;
        case 3: {
            const int d = value.toInt(&ok);
            if (ok && d >= 1)
                LoginInfo.DepartmentId = d;
            break;
        }
        case 4: {
            const int h = value.toInt(&ok);
            if (ok && h >= 0)
                LoginInfo.HotelNumber = h;
            break;
        }
        case 5: LoginInfo.NoPicture = true; break;
        case 6: LoginInfo.Terminal = value.toUpper(); break;
        case 7: LoginInfo.Webupdate = true; break;
        case 8:
            LoginInfo.RunScheduled = value.trimmed().isEmpty()
                                         ? QDateTime()
                                         : QLocale().toDateTime(value.trimmed(), QLocale::ShortFormat);
            break;
        case 9: {
            const int p = value.toInt(&ok);
            if (ok && p >= 1)
                LoginInfo.ProjectID = p;
            break;
        }
        default: break;
        }
    }
    return result;
}

TLoginError TLoginSMX::LoginViaParams(TSelectorAreaFunctions AModule, const QStringList& AArguments)
{
    if (!NewLoginParameterFormat(AArguments))
        return erUnspecifiedError;
    TLoginInfo info;
    info.HotelNumber = -1;
    std::exception_ptr failure;
    try {
        ExtractCommandLineParams(info, AArguments);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!info.Terminal.isEmpty())
        SetTerminal(info.Terminal);
    QString user = info.UserLogin;
    int department = info.DepartmentId;
    int hotel = info.HotelNumber;
    if (department == 0 || hotel == -1) {
        const TLastLogin last = ReadLastLoginInfo();
        if (user.isEmpty())
            user = last.UserName;
        if (department == 0)
            department = last.PK_Department;
        if (hotel < 0)
            hotel = last.HotelNumber;
    }
    {
        std::lock_guard lock(FLock);
        FLoginInfo.SetNoPicture(info.NoPicture);
        FLoginInfo.SetWebupdate(info.Webupdate);
        FLoginInfo.SetRunScheduled(info.RunScheduled);
    }
    const TLoginError result = Login(AModule, user, info.UserPassword, department, hotel, info.ProjectID);
    if (failure)
        std::rethrow_exception(failure);
    return result;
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
    const QString departments =
        QLatin1Char(',') + THotelSetupTX::Setting(hsAutomaticLogoutDepartmentStr, 0) + QLatin1Char(',');
    int department;
    {
        std::lock_guard lock(FLock);
        department = FLoginInfo.DepartmentId();
    }
    return departments.contains(QStringLiteral(",%1,").arg(department)) ? THotelSetupTX::SettingInt(hsAutomaticLogout, 0)
                                                                         : 0;
}

namespace {
// Runs one statement of the connection log in a unit of work of its own, with
// this process's id and computer name as :Pid and :Terminal.
void ExecConnectionLog(const QString& ASQL, std::initializer_list<std::pair<QString, QVariant>> AParams)
{
    TConnectionLogWrite own;
    TXStateGuard work(kLogState, true);
    TBaseQuery q(work.State());
    q.SetCommand(ASQL);
    q.CommandParams().Set(QStringLiteral("Pid"), int(QCoreApplication::applicationPid()));
    q.CommandParams().Set(QStringLiteral("Terminal"), TWin32CL::GetCompName().left(50));
    for (const auto& [name, value] : AParams)
        q.CommandParams().Set(name, value.userType() == QMetaType::QDateTime
                                        ? work.State()->Dialect().DateTimeParam(value.toDateTime())
                                        : value);
    q.ExecSQL();
    work.Commit();
}
} // namespace

void TLoginSMX::AddPersonnelLogInfo(TDbState* AConnection)
{
    int user;
    int cashBox;
    {
        std::lock_guard lock(FLock);
        if (FLoginState != lsLoggedIn || FLoginInfo.UserType() != utOrdinary)
            return;
        user = FLoginInfo.UserId();
        cashBox = FLoginInfo.CashDeskId();
    }
    // The log must never stop the work that opened the connection.
    try {
        int spid = AConnection ? AConnection->SPID() : 0;
        if (spid < 0 || spid > 32767)
            spid = 0; // the column holds SQL Server's small session ids only
        ExecConnectionLog(QStringLiteral("/*TPersonnelLogInfoFX.AddPersonnelLogInfo*/INSERT INTO PersonnelLogInfo"
                                         " (FK_UserIdNumber, FK_CashBox, ProgramPart, TerminalName, pid, spid,"
                                         " CreateDate) VALUES (:User, :CashBox, :Part, :Terminal, :Pid, :Spid, :Date)"),
                          {{QStringLiteral("User"), user},
                           {QStringLiteral("CashBox"), cashBox},
                           {QStringLiteral("Part"), int(ppVendrix)},
                           {QStringLiteral("Spid"), spid},
                           {QStringLiteral("Date"), QDateTime::currentDateTime()}});
    } catch (const Exception& e) {
        if (GetGlobalLog())
            Log().Add(letWarning, kClass + QStringLiteral(".AddPersonnelLogInfo"), e.Message());
    }
}

bool TLoginSMX::ChangePersonnelLogInfo(int AOldUserIdNumber, int ANewUserIdNumber)
{
    {
        std::lock_guard lock(FLock);
        if (FLoginInfo.UserType() != utOrdinary)
            return true;
    }
    ExecConnectionLog(QStringLiteral("/*TPersonnelLogInfoFX.ChangePersonnelLogInfo*/UPDATE PersonnelLogInfo"
                                     " SET FK_UserIdNumber = :New WHERE pid = :Pid AND TerminalName = :Terminal"
                                     " AND FK_UserIdNumber = :Old"),
                      {{QStringLiteral("New"), ANewUserIdNumber}, {QStringLiteral("Old"), AOldUserIdNumber}});
    return true;
}

bool TLoginSMX::DeletePersonnelLogInfo()
{
    try {
        ExecConnectionLog(QStringLiteral("/*TPersonnelLogInfoFX.DeletePersonnelLogInfo*/DELETE FROM PersonnelLogInfo"
                                         " WHERE pid = :Pid AND TerminalName = :Terminal"),
                          {});
        return true;
    } catch (const Exception&) {
        return false; // the pool is ending; its connections may be gone already
    }
}

bool TLoginSMX::DepartmentFlag(const QString& AColumn)
{
    int department;
    {
        std::lock_guard lock(FLock);
        department = FLoginInfo.DepartmentId();
    }
    if (department <= 0)
        return false;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TDepartmentFX*/SELECT %1 FROM Departments WHERE PK_Department = :Id").arg(AColumn));
    q.CommandParams().Set(QStringLiteral("Id"), department);
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() != 0;
}

bool TLoginSMX::TerminalIsTablet() { return TTerminalFX::Shared().IsTablet(Terminal()); }
bool TLoginSMX::LoginByPin() { return DepartmentFlag(QStringLiteral("PinpadLogin")); }
bool TLoginSMX::QuickLogin()
{
    return DepartmentFlag(TerminalIsTablet() ? QStringLiteral("QuickLoginTablet") : QStringLiteral("UseQuickLogin"));
}
bool TLoginSMX::QuickUserChange()
{
    return DepartmentFlag(TerminalIsTablet() ? QStringLiteral("QuickUserChangeTablet")
                                             : QStringLiteral("QuickUserChange"));
}
bool TLoginSMX::QuickUserChangeSelector()
{
    return DepartmentFlag(TerminalIsTablet() ? QStringLiteral("QuickUserChangeSelectorTablet")
                                             : QStringLiteral("QuickUserChangeSelector"));
}
bool TLoginSMX::ForceUponOperator() { return DepartmentFlag(QStringLiteral("ForceOnVendrixID")); }
bool TLoginSMX::UseOneClickPosting() { return DepartmentFlag(QStringLiteral("OneClickPosting")); }
bool TLoginSMX::GetOneClickPaymentOverride(bool AMultiple)
{
    return !AMultiple && DepartmentFlag(QStringLiteral("OneClickPayment"));
}
