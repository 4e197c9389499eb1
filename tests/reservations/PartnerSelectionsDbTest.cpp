// What the outside partners receive, on a database (system date 2024-06-10):
// the parking operator's guests of a night, the key system's stay, the meeting
// room system's heads, the guest surveys' departures and the export procedures.

#include "SelectionsFixture.h"
#include "reservations/ReservationFX.h"
#include "schema/defs/CampaignCodesDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/PurposeCodesDef.h"
#include "schema/defs/SegmentsDef.h"
#include "schema/defs/ZipCodesDef.h"

#include <gtest/gtest.h>

#include <set>

namespace vendrix {

namespace {

using TKeys = std::set<std::pair<int, int>>;

// Adds the registers the partner selections look up, and a second hotel with its own customer,
// room type and room, so a test can tell which hotel a value was taken from.
class PartnerSelections : public TSelectionsTest {
protected:
    void SetUp() override
    {
        TSelectionsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // The list holds pointers because an initializer list cannot hold references.
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.Countries(), &c.ZipCodes(), &c.PurposeCodes(), &c.Segments(),
                                                     &c.PointOfSales(), &c.CampaignCodes()})
            db.CreateTable(*def);
        // Customer 102 belongs to hotel 2; the key system test expects this number for a stay in
        // that hotel's room.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME)"
                " VALUES (102, 7, 2, 'Second')");
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, Text) VALUES (1, 1, 'DBL', 'Double')");
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, Text) VALUES (2, 2, 'SGL', 'Single')");
        // RoomNumber 11 is the key that lines refer to, while Number 101 is what a partner sees.
        // The room belongs to hotel 2, unlike room type 1.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber) VALUES (11, 101, 2, 2)");
        // Only these three codes are known, so the survey test can use XX as a country the
        // register lacks.
        for (const char* country : {"('DK', 1, 'da')", "('SE', 1, 'sv')", "('DE', 1, 'de')"})
            db.Exec(QStringLiteral("INSERT INTO Countries (CountryCode, CountryGroupNumber, LanguageCode) VALUES %1")
                        .arg(QLatin1String(country)));
    }

    // A head of hotel 1 (its own dates) on its line (the reference's number, type
    // 1, room ARoom) with the line's dates, and a guest address of that country.
    struct TStay {
        // The tests fill these members by position, so a new one belongs at the end, with a
        // default.
        int Reference;
        QString Arrival;
        QString Departure;
        QString LineArrival;
        QString LineDeparture;
        QString Country = QStringLiteral("DK");
        // The default is a filled address, so a guest counts as mailed unless a test passes an
        // empty string.
        QString Mail = QStringLiteral("g@example.dk");
        // 0 means that no room is allocated.
        int Room = 0;
        int Hotel = 1;
    };
    void Stay(const TStay& AStay)
    {
        Main(AStay.Reference, 0, AStay.Hotel);
        AddRow({AStay.Reference, 0, AStay.Arrival, "", AStay.Departure, ""});
        Line({AStay.Reference, AStay.LineArrival, AStay.LineDeparture, AStay.Room});
        // The type is 1, of hotel 1, even for a stay in hotel 2; a test that needs another type
        // sets it afterwards.
        Set(QStringLiteral("UPDATE ReservationRoomline SET BookedTypeNumber = 1 WHERE LINENUMBER = %1")
                .arg(AStay.Reference));
        Link(AStay.Reference, 0, AStay.Reference);
        Address(
            {AStay.Reference * 10, AStay.Reference, 0, 1, 1, "Anna", QStringLiteral("Guest%1").arg(AStay.Reference)});
        // Country and mail are written afterwards, as they are not among the values passed to
        // Address.
        db.Exec("UPDATE ReservationAddress SET COUNTRYCODE = :c, EMAIL = :m WHERE AddressNumber = :n",
                P({{"c", AStay.Country}, {"m", AStay.Mail}, {"n", AStay.Reference * 10}}));
    }
};

// A guest has the night of 12 June when the arrival is on or before it and the departure after it.
// Stay 1 arrives that day and counts, stay 2 leaves that day and does not.
TEST_F(PartnerSelections, ParkingTakesTheGuestsOfTheNightByTheirOwnDates)
{
    Stay({1, "20240612", "20240614", "20240612", "20240614"});
    Stay({2, "20240610", "20240612", "20240610", "20240612"});
    // 3's own row stays the night, its line does not; 4's the other way round.
    Stay({3, "20240611", "20240613", "20240601", "20240602"});
    Stay({4, "20240601", "20240602", "20240611", "20240613"});
    Stay({5, "20240612", "20240614", "20240612", "20240614", "DK", "", 0, 2});
    // Without a booked type the line no longer points to a hotel, so hotel 2 can only come from
    // the reservation.
    Set("UPDATE ReservationRoomline SET BookedTypeNumber = 0 WHERE LINENUMBER = 5");
    // The two empty lists mean opposite things: no hotels given selects every hotel, no statuses
    // given selects nobody. Status 1 finds nobody because no stay here has it.
    const struct {
        const char* Statuses;
        const char* Hotels;
        TKeys Listed;
    } cases[] = {{"0", "", {{1, 0}, {3, 0}, {5, 0}}}, {"0", "2", {{5, 0}}}, {"1", "", {}}, {"", "", {}}};
    for (const auto& c : cases) {
        TReservationFX q;
        q.SelectForApcoa(QDate(2024, 6, 12), QString::fromLatin1(c.Statuses), QString::fromLatin1(c.Hotels));
        EXPECT_EQ(Keys(q), c.Listed) << "statuses '" << c.Statuses << "' hotels '" << c.Hotels << "'";
    }
    TReservationFX q;
    q.SelectForApcoa(QDate(2024, 6, 12), QStringLiteral("0"), QStringLiteral("2"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("HotelNumber")).toInt(), 2) << "no booked type: the reservation's hotel";
}

TEST_F(PartnerSelections, KeySystemNeedsABookedTypeAndReadsNullPaxAsZero)
{
    // The booked type is of hotel 1 but the allocated room is of hotel 2, so the hotel in the
    // result shows which of the two wins.
    Stay({1, "20240612", "20240614", "20240612", "20240614", "DK", "", 11});
    Stay({2, "20240612", "20240614", "20240612", "20240614"});
    // RoomTypes has no type 9, so this line's booked type cannot be found.
    Set("UPDATE ReservationRoomline SET BookedTypeNumber = 9 WHERE LINENUMBER = 2");
    TReservationFX q;
    q.SelectForRoger(1, 0);
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("Adults")).toInt(), 0);
    // A null also converts to 0, so only this check tells a real zero from a missing value.
    EXPECT_FALSE(q.FieldByName(QStringLiteral("Adults")).isNull());
    EXPECT_EQ(q.FieldByName(QStringLiteral("HotelNumber")).toInt(), 2) << "the allocated room's hotel";
    EXPECT_EQ(q.FieldByName(QStringLiteral("HotelCustomerNumber")).toInt(), 102);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Number")).toString(), QStringLiteral("101"));
    q.Close();
    TReservationFX none;
    none.SelectForRoger(2, 0);
    EXPECT_EQ(Keys(none).size(), 0u) << "a line without a known booked type gives no row";
}

// Stay 1 is a day use on the system date, 2 is in house over it, 3 arrives the day after and 4 has
// already left, so 4 belongs in neither result.
TEST_F(PartnerSelections, MeetingRoomSyncTakesHeadsInHouseOnTheSystemDateOrArrivingInThePeriod)
{
    Stay({1, "20240610", "20240610", "20240610", "20240610"});
    Stay({2, "20240608", "20240612", "20240608", "20240612"});
    Stay({3, "20240611", "20240613", "20240611", "20240613"});
    Stay({4, "20240608", "20240609", "20240608", "20240609"});
    // A second person on a reservation that is listed, to show that only the head is returned.
    AddRow({2, 1, "20240608", "", "20240612"});
    const struct {
        bool UseParameters;
        std::set<int> Listed;
    } cases[] = {{false, {1, 2}}, {true, {1, 3}}};
    // Without the parameters, being in house on 10 June decides, which gives 1 and 2. With them it
    // is an arrival on 10 or 11 June, so 2, who came on the 8th, drops out and 3 comes in.
    for (const auto& c : cases) {
        TReservationFX q;
        q.SelectForPronestorSync(1, QDate(2024, 6, 10), QDate(2024, 6, 11), c.UseParameters);
        std::set<int> listed;
        for (const auto& [reference, guest] : Keys(q)) {
            EXPECT_EQ(guest, 0);
            listed.insert(reference);
        }
        EXPECT_EQ(listed, c.Listed) << c.UseParameters;
    }
}

TEST_F(PartnerSelections, SurveysTakeDeparturesByTheLineDanesFirstAndMailedGuestsOnly)
{
    // 1 leaves by its line in the period (its own row later); 2 a Swede, 3 a
    // German without a mail, 4 a day use, 5 leaves after the period, 45 a Dane.
    Stay({1, "20240608", "20240630", "20240608", "20240612", "DE"});
    Stay({2, "20240608", "20240612", "20240608", "20240612", "SE"});
    Stay({3, "20240608", "20240612", "20240608", "20240612", "DE", ""});
    Stay({4, "20240614", "20240614", "20240614", "20240614", "XX"});
    // Here the line itself ends on 30 June, after the period of 11 to 15 June, while stay 1 has
    // that date only on its own row.
    Stay({5, "20240608", "20240630", "20240608", "20240630"});
    Stay({45, "20240608", "20240612", "20240608", "20240612"});
    AddRow({45, 2, "20240608", "", "20240612"});
    Link(45, 2, 45);
    Address({452, 45, 2, 1, 1, "Bo", "Berg"});
    // The city is left empty so that it has to be looked up by country number 45 and zip code
    // 8000, the register row added next.
    Set("UPDATE ReservationAddress SET COUNTRYCODE = 'DK', EMAIL = 'b@example.dk', CITY = '', ZIPCODE = '8000',"
        " CountryNumber = 45 WHERE AddressNumber = 452");
    Set("INSERT INTO ZipCodes (ZipCodeNumber, CountryNumber, ZipCode, CityName) VALUES (1, 45, '8000', 'Aarhus')");
    // The unit code is stored for customer 101, and the review rows must carry it.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsGuestReviewProUNIT_CODE, QStringLiteral("1"), 101));

    TReservationFX loyalty;
    loyalty.SelectForLoyaltyInsight(QStringLiteral("1"), QDate(2024, 6, 11), QDate(2024, 6, 15));
    loyalty.Open();
    QStringList order;
    for (loyalty.First(); !loyalty.Eof(); loyalty.Next())
        order << loyalty.FieldByName(QStringLiteral("LastName")).toString() + QLatin1Char(':')
                     + loyalty.FieldByName(QStringLiteral("Country")).toString();
    loyalty.Close();
    // Six rows are guests 1, 2, 3, 4 and 45 and Berg. Guest 3 is among them, as this survey does
    // not ask for a mail address.
    ASSERT_EQ(order.size(), 6) << order.join(QLatin1Char(' ')).toStdString();
    // Both Danes must come first, but their order between themselves is left open.
    EXPECT_TRUE(order.mid(0, 2).contains(QStringLiteral("Guest45:DK"))
                && order.mid(0, 2).contains(QStringLiteral("Berg:DK")))
        << order.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(order.contains(QStringLiteral("Guest4:"))) << "a code the register lacks is no country";
    EXPECT_FALSE(order.join(QLatin1Char(' ')).contains(QLatin1String("Guest5"))) << "leaves after the period";
    TReservationFX empty;
    empty.SelectForLoyaltyInsight(QString(), QDate(2024, 6, 11), QDate(2024, 6, 15));
    EXPECT_EQ(Keys(empty).size(), 0u) << "no hotel: no rows";

    TReservationFX review;
    review.SelectForGuestReviewPro(QStringLiteral("1"), QDate(2024, 6, 11), QDate(2024, 6, 15));
    review.Open();
    QStringList names;
    for (review.First(); !review.Eof(); review.Next()) {
        names << review.FieldByName(QStringLiteral("GST_LAST_NAME")).toString();
        // The code comes from the setting, so it is the same on each row.
        EXPECT_EQ(review.FieldByName(QStringLiteral("UNIT_CODE")).toString(), QStringLiteral("1"));
        if (review.FieldByName(QStringLiteral("GST_LAST_NAME")).toString() == QLatin1String("Berg")) {
            // The number joins reference and guest, so two persons of one reservation stay apart.
            EXPECT_EQ(review.FieldByName(QStringLiteral("CRS_RESNO")).toString(), QStringLiteral("45/2"));
            EXPECT_EQ(review.FieldByName(QStringLiteral("CITY")).toString(), QStringLiteral("Aarhus"));
            // The language follows from the country: DK has da in the register.
            EXPECT_EQ(review.FieldByName(QStringLiteral("LANG_CC_CODE")).toString(), QStringLiteral("da"));
            EXPECT_EQ(review.FieldByName(QStringLiteral("ARRIVE_DT")).toDateTime().date(), QDate(2024, 6, 8));
        }
    }
    // Sorted, because this check is about who is listed and not in which order.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Berg", "Guest1", "Guest2", "Guest4", "Guest45"})) << "Guest3 has no mail";
}

TEST_F(PartnerSelections, TheExportProceduresGiveALinePerRoomLineWithItsNights)
{
    Stay({1, "20240612", "20240615", "20240612", "20240615"});
    // The second product takes over on day 3, so 12 and 13 June have product 7 and 14 and 15 June
    // product 8.
    Set("UPDATE ReservationRoomline SET ProductNumber = 7, ProductNumber2 = 8, Day2 = 3, Adults = 2 WHERE LINENUMBER = "
        "1");
    // Arrives on the last day of the period, which still counts.
    Stay({2, "20240620", "20240621", "20240620", "20240621"});
    Set("UPDATE ReservationRoomline SET ProductNumber = 9 WHERE LINENUMBER = 2");
    // Stay 3 is in the other hotel and stay 4 gets status 7; both have dates inside the period, so
    // only hotel and status can keep them out.
    Stay({3, "20240612", "20240615", "20240612", "20240615", "DK", "", 0, 2});
    Stay({4, "20240612", "20240615", "20240612", "20240615"});
    Set("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 4");
    // Both procedures must give the same rows for the same stays.
    for (const bool second : {false, true}) {
        TReservationFX q;
        if (second)
            q.SelectForTarnix2(101, QDate(2024, 6, 12), QDate(2024, 6, 20));
        else
            q.SelectForTarnix(101, QDate(2024, 6, 12), QDate(2024, 6, 20));
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next()) {
            QString row = q.FieldByName(QStringLiteral("BookingCode")).toString();
            // Every day of the stay, its departure day included.
            for (int day = 1; day <= 4; ++day)
                row +=
                    QLatin1Char(' ')
                    + q.FieldByName(QStringLiteral("StayDate%1").arg(day)).toDate().toString(QStringLiteral("yyyyMMdd"))
                    + QLatin1Char('=') + q.FieldByName(QStringLiteral("RateCode%1").arg(day)).toString();
            rows << row;
        }
        // Stay 2 has only two days, so its third and fourth columns are empty and leave a bare
        // equals sign each.
        EXPECT_EQ(rows, (QStringList{"1 20240612=7 20240613=7 20240614=8 20240615=8", "2 20240620=9 20240621=9 = ="}))
            << second;
        // The number of columns follows the longest stay listed, 12 to 15 June, which is four days
        // with the departure day.
        EXPECT_FALSE(q.FieldExists(QStringLiteral("StayDate5"))) << "the longest stay has four days";
    }
    TReservationFX xelo;
    // A period of one day leaves out stay 2, so stay 1 is the only row.
    xelo.SelectForXelo(101, QDate(2024, 6, 12), QDate(2024, 6, 12));
    xelo.Open();
    ASSERT_FALSE(xelo.Eof());
    EXPECT_EQ(xelo.FieldByName(QStringLiteral("BookingCode")).toString(), QStringLiteral("1"));
    EXPECT_EQ(xelo.FieldByName(QStringLiteral("Adults")).toInt(), 2);
    EXPECT_EQ(xelo.FieldByName(QStringLiteral("ProductNumber2")).toInt(), 8);
    // This export counts nights, not days: 12, 13 and 14 June give three sets of columns and the
    // departure day gets none.
    EXPECT_TRUE(xelo.FieldExists(QStringLiteral("RoomRevenue3")) && !xelo.FieldExists(QStringLiteral("StayDate4")))
        << "a night's columns for each of the three nights";
    xelo.Next();
    EXPECT_TRUE(xelo.Eof());
    xelo.Close();

    // This person gets no room line, so the room type in the row must be empty while the person is
    // still listed.
    AddRow({1, 1, "20240612", "", "20240615"});
    Address({11, 1, 1, 1, 1, "Bo", "Berg"});
    TReservationFX kvb;
    // The guest number -1 asks for all persons of reservation 1; the later call with 1 asks for
    // that guest alone.
    kvb.SelectForKVBRelationManager(1, -1, 1, 0);
    kvb.Open();
    QStringList persons;
    for (kvb.First(); !kvb.Eof(); kvb.Next())
        persons << kvb.FieldByName(QStringLiteral("LastName")).toString() + QLatin1Char(' ')
                       + kvb.FieldByName(QStringLiteral("RoomType")).toString();
    EXPECT_EQ(persons, (QStringList{"Guest1 DBL", "Berg "})) << "a row per person";
    kvb.Close();
    TReservationFX one;
    one.SelectForKVBRelationManager(1, 1, 1, 0);
    one.Open();
    ASSERT_FALSE(one.Eof());
    EXPECT_EQ(one.FieldByName(QStringLiteral("FirstName")).toString(), QStringLiteral("Bo"));
}

} // namespace

} // namespace vendrix
