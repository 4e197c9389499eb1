// Logins on a database made by the schema code: the result of every check, what a
// failed attempt leaves behind, the notifications and the last login per terminal.

#include "PrivateFolders.h"
#include "core/platform/ModuleChannel.h"
#include "core/ModuleRecords.h"
#include "core/Passwords.h"
#include "data/sets/BaseQuery.h"
#include "data/PoolFixture.h"
#include "data/StatePool.h"
#include "schema/DatabaseSchema.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "session/LoginThrottle.h"
#include "session/Notification.h"
#include "session/PersonelAccessFX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"
#include "support/RecordingLog.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <memory>

namespace vendrix {

namespace {

// Writes down the type of each notification in the order of arrival. The notifier is given this
// object's address, so a test must take its recorder out again before the recorder goes out of
// scope.
class TRecorder : public TNotifySubscriberBase {
public:
    QString ClassName() const override { return QStringLiteral("TRecorder"); }
    // The sender, the data pointer and the bool reference are left alone, so listening cannot
    // change what the login under test does.
    void NotifyHandler(void*, TNotificationType AE, void*, bool&) override { Seen << AE; }
    QList<TNotificationType> Seen;
};

// Each case starts with two hotels. Hotel 1 is customer 1 and owns dep1; hotel 2 is customer 20
// and owns dep2. Login and LoginByUserIdNumber take the hotel number (1, 2), while LoginAtHotel
// and CanUserLoginAtHotel take the customer number (1, 20), so look closely at which one a call
// passes.
class Login : public TPoolTest {
protected:
    void SetUp() override
    {
        // The order matters: the base opens the database, the schema update makes the tables, and
        // the settings and rights held process-wide are dropped before anything reads them.
        // Without that, a case could be answered from the database of the case before it.
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        THotelSetupTX::SystemDateReload();
        TPersonelAccessFX::Shared().Invalidate();
        // The name is configured in upper case, and the cases type it as masterxx and MasterXX as
        // well, so a match must not depend on case. The password is handed over as a hash only.
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        // The cases here fail often on purpose: no waits, no lockout (their own
        // tests are LoginSecurity*).
        TLoginThrottle::SetSleeper([](int) {});
        THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 0, 0);
        // Department the schema update put there itself. dep2 below is read with MAX directly
        // after its insert, so no other department may be inserted between the two statements.
        dep1 = Scalar("SELECT MIN(PK_Department) FROM Departments");
        // Customer number 20 and hotel number 2 differ, so code that mixes up the two numbers
        // fails here. The last name doubles as the hotel's name, which CommandLineOptions expects
        // from HotelName(2).
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) VALUES (20, 7, 2, "
                "'Harbour')");
        db.Exec("INSERT INTO Departments (Name, HotelNumber, MarkAsDeleted) VALUES ('Bar', 2, 0)");
        dep2 = Scalar("SELECT MAX(PK_Department) FROM Departments");
        // Four users share this one hash and therefore the password Secret-1. All four belong to
        // dep1 but only TWOHOTELS to dep2, which is what makes a lookup by password ambiguous in
        // one department and unique in the other.
        const QString hash = TString::MakePasswordHash(QStringLiteral("Secret-1"));
        clerkHash = hash;
        AddUser(100, "CLERK", hash, utOrdinary, {dep1});
        AddUser(101, "LEGACY", TString::LegacyPasswordHash(QStringLiteral("Old-Pass")), utOrdinary, {dep1});
        AddUser(102, "NOACCESS", hash, utOrdinary, {dep1});
        AddUser(103, "EXPIRED", hash, utOrdinary, {dep1});
        AddUser(104, "TWOHOTELS", hash, utOrdinary, {dep1, dep2});
        // A user without any password. He can come in only through the calls that take none, such
        // as SystemLogin.
        AddUser(105, "ROBOT", QString(), utAutoNight, {dep1});
        // This row is what turns a right password into erNoAccess for NOACCESS. Users without any
        // rights row, such as CLERK, get in.
        db.Exec(
            "INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access) VALUES (102, 10, 1, 2)");
        db.Exec("UPDATE Personel SET PasswordExpireAfter = 10, DateOfPassword = '2000-01-01 00:00:00' WHERE "
                "UserIDNumber = 103");
        // Makes dep1 the auto-charge department, which decides where a login without a chosen
        // department ends up.
        db.Exec("UPDATE Departments SET Autocharge = 1 WHERE PK_Department = " + QString::number(dep1));
    }
    // Puts back the process-wide state that SetUp and the cases changed: master login, sleeper,
    // rights and settings. The base comes last because it takes the database down.
    void TearDown() override
    {
        TMasterLogin::Configure(QString(), QString());
        TLoginThrottle::SetSleeper({});
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Adds an active user whose code is also his last name, since %2 stands in the statement
    // twice; CLERK's full name is thus "First CLERK". The two-string arg fills %2 and %3 in one
    // pass, so text inside the code is not taken for the hash's place.
    void AddUser(int AId, const char* ACode, const QString& AHash, TUserType AType, QList<int> ADepartments)
    {
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', 'First',"
                               " '%2', '%3', 4, %4, 1, 0)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode), AHash)
                    .arg(int(AType)));
        // One link row per department. An empty list leaves the user without a department, as
        // NIGHTLESS needs.
        for (int d : ADepartments)
            db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                        .arg(AId)
                        .arg(d));
    }

    // Gives an empty string both for an unknown user and for a user without a hash, so a test that
    // must tell them apart has to query the row itself.
    QString StoredHash(int AId)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT PasswordHash FROM Personel WHERE UserIDNumber = %1").arg(AId));
        return q.next() ? q.value(0).toString() : QString();
    }

    int dep1 = 0;
    int dep2 = 0;
    // Kept so that a case can type the stored hash itself as the password and be refused.
    QString clerkHash;
};

// Runs CanLogin and then Login with the same arguments and expects one answer from both, on a new
// session object per row, so nothing carries over from the row before.
TEST_F(Login, EachCheckGivesItsResultAndOnlyASuccessChangesTheSession)
{
    // The department is given as 1 or 2 because the real keys are known only at run time; the loop
    // turns the number into dep1 or dep2.
    struct Case {
        const char* what;
        QString user;
        QString password;
        int department; // 1: the first hotel's, 2: the second's
        int hotel;
        TLoginError expected;
    };
    // The first two rows show that user names ignore case (clerk) while passwords do not
    // (secret-1). erNoAccess and erPasswordExpired stand only in rows with the right password; an
    // unknown user, a wrong password and a wrong department all give the same erInvalidLogin, so
    // the answer does not tell which part was wrong.
    const std::vector<Case> cases = {
        {"right password", "clerk", "Secret-1", 1, 1, erNone},
        {"wrong password", "CLERK", "secret-1", 1, 1, erInvalidLogin},
        {"empty password", "CLERK", "", 1, 1, erInvalidLogin},
        {"the stored hash typed as password", "CLERK", clerkHash, 1, 1, erInvalidLogin},
        {"unknown user", "NOBODY", "Secret-1", 1, 1, erInvalidLogin},
        {"empty user name", "", "Secret-1", 1, 1, erInvalidLogin},
        {"department of another hotel", "CLERK", "Secret-1", 2, 2, erInvalidLogin},
        {"department not in the hotel", "CLERK", "Secret-1", 1, 2, erInvalidLogin},
        {"no right to the till", "NOACCESS", "Secret-1", 1, 1, erNoAccess},
        {"expired password", "EXPIRED", "Secret-1", 1, 1, erPasswordExpired},
        {"master name as password", "CLERK", "masterxx", 1, 1, erMasterPasswordRequired},
        {"supervisor without a password, nothing typed", "SUPERVISOR", "", 1, 1, erPasswordNotSet},
        {"supervisor without a password, text typed", "SUPERVISOR", "x", 1, 1, erInvalidLogin},
        {"master login", "MasterXX", "m@ster-Key", 1, 1, erNone},
        {"master name with a wrong password", "MASTERXX", "wrong", 1, 1, erInvalidLogin},
        {"second department of a user", "TWOHOTELS", "Secret-1", 2, 2, erNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLoginSMX login;
        const int department = c.department == 1 ? dep1 : dep2;
        // CanLogin only asks, Login acts. Should the two ever use different checks, one of these
        // lines fails with the row's text in the trace.
        EXPECT_EQ(login.CanLogin(afExecVendrix, c.user, c.password, department, c.hotel), c.expected);
        EXPECT_EQ(login.Login(afExecVendrix, c.user, c.password, department, c.hotel), c.expected);
        EXPECT_EQ(login.SignedIn(), c.expected == erNone);
        if (c.expected == erNone) {
            EXPECT_EQ(login.PK_Department(), department);
            EXPECT_EQ(login.HotelNumber(), c.hotel);
            // Hotel 1 is its own customer 1, hotel 2 is customer 20.
            EXPECT_EQ(login.HotelCustomerNumber(), c.hotel == 1 ? 1 : 20);
            EXPECT_TRUE(login.Password().isEmpty()) << "the typed secret is not kept";
        } else {
            // A new record holds -1 as its department, so any other value means the failed attempt
            // wrote into the session before all checks were through.
            EXPECT_EQ(login.Record().DepartmentId(), -1) << "a failed attempt sets no department";
        }
    }

    // The fixture adds no Personel row for the master, and he still gets a fixed group and type.
    TLoginSMX master;
    ASSERT_EQ(master.Login(afExecVendrix, "masterxx", "m@ster-Key", dep1, 1), erNone);
    EXPECT_TRUE(master.IsMasterLogin());
    EXPECT_EQ(master.UserGroup(), ugLumivert);
    EXPECT_EQ(master.UserType(), utSystem);
}

// Another user's failed login for another hotel hits a session that is in use. User, department
// and hotel must all still be LEGACY's afterwards.
TEST_F(Login, AFailedAttemptLeavesTheLiveSessionAndALegacyHashIsReplaced)
{
    TLoginSMX login;
    TRecorder recorder;
    // The notifier is shared, so the recorder hears both session objects of this test, login and
    // again.
    GetNotificationSMX()->Add(&recorder, {ntLogin, ntLogout, ntUserChange, ntLoginFailed});

    ASSERT_EQ(login.Login(afExecVendrix, "LEGACY", "Old-Pass", dep1, 1), erNone);
    EXPECT_TRUE(StoredHash(101).startsWith("$argon2id$")) << "the legacy hash is stored again as a new one";
    // A second object logs in against the replaced hash. This shows that the new hash was made
    // from the typed password; the prefix check above would also pass for a hash of some other
    // text.
    TLoginSMX again;
    EXPECT_EQ(again.Login(afExecVendrix, "LEGACY", "Old-Pass", dep1, 1), erNone);

    EXPECT_EQ(login.Login(afExecVendrix, "TWOHOTELS", "wrong", dep2, 2), erInvalidLogin);
    EXPECT_EQ(login.UserName(), "LEGACY");
    EXPECT_EQ(login.PK_Department(), dep1);
    EXPECT_EQ(login.HotelNumber(), 1);
    // These are customer numbers: 1 is hotel 1 and 20 is hotel 2. LEGACY is linked to dep1 only,
    // so the failed attempt at hotel 2 must not have given him hotel 20.
    EXPECT_TRUE(login.CanUserLoginAtHotel(1));
    EXPECT_FALSE(login.CanUserLoginAtHotel(20));

    // The next user is judged by his own hotels.
    login.Logout();
    ASSERT_EQ(login.Login(afExecVendrix, "TWOHOTELS", "Secret-1", dep2, 2), erNone);
    EXPECT_TRUE(login.CanUserLoginAtHotel(20));
    EXPECT_TRUE(login.CanUserLoginAtHotel(1));
    login.Logout(false, false);
    ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erNone);
    EXPECT_FALSE(login.CanUserLoginAtHotel(20));

    GetNotificationSMX()->Remove(&recorder);
    // Logout is called twice but only one ntLogout is seen: Logout(false, false) does not announce
    // one. The two sign-ins by other users after that appear as ntUserChange, not as ntLogin.
    EXPECT_EQ(recorder.Seen,
              (QList<TNotificationType>{ntLogin, ntLogin, ntLoginFailed, ntLogout, ntUserChange, ntUserChange}));
}

TEST_F(Login, TrustedPathsMasterImpersonationAndTheLastLogin)
{
    TRecordingLog log;
    SetGlobalLog(&log);
    TLoginSMX login;
    login.SetTerminal("TILL-7");
    db.Exec("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('  TILL-7 ', 0)");

    // A card stands for its holder; no hash is compared or kept.
    login.SetCardResolver([](const QString& card) -> std::optional<int> {
        return card == "CARD-1" ? std::optional<int>(100) : std::nullopt;
    });
    EXPECT_EQ(login.LoginViaCard(afExecVendrix, "CARD-9"), erInvalidLogin);
    EXPECT_FALSE(login.SignedIn());
    // LoginViaCard is given neither department nor hotel. The password login and logout before it
    // leave a last login for this terminal in dep1, and the card login is expected to end up there
    // too.
    ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erNone);
    login.Logout();
    ASSERT_EQ(login.LoginViaCard(afExecVendrix, "CARD-1"), erNone);
    EXPECT_EQ(login.UserIDNumber(), 100);
    EXPECT_EQ(login.PK_Department(), dep1);
    EXPECT_TRUE(login.Record().UserPassword().isEmpty());

    EXPECT_EQ(login.ReadLastLoginInfo().UserName, "CLERK");
    EXPECT_EQ(login.ReadLastLoginInfo().PK_Department, dep1);
    EXPECT_EQ(login.ReadLastLoginInfo().HotelNumber, 1);

    // Quick user change by the typed password alone.
    EXPECT_EQ(login.GetUserNameFromPassword("Secret-1", dep2), "TWOHOTELS");
    EXPECT_EQ(login.GetUserNameFromPassword("Secret-1", dep1), "") << "several users share it";

    // Ordinary users never log in by id; others do, without a password.
    EXPECT_EQ(login.LoginByUserIdNumber(100, 1), erInvalidLogin);
    // Finds a user by type instead of by name: ROBOT is the utAutoNight user. The fixture adds
    // nobody of type utAutoDay, and a type without a user gives erUnspecifiedError, not
    // erInvalidLogin.
    EXPECT_EQ(login.SystemLogin(utAutoNight, 1), erNone);
    EXPECT_EQ(login.UserName(), "ROBOT");
    EXPECT_EQ(login.PK_Department(), dep1);
    EXPECT_EQ(login.SystemLogin(utAutoDay, 1), erUnspecifiedError);

    // The master working as a user is recorded as the master; the log names the user.
    EXPECT_EQ(login.LoginAsMaster(afExecVendrix, "CLERK", "wrong", dep1, 1), erInvalidLogin);
    ASSERT_EQ(login.LoginAsMaster(afExecVendrix, "CLERK", "m@ster-Key", dep1, 1), erNone);
    EXPECT_TRUE(login.IsMasterLogin());
    EXPECT_EQ(login.UserName(), "MASTERXX");
    EXPECT_EQ(login.UserGroup(), ugLumivert);
    // The user's name stands among the entry's parameters and not in its message text, so each
    // matching entry is written out with AppendConstArray before it is searched.
    bool named = false;
    for (size_t i = 0; i < log.Posted.size(); ++i)
        if (auto* v = dynamic_cast<const TParameterList*>(log.Posted[i].get());
            v && v->Text.contains("LoginAsMaster")) {
            QString text;
            v->AppendConstArray(text);
            named = named || text.contains("CLERK");
        }
    EXPECT_TRUE(named);
    EXPECT_EQ(login.ReadLastLoginInfo().UserName, "ROBOT") << "the master's session is not remembered";
}

// Follows a stay at another hotel from start to end: refused when nobody is signed in, refused
// without a department there, granted, returned from, and refused for a master.
TEST_F(Login, AStayAtAnotherHotelNeedsTheRightThereAndComesBackToTheLoginBefore)
{
    TLoginSMX login;
    // A second department of hotel 1, not the one automatic postings use.
    db.Exec("INSERT INTO Departments (Name, HotelNumber, MarkAsDeleted) VALUES ('Spa', 1, 0)");
    const int dep3 = Scalar("SELECT MAX(PK_Department) FROM Departments");
    db.Exec(
        QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (104, %1)").arg(dep3));
    // LoginAtHotel fills this with what is needed to come back, and ReturnFromHotel uses it up.
    // After a refused stay it remains invalid.
    TLoginSMX::TLoginReturn back;
    EXPECT_EQ(login.LoginAtHotel(20, back), erNoAccess) << "nobody signed in";

    ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erNone);
    // CLERK has no department in hotel 2. The refusal must come before the running session is
    // touched, as the next lines check.
    EXPECT_EQ(login.LoginAtHotel(20, back), erNoAccess);
    EXPECT_FALSE(back.Valid());
    EXPECT_EQ(login.HotelNumber(), 1) << "the login stays as it was";
    // Coming back with an invalid record is allowed and does nothing, so a caller need not test
    // Valid() first.
    EXPECT_EQ(login.ReturnFromHotel(back), erNone) << "nothing to come back from";
    EXPECT_EQ(login.UserName(), "CLERK");

    // The login is in dep3 and not in dep1. From dep1 a return to the hotel's auto-charge
    // department would look the same as a return to the department before, and the check further
    // down would prove nothing.
    ASSERT_EQ(login.Login(afExecVendrix, "TWOHOTELS", "Secret-1", dep3, 1), erNone);
    // No password is passed here or on the way back; the stay rests on the session that is already
    // signed in and on the user's department in the other hotel.
    ASSERT_EQ(login.LoginAtHotel(20, back), erNone);
    EXPECT_TRUE(back.Valid());
    EXPECT_EQ(login.UserName(), "TWOHOTELS");
    EXPECT_EQ(login.HotelNumber(), 2);
    EXPECT_EQ(login.PK_Department(), dep2) << "the user's own department there";
    ASSERT_EQ(login.ReturnFromHotel(back), erNone);
    EXPECT_EQ(login.UserName(), "TWOHOTELS");
    EXPECT_EQ(login.HotelNumber(), 1);
    EXPECT_EQ(login.PK_Department(), dep3) << "the department of the login before, not the hotel's first";
    EXPECT_EQ(login.Area(), afExecVendrix);
    EXPECT_TRUE(login.Record().UserPassword().isEmpty());

    // A master login could not come back without its password: it stays.
    ASSERT_EQ(login.LoginAsMaster(afExecVendrix, "CLERK", "m@ster-Key", dep1, 1), erNone);
    EXPECT_EQ(login.LoginAtHotel(20, back), erNoAccess);
    EXPECT_TRUE(login.IsMasterLogin());
    EXPECT_EQ(login.HotelNumber(), 1);
}

// Logins by user id take the department from the Autocharge flag and not from the user's links, so
// the flag is moved between the hotels from case to case.
TEST_F(Login, AUserLoggedInByTheProgramFindsItsDepartmentInTheDepartmentList)
{
    // A night user linked to no department, and the linked one: each logs in to the
    // hotel's auto-charge department, which the user need not be linked to.
    AddUser(106, "NIGHTLESS", QString(), utAutoNight, {});
    // Department does two jobs: it picks dep1 or dep2, and because dep1 lies in hotel 1 and dep2
    // in hotel 2 it is also the hotel number expected at the end. A third department would break
    // that.
    struct TCase {
        const char* What;
        int User;
        int Hotel;
        bool SecondHotelCharges; // the auto-charge department is the second hotel's
        TLoginError Expected;
        int Department; // 1: the first hotel's, 2: the second's
    };
    // Hotel -1 leaves the hotel open. In the third row dep2 is the charging department, so user
    // 106 ends up in hotel 2 although no hotel was named. User 105 is linked to dep1 only and
    // still gets dep2 in the fourth row.
    const TCase cases[] = {
        {"no links, first hotel", 106, 1, false, erNone, 1},
        {"no links, second hotel", 106, 2, true, erNone, 2},
        {"no links, any hotel", 106, -1, true, erNone, 2},
        {"linked, department it is not linked to", 105, 2, true, erNone, 2},
        {"ordinary user", 100, 1, false, erInvalidLogin, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The CASE sets the flag on one department and clears it on all others, so no row depends
        // on what the row before left.
        db.Exec(QStringLiteral("UPDATE Departments SET Autocharge = CASE WHEN PK_Department = %1 THEN 1 ELSE 0 END")
                    .arg(c.SecondHotelCharges ? dep2 : dep1));
        TLoginSMX login;
        ASSERT_EQ(login.LoginByUserIdNumber(c.User, c.Hotel), c.Expected);
        // After a refusal there is no session to read: UserIDNumber raises while nobody is signed
        // in.
        if (c.Expected != erNone)
            continue;
        EXPECT_EQ(login.UserIDNumber(), c.User);
        EXPECT_EQ(login.PK_Department(), c.Department == 1 ? dep1 : dep2);
        EXPECT_EQ(login.HotelNumber(), c.Department);
    }
    // With no charging department left and ROBOT inactive, SystemLogin must pass over 105, take
    // 106 and still find a department of hotel 1, here dep1.
    TLoginSMX login;
    db.Exec(QStringLiteral("UPDATE Departments SET Autocharge = 0"));
    db.Exec(QStringLiteral("UPDATE Personel SET ActivePerson = 0 WHERE UserIDNumber = 105"));
    EXPECT_EQ(login.SystemLogin(utAutoNight, 1), erNone) << "the night user without links";
    EXPECT_EQ(login.UserIDNumber(), 106);
    EXPECT_EQ(login.PK_Department(), dep1);
}

// Logs in with cards from the database tables instead of a resolver made by the test. A card
// counts only if it is of an enabled login type and held by a user now.
TEST_F(Login, ACardLogsInTheUserItIsAssignedToAsALoginCard)
{
    // The card register as the key-card area keeps it: a login type, a disabled
    // login type, a bonus type; cards linked to users or not.
    db.Exec("INSERT INTO CardType (Name, Type, Enabled) VALUES ('Login', 4, 1)");
    const int loginType = Scalar("SELECT MAX(PK_CardType) FROM CardType");
    db.Exec("INSERT INTO CardType (Name, Type, Enabled) VALUES ('Old login', 4, 0)");
    const int disabledType = Scalar("SELECT MAX(PK_CardType) FROM CardType");
    db.Exec("INSERT INTO CardType (Name, Type, Enabled) VALUES ('Bonus', 2, 1)");
    const int bonusType = Scalar("SELECT MAX(PK_CardType) FROM CardType");
    // Adds a card with its type and, if user is above 0, its holder. The key is read with MAX
    // straight after the card's insert, so the card row has to come first. A card taken back keeps
    // its holder row and has LogNumberDelete filled; NULL there means still held.
    const auto addCard = [&](const char* string, int type, int user, bool unlinked) {
        db.Exec(QStringLiteral("INSERT INTO Card (CardString, LogNumber) VALUES ('%1', 1)").arg(string));
        const int card = Scalar("SELECT MAX(PK_Card) FROM Card");
        db.Exec(QStringLiteral("INSERT INTO CardTypeXTab (FK_Card, FK_CardType) VALUES (%1, %2)").arg(card).arg(type));
        if (user > 0)
            db.Exec(QStringLiteral("INSERT INTO PersonnelCardXTab (FK_Card, LogNumberCreate, LogNumberDelete,"
                                   " UserIDNumber) VALUES (%1, 1, %2, %3)")
                        .arg(card)
                        .arg(unlinked ? QStringLiteral("2") : QStringLiteral("NULL"))
                        .arg(user));
    };
    db.Exec("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('TILL-9', 0)");
    addCard("1001", loginType, 100, false);
    addCard("1002", loginType, 0, false);
    addCard("1003", loginType, 100, true);
    addCard("1004", bonusType, 100, false);
    addCard("1005", disabledType, 100, false);
    addCard("1006", loginType, 100, false);
    addCard("1006", loginType, 0, false); // issued again: the newest card counts

    struct TCase {
        const char* Card;
        const char* What;
        TLoginError Expected;
    };
    // 1003 and 1006 both have a row naming user 100 and must still fail: the first because that
    // row is closed, the second because a newer card with the same string has no holder. An empty
    // string is refused like an unknown card.
    const TCase cases[] = {
        {"1001", "assigned login card", erNone},
        {"1002", "card nobody holds", erInvalidLogin},
        {"1003", "card taken back", erInvalidLogin},
        {"1004", "a bonus card of the user", erInvalidLogin},
        {"1005", "a card of a disabled login type", erInvalidLogin},
        {"1006", "a string issued again to nobody", erInvalidLogin},
        {"9999", "card not in the register", erInvalidLogin},
        {"", "empty read", erInvalidLogin},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TLoginSMX login; // the resolver installed at start
        login.SetTerminal("TILL-9");
        // CLERK signs in by password and out again in each case, so a refused card cannot be
        // blamed on his user, his department or the terminal.
        ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erNone);
        login.Logout();
        EXPECT_EQ(login.LoginViaCard(afExecVendrix, c.Card), c.Expected);
        EXPECT_EQ(login.SignedIn(), c.Expected == erNone);
        if (c.Expected == erNone) {
            EXPECT_EQ(login.UserIDNumber(), 100);
            EXPECT_EQ(login.PK_Department(), dep1);
        }
    }
}

// Reads the session values in three states: nobody signed in, an ordinary user, and the master.
// Some getters raise without a session, others fall back to a default.
TEST_F(Login, SessionValuesOfTheDepartmentTheUserAndTheProject)
{
    // The two departments get opposite NoteOnFolioOpen values, and only dep1 gets a number and the
    // guest count, so a value kept from the first login shows up after the second.
    db.Exec(QStringLiteral(
                "UPDATE Departments SET DepartmentNumber = 'B', NoteOnFolioOpen = 0, EnterGuestCountAtCheckin = 1"
                " WHERE PK_Department = %1")
                .arg(dep1));
    db.Exec(QStringLiteral("UPDATE Departments SET NoteOnFolioOpen = 1 WHERE PK_Department = %1").arg(dep2));
    db.Exec("UPDATE Personel SET EnableTimeRegistration = 1 WHERE UserIDNumber IN (100, 104)");
    // Holds dep1's name as the schema update chose it. The department that is really called Bar is
    // dep2.
    const QString bar = [&] {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Name FROM Departments WHERE PK_Department = %1").arg(dep1));
        return q.next() ? q.value(0).toString() : QString();
    }();
    TLoginSMX login;
    // Each text must match the wording in the exception, because the expected message is built
    // from it.
    const std::pair<const char*, std::function<void()>> guarded[] = {
        {"department name", [&] { login.DepartmentName(); }},
        {"password expiry date", [&] { login.Expires(); }},
        {"password expiry in days", [&] { login.ExpiresIn(); }},
    };
    for (const auto& [text, read] : guarded) {
        try {
            read();
            // ADD_FAILURE lets the loop go on to the next getter, where FAIL would leave the test.
            ADD_FAILURE() << text << " read while nobody is logged in";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Trying to read critical property %1 value while not logged in.")
                                       .arg(QString::fromLatin1(text)));
        }
    }
    // These getters do not raise without a session. Their defaults differ: the note on opening a
    // folio is on, the other two are off.
    EXPECT_FALSE(login.EnableTimeRegistration());
    EXPECT_TRUE(login.NoteOnFolioOpen()) << "no department: nothing switched off";
    EXPECT_FALSE(login.EnterGuestCountAtCheckin()) << "no department: no guest count asked";

    // The last argument is the project, 5 here. The next login passes none and must read 0, so a
    // project does not live on from the user before.
    ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1, 5), erNone);
    EXPECT_EQ(login.DepartmentName(), bar);
    EXPECT_EQ(login.DepartmentNumber(), "B");
    EXPECT_FALSE(login.NoteOnFolioOpen());
    EXPECT_TRUE(login.EnterGuestCountAtCheckin());
    EXPECT_TRUE(login.EnableTimeRegistration());
    EXPECT_EQ(login.LoggedInProjectNumberPK(), 5);
    EXPECT_EQ(login.ExpiresIn(), 999) << "no expiry recorded yet";

    ASSERT_EQ(login.Login(afExecVendrix, "TWOHOTELS", "Secret-1", dep2, 2), erNone);
    EXPECT_EQ(login.DepartmentName(), "Bar");
    EXPECT_EQ(login.DepartmentNumber(), "");
    EXPECT_TRUE(login.NoteOnFolioOpen());
    EXPECT_FALSE(login.EnterGuestCountAtCheckin()) << "a department that leaves it unset asks no guest count";
    EXPECT_EQ(login.LoggedInProjectNumberPK(), 0);

    ASSERT_EQ(login.Login(afExecVendrix, "MASTERXX", "m@ster-Key", dep1, 1), erNone);
    EXPECT_FALSE(login.EnableTimeRegistration()) << "never for the master";
    login.Logout();
    EXPECT_FALSE(login.EnableTimeRegistration());
}

// Checks which cash box a session works with: first the terminal's within the session's hotel,
// then the user's within the session's department, and -1 whenever the choice is not unique.
TEST_F(Login, TheCashBoxOfTheTerminalInTheHotelElseOfTheUserInTheDepartment)
{
    db.Exec("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('TILL-5', 0)");
    const int till = Scalar("SELECT TerminalNumber FROM Terminals WHERE Name = 'TILL-5'");
    // The row was inserted behind the back of the shared terminal list, so the list has to be read
    // again before the session can find TILL-5.
    TTerminalFX::Shared().Refresh();
    const auto addBox = [&](const char* name, int hotelCustomer, int department) {
        db.Exec(QStringLiteral("INSERT INTO CashBox (Name, FK_CustomerHotel, FK_Department) VALUES ('%1', %2, %3)")
                    .arg(QString::fromLatin1(name))
                    .arg(hotelCustomer)
                    .arg(department));
        return Scalar("SELECT MAX(PK_CashBox) FROM CashBox");
    };
    const int front = addBox("Front", 1, dep1);
    const int back = addBox("Back", 1, dep1);
    const int harbour = addBox("Harbour", 20, dep2);
    struct TCase {
        const char* What;
        bool Sweden;
        QList<int> OfTerminal;
        QList<int> OfUser;
        int Expected;
    };
    // With {harbour} at the terminal and {back} for the user, harbour belongs to customer 20 while
    // the session is in hotel 1; the terminal then counts as having none, and back is taken. With
    // {front, back} at the terminal there are two matches, and the answer is -1 without turning to
    // the user's box.
    const TCase cases[] = {
        {"no Swedish fiscal printer", false, {front}, {}, -1},
        {"the terminal's cash box", true, {front}, {back}, front},
        {"two at the terminal", true, {front, back}, {back}, -1},
        {"none at the terminal in this hotel: the user's", true, {harbour}, {back}, back},
        {"two of the user", true, {}, {front, back}, -1},
        {"the user's of another department", true, {}, {harbour}, -1},
        {"none", true, {}, {}, -1},
    };
    TLoginSMX login;
    login.SetTerminal("TILL-5");
    ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erNone);
    for (const TCase& c : cases) {
        // The session stays signed in for all cases; only the link rows and the setting change.
        // GetCashBox must therefore look them up at the call and not at login.
        db.Exec("DELETE FROM CashBoxTerminalXTab");
        db.Exec("DELETE FROM CashBoxPersonelXTab");
        for (int box : c.OfTerminal)
            db.Exec(QStringLiteral("INSERT INTO CashBoxTerminalXTab (FkCashBox, FkTerminal) VALUES (%1, %2)")
                        .arg(box)
                        .arg(till));
        for (int box : c.OfUser)
            db.Exec(
                QStringLiteral("INSERT INTO CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (%1, 100)").arg(box));
        THotelSetupTX::SetSettingBool(hsFiscalPrinterSweden, c.Sweden, 0);
        EXPECT_EQ(login.GetCashBox(), c.Expected) << c.What;
    }
    login.SetTerminal("NOWHERE");
    EXPECT_EQ(login.GetCashBox(), -1) << "a terminal that is not registered";

    // The cash box is set by hand and taken off again with -1 before the logout, so the last check
    // reads the name with neither a box nor a user.
    login.UpdateCashDeskId(harbour);
    EXPECT_EQ(login.CashBoxName(), "Harbour");
    login.UpdateCashDeskId(-1);
    login.Logout();
    EXPECT_EQ(login.CashBoxName(), "") << "no cash box: no error while logged out";
}

// Every typed password carries the mark -zq, and afterwards the mark is searched for in the log
// entries and in the tables a login may write to. This depends on SetUp having switched off waits
// and lockout.
TEST_F(Login, AHundredFailedLoginsLeaveNoTypedPasswordBehind)
{
    TRecordingLog log;
    SetGlobalLog(&log);
    TLoginSMX login;
    login.SetTerminal("TILL-8");
    db.Exec("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('TILL-8', 0)");
    // Odd numbers try CLERK and even ones NOBODY, so a known and an unknown user both fail fifty
    // times. The texts differ, typed-7-zq for instance, but all end in the mark.
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(login.Login(afExecVendrix, i % 2 ? "CLERK" : "NOBODY", QStringLiteral("typed-%1-zq").arg(i), dep1, 1),
                  erNone);
    // Without this check an empty log would let the loop below pass without looking at anything.
    EXPECT_FALSE(log.Posted.empty()) << "failed attempts are noted";
    // Entries come as parameter lists or as string lists, and each kind is turned into text its
    // own way. An entry of another kind leaves the text empty and is not examined.
    for (const auto& entry : log.Posted) {
        QString text;
        if (auto* v = dynamic_cast<const TParameterList*>(entry.get()))
            v->AppendConstArray(text), text += v->Text;
        if (auto* l = dynamic_cast<const TStringListLog*>(entry.get()))
            text = l->StringList.join('\n');
        EXPECT_FALSE(text.contains("-zq")) << text.toStdString();
    }
    for (const char* table :
         {"Personel", "Terminals", "LogOrvanta", "PersonnelLogInfo", "PersonelAccess", "HotelSetupLog"}) {
        // All rows and columns are read as text, so a new column in one of these tables is covered
        // without a change here. A new table has to be added to the list.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(table)));
        while (q.next())
            for (int c = 0; c < q.record().count(); ++c)
                EXPECT_FALSE(q.value(c).toString().contains("-zq")) << table;
    }
}

// A name that belongs to no user may be a mistyped password, so the log shows a fixed remark in
// its place. A known name is logged as it is.
TEST_F(Login, AFailedLoginUnderANameThatIsNoUsersIsLoggedMasked)
{
    TRecordingLog log;
    SetGlobalLog(&log);
    TLoginSMX login;
    login.SetTerminal("TILL-8");
    db.Exec("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('TILL-8', 0)");
    // A password typed into the name field, and a known user with a wrong password.
    EXPECT_NE(login.Login(afExecVendrix, "Pw-in-name-field", "x", dep1, 1), erNone);
    EXPECT_NE(login.Login(afExecVendrix, "CLERK", "wrong", dep1, 1), erNone);
    // Collects parameters and texts of both attempts in one string, so the checks below apply to
    // both together.
    QString all;
    for (const auto& entry : log.Posted)
        if (auto* v = dynamic_cast<const TParameterList*>(entry.get()))
            v->AppendConstArray(all), all += v->Text + QLatin1Char('\n');
    // Case is ignored because login names may be turned to upper case on the way to the log.
    EXPECT_FALSE(all.contains("Pw-in-name-field", Qt::CaseInsensitive)) << all.toStdString();
    EXPECT_TRUE(all.contains("no such user")) << all.toStdString();
    EXPECT_TRUE(all.contains("CLERK")) << all.toStdString();
    EXPECT_TRUE(all.contains("TILL-8")) << "where it was tried: " << all.toStdString();
}

// Walks through a user's life: getters without a session, sign-in on demand, copied rights, a new
// user without a password, and two password changes.
TEST_F(Login, GuardedGettersRaiseUntilSomebodyLogsIn)
{
    TLoginSMX login;
    try {
        login.HotelNumber();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Trying to read critical property hotel number value while not logged in.");
    }
    EXPECT_THROW(login.UserIDNumber(), Exception);
    EXPECT_EQ(login.UserName(), "");
    login.Logout(false, false); // a logout while logged out: the hotel reads as 0
    EXPECT_EQ(login.HotelNumber(), 0);
    int asked = 0;
    // A guarded getter calls this when nobody is signed in, and reads its value again afterwards.
    // UserIDNumber below therefore returns 100 instead of raising, and asked stays at 1 because
    // the getters after it find a session.
    login.OnSignInDialog = [&] {
        ++asked;
        login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1);
    };
    EXPECT_EQ(login.UserIDNumber(), 100);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(login.FullName(), "First CLERK");
    // No rights row exists for user 100 yet, and a missing row means full access.
    EXPECT_EQ(login.HasAccess(afExecVendrix, 5), alReadWrite);

    // Copying a hotel's default rights: without a hotel user the rights stay.
    db.Exec("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access) VALUES (100, 2, 5, 2)");
    {
        TXStateGuard work(QStringLiteral("test"));
        EXPECT_FALSE(TPersonelAccessFX::CopyDefault(work.State(), 100, 1));
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonelAccess WHERE UserIdNumber = 100"), 1);
    // A user of type utHotel holds the default rights of his hotel. Before he exists CopyDefault
    // returns false and leaves user 100's own row in place.
    AddUser(200, "HOTEL1", QString(), utHotel, {dep1});
    db.Exec("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access) VALUES (200, 2, 7, 0)");
    {
        TXStateGuard work(QStringLiteral("test"));
        EXPECT_TRUE(TPersonelAccessFX::CopyDefault(work.State(), 100, 1));
        work.Commit();
    }
    // The rights were changed in the table while the shared copy may still hold the old ones.
    // After the reload function 5 is alReadWrite again, because the copy replaced the old row, and
    // function 7 is alReadOnly from the hotel user's row with Access 0.
    TPersonelAccessFX::Shared().Invalidate();
    EXPECT_EQ(login.HasAccess(afExecVendrix, 5), alReadWrite);
    EXPECT_EQ(login.HasAccess(afExecVendrix, 7), alReadOnly);

    // A new user has no password and cannot log in until one is set.
    {
        TXStateGuard work(QStringLiteral("test"));
        // A user id of 0 is refused. Id 42 gives a user with the code newuser42 and a password
        // period of 30 days, which ExpiresIn shows further down.
        EXPECT_FALSE(TPersonnelFX::CreateNew(work.State(), 0, 0, 30, QDate(2024, 1, 5)));
        EXPECT_TRUE(TPersonnelFX::CreateNew(work.State(), 42, 0, 30, QDate(2024, 1, 5)));
        work.Commit();
    }
    // CreateNew links no department, and a login in dep1 needs that link.
    db.Exec(
        QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (42, %1)").arg(dep1));
    EXPECT_EQ(TPersonnelFX::UserIdByCode("newuser42"), 42);
    // The two lookups say "not found" differently: 0 by code, -1 by type. A caller must test for
    // the right one.
    EXPECT_EQ(TPersonnelFX::UserIdByCode("nobody"), 0);
    EXPECT_EQ(TPersonnelFX::UserIdNumberByType(utCallbackService), -1);
    TLoginSMX fresh;
    // An empty password gives erPasswordNotSet only because this user has none stored; for CLERK
    // the same input is erInvalidLogin.
    EXPECT_EQ(fresh.Login(afExecVendrix, "NewUser42", "", dep1, 1), erPasswordNotSet);
    {
        TXStateGuard work(QStringLiteral("test"));
        EXPECT_FALSE(TLoginSMX::ChangePassword(work.State(), 42, "")) << "an empty password is refused";
        EXPECT_TRUE(TLoginSMX::ChangePassword(work.State(), 42, "First-Pass"));
        EXPECT_FALSE(TLoginSMX::ChangePassword(work.State(), 4242, "First-Pass"));
        work.Commit();
    }
    EXPECT_EQ(fresh.Login(afExecVendrix, "NewUser42", "First-Pass", dep1, 1), erNone);
    EXPECT_EQ(fresh.UserGroup(), ugUser);
    {
        TXStateGuard work(QStringLiteral("test"));
        // The variant without a user id changes the signed-in user's password. The running session
        // takes over the new period at once, so ExpiresIn reads 30 without another login.
        EXPECT_TRUE(fresh.ChangePassword(work.State(), "Second-Pass"));
        work.Commit();
    }
    EXPECT_EQ(fresh.Record().ExpiresIn(), 30);
    // A session of its own checks the stored result: the old password must fail and the new one
    // work.
    TLoginSMX next;
    EXPECT_EQ(next.Login(afExecVendrix, "NewUser42", "First-Pass", dep1, 1), erInvalidLogin);
    EXPECT_EQ(next.Login(afExecVendrix, "NewUser42", "Second-Pass", dep1, 1), erNone);
}

} // namespace

namespace {

// Each connection opened while an ordinary user is signed in gets a row in PersonnelLogInfo. The
// rows follow a change of user and go when the session's log is deleted.
TEST_F(Login, ConnectionsOfAnOrdinaryUserAreLoggedMovedAtAChangeAndRemoved)
{
    TLoginSMX login;
    {
        TXStateGuard before(QStringLiteral("Login.BeforeLogin"), true);
        before.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelLogInfo"), 0) << "nobody logged in";
    ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erNone);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelLogInfo"), 0) << "the log's own connections are not logged";
    {
        TXStateGuard work(QStringLiteral("Login.NewConnection"), true);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelLogInfo WHERE FK_UserIdNumber = 100 AND ProgramPart = 2"), 1);
    // A worker's first connection (a folio's lock probe) is logged on that
    // connection: the log opens none of its own.
    int opened = -1;
    std::unique_ptr<QThread> worker(QThread::create([&opened] {
        const int before = GetStateCollection()->Count();
        TXStateGuard work(QStringLiteral("Login.WorkerConnection"));
        work.Commit();
        opened = GetStateCollection()->Count() - before;
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelLogInfo WHERE FK_UserIdNumber = 100"), 2);

    // Both rows, one from this thread and one from the worker, change from user 100 to 104. None
    // is added and none stays with the old user.
    ASSERT_EQ(login.Login(afExecVendrix, "TWOHOTELS", "Secret-1", dep2, 2), erNone);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelLogInfo WHERE FK_UserIdNumber = 104"), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelLogInfo WHERE FK_UserIdNumber = 100"), 0);

    EXPECT_TRUE(login.DeletePersonnelLogInfo());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelLogInfo"), 0);
}

TEST_F(Login, CommandLineOptions)
{
    struct Case {
        QStringList args;
        QString user;
        int department;
        int hotel;
        bool noPicture;
        int project;
    };
    // An option is recognised by its beginning and its value starts after six characters for
    // /User: in "/Username:x" the rest is "ame:x", stored in upper case as AME:X. An unreadable
    // hotel ends as -1 while /Hotel:0 gives a real 0; for department and project, unreadable or
    // missing and 0 look the same.
    const std::vector<Case> cases = {
        {{"/User:clerk1", "/Department:3", "/Hotel:1"}, "CLERK1", 3, 1, false, 0},
        {{"-User:x", "/Hotel:2"}, "X", 0, 2, false, 0},
        {{"/Username:x"}, "AME:X", 0, -1, false, 0},
        {{"/Department:abc", "/Hotel:0", "/Nopic", "/Project:4"}, "", 0, 0, true, 4},
        {{"/Hotel:x", "/Department:0", "/Project:0"}, "", 0, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        TLoginInfo info;
        info.HotelNumber = -1;
        EXPECT_TRUE(TLoginSMX::ExtractCommandLineParams(info, c.args));
        EXPECT_EQ(info.UserLogin, c.user);
        EXPECT_EQ(info.DepartmentId, c.department);
        EXPECT_EQ(info.HotelNumber, c.hotel);
        EXPECT_EQ(info.NoPicture, c.noPicture);
        EXPECT_EQ(info.ProjectID, c.project);
    }
    // A bare word is the old format, which LoginViaParams answers with erUnspecifiedError. An
    // empty list counts as the new format.
    EXPECT_FALSE(TLoginSMX::NewLoginParameterFormat({"clerk"}));
    EXPECT_TRUE(TLoginSMX::NewLoginParameterFormat({}));

    TLoginSMX login;
    EXPECT_EQ(login.LoginViaParams(afExecVendrix, {"clerk"}), erUnspecifiedError);
    // "/Password:-" makes the login ask this function instead of taking a password from the
    // command line. It is static, so it is taken out again right after use. The terminal name
    // comes back in upper case.
    TLoginSMX::SetPasswordInput([] { return QStringLiteral("Secret-1"); });
    EXPECT_EQ(
        login.LoginViaParams(afExecVendrix, {"/User:clerk", "/Password:-", QStringLiteral("/Department:%1").arg(dep1),
                                             "/Hotel:1", "/Terminal:till-3"}),
        erNone);
    TLoginSMX::SetPasswordInput({});
    EXPECT_EQ(login.UserIDNumber(), 100);
    EXPECT_EQ(login.Terminal(), "TILL-3");

    // Automatic sign-off only in the listed departments, matched as whole keys.
    auto store = [&](TSetting setting, const QString& value) {
        db.Exec(QStringLiteral("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('%1', '%2')")
                    .arg(TSettingsTable::Record(setting).SearchKey, value));
    };
    store(hsAutomaticLogout, "5");
    // With dep1 = 1 the list reads "3,11". The text contains a 1 but not the key 1, so the timeout
    // must be 0. The update below makes it "3,1", and the 5 minutes' setting value applies.
    store(hsAutomaticLogoutDepartmentStr, QStringLiteral("3,%1").arg(dep1 * 10 + dep1));
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(login.SignOffTimeOut(), 0);
    db.Exec(QStringLiteral("UPDATE HotelSetup SET KeyValue = '3,%1' WHERE SearchKey = '%2'")
                .arg(dep1)
                .arg(TSettingsTable::Record(hsAutomaticLogoutDepartmentStr).SearchKey));
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(login.SignOffTimeOut(), 5);

    QString user;
    int department = 0;
    int hotel = 0;
    login.Logout();
    login.GetLastLoginInfo(user, department, hotel);
    EXPECT_EQ(user, "CLERK");
    EXPECT_EQ(department, dep1);
    EXPECT_EQ(hotel, 1);
    EXPECT_EQ(THotelSMX::HotelName(2), "Harbour");
    EXPECT_EQ(THotelSMX::HotelName(9), "");
    EXPECT_EQ(THotelSMX::HotelName(9, true), "Hotel") << "one property: the hotel name setting";
    THotelSetupTX::SetSettingInt(hsCentralBookingType, 7, 0); // several properties in one database
    EXPECT_EQ(THotelSMX::HotelName(9, true), "Hotel / Harbour");
    // Set back to 0 so that the rest of the test runs as a single property again.
    THotelSetupTX::SetSettingInt(hsCentralBookingType, 0, 0);
    EXPECT_EQ(THotelSMX::CustomerNumberFromHotelNumber(2), 20);
    EXPECT_EQ(THotelSMX::HotelNumberByCustomerNumber(20), 2);

    // Department flags; a tablet takes the tablet variant.
    ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erNone);
    db.Exec(QStringLiteral("UPDATE Departments SET UseQuickLogin = 1, QuickUserChangeTablet = 1, OneClickPayment = 1"
                           " WHERE PK_Department = %1")
                .arg(dep1));
    // The login added the terminal's row; it is no tablet.
    db.Exec("UPDATE Terminals SET IsTablet = 0 WHERE Name = 'TILL-3'");
    TTerminalFX::Shared().Refresh();
    ASSERT_TRUE(TTerminalFX::Shared().FindName("TILL-3"));
    // UseQuickLogin and QuickUserChangeTablet are the two flags set, so an ordinary till has quick
    // login but no quick change. Once the terminal is a tablet both answers turn round.
    EXPECT_TRUE(login.QuickLogin());
    EXPECT_FALSE(login.QuickUserChange());
    // With OneClickPayment set on the department the answer is the opposite of the value passed
    // in.
    EXPECT_TRUE(login.GetOneClickPaymentOverride(false));
    EXPECT_FALSE(login.GetOneClickPaymentOverride(true));
    db.Exec("UPDATE Terminals SET IsTablet = 1");
    TTerminalFX::Shared().Refresh();
    EXPECT_FALSE(login.QuickLogin());
    EXPECT_TRUE(login.QuickUserChange());

    // Once the department list is read, the switches cost no statement.
    const quint64 statements = TBaseQuery::StatementsRun();
    EXPECT_FALSE(login.QuickLogin());
    EXPECT_TRUE(login.QuickUserChange());
    EXPECT_FALSE(login.LoginByPin());
    EXPECT_FALSE(login.ForceUponOperator());
    EXPECT_FALSE(login.UseOneClickPosting());
    EXPECT_EQ(TBaseQuery::StatementsRun(), statements);

    // Direct login of a till without a user: only department and hotel.
    TLoginSMX direct;
    // Without a direct-login department the call still gives erNone but sets nothing. With dep2
    // configured it fills in department, hotel 2 and customer 20, and still nobody is signed in:
    // erNone alone does not prove that there is a user.
    EXPECT_EQ(direct.Login(afExecVendrix, "", "", 0, 0), erNone);
    EXPECT_EQ(direct.Record().DepartmentId(), -1);
    db.Exec(QStringLiteral("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('%1', '%2')")
                .arg(TSettingsTable::Record(hsDirectLoginDepartment).SearchKey)
                .arg(dep2));
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(direct.Login(afExecVendrix, "", "", 0, 0), erNone);
    EXPECT_FALSE(direct.SignedIn());
    EXPECT_EQ(direct.Record().DepartmentId(), dep2);
    EXPECT_EQ(direct.Record().HotelNumber(), 2);
    EXPECT_EQ(direct.Record().HotelId(), 20);

    // A database error is a result, not an exception.
    TPersonelAccessFX::Shared().Invalidate();
    db.Exec("DROP TABLE PersonelAccess");
    EXPECT_EQ(direct.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erUnspecifiedError);
    EXPECT_FALSE(direct.SignedIn());
}

} // namespace

TEST_F(Login, APasswordOlderThanItsPeriodOrOfUnknownAgeHasExpired)
{
    // Ages are counted from the business date in the settings and not from the computer's clock.
    const QDate today = THotelSetupTX::SystemDateGet();
    struct Case {
        const char* what;
        int period;
        std::optional<QDate> dateOfPassword;
        TLoginError expected;
    };
    // Ten days allow a password set today and refuse one set eleven days ago. With a period a
    // missing date counts as expired; with period 0 the date is not looked at.
    const std::vector<Case> cases = {
        {"set today, ten days", 10, today, erNone},
        {"set eleven days ago, ten days", 10, today.addDays(-11), erPasswordExpired},
        {"no date, ten days", 10, std::nullopt, erPasswordExpired},
        {"no date, no period", 0, std::nullopt, erNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.Exec(
            QStringLiteral("UPDATE Personel SET PasswordExpireAfter = %1, DateOfPassword = %2 WHERE UserIDNumber = 100")
                .arg(c.period)
                .arg(c.dateOfPassword ? QStringLiteral("'%1 00:00:00'").arg(c.dateOfPassword->toString(Qt::ISODate))
                                      : QStringLiteral("NULL")));
        TLoginSMX login;
        EXPECT_EQ(login.CanLogin(afExecVendrix, "CLERK", "Secret-1", dep1, 1), c.expected);
    }

    // A new password starts a new period from the business date.
    {
        TXStateGuard work(QStringLiteral("Login.NewPassword"));
        ASSERT_TRUE(TLoginSMX::ChangePassword(work.State(), 100, "Fresh-Pass-2"));
        work.Commit();
    }
    // The last case left the date NULL, so a date found here was written by ChangePassword.
    QSqlQuery stored = db.Exec("SELECT DateOfPassword FROM Personel WHERE UserIDNumber = 100");
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toDateTime().date(), today);
    TLoginSMX login;
    EXPECT_EQ(login.CanLogin(afExecVendrix, "CLERK", "Fresh-Pass-2", dep1, 1), erNone);
}

TEST_F(Login, PinsAreFoundAmongTheDepartmentsUsersAndOlderPinsAreStoredKeyedAtLogin)
{
    const auto setPin = [&](int id, const QString& value) {
        db.Exec(QStringLiteral("UPDATE Personel SET PinCodeHash = '%1' WHERE UserIDNumber = %2").arg(value).arg(id));
    };
    // The hash is made from the user id and the PIN together, so the two users who share 9999 each
    // need one made with their own id. The same id and PIN give the same text, which the
    // comparison at the end of this test relies on.
    setPin(100, TString::MakePinHash(100, QStringLiteral("4711")));
    setPin(104, TString::MakePasswordHash(QStringLiteral("5522"))); // an older row
    setPin(102, TString::MakePinHash(102, QStringLiteral("9999")));
    setPin(103, TString::MakePinHash(103, QStringLiteral("9999")));
    TLoginSMX login;
    EXPECT_EQ(login.GetUserNameFromPin(QStringLiteral("4711"), dep1), QStringLiteral("CLERK"));
    EXPECT_EQ(login.GetUserNameFromPin(QStringLiteral("4711"), dep2), QString()) << "not a user of that department";
    EXPECT_EQ(login.GetUserNameFromPin(QStringLiteral("9999"), dep1), QString()) << "two users share the PIN";
    EXPECT_EQ(login.GetUserNameFromPin(QStringLiteral("Secret-1"), dep1), QString()) << "a password is no PIN";
    EXPECT_EQ(login.GetUserNameFromPin(QStringLiteral("5522"), dep1), QStringLiteral("TWOHOTELS"));

    // The PIN is typed where a password goes. Finding the user by PIN comes first while his row is
    // still the older kind; this login then replaces it with the keyed hash.
    ASSERT_EQ(login.Login(afExecVendrix, "TWOHOTELS", "5522", dep1, 1), erNone);
    QSqlQuery q = db.Exec(QStringLiteral("SELECT PinCodeHash FROM Personel WHERE UserIDNumber = 104"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), TString::MakePinHash(104, QStringLiteral("5522")));
    login.Logout(false, false);
    EXPECT_EQ(login.Login(afExecVendrix, "CLERK", "4711", dep1, 1), erNone) << "a PIN logs in as a password does";
}

TEST_F(Login, QuickSwitchOnlyOnItsDepartmentsAndTheUserBeforeOnlyAfterACancelledChange)
{
    // Only dep1 gets the two flags, so the same call can be shown refused in dep2 and granted in
    // dep1.
    db.Exec(QStringLiteral("UPDATE Departments SET UseQuickLogin = 1, QuickUserChange = 1 WHERE PK_Department = %1")
                .arg(dep1));
    TLoginSMX login;
    EXPECT_EQ(login.LoginQuickSwitch(afExecVendrix, "TWOHOTELS", dep2, 2), erInvalidLogin) << "no quick switch here";
    EXPECT_EQ(login.LoginQuickSwitch(afExecVendrix, "NOBODY", dep1, 1), erInvalidLogin);
    EXPECT_EQ(login.LoginQuickSwitch(afExecVendrix, "MASTERXX", dep1, 1), erInvalidLogin);
    // No password is passed. An unknown name and the master are refused even in a department that
    // allows the switch.
    ASSERT_EQ(login.LoginQuickSwitch(afExecVendrix, "CLERK", dep1, 1), erNone);
    EXPECT_EQ(login.UserName(), "CLERK");

    // Nobody comes back after a plain logout, the user before after a change of user.
    login.Logout(false, false);
    EXPECT_EQ(login.RestorePreviousLogin(afExecVendrix), erInvalidLogin);
    ASSERT_EQ(login.Login(afExecVendrix, "CLERK", "Secret-1", dep1, 1), erNone);
    EXPECT_EQ(login.RestorePreviousLogin(afExecVendrix), erInvalidLogin) << "somebody works";
    // The first argument marks the logout as the start of a change of user, and only then is the
    // user kept for coming back. The restore uses him up, and while somebody is signed in it is
    // refused.
    login.Logout(true, false);
    ASSERT_EQ(login.RestorePreviousLogin(afExecVendrix), erNone);
    EXPECT_EQ(login.UserName(), "CLERK");
    EXPECT_EQ(login.PK_Department(), dep1);
    EXPECT_EQ(login.RestorePreviousLogin(afExecVendrix), erInvalidLogin) << "only once";
}

namespace {

// The module that started this process: it listens on its own thread and keeps
// one hand-over for this process.
class TStarterThread : public QThread {
public:
    TStarterThread(QString ATerminal, TModuleHandOver AHandOver)
        : FTerminal(std::move(ATerminal)), FHandOver(std::move(AHandOver))
    {
    }
    // Written by the starter thread and polled by the test, hence atomic.
    std::atomic<bool> Ready{false};

protected:
    void run() override
    {
        // Made inside run() so that the server belongs to this thread and is served by exec()
        // below. The hand-over is keyed to this very process, because the test plays both the
        // starter and the started module.
        TModuleServer server(FTerminal, ppReception, {TCommunicationRecord::Size});
        if (server.Listen())
            server.AddHandOver(QCoreApplication::applicationPid(), FHandOver);
        // Set after the hand-over is in place, so the test cannot ask too early. It is also set
        // when listening failed; the wait then ends and the login checks report the problem.
        Ready = true;
        exec();
    }

private:
    QString FTerminal;
    TModuleHandOver FHandOver;
};

} // namespace

TEST_F(Login, AStartedModuleLogsInOnceWithItsStartersHandOverAndNeverWithoutOne)
{
    TPrivateFolders folders;
    // The arguments name only the terminal and the starter. User, department and hotel have to
    // come from the hand-over.
    const QStringList arguments{"/Terminal:HAND-1", "/HandOverFrom:" + ModuleName(ppReception)};
    const struct {
        const char* what;
        QString user;
    } cases[] = {{"the starter's user", "CLERK"}, {"the master's name is never handed over", "MASTERXX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TModuleHandOver handOver;
        handOver.Token = QStringLiteral("0123456789abcdef");
        handOver.Values = {"User=" + c.user, QStringLiteral("Department=%1").arg(dep1), "Hotel=1", "Terminal=HAND-1"};
        TStarterThread starter(QStringLiteral("HAND-1"), handOver);
        starter.start();
        // Waits until the starter has stored its hand-over; a login before that would find nothing
        // and fail.
        while (!starter.Ready)
            QThread::msleep(1);
        TLoginSMX login;
        const bool master = c.user == QLatin1String("MASTERXX");
        EXPECT_EQ(login.LoginViaParams(afExecVendrix, arguments), master ? erInvalidLogin : erNone);
        EXPECT_EQ(login.SignedIn(), !master);
        if (!master) {
            EXPECT_EQ(login.UserIDNumber(), 100);
            EXPECT_EQ(login.PK_Department(), dep1);
            EXPECT_EQ(login.Password(), QString()) << "no password travels with a hand-over";
        }
        // The hand-over is given once: a second request finds none.
        TLoginSMX again;
        EXPECT_EQ(again.LoginViaParams(afExecVendrix, arguments), erInvalidLogin);
        EXPECT_FALSE(again.SignedIn());
        // The event loop must be ended and the thread joined before starter goes out of scope,
        // since a QThread may not be destroyed while it runs.
        starter.quit();
        starter.wait();
    }
    // No starter listening: no login, and the command line's password is not tried.
    TLoginSMX alone;
    // Name and password are right and would do for a login by parameters, yet the result is
    // erInvalidLogin: an argument naming a starter rules out the ordinary way.
    EXPECT_EQ(alone.LoginViaParams(afExecVendrix, arguments + QStringList{"/User:CLERK", "/Password:Secret-1"}),
              erInvalidLogin);
}

TEST_F(Login, TheMasterLoginComesFromTheInstallationsKeyFileReadableByItsOwnerOnly)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("cipher.ini");
    // Writes the file anew and sets its permissions after closing it, so each step below has
    // exactly the text and rights it names. A failed ASSERT leaves only this lambda, not the test.
    auto write = [&](const QString& AText, QFile::Permissions APermissions) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(AText.toUtf8());
        out.close();
        out.setPermissions(APermissions);
    };
    const QString hash = TString::MakePasswordHash(QStringLiteral("B0ss-Key"));
    // The file holds another line besides the two for the master. Reading it replaces the MASTERXX
    // login from SetUp, and the name is kept in upper case.
    write("CurrentKey=abc\nMasterLogin=Boss\nMasterPasswordHash=" + hash + "\n", QFile::ReadOwner | QFile::WriteOwner);
    TMasterLogin::ConfigureFromKeyFile(file);
    EXPECT_EQ(TMasterLogin::Name(), QStringLiteral("BOSS"));
    EXPECT_TRUE(TMasterLogin::PasswordMatches(QStringLiteral("B0ss-Key")));
    TLoginSMX login;
    EXPECT_EQ(login.Login(afExecVendrix, "boss", "B0ss-Key", dep1, 1), erNone);
    EXPECT_TRUE(login.IsMasterLogin());

    // Without both lines there is no master login.
    write("MasterLogin=Boss\n", QFile::ReadOwner | QFile::WriteOwner);
    // The Boss login from the first file was still in force here. An incomplete file must clear
    // it, not leave it standing.
    TMasterLogin::ConfigureFromKeyFile(file);
    EXPECT_TRUE(TMasterLogin::Name().isEmpty());
    // A file others may read is refused.
    write("MasterLogin=Boss\nMasterPasswordHash=" + hash + "\n",
          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_THROW(TMasterLogin::ConfigureFromKeyFile(file), std::exception);
    // No file: no master login.
    TMasterLogin::ConfigureFromKeyFile(folder.filePath("none.ini"));
    EXPECT_TRUE(TMasterLogin::Name().isEmpty());
}

TEST_F(Login, AUserWithNeitherPasswordNorPinHasNoneSetAndAskingChangesNothing)
{
    EXPECT_FALSE(TLoginSMX::PasswordNotSet(100)) << "a password";
    EXPECT_TRUE(TLoginSMX::PasswordNotSet(105)) << "neither password nor PIN";
    // 'x' is no usable hash. The question is only whether something is stored, not whether a PIN
    // could match it.
    db.Exec("UPDATE Personel SET PinCodeHash = 'x' WHERE UserIDNumber = 105");
    EXPECT_FALSE(TLoginSMX::PasswordNotSet(105)) << "a PIN only";
    // An unknown user also gives false, so false does not mean that the user exists or can log in.
    EXPECT_FALSE(TLoginSMX::PasswordNotSet(999)) << "no such user";
    // The questions above are static, and the process-wide session must still have nobody signed
    // in after them.
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
}

} // namespace vendrix
