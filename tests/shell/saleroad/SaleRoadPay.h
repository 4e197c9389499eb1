#pragma once

// The fixture of a sale paid at the till: bills as files go to the private bills
// folder of the case's own runtime folder (the harness's private folders), and the cashier presses the payment column's
// buttons and answers its number pad as a person does.

#include "SaleRoadSale.h"

#include "controls/ui/FrameNoPad.h"
#include "receipts/BillApproval.h"
#include "receipts/ui/BillAprovalForm.h"
#include "core/Folders.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "support/MouseDoubleClick.h"
#include "types/PaymentType.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
#include <QTreeView>

namespace vendrix {

// The bill's PDF as its text, the date and time of the bill masked: they
// change with every run.
inline QByteArray BillText(const QString& AFileName)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), AFileName, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "pdftotext failed: " + pdftotext.readAllStandardError();
    QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}"));
    text.replace(stamp, QStringLiteral("YYYY-MM-DD hh:mm"));
    return text.toUtf8();
}

class SaleRoadPay : public SaleRoadSale {
protected:
    // The output folder's bills, as PDF files: the program's private folder for
    // them in the case's own runtime folder, so every case starts with none.
    static QString OutputFolder() { return PrivateTemporaryFolder(QStringLiteral("bills")); }
    QStringList Bills() const
    {
        return QDir(OutputFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    QString OutputPath(const QString& AFileName) const { return QDir(OutputFolder()).filePath(AFileName); }
    // The text of the one bill written; empty unless there is exactly one.
    QString BillWritten() const
    {
        const QStringList bills = Bills();
        return bills.size() == 1 ? QString::fromUtf8(BillText(OutputPath(bills.first()))) : QString();
    }

    // The payment column's button of the payment ware AWareNumber.
    TColorSpeedButton* PaymentButton(int AWareNumber) const
    {
        TDataSpeedButtonPanel* payments = Panel("dsbPanelPaymentList");
        if (!payments)
            return nullptr;
        for (TColorSpeedButton* button : payments->Buttons())
            if (button->Tag == AWareNumber)
                return button;
        return nullptr;
    }

    // Two ware buttons pressed, the store's money equal to the window's after
    // each; the ware lines' total.
    TCurrency SellTwoWares(TFolioCommonForm* AFolio)
    {
        const QList<TColorSpeedButton*> wares = WareButtons();
        EXPECT_GE(wares.size(), 2) << "the first ware group shows fewer than two wares";
        if (wares.size() < 2)
            return {};
        const int number = AFolio->FolioXX()->FolioMX().FolioId();
        for (int i = 0; i < 2; ++i) {
            PressWare(i);
            if (HasFatalFailure())
                return {};
            EXPECT_TRUE(QTest::qWaitFor([&] { return WareLines(number) == i + 1; }))
                << "ware " << i << " posted nothing";
            EXPECT_EQ(AFolio->Balance(), StoredBalance(AFolio)) << "after ware " << i;
        }
        return StoredBalance(AFolio);
    }

    int WareLines(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND Payment = 0"
                                     " AND ShowOnBillFlag = 1")
                          .arg(AFolio));
    }

    // The payment button of AWareNumber pressed: a click, or Tab on to the
    // payment column, the arrows to it and Enter.
    void PressPayment(int AWareNumber)
    {
        TColorSpeedButton* button = PaymentButton(AWareNumber);
        ASSERT_TRUE(button) << "no payment button pays with the ware " << AWareNumber;
        if (GetParam() == byMouse) {
            Click(button);
            return;
        }
        TabTo(Panel("dsbPanelPaymentList"), Qt::Key_Tab);
        ASSERT_FALSE(HasFatalFailure());
        ArrowTo(button);
        ASSERT_FALSE(HasFatalFailure());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // The window of type T shown (among the top-level windows only, if
    // ATopLevel), once one shows; null after AMs.
    template <class T>
    QPointer<T> Shown(bool ATopLevel, int AMs = 5000)
    {
        QPointer<T> shown;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* widget : ATopLevel ? QApplication::topLevelWidgets() : QApplication::allWidgets())
                    if (auto* form = qobject_cast<T*>(widget); form && form->isVisible())
                        shown = form;
                return !shown.isNull();
            },
            AMs);
        return shown;
    }

    // The Transfer payment pressed on the sale in front, its number pad
    // answered with the amount it offers (ASeen: whether it showed): the
    // reservation search it opens.
    QPointer<TfrmSearchCriteriaResVendrix> PressTransfer(bool* ASeen)
    {
        const int transfer = Scalar(
            QStringLiteral("SELECT MIN(WareNumber) FROM Ware WHERE Payment = %1").arg(int(ptTransfer)));
        EXPECT_GT(transfer, 0) << "the sample hotel has no transfer ware";
        AnswerPadWith(QString(), ASeen);
        PressPayment(transfer);
        if (HasFatalFailure())
            return {};
        QPointer<TfrmSearchCriteriaResVendrix> search = Shown<TfrmSearchCriteriaResVendrix>(false);
        EXPECT_TRUE(search) << "the transfer opened no search: " << prompter.Messages.join(u'|').toStdString();
        return search;
    }

    // The newest receipt holding a line of the folio; 0 when none.
    int NewestBill(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT MAX(X.FkInvoice) FROM InvoiceTransactionXTab X"
                                     " INNER JOIN Transactions T ON T.TransactionNumber = X.FkTransaction"
                                     " WHERE T.FolioNumber = %1")
                          .arg(AFolio));
    }
    bool IsValidBill(int APkInvoice)
    {
        return APkInvoice > 0
               && Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE PkInvoice = %1 AND CancelDate IS NULL")
                             .arg(APkInvoice))
                      == 1;
    }

    // Two wares sold and paid in cash with a note larger than their sum: the
    // change is shown and the bill goes out. The folio.
    int SellAndPayWithChange()
    {
        TFolioCommonForm* folio = OpenSalesFolio();
        EXPECT_TRUE(folio);
        if (!folio)
            return 0;
        const int number = folio->FolioXX()->FolioMX().FolioId();
        SellTwoWares(folio);
        if (HasFailure())
            return 0;
        bool padSeen = false;
        AnswerPadWith(QStringLiteral("100"), &padSeen);
        PressPayment(sample.CashWareNumber);
        EXPECT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";
        EXPECT_TRUE(QTest::qWaitFor([&] { return NewestBill(number) > 0 && Bills().size() == 1; }))
            << "the paid folio got no bill: " << prompter.Messages.join(u'|').toStdString();
        return number;
    }

    // Checkout with a rooms list in front and Yes to "Balance with payment?":
    // the payment column shows its cash button.
    void CheckOutWithAPayment()
    {
        prompter.Answers = {mrYes};
        Press("ButtonCheckOut", "ActionCheckout");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return PaymentButton(sample.CashWareNumber) && PaymentButton(sample.CashWareNumber)->isVisible(); },
            5000))
            << "no payment column after the question: " << prompter.Messages.join(u'|').toStdString();
    }

    // The cash button pressed and Enter on the number pad, which offers what is
    // due: the folio's balance in the store becomes nothing.
    void PayExactlyInCash(TFolioCommonForm* AFolio)
    {
        bool padSeen = false;
        AnswerPadWith(QString(), &padSeen);
        PressPayment(sample.CashWareNumber);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return padSeen; }, 5000)) << "the cash button showed no number pad";
        ASSERT_TRUE(QTest::qWaitFor([&] { return StoredBalance(AFolio) == TCurrency(); })) << "the cash posted nothing";
    }

    // Two wares sold and paid in cash of exactly their sum, then Bill: the
    // folio's window stays open on its bill. The window.
    TFolioCommonForm* SellPayExactlyAndBill()
    {
        TFolioCommonForm* folio = OpenSalesFolio();
        EXPECT_TRUE(folio);
        if (!folio)
            return nullptr;
        SellTwoWares(folio);
        if (HasFailure())
            return nullptr;
        PayExactlyInCash(folio);
        if (HasFailure())
            return nullptr;
        Press("ButtonBill", "ActionBill");
        if (HasFatalFailure())
            return nullptr;
        const int number = folio->FolioXX()->FolioMX().FolioId();
        EXPECT_TRUE(QTest::qWaitFor([&] { return IsValidBill(NewestBill(number)); })) << "Bill wrote no valid bill";
        EXPECT_TRUE(QTest::qWaitFor([&] { return folio->FolioXX()->FolioMX().FolioAction() == faNone; }))
            << "the bill does not end";
        return folio;
    }

    // The cashier's click on the folio's first line.
    void ClickFirstLine(TFolioCommonForm* AFolio)
    {
        auto* lines = AFolio->findChild<QTableView*>(QStringLiteral("gtvTransaction"));
        ASSERT_TRUE(lines && lines->model() && lines->model()->rowCount() > 0) << "the folio shows no lines";
        const QRect first = lines->visualRect(lines->model()->index(0, 0));
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, first.center());
    }

    // The rows' first column in hundredths, added when the second is not 0 and
    // taken off when it is.
    qint64 Recount(const QString& ASelect)
    {
        QSqlQuery rows = db.Exec(ASelect);
        qint64 sum = 0;
        while (rows.next()) {
            const qint64 line = qRound64(rows.value(0).toDouble() * 100);
            sum += rows.value(1).toInt() != 0 ? line : -line;
        }
        return sum;
    }

    // The row ARow of a list's grid opened as the cashier opens it: Enter on
    // it, or a double click; the folio window it opened, once it shows.
    TFolioCommonForm* OpenRow(QTreeView* AGrid, const QModelIndex& ARow)
    {
        if (GetParam() == byKeys) {
            AGrid->setFocus();
            AGrid->setCurrentIndex(ARow);
            QTest::keyClick(AGrid, Qt::Key_Return);
        } else {
            AGrid->scrollTo(ARow);
            DoubleClick(AGrid->viewport(), AGrid->visualRect(ARow).center());
        }
        TFolioCommonForm* folio = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (folio = ActiveFolioWindow()) != nullptr; }, 5000))
            << "the row opened no folio: " << prompter.Messages.join(u'|').toStdString();
        return folio;
    }

    // The approval window of a bill, while one is shown.
    static TBillAprovalForm* ApprovalWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TBillAprovalForm*>(widget); form && form->isVisible())
                return form;
        return nullptr;
    }
    // The approval window of the bill just written answered with AChoice as the
    // cashier answers it: a click on its button, or Enter for Yes (the default
    // button) and Tab to the others and Space. Its message, once it has closed.
    QString AnswerApproval(TBillApprovalChoice AChoice)
    {
        TBillAprovalForm* form = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (form = ApprovalWindow()) != nullptr; }, 10000))
            << "the bill asks for no approval: " << prompter.Messages.join(u'|').toStdString();
        if (!form)
            return {};
        const QString message = form->findChild<QLabel*>(QStringLiteral("LabelMessage"))->text();
        QPushButton* button = AChoice == bacYes ? form->BtnYes() : AChoice == bacNo ? form->BtnNo() : form->BtnExtra();
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString() << " is not offered";
        QPointer<TBillAprovalForm> shown(form);
        if (GetParam() == byMouse) {
            Click(button);
        } else {
            // The keys go where the activated window has its keyboard: Enter on
            // Yes, or Tab on to the button and Space.
            EXPECT_TRUE(Activate(form));
            for (int i = 0; i < 4 && AChoice != bacYes && form->focusWidget() != button; ++i)
                QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, Qt::Key_Tab);
            QWidget* keys = form->focusWidget() ? form->focusWidget() : form;
            EXPECT_EQ(keys, button) << "Tab does not reach " << button->text().toStdString();
            QTest::keyClick(keys, AChoice == bacYes ? Qt::Key_Return : Qt::Key_Space);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }))
            << "the approval window stays after " << button->text().toStdString();
        // The window gone hands the keyboard to nobody offscreen or on an X
        // server without a window manager, where Qt reports the loss only a
        // moment later: a till's desktop gives it back to the till, as the
        // cashier's next click would, here at once and in both cases.
        QGuiApplication::sync();
        EXPECT_TRUE(Activate(Till()));
        QGuiApplication::sync();
        return message;
    }

    // The payment's number pad answered as the cashier does: the digits of
    // AAmount (none: the amount the pad offers) on the pad's own buttons or the
    // keyboard's number pad, then Enter.
    void AnswerPadWith(const QString& AAmount, bool* ASeen)
    {
        AtNextDialog([this, AAmount, ASeen](QWidget* pad) {
            *ASeen = true;
            auto* frame = pad->findChild<TFrameNoPad*>();
            if (!frame) {
                ADD_FAILURE() << "the payment's pad shows no number pad: " << pad->metaObject()->className();
                QTest::keyClick(pad, Qt::Key_Escape);
                return;
            }
            if (GetParam() == byMouse) {
                for (const QChar digit : AAmount)
                    Click(frame->Digit(digit.digitValue()));
                Picture(QStringLiteral("6-payment-pad"), pad);
                Click(frame->btnEnter());
                return;
            }
            // The number pad's digits of the keyboard, then its Enter.
            QWidget* focused = QApplication::focusWidget();
            if (!focused || !pad->isAncestorOf(focused))
                focused = pad;
            for (const QChar digit : AAmount)
                QTest::keyClick(focused, Qt::Key(Qt::Key_0 + digit.digitValue()), Qt::KeypadModifier);
            Picture(QStringLiteral("6-payment-pad"), pad);
            QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
        });
    }
};

} // namespace vendrix
