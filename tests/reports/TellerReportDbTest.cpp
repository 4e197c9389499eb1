// The card settlement report on the sample settlement file and the till's card
// payments of tests/reports/TellerFixture.h: each settled transaction beside its
// till payment of the checked hotels (another hotel's payment is not matched), the
// terminal filter (all, none, some), the five orders, the import's messages and
// its repeat question (Yes prints every record twice), the saved terminals and
// the page.

#include "ReportEngineFixture.h"
#include "TellerFixture.h"
#include "data/sets/DataSet.h"
#include "reports/TellerFileImport.h"
#include "reports/TellerReportXX.h"
#include "reports/engine/Report.h"

#include <QMap>

namespace vendrix {

namespace {

// A row of the selection: the settled amount, the till's folio (0 for none) and
// the till's amount.
struct TMatch {
    qint64 Teller;
    int Folio;
    qint64 Till;
    bool operator==(const TMatch&) const = default;
};

std::ostream& operator<<(std::ostream& AOut, const TMatch& AMatch)
{
    return AOut << AMatch.Teller << "/" << AMatch.Folio << "/" << AMatch.Till;
}

class TellerReportDb : public TTellerTest {
protected:
    void SetUp() override
    {
        TTellerTest::SetUp();
        TTellerFileImport import;
        import.CSVFileName = Sample("settlement.csv");
        import.DoImport(false);
    }

    std::unique_ptr<TTellerReportXX> Report(bool AOtherHotel = false)
    {
        auto report = std::make_unique<TTellerReportXX>();
        report->SetFromDate(QDate(2026, 5, 17));
        report->SetToDate(QDate(2026, 5, 18));
        report->HotelList.Entries = {{1, QStringLiteral("Hotel"), true},
                                     {2, QStringLiteral("Harbour Hotel"), AOtherHotel}};
        report->LoadTerminals();
        return report;
    }

    // The rows of the report's run, in its order; amounts in hundredths.
    static QList<TMatch> Matches(TTellerReportXX& AReport)
    {
        QList<TMatch> rows;
        if (!AReport.PrepareNew())
            return rows;
        TDataSet& set = *AReport.Rows();
        for (set.First(); !set.Eof(); set.Next())
            rows << TMatch{qRound64(set.FieldByName(QStringLiteral("TellerAmount")).toDouble() * 100),
                           set.FieldByName(QStringLiteral("OrvantaFolioNumber")).toInt(),
                           qRound64(set.FieldByName(QStringLiteral("OrvantaAmount")).toDouble() * 100)};
        return rows;
    }
};

// The sample's records: amount in hundredths.
constexpr qint64 k1001 = 12550, k1002 = 8000, k1003 = 4225, k1004 = 1500;

} // namespace

TEST_F(TellerReportDb, EachSettlementStandsBesideItsTillPaymentOfTheCheckedHotels)
{
    // Hotel 1 only: the payment 00001003 of hotel 2 is not matched.
    auto one = Report();
    const QList<TMatch> own = Matches(*one);
    EXPECT_EQ(own, (QList<TMatch>{{k1002, 11, k1002}, {k1001, 10, k1001}, {k1003, 0, 0}, {k1004, 0, 0}}));
    // Both hotels: it is.
    auto both = Report(true);
    EXPECT_EQ(Matches(*both),
              (QList<TMatch>{{k1002, 11, k1002}, {k1001, 10, k1001}, {k1003, 12, k1003}, {k1004, 0, 0}}));
    // The settled sum is the file's, the till's that of the matched payments.
    qint64 teller = 0, till = 0;
    for (const TMatch& m : own) {
        teller += m.Teller;
        till += m.Till;
    }
    EXPECT_EQ(teller, k1001 + k1002 + k1003 + k1004);
    EXPECT_EQ(till, k1001 + k1002);
    // A period is whole receiving days.
    one->SetFromDate(QDate(2026, 5, 18));
    EXPECT_EQ(Matches(*one), (QList<TMatch>{{k1004, 0, 0}}));
    one->SetFromDate(QDate(2026, 5, 19));
    one->SetToDate(QDate(2026, 5, 19));
    EXPECT_TRUE(Matches(*one).isEmpty());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
}

TEST_F(TellerReportDb, TheTerminalsAllNoneOrSome)
{
    auto report = Report();
    ASSERT_EQ(report->Terminals.size(), 2);
    EXPECT_EQ(report->Terminals[0].Text, QStringLiteral("11110001"));
    EXPECT_EQ(report->Terminals[1].Text, QStringLiteral("11110002"));
    // All and none give every terminal, also one the card records do not know.
    EXPECT_EQ(Matches(*report).size(), 4);
    ReportCheckList::CheckAll(report->Terminals, false);
    EXPECT_TRUE(report->TerminalFilter().isEmpty());
    EXPECT_EQ(Matches(*report).size(), 4);
    report->Terminals[1].Checked = true;
    EXPECT_EQ(report->TerminalFilter(), QStringList{QStringLiteral("11110002")});
    EXPECT_EQ(Matches(*report), (QList<TMatch>{{k1002, 11, k1002}}));
}

TEST_F(TellerReportDb, TheFiveOrders)
{
    const struct {
        TTellerSortOrder Order;
        QList<qint64> Amounts;
    } cases[] = {
        // The till's time first, unmatched rows last.
        {tsoOrvantaDate, {k1002, k1001, k1003, k1004}},
        {tsoTellerDate, {k1001, k1002, k1003, k1004}},
        {tsoAmount, {k1004, k1003, k1002, k1001}},
        // Masked: 457100…, 457123…, 457199…, 541300….
        {tsoCardNumber, {k1004, k1001, k1003, k1002}},
        {tsoTerminal, {k1001, k1003, k1002, k1004}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Order));
        auto report = Report();
        report->SortOrder = c.Order;
        QList<qint64> amounts;
        for (const TMatch& m : Matches(*report))
            amounts << m.Teller;
        EXPECT_EQ(amounts, c.Amounts);
    }
}

TEST_F(TellerReportDb, TheImportTellsHowItWentAndAsksBeforeARepeat)
{
    auto report = Report();
    const QString again = CopyOf("settlement.csv", "again.csv");
    // No: nothing more.
    prompter.Answer = mrNo;
    EXPECT_FALSE(report->Import(again));
    EXPECT_EQ(Rows(), 4);
    // Yes: imported again, and the report shows every record twice.
    prompter.Answer = mrYes;
    EXPECT_TRUE(report->Import(again));
    EXPECT_EQ(Rows(), 8);
    const QString question = QStringLiteral("A file with the same content has already been imported. \r\nWould you"
                                            " still import the file? This may result in duplicates in the report?");
    EXPECT_EQ(prompter.Messages,
              (QStringList{question, question, QStringLiteral("Selected file successfully imported")}));
    EXPECT_EQ(prompter.Types, (QList<TMsgDlgType>{mtConfirmation, mtConfirmation, mtInformation}));
    EXPECT_EQ(Matches(*report), (QList<TMatch>{{k1002, 11, k1002},
                                               {k1002, 11, k1002},
                                               {k1001, 10, k1001},
                                               {k1001, 10, k1001},
                                               {k1003, 0, 0},
                                               {k1004, 0, 0},
                                               {k1003, 0, 0},
                                               {k1004, 0, 0}}));
    // An empty file, a file without map.
    prompter.Messages.clear();
    EXPECT_FALSE(report->Import(Sample("empty.csv")));
    db.Exec("DELETE FROM UISetting");
    EXPECT_FALSE(report->Import(again));
    EXPECT_EQ(prompter.Messages,
              (QStringList{QStringLiteral("Nothing to import from selected file. \r\nTry another file."),
                           QStringLiteral("Teller import ini file not found")}));
    EXPECT_EQ(prompter.Types.mid(3), (QList<TMsgDlgType>{mtInformation, mtError}));
    // A fault of the file passes on, and nothing of it stays.
    WriteMap(Sample("map.ini"));
    EXPECT_THROW(report->Import(Sample("bad_amount.csv")), EOrvantaException);
    EXPECT_EQ(Rows(), 8);
}

TEST_F(TellerReportDb, TheUncheckedTerminalsAreKeptAndNewOnesComeChecked)
{
    auto report = Report();
    report->Terminals[0].Checked = false;
    TIniText settings;
    report->SaveProperties(settings, QStringLiteral("TellerReport"));
    EXPECT_EQ(settings.ReadString(QStringLiteral("TellerReport"), QStringLiteral("Terminal"), QString()),
              QStringLiteral("11110001"));
    // A terminal the card records list from now on.
    const int line = Scalar("SELECT MAX(TransactionNumber) FROM Transactions");
    db.Exec(QStringLiteral("INSERT INTO BillCardInfo (TransactionNumber, CardNumberHotCopy, CardNumberCustCopy,"
                           " ConsumedAmount) VALUES (%1, '00009999', '11110004', 1)")
                .arg(line + 1));
    RestartNexusForTests();
    GetStateCollection()->Init(ptNormal, db.ConnectionString());
    auto later = Report();
    later->ReadProperties(settings, QStringLiteral("TellerReport"));
    QMap<QString, bool> checked;
    for (const TReportCheckItem& item : later->Terminals)
        checked[item.Text] = item.Checked;
    EXPECT_EQ(checked, (QMap<QString, bool>{{QStringLiteral("11110001"), false},
                                            {QStringLiteral("11110002"), true},
                                            {QStringLiteral("11110004"), true}}));
}

TEST_F(TellerReportDb, TheMailSubjectAndThePage)
{
    auto report = Report();
    EXPECT_EQ(report->Subject(), QStringLiteral("Teller on 2026-05-17 to 2026-05-18"));
    report->SetToDate(QDate(2026, 5, 17));
    EXPECT_EQ(report->Subject(), QStringLiteral("Teller on 2026-05-17"));
    report->SetToDate(QDate(2026, 5, 18));
    ASSERT_TRUE(report->PrepareNew().has_value());
    TTellerReportTexts texts = report->Texts();
    texts.SysInfo = QStringLiteral("Anna Berg 18.05.2026 hr. 15:00");
    TReport pages;
    TTellerReportXX::Bind(pages, *report->Rows(), texts);
    pages.SetFormatSettings(test::ReportSettings());
    const QString pdf = folder.filePath(QStringLiteral("teller.pdf"));
    pages.SaveToPdf(pdf);
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("teller"));
    EXPECT_TRUE(golden.Matches(test::PdfText(pdf), QStringLiteral("report.pdf.txt")));
}

} // namespace vendrix
