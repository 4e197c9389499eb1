/*
 * Finds, checks, loads and frees a shared library and looks up its entries for the wrappers built
 * on it. A lookup loads on demand: GetProcAddress and Exports call LoadLibrary, which asks
 * IsEnabled, takes the file from GetFileName and passes it through TrustedLibrary before QLibrary
 * sees it. GetFileName and IsEnabled are virtual, so TBasePathDLL changes where the file comes
 * from without touching the loading steps. The announcements of calls and the two window tokens
 * stand apart from the loading.
 */
#include "devices/libraries/BaseDll.h"

#include "core/LibraryCall.h"
#include "core/Log.h"
#include "core/TrustedFile.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vendrix {

TBaseDLL::TBaseDLL(bool ALoad)
{
    if (ALoad)
        LoadLibrary();
}

TBaseDLL::~TBaseDLL()
{
    // FreeLibrary calls no virtual method, which matters here because the derived wrapper is
    // already destroyed. Entry pointers taken earlier must not be called after this.
    FreeLibrary();
}

QStringList TBaseDLL::LibraryFolders()
{
    QStringList folders;
    // applicationDirPath needs the application object, so without one the list starts with the
    // administrator's folder or stays empty.
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    QString administrators;
    // A set-up that cannot be read costs the administrator's folder alone; the program's folder
    // stays in the list.
    try {
        administrators = THotelSetupTX::Setting(hsDeviceLibraryFolder, 0).trimmed();
    } catch (const std::exception& e) {
        Log().Add(letWarning, QStringLiteral("TBaseDLL.LibraryFolders"), QString::fromUtf8(e.what()));
    }
    // A relative folder would be the working directory's.
    if (!administrators.isEmpty() && QDir::isAbsolutePath(administrators))
        folders << QDir::cleanPath(administrators);
    else if (!administrators.isEmpty())
        Log().Add(letWarning, QStringLiteral("TBaseDLL.LibraryFolders"),
                  QStringLiteral("The library folder \"%1\" is no absolute path; it is not used").arg(administrators));
    return folders;
}

QString TBaseDLL::LibraryFile(const QString& AName)
{
    if (AName.isEmpty() || QDir::isAbsolutePath(AName))
        return AName;
    for (const QString& folder : LibraryFolders()) {
        const QString candidate = QDir(folder).filePath(AName);
        const QString canonical = QFileInfo(candidate).canonicalFilePath();
        // The slash added to the root keeps a sibling folder out: with root /opt/app,
        // /opt/app2/x.so does not start with /opt/app/. A missing file has an empty canonical path
        // and is passed over too.
        const QString root = QFileInfo(folder).canonicalFilePath();
        // "../x" or a link that leads out of the folder is not in it.
        if (!canonical.isEmpty() && !root.isEmpty() && canonical.startsWith(root + QLatin1Char('/')))
            return candidate;
    }
    return {};
}

QString TBaseDLL::TrustedLibrary(const QString& AFile, QString& AReason)
{
    AReason.clear();
    const QString file = LibraryFile(AFile);
    if (file.isEmpty()) {
        AReason = QStringLiteral("%1 is in none of the library folders (%2)")
                      .arg(AFile, LibraryFolders().join(QStringLiteral(", ")));
        return {};
    }
    return TrustedFile(file, OwnOrRootFile(), AReason);
}

QString TBaseDLL::LocateFileName() const
{
    const QString name = GetDLLName();
    const QString file = LibraryFile(name);
    if (!file.isEmpty())
        return file;
    // Nothing was found inside the folders; a path in the first one still gives log lines and
    // errors a file to name.
    const QStringList folders = LibraryFolders();
    return folders.isEmpty() ? name : QDir(folders.first()).filePath(name);
}

QString TBaseDLL::GetFileName() const
{
    return LocateFileName();
}

bool TBaseDLL::IsEnabled() const
{
    const QString file = LocateFileName();
    const bool result = QDir::isAbsolutePath(file) && QFileInfo(file).isFile();
    Log().Add(letDebug, QStringLiteral("TBaseDLL.IsEnabled"), QStringLiteral("Post"), QStringLiteral("FileName;Result"),
              TConstArray{file, result}, ppsBasic);
    return result;
}

bool TBaseDLL::LoadLibrary()
{
    // A library that is not enabled gives false without an exception; past this point a failure
    // raises.
    if (IsLoaded() || !IsEnabled())
        return IsLoaded();
    const QString file = GetFileName();
    // The path checked is the path loaded: absolute and free of links, so that
    // QLibrary searches no folder of its own.
    QString refusal;
    const QString path = TrustedLibrary(file, refusal);
    if (path.isEmpty()) {
        Log().Add(letError, ClassName() + QStringLiteral(".LoadLibrary"), file + QStringLiteral(": ") + refusal);
        throw Exception(QStringLiteral("%1 cannot be loaded: %2").arg(file, refusal));
    }
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        const QString reason = library->errorString();
        Log().Add(letError, ClassName() + QStringLiteral(".LoadLibrary"), file + QStringLiteral(": ") + reason);
        throw Exception(QStringLiteral("%1 cannot be loaded: %2").arg(file, reason));
    }
    // FLibrary is set after a successful load, so a failed attempt leaves it as it was and the
    // next call tries again.
    FLibrary = std::move(library);
    return IsLoaded();
}

bool TBaseDLL::FreeLibrary()
{
    if (!IsLoaded())
        return true;
    const bool result = FLibrary->unload();
    FLibrary.reset();
    return result;
}

QFunctionPointer TBaseDLL::GetProcAddress(const QString& AName)
{
    if (!IsLoaded())
        LoadLibrary();
    // LoadLibrary returns quietly for a library that is not enabled, so the state is checked again
    // before FLibrary is used.
    if (!IsLoaded())
        throw Exception(QStringLiteral("%1 isn't loaded.").arg(GetFileName()));
    const QFunctionPointer entry = FLibrary->resolve(AName.toLatin1().constData());
    if (!entry) {
        Log().Add(letError, ClassName() + QStringLiteral(".GetProcAddress ProcName does not exist"), QString(),
                  QStringLiteral("DllName;ProcName"), TConstArray{GetFileName(), AName}, ppsBasic);
        throw Exception(QStringLiteral("DllEntry %1 for %2 doesn't exists.").arg(AName, GetFileName()));
    }
    return entry;
}

bool TBaseDLL::Exports(const QString& AName)
{
    if (!IsLoaded())
        LoadLibrary();
    return IsLoaded() && FLibrary->resolve(AName.toLatin1().constData()) != nullptr;
}

void TBaseDLL::BeforeCall(const QString& AMethodName)
{
    LibraryCall::Before(GetDLLName() + QLatin1Char('.') + AMethodName);
}

void TBaseDLL::AfterCall()
{
    LibraryCall::After();
}

QString TBasePathDLL::GetFileName() const
{
    // /opt/dev and /opt/dev/ both give /opt/dev/ plus GetDLLName. A relative folder is still
    // looked up inside the library folders, since LoadLibrary hands this name to TrustedLibrary.
    if (FPath.isEmpty())
        return TBaseDLL::GetFileName();
    QString folder = FPath;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + GetDLLName();
}

bool TBasePathDLL::IsEnabled() const
{
    return true;
}

namespace THelperDll {

void BeforeCall(const QString& AMethodName)
{
    LibraryCall::Before(AMethodName, true);
}

void AfterCall()
{
    LibraryCall::After();
}

} // namespace THelperDll

namespace DllWindows {

namespace {
// Shared by the whole process. While the application's token is 0, the card terminal's
// SystemExists answers that there is no system.
TWindowToken app = 0;
TWindowToken print = 0;
} // namespace

TWindowToken App()
{
    return app;
}

TWindowToken Print()
{
    return print;
}

void Set(TWindowToken AApp, TWindowToken APrint)
{
    app = AApp;
    print = APrint;
}

} // namespace DllWindows

} // namespace vendrix
