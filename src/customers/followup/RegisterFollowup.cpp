#include "customers/followup/RegisterFollowup.h"

#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpLinksFX.h"
#include "customers/followup/FollowUpMX.h"
#include "customers/followup/procedures/FollowUpProcedures.h"
#include "folio/client/CheckoutServices.h"
#include "receipts/output/ReservationDeposits.h"

#include <memory>

namespace vendrix {

namespace {

class TFollowUpDeposits : public IReservationDeposits {
public:
    void ReservationDepositGet(int AReferenceNumber, int AGuestNumber, TRowSet& ADeposits) override
    {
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
        params.ALoginHotelNumber = -1;
        return TFollowUpMX::CreateReservationFollowUp(params);
    }
};

} // namespace

void RegisterFollowup()
{
    TReservationDeposits::Install(std::make_shared<TFollowUpDeposits>());
    TClientReservationFollowUps::Install(std::make_shared<TFolioFollowUps>());
    RegisterFollowUpProcedures();
}

} // namespace vendrix
