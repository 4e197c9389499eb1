// The namespace-strict copy of the SAF-T Cash Register schema (tests/cashbox/saft/)
// is the published schema with one change, made here again from the published file:
// its key and keyref rules' selectors and fields name the elements in the schema's
// namespace, so that a validator applies them (the published paths name elements in
// no namespace and match nothing). See tests/cashbox/saft/README.md.

#include "support/SchemaFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

const QString kNamespace = QStringLiteral("urn:StandardAuditFile-Taxation-CashRegister:NO");

QString ReadText(const QString& APath)
{
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The strict copy made from the published text.
QString MadeStrict(QString APublished)
{
    APublished.remove(QLatin1Char('\r'));
    const qsizetype firstLineEnd = APublished.indexOf(QLatin1Char('\n')) + 1;
    APublished.insert(firstLineEnd,
                      QStringLiteral("<!-- The published schema 1.00 with one change: the selectors and fields of its "
                                     "key and keyref rules name the\n     elements in the schema's namespace (prefix "
                                     "n), so that a validator applies them. -->\n"));
    const QString xsd = QStringLiteral(R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema")");
    APublished.replace(xsd, xsd + QStringLiteral(R"( xmlns:n=")") + kNamespace + QLatin1Char('"'));
    static const QRegularExpression path(QStringLiteral(R"((<xsd:(?:selector|field) xpath=")([^"]*)("))"));
    QString out;
    qsizetype done = 0;
    auto matches = path.globalMatch(APublished);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QStringList steps = match.captured(2).split(QLatin1Char('/'));
        for (QString& step : steps)
            if (!step.isEmpty() && step != QLatin1String(".") && !step.startsWith(QLatin1Char('@')))
                step.prepend(QStringLiteral("n:"));
        out += APublished.mid(done, match.capturedStart(2) - done) + steps.join(QLatin1Char('/'));
        done = match.capturedEnd(2);
    }
    return out + APublished.mid(done);
}

} // namespace

TEST(SafTStrictSchema, IsThePublishedSchemaWithItsKeyPathsInTheSchemasNamespace)
{
    const QString published = ReadText(SchemaFile(QStringLiteral("saft-cash-register-no"),
                                                  QStringLiteral("Norwegian_SAF-T_Cash_Register_Schema_v_1.00.xsd")));
    const QString strict = ReadText(QStringLiteral(
        VENDRIX_PROJECT_DIR "/tests/cashbox/saft/Norwegian_SAF-T_Cash_Register_Schema_v_1.00_strict.xsd"));
    ASSERT_GT(published.size(), 60000) << "the published schema was not read";
    ASSERT_FALSE(strict.isEmpty()) << "the strict copy was not read";
    EXPECT_EQ(published.count(QStringLiteral("xpath=\"")), 50);
    EXPECT_TRUE(MadeStrict(published) == strict) << "the strict copy is no longer the published schema made strict";
}

} // namespace vendrix
