#pragma once
// A civil registry's line server on 127.0.0.1 for the look-up tests: it takes one
// line a connection (ended by CR LF), keeps it, answers with the bytes its answer
// function gives for the line and closes. Over TLS with a certificate made for the
// run (Trust() adds it to the process's trusted authorities), or in the clear. An
// answer of nullopt sends nothing and waits for the client to give up.

#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TLineTestServer {
public:
    using TAnswer = std::function<std::optional<QByteArray>(const QByteArray& ALine)>;
    explicit TLineTestServer(TAnswer AAnswer, bool ATls = true);
    ~TLineTestServer();

    quint16 Port() const;
    // The server's certificate becomes one the process trusts.
    void Trust() const;
    // Every line received, without its CR LF.
    QList<QByteArray> Lines() const;
    // Connections accepted (also those whose handshake failed).
    int Connections() const;

    struct TPrivate;

private:
    std::unique_ptr<TPrivate> d;
};

} // namespace vendrix
