// The gift certificate report on the sample hotel's till: a certificate sold on a
// sales folio, the cashier opens Reports, Gift Certificate..., and Preview lists
// the certificate with its price.

#include "SaleRoadPay.h"

#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "folio/manager/TransactionMX.h"
#include "reports/engine/ui/PrintPreview.h"
#include "reports/ui/GiftCertificateReportForm.h"
#include "types/PaymentType.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

namespace {

// Puts a gift certificate ware and its settings into the database before the till starts, posts a
// sale of it through the shared transaction manager, then drives the report's menu entry and
// Preview button as a cashier would. The test ends by reading the report form's own data set, not
// the preview's pages.
class GiftReportRoad : public SaleRoadPay {
protected:
    static constexpr int kGiftWare = 9901;

    void BeforeTheTillStarts() override
    {
        db.Exec("INSERT INTO GiftTokenType (Text, SortNumber, FK_GlobalGiftTokenHotelId) VALUES ('Spa gift', 1, 0)");
        // Copies the lowest-numbered ware with Payment = 3, so the new ware inherits a valid group
        // and result account. %1 fills both WareNumber and SortNumber, giving 9901 twice. The type
        // row must already exist, as MAX(Id) links the ware to it. Without a ware to copy, the
        // SELECT yields no row and nothing is inserted.
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                               " SortNumber, Arrangement, FK_GiftTokenTypeId) SELECT %1, WareGroupNumber, %2,"
                               " ResultAccountNumber, 'Gift certificate', %1, 0, (SELECT MAX(Id) FROM GiftTokenType)"
                               " FROM Ware WHERE Payment = 3 AND WareNumber = (SELECT MIN(WareNumber) FROM Ware"
                               " WHERE Payment = 3)")
                    .arg(kGiftWare)
                    .arg(int(ptGiftCertificateIssue)));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsGiftCertificateEnable, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsGiftCertificateMonth, 12, 0));
        // The login asks whether the cashier registers the cash change: not now.
        prompter.Answers = {int(mrNo)};
    }

    // Gives null with no MDI area, no active window or an active window of another type, so a wait
    // can poll it until the wanted window comes to the front.
    template <typename TWindow>
    TWindow* Active() const
    {
        QMdiSubWindow* sub = Till()->MdiArea() ? Till()->MdiArea()->activeSubWindow() : nullptr;
        return sub ? qobject_cast<TWindow*>(sub->widget()) : nullptr;
    }

    // A certificate of 250 sold on the folio, as the payment entry posts it.
    bool SellCertificate(int AFolio)
    {
        TCharge charge;
        charge.FolioNumber = AFolio;
        charge.WareNumber = kGiftWare;
        // The sign sits in the pieces, not the price: -1 piece at 250. The report is still
        // expected to show 250 in PriceOverwrite.
        charge.Pieces = -1;
        charge.Price = TCurrency::FromInt(250);
        charge.Payment = ptGiftCertificateIssue;
        charge.Note = QStringLiteral("7001");
        charge.UserIDNumber = GetLoginSMX()->UserIDNumber();
        TTransactionMX& manager = TTransactionMX::Shared();
        TXStateGuard unit(QStringLiteral("GiftReportRoad.Sell"));
        manager.SetState(unit.State());
        const bool ok = manager.DoCharge(GetLoginSMX()->HotelCustomerNumber(), charge, false);
        unit.Commit();
        // The manager is shared and outlives this call, while the state belongs to the local
        // guard, so it is detached before the guard goes out of scope.
        manager.SetState(nullptr);
        return ok;
    }
};

} // namespace

TEST_P(GiftReportRoad, TheReportsMenuOpensTheReportWhosePreviewListsTheSoldCertificate)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    ASSERT_TRUE(SellCertificate(folio->FolioXX()->FolioMX().FolioId()));

    QAction* entry = Till()->findChild<QAction*>(QStringLiteral("aliTGiftCertificateReportForm"));
    ASSERT_TRUE(entry && QTest::qWaitFor([entry] { return entry->isEnabled(); }, 5000))
        << "the Reports menu offers no gift certificate report";
    ChooseMenuItem(entry, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    TGiftCertificateReportForm* form = nullptr;
    // The lambda assigns form while polling, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (form = Active<TGiftCertificateReportForm>()) != nullptr; }, 10000))
        << "Gift Certificate opened no window " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Gift Certificate Report"));
    EXPECT_EQ(form->XX().GetFromDate(), THotelSetupTX::SystemDateGet());
    Picture(QStringLiteral("5-gift-certificate-report"));

    auto* preview = Till()->findChild<QAbstractButton*>(QStringLiteral("bbPreview"));
    ASSERT_TRUE(preview && QTest::qWaitFor([preview] { return preview->isVisible() && preview->isEnabled(); }, 5000));
    Click(preview);
    // The preview is now the active window, so Active would no longer find the report form; the
    // pointer kept from before is used below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Active<TrbPrintPreview>() != nullptr; }, 20000))
        << "Preview showed no preview window " << prompter.Messages.join(u'|').toStdString();
    Picture(QStringLiteral("6-gift-certificate-preview"));
    TDataSet* rows = form->XX().Rows();
    ASSERT_TRUE(rows);
    rows->First();
    // Being at the end straight after First means the set is empty.
    ASSERT_FALSE(rows->Eof()) << "the sold certificate is not listed";
    EXPECT_EQ(rows->FieldByName(QStringLiteral("GiftTokenNumber")).toString(), QStringLiteral("7001"));
    EXPECT_DOUBLE_EQ(rows->FieldByName(QStringLiteral("PriceOverwrite")).toDouble(), 250);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, GiftReportRoad, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });

} // namespace vendrix
