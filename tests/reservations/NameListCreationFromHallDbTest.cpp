// A course's participants made into persons of course reservation 1500 on both
// engines: the hotel's days before the course, the room places filled in turn,
// the places left after the last participant, and a room line from a product's
// room set-up.

#include "MainReservationFixture.h"
#include "data/sets/DataSet.h"
#include "reservations/model/ReservationFollowUps.h"
#include "schema/defs/ProductRoomtypesXtabDef.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

constexpr int kCourse = 1500;
constexpr int kDefaultProduct = 31;

// Counts the entries that report a created reservation and lets entries of other kinds pass
// uncounted. It answers true to each of them, so the follow-ups never hold up the code under test.
class TCountedFollowUps : public TNoReservationFollowUps {
public:
    int Created = 0;
    bool Create(TDbState*, const TReservationFollowUpEntry& AEntry) override
    {
        Created += AEntry.SubType == fustCreated ? 1 : 0;
        return true;
    }
};

// A line priced at its room type's number per night.
class TPricedByType : public TNoRatePricing {
public:
    // The price depends only on the room type and the nights, so a changed type shows up in the
    // total: type 11 from 10 to 12 May gives a day price of 11 and a total of 22, type 12 gives
    // 24.
    bool CalculatePricesExt(TDbState*, const TLinePriceRequest& ARequest, TCurrency& ADayPrice,
                            TCurrency& ATotalPrice) override
    {
        ADayPrice = TCurrency::FromInt(ARequest.RoomTypeNumber);
        // The days between the two dates are the nights, so the departure day costs nothing and a
        // line that arrives and leaves on one date would total 0.
        ATotalPrice = ADayPrice * int(ARequest.ArrivalDate.daysTo(ARequest.DepartureDate));
        return true;
    }
};

// Each test starts from reservation 1500 with its head alone, guest 0, staying 10 to 12 May. The
// participants come from HallList, Make turns them into persons, and Persons and LineValue read
// the result back from the database.
class NameListCreationFromHall : public TMainReservationTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since the statements below already use its database.
        TMainReservationTest::SetUp();
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (1500, 1, 0)");
        AddRow(kCourse, 0, 1, QStringLiteral("20240510"), QStringLiteral("20240512"), 0, 0);
        db.Exec("UPDATE Reservations SET MarketSegment = 4, PointOfSale = 6 WHERE ReferenceNumber = 1500");
        // The participants' own addresses, 91 to 93.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME) VALUES (91, 1, 'Ahl'),"
                " (92, 1, 'Bo'), (93, 1, 'Cole')");
        // Persons made from a hall list get this product. The test without a default product sets
        // it back to 0.
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEventsDefaultProduct, kDefaultProduct, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDefaultResStatus, int(rsTentative), 0));
        // The fixture keeps its own pointer to the counter because the tests read Created after
        // the installed service has been called.
        followUps = std::make_shared<TCountedFollowUps>();
        installed = std::make_unique<TServiceInstall<TReservationFollowUps, IReservationFollowUps>>(followUps);
    }
    void TearDown() override
    {
        // The installed service goes before the base is torn down, the reverse of the order in
        // SetUp.
        installed.reset();
        TMainReservationTest::TearDown();
    }

    // A hall name list of participants with addresses from 91 on.
    static std::unique_ptr<TRowSet> HallList(int AParticipants, const QDate& AFrom, const QDate& ATo,
                                             int AStatus = rsConfirmed)
    {
        // LoadRow below fills these columns by position, so a column added or moved here needs the
        // same change in its value list.
        auto rows = std::make_unique<TRowSet>(QList<TFieldDef>{
            {QStringLiteral("RoomNeeded"), ftBoolean},
            {QStringLiteral("RoomNamelistAdded"), ftBoolean},
            {QStringLiteral("ArrivalDate"), ftDateTime},
            {QStringLiteral("DepartureDate"), ftDateTime},
            {QStringLiteral("Status"), ftInteger},
            {QStringLiteral("ProductNumber"), ftInteger},
            {QStringLiteral("SPLITBILL"), ftInteger},
            {QStringLiteral("FK_ReservationGroup"), ftInteger},
            {QStringLiteral("AltResNo"), ftString, 20},
            {QStringLiteral("AddressNumber"), ftInteger},
            {QStringLiteral("GUESTNUMBER"), ftInteger},
        });
        // Participant i gets address 91 + i, so three participants use 91, 92 and 93, the
        // addresses SetUp inserts; a fourth would point at an address that does not exist. Each
        // row starts with a room needed, none added yet and no guest number.
        for (int i = 0; i < AParticipants; ++i)
            rows->LoadRow({true, false, QDateTime(AFrom, QTime(9, 0)), QDateTime(ATo, QTime(16, 0)), AStatus, 0, 0, 0,
                           QStringLiteral("M%1").arg(i + 1), 91 + i, 0});
        return rows;
    }
    // Runs the creation from the head and commits whatever it left, also when it returns false.
    // The hall rows and the places are passed by reference and changed in place, so a test can
    // check both afterwards.
    bool Make(TRowSet& AHall, QList<TReservationPerson::TCourseNameListparams>& APlaces,
              TNamelistFromHallOptions AOptions = {})
    {
        TReservationPerson& set = OpenPersons(kCourse);
        // An ASSERT cannot stand here, as it returns without a value and this method returns a
        // bool.
        EXPECT_TRUE(set.GotoGuest(0));
        const bool made = set.CreateNameListFromHall(AHall, APlaces, AOptions);
        work->Commit();
        // The unit of work is dropped once committed, so the queries that follow see stored rows
        // and the next OpenPersons starts afresh.
        work.reset();
        return made;
    }
    // Persons fills this by position, so the members must keep the order of the selected columns.
    struct TPerson {
        int Guest = 0;
        QString Arrival, Departure;
        int Status = 0, Line = 0, PaysAdults = 0, Address = 0, Product = 0;
    };
    // Lists the persons without the head, in guest order, so index 0 is guest 1. The left join
    // keeps a person without a room line, whose Line then reads 0, and a person with two lines
    // would appear twice. A missing address of type 1 also reads as 0.
    QList<TPerson> Persons()
    {
        QList<TPerson> rows;
        QSqlQuery q = db.Exec(
            "SELECT R.GuestNumber, R.ArrivalDate, R.DepartureDate, R.Status, X.LINENUMBER, R.PaysAdults,"
            " (SELECT MIN(A.ADDRESSNUMBER) FROM ReservationAddressXTab A WHERE A.REFERENCENUMBER = 1500"
            " AND A.GUESTNUMBER = R.GuestNumber AND A.AddressTypeNumber = 1), R.ProductNumber"
            " FROM Reservations R LEFT JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = R.ReferenceNumber"
            " AND X.GuestNumber = R.GuestNumber WHERE R.ReferenceNumber = 1500 AND R.GuestNumber > 0"
            " ORDER BY R.GuestNumber");
        while (q.next())
            rows << TPerson{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                            q.value(4).toInt(), q.value(5).toInt(),    q.value(6).toInt(),    q.value(7).toInt()};
        return rows;
    }
    // The column name becomes part of the statement, as a name cannot be bound like a value. A
    // line that does not exist gives an invalid QVariant, which reads as 0 or as an empty string.
    QVariant LineValue(int ALine, const char* AColumn)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM ReservationRoomline WHERE LINENUMBER = %2")
                                  .arg(QString::fromLatin1(AColumn))
                                  .arg(ALine));
        return q.next() ? q.value(0) : QVariant();
    }

    std::shared_ptr<TCountedFollowUps> followUps;
    std::unique_ptr<TServiceInstall<TReservationFollowUps, IReservationFollowUps>> installed;
};

} // namespace

// The persons arrive the hotel's days before the course and leave on its last
// day; a negative count moves both later, and a one-day course is one night.
TEST_F(NameListCreationFromHall, ThePersonsStayFollowsTheCourseAndTheDaysBefore)
{
    // With one day before, 10 May becomes 9 May and the departure stays 12 May. With -1 both dates
    // move one day on, to 11 and 13 May. A course on 10 May alone would have no night, so its
    // departure becomes 11 May.
    const struct {
        int DaysBefore;
        QDate From, To;
        const char *Arrival, *Departure;
    } cases[] = {
        {1, QDate(2024, 5, 10), QDate(2024, 5, 12), "20240509", "20240512"},
        {-1, QDate(2024, 5, 10), QDate(2024, 5, 12), "20240511", "20240513"},
        {0, QDate(2024, 5, 10), QDate(2024, 5, 10), "20240510", "20240511"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.DaysBefore);
        // The cases share one database, so the persons and links of the previous case go first;
        // otherwise Persons would return more than one row. The head stays, because Make starts
        // from guest 0.
        db.Exec("DELETE FROM Reservations WHERE ReferenceNumber = 1500 AND GuestNumber > 0");
        db.Exec("DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber = 1500");
        db.Exec("DELETE FROM ReservationAddressXTab WHERE REFERENCENUMBER = 1500");
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNumberOfDaysBeforeCourse, c.DaysBefore, 0));
        const std::unique_ptr<TRowSet> hall = HallList(1, c.From, c.To);
        // A place is a room number, a room type and the number of persons it takes: here no fixed
        // room, type 12, one person.
        QList<TReservationPerson::TCourseNameListparams> places{{0, 12, 1}};
        ASSERT_TRUE(Make(*hall, places));
        const QList<TPerson> persons = Persons();
        ASSERT_EQ(persons.size(), 1);
        EXPECT_EQ(persons[0].Arrival.toStdString(), c.Arrival);
        EXPECT_EQ(persons[0].Departure.toStdString(), c.Departure);
        // The room line has to start on the person's moved arrival, not on the first day of the
        // course.
        EXPECT_EQ(LineValue(persons[0].Line, "ArrivalDate").toString().toStdString(), c.Arrival);
    }
}

// Two places of a double-booked single and room 101 for three in-house
// participants: the first two share a line of two adults, the third gets room
// 101 typed as the room is; with one payer per room the second pays nothing.
TEST_F(NameListCreationFromHall, TheParticipantsFillTheRoomPlacesInTurn)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOnePersonPaysForAll, true, 0));
    const std::unique_ptr<TRowSet> hall = HallList(3, QDate(2024, 5, 10), QDate(2024, 5, 12), rsInhouse);
    // The first place has a type but no room, the second a room but no type, so both ways of
    // finding the line's type are covered.
    QList<TReservationPerson::TCourseNameListparams> places{{0, 12, 2}, {101, 0, 1}};
    ASSERT_TRUE(Make(*hall, places));
    const QList<TPerson> persons = Persons();
    ASSERT_EQ(persons.size(), 3);
    EXPECT_EQ(persons[0].Line, persons[1].Line);
    EXPECT_NE(persons[1].Line, persons[2].Line);
    EXPECT_EQ(LineValue(persons[0].Line, "BookedTypeNumber").toInt(), 12);
    EXPECT_EQ(LineValue(persons[0].Line, "Adults").toInt(), 2);
    EXPECT_EQ(LineValue(persons[2].Line, "RoomNumber").toInt(), 101);
    // The place gave type 0, so 11 can only come from the room itself.
    EXPECT_EQ(LineValue(persons[2].Line, "BookedTypeNumber").toInt(), 11) << "room 101's type";
    // The first person of the double pays for both adults, 2 instead of 1.
    EXPECT_EQ(persons[0].PaysAdults, 2);
    for (const TPerson& p : persons) {
        EXPECT_EQ(p.Status, int(rsTentative)) << "in house becomes the default status, guest " << p.Guest;
        // Guests are numbered from 1 and addresses from 91, so guest 1 has 91 and guest 3 has 93.
        EXPECT_EQ(p.Address, 90 + p.Guest) << "the participant's own address";
        EXPECT_EQ(p.Product, kDefaultProduct);
    }
    // RoomPax is counted down as persons are placed, from 2 and 1 to 0 and 0.
    for (const auto& place : places)
        EXPECT_EQ(place.RoomPax, 0) << "the places are used up";
    EXPECT_EQ(followUps->Created, 3);
    // HallList set both flags the other way round, so each row must have been written back. The
    // loop starts with First because the creation may leave the cursor anywhere.
    for (hall->First(); !hall->Eof(); hall->Next()) {
        EXPECT_TRUE(hall->FieldByName(QStringLiteral("RoomNamelistAdded")).toBool());
        EXPECT_FALSE(hall->FieldByName(QStringLiteral("RoomNeeded")).toBool());
    }
}

// A place of three with two participants: a third person follows with an empty
// address of its own.
TEST_F(NameListCreationFromHall, APlaceLeftAfterTheLastParticipantGetsAPersonOfItsOwn)
{
    const std::unique_ptr<TRowSet> hall = HallList(2, QDate(2024, 5, 10), QDate(2024, 5, 12));
    QList<TReservationPerson::TCourseNameListparams> places{{0, 11, 3}};
    ASSERT_TRUE(Make(*hall, places));
    const QList<TPerson> persons = Persons();
    ASSERT_EQ(persons.size(), 3);
    // The extra person fills the third bed of the same line instead of opening a new one.
    EXPECT_EQ(persons[2].Line, persons[0].Line);
    EXPECT_TRUE(persons[2].Address > 0 && (persons[2].Address < 91 || persons[2].Address > 93))
        << "a new address, not a participant's: " << persons[2].Address;
    // The address must exist as a row and have no last name, whether that is stored as null or as
    // an empty string.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress WHERE AddressNumber = %1"
                                   " AND (LASTNAME IS NULL OR LASTNAME = '')")
                        .arg(persons[2].Address)),
              1);
    EXPECT_EQ(hall->RecordCount(), 2) << "no hall row for the third";
}

// Without a product the creation refuses before it changes anything: it returns false, reports
// through the event, leaves the place unused and stores no person. Make is not used here, because
// the event has to be set on the person set before the call.
TEST_F(NameListCreationFromHall, NoDefaultCourseProductMakesNobody)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEventsDefaultProduct, 0, 0));
    const std::unique_ptr<TRowSet> hall = HallList(1, QDate(2024, 5, 10), QDate(2024, 5, 12));
    QList<TReservationPerson::TCourseNameListparams> places{{0, 11, 1}};
    TReservationPerson& set = OpenPersons(kCourse);
    ASSERT_TRUE(set.GotoGuest(0));
    bool told = false;
    set.OnMissingDefaultProductRoomtype = [&](TReservationPerson*) { told = true; };
    EXPECT_FALSE(set.CreateNameListFromHall(*hall, places, {}));
    EXPECT_TRUE(told);
    EXPECT_EQ(places[0].RoomPax, 1);
    // Saving before the check shows that the set held no unsaved person either.
    SavePersons();
    EXPECT_TRUE(Persons().isEmpty());
}

// The product books two rooms of type 12: a line from the day before the
// person's arrival, unless the person has a line and only then was asked.
TEST_F(NameListCreationFromHall, AProductsRoomsBecomeALineOfTheHead)
{
    db.CreateTable(OrvantaDef().ProductRoomtypesXtab());
    db.Exec("INSERT INTO ProductRoomtypesXtab (FK_ProductNumber, FK_RoomtypeNumber, DefaultNumberOfRooms)"
            " VALUES (41, 12, 2)");
    // Lines are counted through their links to guest 0, so a line belonging to another guest would
    // not count.
    const auto headLines = [&] {
        return Count("SELECT COUNT(*) FROM ReservationRoomLineXTab WHERE ReferenceNumber = 1500 AND GuestNumber = 0");
    };
    // The cases build on each other and their order matters. Product 42 has no room set-up, so no
    // line comes but the call still succeeds; 41 adds the first line; asked only for a person
    // without a line it adds none; asked without that condition it adds a second.
    const struct {
        int Product;
        bool OnlyWithout;
        int Lines; // the head's lines afterwards
    } cases[] = {{42, false, 0}, {41, false, 1}, {41, true, 1}, {41, false, 2}};
    for (const auto& c : cases) {
        TReservationPerson& set = OpenPersons(kCourse);
        ASSERT_TRUE(set.GotoGuest(0));
        EXPECT_TRUE(set.CreateRoomlineFromProduct(c.Product, c.OnlyWithout));
        work->Commit();
        work.reset();
        EXPECT_EQ(headLines(), c.Lines) << c.Product << " " << c.OnlyWithout;
    }
    QSqlQuery q = db.Exec("SELECT L.ArrivalDate, L.NumberOfRooms, L.BookedTypeNumber FROM ReservationRoomline L"
                          " INNER JOIN ReservationRoomLineXTab X ON X.LINENUMBER = L.LINENUMBER"
                          " WHERE X.ReferenceNumber = 1500");
    // Both lines come from the same product and the same head, so any row will do and the query
    // needs no order.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().toStdString(), "20240509");
    // Two rooms are one line with a room count of 2, not two lines.
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_EQ(q.value(2).toInt(), 12);
}

// The participant who needs a room shares address 91 with guest 1: guest 1's
// line becomes a double and is priced again; guest 2 (address 92, no room
// needed) keeps its single.
TEST_F(NameListCreationFromHall, AParticipantSharingAnAddressRetypesThatPersonsRoom)
{
    // Pricing is installed before the persons are made and lasts until the end of this test, so
    // creation and update use the same prices.
    TServiceInstall<TRatePricing, IRatePricing> pricing{std::make_shared<TPricedByType>()};
    const std::unique_ptr<TRowSet> hall = HallList(2, QDate(2024, 5, 10), QDate(2024, 5, 12));
    // Two places of one person each give each guest a separate line, so one can change while the
    // other stays.
    QList<TReservationPerson::TCourseNameListparams> places{{0, 12, 1}, {0, 12, 1}};
    ASSERT_TRUE(Make(*hall, places));
    // A fresh list is needed, since Make has already cleared RoomNeeded on the first one.
    const std::unique_ptr<TRowSet> needs = HallList(2, QDate(2024, 5, 10), QDate(2024, 5, 12));
    needs->First();
    needs->Edit();
    // No person has guest number 99, so the row can only be matched by its address, 91.
    needs->SetFieldByName(QStringLiteral("GUESTNUMBER"), 99);
    needs->Post();
    needs->Next();
    needs->Edit();
    needs->SetFieldByName(QStringLiteral("RoomNeeded"), false);
    needs->Post();
    TReservationPerson& set = OpenPersons(kCourse);
    // The call returns false even though it retypes a room, so its result does not tell whether a
    // line was changed.
    EXPECT_FALSE(set.UpdateNamelistFromHall(*needs, 11));
    SavePersons();
    const QList<TPerson> persons = Persons();
    ASSERT_EQ(persons.size(), 2);
    EXPECT_EQ(LineValue(persons[0].Line, "BookedTypeNumber").toInt(), 11);
    EXPECT_EQ(LineValue(persons[1].Line, "BookedTypeNumber").toInt(), 12);
    // Two nights at 11.
    EXPECT_DOUBLE_EQ(LineValue(persons[0].Line, "TotalPrice").toDouble(), 22);
    // The new total must reach the person's own row as well as the room line.
    EXPECT_DOUBLE_EQ(Count("SELECT TotalPrice FROM Reservations WHERE ReferenceNumber = 1500 AND GuestNumber = 1"), 22);
    needs->First();
    EXPECT_TRUE(needs->FieldByName(QStringLiteral("RoomNamelistAdded")).toBool());
}

} // namespace vendrix
