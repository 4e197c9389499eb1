// The SAF-T cash register file of the electronic journal: the day of
// CashDayFixture.h with an X report of the running day and, the next morning, the
// day's Z report, each taken through the cash box report window's logic for each
// hotel. Each hotel's file, written from the journal's own datasets of the two
// days, passes the published schema, carries the eventReport the report stored
// for its box under its print event, and is the golden one on both engines and
// whatever the locale.

#include "SafTFileFixture.h"
#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "reports/CashBoxReportXX.h"
#include "reports/ReportFormHooks.h"
#include "reports/engine/FileInfo.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/ReportArchiveDef.h"
#include "schema/defs/TemplatesDef.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrintSpooler.h"
#include "support/RecordingPrompter.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// The leaf elements of a stored report as "name=text", in their order; the
// reportID is the file's own.
QStringList Leaves(const QDomElement& AReport)
{
    QStringList leaves;
    const QDomNodeList all = AReport.elementsByTagName(QStringLiteral("*"));
    for (int i = 0; i < all.size(); ++i) {
        const QDomElement e = all.at(i).toElement();
        if (e.firstChildElement().isNull() && e.localName() != QLatin1String("reportID"))
            leaves << e.localName() + QLatin1Char('=') + e.text();
    }
    return leaves;
}

QDomDocument Document(const QByteArray& AText)
{
    QDomDocument document;
    EXPECT_TRUE(bool(document.setContent(AText, true)));
    return document;
}

class JournalReportSafTDb : public SafTFile {
protected:
    void SetUp() override
    {
        SafTFile::SetUp();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &OrvantaDef().ReportArchive(), &OrvantaDef().Templates(), &OrvantaDef().PrinterTypeTemplateXtab()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        // The two hotels as the hotel list knows them.
        db.Exec("UPDATE Customer SET CustomerTypeNumber = 7 WHERE CustomerNumber IN (1000, 2000)");
        TCustomerFX::ResetSharedHotels();
        THotelSetupTX::SetSetting(hsVATValue1, QStringLiteral("25"), 0);
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
        TReportFormHooks::SetPrinterDialog([](const QString&, QString& APrinter, int& ACopies) {
            APrinter = QStringLiteral("Office HP");
            ACopies = 1;
            return true;
        });
        ASSERT_TRUE(files.isValid());
        GetFileInfo().Init(files.path());
    }

    void TearDown() override
    {
        TReportFormHooks::SetPrinterDialog({});
        TDialog::SetPrompter(nullptr);
        TCustomerFX::ResetSharedHotels();
        FreeFileInfo();
        SafTFile::TearDown();
    }

    // The day's report of one hotel printed at its box: its number.
    int Print(int AHotelNumber, int ABox, const QDateTime& AWhen)
    {
        clock = AWhen;
        box = ABox;
        TCashBoxReportXX report;
        for (const auto& [number, name] : {std::pair{1, "Fjordhotel"}, std::pair{2, "Sjohotel"}})
            report.HotelList.Entries.push_back({number, QLatin1String(name), number == AHotelNumber});
        report.SetFromDate(day);
        report.Norway = true;
        EXPECT_TRUE(report.Print());
        return report.PrintIden();
    }

    // The eventReport the report stored for the box, of the kind ("X report").
    QDomElement Stored(int AReportId, int ABox, const QString& AKind)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT XML FROM CashBoxReport WHERE ReportId = %1 AND FK_CashBoxId = %2 ORDER BY Id")
                .arg(AReportId)
                .arg(ABox));
        while (q.next()) {
            const QDomElement report = Document(q.value(0).toString().toUtf8()).documentElement();
            if (report.firstChildElement(QStringLiteral("reportType")).text() == AKind)
                return report;
        }
        return {};
    }

    TRecordingPrompter prompter;
    TRecordingPrintSpooler spooler{{"Office HP"}};
    QTemporaryDir files;
};

} // namespace

TEST_F(JournalReportSafTDb, EachHotelsFileHoldsItsStoredXAndZReportsAndIsTheGoldenOne)
{
    const struct {
        int HotelNumber;
        int Customer;
        int Box;
        const char* Company;
        const char* Register;
        const char* Golden;
    } hotels[] = {
        {1, kHotel, front, "987654321", "5591827364000101", "saft_day.xml"},
        {2, kOtherHotel, pier, "912345678", "5591827364000201", "saft_day_sjohotel.xml"},
    };
    // The X reports in the afternoon of the running day, the Z reports the next morning.
    QHash<int, std::pair<int, int>> printed;
    for (const auto& h : hotels)
        printed[h.HotelNumber].first = Print(h.HotelNumber, h.Box, QDateTime(day, QTime(15, h.HotelNumber)));
    SystemDay("20260518");
    for (const auto& h : hotels)
        printed[h.HotelNumber].second = Print(h.HotelNumber, h.Box, QDateTime(day.addDays(1), QTime(7, h.HotelNumber)));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('|')).toStdString();

    Open(day, day.addDays(1));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsExportFileLocation, QStringLiteral("/srv/saft"), 0));
    QHash<QString, QByteArray> saved;
    writer.SaveFile = [&](const QString& AName, const QString& AFolder, const QByteArray& AText) {
        EXPECT_EQ(AFolder, QStringLiteral("/srv/saft"));
        saved.insert(AName, AText);
        return true;
    };
    ASSERT_TRUE(Generate());
    ASSERT_EQ(saved.size(), 2) << saved.keys().join(',').toStdString();
    for (const auto& h : hotels) {
        SCOPED_TRACE(h.Company);
        const QByteArray text = saved.value(
            QStringLiteral("SAF-T Cash Register_%1_20260518080005.xml").arg(QLatin1String(h.Company)));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(SchemaErrors(text), QString());

        // Each print's event at the box carries the report stored for the box.
        const QDomDocument file = Document(text);
        const QDomNodeList registers = file.elementsByTagName(QStringLiteral("cashregister"));
        QDomElement reg;
        for (int i = 0; i < registers.size(); ++i)
            if (registers.at(i).firstChildElement(QStringLiteral("registerID")).text() == QLatin1String(h.Register))
                reg = registers.at(i).toElement();
        ASSERT_FALSE(reg.isNull());
        const auto [x, z] = printed.value(h.HotelNumber);
        for (const auto& [code, kind, number, when] :
             {std::tuple{"13008", "X report", x, QDateTime(day, QTime(15, h.HotelNumber))},
              std::tuple{"13009", "Z report", z, QDateTime(day.addDays(1), QTime(7, h.HotelNumber))}}) {
            SCOPED_TRACE(kind);
            const QDomElement stored = Stored(number, h.Box, QLatin1String(kind));
            ASSERT_FALSE(stored.isNull()) << number;
            QList<QDomElement> carried;
            for (QDomElement e = reg.firstChildElement(QStringLiteral("event")); !e.isNull();
                 e = e.nextSiblingElement(QStringLiteral("event"))) {
                const QDomElement report = e.firstChildElement(QStringLiteral("eventReport"));
                if (e.firstChildElement(QStringLiteral("eventType")).text() == QLatin1String(code)
                    && report.firstChildElement(QStringLiteral("reportID")).text()
                           == QLatin1String(kind).left(1) + QString::number(number)) {
                    EXPECT_EQ(e.firstChildElement(QStringLiteral("eventDate")).text(),
                              when.date().toString(Qt::ISODate));
                    EXPECT_EQ(e.firstChildElement(QStringLiteral("eventTime")).text(),
                              when.time().toString(QStringLiteral("hh:mm:ss")));
                    carried << report;
                }
            }
            ASSERT_EQ(carried.size(), 1);
            EXPECT_EQ(Leaves(carried[0]), Leaves(stored));
        }

        // A stored report's time of day is the clock's when it was printed.
        QString golden = QString::fromUtf8(text);
        golden.replace(QRegularExpression(QStringLiteral("<reportTime>[0-9:]{8}</reportTime>")),
                       QStringLiteral("<reportTime>hh:mm:ss</reportTime>"));
        EXPECT_TRUE(TGoldenCase(QStringLiteral("reports"), QStringLiteral("journal"))
                        .Matches(golden.toUtf8(), QLatin1String(h.Golden)));
        // The same file under locales that write numbers, dates and letters otherwise.
        for (const char* locale : {"nb_NO.UTF-8", "tr_TR.UTF-8"}) {
            TForeignLocale foreign(locale);
            ASSERT_TRUE(foreign.Available()) << locale;
            EXPECT_EQ(writer.FileText(h.Customer, datasets->Journal(), datasets->Receipts(), datasets->Payments(),
                                      datasets->Wares()),
                      text)
                << locale;
        }
    }
}

} // namespace vendrix
