// The report generator's reading of an automation and its period on both engines:
// every period rule at a year's, a quarter's and a month's end, the Xelo and
// price-your-room periods, a caller's period kept, a missing automation, the FTP
// port read with 21 for a text that is no number and the export folder; a
// report with nothing to show and one that raises; the automation's user checked
// as a login checks one, with nobody signed in.

#include "ReportAutomationFixture.h"
#include "core/OrvantaException.h"
#include "core/Translation.h"
#include "data/XState.h"
#include "reports/automation/ReportAutomationFTPSettingFX.h"
#include "reports/ReportFormRegistry.h"
#include "reports/automation/ReportGenerator.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <QDir>

namespace vendrix {

namespace {

using D = QDate;

// One row of a period table: What names the case in a failure's trace, Rule goes into the
// calculation, and From and To are both inclusive, so a single day such as today has the same date
// twice.
struct TPeriodCase {
    const char* What;
    TReportAutomationDateType Rule;
    QDate From;
    QDate To;
};

// Runs a table against one system date. The checks are EXPECTs, so a wrong rule is reported and
// the rows after it still run. AType defaults to rartTurnover, whose periods follow the rule; a
// report type with periods of its own has to be passed in.
void ExpectPeriods(const QDate& ASystemDate, const std::vector<TPeriodCase>& ACases,
                   TReportAutomationReportType AType = rartTurnover)
{
    for (const TPeriodCase& c : ACases) {
        // Without this trace a failure would show two dates and the line in this helper, but not
        // which rule or system date they belong to.
        SCOPED_TRACE(std::string(c.What) + " on " + ASystemDate.toString(Qt::ISODate).toStdString());
        // Both dates start null. The row for a rule outside the enumeration expects them null
        // afterwards, so such a rule must not yield a period.
        QDate from;
        QDate to;
        // The 3 and 5 are the days back and forward for radtCustom: on 31 December they give 28
        // December to 5 January. They are passed for the other rules too, whose expected dates do
        // not depend on them.
        TReportGenerator::CalcPeriod(AType, c.Rule, 3, 5, ASystemDate, from, to);
        EXPECT_EQ(from, c.From);
        EXPECT_EQ(to, c.To);
    }
}

using ReportGenerator = TReportAutomationTest;

// The date makes nearly every step forward change the year. Weeks run Monday to Sunday, so this
// week is 28 December to 3 January. The radtPre rules count back from yesterday and the radtNext
// rules forward from tomorrow, both leaving today out: radtPre30 is 1 to 30 December, 30 days.
// Lengths are in days and not calendar years: radtNext730 ends on 30 December 2028, because 2028
// has a 29 February.
TEST(ReportGeneratorPeriod, EveryRuleGivesItsPeriodAtAYearsEnd)
{
    // 31 December 2026, a Thursday: the end of a month, a quarter and a year.
    ExpectPeriods(D(2026, 12, 31), {
                                       {"radtAll", radtAll, D(1899, 12, 30), D(4637, 11, 25)},
                                       {"radtToday", radtToday, D(2026, 12, 31), D(2026, 12, 31)},
                                       {"radtYesterDay", radtYesterDay, D(2026, 12, 30), D(2026, 12, 30)},
                                       {"radtTomorrow", radtTomorrow, D(2027, 1, 1), D(2027, 1, 1)},
                                       {"radtThisWeek", radtThisWeek, D(2026, 12, 28), D(2027, 1, 3)},
                                       {"radtLastWeek", radtLastWeek, D(2026, 12, 21), D(2026, 12, 27)},
                                       {"radtNextWeek", radtNextWeek, D(2027, 1, 4), D(2027, 1, 10)},
                                       {"radtThisMonth", radtThisMonth, D(2026, 12, 1), D(2026, 12, 31)},
                                       {"radtLastMonth", radtLastMonth, D(2026, 11, 1), D(2026, 11, 30)},
                                       {"radtNextMonth", radtNextMonth, D(2027, 1, 1), D(2027, 1, 31)},
                                       {"radtThisYear", radtThisYear, D(2026, 1, 1), D(2026, 12, 31)},
                                       {"radtLastYear", radtLastYear, D(2025, 1, 1), D(2025, 12, 31)},
                                       {"radtNextYear", radtNextYear, D(2027, 1, 1), D(2027, 12, 31)},
                                       {"radtThisQuater", radtThisQuater, D(2026, 10, 1), D(2026, 12, 31)},
                                       {"radtLastQuater", radtLastQuater, D(2026, 7, 1), D(2026, 9, 30)},
                                       {"radtNextQuater", radtNextQuater, D(2027, 1, 1), D(2027, 3, 31)},
                                       {"radtPre2", radtPre2, D(2026, 12, 29), D(2026, 12, 30)},
                                       {"radtPre3", radtPre3, D(2026, 12, 28), D(2026, 12, 30)},
                                       {"radtPre4", radtPre4, D(2026, 12, 27), D(2026, 12, 30)},
                                       {"radtPre5", radtPre5, D(2026, 12, 26), D(2026, 12, 30)},
                                       {"radtPre6", radtPre6, D(2026, 12, 25), D(2026, 12, 30)},
                                       {"radtPre7", radtPre7, D(2026, 12, 24), D(2026, 12, 30)},
                                       {"radtPre30", radtPre30, D(2026, 12, 1), D(2026, 12, 30)},
                                       {"radtPre40", radtPre40, D(2026, 11, 21), D(2026, 12, 30)},
                                       {"radtPre90", radtPre90, D(2026, 10, 2), D(2026, 12, 30)},
                                       {"radtPre180", radtPre180, D(2026, 7, 4), D(2026, 12, 30)},
                                       {"radtPre365", radtPre365, D(2025, 12, 31), D(2026, 12, 30)},
                                       {"radtPre730", radtPre730, D(2024, 12, 31), D(2026, 12, 30)},
                                       {"radtNext2", radtNext2, D(2027, 1, 1), D(2027, 1, 2)},
                                       {"radtNext3", radtNext3, D(2027, 1, 1), D(2027, 1, 3)},
                                       {"radtNext4", radtNext4, D(2027, 1, 1), D(2027, 1, 4)},
                                       {"radtNext5", radtNext5, D(2027, 1, 1), D(2027, 1, 5)},
                                       {"radtNext6", radtNext6, D(2027, 1, 1), D(2027, 1, 6)},
                                       {"radtNext7", radtNext7, D(2027, 1, 1), D(2027, 1, 7)},
                                       {"radtNext30", radtNext30, D(2027, 1, 1), D(2027, 1, 30)},
                                       {"radtNext40", radtNext40, D(2027, 1, 1), D(2027, 2, 9)},
                                       {"radtNext90", radtNext90, D(2027, 1, 1), D(2027, 3, 31)},
                                       {"radtNext180", radtNext180, D(2027, 1, 1), D(2027, 6, 29)},
                                       {"radtNext365", radtNext365, D(2027, 1, 1), D(2027, 12, 31)},
                                       {"radtNext730", radtNext730, D(2027, 1, 1), D(2028, 12, 30)},
                                       {"radtPre60", radtPre60, D(2026, 11, 1), D(2026, 12, 30)},
                                       {"radtNext60", radtNext60, D(2027, 1, 1), D(2027, 3, 1)},
                                       {"radtPre8", radtPre8, D(2026, 12, 23), D(2026, 12, 30)},
                                       {"radtNext8", radtNext8, D(2027, 1, 1), D(2027, 1, 8)},
                                       {"radtPre14", radtPre14, D(2026, 12, 17), D(2026, 12, 30)},
                                       {"radtNext14", radtNext14, D(2027, 1, 1), D(2027, 1, 14)},
                                       {"radtCustom 3 back, 5 forward", radtCustom, D(2026, 12, 28), D(2027, 1, 5)},
                                       {"a rule that is none", TReportAutomationDateType(99), QDate(), QDate()},
                                   });
}

// Day 31 is the awkward one, as the neighbouring month may be shorter. From 31 January the next
// month must be 1 to 28 February, and from 31 March the last month is the same February, with no
// date clipped or spilled over. The week of 31 January runs on into the next month, from 26
// January to 1 February.
TEST(ReportGeneratorPeriod, TheCalendarRulesCrossTheirBoundsAtAMonthsAndAQuartersEnd)
{
    // Saturday 31 January and Tuesday 31 March 2026.
    ExpectPeriods(D(2026, 1, 31), {
                                      {"radtThisWeek", radtThisWeek, D(2026, 1, 26), D(2026, 2, 1)},
                                      {"radtLastWeek", radtLastWeek, D(2026, 1, 19), D(2026, 1, 25)},
                                      {"radtNextWeek", radtNextWeek, D(2026, 2, 2), D(2026, 2, 8)},
                                      {"radtThisMonth", radtThisMonth, D(2026, 1, 1), D(2026, 1, 31)},
                                      {"radtLastMonth", radtLastMonth, D(2025, 12, 1), D(2025, 12, 31)},
                                      {"radtNextMonth", radtNextMonth, D(2026, 2, 1), D(2026, 2, 28)},
                                      {"radtThisQuater", radtThisQuater, D(2026, 1, 1), D(2026, 3, 31)},
                                      {"radtLastQuater", radtLastQuater, D(2025, 10, 1), D(2025, 12, 31)},
                                      {"radtNextQuater", radtNextQuater, D(2026, 4, 1), D(2026, 6, 30)},
                                      {"radtLastYear", radtLastYear, D(2025, 1, 1), D(2025, 12, 31)},
                                  });
    // The last day of March still belongs to the first quarter, so this quarter ends on the system
    // date itself, the last quarter lies wholly in 2025 and the next starts the day after.
    ExpectPeriods(D(2026, 3, 31), {
                                      {"radtThisWeek", radtThisWeek, D(2026, 3, 30), D(2026, 4, 5)},
                                      {"radtLastWeek", radtLastWeek, D(2026, 3, 23), D(2026, 3, 29)},
                                      {"radtNextWeek", radtNextWeek, D(2026, 4, 6), D(2026, 4, 12)},
                                      {"radtThisMonth", radtThisMonth, D(2026, 3, 1), D(2026, 3, 31)},
                                      {"radtLastMonth", radtLastMonth, D(2026, 2, 1), D(2026, 2, 28)},
                                      {"radtNextMonth", radtNextMonth, D(2026, 4, 1), D(2026, 4, 30)},
                                      {"radtThisQuater", radtThisQuater, D(2026, 1, 1), D(2026, 3, 31)},
                                      {"radtLastQuater", radtLastQuater, D(2025, 10, 1), D(2025, 12, 31)},
                                      {"radtNextQuater", radtNextQuater, D(2026, 4, 1), D(2026, 6, 30)},
                                  });
    // A date inside a quarter, not at its edge: three months back from 15 February must still land
    // on the whole of October to December of the year before.
    ExpectPeriods(D(2026, 2, 15), {{"radtLastQuater in February", radtLastQuater, D(2025, 10, 1), D(2025, 12, 31)}});
    // The mirror of the February case: from November the next quarter is the first one of the
    // following year.
    ExpectPeriods(D(2026, 11, 10), {{"radtNextQuater in November", radtNextQuater, D(2027, 1, 1), D(2027, 3, 31)}});
}

// For these two report types the rule has little or no say. Xelo bookings keep the open period for
// radtAll and otherwise take 7 days back to one year ahead; price-your-room takes 2 days back to
// one year ahead even for radtAll.
TEST(ReportGeneratorPeriod, XeloAndPriceYourRoomHaveTheirOwnPeriods)
{
    // The second row of each table uses a rule that would give something quite different for a
    // turnover report: radtLastMonth would be November 2026 and radtToday the single day.
    const QDate s(2026, 12, 31);
    ExpectPeriods(s,
                  {{"all", radtAll, D(1899, 12, 30), D(4637, 11, 25)},
                   {"any other rule", radtLastMonth, D(2026, 12, 24), D(2027, 12, 31)}},
                  rartXeloBookings);
    ExpectPeriods(s,
                  {{"all", radtAll, D(2026, 12, 29), D(2027, 12, 31)},
                   {"any other rule", radtToday, D(2026, 12, 29), D(2027, 12, 31)}},
                  rartPriceYourRoom);
}

// Follows one automation from the database to its period: the load fails with a message for an
// unknown id, a stored record brings its FTP setting along, and CalcPeriod then works from the
// loaded rule. The load has to come first, as the rule is part of the stored record.
TEST_F(ReportGenerator, AMissingAutomationIsToldAndAStoredOneIsReadWithItsFTPSetting)
{
    TReportGenerator missing(4711, QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_FALSE(missing.LoadTheAutomationSettings());
    EXPECT_EQ(missing.ErrMsg(),
              QStringLiteral("TReportGenerator.LoadTheAutomationSettings: ReportAutomation does not exists."));

    TReportAutomationFTPSettingRecord ftp;
    ftp.Name = QStringLiteral("Office");
    ftp.Host = QStringLiteral("127.0.0.1");
    // Text that is no number, kept as it is in the record; the number is made when PortNumber() is
    // asked, which then answers 21.
    ftp.Port = QStringLiteral("abc");
    ftp.UserName = QStringLiteral("up");
    ftp.Password = QStringLiteral("pw");
    TReportAutomationRecord r;
    r.Name = QStringLiteral("Night turnover");
    r.BasedOnReport = rartTurnover;
    r.UserIdNumber = kClerk;
    r.ExportType = raetFTP;
    // The colon cannot stay in a folder name on Windows. It is dropped, and the relative name is
    // placed under the current directory with a slash at the end, so out:put becomes output/
    // there.
    r.ExportName = QStringLiteral("out:put");
    r.ScheduleType = rarptFirewarningList;
    r.DateType = radtLastMonth;
    {
        // The FTP setting is saved first because the automation refers to it by the Id that the
        // save fills in. Both are committed together, and the block ends before a generator reads
        // them.
        TXStateGuard work(QStringLiteral("ReportGenerator.Add"));
        TReportAutomationFTPSettingFX::Save(work.State(), ftp, false);
        r.FTPSettingId = ftp.Id;
        TReportAutomationFX::Save(work.State(), r);
        work.Commit();
    }
    TReportGenerator run(r.Id, QStringLiteral("1,3"), QStringLiteral("1003,1"));
    EXPECT_EQ(run.HotelCustomerNumber(), kHotel3);
    ASSERT_TRUE(run.LoadTheAutomationSettings());
    EXPECT_EQ(run.ReportName(), QStringLiteral("Night turnover"));
    EXPECT_EQ(run.FTPSetting().Host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(run.FTPSetting().Password, QStringLiteral("pw"));
    EXPECT_EQ(run.FTPSetting().PortNumber(), 21);
    EXPECT_EQ(run.ExportNameFile(), QDir::currentPath() + QStringLiteral("/output/"));

    // The period from the hotel's system date, unless the caller set one.
    run.CalcPeriod();
    // The expected dates are worked out from the hotel's system date instead of being fixed: with
    // 15 March 2026 the first of the month less one month is 1 February, and the first less one
    // day is 28 February.
    const QDate s = THotelSetupTX::SystemDateGet();
    EXPECT_EQ(run.FromDate(), QDate(s.year(), s.month(), 1).addMonths(-1));
    EXPECT_EQ(run.ToDate(), QDate(s.year(), s.month(), 1).addDays(-1));
    // The same stored automation, so its rule is still last month. Dates set after the load and
    // before CalcPeriod must survive it; were they overwritten, the two days in May 2020 would
    // turn into a whole month.
    TReportGenerator fixed(r.Id, QString(), QString());
    EXPECT_EQ(fixed.HotelCustomerNumber(), kHotel1); // the login's hotel
    ASSERT_TRUE(fixed.LoadTheAutomationSettings());
    fixed.SetFromDate(QDate(2020, 5, 1));
    fixed.SetToDate(QDate(2020, 5, 2));
    fixed.CalcPeriod();
    EXPECT_EQ(fixed.FromDate(), QDate(2020, 5, 1));
    EXPECT_EQ(fixed.ToDate(), QDate(2020, 5, 2));
}

// A report that has nothing to show, and one whose preparing raises.
class TEmptyReport : public TReportFormXX {
public:
    using TReportFormXX::TReportFormXX;
    // No job means there is nothing to print or export, which the generator must treat as a
    // success.
    std::optional<TReportJob> PrepareNew() override { return std::nullopt; }
};
class TRaisingReport : public TReportFormXX {
public:
    using TReportFormXX::TReportFormXX;
    // The exception's text is what the test later looks for in the log, and what must be absent
    // from the message the caller gets.
    std::optional<TReportJob> PrepareNew() override { throw Exception(QStringLiteral("the data source is gone")); }
};

TEST_F(ReportGenerator, AReportWithNothingToShowSucceedsWithoutOutputAndARaisingOneGivesItsError)
{
    // The test puts its own factory under this type and removes it at the end. If the program had
    // registered one already, that would be replaced and then lost to the tests that follow.
    ASSERT_FALSE(TReportFormRegistry::Registered(rartSMS)) << "a type the program leaves free";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Error is what the caller reads and Logged what the database keeps. The log puts the
    // automation's name in front and adds the exception's text in brackets; the caller's message
    // stays general. With nothing to show the error is empty, so the log has just "Texts: ".
    const struct {
        const char* What;
        TReportFormRegistry::TFactory Factory;
        bool Done;
        QString Error;
        QString Logged;
    } cases[] = {
        {"nothing to show",
         [](const QString& AName) { return std::make_unique<TEmptyReport>(AName); },
         true,
         {},
         QStringLiteral("Texts: ")},
        {"raising", [](const QString& AName) { return std::make_unique<TRaisingReport>(AName); }, false,
         QStringLiteral("TReportGenerator.DoGenerateReport(0): Unknown error calling ReportChild.PrepareNew"),
         QStringLiteral("Texts: TReportGenerator.DoGenerateReport(0): Unknown error calling ReportChild.PrepareNew"
                        " (the data source is gone)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The same type is registered in both passes, so the second registration must take the
        // place of the first for the raising report to be the one that runs.
        TReportFormRegistry::Register(rartSMS, QStringLiteral("SmsSettings"), c.Factory);
        TReportAutomationRecord r;
        r.Name = QStringLiteral("Texts");
        r.BasedOnReport = rartSMS;
        r.UserIdNumber = kClerk;
        r.ExportType = raetFile;
        // The export goes to the temporary folder by its full path, so a file written by mistake
        // would be found when the folder is listed.
        r.ExportName = folder.path();
        r.DateType = radtToday;
        {
            TXStateGuard work(QStringLiteral("ReportGenerator.AddSms"));
            TReportAutomationFX::Save(work.State(), r);
            work.Commit();
        }
        TReportGenerator run(r.Id, QStringLiteral("1"), QStringLiteral("1"));
        EXPECT_EQ(run.GenerateTheReport(), c.Done);
        EXPECT_EQ(run.ErrMsg().toStdString(), c.Error.toStdString());
        EXPECT_TRUE(run.DeliveredFile().isEmpty());
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "no output";
        // Each pass saves an automation of its own, so filtering on its id finds the entry this
        // run wrote and not one from the pass before.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT l.Text FROM ReportAutomationLog r JOIN LogOrvanta l"
                                             " ON l.LogNumber = r.FK_LogOrvantaId WHERE r.FK_ReportAutomationId = %1")
                                  .arg(r.Id));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString().toStdString(), c.Logged.toStdString());
    }
    TReportFormRegistry::Unregister(rartSMS);
}

// Runs one automation per user through GenerateTheReport. The report itself is empty and therefore
// succeeds, so a false result comes from the check of the user.
TEST_F(ReportGenerator, ARunSignsNobodyInAndRefusesAUserWhoCouldNotLogIn)
{
    // The clerk may not use the report module; the supervisor, linked to hotel
    // 1's department only, may.
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (%1, %2, %3, %4)")
                .arg(kClerk)
                .arg(int(ppSelector))
                .arg(int(afExecReports))
                .arg(int(alNoAccess)));
    TReportFormRegistry::Register(rartSMS, QStringLiteral("SmsSettings"),
                                  [](const QString& AName) { return std::make_unique<TEmptyReport>(AName); });
    // The third and last rows belong together: the same supervisor is refused for hotel 3 alone
    // but accepted for "3,1". Access to one hotel of the list is enough, even if it is not the
    // first.
    const struct {
        const char* What;
        int User;
        const char* Hotels;
        bool Done;
    } cases[] = {{"an inactive user", 307, "1", false},
                 {"no such user", 4711, "1", false},
                 {"not in the run's hotel", kBoss, "3", false},
                 {"without the module's right", kClerk, "1", false},
                 {"allowed", kBoss, "3,1", true}};
    const TLoginInfoClass& login = GetLoginSMX()->Record();
    // Read once before the first run, so a language that one of the runs switched and did not put
    // back shows up in the check at the end of its pass.
    const int language = TLocalization::CurrentLanguage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TReportAutomationRecord r;
        r.Name = QStringLiteral("Texts");
        r.BasedOnReport = rartSMS;
        r.UserIdNumber = c.User;
        r.ExportType = raetFile;
        r.ExportName = QStringLiteral("out");
        {
            TXStateGuard work(QStringLiteral("ReportGenerator.AddUserCase"));
            TReportAutomationFX::Save(work.State(), r);
            work.Commit();
        }
        TReportGenerator run(r.Id, QLatin1String(c.Hotels), QStringLiteral("1"));
        EXPECT_EQ(run.GenerateTheReport(), c.Done);
        // The four refusals share one message, which gives the user's number but not the reason:
        // for the inactive user it ends in "login as 307".
        EXPECT_EQ(
            run.ErrMsg().toStdString(),
            c.Done
                ? std::string()
                : QStringLiteral("TReportGenerator.LoginAsDSLUser: Not able to login as %1").arg(c.User).toStdString());
        // The person signed in must be the same after a refused run as after an accepted one, with
        // department, hotel and language untouched.
        EXPECT_EQ(login.UserId(), kBoss);
        EXPECT_EQ(login.DepartmentId(), department);
        EXPECT_EQ(login.HotelNumber(), 1);
        EXPECT_EQ(TLocalization::CurrentLanguage(), language);
    }
    TReportFormRegistry::Unregister(rartSMS);
}

} // namespace

} // namespace vendrix
