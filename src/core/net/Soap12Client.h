#pragma once
// SOAP 1.2 calls of typed messages (document/literal wrapped) over HTTP(S): a
// port type is a table of operations, each with its request element, parameters
// in order, SOAP action and result element; the client posts the request as
// "application/soap+xml" with the action as the content type's "action"
// parameter, and reads the result element into a message of the operation's
// result type. Only http and https addresses are accepted; an answer larger than
// MaxAnswerBytes or one holding a document type is refused.

#include "core/net/SoapMessage.h"
#include "core/net/SoapTransport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

struct TSoapParam {
    QString Name;
    TSoapValueType Type = TSoapValueType::String;
    // A message parameter's type and its element's namespace (empty: the port's).
    const TSoapTypeDef* MessageType = nullptr;
    QString Namespace;
};

struct TSoapOperation {
    // The operation's name in the program.
    QString Name;
    // The request element; empty: the name.
    QString RequestElement;
    // The SOAP action.
    QString Action;
    // The result element inside "<request element>Response", and its namespace.
    QString ResultElement;
    QString ResultNamespace;
    const TSoapTypeDef* ResultType = nullptr;
    QList<TSoapParam> Params;

    QString RequestName() const { return RequestElement.isEmpty() ? Name : RequestElement; }
};

struct TSoapPortDef {
    QString Name;
    QString ServiceName;
    QString PortName;
    QString TargetNamespace;
    QList<TSoapOperation> Operations;

    const TSoapOperation* Find(const QString& AOperation) const;
};

// One argument of a call: a simple parameter's text, or a message owned by the
// caller (null: the parameter is left out).
struct TSoapArgument {
    TSoapArgument(QString AText) : Text(std::move(AText)) {}
    TSoapArgument(const char* AText) : Text(QString::fromUtf8(AText)) {}
    TSoapArgument(const TSoapMessage* AMessage) : Message(AMessage), IsMessage(true) {}
    QString Text;
    const TSoapMessage* Message = nullptr;
    bool IsMessage = false;
};

// The HTTP side of a bound port type: where it posts and how.
class TSoap12Client {
public:
    static constexpr long ConnectTimeoutMs = 5000;
    static constexpr long CallTimeoutMs = 60000;
    static constexpr qsizetype MaxAnswerBytes = 8 * 1024 * 1024;

    // AAddress must be an absolute http or https URL; anything else raises
    // EOrvantaException before anything is sent.
    explicit TSoap12Client(const QString& AAddress);

    QString Address() const { return FTransport.Address(); }
    // A PEM file of the authorities an https server's certificate is checked
    // against; empty: the system's.
    void SetCertificateAuthorities(const QString& AFile) { FTransport.SetCertificateAuthorities(AFile); }
    // The request parameters whose values a logged envelope masks.
    void SetSecretParameters(const QStringList& ANames) { FSecrets = ANames; }

    // Posts the operation with AArguments in the parameters' order and returns the
    // result element read into the operation's result type; null when the answer
    // has no result element. A transfer failure, an HTTP error, a SOAP fault or an
    // answer that is not XML raises EOrvantaException.
    std::unique_ptr<TSoapMessage> Call(const TSoapPortDef& APort, const TSoapOperation& AOperation,
                                       const QList<TSoapArgument>& AArguments) const;

    // The envelope Call posts.
    static QByteArray Envelope(const TSoapPortDef& APort, const TSoapOperation& AOperation,
                               const QList<TSoapArgument>& AArguments);
    // The envelope with the text of every element named in ASecrets masked, as it
    // goes into the log.
    static QByteArray Masked(const QByteArray& AEnvelope, const QStringList& ASecrets);
    // Reads an answer envelope of AOperation.
    static std::unique_ptr<TSoapMessage> ReadAnswer(const TSoapOperation& AOperation, const QByteArray& AAnswer);

    static bool IsServiceAddress(const QString& AAddress);

private:
    TSoapTransport FTransport;
    QStringList FSecrets;
};

} // namespace vendrix
