// The folder picker, answered by a runner in place of the user, and the display's
// colour depth.

#include "core/Win32CL.h"
#include "core/ui/FolderBrowse.h"

#include "support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class FolderBrowse : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    // Makes the folder under the temporary one, parents included, and returns its cleaned path, so
    // that it can be compared as text with what the dialog reports. Folder("exports/daily") works
    // whether or not "exports" is there yet.
    QString Folder(const char* AName) const
    {
        QDir().mkpath(FDir.filePath(AName));
        return QDir::cleanPath(FDir.filePath(AName));
    }
    QTemporaryDir FDir;
};

} // namespace

TEST_F(FolderBrowse, OpensOnTheGivenFolderAndGivesTheConfirmedOne)
{
    const QString start = Folder("exports");
    const QString other = Folder("exports/daily");
    // An active window has to exist before the dialog opens; without one the parent check below
    // could pass by comparing null with null.
    QWidget owner;
    owner.show();
    QApplication::setActiveWindow(&owner);
    TSystemCL::SetFolderDialogRunner([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export folder"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(dialog.selectedFiles().value(0), start) << "the given folder is selected";
        EXPECT_EQ(dialog.parentWidget(), QApplication::activeWindow());
        dialog.selectFile(other);
        return int(QDialog::Accepted);
    });
    // The argument goes both ways: it carries the starting folder in and the confirmed one out,
    // here from "exports" to "exports/daily".
    QString folder = start;
    EXPECT_TRUE(TSystemCL::FolderBrowseFor(QStringLiteral("Export folder"), folder));
    EXPECT_EQ(folder, other);
}

TEST_F(FolderBrowse, ACancelOrAPlaceThatIsNoFolderLeavesTheFolderUnchanged)
{
    const QString start = Folder("exports");
    QFile file(FDir.filePath("exports/report.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Only the first answer rejects the dialog. The other two return Accepted with a pick that is
    // no existing folder, so there the false result has to come from a check of the pick itself.
    struct Case {
        const char* Name;
        std::function<int(QFileDialog&)> Answer;
    } cases[] = {
        {"cancelled", [](QFileDialog&) { return int(QDialog::Rejected); }},
        {"a file", [&](QFileDialog& d) { d.selectFile(file.fileName()); return int(QDialog::Accepted); }},
        {"a folder that is gone",
         [&](QFileDialog& d) { d.selectFile(FDir.filePath("missing")); return int(QDialog::Accepted); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSystemCL::SetFolderDialogRunner(c.Answer);
        // Set afresh for each case, so that a change made by one cannot carry over into the next.
        QString folder = start;
        EXPECT_FALSE(TSystemCL::FolderBrowseFor(QStringLiteral("Export folder"), folder));
        EXPECT_EQ(folder, start);
    }
}

TEST(ColorDepth, IsTheBitsPerPixelOfTheDisplay)
{
    const int depth = TWin32CL::GetColorDepth();
    EXPECT_TRUE(depth == 16 || depth == 24 || depth == 32) << depth;
}

} // namespace vendrix
