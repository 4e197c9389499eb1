/*
 * Exercises the file helpers against real files in a temporary folder: queries, path building,
 * copying, searching, deleting and running programs. The fixture points ORVANTA_HOME into that
 * folder, which is where relative folder settings resolve. Tests create their input through Write,
 * call TFileCL with full paths from Path and compare contents through Read. Environment variables
 * and the current folder belong to the whole process, so what a test changes there has to be
 * undone before the next one runs.
 */
#include "core/FileCL.h"
#include "core/OrvantaException.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

namespace vendrix {

namespace {

// The framework builds a new fixture for each test, so no files carry over. FDir removes its tree
// when the fixture is destroyed, which is after TearDown.
class FileCLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An invalid FDir would have no usable path, and the files would end up elsewhere, so the
        // test stops here.
        ASSERT_TRUE(FDir.isValid());
        qputenv("ORVANTA_HOME", QFile::encodeName(Path("home")));
    }
    void TearDown() override { qunsetenv("ORVANTA_HOME"); }

    QString Path(const QString& ARelative) const { return FDir.path() + QLatin1Char('/') + ARelative; }
    // The parent folders are made first because SaveBytesToFile throws when the folder does not
    // exist.
    void Write(const QString& ARelative, const QByteArray& AContent = "x") const
    {
        QDir().mkpath(QFileInfo(Path(ARelative)).path());
        TFileCL::SaveBytesToFile(AContent, Path(ARelative));
    }
    // The marker keeps an absent file apart from an empty one, which reads as "".
    QByteArray Read(const QString& ARelative) const
    {
        QFile file(Path(ARelative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The names below the temporary folder, sorted.
    QStringList Relative(const QStringList& APaths) const
    {
        // Keeps the order of APaths, so comparisons with the result also check the order in which
        // a search delivered its files.
        QStringList out;
        for (const QString& p : APaths)
            out << QDir(FDir.path()).relativeFilePath(p);
        return out;
    }

    QTemporaryDir FDir;
};

} // namespace

TEST_F(FileCLTest, MissingFilesAnswerWithTheirMarkers)
{
    const QString missing = Path("missing.txt");
    EXPECT_FALSE(TFileCL::FileExists(missing));
    EXPECT_FALSE(TFileCL::FileExists(QString()));
    EXPECT_FALSE(TFileCL::FileInUse(missing));
    // Size and age answer -1, since 0 is the size of an empty file that exists.
    EXPECT_EQ(TFileCL::FileSize(missing), -1);
    EXPECT_EQ(TFileCL::FileSizeEx(missing), -1);
    EXPECT_EQ(TFileCL::FileAge(missing), -1);
    EXPECT_FALSE(TFileCL::FileStamp(missing).isValid());
    QDateTime created, accessed, modified;
    EXPECT_FALSE(TFileCL::GetFileTimes(missing, created, accessed, modified));
    // A folder is not a file.
    EXPECT_FALSE(TFileCL::FileExists(FDir.path()));
}

TEST_F(FileCLTest, ExistingFilesReportSizeAndTimes)
{
    Write("a.txt", "hello");
    const QString file = Path("a.txt");
    const QDateTime stamp(QDate(2024, 5, 17), QTime(14, 5, 30));
    {
        // The file must be open for setFileTime to work. The block closes it again before its size
        // and times are queried.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(TFileCL::FileExists(file));
    EXPECT_EQ(TFileCL::FileSize(file), 5);
    EXPECT_EQ(TFileCL::FileSizeEx(file), 5);
    EXPECT_EQ(TFileCL::FileStamp(file), stamp);
    // The age is a packed date and time: year since 1980, month, day, hour, minute and half the
    // seconds. For this stamp the fields are 44, 5, 17, 14, 5 and 15. Seconds are stored in steps
    // of two, so an even value is used here to lose nothing.
    EXPECT_EQ(TFileCL::FileAge(file), (2024 - 1980) << 25 | 5 << 21 | 17 << 16 | 14 << 11 | 5 << 5 | 30 / 2);
    QDateTime created, accessed, modified;
    ASSERT_TRUE(TFileCL::GetFileTimes(file, created, accessed, modified));
    EXPECT_EQ(modified, stamp.toUTC());
    // Comparing two QDateTime values compares the moment and ignores how it is expressed, so the
    // UTC form needs a check of its own.
    EXPECT_EQ(modified.timeSpec(), Qt::UTC);
}

TEST_F(FileCLTest, AFileLockedByAnotherWriterIsInUse)
{
    Write("busy.log");
    EXPECT_FALSE(TFileCL::FileInUse(Path("busy.log")));
    // flock ties the lock to this opening of the file, so it conflicts with another opening even
    // within the same process. Closing the descriptor releases it.
    const int fd = ::open(QFile::encodeName(Path("busy.log")).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(TFileCL::FileInUse(Path("busy.log")));
    ::close(fd);
    EXPECT_FALSE(TFileCL::FileInUse(Path("busy.log")));
}

// A setup path wins over the default, and relative ones go below the home folder. A leading
// backslash does not make a path absolute: "\\Export" gives home/Export/. Results end in a slash
// and the folder exists afterwards, except when the result is empty.
TEST_F(FileCLTest, BuildFullPathResolvesAndCreatesFolderSettings)
{
    // A file of this name makes any folder below it impossible to create. The last two cases use
    // this: with "Out" as default the call falls back to it, and with a default below the same
    // file the result is empty.
    Write("plain-file");
    const QString home = Path("home") + QLatin1Char('/');
    struct Case {
        QString defaultPath;
        QString setupPath;
        QString expected;
    };
    const Case cases[] = {
        {"", Path("abs/Export"), Path("abs/Export/")},
        {"", Path("abs/Slash/"), Path("abs/Slash/")},
        {"", "Export", home + "Export/"},
        {"", "\\Export", home + "Export/"},
        {"", "ab\\c", home + "ab/c/"},
        {"Out", "", home + "Out/"},
        {"", "", ""},
        // A setting that cannot become a folder falls back to the default once.
        {"Out", Path("plain-file/sub"), home + "Out/"},
        {Path("plain-file/x"), Path("plain-file/y"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TFileCL::BuildFullPath(c.defaultPath, c.setupPath), c.expected) << c.setupPath.toStdString();
        if (!c.expected.isEmpty()) {
            EXPECT_TRUE(QFileInfo(c.expected).isDir()) << c.expected.toStdString();
        }
    }
    EXPECT_EQ(TFileCL::BuildFullPath(QString(), QStringLiteral("Export"), QStringLiteral("2026")),
              home + QStringLiteral("Export/2026/"));
    // The subfolder name is taken by a file here, so the call settles for the parent folder it
    // could create.
    Write("home/Export/blocked");
    EXPECT_EQ(TFileCL::BuildFullPath(QString(), QStringLiteral("Export"), QStringLiteral("blocked")),
              home + QStringLiteral("Export/"));
}

// A ".." cancels the folder before it, as in "a/../b/f", which gives "b/". With nothing before it
// to cancel, it stays, as in "../f". A bare file name has no folder and gives an empty text.
TEST_F(FileCLTest, ExtractFilePathStripDotsNormalisesTheFolder)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"C:/a/./b/../c/file.txt", "C:/a/c/"},
        {"C:\\a\\b\\..\\c\\file.txt", "C:/a/c/"},
        {"/x/y/../../z/f", "/z/"},
        {"a/../b/f", "b/"},
        {"../f", "../"},
        {"file.txt", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFileCL::ExtractFilePathStripDots(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
}

// The returned name does not exist yet. What exists is a .tmp file with the same base name, which
// reserves it, so the second call gets another name although no .pdf was ever written. An empty
// folder argument means the system's temporary folder, and a missing folder throws.
TEST_F(FileCLTest, TemporaryNamesKeepTheirPlaceholderFile)
{
    const QString name = TFileCL::GetTmpFileName(QStringLiteral(".pdf"), FDir.path());
    const QFileInfo info(name);
    EXPECT_EQ(info.path(), FDir.path());
    EXPECT_TRUE(info.fileName().startsWith(QLatin1String("uis")));
    EXPECT_EQ(info.suffix(), QStringLiteral("pdf"));
    EXPECT_FALSE(info.exists());
    EXPECT_TRUE(QFileInfo::exists(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".tmp")));
    EXPECT_NE(TFileCL::GetTmpFileName(QStringLiteral(".pdf"), FDir.path()), name);
    EXPECT_THROW(TFileCL::GetTmpFileName(QStringLiteral(".pdf"), Path("no/such/folder")), Exception);
    EXPECT_TRUE(TFileCL::TempPath().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(TFileCL::GetTmpFileName(QStringLiteral(".x"), QString()).startsWith(TFileCL::TempPath() + "uis"));
}

TEST_F(FileCLTest, CopyingFollowsTheDestinationsForm)
{
    Write("in/a.txt", "A");
    Write("in/b.txt", "B");
    Write("in/c.log", "C");
    Write("in/sub/d.txt", "D");
    QDir().mkpath(Path("out"));
    Write("out/b.txt", "old");

    // A folder destination takes each file under its own name; an existing one stays
    // unless overwriting, and the others are copied regardless.
    EXPECT_FALSE(TFileCL::CopyFiles(Path("in/*.txt"), Path("out/"), false));
    EXPECT_EQ(Read("out/a.txt"), "A");
    EXPECT_EQ(Read("out/b.txt"), "old");
    EXPECT_FALSE(QFileInfo::exists(Path("out/sub")));
    EXPECT_TRUE(TFileCL::CopyFiles(Path("in/*.txt"), Path("out/"), true));
    EXPECT_EQ(Read("out/b.txt"), "B");
    // A file destination takes every match onto that one name.
    EXPECT_TRUE(TFileCL::CopyFiles(Path("in/*.log"), Path("out/one.txt"), true));
    EXPECT_EQ(Read("out/one.txt"), "C");

    EXPECT_FALSE(TFileCL::FileCopy(Path("in/a.txt"), Path("out/b.txt"), false));
    EXPECT_EQ(Read("out/b.txt"), "B");
    EXPECT_TRUE(TFileCL::FileCopy(Path("in/a.txt"), Path("out/b.txt"), true));
    EXPECT_EQ(Read("out/b.txt"), "A");

    // Moving never replaces.
    Write("move/a.txt", "M");
    // The target a.txt from the first copy still holds "A", so the move is refused and "M" does
    // not replace it.
    EXPECT_FALSE(TFileCL::MoveFiles(Path("move/*.txt"), Path("out/")));
    EXPECT_EQ(Read("out/a.txt"), "A");
    EXPECT_TRUE(TFileCL::MoveFiles(Path("in/*.log"), Path("out/")));
    EXPECT_FALSE(QFileInfo::exists(Path("in/c.log")));
    EXPECT_EQ(Read("out/c.log"), "C");
}

// The source tree is still in place after the call, so a caller must not count on it being gone. A
// name already taken at the destination gets a number, as in "a (2).txt", and the older file keeps
// its content. A missing source raises EAbort.
TEST_F(FileCLTest, MoveFolderCopiesTheTreeAndRenamesOnCollision)
{
    Write("src/a.txt", "A");
    Write("src/sub/b.txt", "B");
    Write("dst/a.txt", "old");
    EXPECT_TRUE(TFileCL::MoveFolder(Path("src"), Path("dst")));
    EXPECT_EQ(Read("dst/a.txt"), "old");
    EXPECT_EQ(Read("dst/a (2).txt"), "A");
    EXPECT_EQ(Read("dst/sub/b.txt"), "B");
    EXPECT_EQ(Read("src/a.txt"), "A");
    EXPECT_THROW(TFileCL::MoveFolder(Path("nothing"), Path("dst")), EAbort);
}

// A folder's own matches come before those of its subfolders, level by level: a.txt, then
// sub/c.txt, then sub/deep/d.txt, and zz last. The lists are cleared between searches so that
// earlier hits cannot satisfy a later check.
TEST_F(FileCLTest, SearchesListFilesBeforeTheirSubFolders)
{
    Write("root/a.txt");
    Write("root/b.log");
    Write("root/sub/c.txt");
    Write("root/sub/deep/d.txt");
    Write("root/zz/e.txt");

    QStringList hits;
    TFileCL::ScanFolder(Path("root"), QStringLiteral("*.txt"), hits, true);
    EXPECT_EQ(Relative(hits), (QStringList{"root/a.txt", "root/sub/c.txt", "root/sub/deep/d.txt", "root/zz/e.txt"}));
    hits.clear();
    TFileCL::ScanFolder(Path("root"), QStringLiteral("*.txt"), hits, false);
    EXPECT_EQ(Relative(hits), QStringList{"root/a.txt"});

    QStringList found;
    EXPECT_TRUE(TFileCL::FileSearch(Path("root"), QStringLiteral("*.txt"), true, found, false));
    EXPECT_EQ(found.size(), 4);
    found.clear();
    EXPECT_TRUE(TFileCL::FileSearch(Path("root/sub"), QStringLiteral("d.txt"), true, found, true));
    EXPECT_EQ(Relative(found), QStringList{"root/sub/deep/d.txt"});
    found.clear();
    EXPECT_FALSE(TFileCL::FileSearch(Path("root"), QStringLiteral("*.pdf"), true, found, false));

    QStringList processed;
    TFileCL::ProcessFilesRecursively(Path("root"), [&processed](const QString& f) { processed << f; });
    EXPECT_EQ(Relative(processed), (QStringList{"root/a.txt", "root/b.log", "root/sub/c.txt", "root/sub/deep/d.txt",
                                                "root/zz/e.txt"}));
}

TEST_F(FileCLTest, DeletingRenamingAndSaving)
{
    // A data home that does not exist yet still gets the trash, not the current folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(Path("share")));
    QDir().mkpath(Path("cwd"));
    // The current folder is moved to an empty one, so a trash created there by mistake would show
    // up as an entry in cwd. It is put back before the checks.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(Path("cwd"));
    Write("trash/me.txt");
    Write("gone/inner/x.txt");
    EXPECT_TRUE(TFileCL::DeleteFileToRecycleBin(Path("trash/me.txt")));
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFileInfo::exists(Path("share/Trash/files/me.txt")));
    EXPECT_TRUE(QDir(Path("cwd")).isEmpty());
    // The file has already gone to the trash, so a second delete has nothing to move and reports
    // false.
    EXPECT_FALSE(TFileCL::DeleteFileToRecycleBin(Path("trash/me.txt")));
    EXPECT_TRUE(TFileCL::DeleteFolder(Path("gone"), false));
    EXPECT_FALSE(QFileInfo::exists(Path("gone")));
    EXPECT_FALSE(TFileCL::DeleteFolder(Path("gone"), false));
    // The checks above are EXPECTs, which do not leave the test on failure, so this line is still
    // reached and later tests do not inherit the folder.
    qunsetenv("XDG_DATA_HOME");

    Write("r/old.txt", "R");
    EXPECT_TRUE(TFileCL::RenameFiles(Path("r/old.txt"), QStringLiteral("new.txt")));
    EXPECT_EQ(Read("r/new.txt"), "R");
    Write("r/taken.txt");
    // The new name is a bare one within the same folder. An existing file of that name makes the
    // rename fail.
    EXPECT_FALSE(TFileCL::RenameFiles(Path("r/new.txt"), QStringLiteral("taken.txt")));

    TFileCL::SaveBytesToFile("12345", Path("s.bin"));
    // The shorter content must replace the file completely. Overwriting without truncation would
    // leave "ab345".
    TFileCL::SaveBytesToFile("ab", Path("s.bin"));
    EXPECT_EQ(Read("s.bin"), "ab");
    TFileCL::SaveBytesToFile(QByteArray(), Path("s.bin"));
    EXPECT_EQ(Read("s.bin"), "");
    EXPECT_THROW(TFileCL::SaveBytesToFile("x", Path("no/such/folder/s.bin")), Exception);
}

TEST_F(FileCLTest, ProgramsRunFromAnArgumentVectorWithoutAShell)
{
    QString output;
    // Error output is collected together with normal output, and exit code 3 still counts as a
    // successful run, since the result tells whether the program could be run.
    ASSERT_TRUE(TFileCL::ExecuteWithDOSOutput(QStringLiteral("sh"), {"-c", "echo out; echo err >&2; exit 3"}, output));
    EXPECT_EQ(output, QStringLiteral("out\nerr\n"));

    // Text handed to a program stays one argument: nothing in it is run.
    const QString marker = Path("injected");
    // Holds three forms that a shell would execute: a command after a semicolon, a $()
    // substitution and backticks. Each would create the marker file, so its absence after both
    // calls shows that the text reached echo as plain data.
    const QString hostile = QStringLiteral("x; touch ") + marker + QStringLiteral(" $(touch ") + marker
                            + QStringLiteral(") `touch ") + marker + QStringLiteral("`");
    ASSERT_TRUE(TFileCL::ExecuteWithDOSOutput(QStringLiteral("echo"), {hostile}, output));
    EXPECT_EQ(output, hostile + QLatin1Char('\n'));
    unsigned code = 0;
    EXPECT_TRUE(TFileCL::ExecuteDosCommandAndWait(QStringLiteral("echo"), {hostile}, code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(QFileInfo::exists(marker));

    EXPECT_FALSE(TFileCL::ExecuteWithDOSOutput(QStringLiteral("no-such-program-x"), {"a", "b"}, output));
    // When the program cannot be started, the output variable carries the error text, with program
    // and arguments joined by blanks.
    EXPECT_EQ(output, QStringLiteral("TFileCL.ExecuteWithDOSOutput: Could not execute command line "
                                     "(no-such-program-x a b)!"));

    EXPECT_TRUE(TFileCL::WinExecAndWait32(QStringLiteral("sh"), {"-c", "exit 7"}, code));
    EXPECT_EQ(code, 7u);
    EXPECT_FALSE(TFileCL::WinExecAndWait32(QStringLiteral("no-such-program-x"), {}, code));
    // 127 is the code for a program that could not be started, the same number a shell uses for an
    // unknown command.
    EXPECT_EQ(code, 127u);

    // A program that ran to its end reports so, whatever its exit code.
    int exitCode = -1;
    EXPECT_TRUE(TFileCL::ExecuteAndWait(QStringLiteral("sh"), {"-c", "exit 1"}, true, &exitCode));
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(TFileCL::ExecuteAndWait(QStringLiteral("sh"), {"-c", "exit 0"}, true, &exitCode));
    EXPECT_EQ(exitCode, 0);
    // The shell kills itself here, $$ being its own process id. Ending by a signal is not running
    // to the end, so the result is false, unlike exit 1 above.
    EXPECT_FALSE(TFileCL::ExecuteAndWait(QStringLiteral("sh"), {"-c", "kill -9 $$"}, true, &exitCode));
    EXPECT_FALSE(TFileCL::ExecuteAndWait(QStringLiteral("no-such-program-x"), {"a"}, true, &exitCode));
}

TEST_F(FileCLTest, TheProgramKnowsItsOwnFile)
{
    EXPECT_TRUE(QFileInfo(TFileCL::ModuleFileName()).isExecutable());
    // The two differ by the trailing slash: ModuleFilePath has it, AppPath does not. Code that
    // appends a file name to AppPath must add its own.
    EXPECT_EQ(TFileCL::AppPath() + QLatin1Char('/'), TFileCL::ModuleFilePath());
    EXPECT_FALSE(TFileCL::AppPath().endsWith(QLatin1Char('/')));
    EXPECT_EQ(TFileCL::GetFirstFixedDrive(), QStringLiteral("/"));
}

} // namespace vendrix
