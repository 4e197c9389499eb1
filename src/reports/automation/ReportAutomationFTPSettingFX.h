#pragma once
// The FTP servers report automations deliver to. The password is kept enciphered
// with the installation's key (the upload needs it back); a value stored before it
// was enciphered is read as it stands. Nothing here logs or shows a password.

#include "schema/fx/BaseReportAutomationFTPSettingFX.h"

namespace vendrix {

struct TReportAutomationFTPSettingRecord {
    int Id = -1;
    QString Name;
    QString Host;
    QString Port;
    QString UserName;
    QString Password; // plain, in memory only
    QString RemoteDir;
    bool PassiveMode = false;
    bool SSLMode = false;
    bool TLSMode = false;
    // The port to connect to: 21 when the text is not a number.
    int PortNumber() const;
    // Over SFTP or FTP with TLS: the login and the files travel encrypted.
    bool Encrypted() const { return SSLMode || TLSMode; }
    // A setting without encryption is delivered to only where the hotel allows
    // it (hsReportAutomationAllowPlainFTP of AHotelCustomerNumber).
    static bool PlainAllowed(int AHotelCustomerNumber);
    // Why report automation sends nothing to a setting without encryption: "The
    // FTP server <host> is set up without encryption".
    static QString PlainRefusal(const QString& AHost);
};

class TReportAutomationFTPSettingFX : public TBaseReportAutomationFTPSettingFX {
public:
    explicit TReportAutomationFTPSettingFX(TDbState* AState = nullptr,
                                           const QString& AClassName = QStringLiteral("TReportAutomationFTPSettingFX"));

    // Every setting by name (the set-up's list); the stored password column is left out.
    void SelectAllByName();
    // The process-wide open list of every setting, read again after this program's
    // own edits (RefreshShared).
    static TReportAutomationFTPSettingFX& Shared();
    static void RefreshShared();

    // The setting read on AState with its password deciphered; false when none.
    static bool Read(TDbState* AState, int AId, TReportAutomationFTPSettingRecord& ARecord);
    // Inserts a record with an id below 1 (giving it the new id) or updates the row.
    // With AKeepPassword the stored password stays as it is. Raises when the
    // enciphered password does not fit its column.
    static void Save(TDbState* AState, TReportAutomationFTPSettingRecord& ARecord, bool AKeepPassword);
    static void Delete(TDbState* AState, int AId);
    // The stored form of a password, and the plain password of a stored one.
    static QString Protect(const QString& APlain);
    static QString Unprotect(const QString& AStored);
};

} // namespace vendrix
