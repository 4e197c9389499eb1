// Logins that cannot be taken over: the same answer to a wrong password whatever
// the account's state, a password change only with the current password, waits
// and a lockout after failed attempts (seen by every workstation), the quick user
// change by password under the same waits, no password on the command line, a
// terminal that registers at login, the keys of each installation and NUL.

#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "data/sets/BaseQuery.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/LoginThrottle.h"
#include "session/PersonelAccessFX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <vector>

namespace vendrix {

namespace {

// Each test gets six known accounts in a fresh pool database: five added here plus the SUPERVISOR
// row that the schema brings. The sleeper, the password input and the setting cache are static, so
// they outlive a test; SetUp puts them into a known state and TearDown takes the test's own values
// out again.
class LoginSecurity : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        THotelSetupTX::SystemDateReload();
        TPersonelAccessFX::Shared().Invalidate();
        // Waits are noted in milliseconds instead of slept, so a test can compare the exact
        // sequence and still runs at once. The lambda holds this fixture's pointer, which is why
        // TearDown must replace it before the fixture goes.
        TLoginThrottle::SetSleeper([this](int AMs) { waits.push_back(AMs); });
        // Must be read before the first AddUser, which links every account to this department; the
        // logins below name the same one.
        dep = Scalar("SELECT MIN(PK_Department) FROM Departments");
        const QString hash = TString::MakePasswordHash(QStringLiteral("Secret-1"));
        AddUser(100, "CURRENT", hash, 4);
        AddUser(101, "EXPIRED", hash, 4);
        AddUser(102, "UNKNOWNAGE", hash, 4);
        AddUser(103, "NOPASSWORD", QString(), 4);
        AddUser(104, "BOSS", hash, 2);
        // With 10 days allowed, a password dated today is valid and one dated 30 days back has
        // expired. Accounts 102 and 103 get no SetDate, so the age of their passwords stays
        // unknown.
        THotelSetupTX::SetSettingInt(hsDefaultPasswordExpireAfter, 10, 0);
        const QDate today = THotelSetupTX::SystemDateGet();
        SetDate(100, today);
        SetDate(101, today.addDays(-30));
        SetDate(104, today);
        // The first supervisor, whose password date is not known.
        db.Exec(QStringLiteral("UPDATE Personel SET PasswordHash = '%1' WHERE UserIDCode = 'SUPERVISOR'").arg(hash));
    }
    void TearDown() override
    {
        TLoginThrottle::SetSleeper({});
        TLoginSMX::SetPasswordInput({});
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Writes the row directly, past the login code, and leaves out both DateOfPassword and
    // PasswordTag. An account made here therefore has a password of unknown age and no tag until a
    // test or the program adds them. Group 4 stands for ordinary users, group 2 for those who may
    // unlock a login.
    void AddUser(int AId, const char* ACode, const QString& AHash, int AGroup)
    {
        TSqlParams params;
        params.Set(QStringLiteral("h"), AHash.isEmpty() ? QStringLiteral("") : AHash);
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', 'First',"
                               " '%2', :h, %3, 1, 1, 0)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode))
                    .arg(AGroup),
                params);
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                    .arg(AId)
                    .arg(dep));
    }
    void SetDate(int AId, const QDate& ADate)
    {
        TSqlParams params;
        params.Set(QStringLiteral("d"), QDateTime(ADate, QTime(0, 0)));
        db.Exec(QStringLiteral("UPDATE Personel SET DateOfPassword = :d WHERE UserIDNumber = %1").arg(AId), params);
    }
    // Adds up the rows of one name, so failures from several terminals count together. SUM over no
    // rows is NULL, which COALESCE turns into 0 for a name without failures.
    int Failures(const char* AName) { return Scalar(QStringLiteral("SELECT COALESCE(SUM(FailedCount), 0) FROM LoginFailures WHERE UserName = '%1'").arg(QString::fromLatin1(AName))); }

    int dep = 0;
    std::vector<int> waits;
};

TEST_F(LoginSecurity, AWrongPasswordGetsOneAnswerWhateverTheAccountsStateAndOnlyTheRightOneLearnsOfExpiry)
{
    // Three wrong passwords come before the right one for each name. With a lockout setting of 0
    // they must not lock it, or the last check would see the lock instead of the account's state.
    THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 0, 0);
    struct Case {
        const char* user;
        TLoginError right; // the answer to the right password (nothing for the account without one)
    };
    const std::vector<Case> cases = {
        {"CURRENT", erNone},
        {"EXPIRED", erPasswordExpired},
        {"UNKNOWNAGE", erPasswordExpired},
        {"SUPERVISOR", erPasswordExpired},
        {"NOPASSWORD", erPasswordNotSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        TLoginSMX login;
        for (const char* wrong : {"wrong-1", "Secret-2", "x"})
            EXPECT_EQ(login.CanLogin(afExecVendrix, c.user, wrong, dep, 1), erInvalidLogin) << wrong;
        // The account without a password has no right one to type, so a null string takes its
        // place, and only that may reveal erPasswordNotSet.
        const QString right = c.right == erPasswordNotSet ? QString() : QStringLiteral("Secret-1");
        EXPECT_EQ(login.CanLogin(afExecVendrix, c.user, right, dep, 1), c.right);
    }
}

TEST_F(LoginSecurity, AnExpiredPasswordIsChangedOnlyWithTheCurrentOneSoTheTakeoverFails)
{
    THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 0, 0);
    // Id 1 is the SUPERVISOR row of the schema. Both accounts start out expired, one by its old
    // date and one by its missing date.
    for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{{101, "EXPIRED"}, {1, "SUPERVISOR"}}) {
        SCOPED_TRACE(name);
        TLoginSMX login;
        // The attacker's script: a wrong password, then the change form with it.
        EXPECT_EQ(login.ChangeOwnPassword(id, "guessed", "Taken-Over-1"), TLoginSMX::pcWrongPassword);
        EXPECT_EQ(login.ChangeOwnPassword(id, "", "Taken-Over-1"), TLoginSMX::pcWrongPassword);
        EXPECT_EQ(login.Login(afExecVendrix, name, "Taken-Over-1", dep, 1), erInvalidLogin);
        // The owner changes it with the current one and logs in with the new one.
        EXPECT_EQ(login.ChangeOwnPassword(id, "Secret-1", "Renewed-1"), TLoginSMX::pcChanged);
        // erNone instead of erPasswordExpired shows that the change also renewed the password's
        // date, not only its hash.
        EXPECT_EQ(login.Login(afExecVendrix, name, "Renewed-1", dep, 1), erNone);
        EXPECT_EQ(login.Login(afExecVendrix, name, "Secret-1", dep, 1), erInvalidLogin);
    }
    // The account without a password sets its first one with nothing as current.
    TLoginSMX login;
    EXPECT_EQ(login.ChangeOwnPassword(103, "anything", "First-1"), TLoginSMX::pcWrongPassword);
    EXPECT_EQ(login.ChangeOwnPassword(103, "", "First-1"), TLoginSMX::pcChanged);
    EXPECT_EQ(login.Login(afExecVendrix, "NOPASSWORD", "First-1", dep, 1), erNone);
}

TEST_F(LoginSecurity, FailuresWaitLongerFromTheFifthAndLockTheNameAtEveryTerminalUntilUnlocked)
{
    // The limit of 8 is one more than the seven failures of the first terminal, so the failure
    // that locks the name comes from the second terminal.
    THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 8, 0);
    TRecordingLog log;
    // The global log points to a local object from here until it is reset below. Keep ASSERT
    // macros out of that stretch: they return at once and would leave the pointer behind.
    SetGlobalLog(&log);
    TLoginSMX till1;
    till1.SetTerminal("TILL-1");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(till1.Login(afExecVendrix, "CURRENT", QStringLiteral("typed-%1-zq").arg(i), dep, 1), erInvalidLogin);
    // The first four failures cost nothing. From then on the wait precedes the attempt and
    // doubles: 1000 ms with four failures behind it, 2000 with five, 4000 with six.
    EXPECT_EQ(waits, (std::vector<int>{1000, 2000, 4000})) << "the fifth, sixth and seventh attempt wait";
    EXPECT_EQ(TLoginThrottle::DelayMs(100), 30000) << "at most half a minute";

    // Another terminal waits nothing yet; its failure is the eighth: locked.
    TLoginSMX till2;
    till2.SetTerminal("TILL-2");
    // Waits are counted for the terminal and the lock for the name. TILL-2 has no failure of its
    // own and so does not wait, yet its single failure brings the name from 7 to 8.
    waits.clear();
    EXPECT_EQ(till2.Login(afExecVendrix, "CURRENT", "wrong", dep, 1), erInvalidLogin);
    EXPECT_TRUE(waits.empty());
    for (TLoginSMX* login : {&till1, &till2})
        EXPECT_EQ(login->Login(afExecVendrix, "CURRENT", "Secret-1", dep, 1), erLoginLocked) << "the right one too";
    // Even with the current password a locked name gets pcWrongPassword, so the change form is no
    // way around the lock and does not tell of it either.
    EXPECT_EQ(till1.ChangeOwnPassword(100, "Secret-1", "Other-1"), TLoginSMX::pcWrongPassword);
    // Two logins and one password change were tried since the lock, and the sum still stands at 8.
    EXPECT_EQ(Failures("CURRENT"), 8) << "a locked name is not checked, so nothing more is counted";
    SetGlobalLog(nullptr);
    // Gathers the text of the posted parameter lists; entries of another type are skipped. Each
    // password typed at TILL-1 ended in -zq, so one search finds any of the seven.
    QString all;
    for (const auto& entry : log.Posted)
        if (auto* v = dynamic_cast<const TParameterList*>(entry.get()))
            v->AppendConstArray(all), all += v->Text + QLatin1Char('\n');
    EXPECT_FALSE(all.contains("-zq")) << "never the typed text";
    EXPECT_TRUE(all.contains("TILL-1") && all.contains("TILL-2") && all.contains("CURRENT")) << all.toStdString();

    // An ordinary user may not unlock; the supervisor group may.
    TLoginSMX clerk;
    // The clerk's password is 30 days old, so it has to be changed before the clerk can sign in at
    // all. The refusal to unlock then comes from the user's group and not from a missing login.
    ASSERT_EQ(clerk.Login(afExecVendrix, "EXPIRED", "Secret-1", dep, 1), erPasswordExpired);
    ASSERT_EQ(clerk.ChangeOwnPassword(101, "Secret-1", "Clerk-2"), TLoginSMX::pcChanged);
    ASSERT_EQ(clerk.Login(afExecVendrix, "EXPIRED", "Clerk-2", dep, 1), erNone);
    EXPECT_FALSE(clerk.UnlockLogin("CURRENT"));
    TLoginSMX boss;
    ASSERT_EQ(boss.Login(afExecVendrix, "BOSS", "Secret-1", dep, 1), erNone);
    // The name was locked as CURRENT and is unlocked in small letters, so the case of the name
    // must not matter.
    EXPECT_TRUE(boss.UnlockLogin("current"));
    EXPECT_EQ(till1.Login(afExecVendrix, "CURRENT", "Secret-1", dep, 1), erNone);

    // A success forgets the failures of its name.
    EXPECT_EQ(till2.Login(afExecVendrix, "BOSS", "wrong", dep, 1), erInvalidLogin);
    EXPECT_EQ(till2.Login(afExecVendrix, "BOSS", "Secret-1", dep, 1), erNone);
    EXPECT_EQ(Failures("BOSS"), 0);
}

TEST_F(LoginSecurity, TheQuickUserChangeChecksOnlyTaggedCandidatesAndWaitsLikeALogin)
{
    // A limit of 3 lies well below the seven failures made below, so a quick user change that
    // counted towards the lockout would show.
    THotelSetupTX::SetSettingInt(hsLoginLockoutAfter, 3, 0);
    // Passwords set the way the program sets them carry their tag.
    for (int id : {100, 104}) {
        TXStateGuard work(QStringLiteral("test"));
        ASSERT_TRUE(TLoginSMX::ChangePassword(work.State(), id, QStringLiteral("Own-%1").arg(id)));
        work.Commit();
    }
    TLoginSMX login;
    EXPECT_EQ(login.GetUserNameFromPassword("Own-104", dep), "BOSS");
    // A user whose tag does not match the password is never checked slowly.
    db.Exec(QStringLiteral("UPDATE Personel SET PasswordTag = '%1' WHERE UserIDNumber = 104")
                .arg(TString::PasswordTag("Own-104") == "00" ? "01" : "00"));
    // The hash of user 104 still fits Own-104; only the tag was altered, to a value chosen to
    // differ from the real one whatever that is. No match therefore means the tag decided. This
    // also counts as the first failure.
    EXPECT_EQ(login.GetUserNameFromPassword("Own-104", dep), "");
    // Wrong passwords wait like failed logins, but never lock anybody out.
    waits.clear();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(login.GetUserNameFromPassword(QStringLiteral("nobody-%1").arg(i), dep), "");
    // The six attempts start with 1, 2, 3, 4, 5 and 6 failures behind them. The first three pass
    // without a wait, the others wait 1000, 2000 and 4000 ms as at a login.
    EXPECT_EQ(waits, (std::vector<int>{1000, 2000, 4000})) << "after the fourth failure (the tag's was the first)";
    EXPECT_EQ(login.GetUserNameFromPassword("Own-100", dep), "CURRENT");

    // A legacy password gets its tag at the next login.
    db.Exec(QStringLiteral("UPDATE Personel SET PasswordHash = '%1', PasswordTag = NULL WHERE UserIDNumber = 102")
                .arg(TString::MakePasswordHash("Untagged-1")));
    // This account has no password date yet, so the right password is answered as expired. Only
    // after SetDate does the same password sign in.
    ASSERT_EQ(login.Login(afExecVendrix, "UNKNOWNAGE", "Untagged-1", dep, 1), erPasswordExpired);
    SetDate(102, THotelSetupTX::SystemDateGet());
    ASSERT_EQ(login.Login(afExecVendrix, "UNKNOWNAGE", "Untagged-1", dep, 1), erNone);
    QSqlQuery tag = db.Exec("SELECT PasswordTag FROM Personel WHERE UserIDNumber = 102");
    ASSERT_TRUE(tag.next());
    EXPECT_EQ(tag.value(0).toString(), TString::PasswordTag("Untagged-1"));
}

TEST_F(LoginSecurity, APasswordOnTheCommandLineIsRefusedAndOneFromStandardInputLogsIn)
{
    const QStringList written = {"/User:current", "/Password:Secret-1", QStringLiteral("/Department:%1").arg(dep), "/Hotel:1"};
    // The refusal text must name the form that is accepted, so the user learns what to write
    // instead.
    EXPECT_TRUE(TLoginSMX::CommandLinePasswordRefusal(written).contains("/Password:-"));
    TLoginSMX login;
    // The password is the right one, so the answer rests only on its having been written on the
    // command line.
    EXPECT_EQ(login.LoginViaParams(afExecVendrix, written), erInvalidLogin);
    EXPECT_FALSE(login.SignedIn());

    QStringList fromInput = written;
    fromInput[1] = QStringLiteral("/Password:-");
    EXPECT_TRUE(TLoginSMX::CommandLinePasswordRefusal(fromInput).isEmpty());
    // Stands in for reading standard input, which a test run cannot supply. It is static, and
    // TearDown clears it.
    TLoginSMX::SetPasswordInput([] { return QStringLiteral("Secret-1"); });
    EXPECT_EQ(login.LoginViaParams(afExecVendrix, fromInput), erNone);
    EXPECT_EQ(login.UserName(), "CURRENT");
}

TEST_F(LoginSecurity, TheWorkstationRegistersAtTheFirstLoginAndKeepsItsLastLogin)
{
    TLoginSMX login;
    login.SetTerminal("NEW-TILL");
    // SetTerminal alone writes nothing; the row appears with the login.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals"), 0);
    ASSERT_EQ(login.Login(afExecVendrix, "CURRENT", "Secret-1", dep, 1), erNone);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals WHERE Name = 'NEW-TILL'"), 1);
    EXPECT_TRUE(TTerminalFX::LastLoginInfo("NEW-TILL").contains("LastUserName=CURRENT"));
    login.Logout();
    // The second login from the same terminal must find the existing row and not add another.
    ASSERT_EQ(login.Login(afExecVendrix, "CURRENT", "Secret-1", dep, 1), erNone);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals"), 1) << "once";
}

TEST_F(LoginSecurity, ANulInTheNameIsAnInvalidLogin)
{
    TLoginSMX login;
    // The NUL is added as a QChar so that the string keeps its full length of nine characters.
    // Code that stopped at the NUL would read CURRENT, and with the right password the login would
    // succeed.
    const QString name = QStringLiteral("CURRENT") + QChar(0) + QStringLiteral("X");
    EXPECT_EQ(login.CanLogin(afExecVendrix, name, "Secret-1", dep, 1), erInvalidLogin);
    EXPECT_EQ(login.Login(afExecVendrix, name, "Secret-1", dep, 1), erInvalidLogin);
    EXPECT_EQ(login.GetUserNameFromPassword(QStringLiteral("Secret") + QChar(0), dep), "");
}

TEST_F(LoginSecurity, EachNewInstallationGetsKeysOfItsOwnAndAMissingKeyFileStopsIt)
{
    const QByteArray oldHome = qgetenv("ORVANTA_HOME");
    const QByteArray oldFile = qgetenv("ORVANTA_CIPHER_KEYFILE");
    // Without this variable the key file is expected under ORVANTA_HOME, which the loop points to
    // a different folder each time.
    qunsetenv("ORVANTA_CIPHER_KEYFILE");
    QTemporaryDir first, second;
    // Has to be computed before a key file exists, while the built-in keys still apply. The same
    // number and PIN are used for every hash below, so a difference can come only from the keys.
    const QString pinOfBuiltIn = TString::MakePinHash(7, "4711");
    QStringList pins;
    // As the program makes a database (the fixtures make theirs without a key file).
    TDatabaseSchema::SetWritesKeyFile(true);
    for (QTemporaryDir* home : {&first, &second}) {
        qputenv("ORVANTA_HOME", home->path().toUtf8());
        // Forgetting these two scripts makes the one test database look like a new installation in
        // each round, so Update goes through the key step again.
        db.Exec("DELETE FROM ScriptsOnce WHERE UPPER(FileName) IN ('INSTALLATION_KEY_FILE', 'MIGRATION0004_FIRST_HOTEL')");
        EXPECT_EQ(TDatabaseSchema::Update(), QStringList{"MIGRATION0004_FIRST_HOTEL"});
        TDatabaseSchema::InstallationKeys();
        const QString file = home->filePath("keys/cipher.ini");
        ASSERT_TRUE(QFileInfo::exists(file));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        pins << TString::MakePinHash(7, "4711");
    }
    EXPECT_NE(pins[0], pins[1]) << "two installations, one PIN, two stored values";
    EXPECT_NE(pins[0], pinOfBuiltIn);
    EXPECT_NE(pins[1], pinOfBuiltIn);
    // A later start without the key file: an error, never the built-in keys.
    QFile::remove(second.filePath("keys/cipher.ini"));
    try {
        TDatabaseSchema::InstallationKeys();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("is missing")) << e.Message().toStdString();
    }
    // The failed start leaves the keys unusable: hashing must throw too, and not fall back to the
    // built-in keys.
    EXPECT_THROW(TString::MakePinHash(7, "4711"), Exception);
    // The demand for a key file is static and would make later tests in this process fail in the
    // same way.
    TCipherKeys::SetKeyFileRequired(false);
    TDatabaseSchema::SetWritesKeyFile(false);
    // A null value means the variable was not set before. Writing it back would leave it set but
    // empty, so it is removed in that case.
    qputenv("ORVANTA_HOME", oldHome);
    if (oldHome.isNull())
        qunsetenv("ORVANTA_HOME");
    if (!oldFile.isNull())
        qputenv("ORVANTA_CIPHER_KEYFILE", oldFile);
}

} // namespace

} // namespace vendrix
