// PostDays, the nights the check-out dialogs charge: reservation 5's head (folio 2
// of the posting fixture) stays 1 to 5 May under product 11 (room ware 9), its
// first period of two nights costs 301 in all and the second of two nights 200.
// Each night is posted once, at its share of the period total, and a second call
// for the same range posts nothing; the hall and table lines and the
// cancellation fee go on only when asked for.

#include "PostingCallFixture.h"

#include "data/DbState.h"
#include "data/sets/StoredProc.h"
#include "folio/store/TransactionFX.h"
#include "types/ReservationStatus.h"

#include <functional>

namespace vendrix {

class PreChargeDialogPostDays : public TPostingCallTest {
protected:
    void SetUp() override
    {
        TPostingCallTest::SetUp();
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, ArrivalTime,"
                " DepartureDate, DepartureTime, Day2, ProductNumber, ProductNumber2, TotalPrice1, TotalPrice2,"
                " TotalPrice, Adults) VALUES (5, 0, 4, '20240501', '14:00', '20240505', '11:00', 3, 11, 11, 301, 200,"
                " 501, 2)");
        db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (11, 9)");
    }
    void PostDays(const QDate& AFrom, const QDate& ATo, bool ADayProductsOnly = false, bool AAllDayProducts = true,
                  bool ACancellationFee = true, bool ATables = false)
    {
        TXStateGuard unit(QStringLiteral("PreChargeDialogPostDays"));
        ASSERT_TRUE(TTransactionFX::PostDays(unit.State(), 5, 0, ADayProductsOnly, AFrom, ATo, 301, 21, AAllDayProducts,
                                             ACancellationFee, ATables));
        unit.Commit();
    }
    // Every shown line of the folio: product, service day and amount.
    QStringList Charges()
    {
        QSqlQuery q = db.Exec("SELECT ProductNumber, OriginalDate, PriceOverwrite FROM Transactions WHERE FolioNumber"
                              " = 2 AND ShowOnBillFlag = 1 ORDER BY OriginalDate, ProductNumber");
        QStringList charges;
        while (q.next())
            charges << QStringLiteral("%1 %2 %3")
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toDateTime().date().toString(QStringLiteral("MMdd")))
                           .arg(TCurrency::VarToCurrencyDef(q.value(2), {}).ToDouble());
        return charges;
    }
};

TEST_F(PreChargeDialogPostDays, EachNightIsChargedOnceAtItsShareOfThePeriod)
{
    // Up to the departure: the four nights, the departure day is no night.
    PostDays(QDate(2024, 5, 2), QDate(2024, 5, 5));
    EXPECT_EQ(Charges(), (QStringList{"11 0502 150.5", "11 0503 100", "11 0504 100"}));
    // The same range again, and one night more before it.
    PostDays(QDate(2024, 5, 1), QDate(2024, 5, 5));
    const QStringList all{"11 0501 150.5", "11 0502 150.5", "11 0503 100", "11 0504 100"};
    EXPECT_EQ(Charges(), all);
    PostDays(QDate(2024, 5, 1), QDate(2024, 5, 5));
    EXPECT_EQ(Charges(), all);
    // A recount: the nights add up to the stored total.
    TCurrency sum;
    QSqlQuery q = db.Exec("SELECT PriceOverwrite FROM Transactions WHERE FolioNumber = 2 AND ShowOnBillFlag = 1");
    while (q.next())
        sum += TCurrency::VarToCurrencyDef(q.value(0), {});
    EXPECT_EQ(sum, TCurrency::FromDouble(501));
}

TEST_F(PreChargeDialogPostDays, TheHallAndTableLinesAndTheFeeGoOnOnlyWhenAskedFor)
{
    // The head's day meeting on the 2nd (product 12, 80), a table on the 3rd
    // (product 13, 45, its total unset), a cancelled table and a hall after the range.
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (12, 1), (13, 1)");
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo, ArrivalDate,"
            " DepartureDate, ProductNumber, Price, TotalPrice, TableBooking, TableStatus) VALUES"
            " (1, 5, 0, '20240502', '20240502', 12, 40, 80, 0, NULL), (2, 5, 0, '20240503', '20240503', 13, 45, NULL,"
            " 1, 4), (3, 5, 0, '20240503', '20240503', 13, 60, 60, 1, 7), (4, 5, 0, '20240507', '20240507', 12, 80, 80,"
            " 0, NULL)");
    const QStringList nights{"11 0501 150.5", "11 0502 150.5", "11 0503 100", "11 0504 100"};
    const QString hall = QStringLiteral("12 0502 80");
    const QString table = QStringLiteral("13 0503 45");
    struct TCase {
        const char* Name;
        bool DayProductsOnly;
        bool AllDayProducts;
        bool Tables;
        QStringList Charges;
    };
    const TCase cases[] = {
        {"the nights alone", false, false, false, nights},
        {"the nights and the day products",
         false,
         true,
         false,
         {"11 0501 150.5", "11 0502 150.5", hall, "11 0503 100", "11 0504 100"}},
        {"the nights and the tables",
         false,
         false,
         true,
         {"11 0501 150.5", "11 0502 150.5", "11 0503 100", table, "11 0504 100"}},
        {"the day products alone", true, false, false, {hall}},
        {"the day products and the tables", true, true, true, {hall, table}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM Transactions");
        for (int run = 0; run < 2; ++run)
            PostDays(QDate(2024, 5, 1), QDate(2024, 5, 5), c.DayProductsOnly, c.AllDayProducts, false, c.Tables);
        EXPECT_EQ(Charges(), c.Charges) << "each charge once, a second call posts nothing";
    }

    // The fee: only of a cancelled or no-show guest, only when asked, only once.
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (4, 4, 4, 'Fees')");
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement) VALUES (11, 4, 0, 2000, 'Cancellation fee', 1, 0)");
    const TStoredProcRegistry::Entry real = *TStoredProcRegistry::Find(QStringLiteral("ChargeAndCalcCancellationFee"));
    QStringList fees;
    TStoredProcRegistry::Register(real.Name, real.Params, [&fees](TDbState&, TProcParams& AParams) -> int {
        fees << QStringLiteral("%1/%2")
                    .arg(AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger())
                    .arg(AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger());
        return 0;
    });
    struct TFeeCase {
        const char* Name;
        int Status;
        bool Asked;
        bool FeeOnFolio;
        QStringList Fees;
    };
    const TFeeCase feeCases[] = {
        {"a cancelled guest", rsCancelled, true, false, {"5/0"}},
        {"a no-show", rsNoShow, true, false, {"5/0"}},
        {"a guest in house", rsInhouse, true, false, {}},
        {"not asked for", rsCancelled, false, false, {}},
        {"the fee already on the folio", rsCancelled, true, true, {}},
    };
    for (const TFeeCase& c : feeCases) {
        SCOPED_TRACE(c.Name);
        fees.clear();
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 5").arg(c.Status));
        db.Exec("DELETE FROM Transactions WHERE WareNumber = 11");
        if (c.FeeOnFolio)
            db.Exec("UPDATE Transactions SET WareNumber = 11 WHERE TransactionNumber = (SELECT"
                    " MIN(TransactionNumber) FROM Transactions WHERE FolioNumber = 2)");
        PostDays(QDate(2024, 5, 1), QDate(2024, 5, 5), false, false, c.Asked, false);
        EXPECT_EQ(fees, c.Fees);
    }
    TStoredProcRegistry::Register(real.Name, real.Params, real.Body);
}

} // namespace vendrix
