#include "settings/RegisterSettings.h"

#include "settings/procedures/GetHotelSetupKeyValue.h"

void RegisterSettings()
{
    TSqlFunctionRegistry::Register(GetHotelSetupKeyValueFunction());
}
