// The cash box reports kept for the SAF-T cash register file: each box's
// eventReport of the day of CashDayFixture.h, embedded by the file's writer and
// checked by the published schema, with its figures recounted from the day's
// sales; the children in the schema's order; what is stored once, never for a
// reprint, and nothing when a figure does not fit the schema.

#include "SafTFileFixture.h"
#include "support/SchemaFiles.h"
#include "reports/CashBoxEventReport.h"
#include "reports/CashBoxReportFX.h"

#include <QXmlStreamReader>

namespace vendrix {

namespace {

class CashBoxEventReportDb : public SafTFile {
protected:
    void SetUp() override
    {
        SafTFile::SetUp();
        // The day's reports as this program stores them, in place of the fixture's own.
        Change(QStringLiteral("DELETE FROM CashBoxReport"));
        figures = std::make_unique<TCashBoxComponent>();
        FillReport(*figures, day, kHotel);
    }

    bool Store(int AReportId, TCashBoxReportType AType, QString* AError = nullptr)
    {
        TXStateGuard work(QStringLiteral("CashBoxEventReportDb.Store"));
        QString error;
        const bool stored = TCashBoxEventReport::Store(*figures, work.State(), AReportId, QDateTime(day, QTime(12, 0)),
                                                       AType, error);
        if (AError)
            *AError = error;
        if (stored)
            work.Commit();
        return stored;
    }

    int Stored(const QString& AWhere = QStringLiteral("1 = 1"))
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBoxReport WHERE %1").arg(AWhere));
    }

    QString StoredXml(int ABox, int AReportId)
    {
        TBaseQuery row;
        row.SetCommand(QStringLiteral("SELECT XML FROM CashBoxReport WHERE FK_CashBoxId = %1 AND ReportId = %2")
                           .arg(ABox)
                           .arg(AReportId));
        row.Open();
        return row.IsEmpty() ? QString() : row.FieldByName(QStringLiteral("XML")).toString();
    }

    // The texts of the report's elements of the name, in their order.
    static QStringList Values(const QString& AXml, const QString& AName)
    {
        QStringList values;
        QXmlStreamReader reader(AXml);
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == AName)
                values << reader.readElementText();
        return values;
    }

    // Made once the database is there: it reads the settings.
    std::unique_ptr<TCashBoxComponent> figures;
};

// The children of eventReport as the published schema lists them, each with
// whether it is required.
QList<QPair<QString, bool>> SchemaChildren()
{
    QList<QPair<QString, bool>> children;
    QFile file(SchemaFile(QStringLiteral("saft-cash-register-no"),
                          QStringLiteral("Norwegian_SAF-T_Cash_Register_Schema_v_1.00.xsd")));
    if (!file.open(QIODevice::ReadOnly))
        return children;
    QXmlStreamReader reader(&file);
    int depth = 0;
    int reportDepth = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (reader.name() != QLatin1String("element"))
                continue;
            const QString name = reader.attributes().value(QLatin1String("name")).toString();
            if (name == QLatin1String("eventReport"))
                reportDepth = depth;
            else if (reportDepth > 0 && depth == reportDepth + 3)
                children << QPair{name, reader.attributes().value(QLatin1String("minOccurs")) != QLatin1String("0")};
        } else if (reader.isEndElement()) {
            if (depth == reportDepth)
                return children;
            --depth;
        }
    }
    return children;
}

} // namespace

TEST_F(CashBoxEventReportDb, TheDaysStoredReportsAreEmbeddedInTheCashRegisterFileWhichPassesTheSchema)
{
    // The fixture's X print 1 and Z print 7 of the day.
    ASSERT_TRUE(Store(1, cbrtXReport));
    ASSERT_TRUE(Store(7, cbrtZReport));
    EXPECT_EQ(Stored(), 4) << "one row per box of the hotel and report";
    EXPECT_EQ(Stored(QStringLiteral("ReportType = 0 AND ReportId = 7 AND VersionNumber = 'V1.0 07.07.2016'")), 2);

    const QByteArray file = File();
    ASSERT_FALSE(file.isEmpty()) << writer.Refusal.toStdString();
    EXPECT_EQ(SchemaErrors(file), QString());
    // Front's X report of the day's event, embedded with the file's own id.
    EXPECT_TRUE(Values(QString::fromUtf8(file), QStringLiteral("reportID")).contains(QStringLiteral("X1")))
        << Values(QString::fromUtf8(file), QStringLiteral("reportID")).join(u' ').toStdString();

    // Front's figures recounted from what the day sold there: the beer (10) and
    // the package (two nights of 25, 5 off) paid cash, the refunded book (30).
    const QString frontXml = StoredXml(front, 7);
    ASSERT_FALSE(frontXml.isEmpty());
    EXPECT_EQ(Values(frontXml, QStringLiteral("reportType")), QStringList{QStringLiteral("Z report")});
    EXPECT_EQ(Values(frontXml, QStringLiteral("companyIdent")), QStringList{QStringLiteral("987654321")});
    EXPECT_EQ(Values(frontXml, QStringLiteral("companyName")), QStringList{QStringLiteral("Fjordhotel")});
    EXPECT_EQ(Values(frontXml, QStringLiteral("reportReturnAmnt")), QStringList{QStringLiteral("30.00")});
    EXPECT_EQ(Values(frontXml, QStringLiteral("reportDiscountAmnt")), QStringList{QStringLiteral("5.00")});
}

TEST_F(CashBoxEventReportDb, TheChildrenComeInTheSchemasOrderWithTheRequiredOnesAndTwoDecimals)
{
    const QList<QPair<QString, bool>> schema = SchemaChildren();
    ASSERT_GT(schema.size(), 30) << "the schema's eventReport was not read";
    struct Case {
        const char* Name;
        int Box; // the figures of that box; 0: a box without any
    };
    for (const Case& c : {Case{"a box of the day", front}, Case{"a box without figures", 0}}) {
        SCOPED_TRACE(c.Name);
        figures->SetDataFilter(c.Box);
        QString error;
        const QString xml = TCashBoxEventReport::Build(*figures, QStringLiteral("5591827364000101"), 3,
                                                       QDateTime(day, QTime(12, 0)), cbrtXReport,
                                                       TCashBoxEventReport::Company(kHotel), error);
        ASSERT_FALSE(xml.isEmpty()) << error.toStdString();
        QXmlStreamReader reader(xml);
        QStringList children;
        int depth = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                if (depth == 0) {
                    EXPECT_EQ(reader.name(), QLatin1String("eventReport"));
                    EXPECT_EQ(reader.namespaceUri(), QLatin1String("urn:StandardAuditFile-Taxation-CashRegister:NO"));
                } else if (depth == 1) {
                    children << reader.name().toString();
                }
                ++depth;
            } else if (reader.isEndElement()) {
                --depth;
            }
        }
        ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        int at = 0;
        for (const auto& [name, required] : schema) {
            const bool here = at < children.size() && children[at] == name;
            EXPECT_TRUE(here || !required) << name.toStdString() << " is missing or out of order";
            if (here)
                ++at;
        }
        EXPECT_EQ(at, children.size()) << "a child the schema does not list here: " << children.value(at).toStdString();
        for (const char* amount : {"totalCashSaleAmnt", "reportGrandTotalSales", "reportGrandTotalReturn",
                                   "reportGrandTotalSalesNet", "paymentAmnt", "artGroupAmnt"})
            for (const QString& value : Values(xml, QLatin1String(amount)))
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d\\d$")).match(value).hasMatch())
                    << amount << " " << value.toStdString();
        if (c.Box == 0) {
            EXPECT_EQ(Values(xml, QStringLiteral("artGroupID")), QStringList{QStringLiteral("NONE")});
            EXPECT_EQ(Values(xml, QStringLiteral("totalCashSaleAmnt")), QStringList{QStringLiteral("0.00")});
            // No line corrected: the one line the schema wants names no kind.
            EXPECT_EQ(Values(xml, QStringLiteral("corrLineType")), QStringList{QStringLiteral("NONE")});
            EXPECT_EQ(Values(xml, QStringLiteral("corrLineNum")), QStringList{QStringLiteral("0")});
        }
    }
}

TEST_F(CashBoxEventReportDb, AReportIsStoredOnceNeverForAReprintAndNotAtAllWhenAFigureDoesNotFit)
{
    ASSERT_TRUE(Store(7, cbrtZReport));
    ASSERT_TRUE(Store(7, cbrtZReport));
    EXPECT_EQ(Stored(), 2) << "a second print of the number adds no row";
    ASSERT_TRUE(Store(8, cbrtZReportReprint));
    EXPECT_EQ(Stored(QStringLiteral("ReportId = 8")), 0) << "a reprint stores nothing";

    // Two users taking cash give one line per user and one summed line of the type.
    figures->SetDataFilter(front);
    TRowSet& payments = figures->clPayment();
    payments.First();
    const QString type = payments.FieldByName(QStringLiteral("PaymentTypeStr")).toString();
    // Each payment line of the type counts, those paying back too.
    const int pieces = payments.FieldByName(QStringLiteral("PaymentPieces")).toInt()
                       + payments.FieldByName(QStringLiteral("PaymentReturnPieces")).toInt();
    // Kept per user: Kari's rows, and one more of Ola's.
    for (payments.First(); !payments.Eof(); payments.Next()) {
        payments.Edit();
        payments.SetFieldByName(QStringLiteral("UserIdNumber"), 7);
        payments.Post();
    }
    payments.Append();
    payments.SetFieldByName(QStringLiteral("CashBoxNumber"), front);
    payments.SetFieldByName(QStringLiteral("PaymentTypeStr"), type);
    payments.SetFieldByName(QStringLiteral("UserIdNumber"), 8);
    payments.SetFieldByName(QStringLiteral("UserIdCode"), QStringLiteral("OH"));
    payments.SetFieldByName(QStringLiteral("PaymentPieces"), 2);
    payments.SetFieldByName(QStringLiteral("PaymentAmount"), QVariant::fromValue(TCurrency::FromInt(15)));
    payments.Post();
    QString error;
    QString xml = TCashBoxEventReport::Build(*figures, QStringLiteral("1"), 9, QDateTime(day, QTime(12, 0)),
                                             cbrtZReport, TCashBoxEventReport::Company(kHotel), error);
    ASSERT_FALSE(xml.isEmpty()) << error.toStdString();
    EXPECT_EQ(Values(xml, QStringLiteral("empID")).size(), payments.RecordCount());
    EXPECT_TRUE(Values(xml, QStringLiteral("empID")).contains(QStringLiteral("8"))) << "the employee's id";
    EXPECT_EQ(Values(xml, QStringLiteral("paymentType")).count(type), payments.RecordCount() + 1);
    EXPECT_EQ(Values(xml, QStringLiteral("paymentNum")).first(), QString::number(pieces + 2));
    EXPECT_EQ(Values(xml, QStringLiteral("vatAmntTp")).contains(QStringLiteral("D")),
              Values(xml, QStringLiteral("vatAmnt")).contains(QStringLiteral("0.00")));

    // More discounts taken back than given: no count the schema takes.
    TRowSet& discounts = figures->clDiscounts();
    discounts.First();
    if (discounts.Eof()) {
        discounts.Append();
        discounts.SetFieldByName(QStringLiteral("CashBoxNumber"), front);
        discounts.Post();
    }
    discounts.Edit();
    discounts.SetFieldByName(QStringLiteral("ReturnsPieces"),
                             discounts.FieldByName(QStringLiteral("Pieces")).toInt() + 1);
    discounts.Post();
    xml = TCashBoxEventReport::Build(*figures, QStringLiteral("1"), 9, QDateTime(day, QTime(12, 0)), cbrtZReport,
                                     TCashBoxEventReport::Company(kHotel), error);
    EXPECT_TRUE(xml.isEmpty());
    EXPECT_TRUE(error.contains(QLatin1String("reportDiscountNum"))) << error.toStdString();
    Change(QStringLiteral("DELETE FROM CashBoxReport"));
    EXPECT_FALSE(Store(10, cbrtZReport, &error));
    EXPECT_TRUE(error.contains(QLatin1String("reportDiscountNum"))) << error.toStdString();
    EXPECT_EQ(Stored(), 0) << "the unit of a report that cannot be stored is rolled back";
}

} // namespace vendrix
