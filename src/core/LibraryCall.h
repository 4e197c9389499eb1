#pragma once
// The announcement of a call into an outside library or device: the main window
// registers its hooks at start-up, shows the call in progress ("<library>.<entry>")
// and blocks input until the call returns. Every wrapper of an outside library
// announces each call with TLibraryCall, so the after hook runs also when the call
// raises. GUI thread only.

#include <QString>
#include <functional>

namespace vendrix {
namespace LibraryCall {

// The call in progress as last announced.
QString Current();
void SetCurrent(const QString& AName);
// Empty functions unregister.
void SetHooks(std::function<void()> ABefore, std::function<void()> AAfter);
bool HooksAssigned();
// With a registered before hook: Current becomes AName and the hook runs. With
// AAlways, Current is set without a hook too.
void Before(const QString& AName, bool AAlways = false);
void After();

} // namespace LibraryCall

// Announces one call for the length of its scope.
class TLibraryCall {
public:
    explicit TLibraryCall(const QString& AName, bool AAlways = false) { LibraryCall::Before(AName, AAlways); }
    ~TLibraryCall() { LibraryCall::After(); }
    TLibraryCall(const TLibraryCall&) = delete;
    TLibraryCall& operator=(const TLibraryCall&) = delete;
};

} // namespace vendrix
