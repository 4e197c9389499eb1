// A scripted day of two tills (EndOfDayFixture.h) in a Norwegian hotel, every
// receipt signed as the till signs it, an X report at midday and the Z at the
// day's end stored for every box as the report window stores them, and the day's
// SAF-T cash register file. Each figure of each box's X and Z, each receipt of the
// file under its till's register, and the grand totals the next day starts from
// equal the test's own recount in øre; the file passes the published schema and
// the namespace-strict copy, and every receipt's signature verifies with openssl.

#include "EndOfDayFixture.h"
#include "SafTFileFixture.h"
#include "SignatureCheck.h"
#include "reports/CashBoxEventReport.h"
#include "support/OwnDataFolder.h"

#include <QDomDocument>

namespace vendrix {

namespace {

// The SAF-T file fixture's checks against the published schema and its strict copy.
struct TPublishedSchema : SafTFile {
    using SafTFile::SchemaErrors;
    using SafTFile::StrictSchema;
};

QList<QDomElement> Children(const QDomElement& AParent, const char* AName)
{
    QList<QDomElement> children;
    for (QDomElement e = AParent.firstChildElement(QLatin1String(AName)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(AName)))
        children << e;
    return children;
}

QString Child(const QDomElement& AParent, const char* AName)
{
    return AParent.firstChildElement(QLatin1String(AName)).text();
}

qint64 Ore(const QString& AText)
{
    return qRound64(AText.toDouble() * 100.0);
}

class EndOfDayFiled : public TEndOfDayTest {
protected:
    void SetUp() override
    {
        TEndOfDayTest::SetUp();
        MakeJournalTables(db);
        THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, true, 0);
        THotelSetupTX::SetSetting(hsSEVersionNumber, QStringLiteral("5.1"), 0);
        THotelSetupTX::CacheClear(true);
        signReceipts = true;
    }

    // An X or Z print of the hotel as the report window makes it, by Kari at Front:
    // the number drawn from its series and every box's eventReport stored with it.
    int PrintReport(const QDate& ADay, TCashBoxReportType AType)
    {
        box = front;
        user = 7;
        TCashBoxComponent figures;
        FillReport(figures, ADay, kHotel);
        TXStateGuard work(QStringLiteral("EndOfDayFiled.Print"));
        const int number = TIdentityFX::GetNextAutoCreate(
            AType == cbrtXReport ? idtCashBoxXReportPrint : idtCashBoxReportPrint, kHotel, work.State());
        QString error;
        EXPECT_TRUE(TCashBoxEventReport::Store(figures, work.State(), number, clock, AType, error))
            << error.toStdString();
        work.Commit();
        return number;
    }

    // The box's eventReport of a print unstored, as the window would store it now.
    QString BuiltReport(const QDate& ADay, int ABox)
    {
        TCashBoxComponent figures;
        FillReport(figures, ADay, kHotel);
        figures.SetDataFilter(ABox);
        QString error;
        const QString xml = TCashBoxEventReport::Build(figures, Marking(ABox), 99, clock, cbrtZReport,
                                                       TCashBoxEventReport::Company(kHotel), error);
        EXPECT_FALSE(xml.isEmpty()) << error.toStdString();
        return xml;
    }

    QString Marking(int ABox)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT CashRegisterMarking FROM CashBox WHERE PK_CashBox = %1").arg(ABox));
        return q.next() ? q.value(0).toString() : QString();
    }

    QByteArray File(const QDate& ADay)
    {
        TJournalDatasets datasets;
        datasets.Open(SaftJournalFilter(ADay, ADay));
        TEFiscalAudit_NO writer;
        writer.StartDate = ADay;
        writer.EndDate = ADay;
        writer.Now = [ADay] { return QDateTime(ADay.addDays(1), QTime(8, 0, 5)); };
        writer.UserIdNumber = 7;
        writer.SignedInHotelCustomerNumber = kHotel;
        writer.SignedInHotelName = QStringLiteral("Fjordhotel");
        const QByteArray text = writer.FileText(kHotel, datasets.Journal(), datasets.Receipts(), datasets.Payments(),
                                                datasets.Wares());
        EXPECT_FALSE(text.isEmpty()) << writer.Refusal.toStdString();
        return text;
    }

    // The figures of an eventReport as "name value" lines, read from its element.
    static QStringList ReportFigures(const QDomElement& AReport)
    {
        QStringList out;
        for (const char* figure : {"reportReceiptNum", "reportReturnNum", "reportReturnAmnt", "reportDiscountNum",
                                   "reportDiscountAmnt", "reportReceiptDeliveryNum", "reportReceiptDeliveryAmnt",
                                   "reportGrandTotalSales", "reportGrandTotalReturn", "reportGrandTotalSalesNet"})
            out << QStringLiteral("%1 %2").arg(QLatin1String(figure), Child(AReport, figure));
        const QDomElement tip = AReport.firstChildElement(QStringLiteral("reportTip"));
        out << QStringLiteral("tip %1 %2").arg(Child(tip, "tipNum"), Child(tip, "tipAmnt"));
        for (const QDomElement& line :
             Children(AReport.firstChildElement(QStringLiteral("reportCorrLines")), "reportCorrLine"))
            out << QStringLiteral("corrLine %1 %2 %3")
                       .arg(Child(line, "corrLineType"), Child(line, "corrLineNum"), Child(line, "corrLineAmnt"));
        for (const QDomElement& vat :
             Children(AReport.firstChildElement(QStringLiteral("reportCashSalesVat")), "reportCashSaleVat"))
            out << QStringLiteral("VAT %1 net %2 VAT %3")
                       .arg(qRound(Child(vat, "vatPerc").toDouble()))
                       .arg(Child(vat, "cashSaleAmnt"), Child(vat, "vatAmnt"));
        for (const QDomElement& payment :
             Children(AReport.firstChildElement(QStringLiteral("reportPayments")), "reportPayment"))
            out << QStringLiteral("payment %1 %2").arg(Child(payment, "paymentType"), Child(payment, "paymentAmnt"));
        // Each employee's payments of a type add up to the type's.
        QMap<QString, Cents> byEmployee;
        for (const QDomElement& payment :
             Children(AReport.firstChildElement(QStringLiteral("reportEmpPayments")), "reportEmpPayment")) {
            byEmployee[Child(payment, "paymentType")] += Ore(Child(payment, "paymentAmnt"));
            out << QStringLiteral("employee %1").arg(Child(payment, "empID"));
        }
        for (auto it = byEmployee.cbegin(); it != byEmployee.cend(); ++it)
            out << QStringLiteral("payment %1 %2").arg(it.key(), Text(it.value()));
        out.removeDuplicates();
        return out;
    }

    // The same figures recounted from the book, with the grand totals carried
    // from the days before.
    static QStringList Recounted(const Book& ABook, const Book& ABefore = {})
    {
        QStringList out;
        const Cents sales = ABefore.Sales + ABook.Sales, returns = ABefore.Refunds + ABook.Refunds;
        out << QStringLiteral("reportReceiptNum %1").arg(ABook.Receipts)
            // Every refund receipt: the returns and the credit notes, each with
            // what it paid back.
            << QStringLiteral("reportReturnNum %1").arg(ABook.Returns + ABook.CreditNotes)
            << QStringLiteral("reportReturnAmnt %1").arg(Text(ABook.Refunds))
            << QStringLiteral("reportDiscountNum %1").arg(ABook.Discounts)
            << QStringLiteral("reportDiscountAmnt %1").arg(Text(ABook.Discount))
            << QStringLiteral("reportReceiptDeliveryNum %1").arg(ABook.CreditCount)
            << QStringLiteral("reportReceiptDeliveryAmnt %1").arg(Text(ABook.Credit))
            << QStringLiteral("reportGrandTotalSales %1").arg(Text(sales))
            << QStringLiteral("reportGrandTotalReturn %1").arg(Text(returns))
            << QStringLiteral("reportGrandTotalSalesNet %1").arg(Text(sales - returns))
            << QStringLiteral("tip %1 %2").arg(ABook.TipCount).arg(Text(ABook.Tips))
            << (ABook.Deletions > 0
                    ? QStringLiteral("corrLine Delete line %1 %2").arg(ABook.Deletions).arg(Text(ABook.Deleted))
                    : QStringLiteral("corrLine NONE 0 0.00"));
        for (int rate : {25, 15, 12}) {
            const Cents vat = ABook.VatTenths.value(rate) / 100;
            out << QStringLiteral("VAT %1 net %2 VAT %3").arg(rate).arg(Text(ABook.Gross.value(rate) - vat), Text(vat));
        }
        out << QStringLiteral("VAT 0 net %1 VAT 0.00").arg(Text(ABook.Gross.value(0)));
        // By the payment codes of the file, which may share one code between types.
        QMap<int, Cents> payments;
        payments[TCashBoxFX::PaymentTypeCodes(ptCash)] += ABook.Cash - ABook.CashBack;
        payments[TCashBoxFX::PaymentTypeCodes(ptCreditCard)] += ABook.Card;
        payments[TCashBoxFX::PaymentTypeCodes(ptCurrency)] += ABook.Euro;
        for (auto it = payments.cbegin(); it != payments.cend(); ++it)
            out << QStringLiteral("payment %1 %2").arg(it.key()).arg(Text(it.value()));
        out << QStringLiteral("employee 7") << QStringLiteral("employee 8");
        return out;
    }

    static std::string Listed(QStringList AFigures)
    {
        AFigures.sort();
        return AFigures.join(QLatin1Char('\n')).toStdString();
    }

    const TOwnDataFolder home;
};

} // namespace

TEST_F(EndOfDayFiled, EveryBoxsXAndZAndEveryReceiptOfTheFileEqualTheRecountAndTheNextDayStartsFromTheZ)
{
    constexpr int kKinds = 11;
    SellDay(day, 4 * kKinds, kKinds);
    clock = clock.addSecs(120);
    CreditNote(lastOf.value(Split));
    clock = clock.addSecs(120);
    const int x = PrintReport(day, cbrtXReport);
    const QMap<int, Book> midday = books;
    SellDay(day, 4 * kKinds, kKinds, 4 * kKinds);
    clock = clock.addSecs(120);
    CreditNote(lastOf.value(Cash));
    clock = QDateTime(day, QTime(23, 30));
    TCashBoxMX::UpdateGrandTotals(day);
    const int z = PrintReport(day, cbrtZReport);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBoxReport WHERE ReportId IN (%1, %2)").arg(x).arg(z)), 4)
        << "each box's X and Z stored";

    const QByteArray text = File(day);
    EXPECT_EQ(TPublishedSchema::SchemaErrors(text), QString());
    EXPECT_EQ(TPublishedSchema::SchemaErrors(text, TPublishedSchema::StrictSchema()), QString());
    QDomDocument document;
    ASSERT_TRUE(bool(document.setContent(text)));

    // The receipts by their bill number, with the box each was sold at.
    QHash<QString, Sold> byNumber;
    {
        QSqlQuery numbers = db.Exec("SELECT PkInvoice, BillNumber FROM Invoice WHERE BillNumber IS NOT NULL");
        while (numbers.next())
            if (receipts.contains(numbers.value(0).toInt()))
                byNumber.insert(numbers.value(1).toString(), receipts.value(numbers.value(0).toInt()));
    }
    ASSERT_EQ(byNumber.size(), receipts.size());
    int rounded = 0; // receipts whose VAT of a rate differs from the sum of their lines' VAT rounded each
    QMap<int, QStringList> filed, sold;
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it)
        sold[it->Box] << it.key();
    const QDomElement location = document.documentElement()
                                     .firstChildElement(QStringLiteral("company"))
                                     .firstChildElement(QStringLiteral("location"));
    for (const QDomElement& reg : Children(location, "cashregister")) {
        const int regBox = TCashBoxFX::GetIdByMarking(Child(reg, "registerID"));
        SCOPED_TRACE("register " + Child(reg, "registerID").toStdString());
        ASSERT_TRUE(regBox == front || regBox == bar);
        // The box's X and Z, each recounted from what the box had sold by then.
        QStringList kinds;
        for (const QDomElement& event : Children(reg, "event")) {
            const QDomElement report = event.firstChildElement(QStringLiteral("eventReport"));
            if (report.isNull())
                continue;
            const bool isX = Child(report, "reportType") == QLatin1String("X report");
            kinds << Child(report, "reportType");
            EXPECT_EQ(Child(report, "registerID"), Child(reg, "registerID"));
            SCOPED_TRACE(Child(report, "reportType").toStdString());
            EXPECT_EQ(Listed(ReportFigures(report)), Listed(Recounted((isX ? midday : books).value(regBox))));
            // The day starts from zero: its refunds are the grand total's returns.
            EXPECT_EQ(Child(report, "reportReturnAmnt"), Child(report, "reportGrandTotalReturn"));
        }
        kinds.sort();
        EXPECT_EQ(kinds, (QStringList{"X report", "Z report"}));
        // Its receipts: each sold there, each signed over the one before it.
        QString previous = QStringLiteral("0");
        bool unbroken = true;
        for (const QDomElement& receipt : Children(reg, "cashtransaction")) {
            const QString nr = Child(receipt, "nr");
            SCOPED_TRACE("receipt " + nr.toStdString());
            filed[regBox] << nr;
            const Sold bill = byNumber.value(nr);
            EXPECT_EQ(bill.Box, regBox);
            EXPECT_EQ(Child(receipt, "voidTransaction"), bill.Cancelled ? "true" : "false");
            const QString signature = Child(receipt, "signature");
            const QString signedText = QStringList{previous,
                                                   Child(receipt, "transDate"),
                                                   Child(receipt, "transTime"),
                                                   nr,
                                                   Child(receipt, "transAmntIn"),
                                                   Child(receipt, "transAmntEx")}
                                           .join(QLatin1Char(';'));
            unbroken = unbroken
                       && SignatureVerifies(home.FilePath(QString()), signedText, signature,
                                            Child(receipt, "keyVersion").toInt());
            EXPECT_TRUE(unbroken);
            previous = signature;
            // Its amount and its VAT of each rate, rounded once.
            EXPECT_EQ(Ore(Child(receipt, "transAmntIn")), bill.Content.Total + bill.Tip);
            QMap<int, Cents> vat, recounted;
            Cents vatTotal = 0;
            for (const QDomElement& each : Children(receipt, "vat")) {
                vat[qRound(Child(each, "vatPerc").toDouble())] += Ore(Child(each, "vatAmnt"));
                vatTotal += Ore(Child(each, "vatAmnt"));
            }
            for (auto rate = bill.Content.Vat.cbegin(); rate != bill.Content.Vat.cend(); ++rate)
                recounted[rate.key()] = DivRound(rate.value(), 100);
            EXPECT_EQ(vat, recounted);
            EXPECT_EQ(Ore(Child(receipt, "transAmntEx")), bill.Content.Total + bill.Tip - vatTotal);
            for (auto rate = recounted.cbegin(); rate != recounted.cend(); ++rate)
                if (bill.Content.VatOfEach.value(rate.key()) != rate.value()) {
                    ++rounded;
                    break;
                }
        }
    }
    for (int each : {front, bar}) {
        filed[each].sort();
        sold[each].sort();
        EXPECT_EQ(filed.value(each), sold.value(each)) << "every receipt under its till's register";
    }
    EXPECT_GT(rounded, 0) << "the day has receipts whose VAT rounded once differs from that of their lines";

    // The next day starts from the Z's grand totals.
    ExpectStoredGrandTotals(day);
    const QMap<int, Book> before = books;
    books.clear();
    SellDay(day.addDays(1), 2 * kKinds, kKinds);
    TCashBoxMX::UpdateGrandTotals(day.addDays(1));
    ExpectStoredGrandTotals(day.addDays(1));
    for (int each : {front, bar}) {
        QDomDocument report;
        ASSERT_TRUE(bool(report.setContent(BuiltReport(day.addDays(1), each))));
        EXPECT_EQ(Listed(ReportFigures(report.documentElement())),
                  Listed(Recounted(books.value(each), before.value(each))))
            << each;
    }
}

} // namespace vendrix
