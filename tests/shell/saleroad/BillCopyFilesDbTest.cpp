// A bill's copy and reprint as files: the paid sale's bill is written as its
// PDF, and Bill Copy and Reprint each write a file of their own beside it
// (the bill's name with "_copy_1", "_copy_2"); the bill's own file is never
// written over, and only the copy says COPY.

#include "SaleRoadPay.h"

#include "receipts/output/BillOnScreen.h"
#include "support/RecordingPrintSpooler.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QFile>

namespace vendrix {

namespace {

class BillCopyFiles : public SaleRoadPay {
protected:
    // No printer: a print is written as its PDF and opened for the cashier.
    TRecordingPrintSpooler FSpooler;
    QStringList FOpened;
    void SetUp() override
    {
        TBillOnScreen::SetFileOpener([this](const QString& AFile) { FOpened << AFile; });
        SaleRoadPay::SetUp();
    }
    void TearDown() override
    {
        SaleRoadPay::TearDown();
        TBillOnScreen::SetFileOpener({});
    }

    static QByteArray Digest(const QString& APath)
    {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray("<unreadable>");
    }

    // The print type's button lowered and the bill printed again.
    void PrintAgainAs(const char* AButton)
    {
        auto* type = Till()->findChild<QAbstractButton*>(QString::fromLatin1(AButton));
        ASSERT_TRUE(type) << AButton << " is not on the bar";
        ASSERT_TRUE(QTest::qWaitFor([type] { return type->isVisible() && type->isEnabled(); }, 5000))
            << AButton << " is not offered";
        Click(type);
        ASSERT_TRUE(type->isChecked()) << AButton << " is not chosen";
        auto* print = Till()->findChild<QAbstractButton*>(QStringLiteral("bbPrint"));
        ASSERT_TRUE(print && QTest::qWaitFor([print] { return print->isVisible() && print->isEnabled(); }, 5000))
            << "Print is not offered";
        Click(print);
    }
};

} // namespace

TEST_P(BillCopyFiles, ACopyAndAReprintEachGetAFileOfTheirOwn)
{
    TFolioCommonForm* folio = SellPayExactlyAndBill();
    ASSERT_TRUE(folio);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().size() == 1; })) << Bills().join(u' ').toStdString();
    const QString original = Bills().first();
    const QByteArray before = Digest(OutputPath(original));
    EXPECT_FALSE(BillText(OutputPath(original)).contains("COPY"));
    const QString stem = original.chopped(4);

    struct TStep {
        const char* Button;
        const char* File;
    };
    const TStep steps[] = {{"dxBarLargeButtonCopy", "_copy_1.pdf"}, {"dxBarLargeButtonReprint", "_copy_2.pdf"}};
    int expected = 1;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Button);
        ClickFirstLine(folio);
        ASSERT_FALSE(HasFatalFailure());
        PrintAgainAs(step.Button);
        ASSERT_FALSE(HasFatalFailure());
        ++expected;
        ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().size() == expected; }, 10000))
            << Bills().join(u' ').toStdString() << " | " << prompter.Messages.join(u'|').toStdString();
        EXPECT_TRUE(Bills().contains(stem + QLatin1String(step.File))) << Bills().join(u' ').toStdString();
        EXPECT_EQ(Digest(OutputPath(original)), before) << "the bill's own file was written over";
    }
    EXPECT_TRUE(BillText(OutputPath(stem + QStringLiteral("_copy_1.pdf"))).contains("COPY"));
    EXPECT_FALSE(BillText(OutputPath(original)).contains("COPY"));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, BillCopyFiles, ::testing::Values(TSaleRoad::byMouse));

} // namespace vendrix
