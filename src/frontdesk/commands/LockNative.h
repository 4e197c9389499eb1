#pragma once
// The reservation lock of the front-desk commands. A lock is the reservation
// store's lease of one person (TLockedReservationFX), taken in a committed unit of
// its own and held by the command's lock scope: the other tills and processes see
// its LockedReservations row and refuse the person until the scope lets it go at
// the end of the command's run (or the process ends). A lock that cannot be taken
// is reported through the command's handlers with the holder's user and function.

#include "data/framework/BaseNativeComponent.h"
#include "reservations/LockedReservationFX.h"

#include <memory>

namespace vendrix {

// What a lock that cannot be taken does: ask whether to go on, report it and go
// on, or raise ELockComponent.
enum TAskForClose { afcYes, afcNo, afcRaise };

class ELockComponent : public Exception {
public:
    using Exception::Exception;
};

class TLockNative : public TBaseNativeComponent {
public:
    // The user the lock is taken for; 0 or below takes the signed-in user.
    int UserIDNumber = 0;

    bool Execute() override { return true; }

    // True when the person is now locked by this command. ADoClose: the user
    // chose not to go on (afcYes).
    bool LockReservation(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction, bool& ADoClose,
                         TAskForClose AAskForClose);
    // The same together with the persons that share its room lines.
    bool LockReservationLinked(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction,
                               bool& ADoClose, TAskForClose AAskForClose);
    void UnLockReservation(int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction);
    // Lets go of every lock this command holds.
    void ReleaseAll() { FLocks->ReleaseAll(); }
    // Hands the locks held now to the unit of work open on AState: they go when it
    // ends, after its commit or roll-back.
    void ReleaseAtUnitEnd(TDbState* AState);
    int HeldLocks() const { return FLocks->Count(); }

    // The user's text of a lock that was not taken; empty for the other statuses.
    static QString BuildLockMessage(TLockStatus ALockStatus, TLockedByFunction ALockedByFunction,
                                    int ALockedUserIDNumber, int AReferenceNumber, int AGuestNumber);

protected:
    QString ClassName() const override { return QStringLiteral("TLockNative"); }

private:
    bool Lock(bool ALinked, int AReferenceNumber, int AGuestNumber, TLockedByFunction ALockedByFunction, bool& ADoClose,
              TAskForClose AAskForClose);
    int User() const;

    std::shared_ptr<TReservationLocks> FLocks = std::make_shared<TReservationLocks>();
    int FReferenceNumber = -1;
    int FGuestNumber = -1;
};

// The older lock for tools without a command's handlers: its question is a
// confirmation box and its report an information box over CenterOver.
class TLockComponent : public TLockNative {
public:
    QObject* CenterOver = nullptr;

protected:
    QString ClassName() const override { return QStringLiteral("TLockComponent"); }
    void CreateObjects() override;
};

} // namespace vendrix
