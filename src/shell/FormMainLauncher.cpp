// The module launcher of the main window: starts another module of the suite for
// the signed-in user, or brings it forward when it runs already.
#include "core/Dialog.h"
#include "core/FileCL.h"
#include "core/Log.h"
#include "core/platform/ModuleChannel.h"
#include "core/platform/ModuleComCL.h"
#include "core/ModuleRecords.h"
#include "forms/FormSplash.h"
#include "session/DmMaxInstance.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "shell/FormMain.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <iterator>

namespace vendrix {

namespace {

// Enables or disables whatever invoked the launch.
void SetSenderEnabled(QObject* ASender, bool AValue)
{
    if (auto* widget = qobject_cast<QWidget*>(ASender))
        widget->setEnabled(AValue);
    else if (auto* action = qobject_cast<QAction*>(ASender))
        action->setEnabled(AValue);
}

} // namespace

QString TFormMain::ProgramFileName(const QString& AModuleName)
{
    QString result = AModuleName;
    result.remove(QLatin1Char(' '));
    return result;
}

QString TFormMain::ModuleProgramName(int AArea)
{
    // A fixed table: no setting or other outside text chooses what is run. The
    // hotel set-up has a program name of its own; the others are the modules'
    // names of the suite.
    if (AArea < afExecBooking || AArea > afExecNightAudit)
        return {};
    if (AArea == afExecHotelSetUp)
        return ProgramFileName(ModuleName(ppHotelSetup));
    return ProgramFileName(ModuleName(TSystemCL::SelectedArea2ProgramPart(static_cast<TSelectorAreaFunctions>(AArea))));
}

bool TFormMain::ModuleInstalled(int AArea) const
{
    const QString name = ModuleProgramName(AArea);
    return !name.isEmpty() && QFileInfo(QDir(ProgramFolder()).filePath(name)).isExecutable();
}

QString TFormMain::ModuleMissingText(int AArea)
{
    // The module as its tile and its Program item name it.
    static const char* const captions[] = {QT_TR_NOOP("Booking"),    QT_TR_NOOP("Vendrix"),     QT_TR_NOOP("Marketing"),
                                           QT_TR_NOOP("Management"), QT_TR_NOOP("Hotel Setup"), QT_TR_NOOP("Reports"),
                                           QT_TR_NOOP("Night audit")};
    const QString module = AArea >= 0 && AArea < int(std::size(captions)) ? tr(captions[AArea])
                                                                          : ModuleProgramName(AArea);
    return tr("%1 is not installed on this workstation.").arg(module);
}

TCardReaderSwitch TFormMain::CardReader()
{
    return CardReaderSwitch();
}

void TFormMain::SetCardReader(TCardReaderSwitch AReader)
{
    InstallCardReaderSwitch(std::move(AReader));
}

QString TFormMain::ProgramFolder() const
{
    return TFileCL::AppPath();
}

bool TFormMain::BringModuleForward(TProgramPart APart)
{
    TDmMaxInstance* limit = InstanceLimit();
    if (!limit)
        return false;
    TModuleWindow handle;
    if (!limit->FindModule(handle, APart))
        return false;
    // Shown maximised and in front by the module itself when it is asked.
    if (!handle.Channel.isEmpty())
        TModuleChannel::ActivateAt(handle.Channel);
    return true;
}

void TFormMain::RunProgramClick(QObject* ASender)
{
    const int area = ASender ? ASender->property("Tag").toInt() : -1;
    if (!ASender || area < 0 || area >= 7 || !FAppDone)
        return;
    SetSenderEnabled(ASender, false);
    const TCardReaderSwitch reader = CardReader();
    const bool readerWasEnabled = reader.Enabled ? reader.Enabled() : false;
    if (reader.SetEnabled)
        reader.SetEnabled(false, ClassName() + QStringLiteral(".RunProgramClick"));
    bool launched = false;
    auto restore = [&] {
        if (launched) {
            FAppDone = false;
            fWaitForAppDone->start(AppDoneWaitMs);
        }
        if (reader.SetEnabled)
            reader.SetEnabled(readerWasEnabled, ClassName() + QStringLiteral(".RunProgramClick"));
        SetSenderEnabled(ASender, true);
    };
    try {
        TLoginSMX* login = GetLoginSMX();
        TAccessLevel access = alNoAccess;
        if (login->SignedIn()) {
            TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
            rights.LoadAccessForUser(login->Record().UserId());
            access = rights.HasAccess(area, ppSelector);
        }
        if (access == alNoAccess) {
            TDialog::MessageDLGCenter(this, tr("You have no access to this part of Orvanta!"), mtInformation,
                                      TMsgDlgButtons{mbOK});
        } else if (TSystemCL::SelectedArea2ProgramPart(static_cast<TSelectorAreaFunctions>(area)) == ProgramPart()) {
            // This program itself: its own window comes forward, maximised (a till
            // shown on the full screen stays so).
            if (!isFullScreen())
                showMaximized();
            raise();
            activateWindow();
        } else if (BringModuleForward(TSystemCL::SelectedArea2ProgramPart(static_cast<TSelectorAreaFunctions>(area)))) {
            // Shown by the running copy.
        } else if (!ModuleInstalled(area)) {
            Log().Add(
                letWarning, ClassName() + QStringLiteral(".RunProgramClick"),
                QStringLiteral("The program %1 was not found in %2").arg(ModuleProgramName(area), ProgramFolder()));
            TDialog::MessageDLGCenter(this, ModuleMissingText(area), mtInformation, TMsgDlgButtons{mbOK});
        } else {
            launched = true;
            if (!FSplash) {
                FSplash = new TFormSplash(this);
                FSplash->SetSplashCaption(tr("Loading other module"));
                FSplash->SetCenterOver(this);
            }
            FSplash->show();
            FSplash->repaint();
            StartModule(area);
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TFormMain::StartModule(int AArea)
{
    const QString name = ModuleProgramName(AArea);
    const QString folder = ProgramFolder();
    const QString program = QDir(folder).filePath(name);
    const TProgramPart part = TSystemCL::SelectedArea2ProgramPart(static_cast<TSelectorAreaFunctions>(AArea));
    // The started module asks this program for its login over the module channel.
    ListenForModules();
    if (TModuleComCL::StartModule(part, program, folder) == 0)
        TDialog::MessageDLGCenter(this, tr("The program %1 could not be started.").arg(name), mtError,
                                  TMsgDlgButtons{mbOK});
}

bool TFormMain::ListenForModules()
{
    // Listen when nothing else of this program does yet.
    TModuleServer* own = TModuleServer::Own();
    if (own && own->IsListening())
        return own == FModuleServer;
    if (!FModuleServer) {
        FModuleServer = new TModuleServer(GetLoginSMX()->Terminal(), ProgramPart(), {TCommunicationRecord::Size}, this);
        FModuleServer->OnRecord = [this](quint32 ADataId, const QByteArray& ARecord, const TPeerCredentials&) {
            return ReceiveModuleRecord(ADataId, ARecord);
        };
        FModuleServer->OnActivate = [this] {
            showMaximized();
            raise();
            activateWindow();
            return isVisible();
        };
    }
    if (!FModuleServer->Listen())
        return false;
    TModuleServer::SetOwn(FModuleServer);
    return true;
}

} // namespace vendrix
