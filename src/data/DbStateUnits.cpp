#include "data/DbState.h"

#include "data/AuditContext.h"
#include "data/DataLog.h"
#include "data/DbStatePrivate.h"
#include "data/SqlParams.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <utility>

// A connection's units of work: their begin, the work sent ahead of a unit or
// with its commit, and their end.

namespace vendrix {

namespace {
std::atomic<quint64> transactionSerials{0};

// What a begun unit is followed by; a unit whose begin failed so is not left open
// behind its caller.
void ApplyAuditContextOrRollBack(TDbState& AState)
{
    try {
        TAuditContext::Apply(AState);
    } catch (...) {
        try {
            AState.RollBack();
        } catch (const Exception&) {
        }
        throw;
    }
}
} // namespace

void TDbState::SendBegin()
{
    ExecTransactionStatement(QLatin1String("/*") + ClassName() + QLatin1String(".BeginTrans*/") + BeginSQL());
}

void TDbState::BeginTrans()
{
    CheckThread("BeginTrans");
    if (FInTransaction)
        return;
    SendBeginOnceMore();
    FInTransaction = true;
    FBeginOwed = false;
    FApplyFailureEndsUnit = FUnitSpoiled = false;
    FTransactionSerial = ++transactionSerials;
    ApplyAuditContextOrRollBack(*this);
}

void TDbState::BeginTransOnFirstStatement()
{
    CheckThread("BeginTransOnFirstStatement");
    if (FInTransaction)
        return;
    if (FDialect.InProcess()) {
        BeginTrans();
        return;
    }
    FInTransaction = true;
    FBeginOwed = true;
    FApplyFailureEndsUnit = FUnitSpoiled = false;
    FTransactionSerial = ++transactionSerials;
}

void TDbState::SendBeginOnceMore()
{
    try {
        SendBegin();
    } catch (const Exception&) {
        // A dead connection is opened once more and the begin repeated; on a live
        // connection the failure reaches the caller, who must not write without
        // its transaction.
        if (IsAlive())
            throw;
        Reconnect();
        SendBegin();
    }
}

void TDbState::SendOwedBegin()
{
    FBeginOwed = false;
    try {
        SendBeginOnceMore();
    } catch (...) {
        // The statement that asked for the unit fails with it; nothing was begun.
        FInTransaction = false;
        throw;
    }
    FInTransaction = true;
    ApplyAuditContextOrRollBack(*this);
}

bool TDbState::EndUnitThatSentNothing()
{
    if (!BeginOwed())
        return false;
    // Nothing of the unit reached the server: there is nothing to end there.
    FInTransaction = false;
    FBeginOwed = false;
    if (FNested)
        FNested->Reset();
    return true;
}

TAheadOfUnit::TAheadOfUnit(TDbState& AState) : FState(AState)
{
    if (!AState.BeginOwed())
        throw EOrvantaException(AState.ClassName(), QStringLiteral("AheadOfUnit"),
                                QStringLiteral("The unit of work has sent statements already"));
    FState.FInTransaction = false;
}

TAheadOfUnit::~TAheadOfUnit()
{
    // The unit's BEGIN is still owed, unless the work's commit sent it.
    FState.FInTransaction = true;
    FState.FBeginOwed = !FUnitBegun;
}

void TAheadOfUnit::RunWithUnflushedCommit(const std::function<void()>& AWork, TEnd AEnd, int ALockTimeOut)
{
    QString setting = FState.UnflushedCommitSQL();
    const bool ownWait = ALockTimeOut > 0 && ALockTimeOut != FState.LockTimeOut();
    const QString wait = ownWait ? FState.TransactionLockTimeOutSQL(ALockTimeOut) : QString();
    if (setting.isEmpty() || (ownWait && wait.isEmpty())) {
        if (ownWait)
            FState.SetLockTimeOut(ALockTimeOut);
        AWork();
        return;
    }
    if (!wait.isEmpty())
        setting = FState.UnflushedCommitAndLockTimeOutSQL(ALockTimeOut);
    const QString name = FState.ClassName();
    // A lost connection is opened again before the transaction begins.
    FState.Database();
    // Until it ends, the work's own statements run in this transaction (they
    // begin none of their own) and the unit's BEGIN stays owed.
    FState.FInTransaction = true;
    FState.FBeginOwed = false;
    const bool spoiled = FState.FUnitSpoiled;
    const auto back = qScopeGuard([&] {
        FState.FInTransaction = FUnitBegun;
        FState.FUnitSpoiled = spoiled;
    });
    try {
        // The begin and the setting go in one send, one round trip: the server
        // runs them in turn and stops at the first that fails, and a begun
        // transaction is rolled back below. The work's first statement may carry
        // them (CarriesBegin), and the end too: the server runs the end only when
        // the statement went through. Work that sends more after a carried end
        // goes on in the transaction the end began, or in one begun anew.
        const QString begin = QStringLiteral("/*%1.BeginAhead*/").arg(name) + FState.BeginSQL() + QStringLiteral("; ")
                              + setting;
        const QString end = AEnd == TEnd::BeginUnit
                                ? QStringLiteral("/*%1.CommitAheadBeginUnit*/COMMIT; ").arg(name) + FState.BeginSQL()
                                : QStringLiteral("/*%1.CommitAhead*/COMMIT").arg(name);
        FState.FBeginToCarry = begin;
        FState.FAheadEnd = end;
        FState.FAheadRestart = AEnd == TEnd::BeginUnit ? setting : begin;
        FState.FAheadEndCarried = false;
        const auto carried = qScopeGuard([&] {
            FState.FBeginToCarry.clear();
            FState.FAheadEnd.clear();
            FState.FAheadEndCarried = false;
        });
        AWork();
        if (!FState.FBeginToCarry.isEmpty())
            FState.ExecSession(std::exchange(FState.FBeginToCarry, QString()));
        if (!FState.FAheadEndCarried) {
            // The server would answer the COMMIT of an aborted transaction with a
            // roll-back and no error.
            if (FState.TransactionAborted())
                throw EDbError(
                    QStringLiteral("%1.CommitAhead: the work ahead of the unit failed and was rolled back").arg(name),
                    QStringLiteral("25P02"));
            // With BeginUnit the server runs the BEGIN only when the COMMIT went
            // through; a failure of either is rolled back below and leaves the
            // BEGIN owed.
            FState.ExecSession(end);
        }
        if (AEnd == TEnd::BeginUnit) {
            FUnitBegun = true;
            // What a unit's own BEGIN is followed by (SendOwedBegin).
            TAuditContext::Apply(FState);
        }
    } catch (...) {
        FUnitBegun = false;
        try {
            if (FState.IsAlive())
                FState.ExecSession(QStringLiteral("/*%1.RollBackAhead*/ROLLBACK").arg(name));
        } catch (const Exception&) {
            // The work's own failure is the one to report; a broken connection is
            // opened again before the unit's first statement.
        }
        throw;
    }
}

bool TDbState::CanSendWithCommit() const
{
    return FInTransaction && !FDialect.InProcess() && !FWithCommit && (!FNested || FNested->Count() == 0);
}

void TDbState::SendWithCommit(const QString& AWhat, const QString& ASql, QList<std::pair<QString, QVariant>> AParams,
                              std::function<void(const QVariantList&)> AFirstRow)
{
    if (!CanSendWithCommit())
        throw EOrvantaException(ClassName(), QStringLiteral("SendWithCommit"),
                                QStringLiteral("Only a server's unit of work outside a savepoint carries one statement "
                                               "with its commit"));
    FWithCommit = std::make_unique<TWithCommit>(TWithCommit{AWhat, ASql, std::move(AParams), std::move(AFirstRow)});
}

QVariantList TDbState::ExecWithCommit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams)
{
    Q_UNUSED(AParams)
    throw EOrvantaException(ClassName(), QStringLiteral("ExecWithCommit"),
                            QStringLiteral("This engine sends no statement with its commit: ") + ASql);
}

TDbState::TAnswer TDbState::ExecAfterBegin(const QString& ABegin, const QString& ASql,
                                           const QList<std::pair<QString, QVariant>>& AParams, const QString& AEnd)
{
    Q_UNUSED(ABegin)
    Q_UNUSED(AParams)
    Q_UNUSED(AEnd)
    throw EOrvantaException(ClassName(), QStringLiteral("ExecAfterBegin"),
                            QStringLiteral("This engine sends no statement with its begin: ") + ASql);
}

QVariantList TDbState::ExecCarryingBegin(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams)
{
    CheckThread("ExecCarryingBegin");
    if (FBeginToCarry.isEmpty())
        throw EOrvantaException(ClassName(), QStringLiteral("ExecCarryingBegin"),
                                QStringLiteral("No begin is left to carry"));
    for (const auto& [name, value] : AParams)
        CheckBindableValue(name, value);
    const QString begin = std::exchange(FBeginToCarry, QString());
    const QString end = std::exchange(FAheadEnd, QString());
    if (RecordStatements)
        SentStatements << begin << ASql << end;
    QVariantList row = ExecAfterBegin(begin, ASql, AParams, end).FirstRow;
    FAheadEndCarried = !end.isEmpty();
    return row;
}

int TDbState::RunInUnit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams)
{
    CheckThread("RunInUnit");
    for (const auto& [name, value] : AParams)
        CheckBindableValue(name, value);
    if (!BeginOwed() || FDialect.InProcess() || !TAuditContext::SessionHoldsCurrent(*this))
        return RunKept(QStringLiteral("RunInUnit"), ASql, AParams, nullptr);
    // A lost connection is opened again first, as before any statement of a unit
    // that has sent nothing; the BEGIN then goes with the statement.
    FBeginOwed = false;
    FInTransaction = false;
    try {
        Database();
    } catch (...) {
        FInTransaction = true;
        FBeginOwed = true;
        throw;
    }
    FInTransaction = true;
    if (RecordStatements)
        SentStatements << BeginSQL() << ASql;
    const int rows = ExecAfterBegin(QStringLiteral("/*%1.BeginTrans*/").arg(ClassName()) + BeginSQL(), ASql, AParams,
                                    QString())
                         .Rows;
    LastRowCount = rows;
    return rows;
}

void TDbState::CheckWriteAlone(const char* AMethod, const QList<std::pair<QString, QVariant>>& AParams) const
{
    CheckThread(AMethod);
    if (!Writeable())
        throw EOrvantaException(ClassName(), QString::fromLatin1(AMethod),
                                QStringLiteral("You are not allowed to write to a ReadOnly connection!"));
    for (const auto& [name, value] : AParams)
        CheckBindableValue(name, value);
}

int TDbState::RunUnflushedAlone(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams,
                                QVariantList* AFirstRow)
{
    CheckWriteAlone("RunUnflushedAlone", AParams);
    const QString setting = UnflushedCommitSQL();
    if (FInTransaction || setting.isEmpty())
        return RunKept(QStringLiteral("RunUnflushedAlone"), ASql, AParams, AFirstRow);
    return SendAsUnitOfItsOwn(QStringLiteral("Alone"), setting, ASql, AParams, AFirstRow);
}

int TDbState::RunAsUnit(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams)
{
    CheckWriteAlone("RunAsUnit", AParams);
    if (FInTransaction || FDialect.InProcess())
        return RunKept(QStringLiteral("RunAsUnit"), ASql, AParams, nullptr);
    return SendAsUnitOfItsOwn(QStringLiteral("Unit"), QString(), ASql, AParams, nullptr);
}

int TDbState::SendAsUnitOfItsOwn(const QString& AWhat, const QString& ASetting, const QString& ASql,
                                 const QList<std::pair<QString, QVariant>>& AParams, QVariantList* AFirstRow)
{
    // A lost connection is opened again first, and the session is told whose
    // work it does, as a unit's BEGIN is followed by.
    Database();
    TAuditContext::Apply(*this);
    if (RecordStatements)
        SentStatements << ASql;
    const QString begin = QStringLiteral("/*%1.Begin%2*/").arg(ClassName(), AWhat) + BeginSQL();
    TAnswer answer;
    try {
        answer = ExecAfterBegin(ASetting.isEmpty() ? begin : begin + QStringLiteral("; ") + ASetting, ASql, AParams,
                                QStringLiteral("/*%1.Commit%2*/COMMIT").arg(ClassName(), AWhat));
    } catch (const Exception&) {
        // The failed statement left its transaction aborted.
        if (!TransactionEndedByEngine()) {
            try {
                ExecSession(QStringLiteral("/*%1.RollBack%2*/ROLLBACK").arg(ClassName(), AWhat));
            } catch (const Exception&) {
                // The statement's own failure is the one to report.
            }
        }
        throw;
    }
    if (AFirstRow)
        *AFirstRow = std::move(answer.FirstRow);
    LastRowCount = answer.Rows;
    return answer.Rows;
}

void TDbState::CommitCarrying()
{
    const std::unique_ptr<TWithCommit> with = std::move(FWithCommit);
    if (RecordStatements)
        SentStatements << with->Sql;
    QVariantList row;
    try {
        row = ExecWithCommit(with->Sql, with->Params);
    } catch (const Exception& e) {
        const QString text = QStringLiteral("%1.Commit: %2 failed, nothing was committed: %3")
                                 .arg(ClassName(), with->What, e.Message());
        const auto* db = dynamic_cast<const EDbError*>(&e);
        if (IsAlive()) {
            // The statement's failure leaves the transaction aborted; a failed
            // commit has ended it.
            RollBack();
            if (db)
                throw EDbError(text, db->NativeCode(), db->SQLErrorCode());
            throw Exception(text);
        }
        TransactionEnded(false);
        Reconnect();
        throw EBrokenConnectionException(ClassName(), QStringLiteral("StateTransactionEnd"),
                                         QStringLiteral("Broken connection (Commit failed)") + text);
    }
    try {
        if (with->FirstRow)
            with->FirstRow(row);
    } catch (const std::exception& e) {
        DataLogError(ClassName() + QStringLiteral(".Commit"), QString::fromUtf8(e.what()));
    }
    TransactionEnded(true);
}

void TDbState::Commit()
{
    CheckThread("Commit");
    if (!Writeable())
        throw EOrvantaException(ClassName(), QStringLiteral("Commit"),
                                QStringLiteral("You are not allowed to write to a ReadOnly connection!"));
    if (!FInTransaction)
        return;
    if (EndUnitThatSentNothing()) {
        UnitEnded(true);
        return;
    }
    if (FUnitSpoiled) {
        RollBack();
        throw EOrvantaException(ClassName(), QStringLiteral("Commit"),
                                QStringLiteral("A write of the unit failed; the unit has been rolled back"));
    }
    // PostgreSQL answers the COMMIT of an aborted transaction with a roll-back
    // and no error; the caller must learn that nothing was committed.
    if (TransactionAborted()) {
        RollBack();
        throw EDbError(QStringLiteral("%1.Commit: the transaction was aborted by an earlier error and has been "
                                      "rolled back")
                           .arg(ClassName()),
                       QStringLiteral("25P02"));
    }
    if (FWithCommit) {
        CommitCarrying();
        return;
    }
    try {
        ExecTransactionStatement(QLatin1String("/*") + ClassName() + QLatin1String(".Commit*/COMMIT"));
    } catch (const Exception& e) {
        if (FailedCommitEndsTransaction()) {
            TransactionEnded(false);
        }
        if (IsAlive())
            throw;
        Reconnect();
        throw EBrokenConnectionException(ClassName(), QStringLiteral("StateTransactionEnd"),
                                         QStringLiteral("Broken connection (Commit failed)") + e.Message());
    }
    TransactionEnded(true);
}

void TDbState::RollBack()
{
    CheckThread("RollBack");
    if (!FInTransaction)
        return;
    if (EndUnitThatSentNothing()) {
        UnitEnded(false);
        return;
    }
    struct Ended {
        TDbState* self;
        ~Ended() { self->TransactionEnded(false); }
    } ended{this};
    // Rolling back what the engine ended already would only raise "no transaction
    // is active" and hide the error that ended it.
    if (TransactionEndedByEngine())
        return;
    try {
        ExecTransactionStatement(QStringLiteral("/*%1.RollBack*/ROLLBACK").arg(ClassName()));
    } catch (const Exception& e) {
        if (!IsAlive())
            throw EBrokenConnectionException(EOrvantaException::CreateFmt(
                ClassName(), QStringLiteral("RollBack"),
                QStringLiteral("Broken connection (RollbackFreeAndNil failed)\r%s"), {e.Message()}));
        throw;
    }
}

void TDbState::AfterCommit(std::function<void()> AWork)
{
    if (!AWork)
        return;
    if (!FInTransaction) {
        FAfterCommit.push_back(std::move(AWork));
        UnitEnded(true);
        return;
    }
    FAfterCommit.push_back(std::move(AWork));
}

void TDbState::CatchUpStatistics() noexcept
{
    const QString sql = FDialect.CatchUpStatisticsSQL();
    if (sql.isEmpty() || FInTransaction)
        return;
    try {
        ExecSession(QStringLiteral("/*%1.CatchUpStatistics*/").arg(ClassName()) + sql);
        // A table skipped because another session held it is still behind: the
        // next draw of this state takes it, not only the next doubling.
        QSqlQuery behind(d->Db);
        FStatisticsBehind = behind.exec(FDialect.StatisticsBehindSQL()) && behind.next() && behind.value(0).toInt() > 0;
    } catch (const std::exception& e) {
        DataLogError(ClassName() + QStringLiteral(".CatchUpStatistics"), QString::fromUtf8(e.what()));
    }
}

void TDbState::AtUnitEnd(std::function<void()> AWork)
{
    if (!AWork)
        return;
    FAtUnitEnd.push_back(std::move(AWork));
    if (!FInTransaction)
        UnitEnded(false);
}

void TDbState::TransactionEnded(bool ACommitted) noexcept
{
    FInTransaction = false;
    EngineTransactionEnded();
    if (FNested)
        FNested->Reset();
    UnitEnded(ACommitted);
}

void TDbState::UnitEnded(bool ACommitted) noexcept
{
    FApplyFailureEndsUnit = false;
    FUnitSpoiled = false;
    FWithCommit.reset();
    // Work queued while this runs belongs to the next unit.
    std::vector<std::function<void()>> afterCommit = std::exchange(FAfterCommit, {});
    std::vector<std::function<void()>> atEnd = std::exchange(FAtUnitEnd, {});
    if (!ACommitted)
        afterCommit.clear();
    for (auto* queue : {&afterCommit, &atEnd})
        for (const std::function<void()>& work : *queue) {
            try {
                work();
            } catch (const std::exception& e) {
                DataLogError(ClassName() + QStringLiteral(".UnitEnded"), QString::fromUtf8(e.what()));
            } catch (...) {
                DataLogError(ClassName() + QStringLiteral(".UnitEnded"), QStringLiteral("unknown failure"));
            }
        }
}

} // namespace vendrix
