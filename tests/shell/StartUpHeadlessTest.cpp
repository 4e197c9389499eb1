// The program without a graphical display: a start that would open windows says
// that it needs a display and ends with status 1 (after opening the database, as
// every start does); --create-database and --version need none.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

TRun RunWithoutDisplay(const QString& AHome, const QStringList& AArguments)
{
    QProcess vendrix;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("ORVANTA_HOME"), AHome);
    vendrix.setProcessEnvironment(env);
    vendrix.start(QStringLiteral(VENDRIX_EXE), AArguments);
    vendrix.closeWriteChannel();
    TRun run;
    EXPECT_TRUE(vendrix.waitForFinished(120000));
    run.ExitCode = vendrix.exitCode();
    run.Out = QString::fromUtf8(vendrix.readAllStandardOutput());
    run.Err = QString::fromUtf8(vendrix.readAllStandardError());
    return run;
}

} // namespace

TEST(StartUpHeadless, WithoutADisplayAStartSaysSoAndEndsWhileCreatingTheDatabaseStillWorks)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const TRun start = RunWithoutDisplay(home.path(), {});
    EXPECT_EQ(start.ExitCode, 1);
    EXPECT_TRUE(start.Err.contains(QStringLiteral("needs a graphical display (DISPLAY or WAYLAND_DISPLAY")))
        << start.Err.toStdString();
    EXPECT_TRUE(start.Err.contains(QStringLiteral("--create-database works without one"))) << start.Err.toStdString();
    EXPECT_TRUE(start.Out.contains(QStringLiteral("Created 467 tables"))) << "the database step came first";

    const TRun create = RunWithoutDisplay(home.path(), {QStringLiteral("--create-database")});
    EXPECT_EQ(create.ExitCode, 0) << create.Err.toStdString();
    EXPECT_TRUE(create.Out.endsWith(QStringLiteral("The database is up to date.\n"))) << create.Out.toStdString();
    EXPECT_TRUE(create.Err.isEmpty()) << create.Err.toStdString();

    const TRun version = RunWithoutDisplay(home.path(), {QStringLiteral("--version")});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_TRUE(version.Out.startsWith(QStringLiteral("vendrix "))) << version.Out.toStdString();
}

// The log of a first start tells the keys it enciphers with once it has made
// the key file, not that there is none; the service points no area fills are
// told after the database step, not before the program has filled its own.
TEST(StartUpHeadless, TheFirstStartsLogTellsTheKeyFileItMadeAndTheUnfilledPointsAfterwards)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const TRun create = RunWithoutDisplay(home.path(), {QStringLiteral("--create-database")});
    ASSERT_EQ(create.ExitCode, 0) << create.Err.toStdString();
    const QString keys = home.filePath(QStringLiteral("keys/cipher.ini"));
    ASSERT_TRUE(QFile::exists(keys));
    QString log;
    QDirIterator files(home.path(), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(file.readAll());
    }
    ASSERT_TRUE(log.contains(QStringLiteral("vendrix.Start"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("there is no key file"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("enciphered with the keys of ") + keys)) << log.toStdString();
    const qsizetype unfilled = log.indexOf(QStringLiteral("Service points not filled"));
    if (unfilled >= 0) {
        EXPECT_GT(unfilled, log.indexOf(QStringLiteral("vendrix.Start")));
    }
}

// A new data folder gets keys of its own, for its owner only; a password in the
// arguments is refused before anything else happens.
TEST(LoginSecurityStart, EachNewDataFolderGetsItsOwnKeyFileAndAPasswordArgumentIsRefused)
{
    QStringList keys;
    QTemporaryDir first, second;
    for (QTemporaryDir* home : {&first, &second}) {
        const TRun create = RunWithoutDisplay(home->path(), {QStringLiteral("--create-database")});
        EXPECT_EQ(create.ExitCode, 0) << create.Err.toStdString();
        const QString path = home->filePath(QStringLiteral("keys/cipher.ini"));
        EXPECT_TRUE(create.Out.contains(QStringLiteral("Created the key file ") + path)) << create.Out.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
        keys << QString::fromUtf8(file.readAll());
        EXPECT_TRUE(keys.last().contains(QStringLiteral("CurrentKey="))) << keys.last().toStdString();
    }
    EXPECT_NE(keys[0], keys[1]);
    // Started again, the database is found with its key file; without it, never
    // with the built-in keys.
    const TRun again = RunWithoutDisplay(first.path(), {QStringLiteral("--unlock-login"), QStringLiteral("clerk")});
    EXPECT_EQ(again.ExitCode, 0) << again.Err.toStdString();
    EXPECT_TRUE(again.Out.contains(QStringLiteral("The name CLERK had no failed logins."))) << again.Out.toStdString();
    QFile::remove(second.filePath(QStringLiteral("keys/cipher.ini")));
    const TRun lost = RunWithoutDisplay(second.path(), {QStringLiteral("--create-database")});
    EXPECT_EQ(lost.ExitCode, 1);
    EXPECT_TRUE(lost.Err.contains(QStringLiteral("is missing"))) << lost.Err.toStdString();

    const TRun written = RunWithoutDisplay(first.path(),
                                           {QStringLiteral("/User:SUPERVISOR"), QStringLiteral("/Password:Secret-1")});
    EXPECT_EQ(written.ExitCode, 2);
    EXPECT_TRUE(written.Err.contains(QStringLiteral("/Password:-"))) << written.Err.toStdString();
    EXPECT_FALSE(written.Out.contains(QStringLiteral("Database:"))) << "refused before the database step";
}

// The public half of the receipts' signing key is exported as PEM; the key pair is
// made at that first need in the key folder, for its owner only, and kept.
TEST(StartUpHeadless, TheSigningKeysPublicHalfIsExportedAsPemFromAKeyOfTheInstallation)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString pem = home.filePath(QStringLiteral("signing.pem"));
    const TRun exported = RunWithoutDisplay(home.path(), {QStringLiteral("--export-signing-key"), pem});
    EXPECT_EQ(exported.ExitCode, 0) << exported.Err.toStdString();
    EXPECT_TRUE(exported.Out.contains(QStringLiteral("The public key of signing key version 1 is in ")))
        << exported.Out.toStdString();
    QFile file(pem);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("-----BEGIN PUBLIC KEY-----")) << text.toStdString();
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const QString key = home.filePath(QStringLiteral("keys/receipt-signing-1.pem"));
    EXPECT_EQ(QFile::permissions(key) & ~(owner | QFile::ReadUser | QFile::WriteUser), QFile::Permissions());
    // Asked again, the same key; to standard output.
    const TRun again = RunWithoutDisplay(home.path(), {QStringLiteral("--export-signing-key"), QStringLiteral("-")});
    EXPECT_EQ(again.ExitCode, 0) << again.Err.toStdString();
    EXPECT_TRUE(again.Out.endsWith(QString::fromLatin1(text))) << again.Out.toStdString();
}
