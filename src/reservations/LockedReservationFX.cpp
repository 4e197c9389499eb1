/*
 * Keeps locks on the persons of a reservation as leases, with a row in LockedReservations beside
 * each that says who holds it and for what. ReservationInsert looks in the process-wide Held()
 * table, then tries the lease; a lock it takes is entered there, and its key in the caller's
 * TReservationLocks. ReservationDelete lets a single lock go and ReleaseAll those of a scope, both
 * through LetGo. The group, linked and folio methods build on these. The answer ecUnlocked means
 * that the lock was free and now belongs to the caller.
 */
#include "reservations/LockedReservationFX.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "session/LeaseService.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <memory>
#include <mutex>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TLockedReservationFX");

// A lock this process holds.
struct THeld {
    std::unique_ptr<TLease> Lease;
    int User = 0;
    TLockedByFunction Function = lbfChangeRes;
    TReservationLocks* Scope = nullptr;
};

// Guards the table alone, for the length of one lookup or change. Leases are taken and released
// without it, so a slow statement doesn't hold up the lookups of other threads.
std::mutex heldLock;
QHash<QString, std::shared_ptr<THeld>>& Held()
{
    static QHash<QString, std::shared_ptr<THeld>> held;
    return held;
}

std::shared_ptr<THeld> FindHeld(const QString& AKey)
{
    std::lock_guard guard(heldLock);
    // An unknown key gives a null pointer. The copied pointer keeps the entry alive for the caller
    // even if another thread removes it from the table.
    return Held().value(AKey);
}

// A failure passed on with the letter of the step it came through in front.
[[noreturn]] void Rethrow(const char* ATag, const std::exception& AError)
{
    // The letters pile up from the inside out: a failed Take passes H and then I, and K as well
    // when the group lock made the call. They show the path a failure took.
    throw EOrvantaException(QString(), QString(), QLatin1String(ATag) + QString::fromUtf8(AError.what()));
}

QString KeyWhere(int AReferenceNumber, int AGuestNumber)
{
    return QStringLiteral(" WHERE ReferenceNumber = %1 AND GuestNumber = %2").arg(AReferenceNumber).arg(AGuestNumber);
}

bool RowExists(int AReferenceNumber, int AGuestNumber, const QString& AFurther, const QString& AOrigin)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TLockedReservationFX.%1*/SELECT 1 FROM LockedReservations").arg(AOrigin)
                 + KeyWhere(AReferenceNumber, AGuestNumber) + AFurther);
    q.Open();
    return !q.IsEmpty();
}

// The function named by the person's lock row; lbfChangeRes when it has none.
TLockedByFunction RowFunction(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TLockedReservationFX.Resolve*/SELECT LockedByFunction FROM LockedReservations")
                 + KeyWhere(AReferenceNumber, AGuestNumber));
    q.Open();
    return q.IsEmpty() ? lbfChangeRes : static_cast<TLockedByFunction>(q.FieldValue(0).toInt());
}

// Replaces the person's lock rows (a gone holder's among them) by the taker's.
void WriteRow(TDbState* AState, int AReferenceNumber, int AGuestNumber, TLockedByFunction AFunction, int AUser)
{
    // Both statements run on the state that Take hands in. Deleting first leaves one row per
    // person, so RowFunction has a single row to read.
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TLockedReservationFX.ReservationInsert*/DELETE FROM LockedReservations")
                      + KeyWhere(AReferenceNumber, AGuestNumber));
    remove.ExecSQL();
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral("/*TLockedReservationFX.ReservationInsert*/INSERT INTO LockedReservations"
                                     " (ReferenceNumber, GuestNumber, LockedByFunction, UserIDNumber, DateStamp)"
                                     " VALUES (%1, %2, %3, %4, :DateStamp)")
                          .arg(AReferenceNumber)
                          .arg(AGuestNumber)
                          .arg(int(AFunction))
                          .arg(AUser));
    insert.CommandParams().Set(QStringLiteral("DateStamp"),
                               AState->Dialect().DateTimeParam(QDateTime::currentDateTime()));
    insert.ExecSQL();
}

void DeleteRow(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TLockedReservationFX.ReservationDelete*/DELETE FROM LockedReservations")
                      + KeyWhere(AReferenceNumber, AGuestNumber));
    remove.ExecSQL();
}

// Lets the lock go (its row goes in the same unit of work) and forgets it.
void LetGo(const QString& AKey, const std::shared_ptr<THeld>& AHeld)
{
    {
        // The entry goes only if it is still this one; if the key has been taken anew, the newer
        // lock stays in the table. Release runs after the mutex is freed, and if it throws, the
        // key is already forgotten here.
        std::lock_guard guard(heldLock);
        if (Held().value(AKey) == AHeld)
            Held().remove(AKey);
    }
    AHeld->Lease->Release();
}

// Doesn't answer ecUnlocked. With holder 5, user 5 gets ecLockedByYourself and user 8
// ecLockedByAnotherUser; the holder's data is filled in both cases.
TLockStatus Resolve(int AUser, int AHolder, TLockedByFunction AFunction, int& AHolderUserIDNumber,
                    TLockedByFunction& AHolderFunction)
{
    AHolderUserIDNumber = AHolder;
    AHolderFunction = AFunction;
    return AHolder == AUser ? ecLockedByYourself : ecLockedByAnotherUser;
}

} // namespace

// The slash keeps the pairs apart: 12 and 1 give "12/1", 1 and 21 give "1/21", where plain joining
// would make "121" of both.
QString TReservationLocks::LeaseKey(int AReferenceNumber, int AGuestNumber)
{
    return QStringLiteral("%1/%2").arg(AReferenceNumber).arg(AGuestNumber);
}

TReservationLocks::~TReservationLocks()
{
    // An exception must not leave a destructor, as that would end the program.
    try {
        ReleaseAll();
    } catch (const std::exception&) {
        // A lease not let go is free once this process is gone or stops renewing it.
    }
}

void TReservationLocks::ReleaseAll()
{
    const std::vector<QString> keys = std::move(FKeys);
    FKeys.clear();
    for (const QString& key : keys) {
        const std::shared_ptr<THeld> held = FindHeld(key);
        // A key whose lock is gone, or now belongs to another scope, is passed over.
        if (held && held->Scope == this)
            LetGo(key, held);
    }
}

TLockedReservationFX::TLockedReservationFX(TDbState* AState) : TBaseLockedReservationsFX(AState, kClass) {}

bool TLockedReservationFX::Exists(int AReferenceNumber, int AGuestNumber)
{
    if (AReferenceNumber < 1)
        return false;
    try {
        return RowExists(AReferenceNumber, AGuestNumber, QString(), QStringLiteral("Exists"));
    } catch (const std::exception& e) {
        Rethrow("A: ", e);
    }
}

bool TLockedReservationFX::Exists(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction)
{
    if (AReferenceNumber < 1)
        return false;
    try {
        return RowExists(AReferenceNumber, AGuestNumber,
                         QStringLiteral(" AND LockedByFunction = %1").arg(int(ALockedByFunction)),
                         QStringLiteral("Exists"));
    } catch (const std::exception& e) {
        Rethrow("B: ", e);
    }
}

void TLockedReservationFX::CleanUp()
{
    try {
        TXStateGuard work(QStringLiteral("LockedReservationCleanup"));
        TExtStoredProc proc(QStringLiteral("LockedReservationCleanUp"), work.State());
        proc.ExecProc();
        work.Commit();
    } catch (const std::exception& e) {
        Rethrow("D: ", e);
    }
}

// Tries to lock one person for one function. The two holder arguments are written just when the
// answer isn't ecUnlocked. Locks aren't counted: a user who asks twice for the same person gets
// ecLockedByYourself the second time, even with the same scope and function.
TLockStatus TLockedReservationFX::ReservationInsert(int AReferenceNumber, int AGuestNumber,
                                                    TLockedByFunction ALockedByFunction, TReservationLocks* ALocks,
                                                    int& AHolderUserIDNumber, TLockedByFunction& AHolderFunction,
                                                    int AUserIDNumber, bool ADoCleanCommittedRows)
{
    try {
        if (!ALocks)
            throw EOrvantaException(kClass, QStringLiteral("ReservationInsert"),
                                    QStringLiteral("A lock scope was not specified. This is a requirement!"));
        // The group lock passes false, as it has cleaned up once before its loop.
        if (ADoCleanCommittedRows)
            CleanUp();
        const QString key = TReservationLocks::LeaseKey(AReferenceNumber, AGuestNumber);
        if (const std::shared_ptr<THeld> mine = FindHeld(key))
            return Resolve(AUserIDNumber, mine->User, mine->Function, AHolderUserIDNumber, AHolderFunction);
        try {
            auto held = std::make_shared<THeld>();
            held->Lease = std::make_unique<TLease>(TReservationLocks::LeaseKind(), key);
            held->User = AUserIDNumber;
            held->Function = ALockedByFunction;
            held->Scope = ALocks;
            // The user of the current owner is replaced by the one passed in, since Resolve
            // compares the lease holder's user with AUserIDNumber.
            TLeaseOwner owner = TLeaseOwner::Current();
            owner.UserIDNumber = AUserIDNumber;
            // The two callbacks write and remove the row. They capture by value because the second
            // is meant for the release, when this method has returned and its arguments are gone.
            const bool taken = held->Lease->Take(
                owner,
                [=](TDbState* state) {
                    WriteRow(state, AReferenceNumber, AGuestNumber, ALockedByFunction, AUserIDNumber);
                },
                [=](TDbState* state) { DeleteRow(state, AReferenceNumber, AGuestNumber); });
            // The user comes from the lease, the function from the row; where the row is missing,
            // lbfChangeRes is reported.
            if (!taken)
                return Resolve(AUserIDNumber, held->Lease->Holder().UserIDNumber,
                               RowFunction(AReferenceNumber, AGuestNumber), AHolderUserIDNumber, AHolderFunction);
            {
                // Entered after Take has succeeded, so a refused lock doesn't get into the table
                // or into the scope's key list.
                std::lock_guard guard(heldLock);
                Held().insert(key, held);
            }
            ALocks->FKeys.push_back(key);
            return ecUnlocked;
        } catch (const std::exception& e) {
            Rethrow("H: ", e);
        }
    } catch (const std::exception& e) {
        Rethrow("I: ", e);
    }
}

TLockStatus TLockedReservationFX::ReservationGroupLock(int AReferenceNumber, TLockedByFunction ALockedByFunction,
                                                       TReservationLocks* ALocks, int& AHolderUserIDNumber,
                                                       TLockedByFunction& AHolderFunction, int AUserIDNumber)
{
    try {
        TBaseQuery q(TXState::GetDefaultState());
        q.SetCommand(
            QStringLiteral("/*TLockedReservationFX.ReservationGroupLock*/SELECT MAX(GuestNumber) FROM Reservations"
                           " WHERE ReferenceNumber = %1")
                .arg(AReferenceNumber));
        q.Open();
        // The loop runs from the highest guest number down to 0, gaps included: a highest of 3
        // locks 3, 2, 1 and 0. An empty result counts as 0 and locks that number alone.
        const int highest = q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
        CleanUp();
        for (int guest = highest; guest >= 0; --guest) {
            const TLockStatus status = ReservationInsert(AReferenceNumber, guest, ALockedByFunction, ALocks,
                                                         AHolderUserIDNumber, AHolderFunction, AUserIDNumber, false);
            // Stops at the first refusal, ecLockedByYourself included. Locks taken until then stay
            // with ALocks: if 1 is refused, 3 and 2 are held until they are deleted or the scope
            // lets them go.
            if (status != ecUnlocked)
                return status;
        }
        return ecUnlocked;
    } catch (const std::exception& e) {
        Rethrow("K: ", e);
    }
}

// True means that no lock of this person for this function is left, also when there was none to
// begin with; false means that it stays.
bool TLockedReservationFX::ReservationDelete(int AReferenceNumber, int AGuestNumber,
                                             TLockedByFunction ALockedByFunction, TReservationLocks* ALocks,
                                             int AUserIDNumber)
{
    try {
        if (!Exists(AReferenceNumber, AGuestNumber, ALockedByFunction))
            return true;
        if (!ALocks)
            return false;
        const QString key = TReservationLocks::LeaseKey(AReferenceNumber, AGuestNumber);
        const std::shared_ptr<THeld> held = FindHeld(key);
        if (!held) {
            // The row of a holder that is gone goes with it; a live one's stays.
            if (TLeaseService::Holder(TReservationLocks::LeaseKind(), key, TXState::GetDefaultState()).Held)
                return false;
            TXStateGuard work(QStringLiteral("TLockedReservationFX.ReservationDelete"));
            DeleteRow(work.State(), AReferenceNumber, AGuestNumber);
            work.Commit();
            return true;
        }
        // User and function must be those the lock was taken with. The scope need not be ALocks,
        // which is why the key is then removed from the list of held->Scope.
        if (held->User != AUserIDNumber || held->Function != ALockedByFunction)
            return false;
        if (held->Scope) {
            auto& keys = held->Scope->FKeys;
            keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
        }
        LetGo(key, held);
        return true;
    } catch (const std::exception& e) {
        Rethrow("C: ", e);
    }
}

TLockStatus TLockedReservationMX::ReservationInsertLinked(int AReferenceNumber, int AGuestNumber,
                                                          TLockedByFunction ALockedByFunction,
                                                          TReservationLocks* ALocks, int& AHolderUserIDNumber,
                                                          TLockedByFunction& AHolderFunction, int AUserIDNumber)
{
    const TLockStatus own = TLockedReservationFX::ReservationInsert(AReferenceNumber, AGuestNumber, ALockedByFunction,
                                                                    ALocks, AHolderUserIDNumber, AHolderFunction,
                                                                    AUserIDNumber, true);
    if (own != ecUnlocked || AGuestNumber < 1)
        return own;
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TLockedReservationMX.ReservationInsertLinked*/SELECT DISTINCT L.GuestNumber"
                                " FROM ReservationRoomLineXTab L WHERE L.ReferenceNumber = %1 AND L.LineNumber IN"
                                " (SELECT P.LineNumber FROM ReservationRoomLineXTab P WHERE P.ReferenceNumber = %1"
                                " AND P.GuestNumber = %2) ORDER BY L.GuestNumber")
                     .arg(AReferenceNumber)
                     .arg(AGuestNumber));
    q.Open();
    std::vector<int> linked;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldValue(0).toInt() != AGuestNumber)
            linked.push_back(q.FieldValue(0).toInt());
    q.Close();
    for (size_t i = 0; i < linked.size(); ++i) {
        const TLockStatus status = TLockedReservationFX::ReservationInsert(
            AReferenceNumber, linked[i], ALockedByFunction, ALocks, AHolderUserIDNumber, AHolderFunction, AUserIDNumber,
            true);
        if (status == ecUnlocked)
            continue;
        // All or nothing: with linked 1, 3, 4 and a refusal at 4, the locks on 1 and 3 go, then
        // the guest's own. The holder arguments still describe the refused lock, as
        // ReservationDelete doesn't touch them.
        for (size_t j = 0; j < i; ++j)
            TLockedReservationFX::ReservationDelete(AReferenceNumber, linked[j], ALockedByFunction, ALocks,
                                                    AUserIDNumber);
        TLockedReservationFX::ReservationDelete(AReferenceNumber, AGuestNumber, ALockedByFunction, ALocks,
                                                AUserIDNumber);
        return status;
    }
    return ecUnlocked;
}

TReservationLockAnswer TReservationLockOfFolio::Take(const TReservationLockKey& AKey)
{
    TReservationLockAnswer answer;
    // The holder fields of the answer are filled when Status isn't ecUnlocked; otherwise they keep
    // their initial values.
    answer.Status = TLockedReservationFX::ReservationInsert(AKey.ReferenceNumber, AKey.GuestNumber, AKey.Function,
                                                            &FLocks, answer.HolderUserIDNumber, answer.HolderFunction,
                                                            AKey.UserIDNumber, true);
    return answer;
}

void TReservationLockOfFolio::Release(const TReservationLockKey& AKey)
{
    // A lock taken by another user or for another function stays; the result isn't passed on to
    // the caller.
    TLockedReservationFX::ReservationDelete(AKey.ReferenceNumber, AKey.GuestNumber, AKey.Function, &FLocks,
                                            AKey.UserIDNumber);
}

} // namespace vendrix
