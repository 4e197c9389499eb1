// The first minutes of a new user at 1366x768, on a database of the engine under
// test: the main window with its status bar lies inside the screen, also with the
// two-month calendar; a logout then Escape asks and ends, a user switch then Escape
// keeps the user; the launchers answer after the login and a module that is not
// installed says so; a link without an address names its setting; a second copy
// says that Vendrix runs already; the wrong-password box opens over the login
// dialog, and only a person's attempt is logged, with the terminal; a user without
// a password is told about the first one, and leaving that dialog says nothing;
// the language is chosen from the File menu, stored for the user and shown at once.

#include "diagnostics/ScriptedPrompter.h"
#include "core/ApplicationEnd.h"
#include "core/Log.h"
#include "core/Translation.h"
#include "session/DmMaxInstance.h"
#include "session/PrivateFolders.h"
#include "forms/bases/FormsDbFixture.h"
#include "forms/WidgetDialogPrompter.h"
#include "forms/PictureChecks.h"
#include "shell/CalendarPanel.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/StartScreen.h"
#include "shell/mainwindow/StartUp.h"
#include "folio/screens/VendrixGuiModule.h"
#include "login/ui/FormLogin.h"
#include "login/ui/FromPasswordWarning.h"
#include "login/ui/LoginFrame.h"
#include "session/LoginSMX.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace vendrix {

namespace {

const QRect Screen1366(0, 0, 1366, 768);

// The till's main window on a 1366x768 screen, with module programs looked for in
// a folder of the test's choosing and an end of the program that is only counted.
class TFirstUseWindow : public TMainForm {
public:
    using TMainForm::TMainForm;
    int Ends = 0;
    QString Folder;

protected:
    QRect WorkArea() const override { return Screen1366; }
    void StartNightAuditWatcher() override {}
    void EndProgram() override { ++Ends; }
    QString ProgramFolder() const override { return Folder; }
};

// Runs AStep on the modal widget of type T once it shows (polling, since the
// dialog's own event loop runs the timers).
template <typename T>
void WhenModal(std::function<void(T*)> AStep, int ATries = 400)
{
    QTimer::singleShot(5, [AStep, ATries] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            AStep(modal);
            return;
        }
        if (ATries > 0)
            WhenModal<T>(AStep, ATries - 1);
    });
}

QString Picture(const QString& AName)
{
    QDir().mkpath(QStringLiteral("pictures"));
    return QStringLiteral("pictures/") + AName + QStringLiteral(".png");
}

class FirstUse : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        AddUser(100, "CLERK", 4);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        gui = std::make_unique<TVendrixGuiModule>();
    }
    void TearDown() override
    {
        TMainForm::SetSignInDialog({});
        TLoginSMX::SetPasswordInput({});
        gui.reset();
        TApplicationEnd::ResetForTests();
        TFormsDbTest::TearDown();
    }
    TLoginError SignIn(const char* ACode)
    {
        GetLoginSMX()->Logout(false, false);
        return GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QStringLiteral("Secret-1"), department,
                                    1);
    }
    std::unique_ptr<TFirstUseWindow> ShownWindow()
    {
        auto form = std::make_unique<TFirstUseWindow>();
        form->Folder = modules.path();
        form->show();
        QApplication::processEvents();
        return form;
    }
    static TStartImage* Launcher(TFormMain& AMain, int ATag)
    {
        for (TStartImage* launcher : AMain.StartScreen()->Launchers)
            if (launcher->property("Tag").toInt() == ATag)
                return launcher;
        return nullptr;
    }
    // Whether AWidget is shown whole inside the screen.
    static bool OnScreen(const QWidget* AWidget)
    {
        const QRect global(AWidget->mapToGlobal(QPoint(0, 0)), AWidget->size());
        return AWidget->isVisible() && Screen1366.contains(global);
    }

    TPrivateFolders folders;
    TScriptedPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
    QTemporaryDir modules; // no module program of the suite is installed here
    int department = -1;
};

} // namespace

TEST_F(FirstUse, TheMainWindowAndItsStatusBarLieInsideTheScreenAlsoWithTwoMonths)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    for (bool twoMonths : {false, true}) {
        SCOPED_TRACE(twoMonths ? "two months" : "one month");
        if (form->pnlCalendar->IsDouble() != twoMonths)
            form->pnlCalendar->sbToggleDoubleClick();
        QTest::qWait(20); // the docked column takes its new width
        EXPECT_TRUE(Screen1366.contains(form->frameGeometry()));
        EXPECT_TRUE(OnScreen(form->stbVendrix)) << "the status bar";
        for (TStartImage* image : form->StartScreen()->Images())
            EXPECT_TRUE(OnScreen(image)) << image->objectName().toStdString();
        EXPECT_TRUE(form->grab().save(Picture(twoMonths ? "FirstUseMainWindowTwoMonths" : "FirstUseMainWindow")));
    }
    // It can be made smaller than the screen.
    EXPECT_LT(form->minimumWidth(), Screen1366.width());
    EXPECT_LT(form->minimumHeight(), Screen1366.height());
    // The title names what the window shows; the platform adds the program's name.
    EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("()")));
    EXPECT_FALSE(form->windowTitle().contains(QGuiApplication::applicationDisplayName()));
    // The calendar's buttons are pictures, not characters.
    for (QToolButton* button : {form->pnlCalendar->imgToggleDouble, form->pnlCalendar->imgBackOneYear,
                                form->pnlCalendar->imgToday, form->pnlCalendar->imgPeriodCalendar}) {
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << button->objectName().toStdString();
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
}

TEST_F(FirstUse, LogoutThenEscapeAsksAndEndsAndNoKeepsAsking)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    const QString question = QStringLiteral("Nobody is logged in. Do you want to end Vendrix?");
    // No: the dialog comes again; Escape again, Yes: the program ends.
    prompter.Answers = {mrNo, mrYes};
    int escapes = 0;
    bool cancelShown = false;
    std::function<void(TFormLogin*)> escape = [&](TFormLogin* ADialog) {
        cancelShown = ADialog->btnCancel->isVisible();
        ++escapes;
        QTest::keyClick(ADialog->LoginFrame->edPassword, Qt::Key_Escape);
        if (escapes < 2)
            WhenModal<TFormLogin>(escape);
    };
    WhenModal<TFormLogin>(escape);
    form->aliFileLogout->trigger();
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(escapes, 2);
    EXPECT_EQ(prompter.Messages, (QStringList{question, question}));
    EXPECT_EQ(form->Ends, 1);
    EXPECT_FALSE(GetLoginSMX()->SignedIn());
    EXPECT_TRUE(form->isEnabled()) << "never left greyed";
}

TEST_F(FirstUse, SwitchUserThenEscapeKeepsTheUser)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    bool seen = false;
    WhenModal<TFormLogin>([&](TFormLogin* ADialog) {
        seen = true;
        QTest::keyClick(ADialog->LoginFrame->edPassword, Qt::Key_Escape);
    });
    form->aliFileUserSwitch->trigger();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(GetLoginSMX()->SignedIn());
    EXPECT_EQ(GetLoginSMX()->UserName(), QStringLiteral("CLERK"));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->Ends, 0);
}

TEST_F(FirstUse, TheLaunchersAnswerAfterTheLoginAndAMissingModuleSaysSo)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    EXPECT_TRUE(form->AppDone()) << "the first update after the login is done";
    const QString missing = QStringLiteral("Booking is not installed on this workstation.");
    TStartImage* booking = Launcher(*form, afExecBooking);
    ASSERT_NE(booking, nullptr);
    EXPECT_EQ(booking->Note(), QStringLiteral("Not installed")) << "the tile says it";
    EXPECT_EQ(booking->toolTip(), missing);
    // The Program menu's F2 says it too, instead of nothing.
    QAction* program = form->miProgram->actions().value(0);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->shortcut(), QKeySequence(Qt::Key_F2));
    program->trigger();
    EXPECT_EQ(prompter.Messages, QStringList{missing});
    EXPECT_TRUE(form->AppDone()) << "nothing was started";
    // A link without an address is disabled and names the setting to fill.
    EXPECT_FALSE(form->StartScreen()->imgManualOpen->isEnabled());
    EXPECT_TRUE(form->StartScreen()->imgManualOpen->toolTip().contains(QStringLiteral("hsStartScreenManualURL")))
        << form->StartScreen()->imgManualOpen->toolTip().toStdString();
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsStartScreenManualURL, QStringLiteral("*=https://example.org/manual"), 0));
    THotelSetupTX::CacheClear(true);
    form->UpdateLinkStates();
    EXPECT_TRUE(form->StartScreen()->imgManualOpen->isEnabled());
    EXPECT_TRUE(form->grab().save(Picture("FirstUseStartScreen")));
}

TEST_F(FirstUse, ASecondCopySaysThatVendrixRunsAlready)
{
    TMaxInstance running;
    running.SemName = TDmMaxInstance::VendrixConfig().SemName;
    running.MaxInstances = 1;
    running.AutoKill = false;
    ASSERT_EQ(running.GetSem(), TMaxInstance::WaitObject0);
    GetLoginSMX()->Logout(false, false);
    auto owner = std::make_unique<QObject>();
    TStartUp startUp(owner.get());
    TLoginSMX::SetPasswordInput([] { return QStringLiteral("Secret-1"); });
    EXPECT_EQ(startUp.Run({QStringLiteral("/User:CLERK"), QStringLiteral("/Password:-"),
                           QStringLiteral("/Department:%1").arg(department), QStringLiteral("/Hotel:1")}),
              TStartUp::soNoSlot);
    EXPECT_EQ(startUp.MainForm(), nullptr);
    EXPECT_EQ(prompter.Messages,
              QStringList{"Vendrix already runs on this workstation. The running copy is brought to the front."});
}

TEST_F(FirstUse, TheWrongPasswordBoxOpensOverTheLoginDialogAndOnlyAPersonsAttemptIsLogged)
{
    QTemporaryDir logs;
    TGetFilelogCommonParams params;
    params.AFileFormat = {fnsDate};
    params.ALogFilePath = logs.path();
    GetFilelog(params);
    GetLoginSMX()->SetTerminal(QStringLiteral("FRONT-1"));
    // The program's own message boxes.
    TWidgetDialogPrompter boxes;
    TDialog::SetPrompter(&boxes);
    QRect dialogFrame;
    QPoint boxCentre;
    QString boxText;
    QString user;
    WhenModal<TFormLogin>([&](TFormLogin* ADialog) {
        dialogFrame = ADialog->frameGeometry();
        user = ADialog->LoginFrame->cbUserName->currentText();
        WhenModal<QMessageBox>([&, ADialog](QMessageBox* ABox) {
            boxCentre = ABox->frameGeometry().center();
            boxText = ABox->text();
            ABox->accept();
            QTimer::singleShot(0, ADialog->btnCancel, &QPushButton::click);
        });
        ADialog->LoginFrame->edPassword->setText(QStringLiteral("Wrong-1"));
        ADialog->btnOK->click();
    });
    TStartUp startUp(nullptr);
    EXPECT_EQ(startUp.Run({}), TStartUp::soCancelled) << "no command line: the dialog";
    TDialog::SetPrompter(&prompter);
    EXPECT_EQ(boxText, QStringLiteral("Invalid username or password."));
    EXPECT_TRUE(dialogFrame.contains(boxCentre));
    EXPECT_LE((boxCentre - dialogFrame.center()).manhattanLength(), 12)
        << boxCentre.x() << "," << boxCentre.y() << " in " << dialogFrame.x() << "," << dialogFrame.y() << " "
        << dialogFrame.width() << "x" << dialogFrame.height();

    FreeGlobalLog();
    QString written;
    for (QDirIterator it(logs.path(), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        written += QString::fromUtf8(file.readAll());
    }
    const QStringList failures = written.split(u'\n').filter(QStringLiteral("Login failed"));
    ASSERT_EQ(failures.size(), 1) << written.toStdString();
    ASSERT_FALSE(user.isEmpty());
    EXPECT_TRUE(failures[0].contains(user)) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains(QStringLiteral("FRONT-1"))) << failures[0].toStdString();
    EXPECT_FALSE(failures[0].contains(QStringLiteral("Wrong-1"))) << "never the password";
}

TEST_F(FirstUse, AUserWithoutAPasswordIsToldAboutTheFirstOneAndEscapeOnItSaysNothing)
{
    // As on a new installation: nobody has a password yet.
    db.Exec("UPDATE Personel SET PasswordHash = '', PinCodeHash = ''");
    GetLoginSMX()->Logout(false, false);
    QString note;
    QString user;
    QString title;
    QStringList reasons;
    QStringList cut;
    bool okEnabled = true;
    WhenModal<TFormLogin>([&](TFormLogin* ADialog) {
        user = ADialog->LoginFrame->cbUserName->currentText();
        note = ADialog->LoginFrame->lbFirstPassword->isVisible() ? ADialog->LoginFrame->lbFirstPassword->text()
                                                                 : QString();
        EXPECT_TRUE(ADialog->grab().save(Picture("FirstUseLoginWithoutPassword")));
        // The note is whole, also after another department is chosen and the first again.
        QComboBox* departments = ADialog->LoginFrame->cbDepartment;
        const int chosen = departments->currentIndex();
        for (int i : {departments->count() - 1, chosen}) {
            departments->setCurrentIndex(i);
            QApplication::processEvents();
            cut << PictureChecks::CutOffTexts(ADialog);
        }
        WhenModal<TFromPasswordWarning>([&, ADialog](TFromPasswordWarning* AFirst) {
            title = AFirst->windowTitle();
            EXPECT_TRUE(AFirst->grab().save(Picture("FirstUseFirstPassword")));
            reasons << AFirst->lblReason->text();
            AFirst->LabeledEdit1->setText(QStringLiteral("Secret-2"));
            reasons << AFirst->lblReason->text();
            AFirst->LabeledEdit2->setText(QStringLiteral("Secret-3"));
            reasons << AFirst->lblReason->text();
            okEnabled = AFirst->cxBtnOk->isEnabled();
            QTest::keyClick(AFirst->LabeledEdit2, Qt::Key_Escape);
            QTimer::singleShot(0, ADialog->btnCancel, &QPushButton::click);
        });
        ADialog->btnOK->click();
    });
    EXPECT_EQ(GetFormLogin()->ShowModal(true), mrCancel);
    EXPECT_EQ(note, user + QStringLiteral(" has no password yet: press OK and choose the first one."));
    EXPECT_EQ(cut.join(u'|').toStdString(), "");
    EXPECT_EQ(title, QStringLiteral("First password"));
    EXPECT_EQ(reasons, (QStringList{"Type the new password in both fields.", "Repeat the new password.",
                                    "The two passwords differ."}));
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(prompter.Messages.isEmpty())
        << "leaving the first password is no refusal: " << prompter.Messages.join(u'|').toStdString();
}

TEST_F(FirstUse, TheLanguageIsChosenFromTheFileMenuStoredForTheUserAndShownAtOnce)
{
    QTemporaryDir home;
    TLocalization::SetSetup({QString(), home.filePath(QStringLiteral("Languages")), QStringLiteral("vendrix")});
    db.Exec("UPDATE Personel SET LanguageIDPrefered = 9 WHERE UserIDNumber = 100");
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    int asked = 0;
    TFormMain::SetLanguageAsker([&asked](QWidget*) {
        ++asked;
        return TLocalization::LanguageTurkish;
    });
    form->aliFileLanguage->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(TLocalization::CurrentLanguage(), TLocalization::LanguageTurkish);
    EXPECT_EQ(Scalar("SELECT LanguageIDPrefered FROM Personel WHERE UserIDNumber = 100"),
              TLocalization::LanguageTurkish);
    EXPECT_EQ(form->miFile->title(), QStringLiteral("&Dosya")) << "the menus follow at once";
    EXPECT_EQ(form->aliFileLogout->text(), QStringLiteral("Oturumu kapat"));
    EXPECT_TRUE(form->grab().save(Picture("FirstUseMainWindowTurkish")));
    // A login dialog made now speaks Turkish too.
    TFormLogin login;
    login.Prepare();
    login.resize(420, 260);
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Oturum aç"));
    EXPECT_TRUE(login.grab().save(Picture("FirstUseLoginTurkish")));
    TFormMain::SetLanguageAsker({});
    TLocalization::LanguageChange(TLocalization::LanguageEnglish);
    TLocalization::SetSetup({});
}

} // namespace vendrix
