/*
 * Reads a written e-invoice into plain texts a test can compare, and hands the same files to two
 * validators run as child processes. The reader goes through the XML once, keeping the names of
 * the open elements as a path, since the same element name means different things under different
 * parents. Schema checking takes one file at a time; the rule check takes a whole folder, so the
 * files must be in it before the call. Nothing is shared between the functions. A malformed file
 * is recorded as a test failure, while the validators' findings are returned for the caller to
 * assert on.
 */
#pragma once
// What the e-invoice tests read back from a written file, and the published
// checks every file passes: the UBL 2.1 schema (xmllint) and the CEN and PEPPOL
// rules with the national ones (Saxon-HE on the compiled XSLT), all from the
// copies under tests/data/schemas/.

#include "support/SchemaFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace vendrix::peppol_checks {

// The values of the file a test reads back.
struct TFileValues {
    QString Root;
    std::map<QString, QString> Totals; // LegalMonetaryTotal's amounts by name
    // Keyed by the Percent text as the file writes it, so "25" and "25.00" are different keys. A
    // later subtotal of the same text replaces the earlier one.
    std::map<QString, QString> TaxableByPercent;
    std::map<QString, QString> TaxByPercent;
    QString TaxTotal;
    QStringList EndpointIds; // supplier's, customer's: "scheme:id"
    QStringList LegalIds;
    QString PaymentMeansCode, PaymentId, Account, Branch;
    QString Attachment;
    int Lines = 0;
};

// Whether an element is inside a document line (whose own tax totals OIOUBL writes).
inline bool InLine(const QStringList& APath)
{
    return APath.contains(QStringLiteral("InvoiceLine")) || APath.contains(QStringLiteral("CreditNoteLine"));
}

// Names are compared without their namespace prefix. The path has to match the open elements
// exactly: a start pushes a name and the matching end pops it, except where readElementText has
// already consumed the end.
inline TFileValues Read(const QByteArray& AText)
{
    TFileValues v;
    QXmlStreamReader xml(AText);
    QStringList path;
    QString percent, taxable, tax;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            // Taken before the element itself is pushed, so it is empty for the root.
            const QString parent = path.isEmpty() ? QString() : path.last();
            if (path.isEmpty())
                v.Root = name;
            path << name;
            const QString scheme = xml.attributes().value(QStringLiteral("schemeID")).toString();
            if (name == QLatin1String("InvoiceLine") || name == QLatin1String("CreditNoteLine"))
                ++v.Lines;
            // Handled ahead of the attribute test below, so the content is read whatever
            // attributes the element carries.
            if (name == QLatin1String("EmbeddedDocumentBinaryObject")) {
                v.Attachment = xml.readElementText();
                path.removeLast();
                continue;
            }
            // Lets through elements with no attributes or with a scheme, currency or list
            // attribute; the others only stay on the path until their end.
            if (xml.attributes().isEmpty() || !scheme.isEmpty()
                || xml.attributes().hasAttribute(QStringLiteral("currencyID"))
                || xml.attributes().hasAttribute(QStringLiteral("listID"))) {
                if (name == QLatin1String("EndpointID"))
                    v.EndpointIds << scheme + QLatin1Char(':') + xml.readElementText();
                else if (name == QLatin1String("CompanyID") && parent == QLatin1String("PartyLegalEntity"))
                    v.LegalIds << scheme + QLatin1Char(':') + xml.readElementText();
                else if (parent == QLatin1String("LegalMonetaryTotal"))
                    v.Totals[name] = xml.readElementText();
                else if (parent == QLatin1String("TaxTotal") && name == QLatin1String("TaxAmount") && !InLine(path))
                    v.TaxTotal = xml.readElementText();
                else if (parent == QLatin1String("TaxSubtotal") && name == QLatin1String("TaxableAmount"))
                    taxable = xml.readElementText();
                else if (parent == QLatin1String("TaxSubtotal") && name == QLatin1String("TaxAmount"))
                    tax = xml.readElementText();
                else if (parent == QLatin1String("TaxCategory") && name == QLatin1String("Percent"))
                    percent = xml.readElementText();
                else if (parent == QLatin1String("PaymentMeans") && name == QLatin1String("PaymentMeansCode"))
                    v.PaymentMeansCode = xml.readElementText();
                else if (parent == QLatin1String("PaymentMeans") && name == QLatin1String("PaymentID"))
                    v.PaymentId = xml.readElementText();
                else if (parent == QLatin1String("PayeeFinancialAccount") && name == QLatin1String("ID"))
                    v.Account = xml.readElementText();
                else if (parent == QLatin1String("FinancialInstitutionBranch") && name == QLatin1String("ID"))
                    v.Branch = xml.readElementText();
                else
                    continue;
                // readElementText stops on the end element, which the loop therefore never sees;
                // without this pop each later parent would be wrong.
                path.removeLast();
            }
        } else if (xml.isEndElement()) {
            // The rate and both amounts are stored only here, when the subtotal closes, because
            // the rate sits deeper, in its TaxCategory. Subtotals of a document line fill the same
            // variables but are not stored.
            if (xml.name() == QLatin1String("TaxSubtotal") && !InLine(path)) {
                v.TaxableByPercent[percent] = taxable;
                v.TaxByPercent[percent] = tax;
            }
            path.removeLast();
        }
    }
    // A parse error also ends the loop, so the values read up to that point are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return v;
}

// The UBL schema's complaints about a file ("" when it is valid).
inline QString SchemaErrors(const QString& AFile, bool ACreditNote)
{
    QProcess lint;
    lint.start(
        QStringLiteral("xmllint"),
        {QStringLiteral("--noout"), QStringLiteral("--schema"),
         SchemaFile(QStringLiteral("ubl-2.1"), ACreditNote ? QStringLiteral("xsdrt/maindoc/UBL-CreditNote-2.1.xsd")
                                                           : QStringLiteral("xsdrt/maindoc/UBL-Invoice-2.1.xsd")),
         AFile});
    // False when the program could not be started as well as after two minutes without an end.
    if (!lint.waitForFinished(120000))
        return QStringLiteral("xmllint did not run");
    // The exit code decides, because xmllint writes to standard error for a valid file too.
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
}

// The fatal failed assertions of a published rule set on every file of a folder,
// as "<file>: <rule id> <text>" (one run of Saxon-HE over the folder).
inline QStringList FatalAsserts(const QString& AFolder, const QString& AStylesheet, QString& ARunError)
{
    // Holds one report per checked file and is deleted on return, so the reports are read before
    // that.
    QTemporaryDir out;
    QProcess saxon;
    saxon.start(QStringLiteral("java"), {QStringLiteral("-cp"), QStringLiteral("/usr/share/java/Saxon-HE.jar"),
                                         QStringLiteral("net.sf.saxon.Transform"), QStringLiteral("-s:") + AFolder,
                                         QStringLiteral("-xsl:")
                                             + SchemaFile(QStringLiteral("peppol-bis-billing-3"),
                                                          QStringLiteral("compiled-xslt-2025.5/") + AStylesheet),
                                         QStringLiteral("-o:") + out.path()});
    // On failure the list is empty, as it is when every rule holds; the caller must look at
    // ARunError to tell the two apart.
    if (!saxon.waitForFinished(600000) || saxon.exitCode() != 0) {
        ARunError = QStringLiteral("Saxon-HE did not run: ") + QString::fromUtf8(saxon.readAllStandardError());
        return {};
    }
    QStringList fatal;
    int reports = 0;
    for (const QString& name : QDir(out.path()).entryList(QDir::Files)) {
        QFile file(QDir(out.path()).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++reports;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            // Failed assertions with another flag, such as warnings, are passed over.
            if (xml.isStartElement() && xml.name() == QLatin1String("failed-assert")
                && xml.attributes().value(QStringLiteral("flag")) == QLatin1String("fatal")) {
                const QString id = xml.attributes().value(QStringLiteral("id")).toString();
                // The message is in a child element of the assertion, so child text has to be
                // included; simplified() puts it on one line.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                fatal << name + QStringLiteral(": ") + id + QLatin1Char(' ') + text;
            }
        }
    }
    // A file without a readable report would otherwise pass as one without failures. The folder
    // must hold nothing but the files to check, as each file in it is counted.
    if (reports != int(QDir(AFolder).entryList(QDir::Files).size()))
        ARunError = QStringLiteral("Saxon-HE reported on %1 files").arg(reports);
    return fatal;
}

} // namespace vendrix::peppol_checks
