#pragma once
// A receipt's signature checked as the tax office checks it: with the openssl
// command, against the installation's exported public key of its version.

#include "cashbox/fiscal/ReceiptSignature.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace vendrix {

// Whether the Base64 signature verifies over the text with the public key of the
// version; the command's files are written to the folder.
inline bool SignatureVerifies(const QString& AFolder, const QString& AText, const QString& ASignature, int AKeyVersion)
{
    if (ASignature.isEmpty())
        return false;
    const auto saved = [&](const QByteArray& AData, const char* AName) {
        QFile file(QDir(AFolder).filePath(QLatin1String(AName)));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(AData);
        return file.fileName();
    };
    const QString key = saved(TReceiptSignature::PublicKeyPem(AKeyVersion), "public.pem");
    const QString data = saved(AText.toUtf8(), "signed.txt");
    const QString sig = saved(QByteArray::fromBase64(ASignature.toLatin1()), "signature.bin");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha1"),
                                              QStringLiteral("-verify"), key, QStringLiteral("-signature"), sig, data});
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

} // namespace vendrix
