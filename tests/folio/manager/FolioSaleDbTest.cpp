// Selling and paying on a folio through the folio manager: every line goes through
// BeforeTransaction to the charge facade and shows at once in the open content,
// whose total stays the folio's balance; ware lines by button, amount prefix and
// weight; payments in cash within and beyond the credit, of the amount left, by
// voucher with its fee line, in a currency with the settlement rate on the line,
// and by transfer to another folio; the refusals that reach the status code; a
// ware of a gift certificate type sold as one certificate a line.

#include "FolioManagerFixture.h"
#include "customers/ReservationAddressFX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/manager/VendrixDataModule.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QScopeGuard>

namespace vendrix {

namespace {

// Several SQL texts below write these numbers out, such as WareNumber = 20, 40 and 41, so changing
// a constant here means changing those literals as well.
constexpr int kCheese = 20;  // sold by weight: 0.04 a gram
constexpr int kVoucher = 30; // a voucher payment whose price is its fee
constexpr int kFee = 40;     // the invoice fee ware (sort number 3)
constexpr int kNotSold = 21; // a ware the department does not sell
// The country that ties ware 10 to a currency; its settlement rate of 745 is what the lines of a
// payment with that ware must carry.
constexpr int kEuroCountry = 45;
constexpr int kFood = 22;     // 12 % VAT (account 2100); the beer is 25 % (account 2000)
constexpr int kDiscount = 50; // the hotel's provision ware
constexpr int kEnvironmentFee = 41;

// Adds to the fixture the wares, fees and currency needed for selling, plus helpers that open a
// till, fill in a payment and compare the open content with the stored lines. The fixture owns the
// department's ware list, and the managers only borrow it.
class FolioSale : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        db.Exec("UPDATE Ware SET Price = 40 WHERE WareNumber = 1");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, 4, 4, 'Fees')");
        // The tuples hold ware, group, payment type, price, sort number and name. A ware with a
        // payment type books on account 3000, the others on 2000. The price is text, so that 0.04
        // reaches the SQL as written. The fee's sort number is 3, not its ware number as with the
        // others.
        for (const auto& [ware, group, payment, price, sort, name] :
             std::initializer_list<std::tuple<int, int, int, const char*, int, const char*>>{
                 {kCheese, 1, 0, "0.04", kCheese, "Cheese"},
                 {kNotSold, 1, 0, "5", kNotSold, "Wine"},
                 {kVoucher, 2, int(ptVoucher), "5", kVoucher, "Voucher"},
                 {kFee, 4, 0, "0", 3, "Invoice fee"}})
            db.Exec(
                QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                               " WareName, SortNumber, Arrangement, Price) VALUES (%1, %2, %3, %4, '%5', %6, 0, %7)")
                    .arg(ware)
                    .arg(group)
                    .arg(payment)
                    .arg(payment ? 3000 : 2000)
                    .arg(QLatin1String(name))
                    .arg(sort)
                    .arg(QLatin1String(price)));
        // Only the beer and the cheese are sold by department 21. The wine is left out so that its
        // sale can be refused; the voucher and the fee are left out too, yet they post, as they
        // reach the folio by way of a payment.
        for (int ware : {1, kCheese})
            db.Exec(
                QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, 21, 1)")
                    .arg(ware));
        db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryName, CurrencyCode, CountryGroupNumber,"
                               " CurrencySettlement) VALUES (%1, 'Euroland', 'EUR', 1, 745)")
                    .arg(kEuroCountry));
        db.Exec(QStringLiteral("UPDATE Ware SET CountryNumber = %1 WHERE WareNumber = 10").arg(kEuroCountry));
        // The list is opened last, when the wares and their department rows are in place, and its
        // department parameter has to be set before Open.
        Wares = std::make_unique<TWareFX>();
        Wares->SelectByVendrixDepartment();
        Wares->SetAsInteger(QStringLiteral("FkDepartment"), 21);
        Wares->Client().Open();
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the open ware list goes first, and then the base fixture it was
        // built on.
        Wares.reset();
        TFolioManagerTest::TearDown();
    }

    // The sales folio, posting through the charge facade, its content open.
    std::unique_ptr<TFolioMX> Till(int AFolio = 1)
    {
        // The manager gets a plain pointer to the fixture's ware list and must be gone before
        // TearDown frees it, which holds as long as a test keeps it in a local variable.
        // BeforeTransaction does the actual posting; a test that needs more from the hook replaces
        // it.
        auto manager = Open(Item(ftSales, 0, -1, AFolio));
        manager->DepartmentWareList = Wares.get();
        manager->BeforeTransaction = [](TCharge* ACharge) { TTransactionTX::Charge(1, *ACharge, nullptr, false); };
        manager->RefreshTransaction();
        return manager;
    }

    // The content shows every live line of the folio and totals its balance.
    void ExpectContentIsTheFolio(TFolioMX& AManager, const char* AStep)
    {
        SCOPED_TRACE(AStep);
        // The folio is asked of the manager at each step, so the check follows the window. Total
        // and line count are compared separately because either alone can mislead: two wrong lines
        // may cancel out in the total, and the right number of lines may carry wrong amounts.
        // Lines not shown on the bill, and those moved or deleted, are left out of the count.
        const int folio = AManager.FolioId();
        TCurrency balance;
        ASSERT_TRUE(TFolioFX::GetBalance(balance, folio));
        EXPECT_EQ(AManager.Transaction().Total({}, false, false), balance);
        EXPECT_EQ(AManager.Transaction().Client().RecordCount(),
                  Count(QStringLiteral("FolioNumber = %1 AND ShowOnBillFlag = 1 AND MovedDeleted = 0").arg(folio)));
    }

    // A new payment entry with the ware and the amount.
    static TPaymentData& Pay(TFolioMX& AManager, int AWare, double ATotal, double ACredit = 0)
    {
        // This is the manager's own entry, not a copy, so Clear is needed to drop what the
        // previous payment left in it. A total of 0 leaves the amount to the manager, and a credit
        // of 0 sets no limit: the voucher of 10 below goes through with it.
        TPaymentData& entry = AManager.PaymentDataFolio();
        entry.Clear();
        entry.Ware.WareNumber = AWare;
        entry.Total = TCurrency::FromDouble(ATotal);
        entry.Credit = TCurrency::FromDouble(ACredit);
        return entry;
    }

    // The texts of a ware's lines, for a failure message.
    std::string Texts(int AWare)
    {
        // Each line reads folio/shown/text, and the lines are joined by semicolons.
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FolioNumber, ShowOnBillFlag, TextOverwrite FROM Transactions"
                                             " WHERE WareNumber = %1")
                                  .arg(AWare));
        QStringList texts;
        while (q.next())
            texts
                << QStringLiteral("%1/%2/%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return texts.join(QLatin1Char(';')).toStdString();
    }

    TCurrency Balance(int AFolio)
    {
        // A failed read is reported by EXPECT, since ASSERT cannot be used in a function that
        // returns a value; the caller then gets the balance as it stands.
        TCurrency balance;
        EXPECT_TRUE(TFolioFX::GetBalance(balance, AFolio));
        return balance;
    }

    // Owned here and lent to the managers as DepartmentWareList.
    std::unique_ptr<TWareFX> Wares;
};

TEST_F(FolioSale, EveryLineShowsAtOnceAndTheContentTotalStaysTheFolioBalance)
{
    // The balance of folio 1 runs through the whole test: 80 for two beers, 90 with the cheese, 60
    // after cash, 60 again after the refusal, 55 after the voucher and its fee, 35 after the
    // currency, 20 after the transfer and 0 at the end. Each step builds on the one before, so a
    // step cannot be moved or dropped alone.
    const auto manager = Till();
    // The entry pad of a button: two at the ware's price.
    int padCalls = 0;
    // The handler plays the user at the pad: what it writes into the transaction is what gets
    // posted. It fills in pieces, price and text itself, reading the last two from the ware the
    // manager has placed there.
    manager->OnNumberPad = [&padCalls](TWareTransaction* ACharge) {
        ++padCalls;
        ACharge->Pieces = 2;
        ACharge->Price = TCurrency::VarToCurrencyDef(
            ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
        ACharge->WareTextOverwrite = ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
    };
    manager->CreateWare(1, true);
    EXPECT_EQ(padCalls, 1);
    EXPECT_EQ(Count("FolioNumber = 1 AND WareNumber = 1 AND ShowOnBillFlag = 1 AND Pieces = 2"), 1);
    ExpectContentIsTheFolio(*manager, "a ware button: 2 x 40");

    // Prefix 23 takes the amount as grams, so the price is 250 x 0.04 = 10, posted as one piece
    // with the weight added to the text.
    manager->CreateWare(kCheese, 1, 23, TCurrency::FromInt(250));
    EXPECT_EQ(padCalls, 1) << "a weight needs no pad";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE WareNumber = 20 AND ShowOnBillFlag = 1"
                     " AND TextOverwrite = 'Cheese (250g)'"),
              1);
    EXPECT_EQ(Balance(1), TCurrency::FromInt(90));
    ExpectContentIsTheFolio(*manager, "250 g at 0.04");

    Pay(*manager, 2, 30, 50);
    EXPECT_TRUE(manager->ChargePayment());
    EXPECT_EQ(Balance(1), TCurrency::FromInt(60));
    ExpectContentIsTheFolio(*manager, "cash within the credit");

    // The amount of 30 is above the credit of 20. The payment is refused whole and not cut down to
    // the credit, so the balance stays at 60.
    Pay(*manager, 2, 30, 20);
    EXPECT_FALSE(manager->ChargePayment());
    EXPECT_EQ(manager->StatusCode(), rcfPaymentCreditLimit);
    EXPECT_EQ(Balance(1), TCurrency::FromInt(60));
    ExpectContentIsTheFolio(*manager, "cash beyond the credit");

    // The voucher takes 10 off the folio and its ware price of 5 comes back on as a fee, 60 - 10 +
    // 5 = 55, which makes the two transactions counted in TransCount.
    Pay(*manager, kVoucher, 10);
    EXPECT_TRUE(manager->ChargePayment());
    EXPECT_EQ(Count("FolioNumber = 1 AND WareNumber = 40 AND ShowOnBillFlag = 1"), 1) << "the voucher's fee line";
    EXPECT_EQ(manager->PaymentDataFolio().TransCount, 2);
    EXPECT_EQ(Balance(1), TCurrency::FromInt(55));
    ExpectContentIsTheFolio(*manager, "a voucher of 10 with its fee of 5");

    // The amount is already in the folio's own currency: 20 takes 20 off the balance, and the rate
    // of 745 is only noted on the lines. The comparison counts lines not shown on the bill too, so
    // the rate must be on those as well.
    Pay(*manager, 10, 20);
    EXPECT_TRUE(manager->ChargePayment());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1 AND WareNumber = 10"
                     " AND ExchangeRateOverwrite = 745"),
              Count("FolioNumber = 1 AND WareNumber = 10"))
        << "every line of the currency payment carries the settlement rate";
    EXPECT_EQ(Balance(1), TCurrency::FromInt(35));
    ExpectContentIsTheFolio(*manager, "20 in a currency");

    // A transfer lowers this folio by 15 and raises folio 3 by the same amount, and the line left
    // here names its destination.
    Pay(*manager, 7, 15);
    manager->CreateTransferPayment(3);
    EXPECT_EQ(Balance(1), TCurrency::FromInt(20));
    EXPECT_EQ(Balance(3), TCurrency::FromInt(15));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 1 AND WareNumber = 7"
                     " AND ShowOnBillFlag = 1 AND TextOverwrite = 'Transfer to folio 3'"),
              1)
        << Texts(7);
    ExpectContentIsTheFolio(*manager, "15 to folio 3");

    // A total of 0 pays what is left, here 20.
    Pay(*manager, 2, 0);
    EXPECT_TRUE(manager->ChargePayment());
    EXPECT_EQ(Balance(1), TCurrency());
    ExpectContentIsTheFolio(*manager, "the amount left, in cash");
    EXPECT_EQ(manager->FolioActionOngoing(), faNone) << "the payment has ended";
}

// A hook that reads the content again after its posting leaves the line there
// already: the line shows once, by a ware button and by a line the manager posts
// itself; a content left alone gets the line added.
TEST_F(FolioSale, ALineTheContentShowsAlreadyAfterThePostingIsNotAddedAgain)
{
    // Four rounds, each way of posting with and without the reload, all held to the same result of
    // two lines.
    for (const bool reload : {false, true})
        for (const bool button : {true, false}) {
            SCOPED_TRACE(testing::Message() << (button ? "a ware button" : "a line of the manager")
                                            << (reload ? ", the content read again" : ""));
            db.Exec("DELETE FROM Transactions");
            const auto manager = Till();
            // The hook needs the manager it is installed on, so it captures the plain pointer; the
            // manager owns the hook, and the pointer is good for as long as the hook can run.
            TFolioMX* till = manager.get();
            // Replaces the hook set by Till. The reload happens after the charge but still inside
            // the hook, so the new line is in the content before the manager gets to add it.
            manager->BeforeTransaction = [till, reload](TCharge* ACharge) {
                TTransactionTX::Charge(1, *ACharge, nullptr, false);
                if (reload)
                    till->RefreshTransaction();
            };
            manager->OnNumberPad = [](TWareTransaction* ACharge) {
                ACharge->Pieces = 1;
                ACharge->Price = TCurrency::FromInt(40);
            };
            // The same ware is sold twice at the same price. A line must therefore be recognised
            // by its own identity: a comparison by ware and amount would take the second sale for
            // the first and show one line too few.
            for (int i = 0; i < 2; ++i) {
                if (button)
                    manager->CreateWare(1, true);
                else
                    EXPECT_TRUE(manager->CreateTransaction(1, TCurrency::FromInt(40), 1, QString()));
            }
            EXPECT_EQ(Count("FolioNumber = 1 AND WareNumber = 1 AND ShowOnBillFlag = 1"), 2);
            ExpectContentIsTheFolio(*manager, "two lines");
        }
}

TEST_F(FolioSale, AmountsAndPrefixesGiveThePriceAndText)
{
    // Prefix 20 divides by 100 and 21 by 10, so 1250 and 125 both become 12.5. Prefix 23
    // multiplies the ware's price of 40 by the grams, 250 x 40 = 10000. Prefix 24 counts in
    // hundreds, so 125 is 12500 / 10 = 1250 g and gives 50000. A negative amount turns the pieces
    // negative and leaves the price positive.
    const struct {
        const char* Why;
        int Prefix;
        const char* Amount;
        int Pieces;
        const char* Price;
        const char* Text;
    } cases[] = {
        {"a typed amount", 0, "12.5", 1, "12.5", "Beer"},
        {"a returned amount", 0, "-12.5", -1, "12.5", "Beer"},
        {"hundredths", 20, "1250", 1, "12.5", "Beer"},
        {"tenths", 21, "125", 1, "12.5", "Beer"},
        {"the amount itself", 22, "12.5", 1, "12.5", "Beer"},
        {"grams", 23, "250", 1, "10000", "Beer (250g)"},
        {"over a kilogram", 23, "1250", 1, "50000", "Beer (1.25kg)"},
        {"hundreds of grams", 24, "125", 1, "50000", "Beer (1.25kg)"},
    };
    const auto manager = Till();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        // One manager serves all cases, so after the rows are deleted its content has to be read
        // again, or it would still show the line of the previous case.
        manager->RefreshTransaction();
        manager->CreateWare(1, 1, c.Prefix, TCurrency::FromString(QLatin1String(c.Amount)).value());
        ASSERT_EQ(manager->StatusCode(), rcfNone);
        // The query names no ware and reads one row. It relies on the table having been emptied
        // above, and the content check at the end of the round covers the number of lines.
        QSqlQuery line = db.Exec(
            "SELECT Pieces, PriceOverwrite, TextOverwrite FROM Transactions WHERE ShowOnBillFlag = 1");
        ASSERT_TRUE(line.next());
        EXPECT_EQ(line.value(0).toInt(), c.Pieces);
        EXPECT_EQ(TCurrency::VarToCurrencyDef(line.value(1), {}),
                  TCurrency::FromString(QLatin1String(c.Price)).value());
        EXPECT_EQ(line.value(2).toString(), QLatin1String(c.Text));
        ExpectContentIsTheFolio(*manager, c.Why);
    }
}

TEST_F(FolioSale, RefusedLinesPostNothingAndSetTheirCode)
{
    // Arrange changes the data before the manager is opened, and Act works on the open manager;
    // the order matters, because the manager has to meet the changed data from the start.
    struct Case {
        const char* Why;
        const char* Arrange; // SQL, or empty
        std::function<void(TFolioMX&)> Act;
        TResultCodeFolio Code;
    };
    const Case cases[] = {
        {"a ware on a closed sales folio", "UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber = 1",
         [](TFolioMX& m) { m.CreateWare(1, 1, 0, TCurrency::FromInt(4)); }, rcfFolioClosed},
        {"a ware the department does not sell", "",
         [](TFolioMX& m) { m.CreateWare(kNotSold, 1, 0, TCurrency::FromInt(4)); }, rcfPostItemOnSetupDepartment},
        {"a received deposit on a sales folio", "",
         [](TFolioMX& m) {
             Pay(m, 5, 10);
             m.ChargePayment();
         },
         rcfPaymentOnResStatus},
        {"a payment type without a button", "",
         [](TFolioMX& m) {
             m.ValidPaymentTypeSet.Exclude(ptCash);
             Pay(m, 2, 10);
             m.ChargePayment();
         },
         rcfPaymentGeneral},
        {"cash above the note handed over", "UPDATE Ware SET Price = 50 WHERE WareNumber = 2",
         [](TFolioMX& m) {
             Pay(m, 2, 80);
             m.ChargePayment();
         },
         rcfPaymentPriceLow},
        {"cash beyond the credit", "",
         [](TFolioMX& m) {
             Pay(m, 2, 80, 79.99);
             m.ChargePayment();
         },
         rcfPaymentCreditLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        // Puts back what the cases alter: the first closes folio 1 and another gives the cash ware
        // a price of 50. The shared payment list outlives the managers, so it is closed to make it
        // read the price again.
        db.Exec("UPDATE Folios SET OpenFolio = 1");
        db.Exec("UPDATE Ware SET Price = 0 WHERE WareNumber = 2");
        TWareFX::SharedPayment().Client().Close();
        if (*c.Arrange)
            db.Exec(c.Arrange);
        // A new manager for each case also drops settings made on the old one, such as ptCash
        // being excluded from its valid payment types.
        const auto manager = Till();
        c.Act(*manager);
        // A refusal has to leave no trace beyond its code: no stored line on this or another
        // folio, no line in the open content, and no folio action still running.
        EXPECT_EQ(manager->StatusCode(), c.Code);
        EXPECT_EQ(Count("1 = 1"), 0);
        EXPECT_EQ(manager->Transaction().Client().RecordCount(), 0);
        EXPECT_EQ(manager->FolioActionOngoing(), faNone);
    }
}

// A ware of a gift certificate type sells a certificate: its line is of the issue
// kind and owed by the guest, one piece out, and the content shows it; a line of
// two pieces would be one certificate worth two, and is refused with the reason
// before anything is posted.
TEST_F(FolioSale, AWareOfAGiftCertificateTypeSellsOneCertificateALineOwedByTheGuest)
{
    db.Exec("INSERT INTO GiftTokenType (Text, SortNumber) VALUES ('Spa', 1)");
    db.Exec("UPDATE Ware SET FK_GiftTokenTypeId = (SELECT MAX(Id) FROM GiftTokenType) WHERE WareNumber = 1");
    // The shared list reads the ware's type again, and forgets it after the case.
    TWareFX::SharedActive().Client().Close();
    // The guard is declared before the managers, so it runs after they are gone and nothing of
    // theirs can open the shared list again once it has been closed.
    const auto forget = qScopeGuard([] { TWareFX::SharedActive().Client().Close(); });
    const auto manager = Till();
    QString reason;
    // AfterTransaction is raised for the refused line as well. It is the source of the readable
    // reason, as the status code gives only the kind of failure.
    manager->AfterTransaction = [&reason](TCharge* ACharge) { reason = ACharge->ErrorMsg; };

    manager->CreateWare(1, 2, 0, TCurrency::FromInt(40));
    EXPECT_EQ(manager->StatusCode(), rcfTransactionCreateValidation);
    EXPECT_EQ(reason, QStringLiteral("A gift certificate is sold as one piece a line."));
    EXPECT_EQ(Count("1 = 1"), 0);
    EXPECT_EQ(manager->Transaction().Client().RecordCount(), 0);

    // The code of the refused line is cleared first, so that the rcfNone checked next belongs to
    // the second sale.
    manager->SetStatusCode(rcfNone);
    manager->CreateWare(1, 1, 0, TCurrency::FromInt(40));
    EXPECT_EQ(manager->StatusCode(), rcfNone) << reason.toStdString();
    // The certificate is stored with the payment type of an issue and -1 piece, although one piece
    // was asked for, and it still raises the balance by 40.
    EXPECT_EQ(Count(QStringLiteral("FolioNumber = 1 AND WareNumber = 1 AND ShowOnBillFlag = 1 AND Payment = %1"
                                   " AND Pieces = -1")
                        .arg(int(ptGiftCertificateIssue))),
              1);
    EXPECT_EQ(Balance(1), TCurrency::FromInt(40)) << "the guest owes the certificate";
    ExpectContentIsTheFolio(*manager, "a certificate of 40");

    // On a room folio a line's note is the room, but a certificate's is its
    // number, drawn by the posting: the room's would number every certificate
    // sold to the room alike.
    auto room = Open(Item(ftRoom, 5, 1, 6));
    // The room number has to be known, or an empty note on the certificate would prove nothing.
    ASSERT_EQ(room->RoomNumber(), 101);
    room->DepartmentWareList = Wares.get();
    QStringList notes;
    room->BeforeTransaction = [&notes](TCharge* ACharge) {
        // The note is taken before the charge runs, so it is what the manager passed on and not
        // what the posting made of it. The cheese gets the room number 101 as its note and the
        // certificate an empty one.
        notes << ACharge->Note;
        TTransactionTX::Charge(1, *ACharge, nullptr, false);
    };
    room->RefreshTransaction();
    room->CreateWare(1, 1, 0, TCurrency::FromInt(40));
    room->CreateWare(kCheese, 1, 0, TCurrency::FromInt(4));
    EXPECT_EQ(notes, (QStringList{QString(), QStringLiteral("101")}));
}

TEST_F(FolioSale, ABonusPaymentBeyondItsLoyaltyBalanceEndsWithItsCodeAndShowsNoLine)
{
    const auto manager = Till();
    QString method;
    manager->OnStatusCode = [&method](TFolioMX* AManager) { method = AManager->StatusMethodName; };
    // The balance decides before the error code does. A balance of 4 against a price of 10 gives
    // rcfPaymentCreditLimit with or without an error; only when the balance is 0 does error 7 turn
    // the result into rcfPaymentLoyalty.
    const struct {
        const char* Why;
        int LoyaltyCode;
        const char* Balance;
        TResultCodeFolio Code;
        const char* Credit;
    } cases[] = {
        {"a balance below the price", 0, "4", rcfPaymentCreditLimit, "4"},
        {"an error with a balance below the price", 7, "4", rcfPaymentCreditLimit, "4"},
        {"no balance at all", 0, "0", rcfPaymentCreditLimit, "0"},
        {"an error without a balance", 7, "0", rcfPaymentLoyalty, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        manager->SetStatusCode(rcfNone);
        // The transaction is built by hand and given straight to DoAfterTransaction, so nothing is
        // charged and only the handling of the loyalty answer is tested. The number 999 belongs to
        // a line that must not show up in the content.
        TPaymentTransaction posted;
        posted.FolioNumber = manager->FolioId();
        posted.WareNumber = 2;
        posted.Payment = ptBonus;
        posted.TransNrShowOnBillOnAdd = 999;
        posted.PaymentDataCopy().SetPrice(TCurrency::FromInt(10));
        posted.PaymentDataCopy().PaymentId = QStringLiteral("P-1");
        posted.PaymentDataCopy().LoyaltyCardInfo.AResultCode = c.LoyaltyCode;
        posted.PaymentDataCopy().LoyaltyCardInfo.AAmountSaldo = TCurrency::FromString(QLatin1String(c.Balance)).value();
        manager->DoAfterTransaction(&posted);
        EXPECT_EQ(manager->StatusCode(), c.Code);
        EXPECT_EQ(method, QStringLiteral("DoLoyaltyCardUpdate.PostAmount"));
        // The loyalty balance is handed back as the credit, and the payment id reaches the
        // manager's own entry even though the payment failed.
        EXPECT_EQ(posted.PaymentDataCopy().Credit, TCurrency::FromString(QLatin1String(c.Credit)).value());
        EXPECT_EQ(manager->PaymentDataFolio().PaymentId, QStringLiteral("P-1"));
        EXPECT_EQ(manager->Transaction().Client().RecordCount(), 0);
    }
}

// Discounts: the fixture's lines and the hotel's discount ware.
class FolioSaleDiscount : public FolioSale {
protected:
    void SetUp() override
    {
        FolioSale::SetUp();
        // The two rates differ so that a discount can be split by rate. Account 2100 points to VAT
        // value 2, that is 12 %, and books its VAT on 2600, where the tests look for the VAT taken
        // back.
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue1, 25, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue2, 12, 0));
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText)"
                " VALUES (2100, 3, 2600, 2, 'A2100')");
        db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (5, 5, 5, 'Discounts')");
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                               " SortNumber, Arrangement, Price, Type) VALUES (%1, 1, 0, 2100, 'Food', %1, 0, 50, 0),"
                               " (%2, 5, 0, 2000, 'Discount', 10, 0, 10, %3)")
                    .arg(kFood)
                    .arg(kDiscount)
                    .arg(int(wtDiscount)));
        db.Exec(QStringLiteral("UPDATE Ware SET ManualDiscount = 1 WHERE WareNumber IN (1, %1)").arg(kFood));
        for (int ware : {kFood, kDiscount})
            db.Exec(
                QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, 21, 1)")
                    .arg(ware));
    }

    // Posts the lines (ware, price) on the sales folio and selects them all.
    std::unique_ptr<TFolioMX> SellAndSelect(std::initializer_list<std::pair<int, int>> ALines)
    {
        auto manager = Till();
        QStringList numbers;
        for (const auto& [ware, price] : ALines) {
            // The number of the shown line is read right after each posting, because the next one
            // puts its own number in the same charge.
            EXPECT_TRUE(manager->CreateTransaction(ware, TCurrency::FromInt(price), 1, QString()));
            numbers << QString::number(manager->FolioCharge().TransNrShowOnBillOnAdd);
        }
        // The handler outlives this function and so holds its own copy of the numbers. The
        // selection itself is reached through the class, not through a manager.
        manager->OnGetTransactionSelection = [numbers](TFolioMX*) { TFolioMX::Selection().Items = numbers; };
        return manager;
    }

    // The shown discount lines: "price x pieces" in posting order.
    QStringList DiscountLines()
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT PriceOverwrite, Pieces FROM Transactions WHERE WareNumber = %1"
                                             " AND ShowOnBillFlag = 1 ORDER BY TransactionNumber")
                                  .arg(kDiscount));
        QStringList lines;
        // Four decimals are printed so that an amount left unrounded would show: 0.49995 is 0.5000
        // only if it was rounded to hundredths first.
        while (q.next())
            lines << QString::number(TCurrency::VarToCurrencyDef(q.value(0), {}).ToDouble(), 'f', 4)
                         + QStringLiteral(" x ") + q.value(1).toString();
        return lines;
    }
};

TEST_F(FolioSaleDiscount, AConfirmedPercentagePostsOneRoundedLineOrNothing)
{
    // The base is 100 + 50 = 150. 10 % gives 15, 0.3333 % gives 0.49995 and is posted as 0.50, and
    // 0.003 % gives 0.0045, which rounds to 0.00 and posts no line. The sign comes from the
    // pieces, with the price staying positive.
    const struct {
        const char* Why;
        bool Confirm;
        int Pieces;
        const char* Percent;
        QStringList Lines;
    } cases[] = {
        {"10 % of 100 and 50", true, 1, "10", {"15.0000 x 1"}},
        {"-10 %", true, -1, "10", {"15.0000 x -1"}},
        {"a third of a per cent", true, 1, "0.3333", {"0.5000 x 1"}},
        {"an amount that rounds to 0.00", true, 1, "0.003", {}},
        {"the question cancelled", false, 1, "10", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        const auto manager = SellAndSelect({{1, 100}, {1, 50}});
        int asked = 0;
        // In the question Price carries the percentage, not an amount, and ResultValue is the
        // user's answer. The pad is asked exactly once in each case, also when no line follows.
        manager->OnNumberPadDiscount = [&](TFolioDiscount* AQuestion) {
            ++asked;
            EXPECT_EQ(AQuestion->Text, QStringLiteral("Discount"));
            EXPECT_EQ(AQuestion->FolioId, 1);
            AQuestion->Pcs = c.Pieces;
            AQuestion->Price = TCurrency::FromString(QLatin1String(c.Percent)).value();
            AQuestion->ResultValue = c.Confirm;
        };
        TWareDiscountRuleSet rules;
        TCurrency selected;
        manager->ChargeDiscount(rules, selected, 0, 0);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(DiscountLines(), c.Lines);
        ExpectContentIsTheFolio(*manager, c.Why);
    }
}

TEST_F(FolioSaleDiscount, ADiscountOverSeveralRatesTakesBackEachRatesVat)
{
    // Prices include VAT. 10 at 25 % holds 10 x 25 / 125 = 2.00 and 5 at 12 % holds 5 x 12 / 112 =
    // 0.5357, together 2.5357. Two lines of one rate are joined, 15 x 25 / 125 = 3.00. By account,
    // 100 and 20 are joined to a discount of 12 with 2.40 of VAT, and with 0.5357 that makes
    // 2.9357.
    const struct {
        const char* Why;
        bool PerAccount;
        std::initializer_list<std::pair<int, int>> Sold;
        QStringList Lines;
        const char* Vat; // taken back on the VAT account
    } cases[] = {
        {"25 % and 12 % lines", false, {{1, 100}, {kFood, 50}}, {"10.0000 x 1", "5.0000 x 1"}, "2.5357"},
        {"two lines of one rate", false, {{1, 100}, {1, 50}}, {"15.0000 x 1"}, "3.00"},
        {"one line per ledger account",
         true,
         {{1, 100}, {kFood, 50}, {1, 20}},
         {"12.0000 x 1", "5.0000 x 1"},
         "2.9357"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsChargeCustomDiscountAsWare, c.PerAccount, 0));
        // The settings are remembered by the class, so a changed value takes effect only once they
        // are forgotten; this has to happen before the case's manager is used.
        TFolioMX::ForgetSettings();
        const auto manager = SellAndSelect(c.Sold);
        manager->OnNumberPadDiscount = [](TFolioDiscount* AQuestion) {
            AQuestion->Price = TCurrency::FromInt(10);
            AQuestion->ResultValue = true;
        };
        TWareDiscountRuleSet rules;
        TCurrency selected;
        manager->ChargeDiscount(rules, selected, 0, 0);
        EXPECT_EQ(DiscountLines(), c.Lines);
        // Debits count as positive, since a discount takes VAT back. Limiting the sum to the
        // discount's own global transactions keeps out the VAT of the sales, which sits on the
        // same account.
        const QString vat =
            QStringLiteral("SELECT COALESCE(SUM(CASE WHEN Debit = 1 THEN PriceOverwrite ELSE -PriceOverwrite END), 0)"
                           " FROM Transactions WHERE AccountNumber = 2600 AND GlobalTransactionNumber IN"
                           " (SELECT GlobalTransactionNumber FROM Transactions WHERE WareNumber = %1)")
                .arg(kDiscount);
        QSqlQuery q = db.Exec(vat);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(TCurrency::VarToCurrencyDef(q.value(0), {}), TCurrency::FromString(QLatin1String(c.Vat)).value());
        ExpectContentIsTheFolio(*manager, c.Why);
    }
}

TEST_F(FolioSaleDiscount, ABonusDiscountTakesTheCurrentLineOrEveryLineSinceTheLastDiscount)
{
    // The current line is the one posted last, so 10 % of 50 gives 5 although both lines are
    // selected. Since no discount has been posted yet, the second case covers 100 + 50 and gives
    // 15.
    const struct {
        const char* Why;
        double Percent;
        bool SinceLastDiscount;
        QStringList Lines;
    } cases[] = {
        {"the current line", 10, false, {"5.0000 x 1"}},
        {"every line, none discounted yet", 10, true, {"15.0000 x 1"}},
        {"no percentage", 0, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        const auto manager = SellAndSelect({{1, 100}, {1, 50}});
        manager->ChargeAfterBonusDiscountAsWare(c.Percent, c.SinceLastDiscount);
        EXPECT_EQ(DiscountLines(), c.Lines);
        ExpectContentIsTheFolio(*manager, c.Why);
    }
}

TEST_F(FolioSaleDiscount, WithNothingSelectedTheCustomersCategoryDiscountsApplyPerWare)
{
    // The customer belongs to both categories. For the beer 20 % and 15 % both apply, and the
    // higher one is used, not their sum; the food has only the 5 %, which is 2.50 of 50. The
    // beer's 20 % row is the only one with a rule set.
    db.Exec(QStringLiteral("INSERT INTO WareCategoryDiscountXTab (WareNumber, CategoryNumber, Discount, RuleSet) VALUES"
                           " (1, 7, 20, 2), (1, 8, 15, 0), (%1, 8, 5, 0)")
                .arg(kFood));
    db.Exec("INSERT INTO CategoryXTabCustomer (CategoryNumber, CustomerNumber) VALUES (7, 900), (8, 900)");
    // Declared before the manager, which holds a plain pointer to it, so that it is destroyed
    // later.
    TVendrixDataModule module;
    const auto manager = SellAndSelect({{1, 100}, {kFood, 50}});
    manager->DataModule = &module;
    // Replaces the selection that SellAndSelect installed. With nothing selected the customer's
    // discounts are looked up, so the pad handler below fails the test if it is called.
    manager->OnGetTransactionSelection = [](TFolioMX*) { TFolioMX::Selection().Items.clear(); };
    manager->OnNumberPadDiscount = [](TFolioDiscount*) { ADD_FAILURE() << "the customer's discounts ask nothing"; };
    TWareDiscountRuleSet rules;
    TCurrency selected;
    manager->ChargeDiscount(rules, selected, 900, 0);
    EXPECT_EQ(DiscountLines(), (QStringList{"20.0000 x 1", "2.5000 x 1"}));
    EXPECT_TRUE(rules.Contains(wdrTransfer));
    // The sum is 100 - 20 = 80. The food, whose row has rule set 0, adds nothing to it.
    EXPECT_EQ(selected, TCurrency::FromInt(80)) << "the beer's rule counts its amount after discount";
    ExpectContentIsTheFolio(*manager, "category discounts");
}

TEST_F(FolioSaleDiscount, ADiscountButtonPaidWithPostsItsOwnDiscountInsteadOfAPayment)
{
    db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                           " SortNumber, Arrangement, Price, Type) VALUES (60, 5, 0, 2000, 'Staff', 60, 0, 20, %1)")
                .arg(int(wtDiscountBtn)));
    const auto manager = SellAndSelect({{1, 100}, {1, 50}});
    // The question arrives filled in from the button's ware, with its name, number and percentage.
    // The handler only confirms, so the 20 % is used as it stands: 30 of 150, leaving 120.
    manager->OnNumberPadDiscount = [](TFolioDiscount* AQuestion) {
        EXPECT_EQ(AQuestion->Text, QStringLiteral("Staff"));
        EXPECT_EQ(AQuestion->Price, TCurrency::FromInt(20)) << "the button's percentage";
        EXPECT_EQ(AQuestion->WareId, 60);
        AQuestion->ResultValue = true;
    };
    Pay(*manager, 60, 0);
    // False here does not mean that nothing was posted: the discount line is on the folio, and the
    // result only tells the caller that no payment was made.
    EXPECT_FALSE(manager->ChargePayment()) << "no payment";
    EXPECT_EQ(Count("WareNumber = 60 AND ShowOnBillFlag = 1 AND PriceOverwrite = 30 AND TextOverwrite = 'Staff'"), 1);
    EXPECT_EQ(Balance(1), TCurrency::FromInt(120));
    ExpectContentIsTheFolio(*manager, "the staff discount");
}

TEST_F(FolioSaleDiscount, NothingSelectedWithoutCustomerDiscountsIsRefused)
{
    const auto manager = Till();
    // The selection is emptied and the customer number is 0, so there is neither a line nor a
    // category to take a discount from.
    manager->OnGetTransactionSelection = [](TFolioMX*) { TFolioMX::Selection().Items.clear(); };
    TWareDiscountRuleSet rules;
    TCurrency selected;
    manager->ChargeDiscount(rules, selected, 0, 0);
    EXPECT_EQ(manager->StatusCode(), rcfTransactionInvalidSelection);
    EXPECT_EQ(Count("1 = 1"), 0);
}

TEST_F(FolioSale, TheEnvironmentFeeIsPostedOnceOnTheDepartureDayOfAnInHouseGuest)
{
    db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                           " SortNumber, Arrangement, Price) VALUES (%1, 4, 0, 2000, 'Environment', 4, 0, 20)")
                .arg(kEnvironmentFee));
    db.Exec("UPDATE Reservations SET DepartureDate = '20260519' WHERE ReferenceNumber = 5 AND GuestNumber = 0");
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsUseEnvironmentFee, true, 0));
    TFolioMX::ForgetSettings();
    // The folio holds one sale of 200, so the balances come to 220 with the fixed fee, 210 with 5
    // % of 200, and 200 in the two cases where no fee is due.
    const struct {
        const char* Why;
        const char* Arrange; // SQL, or empty
        QDate Day;
        const char* Fee; // the balance after the fee
    } cases[] = {
        {"a fixed fee", "", QDate(2026, 5, 19), "20"},
        {"5 % of the folio's sales", "UPDATE Ware SET Price = 5, PriceInPercent = 1 WHERE WareNumber = 41",
         QDate(2026, 5, 19), "10"},
        {"the day before departure", "", QDate(2026, 5, 18), "0"},
        {"a guest not in house", "UPDATE Reservations SET Status = 1 WHERE ReferenceNumber = 5", QDate(2026, 5, 19),
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM Transactions");
        // The price, the percentage flag and the reservation status are put back before each case,
        // because the Arrange of an earlier one may have changed them.
        db.Exec("UPDATE Ware SET Price = 20, PriceInPercent = 0 WHERE WareNumber = 41");
        db.Exec("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 5");
        if (*c.Arrange)
            db.Exec(c.Arrange);
        auto manager = Open(Item(ftRoom, 5, 0, 2));
        manager->BeforeTransaction = [](TCharge* ACharge) { TTransactionTX::Charge(1, *ACharge, nullptr, false); };
        manager->RefreshTransaction();
        ASSERT_TRUE(manager->CreateTransaction(1, TCurrency::FromInt(200), 1, QString()));
        const auto fees = [this] {
            return Count(QStringLiteral("WareNumber = %1 AND ShowOnBillFlag = 1").arg(kEnvironmentFee));
        };
        // The second call must find the fee already there and add nothing, which the count of one
        // line and the balance both confirm.
        for (int call = 1; call <= 2; ++call)
            manager->ChargeEnviromentFee(c.Day, true);
        const TCurrency fee = TCurrency::FromString(QLatin1String(c.Fee)).value();
        EXPECT_EQ(fees(), fee == TCurrency() ? 0 : 1) << "posted once";
        EXPECT_EQ(Balance(2), TCurrency::FromInt(200) + fee);
        ExpectContentIsTheFolio(*manager, c.Why);
    }
}

TEST_F(FolioSale, TheTillListsFollowTheDepartmentAndGroupAndOpenWhenRead)
{
    TVendrixDataModule module;
    EXPECT_FALSE(module.DepartmentWareList().Client().Active()) << "no department yet";
    module.InitWareList(0, 21);
    EXPECT_EQ(module.MainWareList().Client().RecordCount(), 0) << "group 0 leaves the buttons alone";
    // The reference is kept so that the list can be looked at without going through the accessor,
    // which opens it when a department is set. The later checks of Active rely on this to see
    // whether InitWareList closed the list.
    TWareFX& department = module.DepartmentWareList();
    ASSERT_TRUE(department.Client().Active());
    EXPECT_EQ(department.Client().RecordCount(), 2) << "the beer and the cheese";
    module.InitWareList(0, 21);
    EXPECT_TRUE(department.Client().Active()) << "unchanged values close nothing";
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (6, 0, 6, 'Food')");
    // Moves the cheese to a group of its own, so the buttons of group 6 are one ware while the
    // department still sells two.
    db.Exec("UPDATE Ware SET WareGroupNumber = 6 WHERE WareNumber = 20");
    module.InitWareList(6, 21);
    TWareFX& buttons = module.MainWareList();
    ASSERT_EQ(buttons.Client().RecordCount(), 1);
    EXPECT_EQ(buttons.Client().FieldByName(QStringLiteral("WareNumber")).toInt(), kCheese);
    EXPECT_TRUE(department.Client().Active()) << "the same department";
    module.InitWareList(6, 99);
    // The changed department closes the list at once. Reading it through the module then gives an
    // empty list, as no ware is linked to department 99.
    EXPECT_FALSE(department.Client().Active());
    EXPECT_EQ(module.DepartmentWareList().Client().RecordCount(), 0);
    EXPECT_EQ(module.DiscountCount(), 0);
}

TEST_F(FolioSale, AReceivedDepositPaysTheGuestsNextOpenDepositFollowUp)
{
    db.Exec("UPDATE Reservations SET Status = 1 WHERE ReferenceNumber = 5 AND GuestNumber = 0");
    // Only 82 qualifies. 81 is older but has state 3 and counts as done, 83 is open but later, and
    // 84 is the oldest of all but of another type.
    db.Exec("INSERT INTO FollowUp (FollowUpNumber, Date, Type, State, DepositAmount) VALUES"
            " (81, '2026-05-01 00:00:00.000', 15, 3, 100), (82, '2026-05-02 00:00:00.000', 15, 2, 300),"
            " (83, '2026-05-03 00:00:00.000', 15, 1, 500), (84, '2026-04-01 00:00:00.000', 1, 1, 700)");
    db.Exec("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES"
            " (81, 5, 0), (82, 5, 0), (83, 5, 0), (84, 5, 0)");
    auto manager = Open(Item(ftRoom, 5, 0, 2));
    manager->BeforeTransaction = [](TCharge* ACharge) { TTransactionTX::Charge(1, *ACharge, nullptr, false); };
    manager->RefreshTransaction();
    EXPECT_FALSE(manager->UpdateNextDepositFollowupInfo(7, 0));
    EXPECT_EQ(manager->NextDepositFollowupnumber, 0) << "a reservation without deposits";
    // With a total of 0 the amount comes from the follow-up that was found, here 300, and the
    // posted line keeps the follow-up's number.
    Pay(*manager, 5, 0);
    ASSERT_TRUE(manager->ChargePayment()) << manager->StatusCode();
    EXPECT_EQ(manager->NextDepositFollowupnumber, 82) << "the oldest deposit that is not done";
    EXPECT_EQ(Count("FolioNumber = 2 AND WareNumber = 5 AND ShowOnBillFlag = 1 AND PriceOverwrite = 300"
                    " AND DepositFollowupNumber = 82"),
              1);
    ExpectContentIsTheFolio(*manager, "the deposit");
}

TEST_F(FolioSale, OnlyTheAddressKindsAllowedPaymentWaresAreValid)
{
    // The allowed wares are kept as a text of numbers with commas between; the blank after the
    // comma does not keep ware 10 from being found.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsPaymentSetVeskCheckoutCompany, QStringLiteral("2, 10"), 1));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsPaymentSetVeskCheckoutMainGuest, QStringLiteral("7"), 1));
    db.Exec("UPDATE Reservations SET METHODOFPAYMENT = 7 WHERE ReferenceNumber = 5");
    const auto manager = Open(Item(ftRoom, 5, 0, 2));
    // The refusals differ in their code: an unlisted ware for a company or an agent sets
    // rcfPaymentDenied, while the guest who is not the head guest gets false with rcfNone. A
    // caller therefore has to look at the result and not at the code alone.
    const struct {
        const char* Why;
        int Ware;
        TAddressType Type;
        bool Main, Valid;
        TResultCodeFolio Code;
    } cases[] = {
        {"a company's listed ware", 10, atCompany, false, true, rcfNone},
        {"a company's unlisted ware", 7, atCompany, false, false, rcfPaymentDenied},
        {"the head guest's listed ware", 7, atGuest, true, true, rcfNone},
        {"a guest's unlisted ware", 7, atGuest, false, false, rcfNone},
        {"an agent with no list", 2, atAgent, false, false, rcfPaymentDenied},
        {"a listed ware that is no payment", 1, atCompany, false, false, rcfPaymentDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        manager->SetStatusCode(rcfNone);
        EXPECT_EQ(manager->IsValidPayment(c.Ware, c.Type, c.Main), c.Valid);
        EXPECT_EQ(manager->StatusCode(), c.Code);
    }
    TPaymentData entry;
    manager->SetStatusCode(rcfNone);
    // Without a ware there is nothing to decorate, and the code names the address's payment as the
    // reason. With ware 10 the entry gets both the number and the payment type, the latter taken
    // from the ware.
    EXPECT_FALSE(manager->DecoratePayment(entry, atCompany, 0));
    EXPECT_EQ(manager->StatusCode(), rcfAddressPaymentMissing);
    EXPECT_TRUE(manager->DecoratePayment(entry, atCompany, 10));
    EXPECT_EQ(entry.Ware.WareNumber, 10);
    EXPECT_EQ(entry.PaymentType, ptCurrency);
}

TEST_F(FolioSale, APaymentNamingItsDestinationOpensOnThatFolio)
{
    const struct {
        const char* Why;
        TFolioType Type;
        int Folio, Destination, Opened;
    } cases[] = {
        {"the reservation's folio of guest 0", ftRoom, 0, 2, 2},
        {"the reservation's folio of guest 1", ftRoom, 0, 6, 6},
        {"a sales folio stays itself", ftSales, 1, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The manager is built by hand and not by Open, because the destination has to be in the
        // payment entry before OpenFolioMX runs.
        TFolioMX manager;
        manager.PaymentDataFolio().FolioNumberDest = c.Destination;
        // The room cases name reservation 5 but no folio, which leaves the choice to the
        // destination. The sales case names folio 1, and that wins over destination 3.
        manager.SetFolioItem(Item(c.Type, c.Type == ftRoom ? 5 : 0, -1, c.Folio));
        EXPECT_EQ(manager.OpenFolioMX(), c.Opened);
    }
}

TEST_F(FolioSale, AVoucherLineNamesTheFolioAddresssCustomerWhenTheSettingAsks)
{
    db.Exec("UPDATE ReservationAddress SET LINK = 900 WHERE AddressNumber = 40");
    // Takes folio 4 off its reservation, so that it stands as an invoice folio with only its
    // address to lead to customer 900.
    db.Exec("UPDATE Folios SET ReferenceNumber = NULL, GuestNumber = NULL WHERE FolioNumber = 4");
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "not named");
        db.Exec("DELETE FROM Transactions");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsVoucherInPaymentTransaction, named, 0));
        TFolioMX::ForgetSettings();
        // Created before the manager, which borrows it through FolioAddress, and so destroyed
        // after it. It is opened for the invoice folio and set to address 40 before the manager
        // gets it.
        TReservationAddressFX addresses;
        addresses.Setup4Folio(ftInvoice, 40, 0, 0);
        addresses.Open4Folio();
        ASSERT_TRUE(addresses.FindById(40));
        const auto manager = Open(Item(ftInvoice, 0, -1, 4));
        manager->BeforeTransaction = [](TCharge* ACharge) { TTransactionTX::Charge(1, *ACharge, nullptr, false); };
        manager->FolioAddress = &addresses;
        manager->RefreshTransaction();
        Pay(*manager, kVoucher, 10);
        ASSERT_TRUE(manager->ChargePayment());
        EXPECT_EQ(Count(QStringLiteral("WareNumber = %1 AND ShowOnBillFlag = 1 AND TextOverwrite = '%2'")
                            .arg(kVoucher)
                            .arg(named ? QStringLiteral("Voucher 900") : QStringLiteral("Voucher"))),
                  1)
            << Texts(kVoucher);
    }
}

TEST_F(FolioSale, AGiftCertificateSaleGivesItsToken)
{
    const auto manager = Till();
    // Starts at -1 so that the 0 found after the second call is known to come from the method: a
    // sale without a certificate gives false and token 0.
    int token = -1;
    EXPECT_FALSE(manager->GiftCertificatePosted(1, token)) << "nothing posted yet";
    ASSERT_TRUE(manager->CreateTransaction(1, TCurrency::FromInt(25), 1, QString()));
    EXPECT_FALSE(manager->GiftCertificatePosted(1, token));
    EXPECT_EQ(token, 0);
    // The link is made by the global transaction number of the sale just posted, read from the
    // manager's last charge, so no other posting may come between the sale and this line.
    db.Exec(QStringLiteral("INSERT INTO GiftTokenTransactionsXTab (FK_GiftTokenId, FK_OriginalGlobalTransactionNumber)"
                           " VALUES (77, %1)")
                .arg(manager->FolioCharge().GlobalTransactionNumber));
    EXPECT_TRUE(manager->GiftCertificatePosted(1, token));
    EXPECT_EQ(token, 77);
}

} // namespace

} // namespace vendrix
