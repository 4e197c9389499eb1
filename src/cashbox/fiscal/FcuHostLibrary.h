#pragma once
// The unit maker's library run in vendrix-fcu-host, a helper process of the
// till's own (the frames are in FcuHostProtocol.h): a library that crashes, hangs
// or answers what cannot be read ends only the helper, and the call is a refusal
// with a message in the user's language (CallSupport). Such a receipt send counts
// as unanswered, since the unit may have registered it before the library failed.
// The next call starts a new helper and loads the library again.
//
// The library is checked as TFcuSharedLibrary checks it (TrustedFile) before the
// helper is started; the helper checks it again. A call is given up, and the
// helper ended, after TimeOut() milliseconds.

#include "cashbox/fiscal/FiscalControlUnit.h"

#include <QString>
#include <atomic>
#include <sys/types.h>

namespace vendrix {

class TFcuHostLibrary : public IFcuLibrary {
public:
    // AProgram: the helper's file; empty for Program().
    explicit TFcuHostLibrary(const QString& AFileName, const QString& AProgram = {});
    ~TFcuHostLibrary() override;
    TFcuHostLibrary(const TFcuHostLibrary&) = delete;
    TFcuHostLibrary& operator=(const TFcuHostLibrary&) = delete;

    bool Load(QString& AError) override;
    bool IsFiscalControlUnitReady(TFCUResponse& AResponse, const QString& ACS, const QString& AOrgNo,
                                  const QString& ACashRegisterMarking) override;
    bool RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override;
    TReceiptHeld FindBillInFCU(TFCUResponse& AResponse, const QString& ACS, const QString& ATillId,
                               const QString& ABillNo) override;
    void SetTimeOut(int AMilliseconds) override;
    bool LastCallUnanswered() const override { return FUnanswered; }

    int TimeOut() const { return FTimeOut; }
    // The helper process now running; 0 when none runs.
    pid_t HostProcess() const { return FPid > 0 ? FPid : 0; }

    // The helper installed beside the program (vendrix-fcu-host in its folder),
    // unless SetProgram named another (the tests' build tree).
    static QString Program();
    static void SetProgram(const QString& AProgram);

private:
    // A running helper with the library loaded; False with the reason in AError.
    bool Start(QString& AError);
    void Stop();
    // One request and its answer frame; False with the refusal in AResponse.
    bool Ask(char AKind, const QByteArray& APayload, TFCUResponse& AResponse, int& AResult);
    // The helper's end after a failed exchange, for the message and the log.
    QString Ended();

    QString FFileName;
    QString FProgram;
    pid_t FPid = -1;
    int FChannel = -1;
    std::atomic<int> FTimeOut{20000};
    bool FUnanswered = false;
};

} // namespace vendrix
