// A day at the sample hotel as the bar's cashier walks it, through the program's
// own start-up on the whole sample (rooms, guests, the bar's Norwegian cash box):
// a drink for Lars Hansen goes to his room by Transfer, found by his name in the
// reservation search and a click on his own folio; the bar's cash box then
// prints its X report after a sale paid in cash, and the electronic journal saves the day's SAF-T file,
// which the published schema takes; after the night audit the till prints the
// day's Z report. Amounts are recounted from the lines. A cash sale paid with
// more than is due gets its bill as it is paid, the bar's bills being registered,
// and Checkout then checks it out.

#include "SampleHotelTill.h"

#include "controls/ui/HolidayCalendar.h"
#include "reports/CashBoxReportFX.h"
#include "reports/ReportFormHooks.h"
#include "reports/ui/JournalReportForm.h"
#include "shell/CalendarPanel.h"
#include "support/RecordingPrintSpooler.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QProcess>
#include <QTableView>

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

    // The cashier closes the journal and the X/Z report and is back at the till.
    for (QMdiSubWindow* shown : Till()->MdiArea()->subWindowList()) {
        if (qobject_cast<TFolioCommonForm*>(shown->widget()))
            continue;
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

    // 4. The night audit, the booking program's, closes the day, and the till
    // starts on the next; the first print of the sale's day is its Z report.
    const QDate saleDay = THotelSetupTX::SystemDateGet();
    db.Exec(QStringLiteral("UPDATE System SET SystemDate = '%1'")
                .arg(saleDay.addDays(1).toString(QStringLiteral("yyyyMMdd"))));
    // The next start is a new process, which reads the business date afresh.
    THotelSetupTX::SystemDateReload();
    prompter.Answers = {int(mrNo)};
    ASSERT_TRUE(Restart([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
    ASSERT_EQ(THotelSetupTX::SystemDateGet(), saleDay.addDays(1));
    xz = Till()->findChild<QAction*>(QStringLiteral("aliTCashBoxReportForm"));
    ASSERT_TRUE(xz && xz->isEnabled());
    ChooseMenuItem(xz, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return (report = ActiveDocument<TCashBoxReportForm>()) != nullptr; }, 10000))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(report->XX().GetFromDate(), saleDay.addDays(1)) << "the report opens on the business day";
    // The cashier picks the sale's day in the calendar beside the report.
    THolidayCalendar* calendar = Till()->pnlCalendar->MonthCalendar1;
    ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isVisible(); })) << "no calendar beside the report";
    if (GetParam() == byKeys) {
        calendar->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    } else {
        QPoint cell;
        auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_TRUE(view);
        for (int row = 0; row < view->model()->rowCount() && cell.isNull(); ++row)
            for (int column = 0; column < view->model()->columnCount() && cell.isNull(); ++column) {
                const QPoint middle = view->visualRect(view->model()->index(row, column)).center();
                if (calendar->DateAt(view->viewport()->mapTo(calendar, middle)) == saleDay)
                    cell = middle;
            }
        ASSERT_FALSE(cell.isNull()) << "the sale's day is not in the calendar";
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return report->XX().GetFromDate() == saleDay; }, 5000))
        << "the report did not take the calendar's day: " << report->XX().GetFromDate().toString().toStdString();
    const auto zRows = [&] {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBoxReport WHERE FK_CashBoxId = %1 AND ReportType = %2")
                          .arg(hotel.CashBox)
                          .arg(int(cbrtZReport)));
    };
    ASSERT_EQ(zRows(), 0);
    Click(Offered(Till(), "bbPrint"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return officeJobs() == 2; }, 10000))
        << "Print printed no Z report: " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(report->XX().ReportPrintType(), cbrtZReport);
    ASSERT_EQ(zRows(), 1) << "the Z report's eventReport";
    QSqlQuery z = db.Exec(QStringLiteral("SELECT XML FROM CashBoxReport WHERE FK_CashBoxId = %1 AND ReportType = %2")
                              .arg(hotel.CashBox)
                              .arg(int(cbrtZReport)));
    ASSERT_TRUE(z.next());
    EXPECT_TRUE(z.value(0).toString().contains(QString::number(double(sold) / 100, 'f', 2)))
        << "the day's cash sale " << sold << " is not in the Z report";
    Picture(QStringLiteral("4-z-report"));
}

// The bar registers its bills (the Norwegian cash register rules): the change
// shows and the bill is written as the sale is paid, and the sale, paid and
// billed, waits for Checkout, which checks it out and takes its window.
TEST_P(SampleHotelDay, ACashSaleWithChangeIsBilledAsItIsPaidAndCheckedOutByCheckout)
{
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer")}};
    const int number = SellAndPayWithChange();
    ASSERT_FALSE(HasFailure());
    QPointer<TFolioCommonForm> sale = ActiveDocument<TFolioCommonForm>();
    ASSERT_TRUE(sale && sale->FolioXX()->FolioMX().FolioId() == number) << "the paid sale is not in front";
    EXPECT_TRUE(IsValidBill(NewestBill(number))) << "the bill of the change is not valid";
    EXPECT_EQ(Balance(number), 0) << "the cash did not pay the sale";
    const auto open = [&] {
        return Scalar(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = %1").arg(number));
    };
    ASSERT_TRUE(IdlePassesRun());
    EXPECT_EQ(open(), 1) << "the sale was checked out before Checkout";
    EXPECT_TRUE(sale->isVisible());
    Picture(QStringLiteral("1-paid-and-billed"));
    prompter.Messages.clear();
    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sale.isNull() || !sale->isVisible(); }))
        << "the checked-out sale's window stayed: " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(open(), 0) << "Checkout left the sale open";
    EXPECT_EQ(Bills().size(), 1) << "Checkout wrote a second bill";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("2-checked-out"));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SampleHotelDay, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
