#include "devices/libraries/BaseDll.h"

#include "core/LibraryCall.h"
#include "core/Log.h"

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
    FreeLibrary();
}

QString TBaseDLL::LocateFileName() const
{
    const QString name = GetDLLName();
    if (QFileInfo::exists(name))
        return name;
    const QString programFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!programFolder.isEmpty() && QFileInfo::exists(QDir(programFolder).filePath(name)))
        return QDir(programFolder).filePath(name);
    return QStringLiteral("../") + name;
}

QString TBaseDLL::GetFileName() const
{
    return LocateFileName();
}

bool TBaseDLL::IsEnabled() const
{
    const QString file = LocateFileName();
    const bool result = QFileInfo(file).isFile();
    Log().Add(letDebug, QStringLiteral("TBaseDLL.IsEnabled"), QStringLiteral("Post"), QStringLiteral("FileName;Result"),
              TConstArray{file, result}, ppsBasic);
    return result;
}

bool TBaseDLL::LoadLibrary()
{
    if (IsLoaded() || !IsEnabled())
        return IsLoaded();
    const QString file = GetFileName();
    // A name with a folder is taken as it stands; QLibrary would search the
    // system's folders for a bare name, so it is made a path.
    auto library = std::make_unique<QLibrary>(QFileInfo(file).absoluteFilePath());
    if (!library->load()) {
        const QString reason = library->errorString();
        Log().Add(letError, ClassName() + QStringLiteral(".LoadLibrary"), file + QStringLiteral(": ") + reason);
        throw Exception(QStringLiteral("%1 cannot be loaded: %2").arg(file, reason));
    }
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
