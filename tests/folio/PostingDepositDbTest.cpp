// Deposits, transfer destinations and currency rates of the posting model on both
// engines: a wanted deposit is a demand that never touches the folio balance, the
// received one lowers it once and is read back as the guest's deposit, a transfer
// to a reservation guest finds the folio of the address type asked for.

#include "PostingFixture.h"
#include "folio/store/AccountKL.h"

namespace vendrix {

namespace {

class PostingDeposit : public TPostingTest {
protected:
    QStringList Deposit(int AWare, int APayment, const char* APrice, int AGTN)
    {
        return Post({"PostOnReferenceNumber=500", "PostOnGuestNumber=0", QStringLiteral("WareNumber=%1").arg(AWare),
                     QStringLiteral("Payment=%1").arg(APayment), "Pieces=1",
                     QStringLiteral("Price=%1").arg(QLatin1String(APrice)), "AutoReceivedPayment=1",
                     QStringLiteral("GlobalTransactionNumber=%1").arg(AGTN)});
    }
    static QString DepositBalance(TAccountType AType) { return TTransactionFX::GetDepositBalance(500, 0, AType).ToString(); }
};

} // namespace

TEST_F(PostingDeposit, AWantedDepositIsADemandAndTheReceivedOneLowersTheBalanceOnce)
{
    Post({"FolioNumber=2", "WareNumber=1", "Pieces=1", "Price=800", "GlobalTransactionNumber=99"});
    Deposit(4, ptWantedDeposit, "500", 100);
    EXPECT_EQ(ShownBalance(2).ToString(), QStringLiteral("800.0000")) << "a wanted deposit alone changes nothing";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE GlobalTransactionNumber = 100 AND AccountNumber = 1000"), 0)
        << "it never touches the debtor";
    EXPECT_EQ(DepositBalance(atWantedDeposit), QStringLiteral("500.0000"));

    Deposit(5, ptReceivedDeposit, "500", 101);
    EXPECT_EQ(ShownBalance(2).ToString(), QStringLiteral("300.0000")) << "the pair lowers the balance by the payment once";
    EXPECT_EQ(DepositBalance(atReceivedDeposit), QStringLiteral("500.0000"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE VATValue IS NULL"), 0) << "every line carries a rate";

    // A set that names wanted deposits still counts them.
    TTransactionFX lines(TXState::GetDefaultState());
    lines.SelectPostingLines(100, 2);
    lines.Properties().SetShowOnBillFlag(true);
    lines.Open();
    EXPECT_EQ(lines.CalcTotal({ptWantedDeposit}, false).ToString(), QStringLiteral("-500.0000"));
    EXPECT_EQ(lines.CalcTotal({}, false).ToString(), QStringLiteral("0.0000"));

    // Cancelling the wanted deposit takes the demand back, still beside the debtor.
    Post({"FolioNumber=2", "WareNumber=4", "Payment=11", "Pieces=-1", "Price=500", "Correction=1",
          "GlobalTransactionNumber=102"});
    EXPECT_EQ(DepositBalance(atWantedDeposit), QStringLiteral("0.0000"));
    EXPECT_EQ(ShownBalance(2).ToString(), QStringLiteral("300.0000"));

    // A wanted-deposit ware without a balance account is refused.
    db.Exec("UPDATE Ware SET BalanceAccountNumber = NULL WHERE WareNumber = 4");
    const int rows = Rows();
    EXPECT_THROW(Deposit(4, ptWantedDeposit, "50", 103), EDbError);
    EXPECT_EQ(Rows(), rows);
}

TEST_F(PostingDeposit, ATransferToAReservationGuestLandsOnTheFolioOfTheAddressTypeAskedFor)
{
    const int company = NewFolio(500, 0, 2);
    struct Case {
        int AddressType;
        int Folio; // 0: refused
    };
    int gtn = 100;
    for (const Case& c : std::vector<Case>{{2, company}, {1, 2}, {0, 0}, {3, 0}}) {
        db.Exec("DELETE FROM Transactions");
        Post({"FolioNumber=1", "WareNumber=1", "Pieces=1", "Price=100", QStringLiteral("GlobalTransactionNumber=%1").arg(gtn++)});
        const QStringList transfer = {"FolioNumber=1", "WareNumber=7", "Payment=5", "Pieces=1", "Price=100",
                                      "TransferToReferenceNumber=500", "TransferToGuestNumber=0",
                                      QStringLiteral("TransferToAddressTypeNumber=%1").arg(c.AddressType),
                                      QStringLiteral("GlobalTransactionNumber=%1").arg(gtn++)};
        if (c.Folio == 0) {
            EXPECT_THROW(Post(transfer), EDbError) << "address type " << c.AddressType;
            continue;
        }
        Post(transfer);
        EXPECT_EQ(ShownBalance(c.Folio).ToString(), QStringLiteral("100.0000")) << "address type " << c.AddressType;
        EXPECT_EQ(ShownBalance(1).ToString(), QStringLiteral("0.0000"));
    }
}

} // namespace vendrix
