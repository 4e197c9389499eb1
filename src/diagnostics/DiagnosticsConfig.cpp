/*
 * Holds one read-only configuration object in a service point that starts with a
 * default-constructed one; callers get shared ownership, so an object already fetched stays valid
 * after another is installed.
 */
#include "diagnostics/DiagnosticsConfig.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<std::shared_ptr<const TDiagnosticsConfig>> installed("diagnostics: configuration",
                                                                   TServicePoints::kStandInAnswers,
                                                                   std::make_shared<const TDiagnosticsConfig>());
} // namespace

std::shared_ptr<const TDiagnosticsConfig> DiagnosticsConfig()
{
    return installed.Get();
}

void SetDiagnosticsConfig(std::shared_ptr<const TDiagnosticsConfig> AConfig)
{
    installed.Install(std::move(AConfig));
}

} // namespace vendrix
