/*
 * Holds what the commands share during a run: remembered answers, optional handlers and the rule
 * for who ends the transaction. BeginExecute clears the last run, InitConnection notes in
 * FDoCommit and FKeepConnection what the command opened itself, and EndWork ends just that.
 * Questions, errors and log lines pass quietly over a handler that is not set. The lower part
 * holds the install points for the key-card routines and the batch form, with a fallback that
 * reports the library as missing.
 */
#include "data/framework/BaseNativeComponent.h"

#include "core/FileCL.h"
#include "core/ServicePoint.h"
#include "data/DbState.h"
#include "data/XState.h"

#include <algorithm>

namespace vendrix {

TBaseNativeComponent::~TBaseNativeComponent() = default;
IKeyCardRoutines::~IKeyCardRoutines() = default;
IRogerKeyBatchForm::~IRogerKeyBatchForm() = default;

void TNativeAnswerList::Add(TNativeQuestion AQuestion, bool AAnswer)
{
    FItems.push_back({AQuestion, AAnswer});
    // Find searches by halves and needs this order: adding 6 to 2 and 9 gives 2, 6, 9. Equal
    // questions keep their order of adding, so the oldest answer is found.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TNativeAnswer& a, const TNativeAnswer& b) { return a.Question < b.Question; });
}

const TNativeAnswer* TNativeAnswerList::Find(TNativeQuestion AQuestion) const
{
    const auto it = std::lower_bound(FItems.begin(), FItems.end(), AQuestion,
                                     [](const TNativeAnswer& a, TNativeQuestion q) { return a.Question < q; });
    // The search stops at the first question not below the one asked: looking for 6 among 2 and 9
    // lands on 9, hence the second test. The pointer holds until the list next changes.
    return it != FItems.end() && it->Question == AQuestion ? &*it : nullptr;
}

bool TNativeAnswerList::Exists(TNativeQuestion AQuestion) const
{
    return Find(AQuestion) != nullptr;
}

bool TNativeAnswerList::Answer(TNativeQuestion AQuestion) const
{
    const TNativeAnswer* answer = Find(AQuestion);
    return answer && answer->Answer;
}

// Create calls this on the finished object, so an override in a command's class is reached.
// Handlers must be set after Create, or they would be lost here.
void TBaseNativeComponent::InitFields()
{
    Connection = nullptr;
    Confirm = false;
    IgnoreLock = false;
    NightAuditRunning = false;
    Buttons = TMsgDlgButtons{mbYes, mbNo};
    OnError = nullptr;
    OnQuestion = nullptr;
    OnWriteLog = nullptr;
    OnWriteToEventView = nullptr;
    OnCallInterface = nullptr;
    OnMakeKeyCard = nullptr;
    OnMakeRogerKey = nullptr;
    OnMakeTesaKey = nullptr;
    OnMakeTimeLoxKey = nullptr;
    OnSendSMS = nullptr;
    OnSendMail = nullptr;
    OnAllocateOptions = nullptr;
    OnLockError = nullptr;
    OnCheckPassword = nullptr;
    OnProgressInit = nullptr;
    OnProgressCurrentItem = nullptr;
    OnProgressStepIt = nullptr;
    OnProgressClose = nullptr;
}

void TBaseNativeComponent::Clear()
{
    FDoCommit = false;
    FKeepConnection = false;
    FAborted = false;
    FErrorMessage.clear();
}

void TBaseNativeComponent::Reset()
{
    FAlreadyAsked.Clear();
    FErrorMessage.clear();
}

// Step goes first because the log line uses FMethodName. Clear comes after BeforeExecute, so an
// error text or commit flag set there does not last into the run.
bool TBaseNativeComponent::BeginExecute()
{
    Step(QStringLiteral("Execute"));
    WriteLog(letInfo, FMethodName, ClassName() + QStringLiteral(" starting"));
    BeforeExecute();
    Clear();
    return false;
}

void TBaseNativeComponent::InitConnection(const QString& AStateName)
{
    // Call this once in a run: a second call would find the command's own connection and take it
    // for the caller's.
    if (!Connection) {
        Connection = TXState::Get(AStateName, nullptr, true, false);
        FDoCommit = true;
        return;
    }
    // Marks the connection as the caller's. If it is already in a transaction, FDoCommit stays
    // false as Clear left it, and EndWork does nothing.
    FKeepConnection = true;
    if (!Connection->InTransaction()) {
        Connection->StartTransaction(AStateName);
        FDoCommit = true;
    }
}

bool TBaseNativeComponent::EndWork(bool ASucceeded)
{
    // FDoCommit is cleared below, so a second call in the same run ends here.
    if (!FDoCommit || NightAuditRunning || !Connection)
        return false;
    // Kept locally, because the members are reset before Drop; if Drop throws, the command no
    // longer points to a connection it has given up.
    TDbState* state = Connection;
    const bool commit = ASucceeded && state->InTransaction();
    if (!FKeepConnection)
        Connection = nullptr;
    FDoCommit = false;
    TXState::Drop(state, commit, FKeepConnection);
    return commit;
}

bool TBaseNativeComponent::InUnitOfWork() const
{
    return Connection && Connection->InTransaction();
}

int TBaseNativeComponent::Ask(TNativeQuestion AQuestion, int AType, const QString& AMsg)
{
    // Looked up before the handler and the transaction are tested, so an answer "to all" given in
    // CollectAnswers also serves inside the unit of work.
    if (FAlreadyAsked.Exists(AQuestion))
        return FAlreadyAsked.Answer(AQuestion) ? mrYes : mrNo;
    if (!OnQuestion)
        return mrNone;
    if (InUnitOfWork()) {
        // Nobody is kept waiting while the unit holds its rows: the default holds.
        WriteLog(letWarning, FMethodName,
                 QStringLiteral("Question %1 not asked inside a unit of work: %2").arg(AQuestion).arg(AMsg));
        return mrNone;
    }
    const int answer = OnQuestion(this, AType, AMsg, Buttons);
    // A plain yes or no is not remembered and the question comes again; "yes to all" is stored as
    // true and returned as mrYes, so callers need not know the "to all" values.
    if (answer == mrYesToAll || answer == mrNoToAll) {
        FAlreadyAsked.Add(AQuestion, answer == mrYesToAll);
        return answer == mrYesToAll ? mrYes : mrNo;
    }
    return answer;
}

void TBaseNativeComponent::Error(int AErrorCode, const QString& AErrorMessage)
{
    // Stored even without a handler or after an abort, so ErrorMessage still tells the reason.
    FErrorMessage = AErrorMessage;
    if (OnError && !FAborted)
        OnError(this, AErrorCode, AErrorMessage);
}

void TBaseNativeComponent::WriteLog(TLogEntryType AEntryType, const QString& AMethodName, const QString& ALogMessage)
{
    if (OnWriteLog)
        OnWriteLog(this, AEntryType, AMethodName, ALogMessage);
}

void TBaseNativeComponent::DoLockError(int ALockStatus, int ALockedByFunction, int ALockedUserIDNumber,
                                       bool& ACallNative)
{
    ACallNative = true;
    if (OnLockError)
        OnLockError(ALockStatus, ALockedByFunction, ALockedUserIDNumber, ACallNative);
}

namespace {

QString LibraryFolder(const QString& AUserIdPath)
{
    // An empty path means the program's folder; a path such as "keys" becomes "keys/", so that the
    // file name can follow directly.
    QString folder = AUserIdPath.isEmpty() ? TFileCL::AppPath() : AUserIdPath;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// No key-card library on this system.
class TMissingKeyCardLibrary final : public IKeyCardRoutines {
public:
    // Tells of the failure by the flag alone, while the two requests below also give a text.
    void MakeKeyCardForParams(TInterfaceParams& AParams) override { AParams.KeyCreated = false; }
    bool KeyCardRequestPincode(TMakeTimeloxKeyParams& AParams) override { return Missing(AParams); }
    bool KeyCardSendToKeyPuncher(TMakeTimeloxKeyParams& AParams) override { return Missing(AParams); }

private:
    static bool Missing(TMakeTimeloxKeyParams& AParams)
    {
        AParams.KeyGenerated = false;
        AParams.ErrorMessage = QStringLiteral("Could not load %1DLLKeyCard.dll").arg(LibraryFolder(AParams.UserIDPath));
        return false;
    }
};

TServicePoint<IKeyCardRoutines*> installedRoutines("data: key-card routines", "devices");
TServicePoint<std::function<std::unique_ptr<IRogerKeyBatchForm>()>> formFactory("data: key batch form", "devices");

} // namespace

void SetKeyCardRoutines(IKeyCardRoutines* ARoutines)
{
    // The pointer is kept as it is, so the routines must live until others are installed.
    installedRoutines.Install(ARoutines);
}

bool KeyCardLibraryInstalled()
{
    const IKeyCardRoutines* routines = installedRoutines.Get();
    // Routines may be installed and still answer no, when their library is not on this
    // workstation.
    return routines && routines->LibraryInstalled();
}

IKeyCardRoutines& KeyCardRoutines()
{
    // Lives until the program ends, so the reference returned stays good; callers need no null
    // test.
    static TMissingKeyCardLibrary missing;
    IKeyCardRoutines* routines = installedRoutines.Get();
    return routines ? *routines : missing;
}

void SetRogerKeyBatchFormFactory(std::function<std::unique_ptr<IRogerKeyBatchForm>()> AFactory)
{
    formFactory.Install(std::move(AFactory));
}

std::unique_ptr<IRogerKeyBatchForm> CreateRogerKeyBatchForm()
{
    const auto factory = formFactory.Get();
    // Without a factory the result is null, which the caller must test before showing the form.
    return factory ? factory() : nullptr;
}

} // namespace vendrix
