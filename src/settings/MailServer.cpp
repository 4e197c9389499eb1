/*
 * Reads the two sets of mail parameters from the global settings on first use and hands out
 * copies. Both sets go through Load, which deciphers the password with MailSecret. One mutex
 * guards the sets and their loaded flags, and nothing here resets a flag, so a loaded object keeps
 * its values when a setting changes.
 */
#include "settings/MailServer.h"

#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The settings of one set of parameters.
struct TMailSettings {
    // The two tables below fill these by position, and all share one type, so a changed order
    // would compile and read the wrong settings.
    TSetting Host, Authentication, UserId, Password, Tls, UseEHLO, UseSASL, From;
};

const TMailSettings kGui = {hsHost,     hsAuthentication, hsUserId,       hsPassword,
                            hsEMailTLS, hsEMailUseEHLO,   hsEmailUseSASL, hsEmailFrom};
const TMailSettings kNoGui = {hsHostNonGUI,     hsAuthenticationNonGUI, hsUserIdNonGUI,       hsPasswordNonGUI,
                              hsEMailTLSNonGUI, hsEMailUseEHLONonGUI,   hsEmailUseSASLNonGUI, hsEmailFromNonGUI};

// The global values; the sender's name only when one is set.
void Load(TMailServerAuth& AAuth, const TMailSettings& AS)
{
    AAuth.Host = THotelSetupTX::Setting(AS.Host, 0);
    AAuth.UseAuthentication = THotelSetupTX::SettingBool(AS.Authentication, 0);
    AAuth.UserId = THotelSetupTX::Setting(AS.UserId, 0);
    AAuth.Password = MailSecret(THotelSetupTX::Setting(AS.Password, 0));
    AAuth.ClientTlsMode = THotelSetupTX::SettingInt(AS.Tls, 0);
    AAuth.UseEHLO = THotelSetupTX::SettingBool(AS.UseEHLO, 0);
    AAuth.UseSASL = THotelSetupTX::SettingBool(AS.UseSASL, 0);
    const QString from = THotelSetupTX::Setting(AS.From, 0);
    if (!from.isEmpty())
        AAuth.FromName = from;
}

} // namespace

QString MailSecret(const QString& AStored)
{
    if (!IsEncryptedText(AStored))
        return AStored;
    // A long plain value can look enciphered: only a text that enciphers back to
    // what is stored was enciphered.
    try {
        // Text that cannot be deciphered, or that enciphers to something else, comes back as
        // stored.
        const QString key = TCipherKeys::Installed().Current;
        const QString plain = DecryptText(AStored, key);
        return EncryptText(plain, key) == AStored ? plain : AStored;
    } catch (const Exception&) {
        return AStored;
    }
}

TMailServerAuth TMailServer::Gui()
{
    std::lock_guard lock(FLock);
    if (!FLoadedGui) {
        // The flag is set only after Load returns, so an error leaves it false and the next call
        // reads again.
        Load(FGui, kGui);
        FLoadedGui = true;
    }
    return FGui;
}

TMailServerAuth TMailServer::NoGui()
{
    {
        // The inner block releases the lock before Gui takes it; std::mutex is not recursive, so
        // calling Gui while holding it would deadlock.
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
