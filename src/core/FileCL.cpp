/*
 * Looks up, copies, renames and deletes files, resolves configured folders, makes temporary names
 * and runs other programs. Both forms of BuildFullPath rest on ResolveFolder, which creates the
 * folder it names; CopyFiles and MoveFiles split their source into folder and mask and work
 * through the matches one by one; the functions that wait for a program share Run. Many failures
 * come back as false, -1 or an empty text, but some functions raise instead, so a caller has to
 * know which kind it uses. The program's own path and two temporary folders are worked out once
 * and kept for the life of the process.
 */
#include "core/FileCL.h"

#include "core/Folders.h"
#include "core/OrvantaException.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vendrix {

namespace {

// An empty name becomes "/", the root folder, which is why GetTmpFileName and the longer
// BuildFullPath test for an empty text before they call this.
QString WithSlash(const QString& AFolder)
{
    return AFolder.endsWith(QLatin1Char('/')) ? AFolder : AFolder + QLatin1Char('/');
}

QString Slashes(QString APath)
{
    return APath.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool IsFolder(const QString& APath)
{
    return QFileInfo(APath).isDir();
}

// Turns a configured folder into a full path ending in a slash and creates it if needed. The order
// of the cases matters: a single leading slash means an absolute path, a double backslash or
// double slash a network path, and the rest lies below the data folder, so "\Out\A" becomes
// "Out/A/" there. An empty result means that no folder could be had.
QString ResolveFolder(const QString& ADefaultPath, const QString& ASetupPath, bool AOnce)
{
    QString result;
    if (ASetupPath.startsWith(QLatin1Char('/')) && !ASetupPath.startsWith(QLatin1String("//"))) {
        result = WithSlash(ASetupPath);
    } else if (const qsizetype unc = ASetupPath.indexOf(QLatin1String("\\\\")); unc >= 0) {
        // The double backslash is searched for anywhere and what stands before it is dropped:
        // "x\\srv\out" becomes "//srv/out/".
        result = WithSlash(Slashes(ASetupPath.mid(unc)));
    } else if (ASetupPath.startsWith(QLatin1String("//"))) {
        result = WithSlash(ASetupPath);
    } else if (ASetupPath.isEmpty()) {
        // The default takes the place of the setting and the call passes no further default, so
        // this recursion goes one step deep.
        return ADefaultPath.isEmpty() ? QString() : ResolveFolder(QString(), ADefaultPath, false);
    } else {
        const QString relative = ASetupPath.startsWith(QLatin1Char('\\')) ? ASetupPath.mid(1) : ASetupPath;
        result = WithSlash(VendrixDataFolder()) + WithSlash(Slashes(relative));
    }
    if (!IsFolder(result) && !QDir().mkpath(result)) {
        // When the configured folder cannot be created, the default gets one try; AOnce and the
        // empty default stop a second round.
        if (!AOnce && !ADefaultPath.isEmpty())
            return ResolveFolder(QString(), ADefaultPath, true);
        return {};
    }
    return result;
}

// Qt knows the program's path only once the application object exists; before that the answer
// comes from the link /proc/self/exe.
QString ExecutablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// The folder part and the name pattern of a source such as "/in/*.txt".
struct SourcePattern {
    QString Folder;
    QString Mask;
};

SourcePattern SplitSource(const QString& ASource)
{
    const QFileInfo info(ASource);
    return {WithSlash(info.path()), info.fileName()};
}

QStringList MatchingFiles(const SourcePattern& ASource)
{
    return QDir(ASource.Folder).entryList(QStringList{ASource.Mask}, QDir::Files | QDir::Hidden | QDir::System,
                                         QDir::Name);
}

// A destination counts as a folder if it ends in a slash or exists as one. Otherwise it is the
// complete target name, so a mask that matches several files needs a folder, or all of them would
// get the same name.
QString TargetFor(const QString& ADestination, const QString& AName)
{
    return ADestination.endsWith(QLatin1Char('/')) || IsFolder(ADestination) ? WithSlash(ADestination) + AName
                                                                               : ADestination;
}

// A name for a copy that does not overwrite: "a (2).txt", "a (3).txt", …
QString FreeName(const QString& APath)
{
    if (!QFileInfo::exists(APath))
        return APath;
    const QFileInfo info(APath);
    // Just the last suffix is split off, so "a.b.txt" becomes "a.b (2).txt"; a name without a
    // suffix gets the number at its end.
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = info.path() + QLatin1Char('/') + info.completeBaseName()
                                  + QStringLiteral(" (%1)").arg(n) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// Copies into an existing target as well: files already there are kept and the new ones get a free
// name. The first failure ends the copy and leaves behind what was copied so far.
bool CopyTree(const QString& ASource, const QString& ATarget)
{
    if (!QDir().mkpath(ATarget))
        return false;
    const QDir dir(ASource);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString to = ATarget + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !CopyTree(entry.filePath(), to) : !QFile::copy(entry.filePath(), FreeName(to)))
            return false;
    }
    return true;
}

// Started has to be looked at first: when the program did not start, ExitCode still holds its
// default of 0. Output is filled only when capturing was asked for.
struct RunResult {
    bool Started = false;
    bool Finished = false; // ran to its end (did not crash)
    int ExitCode = 0;
    QByteArray Output;
};

// Runs the program and blocks with no time limit until it ends. With capture, error output is
// merged into normal output; without it, both go to this process's own channels.
RunResult Run(const QString& AProgram, const QStringList& AArguments, bool ACaptureOutput)
{
    RunResult r;
    QProcess process;
    process.setProgram(AProgram);
    process.setArguments(AArguments);
    if (ACaptureOutput)
        process.setProcessChannelMode(QProcess::MergedChannels);
    else
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        return r;
    r.Started = true;
    // QProcess keeps reading the output into its buffer during this wait, so a program that writes
    // a lot does not block on a full pipe and readAll finds the text afterwards.
    process.waitForFinished(-1);
    r.Finished = process.exitStatus() == QProcess::NormalExit;
    r.ExitCode = process.exitCode();
    if (ACaptureOutput)
        r.Output = process.readAll();
    return r;
}

} // namespace

namespace TFileCL {

bool FileExists(const QString& AFileName)
{
    if (AFileName.isEmpty())
        return false;
    const QFileInfo info(AFileName);
    if (info.isDir())
        return false;
    if (info.exists())
        return true;
    // A last attempt for a name that the file information does not confirm: if it opens for
    // reading, it counts as existing.
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly);
}

// A missing file is not in use. The test sees locks taken with flock; a program that merely has
// the file open without such a lock goes unnoticed.
bool FileInUse(const QString& AFileName)
{
    if (!FileExists(AFileName))
        return false;
    // A file that cannot be opened for reading and writing, for example for lack of write
    // permission, is reported as in use.
    const int fd = ::open(QFile::encodeName(AFileName).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    // LOCK_NB makes the call return at once instead of waiting for the holder. A lock won here
    // ends with the close below.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

// An int holds sizes up to 2147483647 bytes; for files that may be larger, FileSizeEx gives the
// full value. Both give -1 for a missing file, since 0 is a valid size.
int FileSize(const QString& AFileName)
{
    const QFileInfo info(AFileName);
    return info.exists() ? static_cast<int>(info.size()) : -1;
}

qint64 FileSizeEx(const QString& AFileName)
{
    const QFileInfo info(AFileName);
    return info.exists() ? info.size() : -1;
}

// Gives the local modification time packed into one number, or -1 if the file cannot be opened for
// reading. The years count from 1980 and the seconds in steps of two, so 10:30:21 packs like
// 10:30:20. Later times give larger numbers through the end of 2043.
int FileAge(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QDateTime stamp = QFileInfo(AFileName).lastModified();
    const QDate d = stamp.date();
    const QTime t = stamp.time();
    // 2024-03-15 10:30:20 packs the fields 44, 3, 15, 10, 30 and 10, which together give
    // 1483690954.
    const quint32 packed = quint32(d.year() - 1980) << 25 | quint32(d.month()) << 21 | quint32(d.day()) << 16
                           | quint32(t.hour()) << 11 | quint32(t.minute()) << 5 | quint32(t.second() / 2);
    return static_cast<int>(packed);
}

QDateTime FileStamp(const QString& AFileName)
{
    const QFileInfo info(AFileName);
    return info.exists() ? info.lastModified() : QDateTime();
}

bool GetFileTimes(const QString& AFileName, QDateTime& ACreationTime, QDateTime& ALastAccessTime,
                  QDateTime& ALastModificationTime)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo info(AFileName);
    // Not every file system records a creation time; the time of the last metadata change then
    // takes its place.
    ACreationTime = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    ALastAccessTime = info.lastRead();
    ALastModificationTime = info.lastModified();
    // By now the three results are already filled, in local time, so a caller must not use them
    // after false.
    if (!ACreationTime.isValid() || !ALastAccessTime.isValid() || !ALastModificationTime.isValid())
        return false;
    ACreationTime = ACreationTime.toUTC();
    ALastAccessTime = ALastAccessTime.toUTC();
    ALastModificationTime = ALastModificationTime.toUTC();
    return true;
}

QString TempPath()
{
    static const QString path = TempPathNoCashe();
    return path;
}

// Asks for the folder anew at each call, so it follows a change of the environment, while TempPath
// keeps its first answer.
QString TempPathNoCashe()
{
    return WithSlash(QDir::tempPath());
}

// The folder is made below the current folder of the first call; a later change of the current
// folder does not move it.
QString TempPathExeFiles()
{
    static const QString path = [] {
        const QString folder = WithSlash(QDir::currentPath()) + QStringLiteral("TempExeFiles/");
        QDir().mkpath(folder);
        return folder;
    }();
    return path;
}

// Reserves a unique name by creating an empty .tmp file, which stays on disk, and gives that name
// with AExt in place of the suffix. AExt brings its own dot: "uisAb12Cd.tmp" with ".jpg" gives
// "uisAb12Cd.jpg". The caller creates the file of that name and removes both.
QString GetTmpFileName(const QString& AExt, const QString& APath)
{
    const QString folder = WithSlash(APath.isEmpty() ? TempPathNoCashe() : APath);
    QTemporaryFile file(folder + QStringLiteral("uisXXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        throw Exception(file.errorString());
    const QFileInfo made(file.fileName());
    return made.path() + QLatin1Char('/') + made.completeBaseName() + AExt;
}

// Has no slash at its end, whereas ModuleFilePath gives the folder with one; code that appends a
// file name has to mind the difference.
QString AppPath()
{
    return QFileInfo(ModuleFileName()).path();
}

QString ModuleFileName()
{
    static const QString path = ExecutablePath();
    return path;
}

QString ModuleFilePath()
{
    return WithSlash(QFileInfo(ModuleFileName()).path());
}

QString BuildFullPath(const QString& ADefaultPath, const QString& ASetupPath)
{
    return ResolveFolder(ADefaultPath, ASetupPath, false);
}

QString BuildFullPath(const QString& ADefaultPath, const QString& ASetupPath, const QString& APathExtension)
{
    const QString base = BuildFullPath(ADefaultPath, ASetupPath);
    if (base.isEmpty() || APathExtension.isEmpty())
        return base;
    // The base already ends in a slash, so the extension is appended directly: "a\b" adds "a/b/".
    // If that folder cannot be made, the caller gets the base alone, so a non-empty result does
    // not prove that the extension is in it.
    const QString extended = WithSlash(base + Slashes(APathExtension));
    return IsFolder(extended) || QDir().mkpath(extended) ? extended : base;
}

// Keeps the path up to its last slash and resolves the dots by text alone, without looking at the
// disk. "/a/b/../c/f.txt" is first cut to "/a/b/../c/" and then becomes "/a/c/"; a name without a
// slash gives an empty text.
QString ExtractFilePathStripDots(const QString& AFilePath)
{
    QString path = Slashes(AFilePath);
    path.truncate(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Single dots go first, since the loop below drops the segment before "..": in "/a/./../" it
    // would otherwise drop the dot and leave a standing.
    path.replace(QLatin1String("/./"), QLatin1String("/"));
    for (qsizetype at = path.indexOf(QLatin1String("/../")); at >= 0; at = path.indexOf(QLatin1String("/../"))) {
        // Drop the segment before "..": "/b/.." goes; a leading "b/../" without an
        // earlier separator goes whole.
        const qsizetype before = at > 0 ? path.lastIndexOf(QLatin1Char('/'), at - 1) : -1;
        if (before < 0)
            path.remove(0, at + 4);
        else
            path.remove(before, at + 3 - before);
    }
    return path;
}

QString SHSpecialFolder(QStandardPaths::StandardLocation ALocation)
{
    return QStandardPaths::writableLocation(ALocation);
}

QString GetFirstFixedDrive()
{
    const QStorageInfo root = QStorageInfo::root();
    if (!root.isValid() || !root.isReady())
        throw Exception(QStringLiteral("Fixed Drive not found"));
    return WithSlash(root.rootPath());
}

// Appends hits to AStrings without clearing it, the files of a folder before those of its
// subfolders. The result tells whether this call found something, whatever the list held before.
bool FileSearch(const QString& APath, const QString& AFileName, bool ASubFolders, QStringList& AStrings,
                bool ABreakWhenOneFound)
{
    const QDir dir(APath);
    bool found = false;
    for (const QString& name :
         dir.entryList(QStringList{AFileName}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        AStrings << APath + QLatin1Char('/') + name;
        found = true;
        if (ABreakWhenOneFound)
            break;
    }
    if (!ASubFolders || (ABreakWhenOneFound && found))
        return found;
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        // The recursive call stands before the "or" so that it runs even when something was found
        // already; the other way round, later subfolders would be skipped.
        found = FileSearch(APath + QLatin1Char('/') + sub, AFileName, true, AStrings, ABreakWhenOneFound) || found;
        if (ABreakWhenOneFound && found)
            break;
    }
    return found;
}

void ScanFolder(const QString& ARoot, const QString& AFilemask, QStringList& AHitlist, bool AScanSubFolders)
{
    const QString folder = WithSlash(ARoot);
    const QDir dir(folder);
    // The mask can match folders too, and FileExists drops them. Subfolders are listed separately
    // below without the mask, so "*.txt" still reaches files in a folder of another name.
    for (const QString& name : dir.entryList(QStringList{AFilemask}, QDir::AllEntries | QDir::Hidden | QDir::System
                                                                        | QDir::NoDotAndDotDot,
                                             QDir::Name))
        if (FileExists(folder + name))
            AHitlist << folder + name;
    if (!AScanSubFolders)
        return;
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        ScanFolder(folder + sub + QLatin1Char('/'), AFilemask, AHitlist, true);
}

// Each folder's listing is complete before the first callback, so the callback may delete or
// rename the file it is given. The files of a folder come before its subfolders.
void ProcessFilesRecursively(const QString& APath, const TProcessFileProc& AProcessFileProc)
{
    QStringList folders;
    for (const QFileInfo& entry : QDir(APath).entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString path = APath + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            folders << path;
        else
            AProcessFileProc(path);
    }
    for (const QString& folder : folders)
        ProcessFilesRecursively(folder, AProcessFileProc);
}

bool FileCopy(const QString& ASourceFileName, const QString& ATargetFileName, bool AOverwrite)
{
    if (QFileInfo::exists(ATargetFileName)) {
        // QFile::copy refuses an existing target, so the old file has to go first; it is already
        // gone when the copy starts.
        if (!AOverwrite || !QFile::remove(ATargetFileName))
            return false;
    }
    return QFile::copy(ASourceFileName, ATargetFileName);
}

bool CopyFiles(const QString& ASource, const QString& ADestination, bool AOverwrite)
{
    const SourcePattern source = SplitSource(ASource);
    bool ok = true;
    for (const QString& name : MatchingFiles(source)) {
        const QString target = TargetFor(ADestination, name);
        if (AOverwrite && QFileInfo::exists(target)) {
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
            // The result is not needed here: if the old file stays, the copy below refuses the
            // target and the function gives false.
            QFile::remove(target);
        }
        // The copy stands before the "and" so that the remaining files are still copied after a
        // failure. A mask without matches gives true.
        ok = QFile::copy(source.Folder + name, target) && ok;
    }
    return ok;
}

bool MoveFiles(const QString& ASource, const QString& ADestination)
{
    const SourcePattern source = SplitSource(ASource);
    bool ok = true;
    // QFile::rename refuses an existing target, so such a file stays where it was and the result
    // is false, but the loop goes on with the others.
    for (const QString& name : MatchingFiles(source))
        ok = QFile::rename(source.Folder + name, TargetFor(ADestination, name)) && ok;
    return ok;
}

bool MoveFolder(const QString& ASource, const QString& ADestination)
{
    if (!IsFolder(ASource) || !CopyTree(ASource, ADestination))
        throw EAbort();
    return true;
}

bool RenameFiles(const QString& AFrom, const QString& ADest)
{
    QString target = ADest;
    const QFileInfo from(AFrom);
    // A bare new name stays in the folder of the old one: "/in/a.txt" and "b.txt" give
    // "/in/b.txt". Without this, the file would move to the current folder.
    if (AFrom.contains(QLatin1Char('/')) && !ADest.contains(QLatin1Char('/')))
        target = WithSlash(from.path()) + ADest;
    return QFileInfo::exists(AFrom) && !QFileInfo::exists(target) && QDir().rename(AFrom, target);
}

// Takes a file or a link as well as a folder; a name that does not exist gives false.
bool DeleteFolder(const QString& AFolderName, bool AAllowUndo)
{
    const QFileInfo info(AFolderName);
    // For a link, exists() asks about its target, so a link pointing nowhere needs the second test
    // to be deletable.
    if (!info.exists() && !info.isSymLink())
        return false;
    if (AAllowUndo) {
        // Without the data home the platform would make its trash in the current
        // folder, so make sure it exists.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        return QFile::moveToTrash(AFolderName);
    }
    // A link to a folder is removed as a link; going into it would delete the contents of the
    // folder it points to.
    return info.isDir() && !info.isSymLink() ? QDir(AFolderName).removeRecursively() : QFile::remove(AFolderName);
}

bool DeleteFileToRecycleBin(const QString& AFileName)
{
    // DeleteFolder would take a folder too; the test keeps this function to files.
    return FileExists(AFileName) && DeleteFolder(AFileName, true);
}

bool DeleteFolderToRecycleBin(const QString& AFolderName)
{
    return DeleteFolder(AFolderName, true);
}

// Replaces the contents of an existing file; empty data leaves an empty file. Failures to open or
// write raise an Exception with the system's reason.
void SaveBytesToFile(const QByteArray& AData, const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(AFileName, file.errorString()));
    if (!AData.isEmpty() && file.write(AData) != AData.size())
        throw Exception(QStringLiteral("Cannot write file \"%1\". %2").arg(AFileName, file.errorString()));
}

// Whether parameters are given decides how AFileName is used: with some it is run as a program,
// with none it is opened as a document, and waiting then covers the opener itself. Without AWait,
// true means just that the start succeeded, and AExitCode is left untouched.
bool ExecuteAndWait(const QString& AFileName, const QStringList& AParameters, bool AWait, int* AExitCode)
{
    // A document goes to the desktop's opener, which picks the program by its type.
    const QString program = AParameters.isEmpty() ? QStringLiteral("xdg-open") : AFileName;
    const QStringList arguments = AParameters.isEmpty() ? QStringList{AFileName} : AParameters;
    if (!AWait)
        return QProcess::startDetached(program, arguments);
    const RunResult r = Run(program, arguments, false);
    // A program that did not start also leaves 0 here, so the code counts only together with a
    // true result.
    if (AExitCode)
        *AExitCode = r.ExitCode;
    return r.Started && r.Finished;
}

// True means that the program started, even if it then failed or crashed, and its exit code is not
// passed on. On false, AOutput holds an error text with the command line instead of output.
bool ExecuteWithDOSOutput(const QString& AProgram, const QStringList& AArguments, QString& AOutput)
{
    AOutput.clear();
    const RunResult r = Run(AProgram, AArguments, true);
    if (!r.Started) {
        AOutput = QStringLiteral("TFileCL.ExecuteWithDOSOutput: Could not execute command line (")
                 + QStringList(QStringList{AProgram} + AArguments).join(QLatin1Char(' ')) + QStringLiteral(")!");
        return false;
    }
    AOutput = QString::fromLocal8Bit(r.Output);
    return true;
}

bool WinExecAndWait32(const QString& AProgram, const QStringList& AArguments, unsigned& AReturnCode)
{
    const RunResult r = Run(AProgram, AArguments, false);
    // A program may itself end with 127, so the returned bool, not this code, tells whether it
    // started.
    AReturnCode = r.Started ? static_cast<unsigned>(r.ExitCode) : 127;
    return r.Started;
}

bool ExecuteDosCommandAndWait(const QString& AProgram, const QStringList& AArguments, unsigned& AExitCode)
{
    return WinExecAndWait32(AProgram, AArguments, AExitCode);
}

} // namespace TFileCL

} // namespace vendrix
