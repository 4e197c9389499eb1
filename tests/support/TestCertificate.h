#pragma once
// A self-signed certificate for 127.0.0.1 (an IP subject name), valid for a day,
// made when a test server starts, with its key; both as PEM.

#include <QByteArray>

namespace vendrix {

void MakeTestCertificate(QByteArray& ACertificatePem, QByteArray& AKeyPem);

} // namespace vendrix
