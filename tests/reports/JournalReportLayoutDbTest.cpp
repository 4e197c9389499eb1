// The electronic journal of the day of CashDayFixture.h as one PDF: the journal's
// lines with their receipts' contents, followed by the day's archived X and Z
// reports replayed; the subject of one day and of a period; a page per cash
// register marking when grouped by cash box; a long journal drawn a page at a time.

#include "CashDayFixture.h"
#include "ReportEngineFixture.h"
#include "customers/CustomerFX.h"
#include "reports/CashBoxReportLayout.h"
#include "reports/JournalDatasets.h"
#include "reports/JournalReportLayout.h"
#include "reports/ReportArchiveFX.h"
#include "reports/engine/Report.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/ReportArchiveDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/TemplatesDef.h"
#include "support/GoldenFile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Binds journal data to the report layout and checks the result both as the items drawn on its
// pages and as a finished PDF. Archive stores a cash box report's page list, ArchivedPageLists
// reads such lists back, and WritePdf puts them behind the journal. Filter and Texts must be given
// the same dates and grouping, because the datasets take the one and the layout the other. The
// hotel settings and fiscal ids of SetUp show up in the receipts, so they have to be stored before
// a test opens its datasets. The long journal does without the day's rows and fills row sets by
// hand.
class JournalReportLayoutDb : public TCashDayTest {
protected:
    void SetUp() override
    {
        TCashDayTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.ReportArchive(), &c.Templates(), &c.PrinterTypeTemplateXtab(),
                                                     &c.Countries(), &c.Reservations(), &c.ReservationAddress()})
            if (!TableExists(def->TableName))
                db.CreateTable(*def);
        MakeDay();
        // The hotels as the hotel list knows them; the one hotel's data are the settings.
        db.Exec("UPDATE Customer SET CustomerTypeNumber = 7 WHERE CustomerNumber IN (1000, 2000)");
        TCustomerFX::ResetSharedHotels();
        // These values come back in the receipt test, where name, address, zip code, city and
        // organisation number make up one line of the receipt.
        for (const auto& [setting, value] :
             {std::pair{hsVATValue1, "25"}, std::pair{hsAddress, "Strandkaien 3"}, std::pair{hsZipCode, "5013"},
              std::pair{hsCityName, "Bergen"}, std::pair{hsSENo, "NO 987 654 321 MVA"}})
            THotelSetupTX::SetSetting(setting, QLatin1String(value), 0);
        // Cleared after the last setting is written, so that values cached earlier don't hide the
        // new ones.
        THotelSetupTX::CacheClear(true);
        // The fiscal control unit's ids of bill 501.
        db.Exec(QStringLiteral("UPDATE ReceiptFiscal SET ManufactIdFCU = 'FCU-77', ExternalNumber = 'CTRL-501'"
                               " WHERE FkInvoice = %1")
                    .arg(bill501));
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        // The shared hotels outlive the fixture, so they are reset before the database they were
        // read from is torn down.
        TCustomerFX::ResetSharedHotels();
        TCashDayTest::TearDown();
    }

    // Archives the cash box report of the day as printed at the time, under its number.
    void Archive(const char* AKind, int ANumber, const QTime& AAt)
    {
        TCashBoxComponent figures;
        // The figures are those of the day at the time of the call; what changes later doesn't
        // reach the stored pages.
        FillReport(figures, day, kHotel);
        TReport report;
        TCashBoxReportTexts texts;
        texts.Subject = QStringLiteral("%1 daily report for 2026-05-17").arg(QLatin1String(AKind));
        texts.HotelName = QStringLiteral("Fjordhotel");
        texts.CVR = QStringLiteral("NO 987 654 321 MVA");
        texts.CVRCaption = QStringLiteral("CVR: ");
        texts.SysInfo = QStringLiteral("Vendrix");
        texts.Criteria = QStringLiteral("Print serial number: %1").arg(ANumber);
        texts.Norway = true;
        TCashBoxReportLayout::Bind(report, figures, texts);
        // The insert runs under the guard's state, so Commit has to come after it and before the
        // guard goes out of scope.
        TXStateGuard work(QStringLiteral("JournalReportLayoutDb.Archive"));
        // What is stored is the drawn page list and not a PDF, which is why a test can count its
        // pages with TReportPageList::FromBlob.
        TReportArchiveFX::Insert(work.State(), QDateTime(day, AAt), 0, ANumber, report.PageList().ToBlob(), kHotel);
        work.Commit();
    }

    // The page lists archived for the hotel on the day, as the journal reads them.
    QList<QByteArray> ArchivedPageLists()
    {
        TReportArchiveFX archive;
        archive.SelectForReport(day, kHotel);
        archive.Open();
        QList<QByteArray> lists;
        // The column is the same for all rows, so its index is looked up once before the loop.
        const int field = archive.FieldIndex(QStringLiteral("Archive"));
        for (int row = 0; row < archive.RecordCount(); ++row)
            lists << archive.ValueInRow(row, field).toByteArray();
        return lists;
    }

    // Limits the journal to customer 1000 and users 7 and 8. Both dates are included, so (day,
    // day) selects one day.
    static TJournalFilter Filter(const QDate& AFrom, const QDate& ATo, TReportGroupType AGroup = rgtNone)
    {
        TJournalFilter filter;
        filter.FromDate = AFrom;
        filter.ToDate = ATo;
        filter.HotelCustomerCSV = QStringLiteral("1000");
        filter.UserCSV = QStringLiteral("7,8");
        filter.GroupType = AGroup;
        filter.EJournalFile = true;
        return filter;
    }

    static TJournalReportTexts Texts(const QDate& AFrom, const QDate& ATo, bool AGroupByCashBox = false)
    {
        TJournalReportTexts texts;
        // The subject comes from the layout itself; its wording is checked on its own in
        // OneDayAndAPeriodHaveTheirSubjects.
        texts.Subject = TJournalReportLayout::Subject(AFrom, ATo);
        texts.SysInfo = QStringLiteral("Vendrix");
        texts.HotelNames = QStringLiteral("Fjordhotel");
        texts.GroupByCashBox = AGroupByCashBox;
        return texts;
    }

    // Asks the pdfinfo tool, waiting up to 30 seconds, and reads the number from its output:
    // "Pages:   3" gives 3. With no such line, for example when the tool can't be started, the
    // result is -1, which matches no real page count.
    static int PdfPages(const QString& AFileName)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {AFileName});
        info.waitForFinished(30000);
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // The texts of each page the journal report draws.
    static QStringList PageTexts(TReport& AReport)
    {
        QStringList pages;
        // The texts are copied inside the callback, since the report may hold just one page at a
        // time and a page can't be counted on afterwards.
        AReport.RenderAll([&](const TReportPage& APage) {
            QStringList texts;
            for (const TPageItem& item : APage.Items)
                texts << item.Text;
            // One string per page, its items parted by blanks, so the size of the list is the
            // number of pages.
            pages << texts.join(QLatin1Char(' '));
        });
        return pages;
    }

    const QDate day{2026, 5, 17};
    QTemporaryDir folder;
};

} // namespace

TEST_F(JournalReportLayoutDb, TheDaysJournalIsFollowedByItsArchivedXAndZReports)
{
    // The X report is stored before the Z report and carries the earlier time, so both point to
    // the order expected in the PDF.
    Archive("X", 1, QTime(12, 0));
    Archive("Z", 7, QTime(12, 5));
    TJournalDatasets data;
    data.Open(Filter(day, day));
    const QList<QByteArray> archived = ArchivedPageLists();
    // Asserted first: with no archived lists, the page sum below would hold without showing that
    // anything was appended.
    ASSERT_EQ(archived.size(), 2);
    const QString pdf = folder.filePath(QStringLiteral("journal_day.pdf"));
    int held = 0;
    TJournalReportLayout::WritePdf(pdf, data, Texts(day, day), archived, &held);
    // The journal is drawn a page at a time also when archived reports follow it.
    EXPECT_EQ(held, 1);

    TReport journal;
    // The same data are bound to a second report just to learn how many pages the journal takes by
    // itself.
    TJournalReportLayout::Bind(journal, data, Texts(day, day));
    const int journalPages = journal.Prepare();
    int archivedPages = 0;
    for (const QByteArray& list : archived)
        archivedPages += TReportPageList::FromBlob(list).Count();
    // Archived lists start on pages of their own and add exactly their own count: a journal of 2
    // pages with two lists of 1 page each must give 4.
    EXPECT_EQ(PdfPages(pdf), journalPages + archivedPages);

    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("journal"));
    const QByteArray text = test::PdfText(pdf);
    // Draws the pages as PNG pictures into the golden folder. No check depends on them; the
    // comparison below uses the text alone.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                       QDir(golden.Folder()).filePath(QStringLiteral("journal_day.actual"))});
    EXPECT_TRUE(golden.Matches(text, QStringLiteral("journal_day.pdf.txt")));
    // The journal first, then the X report and the Z report, in the order stored.
    const QString all = QString::fromUtf8(text);
    const qsizetype journalAt = all.indexOf(QStringLiteral("Electronic journal on 2026-05-17"));
    const qsizetype xAt = all.indexOf(QStringLiteral("X daily report for 2026-05-17"));
    const qsizetype zAt = all.indexOf(QStringLiteral("Z daily report for 2026-05-17"));
    // indexOf gives -1 for a missing text. The journal therefore needs its own check against 0,
    // while a missing X or Z report fails the comparisons that follow.
    EXPECT_GE(journalAt, 0);
    EXPECT_GT(xAt, journalAt);
    EXPECT_GT(zAt, xAt);
}

TEST_F(JournalReportLayoutDb, EachReceiptShowsItsFiscalIdsHotelWaresAndPaymentsAsSold)
{
    TJournalDatasets data;
    data.Open(Filter(day, day));
    TReport report;
    TJournalReportLayout::Bind(report, data, Texts(day, day));
    // Pages are joined and runs of white space reduced to one blank, so an expected text matches
    // across items, line breaks and page ends.
    const QString text = PageTexts(report).join(QLatin1Char(' ')).simplified();
    // What the day sold at the hotel's boxes, recounted: bill 501 (cash id 2, folio 3)
    // two beers (20, 25 % VAT: 4) and a book (30, no VAT), 50 with VAT 4, paid 20 cash
    // and 30 by card; bill 502 the book refunded (one piece back, 30) and paid back
    // cash, the payment shown with a leading "-".
    for (const char* expected :
         {"CRS 2 3 1 Cash Receipt Sales 50.00 4.00 KN 5591827364000102 - Receipt content",
          "MfcId: FCU-77 -- CtrlC: CTRL-501",
          "Fjordhotel -- Strandkaien 3 -- 5013 Bergen -- Org.No: NO 987 654 321 MVA",
          "17-05-26 10:20:00 2 Beer G1 20.00 4.00 25", "17-05-26 10:20:00 1 Book G1 30.00 0",
          "17-05-26 10:20:00 Cash G2 20.00", "17-05-26 10:20:00 Card G2 30.00",
          "17-05-26 10:40:00 -1 Book G1 30.00 0 17-05-26 10:40:00 Cash G2 -30.00", "Archive Type List & Abbreviations"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // A refund has one minus sign; a second would appear if the sign were put before an amount
    // that is already negative.
    EXPECT_FALSE(text.contains(QStringLiteral("--30.00")));
    // Every event of the list, with its abbreviation.
    for (const QString& line :
         TCashBoxFX::GetCashBoxEventListAbbTextCR_FMT().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
}

TEST_F(JournalReportLayoutDb, WithoutArchivedReportsThePdfHoldsTheJournalAlone)
{
    TJournalDatasets data;
    data.Open(Filter(day, day));
    // A precondition: a report left in the archive would add pages, and the comparison with the
    // journal's own count would fail for another reason.
    ASSERT_TRUE(ArchivedPageLists().isEmpty());
    const QString pdf = folder.filePath(QStringLiteral("journal_alone.pdf"));
    TJournalReportLayout::WritePdf(pdf, data, Texts(day, day), ArchivedPageLists());
    TReport journal;
    TJournalReportLayout::Bind(journal, data, Texts(day, day));
    EXPECT_EQ(PdfPages(pdf), journal.Prepare());
    const QString text = QString::fromUtf8(test::PdfText(pdf));
    EXPECT_TRUE(text.contains(QStringLiteral("Electronic journal on 2026-05-17")));
    // These words stand in the subject of X and Z reports alike, so one check rules out both.
    EXPECT_FALSE(text.contains(QStringLiteral("daily report for")));
}

TEST_F(JournalReportLayoutDb, OneDayAndAPeriodHaveTheirSubjects)
{
    // The expected dates use the format in force, as the subject does. With yyyy-MM-dd the second
    // case reads "Electronic journal on 2026-05-17 to 2026-05-18".
    const QString format = TFormatSettings::Current().ShortDateFormat;
    const struct {
        QDate From, To;
        QString Subject;
    } cases[] = {
        {day, day, QStringLiteral("Electronic journal on %1").arg(day.toString(format))},
        {day, day.addDays(1),
         QStringLiteral("Electronic journal on %1 to %2").arg(day.toString(format), day.addDays(1).toString(format))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Subject.toStdString());
        EXPECT_EQ(TJournalReportLayout::Subject(c.From, c.To), c.Subject);
        TJournalDatasets data;
        data.Open(Filter(c.From, c.To));
        TReport report;
        TJournalReportLayout::Bind(report, data, Texts(c.From, c.To));
        const QStringList pages = PageTexts(report);
        // Without a page the loop below would check nothing and pass.
        ASSERT_FALSE(pages.isEmpty());
        // The subject has to be the first text drawn, and on all pages, not just on the first.
        for (const QString& page : pages)
            EXPECT_TRUE(page.startsWith(c.Subject)) << page.left(80).toStdString();
    }
}

TEST_F(JournalReportLayoutDb, GroupedByCashBoxEachMarkingStartsAPageOfItsOwn)
{
    const struct {
        bool Grouped;
        // The number of pages that carry a marking: none without grouping, and three with it, one
        // for each marking of the day.
        int Headers;
    } cases[] = {{false, 0}, {true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Grouped);
        TJournalDatasets data;
        // The grouping is set twice: here for the data, and through Texts for the layout, which
        // draws the marking.
        data.Open(Filter(day, day, c.Grouped ? rgtCashBox : rgtNone));
        TReport report;
        TJournalReportLayout::Bind(report, data, Texts(day, day, c.Grouped));
        const QStringList pages = PageTexts(report);
        QStringList markings;
        for (const QString& page : pages) {
            const qsizetype at = page.indexOf(QStringLiteral("CRM / FCU Se No: "));
            // 17 is the length of "CRM / FCU Se No: " with its last blank. What follows is cut at
            // the next blank, so "CRM / FCU Se No: 5591827364000101 ..." gives 5591827364000101.
            if (at >= 0)
                markings << page.mid(at + 17).section(QLatin1Char(' '), 0, 0);
            // Exactly one marking on a grouped page means that two cash registers never share a
            // page and that a continued page would repeat its marking.
            EXPECT_EQ(page.count(QStringLiteral("CRM / FCU Se No:")), c.Grouped ? 1 : 0);
        }
        EXPECT_EQ(markings.size(), c.Headers);
        if (c.Grouped) {
            // Events without a box first, then Front's and Bar's.
            EXPECT_EQ(markings, (QStringList{QStringLiteral("<None>"), QStringLiteral("5591827364000101"),
                                             QStringLiteral("5591827364000102")}));
        }
    }
}

TEST_F(JournalReportLayoutDb, AHundredThousandLineJournalIsDrawnAPageAtATime)
{
    // The journal's columns in rows of their own, every tenth line a receipt with
    // a ware and a payment line.
    TRowSet journal, receipts, payments, wares;
    // LoadRow takes its values by position, so a field added or moved here needs the same change
    // in the row loaded below.
    journal.SetFields(
        {TFieldDef{QStringLiteral("CBE"), ftInteger}, TFieldDef{QStringLiteral("LineDate"), ftDateTime},
         TFieldDef{QStringLiteral("GroupDate"), ftString, 10}, TFieldDef{QStringLiteral("CashId"), ftInteger},
         TFieldDef{QStringLiteral("FolioNumber"), ftString, 20}, TFieldDef{QStringLiteral("Pieces"), ftFloat},
         TFieldDef{QStringLiteral("PriceOverwrite"), ftFloat}, TFieldDef{QStringLiteral("Tax"), ftFloat},
         TFieldDef{QStringLiteral("TaxPercent"), ftFloat}, TFieldDef{QStringLiteral("Waregroup"), ftString, 30},
         TFieldDef{QStringLiteral("TextOverwrite"), ftString, 50},
         TFieldDef{QStringLiteral("CashRegisterMarking"), ftString, 30},
         TFieldDef{QStringLiteral("UserIdCode"), ftString, 10}, TFieldDef{QStringLiteral("PkInvoice"), ftInteger},
         TFieldDef{QStringLiteral("CustomerNumber"), ftInteger}});
    receipts.SetFields({TFieldDef{QStringLiteral("PkInvoice"), ftInteger},
                        TFieldDef{QStringLiteral("ManufactIdFCU"), ftString, 20},
                        TFieldDef{QStringLiteral("ExternalNumber"), ftString, 20}});
    // Ware and payment lines have the same columns, so one list serves both row sets.
    const QList<TFieldDef> lines{
        TFieldDef{QStringLiteral("PkInvoice"), ftInteger},        TFieldDef{QStringLiteral("DateStamp"), ftDateTime},
        TFieldDef{QStringLiteral("TextOverwrite"), ftString, 50}, TFieldDef{QStringLiteral("Pieces"), ftFloat},
        TFieldDef{QStringLiteral("PriceOverwrite"), ftFloat},     TFieldDef{QStringLiteral("Tax"), ftFloat},
        TFieldDef{QStringLiteral("TaxPercent"), ftFloat},         TFieldDef{QStringLiteral("Waregroup"), ftString, 30}};
    payments.SetFields(lines);
    wares.SetFields(lines);
    const int count = 100000;
    const QDateTime start(day, QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        // Whole-number division puts two lines on each second. The last line, 99999, falls 49999
        // seconds after midnight, at 13:53:19, so the journal stays within one day.
        const QDateTime at = start.addSecs(i / 2);
        const bool receipt = i % 10 == 9;
        // Other lines get a null key, so no receipt belongs to them.
        const QVariant pk = receipt ? QVariant(i) : QVariant();
        journal.LoadRow({receipt ? 3 : 0, at, day.toString(Qt::ISODate), i, QString::number(i / 10), 1, 10.0, 2.0, 25.0,
                         QStringLiteral("Drinks"), QStringLiteral("Beer"),
                         QStringLiteral("559182736400010%1").arg(i % 3), QStringLiteral("KN"), pk, kHotel});
        if (receipt) {
            // The receipt, its ware and its payment carry the key of the journal line, which ties
            // the four row sets together.
            receipts.LoadRow({i, QStringLiteral("FCU-1"), QString::number(i)});
            wares.LoadRow({i, at, QStringLiteral("Beer"), 1, 10.0, 2.0, 25.0, QStringLiteral("Drinks")});
            payments.LoadRow({i, at, QStringLiteral("Cash"), 1, 10.0, 0.0, 0.0, QStringLiteral("Cash")});
        }
    }
    TReport report;
    // This form of Bind takes the row sets directly, so the journal's size doesn't depend on what
    // the database holds.
    TJournalReportLayout::Bind(report, journal, receipts, payments, wares, Texts(day, day));
    const QString pdf = folder.filePath(QStringLiteral("journal_long.pdf"));
    // The report is bound beforehand and passed in, so it can still be asked for its page counts
    // after writing. The empty list stands for no archived reports.
    TJournalReportLayout::WritePdf(pdf, report, {});
    // One page held after more than a thousand drawn shows that finished pages are let go and not
    // collected.
    EXPECT_EQ(report.PagesHeld(), 1);
    // A lower bound and not an exact count, so small changes of the layout don't break it: it
    // fails only if more than about 100 journal lines went on a page.
    EXPECT_GT(report.PageCount(), 1000);
    // The file must hold as many pages as the report counted, so none was lost or written twice on
    // the way.
    EXPECT_EQ(PdfPages(pdf), report.PageCount());
}

} // namespace vendrix
