// A gift certificate redeemed at the sample hotel's till by keys: a certificate of
// 250 sold on a sales folio with two wares, the cashier presses the redeem
// payment, types the certificate's number in "Redeem Gift certificate", checks it
// and redeems: the folio gets one redeem payment of what the certificate can pay
// with the number as its note, and the certificate keeps the rest.

#include "SaleRoadPay.h"

#include "data/XState.h"
#include "folio/manager/TransactionMX.h"
#include "gift/GiftTokenFX.h"
#include "gift/ui/GiftCertificateRedeemForm.h"
#include "types/PaymentType.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace vendrix {

namespace {

class GiftRedeemRoad : public SaleRoadPay {
protected:
    static constexpr int kIssueWare = 9901;
    static constexpr int kRedeemWare = 9902;

    void BeforeTheTillStarts() override
    {
        db.Exec("INSERT INTO GiftTokenType (Text, SortNumber, FK_GlobalGiftTokenHotelId) VALUES ('Spa gift', 1, 0)");
        for (const auto& [ware, payment, name] : {std::tuple{kIssueWare, ptGiftCertificateIssue, "Gift certificate"},
                                                  {kRedeemWare, ptGiftCertificateRedeem, "Gift redeem"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, FK_GiftTokenTypeId) SELECT %1,"
                                   " WareGroupNumber, %2, ResultAccountNumber, '%3', %1, 0,"
                                   " (SELECT MAX(Id) FROM GiftTokenType) FROM Ware WHERE WareNumber = %4")
                        .arg(ware)
                        .arg(int(payment))
                        .arg(QLatin1String(name))
                        .arg(sample.CashWareNumber));
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type, SortNumber)"
                               " VALUES (%1, %2, 1, 99)")
                    .arg(kRedeemWare)
                    .arg(sample.PK_Department));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsGiftCertificateEnable, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsGiftCertificateMonth, 12, 0));
        prompter.Answers = {int(mrNo)};
    }

    // A certificate of 250 sold on its own folio, as the payment entry posts it.
    bool SellCertificate(int AFolio)
    {
        TCharge charge;
        charge.FolioNumber = AFolio;
        charge.WareNumber = kIssueWare;
        charge.Pieces = -1;
        charge.Price = TCurrency::FromInt(250);
        charge.Payment = ptGiftCertificateIssue;
        charge.Note = QStringLiteral("7001");
        charge.UserIDNumber = GetLoginSMX()->UserIDNumber();
        TTransactionMX& manager = TTransactionMX::Shared();
        TXStateGuard unit(QStringLiteral("GiftRedeemRoad.Sell"));
        manager.SetState(unit.State());
        const bool ok = manager.DoCharge(GetLoginSMX()->HotelCustomerNumber(), charge, false);
        unit.Commit();
        manager.SetState(nullptr);
        return ok;
    }
};

} // namespace

TEST_P(GiftRedeemRoad, ARedeemPaymentPaysTheDialogsAmountWithTheCertificateAsItsNote)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    ASSERT_TRUE(SellCertificate(folio->FolioXX()->FolioMX().FolioId()));
    ASSERT_EQ(TGiftTokenFX::GetGiftTokenAmount(QStringLiteral("7001")), TCurrency::FromInt(250));
    // The window reads the line posted behind its back.
    folio->RefreshTransactions();
    ASSERT_TRUE(QTest::qWaitFor([&] { return folio->Balance() == StoredBalance(folio); }, 5000));
    const TCurrency before = StoredBalance(folio);
    const TCurrency sold = SellTwoWares(folio) - before;
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(sold, TCurrency());
    // What the folio owes at the payment, and what the certificate can pay of it.
    const TCurrency owed = before + sold;
    const TCurrency paid = std::min(owed, TCurrency::FromInt(250));
    const int number = folio->FolioXX()->FolioMX().FolioId();

    bool seen = false;
    QString messages;
    AtNextDialog([&](QWidget* window) {
        auto* form = qobject_cast<TGiftCertificateRedeemForm*>(window);
        if (!form) {
            ADD_FAILURE() << "the redeem payment opened " << window->metaObject()->className();
            QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        seen = true;
        auto* id = form->findChild<QLineEdit*>(QStringLiteral("edGiftCertId"));
        auto* check = form->findChild<QPushButton*>(QStringLiteral("btnCheckId"));
        if (!id || !check) {
            ADD_FAILURE() << "the dialog has no id box or check button";
            QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        id->setFocus();
        QTest::keyClicks(id, QStringLiteral("7001"));
        // "&Check Id" pressed by the space bar.
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        Picture(QStringLiteral("7-gift-redeem"), form);
        if (!form->btnRedeem()->isEnabled()) {
            messages = prompter.Messages.join(u'|');
            ADD_FAILURE() << "the certificate cannot be redeemed: " << messages.toStdString();
            QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        form->btnRedeem()->setFocus();
        QTest::keyClick(form->btnRedeem(), Qt::Key_Space);
    });
    bool padSeen = false;
    PressPayment(kRedeemWare);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000)) << "the redeem payment showed no dialog";
    // What the dialog handed back is offered on the payment's pad: taken as it is.
    AnswerPadWith(QString(), &padSeen);
    (void)QTest::qWaitFor([&] { return padSeen; }, 3000);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal())
            ADD_FAILURE() << "still open: " << window->metaObject()->className();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = %2"
                                         " AND ShowOnBillFlag = 1")
                              .arg(number)
                              .arg(int(ptGiftCertificateRedeem)))
                   == 1;
        },
        10000))
        << "no redeem payment was posted: " << prompter.Messages.join(u'|').toStdString() << " lines: " << [&] {
               QSqlQuery q = db.Exec(QStringLiteral("SELECT Payment, PriceOverwrite, Pieces, Note FROM Transactions"
                                                    " WHERE FolioNumber = %1")
                                         .arg(number));
               QString t;
               while (q.next())
                   t += QStringLiteral("[%1 %2 %3 %4]")
                            .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString());
               return t.toStdString();
           }();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = %2"
                                    " AND Note = '7001' AND PriceOverwrite = %3 AND ShowOnBillFlag = 1")
                         .arg(number)
                         .arg(int(ptGiftCertificateRedeem))
                         .arg(paid.ToString())),
              1)
        << "the payment is not the dialog's amount with the certificate as its note";
    // The test's own recount: the folio owes what it sold less what the
    // certificate paid, and the certificate keeps 250 less that.
    EXPECT_EQ(StoredBalance(folio), owed - paid);
    EXPECT_EQ(TGiftTokenFX::GetGiftTokenAmount(QStringLiteral("7001")), TCurrency::FromInt(250) - paid);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, GiftRedeemRoad, ::testing::Values(TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByKeys"; });

} // namespace vendrix
