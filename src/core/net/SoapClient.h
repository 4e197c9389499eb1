#pragma once
// One SOAP 1.1 call over HTTP(S) for the till's outside card and ticket services:
// the envelope is written with proper XML escaping, posted through libcurl with
// certificates and host names verified and a short connect time-out (a till must
// not hang on a service that is down), and the answer's body is handed back as
// elements by local name; an answer declaring a document type is refused. Only http and https addresses are accepted: a setting
// holding anything else (a file, another protocol) is refused before any transfer.
// A service that needs it is reached over https only (plain http only to a server
// on this machine's loopback address, as tests run one) and may be sent a client
// certificate.

#include "core/OrvantaException.h"
#include "core/net/SoapTransport.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QXmlStreamWriter;

namespace vendrix {

// The answer of a call: the text of every element of the response body by its
// local name (the first one of a name), and every element's text in order for
// lists; the local name of the body's first element (the response, "GetRateResponse";
// empty for an empty body) and the local names of that element's children, so a
// caller can tell its own operation's answer and result from another's.
struct TSoapAnswer {
    QHash<QString, QString> Values;
    QList<std::pair<QString, QString>> Elements;
    QString Response;
    QStringList ResponseParts;
    QString Value(const QString& AName) const { return Values.value(AName); }
};

// A SOAP fault: the message is the fault's text, Detail the texts of the leaf
// elements of its detail by local name, so a caller can raise the service's own
// fault type.
class ESoapFault : public EOrvantaException {
public:
    ESoapFault(const QString& AClassName, const QString& AProcName, const QString& AMsg,
               QList<std::pair<QString, QString>> ADetail)
        : EOrvantaException(AClassName, AProcName, AMsg), Detail(std::move(ADetail))
    {
    }
    QList<std::pair<QString, QString>> Detail;
};

class TSoapClient {
public:
    static constexpr long ConnectTimeoutMs = 2000;
    // A call that takes longer than this in all is given up.
    static constexpr long CallTimeoutMs = 30000;
    // An answer longer than this is refused.
    static constexpr qsizetype MaxAnswerBytes = 4 * 1024 * 1024;

    // AAddress must be an absolute http or https URL; anything else raises
    // EOrvantaException with the address.
    explicit TSoapClient(const QString& AAddress);
    // AHttpsOnly: an http address is refused unless its host is a loopback
    // address. AClientCertificate: a PEM file holding the certificate and its key
    // that the server is sent; empty for none.
    TSoapClient(const QString& AAddress, bool AHttpsOnly, const QString& AClientCertificate);

    QString Address() const { return FTransport.Address(); }
    // Time-outs of a service that allows more (or less) than the defaults above.
    void SetTimeouts(long AConnectTimeoutMs, long ACallTimeoutMs)
    {
        FTransport.SetTimeouts(AConnectTimeoutMs, ACallTimeoutMs);
    }
    // Whether AAddress is an absolute http or https URL with a host.
    static bool IsServiceAddress(const QString& AAddress);
    // Whether AAddress is https, or http to a loopback host.
    static bool IsSecureOrLoopback(const QString& AAddress);

    // Posts an envelope whose body holds one element AOperation in ANamespace,
    // filled by AWriteArguments, with the header SOAPAction: AAction. Raises
    // EOrvantaException on a transfer failure, an HTTP status other than 200, a SOAP
    // fault (ESoapFault with its faultstring) or an answer that is not XML.
    TSoapAnswer Call(const QString& ANamespace, const QString& AOperation, const QString& AAction,
                     const std::function<void(QXmlStreamWriter&)>& AWriteArguments) const;

    // The envelope Call posts (tests and logs compare it).
    static QByteArray Envelope(const QString& ANamespace, const QString& AOperation,
                               const std::function<void(QXmlStreamWriter&)>& AWriteArguments);
    // Reads a response envelope; raises on a fault or bad XML.
    static TSoapAnswer ReadAnswer(const QByteArray& AResponse);

private:
    TSoapTransport FTransport;
};

} // namespace vendrix
