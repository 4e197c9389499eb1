// A short chain's load: eight till processes (bench/chain/chain_till, built on
// the program's composition root) bill at once on the database their setup made
// with the sample bar; every bill a till acknowledged is stored, and the bill
// numbers are unique and without gaps.

#include "support/TestDatabase.h"

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vendrix {

namespace {

constexpr int kTills = 8;
constexpr int kBills = 3;

TEST(ChainLoad, EightTillsBillAtOnceAndEveryAcknowledgedBillIsStoredWithNumbersWithoutGaps)
{
#ifndef CHAIN_TILL
    GTEST_SKIP() << "built without the benchmarks";
#else
    TTestDatabase db;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The tills share the installation's data folder, as the tills of one hotel do.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const auto run = [&](const QStringList& AArgs) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(CHAIN_TILL), AArgs);
        return process;
    };

    const std::unique_ptr<QProcess> setup = run({QStringLiteral("setup"), db.ConnectionString()});
    ASSERT_TRUE(setup->waitForFinished(-1));
    ASSERT_EQ(setup->exitCode(), 0) << setup->readAllStandardError().toStdString();
    const QStringList bar = QString::fromUtf8(setup->readAllStandardOutput()).split(QLatin1Char(' '));
    ASSERT_EQ(bar.size(), 7);

    std::vector<std::unique_ptr<QProcess>> tills;
    for (int t = 0; t < kTills; ++t)
        tills.push_back(
            run(QStringList{QStringLiteral("till"), db.ConnectionString(), QString::number(kBills)} + bar.mid(0, 6)));
    QSet<int> acknowledged;
    QStringList giveUps;
    for (const std::unique_ptr<QProcess>& till : tills) {
        ASSERT_TRUE(till->waitForFinished(-1));
        EXPECT_EQ(till->exitCode(), 0) << till->readAllStandardError().toStdString();
        for (const QByteArray& line : till->readAllStandardOutput().split('\n')) {
            if (line.startsWith("bill "))
                acknowledged.insert(line.split(' ').value(1).toInt());
            else if (!line.isEmpty())
                giveUps << QString::fromUtf8(line);
        }
    }
    EXPECT_TRUE(giveUps.isEmpty()) << giveUps.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(acknowledged.size(), kTills * kBills);

    QMap<int, int> stored; // PkInvoice -> BillNumber
    QSqlQuery q = db.Exec(QStringLiteral("SELECT PkInvoice, BillNumber FROM Invoice"));
    while (q.next())
        stored.insert(q.value(0).toInt(), q.value(1).toInt());
    for (const int bill : acknowledged)
        EXPECT_TRUE(stored.contains(bill)) << "acknowledged bill " << bill << " is missing";
    QList<int> numbers = stored.values();
    std::sort(numbers.begin(), numbers.end());
    ASSERT_FALSE(numbers.isEmpty());
    for (int i = 1; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], numbers[i - 1] + 1) << "bill numbers unique and without gaps";
#endif
}

} // namespace

} // namespace vendrix
