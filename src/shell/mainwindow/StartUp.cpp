#include "shell/mainwindow/StartUp.h"

#include "core/ApplicationEnd.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "core/TextCipher.h"
#include "data/XState.h"
#include "forms/CommonGUIModule.h"
#include "forms/DMStyleRepository.h"
#include "forms/ReceptionImages.h"
#include "login/ui/FormLogin.h"
#include "session/DmMaxInstance.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "session/StartedSenders.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"
#include "shell/mainwindow/MainForm.h"
#include "folio/screens/VendrixGuiModule.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

TServicePoint<std::function<int()>> loginDialog("shell: start-up login dialog", TServicePoints::kStandInAnswers);
TServicePoint<std::function<TMainForm*()>> mainFormFactory("shell: main window factory",
                                                           TServicePoints::kStandInAnswers);

void Say(const QString& AMessage)
{
    TDialog::MessageDLGCenter(nullptr, AMessage, mtInformation, TMsgDlgButtons{mbOK}, 0);
}

} // namespace

TStartUp::TStartUp(QObject* AOwner) : FOwner(AOwner) {}

TStartUp::~TStartUp()
{
    // The senders go (joined) before the connections close.
    if (FStopSenders)
        FStopSenders();
}

void TStartUp::SetLoginDialog(std::function<int()> ADialog)
{
    loginDialog.Install(std::move(ADialog));
}

void TStartUp::SetMainFormFactory(std::function<TMainForm*()> AFactory)
{
    mainFormFactory.Install(std::move(AFactory));
}

void TStartUp::ConfigureMasterLogin()
{
    try {
        TMasterLogin::ConfigureFromKeyFile(TCipherKeys::KeyFilePath());
    } catch (const std::exception& E) {
        TMasterLogin::Configure(QString(), QString());
        Log().Add(letWarning, QStringLiteral("TStartUp.ConfigureMasterLogin"),
                  QStringLiteral("No master login: %1").arg(QString::fromUtf8(E.what())));
    }
}

TMainForm* TStartUp::MainForm() const
{
    return FMainForm.data();
}

TDmMaxInstance* TStartUp::InstanceLimit() const
{
    return FInstanceLimit.data();
}

QList<QObject*> TStartUp::Modules() const
{
    QList<QObject*> result;
    for (const QPointer<QObject>& module : FModules)
        if (module)
            result << module.data();
    return result;
}

TStartUp::TOutcome TStartUp::Run(const QStringList& AArguments)
{
    // The command line logs in, else the login dialog; Cancel ends the
    // program.
    TLoginSMX* login = GetLoginSMX();
    TLoginError viaParams = erUnspecifiedError;
    // Without a command line nobody has asked to log in yet: trying the last login
    // would only note a failed attempt that no person made.
    try {
        if (!AArguments.isEmpty())
            viaParams = login->LoginViaParams(afExecVendrix, AArguments);
    } catch (const std::exception& E) {
        Log().Add(letWarning, QStringLiteral("TStartUp.Run"),
                  QStringLiteral("The command line did not log in: %1").arg(QString::fromUtf8(E.what())));
    }
    if (viaParams != erNone) {
        const auto dialog = loginDialog.Get();
        const int result = dialog ? dialog() : GetFormLogin()->ShowModal(true);
        if (result != mrOk)
            return soCancelled;
    }
    // The shared database must answer.
    TDbState* state = nullptr;
    try {
        state = TXState::GetDefaultState();
    } catch (const std::exception& E) {
        Log().Add(letError, QStringLiteral("TStartUp.Run"), QString::fromUtf8(E.what()));
    }
    if (!state) {
        Say(QCoreApplication::translate("TStartUp", "Orvanta Vendrix is not able to connect to database!"));
        return soNoDatabase;
    }
    // The till may be switched off for the whole installation.
    if (THotelSetupTX::SettingBool(hsVendrixDisabled, 0)) {
        Say(QCoreApplication::translate("TStartUp", "Orvanta Vendrix module is disabled!"));
        return soDisabled;
    }
    // The instance slot and the shared images.
    FInstanceLimit = new TDmMaxInstance(TDmMaxInstance::VendrixConfig(), FOwner);
    FModules << FInstanceLimit.data();
    TFormMain::SetInstanceLimit(FInstanceLimit);
    FModules << new TReceptionImages(FOwner);
    // Not while night audit or a web update runs anywhere.
    if (TTerminalFX::IsNightAuditRunning()) {
        Say(QCoreApplication::translate(
            "TStartUp", "Night Audit or Webupdate is running\r\nPlease wait until completion and try again later"));
        return soNightAudit;
    }
    // Another copy holds every slot: it was brought to the front, and the person
    // who started this one is told why nothing else opens.
    if (FInstanceLimit->TooMany()) {
        Say(QCoreApplication::translate(
            "TStartUp", "Vendrix already runs on this workstation. The running copy is brought to the front."));
        return soNoSlot;
    }
    if (TApplicationEnd::Terminating())
        return soNoSlot;
    // What an earlier run left in the outbox goes out beside the windows.
    FStopSenders = TStartedSenders::Start();
    // The GUI modules, the style repository and the main window.
    FModules << &CommonGUIModule();
    FModules << new TVendrixGuiModule(FOwner);
    FModules << &DMStyleRepository();
    const auto factory = mainFormFactory.Get();
    TMainForm* form = factory ? factory() : new TMainForm;
    FMainForm = form;
    FModules << form;
    return soRunning;
}

} // namespace vendrix
