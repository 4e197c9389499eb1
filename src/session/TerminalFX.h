#pragma once
// The workstations of the suite (table Terminals), keyed by terminal name, with
// their per-workstation options and the suite-wide signals that stop new work:
// night audit running and the termination flags.

#include <QString>
#include <QList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace vendrix {

class TDbState;
using TSchemaProgress = std::function<void(const QString& line)>;

class TTerminalFX {
public:
    struct TRow {
        int TerminalNumber = 0;
        QString Name; // trimmed
        QVariant IsTablet, PaymentBarVisible, CalendarVisible, TerminateOnce, NightAuditRunning, TerminateAll;
        QString KeyPuncherNumber;
        QString LastLoginInfo;
        QString Location;
        int CashboxCount = 0;
    };

    // The process-wide list, read on first use.
    static TTerminalFX& Shared();
    // Reads the list again (after this workstation registered itself).
    void Refresh();

    bool FindName(const QString& ATerminalName);
    const TRow* Current() const { return FCurrent >= 0 ? &FRows[size_t(FCurrent)] : nullptr; }
    // False when the terminal is unknown or the value missing.
    bool IsTablet(const QString& ATerminalName);
    // True (shown) when the terminal is unknown or the value missing.
    bool IsPaymentBarVisible(const QString& ATerminalName);
    bool IsCalendarVisible(const QString& ATerminalName);

    // A database error counts as "not running", so a broken connection never
    // blocks the start of the program.
    static bool IsNightAuditRunning(TDbState* AState = nullptr);
    // The same question; a database error reaches the caller.
    static bool ReadNightAuditRunning(TDbState* AState = nullptr);
    static bool GetTerminateAll(TDbState* AState = nullptr);
    // -1 for an unknown terminal or a value that is no number.
    static int GetKeyPuncherFromName(const QString& ATerminalName);
    static bool SetNightAuditRunning(TDbState* AState, const QString& ATerminal, bool ARunning);
    // Moves to the first terminal asked to close all modules; False when none is.
    bool GotoTerminateAll();
    // Adds this workstation when missing and answers a pending close-once request.
    static void RegisterTerminal(const QString& ATerminalName);
    // With ATerminateOnce: clears the close-once request of every terminal;
    // otherwise adds the terminal (night audit not running). The number of rows
    // changed.
    static int ConnectTerminal(TDbState* AState, const QString& ATerminalName, bool ATerminateOnce);
    // The number of the terminal's row, the name folded to capitals and trimmed;
    // -1 when there is none.
    static int TerminalNumberOfName(TDbState* AState, const QString& ATerminalName);
    // Merges the rows that repeat another's name into the first of them and makes
    // the name unique. The number of rows merged.
    static int MakeNamesUnique(TDbState& AState, const TSchemaProgress& AProgress);
    // A step of the merge that moves what refers to terminal AGone to terminal
    // AKept, installed by the area owning such a table: the cash box links
    // (cashbox) and the output rules (session/output).
    using TMergeStep = std::function<void(TDbState& AState, int AGone, int AKept)>;
    static void InstallCashBoxLinkMerge(TMergeStep AStep);
    static void InstallOutputRuleMerge(TMergeStep AStep);
    // Writes the tablet, payment-bar and calendar switches of the terminal, each
    // only where the new value differs from the old one; False when nothing was
    // written.
    static bool UpdateTerminalProperties(TDbState* AState, const QString& ATerminalName, bool AIsTabletNew,
                                         bool AIsTabletOld, bool APaymentBarVisibleNew, bool APaymentBarVisibleOld,
                                         bool ACalendarVisibleNew, bool ACalendarVisibleOld);
    // The statement of UpdateTerminalProperties that sets the switches named
    // (changed); empty when none is.
    static QString UpdateTerminalPropertiesSQL(bool AIsTablet, bool APaymentBarVisible, bool ACalendarVisible);
    // Every column of every terminal, with the number of its cash boxes
    // (CashboxCount), by terminal number: the rows the output-rule set-up edits.
    static QList<QVariantMap> Select4Edit();
    // The last login noted for the terminal (name compared trimmed, ignoring
    // case), read from the database; empty when none.
    static QString LastLoginInfo(const QString& ATerminalName);
    // Notes the last login of the terminal, on the caller's state.
    static void SetLastLoginInfo(TDbState* AState, const QString& ATerminalName, const QString& AText);

private:
    void Load();
    bool FLoaded = false;
    std::vector<TRow> FRows;
    int FCurrent = -1;
};

} // namespace vendrix
