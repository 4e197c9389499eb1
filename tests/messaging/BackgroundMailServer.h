#pragma once
// The background SMTP route's settings pointed at the test mail server, with its
// login and its certificate trusted, for the life of the object.

#include "messaging/SmtpSink.h"

#include "diagnostics/DiagnosticsConfig.h"
#include "settings/HotelSetupTX.h"

#include <memory>

namespace vendrix {

class TBackgroundMailServer {
public:
    explicit TBackgroundMailServer(const TSmtpSink& ASink)
    {
        THotelSetupTX::SetSetting(hsHostNonGUI, QStringLiteral("127.0.0.1"), 0);
        THotelSetupTX::SetSettingInt(hsSMTPPortNonGUI, ASink.Port("starttls"), 0);
        THotelSetupTX::SetSettingBool(hsAuthenticationNonGUI, true, 0);
        THotelSetupTX::SetSetting(hsUserIdNonGUI, QLatin1String(TSmtpSink::kUser), 0);
        THotelSetupTX::SetSetting(hsPasswordNonGUI, QLatin1String(TSmtpSink::kPassword), 0);
        auto config = std::make_shared<TDiagnosticsConfig>(*DiagnosticsConfig());
        config->MailCAFile = ASink.CAFile();
        SetDiagnosticsConfig(config);
    }
    ~TBackgroundMailServer() { SetDiagnosticsConfig(nullptr); }
    TBackgroundMailServer(const TBackgroundMailServer&) = delete;
    TBackgroundMailServer& operator=(const TBackgroundMailServer&) = delete;
};

} // namespace vendrix
