// Several processes drawing from one series at once, as the tills of a hotel do.

#include "NumberSeriesFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace vendrix {

// The children share nothing but the database: each draws 10,000 numbers and writes them to a file
// of its own, which is read here once all of them have ended. Eighty thousand numbers, none
// repeated and none outside 1 to 80,000, also prove that the series has no gaps.
TEST_F(TNumberSeriesTest, EightProcessesDrawingTenThousandNumbersEachGetEightyThousandDistinctNumbers)
{
    constexpr int processes = 8;
    constexpr int each = 10'000;
    QTemporaryDir folder;
    std::vector<std::unique_ptr<QProcess>> children;
    QElapsedTimer took;
    took.start();
    // The series does not exist yet: the first draws of all of them race to
    // create it.
    for (int i = 0; i < processes; ++i) {
        auto child = std::make_unique<QProcess>();
        // Even children commit each number by itself and odd ones draw in units of 50, so short
        // and long transactions contend for one row.
        child->start(QStringLiteral(NUMBER_SERIES_CHILD),
                     {db.ConnectionString(), QString::number(each), i % 2 ? "unit" : "single",
                      folder.filePath(QString::number(i))});
        ASSERT_TRUE(child->waitForStarted());
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(120'000));
        EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
    }
    std::vector<char> seen(processes * each + 1, 0);
    int count = 0;
    for (int i = 0; i < processes; ++i) {
        QFile file(folder.filePath(QString::number(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            const int number = line.toInt();
            // The range is asserted before the number serves as an index. A line that is no number
            // reads as 0 and is refused here too.
            ASSERT_TRUE(number >= 1 && number <= processes * each) << number;
            EXPECT_EQ(seen[number], 0) << number << " was drawn twice";
            seen[number] = 1;
            ++count;
        }
    }
    EXPECT_EQ(count, processes * each);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM IdentityFields"), 1) << "the series was created once";
    // The counter holds the next number to hand out, so after 1 to 80,000 it stands at 80,001.
    EXPECT_EQ(Counter("IdentityFields", "GLOBALTRANSACTIONIDENTITY"), processes * each + 1);
    std::printf("%d processes drew %d numbers in %lld ms\n", processes, count, took.elapsed());
}

} // namespace vendrix
