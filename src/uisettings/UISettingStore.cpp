/*
 * Gates reading and writing of arrangement texts on the login session and hands them to
 * TUISettingMX under the type uistRosiIniFile. Load tries one user's text and then a fallback
 * user's; the caller passes in both ids. Save asks AllowUISetting unless forced. No state is kept
 * here between calls.
 */
#include "uisettings/UISettingStore.h"

#include "core/Log.h"
#include "data/XState.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "uisettings/UISettingMX.h"

namespace vendrix {

namespace TUISettingStore {

bool AllowUISetting()
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() && login->UserGroup() != ugUser;
}

int DefaultUserId()
{
    TLoginSMX* login = GetLoginSMX();
    // The -1 can go straight into Load, whose test for an id above 0 then skips the fallback.
    if (!login->SignedIn())
        return -1;
    return TPersonnelFX::GetDefaultUISettingUserId(login->UserIDNumber(), login->HotelNumber());
}

std::optional<QString> Load(const QString& AReportName, int AUserId, int ADefaultUserId)
{
    if (!GetLoginSMX()->SignedIn())
        return std::nullopt;
    try {
        QString text;
        if (TUISettingMX::LoadIniFile(AReportName, AUserId, text, uistRosiIniFile))
            return text;
        if (ADefaultUserId > 0 && TUISettingMX::LoadIniFile(AReportName, ADefaultUserId, text, uistRosiIniFile))
            return text;
        return std::nullopt;
    } catch (const std::exception& e) {
        Log().Add(letDebug, QStringLiteral("TUISettingBase.LoadTheSettings"),
                  QStringLiteral("Name=%1;UserIdNumber=%2;DefaultUserIdNumber=%3: %4")
                      .arg(AReportName)
                      .arg(AUserId)
                      .arg(ADefaultUserId)
                      .arg(QString::fromUtf8(e.what())));
        // Raised again so that a failed read is not taken for a missing arrangement, which gives
        // nullopt.
        throw;
    }
}

bool Save(const QString& AUnitName, const QString& AReportName, const QString& AText, bool AForce, int AUserId)
{
    TLoginSMX* login = GetLoginSMX();
    // AForce lifts only the group check; a signed-in user is needed in either case.
    if (!login->SignedIn() || (!AForce && !AllowUISetting()))
        return false;
    const int user = AUserId > 0 ? AUserId : login->UserIDNumber();
    TXStateGuard work(AUnitName);
    TUISettingMX::SaveSetting(work.State(), AReportName, user, AText, uistRosiIniFile);
    // Not reached when SaveSetting throws.
    work.Commit();
    return true;
}

} // namespace TUISettingStore

} // namespace vendrix
