#pragma once
// Uploads one file to an FTP server, over plain FTP, FTP secured with TLS, or SFTP;
// the report automation delivers exported reports this way. The TLS variant checks
// the server's certificate and the SFTP variant the server's host key against a
// known-hosts file: a server that cannot be verified gets nothing, not even the
// password.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vendrix {

namespace TFTPCL {

// A file server reached over FTP secured with TLS (explicit, the whole session
// encrypted, the certificate checked) or over SFTP (the host key checked against
// the known-hosts file); the store operations below never use plain FTP. Paths are
// relative to the login folder, folders separated by "/".
struct TServer {
    enum TProtocol { psFTPS, psSFTP };
    TProtocol Protocol = psFTPS;
    QString Host;
    int Port = 21;
    QString UserName;
    QString Password;
};

// The outcome of one operation: Ok, or Error with the server's last reply (the FTP
// reply code or the SFTP status) and NotFound when the server said that the file
// or folder does not exist (FTP 550, SFTP "no such file"), as against a failure
// that may pass (a time-out, a refused connection, a refused login).
struct TResult {
    bool Ok = false;
    bool NotFound = false;
    long Reply = 0;
    QString Error;
};

// The names of the files in folder AFolder (an empty folder: the login folder), in
// the server's order; "." and ".." left out.
TResult ListNames(const TServer& AServer, const QString& AFolder, QStringList& ANames);
// The content of AFileName in AFolder into AContent (emptied first; also on failure).
TResult Download(const TServer& AServer, const QString& AFolder, const QString& AFileName, QByteArray& AContent);
// Renames or moves the file AFrom to ATo (whole paths).
TResult Rename(const TServer& AServer, const QString& AFrom, const QString& ATo);
// Makes the folder APath (its parent must exist).
TResult MakeFolder(const TServer& AServer, const QString& APath);
// Deletes the file APath.
TResult Delete(const TServer& AServer, const QString& APath);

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
