#pragma once
// An operation component wraps one front-desk command: it creates and owns the
// command, passes settings to it and answers the command's events that need no
// user (log lines, silent error reports, key cards, text messages, letters,
// allocation defaults). TBaseGUIComponent adds the user's dialogs.
//
//     auto checkOut = CreateOperationComponent<TCheckOutGUI>();
//     checkOut->CollectAnswers();          // before the unit: questions may be put
//     checkOut->SetConnection(work.State()); ...
//     if (checkOut->Execute()) { work.Commit(); checkOut->AfterCommit(); }

#include "data/framework/BaseNativeComponent.h"

#include "core/OrvantaException.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace vendrix {

// The text messages and the letter queue, which messaging fills; each is
// optional, and a missing one answers "not done".
struct TTextMessageServices {
    // Sends the text message of that template to the reservation's guest (never
    // inside a unit of work: the commands call it after their commit).
    std::function<bool(TSMSType ASMSTemplate, int AReferenceNumber, int AGuestNumber, bool aForceSend)>
        SendTextMessage{};
    // Marks the reservation's letter for sending on AState; true when marked.
    std::function<bool(TDbState* AState, int AReferenceNumber, int AGuestNumber, TTemplateMode ATemplateMode,
                       bool aForceSend)>
        SetDoSend{};
};
void SetTextMessageServices(TTextMessageServices AServices);
TTextMessageServices TextMessageServices();

// The services of other subsystems the components call; each is optional, and a
// missing one answers "not done".
struct TOperationServices {
    // A Boolean hotel setting of a hotel.
    std::function<bool(const QString& ASetting, int AHotelCustomerNumber)> HotelSettingBool{};
    // The silent error report: stores the fault without showing a dialog.
    std::function<void(const EOrvantaException& AException, const QString& AExtraText)> InvokeSilently{};
};
void SetOperationServices(TOperationServices AServices);
TOperationServices OperationServices();

class TBaseComponent {
public:
    virtual ~TBaseComponent();
    TBaseComponent(const TBaseComponent&) = delete;
    TBaseComponent& operator=(const TBaseComponent&) = delete;

    QString RootPath;
    QString MethodName;
    QString ModuleName;
    bool ErrorHandling() const { return FErrorHandling; }
    // False removes the command's error handler for good (True does not restore it).
    void SetErrorHandling(bool AValue);
    const QStringList& ErrorMessageList() const { return FErrorMessageList; }
    const QList<int>& HandledErrors() const { return FHandledErrors; }

    // Settings that live in the command.
    TDbState* Connection() const { return FNative->Connection; }
    void SetConnection(TDbState* AValue) { FNative->Connection = AValue; }
    bool IgnoreLock() const { return FNative->IgnoreLock; }
    void SetIgnoreLock(bool AValue) { FNative->IgnoreLock = AValue; }
    bool NightAuditRunning() const { return FNative->NightAuditRunning; }
    void SetNightAuditRunning(bool AValue) { FNative->NightAuditRunning = AValue; }
    QString ErrorMessage() const { return GetErrorMessage(); }
    TBaseNativeComponent* Native() const { return FNative.get(); }

    // Before the caller's unit of work begins: the command asks what its run will
    // need (its settings passed on first).
    virtual void CollectAnswers();
    virtual bool Execute();
    virtual bool AfterCommit();
    // Starts a new selection: the command forgets its answers, the error lists empty.
    virtual void Reset();
    bool GetAnswer(TNativeQuestion AQuestion) const { return FNative->GetAnswer(AQuestion); }

    // Handlers of the command's events.
    virtual bool RequestPincode(TBaseNativeComponent* ASender, TDbState* AState, TMakeTimeloxKeyParams& AParams);
    virtual bool SendToKeyPuncher(TBaseNativeComponent* ASender, TDbState* AState, TMakeTimeloxKeyParams& AParams);
    virtual bool SendSMS(TBaseNativeComponent* ASender, int AReferenceNumber, int AGuestNumber, TSMSType ASMSTemplate,
                         bool AForceSend);
    // Marks the letter for sending; without AState in a "DoSendMail" unit of work of
    // its own, committed only when the letter was marked.
    virtual bool DoSendMail(TBaseNativeComponent* ASender, TDbState* AState, int AReferenceNumber, int AGuestNumber,
                            TTemplateMode ATemplateMode, bool AForceSend);
    virtual void WriteLog(TBaseNativeComponent* ASender, TLogEntryType AEntryType, const QString& AMethodName,
                          const QString& ALogMessage);
    virtual bool GetAllocationOptions(TBaseNativeComponent* ASender, TAllocationOptionRecord& AAllocateOptions);
    void MakeKeyCard(TBaseNativeComponent* ASender, TInterfaceParams& AParams);
    void WriteToEventView(TBaseNativeComponent* ASender, const QString& AClassName, const QString& AProcName,
                          const QString& AMessage);

protected:
    TBaseComponent() = default;
    // Runs CreateNative, InitDefaults, BindNativeEvents and CreateErrorLists.
    void Initialize();

    virtual QString GetErrorMessage() const { return FNative->ErrorMessage(); }
    virtual void InitDefaults();
    virtual std::unique_ptr<TBaseNativeComponent> CreateNative() = 0;
    virtual void BindNativeEvents();
    virtual void CreateErrorLists();
    virtual void BeforeExecute() {}
    virtual void AssignToNative() {}

    std::unique_ptr<TBaseNativeComponent> FNative;
    QList<int> FHandledErrors;
    QStringList FErrorMessageList;

private:
    bool FErrorHandling = true;

    template <class T>
    friend std::unique_ptr<T> CreateOperationComponent();
};

// Creates and initializes an operation component.
template <class T>
std::unique_ptr<T> CreateOperationComponent()
{
    std::unique_ptr<T> component(new T());
    component->Initialize();
    return component;
}

} // namespace vendrix
