#pragma once
// The commands that change which room a room booking line holds: a frame that
// loads and locks the reservation, runs the operation for one guest or for every
// name-list guest, adjusts the allotment, logs the change as a follow-up,
// recalculates the blocks of the related rooms of the room left and moves the
// cleaning plan, all in one unit of work; the room interfaces hear of the move
// only after its commit. Two commands derive from it: TDeallocateRoomNative takes
// the room off a line that has not arrived (room 0), TOutRoomNative releases the
// room of a guest departing today (room -1) after settling the room owner's folio.
//
// Whether a line whose allocation is locked may be changed is asked in
// CollectAnswers, before the unit (Execute asks it itself when no unit is open
// yet); "Yes to all" and "No to all" hold until Reset.
//
//     auto command = TBaseNativeComponent::Create<TDeallocateRoomNative>();
//     command->ReferenceNumber = 500; command->GuestNumber = 1; command->LineNumber = 7;
//     command->OnAllocateLocked = ...;
//     if (!command->Execute()) ... command->ErrorCode(), command->ErrorMessage()

#include "frontdesk/commands/AllocationTypes.h"
#include "frontdesk/commands/BaseNativeReservationComponent.h"
#include "frontdesk/commands/RoomOutNative.h"

#include <QList>
#include <memory>
#include <optional>

namespace vendrix {

// A line's allocation is locked: AAnswer the button pressed; true lets it change.
using TAllocationLockedEvent = std::function<bool(TBaseNativeComponent* Sender, int& AAnswer)>;

class TBaseAllocateRoomNative : public TBaseNativeReservationComponent {
public:
    ~TBaseAllocateRoomNative() override;

    // The room booking line (its line number) to work on.
    int LineNumber = 0;
    TAllocationLockedEvent OnAllocateLocked;

    TAllocationErrorCode ErrorCode() const { return FErrorCode; }

    void CollectAnswers() override;
    // False at once for a reference of 0 or below.
    bool Execute() override;
    // The room interfaces' move calls gathered in the unit.
    bool AfterCommit() override;
    void Reset() override;

protected:
    QString ClassName() const override { return QStringLiteral("TBaseAllocateRoomNative"); }
    void InitFields() override;
    void CreateObjects() override;
    void Clear() override;
    void BeforeExecute() override;

    // One guest, or with AllSubReservations and guest 0 every name-list guest's line once.
    virtual bool PerformForAll();
    virtual bool PerformOperation();
    virtual bool DoAllocation() = 0;
    virtual int NewRoomNumber() { return -1; }
    virtual int NewRoomTypeNumber() { return -1; }
    // The blocks of the related rooms of the room left, over the person's stay.
    virtual bool RecalculateOldRoom();
    // The allotment, the follow-up, the old room's blocks and the cleaning plan.
    virtual bool AfterOperation();

    bool ModifyAllotment();
    void WriteAllocationFollowup();
    void ChangeRoomCleaning();
    void UpdateRoomline(int ARoomNumber);
    bool CheckAllocationLocked();
    bool CheckLinkedInhouse();
    bool Fail(TAllocationErrorCode ACode, const QString& AMessage);

    TAllocationErrorCode FErrorCode = aecUnknown;
    int FOrgRoomID = 0;
    QString FFollowupStr;
    std::unique_ptr<TOccupiedCalculatedNative> FOccupiedCalc;
    std::unique_ptr<TInOrderNative> FInorder;

private:
    bool AnyLineLocked() const;

    // "Yes to all" / "No to all" of the allocation-locked question, until Reset.
    std::optional<bool> FLockedAnswerToAll;
    // The answer for this run only.
    std::optional<bool> FLockedAnswer;
    bool FAnswersCollected = false;
    QList<TInterfaceParams> FInterfaceCalls;
};

class TDeallocateRoomNative : public TBaseAllocateRoomNative {
protected:
    QString ClassName() const override { return QStringLiteral("TDeallocateRoomNative"); }
    void Clear() override;
    bool DoAllocation() override;
};

class TOutRoomNative : public TBaseAllocateRoomNative {
protected:
    QString ClassName() const override { return QStringLiteral("TOutRoomNative"); }
    void Clear() override;
    bool DoAllocation() override;
};

} // namespace vendrix
