#pragma once
// Locks on objects a person works on (a folio, a reservation, a customer) as
// committed leases: one ObjectLocks row per kind and key, naming its holder's
// user, terminal, machine and process. No transaction stays open while a person
// works: a take is one short committed unit of work, the holder's process renews
// its leases in the background, and a release deletes the row at once.
//
// A lease is free when nobody holds it, or when its holder is gone:
// - the database's clock has passed its expiry (not renewed for FreeAfter);
// - it was taken on this machine by a process that has neither a live session
//   file (core/platform/SessionFiles.h) nor a running process of its number: a crashed or
//   killed holder is taken over at once;
// - on PostgreSQL, it was taken on another machine and no session of its
//   "program;pid;machine" is connected to the server any more.
// A live holder's lease is never taken. Of two takers at once exactly one wins:
// on SQLite every take holds the database's writer, on PostgreSQL the insert of a
// new row and the take-over of an old one (while the gone holder's token is still
// in it) are single statements that the server orders.
//
// Every operation uses a pooled state of the calling thread; a take from a thread
// whose unit of work holds SQLite's only writer is refused, as it would wait for
// itself.

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace vendrix {

class TDbState;

// Who takes a lease: the person and terminal a refused taker is told of.
struct TLeaseOwner {
    int UserIDNumber = 0;
    QString UserName;
    QString TerminalName;
    // The signed-in user at this terminal; without a login the terminal alone.
    static TLeaseOwner Current();
};

// Who holds a lease, as somebody else sees it.
struct TLeaseHolder {
    bool Held = false; // a live holder has the lease
    int UserIDNumber = 0;
    QString UserName;
    QString TerminalName;
    QString HostName;
    qint64 ProcessId = 0;
    QDateTime Since; // when it was taken, local time
};

// Work an owner of a lease does in the very unit of work that takes or lets go
// of it (a row of its own that names the holder), on that unit's state.
using TLeaseWork = std::function<void(TDbState*)>;

struct TLeaseTake {
    bool Taken = false;
    QString Token;       // the lease's token when taken
    TLeaseHolder Holder; // who holds it when refused
};

class TLeaseService {
public:
    // How often a holder renews its leases and how long a lease not renewed stays
    // taken; process-wide, the same for every kind.
    struct TTimes {
        std::chrono::milliseconds Renew{30000};
        std::chrono::milliseconds FreeAfter{120000};
    };
    static TTimes Times();
    static void SetTimes(const TTimes& ATimes);

    // Takes the lease of AKind and AKey for this process in one committed unit of
    // work: a new row, or the row of a gone holder. Refused (with the holder) while
    // a live holder has it, also another holder of this process. AWithin runs in
    // that unit of work once the lease is taken; when it fails, nothing is taken.
    static TLeaseTake Take(const QString& AKind, const QString& AKey, const TLeaseOwner& AOwner,
                           const TLeaseWork& AWithin = {});
    // Takes the lease of a key nobody can hold yet (made in that very work) inside
    // the work a server's AState has open, committed with it: its row's insert
    // goes with that work's other statements. The token, or empty when the row
    // was there already; nothing is tried in process or with nothing open.
    static QString TakeIn(TDbState* AState, const QString& AKind, const QString& AKey, const TLeaseOwner& AOwner);
    // Moves the lease's expiry on; false when AToken no longer holds it.
    static bool Renew(const QString& AKind, const QString& AKey, const QString& AToken);
    // Deletes the lease's row while AToken holds it; AWithin then runs in that unit
    // of work.
    static void Release(const QString& AKind, const QString& AKey, const QString& AToken,
                        const TLeaseWork& AWithin = {});
    // The same inside the work AState has open, which commits it: the delete
    // goes with that work's other statements.
    static void ReleaseIn(TDbState* AState, const QString& AKind, const QString& AKey, const QString& AToken,
                          const TLeaseWork& AWithin = {});
    // Who holds the lease, by one read of its row on AState (never waiting for a
    // writer when AState has no transaction open) and the holder's liveness; Held
    // is false when the lease is free.
    static TLeaseHolder Holder(const QString& AKind, const QString& AKey, TDbState* AState);

    // This machine's name as leases and our PostgreSQL sessions carry it.
    static QString ThisHost();
};

// A lease this process holds, renewed in the background while held and released
// when the object goes.
class TLease {
public:
    TLease(const QString& AKind, const QString& AKey);
    ~TLease();
    TLease(const TLease&) = delete;
    TLease& operator=(const TLease&) = delete;

    // True when this object holds the lease now (taking it, or already holding
    // it); false with Holder() naming who has it. AOnTake runs in the unit of work
    // that takes it, AOnRelease in the one that lets it go (while still held).
    bool Take(const TLeaseOwner& AOwner = TLeaseOwner::Current(), const TLeaseWork& AOnTake = {},
              const TLeaseWork& AOnRelease = {});
    // Takes it inside the work a server's AState has open, committed with it
    // (TLeaseService::TakeIn): for a key made in that work, which nobody else
    // knows yet. False, and nothing done, in process, with nothing open, or when
    // the row is there already; should that work not commit, the lease is found
    // lost at its first renewal.
    bool TakeIn(TDbState* AState, const TLeaseOwner& AOwner = TLeaseOwner::Current());
    // Lets go at once; nothing happens when not held.
    void Release();
    // Lets go inside the work a server's AState has open, committed with it (a
    // failed statement leaves the lease held); false, and nothing done, when not
    // held, in process, or with nothing open.
    bool ReleaseIn(TDbState* AState);
    // Taken and not found taken over by the renewal since.
    bool Held() const;
    // Who held the lease when the last take was refused.
    const TLeaseHolder& Holder() const { return FHolder; }
    const QString& Kind() const { return FKind; }
    const QString& Key() const { return FKey; }

    struct TEntry;

private:
    QString FKind;
    QString FKey;
    std::shared_ptr<TEntry> FEntry;
    TLeaseHolder FHolder;
};

} // namespace vendrix
