/*
 * Connects a command with the services around it: the component creates the command, binds
 * handlers to its events and answers them through the key-card routines, the log and two
 * installable sets of functions. Those sets are global to the program, and a handler fetches the
 * current one when it is called. Initialize has to come first, because methods such as Execute and
 * Reset use the command it creates. CollectAnswers and Execute both pass through BeforeExecute and
 * AssignToNative, so settings changed on the component reach the command.
 */
#include "data/framework/BaseComponent.h"

#include "core/ServicePoint.h"
#include "data/XState.h"

namespace vendrix {

namespace {
TServicePoint<std::shared_ptr<const TOperationServices>>
    services("data: operation services", TServicePoints::kStandInAnswers, std::make_shared<const TOperationServices>());
TServicePoint<std::shared_ptr<const TTextMessageServices>>
    textMessages("data/framework: text messages and letter queue", "messaging",
                 std::make_shared<const TTextMessageServices>());
} // namespace

void SetOperationServices(TOperationServices AServices)
{
    // One function is enough to install the set: with only InvokeSilently given, HotelSettingBool
    // stays empty, so callers test a function before using it. The check stands before std::move,
    // which may empty AServices.
    const bool any = AServices.HotelSettingBool || AServices.InvokeSilently;
    services.Install(any ? std::make_shared<const TOperationServices>(std::move(AServices)) : nullptr);
}

void SetTextMessageServices(TTextMessageServices AServices)
{
    const bool any = AServices.SendTextMessage || AServices.SetDoSend;
    textMessages.Install(any ? std::make_shared<const TTextMessageServices>(std::move(AServices)) : nullptr);
}

TTextMessageServices TextMessageServices()
{
    // Hands out a copy, so a function taken from it stays callable when another set is installed
    // later.
    return *textMessages.Get();
}

TOperationServices OperationServices()
{
    return *services.Get();
}

TBaseComponent::~TBaseComponent() = default;

// Cannot be part of the constructor: virtual calls there would not reach the derived class, and
// CreateNative has no body here. CreateNative goes first, since BindNativeEvents writes to
// FNative.
void TBaseComponent::Initialize()
{
    FNative = CreateNative();
    InitDefaults();
    BindNativeEvents();
    CreateErrorLists();
}

void TBaseComponent::InitDefaults()
{
    RootPath.clear();
    ModuleName = QStringLiteral("<Unknown>");
    FErrorHandling = true;
}

void TBaseComponent::BindNativeEvents()
{
    // The handlers hold a bare this, which fits a component that owns its command and cannot be
    // copied. WriteLog is virtual, so an override receives the command's lines too.
    FNative->OnWriteLog = [this](TBaseNativeComponent* sender, TLogEntryType type, const QString& method,
                                 const QString& text) { WriteLog(sender, type, method, text); };
    FNative->OnWriteToEventView = [this](TBaseNativeComponent* sender, const QString& className,
                                         const QString& procName, const QString& message) {
        WriteToEventView(sender, className, procName, message);
    };
}

void TBaseComponent::CreateErrorLists()
{
    FHandledErrors.clear();
    FErrorMessageList.clear();
}

void TBaseComponent::SetErrorHandling(bool AValue)
{
    FErrorHandling = AValue;
    if (!AValue)
        FNative->OnError = nullptr;
}

void TBaseComponent::CollectAnswers()
{
    BeforeExecute();
    AssignToNative();
    FNative->CollectAnswers();
}

// Starts nothing on the command itself: true only says that the settings were passed on. An
// override that adds the command's work can call this first.
bool TBaseComponent::Execute()
{
    BeforeExecute();
    AssignToNative();
    return true;
}

bool TBaseComponent::AfterCommit()
{
    return FNative->AfterCommit();
}

void TBaseComponent::Reset()
{
    FNative->Reset();
    FHandledErrors.clear();
    FErrorMessageList.clear();
}

bool TBaseComponent::RequestPincode(TBaseNativeComponent*, TDbState*, TMakeTimeloxKeyParams& AParams)
{
    AParams.UserIDPath = RootPath;
    AParams.Success = KeyCardRoutines().KeyCardRequestPincode(AParams);
    return AParams.Success;
}

bool TBaseComponent::SendToKeyPuncher(TBaseNativeComponent*, TDbState*, TMakeTimeloxKeyParams& AParams)
{
    AParams.UserIDPath = RootPath;
    return KeyCardRoutines().KeyCardSendToKeyPuncher(AParams);
}

bool TBaseComponent::SendSMS(TBaseNativeComponent*, int AReferenceNumber, int AGuestNumber, TSMSType ASMSTemplate,
                             bool AForceSend)
{
    const auto send = TextMessageServices().SendTextMessage;
    // The service takes the template first, unlike the event. The compiler would not notice the
    // reference and guest numbers exchanged, both being int.
    return send && send(ASMSTemplate, AReferenceNumber, AGuestNumber, AForceSend);
}

bool TBaseComponent::DoSendMail(TBaseNativeComponent*, TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                TTemplateMode ATemplateMode, bool AForceSend)
{
    const auto setDoSend = TextMessageServices().SetDoSend;
    if (!AState) {
        // When nothing was marked or the service raises, the guard rolls back on leaving this
        // block. With a state passed in, neither commit nor roll-back happens here: the mark
        // stands or falls with the caller's unit.
        TXStateGuard work(QStringLiteral("DoSendMail"));
        const bool marked = setDoSend
                            && setDoSend(work.State(), AReferenceNumber, AGuestNumber, ATemplateMode, AForceSend);
        if (marked)
            work.Commit();
        return marked;
    }
    return setDoSend && setDoSend(AState, AReferenceNumber, AGuestNumber, ATemplateMode, AForceSend);
}

void TBaseComponent::WriteLog(TBaseNativeComponent*, TLogEntryType AEntryType, const QString& AMethodName,
                              const QString& ALogMessage)
{
    // A line written before the program's log exists is dropped.
    if (TAbstractLogBase* log = GetGlobalLog())
        log->Add(AEntryType, AMethodName, ALogMessage);
}

bool TBaseComponent::GetAllocationOptions(TBaseNativeComponent*, TAllocationOptionRecord&)
{
    // The options stay as the command set them; the reservation wrappers start
    // them from their defaults.
    return true;
}

void TBaseComponent::MakeKeyCard(TBaseNativeComponent*, TInterfaceParams& AParams)
{
    KeyCardRoutines().MakeKeyCardForParams(AParams);
}

void TBaseComponent::WriteToEventView(TBaseNativeComponent*, const QString& AClassName, const QString& AProcName,
                                      const QString& AMessage)
{
    const EOrvantaException fault(AClassName, AProcName, AMessage);
    try {
        // Without the service the message goes to the log under the joined name, such as
        // "TFolioMX.Post" for class TFolioMX and procedure Post.
        if (const auto report = OperationServices().InvokeSilently)
            report(fault, QString());
        else
            Log().Add(letError, AClassName + u'.' + AProcName, AMessage);
    } catch (...) {
        // A silent report never reaches the command.
    }
}

} // namespace vendrix
