// The archived report outputs of a day: from its first moment up to the next
// day's, and of the hotel asked for only.

#include "reports/ReportArchiveFX.h"
#include "data/PoolFixture.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/ReportArchiveDef.h"

#include <iterator>

namespace vendrix {

using ReportArchiveDb = TPoolTest;

// A row's ArchiveId is its place in the table plus one, so the ids found lead back to the rows. Id
// 1 is rows[0], the day's first moment.
TEST_F(ReportArchiveDb, ADaysOutputsAreThoseOfItsHoursAndItsHotel)
{
    db.CreateTable(OrvantaDef().ReportArchive());
    const QDate day(2026, 5, 17);
    struct Row {
        const char* Name;
        QDateTime Stamp;
        int Hotel;
        bool OfTheDay; // of hotel 1000 on the day
    };
    // The rows lie on both sides of each edge. 23:59:59 on 17 May belongs to the day, while the
    // first moment of 18 May already belongs to the next.
    const Row rows[] = {
        {"the day's first moment", day.startOfDay(), 1000, true},
        {"the day's last second", QDateTime(day, QTime(23, 59, 59)), 1000, true},
        {"the next day's first moment", day.addDays(1).startOfDay(), 1000, false},
        {"the day before", QDateTime(day.addDays(-1), QTime(23, 59, 59)), 1000, false},
        {"another hotel's of the day", QDateTime(day, QTime(12, 0)), 2000, false},
    };
    {
        // The inserts run in one state and are committed before the block ends, so the query below
        // reads stored rows.
        TXStateGuard work(QStringLiteral("ReportArchiveDb.Insert"));
        for (int i = 0; i < int(std::size(rows)); ++i)
            TReportArchiveFX::Insert(work.State(), rows[i].Stamp, 0, i + 1, QByteArray("pages ") + rows[i].Name,
                                     rows[i].Hotel);
        work.Commit();
    }
    TReportArchiveFX archive;
    archive.SelectForReport(day, 1000);
    archive.Open();
    QList<int> found;
    for (archive.First(); !archive.Eof(); archive.Next()) {
        found << archive.FieldByName(QStringLiteral("ArchiveId")).toInt();
        const int i = found.last() - 1;
        EXPECT_EQ(archive.FieldByName(QStringLiteral("Archive")).toByteArray(), QByteArray("pages ") + rows[i].Name);
    }
    QList<int> expected;
    for (int i = 0; i < int(std::size(rows)); ++i)
        if (rows[i].OfTheDay)
            expected << i + 1;
    // Lists are compared, not sets, so the query must also give the rows by rising ArchiveId, here
    // 1 and 2.
    EXPECT_EQ(found, expected);
}

} // namespace vendrix
