/*
 * Passes the work on one mapping grid to its manager and guards it with the editable flag. After a
 * failed read the flag is off, so ValidateData and ApplyData return false without reaching the
 * manager.
 */
#include "channel/accounts/OTATypeMappingXX.h"

namespace vendrix {

TOTATypeMappingXX::TOTATypeMappingXX() : TBaseXX(false, QStringLiteral("TOTATypeMappingXX"))
{
    SetMyState(nullptr);
}

void TOTATypeMappingXX::SetMyState(TDbState* AValue)
{
    FMyState = AValue ? AValue : State();
    FMX.SetState(FMyState);
}

void TOTATypeMappingXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    // The manager takes its copy first, because the next line moves the value away.
    FMX.HandleInvalidData = AValue;
    TBaseXX::SetHandleInvalidData(std::move(AValue));
}

bool TOTATypeMappingXX::RefreshData()
{
    bool read = false;
    try {
        read = FMX.RefreshData(RequestorID, Kind);
    } catch (...) {
        SetEditable(false);
        throw;
    }
    if (!read)
        SetEditable(false);
    return read;
}

bool TOTATypeMappingXX::ValidateData()
{
    return Editable() && FMX.ValidateData();
}

bool TOTATypeMappingXX::ApplyData()
{
    return Editable() && FMX.ApplyData();
}

} // namespace vendrix
