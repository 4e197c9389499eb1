// A day at the sample hotel as the bar's cashier walks it, through the program's
// own start-up on the whole sample (rooms, guests, the bar's Norwegian cash box):
// a drink for Lars Hansen goes to his room by Transfer, found by his name in the
// reservation search and a click on his own folio; the bar's cash box then
// prints its X report after a sale paid in cash, and the electronic journal saves the day's SAF-T file,
// which the published schema takes. Amounts are recounted from the lines.

#include "SampleHotelTill.h"

#include "reports/CashBoxReportFX.h"
#include "reports/ReportFormHooks.h"
#include "reports/ui/JournalReportForm.h"
#include "support/RecordingPrintSpooler.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QProcess>

namespace vendrix {

namespace {

class SampleHotelDay : public SampleHotelTill {};

} // namespace

TEST_P(SampleHotelDay, ADrinkGoesToARoomAndTheBarsDayEndsWithItsXReportAndSafTFile)
{
    // The office printer and the bar's cash drawer.
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("Office"), QStringLiteral("cash-drawer")}};
    TReportFormHooks::SetPrinterDialog([](const QString&, QString& APrinter, int& ACopies) {
        APrinter = QStringLiteral("Office");
        ACopies = 1;
        return true;
    });
    const auto hooks = qScopeGuard([] { TReportFormHooks::SetPrinterDialog({}); });

    // 1. A sale paid in cash at the bar, then the bar's X report on the office
    // printer.
    TFolioCommonForm* paid = SellPayExactlyAndBill();
    ASSERT_TRUE(paid);
    const qint64 sold = Sold(paid->FolioXX()->FolioMX().FolioId());
    ASSERT_GT(sold, 0);
    QAction* xz = Till()->findChild<QAction*>(QStringLiteral("aliTCashBoxReportForm"));
    ASSERT_TRUE(xz && xz->isEnabled()) << "the Reports menu offers no X/Z report";
    ChooseMenuItem(xz, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TCashBoxReportForm* report = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (report = ActiveDocument<TCashBoxReportForm>()) != nullptr; }, 10000))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_TRUE(report->rbNorway->isChecked());
    const auto officeJobs = [&] {
        return std::count_if(spooler.Jobs.begin(), spooler.Jobs.end(),
                             [](const TRecordingPrintSpooler::Job& AJob) { return AJob.Printer == u"Office"; });
    };
    Click(Offered(Till(), "bbPrint"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return officeJobs() == 1; }, 10000))
        << "Print printed no X report: " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(report->XX().ReportPrintType(), cbrtXReport);
    const int xNumber = report->XX().PrintIden();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBoxReport WHERE FK_CashBoxId = %1 AND ReportType = %2"
                                    " AND ReportId = %3")
                         .arg(hotel.CashBox)
                         .arg(int(cbrtXReport))
                         .arg(xNumber)),
              1)
        << "the X report's eventReport";
    Picture(QStringLiteral("1-x-report"));
    prompter.Messages.clear();

    // 2. The electronic journal saves the day's SAF-T file in the box's folder.
    QAction* journal = Till()->findChild<QAction*>(QStringLiteral("aliJournalReport"));
    ASSERT_TRUE(journal && journal->isEnabled()) << "the Norwegian till offers no electronic journal";
    ChooseMenuItem(journal, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TJournalReportFrm* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = ActiveDocument<TJournalReportFrm>()) != nullptr; }, 10000))
        << prompter.Messages.join(u'|').toStdString();
    ASSERT_TRUE(form->cbXmlFile->isChecked()) << "the Norwegian journal is saved as the SAF-T file";
    // The folder dialog offers the box's folder; the cashier takes it.
    AtNextDialog([](QWidget* AOpened) {
        if (auto* dialog = qobject_cast<QFileDialog*>(AOpened))
            static_cast<QDialog*>(dialog)->accept();
        else
            QTest::keyClick(AOpened, Qt::Key_Escape);
    });
    Click(Offered(Till(), "bbPrint"));
    QStringList files;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !(files = QDir(journals.path()).entryList({QStringLiteral("*.xml")}, QDir::Files)).isEmpty(); },
        10000))
        << "no SAF-T file in " << journals.path().toStdString() << ": " << prompter.Messages.join(u'|').toStdString();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--schema"),
                QStringLiteral(VENDRIX_SOURCE_DIR "/tests/data/schemas/saft-cash-register-no/"
                                                  "Norwegian_SAF-T_Cash_Register_Schema_v_1.00.xsd"),
                QDir(journals.path()).filePath(files.first())});
    ASSERT_TRUE(lint.waitForFinished(60000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    // The file holds the day's sale: its amount as the folio's lines recount it.
    QFile saft(QDir(journals.path()).filePath(files.first()));
    ASSERT_TRUE(saft.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saft.readAll().contains(QByteArray::number(double(sold) / 100, 'f', 2)))
        << "the sale's amount " << sold << " is not in the file";

    // The cashier closes the journal and is back at the till.
    if (QMdiSubWindow* shown = Till()->MdiArea()->activeSubWindow()) {
        QPointer<QMdiSubWindow> gone = shown;
        shown->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull() || !gone->isVisible(); }));
    }
    ASSERT_TRUE(Activate(Till()));

    // 3. Lars Hansen's drink goes to his room by Transfer.
    TFolioCommonForm* sale = OpenSalesFolio();
    ASSERT_TRUE(sale);
    const int saleFolio = sale->FolioXX()->FolioMX().FolioId();
    SellTwoWares(sale);
    ASSERT_FALSE(HasFailure());
    TransferToLars(sale, QStringLiteral("3"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Balance(saleFolio), 0) << "the bar's folio is settled";
    prompter.Messages.clear();
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SampleHotelDay, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
