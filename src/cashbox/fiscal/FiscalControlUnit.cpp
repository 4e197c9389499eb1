/*
 * Puts a wrapper around the unit's library so that a slow or silent unit cannot hold the till
 * longer than a set time. Library makes and loads the library on first need, and Call runs one
 * entry on a detached thread and waits for it. IsReady, SendReceipt and HoldsReceipt go through
 * Call, and SendReceipt does so only after a successful IsReady or an Activate. FLock guards the
 * loaded state, time-out, hotel, activity and last error; a separate busy flag admits one library
 * call at a time. In the Norwegian mode these three answer without a library.
 */
#include "cashbox/fiscal/FiscalControlUnit.h"

#include "core/LibraryCall.h"

#include "cashbox/fiscal/FcuHostLibrary.h"
#include "cashbox/fiscal/FcuSimulator.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "data/DbUser.h"
#include "data/UserIdFile.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace vendrix {

namespace {

// Holds the one unit the process uses; Install fills it and GetFCU reads it.
TServicePoint<std::shared_ptr<IFiscalControlUnit>> fiscalUnit("cashbox: fiscal control unit", "cashbox");

void LogAnswer(const QString& AMethod, const TFCUResponse& AResponse, const QString& AMarking, const QString& AOrgNo)
{
    Log().Add(letInfo, AMethod, QStringLiteral("after"),
              QStringLiteral("Result;RecoverOption;CashRM;Org;DMI;ControlCode;ErrorText"),
              TConstArray{AResponse.Success, RetryOptionName(AResponse.RetryOption), AMarking, AOrgNo,
                          AResponse.DeviceManuFactureID.Text(), AResponse.ControlCode.Text(),
                          AResponse.ErrorText.Text()},
              ppsBasic);
}

// The time-out a library that gives up by itself is given: a little shorter than
// the wrapper's, so that its own refusal, not the wrapper's, is the answer.
int LibraryTimeOut(int AMilliseconds)
{
    // A tenth shorter, but by at most 250 ms: 20000 gives 19750, 1000 gives 900. The outer max
    // keeps the result at 1 or more.
    return std::max(1, AMilliseconds - std::min(250, AMilliseconds / 10));
}

} // namespace

// The maker is only stored here; it runs at the first call that needs the library.
TFcuDLL::TFcuDLL(TLibraryMaker AMaker) : FMaker(std::move(AMaker)) {}

TFcuDLL::~TFcuDLL() = default;

bool TFcuDLL::NorwegianMode()
{
    return THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0);
}

// Returns the loaded library, or null with the reason in FLastError. A failed load is not
// remembered as final: the next call tries Load again on the same object, and a maker that gave
// null is asked again. FLock is held throughout, so two callers cannot load at once.
std::shared_ptr<IFcuLibrary> TFcuDLL::Library()
{
    std::lock_guard lock(FLock);
    if (FLoaded)
        return FLibrary;
    if (!FLibrary && FMaker) {
        FLibrary = FMaker();
        // A time-out given through SetTimeOut earlier wins over the configured one.
        if (!FTimeOutSet)
            FTimeOut = TFiscalDLL::ConfiguredTimeOut();
        FTimeOutSet = true;
    }
    if (!FLibrary) {
        FLastError = QStringLiteral("no fiscal control unit library is configured");
        return nullptr;
    }
    // Told before it loads: loading runs the library too.
    FLibrary->SetTimeOut(LibraryTimeOut(FTimeOut));
    QString error;
    FLoaded = FLibrary->Load(error);
    if (!FLoaded)
        FLastError = error;
    return FLoaded ? FLibrary : nullptr;
}

int TFcuDLL::TimeOut() const
{
    std::lock_guard lock(FLock);
    return FTimeOut;
}

// Raises zero and negative values to 1 and marks the time-out as set, so that Library does not
// replace it with the configured one. A library already made is told at once.
void TFcuDLL::SetTimeOut(int AMilliseconds)
{
    std::lock_guard lock(FLock);
    FTimeOut = std::max(1, AMilliseconds);
    FTimeOutSet = true;
    if (FLibrary)
        FLibrary->SetTimeOut(LibraryTimeOut(FTimeOut));
}

// Runs ACall on a thread of its own and returns whether the answer says Success. ATimedOut becomes
// true when the wait runs out or when the library itself reports its call unanswered; it stays
// false when the call was refused before it started.
bool TFcuDLL::Call(const QString& AMethod, TFCUResponse& AResponse, TLibraryCall ACall, bool* ATimedOut)
{
    if (ATimedOut)
        *ATimedOut = false;
    AResponse = TFCUResponse();
    // Stands for the refusals made here; an answer from the library replaces the whole record,
    // this option included.
    AResponse.RetryOption = CallSupport;
    const std::shared_ptr<IFcuLibrary> library = Library();
    if (!library) {
        AResponse.ErrorText.Assign(LastError());
        return false;
    }
    // exchange sets the flag and tells whether it was set before, in one step. Only the thread
    // clears it, so after a time-out further calls are refused until the library returns. A
    // refused call must leave the flag alone: it belongs to the earlier one.
    if (FBusy->exchange(true)) {
        AResponse.ErrorText.Assign(QCoreApplication::translate(
            "TFcuDLL", "The fiscal control unit has not yet answered an earlier call. Contact support."));
        return false;
    }
    // What the waiter and the thread share, guarded by Lock. Done and Abandoned are set under it,
    // so either the waiter sees the answer or the thread sees that nobody waits any more.
    struct TWait {
        std::mutex Lock;
        std::condition_variable Answered;
        bool Done = false;
        bool Abandoned = false;
        bool Unanswered = false;
        TFCUResponse Answer;
    };
    // The call shows in the main window, which keeps input away until it returns.
    const QString entry = AMethod == QLatin1String("TFcuDLL.IsReady")       ? QStringLiteral("IsFiscalControlUnitReady")
                          : AMethod == QLatin1String("TFcuDLL.SendReceipt") ? QStringLiteral("RegisterBillWithFCU")
                                                                            : QStringLiteral("FindBillInFCU");
    const vendrix::TLibraryCall announced(QStringLiteral("Skatteverket.dll.") + entry);
    const auto wait = std::make_shared<TWait>();
    // Read once, so the wait and the message below name the same time even if SetTimeOut is called
    // meanwhile.
    const int timeOut = TimeOut();
    // The thread owns the library, its call and the answer: a call that outlives
    // the wait finds all of them still there.
    std::thread([library, wait, busy = FBusy, call = std::move(ACall), AMethod] {
        TFCUResponse answer;
        call(*library, answer);
        // Read before the busy flag is cleared, since the next call could change what the library
        // reports.
        const bool unanswered = library->LastCallUnanswered();
        // Free before the waiter hears of it, so that its next call finds the unit free.
        busy->store(false);
        bool late = false;
        {
            std::lock_guard lock(wait->Lock);
            wait->Answer = answer;
            wait->Unanswered = unanswered;
            wait->Done = true;
            late = wait->Abandoned;
        }
        wait->Answered.notify_all();
        // Logged after the lock is released; the caller has already been told that the call
        // failed.
        if (late)
            Log().Add(letError, AMethod, QStringLiteral("late answer, counted as a refusal"),
                      QStringLiteral("Result;ControlCode;ErrorText"),
                      TConstArray{answer.Success, answer.ControlCode.Text(), answer.ErrorText.Text()}, ppsBasic);
    }).detach();
    std::unique_lock lock(wait->Lock);
    // The condition is tested before waiting and after each wake-up, so an answer that came before
    // the wait began is not missed and a spurious wake-up does not end it.
    if (!wait->Answered.wait_for(lock, std::chrono::milliseconds(timeOut), [&] { return wait->Done; })) {
        wait->Abandoned = true;
        if (ATimedOut)
            *ATimedOut = true;
        // Shown in seconds with at most three significant digits: 20000 ms reads 20, and 1500 ms
        // reads 1.5 in a locale with a decimal point.
        AResponse.ErrorText.Assign(
            QCoreApplication::translate("TFcuDLL", "The fiscal control unit did not answer within %1 seconds.")
                .arg(QLocale().toString(timeOut / 1000.0, 'g', 3)));
        Log().Add(letError, AMethod, QStringLiteral("no answer within %1 ms").arg(timeOut));
        return false;
    }
    AResponse = wait->Answer;
    if (ATimedOut)
        *ATimedOut = wait->Unanswered;
    return AResponse.Success;
}

// Asks the unit whether it is ready and activates the wrapper when it is. A failure does not
// deactivate it; that takes a call to Deactivate.
bool TFcuDLL::IsReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                      const QString& ACashRegisterMarking)
{
    if (NorwegianMode()) {
        AResponse = TFCUResponse();
        AResponse.Success = true;
        Activate();
        return true;
    }
    const QString orgNo = AOrgNo.left(10);
    const QString marking = ACashRegisterMarking.left(16);
    Log().Add(letInfo, QStringLiteral("TFcuDLL.IsReady"), QStringLiteral("before"), QStringLiteral("Org;CashRM"),
              TConstArray{orgNo, marking}, ppsBasic);
    // Loading is tried here first, so that a library that cannot be loaded gets this message with
    // the loader's reason in brackets.
    if (!Library()) {
        AResponse = TFCUResponse();
        AResponse.RetryOption = CallSupport;
        AResponse.ErrorText.Assign(
            QCoreApplication::translate("TFcuDLL",
                                        "The fiscal control unit cannot be used. Check that its library is available "
                                        "and that the unit is available on the network.")
            + QStringLiteral(" (") + LastError() + QLatin1Char(')'));
    } else {
        // The lambda captures copies, because the thread may still use them after this method has
        // returned on a time-out.
        Call(QStringLiteral("TFcuDLL.IsReady"), AResponse,
             [cs = ACS, orgNo, marking](IFcuLibrary& ALibrary, TFCUResponse& AAnswer) {
                 ALibrary.IsFiscalControlUnitReady(AAnswer, cs, orgNo, marking);
             });
        if (!AResponse.Success) {
            std::lock_guard lock(FLock);
            FLastError = AResponse.ErrorText.Text();
        }
    }
    LogAnswer(QStringLiteral("TFcuDLL.IsReady"), AResponse, marking, orgNo);
    if (AResponse.Success)
        Activate();
    return AResponse.Success;
}

bool TFcuDLL::SendReceipt(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData)
{
    // Cleared before any early return, so it speaks of this send alone. True afterwards means the
    // request went out without a known answer, and the unit may or may not have registered the
    // receipt.
    FSendUnanswered = false;
    if (NorwegianMode()) {
        AResponse = TFCUResponse();
        AResponse.Success = true;
        return true;
    }
    // A unit that is not active (deactivated after it was not ready) registers
    // nothing, and the receipt is not registered.
    bool active = false;
    {
        // The lock covers just this read: Call takes FLock itself through Library and TimeOut.
        std::lock_guard lock(FLock);
        active = FActive;
    }
    if (!active) {
        AResponse = TFCUResponse();
        AResponse.RetryOption = FixAndRetry;
        AResponse.ErrorText.Assign(QCoreApplication::translate(
            "TFcuDLL", "The receipt is not registered: the fiscal control unit is not active."));
        Log().Add(letWarning, QStringLiteral("TFcuDLL.SendReceipt"), AResponse.ErrorText.Text());
        return false;
    }
    Call(
        QStringLiteral("TFcuDLL.SendReceipt"), AResponse,
        [cs = ACS, data = AData](IFcuLibrary& ALibrary, TFCUResponse& AAnswer) {
            ALibrary.RegisterBillWithFCU(AAnswer, cs, data);
        },
        &FSendUnanswered);
    {
        if (!AResponse.Success) {
            std::lock_guard lock(FLock);
            FLastError = AResponse.ErrorText.Text();
        }
    }
    Log().Add(letInfo, QStringLiteral("TFcuDLL.SendReceipt"), QStringLiteral("after"),
              QStringLiteral("Result;RecoverOption;Cashbox;Bill;Type;DMI;ControlCode;ErrorText"),
              TConstArray{AResponse.Success, RetryOptionName(AResponse.RetryOption), AData.Till_ID.Text(),
                          AData.BillNo.Text(), static_cast<int>(AData.BillType), AResponse.DeviceManuFactureID.Text(),
                          AResponse.ControlCode.Text(), AResponse.ErrorText.Text()},
              ppsBasic);
    return AResponse.Success;
}

// Asks the unit's journal about the receipt, by till and receipt number. Every way of not getting
// an answer (no library, busy, timed out) ends as Failed, which is distinct from NotHeld.
TReceiptHeld TFcuDLL::HoldsReceipt(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData)
{
    AResponse = TFCUResponse();
    // The Norwegian mode has no unit to ask, and sends nothing either.
    if (NorwegianMode())
        return TReceiptHeld::NotHeld;
    // Shared and atomic because a late thread may still store into it after this method has
    // returned.
    auto held = std::make_shared<std::atomic<TReceiptHeld>>(TReceiptHeld::Failed);
    const QString till = AData.Till_ID.Text();
    const QString bill = AData.BillNo.Text();
    const bool answered = Call(QStringLiteral("TFcuDLL.HoldsReceipt"), AResponse,
                               [cs = ACS, till, bill, held](IFcuLibrary& ALibrary, TFCUResponse& AAnswer) {
                                   held->store(ALibrary.FindBillInFCU(AAnswer, cs, till, bill));
                                   // The wrapper's call reads Success as "answered".
                                   AAnswer.Success = true;
                               });
    // A journal answer of NotHeld arrives with answered true and is kept; after a time-out
    // answered is false and the result is Failed, whatever the thread stores later.
    TReceiptHeld result = answered ? held->load() : TReceiptHeld::Failed;
    if (result != TReceiptHeld::Held) {
        // Takes back the Success forced above, so that the caller sees it only for a held receipt.
        // The control code is also cleared where the unit holds none or has no such question.
        AResponse.Success = false;
        if (result == TReceiptHeld::NotHeld || result == TReceiptHeld::NoQuestion)
            AResponse.ControlCode.Assign(QString());
    }
    Log().Add(
        result == TReceiptHeld::Failed ? letError : letInfo, QStringLiteral("TFcuDLL.HoldsReceipt"),
        QStringLiteral("after"), QStringLiteral("Till;Bill;Held;ControlCode;ErrorText"),
        TConstArray{till, bill, static_cast<int>(result), AResponse.ControlCode.Text(), AResponse.ErrorText.Text()},
        ppsBasic);
    return result;
}

bool TFcuDLL::SystemExists()
{
    return NorwegianMode() || THotelSetupTX::SettingBool(hsFiscalPrinterSweden, Hotel());
}

bool TFcuDLL::Active()
{
    // The setting is read before the lock is taken. In this mode no library is ever loaded by
    // IsReady, so being active is enough; otherwise it must be loaded too.
    const bool norwegian = NorwegianMode();
    std::lock_guard lock(FLock);
    return FActive && (norwegian || FLoaded);
}

void TFcuDLL::Activate()
{
    std::lock_guard lock(FLock);
    FActive = true;
}

void TFcuDLL::Deactivate()
{
    std::lock_guard lock(FLock);
    FActive = false;
}

QString TFcuDLL::LastError() const
{
    std::lock_guard lock(FLock);
    return FLastError;
}

void TFcuDLL::SetHotel(int AHotelCustomerNumber)
{
    std::lock_guard lock(FLock);
    // Zero or a negative number keeps the hotel set before.
    if (AHotelCustomerNumber > 0)
        FHotel = AHotelCustomerNumber;
}

int TFcuDLL::Hotel() const
{
    std::lock_guard lock(FLock);
    return FHotel;
}

namespace TFiscalDLL {

// Returns null when nothing is installed. The caller does not own the pointer, and the hotel it
// passes is kept in the shared unit, so it applies to later callers until another is set.
IFiscalControlUnit* GetFCU(int AHotelCustomerNumber)
{
    const std::shared_ptr<IFiscalControlUnit> unit = fiscalUnit.Get();
    if (unit)
        unit->SetHotel(AHotelCustomerNumber);
    // The point keeps the wrapper for the life of the process (or the test).
    return unit.get();
}

void Install(std::shared_ptr<IFiscalControlUnit> AUnit)
{
    fiscalUnit.Install(std::move(AUnit));
}

// The time-out in milliseconds from the user file's setting in seconds. 30 gives 30000; a missing,
// non-numeric, zero, negative or over-600 value gives 20000, as does a file that cannot be read.
int ConfiguredTimeOut()
{
    constexpr int kDefault = 20000;
    try {
        const QString file = FindDbUserFile();
        bool valid = false;
        const int seconds =
            file.isEmpty() ? 0
                           : TUserIdFile::Read(file).Value(QStringLiteral("Fiscal/TimeOut")).trimmed().toInt(&valid);
        return valid && seconds > 0 && seconds <= 600 ? seconds * 1000 : kDefault;
    } catch (const std::exception& e) {
        // The library itself is not loaded from such a file: the start reports it.
        Log().Add(letWarning, QStringLiteral("TFiscalDLL.ConfiguredTimeOut"), QString::fromUtf8(e.what()));
        return kDefault;
    }
}

// Chooses the library by the user file: the simulator setting is looked at first and wins even
// when a library is named. Null means none is configured, which Library reports as an error.
// Exceptions from reading the file pass to the caller.
std::unique_ptr<IFcuLibrary> ConfiguredLibrary()
{
    const QString file = FindDbUserFile();
    if (file.isEmpty())
        return nullptr;
    const TUserIdFile settings = TUserIdFile::Read(file);
    if (settings.Value(QStringLiteral("Fiscal/Simulator")).trimmed() == QLatin1String("1"))
        return std::make_unique<TFcuSimulator>();
    const QString library = settings.Value(QStringLiteral("Fiscal/Library")).trimmed();
    if (library.isEmpty())
        return nullptr;
    return std::make_unique<TFcuHostLibrary>(library);
}

} // namespace TFiscalDLL

} // namespace vendrix
