// Who sees the AND/OR/NOT panel: the signed-in user's group and the chain's hotels
// on a database of the engine under test.

#include "core/Passwords.h"
#include "dialogs/BooleanPanel.h"
#include "session/LoginSMX.h"
#include "settings/HotelList.h"
#include "support/ChainDatabase.h"

#include <QToolButton>

namespace vendrix {

namespace {
// Checks the panel's visibility against real rows. For each case the test makes sure the user
// exists, sets the number of hotels through a deletion mark, signs in and only then builds the
// panel. The login is shared between tests, so it is signed out after each case and again in
// TearDown, which also covers a case that stops at a failed assertion.
class BooleanPanelDb : public TChainDatabaseTest {
protected:
    void TearDown() override
    {
        // Signs out while the database is still there; the base class's TearDown follows.
        GetLoginSMX()->Logout(false, false);
        TChainDatabaseTest::TearDown();
    }
};
} // namespace

TEST_F(BooleanPanelDb, ShowsOnlyForSupervisorsAndPowerUsersOfAChain)
{
    struct TCase {
        const char* code;
        int group;
        bool chain;
        bool shown;
    };
    const int department = Scalar(QStringLiteral("SELECT MIN(PK_Department) FROM Departments"));
    // SUPER appears twice, in a chain and in a single hotel, so that only the number of hotels
    // differs between those two cases.
    const QList<TCase> cases = {
        {"SUPER", ugSupervisor, true, true}, {"POWER", ugPowerUser, true, true}, {"CLERK", ugUser, true, false},
        {"SUPER", ugSupervisor, false, false}};
    int id = 100;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.chain ? " in a chain" : " in one hotel"));
        // The fourth case finds SUPER already stored and skips both inserts, which avoids a
        // duplicate user.
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Personel WHERE UserIDCode = '%1'").arg(c.code)) == 0) {
            // The number is raised before use, so the three users get 101, 102 and 103.
            db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                                   " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', 'F',"
                                   " '%2', '%3', %4, 1, 1, 0)")
                        .arg(++id)
                        .arg(QString::fromLatin1(c.code), TString::MakePasswordHash(QStringLiteral("Secret-1")))
                        .arg(c.group));
            // Links the user to the department that the login below names.
            db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                        .arg(id)
                        .arg(department));
        }
        // Hotel 1002 is the switch: mark 0 keeps it and makes a chain, mark 1 leaves a single
        // hotel.
        db.Exec(QStringLiteral("UPDATE Customer SET MarkAsDeleted = %1 WHERE CustomerNumber = 1002")
                    .arg(c.chain ? 0 : 1));
        // Must follow the update, so that the hotels are counted as they are now stored.
        THotelList::Reset();
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(c.code), QStringLiteral("Secret-1"),
                                       department, 1),
                  erNone);
        QWidget form;
        TBooleanPanel panel(&form);
        form.show();
        int changes = 0;
        panel.SetOnChange([&](TBooleanPanel*) { ++changes; });
        EXPECT_EQ(panel.isVisible(), c.shown);
        // A click from code works on a hidden button too, so one change is expected in every case.
        panel.sbAnd->click();
        EXPECT_EQ(changes, 1);
        GetLoginSMX()->Logout(false, false);
    }
}

} // namespace vendrix
