#pragma once
// A listening socket of the test servers that keeps the descriptors of new
// connections, so that each becomes a QSslSocket of the server's own (TLS from the
// first byte or after a command).

#include <QList>
#include <QTcpServer>

namespace vendrix {

class TDescriptorServer : public QTcpServer {
public:
    QList<qintptr> Pending;

protected:
    void incomingConnection(qintptr ADescriptor) override { Pending << ADescriptor; }
};

} // namespace vendrix
