// The on-screen keyboard setting, shared by every till of the database, names a
// program only among the known on-screen keyboards or those the administrator
// placed in the installation's own folder: a table of settings, each with the
// program it starts (or none) and the words of the reason a refusal logs.

#include "core/platform/OnScreenKeyboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

void Executable(const QString& AFile)
{
    QFile file(AFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    ::chmod(QFile::encodeName(AFile).constData(), 0755);
}

} // namespace

TEST(KeyboardSetting, NamesAKnownKeyboardOrAProgramOfTheInstallationsFolderAndNothingElse)
{
    EXPECT_EQ(TOnScreenKeyboard::KnownPrograms(),
              (QStringList{"onboard", "florence", "matchbox-keyboard", "squeekboard"}));

    // The installation: the program's folder, with a keyboard the administrator
    // placed there, a link in it leading out to the system's shell, and a folder
    // beside it with a program of its own.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString installation = scratch.filePath(QStringLiteral("vendrix"));
    const QString beside = scratch.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(installation) && QDir().mkpath(beside));
    for (const QString& folder : {scratch.path(), installation, beside})
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    Executable(installation + QStringLiteral("/touchkeys"));
    Executable(beside + QStringLiteral("/touchkeys"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/dash"), installation + QStringLiteral("/shell")));
    ASSERT_TRUE(QFile::link(beside + QStringLiteral("/touchkeys"), installation + QStringLiteral("/outside")));
    // Only root's programs run, and a test run by another user owns its own files.
    const bool root = ::geteuid() == 0;

    struct TCase {
        QString Setting;
        QString Program; // started; empty for none
        const char* Why; // words of the reason, when none
    };
    const QString placed = installation + QStringLiteral("/touchkeys");
    const TCase cases[] = {
        {"/bin/sh", {}, "not in the installation's folder"},
        {"/usr/bin/dash", {}, "not in the installation's folder"},
        {"/usr/bin/env", {}, "not in the installation's folder"},
        {"sh", {}, "is neither a known on-screen keyboard"},
        {"dash", {}, "is neither a known on-screen keyboard"},
        {"./touchkeys", {}, "is neither a known on-screen keyboard"},
        {"vendrix/touchkeys", {}, "is neither a known on-screen keyboard"},
        {installation + "/../other/touchkeys", {}, "is not a plain path"},
        {installation + "/./touchkeys", {}, "is not a plain path"},
        {installation + "//touchkeys", {}, "is not a plain path"},
        {beside + "/touchkeys", {}, "not in the installation's folder"},
        {installation + "/shell", {}, "leads out of the installation's folder"},
        {installation + "/outside", {}, "leads out of the installation's folder"},
        {installation + "/missing", {}, "does not exist"},
        {placed, root ? placed : QString(), root ? "" : "belongs to another user"},
        {"  " + placed + " ", root ? placed : QString(), root ? "" : "belongs to another user"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Setting.toStdString());
        QString reason;
        EXPECT_EQ(TOnScreenKeyboard::Program(c.Setting, installation, reason), c.Program);
        if (c.Program.isEmpty()) {
            EXPECT_TRUE(reason.contains(QLatin1String(c.Why))) << reason.toStdString();
        } else {
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        }
    }

    // A known keyboard is one of the system's folders, or not installed.
    for (const QString& name : TOnScreenKeyboard::KnownPrograms()) {
        SCOPED_TRACE(name.toStdString());
        QString reason;
        const QString program = TOnScreenKeyboard::Program(name.toUpper(), installation, reason);
        if (program.isEmpty()) {
            EXPECT_TRUE(reason.contains(QStringLiteral("is not installed"))) << reason.toStdString();
        } else {
            EXPECT_TRUE(program.startsWith(QStringLiteral("/usr/"))) << program.toStdString();
        }
    }
    // The default of the till's Windows versions is the first known one installed.
    QString reason;
    const QString windows = TOnScreenKeyboard::Program(QStringLiteral("%SystemRoot%\\system32\\osk.exe"), installation,
                                                       reason);
    if (windows.isEmpty()) {
        EXPECT_TRUE(reason.startsWith(QStringLiteral("none of onboard, florence"))) << reason.toStdString();
    }
}

} // namespace vendrix
