#pragma once
// Whether a program or library that another user could have placed may run in
// this process. A file passes only when nobody but its owner could have changed it
// or what its name points to: the file (its links followed) is a regular file, it
// and the folder that holds it belong to root or to an allowed user, and neither is
// writable by the group or by others.

#include <QString>

#include <sys/types.h>

namespace vendrix {

struct TTrustedFileRule {
    // The other owner allowed besides root; (uid_t)-1 for root alone.
    uid_t User = static_cast<uid_t>(-1);
    // The file must be executable by its owner.
    bool Executable = false;
};

// The rule of a file this process loads: root or the process's own user.
TTrustedFileRule OwnOrRootFile();

// The absolute, link-free path of AFileName when it passes ARule; empty with the
// reason in AReason (English, for logs and the user's message) when it does not.
// A relative name is refused: the search path of the loader is not asked.
QString TrustedFile(const QString& AFileName, const TTrustedFileRule& ARule, QString& AReason);

} // namespace vendrix
