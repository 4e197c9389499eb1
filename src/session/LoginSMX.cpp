// The login operations: typed credentials, the master, cards, user ids and
// system users, the check without logging in, password changes and logout.
#include "session/LoginSMX.h"

#include "data/sets/DataSet.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "core/ServicePoint.h"
#include "core/Win32CL.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "settings/HotelSetupTX.h"
#include "session/Hotels.h"
#include "session/LoginDepartments.h"
#include "session/LoginFailuresFX.h"
#include "session/LoginThrottle.h"
#include "session/Notification.h"
#include "session/PersonelAccessFX.h"
#include "session/TerminalFX.h"

#include <QUuid>
#include <thread>

namespace vendrix {

namespace {
const QString kClass = QStringLiteral("TLoginSMX");
constexpr int kLanguageLoggedOut = 9;
} // namespace

// One user together with one department he is linked to. The login queries can return the same
// user in several rows, one per link, and the checks pick the row that fits. Check fills it for
// its caller even when the login is refused, so Found tells a known name from an unknown one.
struct TLoginSMX::TUserRow {
    bool Found = false;
    int UserId = 0;
    QString Code;
    QString PasswordHash;
    QString PinCodeHash;
    QString PasswordTag;
    int ExpireAfter = 0;
    QDateTime DateOfPassword;
    int Group = 0;
    int Type = 0;
    QString FirstName;
    QString LastName;
    int Language = 0;
    QString FDI;
    bool EnableTimeRegistration = false;
    // -1 stands for no link. 0 would not do, because DoLogin accepts hotel numbers from 0 up.
    int Department = -1;
    int Hotel = -1;
    bool UpgradePassword = false; // the typed password matched an outdated stored form
    bool UpgradePin = false;
    bool PasswordMatched = false; // the typed secret was the password (not the PIN)
};

// Friend-free helper: TUserRow is private, but its layout is only used here.
namespace {
// A column that the query does not return reads as 0, false or an empty string. The trimming makes
// a hash column that holds only blanks count as no password, which the isEmpty tests in
// TypedSecret, Expired and PasswordNotSet rely on.
template <typename Row>
void FillRow(Row& AR, const QVariantMap& ARow)
{
    AR.Found = true;
    AR.UserId = ARow.value(QStringLiteral("UserIDNumber")).toInt();
    AR.Code = ARow.value(QStringLiteral("UserIDCode")).toString().trimmed();
    AR.PasswordHash = ARow.value(QStringLiteral("PasswordHash")).toString().trimmed();
    AR.PinCodeHash = ARow.value(QStringLiteral("PinCodeHash")).toString().trimmed();
    AR.PasswordTag = ARow.value(QStringLiteral("PasswordTag")).toString().trimmed();
    AR.ExpireAfter = ARow.value(QStringLiteral("PasswordExpireAfter")).toInt();
    AR.DateOfPassword = ARow.value(QStringLiteral("DateOfPassword")).toDateTime();
    AR.Group = ARow.value(QStringLiteral("UserGroup")).toInt();
    AR.Type = ARow.value(QStringLiteral("UserTypeNumber")).toInt();
    AR.FirstName = ARow.value(QStringLiteral("FirstName")).toString();
    AR.LastName = ARow.value(QStringLiteral("LastName")).toString();
    AR.Language = ARow.value(QStringLiteral("LanguageIDPrefered")).toInt();
    AR.FDI = ARow.value(QStringLiteral("FDI")).toString();
    AR.EnableTimeRegistration = ARow.value(QStringLiteral("EnableTimeRegistration")).toBool();
    const QVariant d = ARow.value(QStringLiteral("Pk_Department"));
    // A NULL link must become -1 here, since toInt alone would turn it into 0.
    AR.Department = d.isNull() ? -1 : d.toInt();
    const QVariant h = ARow.value(QStringLiteral("HotelNumber"));
    AR.Hotel = h.isNull() ? -1 : h.toInt();
}

template <typename Row>
bool Expired(const Row& AR)
{
    // The hotel's period applies unless the user has one of his own above 0. With 90 for the hotel
    // and 30 for the user, 30 counts.
    int days = THotelSetupTX::SettingInt(hsDefaultPasswordExpireAfter, 0);
    if (AR.ExpireAfter > 0)
        days = AR.ExpireAfter;
    // A user without any password sets a first one instead.
    if (days <= 0 || (AR.PasswordHash.isEmpty() && AR.PinCodeHash.isEmpty()))
        return false;
    // A password of unknown age has outlived any period.
    if (!AR.DateOfPassword.isValid())
        return true;
    // The last day still counts as valid: a password of 1 March with 30 days works through 31
    // March and has expired on 1 April.
    return THotelSetupTX::SystemDateGet() > AR.DateOfPassword.date().addDays(days);
}

void UpgradeStoredSecret(int AUserId, bool APin, const QString& ATyped, bool ARehash)
{
    // Older rows hold a plain or unsalted value, or a password without its tag;
    // the typed secret is stored again the way new ones are. The slow hash is made
    // before the unit of work, which then only writes. A failure here must not
    // undo the login.
    try {
        // Stays empty when only the tag is missing, and is then not written. The PIN hash takes
        // the user id as well, so CheckPin has to be given the same id later.
        const QString hash = !ARehash ? QString()
                             : APin   ? TString::MakePinHash(AUserId, ATyped)
                                      : TString::MakePasswordHash(ATyped);
        // A PIN has no tag. GetUserNameFromPassword uses the tag to find the passwords worth a
        // slow check.
        const QString tag = APin ? QString() : TString::PasswordTag(ATyped);
        TXStateGuard work(QStringLiteral("TLoginSMX.UpgradePassword"));
        if (APin)
            TPersonnelFX::UpdatePinCodeHash(work.State(), AUserId, hash);
        else if (ARehash)
            TPersonnelFX::UpdatePasswordHash(work.State(), AUserId, hash, tag);
        else
            TPersonnelFX::UpdatePasswordTag(work.State(), AUserId, tag);
        // An exception before this point leaves the block without the commit, and the old stored
        // form keeps working at the next login.
        work.Commit();
    } catch (const Exception& e) {
        if (GetGlobalLog())
            Log().Add(letWarning, kClass + QStringLiteral(".UpgradePassword"), QStringLiteral("UserID;Exception"),
                      {TVarRec(AUserId), TVarRec(e.Message())}, ppsBasic);
    }
}
} // namespace

TLoginSMX* GetLoginSMX()
{
    // Built once, on the first call; the language makes concurrent first calls wait for it. The
    // object is never deleted, so the pointer held by the callbacks below stays valid.
    static TLoginSMX* instance = [] {
        auto* login = new TLoginSMX(); // lives until the process ends
        THotelSetupMX::SetUserSource([login] {
            // The user is read each time the settings ask. The two inner lambdas put off the
            // rights checks until they are called, since CanLoginSignedIn reads the user's rows
            // from the database.
            return TSettingsUser{
                login->SignedIn(), login->SignedIn() ? login->Record().UserId() : 0,
                [login] { return login->IsMasterLogin() || login->CanLoginSignedIn(afExecHotelSetUp) == erNone; },
                [login] { return login->IsMasterLogin(); }};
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
} // namespace

TLoginSMX::TLoginSMX() : FOwnerThread(std::this_thread::get_id())
{
    // Without a broadcaster the object works on, but gets no pool events.
    if (TOrvantaBroadcaster* broadcaster = GetBroadcaster()) {
        FStateObserver = broadcaster->CreateAttached(
            [this](TqxObserver*, int Msg, void* Data) { OnPoolEvent(Msg, Data); });
    }
    FLoginInfo.SetTerminal(TWin32CL::GetTerminal(QString(), true));
    FLoginInfo.SetTerminalServer(TWin32CL::GetTerminal(QString(), false));
    ResetRecord();
    // ResetRecord leaves the cash box alone, so its empty value is set here once. A logout thereby
    // keeps the cash box, and DoLogin drops it when the next session is in another hotel.
    FLoginInfo.SetCashDeskId(-1);
}

TLoginSMX::~TLoginSMX() = default;

// Clears the record through its setters, so that Old() takes over what the session had. On a
// second reset in a row the fields that copy on every set lose that value, while the key fields
// keep it: after "anna" with id 7, Old() still holds 7 but an empty login name. The terminal names
// and the cash box are not touched.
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
    // The value for no expiry, the same that PasswordExpiresIn returns.
    r.SetExpiresIn(999);
    r.SetPreferredLanguageId(kLanguageLoggedOut);
    r.SetWareId(0);
    r.SetWareGrId(0);
    r.SetGDPRAvailable(false);
}

void TLoginSMX::Logout(bool AIsChangingUser, bool ADoNotify)
{
    {
        // Must run before ResetRecord, which empties the fields copied here. The copy is separate
        // from Old(), because a further reset would blank the login name there.
        std::lock_guard lock(FLock);
        // Becomes true only when somebody was logged in. A plain logout sets it to false, and
        // RestorePreviousLogin then refuses.
        FChangingUser = AIsChangingUser && FLoginState == lsLoggedIn;
        if (FChangingUser)
            FUserBeforeChange = {FLoginInfo.UserLogin(), FLoginInfo.DepartmentId(), FLoginInfo.HotelNumber()};
    }
    ResetRecord();
    // Sent after the reset and outside the lock, so a listener that reads the session finds it
    // logged out.
    if (ADoNotify)
        GetNotificationSMX()->DoNotify(this, ntLogout);
}

namespace {
// A hash no typed password matches, checked in place of an unknown user's.
const QString& UnknownUserHash()
{
    // Made from a random UUID on first use and kept for the life of the process, so later calls
    // pay for the comparison alone.
    static const QString hash = TString::MakePasswordHash(QUuid::createUuid().toString());
    return hash;
}
} // namespace

namespace {
// Whether the typed secret opens the row's account: its password or its PIN, or,
// for an account without either, nothing typed (its first password is set then).
// A wrong secret gives erInvalidLogin whatever the account's state.
template <typename Row>
TLoginError TypedSecret(Row& ARow, const QString& APassword)
{
    // erPasswordNotSet is still a refusal for DoLogin, which goes on only with erNone.
    // ChangeOwnPassword lets it through, and that is how such an account gets its first password.
    if (ARow.PasswordHash.isEmpty() && ARow.PinCodeHash.isEmpty()) {
        if (APassword.isEmpty())
            return erPasswordNotSet;
        // As slow as a wrong password for any other account.
        (void)TString::CheckPassword(UnknownUserHash(), APassword);
        return erInvalidLogin;
    }
    // An account that has a secret never opens on an empty one, so no hash is computed for it.
    if (APassword.isEmpty())
        return erInvalidLogin;
    // A keyed PIN costs nothing to check, so it goes first; the slow password hash
    // is checked only when the PIN did not match, and an older PIN form last.
    const bool keyedPin = TString::IsKeyedPinHash(ARow.PinCodeHash);
    // A check that is not run leaves its result at the default, which the lines below read as no
    // match.
    TString::TPasswordCheck byPin, byPassword;
    if (keyedPin)
        byPin = TString::CheckPin(ARow.PinCodeHash, ARow.UserId, APassword);
    // A user who has only a PIN is compared with the unknown user's hash, so a wrong secret takes
    // as long as it does for a user with a password. When the keyed PIN matched, the password is
    // not checked at all.
    if (!byPin.Match)
        byPassword = ARow.PasswordHash.isEmpty() ? TString::CheckPassword(UnknownUserHash(), APassword)
                                                 : TString::CheckPassword(ARow.PasswordHash, APassword);
    // Runs only for an older PIN form whose user did not type the password, because this check is
    // slow too.
    if (!keyedPin && !byPassword.Match && !ARow.PinCodeHash.isEmpty())
        byPin = TString::CheckPin(ARow.PinCodeHash, ARow.UserId, APassword);
    // The flags only tell DoLogin what to store anew; nothing is written here.
    ARow.UpgradePassword = byPassword.Match && byPassword.NeedsUpgrade;
    ARow.UpgradePin = byPin.Match && byPin.NeedsUpgrade;
    // Keeps the two secrets apart: without it DoLogin could store the tag of a typed PIN as the
    // tag of the password.
    ARow.PasswordMatched = byPassword.Match;
    return byPassword.Match || byPin.Match ? erNone : erInvalidLogin;
}
} // namespace

// Puts the lockout, the counting of failures and the handling of exceptions around CheckUser,
// which decides. It changes nothing in the session record. Failures are added here but not
// cleared; DoLogin clears them once a typed login has succeeded.
TLoginError TLoginSMX::Check(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                             int APK_Department, int AHotelNumber, TCredential ACredential, TUserRow& ARow)
{
    try {
        // A NUL cannot be part of any user's name (and no database takes it).
        if (AUserName.trimmed().isEmpty() || AUserName.contains(QChar(0)))
            return erInvalidLogin;
        // Without a typed secret there is nothing to guess, so these logins neither heed the
        // lockout nor add to the count.
        if (ACredential != crTyped)
            return CheckUser(AModule, AUserName, APassword, APK_Department, AHotelNumber, ACredential, ARow);
        const QString terminal = Terminal();
        // Asked before any hash is checked, so a locked name is refused even with the right
        // password.
        if (LockedOut(AUserName, terminal))
            return erLoginLocked;
        const TLoginError result = CheckUser(AModule, AUserName, APassword, APK_Department, AHotelNumber, ACredential,
                                             ARow);
        // Just this result counts as a failure. An expired password or a missing right means that
        // the secret was correct, and counting those would lock out the rightful user.
        if (result == erInvalidLogin)
            TLoginThrottle::Failed(AUserName, terminal);
        return result;
    } catch (const Exception& e) {
        // The typed password is never written: only who tried and where.
        if (GetGlobalLog())
            Log().Add(letError, kClass + QStringLiteral("CanLogin Exception"),
                      QStringLiteral("UserID;PK_Department;HotelNumber;Exception"),
                      {TVarRec(LoggedUserName(AUserName, ARow.Found)), TVarRec(APK_Department), TVarRec(AHotelNumber),
                       TVarRec(e.Message())},
                      ppsBasic);
        // An error on the way, such as a failing query, refuses the login without counting against
        // the name.
        return erUnspecifiedError;
    }
}

// Decides in one of two ways. An ordinary login needs a row linked to exactly the department and
// hotel asked for, then the secret, the expiry and the right to the module. The master's name, or
// the module afExecDummy, takes the second way below, which needs no link and asks for no module
// right.
TLoginError TLoginSMX::CheckUser(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                                 int APK_Department, int AHotelNumber, TCredential ACredential, TUserRow& ARow)
{
    const bool typed = ACredential == crTyped;
    const bool master = TMasterLogin::IsMasterName(AUserName);
    const QList<QVariantMap> rows = TPersonnelFX::SelectUserForLogin(AUserName);
    if (!master && AModule != afExecDummy) {
        for (const QVariantMap& row : rows) {
            TUserRow r;
            FillRow(r, row);
            // Both must fit. A user who exists but is not linked to this department leaves ARow
            // unfilled and gets the same answer as an unknown name.
            if (r.Department == APK_Department && r.Hotel == AHotelNumber) {
                ARow = r;
                break;
            }
        }
        if (!ARow.Found) {
            // An unknown name costs as much as a wrong password, so the time of
            // the answer does not tell which user names exist.
            if (typed && !APassword.isEmpty())
                (void)TString::CheckPassword(UnknownUserHash(), APassword);
            return erInvalidLogin;
        }
        // The secret first: only who typed the right one learns more of the
        // account (that its password expired, or that it lacks the right).
        TLoginError result = typed ? TypedSecret(ARow, APassword) : erNone;
        // Types from utSystem upwards do not expire, since nobody sits there to set a new
        // password. That leaves utNotDefined and utOrdinary, so the order of TUserType matters
        // here.
        if (result == erNone && ARow.Type < utSystem && Expired(ARow))
            result = erPasswordExpired;
        // Replaces the result so far, whether the secret was right or wrong. It is the sign to ask
        // for the master password, and Check does not count it as a failure.
        if (typed && TMasterLogin::IsMasterName(APassword))
            result = erMasterPasswordRequired;
        if (result == erNone) {
            // Remembered before the rights are loaded, since the access object is shared with the
            // running session. CanLogin may test a second user while the first stays logged in.
            const int current = SignedIn() ? FLoginInfo.UserId() : -1;
            TPersonelAccessFX& access = TPersonelAccessFX::Shared();
            access.LoadAccessForUser(ARow.UserId);
            if (access.HasAccess(static_cast<int>(AModule), ppSelector) == alNoAccess)
                result = erNoAccess;
            // Gives the shared object the rights of the session's user back. Without this, later
            // questions could be answered with the rights of the user just tested.
            if (current > 0)
                access.LoadAccessForUser(current);
        }
        return result;
    }
    // The master, or the program logging a user in by itself: the user by code and
    // the department from the department list, whether or not the user is linked
    // to it (an automatic night user often has no links at all).
    if (!rows.isEmpty()) {
        // Starts with the first row and prefers the one linked to the wanted department. The
        // personal data is needed in either case; department and hotel are replaced below when a
        // department was given.
        TUserRow user;
        FillRow(user, rows.first());
        for (const QVariantMap& row : rows) {
            TUserRow r;
            FillRow(r, row);
            if (r.Department == APK_Department) {
                user = r;
                break;
            }
        }
        // The look-up gives nothing for a deleted or unknown department, so nobody is logged in to
        // one this way.
        const std::optional<int> hotel = APK_Department > 0 ? LoginDepartments()->LoginDepartmentHotel(APK_Department)
                                                            : std::nullopt;
        // Hotel -1 accepts the department's own hotel. If department 12 belongs to hotel 3, then
        // -1 and 3 pass, while 4 leaves ARow unfilled.
        if (hotel && (AHotelNumber == -1 || *hotel == AHotelNumber)) {
            ARow = user;
            ARow.Department = APK_Department;
            ARow.Hotel = *hotel;
        } else if (AModule == afExecDummy && APK_Department <= 0) {
            // The program's own login may come without a department, as from LoginByUserIdNumber
            // when no auto-charge department exists. The user's row then stands as read, and
            // DoLogin works out the place.
            ARow = user;
        }
    }
    // The master need not exist as a user. DoLogin then records user id 0.
    if (!ARow.Found && !master)
        return erInvalidLogin;
    if (typed && TMasterLogin::IsMasterName(APassword))
        return erMasterPasswordRequired;
    // On this way a typed secret is compared with the master password, not with the user's own,
    // and that holds for afExecDummy too.
    if (typed && !TMasterLogin::PasswordMatches(APassword))
        return erInvalidLogin;
    if (ARow.Found && ARow.Type < utSystem && Expired(ARow))
        return erPasswordExpired;
    return erNone;
}

// Answers without logging in and throws the row away. A wrong secret still counts towards the
// lockout, while a right one does not clear the count.
TLoginError TLoginSMX::CanLogin(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                                int APK_Department, int AHotelNumber)
{
    TUserRow row;
    return Check(AModule, AUserName, APassword, APK_Department, AHotelNumber, crTyped, row);
}

TLoginError TLoginSMX::CanLoginSignedIn(TSelectorAreaFunctions AModule)
{
    if (!SignedIn())
        return erInvalidLogin;
    // Copied under the lock and checked after it, so the lock is not held during the database
    // reads in Check.
    QString user;
    int department = -1;
    int hotel = -1;
    {
        std::lock_guard lock(FLock);
        user = FLoginInfo.UserLogin();
        department = FLoginInfo.DepartmentId();
        hotel = FLoginInfo.HotelNumber();
    }
    TUserRow row;
    // The record keeps no password, so the user is checked as trusted. The link to the department,
    // the expiry and the right to the module are still tested, so the answer can change during a
    // session.
    return Check(AModule, user, QString(), department, hotel, crTrusted, row);
}

TLoginError TLoginSMX::Login(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                             int APK_Department, int AHotelNumber, int AProjectID, bool AConfirmLogin)
{
    if (AConfirmLogin) {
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
    // No department is set up for this, which is not an error: the record stays as it was.
    if (d < 1)
        return erNone;
    const std::optional<int> found = LoginDepartments()->LoginDepartmentHotel(d);
    if (!found || *found < 0)
        return erInvalidLogin;
    const int hotel = *found;
    const int customer = THotelSMX::CustomerNumberFromHotelNumber(hotel);
    if (customer < 0)
        return erInvalidLogin;
    // All look-ups are done by now, so a failure above has changed no field. The login state is
    // not set here and no notification goes out, because no user is logged in.
    std::lock_guard lock(FLock);
    FLoginInfo.SetDepartmentId(d);
    FLoginInfo.SetHotelId(customer);
    FLoginInfo.SetHotelNumber(hotel);
    return erNone;
}

// The common end of all logins with a user: check, note or clear failures, renew the stored
// secret, find hotel and department, fill the record, load the rights, then set the state and
// notify. The order matters, since listeners read the finished session. With AAsMaster the check
// is skipped, because LoginAsMaster has already tested the master password.
TLoginError TLoginSMX::DoLogin(TSelectorAreaFunctions AModule, const QString& AUserName, const QString& APassword,
                               int APK_Department, int AHotelNumber, int AProjectID, TCredential ACredential,
                               bool AAsMaster)
{
    TUserRow row;
    const TLoginError r = AAsMaster
                              ? erNone
                              : Check(AModule, AUserName, APassword, APK_Department, AHotelNumber, ACredential, row);
    if (AAsMaster) {
        // The user the master works as must exist; the master password was checked.
        for (const QVariantMap& m : TPersonnelFX::SelectUserForLogin(AUserName)) {
            TUserRow candidate;
            FillRow(candidate, m);
            // Takes the first row and lets a later one replace it when it fits the department and
            // hotel, so a user with no link there can still be worked as.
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
        NoteFailedLogin(AUserName, row.Found, APK_Department, AHotelNumber, r);
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return r;
    }
    // A login by card, user id or quick change proves no knowledge of the password and leaves the
    // count as it is.
    if (ACredential == crTyped)
        TLoginThrottle::Succeeded(AUserName);
    // An outdated hash is made anew together with its tag. A current hash without a tag gets just
    // the tag, which saves the slow hashing. After a login by PIN neither happens.
    if (row.UpgradePassword || (row.PasswordMatched && row.PasswordTag.isEmpty()))
        UpgradeStoredSecret(row.UserId, false, APassword, row.UpgradePassword);
    if (row.UpgradePin)
        UpgradeStoredSecret(row.UserId, true, APassword, true);

    // The master's name alone is not enough in a trusted login: the full match is asked for only
    // when the password was typed.
    const bool master = AAsMaster
                        || (ACredential == crTyped && TMasterLogin::Check(AUserName, APassword) == mlsFullMatch);
    int hotel = row.Hotel;
    int department = row.Department;
    if (master || AModule == afExecDummy) {
        // A hotel counts only if it has a customer number; otherwise the hotel of the user's row
        // is taken. An ordinary login skips this block, since its row already matches what was
        // asked for.
        hotel = AHotelNumber >= 0 && THotelSMX::CustomerNumberFromHotelNumber(AHotelNumber) >= 0 ? AHotelNumber
                                                                                                 : row.Hotel;
        // A master with neither a valid hotel nor a user row gets the first hotel of the set-up
        // list. With an empty list the look-up is made with -1.
        if (hotel < 0 && master)
            hotel = THotelSMX::HotelNumberByCustomerNumber(THotelSetupMX::Hotels().value(0, -1));
        department = APK_Department > 0 ? APK_Department : LoginDepartments()->FirstDepartmentOfHotel(hotel);
    }
    const int customer = THotelSMX::CustomerNumberFromHotelNumber(hotel);
    const QString hotelName = THotelSMX::HotelName(hotel, false);
    int previousUser;
    {
        std::lock_guard lock(FLock);
        // Read before SetUserId below replaces it. After a logout the current id is -1, so the
        // last user comes from Old(); in a fresh process that is 0 and counts as nobody.
        previousUser = FLoginState == lsLoggedIn ? FLoginInfo.UserId() : FLoginInfo.Old()->UserId();
    }
    {
        std::lock_guard lock(FLock);
        TLoginInfoClass& rec = FLoginInfo;
        rec.SetArea(AModule);
        // 0 stands for a master without a user row.
        rec.SetUserId(row.Found ? row.UserId : 0);
        // The master's name goes into the record even when he works as another user, while id,
        // first name and last name are those of that user.
        rec.SetUserLogin(master && !AAsMaster ? TMasterLogin::Name() : AAsMaster ? TMasterLogin::Name() : row.Code);
        // The typed secret is not kept once it was checked.
        rec.SetUserPassword(QString());
        rec.SetUserGroup(static_cast<TUserGroup>(row.Group));
        rec.SetUserType(static_cast<TUserType>(row.Type));
        rec.SetUserFirstName(row.FirstName);
        rec.SetUserLastName(row.LastName);
        rec.SetPreferredLanguageId(row.Language);
        rec.ProjectID = AProjectID;
        FLoggedInProjectNumberPK = AProjectID;
        FEnableTimeRegistration = row.EnableTimeRegistration && !master;
        rec.SetFDI(row.FDI);
        rec.SetIsMasterLogin(master);
        rec.SetDepartmentId(department);
        rec.SetHotelNumber(hotel);
        // Must come before SetHotelId, which would overwrite the hotel in Old() with the -1 left
        // by the logout. If the last session was in customer 40, a login to 41 drops the cash box
        // and a login to 40 keeps it.
        if (rec.HotelId() == -1 && rec.Old()->HotelId() != -1 && rec.Old()->HotelId() != customer)
            rec.SetCashDeskId(-1); // a session in another hotel drops the cash box
        rec.SetHotelId(customer);
        rec.SetHotelName(hotelName);
        rec.LocalGiftTokenHotelId = -1;
        // Comes after the group and type of the row were set, so the master keeps full standing
        // even when working as an ordinary user.
        if (master) {
            rec.SetUserGroup(ugLumivert);
            rec.SetUserType(utSystem);
        }
    }
    if (GetGlobalLog()) {
        Log().SetUserNumber(row.UserId);
        if (AAsMaster)
            Log().Add(letWarning, kClass + QStringLiteral(".LoginAsMaster"),
                      QStringLiteral("MasterLogin;ImpersonatedUser;UserID;PK_Department;HotelNumber"),
                      {TVarRec(TMasterLogin::Name()), TVarRec(row.Code), TVarRec(row.UserId), TVarRec(department),
                       TVarRec(hotel)},
                      ppsBasic);
    }
    // Loads the rights of the user worked as, also for a master. Check may have left those of the
    // earlier user in the shared object.
    TPersonelAccessFX::Shared().LoadAccessForUser(row.UserId);
    RebuildHotelList();
    // Skipped when the same user comes back or when nobody was logged in before.
    if (previousUser > 0 && previousUser != row.UserId)
        ChangePersonnelLogInfo(previousUser, row.UserId);
    // The workstation's row carries its output rules and its last login.
    try {
        // An error here is logged and the login goes on, since the user is already in the record.
        TTerminalFX::RegisterTerminal(Terminal());
    } catch (const Exception& e) {
        if (GetGlobalLog())
            Log().Add(letError, kClass + QStringLiteral(".RegisterTerminal"), QStringLiteral("Terminal;Exception"),
                      {TVarRec(Terminal()), TVarRec(e.Message())}, ppsBasic);
    }
    // Old() gets a department only through a logout or AlignDepartmentId. The first login of the
    // process therefore reports ntLogin, and one after a logout reports ntUserChange.
    const bool change = FLoginInfo.Old()->DepartmentId() > 0;
    {
        std::lock_guard lock(FLock);
        // Ends the change of user: from here RestorePreviousLogin has nothing to go back to.
        FChangingUser = false;
    }
    // The cash boxes looked up belong to the user before: the next look-up reads them anew.
    FCashBoxCDHotel = 0;
    // Comes after the record is filled, because SetState also stores the last login, which
    // LoginViaCard reads back later.
    SetState(lsLoggedIn);
    GetNotificationSMX()->DoNotify(this, change ? ntUserChange : ntLogin);
    return erNone;
}

TLoginError TLoginSMX::LoginAsMaster(TSelectorAreaFunctions AModule, const QString& AUserName,
                                     const QString& AMasterPassword, int APK_Department, int AHotelNumber)
{
    // A failure here is logged twice: CheckMasterPassword notes the attempt under the master's
    // name, and the entry below adds which user was to be worked as.
    if (const TLoginError r = CheckMasterPassword(AMasterPassword, APK_Department, AHotelNumber); r != erNone) {
        if (GetGlobalLog())
            Log().Add(letWarning, kClass + QStringLiteral(".LoginAsMaster failed"), QStringLiteral("ImpersonatedUser"),
                      {TVarRec(AUserName)}, ppsBasic);
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return r;
    }
    return DoLogin(AModule, AUserName, QString(), APK_Department, AHotelNumber, 0, crTrusted, true);
}

// Does not run through Check, so it keeps the lockout and the count by itself, under the master's
// name. A wrong password given here and one typed with the master's name in Login add to the same
// count.
TLoginError TLoginSMX::CheckMasterPassword(const QString& AMasterPassword, int APK_Department, int AHotelNumber)
{
    const QString master = TMasterLogin::Name();
    // Without a master name there is no master login, and nothing is counted.
    if (master.isEmpty())
        return erInvalidLogin;
    const QString terminal = Terminal();
    if (LockedOut(master, terminal))
        return erLoginLocked;
    if (!TMasterLogin::PasswordMatches(AMasterPassword)) {
        TLoginThrottle::Failed(master, terminal);
        NoteFailedLogin(master, true, APK_Department, AHotelNumber, erInvalidLogin);
        return erInvalidLogin;
    }
    // The right master password forgets the failures, as a login by the name does.
    TLoginThrottle::Succeeded(master);
    return erNone;
}

bool TLoginSMX::LockedOut(const QString& AUserName, const QString& ATerminal)
{
    if (!TLoginThrottle::BeforeAttempt(AUserName, ATerminal))
        return false;
    // The name is logged in the form that UnlockLogin logs too, so the entries for a lockout and
    // its release can be matched.
    if (GetGlobalLog())
        Log().Add(letWarning, kClass + QStringLiteral(".Login locked"), QStringLiteral("UserName;Terminal"),
                  {TVarRec(TLoginFailuresFX::Key(AUserName)), TVarRec(ATerminal)}, ppsBasic);
    return true;
}

// The result is logged as its number, for instance 1 for erInvalidLogin and 7 for erLoginLocked. A
// new TLoginError value belongs at the end of the enumeration, or older log entries change their
// meaning.
void TLoginSMX::NoteFailedLogin(const QString& AUserName, bool AKnown, int APK_Department, int AHotelNumber,
                                TLoginError AResult)
{
    // Who tried and where, never what was typed.
    if (GetGlobalLog())
        Log().Add(letWarning, kClass + QStringLiteral(".Login failed"),
                  QStringLiteral("UserName;Terminal;PK_Department;HotelNumber;Result"),
                  {TVarRec(LoggedUserName(AUserName, AKnown)), TVarRec(Terminal()), TVarRec(APK_Department),
                   TVarRec(AHotelNumber), TVarRec(int(AResult))},
                  ppsBasic);
}

QString TLoginSMX::GetUserNameFromPassword(const QString& APassword, int APK_Department)
{
    if (APassword.isEmpty() || APassword.contains(QChar(0)))
        return {};
    // The slow hash is checked only for the users whose password tag matches (and
    // for those whose password has no tag yet), so a wrong password costs about
    // one check, not one per user of the department. Failures wait like those of
    // a login, under a name of their own per department.
    const QString quickName = QStringLiteral("(quick user change %1)").arg(APK_Department);
    const QString terminal = Terminal();
    // The answer is not read, so the department's quick name is not refused here. The user found
    // still passes the lockout check when LoginByPassword goes on to DoLogin.
    TLoginThrottle::BeforeAttempt(quickName, terminal, false);
    const QString tag = TString::PasswordTag(APassword);
    QStringList found;
    // The loop does not stop at the first match, because a second user with the same secret has to
    // be noticed.
    for (const TPersonnelFX::TSecrets& user : TPersonnelFX::SelectUsersOfDepartment(APK_Department)) {
        // Older PIN forms cost one slow check each until their user logs in once.
        const bool pin = !user.PinCodeHash.isEmpty()
                         && TString::CheckPin(user.PinCodeHash, user.UserIDNumber, APassword).Match;
        const bool candidate = !user.PasswordHash.isEmpty() && (user.PasswordTag.isEmpty() || user.PasswordTag == tag);
        if (pin || (candidate && TString::CheckPassword(user.PasswordHash, APassword).Match))
            found << user.UserIDCode;
    }
    found.removeDuplicates();
    // The secret must point to one user. If anna and bert share a password, no name is returned
    // and the attempt counts as failed, since picking either could log in the wrong person. The
    // same user listed twice was merged above.
    if (found.size() != 1) {
        TLoginThrottle::Failed(quickName, terminal);
        return {};
    }
    TLoginThrottle::Succeeded(quickName);
    return found.first();
}

QString TLoginSMX::GetUserNameFromPin(const QString& APin, int APK_Department)
{
    if (APin.isEmpty())
        return {};
    QStringList found;
    // CheckPin needs the id of the user whose hash it is, so each user's PIN is compared with his
    // own id.
    for (const TPersonnelFX::TSecrets& user : TPersonnelFX::SelectUsersOfDepartment(APK_Department))
        if (!user.PinCodeHash.isEmpty() && TString::CheckPin(user.PinCodeHash, user.UserIDNumber, APin).Match)
            found << user.UserIDCode;
    found.removeDuplicates();
    // Two users sharing one PIN give an empty name, as they do in GetUserNameFromPassword.
    return found.size() == 1 ? found.first() : QString();
}

TLoginError TLoginSMX::LoginQuickSwitch(TSelectorAreaFunctions AModule, const QString& AUserName, int APK_Department,
                                        int AHotelNumber)
{
    // Only a department that lets its users change by one press logs in without a
    // secret, and only a user linked to it.
    const TLoginDepartmentFlags flags = LoginDepartments()->Flags(APK_Department);
    // A tablet reads its own pair of switches and ignores the other. With UseQuickLogin and
    // QuickUserChange on but both tablet switches off, a desk terminal may switch users and a
    // tablet may not.
    const bool tablet = TerminalIsTablet();
    const bool quickLogin = tablet ? flags.QuickLoginTablet : flags.UseQuickLogin;
    const bool quickChange = tablet ? flags.QuickUserChangeTablet : flags.QuickUserChange;
    bool linked = false;
    for (const TPersonnelFX::TSecrets& user : TPersonnelFX::SelectUsersOfDepartment(APK_Department))
        linked = linked || user.UserIDCode.compare(AUserName.trimmed(), Qt::CaseInsensitive) == 0;
    // Both switches must be on. The master is shut out by name, since no secret would be asked for
    // here.
    if (!quickLogin || !quickChange || !linked || TMasterLogin::IsMasterName(AUserName)) {
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return erInvalidLogin;
    }
    // Trusted skips only the secret: an expired password or a missing right still refuses the
    // login.
    return DoLogin(AModule, AUserName, QString(), APK_Department, AHotelNumber, 0, crTrusted, false);
}

TLoginError TLoginSMX::RestorePreviousLogin(TSelectorAreaFunctions AModule)
{
    QString user;
    int department = -1;
    int hotel = -1;
    {
        std::lock_guard lock(FLock);
        // Works only between a logout made for a change of user and the next login. A successful
        // DoLogin or a plain logout ends that time.
        if (!FChangingUser || FLoginState == lsLoggedIn)
            return erInvalidLogin;
        user = FUserBeforeChange.UserName;
        department = FUserBeforeChange.PK_Department;
        hotel = FUserBeforeChange.HotelNumber;
    }
    // A session without a department, such as a user logged in without one, cannot be restored.
    if (user.isEmpty() || department <= 0)
        return erInvalidLogin;
    // The user is checked again, so the way back can fail if his password has expired or his right
    // is gone meanwhile.
    return DoLogin(AModule, user, QString(), department, hotel, 0, crTrusted, false);
}

TLoginError TLoginSMX::LoginByPassword(TSelectorAreaFunctions AModule, const QString& APassword, int APK_Department,
                                       int AHotelNumber)
{
    const QString user = GetUserNameFromPassword(APassword, APK_Department);
    if (user.isEmpty()) {
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return erInvalidLogin;
    }
    // The secret is checked a second time here, as a typed one. This applies the user's own
    // lockout and lets DoLogin renew an outdated stored form.
    return DoLogin(AModule, user, APassword, APK_Department, AHotelNumber, 0, crTyped, false);
}

namespace {
TServicePoint<TLoginSMX::TCardResolver> defaultCardResolver("session: login-card resolver", "session");
} // namespace

void TLoginSMX::SetDefaultCardResolver(TCardResolver AResolver)
{
    defaultCardResolver.Install(std::move(AResolver));
}

std::optional<int> TLoginSMX::CardUser(const QString& ALoginCardCode) const
{
    // A resolver set on this object goes before the installed default. With neither, or with an
    // empty code, no user is found and the card login fails.
    TCardResolver resolver = FCardResolver;
    if (!resolver)
        resolver = defaultCardResolver.Get();
    return resolver && !ALoginCardCode.isEmpty() ? resolver(ALoginCardCode) : std::nullopt;
}

QList<ILoginDepartments::TDepartmentHotel> TLoginSMX::LoginPlacesOfUser(int AUserIdNumber)
{
    QList<ILoginDepartments::TDepartmentHotel> places;
    for (const QVariantMap& row : TPersonnelFX::SelectUserForLoginById(AUserIdNumber)) {
        TUserRow r;
        FillRow(r, row);
        // A user without any department can appear here with -1 for both numbers, as FillRow turns
        // NULL into -1.
        places << ILoginDepartments::TDepartmentHotel{r.Department, r.Hotel};
    }
    return places;
}

int TLoginSMX::PasswordExpiresIn(int AUserIdNumber)
{
    constexpr int never = 999;
    const int setting = THotelSetupTX::SettingInt(hsDefaultPasswordExpireAfter, 0);
    const QList<QVariantMap> rows = TPersonnelFX::SelectUserForLoginById(AUserIdNumber);
    if (setting <= 0 || rows.isEmpty())
        return never;
    TUserRow r;
    FillRow(r, rows.first());
    const int days = r.ExpireAfter != 0 ? r.ExpireAfter : setting;
    if (days < 0 || !r.DateOfPassword.isValid())
        return never;
    // Counts to the last valid day: a password of 1 March with 30 days gives 6 on 25 March, 0 on
    // 31 March and -1 on 1 April, the first day on which Expired refuses it.
    return static_cast<int>(THotelSetupTX::SystemDateGet().daysTo(r.DateOfPassword.date().addDays(days)));
}

bool TLoginSMX::PasswordNotSet(int AUserIdNumber)
{
    const QList<QVariantMap> rows = TPersonnelFX::SelectUserForLoginById(AUserIdNumber);
    // An unknown user is not reported as lacking a password, so nobody is led to set one for him.
    if (rows.isEmpty())
        return false;
    TUserRow r;
    FillRow(r, rows.first());
    // The same condition under which TypedSecret answers erPasswordNotSet; the two have to stay
    // alike.
    return r.PasswordHash.isEmpty() && r.PinCodeHash.isEmpty();
}

TLoginError TLoginSMX::LoginViaCard(TSelectorAreaFunctions AModule, const QString& ALoginCardCode, int APK_Department,
                                    int AHotelNumber)
{
    int department = FLoginInfo.DepartmentId();
    int hotel = FLoginInfo.HotelNumber();
    // With nobody logged in, the place of the last stored login is used, which SetState wrote.
    if (!SignedIn()) {
        const TLastLogin last = ReadLastLoginInfo();
        department = last.PK_Department;
        hotel = last.HotelNumber;
    }
    // A department given by the caller wins and brings its hotel with it. A hotel given without a
    // department is ignored.
    if (APK_Department > 0) {
        department = APK_Department;
        hotel = AHotelNumber;
    }
    const std::optional<int> user = CardUser(ALoginCardCode);
    // Stays empty both for an unknown card and for a card whose user has no code, and the two fail
    // alike.
    const QString code = user ? TPersonnelFX::UserIDCodeById(*user) : QString();
    if (code.isEmpty()) {
        GetNotificationSMX()->DoNotify(this, ntLoginFailed);
        return erInvalidLogin;
    }
    // The card takes the place of the secret. The link to the department, the expiry and the right
    // to the module are still checked.
    return DoLogin(AModule, code, QString(), department, hotel, 0, crTrusted, false);
}

TLoginError TLoginSMX::LoginByUserIdNumber(int AUserIdNumber, int AHotelNumber)
{
    const QList<QVariantMap> rows = TPersonnelFX::SelectUserForLoginById(AUserIdNumber);
    if (rows.isEmpty())
        return erUnspecifiedError;
    TUserRow row;
    FillRow(row, rows.first());
    // No secret is asked for on this way, so ordinary users are turned away.
    if (row.Type == utOrdinary)
        return erInvalidLogin;
    const auto autoCharge = LoginDepartments()->DefaultAutoChargeDepartment(AHotelNumber);
    const int department = autoCharge ? autoCharge->PK_Department : -1;
    // With hotel -1 the department may come from any hotel, so its own hotel is taken along. If no
    // such department exists, both stay -1 and CheckUser lets afExecDummy pass without one.
    const int hotel = AHotelNumber == -1 && autoCharge ? autoCharge->HotelNumber : AHotelNumber;
    return DoLogin(afExecDummy, row.Code, QString(), department, hotel, 0, crTrusted, false);
}

TLoginError TLoginSMX::SystemLogin(TUserType AUserType, int AHotelNumber)
{
    // Refused before the look-up, which could otherwise pick some ordinary user.
    if (AUserType == utOrdinary)
        return erInvalidLogin;
    const int user = TPersonnelFX::FirstActiveUserOfType(AUserType);
    if (user < 0)
        return erUnspecifiedError;
    return LoginByUserIdNumber(user, AHotelNumber);
}

void TLoginSMX::SystemLoginAutoService()
{
    // Writes the state directly instead of through SetState, so the stored last login of the
    // workstation is not replaced. No user row is read, no rights are loaded and no notification
    // is sent.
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
    // Runs after the locked block has ended, so the lock is not held while storing.
    StoreLastLoginInfo();
}

TAccessLevel TLoginSMX::HasAccess(TSelectorAreaFunctions AArea, int AFunction)
{
    if (!SignedIn())
        return alNoAccess;
    TPersonelAccessFX& access = TPersonelAccessFX::Shared();
    // Names the user again before asking, because the access object is shared and CheckUser loads
    // other users into it.
    access.LoadAccessForUser(FLoginInfo.UserId());
    return access.HasAccess(AFunction, AArea);
}

TAccessLevel TLoginSMX::GrantedAccess(TProgramPart AArea, int AFunction)
{
    if (!SignedIn())
        return alNoAccess;
    TPersonelAccessFX& access = TPersonelAccessFX::Shared();
    // Loads the signed-in user first, for the same reason as HasAccess.
    access.LoadAccessForUser(FLoginInfo.UserId());
    return access.GrantedAccess(AFunction, AArea);
}

bool TLoginSMX::ConfirmPassword(const QString& ATyped)
{
    if (!SignedIn() || ATyped.isEmpty())
        return false;
    // A master confirms with the master password, even while working as another user.
    if (IsMasterLogin())
        return TMasterLogin::PasswordMatches(ATyped);
    const QList<QVariantMap> rows = TPersonnelFX::SelectUserForLoginById(FLoginInfo.UserId());
    // Reads the password column alone, so a PIN does not confirm here. A user whose row is gone is
    // compared with the hash that nothing matches.
    const QString hash = rows.isEmpty() ? UnknownUserHash()
                                        : rows.first().value(QStringLiteral("PasswordHash")).toString().trimmed();
    // A user without a password is compared with a hash nothing matches, at the
    // same cost.
    return TString::CheckPassword(hash.isEmpty() ? UnknownUserHash() : hash, ATyped).Match;
}

bool TLoginSMX::ChangePassword(TDbState* AState, int AUserIdNumber, const QString& ANewPassword)
{
    // An empty password is refused even when the minimum length is set to 0.
    if (ANewPassword.isEmpty() || ANewPassword.size() < THotelSetupTX::SettingInt(hsMinimumPasswordLength, 0))
        return false;
    // Writes in the caller's unit of work and does not commit. The system date goes along so that
    // the expiry period starts anew. The old password is not asked for here; ChangeOwnPassword
    // does that.
    return TPersonnelFX::ChangePassword(AState, AUserIdNumber, TString::MakePasswordHash(ANewPassword),
                                        TString::PasswordTag(ANewPassword), THotelSetupTX::SystemDateGet());
}

bool TLoginSMX::UnlockLogin(const QString& AUserName)
{
    constexpr int kStaffFunction = 9; // the staff register, in the management area
    if (!SignedIn())
        return false;
    const TUserGroup group = FLoginInfo.UserGroup();
    // The rights are asked for only when neither the master login nor the group is enough. Reading
    // the staff register does not suffice: it takes alReadWrite.
    const bool allowed = IsMasterLogin() || group == ugSupervisor || group == ugLumivert
                         || GrantedAccess(ppManagement, kStaffFunction) == alReadWrite;
    if (!allowed || AUserName.contains(QChar(0)))
        return false;
    const bool unlocked = TLoginThrottle::Unlock(AUserName);
    // Logged only when something was unlocked, with the name of the user who did it.
    if (unlocked && GetGlobalLog())
        Log().Add(letWarning, kClass + QStringLiteral(".UnlockLogin"), QStringLiteral("UserName;UnlockedBy;Terminal"),
                  {TVarRec(TLoginFailuresFX::Key(AUserName)), TVarRec(UserName()), TVarRec(Terminal())}, ppsBasic);
    return unlocked;
}

TLoginSMX::TPasswordChange TLoginSMX::ChangeOwnPassword(int AUserIdNumber, const QString& ACurrentPassword,
                                                        const QString& ANewPassword)
{
    // Tested before the current password, so a new one that is too short costs no failed attempt.
    if (ANewPassword.isEmpty() || ANewPassword.size() < THotelSetupTX::SettingInt(hsMinimumPasswordLength, 0))
        return pcTooShort;
    const QList<QVariantMap> rows = TPersonnelFX::SelectUserForLoginById(AUserIdNumber);
    if (rows.isEmpty() || AUserIdNumber <= 0)
        return pcWrongPassword;
    TUserRow row;
    FillRow(row, rows.first());
    // The same count of failures as a login: the change form is no way around it.
    const QString terminal = Terminal();
    // A locked name gets the same answer as a wrong password, and the typed secret is not checked.
    if (TLoginThrottle::BeforeAttempt(row.Code, terminal))
        return pcWrongPassword;
    // Only who knows the current secret (or, for an account without one, types
    // none) may set a new one.
    if (TypedSecret(row, ACurrentPassword) == erInvalidLogin) {
        TLoginThrottle::Failed(row.Code, terminal);
        if (GetGlobalLog())
            Log().Add(letWarning, kClass + QStringLiteral(".ChangeOwnPassword refused"),
                      QStringLiteral("UserName;Terminal"), {TVarRec(row.Code), TVarRec(terminal)}, ppsBasic);
        return pcWrongPassword;
    }
    // Hashed before the unit of work, which then only writes.
    const QString hash = TString::MakePasswordHash(ANewPassword);
    const QString tag = TString::PasswordTag(ANewPassword);
    TXStateGuard work(QStringLiteral("TLoginSMX.ChangeOwnPassword"));
    // Leaving here skips the commit, and the failures stay counted.
    if (!TPersonnelFX::ChangePassword(work.State(), AUserIdNumber, hash, tag, THotelSetupTX::SystemDateGet()))
        return pcWrongPassword;
    work.Commit();
    // Comes after the commit, so the count is cleared only once the new password is stored.
    TLoginThrottle::Succeeded(row.Code);
    return pcChanged;
}

bool TLoginSMX::ChangePassword(TDbState* AState, const QString& ANewPassword)
{
    // Changes the password of the signed-in user and then brings the expiry in the session record
    // up to date, which the overload with a user id does not do.
    const int user = UserIDNumber();
    if (!ChangePassword(AState, user, ANewPassword))
        return false;
    // The new password's expiry, by the user's own period or the hotel's.
    int days = THotelSetupTX::SettingInt(hsDefaultPasswordExpireAfter, 0);
    // Read through the caller's state, in the same unit of work as the change. As in Expired, an
    // own period above 0 goes before the hotel's.
    if (const int own = TPersonnelFX::PasswordExpireAfter(AState, user); own > 0)
        days = own;
    std::lock_guard lock(FLock);
    // Without a period, or for a master, the expiry in the record stays as it was.
    if (days > 0 && !FLoginInfo.IsMasterLogin()) {
        const QDate today = THotelSetupTX::SystemDateGet();
        // A change on 1 March with 30 days gives the start of 31 March, with 30 in ExpiresIn.
        FLoginInfo.SetExpires(today.addDays(days).startOfDay());
        FLoginInfo.SetExpiresIn(days);
    }
    return true;
}

} // namespace vendrix
