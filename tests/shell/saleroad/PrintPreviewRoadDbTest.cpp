// The preview of a sale's bill on the till: with a sale under way the cashier
// chooses the pre-bill and presses Preview, and the print preview window shows
// the bill's page with the sale's wares and total; the main window's Print then
// prints what the preview shows. On a workstation without any printer, Print
// writes the pre-bill as a PDF and opens it for the cashier.

#include "SaleRoadPay.h"

#include "core/Currency.h"
#include "forms/TForm.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportEngineFixture.h"
#include "reports/engine/ui/PrintPreview.h"
#include "reports/engine/ui/RegisterReportsEngineForms.h"
#include "reports/engine/ui/ReportViewer.h"
#include "receipts/output/BillOnScreen.h"
#include "support/RecordingPrintSpooler.h"

#include <QAction>
#include <QFileInfo>
#include <QSqlError>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QLocale>
#include <QToolButton>

namespace vendrix {

namespace {

class PrintPreviewRoad : public SaleRoadPay {
protected:
    // The program's registration of the preview window.
    void BeforeTheTillStarts() override { RegisterReportsEngineForms(); }

    // The main window's button of AName once it is offered.
    QAbstractButton* Offered(const char* AName)
    {
        auto* button = Till()->findChild<QAbstractButton*>(QString::fromLatin1(AName));
        EXPECT_TRUE(button && QTest::qWaitFor([button] { return button->isVisible() && button->isEnabled(); }, 5000))
            << AName << " is not offered";
        return button;
    }

    // The sale under way with the pre-bill chosen: the folio window and the
    // wares' captions.
    TFolioCommonForm* PreBillChosen(QStringList& AWares, TCurrency& ATotal)
    {
        TFolioCommonForm* folio = OpenSalesFolio();
        if (!folio)
            return nullptr;
        for (TColorSpeedButton* ware : WareButtons().mid(0, 2))
            AWares << ware->text();
        ATotal = SellTwoWares(folio);
        if (HasFailure())
            return nullptr;
        // A person looks before pressing: the idle passes have set what is offered.
        QAbstractButton* prebill = Offered("dxBarLargeButtonPrebill");
        if (!prebill)
            return nullptr;
        Click(prebill);
        EXPECT_TRUE(prebill->isChecked()) << "the pre-bill is not chosen";
        Picture(QStringLiteral("4-prebill-chosen"));
        return folio;
    }

    TrbPrintPreview* ActivePreview() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TrbPrintPreview*>(sub->widget()) : nullptr;
    }

    static QString Money(TCurrency AValue) { return QLocale().toString(AValue.ToDouble(), 'f', 2); }
};

TEST_P(PrintPreviewRoad, PreviewOfASaleUnderWayShowsTheBillsPageInThePreviewWindowAndPrintPrintsIt)
{
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer"), QStringLiteral("Office")}};
    QStringList wares;
    TCurrency total;
    TFolioCommonForm* folio = PreBillChosen(wares, total);
    ASSERT_TRUE(folio);
    QAbstractButton* preview = Offered("bbPreview");
    ASSERT_TRUE(preview);
    const size_t jobs = spooler.Jobs.size();
    Click(preview);

    TrbPrintPreview* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = ActivePreview()) != nullptr; }, 10000))
        << "Preview showed no preview window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->GetViewer()->Busy(); }));
    EXPECT_TRUE(window->MdiMode());
    EXPECT_EQ(TTForm::MdiSubWindow(window)->geometry(), QRect(QPoint(0, 0), Till()->MdiArea()->viewport()->size()))
        << "the preview does not fill the document area";
    // A sale's bill is a receipt printer's: at 100 %.
    EXPECT_EQ(window->GetViewer()->ZoomSetting(), TReportViewer::zs100Percent);
    EXPECT_TRUE(window->spbPreview100Percent->isChecked());
    ASSERT_GE(window->GetViewer()->PageCount(), 1);
    EXPECT_EQ(spooler.Jobs.size(), jobs) << "the preview printed";
    Picture(QStringLiteral("5-preview"));

    // The page shows the sale's wares and its total, from the store's recount.
    const QString page = DumpReportPage(window->GetViewer()->Report()->RenderPage(1));
    for (const QString& ware : wares)
        EXPECT_TRUE(page.contains(ware)) << ware.toStdString() << " is not on the bill's page:\n" << page.toStdString();
    EXPECT_TRUE(page.contains(Money(total))) << Money(total).toStdString() << " is not on the bill's page";
    EXPECT_TRUE(folio->isVisible()) << "the sale's window went";

    // The main window's File writes the active preview's bill and opens it.
    QStringList opened;
    TrbPrintPreview::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    const auto forget = qScopeGuard([] { TrbPrintPreview::SetFileOpener({}); });
    QTemporaryDir exports;
    GetFileInfo().InitFileName = exports.path();
    GetFileInfo().SetDeviceType(QStringLiteral("PDFFile"));
    QAbstractButton* file = Offered("bbFile");
    ASSERT_TRUE(file) << "File is not offered on the preview";
    Click(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }, 5000)) << "File wrote no bill";
    for (const QString& ware : wares)
        EXPECT_TRUE(test::PdfText(opened[0]).contains(ware.toUtf8())) << ware.toStdString() << " is not in the file";

    // The main window's Print prints the active preview.
    TrbPrintPreview::SetPrintDialog([](QWidget*, const QString&, TPreviewPrintChoice& AChoice) {
        AChoice = {QStringLiteral("Office"), 1, QString()};
        return true;
    });
    QAbstractButton* print = Offered("bbPrint");
    ASSERT_TRUE(print);
    Click(print);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spooler.Jobs.size() == jobs + 1; })) << "Print printed no preview";
    EXPECT_EQ(spooler.Jobs.back().Printer, QStringLiteral("Office"));

    // Close takes the preview away and leaves the sale.
    QPointer<TrbPrintPreview> gone = window;
    Click(window->spbPreviewClose);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }));
    EXPECT_TRUE(folio->isVisible());
}

TEST_P(PrintPreviewRoad, PrintWithoutAnyPrinterOpensThePreBillAsAPdf)
{
    TRecordingPrintSpooler spooler; // no printer at all
    QStringList opened;
    TBillOnScreen::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    QStringList wares;
    TCurrency total;
    ASSERT_TRUE(PreBillChosen(wares, total));
    QAbstractButton* print = Offered("bbPrint");
    ASSERT_TRUE(print);
    Click(print);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000)) << "no PDF was opened";
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo(opened.first()).isFile());
    EXPECT_TRUE(opened.first().endsWith(QLatin1String(".pdf")));
    const QByteArray text = BillText(opened.first());
    for (const QString& ware : wares)
        EXPECT_TRUE(text.contains(ware.toUtf8())) << ware.toStdString() << " is not in the PDF:\n" << text.data();
    EXPECT_TRUE(text.contains(Money(total).toUtf8()));
    EXPECT_TRUE(spooler.Jobs.empty());
    for (const QString& message : prompter.Messages)
        EXPECT_FALSE(message.contains(QLatin1String("No printers available"))) << message.toStdString();
}

// A pre-bill is no bill, and says so wherever it goes: the preview's page and
// its title, and the PDF the cashier opens carry "Pre-bill" and no bill number.
TEST_P(PrintPreviewRoad, PreBillMarkingOnThePreviewAndInThePdf)
{
    TRecordingPrintSpooler spooler; // no printer at all
    QStringList opened;
    TBillOnScreen::SetFileOpener([&opened](const QString& AFile) { opened << AFile; });
    const auto forget = qScopeGuard([] { TBillOnScreen::SetFileOpener({}); });
    QStringList wares;
    TCurrency total;
    ASSERT_TRUE(PreBillChosen(wares, total));
    QAbstractButton* preview = Offered("bbPreview");
    ASSERT_TRUE(preview);
    Click(preview);
    TrbPrintPreview* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = ActivePreview()) != nullptr; }, 10000))
        << "Preview showed no preview window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->GetViewer()->Busy(); }));
    const QString page = DumpReportPage(window->GetViewer()->Report()->RenderPage(1));
    EXPECT_TRUE(page.contains(QStringLiteral("Pre-bill"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("This is not a bill"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Bill no."))) << page.toStdString();
    EXPECT_EQ(window->GetViewer()->Report()->DocumentName, QStringLiteral("Pre-bill"));
    Picture(QStringLiteral("pre-bill-preview"));
    QPointer<TrbPrintPreview> gone = window;
    Click(window->spbPreviewClose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }));

    QAbstractButton* print = Offered("bbPrint");
    ASSERT_TRUE(print);
    Click(print);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000)) << "no PDF was opened";
    const QByteArray text = BillText(opened.last());
    EXPECT_TRUE(text.contains("Pre-bill")) << text.data();
    EXPECT_TRUE(text.contains("This is not a bill")) << text.data();
    EXPECT_FALSE(text.contains("Bill no.")) << text.data();
}

// The hotel's bill template carries a layout of its own, stored in the
// database as the template editor stores it: a heading only it prints, the
// bill's number, the wares and the total.
class PrintPreviewRoadStoredLayout : public PrintPreviewRoad {
protected:
    static constexpr const char* kHeading = "Hotel Nord - stored bill";

    void BeforeTheTillStarts() override
    {
        PrintPreviewRoad::BeforeTheTillStarts();
        TReportLayout layout;
        layout.Name = QStringLiteral("Bill");
        layout.MainPipeline = QStringLiteral("ppdbplBill");
        layout.Bands.push_back(test::Band(TBandKind::Title, 8,
                                          {test::Text(QStringLiteral("lblHeading"), 0, 90, QLatin1String(kHeading)),
                                           test::Data(QStringLiteral("txtBill"), 100, 30, QStringLiteral("Bill"))}));
        layout.Bands.push_back(test::Band(TBandKind::Detail, 0, {}));
        TReportLayout wares;
        wares.Name = QStringLiteral("Wares");
        wares.MainPipeline = QStringLiteral("ppdbplBillWares");
        wares.Bands.push_back(test::Band(TBandKind::Detail, 5,
                                         {test::Data(QStringLiteral("txtText"), 0, 80, QStringLiteral("Text")),
                                          test::Data(QStringLiteral("txtTotal"), 100, 30, QStringLiteral("Total"),
                                                     test::kMoney, TTextAlign::Right)}));
        TReportBand sub;
        sub.Kind = TBandKind::SubReport;
        sub.SubReport = std::make_shared<TReportLayout>(std::move(wares));
        layout.Bands.push_back(std::move(sub));
        layout.Bands.push_back(
            test::Band(TBandKind::Summary, 8,
                       {test::Text(QStringLiteral("lblTotal"), 0, 30, QStringLiteral("Total")),
                        test::Data(QStringLiteral("txtResult"), 100, 30, QStringLiteral("WaresResultPrice"),
                                   test::kMoney, TTextAlign::Right)}));
        QSqlQuery stored(db.Db());
        stored.prepare(QStringLiteral("UPDATE Templates SET Blob = ? WHERE Name = 'Bill'"));
        stored.addBindValue(layout.ToBlob());
        ASSERT_TRUE(stored.exec()) << stored.lastError().text().toStdString();
        ASSERT_GT(stored.numRowsAffected(), 0) << "the sample hotel has no bill template";
        // The sale's bills go to the printer "SCREEN": the screen shows them.
        db.Exec(QStringLiteral("INSERT INTO Printers (Name, FullPath, Location) VALUES ('Screen', 'SCREEN', '%1')")
                    .arg(TSampleHotel::DepartmentName()));
        db.Exec(
            QStringLiteral("UPDATE PrinterSetupXTab SET OutputDevice = %1, PrinterNumber = (SELECT MAX(PrinterNumber)"
                           " FROM Printers WHERE FullPath = 'SCREEN') WHERE Name = 'Bills as PDF'")
                .arg(int(pdPrinter)));
    }
};

TEST_P(PrintPreviewRoadStoredLayout, APaidBillWhoseRuleNamesAStoredLayoutAndTheScreenShowsThatLayoutInThePreview)
{
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer"), QStringLiteral("Office")}};
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    QStringList wares;
    for (TColorSpeedButton* ware : WareButtons().mid(0, 2))
        wares << ware->text();
    const TCurrency total = SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    bool padSeen = false;
    AnswerPadWith(QStringLiteral("100"), &padSeen);
    PressPayment(sample.CashWareNumber);
    ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 10000)) << "the cash button showed no number pad";
    ASSERT_TRUE(QTest::qWaitFor([&] { return NewestBill(number) > 0; }, 10000))
        << "the paid folio got no bill: " << prompter.Messages.join(u'|').toStdString();
    // The preview opens in the document area (the sale's window may come back
    // in front of it when the payment's pad closes after it opened).
    const auto anyPreview = [this]() -> TrbPrintPreview* {
        if (QMdiArea* area = Till()->MdiArea())
            for (QMdiSubWindow* sub : area->subWindowList())
                if (auto* preview = qobject_cast<TrbPrintPreview*>(sub->widget()))
                    return preview;
        return nullptr;
    };
    QPointer<TrbPrintPreview> window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = anyPreview()) && !window->GetViewer()->Busy(); }, 10000))
        << "the paid bill showed no preview window: " << prompter.Messages.join(u'|').toStdString();
    ASSERT_GE(window->GetViewer()->PageCount(), 1);
    // The cash payment kicks the drawer; the bill goes to no printer.
    for (const auto& job : spooler.Jobs)
        EXPECT_EQ(job.Printer, QStringLiteral("cash-drawer")) << "the bill went to a printer";
    Picture(QStringLiteral("5-stored-layout"));
    const QString page = DumpReportPage(window->GetViewer()->Report()->RenderPage(1));
    EXPECT_TRUE(page.contains(QLatin1String(kHeading))) << "not the stored layout:\n" << page.toStdString();
    for (const QString& ware : wares)
        EXPECT_TRUE(page.contains(ware)) << ware.toStdString() << " is not on the bill's page:\n" << page.toStdString();
    EXPECT_TRUE(page.contains(Money(total))) << Money(total).toStdString() << " is not on the bill's page";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(SaleRoad, PrintPreviewRoad, ::testing::Values(TSaleRoad::byMouse));
INSTANTIATE_TEST_SUITE_P(SaleRoad, PrintPreviewRoadStoredLayout, ::testing::Values(TSaleRoad::byMouse));

} // namespace vendrix
