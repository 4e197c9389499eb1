// The end-of-day reports on a Norwegian till: after a sale paid in cash at the
// bar's cash box the cashier opens Reports, X/Z report..., and the main window's
// Print prints the running day's X report on the office printer with its number,
// archives its pages and stores the box's eventReport for the cash register file;
// Preview shows the same report without a number. Reports, Electronic journal
// writes the day's journal.

#include "SaleRoadPay.h"

#include "reports/ReportFormHooks.h"
#include "reports/engine/ui/PrintPreview.h"
#include "reports/ui/CashBoxReportForm.h"
#include "reports/ui/JournalReportForm.h"
#include "support/RecordingPrintSpooler.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

namespace vendrix {

namespace {

class CashBoxReportRoad : public SaleRoadPay {
protected:
    // The bar's cash box is the cashier's, in a Norwegian hotel; the cashier has
    // the X/Z report's right.
    void BeforeTheTillStarts() override
    {
        db.Exec(QStringLiteral("INSERT INTO CashBox (Name, CashRegisterMarking, FK_CustomerHotel, FK_Department,"
                               " Amount, CashIdentityIndex, OpenCount, MarkAsDeleted)"
                               " VALUES ('Bar till', '5591827364000101', %1, %2, 0, 1, 0, NULL)")
                    .arg(sample.HotelCustomerNumber)
                    .arg(sample.PK_Department));
        box = Scalar(QStringLiteral("SELECT MAX(PK_CashBox) FROM CashBox WHERE Name = 'Bar till'"));
        db.Exec(QStringLiteral("INSERT INTO CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (%1, %2)")
                    .arg(box)
                    .arg(sample.UserIDNumber));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterNorway, QStringLiteral("1"), 0));
        GrantTheCashierReport(TCashBoxReportForm::kRight);
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    QAbstractButton* Offered(const char* AName)
    {
        auto* button = Till()->findChild<QAbstractButton*>(QString::fromLatin1(AName));
        EXPECT_TRUE(button && QTest::qWaitFor([button] { return button->isVisible() && button->isEnabled(); }, 5000))
            << AName << " is not offered";
        return button;
    }

    int box = 0;
};

TEST_P(CashBoxReportRoad, TheReportsMenuOpensTheXZReportWhosePrintIsTheDaysNumberedXReport)
{
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("Office")}};
    TReportFormHooks::SetPrinterDialog([](const QString&, QString& APrinter, int& ACopies) {
        APrinter = QStringLiteral("Office");
        ACopies = 1;
        return true;
    });
    ASSERT_TRUE(SellPayExactlyAndBill());
    prompter.Messages.clear();

    QAction* entry = Till()->findChild<QAction*>(QStringLiteral("aliTCashBoxReportForm"));
    ASSERT_TRUE(entry && entry->isEnabled()) << "the Reports menu offers no X/Z report";
    ChooseMenuItem(entry, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TCashBoxReportForm* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = ActiveDocument<TCashBoxReportForm>()) != nullptr; }, 10000))
        << "X/Z report opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("X/Z report"));
    EXPECT_TRUE(form->rbNorway->isChecked()) << "the hotel is Norwegian";
    EXPECT_EQ(form->XX().GetFromDate(), THotelSetupTX::SystemDateGet());
    Picture(QStringLiteral("5-xz-report"));

    const int numbered = Scalar(QStringLiteral("SELECT COUNT(*) FROM ReportArchive"));
    QAbstractButton* print = Offered("bbPrint");
    ASSERT_TRUE(print);
    Click(print);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spooler.Jobs.size() == 1; }, 10000))
        << "Print printed no report " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(spooler.Jobs.back().Printer, QStringLiteral("Office"));
    const int number = form->XX().PrintIden();
    EXPECT_GE(number, 1);
    EXPECT_EQ(form->XX().ReportPrintType(), cbrtXReport);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReportArchive")), numbered + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBoxReport WHERE FK_CashBoxId = %1 AND ReportId = %2"
                                    " AND ReportType = 1")
                         .arg(box)
                         .arg(number)),
              1)
        << "the box's eventReport is not stored";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();

    // Preview shows the report and numbers nothing.
    Click(Offered("bbPreview"));
    TrbPrintPreview* preview = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (preview = ActiveDocument<TrbPrintPreview>()) != nullptr; }, 10000))
        << "Preview showed no preview window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(preview->windowTitle().contains(QStringLiteral("X daily report for")))
        << preview->windowTitle().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReportArchive")), numbered + 1);
    Picture(QStringLiteral("6-xz-preview"));
}

} // namespace

// The electronic journal of the Norwegian till: Reports, Electronic journal,
// opens the journal with "Just Save to XML file" on; the cashier turns it off and
// Preview writes the day's journal as a PDF, which is opened.
TEST_P(CashBoxReportRoad, TheReportsMenuOpensTheJournalWhosePreviewIsTheDaysPdf)
{
    QStringList opened;
    TReportFormHooks::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    ASSERT_TRUE(SellPayExactlyAndBill());
    prompter.Messages.clear();

    QAction* entry = Till()->findChild<QAction*>(QStringLiteral("aliJournalReport"));
    ASSERT_TRUE(entry && entry->isEnabled()) << "the Norwegian till offers no electronic journal";
    ChooseMenuItem(entry, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TJournalReportFrm* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = ActiveDocument<TJournalReportFrm>()) != nullptr; }, 10000))
        << "Electronic journal opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Electronic journal report"));
    ASSERT_TRUE(form->cbXmlFile->isChecked()) << "the Norwegian journal is saved as the SAF-T file by default";
    if (GetParam() == byMouse) {
        Click(form->cbXmlFile);
    } else {
        form->cbXmlFile->setFocus();
        QTest::keyClick(form->cbXmlFile, Qt::Key_Space);
    }
    EXPECT_FALSE(form->cbXmlFile->isChecked());
    Picture(QStringLiteral("5-journal"));

    Click(Offered("bbPreview"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000))
        << "Preview wrote no journal " << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(opened.first().endsWith(QLatin1String(".pdf")));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    TReportFormHooks::SetFileOpener({});
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, CashBoxReportRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
