// The customer's manual bonus points on both engines: which rows count (the hotel
// by the hotel number of the giving hotel's customer row, the days after the expiry
// date), and a gift written in a unit of its own.

#include "GiftFixture.h"

#include "gift/BonusPointsManualFX.h"
#include "gift/BonusPointsManualMX.h"

namespace vendrix {

namespace {

constexpr int kGuest = 500, kOtherGuest = 501;
// These are customer numbers: the points table stores them in HotelCustomerNumber, while the
// balance queries below take the hotel number, 1 or 2.
constexpr int kHotelOne = 9001, kHotelTwo = 9002;

class BonusPointsManual : public TGiftTest {
protected:
    void SetUp() override
    {
        TGiftTest::SetUp();
        // The hotel rows carry hotel numbers 1 and 2 and the guests 0, so of these four rows a
        // hotel number picks out one hotel.
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, LastName) VALUES (%1, 1, 'One'),"
                               " (%2, 2, 'Two'), (%3, 0, 'Guest'), (%4, 0, 'Other')")
                    .arg(kHotelOne)
                    .arg(kHotelTwo)
                    .arg(kGuest)
                    .arg(kOtherGuest));
    }

    // Inserts the row directly, so a test can choose any time stamp. APoints goes into the SQL
    // unquoted and must be a plain number such as "-2.5"; AStamp is quoted here.
    void Give(int ACustomer, int AHotel, const char* AStamp, const char* APoints)
    {
        db.Exec(QStringLiteral("INSERT INTO BonusPointsManual (CustomerNumber, HotelCustomerNumber, BonusPoints,"
                               " DateStamp, Text) VALUES (%1, %2, %3, '%4', 'x')")
                    .arg(ACustomer)
                    .arg(AHotel)
                    .arg(QLatin1String(APoints))
                    .arg(QLatin1String(AStamp)));
    }
};

} // namespace

TEST_F(BonusPointsManual, OnlyTheHotelsRowsAfterTheExpiryDayCount)
{
    // The amounts differ so that a wrongly counted row shows in the sum. The two rows of 15
    // January sit at its first and last second, to prove that the whole expiry day is left out.
    Give(kGuest, kHotelOne, "2027-01-14 12:00:00.000", "100");
    Give(kGuest, kHotelOne, "2027-01-15 00:00:00.000", "200");
    Give(kGuest, kHotelOne, "2027-01-15 23:59:59.000", "400");
    Give(kGuest, kHotelOne, "2027-01-16 00:00:00.000", "8");
    Give(kGuest, kHotelOne, "2027-03-01 09:30:00.000", "-2.5");
    Give(kGuest, kHotelTwo, "2027-03-01 09:30:00.000", "1000");
    Give(kOtherGuest, kHotelOne, "2027-03-01 09:30:00.000", "2000");

    // With expiry 20270115 the 100, 200 and 400 drop out and 8 - 2.5 = 5.5 remains. An empty
    // expiry sets no limit, hotel 3 has no rows, and 20270301 excludes even the row stamped 09:30
    // that day.
    struct Case {
        const char* Expiry;
        int Customer;
        int HotelNumber;
        double Expected; // recounted from the rows above
    } const cases[] = {
        {"20270115", kGuest, 1, 8 - 2.5},
        {"20270114", kGuest, 1, 200 + 400 + 8 - 2.5},
        {"20270113", kGuest, 1, 100 + 200 + 400 + 8 - 2.5},
        {"", kGuest, 1, 100 + 200 + 400 + 8 - 2.5},
        {"20270115", kGuest, 2, 1000},
        {"20270115", kGuest, 3, 0},
        {"20270115", kOtherGuest, 1, 2000},
        {"20270301", kGuest, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(
            TBonusPointsManualFX::GetManualBonusPoints(c.Customer, c.HotelNumber, QLatin1String(c.Expiry)).ToDouble(),
            c.Expected)
            << c.Expiry << " customer " << c.Customer << " hotel " << c.HotelNumber;
}

TEST_F(BonusPointsManual, TheSaldoReadsTheExpirySettingAndAGiftIsOneRow)
{
    Give(kGuest, kHotelOne, "2027-01-15 10:00:00.000", "40");
    Give(kGuest, kHotelOne, "2027-01-20 10:00:00.000", "2");
    // Saldo takes no expiry argument, so the date must be stored first; the 40 points of the 15th
    // then drop out and 2 remain.
    THotelSetupTX::SetSettingDateTimeYYYYMMDD(hsBonusPointsExpiredDate, QDate(2027, 1, 15), 0);
    EXPECT_DOUBLE_EQ(TBonusPointsManualMX::Saldo(kGuest, 1).ToDouble(), 2);

    // A zero amount is refused and must leave no row, which the count further down confirms.
    EXPECT_FALSE(TBonusPointsManualMX::Add(kGuest, kHotelOne, TCurrency(), QStringLiteral("Nothing")));
    ASSERT_TRUE(TBonusPointsManualMX::Add(kGuest, kHotelOne, TCurrency::FromDouble(12.25), QStringLiteral("Birthday")));
    QSqlQuery row = db.Exec("SELECT CustomerNumber, HotelCustomerNumber, BonusPoints, Text, DateStamp FROM"
                            " BonusPointsManual WHERE Text = 'Birthday'");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), kGuest);
    EXPECT_EQ(row.value(1).toInt(), kHotelOne);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 12.25);
    // The hotel's business date, the time of day now.
    EXPECT_TRUE(row.value(4).toString().startsWith(QStringLiteral("2027-01-31")));
    // A second row would mean that one gift was written twice.
    EXPECT_FALSE(row.next());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM BonusPointsManual WHERE Text = 'Nothing'"), 0);
    // The gift's stamp of 31 January lies after the expiry day, so it counts at once: 14.25.
    EXPECT_DOUBLE_EQ(TBonusPointsManualMX::Saldo(kGuest, 1).ToDouble(), 2 + 12.25);
}

} // namespace vendrix
