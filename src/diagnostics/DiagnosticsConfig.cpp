#include "diagnostics/DiagnosticsConfig.h"

#include <mutex>

namespace {
std::mutex ConfigLock;
std::shared_ptr<const TDiagnosticsConfig> Installed;
} // namespace

std::shared_ptr<const TDiagnosticsConfig> DiagnosticsConfig()
{
    std::lock_guard lock(ConfigLock);
    if (!Installed)
        Installed = std::make_shared<TDiagnosticsConfig>();
    return Installed;
}

void SetDiagnosticsConfig(std::shared_ptr<const TDiagnosticsConfig> AConfig)
{
    std::lock_guard lock(ConfigLock);
    Installed = std::move(AConfig);
}
