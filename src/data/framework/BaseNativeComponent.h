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
#include <vector>

namespace vendrix {

class TDbState;
class TBaseNativeComponent;
// The key-card request (types/KeyCards.h); commands pass it on unchanged.
struct TRogerKey;

// The questions a command can ask; the number is also the bit of a question set.
using TNativeQuestion = int;
enum TNativeQuestionValue : int {
    nqCleanStatus,
    nqUndo,
    nqMakeKeys,
    nqCloseWhenLocked,
    nqAuthorizeCreditCard,
    nqRemoveKeys,
    nqShowNote,
    nqCheckinNoKey,
    nqSendCapture,
    nqCheckinNoCapture,
    nqAllocationLocked,
    nqCreateNamelist,
    nqChangeRoomtype,
    nqChangePrice,
    nqChangeRoomOFS,
    nqRoomInhouse
};
constexpr int NativeQuestionCount = 16;

// A remembered answer ("yes to all", "no to all").
struct TNativeAnswer {
    TNativeQuestion Question = nqCleanStatus;
    bool Answer = false;
};

// The answers remembered over a selection, kept sorted by question.
class TNativeAnswerList {
public:
    // Adds the answer; callers add only after Exists said no.
    void Add(TNativeQuestion AQuestion, bool AAnswer);
    bool Exists(TNativeQuestion AQuestion) const;
    // The remembered answer; false when there is none.
    bool Answer(TNativeQuestion AQuestion) const;
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    const TNativeAnswer* Find(TNativeQuestion AQuestion) const;
    std::vector<TNativeAnswer> FItems;
};
// The kinds of text messages and letter templates (the messaging services').
using TSMSType = int;
// The text message with a guest's new pin code.
constexpr TSMSType stNewPinCode = 5;
using TTemplateMode = int;

// The room-allocation options of the reservation commands (the front desk's).
class TAllocationOptionRecord;

using TErrorEvent = std::function<void(TBaseNativeComponent* ASender, int AErrorCode, const QString& AErrorMessage)>;
using TQuestionEvent =
    std::function<int(TBaseNativeComponent* ASender, int AType, const QString& AMsg, TMsgDlgButtons AButtons)>;
using TLogEvent = std::function<void(TBaseNativeComponent* ASender, TLogEntryType AEntryType,
                                     const QString& AMethodName, const QString& ALogMessage)>;
using TWriteToEventViewEvent = std::function<void(TBaseNativeComponent* Sender, const QString& AClassName,
                                                  const QString& AProcName, const QString& AMessage)>;
using TCallInterfaceEvent = std::function<void(TBaseNativeComponent* ASender, TInterfaceParams& AParams)>;
using TRogerKeyEvent = std::function<void(TBaseNativeComponent* Sender, TDbState* AState, const TRogerKey& AParams)>;
using TKeyParamsEvent =
    std::function<void(TBaseNativeComponent* Sender, TDbState* AState, TMakeTimeloxKeyParams& AParams)>;
using TSendSMSEvent = std::function<bool(TBaseNativeComponent* Sender, int AReferenceNumber, int AGuestNumber,
                                         TSMSType ASMSTemplate, bool aForceSend)>;
using TSendMailEvent = std::function<bool(TBaseNativeComponent* ASender, TDbState* AState, int AReferenceNumber,
                                          int AGuestNumber, TTemplateMode ATemplateMode, bool aForceSend)>;
using TAllocateOptionsEvent = std::function<bool(TBaseNativeComponent* Sender, TAllocationOptionRecord& AOptions)>;
// A lock that could not be taken: its status, the holder's function and user (the
// reservation store's TLockStatus and TLockedByFunction); ACallNative false keeps
// the command from reporting it itself.
using TLockErrorEvent =
    std::function<void(int ALockStatus, int ALockedByFunction, int ALockedUserIDNumber, bool& ACallNative)>;
using TCheckPasswordEvent = std::function<bool(TBaseNativeComponent* ASender, const QString& APassword)>;
using TProgressInitEvent = std::function<void(TBaseNativeComponent* Sender, const QString& ACaption, int AMaxPosition)>;
using TProgressCurrentItemEvent = std::function<void(TBaseNativeComponent* Sender, const QString& ACurrentItem)>;
using TProgressStepItEvent = std::function<void(TBaseNativeComponent* Sender, int AStep)>;
using TProgressCloseEvent = std::function<void(TBaseNativeComponent* Sender)>;

// A command is made by Create<T>() (its fields set, then its objects made), given
// its connection, flags and handlers, and run by Execute as often as needed: each
// run starts with Clear, the remembered answers stay until Reset.
//
// Connection and commit: a command given no connection takes its own unit of work
// and ends it (commit on success, roll-back otherwise) before it calls AfterCommit
// itself; one given a connection outside a transaction begins one on it, ends it
// and leaves the connection open; one given a connection in a transaction, or
// with NightAuditRunning, never commits, rolls back or drops it: the caller does,
// and calls AfterCommit after its commit.
//
// No question is put to a user while the command's unit of work is open: Ask then
// takes the remembered answer or the default and logs a warning. What a command
// needs to know is asked in CollectAnswers, which the caller runs before the unit
// begins, and what comes next after the unit in AfterCommit.
class TBaseNativeComponent {
public:
    virtual ~TBaseNativeComponent();

    template <class T>
    static std::unique_ptr<T> Create()
    {
        std::unique_ptr<T> command(new T());
        TBaseNativeComponent* base = command.get();
        base->InitFields();
        base->CreateObjects();
        return command;
    }

    TDbState* Connection = nullptr;
    bool Confirm = false;
    bool IgnoreLock = false;
    bool NightAuditRunning = false;
    TMsgDlgButtons Buttons{mbYes, mbNo};
    QString ErrorMessage() const { return FErrorMessage; }

    TErrorEvent OnError;
    TQuestionEvent OnQuestion;
    TLogEvent OnWriteLog;
    TWriteToEventViewEvent OnWriteToEventView;
    TCallInterfaceEvent OnCallInterface;
    TCallInterfaceEvent OnMakeKeyCard;
    TRogerKeyEvent OnMakeRogerKey;
    TKeyParamsEvent OnMakeTesaKey;
    TKeyParamsEvent OnMakeTimeLoxKey;
    TSendSMSEvent OnSendSMS;
    TSendMailEvent OnSendMail;
    TAllocateOptionsEvent OnAllocateOptions;
    TLockErrorEvent OnLockError;
    TCheckPasswordEvent OnCheckPassword;
    TProgressInitEvent OnProgressInit;
    TProgressCurrentItemEvent OnProgressCurrentItem;
    TProgressStepItEvent OnProgressStepIt;
    TProgressCloseEvent OnProgressClose;

    // Runs the command; false when it did not succeed (ErrorMessage says why).
    virtual bool Execute() = 0;
    // Asks, before the command's unit of work begins, what the run will need; the
    // answers are remembered for it. Nothing to ask in the base.
    virtual void CollectAnswers() {}
    // The command's work after its changes were committed.
    virtual bool AfterCommit() { return true; }
    // Forgets the remembered answers and the last error.
    virtual void Reset();
    // The remembered answer to that question; true when there is none.
    bool GetAnswer(TNativeQuestion AQuestion) const
    {
        return FAlreadyAsked.Exists(AQuestion) ? FAlreadyAsked.Answer(AQuestion) : true;
    }
    QString MethodName() const { return FMethodName; }

protected:
    virtual QString ClassName() const { return QStringLiteral("TBaseNativeComponent"); }
    // The command's settings to their starting values.
    virtual void InitFields();
    // The objects the command owns.
    virtual void CreateObjects() {}
    // The results of the last run go: the commit flags and the error text.
    virtual void Clear();
    // Before a run's Clear (a command with sub-commands hands them its settings).
    virtual void BeforeExecute() {}
    // The base step of every run: the log line, BeforeExecute and Clear; false.
    bool BeginExecute();
    // The connection for the first database access under AStateName (see above).
    void InitConnection(const QString& AStateName);
    // Ends the command's own unit of work (see above); true when the command
    // committed its own work, so that its AfterCommit is due. A connection of the
    // command's own is forgotten; the caller's stays.
    bool EndWork(bool ASucceeded);
    // Asks the question through OnQuestion with the command's buttons, unless an
    // answer "to all" is remembered; mrYes or mrNo for those, else the handler's
    // result (mrNone without a handler, or while the unit of work is open).
    int Ask(TNativeQuestion AQuestion, int AType, const QString& AMsg);
    // Keeps the error's text and reports it through OnError (not after FAborted).
    void Error(int AErrorCode, const QString& AErrorMessage);
    void SetErrorMessage(const QString& AErrorMessage) { FErrorMessage = AErrorMessage; }
    void WriteLog(TLogEntryType AEntryType, const QString& AMethodName, const QString& ALogMessage);
    // Starts a step: FMethodName becomes "Class.AStep".
    void Step(const QString& AStep) { FMethodName = ClassName() + u'.' + AStep; }
    // ACallNative true, then OnLockError, which may turn it off.
    void DoLockError(int ALockStatus, int ALockedByFunction, int ALockedUserIDNumber, bool& ACallNative);
    // Whether the command's connection is in a transaction now.
    bool InUnitOfWork() const;

    bool FDoCommit = false;
    bool FKeepConnection = false;
    bool FAborted = false;
    QString FMethodName;

private:
    TNativeAnswerList FAlreadyAsked;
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
    // Whether the library behind the routines is there on this workstation.
    virtual bool LibraryInstalled() const { return true; }
};
// The routines stay the caller's; nullptr goes back to "library missing".
void SetKeyCardRoutines(IKeyCardRoutines* ARoutines);
IKeyCardRoutines& KeyCardRoutines();
// Whether a key-card library is installed (without one no key is made).
bool KeyCardLibraryInstalled();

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
