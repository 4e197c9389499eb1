#include "session/RegisterSession.h"

#include "core/DomainCheck.h"
#include "core/ErrorReport.h"
#include "core/platform/SessionFiles.h"
#include "core/Translation.h"
#include "data/sets/DataSetHelpers.h"
#include "data/sets/DbProcess.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/ModuleLoginSMX.h"
#include "session/Notification.h"
#include "session/PersonnelFX.h"
#include "session/TerminalFX.h"
#include "session/procedures/LeaseTime.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

namespace vendrix {

namespace {

TLoginSMX* SignedInLogin()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

class TLoginContext final : public IErrorReportContext {
public:
    bool SignedIn() const override { return SignedInLogin() != nullptr; }
    QString HotelName() const override { return SignedInLogin() ? SignedInLogin()->HotelName() : QString(); }
    QString UserIDCode() const override { return SignedInLogin() ? SignedInLogin()->UserName() : QString(); }
    QString FullName() const override { return SignedInLogin() ? SignedInLogin()->FullName() : QString(); }
    QString TerminalName() const override { return GetLoginSMX() ? GetLoginSMX()->Terminal() : QString(); }
    // A report is also made when the database cannot be read (that may be the very
    // fault being reported): the values then fall back instead of losing the report.
    QDateTime SystemDateTime() const override
    {
        try {
            return THotelSetupTX::SystemDateTimeGet();
        } catch (const std::exception&) {
            return QDateTime::currentDateTime();
        }
    }
    QString DatabaseServerVersion() const override
    {
        try {
            return TSQLCL::ServerVersion(nullptr);
        } catch (const std::exception&) {
            return QString();
        }
    }
    QString DatabaseVersionNumber() const override
    {
        try {
            return THotelSetupTX::Setting(hsDatabaseVersionNumber, 0);
        } catch (const std::exception&) {
            return QString();
        }
    }
};

} // namespace

void RegisterSession()
{
    TSqlFunctionRegistry::Register(LeaseTimeFunction());
    TDatabaseSchema::SetMigrationStep(
        QStringLiteral("TERMINAL_NAME_UNIQUE"),
        [](TDbState& state, const TSchemaProgress& progress) { TTerminalFX::MakeNamesUnique(state, progress); });
    // The embedded database's session list reads the session files this area keeps.
    TDbProcess::SetLocalSessions(&TSessionFiles::LiveSessions);
    TMadExceptDebugHandler::SetContext(std::make_shared<TLoginContext>());
    // Per-hotel values where no hotel is given: the signed-in user's hotel.
    THotelSetupMX::SetCurrentHotelSource([] {
        TLoginSMX* login = SignedInLogin();
        return login ? login->HotelCustomerNumber() : 0;
    });
    // A swiped login card stands for the user it is assigned to.
    TLoginSMX::SetDefaultCardResolver(&TPersonnelFX::UserIdOfLoginCard);
    // Modules started from here log in as the signed-in user through a hand-over.
    TModuleComCL::SetLogin(&TModuleLoginSMX::Shared());
    // Open windows hear of every switch of the user interface's language.
    TLocalization::SetLanguageChangedHook([] { GetNotificationSMX()->DoNotify(nullptr, ntLanguageChanged, nullptr); });
    // The settings know the signed-in user from the first read on, not only once
    // something has asked for the login.
    GetLoginSMX();
    // A mail address's domain is checked by the hotel's own settings, for the
    // signed-in user's hotel; a name the settings do not know reads as unset.
    TDomainCheck::SetSettings({
        [](const QString& AName, int AHotel) {
            const std::optional<TSetting> setting = TSettingsTable::FromName(AName);
            return setting && THotelSetupTX::SettingBool(*setting, AHotel);
        },
        [](const QString& AName, int AHotel) {
            const std::optional<TSetting> setting = TSettingsTable::FromName(AName);
            return setting ? THotelSetupTX::Setting(*setting, AHotel) : QString();
        },
        [] {
            TLoginSMX* login = SignedInLogin();
            return login ? login->HotelCustomerNumber() : 0;
        },
    });
}

} // namespace vendrix
