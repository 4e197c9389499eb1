// Gift certificates sold at the sample hotel's bar as a cashier sells them: by a
// ware of the "Gift certificates" group (its price of 500, or the value typed on
// the pad of a ware without price) and by the department's payment button "Gift
// certificate sale" (the value typed on its pad), each on a sales folio of its
// own paid in cash. Each sale makes one certificate: the next number of the
// gift certificate series, stored with the line's value, the type and an expiry
// twelve months on, that number as the line's note, and its own page printed
// with the bill. A sale whose certificate cannot be made (a ware without type,
// no number series) is refused with its reason and posts nothing. A certificate
// whose printer is missing leaves the sale billed, paid and able to check out.

#include "SampleHotelTill.h"

#include "gift/GiftTokenFX.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingPrintSpooler.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vendrix {

namespace {

class GiftCertificateSale : public SampleHotelTill {
protected:
    // Beside the sample's: a ware of the group without price, whose value the
    // pad takes, and a ware of the group and a payment button of the issue kind
    // without type.
    static constexpr int kOpenWare = 9911;
    static constexpr int kUntypedWare = 9912;
    static constexpr int kUntypedPayment = 9913;

    void BeforeTheTillStarts() override
    {
        SampleHotelTill::BeforeTheTillStarts();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(printed.isValid());
        const QString issue = QString::number(int(ptGiftCertificateIssue));
        for (const auto& [ware, like, name, payment, price, type] :
             {std::tuple{kOpenWare, stays.GiftWare, "Gift certificate open", QStringLiteral("Payment"),
                         QStringLiteral("0"), QStringLiteral("FK_GiftTokenTypeId")},
              {kUntypedWare, stays.GiftWare, "Gift card untyped", issue, QStringLiteral("Price"),
               QStringLiteral("NULL")},
              {kUntypedPayment, stays.GiftSaleWare, "Gift untyped", issue, QStringLiteral("0"),
               QStringLiteral("NULL")}}) {
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, Price, Color, FK_GiftTokenTypeId)"
                                   " SELECT %1, WareGroupNumber, %2, ResultAccountNumber, '%3', %1, 0, %4, Color, %5"
                                   " FROM Ware WHERE WareNumber = %6")
                        .arg(ware)
                        .arg(payment)
                        .arg(QLatin1String(name))
                        .arg(price, type)
                        .arg(like));
            db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type, SortNumber)"
                                   " VALUES (%1, %2, 1, %1)")
                        .arg(ware)
                        .arg(sample.PK_Department));
        }
    }

    // The "Gift certificates" group chosen and the ware's button pressed, by the
    // mouse or by the keys.
    void PressGiftWare(int AWare)
    {
        TDataSpeedButtonPanel* groups = Panel("DSBPanelWareGroups");
        TDataSpeedButtonPanel* wares = Panel("DSBPanelWares");
        ASSERT_TRUE(groups && wares);
        TColorSpeedButton* group = nullptr;
        for (TColorSpeedButton* button : groups->Buttons())
            if (button->text() == QLatin1String("Gift certificates"))
                group = button;
        ASSERT_TRUE(group) << "the bar shows no gift certificate group";
        // The cashier presses it once it is offered: the last bill's end gives the
        // buttons back at the next action update.
        ASSERT_TRUE(QTest::qWaitFor([group] { return group->isEnabled(); }, 5000)) << "the group stays disabled";
        if (GetParam() == byMouse) {
            Click(group);
        } else {
            TabTo(groups, Qt::Key_Backtab);
            ASSERT_FALSE(HasFatalFailure());
            ArrowTo(group);
            ASSERT_FALSE(HasFatalFailure());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        TColorSpeedButton* ware = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (TColorSpeedButton* button : wares->Buttons())
                    if (button->Tag == AWare)
                        ware = button;
                return ware && ware->isEnabled();
            },
            5000))
            << "the group shows no button of the ware " << AWare;
        if (GetParam() == byMouse) {
            Click(ware);
            return;
        }
        TabTo(wares, Qt::Key_Tab);
        ASSERT_FALSE(HasFatalFailure());
        ArrowTo(ware);
        ASSERT_FALSE(HasFatalFailure());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // A certificate sold by the road on a folio of its own, with AAmount typed
    // on the pad (none: no pad is expected).
    void Sell(bool AByWare, int AWare, const QString& AAmount)
    {
        bool padSeen = false;
        if (!AAmount.isEmpty())
            AnswerPadWith(AAmount, &padSeen);
        const auto padDone = qScopeGuard([this] { AtNextDialog({}); });
        if (AByWare) {
            PressGiftWare(AWare);
        } else {
            // Offered once the last bill's end gave the column back.
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return PaymentButton(AWare) && PaymentButton(AWare)->isEnabled(); }, 5000))
                << "the payment button is not offered";
            PressPayment(AWare);
        }
        ASSERT_FALSE(HasFatalFailure());
        if (!AAmount.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "no pad took the value";
        }
    }

    // Cash pressed once the sale's end offers it, and what is due paid.
    void PayInCashOnceOffered(TFolioCommonForm* AFolio)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return PaymentButton(sample.CashWareNumber) && PaymentButton(sample.CashWareNumber)->isEnabled(); },
            5000))
            << "cash is not offered after the sale";
        PayExactlyInCash(AFolio);
    }

    int IssueLines(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = %2"
                                     " AND ShowOnBillFlag = 1")
                          .arg(AFolio)
                          .arg(int(ptGiftCertificateIssue)));
    }

    // The notes of the lines the folio window shows.
    static QStringList ShownNotes(TFolioCommonForm* AFolio)
    {
        auto* lines = AFolio->findChild<QTableView*>(QStringLiteral("gtvTransaction"));
        if (!lines || !lines->model())
            return {QStringLiteral("no lines")};
        QAbstractItemModel* model = lines->model();
        int column = -1;
        for (int i = 0; i < model->columnCount(); ++i)
            if (model->headerData(i, Qt::Horizontal).toString() == QLatin1String("Note"))
                column = i;
        if (column < 0)
            return {QStringLiteral("no note column")};
        QStringList notes;
        for (int row = 0; row < model->rowCount(); ++row)
            notes << model->index(row, column).data().toString();
        return notes;
    }

    QString Text(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toString() : QString();
    }

    // The text of a printed job's PDF.
    QString PrintedText(const TRecordingPrintSpooler::Job& AJob)
    {
        const QString file = QDir(printed.path()).filePath(QStringLiteral("job-%1.pdf").arg(++FPrintedFiles));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(AJob.Data);
        out.close();
        return QString::fromUtf8(BillText(file));
    }

    TRecordingPrintSpooler spooler{{QStringLiteral("cash-drawer"), TSampleHotel::GiftCertificatePrinter()}};
    QTemporaryDir printed;

private:
    int FPrintedFiles = 0;
};

} // namespace

TEST_P(GiftCertificateSale, EachRoadAndAmountSellsANumberedCertificateThatPrintsWithTheBill)
{
    struct Case {
        const char* Name;
        bool ByWare; // the group's ware, else the payment button
        int Ware;
        const char* Typed; // the value typed on the pad; none: the ware's price
        int Value;
    } const cases[] = {
        {"the ware at its price", true, stays.GiftWare, "", 500},
        {"the ware without price, the value typed", true, kOpenWare, "350", 350},
        {"the payment button, the value typed", false, stays.GiftSaleWare, "275", 275},
    };
    const QDate expires = THotelSetupTX::SystemDateGet().addMonths(12);
    int expected = TSampleHotel::FirstGiftCertificate;
    // The hotel's numbers are written with their leading zeros.
    const int digits = THotelSetupTX::SettingInt(hsGiftCertificateIdentityDigits, sample.HotelCustomerNumber);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFolioCommonForm* folio = OpenSalesFolio();
        ASSERT_TRUE(folio);
        const int number = folio->FolioXX()->FolioMX().FolioId();
        const size_t jobs = spooler.Jobs.size();
        Sell(c.ByWare, c.Ware, QLatin1String(c.Typed));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return IssueLines(number) == 1; }, 10000))
            << "no certificate was sold: " << prompter.Messages.join(u'|').toStdString() << Lines();
        // The line: the certificate's value owed by the guest, its number the note.
        QSqlQuery line = db.Exec(
            QStringLiteral("SELECT Pieces, PriceOverwrite, Note, GlobalTransactionNumber, WareNumber"
                           " FROM Transactions WHERE FolioNumber = %1 AND Payment = %2 AND"
                           " ShowOnBillFlag = 1")
                .arg(number)
                .arg(int(ptGiftCertificateIssue)));
        ASSERT_TRUE(line.next());
        EXPECT_EQ(line.value(0).toInt(), -1);
        EXPECT_EQ(TCurrency::VarToCurrencyDef(line.value(1), {}), TCurrency::FromInt(c.Value));
        const QString certificate = line.value(2).toString();
        EXPECT_EQ(certificate, QString::number(expected).rightJustified(digits, u'0')) << "not the series' next number";
        EXPECT_EQ(line.value(4).toInt(), c.Ware);
        const int gtn = line.value(3).toInt();
        // A read left open would keep the test's connection on its snapshot.
        line.finish();
        EXPECT_EQ(StoredBalance(folio), TCurrency::FromInt(c.Value)) << "the guest owes the certificate";
        // The window shows the line with the certificate's number as its note.
        EXPECT_TRUE(QTest::qWaitFor([&] { return folio->Balance() == StoredBalance(folio); }));
        EXPECT_EQ(ShownNotes(folio), QStringList{certificate});
        Picture(QStringLiteral("1-sold-%1").arg(int(&c - cases)), folio);

        // The certificate: issued, of the sample's type, linked to the line,
        // valid twelve months, worth the line.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM GiftToken G"
                                        " INNER JOIN GiftTokenTransactionsXTab X ON X.FK_GiftTokenId = G.Id"
                                        " INNER JOIN GiftTokenGiftTokenTypeXTab T ON T.FK_GiftTokenId = G.Id"
                                        " WHERE G.GiftTokenNumber = '%1' AND G.Status = 1"
                                        " AND X.FK_OriginalGlobalTransactionNumber = %2 AND T.FK_GiftTokenTypeId = %3")
                             .arg(certificate)
                             .arg(gtn)
                             .arg(stays.GiftTokenType)),
                  1);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM GiftToken")),
                  expected - TSampleHotel::FirstGiftCertificate + 1)
            << "one certificate a sale";
        const QString expiry = Text(QStringLiteral("SELECT E.ExpireDate FROM GiftTokenExpire E INNER JOIN GiftToken G"
                                                   " ON G.Id = E.FK_GiftTokenId WHERE G.GiftTokenNumber = '%1'")
                                        .arg(certificate));
        EXPECT_TRUE(expiry.startsWith(expires.toString(Qt::ISODate))) << expiry.toStdString();
        EXPECT_EQ(TGiftTokenFX::GetGiftTokenAmount(certificate), TCurrency::FromInt(c.Value));

        // Paid in cash: the bill goes out, and the certificate prints on its own
        // page on the certificate printer with it.
        PayInCashOnceOffered(folio);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return NewestBill(number) > 0 && spooler.Jobs.size() > jobs; }, 10000))
            << "no bill or no certificate printed: bill " << NewestBill(number) << ", jobs asked " << spooler.JobsAsked
            << " (" << spooler.LastError().toStdString() << "), bills " << Bills().join(u' ').toStdString() << ": "
            << prompter.Messages.join(u'|').toStdString();
        std::vector<TRecordingPrintSpooler::Job> certificates;
        for (size_t i = jobs; i < spooler.Jobs.size(); ++i)
            if (spooler.Jobs[i].Printer == TSampleHotel::GiftCertificatePrinter())
                certificates.push_back(spooler.Jobs[i]);
        ASSERT_EQ(certificates.size(), 1u) << "one certificate printed";
        EXPECT_TRUE(certificates.front().DocumentName.startsWith(QStringLiteral("Gift Certificate Bill ")));
        const QString text = PrintedText(certificates.front());
        for (const QString& said :
             {QStringLiteral("Gift Certificate"), certificate, QStringLiteral("Gift certificate"),
              QString::number(c.Value) + QStringLiteral(".00"), expires.toString(QStringLiteral("dd.MM.yyyy"))})
            EXPECT_TRUE(text.contains(said)) << said.toStdString() << " not in:\n" << text.toStdString();
        // The certificate keeps its value: a sale does not redeem it.
        EXPECT_EQ(TGiftTokenFX::GetGiftTokenAmount(certificate), TCurrency::FromInt(c.Value));
        ++expected;
    }
}

TEST_P(GiftCertificateSale, ASaleThatCannotMakeItsCertificateIsRefusedWithItsReasonAndPostsNothing)
{
    const QString noType = QStringLiteral(
        "The gift certificate cannot be sold: its ware has no gift certificate type.");
    const QString noSeries = QStringLiteral(
        "The gift certificate cannot be sold: the gift certificate number series is not set up.");
    struct Case {
        const char* Name;
        bool ByWare;
        int Ware;
        const char* Typed;
        bool WithoutSeries;
        const QString& Reason;
    } const cases[] = {
        {"the ware without type", true, kUntypedWare, "", false, noType},
        {"the payment button without type", false, kUntypedPayment, "120", false, noType},
        {"the ware without series", true, stays.GiftWare, "", true, noSeries},
        {"the payment button without series", false, stays.GiftSaleWare, "120", true, noSeries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.WithoutSeries)
            db.Exec(QStringLiteral("DELETE FROM IdentityFields WHERE DBTableName = 'GIFTCERTIFICATEIDENTITY'"));
        TFolioCommonForm* folio = OpenSalesFolio();
        ASSERT_TRUE(folio);
        const int number = folio->FolioXX()->FolioMX().FolioId();
        const int told = int(prompter.Messages.size());
        Sell(c.ByWare, c.Ware, QLatin1String(c.Typed));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.Messages.size() > told; }, 10000))
            << "the refusal said nothing";
        EXPECT_TRUE(prompter.Messages.mid(told).join(u'|').contains(c.Reason))
            << prompter.Messages.mid(told).join(u'|').toStdString();
        Picture(QStringLiteral("2-refused-%1").arg(int(&c - cases)), folio);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(number)), 0)
            << "the refused sale posted a line";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM GiftToken")), 0);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM IdentityFields WHERE DBTableName ="
                                        " 'GIFTCERTIFICATEIDENTITY' AND IdentityField <> %1")
                             .arg(TSampleHotel::FirstGiftCertificate)),
                  0)
            << "a number was drawn";
        EXPECT_EQ(StoredBalance(folio), TCurrency());
        EXPECT_TRUE(ShownNotes(folio).isEmpty()) << "the window shows a line";
    }
}

// A workstation that has the bills' printers but not the certificates' (as the
// sample hotel on a desk without its certificate printer): the bill stands and
// the cashier is told that the certificate did not print; the bill's action
// ends, so that Checkout checks the paid sale out and Exit then ends the till
// without asking to remove the lines of a billed sale. The certificate stays
// issued at its value, so that it can be printed again and redeemed.
TEST_P(GiftCertificateSale, ACertificateWithoutItsPrinterIsToldAndTheSaleChecksOutAndTheTillEnds)
{
    spooler.Installed = {QStringLiteral("cash-drawer")};
    const QPointer<TFolioCommonForm> folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    Sell(false, stays.GiftSaleWare, QStringLiteral("300"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return IssueLines(number) == 1; }, 10000))
        << "no certificate was sold: " << prompter.Messages.join(u'|').toStdString() << Lines();
    const QString certificate = Text(QStringLiteral("SELECT Note FROM Transactions WHERE FolioNumber = %1 AND"
                                                    " Payment = %2 AND ShowOnBillFlag = 1")
                                         .arg(number)
                                         .arg(int(ptGiftCertificateIssue)));
    ASSERT_FALSE(certificate.isEmpty());
    const int told = int(prompter.Messages.size());
    PayInCashOnceOffered(folio);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return NewestBill(number) > 0 && prompter.Messages.size() > told; }, 10000))
        << "no bill, or nothing told: bill " << NewestBill(number) << ": "
        << prompter.Messages.join(u'|').toStdString();
    const int bill = NewestBill(number);
    EXPECT_TRUE(IsValidBill(bill)) << "the paid bill did not stand";
    const QString said = prompter.Messages.mid(told).join(u'|');
    // Told what did not print: the certificate, not the bill, which went out.
    for (const QString& part :
         {QStringLiteral("gift certificate %1 was not printed").arg(certificate),
          QStringLiteral("printer %1").arg(TSampleHotel::GiftCertificatePrinter()), QStringLiteral("can be redeemed")})
        EXPECT_TRUE(said.contains(part)) << part.toStdString() << " not in: " << said.toStdString();
    EXPECT_EQ(Bills().size(), 1) << "the bill was not written";
    for (const auto& job : spooler.Jobs)
        EXPECT_NE(job.Printer, TSampleHotel::GiftCertificatePrinter());
    ASSERT_TRUE(folio);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return folio && folio->FolioXX()->FolioMX().FolioAction() == faNone
                   && folio->FolioXX()->FolioMX().FolioActionOngoing() == faNone;
        },
        10000))
        << "the bill's action does not end: " << int(folio->FolioXX()->FolioMX().FolioAction()) << "/"
        << int(folio->FolioXX()->FolioMX().FolioActionOngoing());
    Picture(QStringLiteral("3-not-printed"), folio);

    const int beforeCheckout = int(prompter.Messages.size());
    Press("ButtonCheckOut", "ActionCheckout");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio <> 0")
                              .arg(number))
                   == 0;
        },
        10000))
        << "Checkout left the paid sale open: " << prompter.Messages.mid(beforeCheckout).join(u'|').toStdString();
    EXPECT_EQ(NewestBill(number), bill) << "the check-out wrote another bill";
    EXPECT_TRUE(IsValidBill(bill));

    // Nothing is lost: the certificate is issued at its value under its number.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM GiftToken WHERE GiftTokenNumber = '%1' AND Status = 1")
                         .arg(certificate)),
              1);
    EXPECT_EQ(TGiftTokenFX::GetGiftTokenAmount(certificate), TCurrency::FromInt(300));

    const int beforeExit = int(prompter.Messages.size());
    if (GetParam() == byMouse)
        Click(Till()->findChild<QWidget*>(QStringLiteral("ButtonExit")));
    else
        QTest::keyClick(Focused(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Till()->isVisible(); }, 10000))
        << "Exit did not end the till: " << prompter.Messages.mid(beforeExit).join(u'|').toStdString();
    EXPECT_EQ(prompter.Messages.mid(beforeExit), QStringList{}) << "Exit asked about the billed sale";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, GiftCertificateSale, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
