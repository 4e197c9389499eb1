// A day at the sample hotel as the bar's cashier walks it, through the program's
// own start-up on the whole sample (rooms, guests, the bar's Norwegian cash box):
// a drink for Lars Hansen goes to his room by Transfer, found by his name in the
// reservation search and a click on his own folio; the bar's cash box then
// prints its X report after a sale paid in cash, and the electronic journal saves the day's SAF-T file,
// which the published schema takes. Amounts are recounted from the lines.

#include "SaleRoadPay.h"

#include "reports/CashBoxReportFX.h"
#include "data/XState.h"
#include "folio/screens/AddressTypeForm.h"
#include "folio/screens/FolioCommonForm.h"
#include "reports/ReportFormHooks.h"
#include "reports/ui/CashBoxReportForm.h"
#include "reports/ui/JournalReportForm.h"
#include "search/ui/ReservationList.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "support/RecordingPrintSpooler.h"
#include "types/PaymentType.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class SampleHotelDay : public SaleRoadPay {
protected:
    // The whole sample, as scripts/sample-hotel.sh writes it; the cashier may
    // print the bar's X/Z report.
    void BeforeTheTillStarts() override
    {
        ASSERT_TRUE(journals.isValid());
        hotel = TSampleHotel::WriteHotel(sample, journals.path());
        stays = TSampleHotel::WriteStays(sample, hotel);
        GrantTheCashierReport(TCashBoxReportForm::kRight);
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    QAbstractButton* Offered(QWidget* AWindow, const char* AName)
    {
        auto* button = AWindow->findChild<QAbstractButton*>(QString::fromLatin1(AName));
        EXPECT_TRUE(button && QTest::qWaitFor([button] { return button->isVisible() && button->isEnabled(); }, 5000))
            << AName << " is not offered";
        return button;
    }
    // What a folio's guest owes, recounted from its lines on the debtor accounts
    // (types 5 and 6): a debit adds, a credit takes off; in hundredths.
    qint64 Balance(int AFolio)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT T.PriceOverwrite, T.Debit FROM Transactions T INNER JOIN"
                                             " Accounts A ON A.AccountNumber = T.AccountNumber WHERE"
                                             " T.FolioNumber = %1 AND A.AccountType IN (5, 6)")
                                  .arg(AFolio));
        qint64 sum = 0;
        while (q.next()) {
            const qint64 line = qRound64(q.value(0).toDouble() * 100);
            sum += q.value(1).toInt() != 0 ? line : -line;
        }
        return sum;
    }
    // What a folio sold: its debit lines on the debtor accounts, in hundredths.
    qint64 Sold(int AFolio)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT T.PriceOverwrite FROM Transactions T INNER JOIN Accounts A ON"
                                             " A.AccountNumber = T.AccountNumber WHERE T.FolioNumber = %1 AND"
                                             " A.AccountType IN (5, 6) AND T.Debit <> 0 AND T.Payment = 0")
                                  .arg(AFolio));
        qint64 sum = 0;
        while (q.next())
            sum += qRound64(q.value(0).toDouble() * 100);
        return sum;
    }
    // The newest lines, for a failure's message.
    std::string Lines()
    {
        QString rows;
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FolioNumber, WareNumber, Pieces, PriceOverwrite, Debit,"
                                             " MovedDeleted, ShowOnBillFlag FROM Transactions ORDER BY"
                                             " TransactionNumber DESC"));
        for (int i = 0; i < 10 && q.next(); ++i) {
            QStringList row;
            for (int c = 0; c < 7; ++c)
                row << q.value(c).toString();
            rows += QStringLiteral(" [") + row.join(u' ') + u']';
        }
        QSqlQuery bills = db.Exec(QStringLiteral("SELECT I.PkInvoice, I.Status, COUNT(*) FROM Invoice I JOIN"
                                                 " InvoiceTransactionXTab X ON X.FkInvoice = I.PkInvoice GROUP BY"
                                                 " I.PkInvoice, I.Status"));
        while (bills.next())
            rows += QStringLiteral(" bill %1 status %2 lines %3")
                        .arg(bills.value(0).toString(), bills.value(1).toString(), bills.value(2).toString());
        return rows.toStdString();
    }

    QTemporaryDir journals;
    TSampleHotel::THotelWritten hotel;
    TSampleHotel::TStaysWritten stays;
};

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

    // 3. Lars Hansen's drink goes to his room by Transfer.
    const qint64 larsBefore = Balance(stays.InHouseFolio);
    TFolioCommonForm* sale = OpenSalesFolio();
    ASSERT_TRUE(sale);
    const int saleFolio = sale->FolioXX()->FolioMX().FolioId();
    const TCurrency drink = SellTwoWares(sale);
    ASSERT_FALSE(HasFailure());
    const int transfer = Scalar(
        QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = %1").arg(int(ptTransfer)));
    ASSERT_GT(transfer, 0) << "the sample hotel has no transfer ware";
    bool padSeen = false;
    AnswerPadWith(QString(), &padSeen);
    PressPayment(transfer);
    ASSERT_FALSE(HasFatalFailure());
    QPointer<TfrmSearchCriteriaResVendrix> search;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* form = qobject_cast<TfrmSearchCriteriaResVendrix*>(widget); form && form->isVisible())
                    search = form;
            return !search.isNull();
        },
        5000))
        << "the transfer opened no search: " << prompter.Messages.join(u'|').toStdString();
    // The search's field has the keyboard: the cashier types the name at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return search && search->edSearchValue()->hasFocus(); }))
        << "the search field does not have the keyboard: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hansen"));
    if (GetParam() == byKeys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        Click(search->sbMySearch());
    TReservationList* list = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return search && (list = search->ReservationList()) && !list->Items().empty(); }, 5000))
        << "the search found nobody: " << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("3-transfer-to-lars"), list);
    QTableWidget* grid = list->StringGrid1();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    // Whose folio of the guest takes it: the guest's own.
    QPointer<TAddressTypeForm> types;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TAddressTypeForm*>(widget); form && form->isVisible())
                    types = form;
            return !types.isNull();
        },
        5000))
        << "the transfer asked for no folio of the guest: " << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("3-transfer-folio"), types);
    QTableView* own = types->cxGridGuest;
    ASSERT_GT(own->model()->rowCount(), 0);
    if (GetParam() == byKeys) {
        own->setFocus();
        own->setCurrentIndex(own->model()->index(0, 1));
        QTest::keyClick(own, Qt::Key_Return);
    } else {
        QTest::mouseClick(own->viewport(), Qt::LeftButton, {}, own->visualRect(own->model()->index(0, 1)).center());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Balance(stays.InHouseFolio) != larsBefore; }, 10000))
        << "nothing reached Lars's room folio: " << prompter.Messages.join(u'|').toStdString() << Lines();
    EXPECT_EQ(Balance(stays.InHouseFolio) - larsBefore, qRound64(drink.ToDouble() * 100))
        << "his folio owes what the bar sold";
    EXPECT_EQ(Balance(saleFolio), 0) << "the bar's folio is settled";
    prompter.Messages.clear();
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, SampleHotelDay, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
