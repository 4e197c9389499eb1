// The module launcher on a database of the engine under test: a started module
// (a stand-in program) gets the user's login once through the hand-over and never
// a password on its command line; the hotel set-up's program; the 2000 ms wait in
// which launchers do nothing; no access, a module that runs already, and the card
// reader and the sender restored when the start fails.

#include "FormMainTestFrame.h"
#include "core/Dialog.h"
#include "core/platform/ModuleComCL.h"
#include "diagnostics/ScriptedPrompter.h"
#include "forms/FormSplash.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PersonelAccessFX.h"
#include "shell/StartScreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <csignal>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ModuleLauncherDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        out = folder.filePath(QStringLiteral("started.txt"));
        // Set before anything is launched, since a child process gets a copy of the environment at
        // its start.
        qputenv("MODULE_PEER_OUT", out.toUtf8());
        qputenv("STANDIN_OUT", out.toUtf8());
        AddUser(10, "anna", 1);
        // T and ten hex digits of a new UUID give each test its own terminal name, in place before
        // the login uses it.
        GetLoginSMX()->SetTerminal(QStringLiteral("T") + QUuid::createUuid().toString(QUuid::Id128).left(10));
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QStringLiteral("anna"), QStringLiteral("Secret-1"), department, 1),
            erNone);
    }
    void TearDown() override
    {
        // A peer stays running after it has reported, so it is killed by its pid here, before the
        // temporary folder goes.
        for (qint64 pid : started)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        TFormsDbTest::TearDown();
    }
    // A stand-in module program under AName in the program folder.
    void StandIn(const QString& AName)
    {
        // A symbolic link gives the one peer program the module's file name, which is what the
        // launcher looks for in its folder.
        ASSERT_TRUE(QFile::link(QStringLiteral(MODULE_PEER), folder.filePath(AName)));
    }
    // A script under AName that notes how it was started.
    void Script(const QString& AName)
    {
        QFile script(folder.filePath(AName));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Appends rather than overwrites, so two starts leave two lines. Started as Options with
        // /User:x, it writes "started Options /User:x".
        script.write("#!/bin/sh\necho \"started $(basename \"$0\") $*\" >> \"$STANDIN_OUT\"\n");
        script.close();
        // A newly written file has no execute right; without it the script could not be started as
        // a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList Lines() const
    {
        QFile file(out);
        // Before the first start there is no file, which counts as no lines. The polling and the
        // checks that nothing was started both rely on this.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Runs the event loop (the launcher's module server answers meanwhile) until
    // ACount lines were written.
    bool WaitForLines(int ACount, int AMs = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        // Looks every 20 ms and counts once more at the end, so a line written just at the time
        // limit still counts. More lines than asked for also succeed; tests that need an exact
        // number check it themselves.
        while (Lines().size() < ACount && timer.elapsed() < AMs)
            QTest::qWait(20);
        return Lines().size() >= ACount;
    }
    TStartImage* Launcher(TFormMain& AMain, int ATag)
    {
        for (TStartImage* launcher : AMain.StartScreen()->Launchers)
            if (launcher->property("Tag").toInt() == ATag)
                return launcher;
        // Null when no launcher on the start screen carries the tag, so a test can tell a missing
        // launcher from a failed click.
        return nullptr;
    }

    QTemporaryDir folder;
    QString out;
    TScriptedPrompter prompter;
    QList<qint64> started;
};

} // namespace

TEST_F(ModuleLauncherDb, AStartedModuleGetsTheHandOverOnceAndNoPasswordOnItsCommandLine)
{
    StandIn(QStringLiteral("Reports"));
    TFormMainTestFrame main;
    main.Folder = folder.path();
    main.SetAppDone(true);
    main.RunProgramClick(Launcher(main, afExecReports));
    // Four lines are needed: the pid comes first, the first hand-over third and the repeated
    // request fourth.
    ASSERT_TRUE(WaitForLines(4)) << Lines().join(u'\n').toStdString();
    const QStringList lines = Lines();
    ASSERT_TRUE(lines[0].startsWith(QStringLiteral("pid ")));
    // Skips the four characters of "pid ", so "pid 4242" gives 4242.
    const qint64 pid = lines[0].mid(4).toLongLong();
    // Noted before the other checks, so that TearDown ends the process even when a later ASSERT
    // leaves the test early.
    started << pid;

    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("handover "))) << lines[2].toStdString();
    EXPECT_NE(lines[2], QStringLiteral("handover refused")) << "the started module gets its login";
    EXPECT_TRUE(lines[2].contains(QStringLiteral("User=anna"), Qt::CaseInsensitive)) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("handover refused")) << "the hand-over is given once";
    // The second word of the hand-over line; it is searched for in the command line below.
    const QString token = lines[2].section(u' ', 1, 1);
    EXPECT_GE(token.size(), 32);

    // Linux keeps the arguments here, separated by zero bytes, and only while the process exists.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly)) << "the stand-in still runs";
    const QByteArray arguments = cmdline.readAll();
    EXPECT_FALSE(arguments.contains("Secret-1")) << "no password on the command line";
    EXPECT_FALSE(arguments.contains("Password")) << arguments.toStdString();
    EXPECT_FALSE(arguments.contains(token.toUtf8())) << "nor the hand-over's token";
    EXPECT_TRUE(arguments.contains("/HandOverFrom:Vendrix"));
    EXPECT_TRUE(arguments.contains("/Terminal:" + GetLoginSMX()->Terminal().toUtf8()));
    // The zero byte ends the first argument, so the whole of it must be the program's path. A
    // launch through a shell would have the shell's name there.
    EXPECT_TRUE(arguments.startsWith(folder.filePath(QStringLiteral("Reports")).toUtf8() + '\0'))
        << "run directly from the program's folder, no shell in between";
}

TEST_F(ModuleLauncherDb, TagFourStartsTheHotelSetUpProgramAndClicksWithinTheWaitDoNothing)
{
    Script(QStringLiteral("Options"));
    TFormMainTestFrame main;
    main.Folder = folder.path();
    TStartImage* launcher = Launcher(main, afExecHotelSetUp);
    ASSERT_NE(launcher, nullptr);
    main.RunProgramClick(launcher);
    // AppDone has not been set yet, so this click is dropped before a splash window is even made.
    EXPECT_EQ(main.Splash(), nullptr) << "nothing before the window's first update";

    main.SetAppDone(true);
    main.RunProgramClick(launcher);
    EXPECT_FALSE(main.AppDone()) << "the wait after a launch";
    QTimer* wait = main.WaitForAppDone();
    EXPECT_TRUE(wait->isActive());
    EXPECT_TRUE(wait->isSingleShot());
    EXPECT_EQ(wait->interval(), 2000);
    ASSERT_NE(main.Splash(), nullptr);
    EXPECT_TRUE(main.Splash()->isVisible());
    EXPECT_EQ(main.Splash()->SplashCaption(), QStringLiteral("Loading other module"));
    EXPECT_TRUE(launcher->isEnabled()) << "the launcher is enabled again";
    // The second click falls within the wait. That it started nothing shows only later, when the
    // file still holds one line.
    main.RunProgramClick(launcher);
    EXPECT_FALSE(main.AppDone());

    ASSERT_TRUE(WaitForLines(1, 5000));
    EXPECT_TRUE(Lines()[0].startsWith(QStringLiteral("started Options /User:"))) << Lines()[0].toStdString();
    // The wait ends as its timer's tick ends it, without the two seconds.
    EXPECT_TRUE(QMetaObject::invokeMethod(wait, "timeout"));
    EXPECT_TRUE(main.AppDone());
    EXPECT_FALSE(wait->isActive());
    EXPECT_FALSE(main.Splash()->isVisible());
    // Gives a wrongly started second script time to write its line before the count is taken.
    QTest::qWait(200);
    EXPECT_EQ(Lines().size(), 1) << "the click within 2000 ms did nothing";
    main.RunProgramClick(launcher);
    EXPECT_TRUE(WaitForLines(2, 5000)) << "after the wait the launcher works again";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'\n').toStdString();
}

TEST_F(ModuleLauncherDb, WithoutAccessOrWithTheModuleRunningNothingIsStarted)
{
    Script(QStringLiteral("Reception"));
    Script(QStringLiteral("Marketing"));
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access) "
                           "VALUES (10, %1, %2, %3)")
                .arg(int(ppSelector))
                .arg(int(afExecBooking))
                .arg(int(alNoAccess)));
    TPersonelAccessFX::Shared().Invalidate(); // the rights changed after the sign-in
    TFormMainTestFrame main;
    main.Folder = folder.path();
    // The frame reports this module as running and counts in BroughtForward how often one is
    // brought forward.
    main.Running << ppMarketing;
    main.SetAppDone(true);

    main.RunProgramClick(Launcher(main, afExecBooking));
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("You have no access to this part of Orvanta!")});
    main.RunProgramClick(Launcher(main, afExecMarketing));
    EXPECT_EQ(main.BroughtForward, 1) << "the running module is brought forward";
    QObject outOfRange;
    // A tag without a module to start: the click must pass without a launch or a wait, as the
    // checks at the end confirm.
    outOfRange.setProperty("Tag", 7);
    main.RunProgramClick(&outOfRange);
    // The till's own item, in the till: its window comes forward, maximised, and
    // no second till starts.
    Script(TFormMain::ModuleProgramName(afExecVendrix));
    QObject own;
    own.setProperty("Tag", int(afExecVendrix));
    main.RunProgramClick(&own);
    EXPECT_TRUE(main.isMaximized());
    // Still 1 from the Marketing click: the till maximises its own window and does not go through
    // the path for other running modules.
    EXPECT_EQ(main.BroughtForward, 1);
    // Scripts run on their own, so an unwanted start would show in the file only after a moment.
    QTest::qWait(300);
    EXPECT_TRUE(Lines().isEmpty()) << Lines().join(u'\n').toStdString();
    EXPECT_TRUE(main.AppDone()) << "no launch, no wait";
    EXPECT_EQ(main.Splash(), nullptr);
    EXPECT_TRUE(Launcher(main, afExecBooking)->isEnabled());
}

TEST_F(ModuleLauncherDb, TheCardReaderAndTheSenderAreRestoredWhenTheStartFails)
{
    QStringList switched;
    bool reading = true;
    // The first function reads the reader's state, the second sets it and notes value and source,
    // so the order of the switches can be checked at the end.
    TFormMain::SetCardReader({[&] { return reading; },
                              [&](bool AValue, const QString& ASource) {
                                  reading = AValue;
                                  switched << QStringLiteral("%1 %2").arg(AValue).arg(ASource);
                              }});
    TFormMainTestFrame main;
    main.Folder = folder.path(); // holds no module program
    main.SetAppDone(true);
    QAction action;
    action.setProperty("Tag", int(afExecManagement));
    bool enabledDuring = true;
    // Samples the sender and the card reader while the message is being shown, which is before
    // RunProgramClick restores them. After the call both are on again and the switching off could
    // no longer be seen.
    struct TWatch : TScriptedPrompter {
        QAction* Action = nullptr;
        bool* EnabledDuring = nullptr;
        bool* Reading = nullptr;
        // Starts as true, like enabledDuring, so the checks fail if no message is ever shown.
        bool ReadingDuring = true;
        int MessageDLG(QObject* AO, const QString& AMsg, TMsgDlgType AT, TMsgDlgButtons AB, int AH) override
        {
            *EnabledDuring = Action->isEnabled();
            ReadingDuring = *Reading;
            return TScriptedPrompter::MessageDLG(AO, AMsg, AT, AB, AH);
        }
    } watch;
    watch.Action = &action;
    watch.EnabledDuring = &enabledDuring;
    watch.Reading = &reading;
    main.RunProgramClick(&action);
    ASSERT_EQ(watch.Messages.size(), 1);
    EXPECT_EQ(watch.Messages[0], QStringLiteral("Management is not installed on this workstation."));
    EXPECT_EQ(watch.Types.front(), mtInformation);
    EXPECT_FALSE(main.WaitForAppDone()->isActive()) << "nothing was started, so nothing is waited for";
    EXPECT_FALSE(enabledDuring) << "the sender is disabled while the launch runs";
    EXPECT_FALSE(watch.ReadingDuring) << "and the card reader";
    EXPECT_TRUE(action.isEnabled());
    EXPECT_TRUE(reading);
    const QString source = main.ClassName() + QStringLiteral(".RunProgramClick");
    // Exactly one switch off and one on, in that order, both under the same source name. A bool is
    // written as 0 or 1.
    EXPECT_EQ(switched, (QStringList{QStringLiteral("0 ") + source, QStringLiteral("1 ") + source}));
}

} // namespace vendrix
