/*
 * Locks a customer for editing across processes. The lease decides who holds the lock; the
 * LockedCustomers row beside it tells others the user and the time, and is written and deleted
 * through callbacks of the lease. Leases taken by this process sit in a map guarded by a mutex
 * until they are unlocked. One way of locking just reports success or failure, the other also
 * shows the user who holds the lock. Rows left without a live lease are cleared before the first
 * lock attempt and can be removed singly.
 */
#include "customers/locks/LockedCustomersFX.h"

#include "core/Dialog.h"
#include "core/Format.h"
#include "core/FormatSettings.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "session/LeaseService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <memory>
#include <mutex>
#include <optional>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TLockedCustomersFX");

// A lock this process holds.
struct THeld {
    // Owned here, so the lease object lives as long as the map entry or a caller's copy of the
    // pointer.
    std::unique_ptr<TLease> Lease;
    // The user the lock was taken for, used in the refusal text when the row cannot be read.
    int User = 0;
};

// Has to be held around every use of Held(), which does no locking of its own.
std::mutex heldLock;
QHash<int, std::shared_ptr<THeld>>& Held()
{
    static QHash<int, std::shared_ptr<THeld>> held;
    return held;
}

// Returns a copy of the shared pointer, so the entry stays valid for the caller even if another
// thread unlocks the customer meanwhile. The result is null when this process has no such entry.
std::shared_ptr<THeld> FindHeld(int ACustomer)
{
    std::lock_guard guard(heldLock);
    return Held().value(ACustomer);
}

// Taking a lease and asking for its holder must use the same text, so both get it from here:
// customer 42 has the key "42".
QString LeaseKey(int ACustomer)
{
    return QString::number(ACustomer);
}

// The holder's row as the refusal shows it.
struct TLockRow {
    int User = 0;
    QString UserName;
    QDateTime Since;
};

std::optional<TLockRow> ReadRow(TDbState* AState, int ACustomer)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TLockedCustomersFX.ReadRow*/SELECT FK_UserIdNumber, UserName, LockingTime"
                                " FROM LockedCustomers WHERE CustomerNumber = :pCustomer"));
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The order follows the column list of the SELECT above.
    return TLockRow{q.FieldValue(0).toInt(), q.FieldValue(1).toString(), q.FieldValue(2).toDateTime()};
}

// A gone holder's row goes in the unit of work that takes its lease over.
void WriteRow(TDbState* AState, int ACustomer, int AUser, const QString& AUserName)
{
    // Deleting first leaves one row for the customer, whoever wrote the previous one.
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral(
        "/*TLockedCustomersFX.LockCustomer*/DELETE FROM LockedCustomers WHERE CustomerNumber = :pCustomer"));
    remove.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    remove.ExecSQL();
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral("/*TLockedCustomersFX.LockCustomer*/INSERT INTO LockedCustomers"
                                     " (CustomerNumber, FK_UserIdNumber, LockingTime, UserName)"
                                     " VALUES (:pCustomer, :pUser, :pTime, :pUserName)"));
    insert.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    insert.CommandParams().Set(QStringLiteral("pUser"), AUser);
    insert.CommandParams().Set(QStringLiteral("pTime"), AState->Dialect().DateTimeParam(QDateTime::currentDateTime()));
    // A null name is stored as an empty text, not as NULL. Longer names are cut, so one of 25
    // characters loses its last 5.
    insert.CommandParams().Set(QStringLiteral("pUserName"),
                               AUserName.isEmpty() ? QStringLiteral("") : AUserName.left(20));
    insert.ExecSQL();
}

void DeleteRow(TDbState* AState, int ACustomer)
{
    TBaseQuery remove(AState);
    remove.SetCommand(
        QStringLiteral("/*TLockedCustomersFX.Unlock*/DELETE FROM LockedCustomers WHERE CustomerNumber = :pCustomer"));
    remove.CommandParams().Set(QStringLiteral("pCustomer"), ACustomer);
    remove.ExecSQL();
}

// Rows of holders that died are removed once per process before its first lock.
void CleanUpOnce()
{
    static std::once_flag once;
    // Threads arriving during the clean-up wait for it. If it throws, the flag stays unset and the
    // next lock attempt runs it again.
    std::call_once(once, [] { TLockedCustomersFX::CleanUp(); });
}

// Tries the lease once; a lease taken is kept among this process's locks.
std::shared_ptr<THeld> TakeLease(int ACustomer, int AUser, const QString& AUserName, bool& ATaken)
{
    ATaken = false;
    auto held = std::make_shared<THeld>();
    held->Lease = std::make_unique<TLease>(TLockedCustomersFX::LeaseKind(), LeaseKey(ACustomer));
    held->User = AUser;
    // Starts from this process's own identity and replaces just the user, since the lock may be
    // taken for a user passed in.
    TLeaseOwner owner = TLeaseOwner::Current();
    owner.UserIDNumber = AUser;
    owner.UserName = AUserName;
    // The first callback writes the row when the lease is taken, the second deletes it when the
    // lease is given up. They capture by value because the second one runs long after this
    // function has returned.
    if (held->Lease->Take(
            owner, [=](TDbState* state) { WriteRow(state, ACustomer, AUser, AUserName); },
            [=](TDbState* state) { DeleteRow(state, ACustomer); })) {
        ATaken = true;
        std::lock_guard guard(heldLock);
        Held().insert(ACustomer, held);
    }
    // Returned after a refusal too, when it is not in the map: the caller can then still ask the
    // lease who the holder is.
    return held;
}

} // namespace

bool TLockedCustomersFX::TryLockCustomer(int ACustomer, int AUser, const QString& AUserName)
{
    CleanUpOnce();
    // The lock is not re-entrant. A second attempt in this process fails even for the same user,
    // so one Unlock is enough to free the customer.
    if (FindHeld(ACustomer))
        return false;
    bool taken = false;
    TakeLease(ACustomer, AUser, AUserName, taken);
    return taken;
}

TLockedCustomersFX::TLockedCustomersFX(TDbState* AState) : TBaseLockedCustomersFX(AState, kClass) {}

bool TLockedCustomersFX::Exists(int ACustomerNumber)
{
    if (ACustomerNumber < 1)
        return false;
    // The cheap test comes first: without a row the lease service is not asked.
    if (!ReadRow(TXState::GetDefaultState(), ACustomerNumber))
        return false;
    // The row alone is no proof, as it can outlive its holder. It counts as a lock just while the
    // lease is held.
    return TLeaseService::Holder(LeaseKind(), LeaseKey(ACustomerNumber), TXState::GetDefaultState()).Held;
}

// The four %s are filled by LockCustomer in the order customer number, user name, date, time, so a
// translation has to keep that order.
QString TLockedCustomersFX::LockedMessage(bool AYourself, bool ASetReadOnly)
{
    if (AYourself)
        return ASetReadOnly
                   ? QCoreApplication::translate("TLockedCustomersFX",
                                                 "Customer number %s is locked by Username %s (Yourself) on %s at "
                                                 "%s\r\n\r\nConsequently this instance is readonly")
                   : QCoreApplication::translate("TLockedCustomersFX",
                                                 "Customer number %s is locked by Username %s (Yourself) on %s "
                                                 "at %s\r\n\r\nThe entire operation is aborted");
    return ASetReadOnly ? QCoreApplication::translate("TLockedCustomersFX",
                                                      "Customer number %s is locked by Username %s on %s at "
                                                      "%s\r\n\r\nConsequently this instance is readonly")
                        : QCoreApplication::translate("TLockedCustomersFX",
                                                      "Customer number %s is locked by Username %s on %s at "
                                                      "%s\r\n\r\nThe entire operation is aborted");
}

// There are three outcomes: true when the lock was taken, false with AError false when it was
// refused, and false with AError true when the attempt itself failed. A null AState gives a plain
// false without a message.
bool TLockedCustomersFX::LockCustomer(TDbState* AState, bool ASetReadOnly, int ACustomer, int AUser,
                                      const QString& AUserName, bool& AError)
{
    AError = false;
    if (!AState)
        return false;
    QString message;
    try {
        CleanUpOnce();
        std::optional<TLockRow> holder;
        // An entry in this process is refused without trying the lease, and the details for the
        // message are read from the row.
        if (const std::shared_ptr<THeld> mine = FindHeld(ACustomer)) {
            holder = ReadRow(TXState::GetDefaultState(), ACustomer);
            // The row can be missing; the message then falls back to the stored user, an empty
            // name and the present time.
            if (!holder)
                holder = TLockRow{mine->User, QString(), QDateTime::currentDateTime()};
        } else {
            bool taken = false;
            std::shared_ptr<THeld> held = TakeLease(ACustomer, AUser, AUserName, taken);
            if (taken)
                return true;
            holder = ReadRow(TXState::GetDefaultState(), ACustomer);
            if (!holder) {
                // The refused lease still knows its holder, which fills in when the row has not
                // been found.
                const TLeaseHolder& lease = held->Lease->Holder();
                holder = TLockRow{lease.UserIDNumber, lease.UserName, lease.Since};
            }
        }
        const TFormatSettings& fs = TFormatSettings::Current();
        // "Yourself" depends on the user number alone: user 7 locking a customer already locked by
        // user 7 at another workstation gets that text as well.
        message = FormatText(LockedMessage(holder->User == AUser, ASetReadOnly),
                             {QString::number(ACustomer), holder->UserName,
                              holder->Since.toLocalTime().toString(fs.ShortDateFormat),
                              holder->Since.toLocalTime().toString(fs.LongTimeFormat)});
    } catch (const std::exception& e) {
        // Tells the caller that the state of the lock is unknown, as opposed to held by someone
        // else. A failing clean-up ends here too.
        AError = true;
        TDialog::MessageDLGCenter(nullptr,
                                  QStringLiteral("Could not investigate or set customer locks\r\n\r\n")
                                      + QString::fromUtf8(e.what()),
                                  mtError, {mbOK});
        return false;
    }
    // Shown after the try block, so a problem in the dialog is not reported as a lock error.
    TDialog::MessageDLGCenter(nullptr, message, mtInformation, {mbOK});
    return false;
}

void TLockedCustomersFX::Unlock(int ACustomer)
{
    std::shared_ptr<THeld> held;
    {
        std::lock_guard guard(heldLock);
        // Looking up and removing are one step under the mutex, so of two simultaneous calls just
        // one gets the entry and releases it.
        held = Held().take(ACustomer);
    }
    // The release runs after the mutex is let go, so its database work does not hold up other
    // threads' lookups. A customer not locked here is ignored.
    if (held)
        held->Lease->Release();
}

bool TLockedCustomersFX::HeldHere(int ACustomer)
{
    const std::shared_ptr<THeld> held = FindHeld(ACustomer);
    // An entry stays in the map until Unlock, even if its lease has been lost, so the lease itself
    // is asked as well.
    return held && held->Lease->Held();
}

void TLockedCustomersFX::RemoveIfFree(TDbState* AState, int ACustomer)
{
    TDbState* state = AState ? AState : TXState::GetDefaultState();
    // Both conditions are read on the same state as the delete. A row whose lease is still held
    // stays.
    if (ReadRow(state, ACustomer) && !TLeaseService::Holder(LeaseKind(), LeaseKey(ACustomer), state).Held)
        DeleteRow(state, ACustomer);
}

void TLockedCustomersFX::CleanUp()
{
    TXStateGuard work(QStringLiteral("TLockedCustomersFX.CleanUp"));
    TBaseQuery rows(work.State());
    rows.SetCommand(QStringLiteral("/*TLockedCustomersFX.CleanUp*/SELECT CustomerNumber FROM LockedCustomers"));
    rows.Open();
    // Numbers are collected first and deleted after the query is closed, so the result set is not
    // changed while it is being read. With rows 5, 8 and 9 and a live lease on 8, the list is 5
    // and 9.
    QList<int> free;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int customer = rows.FieldValue(0).toInt();
        if (!TLeaseService::Holder(LeaseKind(), LeaseKey(customer), work.State()).Held)
            free << customer;
    }
    rows.Close();
    for (const int customer : free)
        DeleteRow(work.State(), customer);
    // One commit covers all deletions, so they take effect together.
    work.Commit();
}

} // namespace vendrix
