#pragma once
// The base of the wrappers of outside libraries: where a library file is looked
// for, loading and freeing it, looking up an entry with a clear error, and the
// announcement of each call (core/LibraryCall.h) that the main window shows.
//
// On this platform a library is a shared object with the entries of the device
// it stands for; the device's own driver (a simulator over the device line
// protocol, or none) is chosen by the workstation's settings (DeviceSetting.h).
//
// A library named without a folder comes only from the program's own folder or
// the administrator's library folder the hotel set-up names (hsDeviceLibraryFolder),
// never from the working directory; every library is loaded only when it passes
// the owner and permission check of the files this process runs (core/TrustedFile.h):
// a refusal is logged with the path and raised as the load error.

#include "core/OrvantaException.h"
#include "folio/manager/ExternalPmsLibrary.h"

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <memory>

namespace vendrix {

class TBaseDLL {
public:
    // With ALoad the library is loaded at once (and may raise its errors).
    explicit TBaseDLL(bool ALoad = false);
    virtual ~TBaseDLL();
    TBaseDLL(const TBaseDLL&) = delete;
    TBaseDLL& operator=(const TBaseDLL&) = delete;

    // The library's file name with its extension.
    virtual QString GetDLLName() const = 0;
    // The file LoadLibrary loads (LocateFileName by default).
    virtual QString GetFileName() const;
    // A file exists at LocateFileName (inside a library folder); wrappers add their own conditions.
    virtual bool IsEnabled() const;

    // GetDLLName in the first library folder that holds it, else in the
    // program's folder, whether it is there or not.
    QString LocateFileName() const;

    // The folders a library named without an absolute path may come from: the
    // program's folder, then the administrator's library folder the hotel set-up
    // names (an absolute path).
    static QStringList LibraryFolders();
    // AName as a file inside the first of LibraryFolders that holds it (its links
    // followed, it stays inside); an absolute AName as it stands; empty when a
    // relative name is in none of them.
    static QString LibraryFile(const QString& AName);
    // The path to load for AFile: inside the library folders for a relative name,
    // and passing TrustedFile for the process's own user or root; empty with
    // AReason (English, for the log and the load error) when it may not be loaded.
    static QString TrustedLibrary(const QString& AFile, QString& AReason);

    bool IsLoaded() const { return FLibrary && FLibrary->isLoaded(); }
    // Loads the library when enabled and not loaded yet. Raises "<file> cannot be
    // loaded: <reason>" when an enabled library does not load or may not be
    // loaded (TrustedLibrary).
    bool LoadLibrary();
    // True when it was not loaded; the library is unloaded in any case.
    bool FreeLibrary();
    // The entry AName; loads the library first. Raises "DllEntry <name> for <file>
    // doesn't exists." for a missing entry, "<file> isn't loaded." when the
    // library is not enabled. Never returns null.
    QFunctionPointer GetProcAddress(const QString& AName);
    // Whether the library exports AName (loaded first); raises only as LoadLibrary.
    bool Exports(const QString& AName);

    // The announcement of a call of the entry AMethodName ("<library>.<entry>").
    virtual void BeforeCall(const QString& AMethodName);
    virtual void AfterCall();

    // The source of log lines: the wrapper's class name.
    virtual QString ClassName() const = 0;

private:
    std::unique_ptr<QLibrary> FLibrary;
};

// A library in a configured folder; an empty Path behaves as TBaseDLL for the
// file name. The folder is trusted: IsEnabled is always True, so a missing file
// raises the load error.
class TBasePathDLL : public TBaseDLL {
public:
    using TBaseDLL::TBaseDLL;
    QString Path() const { return FPath; }
    void SetPath(const QString& APath) { FPath = APath; }
    QString GetFileName() const override;
    bool IsEnabled() const override;

private:
    QString FPath;
};

// The announcement around calls into auxiliary libraries that other code loads
// itself: the call in progress is the method's name alone, set also with no hook.
namespace THelperDll {
void BeforeCall(const QString& AMethodName);
void AfterCall();
} // namespace THelperDll

// The window tokens handed to the card terminal library: the application's and
// the window printouts go to. Both 0 until the main window sets them after login.
namespace DllWindows {
TWindowToken App();
TWindowToken Print();
void Set(TWindowToken AApp, TWindowToken APrint);
} // namespace DllWindows

} // namespace vendrix
