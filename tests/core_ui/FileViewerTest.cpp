// A saved file handed to the desktop's viewer: where none takes it (the offscreen
// platform has no launcher, as a workstation without a PDF viewer has none) the
// user is told where the file was saved, in words that name its path; a viewer
// that takes it leaves the user alone.

#include "core/FileViewer.h"

#include "support/RecordingPrompter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class FileViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFolder.isValid());
        File = FFolder.filePath(QStringLiteral("Bill_7_copy_1.pdf"));
        QFile pdf(File);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        TDialog::SetPrompter(&FPrompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TFileViewer::SetDesktopOpener({});
    }

    QTemporaryDir FFolder;
    QString File;
    TRecordingPrompter FPrompter;
};

} // namespace

TEST_F(FileViewer, AFileNoViewerTakesIsNamedWithItsPathAndAFileOneTakesIsNot)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"))
        << "the case needs a desktop without viewer";
    struct Case {
        const char* Desktop;
        TFileViewer::TDesktopOpener Opener; // empty: the desktop's own
        bool Taken;
    };
    QStringList handed;
    const Case cases[] = {
        {"the desktop's own, without a launcher", {}, false},
        {"a desktop that has no viewer for the file",
         [&](const QString& AFile) {
             handed << AFile;
             return false;
         },
         false},
        {"a desktop whose viewer takes the file",
         [&](const QString& AFile) {
             handed << AFile;
             return true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Desktop);
        FPrompter.Messages.clear();
        TFileViewer::SetDesktopOpener(c.Opener);
        EXPECT_EQ(TFileViewer::Open(File), c.Taken);
        if (c.Taken) {
            EXPECT_TRUE(FPrompter.Messages.isEmpty()) << FPrompter.Messages.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(FPrompter.Messages.size(), 1);
        EXPECT_TRUE(FPrompter.Messages[0].contains(QDir::toNativeSeparators(File)))
            << FPrompter.Messages[0].toStdString();
        EXPECT_EQ(FPrompter.Types.last(), mtInformation);
    }
    EXPECT_EQ(handed, (QStringList{File, File})) << "each desktop is handed the file itself";
}

} // namespace vendrix
