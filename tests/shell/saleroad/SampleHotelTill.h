#pragma once

// The bar's till on the whole sample hotel, started through the program's own
// start-up (rooms, guests, the bar's Norwegian cash box), and the steps of a sale
// that goes to Lars Hansen's room by Transfer: his name typed in the reservation
// search, his row taken with Enter, his own folio chosen. Amounts are recounted
// from the stored lines.

#include "SaleRoadPay.h"

#include "folio/screens/AddressTypeForm.h"
#include "folio/screens/FolioCommonForm.h"
#include "reports/ui/CashBoxReportForm.h"
#include "search/ui/ReservationList.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

namespace vendrix {

class SampleHotelTill : public SaleRoadPay {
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
        return Recount(QStringLiteral("SELECT T.PriceOverwrite, T.Debit FROM Transactions T INNER JOIN Accounts A ON"
                                      " A.AccountNumber = T.AccountNumber WHERE T.FolioNumber = %1 AND"
                                      " A.AccountType IN (5, 6)")
                           .arg(AFolio));
    }
    // What a folio sold: its debit lines on the debtor accounts, in hundredths.
    qint64 Sold(int AFolio)
    {
        return Recount(QStringLiteral("SELECT T.PriceOverwrite, 1 FROM Transactions T INNER JOIN Accounts A ON"
                                      " A.AccountNumber = T.AccountNumber WHERE T.FolioNumber = %1 AND"
                                      " A.AccountType IN (5, 6) AND T.Debit <> 0 AND T.Payment = 0")
                           .arg(AFolio));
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
        QSqlQuery bills = db.Exec(QStringLiteral("SELECT FkInvoice, COUNT(*) FROM InvoiceTransactionXTab GROUP BY"
                                                 " FkInvoice"));
        while (bills.next())
            rows += QStringLiteral(" bill %1 lines %2").arg(bills.value(0).toString(), bills.value(1).toString());
        return rows.toStdString();
    }

    // The sale in ASale paid with the Transfer button: the reservation search
    // finds Hansen, Enter takes his row and his own folio takes the amount, by
    // the mouse or the keys. Returns once his folio owes more than it did.
    void TransferToLars(TFolioCommonForm* ASale, const QString& APictures)
    {
        const qint64 larsBefore = Balance(stays.InHouseFolio);
        bool padSeen = false;
        QPointer<TfrmSearchCriteriaResVendrix> search = PressTransfer(&padSeen);
        ASSERT_TRUE(search);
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
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return search && (list = search->ReservationList()) && !list->Items().empty(); }, 5000))
            << "the search found nobody: " << prompter.Messages.join(u'|').toStdString();
        Picture(APictures + QStringLiteral("-transfer-to-lars"), list);
        QTableWidget* grid = list->StringGrid1();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        // Whose folio of the guest takes it: the guest's own.
        QPointer<TAddressTypeForm> types = Shown<TAddressTypeForm>(true);
        ASSERT_TRUE(types) << "the transfer asked for no folio of the guest: "
                           << prompter.Messages.join(u'|').toStdString();
        Picture(APictures + QStringLiteral("-transfer-folio"), types);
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
        EXPECT_EQ(Balance(stays.InHouseFolio) - larsBefore, Sold(ASale->FolioXX()->FolioMX().FolioId()))
            << "his folio owes what the bar sold";
    }

    QTemporaryDir journals;
    TSampleHotel::THotelWritten hotel;
    TSampleHotel::TStaysWritten stays;
};

} // namespace vendrix
