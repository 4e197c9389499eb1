#pragma once
// The fiscal control unit of a hotel as the till sees it. A Swedish till registers
// every receipt with a fiscal payment at a control unit before it is printed; the
// unit is reached through a library of its maker, whose two entries
// (IsFiscalControlUnitReady, RegisterBillWithFCU) sit behind IFcuLibrary: the
// shared library named by the workstation, run in a helper process of the till's
// own (TFcuHostLibrary) so that its crash or hang is a refusal and not the till's
// end; the simulator; or a test's fake.
//
// TFcuDLL is the one wrapper the cash box manager talks to (through
// IFiscalControlUnit). It knows the hotel it serves, whether a unit system exists
// for it (hsFiscalPrinterSweden, or the Norwegian mode), and whether it is active:
// a failed readiness check deactivates it until the next successful one. In the
// Norwegian mode (hsFiscalPrinterNorway) there is no unit: the checks and sends
// succeed without any library call, so receipts still get cash ids and markings.
//
// The maker's library is outside code: each call runs on a thread of its own and
// is waited for at most TimeOut(); a call that has not answered by then is a
// refusal (CallSupport), and its late answer, which counts for nothing, is logged.
// While such a call still runs no other call is made.

#include "cashbox/fiscal/FiscalRecords.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace vendrix {

// What a unit answers when asked whether it holds a receipt (its till and
// receipt number): it holds it (the answer carries the control code it gave it),
// it does not, it could not be asked (the answer says why), or its library has no
// such question.
enum class TReceiptHeld { Held, NotHeld, Failed, NoQuestion };

class IFiscalControlUnit {
public:
    virtual ~IFiscalControlUnit() = default;

    // Whether the unit can register receipts of the cash box (its connection string
    // ACS, its register marking) for the organisation number; the answer is in
    // AResponse, and a True answer makes the wrapper active.
    virtual bool IsReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                         const QString& ACashRegisterMarking) = 0;
    // Registers one receipt; the answer's Success, as AResponse holds it.
    virtual bool SendReceipt(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) = 0;
    // The last SendReceipt was given up without the unit's answer (its time-out):
    // the unit may still register that receipt.
    virtual bool LastSendUnanswered() const { return false; }
    // Whether the unit holds the receipt of AData (its Till_ID and BillNo) already,
    // as the unit's journal knows it; asked before a receipt whose send may have
    // reached the unit is sent again.
    virtual TReceiptHeld HoldsReceipt(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData)
    {
        Q_UNUSED(ACS)
        Q_UNUSED(AData)
        AResponse = TFCUResponse();
        return TReceiptHeld::NoQuestion;
    }
    // A unit system exists for the wrapper's hotel.
    virtual bool SystemExists() = 0;
    // Active and usable: the Norwegian mode, or the library loaded.
    virtual bool Active() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // The library's last error text.
    virtual QString LastError() const = 0;
    // The hotel (customer number) the wrapper serves; a number not above 0 keeps it.
    virtual void SetHotel(int AHotelCustomerNumber) = 0;
    virtual int Hotel() const = 0;
};

// The two entries of a unit maker's library.
class IFcuLibrary {
public:
    virtual ~IFcuLibrary() = default;
    // Makes the entries callable; False with the reason in AError when it cannot.
    virtual bool Load(QString& AError) = 0;
    virtual bool IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                          const QString& ACashRegisterMarking) = 0;
    virtual bool RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) = 0;
    // The unit's journal asked for the receipt ATillId, ABillNo (the entry
    // FindBillInFCU of a library that has it; NoQuestion for one that has not).
    virtual TReceiptHeld FindBillInFCU(TFCUResponse& AResponse, const QString& ACS, const QString& ATillId,
                                       const QString& ABillNo)
    {
        Q_UNUSED(ACS)
        Q_UNUSED(ATillId)
        Q_UNUSED(ABillNo)
        AResponse = TFCUResponse();
        return TReceiptHeld::NoQuestion;
    }
    // A library that gives up a call by itself (the helper process) is told the
    // wrapper's time-out; it gives up a little before the wrapper would.
    virtual void SetTimeOut(int AMilliseconds) { Q_UNUSED(AMilliseconds) }
    // The last call failed without the library's answer (it crashed or hung):
    // a receipt it was sending may still be registered by the unit.
    virtual bool LastCallUnanswered() const { return false; }
};

class TFcuDLL : public IFiscalControlUnit {
public:
    // The library is made when first needed, never in the Norwegian mode; a maker
    // that gives none leaves the unit unusable.
    using TLibraryMaker = std::function<std::unique_ptr<IFcuLibrary>()>;
    explicit TFcuDLL(TLibraryMaker AMaker);
    ~TFcuDLL() override;

    bool IsReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                 const QString& ACashRegisterMarking) override;
    bool SendReceipt(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override;
    bool LastSendUnanswered() const override { return FSendUnanswered; }
    TReceiptHeld HoldsReceipt(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override;
    bool SystemExists() override;
    bool Active() override;
    void Activate() override;
    void Deactivate() override;
    QString LastError() const override;
    void SetHotel(int AHotelCustomerNumber) override;
    int Hotel() const override;

    // The Norwegian fiscal mode: hsFiscalPrinterNorway of the chain.
    static bool NorwegianMode();

    // How long a call of the library is waited for, in milliseconds (unless set,
    // the workstation's [Fiscal] TimeOut in seconds, read with the library; 20 by
    // default).
    int TimeOut() const;
    void SetTimeOut(int AMilliseconds);

private:
    using TLibraryCall = std::function<void(IFcuLibrary& ALibrary, TFCUResponse& AResponse)>;
    // The loaded library; nil when it cannot be used (the reason in FLastError).
    std::shared_ptr<IFcuLibrary> Library();
    // ACall on a thread of its own, waited for at most TimeOut(); False with a
    // refusal in AResponse when it did not answer in time (ATimedOut set then) or
    // an earlier call still runs. ACall owns everything it reads.
    bool Call(const QString& AMethod, TFCUResponse& AResponse, TLibraryCall ACall, bool* ATimedOut = nullptr);

    mutable std::mutex FLock;
    TLibraryMaker FMaker;
    std::shared_ptr<IFcuLibrary> FLibrary;
    // Set while a call runs that has not answered in time.
    std::shared_ptr<std::atomic<bool>> FBusy = std::make_shared<std::atomic<bool>>(false);
    bool FSendUnanswered = false;
    int FTimeOut = 20000;
    bool FTimeOutSet = false;
    bool FLoaded = false;
    bool FActive = true;
    int FHotel = 0;
    QString FLastError;
};

namespace TFiscalDLL {

// The process-wide wrapper with its hotel set to AHotelCustomerNumber (a number
// not above 0 keeps the hotel it had); nil when none is installed.
IFiscalControlUnit* GetFCU(int AHotelCustomerNumber);
// Installs the process-wide wrapper (RegisterCashbox installs the workstation's,
// tests their own); an empty pointer leaves none.
void Install(std::shared_ptr<IFiscalControlUnit> AUnit);

// The library this workstation names in its settings file (UserID.sys):
//   [Fiscal]
//   Library=/opt/unit/libfcu.so   the maker's shared library
//   Simulator=1                   the simulator instead (tests, training)
//   TimeOut=20                    seconds a call of the library is waited for
// Nothing when neither is given. The library is loaded only when it and its
// folder belong to root or to this program's user and nobody else may change them,
// and only in the helper process vendrix-fcu-host beside the program.
std::unique_ptr<IFcuLibrary> ConfiguredLibrary();
// The time-out of the workstation's settings file, in milliseconds.
int ConfiguredTimeOut();

} // namespace TFiscalDLL

} // namespace vendrix
