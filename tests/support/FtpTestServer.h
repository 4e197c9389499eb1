#pragma once
// File servers on the loopback for the upload tests.
//
// TFtpTestServer: an FTP server for one client at a time (USER, PASS, PWD, CWD,
// MKD, TYPE, PASV, EPSV, PORT, EPRT, STOR, RETR, SIZE, NLST, DELE, RNFR, RNTO, QUIT). Without TLS it
// refuses AUTH; with TLS it takes AUTH TLS, PBSZ and PROT P with a certificate made
// for the run (CAFile() holds it for the client to trust) and encrypts the data
// connections it is told to. Files go below its root folder; it remembers every
// command it received and whether the session was encrypted when it came.
//
// TSshTestServer: OpenSSH's server on a loopback port with a host key of its own,
// run as an unprivileged user (as root: "nobody"); Running() is false where it
// cannot be started.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace vendrix {

class TFtpTestServer {
public:
    TFtpTestServer(QString ARoot, QString AUser, QString APassword, bool ATls = false);
    ~TFtpTestServer();
    quint16 Port() const;
    QStringList Commands() const;
    // The commands that came over the control connection in the clear.
    QStringList PlainCommands() const;
    // Whether every file stored came over an encrypted data connection.
    bool DataEncrypted() const;
    // A PEM file with the server's certificate (TLS only).
    QString CAFile() const;

    struct TPrivate;

private:
    std::unique_ptr<TPrivate> d;
};

class TSshTestServer {
public:
    explicit TSshTestServer(const QString& AFolder);
    ~TSshTestServer();
    bool Running() const { return FRunning; }
    quint16 Port() const { return FPort; }
    // The host key's public half ("ssh-ed25519 AAAA...").
    QString PublicKey() const;
    // A known-hosts line that vouches for this server's key.
    QByteArray KnownHostsLine() const;
    static bool MakeKey(const QString& AFile);

private:
    QString FHostKey;
    QProcess FProcess;
    quint16 FPort = 0;
    bool FRunning = false;
};

} // namespace vendrix
