/*
 * Looks a person up by CPR number with settings that Prepare stored earlier under a lock.
 */
#include "customers/card/CardCivilRegistry.h"

namespace vendrix {

void TCardCivilRegistry::Prepare()
{
    TCprNrSettings settings = TCprNrSettings::Read();
    std::lock_guard lock(FLock);
    FSettings = std::move(settings);
    FPrepared = true;
}

TPatientErrorCode TCardCivilRegistry::GetPatientInfoFromCprNr(const QString& ACPR, TPatientInfo& AInfo)
{
    TCprNrSettings settings;
    {
        std::lock_guard lock(FLock);
        // Without the settings read there is nothing to ask.
        if (!FPrepared)
            return pecNoService;
        // Copied so that the lock is released before the look-up, and a slow one does not block
        // Prepare.
        settings = FSettings;
    }
    return TCprNrInterface::GetPatientInfoFromCprNr(ACPR, AInfo, settings);
}

} // namespace vendrix
