/*
 * Answers the diagnostics' questions from the hotel settings store and the current login. Install
 * hands over two objects that keep no data of their own: each getter looks up the login or the
 * setting when it is called. A login or logout after Install therefore shows in the next answer.
 */
#include "SessionBindings.h"

#include "core/ErrorReport.h"
#include "data/DbState.h"
#include "diagnostics/DiagnosticsSettings.h"
#include "session/HotelSetupTX.h"
#include "session/LoginSMX.h"

namespace {

// The general value of a setting (per-hotel settings: the signed-in hotel's).
TLoginSMX* SignedInLogin()
{
    TLoginSMX* login = GetLoginSMX();
    // A login object can exist before anyone has signed in; both cases become null, so callers
    // need one test.
    return login && login->SignedIn() ? login : nullptr;
}

// Gives 0 while nobody is signed in, so Host() then asks for Setting(hsHost, 0) instead of
// failing.
int Hotel()
{
    TLoginSMX* login = SignedInLogin();
    return login ? login->HotelCustomerNumber() : 0;
}

class TStoreDiagnostics final : public IDiagnosticsSettings {
public:
    QDate SystemDate() const override { return THotelSetupTX::SystemDateGet(); }
    QString EMail() const override { return THotelSetupTX::Setting(hsEMail, Hotel()); }
    QString Host() const override { return THotelSetupTX::Setting(hsHost, Hotel()); }
    int Port() const override { return THotelSetupTX::SettingInt(hsSMTPPort, Hotel()); }
    bool Authentication() const override { return THotelSetupTX::SettingBool(hsAuthentication, Hotel()); }
    QString UserId() const override { return THotelSetupTX::Setting(hsUserId, Hotel()); }
    QString Password() const override { return THotelSetupTX::Setting(hsPassword, Hotel()); }
    QString LogFilePath() const override { return THotelSetupTX::Setting(hsLogFilePath, Hotel()); }
    QString ExportFileLocation() const override { return THotelSetupTX::Setting(hsExportFileLocation, Hotel()); }
};

class TLoginContext final : public IErrorReportContext {
public:
    bool SignedIn() const override { return SignedInLogin() != nullptr; }
    QString HotelName() const override { return SignedInLogin() ? SignedInLogin()->HotelName() : QString(); }
    QString UserIDCode() const override { return SignedInLogin() ? SignedInLogin()->UserName() : QString(); }
    QString FullName() const override { return SignedInLogin() ? SignedInLogin()->FullName() : QString(); }
    // Needs only the login object, not a signed-in user, unlike the names above: an error before
    // sign-in can still carry the terminal.
    QString TerminalName() const override { return GetLoginSMX() ? GetLoginSMX()->Terminal() : QString(); }
    QDateTime SystemDateTime() const override { return THotelSetupTX::SystemDateTimeGet(); }
    QString DatabaseVersionNumber() const override { return THotelSetupTX::Setting(hsDatabaseVersionNumber, 0); }
};

} // namespace

void TSessionBindings::Install()
{
    // Making these objects reads nothing, so no user has to be signed in yet.
    SetDiagnosticsSettings(std::make_shared<TStoreDiagnostics>());
    TMadExceptDebugHandler::SetContext(std::make_shared<TLoginContext>());
}
