#pragma once
// Files, folders, temporary names and child programs. Folders are written with "/"
// and a folder path ends in "/" unless said otherwise. Relative folder settings
// resolve below the program's data folder (not beside the executable, which is not
// writable on Linux). The recycle bin is the desktop's trash.
//
// Child programs run from a program and an argument vector, never through a shell:
// no text handed over can change what is run.

#include <QByteArray>
#include <QDateTime>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <functional>

namespace vendrix {

namespace TFileCL {

// Existence, sizes and times ----------------------------------------------------------

// A file (not a folder) that exists, or at least opens for reading; false for "".
bool FileExists(const QString& AFileName);
// Another process holds the file locked (or it cannot be opened for writing); false
// when it does not exist.
bool FileInUse(const QString& AFileName);
// Size in bytes (32-bit), -1 when missing.
int FileSize(const QString& AFileName);
qint64 FileSizeEx(const QString& AFileName);
// Last write time packed as a 32-bit file date (local time), -1 when missing or
// unreadable.
int FileAge(const QString& AFileName);
// Last write time in local time; invalid when missing.
QDateTime FileStamp(const QString& AFileName);
// Creation (or, where the file system keeps none, status change), last access and
// last write time, in UTC; false when the file cannot be read.
bool GetFileTimes(const QString& AFileName, QDateTime& ACreationTime, QDateTime& ALastAccessTime,
                  QDateTime& ALastModificationTime);

// Paths and names ---------------------------------------------------------------------------

// The system temporary folder, read once.
QString TempPath();
QString TempPathNoCashe();
// "TempExeFiles/" below the current folder, created on the first call.
QString TempPathExeFiles();
// A new unique temporary file "uis…" is made in APath (the temporary folder when
// empty) and stays; the result is its name with the extension AExt (".pdf") instead.
// Raises Exception when no file can be made.
QString GetTmpFileName(const QString& AExt, const QString& APath);
// Folder of the running executable, without trailing separator.
QString AppPath();
// Full file name of the running executable.
QString ModuleFileName();
QString ModuleFilePath();
// Turns a folder setting into an existing folder, creating it: an absolute path as
// given; a network path "\\srv\share" from its "\\" on; anything else (also with a
// leading "\") below the data folder; an empty setting takes ADefaultPath the same
// way. When the folder cannot be made, ADefaultPath is tried once; "" when neither
// exists. Backslashes count as separators.
QString BuildFullPath(const QString& ADefaultPath, const QString& ASetupPath);
// The same, then APathExtension below it when that folder exists or can be made.
QString BuildFullPath(const QString& ADefaultPath, const QString& ASetupPath, const QString& APathExtension);
// The folder part of AFilePath with "\" as "/" and "./" and "x/../" removed.
QString ExtractFilePathStripDots(const QString& AFilePath);
// A standard folder of the desktop ("" when there is none); not created.
QString SHSpecialFolder(QStandardPaths::StandardLocation ALocation);
// The root of the local file system; raises Exception "Fixed Drive not found" when
// it cannot be read.
QString GetFirstFixedDrive();

// Searching ----------------------------------------------------------------------------------

// Adds Path + "/" + name of each file matching FileName to AStrings, also below
// sub-folders when asked; with BreakWhenOneFound only the first. True when found.
bool FileSearch(const QString& APath, const QString& AFileName, bool ASubFolders, QStringList& AStrings,
                bool ABreakWhenOneFound);
// Adds the files of root matching filemask to hitlist, then those of its sub-folders.
void ScanFolder(const QString& ARoot, const QString& AFilemask, QStringList& AHitlist, bool AScanSubFolders);
using TProcessFileProc = std::function<void(const QString&)>;
// Calls AProcessFileProc for each file of APath, then goes through its sub-folders.
void ProcessFilesRecursively(const QString& APath, const TProcessFileProc& AProcessFileProc);

// Copying, moving, renaming, deleting ----------------------------------------------------------

// An existing target is replaced only with Overwrite.
bool FileCopy(const QString& ASourceFileName, const QString& ATargetFileName, bool AOverwrite);
// Copies the files matching ASource (wildcards in its name part) into the folder
// ADestination (ending in "/") or onto the one file ADestination; not recursive.
// False when any copy failed; the others are still copied.
bool CopyFiles(const QString& ASource, const QString& ADestination, bool AOverwrite);
// Like CopyFiles, moving each file; an existing target is never replaced.
bool MoveFiles(const QString& ASource, const QString& ADestination);
// Copies the folder ASource with its contents to ADestination (the source stays); a
// file that exists there already is copied under a new name. Raises EAbort on failure.
bool MoveFolder(const QString& ASource, const QString& ADestination);
// Renames From to Dest; a Dest without folder stays in From's folder.
bool RenameFiles(const QString& AFrom, const QString& ADest);
// Deletes a file or a folder with its contents, to the trash when AAllowUndo.
bool DeleteFolder(const QString& AFolderName, bool AAllowUndo);
bool DeleteFileToRecycleBin(const QString& AFileName);
bool DeleteFolderToRecycleBin(const QString& AFolderName);
// Creates or empties the file and writes Data; raises Exception when it cannot.
void SaveBytesToFile(const QByteArray& AData, const QString& AFileName);

// Programs ------------------------------------------------------------------------------------------

// Runs AFileName with AParameters, or, without parameters, opens the document
// AFileName with the desktop's program for it. With Wait it returns when the program
// has ended: true when it ran to its end (AExitCode then holds its exit code).
// Without Wait: true when it started.
bool ExecuteAndWait(const QString& AFileName, const QStringList& AParameters, bool AWait, int* AExitCode = nullptr);
// Runs the program, waits for it and collects what it writes to standard output and
// standard error. When it cannot start: false and Output
// "TFileCL.ExecuteWithDOSOutput: Could not execute command line (<program args>)!".
bool ExecuteWithDOSOutput(const QString& AProgram, const QStringList& AArguments, QString& AOutput);
// Runs the program and waits; true with its exit code, false (ReturnCode 127) when it
// cannot start.
bool WinExecAndWait32(const QString& AProgram, const QStringList& AArguments, unsigned& AReturnCode);
bool ExecuteDosCommandAndWait(const QString& AProgram, const QStringList& AArguments, unsigned& AExitCode);

} // namespace TFileCL

} // namespace vendrix
