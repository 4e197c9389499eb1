#pragma once
// A fiscal control unit library whose answers a test sets: it accepts, refuses
// with a retry option, or cannot be loaded at all. It keeps every record it was
// handed, and the calls, in a state the test holds after the wrapper took the library.

#include "cashbox/fiscal/FiscalControlUnit.h"

#include <QFile>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <memory>
#include <vector>

namespace vendrix {

struct TFakeFiscalUnitState {
    bool Missing = false;               // the library cannot be loaded
    bool Ready = true;                  // the answer to the readiness check
    std::deque<TRetryOptions> Refusals; // the next sends are refused with these options
    int Loads = 0;
    int ReadyCalls = 0;
    std::vector<TFCUBillData> Bills; // every record handed to a send
    QString LastConnection;
    int HangMs = 0;               // a send answers only after this long
    std::atomic<int> Answered{0}; // sends that have answered
    // When set, the unit's journal of registered receipts, a file that outlives
    // the process ("<till> <bill> <control code>" a line). Every send is a
    // registration, a receipt sent again too; the journal answers whether it
    // holds a receipt by till and receipt number (FindBillInFCU).
    QString JournalFile;
    std::atomic<int> Finds{0}; // questions to the journal
};

// The registrations a unit's journal file holds, in order.
inline QStringList FakeUnitJournal(const QString& AFile)
{
    QFile file(AFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class TFakeFiscalUnit : public IFcuLibrary {
public:
    explicit TFakeFiscalUnit(std::shared_ptr<TFakeFiscalUnitState> AState) : FState(std::move(AState)) {}

    bool Load(QString& AError) override
    {
        ++FState->Loads;
        if (FState->Missing)
            AError = QStringLiteral("libfcu.so: cannot open shared object file");
        return !FState->Missing;
    }
    bool IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString&, const QString&) override
    {
        ++FState->ReadyCalls;
        FState->LastConnection = ACS;
        AResponse = TFCUResponse();
        AResponse.Success = FState->Ready;
        if (!FState->Ready) {
            AResponse.RetryOption = FixAndRetry;
            AResponse.ErrorText.Assign(QStringLiteral("unit offline"));
        }
        return AResponse.Success;
    }
    bool RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override
    {
        FState->Bills.push_back(AData);
        FState->LastConnection = ACS;
        AResponse = TFCUResponse();
        if (FState->HangMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(FState->HangMs));
        struct TAnswered {
            std::atomic<int>& Count;
            ~TAnswered() { ++Count; }
        } answered{FState->Answered};
        if (!FState->Refusals.empty()) {
            AResponse.RetryOption = FState->Refusals.front();
            FState->Refusals.pop_front();
            AResponse.ErrorText.Assign(QStringLiteral("refused: %1").arg(RetryOptionName(AResponse.RetryOption)));
            return false;
        }
        AResponse.Success = true;
        AResponse.DeviceManuFactureID.Assign(QStringLiteral("DMI-42"));
        if (!FState->JournalFile.isEmpty()) {
            const QString receipt = AData.Till_ID.Text() + QLatin1Char(' ') + AData.BillNo.Text() + QLatin1Char(' ');
            const QStringList journal = FakeUnitJournal(FState->JournalFile);
            const QString code = QStringLiteral("CC%1").arg(journal.size() + 1);
            QFile file(FState->JournalFile);
            if (!file.open(QIODevice::Append) || file.write((receipt + code + QLatin1Char('\n')).toUtf8()) < 0
                || !file.flush()) {
                AResponse.Success = false;
                AResponse.RetryOption = CallSupport;
                return false;
            }
            AResponse.ControlCode.Assign(code);
            return true;
        }
        AResponse.ControlCode.Assign(QStringLiteral("CC%1").arg(FState->Bills.size()));
        return true;
    }
    TReceiptHeld FindBillInFCU(TFCUResponse& AResponse, const QString& ACS, const QString& ATillId,
                               const QString& ABillNo) override
    {
        ++FState->Finds;
        FState->LastConnection = ACS;
        AResponse = TFCUResponse();
        if (FState->JournalFile.isEmpty())
            return TReceiptHeld::NoQuestion;
        const QString receipt = ATillId + QLatin1Char(' ') + ABillNo + QLatin1Char(' ');
        for (const QString& line : FakeUnitJournal(FState->JournalFile))
            if (line.startsWith(receipt)) {
                AResponse.Success = true;
                AResponse.ControlCode.Assign(line.mid(receipt.size()));
                AResponse.DeviceManuFactureID.Assign(QStringLiteral("DMI-42"));
                return TReceiptHeld::Held;
            }
        return TReceiptHeld::NotHeld;
    }

private:
    std::shared_ptr<TFakeFiscalUnitState> FState;
};

// Installs a wrapper over a fake library as the process-wide unit; the test's
// service points put the workstation's back afterwards.
inline std::shared_ptr<TFakeFiscalUnitState> InstallFakeFiscalUnit()
{
    auto state = std::make_shared<TFakeFiscalUnitState>();
    TFiscalDLL::Install(std::make_shared<TFcuDLL>([state] { return std::make_unique<TFakeFiscalUnit>(state); }));
    return state;
}

} // namespace vendrix
