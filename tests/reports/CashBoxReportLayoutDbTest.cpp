// The cash box X/Z report's pages of the day of CashDayFixture.h: a group per cash
// box of the hotel with its sales, discounts, payments, other figures and grand
// totals, the VAT columns of the hotel's rates, and the print's number.

#include "CashDayFixture.h"
#include "ReportEngineFixture.h"
#include "reports/CashBoxReportLayout.h"
#include "reports/engine/Report.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/TemplatesDef.h"
#include "support/GoldenFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class CashBoxReportLayoutDb : public TCashDayTest {
protected:
    void SetUp() override
    {
        TCashDayTest::SetUp();
        MakeDay();
        // The stored layouts are looked at first.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&OrvantaDef().Templates(),
                                                                            &OrvantaDef().PrinterTypeTemplateXtab()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        THotelSetupTX::SetSetting(hsVATValue1, QStringLiteral("25"), 0);
        THotelSetupTX::SetSetting(hsVATValue2, QStringLiteral("12,5"), 0);
        THotelSetupTX::SetSetting(hsVATValue3, QStringLiteral("0"), 0);
        THotelSetupTX::CacheClear(true);
        figures = std::make_unique<TCashBoxComponent>();
        FillReport(*figures, day, kHotel);
    }

    const QDate day{2026, 5, 17};
    std::unique_ptr<TCashBoxComponent> figures;
};

} // namespace

TEST_F(CashBoxReportLayoutDb, TheZReportOfTheDayPrintsEachBoxWithItsFiguresAndNumber)
{
    TReport report;
    TCashBoxReportTexts texts;
    texts.Subject = QStringLiteral("Z daily report for 17.05.2026");
    texts.HotelName = QStringLiteral("Fjordhotel");
    texts.CVR = QStringLiteral("NO 987 654 321 MVA");
    texts.CVRCaption = QStringLiteral("CVR: ");
    texts.SysInfo = QStringLiteral("Vendrix");
    texts.Criteria = QStringLiteral("Print serial number: 7");
    texts.Norway = true;
    TCashBoxReportLayout::Bind(report, *figures, texts);
    report.SetFormatSettings(test::ReportSettings());
    report.SetVariable(QStringLiteral("Now"), QDateTime(day, QTime(12, 30)));
    ASSERT_GE(report.Prepare(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("xz_day.pdf"));
    report.SaveToPdf(pdf);
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("cashbox"));
    const QByteArray text = test::PdfText(pdf);
    // Page pictures beside the test output, for a reader to look at.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                       QDir(golden.Folder()).filePath(QStringLiteral("xz_day.actual"))});
    EXPECT_TRUE(golden.Matches(text, QStringLiteral("xz_day.pdf.txt")));
    // Front recounted from what the day sold there: the beer (10) and the two
    // nights (25 each) with 5 off, paid 10 and 45 in cash, the book (30) refunded.
    const QString simplified = QString::fromUtf8(text).simplified();
    for (const char* figure : {"G1 60,00 3", "Cash 55,00 2 30,00 1 25,00", "Grand Total Netto 25,00"})
        EXPECT_TRUE(simplified.contains(QLatin1String(figure))) << figure;
}

TEST(CashBoxReportLayout, AVatColumnIsCaptionedByItsRateAndHiddenWithoutOne)
{
    const std::pair<const char*, const char*> cases[] = {{"25", "25"}, {"12,5", "12.5"}, {" 15.00 ", "15"}, {"", ""},
                                                         {"0", ""},    {"0,0", ""},      {"x", ""}};
    for (const auto& [rate, caption] : cases)
        EXPECT_EQ(TCashBoxReportLayout::VatCaption(QLatin1String(rate)), QLatin1String(caption)) << rate;
}

} // namespace vendrix
