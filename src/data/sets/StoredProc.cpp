/*
 * Keeps a process-wide table of procedures written in C++ and runs them by name. A TExtStoredProc
 * looks its name up in that table, copies the declared parameters on first use, lets the caller
 * fill them and hands the same set to the body, which writes its outputs back into it. ExecProc
 * decides whether a call gets a transaction, a savepoint or neither, and turns a caught Exception
 * into an EDbError that names the procedure. The table is shared between threads behind
 * registryLock; a TExtStoredProc and its parameters have no lock of their own.
 */
#include "data/sets/StoredProc.h"

#include "data/sets/BaseQuery.h"
#include "data/DataLog.h"
#include "data/DbState.h"
#include "data/XState.h"

#include "core/Log.h"

#include <QHash>
#include <mutex>

namespace vendrix {

namespace {

// A parameter's name without its leading "@".
QStringView BareName(const QString& AName)
{
    const QStringView name(AName);
    return !name.isEmpty() && name.front() == u'@' ? name.mid(1) : name;
}

std::mutex registryLock;
QHash<QString, TStoredProcRegistry::Entry>& Registry()
{
    // Built at the first call, so a procedure can be registered during static initialisation,
    // whatever order the source files are initialised in.
    static QHash<QString, TStoredProcRegistry::Entry> registry;
    return registry;
}

bool IsMoneyType(TFieldType AT)
{
    return AT == ftCurrency || AT == ftBCD || AT == ftFMTBcd;
}

TCurrency ToCurrency(const QVariant& AV)
{
    // A stored TCurrency is taken as it is, before the fallback through double could round it.
    // Text is parsed, and text that cannot be parsed gives a default TCurrency instead of an
    // error.
    if (AV.metaType() == QMetaType::fromType<TCurrency>())
        return AV.value<TCurrency>();
    if (AV.typeId() == QMetaType::QString)
        return TCurrency::FromString(AV.toString()).value_or(TCurrency());
    return TCurrency::FromDouble(AV.toDouble());
}

} // namespace

TCurrency TProcParam::AsCurrency() const
{
    return ToCurrency(Value);
}

TProcParam* TProcParams::FindParam(const QString& AName)
{
    const QStringView wanted = BareName(AName);
    // A procedure reads dozens of parameters per call, nearly always in their
    // declared spelling and often in their declared order: the one after the
    // last found, then the exact match, then the caseless one. A procedure
    // declares each name once, so the first match is the only one.
    if (FNext < FItems.size() && BareName(FItems[FNext].Name) == wanted)
        return &FItems[FNext++];
    // The index is built once per parameter set. It is filled from the last parameter to the first
    // because insert replaces an equal key: with "Id" at 0 and "ID" at 3, the folded key "id" ends
    // at 0.
    if (FByName.isEmpty())
        for (size_t i = FItems.size(); i-- > 0;) { // the first declared stays
            const QString name = BareName(FItems[i].Name).toString();
            FByName.insert(name, i);
            FByFoldedName.insert(name.toCaseFolded(), i);
        }
    // The hashes need a QString key; a name given without "@" is reused as it is, which saves a
    // copy.
    const QString key = wanted.size() == AName.size() ? AName : wanted.toString();
    const auto take = [&](size_t AIndex) {
        // May become FItems.size() after the last parameter; the size test at the top of FindParam
        // then skips the quick path.
        FNext = AIndex + 1;
        return &FItems[AIndex];
    };
    if (const auto found = FByName.constFind(key); found != FByName.constEnd())
        return take(*found);
    if (const auto folded = FByFoldedName.constFind(key.toCaseFolded()); folded != FByFoldedName.constEnd())
        return take(*folded);
    return nullptr;
}

TProcParam& TProcParams::ParamByName(const QString& AName)
{
    if (TProcParam* p = FindParam(AName))
        return *p;
    throw Exception(QStringLiteral("Parameter '%1' not found").arg(AName));
}

const TProcParam& TProcParams::ParamByName(const QString& AName) const
{
    // Even a const look-up moves FNext and may fill the index, hence the cast.
    return const_cast<TProcParams*>(this)->ParamByName(AName);
}

void TStoredProcRegistry::Register(const QString& AName, std::vector<TProcParam> AParams, TStoredProcFunction ABody,
                                   bool AAtomic)
{
    std::lock_guard lock(registryLock);
    // The key is lower-cased so that Find ignores case, while Entry.Name keeps the spelling given
    // here, which Names returns.
    Registry().insert(AName.toLower(), Entry{AName, std::move(AParams), std::move(ABody), AAtomic});
}

void TStoredProcRegistry::Unregister(const QString& AName)
{
    std::lock_guard lock(registryLock);
    Registry().remove(AName.toLower());
}

const TStoredProcRegistry::Entry* TStoredProcRegistry::Find(const QString& AName)
{
    std::lock_guard lock(registryLock);
    const auto it = Registry().constFind(AName.toLower());
    return it == Registry().constEnd() ? nullptr : &it.value();
}

QStringList TStoredProcRegistry::Names()
{
    std::lock_guard lock(registryLock);
    QStringList names;
    for (const auto& e : Registry())
        names << e.Name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

TExtStoredProc::TExtStoredProc(const QString& AProcedureName, TDbState* AState, bool APrepare)
    : FProcName(AProcedureName), FState(AState ? AState : TXState::GetDefaultState())
{
    // Params reads the declaration, so an unknown procedure name already throws from the
    // constructor when APrepare is set.
    if (APrepare && !FProcName.isEmpty())
        Params();
}

void TExtStoredProc::SetStoredProcName(const QString& AName)
{
    FProcName = AName;
    // The next Params call replaces the whole set with the new procedure's declaration, and values
    // set before that are lost.
    FPrepared = false;
}

const TStoredProcRegistry::Entry& TExtStoredProc::Procedure() const
{
    const TStoredProcRegistry::Entry* entry = TStoredProcRegistry::Find(FProcName);
    if (!entry)
        throw EOrvantaException(ClassName(), QStringLiteral("ExecProc"),
                                QStringLiteral("The database procedure '%1' does not exist").arg(FProcName));
    return *entry;
}

TProcParams& TExtStoredProc::Params()
{
    if (!FPrepared) {
        // A copy, so calls never change the declared defaults. It is not renewed between
        // executions: inputs and outputs keep their values until someone overwrites them.
        FParams = TProcParams(Procedure().Params);
        FPrepared = true;
    }
    return FParams;
}

TCurrency TExtStoredProc::GetParamAsCurrency(const QString& AParam)
{
    return ParamByName(AParam).AsCurrency();
}

double TExtStoredProc::GetParamAsFloat(const QString& AParam)
{
    const TProcParam& p = ParamByName(AParam);
    // A money parameter may hold a TCurrency inside its QVariant, so it is read through
    // AsCurrency, which knows that type.
    return IsMoneyType(p.DataType) ? p.AsCurrency().ToDouble() : p.Value.toDouble();
}

void TExtStoredProc::SetParamAsCurrency(const QString& AParam, const TCurrency& AValue)
{
    ParamByName(AParam).Value = QVariant::fromValue(AValue);
}

void TExtStoredProc::SetParamAsFloat(const QString& AParam, double AValue)
{
    // A money parameter takes the amount with 4 decimals; a float parameter
    // keeps every digit of a rate or ratio.
    TProcParam& p = ParamByName(AParam);
    if (IsMoneyType(p.DataType))
        p.Value = QVariant::fromValue(TCurrency::FromDouble(AValue));
    else
        p.Value = AValue;
}

int TExtStoredProc::ErrorLevel()
{
    TProcParam* p = Params().FindParam(QStringLiteral("ErrorLevel"));
    return p ? p->Value.toInt() : 0;
}

void TExtStoredProc::TraceParams(TProcParams& AParams, bool AInput) const
{
    for (int i = 0; i < AParams.Count(); ++i) {
        const TProcParam& p = AParams.Items(i);
        // An input-output parameter is logged both before and after the call; ptResult and
        // ptUnknown are not logged at all.
        const bool wanted = AInput ? (p.ParamType == ptInput || p.ParamType == ptInputOutput)
                                   : (p.ParamType == ptOutput || p.ParamType == ptInputOutput);
        if (!wanted)
            continue;
        // A secret parameter (a password, a card number) is never written in clear.
        const QVariant value = IsSecretValueName(p.Name) ? QVariant(QStringLiteral("****")) : p.Value;
        DataLogInfo(ClassName() + QStringLiteral(".ExecProc"),
                    AInput ? QStringLiteral("Input param") : QStringLiteral("Output param"),
                    QStringLiteral("Parameter;Value"), {p.Name, value});
    }
}

int TExtStoredProc::ExecProc()
{
    const TStoredProcRegistry::Entry& proc = Procedure();
    TProcParams& params = Params();
    if (!FState)
        throw EOrvantaException(ClassName(), QStringLiteral("ExecProc"),
                                QStringLiteral("The procedure %1 has no connection state").arg(FProcName));
    if (TraceEnabled)
        TraceParams(params, true);
    FExecuteStart = QDateTime::currentDateTimeUtc();
    int result = 0;
    // A procedure on the read-only state only reads, and an atomic one keeps its
    // work whole by itself: neither needs a transaction of ours.
    const bool guarded = FState->Writeable() && !proc.Atomic;
    // Example on a writeable state: an ordinary procedure outside a transaction gets its own; an
    // atomic one gets it only with FWriterTurn. Inside a transaction this is false for both.
    const bool ownTransaction = (guarded || (FWriterTurn && FState->Writeable())) && !FState->InTransaction();
    // Only a procedure that is not atomic, called inside a running transaction, gets a savepoint,
    // unless the caller has promised to undo a failure itself.
    const bool savepoint = guarded && !ownTransaction && !FUndoneByCaller;
    try {
        // Begun outside the inner try: if beginning fails there is nothing to roll back, but the
        // failure is still logged and reported below.
        if (ownTransaction)
            FState->BeginTrans();
        else if (savepoint)
            FState->NestedTran().BeginTran();
        try {
            // Cleared first, so that a procedure without rows, or one that fails, does not leave
            // the previous call's rows for the caller.
            params.ResultRows.reset();
            result = proc.Body(*FState, params);
        } catch (...) {
            // Catches everything, so a body that throws some other type does not leave the
            // transaction or savepoint open either.
            if (ownTransaction)
                FState->RollBack();
            else if (savepoint)
                FState->NestedTran().Rollback();
            throw;
        }
        if (ownTransaction)
            FState->Commit();
        else if (savepoint)
            FState->NestedTran().Commit();
    } catch (const Exception& e) {
        FExecuteEnd = QDateTime::currentDateTimeUtc();
        // A database error is classified from the exception object, which carries more than its
        // text; other exceptions have only their message to go by.
        const int code = dynamic_cast<const EDbError*>(&e)
                             ? TBaseQuery::GetSQLErrorCode(FState, static_cast<const EDbError&>(e))
                             : TBaseQuery::GetSQLErrorCode(FState, e.Message());
        // TranCount is read after any rollback above, so it shows what is still open around the
        // call.
        DataLogError(ClassName() + QStringLiteral(".ExecProc"), QStringLiteral("Error Calling SP"),
                     QStringLiteral("ProcName;TranCount;E"), {FProcName, FState->TransactionCount(), e.Message()});
        const QString kind = code == secLockTimeOut ? QStringLiteral(".ExecProc LOCK Exception: ")
                                                    : QStringLiteral(".ExecProc SQL Exception: ");
        QString text = ClassName() + kind + e.Message();
        // A lock time-out recognised by its code gets this phrase too, so the text contains it
        // whatever wording the driver used.
        if (code == secLockTimeOut && !text.contains(QLatin1String("Lock request time out")))
            text += QStringLiteral(" (Lock request time out)");
        // The failing statement is part of the message already; the procedure's
        // name tells which call it was.
        text += QStringLiteral("\rLast SQL:") + FProcName;
        // The native code survives when the cause was an EDbError and is empty otherwise. When
        // procedures call each other, each level adds its own prefix and name to the message.
        throw EDbError(
            text, dynamic_cast<const EDbError*>(&e) ? static_cast<const EDbError&>(e).NativeCode() : QString(), code);
    }
    FExecuteEnd = QDateTime::currentDateTimeUtc();
    if (TraceEnabled)
        TraceParams(params, false);
    return result;
}

} // namespace vendrix
