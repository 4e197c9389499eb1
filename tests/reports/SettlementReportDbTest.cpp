// The settlement, turnover and transaction report on postings made through the
// posting procedure: its figures against a recount of what was posted, the
// toggles as the selection's arguments, the period and hours, moved and deleted
// lines, the first line of a split posting, the empty settlement, the open-table
// region and the account-receivable lines; and the three layouts' pages.

#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "data/sets/DataSet.h"
#include "receipts/ReceiptFixture.h"
#include "ReportEngineFixture.h"
#include "reports/ReportFormRegistry.h"
#include "reports/TSCommonXX.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/Report.h"
#include "schema/defs/BillCardInfoDef.h"
#include "schema/defs/CancellationCodesDef.h"
#include "schema/defs/ConferenceRoomTypesDef.h"
#include "schema/defs/DebtorAccountingDef.h"
#include "schema/defs/ProjectCodesDef.h"
#include "schema/defs/TransactionDeleteNoteDef.h"
#include "schema/defs/TemplatesDef.h"
#include "schema/defs/PrinterTypeTemplateXtabDef.h"
#include "schema/defs/WareDepartmentsXtabDef.h"
#include "schema/defs/WareGroupsDepartmentsXtabDef.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrompter.h"

#include <QMap>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// One posting of the day: folio, ware, pieces, price each, user, department, time.
struct TPosted {
    int Folio;
    int Ware;
    int Pieces;
    // In whole money units, as Recount multiplies it by the pieces without any fraction.
    int Price;
    int User;
    int Department;
    QTime At;
    // The day that Report() also takes by default, so a posting without a date of its own falls
    // inside the default period.
    QDate Day = QDate(2026, 5, 17);
};

// Keeps two accounts of the same day: the rows written by the posting procedure, and the list of
// what the test asked it to post. The report's selection runs on the first and Recount on the
// second, so the expected figures do not come from the queries being tested. Sales have to be
// added through Posting for the two to agree, and the posting numbers 1, 2, 3 that it hands out
// are what later tests use to name a sale.
class SettlementReportDb : public TReceiptTest {
protected:
    void SetUp() override
    {
        TReceiptTest::SetUp();
        SystemDay("20260517");
        const TOrvantaDef& c = OrvantaDef();
        // Creates the tables that are not there yet. The names are compared without regard to
        // case, so a table listed in another case is not created a second time.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.BillCardInfo(), &c.TransactionDeleteNote(), &c.CancellationCodes(), &c.ProjectCodes(),
                 &c.ConferenceRoomTypes(), &c.DebtorAccounting(), &c.WareGroupsDepartmentsXtab(),
                 &c.WareDepartmentsXtab(), &c.Templates(), &c.PrinterTypeTemplateXtab()})
            if (!db.Db().tables().contains(def->TableName, Qt::CaseInsensitive))
                db.CreateTable(*def);
        // Users 7 and 8 are the ones who sign the postings of MakeDay.
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (7, 'ANNA', 'Anna', 'Berg', 'x'), (8, 'BO', 'Bo', 'Dahl', 'x')");
        // The departments are inserted without a number, while the link rows below and the
        // postings speak of 1 and 2, so the order of these two inserts matters.
        db.Exec("INSERT INTO Departments (Name) VALUES ('Bar')");
        db.Exec("INSERT INTO Departments (Name) VALUES ('Restaurant')");
        // Both belong to hotel 1, the one hotel that Report() selects.
        db.Exec("UPDATE Departments SET HotelNumber = 1");
        for (int group : {1, 2, 3})
            db.Exec(QStringLiteral("INSERT INTO WareGroupsDepartmentsXtab (FK_Department, Type, WareGroupNumber)"
                                   " VALUES (1, 1, %1)")
                        .arg(group));
        // The account-receivable payment ware.
        db.Exec(
            "INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, BalanceAccountNumber, CountryNumber) VALUES (12, 2, 19, 3300, 'Receivable', 12, 0, 0, 0)");
        // Messages are recorded instead of shown, which lets the tests check their wording and
        // also that none came.
        TDialog::SetPrompter(&prompter);
    }

    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        // The provider of open tables is static, so one left behind by a test would add its region
        // to the settlements of the next.
        TTSCommonXX::SetOpenTables({});
        TReceiptTest::TearDown();
    }

    // Posts through the procedure and dates, signs and places the posting's lines.
    void Posting(const TPosted& APosted)
    {
        // Raised before use, so the first posting gets number 1. The number is the key by which
        // the posting's lines are found again, in the update below and in ShownLine.
        const int gtn = ++lastGtn;
        QStringList values{
            QStringLiteral("FolioNumber=%1").arg(APosted.Folio), QStringLiteral("WareNumber=%1").arg(APosted.Ware),
            QStringLiteral("Pieces=%1").arg(APosted.Pieces), QStringLiteral("Price=%1").arg(APosted.Price),
            QStringLiteral("GlobalTransactionNumber=%1").arg(gtn)};
        // A ware with a payment number above 0 hands that number to the procedure; for a sales
        // ware the argument is left out altogether.
        const int payment = Scalar(QStringLiteral("SELECT Payment FROM Ware WHERE WareNumber = %1").arg(APosted.Ware));
        if (payment > 0)
            values << QStringLiteral("Payment=%1").arg(payment);
        Post(values);
        // Matches on the posting number and not on one transaction number, so that every line the
        // procedure wrote for this posting gets the same time, user and department.
        db.Exec(QStringLiteral("UPDATE Transactions SET DateStamp = '%1', HotelCustomerNumber = 1000,"
                               " UserIDNumber = %2, FK_DepartmentNumber = %3 WHERE GlobalTransactionNumber = %4")
                    .arg(QDateTime(APosted.Day, APosted.At).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
                    .arg(APosted.User)
                    .arg(APosted.Department)
                    .arg(gtn));
        // Appended once for each number handed out, so posted[n - 1] describes posting number n.
        posted << APosted;
    }

    // The day: sales of beer (1) and books (8), paid cash (2) and in euro (9), by
    // two users in two departments.
    void MakeDay()
    {
        // The order fixes the posting numbers: 1, 2, 4 and 6 are sales, 3, 5 and 7 payments, and
        // other tests rely on that. Each folio comes out even, for example folio 1 with 2 * 10 +
        // 30 = 50 against 50 in cash. Changing a row here also changes the printed pages that are
        // compared with stored text.
        for (const TPosted& p : std::initializer_list<TPosted>{{1, 1, 2, 10, 7, 1, QTime(9, 15)},
                                                               {1, 8, 1, 30, 7, 1, QTime(10, 5)},
                                                               {1, 2, 1, 50, 7, 1, QTime(10, 10)},
                                                               {2, 1, 3, 12, 8, 2, QTime(12, 30)},
                                                               {2, 9, 1, 36, 8, 2, QTime(13, 0)},
                                                               {3, 8, 2, 25, 8, 2, QTime(23, 59)},
                                                               {3, 2, 1, 50, 8, 2, QTime(23, 59)}})
            Posting(p);
    }

    // Fixed numbers instead of a look into the Ware table keep the recount apart from the
    // database. Another payment ware used in a posting has to be added here, or it is counted as a
    // sale.
    static bool IsPayment(int AWare) { return AWare == 2 || AWare == 9 || AWare == 12; }

    // What the test posted, summed per ware: sales or payments of the period.
    QMap<int, qint64> Recount(bool APayments, const QDate& AFrom, const QDate& ATo, const QTime& AFromHour = {},
                              const QTime& AToHour = {}) const
    {
        QMap<int, qint64> sums;
        for (const TPosted& p : posted) {
            // Both end days count, as they do in the report's period.
            if (IsPayment(p.Ware) != APayments || p.Day < AFrom || p.Day > ATo)
                continue;
            // The hours hold for each day by itself and are half open: from 10:00 to 13:00 a
            // posting at 12:30 counts and one at 13:00 does not. An invalid AFromHour, the
            // default, means no bound, and AToHour is then not looked at.
            if (AFromHour.isValid() && (p.At < AFromHour || p.At >= AToHour))
                continue;
            // The cast comes before the multiplication, so the product is made in 64 bits. For
            // MakeDay the sales of ware 1 give 2 * 10 + 3 * 12 = 56.
            sums[p.Ware] += qint64(p.Pieces) * p.Price;
        }
        return sums;
    }

    // The report's amounts summed per ware, in whole money units.
    static QMap<int, qint64> PerWare(TDataSet& ALines)
    {
        QMap<int, qint64> sums;
        // Each line is rounded before it is added, which loses nothing as long as the posted
        // prices are whole. A ware gets an entry only if it has a line, just as in Recount, so the
        // two maps can be compared directly.
        for (ALines.First(); !ALines.Eof(); ALines.Next())
            sums[ALines.FieldByName(QStringLiteral("WareNr")).toInt()] += qRound64(
                ALines.FieldByName(QStringLiteral("PriceOverwrite")).toDouble());
        return sums;
    }

    // Gives a report for hotel 1 with the ware groups and wares loaded and the toggles at their
    // defaults. Tests change toggles on the returned object and then call Args() or PrepareNew(),
    // since the arguments are made from its state at that moment.
    std::unique_ptr<TTSCommonXX> Report(TChosenChildFormType AKind, const QDate& AFrom = QDate(2026, 5, 17),
                                        const QDate& ATo = QDate(2026, 5, 17))
    {
        auto report = std::make_unique<TTSCommonXX>(QString(), AKind);
        report->HotelList.Entries = {{1, QStringLiteral("Fjordhotel"), true}};
        report->SetFromDate(AFrom);
        report->SetToDate(ATo);
        report->LoadWareGroups();
        report->LoadWares();
        return report;
    }

    // Goes from toggles to figures without a layout: Args() makes the selection's arguments, the
    // dataset runs with them and PerWare adds up its lines.
    static QMap<int, qint64> Run(const TTSCommonXX& AReport)
    {
        TTransactionReportFX lines;
        lines.SelectReport(AReport.Args());
        lines.Open();
        return PerWare(lines);
    }

    // Takes the arguments and not the report, so that a test can change a single argument between
    // two runs.
    static QList<int> Numbers(const TTransactionReportArgs& AArgs)
    {
        TTransactionReportFX lines;
        lines.SelectReport(AArgs);
        lines.Open();
        QList<int> numbers;
        for (lines.First(); !lines.Eof(); lines.Next())
            numbers << lines.FieldByName(QStringLiteral("TransactionNumber")).toInt();
        // The order of the lines depends on the chosen sort, so the numbers are put in ascending
        // order. An expected list has to be in ascending order too.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // The shown line of the n-th posting.
    int ShownLine(int APosting)
    {
        // Expects one shown line per posting number. It does not look at the moved or deleted
        // marks, so it still finds a line after a test has set them. Where a test gives several
        // postings the same number, it has to choose among their lines itself.
        return Scalar(QStringLiteral("SELECT TransactionNumber FROM Transactions WHERE GlobalTransactionNumber = %1"
                                     " AND ShowOnBillFlag = 1")
                          .arg(APosting));
    }

    // Reads the text back out of the written PDF, so the tests judge what stands on the pages and
    // not what was bound to them. The folder is temporary and goes away with the fixture.
    QString PdfOf(TReport& AReport, const QString& AName)
    {
        const QString pdf = folder.filePath(AName);
        AReport.SaveToPdf(pdf);
        return QString::fromUtf8(test::PdfText(pdf));
    }

    TRecordingPrompter prompter;
    QList<TPosted> posted;
    int lastGtn = 0;
    QTemporaryDir folder;
};

} // namespace

TEST_F(SettlementReportDb, EachKindsFiguresMatchARecountOfThePostings)
{
    // The day has to give 100 in cash (ware 2) and 36 in euro (ware 9) as settlement, and 56 for
    // ware 1 and 80 for ware 8 as turnover.
    MakeDay();
    // Settlement: the payments per payment ware; turnover: the sales per ware.
    EXPECT_EQ(Run(*Report(ccftSettlement)), Recount(true, posted[0].Day, posted[0].Day));
    EXPECT_EQ(Run(*Report(ccftTurnover)), Recount(false, posted[0].Day, posted[0].Day));
    // Transactions: both, in one list.
    QMap<int, qint64> both = Recount(true, posted[0].Day, posted[0].Day);
    const QMap<int, qint64> sales = Recount(false, posted[0].Day, posted[0].Day);
    // A ware is either a payment or a sale, so the two maps share no key and this merges them.
    for (auto it = sales.begin(); it != sales.end(); ++it)
        both[it.key()] += it.value();
    EXPECT_EQ(Run(*Report(ccftTransactions)), both);
    // A day without postings lists nothing.
    EXPECT_TRUE(Run(*Report(ccftTurnover, QDate(2026, 5, 18), QDate(2026, 5, 18))).isEmpty());
}

TEST_F(SettlementReportDb, ThePeriodIsHalfOpenAndTheHoursBoundEveryDayOrThePeriod)
{
    MakeDay();
    // The next day just after midnight, and the day before just before it.
    Posting({3, 1, 1, 7, 8, 2, QTime(0, 0), QDate(2026, 5, 18)});
    // These two lie just outside the 17th on either side, while the sale at 23:59 on the 17th has
    // to stay inside.
    Posting({3, 1, 1, 9, 8, 2, QTime(23, 59, 59), QDate(2026, 5, 16)});
    const QDate day(2026, 5, 17);
    EXPECT_EQ(Run(*Report(ccftTurnover)), Recount(false, day, day)) << "the end of the day, not the next day";
    // One day wider each way, the period has to take in both edge lines: ware 1 rises from 56 to
    // 56 + 7 + 9 = 72. So it was the date that kept them out above.
    EXPECT_EQ(Run(*Report(ccftTurnover, day.addDays(-1), day.addDays(1))),
              Recount(false, day.addDays(-1), day.addDays(1)));

    // ForAllDays keeps its default here, so the hours bound each of the three days. From 10:00 to
    // 13:00 leaves the sales at 10:05 and 12:30, that is 30 for ware 8 and 36 for ware 1.
    auto hours = Report(ccftTurnover, day.addDays(-1), day.addDays(1));
    hours->FromTime = QStringLiteral("10:00");
    hours->ToTime = QStringLiteral("13:00");
    EXPECT_EQ(Run(*hours), Recount(false, day.addDays(-1), day.addDays(1), QTime(10, 0), QTime(13, 0)));
    // Without "For all days" the first day's from-time to the last day's to-time.
    hours->ForAllDays = false;
    hours->SetFromDate(day);
    hours->SetToDate(day.addDays(1));
    hours->FromTime = QStringLiteral("12:00");
    // As a to-time 00:00 means the end of the last day, so the period runs from the 17th at 12:00
    // up to the 19th at 00:00. It holds the sales of 12:30 and 23:59 and the one just after
    // midnight: 36 + 7 = 43 for ware 1 and 50 for ware 8.
    hours->ToTime = QStringLiteral("00:00");
    // Counted here by full date and time, because Recount applies its hours to each day and cannot
    // express one span over several days.
    QMap<int, qint64> expected;
    for (const TPosted& p : posted)
        if (!IsPayment(p.Ware) && QDateTime(p.Day, p.At) >= QDateTime(day, QTime(12, 0))
            && QDateTime(p.Day, p.At) < QDateTime(day.addDays(2), QTime(0, 0)))
            expected[p.Ware] += qint64(p.Pieces) * p.Price;
    EXPECT_EQ(Run(*hours), expected);
}

TEST_F(SettlementReportDb, TheTogglesBecomeTheSelectionsArguments)
{
    struct TCase {
        const char* What;
        TChosenChildFormType Kind;
        std::function<void(TTSCommonXX&)> Set;
        // Looks at just the arguments its case is about, so a case does not break when an
        // unrelated default changes.
        std::function<bool(const TTransactionReportArgs&)> Holds;
    };
    // Where setters act on each other the order of the calls is part of the case: SetDeleted(ynNo)
    // comes first and SetMoved(ynYes) then turns it back to undefined. An empty WareCSV means no
    // restriction by ware, so a settlement with no ware checked has to pass -1 to list nothing. In
    // the table numbers x and 2.5 are dropped and 3,5 is left.
    const TCase cases[] = {
        {"both Payment and Turnover: every line", ccftTransactions,
         [](TTSCommonXX& r) { r.Payment = r.Turnover = true; },
         [](const TTransactionReportArgs& a) { return a.PaymentOnly == ynUndefined; }},
        {"only Payment", ccftTransactions, [](TTSCommonXX& r) { r.Payment = true, r.Turnover = false; },
         [](const TTransactionReportArgs& a) { return a.PaymentOnly == ynYes; }},
        {"only Turnover", ccftTransactions, [](TTSCommonXX& r) { r.Payment = false, r.Turnover = true; },
         [](const TTransactionReportArgs& a) { return a.PaymentOnly == ynNo; }},
        {"Moved only greys Deleted", ccftTurnover, [](TTSCommonXX& r) { r.SetDeleted(ynNo), r.SetMoved(ynYes); },
         [](const TTransactionReportArgs& a) { return a.Moved == ynYes && a.Deleted == ynUndefined; }},
        {"Deleted only greys Moved", ccftTurnover, [](TTSCommonXX& r) { r.SetMoved(ynNo), r.SetDeleted(ynYes); },
         [](const TTransactionReportArgs& a) { return a.Deleted == ynYes && a.Moved == ynUndefined; }},
        {"No moved, no deleted", ccftSettlement, [](TTSCommonXX& r) { r.SetMoved(ynNo), r.SetDeleted(ynNo); },
         [](const TTransactionReportArgs& a) { return a.Moved == ynNo && a.Deleted == ynNo; }},
        {"every ware checked in turnover: no ware list", ccftTurnover, [](TTSCommonXX&) {},
         [](const TTransactionReportArgs& a) { return a.WareCSV.isEmpty() && !a.WareGroupCSV.isEmpty(); }},
        {"every ware checked in settlement: the list", ccftSettlement, [](TTSCommonXX&) {},
         [](const TTransactionReportArgs& a) { return !a.WareCSV.isEmpty() && a.WareCSV != QLatin1String("-1"); }},
        {"no ware checked in settlement: nothing", ccftSettlement,
         [](TTSCommonXX& r) { ReportCheckList::CheckAll(r.Wares, false); },
         [](const TTransactionReportArgs& a) { return a.WareCSV == QLatin1String("-1"); }},
        {"table numbers: whole numbers only", ccftTurnover, [](TTSCommonXX& r) { r.TableNumbers = " 3, x,5,2.5 "; },
         [](const TTransactionReportArgs& a) { return a.TableNumbers == QLatin1String("3,5"); }},
        {"table numbers outside turnover: none", ccftSettlement, [](TTSCommonXX& r) { r.TableNumbers = "3"; },
         [](const TTransactionReportArgs& a) { return a.TableNumbers.isEmpty(); }},
        {"Incl. VAT off in turnover", ccftTurnover, [](TTSCommonXX& r) { r.InclVAT = false; },
         [](const TTransactionReportArgs& a) { return !a.IncludingVAT && a.NoPayment; }},
        {"Incl. VAT counts only in turnover", ccftSettlement, [](TTSCommonXX& r) { r.InclVAT = false; },
         [](const TTransactionReportArgs& a) { return a.IncludingVAT && !a.NoPayment; }},
        {"Open status only in settlement", ccftTurnover, [](TTSCommonXX& r) { r.OpenStatus = true; },
         [](const TTransactionReportArgs& a) { return !a.OpenCardStatus; }},
        {"the sort", ccftTurnover, [](TTSCommonXX& r) { r.Sort = tssStaff; },
         [](const TTransactionReportArgs& a) { return a.SortByUser && !a.SortByWare && !a.SortByDate; }},
        {"the hotels' customer numbers", ccftTurnover, [](TTSCommonXX&) {},
         [](const TTransactionReportArgs& a) { return a.HotelCustomerCSV == QLatin1String("1000"); }},
        {"Original trans. only, card, delete note, times", ccftSettlement,
         [](TTSCommonXX& r) {
             r.OriginalTransOnly = r.OnlyChargedByCard = r.ShowDeleteNote = true;
             r.FromTime = "08:00", r.ToTime = "10:30", r.ForAllDays = false;
         },
         [](const TTransactionReportArgs& a) {
             // Several toggles are set at once, so each of them has to arrive in its own argument.
             return a.FirstLinesOnly && a.KeyCard && a.IncludeDeletionNote && a.FromTime == "08:00"
                    && a.ToTime == "10:30" && !a.TimeForAllDays;
         }},
    };
    // The arguments name a hotel by its customer number, so hotel 1 needs this row for the case
    // that expects 1000. The shared hotels are reset after the insert and before the first Args().
    db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LastName, CustomerTypeNumber)"
            " VALUES (1000, 1, 'Fjordhotel', 7)");
    TCustomerFX::ResetSharedHotels();
    for (const TCase& c : cases) {
        // A new report for each case, so that no toggle is carried over.
        auto report = Report(c.Kind);
        c.Set(*report);
        EXPECT_TRUE(c.Holds(report->Args())) << c.What;
    }
}

TEST_F(SettlementReportDb, MovedAndDeletedLinesFollowTheirThreeStates)
{
    MakeDay();
    // The first sale moved to folio 2, the second deleted.
    db.Exec(QStringLiteral("UPDATE Transactions SET MovedDeleted = 1, MovedFolioNr = 2 WHERE TransactionNumber = %1")
                .arg(ShownLine(1)));
    // Both kinds of line have MovedDeleted set; the folio tells them apart, 2 for the moved line
    // and 0 for the deleted one.
    db.Exec(QStringLiteral("UPDATE Transactions SET MovedDeleted = 1, MovedFolioNr = 0 WHERE TransactionNumber = %1")
                .arg(ShownLine(2)));
    const int moved = ShownLine(1);
    const int deleted = ShownLine(2);
    // Postings 1, 2, 4 and 6 are the sales of MakeDay; the payments do not appear in a turnover.
    const QList<int> sales{ShownLine(1), ShownLine(2), ShownLine(4), ShownLine(6)};
    QList<int> live = sales;
    live.removeAll(moved);
    live.removeAll(deleted);
    struct TCase {
        TYesNo Moved, Deleted;
        QList<int> Lines;
    };
    // For either mark undefined does not filter, ynNo leaves the marked lines out and ynYes lists
    // nothing else. With Moved at ynNo and Deleted undefined, for example, the deleted line stays
    // beside the two live ones.
    const TCase cases[] = {
        {ynUndefined, ynUndefined, sales},
        {ynNo, ynNo, live},
        {ynYes, ynUndefined, {moved}},
        {ynUndefined, ynYes, {deleted}},
        {ynNo, ynUndefined, QList<int>{deleted} + live},
        {ynUndefined, ynNo, QList<int>{moved} + live},
    };
    for (const TCase& c : cases) {
        auto report = Report(ccftTurnover);
        report->SetMoved(c.Moved);
        report->SetDeleted(c.Deleted);
        // Numbers() gives ascending numbers, while a case puts its marked line in front, so the
        // expected list is sorted as well.
        QList<int> expected = c.Lines;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Numbers(report->Args()), expected) << int(c.Moved) << "/" << int(c.Deleted);
    }
}

TEST_F(SettlementReportDb, ADeletedLinesNotePrintsOnlyWithShowDeleteNote)
{
    MakeDay();
    const int deleted = ShownLine(2);
    db.Exec(QStringLiteral("UPDATE Transactions SET MovedDeleted = 1, MovedFolioNr = 0 WHERE TransactionNumber = %1")
                .arg(deleted));
    db.Exec("INSERT INTO CancellationCodes (CancellationCodeType, Text) VALUES (1, 'Wrong ware')");
    db.Exec(QStringLiteral("INSERT INTO TransactionDeleteNote (DateStamp, FK_CancellationCodeNumber,"
                           " FK_TransactionNumber, Note) VALUES ('2026-05-17 10:06:00.000', 1, %1, 'Guest changed"
                           " mind')")
                .arg(deleted));
    for (bool shown : {false, true}) {
        // The toggles for moved and deleted lines are left alone, and the line itself is part of
        // the turnover that way; the one thing that differs between the two rounds is its note.
        auto turnover = Report(ccftTurnover);
        turnover->ShowDeleteNote = shown;
        const std::optional<TReportJob> job = turnover->PrepareNew();
        ASSERT_TRUE(job.has_value());
        const QString text = PdfOf(*job->Report, QStringLiteral("notes.pdf"));
        // The note prints as the text of its code, a dash and the free text. Comparing with shown
        // checks both that it appears and that it stays away.
        EXPECT_EQ(text.contains(QStringLiteral("Wrong ware - Guest changed mind")), shown) << text.toStdString();
    }
}

TEST_F(SettlementReportDb, APostingSplitOverLinesPrintsOnceWithOriginalTransOnly)
{
    MakeDay();
    // The second and fourth sale become printed parts of the first posting.
    db.Exec(
        QStringLiteral("UPDATE Transactions SET GlobalTransactionNumber = 1 WHERE GlobalTransactionNumber IN (2, 4)"));
    // Lines without a posting number all count.
    db.Exec("UPDATE Transactions SET GlobalTransactionNumber = -1 WHERE GlobalTransactionNumber IN (6, 7)");
    auto report = Report(ccftTransactions);
    report->OriginalTransOnly = true;
    // A copy of the arguments, so the second run differs from the first in FirstLinesOnly and
    // nothing else.
    TTransactionReportArgs args = report->Args();
    QList<int> all = Numbers(args);
    args.FirstLinesOnly = false;
    QList<int> every = Numbers(args);
    // The line with the lowest transaction number counts as the first of its posting.
    const int first = Scalar("SELECT MIN(TransactionNumber) FROM Transactions WHERE GlobalTransactionNumber = 1"
                             " AND ShowOnBillFlag = 1");
    // Keeps every line of other postings and just the first of posting 1. The lines with -1 all
    // have to stay: the number marks them as having no posting, and treating it as a shared one
    // would drop all but one of them.
    QList<int> expected;
    for (int line : every)
        if (Scalar(QStringLiteral("SELECT GlobalTransactionNumber FROM Transactions WHERE TransactionNumber = %1")
                       .arg(line))
                != 1
            || line == first)
            expected << line;
    EXPECT_EQ(all, expected);
    // Posting 1 now has three shown lines, its own and those of the former postings 2 and 4, so
    // two have to go.
    EXPECT_EQ(every.size() - all.size(), 2) << "the two later parts are left out";
}

TEST_F(SettlementReportDb, NeitherPaymentNorTurnoverIsRefusedAndAnEmptySettlementPrintsZero)
{
    auto transactions = Report(ccftTransactions);
    // There are no postings in this test, yet the message is about the toggles and not about
    // missing items, so the toggles have to be checked before the lines are looked for.
    transactions->Payment = transactions->Turnover = false;
    EXPECT_FALSE(transactions->PrepareNew().has_value());
    ASSERT_EQ(prompter.Messages.size(), 1);
    EXPECT_EQ(prompter.Messages[0], QStringLiteral("Choose \"Payment\", \"Turnover\" or both."));

    prompter.Messages.clear();
    // The same empty day is refused as a turnover, with a message, and accepted as a settlement
    // below, without one.
    EXPECT_FALSE(Report(ccftTurnover)->PrepareNew().has_value());
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("No items meet selected criteria")});

    prompter.Messages.clear();
    auto settlement = Report(ccftSettlement);
    const std::optional<TReportJob> job = settlement->PrepareNew();
    ASSERT_TRUE(job.has_value());
    EXPECT_TRUE(prompter.Messages.isEmpty());
    const QString text = PdfOf(*job->Report, QStringLiteral("empty.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Settlement totals......................................:")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0.00"))) << text.toStdString();
}

TEST_F(SettlementReportDb, TheOpenTableRegionPrintsOnlyWithAProvider)
{
    MakeDay();
    for (bool provider : {false, true}) {
        // Without one (a run of report automation, with no tables) the region is not printed.
        if (!provider)
            TTSCommonXX::SetOpenTables({});
        else
            TTSCommonXX::SetOpenTables([](const QString& AHotels, const QString&) {
                // The provider gets the hotel numbers as text, here the single hotel that Report()
                // selects.
                EXPECT_EQ(AHotels, QStringLiteral("1"));
                return std::optional<TOpenTableTotals>{{3, TCurrency::FromInt(145)}};
            });
        auto settlement = Report(ccftSettlement);
        // On in both rounds, so that the provider alone decides whether the region prints.
        settlement->ShowTableTotals = true;
        const std::optional<TReportJob> job = settlement->PrepareNew();
        ASSERT_TRUE(job.has_value());
        const QString text = PdfOf(*job->Report, QStringLiteral("tables.pdf"));
        EXPECT_EQ(text.contains(QStringLiteral("Open table count and total amount")), provider) << text.toStdString();
        if (provider) {
            EXPECT_TRUE(text.contains(QStringLiteral("145"))) << text.toStdString();
        }
    }
}

// The printed settlement's columns hold their own amounts: a group's sum in
// euro stands in the text column with its code, not under the room, user, table
// or folio; the amount column holds the group's amount; the open-table region
// prints below the report's totals, not over them. The figures against a recount.
TEST_F(SettlementReportDb, SettlementColumnsHoldTheirOwnAmounts)
{
    MakeDay();
    db.Exec("INSERT INTO Currency (PK_Currency, CurrencyCode) VALUES (77, 'EUR')");
    // The rate is for 100 units of the currency, so the payment of 36 comes to 36 * 100 / 750 =
    // 4.80 euro.
    db.Exec("UPDATE Transactions SET ExchangeRateOverwrite = 750, CurrencyNumber = 77 WHERE WareNumber = 9");
    double euro = 0;
    qint64 euroAmount = 0;
    for (const TPosted& p : posted)
        if (p.Ware == 9) {
            euroAmount += qint64(p.Pieces) * p.Price;
            euro += p.Pieces * p.Price * 100.0 / 750;
        }
    // Guards the test itself: without a euro posting the search below would be for 0,00, which
    // other sums could match.
    ASSERT_GT(euro, 0);
    TTSCommonXX::SetOpenTables([](const QString&, const QString&) {
        return std::optional<TOpenTableTotals>{{3, TCurrency::FromInt(145)}};
    });
    auto settlement = Report(ccftSettlement);
    settlement->ShowTableTotals = true;
    const std::optional<TReportJob> job = settlement->PrepareNew();
    ASSERT_TRUE(job.has_value());
    // The texts looked for below are written with a decimal comma, so the report gets fixed format
    // settings instead of those of the machine.
    job->Report->SetFormatSettings(test::ReportSettings());
    const QStringList lines = PdfOf(*job->Report, QStringLiteral("columns.pdf")).split(QLatin1Char('\n'));
    // Gives the first line at or after AFrom that holds the text, or -1. Starting behind a line
    // already found keeps an earlier match from being taken.
    const auto lineWith = [&lines](const QString& AText, qsizetype AFrom = 0) {
        for (qsizetype i = AFrom; i < lines.size(); ++i)
            if (lines.at(i).contains(AText))
                return i;
        return qsizetype(-1);
    };
    const qsizetype header = lineWith(QStringLiteral("Folio"));
    // Has to stop the test here, as lines.at() must not be called with -1.
    ASSERT_GE(header, 0) << lines.join(QLatin1Char('\n')).toStdString();
    const QString& heads = lines.at(header);
    // The extracted text keeps the columns of the page as character positions, so the start of a
    // heading can be compared with the start of an amount on another line.
    const qsizetype bill = heads.indexOf(QStringLiteral("Bill"));
    const qsizetype user = heads.indexOf(QStringLiteral("User"));
    const qsizetype amount = heads.indexOf(QStringLiteral("Amount"));
    // A missing heading gives -1 and would make the comparisons below mean nothing, so the three
    // must be there and in this order.
    ASSERT_TRUE(bill > 0 && user > bill && amount > user) << heads.toStdString();
    const QString euroText = QString::number(euro, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    const qsizetype footer = lineWith(euroText, header + 1);
    ASSERT_GT(footer, header) << euroText.toStdString() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
    const QString& sums = lines.at(footer);
    SCOPED_TRACE(sums.toStdString());
    EXPECT_LT(sums.indexOf(euroText), bill);
    EXPECT_TRUE(sums.contains(QStringLiteral("EUR")));
    EXPECT_LT(sums.indexOf(QStringLiteral("EUR")), bill);
    // Takes the characters from the start of the User heading up to the start of Amount. A sum
    // that had slipped under one of the columns between them would show up here.
    EXPECT_TRUE(sums.mid(user, amount - user).trimmed().isEmpty());
    const QString amountText = QString::number(euroAmount) + QStringLiteral(",00");
    // The amount may begin left of its heading, but by no more than its own length: five
    // characters for 36,00. The search runs from the right, so an equal number further left does
    // not count.
    EXPECT_GE(sums.lastIndexOf(amountText), amount - amountText.size());
    // The report's totals, then the open tables below them.
    const qsizetype totals = lineWith(QStringLiteral("Settlement totals"));
    const qsizetype tables = lineWith(QStringLiteral("Open table count and total amount"));
    ASSERT_GT(totals, footer);
    EXPECT_GT(tables, totals);
    EXPECT_FALSE(lines.at(totals).contains(QStringLiteral("Open table")));
    // The report's total covers all payment wares: 100 in cash and 36 in euro make 136,00.
    qint64 all = 0;
    for (const qint64 sum : Recount(true, posted[0].Day, posted[0].Day))
        all += sum;
    EXPECT_TRUE(lines.at(totals).contains(QString::number(all) + QStringLiteral(",00")))
        << lines.at(totals).toStdString();
    // The search is case sensitive, so the region's heading with its small "count" is not taken
    // for the line that holds the number.
    const qsizetype count = lineWith(QStringLiteral("Count"), tables);
    const qsizetype total = lineWith(QStringLiteral("Total"), tables + 1);
    ASSERT_TRUE(count > tables && total > count);
    EXPECT_TRUE(lines.at(count).contains(QStringLiteral("3")));
    EXPECT_TRUE(lines.at(total).contains(QStringLiteral("145")));
}

// The file name typed for a settlement chooses its writer: no sheet under ".pdf".
TEST_F(SettlementReportDb, ReportFileNamesChooseTheSettlementsWriter)
{
    MakeDay();
    auto settlement = Report(ccftSettlement);
    const std::optional<TReportJob> job = settlement->PrepareNew();
    ASSERT_TRUE(job.has_value());
    // The file info is shared, so the test sets it up for its own folder and frees it at the end.
    TFileInfo& info = GetFileInfo();
    info.Init(folder.path());
    for (const auto& [typed, start] : {std::pair{"settlement.pdf", "%PDF"}, std::pair{"settlement.xlsx", "PK"}}) {
        // The device type is set against the name on purpose, the sheet type for the .pdf and the
        // PDF type for the .xlsx. A right file can then come only from the name.
        info.SetDeviceType(QString::fromLatin1(typed).endsWith(QLatin1String("pdf")) ? QStringLiteral("XLSReport")
                                                                                     : QStringLiteral("PDFFile"));
        info.TextFileName = folder.filePath(QLatin1String(typed));
        const QString file = TReportBuilderComponent::Save2File(*job->Report);
        // The file has to be saved under the very name that was typed, with nothing added or
        // changed.
        ASSERT_EQ(file, folder.filePath(QLatin1String(typed)));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.read(8).startsWith(start)) << typed;
    }
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('\n')).toStdString();
    FreeFileInfo();
}

TEST_F(SettlementReportDb, AccountReceivableLinesComeOnlyWithTheirWareAndTheSetting)
{
    MakeDay();
    // This row goes into DebtorAccounting directly and not through Posting. Ware 12 has no
    // transaction line of its own on this day, so an amount for it can come only from here.
    db.Exec(
        "INSERT INTO DebtorAccounting (Amount, DateStamp, FK_AccountNumberBalance, FK_AccountNumberPayment,"
        " FK_Invoice, FK_UserIdNumber, FK_WareNumber) VALUES (80, '2026-05-17 14:00:00.000', 3300, 3000, 0, 7, 12)");
    const auto receivableLines = [this](bool ASetting, bool AWareChecked) {
        EXPECT_TRUE(THotelSetupTX::SetSetting(hsEnableAccountsReceivable, ASetting ? "1" : "0", 0));
        // Cleared before the report is built, so that it does not work with the setting of the
        // previous call.
        THotelSetupTX::CacheClear(true);
        auto settlement = Report(ccftSettlement);
        // Just the receivable ware is changed; the others stay as they were loaded.
        for (TReportCheckItem& ware : settlement->Wares)
            if (ware.Id == 12)
                ware.Checked = AWareChecked;
        const QMap<int, qint64> sums = Run(*settlement);
        // A ware without lines gives 0, so a 0 below means that the receivable line was left out.
        return sums.value(12);
    };
    // Both conditions have to hold; with either one off the 80 is gone.
    EXPECT_EQ(receivableLines(true, true), 80);
    EXPECT_EQ(receivableLines(true, false), 0);
    EXPECT_EQ(receivableLines(false, true), 0);
}

TEST_F(SettlementReportDb, ReportAutomationMakesEachKindFromItsType)
{
    for (const auto& [type, kind, settings] : {std::tuple{rartSettlement, ccftSettlement, "VendrixSettlement"},
                                               std::tuple{rartTurnover, ccftTurnover, "VendrixTurnover"},
                                               std::tuple{rartTransactions, ccftTransactions, "VendrixTransactions"}}) {
        const std::unique_ptr<TReportFormXX> made = TReportFormRegistry::Create(type);
        // The registry hands out the base type, so the cast shows that the right class was made
        // before its kind is asked for. The pointer is borrowed; made still owns the report.
        auto* report = dynamic_cast<TTSCommonXX*>(made.get());
        ASSERT_TRUE(report) << settings;
        EXPECT_EQ(report->Kind(), kind);
        EXPECT_EQ(report->ReportName(), QLatin1String(settings));
    }
}

TEST_F(SettlementReportDb, TheThreeLayoutsPrintTheirPages)
{
    MakeDay();
    const TGoldenCase golden(QStringLiteral("reports"), QStringLiteral("settlement"));
    for (const auto& [kind, file] : {std::pair{ccftSettlement, "settlement"}, std::pair{ccftTurnover, "turnover"},
                                     std::pair{ccftTransactions, "transactions"}}) {
        // The three kinds share one set of postings and differ in the selection and the layout
        // that the kind picks.
        auto report = Report(kind);
        report->ShowGroupSubtotals = true;
        TTransactionReportFX lines;
        lines.SelectReport(report->Args());
        lines.Open();
        TTSCommonTexts texts = report->Texts();
        // The line saying who printed the report and when gets a fixed text, as the pages are
        // compared with a stored file and must come out the same on each run.
        texts.SysInfo = QStringLiteral("Anna Berg 17.05.2026 hr. 15:00");
        // Declared after the dataset and the texts it is bound to, and so destroyed before them.
        TReport pages;
        TTSCommonXX::Bind(pages, kind, lines, texts);
        pages.SetFormatSettings(test::ReportSettings());
        const QString text = PdfOf(pages, QLatin1String(file) + QStringLiteral(".pdf"));
        // Compares the extracted text and not the bytes of the PDF, with one stored file for each
        // kind, such as settlement.pdf.txt.
        EXPECT_TRUE(golden.Matches(text.toUtf8(), QLatin1String(file) + QStringLiteral(".pdf.txt"))) << file;
    }
}

} // namespace vendrix
