/*
 * Compares a test's output with a stored file byte by byte, and switches locale and time zone for
 * the life of an object. Matches writes the output beside the expected file first and compares
 * afterwards, so that a mismatch or a missing expected file leaves something to look at; in update
 * mode it overwrites the expected file instead. TForeignLocale saves the process-wide settings
 * before it changes them, so two of them must end in the reverse order of their creation.
 */
#include "support/GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <clocale>
#include <ctime>

namespace vendrix {

namespace {

bool WriteFile(const QString& APath, const QByteArray& AData)
{
    // Makes the folders too, so a new case can be written before its folder exists.
    QDir().mkpath(QFileInfo(APath).absolutePath());
    QFile file(APath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(AData) == AData.size();
}

QString UnifiedDiff(const QString& AExpected, const QString& AActual)
{
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), AExpected, AActual});
    // Also false when diff is not installed. Its exit code is not looked at, since 1 just means
    // that the files differ.
    if (!diff.waitForFinished(30000))
        return QStringLiteral("(diff could not be run: compare %1 with %2)").arg(AExpected, AActual);
    return QString::fromUtf8(diff.readAllStandardOutput());
}

} // namespace

TGoldenCase::TGoldenCase(const QString& AArea, const QString& ACase)
    : FFolder(QStringLiteral(VENDRIX_GOLDEN_DIR "/") + AArea + QLatin1Char('/') + ACase)
{
}

QByteArray TGoldenCase::Read(const QString& AFileName) const
{
    QFile file(QDir(FFolder).filePath(AFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        // Marks the test as failed but does not stop it: the caller goes on with empty bytes.
        ADD_FAILURE() << "missing golden input " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

bool TGoldenCase::Updating()
{
    return qEnvironmentVariable("VENDRIX_GOLDEN_UPDATE") == QLatin1String("1");
}

::testing::AssertionResult TGoldenCase::Matches(const QByteArray& AActual, const QString& AExpectedFile) const
{
    const QString expectedPath = QDir(FFolder).filePath(AExpectedFile);
    // One actual file per running test, since the locales' runs may go in parallel.
    QString runner;
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        runner = QLatin1Char('.') + QString::fromUtf8(test->name()).replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString actualPath = expectedPath + runner + QStringLiteral(".actual");
    if (Updating()) {
        // Removes what an earlier failed run left.
        QFile::remove(actualPath);
        if (!WriteFile(expectedPath, AActual))
            return ::testing::AssertionFailure() << "cannot write " << expectedPath.toStdString();
        return ::testing::AssertionSuccess() << "rewrote " << expectedPath.toStdString();
    }
    if (!WriteFile(actualPath, AActual))
        return ::testing::AssertionFailure() << "cannot write " << actualPath.toStdString();
    QFile expected(expectedPath);
    if (!expected.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no expected file " << expectedPath.toStdString()
                                             << " (VENDRIX_GOLDEN_UPDATE=1 writes it from " << actualPath.toStdString()
                                             << ")";
    if (expected.readAll() == AActual) {
        // Only a match removes the file; after a mismatch it stays for comparison.
        QFile::remove(actualPath);
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the output differs from " << expectedPath.toStdString()
                                         << " (VENDRIX_GOLDEN_UPDATE=1 accepts it):\n"
                                         << UnifiedDiff(expectedPath, actualPath).toStdString();
}

TForeignLocale::TForeignLocale(const QByteArray& ALocaleName)
{
    // Copied at once, because the next setlocale may overwrite the text it points to.
    FPreviousLocale = std::setlocale(LC_ALL, nullptr);
    // An unset TZ and an empty one mean different things, and qgetenv gives empty bytes for both.
    FHadTZ = qEnvironmentVariableIsSet("TZ");
    FPreviousTZ = qgetenv("TZ");
    FAvailable = std::setlocale(LC_ALL, ALocaleName.constData()) != nullptr;
    if (!FAvailable)
        return;
    // Qt gets the name without the encoding: "tr_TR.UTF-8" becomes "tr_TR".
    QLocale::setDefault(QLocale(QString::fromLatin1(ALocaleName).section(QLatin1Char('.'), 0, 0)));
    qputenv("TZ", "UTC");
    tzset();
}

TForeignLocale::~TForeignLocale()
{
    std::setlocale(LC_ALL, FPreviousLocale.constData());
    QLocale::setDefault(QLocale::c());
    if (FHadTZ)
        qputenv("TZ", FPreviousTZ);
    else
        qunsetenv("TZ");
    // The C library takes up the changed TZ here.
    tzset();
}

} // namespace vendrix
