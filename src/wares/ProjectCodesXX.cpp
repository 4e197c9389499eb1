/*
 * Gives the project-code lookups their controller, whose MX returns the base's manager as a
 * TProjectCodesMX.
 */
#include "wares/ProjectCodesXX.h"

#include "wares/ProjectCodesMX.h"

namespace vendrix {

TProjectCodesXX::TProjectCodesXX() : TImplementedFilterBaseXX(false, QStringLiteral("TProjectCodesXX")) {}

TProjectCodesMX* TProjectCodesXX::MX() const
{
    return static_cast<TProjectCodesMX*>(TImplementedFilterBaseXX::MX());
}

} // namespace vendrix
