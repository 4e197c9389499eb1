#pragma once
// Where the suite's running modules of a terminal can be found: each module notes
// under a name (its module name, its main window's title) the process that runs it
// and the channel it listens on, so that another module can bring it to the front.
// One ini file per terminal in the user's part of the data folder; entries of
// processes that ended are simply stale (the channel does not answer).

#include <QString>

namespace vendrix {

// A running module as the registry names it; Pid 0 for none.
struct TModuleWindow {
    qint64 Pid = 0;
    QString Channel; // the socket path of its module channel
    bool IsEmpty() const { return Pid == 0; }
    bool operator==(const TModuleWindow&) const = default;
};

namespace TModuleRegistry {

// The terminal's registry file.
QString FileName(const QString& ATerminal);
// Notes AWindow under AKey ("Vendrix", "Vendrix\Application", a window title).
void Write(const QString& ATerminal, const QString& AKey, const TModuleWindow& AWindow);
// The entry under AKey; empty when there is none.
TModuleWindow Read(const QString& ATerminal, const QString& AKey);

} // namespace TModuleRegistry

} // namespace vendrix
