/*
 * Gives the base manager a factory that builds TOTARequestorFX objects, so MasterFX can narrow the
 * base's pointer to that type by an unchecked cast.
 */
#include "channel/accounts/OTARequestorMX.h"

#include "channel/accounts/OTARequestorFX.h"

namespace vendrix {

TOTARequestorMX::TOTARequestorMX(TDbState* AState) : TImplementedBaseMX(AState)
{
    CreateFXs();
}

TOTARequestorFX* TOTARequestorMX::MasterFX() const
{
    return static_cast<TOTARequestorFX*>(TImplementedBaseMX::MasterFX());
}

TExtQueryClass TOTARequestorMX::GetMasterFXClass()
{
    return [](TDbState* AState) { return std::make_unique<TOTARequestorFX>(AState); };
}

} // namespace vendrix
