#pragma once
// The one place where lines are written to the transaction store. DoCharge turns
// one posting request into one call of the procedure Postering on the manager's
// state: it completes the request (department, deposit signs, folio of a
// reservation guest, global transaction numbers, hotel, cash desk), checks it,
// asks for a deletion note where a reversal needs one, runs the procedure and
// writes the results back. PostMoveDelete moves or deletes selected lines through
// PostMoveDeleteTransaction in a unit of work of its own.
//
// No unit of work is open while the user gives a deletion note: PostMoveDelete
// asks before it takes its state, and the charge facade asks through
// AskDeleteNoteAhead before its unit begins.
//
// The manager never commits: its caller gives it a state inside a transaction.
// Everything one posting writes (card link, lines, note) runs under one savepoint
// of that transaction, so a posting that fails anywhere leaves nothing behind and
// answers false.

#include "data/framework/BaseMX.h"
#include "data/sets/StoredProc.h"
#include "folio/manager/Charge.h"

#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TSelectedProperties;
class TTransactionFX;

// What the deletion-note dialog collects: the reason (a cancellation code) and
// the user's text.
struct TDeleteNote {
    int Reason = 0;
    QString Text;
};

// Asks the user for the note of a reversed or deleted line (ATransactionNumber:
// the line, 0 for a new reversal line); false when the user cancelled. With
// AUseExistingReason the note given before in this batch may be taken again;
// AShownDeleteNoteForm tells whether the dialog was shown.
using TShowDeleteTranNoteForm =
    std::function<bool(TDbState* AState, int ATransactionNumber, TDeleteNote& ANote, bool AUseExistingReason,
                       bool& AShownDeleteNoteForm, const QString& GTNoList)>;

class TTransactionMX : public TBaseMX {
public:
    explicit TTransactionMX(TDbState* AState = nullptr);
    ~TTransactionMX() override;
    QString ClassName() const override { return QStringLiteral("TTransactionMX"); }

    // The process-wide manager that PostMoveDelete works on.
    static TTransactionMX& Shared();

    TShowDeleteTranNoteForm ShowDeleteTranNoteForm;
    // Set by an OnError handler to ask the caller to post again.
    bool Retry = false;
    std::function<void(TTransactionMX* ASender)> OnError;
    // The text of the last validation failure.
    QString ErrorMsg;
    // The lines of the last move or deletion, after the deletion-note step.
    QString TransactionCSV;
    // After each successful posting (with the request) and each successful move or
    // deletion (without one).
    std::function<void(TCharge* ACharge, TTransactionMX* ASender)> AfterTransaction;
    std::function<void(const TSelectedProperties& ASelection)> BeforePostMoveDelete;

    TExtStoredProc& ChargeSP();
    TExtStoredProc& PostMoveDeleteSP();
    TTransactionFX& TransactionFX();

    // Posts the request on the manager's state, booked on hotel ACustomerNumber
    // (below 1: the hotel of the room, else of the reservation, else the chain's
    // first). True when the procedure ran and everything after it succeeded; a
    // refusal sets the request's ResultCode (none for a reused request or a
    // cancelled note), a failure rcfTransactionCreateSQL and its ErrorMsg.
    bool DoCharge(int ACustomerNumber, TCharge& ACharge, bool AUseExistingReson);

    // --- The deletion note asked ahead of the unit of work
    // Asks the note that DoCharge would ask for ACharge (the same rule on the
    // request as it stands), so that the caller asks it before its unit of work
    // begins; false when the user cancelled. DoCharge of that request takes the
    // answer instead of asking, until ForgetNoteAhead or the next ask.
    bool AskDeleteNoteAhead(int ACustomerNumber, const TCharge& ACharge, bool AUseExistingReason);
    void ForgetNoteAhead();

    // --- Postings whose caller undoes a failure
    // DoCharge posts under a savepoint of its own, so that a failure leaves the
    // caller's unit of work as it was. A caller that rolls back its whole unit,
    // or a savepoint of its own, when DoCharge answers false (the charge facade,
    // the background charge) sets this: the posting then takes no savepoint,
    // two round trips less on a server.
    void SetFailureUndoneByCaller(bool AValue) { FFailureUndoneByCaller = AValue; }
    bool FailureUndoneByCaller() const { return FFailureUndoneByCaller; }
    // Moves the selected lines to the selection's SenderFolioNumber, or deletes
    // them when it is 0 or below, in one unit of work of its own ("TransactionCommon.
    // Charge"), or with AState inside the caller's, which commits or rolls back;
    // true when the procedure ran. A failure of the procedure passes on.
    // AWithin, when given, runs in the same unit of work right after the
    // procedure, on its state, with the lines the procedure was given: what it
    // writes is committed with them or not at all, and a throw undoes the move.
    using TWithinMoveDelete = std::function<void(TDbState* AState, const QList<int>& ALines)>;
    static bool PostMoveDelete(const TSelectedProperties& AValue, int AUserId, int AHotelId, TDbState* AState = nullptr,
                               const TWithinMoveDelete& AWithin = {});

    void SetState(TDbState* AValue) override;
    void DiscardData() override {}
    bool ApplyData() override { return false; }
    TBasicClient* GetMasterDataset() override;
    bool ValidateData() override { return true; }
    // Applies the pending changes of the transaction query's client; false without one.
    bool ApplyData1();

private:
    bool ValidatePost(TCharge& ACharge, int AHotel, TPaymentType APayment);
    bool HotelOfChain(int AHotel);
    bool WareAllowedOnLoginHotel(int AWareNumber);
    int HotelOf(const TCharge& ACharge, int ACustomerNumber);
    // The note rule of a posting: a reversal (a correction, or with
    // hsDeleteNoteOnAllNegative any negative sale) of a sale above the minimum.
    static bool ChargeNoteNeeded(int AHotel, TPaymentType APayment, int APieces, const TCurrency& APrice,
                                 bool ACorrection);
    // ALastDraw: no other number is drawn before the posting's statements.
    static int NewGTN(int ACount, bool ALastDraw = false);

    std::unique_ptr<TExtStoredProc> FChargeSP;
    std::unique_ptr<TExtStoredProc> FPostMoveDeleteSP;
    std::unique_ptr<TTransactionFX> FTransactionFX;
    bool FFailureUndoneByCaller = false;
    const TCharge* FNoteAheadFor = nullptr;
    std::optional<TDeleteNote> FNoteAhead;
};

} // namespace vendrix
