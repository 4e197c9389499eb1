/*
 * Checks the parts that touch the operating system and the user: command line, terminal name,
 * process facts, environment, starting programs, message boxes and status codes. Where the
 * system's answer would vary, the tests pass in the arguments, environment or login manager reply,
 * or compare with a value read from the same machine. Message boxes go to one prompter shared by
 * the whole process, and a recording prompter stands in for the user. Environment variables, the
 * default locale and errno are shared too, so tests set them just before use and put back those
 * that would disturb later tests.
 */
#include "core/CmdParamList.h"
#include "core/Dialog.h"
#include "core/FileCL.h"
#include "core/OrvantaException.h"
#include "core/SystemCL.h"
#include "core/Win32CL.h"

#include "support/QtPrinters.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <thread>

namespace vendrix {

namespace {

// Answers every message box and remembers what it was asked.
class PrompterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a folder to write to.
        ASSERT_TRUE(FDir.isValid());
        TDialog::SetPrompter(&FPrompter);
    }

    // An executable script that records its arguments in a file beside it.
    QString Script(const QString& AName, int AExitCode) const
    {
        // The script writes a file named after itself plus ".ran", so the presence of that file
        // proves that it ran. The exit code lets a test recognise the result it gets back.
        const QString path = FDir.path() + QLatin1Char('/') + AName;
        TFileCL::SaveBytesToFile(
            QStringLiteral("#!/bin/sh\necho \"$@\" > \"%1.ran\"\nexit %2\n").arg(path).arg(AExitCode).toUtf8(), path);
        // A newly written file is not executable, and without this permission the script could not
        // be started.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir FDir;
    TRecordingPrompter FPrompter;
};

// Waits for a program that was started without waiting for its end. It looks up to 500 times with
// 10 ms between, about five seconds, and returns as soon as the file exists. The final check tells
// a late arrival from a timeout.
bool WaitForFile(const QString& APath)
{
    for (int i = 0; i < 500 && !QFileInfo::exists(APath); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return QFileInfo::exists(APath);
}

// Makes the hooks of the status code handler visible: it counts the clears, keeps the senders in
// order of arrival, and reports a code as handled when there is a sender.
class TCountingHandler : public TStatusCodeHandler {
public:
    using TStatusCodeHandler::TStatusCodeHandler;
    // Stores a sender the way a collecting handler would, so that DoCollected has something to
    // work on.
    void Collect(QObject* ASender) { FCollectedSender = ASender; }
    int Clears = 0;
    QList<QObject*> Seen;

protected:
    void Clear() override { ++Clears; }
    bool HandleStatusCode(QObject* ASender) override
    {
        Seen << ASender;
        return ASender != nullptr;
    }
};

} // namespace

TEST(CmdParamList, NamedArgumentsAreReadByName)
{
    struct Case {
        QStringList arguments;
        QList<QPair<QString, QString>> entries;
    };
    // An argument counts when it has a switch character, a name and a value after a colon. The
    // value may hold one more colon, as in C:\out\a.txt, but "/Mode:a:b:c" with three in total is
    // refused, and so is an empty value. A name given twice in different case stays one entry with
    // the later value. The first argument is the program and is skipped.
    const Case cases[] = {
        {{"vendrix", "/FileName:C:\\out\\a.txt", "-PrinterName:Kitchen1"},
         {{"FileName", "C:\\out\\a.txt"}, {"PrinterName", "Kitchen1"}}},
        {{"vendrix", "/Nopic"}, {}},
        {{"vendrix", "/User:A", "/user:B"}, {{"User", "B"}}},
        {{"vendrix", "report.pdf", "/Hotel:2"}, {{"Hotel", "2"}}},
        {{"vendrix", "/:x"}, {{":x", "x"}}},
        {{"vendrix", "/Mode:a:b:c", "/Mode:"}, {}},
        {{"/Program:itself"}, {}},
    };
    for (const Case& c : cases) {
        TCmdParamList list;
        list.Init(c.arguments);
        // The count comes first, since the loop below would not notice surplus entries.
        ASSERT_EQ(list.Count(), c.entries.size()) << c.arguments.join(' ').toStdString();
        // Asking in capitals shows that the lookup ignores letter case.
        for (const auto& [name, value] : c.entries)
            EXPECT_EQ(list.Values(name.toUpper()), value) << name.toStdString();
    }
    TCmdParamList list;
    list.Init({"vendrix", "/User:A", "-Hotel:2"});
    // Both switch characters are written back as a slash, and each argument gets its own quotes.
    EXPECT_EQ(list.AsFileString(), QStringLiteral("\"/User:A\" \"/Hotel:2\""));
    EXPECT_EQ(list.Values(QStringLiteral("Missing")), QString());
}

TEST(SystemCL, FindsCommandLineSwitches)
{
    // The first element is the program name and must not match, even when no switch character is
    // required. The empty last element must not match an empty switch name.
    const QStringList args{"vendrix", "/NOPIC", "Nopic2", "-debug", ""};
    EXPECT_TRUE(TSystemCL::QXFindCmdLineSwitch(QStringLiteral("Nopic"), QStringLiteral("/-"), args));
    EXPECT_TRUE(TSystemCL::QXFindCmdLineSwitch(QStringLiteral("Debug"), QStringLiteral("/-"), args));
    // Nopic2 has no switch character, so it is found only when the set of switch characters is
    // empty, as in the next check.
    EXPECT_FALSE(TSystemCL::QXFindCmdLineSwitch(QStringLiteral("Nopic2"), QStringLiteral("/-"), args));
    EXPECT_TRUE(TSystemCL::QXFindCmdLineSwitch(QStringLiteral("nopic2"), QString(), args));
    EXPECT_FALSE(TSystemCL::QXFindCmdLineSwitch(QStringLiteral("vendrix"), QString(), args));
    EXPECT_FALSE(TSystemCL::QXFindCmdLineSwitch(QString(), QString(), args));
}

TEST(Win32CL, TheTerminalNameComesFromLoginSettingOrHost)
{
    // Brought into the same form as the function's answer: trimmed and in capitals.
    const QString host = QSysInfo::machineHostName().trimmed().toUpper();
    // A name from the login is returned exactly as given, blanks included, and wins over the other
    // sources.
    EXPECT_EQ(TWin32CL::GetTerminal(QStringLiteral(" pc1 "), true), QStringLiteral(" pc1 "));
    qputenv("ORVANTA_TERMINAL", " pc17 ");
    EXPECT_EQ(TWin32CL::GetTerminal(QString(), true), QStringLiteral("PC17"));
    // With false the setting in the environment is ignored and the host name is used, or DEFAULT
    // if the machine has none.
    EXPECT_EQ(TWin32CL::GetTerminal(QString(), false), host.isEmpty() ? QStringLiteral("DEFAULT") : host);
    // "localhost" does not tell machines apart, so it is treated as if nothing had been set.
    qputenv("ORVANTA_TERMINAL", "localhost");
    EXPECT_EQ(TWin32CL::GetTerminal(QString(), true), host.isEmpty() ? QStringLiteral("DEFAULT") : host);
    qunsetenv("ORVANTA_TERMINAL");
}

TEST(Win32CL, MachineAndProcessFacts)
{
    // The argument is in milliseconds: 93784 seconds are 86400 + 7200 + 180 + 4, or one day, two
    // hours, three minutes and four seconds.
    EXPECT_EQ(TWin32CL::GetSystemUptime(93784000), QStringLiteral("1 Days 2 Hours 3 Minutes 4 Seconds"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ Days \\d+ Hours \\d+ Minutes \\d+ Seconds$"))
                    .match(TWin32CL::GetSystemUptime())
                    .hasMatch());

    const QString id = TWin32CL::GetGlobalUniqueIdentifier();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(id).hasMatch()) << id.toStdString();
    // A second call must give a different identifier.
    EXPECT_NE(TWin32CL::GetGlobalUniqueIdentifier(), id);

    const QDateTime started = TWin32CL::GetApplicationStartTime();
    ASSERT_TRUE(started.isValid());
    // The extra second keeps a start time that was rounded up from failing the test.
    EXPECT_LE(started, QDateTime::currentDateTime().addSecs(1));
    EXPECT_GT(started, QDateTime::currentDateTime().addSecs(-3600));
    // Linux does not hand out process numbers this high, so no such process exists and the time is
    // invalid.
    EXPECT_FALSE(TWin32CL::GetApplicationStartTime(999999999).isValid());

    EXPECT_EQ(TWin32CL::GetModuleName(), TFileCL::ModuleFileName());
    EXPECT_FALSE(TWin32CL::GetUser().isEmpty());

    const TVersionNumber own = TWin32CL::GetFileVersion(TFileCL::ModuleFileName());
    EXPECT_GT(own.V1 + own.V2 + own.V3 + own.V4, 0);
    const TVersionNumber other = TWin32CL::GetFileVersion(QStringLiteral("/bin/sh"));
    // A file without version data gives four zeros instead of an error.
    EXPECT_EQ(other.V1 + other.V2 + other.V3 + other.V4, 0);

    EXPECT_FALSE(TSystemCL::GetBuildToolVersionString().isEmpty());
    EXPECT_EQ(TWin32CL::GetColorDepth(), 0) << "a program without a display has no pixels";
}

TEST(Win32CL, TheRemoteSessionIsNamedAsLinuxKnowsIt)
{
    // The rows follow the order of precedence. An SSH variable gives the client's address, which
    // is its first word. An xrdp session comes next, even if the login manager says it is not
    // remote. Only then does the login manager's reply count, and a remote session without a host
    // name is just "remote".
    const struct {
        QHash<QString, QString> Environment;
        const char* LoginManager;
        const char* Named;
    } cases[] = {
        {{{"SSH_CONNECTION", "10.0.0.5 50022 10.0.0.1 22"}, {"XDG_SESSION_ID", "4"}}, "Remote=no\n", "SSH 10.0.0.5"},
        {{{"SSH_CLIENT", "192.168.1.9 40000 22"}}, "", "SSH 192.168.1.9"},
        {{{"XRDP_SESSION", "1"}, {"XDG_SESSION_ID", "c2"}}, "Remote=no\n", "xrdp"},
        {{{"XDG_SESSION_ID", "c3"}}, "Remote=yes\nRemoteHost=kiosk-7\n", "remote kiosk-7"},
        {{{"XDG_SESSION_ID", "c3"}}, "Remote=yes\nRemoteHost=\n", "remote"},
        // A seat at the machine itself.
        {{{"XDG_SESSION_ID", "2"}, {"XDG_SESSION_TYPE", "x11"}}, "Remote=no\nRemoteHost=\n", ""},
        {{{"HOME", "/home/anna"}}, "Remote=yes\n", ""},
    };
    for (const auto& c : cases) {
        QString asked;
        // Takes the place of the login manager and notes the session it was asked about. If the
        // note stays empty, no session was looked up.
        const QString named = TWin32CL::GetRemoteSession(c.Environment, [&](const QString& ASession) {
            asked = ASession;
            return QString::fromLatin1(c.LoginManager);
        });
        EXPECT_EQ(named, QString::fromLatin1(c.Named)) << c.Environment.keys().join(u',').toStdString();
        // The login manager is asked only when the environment does not tell.
        const bool told = c.Environment.contains(QStringLiteral("SSH_CONNECTION"))
                          || c.Environment.contains(QStringLiteral("SSH_CLIENT"))
                          || c.Environment.contains(QStringLiteral("XRDP_SESSION"));
        // In the last row there is no session number, so the expected text is empty, and the reply
        // Remote=yes must have no effect.
        EXPECT_EQ(asked, told ? QString() : c.Environment.value(QStringLiteral("XDG_SESSION_ID")));
    }
}

TEST(Win32CL, WriteAccessIsProbedWithoutLeavingAFile)
{
    QTemporaryDir dir;
    EXPECT_TRUE(TWin32CL::HasWriteAccess(dir.path() + QLatin1Char('/')));
    // Hidden entries are listed too, or a leftover probe file with a leading dot would go
    // unnoticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // A missing folder is reported as not writable.
    EXPECT_FALSE(TWin32CL::HasWriteAccess(dir.path() + QStringLiteral("/missing/")));
    // Not even the super-user writes into the process file system.
    EXPECT_FALSE(TWin32CL::HasWriteAccess(QStringLiteral("/proc/")));
}

TEST(Win32CL, EnvironmentReferencesExpand)
{
    qputenv("VENDRIX_TEST_X", "abc");
    qunsetenv("VENDRIX_TEST_UNSET");
    // The three spellings $NAME, ${NAME} and %NAME% are understood. A reference to an unknown
    // variable and a single percent sign stay as they were typed.
    EXPECT_EQ(TWin32CL::ExpandEnvironmentVars(
                  QStringLiteral("$VENDRIX_TEST_X/${VENDRIX_TEST_X}/%VENDRIX_TEST_X%/$VENDRIX_TEST_UNSET/%nope%/50%")),
              QStringLiteral("abc/abc/abc/$VENDRIX_TEST_UNSET/%nope%/50%"));
    qunsetenv("VENDRIX_TEST_X");
}

TEST(Win32CL, TheLastSystemErrorBecomesTheSystemsException)
{
    // Set directly before the call, because other library calls may overwrite errno.
    errno = ENOENT;
    try {
        TWin32CL::RaiseLastOSError(QStringLiteral("TKeyCard"), QStringLiteral("Load"), QStringLiteral("Cannot load"),
                                   QStringLiteral("Open"), QStringLiteral("libkey.so"));
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const EOrvantaException& e) {
        // The message joins class, method, text and the system's own description of the error. The
        // sentence after the carriage return appears because an inner method and a library were
        // named; the second case omits them and ends with the system's text.
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("TKeyCard.Load: Cannot load: No such file or directory\rmethod Open in libkey.so library."));
    }
    errno = EACCES;
    try {
        // The percent sign in the text must come through unchanged and not be taken for a
        // placeholder.
        TWin32CL::RaiseLastOSError(QStringLiteral("TKeyCard"), QStringLiteral("Load"), QStringLiteral("100% failed"));
        FAIL();
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TKeyCard.Load: 100% failed: Permission denied"));
    }
}

TEST(SystemCL, ModulesAndHallsHaveTheirFixedColours)
{
    // The numbers behind the names are fixed, so a module inserted in the middle of the
    // enumeration would fail here.
    EXPECT_EQ(int(ppVendrix), 2);
    EXPECT_EQ(int(ppOrvantaMail), 19);
    const QList<QPair<TProgramPart, TColor>> modules{
        {ppMarketing, 12732081}, {ppVendrix, 7930048},    {ppHotelSetup, 47615},     {ppManagement, 5654759},
        {ppReports, 5420110},    {ppReception, 14120960}, {ppOrvantaMail, 14120960},
    };
    for (const auto& [module, background] : modules) {
        // Both start at 0, a value that none of the modules expects, so an output left unset would
        // show.
        TColor back = 0, text = 0;
        TSystemCL::GetFixedColors(back, text, module);
        EXPECT_EQ(back, background) << int(module);
        EXPECT_EQ(text, 16777215u);
    }
    const QList<QPair<THallColor, TColor>> halls{
        {HallNoColor, 0},          {HallGreen, 13428428},  {HallPink, 13421823},     {HallBlue, 16764108},
        {HallYellow, 13434879},    {HallTurkis, 14810997}, {HallPistacie, 13631457}, {HallViolet, 12632256},
        {HallYellowSpec, 1555967}, {HallOrange, 7901695},
    };
    for (const auto& [hall, colour] : halls)
        EXPECT_EQ(TSystemCL::ReturnHallColor(hall), colour) << int(hall);

    // The last two areas have no module of their own and lead to ppSelector.
    const QList<QPair<TSelectorAreaFunctions, TProgramPart>> areas{
        {afExecBooking, ppReception},     {afExecVendrix, ppVendrix},       {afExecMarketing, ppMarketing},
        {afExecManagement, ppManagement}, {afExecHotelSetUp, ppHotelSetup}, {afExecReports, ppReports},
        {afExecNightAudit, ppNightAudit}, {afExecNewVersion, ppSelector},   {afExecDummy, ppSelector},
    };
    for (const auto& [area, module] : areas)
        EXPECT_EQ(TSystemCL::SelectedArea2ProgramPart(area), module) << int(area);
}

TEST(SystemCL, JournalFormatsIgnoreTheWorkstationsLocale)
{
    const QLocale previous;
    // Danish writes a decimal comma and its own date order, so a formatter that used the default
    // locale would fail the checks below.
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    const QDateTime when(QDate(2024, 5, 17), QTime(14, 5, 30));
    EXPECT_EQ(TSystemCL::EJournalFormatDate(when.date()), QStringLiteral("2024-05-17"));
    EXPECT_EQ(TSystemCL::EJournalFormatDateAndTime(when), QStringLiteral("2024-05-17T14:05:30"));
    EXPECT_EQ(TSystemCL::EJournalFormatTime(when.time()), QStringLiteral("14:05:30"));
    EXPECT_EQ(TSystemCL::EJournalFormatYear(when.date()), QStringLiteral("2024"));
    struct Case {
        qint64 units;
        const char* text;
    };
    // Units are ten-thousandths, and halves round away from zero: 50 units are 0.005 and become
    // 0.01. At -40 units the result is zero and must lose its minus sign. 99999999 units are
    // 9999.9999, where the rounding carries into a fifth digit.
    const Case cases[] = {
        {12345000, "1234.50"}, {12345678, "1234.57"},   {50, "0.01"},           {-50, "-0.01"}, {-40, "0.00"},
        {0, "0.00"},           {-12345000, "-1234.50"}, {99999999, "10000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSystemCL::EJournalFormatMoney(TCurrency::FromUnits(c.units)), QString::fromUtf8(c.text)) << c.units;
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow. The checks above do not leave the function when they fail, so this line is reached.
    QLocale::setDefault(previous);
}

TEST_F(PrompterTest, OpeningShowsTheReasonItFailed)
{
    // A missing file and a missing working folder give different results, and only the first names
    // the file in its message.
    EXPECT_EQ(TSystemCL::QXExecuteFile(FDir.path() + QStringLiteral("/missing.pdf"), {}, QString()), srFileNotFound);
    EXPECT_EQ(TSystemCL::QXExecuteFile(QStringLiteral("x"), {}, FDir.path() + QStringLiteral("/nowhere")),
              srPathNotFound);
    // Must hold before the messages are read by index.
    ASSERT_EQ(FPrompter.Messages.size(), 2);
    EXPECT_EQ(FPrompter.Messages[0], QStringLiteral("The specified path was not found. FileName: ") + FDir.path()
                                         + QStringLiteral("/missing.pdf"));
    EXPECT_EQ(FPrompter.Messages[1], QStringLiteral("The specified path was not found."));
    EXPECT_EQ(FPrompter.Types[0], mtError);

    // A program starts with its arguments, relative to the working folder.
    const QString program = Script(QStringLiteral("tool.sh"), 0);
    // The name is resolved in the working folder. The call returns once the program has started,
    // so the test has to wait for its file.
    EXPECT_EQ(TSystemCL::QXExecuteFile(QStringLiteral("tool.sh"), {"a b", "$HOME"}, FDir.path()), srStarted);
    ASSERT_TRUE(WaitForFile(program + QStringLiteral(".ran")));
    // Still the two messages from the failures: a successful start shows nothing.
    EXPECT_EQ(FPrompter.Messages.size(), 2);
}

TEST_F(PrompterTest, ShellOperationsReportByResult)
{
    const QString program = Script(QStringLiteral("job.sh"), 4);
    // With the last argument true the call waits and returns the program's exit code. Without
    // waiting there is no exit code yet, and the next call returns 0.
    EXPECT_EQ(TSystemCL::ShellExec(QStringLiteral("open"), program, {"x"}, FDir.path(), true), 4);
    EXPECT_EQ(TSystemCL::ShellExec(QString(), program, {}, QString(), false), 0);
    // An operation that is not supported gives -1, the same as a file that does not exist.
    EXPECT_EQ(TSystemCL::ShellExec(QStringLiteral("edit"), program, {}, QString(), true), -1);
    EXPECT_EQ(TSystemCL::ShellExec(QString(), FDir.path() + QStringLiteral("/none"), {}, QString(), true), -1);
    EXPECT_TRUE(TSystemCL::QxShellExecuteEx(FDir.path(), QStringLiteral("job.sh"), QString(), {}));
    EXPECT_FALSE(TSystemCL::QxShellExecuteEx(FDir.path(), QStringLiteral("none.sh"), QString(), {}));
    // Unlike QXExecuteFile, these functions show no message, so the caller has to act on the
    // result.
    EXPECT_TRUE(FPrompter.Messages.isEmpty());
}

TEST(Dialog, WithoutAPrompterNobodyAnswers)
{
    // The test means nothing if an earlier one left its prompter behind, so that is ruled out
    // first.
    ASSERT_EQ(TDialog::Prompter(), nullptr);
    // With nobody to ask, the result is mrNone and neither yes nor no, so callers must not read it
    // as consent.
    EXPECT_EQ(TDialog::MessageDLGCenter(nullptr, QStringLiteral("Continue?"), mtConfirmation, {mbYes, mbNo}), mrNone);
}

TEST(Dialog, ABoxShowsNoClassOrMethodOfTheProgram)
{
    // Names of classes and methods are removed at the front, even two in a row, and at the end or
    // in the middle, while the carriage return between lines stays. A dot or a capital alone is
    // not enough to remove a word: BILL.PDF, 12.50 and EInvoice are kept.
    const struct {
        const char* Given;
        const char* Shown;
    } cases[] = {
        {"TFolioXX.Split: Folio 7 is locked", "Folio 7 is locked"},
        {"Unable to perform requested operation. (Look in Logs for details)"
         "vendrix::TFolioSaleTableForm.CreatePaymentBeforeReceipt",
         "Unable to perform requested operation. (Look in Logs for details)"},
        {"TPoolableCollection.Get: TExtQuery.Open: Lock request time out\rTry again",
         "Lock request time out\rTry again"},
        {"Error in vendrix::TMainForm::ActionBill.Execute()", "Error in"},
        {"TFolioCX.SellTicket N-Tree interface message:\rNo card", "N-Tree interface message:\rNo card"},
        // Texts of the user's own world stay as they are.
        {"Bill written to BILL.PDF", "Bill written to BILL.PDF"},
        {"Total 12.50 on folio 3. The guest pays.", "Total 12.50 on folio 3. The guest pays."},
        {"EInvoice totals not in balance.", "EInvoice totals not in balance."},
    };
    TRecordingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    // Declared after the prompter and therefore run before it is destroyed, so the dialog is not
    // left with a pointer to a dead object.
    const auto removed = qScopeGuard([] { TDialog::SetPrompter(nullptr); });
    for (const auto& c : cases) {
        EXPECT_EQ(TDialog::UserText(QString::fromLatin1(c.Given)), QString::fromLatin1(c.Shown)) << c.Given;
        TDialog::MessageDLGCenter(nullptr, QString::fromLatin1(c.Given), mtError, {mbOK});
        // The last message is read with value(), which gives an empty text instead of failing if
        // nothing was recorded.
        EXPECT_EQ(prompter.Messages.value(prompter.Messages.size() - 1), QString::fromLatin1(c.Shown)) << c.Given;
    }
}

TEST(StatusCodeHandler, HandlesOnlyWhileEnabledAndClearsOnSwitches)
{
    TCountingHandler handler;
    QObject sender;
    // Enabled by default: the sender reaches HandleStatusCode, whose true answer becomes Handled.
    handler.DoStatusCode(&sender);
    EXPECT_TRUE(handler.Handled());
    handler.SetEnabled(false);
    // A null sender would be answered with false. That Handled stays true and Seen keeps one entry
    // shows that the disabled handler did not pass it on.
    handler.DoStatusCode(nullptr);
    EXPECT_TRUE(handler.Handled()); // untouched while disabled
    EXPECT_EQ(handler.Seen.size(), 1);
    handler.SetCollectMode(true);
    // Disabling and the start of collecting have brought the count to two.
    EXPECT_EQ(handler.Clears, 2);
    handler.Collect(&sender);
    // Ends the collect mode by itself, and without a further clear.
    handler.DoCollected(false);
    EXPECT_FALSE(handler.CollectMode());
    EXPECT_EQ(handler.Clears, 2);
    EXPECT_EQ(handler.Seen.last(), &sender);
}

} // namespace vendrix
