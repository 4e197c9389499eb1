/*
 * Hooks the settings into the database layer: registers one SQL function and hands the schema a
 * callback that applies the defaults correction.
 */
#include "settings/RegisterSettings.h"

#include "settings/SettingDefaultsCorrection.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

namespace vendrix {

void RegisterSettings()
{
    TSqlFunctionRegistry::Register(GetHotelSetupKeyValueFunction());
    TDatabaseSchema::SetStoredSettingsCorrection(
        [](TDbState& state, const TSchemaProgress& progress) { TSettingDefaultsCorrection::Apply(state, progress); });
}

} // namespace vendrix
