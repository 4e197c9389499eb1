#include "session/RegisterSession.h"

#include "core/ErrorReport.h"
#include "core/Translation.h"
#include "session/LoginSMX.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"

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
    QDateTime SystemDateTime() const override { return THotelSetupTX::SystemDateTimeGet(); }
    QString DatabaseVersionNumber() const override { return THotelSetupTX::Setting(hsDatabaseVersionNumber, 0); }
};

} // namespace

void RegisterSession()
{
    TMadExceptDebugHandler::SetContext(std::make_shared<TLoginContext>());
    // Per-hotel values where no hotel is given: the signed-in user's hotel.
    THotelSetupMX::SetCurrentHotelSource([] {
        TLoginSMX* login = SignedInLogin();
        return login ? login->HotelCustomerNumber() : 0;
    });
    // Open windows hear of every switch of the user interface's language.
    TLocalization::SetLanguageChangedHook(
        [] { GetNotificationSMX()->DoNotify(nullptr, ntLanguageChanged, nullptr); });
}
