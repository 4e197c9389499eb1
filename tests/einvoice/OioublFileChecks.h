#pragma once
// The published checks every OIOUBL file passes: the UBL 2.0 schema (xmllint)
// and the OIOUBL schematron (xsltproc), both from the copies under
// tests/data/schemas/oioubl-2.02/.

#include "support/SchemaFiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace vendrix::oioubl_checks {

// The UBL 2.0 schema's complaints about a file ("" when it is valid).
inline QString SchemaErrors(const QString& AFile, bool ACreditNote)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--schema"),
                SchemaFile(QStringLiteral("oioubl-2.02"),
                           ACreditNote ? QStringLiteral("ubl-2.0-xsdrt/maindoc/UBL-CreditNote-2.0.xsd")
                                       : QStringLiteral("ubl-2.0-xsdrt/maindoc/UBL-Invoice-2.0.xsd")),
                AFile});
    if (!lint.waitForFinished(120000))
        return QStringLiteral("xmllint did not run");
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
}

// The OIOUBL schematron's errors on a file, as "<rule id>: <text>"; ARunError
// says when the check itself did not run.
inline QStringList SchematronErrors(const QString& AFile, bool ACreditNote, QString& ARunError)
{
    QProcess xslt;
    xslt.start(QStringLiteral("xsltproc"),
               {SchemaFile(QStringLiteral("oioubl-2.02"),
                           ACreditNote ? QStringLiteral("schematron/OIOUBL_CreditNote_Schematron.xsl")
                                       : QStringLiteral("schematron/OIOUBL_Invoice_Schematron.xsl")),
                AFile});
    if (!xslt.waitForFinished(120000) || xslt.exitCode() != 0) {
        ARunError = QStringLiteral("xsltproc did not run: ") + QString::fromUtf8(xslt.readAllStandardError());
        return {};
    }
    const QString report = QString::fromUtf8(xslt.readAllStandardOutput());
    if (!report.contains(QStringLiteral("<Schematron")))
        ARunError = QStringLiteral("no schematron report: ") + report.left(200);
    QStringList errors;
    static const QRegularExpression error(QStringLiteral("<Error\\b[^>]*>(.*?)</Error>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto match = error.globalMatch(report); match.hasNext();)
        errors << match.next().captured(0).simplified();
    return errors;
}

} // namespace vendrix::oioubl_checks
