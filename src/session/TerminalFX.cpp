/*
 * Reads and changes the rows of the Terminals table, through a copy in memory for lookups by name
 * and through direct statements for writes and for values that must be current. Load fills the
 * copy once; FindName and GotoTerminateAll set FCurrent to a row, which the tablet and visibility
 * tests read straight after. The writing methods that take a database state work on it without
 * committing and leave the copy as it was. RegisterTerminal therefore commits its own work and
 * then calls Refresh.
 */
#include "session/TerminalFX.h"

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "data/NexusObject.h"
#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "data/XState.h"

#include <QHash>
#include <QStringList>

namespace vendrix {

namespace {
// A NULL column gives the default, anything else counts as set when it is a number other than 0.
// With a default of true, NULL gives true and 0 gives false.
bool Flag(const QVariant& AV, bool ADefault)
{
    return AV.isNull() ? ADefault : AV.toInt() != 0;
}
} // namespace

TTerminalFX& TTerminalFX::Shared()
{
    return NexusObject<TTerminalFX>(QStringLiteral("TTerminalFX_Shared"));
}

void TTerminalFX::Refresh()
{
    // Load returns at once while the mark is set, so it must be cleared first. If the query then
    // fails, the mark stays cleared and the next lookup tries again.
    FLoaded = false;
    Load();
}

void TTerminalFX::Load()
{
    if (FLoaded)
        return;
    TBaseQuery q;
    // The name is trimmed here, so FindName need only trim the name it is given. The order by
    // number makes the lowest-numbered row the first match.
    q.SetCommand(QStringLiteral(
        "/*TTerminalFX.SelectTruncName*/SELECT TerminalNumber, LTRIM(RTRIM(Name)) AS Name, PaymentBarVisible,"
        " CalendarVisible, LastLoginInfo, TerminateOnce, NightAuditRunning, KeyPuncherNumber, IsTablet, Location,"
        " TerminateAll,"
        " (SELECT COUNT(*) FROM CashboxTerminalXTab CTX WHERE CTX.FkTerminal = TerminalNumber) AS CashboxCount"
        " FROM Terminals ORDER BY TerminalNumber"));
    q.Open();
    // The old rows go only after the query has opened, so a failure to open leaves them in place.
    // FCurrent is an index into them and has to be reset along with them.
    FRows.clear();
    FCurrent = -1;
    for (; !q.Eof(); q.Next()) {
        TRow r;
        r.TerminalNumber = q.FieldByName(QStringLiteral("TerminalNumber")).toInt();
        r.Name = q.FieldByName(QStringLiteral("Name")).toString();
        // The switches are kept as variants, not as bool, so that NULL stays apart from 0 and each
        // reader can give Flag its own default.
        r.PaymentBarVisible = q.FieldByName(QStringLiteral("PaymentBarVisible"));
        r.CalendarVisible = q.FieldByName(QStringLiteral("CalendarVisible"));
        r.LastLoginInfo = q.FieldByName(QStringLiteral("LastLoginInfo")).toString();
        r.TerminateOnce = q.FieldByName(QStringLiteral("TerminateOnce"));
        r.NightAuditRunning = q.FieldByName(QStringLiteral("NightAuditRunning"));
        r.KeyPuncherNumber = q.FieldByName(QStringLiteral("KeyPuncherNumber")).toString();
        r.IsTablet = q.FieldByName(QStringLiteral("IsTablet"));
        r.Location = q.FieldByName(QStringLiteral("Location")).toString();
        r.TerminateAll = q.FieldByName(QStringLiteral("TerminateAll"));
        r.CashboxCount = q.FieldByName(QStringLiteral("CashboxCount")).toInt();
        FRows.push_back(std::move(r));
    }
    // Set last, so that a failure while reading does not leave a partly filled copy marked as
    // complete.
    FLoaded = true;
}

// Compares without regard to letter case and outer spaces. A miss leaves FCurrent where an earlier
// search put it, so Current() speaks for this name only after a result of true.
bool TTerminalFX::FindName(const QString& ATerminalName)
{
    Load();
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].Name.compare(ATerminalName.trimmed(), Qt::CaseInsensitive) == 0) {
            FCurrent = int(i);
            return true;
        }
    return false;
}

bool TTerminalFX::IsTablet(const QString& ATerminalName)
{
    // The order of the operands matters: Current() is read only once the row has been found. An
    // unknown terminal is not a tablet.
    return FindName(ATerminalName) && Flag(Current()->IsTablet, false);
}

bool TTerminalFX::IsPaymentBarVisible(const QString& ATerminalName)
{
    // An unknown terminal and a NULL column both count as visible; only a stored 0 hides the bar.
    // The || keeps Current() from being read after a miss.
    return !FindName(ATerminalName) || Flag(Current()->PaymentBarVisible, true);
}

bool TTerminalFX::IsCalendarVisible(const QString& ATerminalName)
{
    return !FindName(ATerminalName) || Flag(Current()->CalendarVisible, true);
}

// A failed query is answered as "not running". A caller that must tell the two apart uses
// ReadNightAuditRunning, which lets the exception through.
bool TTerminalFX::IsNightAuditRunning(TDbState* AState)
{
    try {
        return ReadNightAuditRunning(AState);
    } catch (const Exception&) {
        return false;
    }
}

// Asks the database and not the copy in memory, since another workstation may have set the mark
// after the copy was loaded. A null state means the default state. Rows where the column is NULL
// are not counted.
bool TTerminalFX::ReadNightAuditRunning(TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TTerminalFX.IsNightAuditRunning*/SELECT COUNT(*) FROM Terminals"
                                " WHERE NightAuditRunning > 0"));
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

// Asks the database whether at least one terminal carries the mark, whereas GotoTerminateAll
// searches the loaded copy and selects the row. Errors pass to the caller.
bool TTerminalFX::GetTerminateAll(TDbState* AState)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(
        QStringLiteral("/*TTerminalFX.GetTerminateAll*/SELECT COUNT(*) FROM Terminals WHERE TerminateAll > 0"));
    q.Open();
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

int TTerminalFX::GetKeyPuncherFromName(const QString& ATerminalName)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TTerminalFX.GetKeyPuncherFromName*/SELECT KeyPuncherNumber FROM Terminals"
                                " WHERE Name = :Name"));
    q.CommandParams().Set(QStringLiteral("Name"), ATerminalName);
    q.Open();
    if (q.Eof())
        return -1;
    bool ok = false;
    const int n = q.FieldValue(0).toString().trimmed().toInt(&ok);
    // The column is read as text: " 12 " gives 12, while an empty, NULL or non-numeric value gives
    // -1, the same answer as for a name without a row. 0 is a valid number, so callers must test
    // for -1.
    return ok ? n : -1;
}

// Switching off clears the mark on all terminals; switching on sets it on one, adding its row when
// needed. True means that at least one row was written; a database error gives false.
bool TTerminalFX::SetNightAuditRunning(TDbState* AState, const QString& ATerminal, bool ARunning)
{
    try {
        TBaseQuery q(AState);
        if (!ARunning) {
            q.SetCommand(QStringLiteral("/*TTerminalFX.SetNightAuditRunning*/UPDATE Terminals SET TerminateOnce = 0,"
                                        " NightAuditRunning = 0"));
            return q.ExecSQL() > 0;
        }
        // Tries the name as given first. If "Bar 1" is stored and "BAR 1 " is passed, a comparison
        // that minds case finds nothing, the insert meets the unique index on the folded name and
        // adds nothing, and the row is then found by its folded name and written by its number.
        q.SetCommand(QStringLiteral("/*TTerminalFX.SetNightAuditRunning*/UPDATE Terminals SET TerminateOnce = 0,"
                                    " NightAuditRunning = 1 WHERE Name = :Name"));
        q.CommandParams().Set(QStringLiteral("Name"), ATerminal);
        if (q.ExecSQL() > 0)
            return true;
        TBaseQuery insert(AState);
        // A plain insert would raise an error on a name that already stands, and on PostgreSQL
        // that error makes the rest of the transaction unusable. With this clause the count is
        // simply 0 and the work goes on.
        insert.SetCommand(QStringLiteral("/*TTerminalFX.SetNightAuditRunning*/INSERT INTO Terminals (Name,"
                                         " TerminateOnce, NightAuditRunning) VALUES (:Name, 0, 1)"
                                         " ON CONFLICT DO NOTHING"));
        insert.CommandParams().Set(QStringLiteral("Name"), ATerminal);
        if (insert.ExecSQL() > 0)
            return true;
        // The row came meanwhile, or stands under the name spelt otherwise.
        const int key = TerminalNumberOfName(AState, ATerminal);
        TBaseQuery byKey(AState);
        byKey.SetCommand(QStringLiteral("/*TTerminalFX.SetNightAuditRunning*/UPDATE Terminals SET TerminateOnce = 0,"
                                        " NightAuditRunning = 1 WHERE TerminalNumber = :TerminalNumber"));
        byKey.CommandParams().Set(QStringLiteral("TerminalNumber"), key);
        // When the lookup found no row the key is -1, which stands for no terminal, so nothing is
        // updated and the answer is false.
        return byKey.ExecSQL() > 0;
    } catch (const Exception&) {
        return false;
    }
}

// Works on the rows as last loaded, so a mark set since then is seen only after Refresh. A NULL
// mark counts as not set, and a miss leaves FCurrent unchanged.
bool TTerminalFX::GotoTerminateAll()
{
    Load();
    for (size_t i = 0; i < FRows.size(); ++i)
        if (Flag(FRows[i].TerminateAll, false)) {
            FCurrent = int(i);
            return true;
        }
    return false;
}

// Does one of two things: clears TerminateOnce in every row, where the name plays no part, or adds
// a row for the name. The result is the number of rows written, so 0 from the insert means that
// the name already stood.
int TTerminalFX::ConnectTerminal(TDbState* AState, const QString& ATerminalName, bool ATerminateOnce)
{
    TBaseQuery q(AState);
    if (ATerminateOnce)
        q.SetCommand(QStringLiteral("/*TTerminalFX.ConnectTerminal*/UPDATE Terminals SET TerminateOnce = 0"));
    else {
        // Tills starting at once under one new name all find no row: the name's
        // unique index keeps the first insert, the others' do nothing (after
        // waiting for the first to end) and they read the row that stands.
        q.SetCommand(QStringLiteral("/*TTerminalFX.ConnectTerminal*/INSERT INTO Terminals (Name, NightAuditRunning)"
                                    " VALUES (:Name, 0) ON CONFLICT DO NOTHING"));
        q.CommandParams().Set(QStringLiteral("Name"), ATerminalName);
    }
    return q.ExecSQL();
}

// Both sides are trimmed and put in upper case, so "bar 1 " finds "Bar 1". Should several rows
// match, the lowest number wins, the same row that MakeNamesUnique keeps. -1 means no row.
int TTerminalFX::TerminalNumberOfName(TDbState* AState, const QString& ATerminalName)
{
    TBaseQuery find(AState);
    find.SetCommand(QStringLiteral("/*TTerminalFX.TerminalNumberOfName*/SELECT TerminalNumber FROM Terminals"
                                   " WHERE UPPER(TRIM(Name)) = :Name ORDER BY TerminalNumber"));
    find.CommandParams().Set(QStringLiteral("Name"), ATerminalName.trimmed().toUpper());
    find.Open();
    return find.Eof() ? -1 : find.FieldValue(0).toInt();
}

namespace {

// The areas that own the referring tables supply these steps, so this class need not write to
// those tables itself. MakeNamesUnique passes over a point where nothing is installed.
TServicePoint<TTerminalFX::TMergeStep> cashBoxLinkMerge("session: terminal merge of cash box links", "cashbox");
TServicePoint<TTerminalFX::TMergeStep> outputRuleMerge("session: terminal merge of output rules", "session/output");

} // namespace

void TTerminalFX::InstallCashBoxLinkMerge(TMergeStep AStep)
{
    cashBoxLinkMerge.Install(std::move(AStep));
}

void TTerminalFX::InstallOutputRuleMerge(TMergeStep AStep)
{
    outputRuleMerge.Install(std::move(AStep));
}

// The merging must come before the index, which cannot be created while two rows share a folded
// name. A second run finds no repeats, leaves the index as it is and returns 0.
int TTerminalFX::MakeNamesUnique(TDbState& AState, const TSchemaProgress& AProgress)
{
    // Each further row under a name another row (with a lower number) has, letter
    // case and outer spaces aside, is merged into that row: the merge steps of the
    // areas whose tables refer to terminals (cash box links, output rules) move
    // those rows to it, and the row goes.
    QHash<QString, int> first;
    QList<std::pair<int, int>> merged; // the row going, the row it goes into
    {
        // The block ends the reading query before the first row is changed; the pairs are gathered
        // now and worked through afterwards.
        TBaseQuery q(&AState);
        q.SetCommand(QStringLiteral("/*TTerminalFX.MakeNamesUnique*/SELECT TerminalNumber, UPPER(TRIM(Name))"
                                    " FROM Terminals ORDER BY TerminalNumber"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const int number = q.FieldValue(0).toInt();
            const QString name = q.FieldValue(1).toString();
            const auto at = first.constFind(name);
            // Only the first row of a name enters the hash, so there are no chains. With 3 "Bar",
            // 5 "bar " and 9 "BAR" the pairs are (5, 3) and (9, 3).
            if (at == first.constEnd())
                first.insert(name, number);
            else
                merged.append({number, *at});
        }
    }
    for (const auto& [gone, kept] : merged) {
        // The references are moved while both rows still exist. Deleting first would leave them
        // pointing at a terminal that is gone, or make the delete fail where a foreign key guards
        // them.
        for (const TServicePoint<TMergeStep>* point : {&cashBoxLinkMerge, &outputRuleMerge})
            if (const TMergeStep step = point->Get())
                step(AState, gone, kept);
        TBaseQuery drop(&AState);
        drop.SetCommand(
            QStringLiteral("/*TTerminalFX.MakeNamesUnique*/DELETE FROM Terminals WHERE TerminalNumber = :Gone"));
        drop.CommandParams().Set(QStringLiteral("Gone"), gone);
        drop.ExecSQL();
        if (AProgress)
            AProgress(
                QStringLiteral("Terminal %1 repeated the name of terminal %2: merged into it").arg(gone).arg(kept));
    }
    // An index on the folded name, which the schema's index statements (by column)
    // cannot make; both engines take it as it stands.
    AState.Execute(QStringLiteral("/*TTerminalFX.MakeNamesUnique*/CREATE UNIQUE INDEX IF NOT EXISTS %1"
                                  " ON Terminals (UPPER(TRIM(Name)))")
                       .arg(QStringLiteral("UX_Terminals_Name")));
    return static_cast<int>(merged.size());
}

void TTerminalFX::RegisterTerminal(const QString& ATerminalName)
{
    TTerminalFX& shared = Shared();
    const bool known = shared.FindName(ATerminalName);
    // A known terminal without the mark needs no write. Beyond this point, known is true only for
    // a row with TerminateOnce set, which is why it can serve as the ATerminateOnce argument
    // below.
    if (known && !Flag(shared.Current()->TerminateOnce, false))
        return;
    TXStateGuard work(QStringLiteral("TTerminalFX.Create for Terminal"));
    ConnectTerminal(work.State(), ATerminalName, known);
    // Refresh reads through a query that is not given this state, so the change has to be
    // committed before the copy is loaded again.
    work.Commit();
    shared.Refresh();
}

// The arguments tell which switches changed, not their new values. With only the first one true
// the statement sets just IsTablet. The values stay parameters, and their names must match those
// set in UpdateTerminalProperties.
QString TTerminalFX::UpdateTerminalPropertiesSQL(bool AIsTablet, bool APaymentBarVisible, bool ACalendarVisible)
{
    // Only the switches the user changed, so that a change made meanwhile at
    // another workstation to another switch is kept.
    QStringList sets;
    if (AIsTablet)
        sets << QStringLiteral("IsTablet = :IsTablet");
    if (APaymentBarVisible)
        sets << QStringLiteral("PaymentBarVisible = :PaymentBarVisible");
    if (ACalendarVisible)
        sets << QStringLiteral("CalendarVisible = :CalendarVisible");
    // An UPDATE without assignments is not valid SQL, so an empty text tells the caller that there
    // is nothing to write.
    if (sets.isEmpty())
        return QString();
    return QStringLiteral("/*TTerminalFX.UpdateTerminalProperties*/UPDATE Terminals SET %1"
                          " WHERE UPPER(TRIM(Name)) = :Name")
        .arg(sets.join(QStringLiteral(", ")));
}

bool TTerminalFX::UpdateTerminalProperties(TDbState* AState, const QString& ATerminalName, bool AIsTabletNew,
                                           bool AIsTabletOld, bool APaymentBarVisibleNew, bool APaymentBarVisibleOld,
                                           bool ACalendarVisibleNew, bool ACalendarVisibleOld)
{
    const QString sql = UpdateTerminalPropertiesSQL(AIsTabletNew != AIsTabletOld,
                                                    APaymentBarVisibleNew != APaymentBarVisibleOld,
                                                    ACalendarVisibleNew != ACalendarVisibleOld);
    if (sql.isEmpty())
        return false;
    TBaseQuery q(AState);
    q.SetCommand(sql);
    // The conditions repeat those that built the statement, so that a parameter is set only where
    // its placeholder occurs. The switches are written as 1 or 0.
    if (AIsTabletNew != AIsTabletOld)
        q.CommandParams().Set(QStringLiteral("IsTablet"), int(AIsTabletNew));
    if (APaymentBarVisibleNew != APaymentBarVisibleOld)
        q.CommandParams().Set(QStringLiteral("PaymentBarVisible"), int(APaymentBarVisibleNew));
    if (ACalendarVisibleNew != ACalendarVisibleOld)
        q.CommandParams().Set(QStringLiteral("CalendarVisible"), int(ACalendarVisibleNew));
    q.CommandParams().Set(QStringLiteral("Name"), ATerminalName.trimmed().toUpper());
    // False can mean that no row has this name, or, from the early return above, that no switch
    // changed.
    return q.ExecSQL() > 0;
}

// Reads straight from the database, so the editor starts from current values. Each row is keyed by
// column name, and since all columns are selected, a column added to the table appears here
// without a change to this method.
QList<QVariantMap> TTerminalFX::Select4Edit()
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TTerminalFX.Select4Edit*/SELECT Terminals.*,"
                                " (SELECT COUNT(*) FROM CashboxTerminalXTab CTX WHERE CTX.FkTerminal = "
                                "Terminals.TerminalNumber) AS CashboxCount"
                                " FROM Terminals ORDER BY TerminalNumber"));
    q.Open();
    QList<QVariantMap> rows;
    for (; !q.Eof(); q.Next()) {
        QVariantMap row;
        for (int i = 0; i < q.FieldCount(); ++i)
            row.insert(q.FieldDefs(i).Name, q.FieldValue(i));
        rows << row;
    }
    return rows;
}

QString TTerminalFX::LastLoginInfo(const QString& ATerminalName)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TTerminalFX.SelectTruncName*/SELECT LastLoginInfo FROM Terminals"
                                " WHERE UPPER(TRIM(Name)) = :Name"));
    q.CommandParams().Set(QStringLiteral("Name"), ATerminalName.trimmed().toUpper());
    q.Open();
    // An unknown terminal and one without a stored text both give an empty string.
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

void TTerminalFX::SetLastLoginInfo(TDbState* AState, const QString& ATerminalName, const QString& AText)
{
    // The row is found by its name first and written by its key: an update that
    // searches by the folded name reads every terminal's row, and tills logging in
    // at once then wait on each other's rows (and, on PostgreSQL, deadlock).
    const int key = TerminalNumberOfName(AState, ATerminalName);
    // An unknown terminal is passed over without an error: the text is not stored and no row is
    // added, so the terminal must have been registered first.
    if (key < 0)
        return;
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TTerminalFX.StoreLastLoginInfo*/UPDATE Terminals SET LastLoginInfo = :Text"
                                " WHERE TerminalNumber = :TerminalNumber"));
    q.CommandParams().Set(QStringLiteral("Text"), AText);
    q.CommandParams().Set(QStringLiteral("TerminalNumber"), key);
    q.ExecSQL();
}

} // namespace vendrix
