#pragma once
// The base of the commands on one reservation or one name-list guest of it
// (check-out, status change, the check-in commands, room allocation): it locks the
// person, loads the reservation into memory in the command's unit of work,
// positions it on the guest and writes it back, turning a double booking or a lock
// that another user holds into the user's message and a failed run.
//
// A run: OpenReservation (lock, then load), the command's work, ApplyReservation,
// UnlockReservation at the end of every run, also a failed one.

#include "data/framework/BaseNativeComponent.h"
#include "frontdesk/commands/LockNative.h"
#include "reservations/model/DoubleBooking.h"
#include "reservations/model/MainReservation.h"
#include "reservations/model/ReservationChannel.h"
#include "reservations/roomlines/RoomlineCount.h"

#include <memory>

namespace vendrix {

class TBaseNativeReservationComponent : public TBaseNativeComponent {
public:
    ~TBaseNativeReservationComponent() override;

    // The reservation and the guest (0 the head's own row); -1 until set.
    int ReferenceNumber = -1;
    int GuestNumber = -1;
    bool CreateNamelist = false;
    bool ReUseAllocationOptions = false;
    bool AllSubReservations = false;
    QString TerminalName;

    // Who holds the reservation when the lock was refused.
    TLockStatus LockStatus() const { return FLockStatus; }
    TLockedByFunction LockedByFunction() const { return FLockedByFunction; }
    int LockedUserIDNumber() const { return FLockedUserIDNumber; }

    TMainReservation& MainReservation() { return *FMainReservation; }
    TLockNative& LockComponent() { return *FLockComponent; }

    // The handlers of the command and of its lock, so that the lock's messages reach
    // the same ones.
    void SetOnError(TErrorEvent AHandler);
    void SetOnQuestion(TQuestionEvent AHandler);
    void SetOnWriteLog(TLogEvent AHandler);

    // The counters of the head's room lines (none until they are counted or given).
    const TRoomlineCount* RoomlineCount() const { return FRoomlineCount.get(); }
    void SetRoomlineCount(std::unique_ptr<TRoomlineCount> ACount) { FRoomlineCount = std::move(ACount); }
    // Counts the room lines of the loaded reservation's head, every one of them
    // (a cancelled line stays linked to the head and counts).
    void CountRoomlines();
    // Whether the head keeps a room line by the counters; false before they are
    // counted.
    virtual bool HasLinesOnMainReservation() const;

    // The hotel of the guest's room: the room's, else the booked room type's, else
    // the reservation's; and that hotel's customer number.
    int RoomHotelNumber();
    int RoomHotelCustomerNumber();

protected:
    QString ClassName() const override { return QStringLiteral("TBaseNativeReservationComponent"); }
    void InitFields() override;
    void CreateObjects() override;
    void Clear() override;

    // True at once with IgnoreLock.
    bool LockReservation(int AGuestNumber);
    // Locks (unless ALockTaken) and loads the reservation; false without loading
    // when the lock is refused.
    bool OpenReservation(bool ALockTaken = false);
    // Lets go of the command's locks; in a unit of work still open (the caller's)
    // when that unit ends.
    void UnlockReservation(int AGuestNumber);
    // Positions the reservation on the guest; raises "Guest (%d) not found in
    // dataset!" when it cannot.
    void GotoGuest(int AGuestNumber);
    void GetArrivalDeparture(QDateTime& AArrival, QDateTime& ADeparture);
    // The message of a lock or double-booking failure to OnError (code 0).
    void ReportLockFailure(TLockStatus ALockStatus, TLockedByFunction ALockedByFunction, int ALockedUserIDNumber);
    // The reservation's change to the channel link, as outbox rows in the
    // command's unit of work.
    bool SendModifyToChannel(TMainReservation& AReservation, TOtaReservationAction AOTAAction);
    virtual void RefreshReservation();
    // Writes the reservation. A double booking or a lock held elsewhere is
    // reported and answers false; any other failure is raised. After a failure the
    // pending changes are cancelled and the command's own unit rolled back.
    virtual bool ApplyReservation();
    // The write itself.
    virtual void WriteReservation();
    virtual bool AskCreateNamelist();
    // The head's rooms went to its name list: counted again, the head keeps no line
    // and its persons hold theirs.
    bool RoomsWentToTheNameList();

    TLockedByFunction FLockedByFunction = lbfChangeRes;
    QString FCreateNamelistQuestion;

private:
    void RollBackOwnUnit();

    std::unique_ptr<TMainReservation> FMainReservation;
    std::unique_ptr<TLockNative> FLockComponent;
    std::unique_ptr<TRoomlineCount> FRoomlineCount;
    TLockStatus FLockStatus = ecUnlocked;
    int FLockedUserIDNumber = -1;
};

} // namespace vendrix
