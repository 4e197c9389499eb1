// The set-up windows of the till's Setup menu open, and save, only for a user who
// holds their right, whatever road opens them: the controller asks, and a refusal
// tells the user which right is missing.

#include "app/CompositionRoot.h"
#include "core/OrvantaException.h"
#include "core/ui/FormRegistry.h"
#include "forms/bases/FormsDbFixture.h"
#include "numbers/IdentitySetup.h"
#include "session/PersonelAccessFX.h"
#include "session/output/OutputRuleSetupMX.h"
#include "session/output/OutputRuleXX.h"
#include "support/RecordingPrompter.h"
#include "wares/DepartmentXX.h"

#include <QMap>
#include <QWidget>
#include <memory>

namespace vendrix {

namespace {

constexpr int kUser = 301;

// The order matters, because tests compare these values with >= and use them as indexes into
// kMissing. Each value includes the rights of the ones before it, so a new kind of sign-in must
// keep that order and get its own kMissing entry.
enum TSignIn { siNoSetUpRight, siSetUpRight, siMaster };

class OutsideInputSetUpWindows : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        // As the program's start registers them: every area, then every window.
        RegisterProgramAreas();
        RegisterProgramForms();
        AddUser(kUser, "U301", 4);
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The prompter is a member of the fixture, so the dialogs must let go of its address
        // before the fixture is destroyed.
        TDialog::SetPrompter(nullptr);
        // SignIn(siMaster) leaves the master login configured, and later sign-ins in the same test
        // do not clear it. Emptying it here keeps it out of the next test.
        TMasterLogin::Configure(QString(), QString());
        TFormsDbTest::TearDown();
    }

    // Replaces the current user and can be called repeatedly within a test. All three kinds sign
    // in under the same user name; only the access row and the way of logging in differ.
    void SignIn(TSignIn AHow)
    {
        GetLoginSMX()->Logout(false, false);
        // Clears the row left by an earlier call. Otherwise a siSetUpRight sign-in after a
        // siNoSetUpRight one would still be denied.
        db.Exec(QStringLiteral("DELETE FROM PersonelAccess WHERE UserIdNumber = %1").arg(kUser));
        // The denial is an explicit row with alNoAccess. A siSetUpRight user has no row here, and
        // the tests expect that user to hold the right.
        if (AHow == siNoSetUpRight)
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (%1, %2, %3, %4)")
                        .arg(kUser)
                        .arg(int(ppSelector))
                        .arg(int(afExecHotelSetUp))
                        .arg(int(alNoAccess)));
        // The rows were changed by direct SQL, so the shared access object is told to drop what it
        // holds before the login.
        TPersonelAccessFX::Shared().Invalidate();
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        if (AHow == siMaster) {
            TMasterLogin::Configure(QStringLiteral("MASTERXX"),
                                    TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
            ASSERT_EQ(GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("U301"), QStringLiteral("m@ster-Key"),
                                                   department, 1),
                      erNone);
        } else {
            ASSERT_EQ(
                GetLoginSMX()->Login(afExecVendrix, QStringLiteral("U301"), QStringLiteral("Secret-1"), department, 1),
                erNone);
        }
    }

    TRecordingPrompter prompter;
};

// The right each set-up window of the Setup menu needs.
const QMap<QString, TSignIn>& NeededSignIns()
{
    // Each value is the lowest sign-in that opens the window. With siNoSetUpRight no refusal is
    // expected for any user.
    static const QMap<QString, TSignIn> needed{{QStringLiteral("TOutputRuleClientForm"), siSetUpRight},
                                               {QStringLiteral("TIdentitySetupForm"), siMaster},
                                               {QStringLiteral("TDepartmentSetupForm"), siSetUpRight},
                                               {QStringLiteral("TGiftCertificateTypeFormUnit"), siSetUpRight},
                                               // Opens for everyone; it writes only with read-write
                                               // access to the customer card.
                                               {QStringLiteral("TfrmCategorySetup"), siNoSetUpRight},
                                               // Shows the lists to everyone; moves and saves only with
                                               // read-write access to the management's products.
                                               {QStringLiteral("TformProductOnlinePriority"), siNoSetUpRight}};
    return needed;
}

// Indexed by the sign-in the window needs, not by the user's own. A siSetUpRight user (1) opening
// a siMaster window (2) must read entry 2. Entry 0 is never read, since no user ranks below
// siNoSetUpRight.
const char* const kMissing[] = {"", "Missing right: Hotel Setup", "Missing right: Master login"};

} // namespace

TEST_F(OutsideInputSetUpWindows, EachWindowOfTheSetupMenuOpensOnlyWithItsRightAndARefusalNamesIt)
{
    QStringList onSetupMenu;
    for (const TFormRegistry::TEntry& entry : TFormRegistry::MenuEntries())
        if (QLatin1String(entry.MenuPlace) == QLatin1String("&Setup"))
            onSetupMenu << entry.ClassName;
    onSetupMenu.sort();
    QStringList known = NeededSignIns().keys();
    known.sort();
    // Fails both for a menu window without a row and for a row whose window has left the menu.
    // Both lists are sorted because the comparison depends on order.
    ASSERT_EQ(onSetupMenu, known) << "every set-up window has its row";

    // Of the six windows, the first user opens two, the second five and the master all six.
    for (const TSignIn user : {siNoSetUpRight, siSetUpRight, siMaster}) {
        SignIn(user);
        for (auto it = NeededSignIns().cbegin(); it != NeededSignIns().cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString() + " signed in as " + std::to_string(int(user)));
            // Cleared for each window, so that the count of one below belongs to this refusal
            // alone.
            prompter.Messages.clear();
            std::unique_ptr<QWidget> form(TFormRegistry::Create(it.key()));
            if (user >= it.value()) {
                EXPECT_NE(form, nullptr);
                EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'\n').toStdString();
            } else {
                EXPECT_EQ(form, nullptr);
                // An ASSERT, because the checks after it read Messages[0].
                ASSERT_EQ(prompter.Messages.size(), 1);
                EXPECT_TRUE(prompter.Messages[0].startsWith(
                    QLatin1String("Current user have restricted access rights to perform chosen function")));
                EXPECT_TRUE(prompter.Messages[0].endsWith(QLatin1String(kMissing[it.value()])))
                    << prompter.Messages[0].toStdString();
            }
        }
    }
}

// A window opened with the right and saved by a user without it (after a user
// change) writes nothing: the save raises the refusal.
TEST_F(OutsideInputSetUpWindows, ASaveWithoutTheRightIsRefusedByTheController)
{
    // The master loads all three controllers, which then stay loaded while the users change below.
    SignIn(siMaster);
    TOutputRuleXX rules;
    ASSERT_TRUE(rules.LoadSetUp(GetLoginSMX()->Terminal()));
    TIdentityXX series;
    ASSERT_TRUE(series.LoadData(true, false, false, false));
    TDepartmentXX departments;
    ASSERT_TRUE(departments.LoadSetUp(1));

    struct Case {
        const char* Name;
        TBaseXX* Controller;
        TSignIn SavedBy;
        const char* Missing; // empty: saved
    } const cases[] = {
        {"output rules, a user without the set-up right", &rules, siNoSetUpRight, "Missing right: Hotel Setup"},
        {"output rules, a user with it", &rules, siSetUpRight, ""},
        {"number series, a user with the set-up right", &series, siSetUpRight, "Missing right: Master login"},
        {"number series, the master", &series, siMaster, ""},
        {"departments, a user without the set-up right", &departments, siNoSetUpRight, "Missing right: Hotel Setup"},
        {"departments, a user with it", &departments, siSetUpRight, ""},
    };
    // Each controller is first saved by a user who must be refused, then by one who may save, with
    // no reload in between.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SignIn(c.SavedBy);
        // Starts empty for each case and is filled only by a caught exception, so an empty text
        // means that ApplyData did not throw an EOrvantaException.
        QString refusal;
        try {
            c.Controller->ApplyData();
        } catch (const EOrvantaException& e) {
            refusal = e.Message();
        }
        if (*c.Missing)
            EXPECT_TRUE(refusal.endsWith(QLatin1String(c.Missing))) << refusal.toStdString();
        else
            EXPECT_EQ(refusal, QString());
    }
}

// The till's own choice among its rules works on the till's manager and needs no
// set-up right to load.
TEST_F(OutsideInputSetUpWindows, TheTillsChoiceOfARuleNeedsNoSetUpRight)
{
    SignIn(siNoSetUpRight);
    TOutputRuleXX own;
    // Without a manager passed in, loading needs the set-up right. The refusal comes back as false
    // plus a text in Refusal(), not as an exception as in the saves above.
    EXPECT_FALSE(own.RefreshData());
    EXPECT_TRUE(own.Refusal().endsWith(QLatin1String("Missing right: Hotel Setup")));
    // Declared before the controller that is given its address, so it is destroyed after it.
    TOutputRuleSetupMX tills;
    TOutputRuleXX choice(&tills);
    EXPECT_TRUE(choice.RefreshData());
    EXPECT_EQ(choice.Refusal(), QString());
    EXPECT_TRUE(choice.Editable());
}

} // namespace vendrix
