// Saving onto a small file system that is full: the file named keeps what it held
// (or is not there), no temporary file is left, and the reason is "the disk is
// full" in the user's language. With room, the file is the whole content.

#include "core/Folders.h"
#include "core/SaveAtomically.h"

#include "support/FullDisk.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>

namespace vendrix {

namespace {

QByteArray Content(const QString& AFile)
{
    QFile file(AFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The ways a file is saved, each returning the reason of a failure.
struct TSaver {
    const char* Name;
    std::function<bool(const QString& AFile, const QByteArray& AData, QString& ACause)> Save;
};

const TSaver kSavers[] = {
    {"SaveAtomically", [](const QString& AFile, const QByteArray& AData,
                          QString& ACause) { return SaveAtomically(AFile, AData, &ACause); }},
    {"a device written in pieces",
     [](const QString& AFile, const QByteArray& AData, QString& ACause) {
         TAtomicFile file(AFile);
         bool ok = file.Open();
         for (qsizetype at = 0; ok && at < AData.size(); at += 1000)
             ok = file.write(AData.mid(at, 1000)) >= 0;
         ok = file.Commit() && ok;
         ACause = file.Cause();
         return ok;
     }},
    {"WritePrivateFile", [](const QString& AFile, const QByteArray& AData,
                            QString& ACause) { return WritePrivateFile(AFile, AData, ACause); }},
};

} // namespace

TEST(SaveAtomically, OntoAFullDiskTheFileKeepsWhatItHeldAndNoTemporaryFileIsLeft)
{
    const QByteArray old = "the file as it was\n";
    const QByteArray content(40 * 1024, 'x'); // more than the disk has left
    for (const TSaver& saver : kSavers) {
        SCOPED_TRACE(saver.Name);
        // Room for the old file and a few pages of the new one.
        TFullDisk disk(16 * 1024);
        if (!disk.SkipReason().isEmpty())
            GTEST_SKIP() << disk.SkipReason().toStdString();
        ::chmod(QFile::encodeName(disk.Path()).constData(), 0700); // private, for WritePrivateFile
        const QString file = disk.FilePath(QStringLiteral("saved.xml"));
        QString cause;
        ASSERT_TRUE(saver.Save(file, old, cause)) << cause.toStdString();

        EXPECT_FALSE(saver.Save(file, content, cause));
        EXPECT_TRUE(cause.contains(QStringLiteral("the disk is full"))) << cause.toStdString();
        EXPECT_EQ(Content(file), old);
        EXPECT_EQ(disk.Entries(), QStringList{QStringLiteral("saved.xml")});

        // A new name on the full disk: nothing under it.
        EXPECT_FALSE(saver.Save(disk.FilePath(QStringLiteral("new.xml")), content, cause));
        EXPECT_TRUE(cause.contains(QStringLiteral("the disk is full"))) << cause.toStdString();
        EXPECT_EQ(disk.Entries(), QStringList{QStringLiteral("saved.xml")});

        // With room again the file is the whole content.
        disk.Empty();
        EXPECT_TRUE(saver.Save(file, content, cause)) << cause.toStdString();
        EXPECT_EQ(Content(file), content);
        EXPECT_EQ(disk.Entries(), QStringList{QStringLiteral("saved.xml")});
    }
}

TEST(SaveAtomically, AFullDiskIsSaidInTheUsersLanguage)
{
    TFullDisk disk;
    if (!disk.SkipReason().isEmpty())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    const struct {
        const char* Language;
        const char* Words;
    } cases[] = {{"da", "disken er fuld"}, {"no", "disken er full"}, {"sv", "disken är full"}, {"tr", "disk dolu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/vendrix_%1.qm").arg(QLatin1String(c.Language))));
        QCoreApplication::installTranslator(&translator);
        QString cause;
        EXPECT_FALSE(SaveAtomically(disk.FilePath(QStringLiteral("report.pdf")), QByteArray(8192, 'p'), &cause));
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(cause, QString::fromUtf8(c.Words));
        EXPECT_TRUE(disk.Entries().isEmpty()) << disk.Entries().join(u' ').toStdString();
    }
}

} // namespace vendrix
