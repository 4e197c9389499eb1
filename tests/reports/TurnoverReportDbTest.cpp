// The turnover grids on lines the test writes itself: each cell against a
// recount of those lines (signs of transfers and sales, the hour range, the time
// intervals with their inclusive ends and "Other"), the run-time columns'
// geometry, the per-day and per-month columns (a month of another year is a
// column of its own), whole thousands, empty ware lines, the text file with its
// quoting, and the pages of the four layouts.

#include "core/Dialog.h"
#include "folio/PostingFixture.h"
#include "ReportEngineFixture.h"
#include "reports/ReportFormHooks.h"
#include "reports/ReportFormRegistry.h"
#include "reports/TimeIntervalFX.h"
#include "reports/TurnoverReportXX.h"
#include "reports/engine/Report.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/TimeIntervalDef.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrompter.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <tuple>

namespace vendrix {

namespace {

// A written line: day, time, ware, pieces, amount, debit, payment type, shown.
struct TLine {
    QDate Day;
    QTime At;
    int Ware;
    int Pieces;
    int Amount;
    // Together with Payment this decides the sign of the amount in the report, see Signed.
    bool Debit = true;
    // 5 marks a transfer, whose sign is the reverse of a sale's.
    int Payment = 0;
    bool Shown = true;
    // Matters when grouping by point of sale, which is found through the folio's reservation.
    int Folio = 1;
};

// Answers every question with Yes and records it.
class TYesPrompter : public TRecordingPrompter {
public:
    // The base class records the message and its answer is dropped. Only a confirmation gets Yes;
    // errors and information get OK, so a test can tell from the recorded types which kind it saw.
    int MessageDLG(QObject* AOwner, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons, int AHelp) override
    {
        TRecordingPrompter::MessageDLG(AOwner, AMsg, AType, AButtons, AHelp);
        return AType == mtConfirmation ? mrYes : mrOk;
    }
};

// Keeps every written line twice, in the Transactions table and in the list of lines. The report
// reads the table, the tests recount the list with Signed and Counted, and Cells brings the
// report's dataset into the same key and value form so that the two maps can be compared whole.
class TurnoverReportDb : public TPostingTest {
protected:
    void SetUp() override
    {
        TPostingTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // Creates only the tables that the base fixture has not made already; the names are
        // compared without regard to case, and an existing table keeps its rows.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.TimeInterval(), &c.Personel(), &c.Customer(), &c.Departments(), &c.Reservations(),
                 &c.PointOfSales(), &c.Templates(), &c.PrinterTypeTemplateXtab()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        // A transfer ware sold as a ware (kind 4), and a ware whose name needs quoting.
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, BalanceAccountNumber, CountryNumber, Type) VALUES (12, 1, 0, 2000, 'Room transfer', 12,"
                " 0, 0, 0, 4), (13, 3, 0, 4000, 'Tea, \"green\"', 13, 0, 0, 0, 0)");
        // The hotel's business day.
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20260517')");
        // Must follow the new System row, so that no setup read earlier stays in the cache with
        // another business day.
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
    }

    // The prompter and the file opener are set globally, but the prompter is a member of this
    // fixture and the opener may hold a reference to a local of the test. Both are taken back
    // before the base class tears down, so nothing later can call into them.
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TReportFormHooks::SetFileOpener({});
        TPostingTest::TearDown();
    }

    void Write(const TLine& ALine)
    {
        // Nine arguments fill ten places: %1 occurs twice, so DateStamp and
        // RealDateTimeforTransaction get the same moment. The transaction number is the line's
        // position in the list counted from 1, so it is unique within a test.
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                               " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                               " HotelCustomerNumber) VALUES (2000, 0, '%1', %2, 1, %3, %4, 0, 0, %5, %6, %7, '%1', %8,"
                               " 'L', 7, %9, 1000)")
                    .arg(QDateTime(ALine.Day, ALine.At).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
                    .arg(ALine.Debit ? 1 : 0)
                    .arg(ALine.Folio)
                    .arg(int(lines.size()) + 1)
                    .arg(ALine.Payment)
                    .arg(ALine.Pieces)
                    .arg(ALine.Amount)
                    .arg(ALine.Shown ? 1 : 0)
                    .arg(ALine.Ware));
        // Appended after the insert, because the number above is taken from the size of the list
        // before this line.
        lines << ALine;
    }

    void WriteAll(std::initializer_list<TLine> ALines)
    {
        for (const TLine& line : ALines)
            Write(line);
    }

    // Call this before anything reads TTimeIntervalFX::Shared, which reads the table once and does
    // not see later rows. The database assigns the ids, so tests look them up in SharedRows and do
    // not assume them.
    void Intervals(std::initializer_list<std::pair<const char*, const char*>> ARanges)
    {
        for (const auto& [from, to] : ARanges)
            db.Exec(QStringLiteral("INSERT INTO TimeInterval (FromTime, ToTime, SortNumber) VALUES ('%1', '%2', 0)")
                        .arg(QLatin1String(from), QLatin1String(to)));
    }

    // What a line adds to its cell: a transfer positive when not debit, every
    // other line positive when debit.
    static qint64 Signed(const TLine& ALine)
    {
        const bool positive = ALine.Payment == 5 ? !ALine.Debit : ALine.Debit;
        return positive ? ALine.Amount : -ALine.Amount;
    }

    // Ware group 2 is the payment group.
    static bool Counted(const TLine& ALine) { return ALine.Shown && ALine.Ware != 2 && ALine.Ware != 3; }

    // The dataset's non-empty cells as "yyyymmdd/ware/field" -> amount, or pieces.
    static QMap<QString, qint64> Cells(TRowSet& ASet, const QString& AKeyField, const QString& APrefix)
    {
        // Without a key field the key is just ware and field, such as "12/12" for ware 12 at hour
        // 12. With DateStampString the date comes first: "20260517/12/12". Rows that give the same
        // key are added together.
        QMap<QString, qint64> cells;
        for (ASet.First(); !ASet.Eof(); ASet.Next())
            for (int i = 0; i < ASet.FieldCount(); ++i) {
                const QString name = ASet.FieldDefs(i).Name;
                if (!name.startsWith(APrefix))
                    continue;
                const QVariant cell = ASet.FieldValue(i);
                // An int cell, such as pieces, is taken as it is, even if it could be converted to
                // TCurrency. Money is rounded to whole units, which loses nothing here because the
                // tests write whole amounts.
                const qint64 value = cell.canConvert<TCurrency>() && cell.typeId() != QMetaType::Int
                                         ? qRound64(TCurrency::VarToCurrencyDef(cell, TCurrency()).ToDouble())
                                         : cell.toLongLong();
                // The dataset has a field for every column, also where nothing was sold, while a
                // recount only has keys for written lines. Lines that cancel out to 0 would leave
                // a key in the recount that is missing here, so the test data must avoid them.
                if (value != 0)
                    cells[(AKeyField.isEmpty() ? QString() : ASet.FieldByName(AKeyField).toString() + '/')
                          + ASet.FieldByName(QStringLiteral("WareNumber")).toString() + '/'
                          + name.mid(APrefix.size())] += value;
            }
        return cells;
    }

    // Loads the ware lists with the report's settings as they are at this point. A test that
    // afterwards changes a setting the list depends on, such as TransferAsWare, must call
    // LoadWares again.
    std::unique_ptr<TTurnoverPerHourXX> Hour(TSubReportType AKind, const QDate& AFrom, const QDate& ATo)
    {
        auto report = std::make_unique<TTurnoverPerHourXX>(QStringLiteral("TurnoverPerHourReportForm"), AKind);
        report->SetFromDate(AFrom);
        report->SetToDate(ATo);
        report->LoadWareGroups();
        report->LoadWares();
        return report;
    }

    // Show, IncludeEmpty and GroupByPos keep the report's own defaults. The last two are set
    // before BuildReportData; Show may also be changed afterwards, as the text file test does.
    std::unique_ptr<TTurnoverPerDayXX> Day(bool APerMonth, const QDate& AFrom, const QDate& ATo)
    {
        auto report = std::make_unique<TTurnoverPerDayXX>(QStringLiteral("TurnoverPerDayReportForm"));
        report->SetPerMonth(APerMonth);
        report->SetFromDate(AFrom);
        report->SetToDate(ATo);
        report->LoadWareGroups();
        report->LoadWares();
        return report;
    }

    // SysInfo and Title are given fixed texts, so the page text compared with the golden file does
    // not change with the user or the clock.
    QString PdfOf(TReport& AReport, const QString& AName)
    {
        AReport.SetFormatSettings(test::ReportSettings());
        AReport.SetVariable(QStringLiteral("SysInfo"), QStringLiteral("Anna Berg 17.05.2026 hr. 15:00"));
        AReport.SetVariable(QStringLiteral("Title"), QStringLiteral("Turnover"));
        const QString pdf = folder.filePath(AName);
        AReport.SaveToPdf(pdf);
        return QString::fromUtf8(test::PdfText(pdf));
    }

    const QDate may17{2026, 5, 17};
    TYesPrompter prompter;
    QList<TLine> lines;
    QTemporaryDir folder;
};

using TimeIntervalDb = TurnoverReportDb;
using TurnoverHourReportDb = TurnoverReportDb;
using TurnoverDayReportDb = TurnoverReportDb;

} // namespace

TEST(TimeInterval, OverlapsNameEachPairThatSharesAMoment)
{
    // Takes times as hour times 100 plus minutes: 1059 gives 10:59 and 600 gives 06:00.
    const auto row = [](int AId, int AFrom, int ATo) {
        return TTimeIntervalRow{AId, QTime(AFrom / 100, AFrom % 100), QTime(ATo / 100, ATo % 100)};
    };
    struct TCase {
        const char* What;
        QList<TTimeIntervalRow> Rows;
        QStringList Expected;
    };
    // Both ends belong to an interval, so 10:59 and 11:00 are apart but 11:00 and 11:00 overlap.
    // In the last case the first and third intervals are not named as a pair, since one ends at
    // 12:00 and the other starts at 13:30.
    const TCase cases[] = {
        {"none", {}, {}},
        {"apart", {row(1, 600, 1059), row(2, 1100, 1400)}, {}},
        {"the last moment of one is the first of the next",
         {row(1, 600, 1100), row(2, 1100, 1400)},
         {"06:00 - 11:00 / 11:00 - 14:00"}},
        {"one inside another", {row(1, 600, 2200), row(2, 1100, 1400)}, {"06:00 - 22:00 / 11:00 - 14:00"}},
        {"three, two pairs",
         {row(1, 600, 1200), row(2, 1100, 1400), row(3, 1330, 1500)},
         {"06:00 - 12:00 / 11:00 - 14:00", "11:00 - 14:00 / 13:30 - 15:00"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TTimeIntervalFX::Overlaps(c.Rows), c.Expected) << c.What;
}

TEST_F(TimeIntervalDb, SharedIsReadOnceAndAnEmptyTableGivesAnOpenEmptyList)
{
    TTimeIntervalFX& first = TTimeIntervalFX::Shared();
    EXPECT_TRUE(first.Active());
    EXPECT_TRUE(TTimeIntervalFX::SharedRows().isEmpty());
    Intervals({{"06:00:00", "10:59:59"}});
    // Compares addresses: the second call must return the same object and not a fresh reading of
    // the table.
    EXPECT_EQ(&TTimeIntervalFX::Shared(), &first);
    EXPECT_TRUE(TTimeIntervalFX::SharedRows().isEmpty()) << "a row added later is seen after a restart";

    // The restart drops the shared list. The state collection has to be fetched again and
    // initialised before SharedRows can read the new row; the reference from before the restart is
    // not used any more.
    RestartNexusForTests();
    pool = GetStateCollection();
    pool->Init(ptNormal, db.ConnectionString());
    const QList<TTimeIntervalRow> rows = TTimeIntervalFX::SharedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].FromTime, QTime(6, 0));
    // The seconds must be kept, although the headings show hours and minutes only: they decide
    // whether a line at 10:59:30 is inside.
    EXPECT_EQ(rows[0].ToTime, QTime(10, 59, 59));
}

TEST_F(TurnoverHourReportDb, EachCellIsTheSignedSumOfItsHoursLines)
{
    const QDate may18 = may17.addDays(1);
    WriteAll({{may17, QTime(8, 0), 1, 2, 20},
              {may17, QTime(8, 59, 59), 1, 1, 10},
              {may17, QTime(9, 30), 8, 1, 30, false},
              {may17, QTime(20, 59), 1, 3, 36},
              // Outside 8 to 20.
              {may17, QTime(7, 59, 59), 1, 1, 11},
              {may17, QTime(21, 0), 8, 1, 12},
              // A transfer's debit lowers the cell, its credit raises it.
              {may17, QTime(12, 10), 12, 1, 100, true, 5},
              {may17, QTime(12, 20), 12, 1, 40, false, 5},
              // Not shown on the bill, and a payment.
              {may17, QTime(12, 30), 1, 1, 500, true, 0, false},
              {may17, QTime(12, 40), 2, 1, 50, false, 3},
              {may18, QTime(10, 0), 6, 1, 25},
              {may18, QTime(10, 15), 1, 1, 5}});
    auto report = Hour(srtTurnoverPerHour, may17, may18);
    report->FromHour = 8;
    report->ToHour = 20;
    ASSERT_TRUE(report->BuildReportData());
    QMap<QString, qint64> expected;
    // Both ends of the range are whole hours. A line at 20:59 belongs to hour 20 and counts, one
    // at 21:00 does not, nor does one at 07:59:59.
    for (const TLine& line : lines)
        if (Counted(line) && line.At.hour() >= 8 && line.At.hour() <= 20)
            expected[line.Day.toString(QStringLiteral("yyyyMMdd"))
                     + QStringLiteral("/%1/%2").arg(line.Ware).arg(line.At.hour())] += Signed(line);
    EXPECT_EQ(Cells(*report->Turnover(), QStringLiteral("DateStampString"), QStringLiteral("TurnoverHour")), expected);
    // Two cells are also checked against plain numbers, so that an error in Signed shared with the
    // report would not go unseen. For ware 12 the debit of 100 and the credit of 40 give -100 + 40
    // = -60.
    EXPECT_EQ(expected.value(QStringLiteral("20260517/12/12")), -60);
    EXPECT_EQ(expected.value(QStringLiteral("20260517/8/9")), -30);
    // One row per date and ware.
    EXPECT_EQ(report->Turnover()->RecordCount(), 5);

    // Unticked staff and a ware list with nothing ticked restrict nothing.
    auto all = Hour(srtTurnoverPerHour, may17, may18);
    ReportCheckList::CheckAll(all->Wares, false);
    all->FromHour = 8;
    all->ToHour = 20;
    ASSERT_TRUE(all->BuildReportData());
    EXPECT_EQ(Cells(*all->Turnover(), QStringLiteral("DateStampString"), QStringLiteral("TurnoverHour")), expected);
    // One ware ticked: its lines only.
    for (TReportCheckItem& ware : all->Wares)
        ware.Checked = ware.Id == 8;
    // The same report is built a second time: the ticks are read at each build, and nothing of the
    // earlier result may remain.
    ASSERT_TRUE(all->BuildReportData());
    // Ware 8 has lines at 09:30 and 21:00. The second is outside the hour range, so a single cell
    // is left.
    EXPECT_EQ(Cells(*all->Turnover(), QStringLiteral("DateStampString"), QStringLiteral("TurnoverHour")).keys(),
              QStringList{QStringLiteral("20260517/8/9")});
}

TEST_F(TurnoverHourReportDb, WithTransferAsWareOffTransferWaresAreNotListedNorSelected)
{
    // The line of ware 1 leaves the report something to show in the pass where the transfer ware
    // is excluded.
    WriteAll({{may17, QTime(12, 10), 12, 1, 100, false, 5}, {may17, QTime(12, 30), 1, 1, 10}});
    for (bool transfer : {true, false}) {
        auto report = Hour(srtTurnoverPerHour, may17, may17);
        report->TransferAsWare = transfer;
        // Hour has already filled the list with the default setting, so it must be loaded again
        // after the change.
        report->LoadWares();
        const bool listed = std::any_of(report->Wares.begin(), report->Wares.end(),
                                        [](const TReportCheckItem& AWare) { return AWare.Id == 12; });
        EXPECT_EQ(listed, transfer);
        ASSERT_TRUE(report->BuildReportData());
        // The key has no date: the first 12 is the ware, the second the hour.
        EXPECT_EQ(Cells(*report->Turnover(), QString(), QStringLiteral("TurnoverHour")).contains("12/12"), transfer);
    }
}

TEST_F(TurnoverHourReportDb, IntervalsTakeTheirLastMomentAndOtherTakesTheRest)
{
    // The gaps are deliberate: nothing covers the time from 14:00:01 to 16:59:59 or before 06:00,
    // so the lines at 14:00:01 and 03:00 must end up under "Other".
    Intervals({{"06:00:00", "10:59:59"}, {"11:00:00", "14:00:00"}, {"17:00:00", "21:59:59"}, {"22:00:00", "23:59:59"}});
    WriteAll({{may17, QTime(6, 0), 1, 1, 10},
              {may17, QTime(14, 0), 1, 1, 20},
              {may17, QTime(14, 0, 1), 1, 1, 40},
              {may17, QTime(23, 59, 59), 8, 1, 80},
              {may17, QTime(3, 0), 8, 1, 160}});
    auto report = Hour(srtTurnoverPerTimeInterval, may17, may17);
    ASSERT_TRUE(report->BuildReportData());
    const QList<TTimeIntervalRow> intervals = TTimeIntervalFX::SharedRows();
    ASSERT_EQ(intervals.size(), 4);
    QMap<QString, qint64> expected;
    for (const TLine& line : lines) {
        // 999 is the number of the "Other" column, whose field is TurnoverHour999. It stays when
        // no interval takes the line.
        int column = 999;
        // The intervals do not overlap, so at most one matches and the order of the loop makes no
        // difference.
        for (const TTimeIntervalRow& interval : intervals)
            if (line.At >= interval.FromTime && line.At <= interval.ToTime)
                column = interval.Id;
        expected[QStringLiteral("%1/%2").arg(line.Ware).arg(column)] += Signed(line);
    }
    EXPECT_EQ(Cells(*report->Turnover(), QString(), QStringLiteral("TurnoverHour")), expected);
    EXPECT_EQ(expected.value(QStringLiteral("1/%1").arg(intervals[1].Id)), 20) << "14:00 is the interval's last moment";
    EXPECT_EQ(expected.value(QStringLiteral("1/999")), 40);

    // Four intervals and "Other" on one row.
    const QList<TTurnoverColumn> columns = report->HourColumns(210);
    QStringList headings;
    // Joins the heading and the row number, so one list comparison covers text, order and
    // placement. The headings leave out the seconds: 10:59:59 is shown as 10:59.
    for (const TTurnoverColumn& column : columns)
        headings << column.Heading + '@' + QString::number(column.Row);
    EXPECT_EQ(headings,
              (QStringList{"06:00 - 10:59@0", "11:00 - 14:00@0", "17:00 - 21:59@0", "22:00 - 23:59@0", "Other@0"}));
    EXPECT_EQ(columns.last().Field, QStringLiteral("TurnoverHour999"));
}

TEST_F(TurnoverHourReportDb, OverlappingIntervalsAreRefusedWithTheirNames)
{
    Intervals({{"06:00:00", "11:00:00"}, {"10:00:00", "12:00:00"}});
    // This line lies in both intervals. It also makes sure that the refusal comes from the overlap
    // and not from an empty period.
    WriteAll({{may17, QTime(10, 30), 1, 1, 10}});
    auto report = Hour(srtTurnoverPerTimeInterval, may17, may17);
    EXPECT_FALSE(report->PrepareNew().has_value());
    // Exactly one message: the run stops at the overlap and asks or reports nothing further.
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_EQ(prompter.Messages[0], QStringLiteral("These time intervals overlap:\r\n06:00 - 11:00 / 10:00 - 12:00"));
    EXPECT_EQ(prompter.Types[0], mtError);
}

TEST_F(TurnoverHourReportDb, TheHourColumnsFillTwelveARowAndASecondRunKeepsEveryHourPair)
{
    WriteAll({{may17, QTime(9, 0), 1, 1, 10}, {may17, QTime(22, 0), 1, 1, 20}});
    auto report = Hour(srtTurnoverPerHour, may17, may17);
    // 210 less twice 13 and less 20 leaves 164, divided by twelve: about 13.67. The width is the
    // same however few columns there are, also for the single hour 5.
    const double width = (210.0 - 2 * 13 - 20) / 12;
    struct TCase {
        int From, To;
        int FirstRow, SecondRow;
    };
    // From 8 to 20 is thirteen hours, so twelve fill the first row and one goes to the second. The
    // whole day fills both rows, and a range that ends before it starts has no columns, though the
    // build still succeeds. One report serves all the cases, so each run follows another with a
    // different range.
    for (const TCase& c : {TCase{8, 20, 12, 1}, TCase{0, 23, 12, 12}, TCase{5, 5, 1, 0}, TCase{10, 9, 0, 0}}) {
        report->FromHour = c.From;
        report->ToHour = c.To;
        ASSERT_TRUE(report->BuildReportData());
        const QList<TTurnoverColumn> columns = report->HourColumns(210);
        const auto onRow = [&columns](int ARow) {
            return std::count_if(columns.begin(), columns.end(),
                                 [ARow](const TTurnoverColumn& AColumn) { return AColumn.Row == ARow; });
        };
        EXPECT_EQ(onRow(0), c.FirstRow) << c.From << "-" << c.To;
        EXPECT_EQ(onRow(1), c.SecondRow) << c.From << "-" << c.To;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            EXPECT_NEAR(columns[i].Width, width, 1e-9);
            // The position starts over after twelve columns: number 12 is back at 20, with a gap
            // of 1 between neighbours.
            EXPECT_NEAR(columns[i].Left, 20 + (i % 12) * (width + 1), 1e-9) << i;
            // The field follows the hour and not the position: with a range from 8, the first
            // column shows TurnoverHour8.
            EXPECT_EQ(columns[i].Field, QStringLiteral("TurnoverHour%1").arg(c.From + i));
        }
        // The dataset keeps all 24 pairs, whatever the range.
        int pairs = 0;
        // Counts only the turnover field of each pair, so 24 stands for the full day.
        for (int i = 0; i < report->Turnover()->FieldCount(); ++i)
            pairs += report->Turnover()->FieldDefs(i).Name.startsWith(QLatin1String("TurnoverHour"));
        EXPECT_EQ(pairs, 24);
    }
}

TEST_F(TurnoverHourReportDb, SavedFiltersKeepLaterDepartmentsAndWaresCheckedAndLaterStaffUnchecked)
{
    auto saved = Hour(srtTurnoverPerHour, may17, may17);
    // Users and Departments are filled by hand, so the test decides which ids exist when the
    // settings are saved.
    saved->Users = {{7, QStringLiteral("Anna Berg"), true}, {8, QStringLiteral("Bo Dahl"), false}};
    saved->Departments = {{1, QStringLiteral("Bar"), false}, {2, QStringLiteral("Restaurant"), true}};
    for (TReportCheckItem& ware : saved->Wares)
        ware.Checked = ware.Id != 8;
    TIniText settings;
    saved->SaveProperties(settings, QStringLiteral("TurnoverPerHourReportForm"));
    // The question mark is the default for a missing key. Getting it back means the key was not
    // written, whereas an empty value would still pass.
    for (const char* key :
         {"Users", "Departments", "WareGroups", "WareGroupsABC", "WareGroupsNO", "Ware", "WareABC", "WareNo"})
        EXPECT_NE(
            settings.ReadString(QStringLiteral("TurnoverPerHourReportForm"), QLatin1String(key), QStringLiteral("?")),
            QStringLiteral("?"))
            << key;

    auto restored = Hour(srtTurnoverPerHour, may17, may17);
    // Everything starts checked, so an unchecked entry after the reading can only come from the
    // settings. Staff 9 and department 3 did not exist when they were saved.
    restored->Users = {{7, QStringLiteral("Anna Berg"), true},
                       {8, QStringLiteral("Bo Dahl"), true},
                       {9, QStringLiteral("New Staff"), true}};
    restored->Departments = {
        {1, QStringLiteral("Bar"), true}, {2, QStringLiteral("Restaurant"), true}, {3, QStringLiteral("Spa"), true}};
    restored->ReadProperties(settings, QStringLiteral("TurnoverPerHourReportForm"));
    const auto checked = [](const TReportCheckList& AList) { return ReportCheckList::KeysCSV(AList, true); };
    // Staff 9 loses its tick, because only staff saved as ticked keep one. Department 3 keeps its
    // tick, because only those saved as unticked lose it.
    EXPECT_EQ(checked(restored->Users), QStringLiteral("7"));
    EXPECT_EQ(checked(restored->Departments), QStringLiteral("2,3"));
    // With false, KeysCSV gives the unticked ids: ware 8 and no other.
    EXPECT_EQ(ReportCheckList::KeysCSV(restored->Wares, false), QStringLiteral("8"));
    EXPECT_FALSE(restored->Wares.isEmpty());
}

TEST_F(TurnoverHourReportDb, ReportAutomationMakesBothKindsFromTheirTypes)
{
    for (const auto& [type, kind] : {std::pair{rartTurnoverPerHour, srtTurnoverPerHour},
                                     std::pair{rartTurnoverPerTimeInterval, srtTurnoverPerTimeInterval}}) {
        const std::unique_ptr<TReportFormXX> made = TReportFormRegistry::Create(type);
        // The registry returns the base type and keeps ownership in made. The cast shows that the
        // right class was created, and a null result stops the test before it is used.
        auto* report = dynamic_cast<TTurnoverPerHourXX*>(made.get());
        ASSERT_TRUE(report) << int(type);
        EXPECT_EQ(report->ReportType(), kind);
        EXPECT_EQ(report->ReportName(), QStringLiteral("TurnoverPerHourReportForm"));
    }
}

TEST_F(TurnoverHourReportDb, TheHourAndIntervalLayoutsPrintTheirPages)
{
    // The line at 19:00 lies in neither interval, so the interval layout has something to print
    // under "Other".
    Intervals({{"06:00:00", "10:59:59"}, {"11:00:00", "14:00:00"}});
    WriteAll({{may17, QTime(8, 0), 1, 2, 20},
              {may17, QTime(12, 0), 8, 1, 30},
              {may17, QTime(19, 0), 6, 1, 15},
              {may17.addDays(1), QTime(9, 0), 1, 1, 10}});
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("turnover"));
    for (const auto& [kind, file] :
         {std::pair{srtTurnoverPerHour, "hour"}, std::pair{srtTurnoverPerTimeInterval, "interval"}}) {
        auto report = Hour(kind, may17, may17.addDays(1));
        // Fifteen hours need more than one row of twelve, so the hour layout is printed with two
        // rows of columns. The interval layout takes its columns from the time intervals instead.
        report->FromHour = 6;
        report->ToHour = 20;
        const std::optional<TReportJob> job = report->PrepareNew();
        ASSERT_TRUE(job.has_value()) << file;
        const QString text = PdfOf(*job->Report, QLatin1String(file) + QStringLiteral(".pdf"));
        EXPECT_TRUE(golden.Matches(text.toUtf8(), QLatin1String(file) + QStringLiteral(".pdf.txt"))) << file;
    }
    // Nothing in the period: told, and no report.
    prompter.Messages.clear();
    EXPECT_FALSE(Hour(srtTurnoverPerHour, may17.addDays(5), may17.addDays(5))->PrepareNew().has_value());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});
}

TEST_F(TurnoverDayReportDb, EachDayAndEachMonthOfEveryYearIsAColumnOfItsOwn)
{
    // The first two lines are an hour apart but on either side of the new year, and there are
    // lines in January of both years. Columns keyed by month or day number without the year would
    // mix them.
    WriteAll({{QDate(2025, 12, 31), QTime(23, 0), 1, 1, 10},
              {QDate(2026, 1, 1), QTime(0, 0), 1, 2, 20},
              {QDate(2026, 1, 15), QTime(12, 0), 1, 1, 40, false},
              {QDate(2025, 1, 10), QTime(12, 0), 1, 1, 80},
              {QDate(2026, 1, 20), QTime(12, 0), 12, 1, 30, true, 5}});
    for (bool perMonth : {false, true}) {
        auto report = Day(perMonth, QDate(2025, 1, 1), QDate(2026, 1, 31));
        report->Show = tdsTurnover;
        report->BuildReportData();
        QMap<QString, qint64> turnover, pieces;
        for (const TLine& line : lines) {
            // A month's key is year and month as one number, 202601 for January 2026; a day's key
            // is its serial day.
            const int key = perMonth ? line.Day.year() * 100 + line.Day.month()
                                     : TTurnoverPerDayXX::SerialDay(line.Day);
            turnover[QStringLiteral("%1/%2").arg(line.Ware).arg(key)] += Signed(line);
            // Pieces are added without a sign, unlike amounts. For ware 1 in January 2026 the
            // turnover is 20 - 40 = -20, but the pieces are 2 + 1 = 3.
            pieces[QStringLiteral("%1/%2").arg(line.Ware).arg(key)] += line.Pieces;
        }
        EXPECT_EQ(Cells(*report->Turnover(), QString(), QStringLiteral("TurnoverDay")), turnover) << perMonth;
        EXPECT_EQ(Cells(*report->Turnover(), QString(), QStringLiteral("PiecesDay")), pieces) << perMonth;
    }
    // January of both years stand apart, headed with their years.
    auto months = Day(true, QDate(2025, 1, 1), QDate(2026, 1, 31));
    const QList<TTurnoverColumn> columns = months->DayColumns(297);
    // From January 2025 to January 2026, both included, is thirteen months.
    ASSERT_EQ(columns.size(), 13);
    EXPECT_EQ(columns.first().Heading, QStringLiteral("January 2025"));
    EXPECT_EQ(columns.last().Heading, QStringLiteral("January 2026"));
    // A period inside one year: its twelve months.
    auto year = Day(true, QDate(2026, 3, 1), QDate(2026, 3, 31));
    const QList<TTurnoverColumn> twelve = year->DayColumns(297);
    // The period covers March alone, yet the whole year is laid out, and the headings need no
    // year.
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_EQ(twelve.first().Heading, QStringLiteral("January"));
    // Show was not set on this report, so its default picks the pieces field.
    EXPECT_EQ(twelve.first().Field, QStringLiteral("PiecesDay202601"));
}

TEST_F(TurnoverDayReportDb, TheDayColumnsWidthFollowsTheNumberOfDays)
{
    struct TCase {
        QDate From, To;
        int Count;
        double Width;
    };
    const double W = 297;
    // The three widths follow one rule for n days: (W - 19 - n) / (n + 1). For 31 days that is 247
    // / 32, about 7.72, and for one day 277 / 2 = 138.5.
    for (const TCase& c : {TCase{QDate(2026, 5, 1), QDate(2026, 5, 31), 31, (W - 50) / 32},
                           TCase{QDate(2026, 5, 17), QDate(2026, 5, 17), 1, (W - 20) / 2},
                           TCase{QDate(2026, 2, 1), QDate(2026, 2, 28), 28, (W - 47) / 29}}) {
        auto report = Day(false, c.From, c.To);
        const QList<TTurnoverColumn> columns = report->DayColumns(W);
        ASSERT_EQ(columns.size(), c.Count);
        EXPECT_NEAR(columns[0].Width, c.Width, 1e-9);
        // Columns start at 20 and are one unit apart, so the last one has n - 1 widths and gaps to
        // its left.
        EXPECT_NEAR(columns.last().Left, 20 + (c.Count - 1) * (c.Width + 1), 1e-9);
        EXPECT_EQ(columns.last().Heading, QString::number(c.To.day()));
    }
}

TEST(TurnoverDayReport, FormatThousandsRoundsToWholeThousandsTiesToEven)
{
    // A tie goes to the even thousand: 500 gives 0, 1,500 and 2,500 both give 2, and 3,500 gives
    // 4. A result of 0 is shown as empty text, the same as for input that is no number.
    for (const auto& [text, expected] :
         std::initializer_list<std::pair<const char*, const char*>>{{"499", ""},
                                                                    {"500", ""},
                                                                    {"501", "1"},
                                                                    {"1,500", "2"},
                                                                    {"2,500", "2"},
                                                                    {"3,500", "4"},
                                                                    {"-1,500", "-2"},
                                                                    {"0", ""},
                                                                    {"", ""},
                                                                    {"abc", ""},
                                                                    {"12,345,678", "12346"}})
        EXPECT_EQ(TTurnoverPerDayXX::FormatThousands(QLatin1String(text)), QLatin1String(expected)) << text;
    // The separators of the report's format.
    EXPECT_EQ(TTurnoverPerDayXX::FormatThousands(QStringLiteral("1.500"), QLatin1Char('.'), QLatin1Char(',')), "2");
    // Here the point groups thousands and the comma starts the decimals. 2500.75 is just above the
    // tie and goes up to 3, where 2500 would give 2.
    EXPECT_EQ(TTurnoverPerDayXX::FormatThousands(QStringLiteral("2.500,75"), QLatin1Char('.'), QLatin1Char(',')), "3");
}

TEST_F(TurnoverDayReportDb, EmptyWaresGetOneLineAlsoPerPointOfSale)
{
    // Inserted without a number; the reservation below refers to it as 1, the number of the first
    // row.
    db.Exec("INSERT INTO PointOfSales (Text) VALUES ('Bar')");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, POINTOFSALE) VALUES (500, 0, 1)");
    // Folio 2 is reservation 500's; folio 1 has none, so per point of sale its line is left out.
    WriteAll({{may17, QTime(12, 0), 1, 2, 20, true, 0, true, 2}, {may17, QTime(13, 0), 8, 1, 30}});
    for (bool perPos : {false, true}) {
        auto report = Day(false, may17, may17);
        report->IncludeEmpty = true;
        report->GroupByPos = perPos;
        report->BuildReportData();
        QMap<int, int> linesPerWare;
        QStringList pos;
        TRowSet& set = *report->Turnover();
        for (set.First(); !set.Eof(); set.Next()) {
            ++linesPerWare[set.FieldByName(QStringLiteral("WareNumber")).toInt()];
            // Collects the name for ware 1 alone, the one sold on a folio with a point of sale.
            // Without grouping the list must still have one entry, an empty name.
            if (set.FieldByName(QStringLiteral("WareNumber")).toInt() == 1)
                pos << set.FieldByName(QStringLiteral("POSName")).toString();
        }
        // Every turnover ware of the checked groups, each once.
        QMap<int, int> expected;
        for (const TReportCheckItem& ware : report->Wares)
            expected[ware.Id] = 1;
        // Ware 8 is sold only on folio 1. When grouping by point of sale that line drops out, and
        // the ware must still appear once, as an empty one.
        EXPECT_EQ(linesPerWare, expected) << perPos;
        EXPECT_EQ(pos, QStringList{perPos ? QStringLiteral("Bar") : QString()});
    }
}

TEST_F(TurnoverDayReportDb, TheTextFileHasTheSerialDaysAndQuotesWhatNeedsIt)
{
    const QDate march1(2026, 3, 1);
    // The day between has no line; it must still get its column, with 0 in it.
    WriteAll({{march1, QTime(9, 0), 13, 2, 1500}, {march1.addDays(2), QTime(9, 0), 13, 1, 1000}});
    auto report = Day(false, march1, march1.addDays(2));
    report->BuildReportData();
    const int first = TTurnoverPerDayXX::SerialDay(march1);
    // Checked against a plain number, because the header below is built with SerialDay itself and
    // would agree with a wrong result.
    EXPECT_EQ(first, 46082);
    EXPECT_EQ(
        report->CsvHeaderLine(),
        QStringLiteral("Ware Group Number,Ware Group Sort,Ware Group Name,Ware Number,Ware Sort,Ware Name,%1,%2,%3")
            .arg(first)
            .arg(first + 1)
            .arg(first + 2));
    struct TCase {
        TTurnoverDayShow Show;
        const char* Values;
    };
    // The data is built once and only Show changes, so the three forms come from the same cells.
    // In thousands, 1500 is a tie that goes to the even 2 and 1000 gives 1, which happens to read
    // the same as the pieces.
    for (const TCase& c :
         {TCase{tdsPieces, "2,0,1"}, TCase{tdsTurnover, "1500,0,1000"}, TCase{tdsTurnover1000, "2,0,1"}}) {
        report->Show = c.Show;
        const QStringList csv = report->CsvLines();
        // The header and one ware.
        ASSERT_EQ(csv.size(), 2);
        // The ware name contains a comma and quotation marks, so the field is enclosed in quotes
        // and each inner quote is doubled. The other fields stay bare.
        EXPECT_EQ(csv[1], QStringLiteral("3,3,G3,13,13,\"Tea, \"\"green\"\"\",") + QLatin1String(c.Values));
    }
}

TEST_F(TurnoverDayReportDb, AFileRunWritesTheTextFileWhereTheUserSaysOrATemporaryOne)
{
    WriteAll({{may17, QTime(9, 0), 1, 2, 20}});
    QStringList opened;
    TReportFormHooks::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("turnover"));
    struct TCase {
        const char* What;
        // An empty name stands for a cancelled file dialog.
        QString Chosen;
        bool Written;
        // True when the file opened is another than the chosen one.
        bool Temporary;
    };
    QFile::remove(folder.filePath(QStringLiteral("locked")));
    const TCase cases[] = {
        {"where the user says", folder.filePath(QStringLiteral("day.csv")), true, false},
        {"cancelled: nothing", QString(), false, false},
        {"a file that cannot be written: a temporary one", folder.filePath(QStringLiteral("no/such/folder.csv")), true,
         true},
    };
    for (const TCase& c : cases) {
        opened.clear();
        prompter.Messages.clear();
        auto report = Day(false, may17.addDays(-1), may17.addDays(1));
        report->ReportOutputType = rotFile;
        QString proposal, location;
        // Takes the place of the file dialog: it keeps what the report proposes and returns the
        // case's answer. It refers to locals of this pass, where the report lives as well.
        report->ChooseCsvFile = [&](const QString& AName, const QString& AFolder) {
            proposal = AName;
            location = AFolder;
            return c.Chosen;
        };
        // There is no report job in any of the cases, because the output is the text file and not
        // pages.
        EXPECT_FALSE(report->PrepareNew().has_value()) << c.What;
        // The prompter answers this with Yes, and the report goes on to ask for the file name. No
        // further message may come, not even when the chosen file cannot be written.
        EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Do you want to generate text file?")});
        // The proposal starts with TO and today's date; what stands between the dash and the
        // ending is left open.
        EXPECT_TRUE(proposal.startsWith(QStringLiteral("TO") + QDate::currentDate().toString(Qt::ISODate) + '-'))
            << proposal.toStdString();
        EXPECT_TRUE(proposal.endsWith(QStringLiteral(".csv")));
        // The opener is called once for a written file and not at all after a cancel.
        EXPECT_EQ(opened.size(), c.Written ? 1 : 0) << c.What;
        if (!c.Written)
            continue;
        EXPECT_EQ(opened[0] != c.Chosen, c.Temporary) << c.What;
        QFile file(opened[0]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Both written files are compared with the same golden text, so the temporary file must
        // hold exactly what the chosen one would.
        EXPECT_TRUE(golden.Matches(file.readAll(), QStringLiteral("day.csv"))) << c.What;
    }
}

TEST_F(TurnoverDayReportDb, TheDayAndMonthLayoutsPrintTheirPages)
{
    // The amounts are picked for the thousands of the month layout: 2500 and 1500 are ties, while
    // 499 and 10 round to nothing. The February line falls outside the period of the day layout.
    WriteAll({{may17, QTime(8, 0), 1, 2, 2500},
              {may17, QTime(12, 0), 8, 1, 499},
              {may17.addDays(1), QTime(19, 0), 6, 3, 1500},
              {QDate(2026, 2, 3), QTime(9, 0), 1, 1, 10}});
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("turnover"));
    for (const auto& [perMonth, file] : {std::pair{false, "day"}, std::pair{true, "month"}}) {
        // The day run has empty days on both sides of its lines, and the month run covers a whole
        // year with most months empty.
        auto report = Day(perMonth, perMonth ? QDate(2026, 1, 1) : QDate(2026, 5, 15),
                          perMonth ? QDate(2026, 12, 31) : QDate(2026, 5, 19));
        // Each layout gets another kind of value, thousands by month and pieces by day.
        report->Show = perMonth ? tdsTurnover1000 : tdsPieces;
        const std::optional<TReportJob> job = report->PrepareNew();
        ASSERT_TRUE(job.has_value()) << file;
        const QString text = PdfOf(*job->Report, QLatin1String(file) + QStringLiteral(".pdf"));
        EXPECT_TRUE(golden.Matches(text.toUtf8(), QLatin1String(file) + QStringLiteral(".pdf.txt"))) << file;
    }
}

} // namespace vendrix
