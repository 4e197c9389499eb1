/*
 * The test and the fake share one state object: the test sets its fields, and the fake reads them
 * afresh at each call, so an answer can change between two calls. Approve decides the outcome of
 * the charges, check-outs and most other operations. Charges and check-outs write to the logs in
 * the state before they look at Approve, so a declined one is recorded too.
 * InstallFakeCardTerminal joins the parts and hands the test its end of the state.
 */
#pragma once
// A card terminal library whose answers a test sets: present or not, terminal
// based or not, active, approving or declining, the amount it gives back (a tip),
// the fee it reports, the error of a failed check-out, and the card record it
// fills. It keeps the calls it got.

#include "cashbox/cards/CardTerminal.h"

#include <QStringList>
#include <memory>

namespace vendrix {

// The defaults describe a loaded, active, terminal based system that approves, so a test sets only
// what differs in its case.
struct TFakeCardTerminalState {
    bool Exists = true;
    bool TerminalBased = true;
    bool Connected = true;
    bool Active = true;
    bool Loaded = true;
    bool Approve = true;
    // Zero is the mark for "as charged", so the fake cannot answer an amount of zero. With 110
    // here, a charge of 100 comes back as 110, which is a tip of 10.
    TCurrency ReturnedAmount; // terminal based: the amount answered (0: as charged)
    TCurrency Fee;            // terminal based: the fee reported
    QString OpenTransaction = QStringLiteral("OTN-1");
    // Used only while Approve is false; an approved check-out reports cceNone whatever stands
    // here.
    CC_Types::TCreditCardError CheckOutError = CC_Types::cceUnspecified;
    TBillCardInfo Card;            // what a charge fills in
    // What follows the name depends on the call: ChargeCreditCardTId writes amount and AGTN,
    // CheckoutId writes AGTN and tips, CheckOut writes the open transaction number.
    QStringList Calls;             // "<call> <amount> <tips>" per call
    // CheckOut alone fills this; the tips of CheckoutId are found in its Calls text.
    QList<TCurrency> CheckOutTips; // the tips of each CheckOut
    // Both kinds of charge add one entry, declined ones included, so the entries keep the order of
    // the charges.
    QList<bool> ChargeCredits;     // the refund flag of each charge
};

class TFakeCardTerminal : public ICardTerminal {
public:
    explicit TFakeCardTerminal(std::shared_ptr<TFakeCardTerminalState> AState) : FState(std::move(AState)) {}

    bool SystemExists(int) override { return FState->Exists; }
    bool TerminalBased() override { return FState->TerminalBased; }
    bool Connected() override { return FState->Connected; }
    void Reset() override {}
    // A system that does not exist is never active, even while the Active field keeps its default
    // of true.
    bool Active(int) override { return FState->Exists && FState->Active; }
    bool Loaded() override { return FState->Loaded; }

    bool ChargeCreditCardTId(int, int, int, TCurrency& AAmount, int AGTN, TCurrency& AFeeAmount,
                             TBillCardInfo& ABillCardInfo, bool ACredit, int, int) override
    {
        // Logged before AAmount may be overwritten below, so the entry shows the amount the caller
        // asked for.
        FState->Calls << QStringLiteral("ChargeCreditCardTId %1 %2").arg(AAmount.ToDouble()).arg(AGTN);
        FState->ChargeCredits << ACredit;
        // A decline leaves the amount, the fee and the card record as the caller passed them in.
        if (!FState->Approve)
            return false;
        if (FState->ReturnedAmount != TCurrency())
            AAmount = FState->ReturnedAmount;
        AFeeAmount = FState->Fee;
        ABillCardInfo = FState->Card;
        return true;
    }
    // The amount is const here, so ReturnedAmount and Fee play no part; the caller gets an open
    // transaction number instead.
    bool ChargeCreditCard(int, int, int, const TCurrency& AAmount, QString& AOpenTransactionNumber,
                          TBillCardInfo& ABillCardInfo, bool ACredit, int, int) override
    {
        FState->Calls << QStringLiteral("ChargeCreditCard %1").arg(AAmount.ToDouble());
        FState->ChargeCredits << ACredit;
        if (!FState->Approve)
            return false;
        AOpenTransactionNumber = FState->OpenTransaction;
        ABillCardInfo = FState->Card;
        return true;
    }
    bool CheckoutId(CC_Types::TCreditCardError& AErrorType, int, int, int, const TCurrency& ATipsAmount,
                    TCurrency& AFeeAmount, int AGTN, TBillCardInfo&, int, int) override
    {
        FState->Calls << QStringLiteral("CheckoutId %1 %2").arg(AGTN).arg(ATipsAmount.ToDouble());
        AErrorType = FState->Approve ? CC_Types::cceNone : FState->CheckOutError;
        // Unlike in a charge, the fee is set on a declined check-out as well.
        AFeeAmount = FState->Fee;
        return FState->Approve;
    }
    bool CheckOut(CC_Types::TCreditCardError& AErrorType, int, int, int, const TCurrency& ATipsAmount, const TCurrency&,
                  const QString& AOpenTransactionNumber, int, int) override
    {
        FState->Calls << QStringLiteral("CheckOut %1").arg(AOpenTransactionNumber);
        FState->CheckOutTips << ATipsAmount;
        AErrorType = FState->Approve ? CC_Types::cceNone : FState->CheckOutError;
        return FState->Approve;
    }
    bool CancelCreditCard(CC_Types::TCreditCardError& AErrorType, int, int, int, int, int, int) override
    {
        AErrorType = CC_Types::cceNone;
        return FState->Approve;
    }
    bool CancelUnusedCreditCards(int, int, int, int) override { return FState->Approve; }
    int ChargedOnlyTransactionCount(int, int) override { return 0; }
    bool FlushAllTerminals(int, int) override { return FState->Approve; }
    bool CloseHeap(quintptr, int AHotelCustomerNumber, int AUserIdNumber) override
    {
        FState->Calls << QStringLiteral("CloseHeap %1 %2").arg(AHotelCustomerNumber).arg(AUserIdNumber);
        return FState->Approve;
    }
    bool SelectWifiTerm(int AHotelCustomerNumber, int AUserIdNumber) override
    {
        FState->Calls << QStringLiteral("SelectWifiTerm %1 %2").arg(AHotelCustomerNumber).arg(AUserIdNumber);
        return FState->Approve;
    }
    bool PrintPDFOnWiFiTerm(const QString& AFileName, int AHotelCustomerNumber) override
    {
        FState->Calls << QStringLiteral("PrintPDFOnWiFiTerm %1 %2").arg(AFileName).arg(AHotelCustomerNumber);
        return FState->Approve;
    }
    CC_Types::TAddCardError AddCardToReservation(quintptr, int, int, const QString&, const QDate&, int, int) override
    {
        return FState->Approve ? CC_Types::aceNone : CC_Types::aceUnknown;
    }
    bool CheckInCreditCard(int, int, int, const TCurrency&, quintptr, quintptr, int, int) override
    {
        return FState->Approve;
    }
    bool VerifyCreditCard(int, int, int, quintptr, quintptr, int, int) override { return FState->Approve; }

private:
    // Shared ownership lets the test read the logs even after the terminal itself is gone.
    std::shared_ptr<TFakeCardTerminalState> FState;
};

// Installs a fake terminal as the process-wide one.
inline std::shared_ptr<TFakeCardTerminalState> InstallFakeCardTerminal()
{
    // Each call starts from a new state, so no setting or log entry of an earlier fake carries
    // over.
    auto state = std::make_shared<TFakeCardTerminalState>();
    TCreditCardDLL::Install(std::make_shared<TFakeCardTerminal>(state));
    return state;
}

} // namespace vendrix
