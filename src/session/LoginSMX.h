#pragma once
// The login of the till: who is working, in which department, hotel and terminal,
// and what that user may do. Typed passwords and PINs are checked against the
// stored hashes; a card, a user id or a system user logs in on a trusted path that
// never compares (or carries) a hash. A failed attempt leaves the live session as
// it was. The typed secret is checked before anything else of the account is
// told, and failed attempts wait and then lock the name (TLoginThrottle).

#include "core/SystemCL.h"
#include "session/LoginDepartments.h"
#include "session/LoginInfo.h"

#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <memory>
#include <optional>
#include <thread>

namespace vendrix {

class TDbState;
class TqxObserver;
class TRowSet;

class TLoginSMX {
public:
    TLoginSMX();
    ~TLoginSMX();
    TLoginSMX(const TLoginSMX&) = delete;
    TLoginSMX& operator=(const TLoginSMX&) = delete;

    TLoginError Login(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                      int APK_Department, int AHotelNumber, int AProjectID = 0, bool AConfirmLogin = false);
    TLoginError CanLogin(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                         int APK_Department, int AHotelNumber);
    // Whether the signed-in user may log in to the module AModule with this login's
    // department and hotel (what another module started from here will check). The
    // password is not asked again: it is never kept. erInvalidLogin when nobody is
    // signed in.
    TLoginError CanLoginSignedIn(TSelectorAreaFunctions AModule);
    // The master login working as user AUserName: the master password is checked,
    // the session is recorded as the master's and the log names the user.
    TLoginError LoginAsMaster(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& AMasterPassword,
                              int APK_Department, int AHotelNumber);
    // The master password typed in its own dialog: counted, locked and noted under
    // the master's login name, the same as a login by that name, so the dialog is
    // no way around the failure count. erLoginLocked, erInvalidLogin or erNone.
    TLoginError CheckMasterPassword(const QString& AMasterPassword, int APK_Department = -1, int AHotelNumber = -1);
    // Quick user change: the user of the department whose password or PIN was typed.
    TLoginError LoginByPassword(TSelectorAreaFunctions AModule, const QString& APassword, int APK_Department,
                                int AHotelNumber);
    QString GetUserNameFromPassword(const QString& APassword, int APK_Department);
    // The one user of the department whose PIN it is; empty when none or several.
    // Checks keyed PINs only as fast as the pad types (older PIN forms cost one
    // slow check each until their user logs in once).
    QString GetUserNameFromPin(const QString& APin, int APK_Department);
    // A user button of the quick user change: a trusted login, but only on a
    // department with quick login and quick user change and for a user linked to it.
    TLoginError LoginQuickSwitch(TSelectorAreaFunctions AModule, const QString& AUserName, int APK_Department,
                                 int AHotelNumber);
    // After Logout(true), when the user change is cancelled: the user who worked
    // before comes back, trusted and without a kept password. Refused otherwise.
    TLoginError RestorePreviousLogin(TSelectorAreaFunctions AModule);
    bool ChangingUser() const { return FChangingUser; }

    TLoginError LoginViaParams(TSelectorAreaFunctions AModule, const QStringList& AArguments);
    static bool ExtractCommandLineParams(TLoginInfo& ALoginInfo, const QStringList& AArguments);
    static bool NewLoginParameterFormat(const QStringList& AArguments);
    // The reason a command line with "/Password:<text>" is refused (empty when it
    // has none, or "/Password:-", which reads the password from standard input).
    static QString CommandLinePasswordRefusal(const QStringList& AArguments);
    // Where "/Password:-" reads its line (standard input unless a test says).
    static void SetPasswordInput(std::function<QString()> AInput);

    // The key-card register answers which user holds a login card.
    using TCardResolver = std::function<std::optional<int>(const QString& ACardCode)>;
    void SetCardResolver(TCardResolver AResolver) { FCardResolver = std::move(AResolver); }
    // The resolver of every login that was given none of its own (installed at start).
    static void SetDefaultCardResolver(TCardResolver AResolver);
    // A login card logs its user in, in the department and hotel given (by default
    // those of this login, else of the last one).
    TLoginError LoginViaCard(TSelectorAreaFunctions AModule, const QString& ALoginCardCode, int APK_Department = -1,
                             int AHotelNumber = -1);
    // The user holding the login card; none when the card is no user's.
    std::optional<int> CardUser(const QString& ALoginCardCode) const;
    // The departments (with their hotels) the user may log in to.
    static QList<ILoginDepartments::TDepartmentHotel> LoginPlacesOfUser(int AUserIdNumber);
    // Days until the user's password expires, by the user's period or the hotel's
    // (hsDefaultPasswordExpireAfter); 999 when it never does or is unknown.
    static int PasswordExpiresIn(int AUserIdNumber);
    // Whether the user has neither a password nor a PIN yet (the first login sets
    // one); nothing is checked or noted.
    static bool PasswordNotSet(int AUserIdNumber);
    TLoginError LoginByUserIdNumber(int AUserIdNumber, int AHotelNumber);
    TLoginError SystemLogin(TUserType AUserType, int AHotelNumber);
    // ---- A stay at another hotel (LoginSMXHotelStay.cpp) ------------------------
    // An unattended task of another hotel runs there as the signed-in user and then
    // comes back to the login it had, trusted: no password is kept or asked again.
    // Only a user who may log in there goes (CanUserLoginAtHotel); a master login
    // never does, as it could not come back without its password.
    class TLoginReturn {
    public:
        bool Valid() const { return !FUserName.isEmpty(); }

    private:
        friend class TLoginSMX;
        QString FUserName;
        int FPK_Department = -1;
        int FHotelNumber = -1;
        TSelectorAreaFunctions FArea = afExecDummy;
        int FProjectID = 0;
    };
    // erNoAccess and the login unchanged when nobody is signed in, the user may not
    // work at the hotel or the login is the master's; AReturn names the login to
    // come back to once the stay began.
    TLoginError LoginAtHotel(int AHotelCustomerNumber, TLoginReturn& AReturn);
    // The login of AReturn comes back; erNone and no change for a return that names none.
    TLoginError ReturnFromHotel(const TLoginReturn& AReturn);
    void SystemLoginAutoService();

    void Logout(bool AIsChangingUser = false, bool ADoNotify = true);
    TAccessLevel HasAccess(TSelectorAreaFunctions AArea, int AFunction);
    // The signed-in user's right to a function as granted in a rights row; no row,
    // or nobody signed in, counts as no access (for functions that must be granted
    // outright rather than allowed by default).
    TAccessLevel GrantedAccess(TProgramPart AArea, int AFunction);
    // Whether the typed text is the signed-in user's password (the master's for the
    // master login), checked against the stored hash; False when nobody is signed in.
    bool ConfirmPassword(const QString& ATyped);
    // Sets the user's password; False when it is too short or the user unknown.
    // The caller vouches for the change (a user's set-up by someone with the right).
    static bool ChangePassword(TDbState* AState, int AUserIdNumber, const QString& ANewPassword);
    // A user changing the own password (an expired one, or the first): the current
    // password (nothing for an account without one) is checked first, under the
    // failure count of the login; written in a unit of work of its own.
    enum TPasswordChange { pcChanged, pcWrongPassword, pcTooShort };
    TPasswordChange ChangeOwnPassword(int AUserIdNumber, const QString& ACurrentPassword, const QString& ANewPassword);
    // Forgets the failed logins of the name, so that a locked name may log in
    // again. Only the supervisor, the master login or a user with the right to the
    // staff register may; False otherwise or when the name had no failures.
    bool UnlockLogin(const QString& AUserName);
    bool ChangePassword(TDbState* AState, const QString& ANewPassword);

    // Never guarded.
    TLoginState LoginState() const { return FLoginState; }
    bool SignedIn() const { return FLoginState == lsLoggedIn; }
    QString UserName() const;
    QString Terminal() const;
    QString TerminalServer() const;
    bool IsMasterLogin() const;
    // The functions of the suite-wide rights area (ppAll) on protected data.
    static constexpr int ViewProtectedFunction = 1;
    static constexpr int RemoveProtectionFunction = 0;
    // Whether the signed-in user may do the protected-data function: the master
    // login or the function granted read-write. False when nobody is signed in.
    bool MayDoProtectedFunction(int AFunction);
    // Whether the signed-in user may see protected personal data in clear (personal
    // ids, member card texts, protected addresses).
    bool MayViewProtectedData() { return MayDoProtectedFunction(ViewProtectedFunction); }
    const TLoginInfoClass& Record() const { return FLoginInfo; }
    const TLoginInfoClass& Old() const { return *FLoginInfo.Old(); }

    // Guarded: raise "Trying to read critical property %s value while not logged in."
    int UserIDNumber();
    QString Password();
    TUserGroup UserGroup();
    TUserType UserType();
    QString Firstname();
    QString Lastname();
    QString FullName();
    int PK_Department();
    int HotelNumber();
    int HotelCustomerNumber();
    QString HotelName();
    int PreferredLanguageID();
    TSelectorAreaFunctions Area();
    int CashBox();
    QString FDI();
    QString DepartmentName();
    QDateTime Expires();
    int ExpiresIn();
    // The cash box of the session: only with Swedish fiscal printers and on a
    // registered terminal; the one cash box of the terminal in the login hotel, else
    // the one of the user in the login department; -1 when none or several.
    int GetCashBox();
    // The name of the session's cash box; empty (and never guarded) when none is set.
    QString CashBoxName();
    // The last look-up of the login's cash boxes: the links of the login terminal
    // to boxes of the login hotel, or when it has none the links of the user to
    // boxes of the login department, each row with the box's PK_CashBox, Name,
    // Amount and CashRegisterMarking. Boxes marked deleted are left out.
    // CashBoxCDHotel is the hotel it was read for (0 before the first look-up of
    // this login).
    // GUI thread only.
    TRowSet& CashBoxCD();
    int CashBoxCDHotel() const { return FCashBoxCDHotel; }
    void RefreshCashBoxCD();

    // Not guarded.
    // The number (a short code) of the login department; empty when none is set.
    QString DepartmentNumber();
    // Whether a note is asked for when a folio opens: False only when the login
    // department switches it off.
    bool NoteOnFolioOpen();
    // Whether a table's folio asks its guest count as it opens (when its booking
    // has none): only when the login department says so.
    bool EnterGuestCountAtCheckin();
    // The user registers working time; False for the master login and when nobody
    // logged in.
    bool EnableTimeRegistration() const;
    // The project chosen at login (0 for none) and its colour, which the login
    // dialog gives with the project.
    int LoggedInProjectNumberPK() const;
    void SetLoggedInProjectNumberPK(int AValue);
    int LoggedInProjectColor() const;
    void SetLoggedInProjectColor(int AValue);

    // Asked by a guarded getter when nobody is signed in; only ever called on the
    // thread that created the login and never while the record is locked.
    std::function<void()> OnSignInDialog;
    bool RegLastLoginInfo = true;
    // Whether the card terminal reported its wireless pin pad as reachable; set
    // on the GUI thread, read by any.
    bool WifiPinpadIsAvailable() const { return FWifiPinpadIsAvailable.load(); }
    void SetWifiPinpadIsAvailable(bool AValue) { FWifiPinpadIsAvailable.store(AValue); }

    // The hotel numbers of the logged-in user's departments, read at each login.
    bool CanUserLoginAtHotel(int AHotelCustomerNumber);
    // The user, department and hotel of this login, or of the one before when a
    // user worked before; a password is never handed out.
    void GetCurrentLoginInfo(QString& AUserName, int& APK_Department, int& AHotelNumber) const;
    void GetLastLoginInfo(QString& AUserName, int& APK_Department, int& AHotelNumber) const;
    // Flags of the login department; a tablet terminal uses the tablet variants of
    // the quick-login flags. False when no department is set.
    bool TerminalIsTablet();
    bool LoginByPin();
    bool QuickLogin();
    bool QuickUserChange();
    bool QuickUserChangeSelector();
    bool ForceUponOperator();
    bool UseOneClickPosting();
    bool GetOneClickPaymentOverride(bool AMultiple);
    // Minutes to the automatic sign-off; 0 for none.
    int SignOffTimeOut();
    void UpdateCashDeskId(int ACashDeskId);
    void SetTerminal(const QString& ATerminal);

    // The last login of this terminal (Terminals.LastLoginInfo); never fails.
    struct TLastLogin {
        QString UserName;
        int PK_Department = -1;
        int HotelNumber = -1;
    };
    TLastLogin ReadLastLoginInfo();
    void StoreLastLoginInfo();

    // The connection log: one PersonnelLogInfo row per database connection that an
    // ordinary user's session opens, moved to the next user at a change of user and
    // removed when the connection pool ends.
    void AddPersonnelLogInfo(TDbState* AConnection);
    bool ChangePersonnelLogInfo(int AOldUserIdNumber, int ANewUserIdNumber);
    bool DeletePersonnelLogInfo();

private:
    struct TUserRow;
    enum TCredential { crTyped, crTrusted };
    // Every check of a login: a typed secret goes through the failure count
    // (TLoginThrottle), CheckUser does the rest.
    TLoginError Check(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                      int APK_Department, int AHotelNumber, TCredential ACredential, TUserRow& ARow);
    TLoginError CheckUser(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                          int APK_Department, int AHotelNumber, TCredential ACredential, TUserRow& ARow);
    TLoginError DoLogin(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                        int APK_Department, int AHotelNumber, int AProjectID, TCredential ACredential, bool AAsMaster);
    TLoginError DirectLogin();
    // True when the name is locked (then noted, and nothing may be checked).
    bool LockedOut(const QString& AUserName, const QString& ATerminal);
    void NoteFailedLogin(const QString& AUserName, bool AKnown, int APK_Department, int AHotelNumber,
                         TLoginError AResult);
    void SetState(TLoginState AState);
    void Guard(const char* AText);
    void ResetRecord();
    void RebuildHotelList();
    TLoginDepartmentFlags DepartmentFlags();
    // The state pool tells of connections taken and of its end.
    void OnPoolEvent(int AMsg, void* AData);

    mutable std::recursive_mutex FLock;
    std::unique_ptr<TRowSet> FCashBoxCD;
    int FCashBoxCDHotel = 0;
    TLoginInfoClass FLoginInfo{true};
    TLoginState FLoginState = lsNotLoggedIn;
    QList<int> FHotelList;
    TCardResolver FCardResolver;
    std::thread::id FOwnerThread;
    std::unique_ptr<TqxObserver> FStateObserver;
    std::atomic<bool> FWifiPinpadIsAvailable{false};
    bool FEnableTimeRegistration = false;
    int FLoggedInProjectNumberPK = 0;
    int FLoggedInProjectColor = 0;
    bool FChangingUser = false; // logged out by a user change that may still be cancelled
    TLastLogin FUserBeforeChange;
};

TLoginSMX* GetLoginSMX();

} // namespace vendrix
