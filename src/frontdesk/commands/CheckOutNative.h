#pragma once
// The check-out of a reservation guest or of the head of a reservation: checks
// that the stay may end today, ends it now (moving a next guest's arrival that
// would overlap it only when the user agreed before the unit of work began), sets
// the guest and its room lines out of house, prices a stay shortened to today
// again, sets the room's clean status, blocks the related rooms for the real
// stay, removes the keys, writes the channel's outbox rows and logs a follow-up,
// all in one unit of work. What reaches outside the database waits for the
// unit's commit, so a check-out that fails or is rolled back tells nobody
// anything: the relation manager's export goes on the unit's after-commit queue
// and runs after whichever commit ends it (the command's own or the caller's);
// the room interface's check-out call and the questions about what to check out
// next wait for AfterCommit, which the folio window calls after its commit.
//
//     auto command = TBaseNativeComponent::Create<TCheckOutNative>();
//     command->ReferenceNumber = 500; command->GuestNumber = 1;
//     command->OnQuestion = ...;
//     command->CollectAnswers();        // before any unit of work is open
//     command->Connection = unit.State(); command->IgnoreLock = true;
//     if (command->Execute()) { unit.Commit(); command->AfterCommit(); command->Action(); }

#include "folio/client/CheckoutServices.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "frontdesk/commands/CheckInOutNative.h"

#include <memory>

namespace vendrix {

class TReservationLocks;

using TEarlyCheckOutEvent =
    std::function<bool(TBaseNativeComponent* Sender, TDbState* AState, int AReferenceNumber, int AGuestNumber)>;

class TCheckOutNative : public TBaseCheckInOutNative {
public:
    ~TCheckOutNative() override;

    // The stay ends early through the caller's dialog (OnEarlyCheckout).
    bool EarlyCheckout = false;
    // Offer the next person of the same room after the check-out.
    bool CheckoutLinkedSubRes = false;
    std::function<void()> OnCheckHeatFile;
    TEarlyCheckOutEvent OnEarlyCheckout;
    TRogerKeyEvent OnRemoveRogerKey;

    // What the caller should open next; set by AfterCommit.
    TCheckOutAction Action() const { return FAction; }
    bool IsMinorError() const { return IsMinorCheckOutError(FErrorCode); }
    // The key system of the guest's room as CollectAnswers read it; -1 without a room.
    int RoomKeySystem() const { return FRoomKeySystem; }

    // Asks, with no unit of work open, whether a booking, out-of-order or occupied
    // period that would overlap the stay ended now is to be moved.
    void CollectAnswers() override;
    // The reservation is closed at the end: the caller's state may go with its unit.
    bool Execute() override;
    // The room interface's check-out call, then the questions about the next
    // person of the room and the main reservation.
    bool AfterCommit() override;

protected:
    QString ClassName() const override { return QStringLiteral("TCheckOutNative"); }
    void InitFields() override;
    void Clear() override;
    bool PerformOperation() override;
    void FillInterfaceParams(TInterfaceParams& AParams) override;
    void QueueAfterCommit() override;

private:
    bool CheckPreconditions();
    bool CheckSubReservations();
    bool CheckRoomLinesDepartToday();
    bool CheckHallsDepartToday();
    bool DoCheckOut();
    bool SetOutOfHouse();
    bool AdjustDepartureTime();
    void RecalculateShortenedStay();
    void SetRoomCleanStatus();
    void RemoveKeys();
    void SendCheckOutToChannel();
    void StartRelationManagerExport();
    void AskNextPersonInRoom();
    void AskMainReservation();

    // The reservation as stored, read on AState without its row lock; closed
    // again (the lock rule back) by CloseStored.
    bool ReadStored(TDbState* AState);
    void CloseStored();
    // The guest's own room line (a link of GuestNumber); false when it has none.
    bool GotoGuestLine();
    // What blocks the room from the guest line's departure to now: false when
    // nothing does.
    struct TBlocker {
        int ReferenceNumber = 0;
        int GuestNumber = 0;
        int LineNumber = 0;
        QDateTime Arrival;
    };
    bool FindBlocker(TBlocker& ABlocker);
    QString BlockerQuestion(const TBlocker& ABlocker) const;

    bool FDepartureDateChanged = false;
    TCheckOutAction FAction = coaNoAction;
    // The answer CollectAnswers got, for the blocking line it asked about.
    int FAnsweredBlockerLine = 0;
    bool FModifyBlocker = false;
    // The lock of the blocking guest, taken before the unit began; kept until
    // AfterCommit (or the command's end).
    std::unique_ptr<TReservationLocks> FBlockerLocks;
    bool FBlockerLocked = false;
    int FRoomKeySystem = -1;
    // Gathered in the unit, sent after its commit (the export through the unit's
    // after-commit queue).
    bool FInterfaceDue = false;
    TInterfaceParams FInterfaceParams;
    bool FExportDue = false;
    TRelationManagerRequest FExport;
    int FRoomLineNumber = 0;
};

} // namespace vendrix
