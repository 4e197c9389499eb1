#pragma once
// The HTTP side that every SOAP client of the till shares: one POST of an
// envelope through libcurl to an http or https address (certificates and host
// names verified, optionally against a given authority file, and an optional client
// certificate), with a connect time-out and a time-out for the whole call, and an
// answer capped in size. The envelope and the answer are the clients' own (SOAP 1.1
// and 1.2 differ in headers, envelopes and faults); the transport hands back the
// answer of a status 200, or of a fault (which comes with status 500 or 400), and
// raises EOrvantaException for everything else.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

class TSoapTransport {
public:
    // AClassName names the client in the messages of its errors. AAddress must be an
    // absolute http or https URL with a host; anything else raises EOrvantaException
    // before anything is sent.
    TSoapTransport(const QString& AClassName, const QString& AAddress, long AConnectTimeoutMs, long ACallTimeoutMs,
                   qsizetype AMaxAnswerBytes);

    // Whether AAddress is an absolute http or https URL with a host.
    static bool IsServiceAddress(const QString& AAddress);
    // Whether AAddress is https, or http to a loopback host.
    static bool IsSecureOrLoopback(const QString& AAddress);

    QString Address() const { return FAddress; }
    long ConnectTimeoutMs() const { return FConnectTimeoutMs; }
    long CallTimeoutMs() const { return FCallTimeoutMs; }
    void SetTimeouts(long AConnectTimeoutMs, long ACallTimeoutMs)
    {
        FConnectTimeoutMs = AConnectTimeoutMs;
        FCallTimeoutMs = ACallTimeoutMs;
    }
    // A PEM file holding a certificate and its key that the server is sent; empty
    // for none.
    void SetClientCertificate(const QString& AFile) { FClientCertificate = AFile.trimmed(); }
    // A PEM file of the authorities an https server's certificate is checked
    // against; empty: the system's.
    void SetCertificateAuthorities(const QString& AFile) { FCaFile = AFile; }

    // Posts ABody with AHeaders (besides them only "Expect:" is sent, so that no
    // server waits for a continue) and returns the answer. Raises, naming
    // AOperation: on a transfer failure or time-out, an answer larger than the cap,
    // an HTTP status other than 200 unless the answer holds a fault.
    QByteArray Post(const QString& AOperation, const QByteArray& ABody, const QList<QByteArray>& AHeaders) const;

    // The envelope with the text of every element named in ANames (with or without
    // a prefix) replaced by "*****", as it goes into a log.
    static QByteArray Masked(const QByteArray& AEnvelope, const QStringList& ANames);

private:
    QString FClassName;
    QString FAddress;
    QString FClientCertificate;
    QString FCaFile;
    long FConnectTimeoutMs;
    long FCallTimeoutMs;
    qsizetype FMaxAnswerBytes;
};

} // namespace vendrix
