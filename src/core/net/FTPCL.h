#pragma once
// Uploads one file to an FTP server, over plain FTP, FTP secured with TLS, or SFTP;
// the report automation delivers exported reports this way. The TLS variant checks
// the server's certificate and the SFTP variant the server's host key against a
// known-hosts file: a server that cannot be verified gets nothing, not even the
// password.

#include <QString>

namespace vendrix {

namespace TFTPCL {

// Stores AFileName on AHost:APort. With ATLSMode over FTP with TLS (explicit, the
// whole session encrypted) under ARealFileName in ARemoteDir; else with ASSLMode
// over SFTP under ARealFileName (relative to the login folder; ARemoteDir is not
// used); else over plain FTP (passive with APassive, bytes unaltered) in ARemoteDir
// under the file's own name, renamed to ARealFileName (when given) only after the
// transfer is complete, so the final name never shows a partial file.
// With ACreateFolders the folders of the remote path that are missing are made
// on the way (CWD, MKD when that fails, CWD again).
// True when AErrMsg stays empty; every failure is reported in AErrMsg.
bool UploadFile(const QString& AFileName, const QString& ARemoteDir, const QString& AHost, const QString& AUserName,
                const QString& APassword, const QString& ARealFileName, int APort, bool APassive, bool ASSLMode,
                bool ATLSMode, QString& AErrMsg, bool ACreateFolders = false);

// The certificates (a PEM file) that the server's certificate of an FTP session
// with TLS must chain to: the system's authorities unless set.
QString CertificateAuthorities();
void SetCertificateAuthorities(const QString& AFileName);

// The known-hosts file (OpenSSH format) that SFTP host keys are checked against:
// "known_hosts" in the data folder unless set.
QString KnownHostsFile();
void SetKnownHostsFile(const QString& AFileName);

} // namespace TFTPCL

} // namespace vendrix
