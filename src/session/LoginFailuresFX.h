#pragma once
// The failed logins (table LoginFailures): per typed user name and terminal, how
// many attempts failed since that name last logged in, and when the last one did.
// Every workstation reads the same rows, so a lockout holds wherever the name is
// typed next. Names are kept as typed, upper-cased; the typed secret never is.

#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

class TLoginFailuresFX {
public:
    struct TCount {
        int AtTerminal = 0; // failures of the name at this terminal
        int Total = 0;      // failures of the name at every terminal
    };
    static TCount Count(const QString& AUserName, const QString& ATerminal);
    // One more failure of the name at the terminal, in AState.
    static void AddFailure(TDbState* AState, const QString& AUserName, const QString& ATerminal,
                           const QDateTime& AWhen);
    // Forgets every failure of the name (a login that succeeded, or an unlock);
    // the number of terminals whose rows went.
    static int Clear(TDbState* AState, const QString& AUserName);
    // The key a name is stored under: trimmed, upper case, at most the column's width.
    static QString Key(const QString& AUserName);
};

} // namespace vendrix
