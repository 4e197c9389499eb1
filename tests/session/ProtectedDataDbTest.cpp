// Protected personal texts as each kind of viewer sees them: in clear, with either
// installed key, only with the right to view protected data or the master login;
// the mask for anyone else, whatever the stored form.

#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/LoginThrottle.h"
#include "session/PersonelAccessFX.h"
#include "session/ProtectedData.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

namespace vendrix {

namespace {

// Stores the same personal texts in clear, under each installed key and empty, then reads each as
// five viewers, from nobody signed in to the master login. SetUp links user U401 to a department,
// configures a master login and replaces the login delay with a function that returns at once.
// Each viewer starts from a logout and a fresh rights row, because the login, the rights cache and
// the settings cache are shared by the whole process. TearDown signs out and puts that shared
// state back before the next test runs.
class ProtectedData : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        TPersonelAccessFX::Shared().Invalidate();
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        TLoginThrottle::SetSleeper([](int) {});
        // Login is given this same department later, so the link row for user 401 has to name it.
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (401, 'U401', 'F',"
                               " 'U401', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (401, %1)")
                    .arg(department));
    }
    void TearDown() override
    {
        GetLoginSMX()->Logout(false, false);
        TMasterLogin::Configure(QString(), QString());
        TLoginThrottle::SetSleeper({});
        TPersonelAccessFX::Shared().Invalidate();
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    int department = 0;
};

TEST_F(ProtectedData, OnlyTheRightOrTheMasterLoginReadsTheTextInClearWithEitherKey)
{
    const TCipherKeys keys = TCipherKeys::Installed();
    // With equal keys, the legacy text would only repeat the case of the current key and prove
    // nothing about the fallback.
    ASSERT_NE(keys.Current, keys.Legacy);

    const struct {
        const char* Name;
        QString Stored;
        QString Clear;
    } texts[] = {
        {"stored plain", QStringLiteral("4711"), QStringLiteral("4711")},
        {"with the current key", EncryptText(QStringLiteral("7712345678"), keys.Current), QStringLiteral("7712345678")},
        {"with the legacy key", EncryptText(QStringLiteral("7787654321"), keys.Legacy), QStringLiteral("7787654321")},
        {"empty", QString(), QString()},
    };
    const struct {
        const char* Name;
        const char* User; // nullptr: nobody signed in
        const char* Password;
        int Access; // of the right to view protected data; -1: no rights row
        bool Clear;
    } viewers[] = {
        {"nobody signed in", nullptr, nullptr, -1, false},
        {"a user without a rights row", "U401", "Secret-1", -1, false},
        {"a user with read-only access", "U401", "Secret-1", int(alReadOnly), false},
        {"a user granted the right", "U401", "Secret-1", int(alReadWrite), true},
        {"the master login", "MASTERXX", "m@ster-Key", -1, true},
    };
    for (const auto& v : viewers) {
        SCOPED_TRACE(v.Name);
        GetLoginSMX()->Logout(false, false);
        db.Exec("DELETE FROM PersonelAccess WHERE UserIdNumber = 401");
        // An Access of -1 writes no row, so a missing right is tested apart from a row that grants
        // too little.
        if (v.Access >= 0)
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (401, %1, %2, %3)")
                        .arg(int(ppAll))
                        .arg(TLoginSMX::ViewProtectedFunction)
                        .arg(v.Access));
        // The rows were changed by plain SQL, so the remembered rights must be dropped before the
        // login; otherwise this viewer could be judged by the previous one's rights.
        TPersonelAccessFX::Shared().Invalidate();
        if (v.User) {
            ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(v.User), QString::fromLatin1(v.Password),
                                           department, 1),
                      erNone);
        }
        EXPECT_EQ(GetLoginSMX()->MayViewProtectedData(), v.Clear);
        for (const auto& t : texts) {
            SCOPED_TRACE(t.Name);
            // An empty text stays empty for everybody, so the mask never suggests a value where
            // none is stored. A text stored in clear is masked like an encrypted one: "4711" shows
            // as the mask to the read-only user and as 4711 to the user granted the right.
            const QString expected = t.Stored.isEmpty() || v.Clear ? t.Clear : TSettingsTable::MaskText;
            EXPECT_EQ(TProtectedData::ShownToUser(t.Stored), expected);
            EXPECT_EQ(TProtectedData::ShownMemberCard(t.Stored), expected);
        }
    }
    // Member cards standing for alternative reservation numbers are shown as
    // stored, even to a user without the right.
    db.Exec("DELETE FROM PersonelAccess WHERE UserIdNumber = 401");
    TPersonelAccessFX::Shared().Invalidate();
    GetLoginSMX()->Logout(false, false);
    ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QStringLiteral("U401"), QStringLiteral("Secret-1"), department, 1),
              erNone);
    // Switched on only after the loop above, which expects ShownMemberCard to mask and decrypt
    // just as ShownToUser does.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsMapMemberCardToAltResNo, true, 0));
    for (const auto& t : texts) {
        SCOPED_TRACE(t.Name);
        // The expected value is Stored, not Clear: in this mode an encrypted card comes back still
        // encrypted.
        EXPECT_EQ(TProtectedData::ShownMemberCard(t.Stored), t.Stored);
    }
}

} // namespace

} // namespace vendrix
