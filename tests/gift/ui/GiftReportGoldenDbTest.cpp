// The gift certificate and bonus points reports as they print, compared with their
// goldens: each certificate's group with its redeem rows and the totals of what was
// sold and redeemed, the prolongations; the bonus points per customer with "Manual"
// for manual rows, the expired rows in red and the totals of what was posted.

#include "BonusReportFixture.h"
#include "GiftReportFixture.h"
#include "reports/engine/ReportFormat.h"
#include "support/GoldenFile.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

using GiftReportForm = TGiftReportTest;
using BonusReport = TBonusReportTest;
using GiftReportDates = TGiftReportTest;

} // namespace

// One report object serves both halves: it prints the certificates first, then the prolongations
// once the log rows are added and the toggle is set. The second half therefore works on the
// postings already restamped at the top.
TEST_F(GiftReportForm, BothLayoutsPrintTheirRowsAndTheTotalsOfWhatWasSoldAndRedeemed)
{
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("gift"));
    // A minute between the postings, so that each redeem row has its place.
    QList<int> lines;
    // The numbers are gathered into a list first, so no query is still reading Transactions while
    // the loop below updates it.
    for (QSqlQuery q = db.Exec("SELECT TransactionNumber FROM Transactions ORDER BY 1"); q.next();)
        lines << q.value(0).toInt();
    // The index becomes a two-digit minute: the first line gets 10:00:00, the eighth 10:07:00. The
    // order follows TransactionNumber, and the stamps stay valid times for up to 60 lines.
    for (int i = 0; i < lines.size(); ++i)
        db.Exec(
            QStringLiteral("UPDATE Transactions SET DateStamp = '2027-01-31 10:%1:00.000' WHERE TransactionNumber = %2")
                .arg(i, 2, 10, QLatin1Char('0'))
                .arg(lines[i]));
    auto report = Report();
    std::optional<TReportJob> job = report->PrepareNew();
    ASSERT_TRUE(job.has_value());
    const QString text = PdfOf(*job->Report, QStringLiteral("certificates.pdf"));
    // The summary line against the recount of what was sold and redeemed above.
    double issued = 0, redeemed = 0;
    for (const auto& [number, amount] : kIssued)
        issued += amount;
    for (const auto& [number, amount] : kRedeemed)
        redeemed += amount;
    // indexOf gives -1 when the label is missing, so the assertion must come before the text is
    // cut. The summary is then the rest of that one line, up to the line break.
    const qsizetype at = text.indexOf(QStringLiteral("Total:"));
    ASSERT_GE(at, 0) << text.toStdString();
    const QString summary = text.mid(at).section(QLatin1Char('\n'), 0, 0);
    // The sums come from the fixture's own tables and not from the golden, so a golden renewed
    // with a wrong total would still be caught here.
    for (double sum : {issued, redeemed})
        EXPECT_TRUE(summary.contains(FormatReportNumber(QStringLiteral("#0.00"), sum, test::ReportSettings())))
            << sum << "\n"
            << summary.toStdString();
    EXPECT_TRUE(golden.Matches(text.toUtf8(), QStringLiteral("certificates.pdf.txt")));

    // Each INSERT takes its token from a SELECT, so a number without a row of Status 1 would add
    // nothing and raise no error; only the golden would show the gap. Certificate 300 is prolonged
    // on 1 February and 400 on 10 February, both from 31 January 2028 to 31 July 2028.
    for (const auto& [number, day] :
         std::initializer_list<std::pair<const char*, const char*>>{{"300", "2027-02-01"}, {"400", "2027-02-10"}})
        db.Exec(QStringLiteral("INSERT INTO GiftTokenProlongLog (FK_GiftTokenId, FK_UserIdNumber, ProlongDate,"
                               " Old_ExpireDate, New_ExpireDate) SELECT Id, (SELECT MIN(UserIDNumber) FROM Personel), "
                               "'%2 10:00:00.000',"
                               " '2028-01-31 00:00:00.000', '2028-07-31 00:00:00.000' FROM GiftToken"
                               " WHERE GiftTokenNumber = '%1' AND Status = 1")
                    .arg(QLatin1String(number), QLatin1String(day)));
    // The toggle and the sort must be set before the next PrepareNew, which builds a new job from
    // them. The two prolong dates differ, so sorting by them gives a definite order for the
    // golden.
    report->SetToggle(grtProlonged, true);
    report->Sorts[grsProlongDate] = true;
    job = report->PrepareNew();
    ASSERT_TRUE(job.has_value());
    EXPECT_TRUE(golden.Matches(PdfOf(*job->Report, QStringLiteral("prolonged.pdf")).toUtf8(),
                               QStringLiteral("prolonged.pdf.txt")));
}

// Two date formats times two layouts make four passes, each with a report of its own. The formats
// differ in separator and in the order of day and month, so 31 January reads 31.01.2027 in one and
// 01/31/2027 in the other, and a date printed in a fixed format shows up in at least one pass.
TEST_F(GiftReportDates, TheHeaderAndTheRowsShowTheReportsShortDate)
{
    // One prolongation is enough to give the prolonged layout a row. It is added once, ahead of
    // the loop, because a second insert would change the number of rows between passes.
    db.Exec("INSERT INTO GiftTokenProlongLog (FK_GiftTokenId, FK_UserIdNumber, ProlongDate, Old_ExpireDate,"
            " New_ExpireDate) SELECT Id, (SELECT MIN(UserIDNumber) FROM Personel), '2027-02-01 10:00:00.000',"
            " '2028-01-31 00:00:00.000', '2028-07-31 00:00:00.000' FROM GiftToken WHERE GiftTokenNumber = '300'"
            " AND Status = 1");
    for (const char* format : {"dd.MM.yyyy", "MM/dd/yyyy"}) {
        for (const bool prolonged : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(QLatin1String(format), prolonged ? "prolonged" : "certificates")
                             .toStdString());
            TFormatSettings settings = test::ReportSettings();
            settings.ShortDateFormat = QLatin1String(format);
            auto report = Report();
            report->SetToggle(grtProlonged, prolonged);
            std::optional<TReportJob> job = report->PrepareNew();
            ASSERT_TRUE(job.has_value());
            // The format and the variable belong to the prepared job, so they are set again in
            // each pass, before SaveToPdf renders it. All passes write the same file name and read
            // the text back before the next one starts.
            job->Report->SetFormatSettings(settings);
            const QString pdf = folder.filePath(QStringLiteral("dates.pdf"));
            job->Report->SetVariable(QStringLiteral("SysInfo"), QStringLiteral("Anna Berg"));
            job->Report->SaveToPdf(pdf);
            const QString text = QString::fromUtf8(test::PdfText(pdf));
            const QString from = report->GetFromDate().toString(settings.ShortDateFormat);
            const QString to = report->GetToDate().toString(settings.ShortDateFormat);
            EXPECT_TRUE(text.contains(QStringLiteral("Gift Certificate on %1 to %2").arg(from, to)))
                << text.toStdString();
            // The lower bound gives the next check its worth: a text with no dates at all would
            // also have none in a wrong format. The prolonged layout has a single row here, hence
            // the smaller number.
            EXPECT_GE(test::DatesIn(text).size(), prolonged ? 5 : 10) << "the header and the rows";
            EXPECT_EQ(test::DatesNotIn(text, settings.ShortDateFormat), QStringList()) << text.toStdString();
        }
    }
}

TEST_F(BonusReport, TheLayoutPrintsManualRowsAndExpiredRowsInRedWithTheTotals)
{
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("gift"));
    auto report = Report();
    // The checks on red rows below rest on this flag, which has to be set before the job is
    // prepared.
    report->IncludeExpired = true;
    const std::optional<TReportJob> job = report->PrepareNew();
    ASSERT_TRUE(job.has_value());
    job->Report->SetFormatSettings(test::ReportSettings());
    // The texts of the rows in red: those of the 10th and of the expiry day itself.
    QStringList red, manual;
    // Colour does not survive in the text taken from a PDF, so the pages are rendered to items and
    // their fonts are looked at. The two conditions are independent: the "Manual" cell of an
    // expired row lands in both lists.
    job->Report->RenderAll([&](const TReportPage& APage) {
        for (const TPageItem& item : APage.Items) {
            if (item.Font.Color == QColor(Qt::red))
                red << item.Text;
            if (item.Text == QLatin1String("Manual"))
                manual << item.Text;
        }
    });
    EXPECT_EQ(manual.size(), 2);
    EXPECT_TRUE(red.contains(QStringLiteral("10-01-2027 09:00"))) << red.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(red.contains(QStringLiteral("Old gift"))) << red.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(red.contains(QStringLiteral("Birthday")));
    // The line's six columns and the manual row's four (no folio, no price).
    EXPECT_EQ(red.size(), 6 + 4);
    const QString text = PdfOf(*job->Report, QStringLiteral("bonus.pdf"));
    // The summary against the recount of the carded lines and the manual rows.
    double points = 0, price = 0;
    // Lines of folio 3 count for neither points nor price. Any other line adds its pieces times
    // its price, so 2 pieces at 10.00 would add 20.00.
    for (const TLine& line : kLines)
        if (line.Folio != 3) {
            points += PointsOf(line);
            price += line.Pieces * line.Price;
        }
    // Manual rows add points only. None is left out for being expired, so the total covers all
    // that was posted and not what is still valid.
    for (const TManual& m : kManual)
        points += m.Points;
    const qsizetype at = text.indexOf(QStringLiteral("Total...."));
    ASSERT_GE(at, 0) << text.toStdString();
    const QString summary = text.mid(at).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(summary.contains(FormatReportNumber(QStringLiteral("#,###,##0.00"), price, test::ReportSettings())))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(FormatReportNumber(QStringLiteral("#,###,### pts."), points, test::ReportSettings())))
        << summary.toStdString();
    EXPECT_TRUE(golden.Matches(text.toUtf8(), QStringLiteral("bonus.pdf.txt")));
}

} // namespace vendrix
