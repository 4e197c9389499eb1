// The start screen on a database of the engine under test: the master login's
// information text, the launchers enabled by the user's module rights, the plain
// screen of a user who wants no pictures, the layout's gaps, the links' addresses
// per country group, and the Service and Help menus.

#include "FormMainTestFrame.h"
#include "core/Passwords.h"
#include "data/DbState.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PersonelAccessFX.h"
#include "shell/StartScreen.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Gives each test a database with one known department and a configured master login. Tests add
// users, rights and settings first, then sign in, and only then build the main form whose start
// screen they inspect.
class StartScreenDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines after it already use the database.
        TFormsDbTest::SetUp();
        // The master password is handed over as a hash, while the tests sign in with the plain
        // text. They also write the name as "MasterXX", so a successful login shows that its case
        // doesn't matter.
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        // The leading zero matters: the master's text must show "07", which a number converted
        // from an integer would lose.
        db.Exec(QStringLiteral("UPDATE Departments SET DepartmentNumber = '07', Name = 'Bar' WHERE PK_Department = %1")
                    .arg(department));
    }
    void TearDown() override
    {
        TFormsDbTest::TearDown();
        // The master login is set through a static call, so it isn't tied to the fixture object
        // and has to be replaced here, or it would carry over into later tests.
        TMasterLogin::Configure(QString(), QString());
    }
    // Logs out whoever is signed in first, so one test can switch between users. The result is
    // returned instead of checked here, so that callers can stop with ASSERT_EQ in their own body.
    // The default password fits the users the tests create with AddUser.
    TLoginError SignIn(const char* ACode, const char* APassword = "Secret-1")
    {
        GetLoginSMX()->Logout(false, false);
        return GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QString::fromLatin1(APassword), department,
                                    1);
    }
    // The user may not run the module of AArea.
    void Deny(int AUser, int AArea)
    {
        // A right is taken away by adding a row with alNoAccess. A user without such rows keeps
        // the right, which is why "anna" gets all five launchers without any preparation.
        db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access) "
                               "VALUES (%1, %2, %3, %4)")
                    .arg(AUser)
                    .arg(int(ppSelector))
                    .arg(AArea)
                    .arg(int(alNoAccess)));
    }
    static QList<bool> Enabled(const TFormMain& AMain)
    {
        QList<bool> result;
        // The result keeps the order of the Launchers array, so expected lists are matched by
        // position. Qt also reports a widget as disabled when its parent is disabled.
        for (const TStartImage* launcher : AMain.StartScreen()->Launchers)
            result << launcher->isEnabled();
        return result;
    }

    // Stays -1 until SetUp has read the lowest department key; SignIn uses it for every login.
    int department = -1;
};

} // namespace

TEST_F(StartScreenDb, TheMasterTextStartsWithRetailModeAndShowsTheDepartmentNumberThenName)
{
    ASSERT_EQ(SignIn("MasterXX", "m@ster-Key"), erNone);
    TFormMainTestFrame main;
    main.resize(1366, 768);
    QLabel* label = main.StartScreen()->LabelMasterText;
    EXPECT_TRUE(main.SetupBackground(label));
    // The information text separates its lines with CR LF, while the label shows the same text
    // with a bare line feed, as the check on the label's start expects.
    const QStringList lines = TFormMain::StartScreenInformation().split(QStringLiteral("\r\n"));
    // Asserted instead of expected, because the checks below index into the list and would run
    // past its end if lines were missing.
    ASSERT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("RETAIL MODE;"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Hotel: 1 - "))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("Department: 07 - Bar;")) << "the number once, then the name";
    EXPECT_EQ(lines[3], QStringLiteral("User: ") + GetLoginSMX()->UserName());
    EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("RETAIL MODE;\n")));
    EXPECT_TRUE(main.StartScreen()->imgAlone->isHidden()) << "the master sees no picture at all";
    for (const TStartImage* image : main.StartScreen()->Images())
        EXPECT_TRUE(image->isHidden()) << image->objectName().toStdString();
}

TEST_F(StartScreenDb, LaunchersAreEnabledByTheUsersModuleRights)
{
    AddUser(10, "anna", 1);
    AddUser(11, "bo", 1);
    AddUser(12, "cy", 1);
    // These five areas belong to the five launchers in array order, with area 1 not among them.
    // Denying "cy" only area 4 therefore turns off the fourth launcher, index 3.
    for (int area : {0, 2, 3, 4, 5})
        Deny(11, area);
    Deny(12, 4);
    struct TCase {
        const char* User;
        QList<bool> Enabled;
    };
    const TCase cases[] = {
        {"anna", {true, true, true, true, true}},
        {"bo", {false, false, false, false, false}}, // no module right at all
        {"cy", {true, true, true, false, true}},     // no hotel set-up
        {nullptr, {false, false, false, false, false}},
    };
    for (const TCase& c : cases) {
        // The null user means nobody is signed in. The explicit logout is needed because the
        // previous pass leaves its user logged in.
        if (c.User)
            ASSERT_EQ(SignIn(c.User), erNone) << c.User;
        else
            GetLoginSMX()->Logout(false, false);
        // A new form for each user, so no enabled state or visibility is left over from the
        // previous pass.
        TFormMainTestFrame main;
        main.resize(1366, 768);
        EXPECT_TRUE(main.SetupBackground(main.StartScreen()->LabelMasterText));
        EXPECT_EQ(Enabled(main), c.Enabled) << (c.User ? c.User : "nobody");
        EXPECT_FALSE(main.StartScreen()->ImageBackGround->isHidden());
        EXPECT_TRUE(main.StartScreen()->imgAlone->isHidden());
        EXPECT_TRUE(main.StartScreen()->LabelMasterText->isHidden());
    }
    // Relies on the last row of the table being the logged-out one; a row with a user added after
    // it would break this check.
    EXPECT_EQ(TFormMain::StartScreenInformation(), QStringLiteral("Not logged in!"));
}

TEST_F(StartScreenDb, AUserWhoWantsNoPicturesSeesThePlainScreenWithHisLogin)
{
    AddUser(10, "anna", 1);
    // The flag is set before the login, so the user's record already holds it when he signs in.
    db.Exec(QStringLiteral("UPDATE Personel SET NoBackgroundImage = 1 WHERE UserIDNumber = 10"));
    ASSERT_EQ(SignIn("anna"), erNone);
    TFormMainTestFrame main;
    QLabel* label = main.StartScreen()->LabelMasterText;
    main.SetupBackground(label);
    // This plain text has three lines and no mode line. Its department line shows the name alone,
    // without the number and the closing semicolon that the master's text has.
    const QStringList lines = label->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], GetLoginSMX()->HotelName());
    EXPECT_EQ(lines[1], QStringLiteral("Department: Bar"));
    EXPECT_EQ(lines[2], QStringLiteral("User: ") + GetLoginSMX()->UserName());
    // The reverse of the picture screen: the single picture is visible and the background is
    // hidden.
    EXPECT_FALSE(main.StartScreen()->imgAlone->isHidden());
    EXPECT_TRUE(main.StartScreen()->ImageBackGround->isHidden());
}

TEST_F(StartScreenDb, ThePicturesKeepFourPixelGapsAndShowTheHand)
{
    AddUser(10, "anna", 1);
    ASSERT_EQ(SignIn("anna"), erNone);
    TFormMainTestFrame main;
    main.resize(1600, 900);
    // The form is shown before anything is measured. On a visible widget Qt delivers a resize at
    // once, which the later narrowing of the start screen depends on.
    main.show();
    main.SetupBackground(main.StartScreen()->LabelMasterText);
    const TStartScreen& s = *main.StartScreen();
    const QRect bg = s.ImageBackGround->rect();
    const QRect m = s.imgMain->geometry();
    // The main picture, the gap and the support picture are centred as one block: half the area's
    // height minus half the block's height. Each half is rounded down by itself, so merging the
    // two divisions could shift the result by a pixel.
    EXPECT_EQ(m.top(), bg.height() / 2 - (m.height() + s.imgSupport->height() + 4) / 2);
    // QRect's bottom() and right() name the last pixel inside the rectangle, hence the + 1 before
    // the gap of 4. A picture at y 100 with height 50 has bottom 149, and the next one starts at
    // 154.
    EXPECT_EQ(s.imgSupport->y(), m.bottom() + 1 + 4);
    EXPECT_EQ(s.imgSupport->x(), m.left());
    EXPECT_EQ(s.imgNewsletter->x(), s.imgSupport->geometry().right() + 1 + 4);
    EXPECT_EQ(s.imgModuleLogo->x(), m.right() + 1 + 4);
    EXPECT_EQ(s.imgManualOpen->x(), s.imgModuleLogo->geometry().right() + 1 + 4);
    EXPECT_EQ(s.imgYouTube->x(), s.imgManualOpen->geometry().right() + 1 + 4);
    // Only the first four launchers share a row; the fifth starts a second row under the first
    // one, at the same left edge.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(s.Launchers[i]->x(), s.Launchers[i - 1]->geometry().right() + 1 + 4) << i;
    EXPECT_EQ(s.Launchers[0]->y(), s.imgModuleLogo->geometry().bottom() + 1 + 4);
    EXPECT_EQ(s.Launchers[4]->x(), s.Launchers[0]->x());
    EXPECT_EQ(s.Launchers[4]->y(), s.Launchers[0]->y() + s.Launchers[4]->height() + 4);
    EXPECT_EQ(s.imgOperationInformation->y(), s.imgSupport->geometry().bottom() + 1 + 4);
    for (const TStartImage* image : s.Images())
        EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor) << image->objectName().toStdString();

    EXPECT_EQ(s.imgMain->width(), TStartScreen::MainWidth);

    // Too narrow to centre: 30 pixels from the left, and the main picture with the
    // two under it give up width so that every picture stays on the area.
    main.StartScreen()->resize(900, 700);
    EXPECT_EQ(s.imgMain->x(), 30);
    EXPECT_LT(s.imgMain->width(), TStartScreen::MainWidth);
    EXPECT_EQ(s.imgSupport->width(), s.imgMain->width());
    EXPECT_EQ(s.imgModuleLogo->x(), s.imgMain->geometry().right() + 1 + 4);
    for (const TStartImage* image : s.Images())
        EXPECT_TRUE(s.ImageBackGround->rect().contains(image->geometry())) << image->objectName().toStdString();
}

TEST_F(StartScreenDb, LinksGoToTheWebPageOfTheCountrysGroupAndNeverRunAnythingElse)
{
    // A setting is a list of code=address pairs separated by spaces, with * for countries that
    // have no entry of their own. Codes are brought to their group first, whatever their case:
    // "gl" finds the DK page and "S" the SE page. "NO" gets no address even though a * entry
    // exists.
    THotelSetupTX::SetSetting(hsStartScreenManualURL,
                              QStringLiteral("DK=https://help.example/dk SE=https://help.example/se "
                                             "*=https://help.example/en"),
                              0);
    // Neither entry is a web address, so both the direct match for DK and the * entry used for US
    // must give an empty result.
    THotelSetupTX::SetSetting(hsStartScreenSupportURL, QStringLiteral("DK=file:///bin/sh *=/usr/bin/xterm"), 0);
    THotelSetupTX::SetSetting(hsStartScreenReleaseNotesURL,
                              QStringLiteral("N=https://notes.example/n *=https://notes.example/all"), 0);
    struct TCase {
        TStartScreenLink Link;
        const char* Code;
        QString Address;
    };
    // The anchor takes the first two parts of the application version, with 0 for a part that
    // isn't there: "4.2.1" gives "#4.2" and "4" gives "#4.0". It is expected on the N release
    // notes only, not on the page for the other countries.
    const QStringList version = QCoreApplication::applicationVersion().split(u'.');
    const QString anchor = QStringLiteral("#%1.%2").arg(version.value(0, QStringLiteral("0")),
                                                        version.value(1, QStringLiteral("0")));
    const TCase cases[] = {
        {sslManual, "DK", QStringLiteral("https://help.example/dk")},
        {sslManual, "gl", QStringLiteral("https://help.example/dk")},
        {sslManual, "S", QStringLiteral("https://help.example/se")},
        {sslManual, "NO", QString()}, // no page for that group: the link is hidden
        {sslManual, "UK", QStringLiteral("https://help.example/en")},
        {sslSupport, "DK", QString()}, // not a web page: never opened
        {sslSupport, "US", QString()},
        {sslNewsletter, "DK", QString()},
        {sslReleaseNotes, "N", QStringLiteral("https://notes.example/n") + anchor},
        {sslReleaseNotes, "NO", QString()},
        {sslReleaseNotes, "DE", QStringLiteral("https://notes.example/all")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TFormMain::LinkAddress(c.Link, QString::fromLatin1(c.Code)), c.Address) << c.Link << " " << c.Code;

    QStringList opened;
    // Replaces the real opener with one that records addresses, so the test starts no browser and
    // can check exactly what would have been opened.
    TFormMain::SetPageOpener([&](const QString& AAddress) { opened << AAddress; });
    TFormMainTestFrame main;
    main.OpenLink(sslManual);
    // The support link has no web address for this country either, so it must add nothing to the
    // list; the comparison below allows the manual page alone.
    main.OpenLink(sslSupport);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://help.example/en")}) << "a hotel without a country is UK";
}

TEST_F(StartScreenDb, TheServiceMenuIsTheMastersAndItsItemsAreAddedOnce)
{
    AddUser(10, "anna", 1);
    ASSERT_EQ(SignIn("MasterXX", "m@ster-Key"), erNone);
    TFormMainTestFrame main;
    QMenuBar bar;
    main.BuildServiceAndHelpMenus(&bar);
    // The second call is deliberate: it must find the menus already built and add neither items
    // nor another menu to the bar.
    main.BuildServiceAndHelpMenus(&bar);
    ASSERT_NE(main.MenuService(), nullptr);
    QStringList captions;
    for (QAction* action : main.MenuService()->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Debug Lock Timeout 2->30sek (Restart to reset)"),
                                     QStringLiteral("Reset Hotelsetup"), QStringLiteral("Error log"),
                                     QStringLiteral("Test error logging"), QStringLiteral("Test error logging silently"),
                                     QStringLiteral("Bounds of ActiveMdiChild"), QStringLiteral("Log file")}));
    EXPECT_EQ(bar.actions().size(), 2) << "one Service and one Help menu";
    EXPECT_TRUE(main.MenuService()->menuAction()->isVisible());
    ASSERT_NE(main.MenuHelp(), nullptr);
    EXPECT_EQ(main.MenuHelp()->actions().size(), 4);
    EXPECT_EQ(main.MenuHelp()->actions().last()->text(), QStringLiteral("About Lumivert Orvanta..."));

    ASSERT_EQ(SignIn("anna"), erNone);
    // The same form is now used by an ordinary user. The Service menu built for the master is
    // hidden but not removed, so the bar still holds two actions.
    main.BuildServiceAndHelpMenus(&bar);
    EXPECT_FALSE(main.MenuService()->menuAction()->isVisible()) << "hidden for another user";
    EXPECT_EQ(bar.actions().size(), 2);

    // This form never had the master signed in, so there is no Service menu to hide and the bar
    // holds the Help menu alone.
    TFormMainTestFrame other;
    QMenuBar otherBar;
    other.BuildServiceAndHelpMenus(&otherBar);
    EXPECT_EQ(other.MenuService(), nullptr) << "never built for a user";
    EXPECT_EQ(otherBar.actions().size(), 1);

    // The debug switch: new connections take 30 seconds.
    const int before = DefaultLockTimeOut;
    // The first action is the lock timeout item, as the caption list above has established. It is
    // triggered directly, so it runs although its menu is hidden for the current user.
    main.MenuService()->actions().first()->trigger();
    EXPECT_EQ(DefaultLockTimeOut, 30000);
    DefaultLockTimeOut = before;
}

} // namespace vendrix
