// The transaction query's work on loaded lines (totals, look-ups, moved-from
// texts, the kitchen flag) and the economy constants, on both engines. The lines
// are literal rows in the layouts the folio views give.

#include "PostingFixture.h"
#include "schema/defs/OnlinePaymentDef.h"
#include "schema/defs/TransactionOnlinePaymentXtabDef.h"
#include "data/sets/BasicClient.h"
#include "folio/store/AccountKL.h"
#include "folio/store/EconomySMX.h"
#include "folio/store/FolioItem.h"
#include "folio/store/FolioKL.h"
#include "folio/store/SelectedProperties.h"
#include "folio/store/TransactionFX.h"
#include "types/ResultCodeFolio.h"

namespace vendrix {

namespace {

// Tests of the transaction query without posted lines: Load turns literal rows into the query's
// own statement and opens it, so a test decides exactly which columns and values the code under
// test sees. Row builds the column layout that CalcTotal reads.
class TransactionStore : public TPostingTest {
protected:
    // A query over literal rows: AColumns once, then one "SELECT …" per row.
    void Load(TTransactionFX& AQuery, const QStringList& ARows)
    {
        // In a UNION ALL the first SELECT names the columns, so later rows may be bare values in
        // the same order. ALL also keeps equal rows, which a plain UNION would merge and so change
        // a total.
        QStringList selects;
        for (const QString& row : ARows)
            selects << QStringLiteral("SELECT ") + row;
        AQuery.SelectSQL().Add(AQuery.ClassName(), QStringLiteral("Test"), selects.join(QStringLiteral(" UNION ALL ")));
        AQuery.Open();
    }
    static QString Row(const char* AAmount, int APayment, bool ADebit, int AGroup)
    {
        // The amount is put in as text and cast to a decimal with four places, so it does not pass
        // through a C++ floating-point number on its way into the query.
        return QStringLiteral("CAST(%1 AS NUMERIC(19,4)) AS PriceOverwrite, %2 AS Payment, %3 AS Debit,"
                              " %4 AS WaregroupPayment")
            .arg(QLatin1String(AAmount))
            .arg(APayment)
            .arg(ADebit ? 1 : 0)
            .arg(AGroup);
    }
};

} // namespace

// Sales count plus on debit and minus on credit. Money payments turn that round, so 100 of cash on
// debit is -100 and settles a sale of 100. Transfers and ware group 5 keep the sign of a sale.
TEST_F(TransactionStore, CalcTotalSignsLinesByKindAndSideAndCountsTinyTotalsAsZero)
{
    struct Case {
        const char* Why;
        QStringList Rows;
        TSetOfPaymentTypes Filter;
        const char* Expected;
    };
    // A filter limits the sum to the payment types it names: of a sale of 100 and cash of 30,
    // {ptCash} leaves -30. A wanted deposit is left out with an empty filter and counts as -40
    // once named, while a received deposit lowers 100 to 60 without being named.
    const std::vector<Case> cases = {
        {"0.004 is 0", {Row("0.004", 0, true, 0)}, {}, "0.0000"},
        {"0.01 stays", {Row("0.01", 0, true, 0)}, {}, "0.0100"},
        {"-0.01 stays", {Row("0.01", 0, false, 0)}, {}, "-0.0100"},
        {"sale + cash = 0", {Row("100", 0, true, 0), Row("100", ptCash, true, 1)}, {}, "0.0000"},
        {"debit transfer +100", {Row("100", ptTransfer, true, 1)}, {}, "100.0000"},
        {"ware group 5 counts like a transfer", {Row("100", ptCash, true, 5)}, {}, "100.0000"},
        {"a credit discount line of group 5 lowers the total", {Row("100", 0, true, 0), Row("15", 0, false, 5)}, {},
         "85.0000"},
        {"only cash lines", {Row("100", 0, true, 0), Row("30", ptCash, true, 1)}, {ptCash}, "-30.0000"},
        {"exact tenths", {Row("0.1", 0, true, 0), Row("0.2", 0, true, 0), Row("0.3", ptCash, true, 1)}, {}, "0.0000"},
        {"a wanted deposit is no money", {Row("100", 0, true, 0), Row("40", ptWantedDeposit, true, 1)}, {}, "100.0000"},
        {"unless the set names it", {Row("100", 0, true, 0), Row("40", ptWantedDeposit, true, 1)}, {ptWantedDeposit},
         "-40.0000"},
        {"a received deposit is", {Row("100", 0, true, 0), Row("40", ptReceivedDeposit, true, 1)}, {}, "60.0000"},
    };
    for (const Case& c : cases) {
        TTransactionFX query;
        Load(query, c.Rows);
        EXPECT_EQ(query.CalcTotal(c.Filter, false).ToString(), QLatin1String(c.Expected)) << c.Why;
        // The client dataset must be open before the total is asked for with true. Both ways have
        // to give the same sum.
        query.Client().Open();
        EXPECT_EQ(query.CalcTotal(c.Filter, true).ToString(), QLatin1String(c.Expected)) << c.Why << " (client)";
    }
}

TEST_F(TransactionStore, TotalOfTheTransactionListSkipsMovedAndDeletedLinesUnlessAsked)
{
    TTransactionFX closed;
    // A query that is not open answers with the amount -1, which keeps it apart from an open list
    // whose total is zero.
    EXPECT_EQ(closed.Total({}, true, false), TCurrency::FromInt(-1)) << "a closed query";

    // Amount stays unsigned and TotalPrice carries the side: a credit of 40 gives Amount 40 and
    // TotalPrice -40.
    auto row = [](const char* amount, bool debit, int mark, int group) {
        return QStringLiteral("CAST(%1 AS NUMERIC(19,4)) AS Amount, %2 AS Debit, CAST(%3 AS NUMERIC(19,4)) AS TotalPrice,"
                              " %4 AS Mark, %5 AS WareGroupPayment")
            .arg(QLatin1String(amount))
            .arg(debit ? 1 : 0)
            .arg(QString::fromLatin1(debit ? "" : "-") + QLatin1String(amount))
            .arg(mark)
            .arg(group);
    };
    TTransactionFX query;
    // Marks 1 and 2 stand for lines outside the normal total. Unmarked lines give 100 - 40 = 60;
    // with the marked ones it is 100 - 40 + 30 + 20 = 110.
    Load(query, {row("100", true, 0, 0), row("40", false, 0, 1), row("30", true, 1, 0), row("20", true, 2, 2)});
    // Total has to walk the rows, so the cursor is put on a middle row first: ending on the first
    // or the last row would show.
    query.SetRecNo(2);
    EXPECT_EQ(query.Total({}, true, false).ToString(), QStringLiteral("60.0000"));
    EXPECT_EQ(query.RecNo(), 2) << "the current row stays";
    EXPECT_EQ(query.Total({}, true, true).ToString(), QStringLiteral("110.0000"));
    EXPECT_EQ(query.Total({}, false, false).ToString(), QStringLiteral("60.0000"));
    // With the ware group named, the rows of groups 1 and 2 drop out and 100 + 30 = 130 is left.
    EXPECT_EQ(query.Total({wgtware}, true, true).ToString(), QStringLiteral("130.0000"));

    // A wanted deposit is no part of the folio total.
    TTransactionFX wanted;
    // Type 11 is the wanted deposit and is skipped, type 12 counts: 100 - 30 = 70. The query above
    // has no PaymentTypeNumber column at all, and Total copes with that too.
    Load(wanted, {row("100", true, 0, 0) + QStringLiteral(", 0 AS PaymentTypeNumber"),
                  row("40", false, 0, 1) + QStringLiteral(", 11 AS PaymentTypeNumber"),
                  row("30", false, 0, 1) + QStringLiteral(", 12 AS PaymentTypeNumber")});
    EXPECT_EQ(wanted.Total({}, true, false).ToString(), QStringLiteral("70.0000"));

    TTransactionFX tiny;
    Load(tiny, {row("0.004", true, 0, 0)});
    EXPECT_EQ(tiny.Total({}, true, false), TCurrency());
}

// The look-ups return values as a list whose positions have a fixed meaning, or null for a line
// that is not loaded. Callers depend on the order of the values, so it is checked one by one.
TEST_F(TransactionStore, LookUpsGiveTheLayoutsColumnsOrNull)
{
    TTransactionFX query;
    Load(query, {QStringLiteral("7 AS TransactionNumber, 3 AS PaymentTypeNumber, 42 AS WareNumber, 2 AS Pieces,"
                                " CAST(25 AS NUMERIC(19,4)) AS TotalPrice, 0 AS WaregroupPayment, 1000 AS"
                                " HotelCustomerNumber, 'n' AS Note, 0 AS FkInvoice"),
                 QStringLiteral("8, 0, 43, 1, 10, 0, 1000, 'm', 55")});
    query.Client().Open();
    const QVariantList deleted = query.FindDeleteData(7, false).toList();
    // An assertion that stops the test, because the indexes below would run past a shorter list.
    ASSERT_EQ(deleted.size(), 5);
    EXPECT_EQ(deleted[0].toInt(), 3);
    EXPECT_EQ(deleted[1].toInt(), 42) << "the list layout repeats the ware where MGTN would be";
    EXPECT_EQ(deleted[2].toInt(), 42);
    EXPECT_EQ(deleted[3].toInt(), 2);
    EXPECT_EQ(TCurrency::VarToCurrencyDef(deleted[4], {}), TCurrency::FromInt(25));
    EXPECT_EQ(query.FindMoveData(8, false).toList().size(), 2);
    EXPECT_EQ(query.FindBonusPaymentData(8, false).toList().value(2).toString(), QStringLiteral("m"));
    EXPECT_TRUE(query.FindChargeData(9, false).isNull()) << "a line that is not loaded";

    // FindReceipt looks for the invoice number in FkInvoice, not for a line number.
    EXPECT_TRUE(query.FindReceipt(55));
    EXPECT_FALSE(query.FindReceipt(56));
    EXPECT_TRUE(query.IsEditable(7));
    EXPECT_FALSE(query.IsEditable(8)) << "a billed line";
    EXPECT_FALSE(query.IsEditable(9));
    TTransactionFX noClient;
    Load(noClient, {QStringLiteral("7 AS TransactionNumber, 0 AS FkInvoice")});
    EXPECT_FALSE(noClient.IsEditable(7)) << "without an open client dataset";
}

TEST_F(TransactionStore, MovedFromTextsNameTheFolioTheAddressOrTheReservation)
{
    struct Case {
        int Folio, Address, Reference, Guest;
        const char* First;
        const char* Last;
        const char* Expected;
    };
    // Zero means not set. A reservation goes before an address and an address before the folio
    // number. Reference and guest are padded to six and three digits, so 1234 and 1 become
    // 001234/001. An address without a name falls back to the folio text, and a reservation
    // without one loses the hyphen.
    const std::vector<Case> cases = {
        {12, 0, 0, 0, "", "", "Folio 12"},
        {0, 0, 0, 0, "", "", ""},
        {12, 5, 0, 0, "Ann", "Berg", "F 12-Ann Berg"},
        {12, 5, 0, 0, "", "", "Folio 12"},
        {12, 5, 1234, 1, "Ann", "Berg", "001234/001-Ann Berg"},
        {12, 5, 1234, 1, "", "", "001234/001"},
    };
    for (const Case& c : cases) {
        TTransactionFX query;
        Load(query, {QStringLiteral("%1 AS MovedFolioNr, %2 AS MovedFolioAddressNumber, %3 AS MovedFolioReferenceNumber,"
                                    " %4 AS MovedFolioGuestNumber, '%5' AS MovedFolioAddressFirstName,"
                                    " '%6' AS MovedFolioAddressLastName")
                         .arg(c.Folio)
                         .arg(c.Address)
                         .arg(c.Reference)
                         .arg(c.Guest)
                         .arg(QLatin1String(c.First), QLatin1String(c.Last))});
        EXPECT_EQ(query.BuildMovedFromText(), QLatin1String(c.Expected));
    }
}

// The flag belongs to the query and not to the row: reading it on a line that needs the kitchen
// sets it for good, whichever row is current later.
TEST_F(TransactionStore, KitchenChangedOnlyEverBecomesTrue)
{
    TTransactionFX query;
    Load(query, {QStringLiteral("5 AS KitchenStatementNumber, 0 AS KitchenChanged"), QStringLiteral("0, 0")});
    // This must be read before moving on, because row 2 has statement number 0 and turns the flag
    // to true.
    EXPECT_FALSE(query.KitchenChanged());
    query.Next();
    EXPECT_TRUE(query.KitchenChanged()) << "a line without a kitchen statement";
    query.First();
    EXPECT_TRUE(query.KitchenChanged()) << "once true it stays";
    EXPECT_THROW(query.SetKitchenChanged(false), EOrvantaException);
    TTransactionFX fresh;
    // Setting it to false is refused even on a query where it was not yet true.
    EXPECT_THROW(fresh.SetKitchenChanged(false), EOrvantaException);
}

TEST_F(TransactionStore, OnlinePaymentsAreFoundByTheirLine)
{
    db.CreateTable(OrvantaDef().OnlinePayment());
    db.CreateTable(OrvantaDef().TransactionOnlinePaymentXtab());
    db.Exec("INSERT INTO OnlinePayment (OnlinePaymentId, OnlineTransactionId) VALUES ('pay-1', 't-1')");
    // The key of the payment row is given by the database, so it is read back instead of assumed.
    db.Exec(QStringLiteral("INSERT INTO TransactionOnlinePaymentXtab (FK_OnlinePaymentId, FK_TransactionNumber)"
                           " VALUES (%1, 7)").arg(Scalar("SELECT MAX(Id) FROM OnlinePayment")));
    // A leftover value shows that the call writes the identifier on a hit and empties it on a
    // miss. What comes back is OnlinePaymentId, not the row's key or OnlineTransactionId.
    QString id = QStringLiteral("stale");
    EXPECT_TRUE(TTransactionFX::IsOnlinePayment(id, 7));
    EXPECT_EQ(id, QStringLiteral("pay-1"));
    EXPECT_FALSE(TTransactionFX::IsOnlinePayment(id, 8));
    EXPECT_TRUE(id.isEmpty()) << "cleared for a line not paid online";
    EXPECT_TRUE(TTransactionFX::IsOnlinePayment(id, 7));
    EXPECT_EQ(id, QStringLiteral("pay-1"));
}

TEST_F(TransactionStore, FiscalPaymentsNeedTheUnitAndTheLoginsSet)
{
    // The set is shared by the whole program and handed out by reference, so the test starts from
    // empty and empties it again at its end for the tests that follow.
    FiscalPaymentTypes() = {};
    EXPECT_FALSE(TTransactionFX::IsFiscalPayment(ptCash, true)) << "empty until a login fills it";
    FiscalPaymentTypes() = {ptVoucher, ptCash, ptCreditCard, ptCurrency, ptGiftCertificateRedeem};
    EXPECT_TRUE(TTransactionFX::IsFiscalPayment(ptCash, true));
    EXPECT_FALSE(TTransactionFX::IsFiscalPayment(ptCash, false));
    // The flag alone is not enough: a transfer is missing from the set.
    EXPECT_FALSE(TTransactionFX::IsFiscalPayment(ptTransfer, true));
    FiscalPaymentTypes() = {};
}

TEST_F(TransactionStore, EconomyConstantsAndFolioHelpers)
{
    // Five equal rates of 12.5, asked for with true, come back as the single number 0.
    for (TSetting s : {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5})
        THotelSetupTX::SetSettingFloat(s, 12.5, 0);
    EXPECT_EQ(TEconomySMX::VATValueNumbers(true), TVATValueNumbers().Include(0));
    // Zero rates are not listed, so clearing them gives the empty set and leaves the next check
    // with rate 2 alone.
    for (TSetting s : {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5})
        THotelSetupTX::SetSettingFloat(s, 0, 0);
    EXPECT_TRUE(TEconomySMX::VATValueNumbers(false).IsEmpty());
    THotelSetupTX::SetSettingFloat(hsVATValue2, 25, 0);
    // The set holds the number of the setting, 2, and not its rate of 25.
    EXPECT_EQ(TEconomySMX::VATValueNumbers(false), TVATValueNumbers().Include(2));

    TFolioItem item;
    item.FolioNumber = 17;
    // Without a reference the text falls back to the folio number; with one, the folio is not
    // mentioned.
    item.ReferenceNumber = 0;
    EXPECT_EQ(item.GetIdText(), QStringLiteral("Folio: 17"));
    item.ReferenceNumber = 1234;
    item.GuestNumber = 1;
    EXPECT_EQ(item.GetIdText(), QStringLiteral("Reference: 001234/001"));
    item.CallFunction = QStringLiteral("Open");
    item.Clear();
    // Clear marks the guest and the invoice with -1, not 0.
    EXPECT_EQ(item.GuestNumber, -1);
    EXPECT_EQ(item.PkInvoice, -1);
    EXPECT_EQ(item.CallFunction, QStringLiteral("Open")) << "Clear keeps the calling function";

    TSelectedProperties selection;
    selection.TraverseMode = tmMove;
    selection.SplitTotal = 3;
    selection.Price = TCurrency::FromInt(5);
    selection.Items << QStringLiteral("7");
    // Clear drops what was picked, price and items, but keeps how the selection is worked through,
    // the mode and the split total.
    selection.Clear();
    EXPECT_EQ(selection.TraverseMode, tmMove);
    EXPECT_EQ(selection.SplitTotal, 3);
    EXPECT_EQ(selection.Price, TCurrency());
    EXPECT_TRUE(selection.Items.isEmpty());

    EXPECT_EQ(ResultCodeFolioSetToStr({}), QString());
    EXPECT_EQ(ResultCodeFolioSetToStr({rcfAccess}), QStringLiteral("rcfAccess"));
    EXPECT_EQ(TFolioKL::FolioTypeName(ftInvalidReservation), QStringLiteral("Invalid Reservation"));
    // Stops the test on a wrong size, since the next line reads by index.
    ASSERT_EQ(TFolioKL::SearchColumns().size(), 28u);
    EXPECT_EQ(TFolioKL::SearchColumns()[1].FieldName, QStringLiteral("BillNumber"));
    EXPECT_EQ(TAccountKL::AccountTypeCaption(atAccountReceivable), QStringLiteral("Acc. Receivable"));
    EXPECT_EQ(TAccountKL::BalanceCaption(abBalance), QStringLiteral("Balance"));
    const int handlers = TRessourceHandlerList::Shared().Count();
    EXPECT_GE(handlers, 2) << "the folio and account reloaders are registered";
    // A language change makes the registered handlers load their captions again. The list must be
    // replaced and not added to, so it still has 28 columns.
    TRessourceHandlerList::Shared().ChangeLanguage();
    EXPECT_EQ(TFolioKL::SearchColumns().size(), 28u);
}

} // namespace vendrix
