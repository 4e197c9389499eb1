// The program's start on a database of the engine under test: a valid command line
// logs in without the dialog, a failing one shows the dialog with Cancel, which
// ends the start without a word or a module; the database, module-disabled and
// night-audit refusals come after the login; with every instance slot taken no
// main window is made. A start that reaches its modules starts the channel
// outbox's sender, and its end stops it.

#include "diagnostics/ScriptedPrompter.h"
#include "core/ClassNameKey.h"
#include "forms/bases/FormsDbFixture.h"
#include "login/ui/FormLogin.h"
#include "session/DmMaxInstance.h"
#include "session/PrivateFolders.h"
#include "session/StartedSenders.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/mainwindow/StartUp.h"
#include "folio/screens/VendrixGuiModule.h"

#include "core/ApplicationEnd.h"
#include "data/Nexus.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace vendrix {

namespace {

class StartUpDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        // The base goes first because the user and the department below need its open database.
        TFormsDbTest::SetUp();
        AddUser(100, "CLERK", 4);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        // Each test begins signed out, so a signed-in user afterwards can only come from the start
        // itself.
        GetLoginSMX()->Logout(false, false);
        owner = std::make_unique<QObject>();
    }
    void TearDown() override
    {
        TStartUp::SetLoginDialog({});
        TStartUp::SetMainFormFactory({});
        TLoginSMX::SetPasswordInput({});
        // Whatever a start left under the owner is destroyed while the base's database is still
        // there.
        owner.reset();
        TApplicationEnd::ResetForTests();
        TFormsDbTest::TearDown();
    }
    // The password comes from standard input ("/Password:-"), as the program
    // takes it; a password written out on the command line is refused.
    QStringList CommandLine(const char* APassword, int ADepartment) const
    {
        // The lambda keeps its own copy of the text because it is called later, from within Run.
        // With "Secret-1" the arguments carry only "/Password:-"; an empty password gives a bare
        // "/Password:".
        const QString password = QString::fromLatin1(APassword);
        TLoginSMX::SetPasswordInput([password] { return password; });
        return {QStringLiteral("/User:CLERK"),
                password.isEmpty() ? QStringLiteral("/Password:") : QStringLiteral("/Password:-"),
                QStringLiteral("/Department:%1").arg(ADepartment), QStringLiteral("/Hotel:1")};
    }
    // The login dialog stands in as a login of the clerk, counting its calls.
    void DialogLogsIn()
    {
        // Only a login that returns erNone counts as mrOk. The department is read when the dialog
        // is called, not when it is installed.
        TStartUp::SetLoginDialog([this] {
            ++dialogs;
            return GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department,
                                        1)
                           == erNone
                       ? mrOk
                       : mrCancel;
        });
    }
    // Keeps the order of the list, so comparing the result also checks the order in which the
    // modules were made.
    static QStringList ClassNames(const QList<QObject*>& AModules)
    {
        QStringList names;
        for (QObject* module : AModules)
            names << ClassNameKey(module->metaObject());
        return names;
    }

    TPrivateFolders folders;
    TScriptedPrompter prompter;
    std::unique_ptr<QObject> owner;
    int department = -1;
    int dialogs = 0;
};

} // namespace

TEST_F(StartUpDb, AValidCommandLineStartsWithoutTheDialogAndMakesTheModulesInOrder)
{
    // Should the start wrongly fall back to the dialog, it is cancelled at once and counted,
    // rather than leaving the test waiting on a real modal window.
    TStartUp::SetLoginDialog([this] {
        ++dialogs;
        return int(mrCancel);
    });
    // The outbox's sender: started with the modules, stopped with the start.
    QStringList sender;
    TStartedSenders::Install([&sender] {
        sender << QStringLiteral("started");
        // The installed function returns the one that stops the sender; both write to the same
        // list, so the list shows their order.
        return std::function<void()>([&sender] { sender << QStringLiteral("stopped"); });
    });
    {
        TStartUp startUp(owner.get());
        ASSERT_EQ(startUp.Run(CommandLine("Secret-1", department)), TStartUp::soRunning);
        // Declared after startUp, the form is destroyed before it when the block ends.
        std::unique_ptr<TMainForm> form(startUp.MainForm());
        EXPECT_EQ(dialogs, 0);
        EXPECT_TRUE(GetLoginSMX()->SignedIn());
        EXPECT_EQ(GetLoginSMX()->UserName(), QStringLiteral("CLERK"));
        EXPECT_EQ(ClassNames(startUp.Modules()), (QStringList{"TDmMaxInstance", "TReceptionImages", "TCommonGUIModule",
                                                              "TVendrixGuiModule", "TDMStyleRepository", "TMainForm"}));
        EXPECT_FALSE(startUp.InstanceLimit()->TooMany());
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
        EXPECT_EQ(sender, QStringList{QStringLiteral("started")});
    }
    EXPECT_EQ(sender, (QStringList{QStringLiteral("started"), QStringLiteral("stopped")}));
}

TEST_F(StartUpDb, AFailingCommandLineShowsTheDialogWithCancelAndCancelEndsWithoutAWordOrAModule)
{
    const struct {
        const char* Case;
        const char* Password; // none: no command line
        int Department;
    } cases[] = {
        {"wrong password", "Wrong-1", department},
        {"no such department", "Secret-1", department + 100},
        {"no command line", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The null password marks the case with no arguments at all; the other two go through
        // CommandLine.
        const QStringList arguments = c.Password ? CommandLine(c.Password, c.Department) : QStringList();
        GetLoginSMX()->Logout(false, false);
        bool cancelShown = false;
        bool dialogSeen = false;
        // The real dialog: its Cancel button is shown, and pressed.
        std::function<void(int)> pressCancel = [&](int ATries) {
            // Run blocks while the modal dialog is open, so the button has to be pressed from a
            // timer that fires in the dialog's own event loop.
            auto* dialog = qobject_cast<TFormLogin*>(QApplication::activeModalWidget());
            if (!dialog && ATries > 0) {
                // The count is captured by value because the parameter is gone when the timer
                // fires. 400 tries 5 ms apart give the dialog about two seconds to appear.
                QTimer::singleShot(5, [&, ATries] { pressCancel(ATries - 1); });
                return;
            }
            if (!dialog)
                return;
            dialogSeen = true;
            // Read before the click, since the click closes the dialog.
            cancelShown = dialog->btnCancel->isVisible();
            dialog->btnCancel->click();
        };
        QTimer::singleShot(5, [&] { pressCancel(400); });
        TStartUp startUp(owner.get());
        EXPECT_EQ(startUp.Run(arguments), TStartUp::soCancelled);
        EXPECT_TRUE(dialogSeen);
        EXPECT_TRUE(cancelShown);
        EXPECT_FALSE(GetLoginSMX()->SignedIn());
        EXPECT_TRUE(startUp.Modules().isEmpty());
        EXPECT_EQ(startUp.MainForm(), nullptr);
        EXPECT_TRUE(owner->children().isEmpty());
        EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    }
}

TEST_F(StartUpDb, RefusalsAfterTheLoginSayWhyAndMakeNothing)
{
    DialogLogsIn();
    // The database stops answering once the user is in.
    {
        TStartUp::SetLoginDialog([this] {
            ++dialogs;
            const bool in = GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"),
                                                 department, 1)
                            == erNone;
            // The login above still used the working database; from here the pool points to port 1
            // on the local machine, so the check that follows the login fails.
            RestartNexusForTests();
            GetStateCollection()->Init(ptNormal, QStringLiteral("Provider=postgres;HostName=127.0.0.1;Port=1;"
                                                                "Database=none;User_Name=nobody"));
            return in ? mrOk : mrCancel;
        });
        TStartUp startUp(owner.get());
        EXPECT_EQ(startUp.Run({}), TStartUp::soNoDatabase);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(prompter.Messages, QStringList{"Orvanta Vendrix is not able to connect to database!"});
        EXPECT_TRUE(startUp.Modules().isEmpty());
        // The second half logs in and writes a setting, so it needs the real database back.
        RestartNexusForTests();
        GetStateCollection()->Init(ptNormal, db.ConnectionString());
    }
    // The till is switched off for the installation.
    prompter.Messages.clear();
    GetLoginSMX()->Logout(false, false);
    DialogLogsIn();
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsVendrixDisabled, true, 0));
    // Without this the start could still read the setting's earlier value from the cache.
    THotelSetupTX::CacheClear(true);
    {
        TStartUp startUp(owner.get());
        EXPECT_EQ(startUp.Run({}), TStartUp::soDisabled);
        EXPECT_EQ(prompter.Messages, QStringList{"Orvanta Vendrix module is disabled!"});
        EXPECT_TRUE(startUp.Modules().isEmpty()) << "no instance slot is taken";
        EXPECT_TRUE(GetLoginSMX()->SignedIn()) << "the login came first";
    }
}

TEST_F(StartUpDb, WhileNightAuditRunsTheSlotIsTakenWhenTheMessageShowsAndNoWindowIsMade)
{
    db.Exec("INSERT INTO Terminals (Name, NightAuditRunning) VALUES ('NIGHT-1', 1)");
    bool slotTakenAtMessage = false;
    struct TSlotProbe : TScriptedPrompter {
        std::function<void()> OnMessage;
        int MessageDLG(QObject* AO, const QString& AMsg, TMsgDlgType AT, TMsgDlgButtons AB, int AH) override
        {
            // The hook runs before the message is recorded, so it sees the slots as they are while
            // the user would be reading it.
            if (OnMessage)
                OnMessage();
            return TScriptedPrompter::MessageDLG(AO, AMsg, AT, AB, AH);
        }
    } probe;
    probe.OnMessage = [&] {
        // A second copy finds every slot taken.
        TMaxInstance second;
        second.SemName = TDmMaxInstance::VendrixConfig().SemName;
        // With a limit of one, the slot held by the start already fills the semaphore of that
        // name, so GetSem must return something other than WaitObject0.
        second.MaxInstances = 1;
        second.AutoKill = false;
        second.TimeOut = 0;
        slotTakenAtMessage = second.GetSem() != TMaxInstance::WaitObject0;
    };
    TStartUp startUp(owner.get());
    EXPECT_EQ(startUp.Run(CommandLine("Secret-1", department)), TStartUp::soNightAudit);
    EXPECT_EQ(probe.Messages,
              QStringList{"Night Audit or Webupdate is running\r\nPlease wait until completion and try again later"});
    EXPECT_TRUE(slotTakenAtMessage);
    EXPECT_EQ(startUp.MainForm(), nullptr);
    // The first two modules are made before the night-audit refusal, the remaining ones are not.
    EXPECT_EQ(ClassNames(startUp.Modules()), (QStringList{"TDmMaxInstance", "TReceptionImages"}));
    // Ending the program lets go of the slot.
    owner.reset();
    TMaxInstance after;
    after.SemName = TDmMaxInstance::VendrixConfig().SemName;
    after.AutoKill = false;
    EXPECT_EQ(after.GetSem(), TMaxInstance::WaitObject0);
}

TEST_F(StartUpDb, WithEverySlotTakenNoMainWindowIsMadeAndTheUserIsTold)
{
    // Holds the only slot under the program's own semaphore name, and is declared first so that it
    // outlasts the start.
    TMaxInstance running;
    running.SemName = TDmMaxInstance::VendrixConfig().SemName;
    running.MaxInstances = 1;
    running.AutoKill = false;
    ASSERT_EQ(running.GetSem(), TMaxInstance::WaitObject0);
    TStartUp startUp(owner.get());
    EXPECT_EQ(startUp.Run(CommandLine("Secret-1", department)), TStartUp::soNoSlot);
    EXPECT_EQ(startUp.MainForm(), nullptr);
    EXPECT_TRUE(startUp.InstanceLimit()->TooMany());
    EXPECT_EQ(prompter.Messages,
              QStringList{"Vendrix already runs on this workstation. The running copy is brought to the front."});
}

} // namespace vendrix
