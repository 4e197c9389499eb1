#pragma once
// The mail-server parameters of the hotel's global settings: one set for mail the
// user sends from a screen, one for mail sent unattended (which falls back to the
// first when it names no host of its own). Each set is read once per process.

#include "data/Component.h"

#include <QString>
#include <mutex>

namespace vendrix {

// A stored mail secret (an SMTP password, an OAuth client secret) as the program
// uses it: deciphered when it was stored enciphered (core/TextCipher.h), a plain
// value as it is. The records below hold the deciphered passwords.
QString MailSecret(const QString& AStored);

struct TMailServerAuth {
    QString Host;
    bool UseAuthentication = false;
    QString UserId;
    QString Password;
    QString FromName;
    int ClientTlsMode = 0;
    bool UseEHLO = false;
    bool UseSASL = false;
};

class TMailServer : public TComponent {
public:
    TMailServer() : TComponent(QStringLiteral("THotelSetupTX_MailServerAuth")) {}

    // Copies of the parameters.
    TMailServerAuth Gui();
    TMailServerAuth NoGui();

private:
    std::mutex FLock;
    bool FLoadedGui = false;
    bool FLoadedNoGui = false;
    bool FHostNoGuiExist = false;
    TMailServerAuth FGui;
    TMailServerAuth FNoGui;
};

} // namespace vendrix
