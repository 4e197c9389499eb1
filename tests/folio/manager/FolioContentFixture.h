#pragma once
// The till of the posting call tests with postings made through the transaction
// manager, and bills seeded by the test: the folio content read back as the folio
// window reads it.

#include "PostingCallFixture.h"
#include "folio/manager/Charge.h"
#include "folio/store/SelectedProperties.h"

namespace vendrix {

class TFolioContentTest : public TPostingCallTest {
protected:
    struct TPosted {
        int Line = 0; // the shown line
        int GTN = 0;
    };

    // A sale (or with a payment ware a payment) on the folio.
    TPosted Posting(int AFolio, int APieces, double APrice, int AWare = 1)
    {
        TWareTransaction charge;
        Charge(charge, AFolio, APieces, APrice, AWare);
        EXPECT_TRUE(Post(charge)) << charge.ErrorMsg.toStdString();
        return {charge.TransNrShowOnBillOnAdd, charge.GlobalTransactionNumber};
    }

    // A request for the ware, of the ware's payment type.
    void Charge(TCharge& ACharge, int AFolio, int APieces, double APrice, int AWare)
    {
        Sale(ACharge, AFolio, APieces, APrice, AWare);
        ACharge.Payment = static_cast<TPaymentType>(
            Scalar(QStringLiteral("SELECT Payment FROM Ware WHERE WareNumber = %1").arg(AWare)));
    }

    // Moves or deletes lines through the move and deletion procedure: ATo 0
    // deletes; APieces takes that many pieces; ASplit a share of a split.
    void MoveDelete(int ALine, int ATo, int APieces = 0, int ASplit = 0)
    {
        TSelectedProperties selection;
        selection.Items << QString::number(ALine);
        selection.SenderFolioNumber = ATo;
        selection.Pcs = APieces;
        selection.SplitTotal = ASplit;
        ASSERT_TRUE(TTransactionMX::PostMoveDelete(selection, 301, 1));
    }

    // The first (AFirst) or last shown line of a folio's posting.
    int ShownLine(int AFolio, int AGTN, bool AFirst = true)
    {
        return Scalar(QStringLiteral("SELECT %1(TransactionNumber) FROM Transactions WHERE FolioNumber = %2"
                                     " AND GlobalTransactionNumber = %3 AND ShowOnBillFlag = 1")
                          .arg(AFirst ? QStringLiteral("MIN") : QStringLiteral("MAX"))
                          .arg(AFolio)
                          .arg(AGTN));
    }

    // A bill of the lines; a ReceiptType 0 or a cancelled bill is no live bill.
    void Bill(int AKey, std::initializer_list<int> ALines, bool ACancelled = false, int AReceiptType = 1)
    {
        db.Exec(QStringLiteral("INSERT INTO Invoice (PkInvoice, BillNumber, CreatedDate, FkCustomerHotel, FkDepartment,"
                               " FkStaff, ReceiptNumber, ReceiptType, CancelDate) VALUES (%1, %2,"
                               " '2026-05-17 12:00:00.000', 1, 21, 301, %2, %3, %4)")
                    .arg(AKey)
                    .arg(AKey + 100)
                    .arg(AReceiptType)
                    .arg(ACancelled ? QStringLiteral("'2026-05-17 13:00:00.000'") : QStringLiteral("NULL")));
        for (int line : ALines)
            db.Exec(QStringLiteral("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (%1, %2)")
                        .arg(AKey)
                        .arg(line));
    }
};

} // namespace vendrix
