// The program execution log's queries, manager and controller: whole days, levels by
// name, batches inside the caller's transaction, the read-only viewer, the export,
// the date index and the retention clean-up.

#include "DiagnosticsFixture.h"

#include "diagnostics/OrvantaExecuterLogXX.h"

#include <QFile>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Seeds the execution log with rows of known time, level and text, then checks what its queries,
// viewer, export and clean-up make of them. Write commits each row in a state of its own, so the
// reads that follow, which go through other states, can see it. Texts walks a result in the order
// the query gave it, which lets a test check selection and sorting in one comparison. The batch
// and index tests open their own state guards instead, because there the transaction itself is
// under test.
class ExecuterLog : public TDiagnosticsTest {
protected:
    void Write(const QDateTime& AStamp, const QString& AText, TLogEntryType AType = letInfo, const QString& AGuid = "S")
    {
        TXStateGuard work(QStringLiteral("ExecuterLog.Write"));
        TOrvantaExecuterLogFieldsRec rec;
        rec.LogType = AType;
        rec.LogText = AText;
        rec.Guid = AGuid;
        rec.DateStamp = AStamp;
        EXPECT_TRUE(TOrvantaExecuterLogFX::WriteToLog(work.State(), rec));
        work.Commit();
    }
    QStringList Texts(TBasicClient* ARows)
    {
        QStringList texts;
        // Walking the rows moves the dataset's own cursor, which is left at the end; a caller that
        // needs a current row must position it again.
        for (ARows->First(); !ARows->Eof(); ARows->Next())
            texts << ARows->FieldByName("LogText").toString();
        return texts;
    }
    const QDate day{2024, 5, 17};
};

} // namespace

TEST_F(ExecuterLog, ADayIsSelectedWholeAndNewestFirst)
{
    // The four stamps sit close to both edges of the day: one millisecond before it starts, its
    // first instant, three milliseconds before it ends, and the first instant of the next day.
    Write(QDateTime(day.addDays(-1), QTime(23, 59, 59, 999)), "day before");
    Write(QDateTime(day, QTime(0, 0)), "midnight");
    Write(QDateTime(day, QTime(23, 59, 59, 997)), "last moment");
    Write(QDateTime(day.addDays(1), QTime(0, 0)), "next day");
    TOrvantaExecuterLogMX mx;
    EXPECT_EQ(mx.GetDetailDataset(), nullptr) << "nothing before the first refresh";
    ASSERT_TRUE(mx.RefreshData(TXState::GetDefaultState(), day, day));
    EXPECT_EQ(Texts(mx.GetDetailDataset()), QStringList({"last moment", "midnight"}));
    TOrvantaExecuterLogFX* fx = mx.LogFX();
    // Both ends of the range count as whole days, so a range from the day before to the day after
    // takes in all four rows.
    ASSERT_TRUE(mx.RefreshData(TXState::GetDefaultState(), day.addDays(-1), day.addDays(1)));
    EXPECT_EQ(mx.LogFX(), fx) << "the log query is reused";
    EXPECT_EQ(mx.GetDetailDataset()->RecordCount(), 4);
}

TEST_F(ExecuterLog, LevelsShowByTheirNames)
{
    struct Case {
        QVariant stored;
        const char* shown;
    } cases[] = {{0, ""}, {1, "Info"}, {2, "Debug"}, {3, "Warning"}, {4, "Error"}, {9, ""}, {-1, ""},
                 {QStringLiteral("x"), ""}, {QStringLiteral("4"), "Error"}, {QVariant(), ""}};
    // Numbers outside 1 to 4, text that is no number and a null all show as an empty name, while
    // the text "4" is read as the number 4 and shows "Error".
    for (const Case& c : cases)
        EXPECT_EQ(TOrvantaExecuterLogFX::LogTypeGetText(c.stored), QString::fromLatin1(c.shown))
            << c.stored.toString().toStdString();
}

TEST_F(ExecuterLog, BatchesAreWrittenInTheCallersTransaction)
{
    std::vector<TOrvantaExecuterLogFieldsRec> rows(250);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].LogText = QStringLiteral("row %1").arg(i);
        // Each row carries its index as the user number, so row 249 can be checked against its own
        // value and a mix-up between rows would show. Guid stays unset for the SessionId check
        // below.
        rows[i].UserIDNumber = int(i);
    }
    {
        TXStateGuard work(QStringLiteral("ExecuterLog.Batch"));
        // The return value counts the rows written, even though the caller then rolls them back;
        // the zero count afterwards shows that the batch commits nothing by itself.
        EXPECT_EQ(TOrvantaExecuterLogFX::WriteToLog(work.State(), rows), 250);
        work.Rollback();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog"), 0);
    {
        TXStateGuard work(QStringLiteral("ExecuterLog.Batch"));
        TOrvantaExecuterLogFX::WriteToLog(work.State(), rows);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog"), 250);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog WHERE SessionId = ''"), 250) << "no session: an empty SessionId";
    EXPECT_EQ(Scalar("SELECT FK_UserIDNumber FROM OrvantaExecuterLog WHERE LogText = 'row 249'"), 249);
    EXPECT_THROW(TOrvantaExecuterLogFX::WriteToLog(TXState::GetDefaultState(), rows), Exception)
        << "never on the read-only state";
}

TEST_F(ExecuterLog, TheViewerIsReadOnlyAndExportsItsRows)
{
    Write(QDateTime(day, QTime(8, 0)), "opened the till", letInfo);
    // The tab inside the text would split the exported line into one column too many, so the
    // export has to turn it into a space.
    Write(QDateTime(day, QTime(9, 0)), "drawer\tjammed", letError);
    TOrvantaExecuterLogXX xx;
    xx.LoadData(day, day);
    TBasicClient* rows = xx.MX()->GetDetailDataset();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_FALSE(xx.Editable());
    EXPECT_THROW(rows->Edit(), Exception);
    EXPECT_THROW(rows->Delete(), Exception);
    EXPECT_TRUE(xx.SaveData()) << "nothing to save";

    QTemporaryDir dir;
    const QString file = dir.filePath("log.txt");
    ASSERT_TRUE(xx.ExportText(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].split('\t'),
              QStringList({"ID", "Date", "Module", "Type", "Text", "User", "Class", "Procedure", "Session"}));
    EXPECT_EQ(lines[1].split('\t').value(3), QStringLiteral("Error"));
    EXPECT_EQ(lines[1].split('\t').value(4), QStringLiteral("drawer jammed"));
    EXPECT_EQ(lines[2].split('\t').value(3), QStringLiteral("Info"));
}

TEST_F(ExecuterLog, TheDateIndexIsMadeOnce)
{
    TXStateGuard work(QStringLiteral("ExecuterLog.Index"));
    TOrvantaExecuterLogFX::CreateDateIndex(work.State());
    // The second call meets the index made by the first in the same transaction and must leave it
    // alone without failing.
    TOrvantaExecuterLogFX::CreateDateIndex(work.State());
    work.Commit();
    // PostgreSQL folds unquoted names to lower case, so the name is compared in lower case; the
    // SQLite query lowers the stored name to match.
    const QString name = TOrvantaExecuterLogFX::DateIndexName().toLower();
    const int found = TTestDatabase::UsePostgres()
                          ? Scalar(QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = '%1'").arg(name))
                          : Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                                                  "lower(name) = '%1'")
                                       .arg(name));
    EXPECT_EQ(found, 1);
}

TEST_F(ExecuterLog, CleanupRemovesOnlyRowsOlderThanTheSettingKeeps)
{
    config->ExecuterLogKeepDays = 60;
    const QDateTime now = QDateTime::currentDateTime();
    // With 60 days kept, the rows lie one day to either side of the limit: 61 days old goes, 59
    // days old stays.
    Write(now.addDays(-61), "old");
    Write(now.addDays(-59), "recent");
    EXPECT_TRUE(TOrvantaExecuterLogFX::Cleanup(nullptr)) << "without a state nothing happens";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog"), 2);
    TDbState* state = TXState::Get(QStringLiteral("ExecuterLog.Cleanup"), nullptr, false);
    EXPECT_TRUE(TOrvantaExecuterLogFX::Cleanup(state));
    // The state is dropped before counting, so the counts read what the clean-up left in the
    // database.
    TXState::Drop(state, true);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM OrvantaExecuterLog WHERE LogText = 'recent'"), 1);
}

} // namespace vendrix
