// The folio balance function against the folio's shown lines: after every golden
// posting case of tests/golden/folio/ each folio's GetFolioBalance equals
// CalcTotal of its shown lines that are neither moved nor deleted, with the debtor
// an ordinary debtor account and again as a package debtor.

#include "PostingFixture.h"
#include "folio/store/FolioFX.h"
#include "folio/store/procedures/GetFolioBalance.h"
#include "support/GoldenFile.h"

#include <QDir>
#include <QFileInfo>

namespace vendrix {

namespace {

// Every case folder of tests/golden/folio/.
std::vector<std::string> PostingCases()
{
    const QDir cases(QFileInfo(TGoldenCase(QStringLiteral("folio"), QStringLiteral("sale")).Folder()).path());
    std::vector<std::string> kinds;
    // A posting case has its input; the other folders hold the goldens of reports.
    for (const QString& kind : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo::exists(cases.filePath(kind + QStringLiteral("/input.txt"))))
            kinds.push_back(kind.toStdString());
    return kinds;
}

class FolioStoreGolden : public TPostingTest, public ::testing::WithParamInterface<std::string> {};

} // namespace

TEST_P(FolioStoreGolden, TheFolioBalanceIsTheTotalOfTheShownLiveLines)
{
    const QString kind = QString::fromStdString(GetParam());
    if (TTestDatabase::UsePostgres())
        db.Exec(GetFolioBalanceFunction().PostgreSQLCreate);
    RunInput(QString::fromUtf8(TGoldenCase(QStringLiteral("folio"), kind).Read(QStringLiteral("input.txt"))));
    const int last = Scalar(QStringLiteral("SELECT MAX(FolioNumber) FROM Folios"));
    for (int type : {5, 6}) {
        db.Exec(QStringLiteral("UPDATE Accounts SET AccountType = %1 WHERE AccountNumber = 1000").arg(type));
        for (int folio = 1; folio <= last; ++folio) {
            TCurrency balance = TCurrency::FromInt(-999);
            ASSERT_TRUE(TFolioFX::GetBalance(balance, folio)) << "folio " << folio;
            EXPECT_EQ(balance.ToString(), ShownBalance(folio).ToString())
                << "folio " << folio << " debtor type " << type;
        }
    }
}

TEST(FolioStoreGoldenCases, EveryPostingCaseIsChecked)
{
    EXPECT_GE(PostingCases().size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FolioStoreGolden, ::testing::ValuesIn(PostingCases()));

} // namespace vendrix
