// The open-invoices list and the bill cancel, as a cashier meets them on the
// till: a paid sale's folio is found in the list of the day's closed folios and
// opened by Enter or a double click on its row; a billed sale's bill is
// cancelled from the folio window, by a credit note whose money is what the
// cashier sold, turned, or, where no credit note is made, as it stands.

#include "SaleRoadPay.h"

#include "cashbox/CashBoxFX.h"
#include "folio/controller/FolioXX.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "settings/HotelSetupTX.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>

#include <cmath>
#include <deque>

namespace vendrix {

namespace {

class ActionEffectInvoices : public SaleRoadPay {
protected:
    TInvoiceViewForm* OpenInvoiceList()
    {
        // The top bar's Invoices has no key: the cashier clicks it.
        Click(Till()->findChild<QWidget*>(QStringLiteral("ButtonInvoices")));
        if (HasFatalFailure())
            return nullptr;
        TInvoiceViewForm* list = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QMdiSubWindow* sub = Till()->MdiArea()->activeSubWindow();
            return sub && (list = qobject_cast<TInvoiceViewForm*>(sub->widget())) != nullptr;
        })) << "Invoices opened no list of open invoices";
        return list;
    }

    // A sale billed on its open window: the window, and in ABill its bill.
    TFolioCommonForm* BilledSale(int& ABill)
    {
        TFolioCommonForm* folio = SellPayExactlyAndBill();
        ABill = folio ? NewestBill(folio->FolioXX()->FolioMX().FolioId()) : 0;
        EXPECT_TRUE(IsValidBill(ABill));
        return IsValidBill(ABill) ? folio : nullptr;
    }

    // The cashier chooses a billed line and presses the receipt bar's Cancel;
    // the boxes are answered with AAnswers.
    void CancelTheBill(TFolioCommonForm* AFolio, std::deque<int> AAnswers)
    {
        prompter.Messages.clear();
        prompter.Answers = std::move(AAnswers);
        ClickFirstLine(AFolio);
        ASSERT_FALSE(HasFatalFailure());
        auto* cancel = Till()->findChild<QWidget*>(QStringLiteral("dxBarLargeButtonCancel"));
        ASSERT_TRUE(cancel && cancel->isVisible()) << "the receipt bar shows no Cancel";
        ASSERT_TRUE(QTest::qWaitFor([cancel] { return cancel->isEnabled(); })) << "Cancel is not offered on the bill";
        Click(cancel);
    }

    // The grid's cell of the folio's number; invalid when the list does not show it.
    static QModelIndex CellOf(TInvoiceViewForm* AList, int AFolio)
    {
        QAbstractItemModel* model = AList->Grid()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("Folio"))
                for (int r = 0; r < model->rowCount(); ++r)
                    if (model->index(r, c).data().toInt() == AFolio)
                        return model->index(r, c);
        return {};
    }
};

// The hotel's own settings: no credit note is made.
class ActionEffectBillCancelToday : public ActionEffectInvoices {};

// The credit note may be made: the cashier cancels a bill by one.
class ActionEffectBillCancel : public ActionEffectInvoices {
protected:
    void BeforeTheTillStarts() override
    {
        ActionEffectInvoices::BeforeTheTillStarts();
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCancelBillByCreditNote, true, 0));
    }
};

} // namespace

TEST_P(ActionEffectInvoices, ARowOfTheOpenInvoicesOpensItsFolioOnEnterOrADoubleClick)
{
    const int number = SellAndPayWithChange();
    ASSERT_GT(number, 0);
    ASSERT_FALSE(HasFailure());
    // The paid sale's window has closed: the folio is found in the list.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ActiveFolioWindow() == nullptr; })) << "the paid folio stayed open";
    TInvoiceViewForm* list = OpenInvoiceList();
    ASSERT_TRUE(list);
    Picture(QStringLiteral("1-open-invoices"));

    // The paid sale is closed: the cashier asks for the folios out of house too.
    QLineEdit* status = list->eStatus();
    if (GetParam() == byMouse)
        Click(status);
    else
        status->setFocus(Qt::TabFocusReason);
    QTest::keyClick(status, Qt::Key_End);
    QTest::keyClick(status, Qt::Key_O, Qt::ShiftModifier);
    QTest::keyClick(status, Qt::Key_Return);
    EXPECT_TRUE(status->text().contains(u'O')) << status->text().toStdString();
    QModelIndex at;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (at = CellOf(list, number)).isValid(); }))
        << "the list does not show the paid folio " << number;
    const int row = at.row();
    Picture(QStringLiteral("2-closed-folios"));

    QTableView* grid = list->Grid();
    const QRect cell = grid->visualRect(at);
    if (GetParam() == byMouse) {
        // A double click as the window system gives it: the first click, then the second.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    } else {
        // Tab to the grid, the arrows to the folio's row and Enter.
        for (int i = 0; i < 40 && QApplication::focusWidget() != grid; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), grid) << "Tab does not reach the list's rows";
        if (!grid->currentIndex().isValid())
            QTest::keyClick(grid, Qt::Key_Home);
        for (int i = 0; i < 40 && grid->currentIndex().row() != row; ++i)
            QTest::keyClick(grid, grid->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(grid->currentIndex().row(), row) << "the arrows do not reach the folio's row";
        QTest::keyClick(grid, Qt::Key_Return);
    }

    TFolioCommonForm* folio = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }))
        << "the row opened no folio window: " << prompter.Messages.join(u'|').toStdString();
    TFolioMX& manager = folio->FolioXX()->FolioMX();
    EXPECT_EQ(manager.FolioId(), number);
    EXPECT_EQ(manager.FolioType(), ftSales);
    // The window shows the folio's lines: the two wares and the cash.
    auto* lines = folio->findChild<QTableView*>(QStringLiteral("gtvTransaction"));
    ASSERT_TRUE(lines && lines->model());
    EXPECT_EQ(lines->model()->rowCount(),
              Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND ShowOnBillFlag = 1"
                                    " AND MovedDeleted = 0")
                         .arg(number)));
    EXPECT_TRUE(folio->isVisible());
    Picture(QStringLiteral("3-folio-from-the-list"));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

TEST_P(ActionEffectBillCancel, ABilledSaleIsCancelledByACreditNoteOfWhatWasSold)
{
    int bill = 0;
    TFolioCommonForm* folio = BilledSale(bill);
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    const QStringList bills = Bills();
    ASSERT_EQ(bills.size(), 1);

    // What the cashier sold: the two wares at their prices, at the standard rate.
    TCurrency sold;
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT W.Price FROM Transactions T INNER JOIN Ware W"
                                             " ON W.WareNumber = T.WareNumber WHERE T.FolioNumber = %1"
                                             " AND T.Payment = 0 AND T.ShowOnBillFlag = 1")
                                  .arg(number));
        while (q.next())
            sold += TCurrency::FromString(q.value(0).toString()).value();
    }
    ASSERT_GT(sold, TCurrency());
    const double rate = THotelSetupTX::Setting(hsVATValue1, 0).replace(u',', u'.').toDouble();
    ASSERT_GT(rate, 0.0);
    const TCurrency net = TCurrency::FromDouble(std::round(sold.ToDouble() * 10000.0 / (100.0 + rate)) / 100.0);
    const TCurrency vat = sold - net;

    // The cancellation confirmed; a credit note of the same payment means.
    CancelTheBill(folio, {int(mrOk), int(mrYes)});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.Messages.size() >= 2; }))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(prompter.Messages[0], QStringLiteral("Please confirm the cancellation."));
    EXPECT_TRUE(prompter.Messages[1].startsWith(QStringLiteral("You are about to Cancel Bill.")))
        << prompter.Messages[1].toStdString();

    // The credit note: a valid bill that names the cancelled one, holding the
    // counter-postings only.
    int credit = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        credit = Scalar(
            QStringLiteral("SELECT MAX(PkInvoice) FROM Invoice WHERE FkInvoiceRelated = %1 AND CancelDate IS NULL")
                .arg(bill));
        return credit > 0;
    })) << "no credit note was written: "
        << prompter.Messages.join(u'|').toStdString();
    ASSERT_GT(credit, 0);
    Picture(QStringLiteral("4-credit-note"));
    EXPECT_TRUE(IsValidBill(bill)) << "the cancelled bill is kept as it was printed";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                                    " ON T.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = %1"
                                    " AND T.ShowOnBillFlag = 1 AND NOT EXISTS (SELECT 1 FROM TransactionTransactionXtab"
                                    " R WHERE R.RelationType = 5 AND R.FK_TransactionNumber2 = X.FkTransaction)")
                         .arg(credit)),
              0)
        << "the credit note holds a line that counters nothing";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                                    " ON T.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = %1"
                                    " AND T.ShowOnBillFlag = 1")
                         .arg(credit)),
              Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab X INNER JOIN Transactions T"
                                    " ON T.TransactionNumber = X.FkTransaction WHERE X.FkInvoice = %1"
                                    " AND T.ShowOnBillFlag = 1")
                         .arg(bill)))
        << "the credit note does not turn every line of the bill";
    TCurrency balance;
    EXPECT_TRUE(TFolioFX::GetBalance(balance, number));
    EXPECT_EQ(balance, TCurrency());

    // Its printed money: what was sold, turned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bills().size() == 2; })) << Bills().join(u' ').toStdString();
    QString printed;
    for (const QString& file : Bills())
        if (!bills.contains(file))
            printed = QString::fromUtf8(BillText(OutputPath(file)));
    const auto money = [](TCurrency AValue) { return QString::number(AValue.ToDouble(), 'f', 2); };
    const auto shows = [&](const QString& ALabel, const QString& AAmount) {
        const QRegularExpression line(QStringLiteral("^%1\\s.*\\s%2$")
                                          .arg(QRegularExpression::escape(ALabel), QRegularExpression::escape(AAmount)),
                                      QRegularExpression::MultilineOption);
        return line.match(printed).hasMatch();
    };
    EXPECT_TRUE(shows(QStringLiteral("Total"), money(-sold))) << printed.toStdString();
    EXPECT_TRUE(shows(QStringLiteral("VAT %1 %").arg(rate), money(-vat))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("of %1").arg(money(-net)))) << printed.toStdString();
    EXPECT_TRUE(shows(QStringLiteral("Cash"), money(-sold))) << printed.toStdString();
}

// Cancel is offered for a chosen line on a bill only: a sale not billed yet has
// none to cancel, though the hotel makes credit notes.
TEST_P(ActionEffectBillCancel, CancelIsOfferedOnlyForALineOnABill)
{
    TFolioCommonForm* folio = OpenSalesFolio();
    ASSERT_TRUE(folio);
    SellTwoWares(folio);
    ASSERT_FALSE(HasFailure());
    ClickFirstLine(folio);
    ASSERT_FALSE(HasFatalFailure());
    auto* cancel = Till()->findChild<QWidget*>(QStringLiteral("dxBarLargeButtonCancel"));
    ASSERT_TRUE(cancel);
    // A person looks before pressing: the idle passes have set what is offered.
    QTest::qWait(500);
    EXPECT_FALSE(cancel->isEnabled()) << "Cancel is offered on a sale without a bill";
}

// Where no credit note is made, today's bill is cancelled as it stands: the cash
// box journal says so, and its lines are free for the next bill.
TEST_P(ActionEffectBillCancelToday, TodaysBillIsCancelledAsItStandsWhereNoCreditNoteIsMade)
{
    int bill = 0;
    TFolioCommonForm* folio = BilledSale(bill);
    ASSERT_TRUE(folio);
    const int number = folio->FolioXX()->FolioMX().FolioId();
    const int lines = Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(number));

    CancelTheBill(folio, {int(mrOk)});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsValidBill(bill); })) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Please confirm the cancellation.")})
        << "a bill that has no credit note is not asked how";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Audit_Log_Data WHERE Col_Name = 'Event' AND New_Value = '%1'"
                                    " AND Key1 = '%2'")
                         .arg(int(cbeBillCancellation))
                         .arg(bill)),
              1)
        << "the cash box journal does not say the bill was cancelled";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(number)), lines)
        << "a bill cancelled as it stands posts nothing";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE FkInvoiceRelated = %1").arg(bill)), 0);

    // The next bill takes the same lines.
    Press("ButtonBill", "ActionBill");
    ASSERT_FALSE(HasFatalFailure());
    int next = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (next = NewestBill(number)) != bill && IsValidBill(next); }))
        << "Bill wrote no new bill after the cancel: " << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = %1").arg(next)),
              Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceTransactionXTab WHERE FkInvoice = %1").arg(bill)));
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, ActionEffectInvoices, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });
INSTANTIATE_TEST_SUITE_P(SaleRoad, ActionEffectBillCancelToday, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });
INSTANTIATE_TEST_SUITE_P(SaleRoad, ActionEffectBillCancel, ::testing::Values(TSaleRoad::byMouse),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>&) { return "ByMouse"; });

} // namespace vendrix
