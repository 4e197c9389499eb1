// The till's instance limit as the settings give it, and FindModule over the
// modules' slots and the registry.

#include "session/DmMaxInstance.h"

#include "PrivateFolders.h"
#include "core/ModuleRecords.h"
#include "data/sets/SystemMX.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

namespace {

const QString kTill = QStringLiteral("{5A0CF161-D352-11D5-BF40-0050BA1269C9}");

class MaxInstanceSettings : public TSettingsTest {
protected:
    TPrivateFolders FFolders;
};

} // namespace

TEST_F(MaxInstanceSettings, TheTillTakesItsSlotCountAndPerDatabaseIdentifierFromTheSettings)
{
    TDmMaxInstance::TConfig config = TDmMaxInstance::VendrixConfig();
    EXPECT_EQ(config.SemName, kTill);
    EXPECT_EQ(config.MaxInstances, 1);

    StoreGlobal(hsVendrixInstance, "2");
    StoreGlobal(hsInstancePerDatabase, "1");
    THotelSetupTX::CacheClear(true);
    config = TDmMaxInstance::VendrixConfig();
    const QString database = TSystemMX::GetDatabaseId();
    ASSERT_FALSE(database.isEmpty());
    EXPECT_EQ(config.SemName, QStringLiteral("__%1__%2").arg(database, kTill));
    EXPECT_EQ(config.MaxInstances, 2);
}

TEST_F(MaxInstanceSettings, FindModuleAnswersWhetherAModuleRunsAtItsLimitAndTakesNoSlot)
{
    TDmMaxInstance till(TDmMaxInstance::TConfig{kTill, 1, QStringLiteral("BAR-1")});
    const TModuleWindow reception{4711, QStringLiteral("/run/reception")};
    TModuleRegistry::Write(QStringLiteral("BAR-1"), ModuleName(ppReception), reception);

    TModuleWindow handle{1, QStringLiteral("stale")};
    EXPECT_FALSE(till.FindModule(handle, ppReception));
    EXPECT_TRUE(handle.IsEmpty()) << "not running: no handle";

    // FindModule left the slot free: a started reception takes it.
    TMaxInstance running;
    running.SemName = TSystemMX::GetUniqueModuleID(ppReception, false);
    running.AutoKill = false;
    ASSERT_EQ(running.GetSem(), TMaxInstance::WaitObject0);
    EXPECT_TRUE(till.FindModule(handle, ppReception));
    EXPECT_EQ(handle, reception);

    // With two reception slots one running copy is not the limit.
    StoreGlobal(hsReceptionInstance, "2");
    THotelSetupTX::CacheClear(true);
    EXPECT_FALSE(till.FindModule(handle, ppReception));

    // Modules without a slot setting have one slot; the till finds itself, under
    // the main window it noted.
    till.WriteHandleToRegistry(QStringLiteral("Vendrix - Hotel 1"), TDmMaxInstance::OwnWindow(QStringLiteral("BAR-1")));
    EXPECT_TRUE(till.FindModule(handle, ppVendrix));
    EXPECT_EQ(handle, TDmMaxInstance::OwnWindow(QStringLiteral("BAR-1")));
    EXPECT_FALSE(till.FindModule(handle, ppNightAudit));
}

} // namespace vendrix
