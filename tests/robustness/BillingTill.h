#pragma once
// The receipt writing tests' till seen from outside: paid sales folios, and a till
// process (fiscal_child) that bills one of them with the fiscal unit's journal in a
// file, so that the unit outlives the till.

#include "ReceiptWritingFixture.h"

#include <QProcess>

namespace vendrix {

class TBillingTillTest : public TReceiptWritingTest {
protected:
    // A new open sales folio whose beer is paid in cash; the number of its lines.
    int PaidSalesFolio(int AFolio)
    {
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber) VALUES (%1, 1, 1, 0, 0)")
                    .arg(AFolio));
        Posting(AFolio, 1, 40, kBeer);
        Posting(AFolio, 1, 40, kCash);
        EXPECT_EQ(Balance(AFolio), TCurrency());
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(AFolio));
    }

    // Starts the till billing AFolio (and checking it out with ACheckout), killed by
    // itself at AFaultPoint when one is given.
    void StartTill(QProcess& ATill, int AFolio, const QString& AJournal, const QString& AFaultPoint = QString(),
                   bool ACheckout = false)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("VENDRIX_FAULT_POINT"));
        if (!AFaultPoint.isEmpty())
            environment.insert(QStringLiteral("VENDRIX_FAULT_POINT"), AFaultPoint);
        environment.insert(QStringLiteral("ORVANTA_TERMINAL"), Output.Terminal);
        ATill.setProcessEnvironment(environment);
        QStringList arguments{db.ConnectionString(), QString::number(AFolio), AJournal, QString::number(Box)};
        if (ACheckout)
            arguments << QStringLiteral("checkout");
        ATill.start(QStringLiteral(FISCAL_CHILD), arguments);
    }

    // The folio's next bill, through the folio controller and the receipt output.
    void BillAgain(int AFolio)
    {
        auto controller = Controller(Item(ftSales, 0, -1, AFolio));
        ASSERT_TRUE(controller);
        controller->OnReceiptWrite = [this](TFolioXX* sender, bool& result) {
            result = Output.DoReceiptWrite(*sender->ReceiptMX());
        };
        TResultCodeFolio code = rcfGeneral;
        EXPECT_TRUE(controller->ReceiptWriteNew(code)) << "nothing is left to bill";
        EXPECT_EQ(code, rcfNone);
    }

    // The folio's check-out through the folio controller, which closes it.
    void CheckOut(int AFolio)
    {
        auto controller = Controller(Item(ftSales, 0, -1, AFolio));
        ASSERT_TRUE(controller);
        controller->FolioMX().SetFolioAction(faCheckout);
        controller->ExecuteFolioAction();
        EXPECT_EQ(controller->FolioMX().FolioAction(), faClose);
    }

    bool Open(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT OpenFolio FROM Folios WHERE FolioNumber = %1").arg(AFolio)) == 1;
    }

    // Forgets the bills, their fiscal rows and the cash ids drawn for them.
    void ForgetFiscalBills()
    {
        db.Exec("DELETE FROM ReceiptFiscal");
        db.Exec("UPDATE IdentityInvoice SET IdentityField = 41 WHERE DbTableName = 'CASHIDENTITY'");
        ForgetBills();
    }
};

} // namespace vendrix
