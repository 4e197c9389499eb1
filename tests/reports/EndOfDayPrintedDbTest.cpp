// The X/Z report of a scripted day of two tills (EndOfDayFixture.h) as it prints:
// each box's page, its text read back from the PDF, holds the day's VAT summary
// (net, VAT and gross per rate, after discounts and returns), each ware group's
// VAT per rate after its discounts and returns, the cash receipts,
// tips, credit sales, line deletions, return receipts, credit notes, voids and
// bill cancellations and the grand totals, each equal to the test's own recount;
// the heading names the organisation number once. Printed through the X/Z
// window, the X and the Z on paper hold every box so, and each box's part of the
// paper is its part of the archived pages.

#include "EndOfDayFixture.h"
#include "ReportEngineFixture.h"
#include "XZWindowPrint.h"
#include "reports/CashBoxReportLayout.h"
#include "reports/engine/Report.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/ReportArchiveDef.h"
#include "schema/defs/TemplatesDef.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class EndOfDayPrinted : public TEndOfDayTest {
protected:
    void SetUp() override
    {
        TEndOfDayTest::SetUp();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&OrvantaDef().Templates(),
                                                                            &OrvantaDef().PrinterTypeTemplateXtab()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
    }

    // The printed text of the hotel's report of the day, whitespace made single.
    QString Printed(const QDate& ADay)
    {
        TCashBoxComponent figures;
        FillReport(figures, ADay, kHotel);
        TReport report;
        TCashBoxReportTexts texts;
        texts.Subject = QStringLiteral("Z daily report");
        texts.HotelName = QStringLiteral("Fjordhotel");
        texts.CVR = QStringLiteral("987654321");
        texts.CVRCaption = QStringLiteral("CVR: ");
        texts.SysInfo = QStringLiteral("Vendrix");
        TCashBoxReportLayout::Bind(report, figures, texts);
        report.SetFormatSettings(test::ReportSettings());
        report.SetVariable(QStringLiteral("Now"), QDateTime(ADay, QTime(23, 30)));
        EXPECT_GE(report.Prepare(), 1);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("xz.pdf"));
        report.SaveToPdf(pdf);
        return QString::fromUtf8(test::PdfText(pdf)).simplified();
    }

    // Money as the layout prints it: "###,##0.00" with the report's separators.
    QString Amount(Cents AAmount) const
    {
        QString whole = QString::number(qAbs(AAmount) / 100);
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, separators.ThousandSeparator);
        return (AAmount < 0 ? QStringLiteral("-") : QString()) + whole
               + QStringLiteral("%1%2")
                     .arg(separators.DecimalSeparator)
                     .arg(qAbs(AAmount) % 100, 2, 10, QLatin1Char('0'));
    }

    // The lines a box's page must hold, from the book.
    QStringList Expected(const Book& ABook, const Book& ABefore = {}) const
    {
        const auto counted = [this](const char* AName, int ACount, Cents AAmount) {
            return QStringLiteral("%1 %2 %3").arg(QLatin1String(AName)).arg(ACount).arg(Amount(AAmount));
        };
        QStringList out{QStringLiteral("Cash receipts %1").arg(ABook.Receipts),
                        counted("Tips", ABook.TipCount, ABook.Tips),
                        counted("Credit sales", ABook.CreditCount, ABook.Credit),
                        counted("Line deletions", ABook.Deletions, ABook.Deleted),
                        counted("Return receipts", ABook.Returns, ABook.Refunds - ABook.CreditNoted),
                        counted("Credit notes", ABook.CreditNotes, ABook.CreditNoted),
                        counted("Void receipts", ABook.Voids, ABook.Voided),
                        counted("Bill cancellations", ABook.Cancellations, ABook.Cancelled)};
        for (int rate : {25, 15, 12, 0}) {
            const Cents vat = ABook.VatTenths.value(rate) / 100, gross = ABook.Gross.value(rate);
            out << QStringLiteral("%1%2 %3 %4 %5")
                       .arg(rate)
                       .arg(Amount(0).mid(1), Amount(gross - vat), Amount(vat), Amount(gross));
        }
        const Cents sales = ABefore.Sales + ABook.Sales, returns = ABefore.Refunds + ABook.Refunds;
        out << QStringLiteral("Grand Total Sales %1").arg(Amount(sales))
            << QStringLiteral("Grand Total Returns %1").arg(Amount(returns))
            << QStringLiteral("Grand Total Netto %1").arg(Amount(sales - returns));
        return out;
    }

    // Each box's part of the text: from its register marking to the next box's.
    void ExpectPages(const QString& AText, const QMap<int, Book>& ABefore = {})
    {
        const qsizetype front = AText.indexOf(QStringLiteral("5591827364000101"));
        const qsizetype bar = AText.indexOf(QStringLiteral("5591827364000102"));
        ASSERT_TRUE(front >= 0 && bar > front) << AText.toStdString();
        const QMap<int, QString> pages{{this->front, AText.mid(front, bar - front)}, {this->bar, AText.mid(bar)}};
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            for (const QString& line : Expected(books.value(it.key()), ABefore.value(it.key())))
                EXPECT_TRUE(it.value().contains(line)) << "box " << it.key() << ": " << line.toStdString() << "\n"
                                                       << it.value().toStdString();
            // Each ware group's line of the sales: its name, goods and services
            // (amount and pieces), then its VAT per column: the rate outside the
            // hotel's ("0"), then 25, 15 and 12 %.
            const Book& book = books[it.key()];
            for (int group : {1, 4}) {
                QString vat;
                for (int rate : {0, 25, 15, 12})
                    vat += QLatin1Char(' ') + QRegularExpression::escape(Amount(book.GroupVat.value({group, rate})));
                const QRegularExpression line(QStringLiteral("G%1 \\S+ \\d+ \\S+ \\d+%2 ").arg(group).arg(vat));
                EXPECT_TRUE(it.value().contains(line))
                    << "box " << it.key() << ": " << line.pattern().toStdString() << "\n"
                    << it.value().toStdString();
            }
        }
    }

    TFormatSettings separators = test::ReportSettings();
};

// The same day printed as a person prints it: the X/Z window's Print, its printer
// chosen in the dialog, the job taken by the spooler; the report is the
// Norwegian one, whose print also stores each box's eventReport.
class EndOfDayPrintedThroughTheWindow : public EndOfDayPrinted {
protected:
    void SetUp() override
    {
        EndOfDayPrinted::SetUp();
        if (!TableExists(OrvantaDef().ReportArchive().TableName))
            db.CreateTable(OrvantaDef().ReportArchive());
        THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, true, 0);
        THotelSetupTX::CacheClear(true);
        window = std::make_unique<TXZWindowPrint>(db);
        ASSERT_TRUE(window->Folder.isValid());
        // The window prints in the workstation's separators.
        separators = TFormatSettings::Current();
    }

    void TearDown() override
    {
        window.reset();
        EndOfDayPrinted::TearDown();
    }

    // Each box's part of a text: from its register marking to the next box's.
    static QMap<QString, QString> Boxes(const QString& AText)
    {
        const QStringList markings{QStringLiteral("5591827364000101"), QStringLiteral("5591827364000102")};
        QMap<QString, QString> parts;
        for (int i = 0; i < markings.size(); ++i) {
            const qsizetype from = AText.indexOf(markings[i]);
            const qsizetype to = i + 1 < markings.size() ? AText.indexOf(markings[i + 1]) : AText.size();
            parts[markings[i]] = from >= 0 && to > from ? AText.mid(from, to - from) : QString();
        }
        return parts;
    }

    void ExpectPaperIsTheArchive(const QString& APaper, int ANumber)
    {
        const QMap<QString, QString> paper = Boxes(APaper), archive = Boxes(window->Archived(ANumber).simplified());
        for (auto it = paper.cbegin(); it != paper.cend(); ++it) {
            EXPECT_FALSE(it.value().isEmpty()) << it.key().toStdString();
            EXPECT_EQ(it.value().toStdString(), archive.value(it.key()).toStdString()) << it.key().toStdString();
        }
    }

    std::unique_ptr<TXZWindowPrint> window;
};

} // namespace

TEST_F(EndOfDayPrintedThroughTheWindow, EachBoxOfTheXAndTheZOnPaperHoldsTheRecountAndIsItsArchivedPages)
{
    constexpr int kKinds = 11;
    SellDay(day, 4 * kKinds, kKinds);
    clock = clock.addSecs(120);
    CreditNote(lastOf.value(Split));

    // The running day's X, then the Z once the day has moved on.
    for (const bool isZ : {false, true}) {
        SCOPED_TRACE(isZ ? "Z" : "X");
        if (isZ) {
            SystemDay("20260518");
            TCashBoxMX::UpdateGrandTotals(day);
        }
        int number = -1;
        const QString paper = window->Print(day, number).simplified();
        ASSERT_GT(number, 0);
        EXPECT_TRUE(paper.contains(isZ ? QStringLiteral("Z daily report for") : QStringLiteral("X daily report for")))
            << paper.toStdString();
        EXPECT_TRUE(paper.contains(QStringLiteral("Print serial number: %1").arg(number)));
        // Every box, not only the last the store read, with the figures it sold.
        ExpectPages(paper);
        ExpectPaperIsTheArchive(paper, number);
        // Both boxes' eventReports stored with it.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBoxReport WHERE ReportId = %1 AND ReportType = %2")
                             .arg(number)
                             .arg(isZ ? int(cbrtZReport) : int(cbrtXReport))),
                  2);
    }
    EXPECT_TRUE(window->Prompter.Messages.isEmpty()) << window->Prompter.Messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(EndOfDayPrinted, EachBoxsPageHoldsTheVatSummaryAndEveryFigureOfTheRecountAndTheNextDayStartsFromTheZ)
{
    constexpr int kKinds = 11;
    SellDay(day, 4 * kKinds, kKinds);
    clock = clock.addSecs(120);
    CreditNote(lastOf.value(Split));
    TCashBoxMX::UpdateGrandTotals(day);
    const QString text = Printed(day);
    EXPECT_TRUE(text.contains(QStringLiteral("CVR: 987654321")));
    EXPECT_FALSE(text.contains(QStringLiteral("CVR: CVR")));
    ExpectPages(text);

    const QMap<int, Book> before = books;
    books.clear();
    SellDay(day.addDays(1), 2 * kKinds, kKinds);
    TCashBoxMX::UpdateGrandTotals(day.addDays(1));
    SCOPED_TRACE("the next day");
    ExpectPages(Printed(day.addDays(1)), before);
}

} // namespace vendrix
