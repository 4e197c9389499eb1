// PostDays, the nights the check-out dialogs charge: reservation 5's head (folio 2
// of the posting fixture) stays 1 to 5 May under product 11 (room ware 9), its
// first period of two nights costs 301 in all and the second of two nights 200.
// Each night is posted once, at its share of the period total, and a second call
// for the same range posts nothing.

#include "PostingCallFixture.h"

#include "data/DbState.h"
#include "data/sets/StoredProc.h"
#include "folio/store/TransactionFX.h"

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
    void PostDays(const QDate& AFrom, const QDate& ATo)
    {
        TXStateGuard unit(QStringLiteral("PreChargeDialogPostDays"));
        ASSERT_TRUE(TTransactionFX::PostDays(unit.State(), 5, 0, false, AFrom, ATo, 301, 21, true, true, false));
        unit.Commit();
    }
    // The posted nights: service day and amount of each shown line, by day.
    QStringList Nights()
    {
        QSqlQuery q = db.Exec("SELECT OriginalDate, PriceOverwrite FROM Transactions WHERE FolioNumber = 2 AND"
                              " ShowOnBillFlag = 1 AND ProductNumber = 11 ORDER BY OriginalDate");
        QStringList nights;
        while (q.next())
            nights << QStringLiteral("%1 %2")
                          .arg(q.value(0).toDateTime().date().toString(QStringLiteral("MMdd")))
                          .arg(TCurrency::VarToCurrencyDef(q.value(1), {}).ToDouble());
        return nights;
    }
};

TEST_F(PreChargeDialogPostDays, EachNightIsChargedOnceAtItsShareOfThePeriod)
{
    // Up to the departure: the four nights, the departure day is no night.
    PostDays(QDate(2024, 5, 2), QDate(2024, 5, 5));
    EXPECT_EQ(Nights(), (QStringList{"0502 150.5", "0503 100", "0504 100"}));
    // The same range again, and one night more before it.
    PostDays(QDate(2024, 5, 1), QDate(2024, 5, 5));
    const QStringList all{"0501 150.5", "0502 150.5", "0503 100", "0504 100"};
    EXPECT_EQ(Nights(), all);
    PostDays(QDate(2024, 5, 1), QDate(2024, 5, 5));
    EXPECT_EQ(Nights(), all);
    // A recount: the nights add up to the stored total.
    TCurrency sum;
    QSqlQuery q = db.Exec("SELECT PriceOverwrite FROM Transactions WHERE FolioNumber = 2 AND ShowOnBillFlag = 1");
    while (q.next())
        sum += TCurrency::VarToCurrencyDef(q.value(0), {});
    EXPECT_EQ(sum, TCurrency::FromDouble(501));
}

} // namespace vendrix
