#include "data/framework/BaseNativeComponent.h"

#include "core/FileCL.h"
#include "core/ServicePoint.h"

namespace vendrix {

TBaseNativeComponent::~TBaseNativeComponent() = default;
IKeyCardRoutines::~IKeyCardRoutines() = default;
IRogerKeyBatchForm::~IRogerKeyBatchForm() = default;

void TBaseNativeComponent::Reset()
{
    FAnswers.clear();
    FAnsweredToAll.clear();
    FErrorMessage.clear();
}

int TBaseNativeComponent::Ask(TNativeQuestion AQuestion, int AType, const QString& AMsg)
{
    if (FAnsweredToAll.contains(AQuestion))
        return FAnswers.value(AQuestion) ? mrYes : mrNo;
    if (!OnQuestion)
        return mrNone;
    const int answer = OnQuestion(this, AType, AMsg, Buttons);
    switch (answer) {
    case mrYesToAll:
        FAnsweredToAll.insert(AQuestion);
        FAnswers.insert(AQuestion, true);
        return mrYes;
    case mrNoToAll:
        FAnsweredToAll.insert(AQuestion);
        FAnswers.insert(AQuestion, false);
        return mrNo;
    default:
        FAnswers.insert(AQuestion, answer == mrYes || answer == mrOk);
        return answer;
    }
}

void TBaseNativeComponent::Error(int AErrorCode, const QString& AErrorMessage)
{
    FErrorMessage = AErrorMessage;
    if (OnError)
        OnError(this, AErrorCode, AErrorMessage);
}

void TBaseNativeComponent::WriteLog(TLogEntryType AEntryType, const QString& AMethodName, const QString& ALogMessage)
{
    if (OnWriteLog)
        OnWriteLog(this, AEntryType, AMethodName, ALogMessage);
}

namespace {

QString LibraryFolder(const QString& AUserIdPath)
{
    QString folder = AUserIdPath.isEmpty() ? TFileCL::AppPath() : AUserIdPath;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// No key-card library on this system.
class TMissingKeyCardLibrary final : public IKeyCardRoutines {
public:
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
    installedRoutines.Install(ARoutines);
}

IKeyCardRoutines& KeyCardRoutines()
{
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
    return factory ? factory() : nullptr;
}

} // namespace vendrix
