#pragma once
// The civil registry as the card asks it: the look-up of the configured kind
// (customers/lookup's TCprNrInterface), its settings read on the user's thread
// before each look-up.

#include "customers/card/CardIdentity.h"
#include "customers/lookup/CPRInterface.h"

#include <mutex>

namespace vendrix {

class TCardCivilRegistry : public ICivilRegistry {
public:
    void Prepare() override;
    TPatientErrorCode GetPatientInfoFromCprNr(const QString& ACPR, TPatientInfo& AInfo) override;

private:
    std::mutex FLock;
    TCprNrSettings FSettings;
    bool FPrepared = false;
};

} // namespace vendrix
