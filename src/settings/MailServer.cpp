#include "settings/MailServer.h"

#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The settings of one set of parameters.
struct TMailSettings {
    TSetting Host, Authentication, UserId, Password, Tls, UseEHLO, UseSASL, From;
};

const TMailSettings kGui = {hsHost,      hsAuthentication, hsUserId,       hsPassword,
                            hsEMailTLS,  hsEMailUseEHLO,   hsEmailUseSASL, hsEmailFrom};
const TMailSettings kNoGui = {hsHostNonGUI,     hsAuthenticationNonGUI, hsUserIdNonGUI,       hsPasswordNonGUI,
                              hsEMailTLSNonGUI, hsEMailUseEHLONonGUI,   hsEmailUseSASLNonGUI, hsEmailFromNonGUI};

// The global values; the sender's name only when one is set.
void Load(TMailServerAuth& auth, const TMailSettings& s)
{
    auth.Host = THotelSetupTX::Setting(s.Host, 0);
    auth.UseAuthentication = THotelSetupTX::SettingBool(s.Authentication, 0);
    auth.UserId = THotelSetupTX::Setting(s.UserId, 0);
    auth.Password = THotelSetupTX::Setting(s.Password, 0);
    auth.ClientTlsMode = THotelSetupTX::SettingInt(s.Tls, 0);
    auth.UseEHLO = THotelSetupTX::SettingBool(s.UseEHLO, 0);
    auth.UseSASL = THotelSetupTX::SettingBool(s.UseSASL, 0);
    const QString from = THotelSetupTX::Setting(s.From, 0);
    if (!from.isEmpty())
        auth.FromName = from;
}

} // namespace

TMailServerAuth TMailServer::Gui()
{
    std::lock_guard lock(FLock);
    if (!FLoadedGui) {
        Load(FGui, kGui);
        FLoadedGui = true;
    }
    return FGui;
}

TMailServerAuth TMailServer::NoGui()
{
    {
        std::lock_guard lock(FLock);
        if (!FLoadedNoGui) {
            FHostNoGuiExist = !THotelSetupTX::Setting(hsHostNonGUI, 0).isEmpty();
            if (FHostNoGuiExist)
                Load(FNoGui, kNoGui);
            FLoadedNoGui = true;
        }
        if (FHostNoGuiExist)
            return FNoGui;
    }
    return Gui();
}

} // namespace vendrix
