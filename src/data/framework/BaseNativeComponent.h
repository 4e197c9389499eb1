#pragma once
// The base of the non-visual front-desk commands (check-in, check-out, status
// changes, keys, room allocation) and the key-card services they reach through
// their owner. A command knows the business rules; whatever it needs from outside
// (an answer, showing an error, a log line, a key card, a text message, a letter,
// allocation defaults) it asks for through its events, which an operation component
// answers.

#include "core/CodeTexts.h"
#include "core/Dialog.h"
#include "core/InterfaceParams.h"
#include "core/Log.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTime>
#include <functional>
#include <memory>

namespace vendrix {

class TDbState;
class TBaseNativeComponent;
// The key-card request (types/KeyCards.h); commands pass it on unchanged.
struct TRogerKey;

// The questions a command can ask; the commands number them.
using TNativeQuestion = int;
constexpr int NativeQuestionCount = 16;
// The kinds of text messages and letter templates (the messaging services').
using TSMSType = int;
using TTemplateMode = int;

// The room-allocation options of the reservation commands.
struct TAllocationOptionRecord {
    void Clear() {}
};

using TErrorEvent = std::function<void(TBaseNativeComponent* ASender, int AErrorCode, const QString& AErrorMessage)>;
using TQuestionEvent = std::function<int(TBaseNativeComponent* ASender, int AType, const QString& AMsg,
                                         TMsgDlgButtons AButtons)>;
using TLogEvent = std::function<void(TBaseNativeComponent* ASender, TLogEntryType AEntryType,
                                     const QString& AMethodName, const QString& ALogMessage)>;
using TWriteToEventViewEvent = std::function<void(TBaseNativeComponent* Sender, const QString& AClassName,
                                                  const QString& AProcName, const QString& AMessage)>;
using TCallInterfaceEvent = std::function<void(TBaseNativeComponent* ASender, TInterfaceParams& AParams)>;
using TRogerKeyEvent = std::function<void(TBaseNativeComponent* Sender, TDbState* AState, const TRogerKey& AParams)>;
using TKeyParamsEvent = std::function<void(TBaseNativeComponent* Sender, TDbState* AState,
                                           TMakeTimeloxKeyParams& AParams)>;
using TSendSMSEvent = std::function<bool(TBaseNativeComponent* Sender, int AReferenceNumber, int AGuestNumber,
                                         TSMSType ASMSTemplate, bool aForceSend)>;
using TSendMailEvent = std::function<bool(TBaseNativeComponent* ASender, TDbState* AState, int AReferenceNumber,
                                          int AGuestNumber, TTemplateMode ATemplateMode, bool aForceSend)>;
using TAllocateOptionsEvent = std::function<bool(TBaseNativeComponent* Sender, TAllocationOptionRecord& AOptions)>;

class TBaseNativeComponent {
public:
    virtual ~TBaseNativeComponent();

    TDbState* Connection = nullptr;
    bool IgnoreLock = false;
    bool NightAuditRunning = false;
    TMsgDlgButtons Buttons{mbYes, mbNo};
    QString ErrorMessage() const { return FErrorMessage; }

    TErrorEvent OnError;
    TQuestionEvent OnQuestion;
    TLogEvent OnWriteLog;
    TWriteToEventViewEvent OnWriteToEventView;
    TCallInterfaceEvent OnMakeKeyCard;
    TRogerKeyEvent OnMakeRogerKey;
    TKeyParamsEvent OnMakeTesaKey;
    TKeyParamsEvent OnMakeTimeLoxKey;
    TSendSMSEvent OnSendSMS;
    TSendMailEvent OnSendMail;
    TAllocateOptionsEvent OnAllocateOptions;

    // Runs the command; false when it did not succeed (ErrorMessage says why).
    virtual bool Execute() = 0;
    // The command's work after its caller committed.
    virtual bool AfterCommit() { return true; }
    // Forgets the answers of the current selection and the last error.
    virtual void Reset();
    // The answer given to that question in the current selection; true when not asked.
    bool GetAnswer(TNativeQuestion AQuestion) const { return FAnswers.value(AQuestion, true); }

protected:
    // Asks the question through OnQuestion with the command's buttons, unless it was
    // answered "to all" in this selection; mrYes or mrNo for those answers, else the
    // handler's result (mrNone without a handler).
    int Ask(TNativeQuestion AQuestion, int AType, const QString& AMsg);
    // Keeps the error's text and reports it through OnError.
    void Error(int AErrorCode, const QString& AErrorMessage);
    void WriteLog(TLogEntryType AEntryType, const QString& AMethodName, const QString& ALogMessage);

private:
    QHash<TNativeQuestion, bool> FAnswers;
    QSet<TNativeQuestion> FAnsweredToAll;
    QString FErrorMessage;
};

// The key-card library's routines. Without a key-card device installed the library
// counts as missing: no key is made and the requests report it.
class IKeyCardRoutines {
public:
    virtual ~IKeyCardRoutines();
    // Makes the room keys of the request; reports in KeyCreated and KeyNeeded.
    virtual void MakeKeyCardForParams(TInterfaceParams& AParams) = 0;
    // Asks the lock system for a pin code; true with PinCode and KeyGenerated set.
    virtual bool KeyCardRequestPincode(TMakeTimeloxKeyParams& AParams) = 0;
    // Sends the request to the terminal's key puncher; true when a key was made.
    virtual bool KeyCardSendToKeyPuncher(TMakeTimeloxKeyParams& AParams) = 0;
};
// The routines stay the caller's; nullptr goes back to "library missing".
void SetKeyCardRoutines(IKeyCardRoutines* ARoutines);
IKeyCardRoutines& KeyCardRoutines();

// The batch key-card form that collects Roger key requests.
class IRogerKeyBatchForm {
public:
    virtual ~IRogerKeyBatchForm();
    virtual void SetState(TDbState* AState) = 0;
    virtual void RogerKeyAdd(const TRogerKey& AParams) = 0;
    // True when a reservation of the list still lacks keys.
    virtual bool AnyToShow() const = 0;
    // Centred over the main window, modal.
    virtual void ShowModal() = 0;
};
// The forms install how the batch form is made; without one no form is shown.
void SetRogerKeyBatchFormFactory(std::function<std::unique_ptr<IRogerKeyBatchForm>()> AFactory);
std::unique_ptr<IRogerKeyBatchForm> CreateRogerKeyBatchForm();

} // namespace vendrix
