// The card types and their ware bindings, and the card rows of payments: saving a
// card record (masked numbers, the customer copy's suffix, status by open
// transaction), the checked-out flag, masking in receipt texts, the settlement
// list, and the masking of rows stored whole before.

#include "CardFixture.h"
#include "cashbox/cards/BillCardInfoFX.h"
#include "cashbox/cards/CreditCardTypeFX.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

using PaymentCardRows = TCardTest;

// A binding is the pair of ware and card type. The test takes one pair through binding, a repeated
// binding, an unbinding that does not match and the real unbinding, and counts the table's rows
// after these steps.
TEST_F(PaymentCardRows, UpdateCardTypeBindsAndUnbindsAWareOnce)
{
    db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement)"
            " VALUES (21, 'Visa', 4, 1, 1, 0)");
    // This ware carries a deletion date. Its binding row exists in the table, so the 0 expected
    // below comes from the selection and not from a missing row.
    db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement, MarkAsDeleted)"
            " VALUES (22, 'Old card', 4, 2, 1, 0, :d)",
            P({{"d", QDateTime(QDate(2023, 1, 1), QTime(0, 0))}}));
    db.Exec("INSERT INTO CreditCardTypeWareXTab (CreditCardTypeID, WareNumber) VALUES (5, 22)");
    TCreditCardTypeWareXTabFX bindings(Writer());
    // The restriction is set before the set is opened, so that it applies to the rows read.
    bindings.SelectOnlyActive();
    bindings.Open();
    EXPECT_EQ(bindings.IdByWareNumber(22), 0) << "a deleted ware's binding is not listed";
    bindings.UpdateCardType(21, 3, true);
    bindings.UpdateCardType(21, 3, true);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CreditCardTypeWareXTab WHERE WareNumber = 21"), 1) << "bound once";
    EXPECT_EQ(bindings.IdByWareNumber(21), 3);
    // The ware is bound to type 3, not 4. Both numbers must match before a row is deleted.
    bindings.UpdateCardType(21, 4, false);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CreditCardTypeWareXTab WHERE WareNumber = 21"), 1)
        << "unbinding a pair that is not bound deletes nothing";
    bindings.UpdateCardType(21, 3, false);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CreditCardTypeWareXTab WHERE WareNumber = 21"), 0);
    // The static lookup, which works without the opened set, gives 0 for an unbound ware too.
    EXPECT_EQ(TCreditCardTypeWareXTabFX::LookupIdByWareNumber(21), 0);
}

TEST_F(PaymentCardRows, SaveStoresMaskedNumbersWithoutTheCopySuffixAndTheStatusOfTheOpenTransaction)
{
    const int open = AddLine(1);
    const int closed = AddLine(1);
    TBillCardInfoFX rows(Writer());
    EXPECT_FALSE(rows.Save(0, Card("4571000000001234", "4571000000001234"), QString(), TCurrency()));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BillCardInfo"), 0) << "no row for a transaction number below 1";

    // The suffix "-12" is cut off, then the first six and last four of the 16 digits stay and the
    // six between become stars. Blanks in the other number keep their places.
    ASSERT_TRUE(rows.Save(open, Card("4571000000001234-12", "4571 0000 0000 1234"), "OTN-9", TCurrency::FromInt(5)));
    EXPECT_EQ(Column("CardNumberCustCopy", open).toString(), QStringLiteral("457100******1234"))
        << "the suffix after '-' is dropped and the number masked";
    EXPECT_EQ(Column("CardNumberHotCopy", open).toString(), QStringLiteral("4571 00** **** 1234"));
    EXPECT_EQ(Column("Status", open).toInt(), 1) << "an open transaction number: open";
    EXPECT_EQ(Column("ResearchNumber", open).toInt(), 123456);
    EXPECT_EQ(Column("AccountCredit", open).toInt(), 0);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(Column("Extra", open), TCurrency()), TCurrency::FromInt(5));

    TBillCardInfoFX other(Writer());
    ASSERT_TRUE(other.Save(closed, Card("5500000000000004", "5500000000000004"), QString(), TCurrency()));
    EXPECT_EQ(Column("Status", closed).toInt(), 2) << "no open transaction number: closed";
    // The same transaction number is saved again, this time with an open transaction number. The
    // existing row changes from status 2 to 1, and "x1" is stored as 0 instead of failing the
    // save.
    TBillCardInfo again = Card("5500000000000004", "5500000000000004");
    again.ResearchNumber.Assign(QStringLiteral("x1"));
    ASSERT_TRUE(other.Save(closed, again, "OTN-10", TCurrency()));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BillCardInfo"), 2) << "a second save edits the row";
    EXPECT_EQ(Column("Status", closed).toInt(), 1);
    EXPECT_EQ(Column("ResearchNumber", closed).toInt(), 0) << "a research number that is no number";
}

TEST_F(PaymentCardRows, CardsCheckedOutIsWorkedOutOnceUntilCleared)
{
    const int first = AddLine(1);
    const int second = AddLine(1);
    AddCardRow(first, 2, QString());
    TBillCardInfoFX rows(Writer());
    rows.SelectFolio(1);
    rows.Load();
    // The result is worked out on the first call and kept. Loading the rows again does not renew
    // it, so code that changes card rows must call ClearCardsCheckedOut before it asks again.
    EXPECT_TRUE(rows.CardsCheckedOut());
    AddCardRow(second, 1, "OTN-2");
    rows.Load();
    EXPECT_TRUE(rows.CardsCheckedOut()) << "kept until cleared";
    rows.ClearCardsCheckedOut();
    EXPECT_FALSE(rows.CardsCheckedOut()) << "one open row";
    // The lookup finds the row added later because the set was loaded again after it was inserted.
    EXPECT_TRUE(rows.LookupTransaction(second));
    EXPECT_FALSE(rows.LookupTransaction(second + 50));

    TBillCardInfoFX empty(Writer());
    empty.SelectFolio(2);
    empty.Load();
    // With no rows there is no open card, so the answer is true and not "unknown".
    EXPECT_TRUE(empty.CardsCheckedOut()) << "a folio without card rows";
}

TEST_F(PaymentCardRows, ReceiptTextsShowTheCardNumberMaskedAndTheResearchNumberInTheNorwegianMode)
{
    const int line = AddLine(1);
    AddCardRow(line, 2, QString(), QStringLiteral("4571000000001234")); // a row stored whole, before masking
    TBillCardInfoFX rows(Writer());
    const QString text = QStringLiteral("VISA 4571000000001234 paid; copy 4571000000001234");
    // Masking needs the loaded rows of the folio. Before SelectFolio and Load the text comes back
    // as it was, so a caller must load first.
    EXPECT_EQ(rows.Hide4CCNDigits(line, text), text) << "unchanged while the query is closed";
    rows.SelectFolio(1);
    rows.Load();
    EXPECT_EQ(rows.Hide4CCNDigits(line, text), QStringLiteral("VISA 457100******1234 paid; copy 457100******1234"))
        << "no occurrence is left whole";
    EXPECT_EQ(rows.Hide4CCNDigits(line, QStringLiteral("Cash")), QStringLiteral("Cash"));
    Setting(hsFiscalPrinterNorway, "True");
    // The Norwegian mode adds the row's research number, 77, to the text; without the mode a text
    // that holds no card number stays as it is.
    EXPECT_EQ(rows.Hide4CCNDigits(line, QStringLiteral("VISA")), QStringLiteral("VISA Ref: 77"));
}

TEST_F(PaymentCardRows, StoredNumbersAreMaskedOnceAndTheSettlementListShowsThemMasked)
{
    const int first = AddLine(1);
    const int second = AddLine(1);
    const int third = AddLine(1);
    AddCardRow(first, 2, QString(), QStringLiteral("4571000000001234"));
    // This number is already masked. It must neither be changed nor counted, so the run reports 2
    // for three rows.
    AddCardRow(second, 2, QString(), QStringLiteral("************9876"));
    AddCardRow(third, 2, QString(), QStringLiteral("4571000000001234"));
    EXPECT_EQ(TBillCardInfoFX::MaskStoredCardNumbers(Writer()), 2);
    EXPECT_EQ(Column("CardNumberCustCopy", first).toString(), QStringLiteral("457100******1234"));
    EXPECT_EQ(Column("CardNumberHotCopy", third).toString(), QStringLiteral("457100******1234"));
    EXPECT_EQ(Column("CardNumberCustCopy", second).toString(), QStringLiteral("************9876"));
    EXPECT_EQ(TBillCardInfoFX::MaskStoredCardNumbers(Writer()), 0) << "a second run finds nothing to mask";

    // The list is shared, so it is opened only if it is not active yet.
    TBillCardInfoFX& list = TBillCardInfoFX::SharedTerminal();
    TBasicClient& rows = list.Client();
    if (!rows.Active())
        rows.Open();
    QStringList numbers;
    for (rows.First(); !rows.Eof(); rows.Next())
        numbers << rows.FieldByName("CardNumberCustCopy").toString();
    // Three rows give two entries, since two of them now hold the same masked number. The one that
    // begins with a star comes first, as a star sorts before a digit.
    EXPECT_EQ(numbers, (QStringList{"************9876", "457100******1234"}));
}

} // namespace vendrix
