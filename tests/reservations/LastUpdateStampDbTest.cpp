// A product change renews the last-update stamps (ReservationsExt) of the
// reservation rows that book the product from the system date (2024-06-10) on:
// every row of a reservation whose own rows book it, the persons of a room line
// that books it; with the price-overwritten rule hand-priced periods do not count.

#include "SelectionsFixture.h"
#include "data/XState.h"
#include "reservations/manager/ReservationMX.h"
#include "schema/defs/ReservationsExtDef.h"

#include <gtest/gtest.h>

#include <set>

namespace vendrix {

namespace {

using TKeys = std::set<std::pair<int, int>>;

class LastUpdateStamp : public TSelectionsTest {
protected:
    void SetUp() override
    {
        TSelectionsTest::SetUp();
        db.CreateTable(OrvantaDef().ReservationsExt());
        // 1: its head books 11 from the 12th, its person hand-prices 11.
        Row(1, 0, "20240612", "ProductNumber = 11");
        Row(1, 1, "20240612", "ProductNumber2 = 11, PriceOverwritten2 = 1");
        // 2: books 11 but arrived before the system date; 3: another product.
        Row(2, 0, "20240601", "ProductNumber = 11");
        Row(3, 0, "20240612", "ProductNumber4 = 12");
        // 4: its rows book nothing, its line books 11 for both persons.
        Row(4, 0, "20240615", "ProductNumber = 0");
        Row(4, 1, "20240615", "ProductNumber = 0");
        RoomLine(40, "20240615", "ProductNumber = 11", {{4, 0}, {4, 1}});
        // 5: its line's third period hand-priced with 11.
        Row(5, 0, "20240615", "ProductNumber = 0");
        RoomLine(50, "20240615", "ProductNumber3 = 11, PriceOverwritten3 = 1", {{5, 0}});
        // 6: only its person's hand-priced second period books 11.
        Row(6, 0, "20240615", "ProductNumber = 0");
        Row(6, 1, "20240615", "ProductNumber2 = 11, PriceOverwritten2 = 1");
        // An old stamp on a row that moves and on one that does not.
        for (const int reference : {1, 3})
            db.Exec("INSERT INTO ReservationsExt (FK_ReferenceNumber, FK_GuestNumber, LastUpdDateStamp)"
                    " VALUES (:r, 0, :w)",
                    P({{"r", reference}, {"w", db.Dialect().DateTimeParam(kOld)}}));
    }

    void Row(int AReference, int AGuest, const QString& AArrival, const QString& AProducts)
    {
        if (AGuest == 0)
            Main(AReference);
        AddRow({AReference, AGuest, AArrival, "", "20240620"});
        Set(QStringLiteral("UPDATE Reservations SET %1 WHERE ReferenceNumber = %2 AND GuestNumber = %3")
                .arg(AProducts)
                .arg(AReference)
                .arg(AGuest));
    }
    void RoomLine(int ALine, const QString& AArrival, const QString& AProducts, const TKeys& APersons)
    {
        Line({ALine, AArrival, "20240620"});
        Set(QStringLiteral("UPDATE ReservationRoomline SET %1 WHERE LINENUMBER = %2").arg(AProducts).arg(ALine));
        for (const auto& [reference, guest] : APersons)
            Link(reference, guest, ALine);
    }
    // The rows whose stamp is later than the old one, and the old one's rows.
    TKeys Stamped(bool AMoved)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FK_ReferenceNumber, FK_GuestNumber FROM ReservationsExt"
                                             " WHERE LastUpdDateStamp %1 :w")
                                  .arg(AMoved ? QStringLiteral(">") : QStringLiteral("=")),
                              P({{"w", db.Dialect().DateTimeParam(kOld)}}));
        TKeys keys;
        while (q.next())
            keys.insert({q.value(0).toInt(), q.value(1).toInt()});
        return keys;
    }
    static void Run(const QString& AProducts, bool AUsePo)
    {
        TXStateGuard unit(QStringLiteral("LastUpdateStampTest"));
        TReservationMX::SetLastUpdateDate(unit.State(), AProducts, AUsePo);
        unit.Commit();
    }

    static inline const QDateTime kOld{QDate(2020, 1, 1), QTime(12, 0)};
};

TEST_F(LastUpdateStamp, AProductChangeMovesTheStampsOfExactlyTheSelectedRows)
{
    Run(QStringLiteral("11"), false);
    EXPECT_EQ(Stamped(true), (TKeys{{1, 0}, {1, 1}, {4, 0}, {4, 1}, {5, 0}, {6, 0}, {6, 1}}));
    EXPECT_EQ(Stamped(false), (TKeys{{3, 0}})) << "another product's row keeps its stamp";
    EXPECT_FALSE(THotelSetupTX::SettingBool(hsMISTotalCalcNeeded, 0));
}

TEST_F(LastUpdateStamp, ThePriceOverwrittenRuleSkipsHandPricedPeriods)
{
    Run(QStringLiteral("11"), true);
    EXPECT_EQ(Stamped(true), (TKeys{{1, 0}, {1, 1}, {4, 0}, {4, 1}}));
}

TEST_F(LastUpdateStamp, AnotherOrNoProductMovesNothingElse)
{
    Run(QStringLiteral("13"), false);
    EXPECT_EQ(Stamped(true), TKeys{});
    Run(QStringLiteral(" "), false);
    EXPECT_EQ(Stamped(true), TKeys{});
    Run(QStringLiteral("12"), true);
    EXPECT_EQ(Stamped(true), (TKeys{{3, 0}}));
}

} // namespace

} // namespace vendrix
