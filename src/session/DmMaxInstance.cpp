/*
 * Takes an instance slot for the till when TDmMaxInstance is created, holds it until destruction
 * and notes in the module registry where the till can be reached. The constructor fills a
 * TMaxInstance from TConfig and lets GetSem decide whether a slot is free. Later
 * WriteHandleToRegistry keeps the main window's entries current, using FLastTitle and FLastHandle
 * to skip repeated writes, and FindModule probes another module's slots with a short-lived
 * TMaxInstance.
 */
#include "session/DmMaxInstance.h"

#include "core/platform/ModuleChannel.h"
#include "core/ModuleRecords.h"
#include "data/sets/SystemMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The slots of a module: its setting, 1 for modules without one.
int ModuleSlots(TProgramPart APart)
{
    switch (APart) {
    case ppMarketing:
        return THotelSetupTX::SettingInt(hsMarketingInstance, 0);
    case ppReception:
        return THotelSetupTX::SettingInt(hsReceptionInstance, 0);
    case ppVendrix:
        return THotelSetupTX::SettingInt(hsVendrixInstance, 0);
    case ppManagement:
        return THotelSetupTX::SettingInt(hsManagementInstance, 0);
    case ppReports:
        return THotelSetupTX::SettingInt(hsReportsInstance, 0);
    default:
        return 1;
    }
}

QString ModuleIdentifier(TProgramPart APart)
{
    return TSystemMX::GetUniqueModuleID(APart, THotelSetupTX::SettingBool(hsInstancePerDatabase, 0));
}

} // namespace

TDmMaxInstance::TConfig TDmMaxInstance::VendrixConfig()
{
    TConfig config;
    config.SemName = ModuleIdentifier(ppVendrix);
    config.MaxInstances = ModuleSlots(ppVendrix);
    config.Terminal = GetLoginSMX()->Terminal();
    return config;
}

QString TDmMaxInstance::ApplicationKey()
{
    return ModuleName(ppVendrix) + QStringLiteral("\\Application");
}

TModuleWindow TDmMaxInstance::OwnWindow(const QString& ATerminal)
{
    return {QCoreApplication::applicationPid(), ModuleSocketPath(ATerminal, ppVendrix)};
}

TDmMaxInstance::TDmMaxInstance(QObject* AOwner) : TDmMaxInstance(VendrixConfig(), AOwner) {}

TDmMaxInstance::TDmMaxInstance(const TConfig& AConfig, QObject* AOwner) : QObject(AOwner), FConfig(AConfig)
{
    FMaxInstance = new TMaxInstance(this);
    FMaxInstance->SemName = FConfig.SemName;
    FMaxInstance->OnTooMany = [this] { TooManyHandler(); };
    FMaxInstance->Title = ApplicationKey();
    FMaxInstance->Terminal = FConfig.Terminal;
    FMaxInstance->MaxInstances = FConfig.MaxInstances;
    FMaxInstance->BringToFront = true;
    FMaxInstance->AutoKill = true;
    // The settings above must be in place before GetSem asks for the slot. The application is
    // noted only when a slot was got, so a surplus copy does not replace the entry of the running
    // one.
    if (FMaxInstance->GetSem() == TMaxInstance::WaitObject0 && !FConfig.Terminal.isEmpty())
        TModuleRegistry::Write(FConfig.Terminal, ApplicationKey(), OwnWindow(FConfig.Terminal));
}

TDmMaxInstance::~TDmMaxInstance()
{
    // FMaxInstance is a child object and still alive here; QObject deletes it only after this
    // body.
    FMaxInstance->FreeSem();
}

void TDmMaxInstance::TooManyHandler()
{
    FTooMany = true;
    // The slot component brings forward the copy its Title names: the main window
    // this module noted last, else the running copy's application.
    if (!FLastTitle.isEmpty())
        FMaxInstance->Title = FLastTitle;
}

bool TDmMaxInstance::FindModule(TModuleWindow& AHandle, TProgramPart AProgramPart) const
{
    TMaxInstance probe;
    probe.Title = ModuleName(AProgramPart);
    probe.AutoKill = false;
    probe.BringToFront = false;
    probe.SemName = ModuleIdentifier(AProgramPart);
    probe.MaxInstances = ModuleSlots(AProgramPart);
    // Not getting a slot is the sign of a running module: with a limit of 2 and one copy running,
    // the probe gets the second slot and the answer is false; with two copies it is true.
    const bool running = probe.GetSem() != TMaxInstance::WaitObject0;
    probe.FreeSem();
    AHandle = running && !FConfig.Terminal.isEmpty() ? TModuleRegistry::Read(FConfig.Terminal, probe.Title)
                                                     : TModuleWindow{};
    return running;
}

void TDmMaxInstance::WriteHandleToRegistry(const QString& ATitle, const TModuleWindow& AMainFormHandle)
{
    if ((ATitle.isEmpty() || ATitle == FLastTitle) && AMainFormHandle == FLastHandle)
        return;
    if (FConfig.Terminal.isEmpty())
        return;
    TModuleRegistry::Write(FConfig.Terminal, ModuleName(ppVendrix), AMainFormHandle);
    if (!ATitle.isEmpty())
        TModuleRegistry::Write(FConfig.Terminal, ATitle, AMainFormHandle);
    // An empty title keeps the one noted before; the handle was then written under the module name
    // alone.
    FLastTitle = ATitle.isEmpty() ? FLastTitle : ATitle;
    FLastHandle = AMainFormHandle;
}

} // namespace vendrix
