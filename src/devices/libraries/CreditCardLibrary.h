#pragma once
// The card terminal library (CardTerminal.h's ICardTerminal) over the workstation's
// card terminal driver (Devices/CardTerminal): the simulator's line protocol or a
// shared library with the terminal library's entries (CreditCardEntries.h).
//
// The wrapper learns once whether a card system is present, whether it works
// through attached terminals and whether one is attached, and keeps that until
// Reset. Every call is announced ("CC_Genidata.dll.<entry>") with the keyboard
// card reader switched off meanwhile. A charge, cancel or check-out that the
// library refuses or that finds no card system is a failure.
//
// A charge, refund or check-out whose answer did not come after the request went
// out (no answer in the call time-out, a lost line, a garbled answer; a library
// call that raised) may have been done on the terminal. Before anything else the
// wrapper asks the terminal what became of it (TransactionStatus by its global
// transaction or open transaction number; where the driver offers no question, a
// terminal transaction is cancelled by CancelCardTID): one the terminal holds is
// answered as if its answer had come, one it cancelled or never made is a
// failure, and one it cannot learn about is a failure with LastOutcomeUnknown,
// logged with the card number masked. A cancel whose answer did not come is a
// failure with LastOutcomeUnknown too.

#include "cashbox/cards/CardTerminal.h"
#include "devices/libraries/DeviceDll.h"

#include <QJsonObject>
#include <optional>

namespace vendrix {

class TCreditCardLibrary : public ICardTerminal, public TDeviceDll {
public:
    explicit TCreditCardLibrary(const TDeviceSetting& ASetting);

    static constexpr const char* kLibraryName = "CC_Genidata.dll";
    QString ClassName() const override { return QStringLiteral("TCreditCardDLL"); }
    // The hotel's setting hsCreditCardInterFace names a system and the driver is there.
    bool IsEnabledFor(int AHotelCustomerNumber) const;

    bool SystemExists(int AHotelCustomerNumber) override;
    bool TerminalBased() override { return FTerminalBased.value_or(false); }
    bool Connected() override { return FConnected; }
    void Reset() override;
    bool Active(int AHotelCustomerNumber) override;
    bool Loaded() override;

    bool ChargeCreditCardTId(int AReferenceNumber, int AGuestNumber, int AGuestCustomerNumber, TCurrency& AAmount,
                             int AGTN, TCurrency& AFeeAmount, TBillCardInfo& ABillCardInfo, bool ACredit,
                             int AHotelCustomerNumber, int AUserIdNumber) override;
    bool ChargeCreditCard(int AReferenceNumber, int AGuestNumber, int AGuestCustomerNumber, const TCurrency& AAmount,
                          QString& AOpenTransactionNumber, TBillCardInfo& ABillCardInfo, bool ACredit,
                          int AHotelCustomerNumber, int AUserIdNumber) override;
    bool CheckoutId(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber, int AGuestNumber,
                    int AGuestCustomerNumber, const TCurrency& ATipsAmount, TCurrency& AFeeAmount, int AGTN,
                    TBillCardInfo& ABillCardInfo, int AHotelCustomerNumber, int AUserIdNumber) override;
    bool CheckOut(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber, int AGuestNumber,
                  int AGuestCustomerNumber, const TCurrency& ATipsAmount, const TCurrency& AExtraAmount,
                  const QString& AOpenTransactionNumber, int AHotelCustomerNumber, int AUserIdNumber) override;
    bool CancelCreditCard(CC_Types::TCreditCardError& AErrorType, int AReferenceNumber, int AGuestNumber,
                          int AGuestCustomerNumber, int AGTN, int AHotelCustomerNumber, int AUserIdNumber) override;
    bool CancelUnusedCreditCards(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber,
                                 int AUserIdNumber) override;
    int ChargedOnlyTransactionCount(int AReference, int AGuest) override;
    bool LastOutcomeUnknown() override { return FOutcomeUnknown; }
    bool OpenHeap(TWindowToken AHandle, int AHotelCustomerNumber, int AUserIdNumber);
    bool FlushAllTerminals(int AHotelCustomerNumber, int AUserIdNumber) override;
    bool CloseHeap(quintptr AHandle, int AHotelCustomerNumber, int AUserIdNumber) override;
    bool SelectWifiTerm(int AHotelCustomerNumber, int AUserIdNumber) override;
    bool PrintPDFOnWiFiTerm(const QString& AFileName, int AHotelCustomerNumber) override;

    // The reservation identifier of the calls: "F<folio>" for a guest below 0,
    // else "<reference>/<guest>".
    static QString HotRefId(int AReferenceNumber, int AGuestNumber);

    void BeforeCall(const QString& AMethodName) override;
    void AfterCall() override;

private:
    // What the terminal holds of a transaction after a call whose answer did not come.
    enum class THeld { Charged, Authorised, CheckedOut, Absent, Unknown };
    // Runs ACall announced as AEntry; a library exception is logged under
    // AErrorSource and yields std::nullopt. ASent, when given, tells whether the
    // exception came after the request reached the terminal.
    template <typename TCall>
    auto Guarded(const QString& AEntry, const QString& AErrorSource, TCall ACall, bool* ASent = nullptr)
        -> std::optional<decltype(ACall())>;
    QJsonObject Device(const QString& AEntry, const QJsonObject& AArguments);
    // Asks the terminal for the transaction of AKey ("gtn" or "openTransaction")
    // after AOp went unanswered; AAnswer gets the question's answer. Where the
    // question is not offered, a terminal transaction (AGTN above 0) is cancelled:
    // cancelled or not found is Absent (ANotFoundAbsent: a transaction not found
    // was never made), anything else Unknown.
    THeld Learn(const QString& AOp, int AReferenceNumber, int AGuestNumber, int AGuestCustomerNumber,
                const QString& AKey, const QJsonValue& AValue, int AGTN, bool ANotFoundAbsent, int AHotel, int AUser,
                QJsonObject& AAnswer);
    // The log line of a call whose outcome could not be learned.
    void LogUnknown(const QString& AOp, const QString& ARef, const QString& ATransaction, const TCurrency& AAmount,
                    const TBillCardInfo& ACard);

    std::optional<bool> FTerminalBased;
    bool FConnected = false;
    bool FSystemActive = true;
    int FHotel = 0;
    bool FReaderWasEnabled = false;
    bool FOutcomeUnknown = false;
};

// The workstation's card terminal, or nil when it names none.
std::shared_ptr<TCreditCardLibrary> ConfiguredCardTerminal();

// The card fields of the device protocol, both ways.
QJsonObject BillCardInfoToJson(const TBillCardInfo& AInfo);
void BillCardInfoFromJson(const QJsonObject& AObject, TBillCardInfo& AInfo);

} // namespace vendrix
