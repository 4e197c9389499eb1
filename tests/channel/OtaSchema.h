#pragma once
// The project's copy of the OpenTravel 2003/05 schemas (release 2011B, and
// 2014B for the hotel product messages, which first appear there) and xmllint's
// verdict on a document under one of them.

#include "support/SchemaFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace vendrix {

inline const QString kOtaSchemaFolder = QStringLiteral("opentravel-2003-05");

// xmllint's verdict on AXml under the schema file ASchema of the folder
// ("OTA2011B/xsd/OTA_ErrorRS.xsd"); empty when it is valid.
inline QString OtaSchemaErrors(const QString& ASchema, const QString& AXml)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("document.xml")));
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the document");
    file.write(AXml.toUtf8());
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                           SchemaFile(kOtaSchemaFolder, ASchema), file.fileName()});
    if (!lint.waitForFinished(60000))
        return QStringLiteral("xmllint did not run");
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
}

// The same for an OTA message by its root's name ("OTA_HotelInvCountNotifRQ"),
// under the first release that has it.
inline QString OtaMessageErrors(const QString& AMessage, const QString& AXml)
{
    const QString release = AMessage.startsWith(QLatin1String("OTA_HotelProduct")) ? QStringLiteral("OTA2014B")
                                                                                   : QStringLiteral("OTA2011B");
    return OtaSchemaErrors(release + QStringLiteral("/xsd/") + AMessage + QStringLiteral(".xsd"), AXml);
}

} // namespace vendrix
