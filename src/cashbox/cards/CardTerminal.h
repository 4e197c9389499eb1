#pragma once
// The card terminal library as the till calls it. The library of a card system
// (terminal based: each payment charged on a terminal at once and closed; or not:
// cards authorised against a reservation or folio and checked out later) sits
// behind ICardTerminal; TCreditCardDLL holds the one wrapper of the process. The
// devices area installs the wrapper of the library the hotel's setting
// hsCreditCardInterFace names; with none installed the till has no card system
// and card payments are posted as plain card payments.
//
// ref/guest of the calls: the reservation and guest, or, without a reservation,
// the folio and -1.

#include "core/Currency.h"
#include "types/CreditCardVO.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vendrix {

class ICardTerminal {
public:
    virtual ~ICardTerminal() = default;

    // Whether a card system is present for the hotel (learns whether it is
    // terminal based and attached; kept until Reset).
    virtual bool SystemExists(int AHotelCustomerNumber) = 0;
    virtual bool TerminalBased() = 0;
    virtual bool Connected() = 0;
    virtual void Reset() = 0;
    // The system exists and, when terminal based, a terminal is attached.
    virtual bool Active(int AHotelCustomerNumber) = 0;
    // Whether the library could be loaded.
    virtual bool Loaded() = 0;

    // Terminal based: charges (or refunds, ACredit) the amount; the terminal may
    // raise it by a tip and report a fee.
    virtual bool ChargeCreditCardTId(int AReferenceNumber, int AGuestNumber, int AGuestCustomerNumber,
                                     TCurrency& AAmount, int AGTN, TCurrency& AFeeAmount, TBillCardInfo& ABillCardInfo,
                                     bool ACredit, int AHotelCustomerNumber, int AUserIdNumber) = 0;
    // Not terminal based: authorises the amount and answers an open transaction number.
    virtual bool ChargeCreditCard(int AReferenceNumber, int AGuestNumber, int AGuestCustomerNumber,
                                  const TCurrency& AAmount, QString& AOpenTransactionNumber,
                                  TBillCardInfo& ABillCardInfo, bool ACredit, int AHotelCustomerNumber,
                                  int AUserIdNumber) = 0;
    // Terminal based: closes the transaction of the global transaction number.
    virtual bool CheckoutId(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber, int AGuestNumber,
                            int AGuestCustomerNumber, const TCurrency& ATipsAmount, TCurrency& AFeeAmount, int AGTN,
                            TBillCardInfo& ABillCardInfo, int AHotelCustomerNumber, int AUserIdNumber) = 0;
    // Not terminal based: closes (checks out) an open transaction with its tips and fee.
    virtual bool CheckOut(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber, int AGuestNumber,
                          int AGuestCustomerNumber, const TCurrency& ATipsAmount, const TCurrency& AExtraAmount,
                          const QString& AOpenTransactionNumber, int AHotelCustomerNumber, int AUserIdNumber) = 0;
    virtual bool CancelCreditCard(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber, int AGuestNumber,
                                  int AGuestCustomerNumber, int AGTN, int AHotelCustomerNumber, int AUserIdNumber) = 0;
    virtual bool CancelUnusedCreditCards(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                         int AUserIdNumber) = 0;
    virtual int ChargedOnlyTransactionCount(int AReference, int AGuest) = 0;
    // Whether the last charge, refund, check-out or cancel that answered False
    // ended without the terminal's answer and without learning what it did: the
    // card may have been charged.
    virtual bool LastOutcomeUnknown() { return false; }
    virtual bool FlushAllTerminals(int AHotelCustomerNumber, int AUserIdNumber) = 0;
    // Closes the current heap of this till's terminal (AHandle: the window the
    // library reports to).
    virtual bool CloseHeap(quintptr AHandle, int AHotelCustomerNumber, int AUserIdNumber) = 0;
    // Lets the user choose the wireless terminal this till uses.
    virtual bool SelectWifiTerm(int AHotelCustomerNumber, int AUserIdNumber) = 0;
    virtual bool PrintPDFOnWiFiTerm(const QString& AFileName, int AHotelCustomerNumber) = 0;
};

namespace TCreditCardDLL {

// The process-wide wrapper; nil when none is installed (no card system).
ICardTerminal* Get();
// Installs the wrapper (the devices area the hotel's, tests their own); an empty
// pointer leaves none.
void Install(std::shared_ptr<ICardTerminal> ATerminal);

} // namespace TCreditCardDLL

} // namespace vendrix
