// The X/Z report of a scripted day of two tills (EndOfDayFixture.h) as it prints:
// each box's page, its text read back from the PDF, holds the day's VAT summary
// (net, VAT and gross per rate, after discounts and returns), each ware group's
// VAT per rate after its discounts and returns, the cash receipts,
// tips, credit sales, line deletions, return receipts, credit notes, voids and
// bill cancellations and the grand totals, each equal to the test's own recount;
// the heading names the organisation number once.

#include "EndOfDayFixture.h"
#include "ReportEngineFixture.h"
#include "reports/CashBoxReportLayout.h"
#include "reports/engine/Report.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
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

    // Money as the layout prints it: "###,##0.00" with the test's separators.
    static QString Amount(Cents AAmount)
    {
        QString whole = QString::number(qAbs(AAmount) / 100);
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, QLatin1Char('.'));
        return (AAmount < 0 ? QStringLiteral("-") : QString()) + whole
               + QStringLiteral(",%1").arg(qAbs(AAmount) % 100, 2, 10, QLatin1Char('0'));
    }

    // The lines a box's page must hold, from the book.
    static QStringList Expected(const Book& ABook, const Book& ABefore = {})
    {
        const auto counted = [](const char* AName, int ACount, Cents AAmount) {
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
            out << QStringLiteral("%1,00 %2 %3 %4").arg(rate).arg(Amount(gross - vat), Amount(vat), Amount(gross));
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
};

} // namespace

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
