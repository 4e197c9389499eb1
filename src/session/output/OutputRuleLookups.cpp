#include "session/output/OutputRuleLookups.h"

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<TOutputRuleLookups::TMaker> maker("session/output: template and country look-ups", "documents");
} // namespace

void TOutputRuleLookups::SetMaker(TMaker AMaker)
{
    maker.Install(std::move(AMaker));
}

std::unique_ptr<IOutputRuleLookups> TOutputRuleLookups::Make()
{
    const TMaker make = maker.Get();
    if (!make)
        throw EOrvantaException(QStringLiteral("TOutputRuleLookups"), QStringLiteral("Make"),
                                QStringLiteral("No template look-ups are registered."));
    return make();
}

} // namespace vendrix
