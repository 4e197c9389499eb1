/*
 * Counts failed logins in a database table, one row per name and terminal. Each method passes its
 * names through Key, so reads, updates and deletes meet the same rows. AddFailure and Clear work
 * in the caller's TDbState, while Count opens a query of its own.
 */
#include "session/LoginFailuresFX.h"

#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"

namespace vendrix {

namespace {
// Terminal names are cut to this width too, since they go through Key as well.
constexpr int kNameWidth = 100;
}

QString TLoginFailuresFX::Key(const QString& AUserName)
{
    // Trims before cutting, so leading blanks use up no width: "  anna " becomes "ANNA". Names
    // that differ only after the hundredth character share one row.
    return AUserName.trimmed().toUpper().left(kNameWidth);
}

TLoginFailuresFX::TCount TLoginFailuresFX::Count(const QString& AUserName, const QString& ATerminal)
{
    TBaseQuery q;
    // Without COALESCE, a name that has no rows would give NULL sums. Three failures at terminal A
    // and two at B read from A as 3 and 5.
    q.SetCommand(QStringLiteral("/*TLoginFailuresFX.Count*/SELECT"
                                " COALESCE(SUM(CASE WHEN TerminalName = :Terminal THEN FailedCount ELSE 0 END), 0),"
                                " COALESCE(SUM(FailedCount), 0) FROM LoginFailures WHERE UserName = :Name"));
    q.CommandParams().Set(QStringLiteral("Terminal"), Key(ATerminal));
    q.CommandParams().Set(QStringLiteral("Name"), Key(AUserName));
    q.Open();
    TCount count;
    if (!q.Eof()) {
        count.AtTerminal = q.FieldValue(0).toInt();
        count.Total = q.FieldValue(1).toInt();
    }
    return count;
}

void TLoginFailuresFX::AddFailure(TDbState* AState, const QString& AUserName, const QString& ATerminal,
                                  const QDateTime& AWhen)
{
    TBaseQuery update(AState);
    // The database does the adding, so no count read earlier can overwrite a newer one.
    update.SetCommand(QStringLiteral("/*TLoginFailuresFX.AddFailure*/UPDATE LoginFailures"
                                     " SET FailedCount = FailedCount + 1, LastFailure = :When"
                                     " WHERE UserName = :Name AND TerminalName = :Terminal"));
    update.CommandParams().Set(QStringLiteral("When"), AState->Dialect().DateTimeParam(AWhen));
    update.CommandParams().Set(QStringLiteral("Name"), Key(AUserName));
    update.CommandParams().Set(QStringLiteral("Terminal"), Key(ATerminal));
    // No row updated means the first failure of this name at this terminal, so a row starting at 1
    // is inserted.
    if (update.ExecSQL() > 0)
        return;
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral("/*TLoginFailuresFX.AddFailure*/INSERT INTO LoginFailures"
                                     " (UserName, TerminalName, FailedCount, LastFailure) VALUES (:Name, :Terminal, 1, :When)"));
    insert.CommandParams().Set(QStringLiteral("Name"), Key(AUserName));
    insert.CommandParams().Set(QStringLiteral("Terminal"), Key(ATerminal));
    insert.CommandParams().Set(QStringLiteral("When"), AState->Dialect().DateTimeParam(AWhen));
    insert.ExecSQL();
}

int TLoginFailuresFX::Clear(TDbState* AState, const QString& AUserName)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TLoginFailuresFX.Clear*/DELETE FROM LoginFailures WHERE UserName = :Name"));
    q.CommandParams().Set(QStringLiteral("Name"), Key(AUserName));
    return q.ExecSQL();
}

} // namespace vendrix
