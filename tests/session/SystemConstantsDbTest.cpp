// The program's version as the settings give it.

#include "settings/SettingsFixture.h"

#include "session/SystemConstants.h"

namespace vendrix {

using SystemConstantsStore = TSettingsTest;

// Takes the version number from the stored setting, or from the program's own version text when
// the setting is blank; the settings cache is cleared after each write so that the next read sees
// the new value.
TEST_F(SystemConstantsStore, VersionNumberPrefersTheSettingOverTheProgramsVersion)
{
    TSystemConstants::SetVersionText("6.2.0.14");
    StoreGlobal(hsSEVersionNumber, "  ");
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(TSystemConstants::GetVersionNumber(), "6.2.0.14") << "a blank setting gives the program's version";
    ChangeGlobal("SEVersionNumber", "6.2 SE");
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(TSystemConstants::GetVersionNumber(), "6.2 SE");
    TSystemConstants::SetVersionText(QString());
}

} // namespace vendrix
