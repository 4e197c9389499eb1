/*
 * Connects the follow-ups area to interfaces that other areas call, so that they need not know its
 * classes. Four adapters translate the arguments of those interfaces into calls of TFollowUPFX,
 * TFollowUpMX and TReservationFollowUpXTabFX, and RegisterFollowup installs them next to the
 * area's stored procedures. The adapters hold no data of their own: what a deposit recalculation
 * must remember between its two steps travels in the caller's request. The methods that are given
 * a TDbState pass it on, so their work belongs to the caller's unit.
 */
#include "customers/followup/RegisterFollowup.h"

#include "customers/followup/DepositDialog.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpLinksFX.h"
#include "customers/followup/FollowUpMX.h"
#include "customers/followup/procedures/DepositProcedures.h"
#include "customers/followup/procedures/FollowUpProcedures.h"
#include "folio/client/CheckoutServices.h"
#include "folio/controller/DepositFollowUps.h"
#include "receipts/output/ReservationDeposits.h"
#include "reservations/model/ReservationFollowUps.h"

#include <memory>

namespace vendrix {

namespace {

class TFollowUpDeposits : public IReservationDeposits {
public:
    void ReservationDepositGet(int AReferenceNumber, int AGuestNumber, TRowSet& ADeposits) override
    {
        // The set is passed by address, so the deposits land in the caller's own row set and
        // nothing is returned.
        TReservationFollowUpXTabFX::ReservationDepositGet(AReferenceNumber, AGuestNumber, &ADeposits);
    }
};

class TFolioFollowUps : public IClientReservationFollowUps {
public:
    int ChangeToStatusOnPayment(int ADepositFollowupNumber) override
    {
        // A payment without a deposit follow-up asks for no status.
        if (ADepositFollowupNumber < 1)
            return -1;
        return TFollowUPFX::GetChangeToStatusOnPayment(ADepositFollowupNumber);
    }
    // The three kinds come as plain numbers and are cast without a range check, so the caller must
    // pass values of the enumerations.
    bool CreateReservationFollowUp(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AReservationAction,
                                   const QString& ANote, int AType, int ASubType, int ASubType2) override
    {
        TCreateResFollowupParams params;
        params.AState = AState;
        params.AReferenceNumber = AReferenceNumber;
        params.AGuestNumber = AGuestNumber;
        params.AReservationAction = AReservationAction;
        params.ANote = ANote;
        params.AFollowupType = static_cast<TFollowUpType>(AType);
        params.AFollowupSubType = static_cast<TFollowUpSubType>(ASubType);
        params.AFollowupSubType2 = static_cast<TFollowupSubType2>(ASubType2);
        // This interface carries no login hotel, so -1 is given. The detailed log, the linked
        // guests and the login user are not set either and keep the defaults of
        // TCreateResFollowupParams.
        params.ALoginHotelNumber = -1;
        return TFollowUpMX::CreateReservationFollowUp(params);
    }
};

class TFollowUpReservationLog : public IReservationFollowUps {
public:
    bool Create(TDbState* AState, const TReservationFollowUpEntry& AEntry) override
    {
        // Each field is copied by hand: a field added to TReservationFollowUpEntry has no effect
        // until it is copied here too.
        TCreateResFollowupParams params;
        params.AState = AState;
        params.AReferenceNumber = AEntry.ReferenceNumber;
        params.AGuestNumber = AEntry.GuestNumber;
        params.AReservationAction = AEntry.ReservationAction;
        params.ANote = AEntry.Note;
        params.AFollowupType = AEntry.Type;
        params.AFollowupSubType = AEntry.SubType;
        params.AFollowupSubType2 = AEntry.SubType2;
        params.AAddDetailedLog = AEntry.DetailedLog;
        params.AAllLinked = AEntry.AllLinked;
        params.ALoginHotelNumber = AEntry.LoginHotelNumber;
        params.ALoginUserIdNumber = AEntry.LoginUserIdNumber;
        return TFollowUpMX::CreateReservationFollowUp(params);
    }
    bool CreateGroup(TDbState* AState, int AReferenceNumber, int AReservationAction, const QDate& ASystemDate) override
    {
        return TFollowUpMX::CreateReservationFollowUpGroup(AState, AReferenceNumber, AReservationAction, ASystemDate);
    }
    bool CancelActive(TDbState* AState, int AReferenceNumber, int AGuestNumber, TFollowUpTypeSet ATypes) override
    {
        return TFollowUpMX::CancelActiveFollowup(AState, AReferenceNumber, AGuestNumber, ATypes);
    }
    bool UpdateNameListStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber) override
    {
        return TFollowUPFX::UpdateNameListStatus(AState, AReferenceNumber, AGuestNumber);
    }
    bool CheckAndMakeFollowup(TDbState* AState, const TNewReservationFollowUps& AGuest) override
    {
        // The guest's status and shown name are plain numbers in the interface and are cast here
        // unchecked.
        return TFollowUpMX::CheckAndMakeFollowup(
            AState, AGuest.ReferenceNumber, AGuest.GuestNumber, AGuest.NumberOfRooms, AGuest.ArrivalDate,
            AGuest.DepartureDate, AGuest.SystemDate, static_cast<TReservationStatus>(AGuest.ReservationStatus),
            static_cast<TAddressType>(AGuest.ShowName), AGuest.HotelNumber);
    }
    // First of two steps. It gets no TDbState, unlike RecalcDepositRules, so the question to the
    // user is kept apart from the step that is given the caller's unit.
    void PrepareDepositRecalc(TDepositRecalcRequest& ARequest) override
    {
        auto proposal = std::make_shared<TDepositProposal>(TFollowUpMX::PrepareDepositRecalc(
            ARequest.OldArrivalDate, ARequest.OldDepartureDate, ARequest.CreateDate, ARequest.NewArrivalDate,
            ARequest.NewDepartureDate, ARequest.ReferenceNumber, ARequest.GuestNumber, ARequest.CurrencyNumber,
            ARequest.OverrideAutoCalcCheck));
        // A proposal marked Stop is not shown to the user, but it is still stored in the request,
        // so the second step receives it as well.
        if (!proposal->Stop)
            AskDepositProposal(*proposal);
        ARequest.Proposal = proposal;
    }
    bool RecalcDepositRules(TDbState* AState, TDepositRecalcRequest& ARequest, QString& AErrorMessage) override
    {
        AErrorMessage.clear();
        // The cast is not checked at run time: Proposal may hold nothing but what
        // PrepareDepositRecalc stored there.
        const auto proposal = std::static_pointer_cast<TDepositProposal>(ARequest.Proposal);
        // Without a prepared proposal there is nothing to recalculate; that counts as success,
        // with the message left empty.
        if (!proposal)
            return true;
        TFollowUpMX::RecalcDepositRules(AState, ARequest.ReferenceNumber, ARequest.GuestNumber, AErrorMessage,
                                        *proposal);
        // Success is judged by the message alone: any text in it means failure.
        return AErrorMessage.isEmpty();
    }
};

class TBankDepositFollowUps : public IDepositFollowUps {
public:
    // With several open deposits the first one of the list is reported; with none the result is a
    // default TOpenDepositFollowUp.
    TOpenDepositFollowUp OpenDeposit(TDbState* AState, int AReferenceNumber, int AGuestNumber) override
    {
        const std::vector<TGuestDeposit> open = Open(AState, AReferenceNumber, AGuestNumber);
        if (open.empty())
            return {};
        return {open.front().Number, open.front().Amount};
    }
    int Create(TDbState* AState, const TNewDepositFollowUp& AFollowUp) override
    {
        TAutoFollowUp row;
        row.Type = futDeposit;
        row.Shownname = 1;
        row.Note = AFollowUp.Note;
        row.DepositAmount = AFollowUp.Amount;
        // Rules are numbered from 1 to 10, so -1 ties this deposit to none of them.
        row.RuleNumber = -1;
        row.Date = QDateTime(AFollowUp.Date, QTime(0, 0));
        row.OverWritten = false;
        row.Priority = 17;
        row.State = fusNew;
        row.CreatedDate = AFollowUp.CreatedDate;
        row.CreatedBy = AFollowUp.CreatedBy;
        row.HotelNumber = AFollowUp.HotelNumber;
        // The row must be inserted first, because the links to the users and to the guest need its
        // number. An empty user list leaves the guest's link alone.
        const int number = TFollowUPFX::InsertAutomatic(AState, row);
        for (const int user : AFollowUp.UserIdNumbers)
            TFollowUPFX::LinkUser(AState, number, user);
        TFollowUPFX::LinkGuest(AState, number, AFollowUp.ReferenceNumber, AFollowUp.GuestNumber);
        return number;
    }
    void SetDone(TDbState* AState, int AFollowUpNumber) override
    {
        TFollowUpMX::UpdateFollowupState(AState, AFollowUpNumber, fusDone);
    }
    // Open returns a list of its own, so changing states inside the loop does not disturb the
    // walk. Without open deposits nothing is written.
    void SetAllDone(TDbState* AState, int AReferenceNumber, int AGuestNumber) override
    {
        for (const TGuestDeposit& deposit : Open(AState, AReferenceNumber, AGuestNumber))
            TFollowUpMX::UpdateFollowupState(AState, deposit.Number, fusDone);
    }

private:
    // What counts as open for this adapter: a wanted deposit whose state is none, new or changed.
    // A deposit set to done drops out of the next call, so OpenDeposit then reports the one after
    // it.
    static std::vector<TGuestDeposit> Open(TDbState* AState, int AReferenceNumber, int AGuestNumber)
    {
        return TFollowUPFX::DepositsOfGuest(AState, AReferenceNumber, AGuestNumber,
                                            TFollowUpStateSet{fusNone, fusNew, fusChanged},
                                            TFollowUpTypeSet{futDeposit}, true, false);
    }
};

} // namespace

// The adapters live in the unnamed namespace above, so other code reaches them solely through the
// interfaces installed here.
void RegisterFollowup()
{
    TReservationDeposits::Install(std::make_shared<TFollowUpDeposits>());
    TClientReservationFollowUps::Install(std::make_shared<TFolioFollowUps>());
    RegisterFollowUpProcedures();
    RegisterDepositProcedures();
    TReservationFollowUps::Install(std::make_shared<TFollowUpReservationLog>());
    TDepositFollowUps::Install(std::make_shared<TBankDepositFollowUps>());
}

} // namespace vendrix
