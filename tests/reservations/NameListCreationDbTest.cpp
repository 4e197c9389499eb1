// A head's room line made into name-list persons on both engines: reservation
// 1234 has only its head (guest 0) and head line 80 of two rooms for two adults
// and a child from 1 to 5 May (four nights), priced 10 per person and night by
// the fake rates. What the persons pay is recounted here from the rate.

#include "MainReservationFixture.h"
#include "core/Decimal.h"
#include "customers/CustomerFX.h"
#include "reservations/model/ReservationFollowUps.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <stdexcept>

namespace vendrix {

namespace {

// The SQL texts below repeat 1234 and 80 as literals, so these constants cannot be changed on
// their own.
constexpr int kReference = 1234;
constexpr int kHeadLine = 80;
constexpr int kProduct = 21;
const TCurrency kRate = TCurrency::FromInt(10);

// The fake rates with each product's own name-list setting.
class TNameListPricing : public TFlatRatePricing {
public:
    QMap<int, TNameListSetting> Settings;
    // -1 means nothing has been priced yet, which a real count of 0 could not show.
    int LastChildren2 = -1;
    // A product without an entry follows the hotel's setup, so a test that sets nothing gets one
    // person per room.
    TNameListSetting GetNamelistSetting(int AProductNumber) override
    {
        return Settings.value(AProductNumber, nlsFollowHotelSetup);
    }
    // Prices each guest at 1 a night, whatever the product: two adults and a child for four nights
    // give 3 a day and 12 in total. It keeps the second children's count so a test can see which
    // counts it was asked to price.
    bool CalculatePricesExt(TDbState*, const TLinePriceRequest& ARequest, TCurrency& ADayPrice,
                            TCurrency& ATotalPrice) override
    {
        LastChildren2 = ARequest.Children2;
        ADayPrice = TCurrency::FromInt(ARequest.Adults + ARequest.Children1 + ARequest.Children2);
        ATotalPrice = ADayPrice * int(ARequest.ArrivalDate.daysTo(ARequest.DepartureDate));
        return true;
    }
};

// Keeps the follow-ups in memory and reports each as created, so tests can count what a creation
// logged.
class TRecordedFollowUps : public TNoReservationFollowUps {
public:
    QList<TReservationFollowUpEntry> Entries;
    bool Create(TDbState*, const TReservationFollowUpEntry& AEntry) override
    {
        Entries << AEntry;
        return true;
    }
    // Both types must match. Without a second argument only entries whose second type is
    // fst2Unknown count, not those of every second type.
    int Count(TFollowUpSubType ASubType, TFollowupSubType2 ASubType2 = fst2Unknown) const
    {
        return int(std::count_if(Entries.begin(), Entries.end(), [&](const TReservationFollowUpEntry& AE) {
            return AE.SubType == ASubType && AE.SubType2 == ASubType2;
        }));
    }
};

// Holds the head reservation and the two replaced services. A test usually sets the product's
// name-list setting, calls Create and compares what Persons and Lines read back; ResetHead allows
// several creations within one test.
class NameListCreation : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (1234, 1, 0)");
        ResetHead();
        AddRow(kReference, 0, 1, QStringLiteral("20240501"), QStringLiteral("20240505"), 0, 0);
        // Codes that only the head has, so finding them on the new persons proves they were
        // copied.
        db.Exec("UPDATE Reservations SET MarketSegment = 7, GroupName = 'Choir' WHERE ReferenceNumber = 1234");
        // The guest address and the company have different countries, so a copied country shows
        // which of the two it came from.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, COUNTRYCODE) VALUES"
                " (81, 1, 'Lead', 'DK'), (82, 2, 'Acme', 'SE')");
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (1234, 0, 1, 81), (1234, 0, 2, 82)");
        // The fakes are kept as shared pointers beside their installation, so a test can change
        // the settings and read the records while the code under test uses the same objects.
        pricing = std::make_shared<TNameListPricing>();
        pricing->Rates.insert(kProduct, kRate);
        pricingInstalled = std::make_unique<TServiceInstall<TRatePricing, IRatePricing>>(pricing);
        followUps = std::make_shared<TRecordedFollowUps>();
        followUpsInstalled = std::make_unique<TServiceInstall<TReservationFollowUps, IReservationFollowUps>>(followUps);
    }
    void TearDown() override
    {
        // Undone in the opposite order of installing, and before the base fixture takes down what
        // lies beneath.
        followUpsInstalled.reset();
        pricingInstalled.reset();
        TMainReservationTest::TearDown();
    }
    // Only the head with its line of two rooms (line status provisional).
    void ResetHead()
    {
        // Removes what an earlier creation left: the persons, all line links, and the persons'
        // address links, while the head's own two address links stay.
        db.Exec("DELETE FROM Reservations WHERE ReferenceNumber = 1234 AND GuestNumber > 0");
        db.Exec("DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber = 1234");
        db.Exec("DELETE FROM ReservationAddressXTab WHERE REFERENCENUMBER = 1234 AND GUESTNUMBER > 0");
        db.Exec("DELETE FROM ReservationRoomline WHERE LINENUMBER = 80");
        AddLine({kHeadLine, 11, QVariant(), "20240501", "14:00", "20240505", "11:00", 0, 0, 0, 2, 1, kProduct, 0, 0});
        // Two adults and one first child are the guests of one room, so the two rooms of the line
        // hold six guests.
        db.Exec("UPDATE ReservationRoomline SET Adults = 2, Children1 = 1, StatusRL = 1 WHERE LINENUMBER = 80");
        Link(kReference, 0, kHeadLine);
        // Follow-ups are counted per case, so those of the case before must not be carried along.
        followUps->Entries.clear();
    }

    // The head line made into persons in a committed unit of work.
    bool Create(TNameListFillAction AFillIn = nlfNone, const TCurrency& ADiscount = TCurrency(), int ALine = kHeadLine,
                const std::function<void(TReservationPerson&)>& ABefore = {}, const TNoteSetup* ANotes = nullptr)
    {
        TReservationPerson& set = OpenPersons(kReference);
        EXPECT_TRUE(set.GotoGuest(0));
        // Called on the set while it stands on the head, so a test can set options that must be in
        // place before the creation.
        if (ABefore)
            ABefore(set);
        // Starts from a cleared setup so that no note is copied unless the test passes its own.
        TNoteSetup notes;
        notes.Clear();
        if (ANotes)
            notes = *ANotes;
        int newLine = 0;
        const bool made = set.CreateNameListPersons(ALine, false, newLine, notes, AFillIn, ADiscount);
        // Committed even when the creation reports false. The failure test relies on this: if the
        // set still held half-made rows, they would reach the database here.
        work->Commit();
        // Ends the unit of work so that the next OpenPersons starts from the stored rows.
        work.reset();
        return made;
    }
    struct TPerson {
        int Guest, Line, Adults, Children1, Status;
        double Price, Total;
    };
    QList<TPerson> Persons()
    {
        QList<TPerson> rows;
        QSqlQuery q = db.Exec("SELECT R.GuestNumber, X.LINENUMBER, R.Adults, R.Children1, R.Status, R.Price,"
                              " R.TotalPrice FROM Reservations R LEFT JOIN ReservationRoomLineXTab X"
                              " ON X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber"
                              " WHERE R.ReferenceNumber = 1234 AND R.GuestNumber > 0 ORDER BY R.GuestNumber");
        while (q.next())
            rows << TPerson{q.value(0).toInt(), q.value(1).toInt(),    q.value(2).toInt(),   q.value(3).toInt(),
                            q.value(4).toInt(), q.value(5).toDouble(), q.value(6).toDouble()};
        return rows;
    }
    // The reservation's lines: number of rooms, price and total, by line number.
    QMap<int, std::tuple<int, double, double>> Lines()
    {
        QMap<int, std::tuple<int, double, double>> lines;
        // Several persons share a line, three of them with per-person lists, so DISTINCT brings
        // their links back to one row per line.
        QSqlQuery q = db.Exec("SELECT DISTINCT L.LINENUMBER, L.NumberOfRooms, L.Price, L.TotalPrice"
                              " FROM ReservationRoomline L INNER JOIN ReservationRoomLineXTab X"
                              " ON X.LINENUMBER = L.LINENUMBER WHERE X.ReferenceNumber = 1234");
        while (q.next())
            lines.insert(q.value(0).toInt(), {q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble()});
        return lines;
    }

    std::shared_ptr<TNameListPricing> pricing;
    // Created here already because ResetHead clears its entries during SetUp, before the recorder
    // that gets installed is made.
    std::shared_ptr<TRecordedFollowUps> followUps = std::make_shared<TRecordedFollowUps>();
    std::unique_ptr<TServiceInstall<TRatePricing, IRatePricing>> pricingInstalled;
    std::unique_ptr<TServiceInstall<TReservationFollowUps, IReservationFollowUps>> followUpsInstalled;
};

} // namespace

// Per person: one person per guest, the first of each room on a new line of one
// room, the others linked to it; per room: one person per room with the line's
// guests. A product that follows the hotel's setup makes one person per room.
TEST_F(NameListCreation, ALineBecomesPersonsPerGuestOrPerRoom)
{
    // The line's two rooms with two adults and a child each give six persons of one guest, or two
    // persons who each stand for all three guests.
    const struct {
        const char* Why;
        TNameListSetting Setting;
        QList<std::pair<int, int>> Counts; // adults, first children of each person
        QList<int> RoomOf;                 // the room (0 or 1) of each person
    } cases[] = {
        {"per person", nlsNameListPerPerson, {{1, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}}, {0, 0, 0, 1, 1, 1}},
        {"per room", nlsNameListPerRoomHall, {{2, 1}, {2, 1}}, {0, 1}},
        {"the hotel's setup", nlsFollowHotelSetup, {{2, 1}, {2, 1}}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // The creation before has used up the head's line, so every case needs a new one.
        ResetHead();
        pricing->Settings.insert(kProduct, c.Setting);
        ASSERT_TRUE(Create());
        const QList<TPerson> persons = Persons();
        // Must hold before the loop, which reads Counts and RoomOf by the person's position.
        ASSERT_EQ(persons.size(), c.Counts.size());
        const QMap<int, std::tuple<int, double, double>> lines = Lines();
        EXPECT_FALSE(lines.contains(kHeadLine)) << "the head's line is gone";
        ASSERT_EQ(lines.size(), 2) << "a line per room";
        for (const auto& [rooms, price, total] : lines)
            EXPECT_EQ(rooms, 1);
        // The new line numbers are not known beforehand, so each room's line is learned from its
        // first person and expected of the others.
        QList<int> lineOfRoom;
        for (qsizetype i = 0; i < persons.size(); ++i) {
            const TPerson& p = persons[i];
            // Guest numbers run on from 1 without a gap, across the rooms.
            EXPECT_EQ(p.Guest, int(i) + 1);
            EXPECT_EQ((std::pair{p.Adults, p.Children1}), c.Counts[i]) << "guest " << p.Guest;
            // Per person, guest 1 adds the line of room 0 and guest 4 that of room 1; for guests
            // 2, 3, 5 and 6 the list is long enough already and they are only compared.
            if (lineOfRoom.size() <= c.RoomOf[i])
                lineOfRoom << p.Line;
            EXPECT_EQ(p.Line, lineOfRoom[c.RoomOf[i]]) << "guest " << p.Guest << " shares its room's line";
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab WHERE REFERENCENUMBER = 1234"
                                           " AND GUESTNUMBER = %1")
                                .arg(p.Guest)),
                      2)
                << "a guest address and the head's company";
        }
        // Without this, six persons on one and the same line would pass the comparison in the
        // loop.
        EXPECT_NE(lineOfRoom.value(0), lineOfRoom.value(1));
        // The first person of each room carries the line.
        for (int line : lineOfRoom)
            EXPECT_EQ(Count(QStringLiteral("SELECT MIN(GuestNumber) FROM ReservationRoomLineXTab WHERE LINENUMBER = %1")
                                .arg(line)),
                      persons[c.RoomOf.indexOf(lineOfRoom.indexOf(line))].Guest);
        // One entry is logged for each person made, not one for each room.
        EXPECT_EQ(followUps->Count(fustCreated), int(c.Counts.size()));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 1234 AND GuestNumber > 0"
                        " AND MarketSegment = 7 AND GroupName = 'Choir'"),
                  int(c.Counts.size()))
            << "the head's codes";
    }
}

// One person paying for the room pays for the room's guests, less the discount,
// and the others nothing; else each pays its own undiscounted price and the line
// carries the sum less the discount.
TEST_F(NameListCreation, PricesFollowWhetherOnePersonPaysForTheRoom)
{
    pricing->Settings.insert(kProduct, nlsNameListPerPerson);
    const int nights = 4;
    const TCurrency discount = TCurrency::FromInt(10);
    // The discount of 10 is a percentage, so a discounted amount is nine tenths of the full one.
    const auto less10 = [](const TCurrency& AV) { return AV.Mul(TDecimal::FromParts(9, 1)); };
    for (bool onePays : {true, false}) {
        SCOPED_TRACE(onePays ? "one pays" : "each pays");
        ResetHead();
        // Has to be set before the creation, which fixes the prices it stores.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsOnePersonPaysForAll, onePays, 0));
        ASSERT_TRUE(Create(nlfNone, discount));
        TCurrency expectedLinePrice;
        TCurrency expectedLineTotal;
        const QList<TPerson> persons = Persons();
        ASSERT_EQ(persons.size(), 6);
        for (qsizetype i = 0; i < persons.size(); ++i) {
            const TPerson& p = persons[i];
            // With three guests to a room, positions 0 and 3 are the first persons, that is guests
            // 1 and 4.
            const bool first = i % 3 == 0;
            // The recount: the rate times the persons paid for, times the nights.
            const int paidFor = onePays ? (first ? 3 : 0) : 1;
            // One paying: the first person has 10 x 3 = 30 a night and 120 for four nights, less
            // the discount 27 and 108, and the others 0. Each paying: 10 and 40, with no discount
            // on the person.
            TCurrency price = kRate * paidFor;
            TCurrency total = price * nights;
            if (onePays) {
                price = less10(price);
                total = less10(total);
            }
            // Compared as currency, because the price was read as a double and might not be equal
            // digit by digit.
            EXPECT_EQ(TCurrency::FromDouble(p.Price), price) << "guest " << p.Guest;
            EXPECT_EQ(TCurrency::FromDouble(p.Total), total) << "guest " << p.Guest;
            // Adds up the first room only, since the second has the same guests. Both ways lead to
            // the same line: 27 + 0 + 0 or 9 + 9 + 9 a night, and 108 in total.
            if (i < 3) {
                expectedLinePrice += onePays ? price : less10(price);
                expectedLineTotal += onePays ? total : less10(total);
            }
        }
        for (const auto& [rooms, price, total] : Lines()) {
            EXPECT_EQ(TCurrency::FromDouble(price), expectedLinePrice);
            EXPECT_EQ(TCurrency::FromDouble(total), expectedLineTotal);
        }
    }
}

// The persons' status from the line's: in house stays in house (and is logged
// as a check-in), a closed status takes the hotel's default, and an enabled
// override replaces an open one.
TEST_F(NameListCreation, ThePersonsStatusFollowsTheLinesStatus)
{
    pricing->Settings.insert(kProduct, nlsNameListPerRoomHall);
    int hotelCustomer = 0;
    // The default status is stored under the customer number of the hotel, not under hotel number
    // 1, so that number is looked up first.
    ASSERT_TRUE(TCustomerFX::GetCustomerNumberFromHotelNumber(1, hotelCustomer));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsDefaultResStatus, int(rsTentative), hotelCustomer));
    // Tentative is used for the default and guaranteed for the override, neither of them a line
    // status here, so each expected status shows which rule chose it.
    const struct {
        const char* Why;
        TReservationStatus Line;
        bool Override;
        TReservationStatus Person;
        int CheckIns;
    } cases[] = {
        {"in house", rsInhouse, false, rsInhouse, 1},
        {"cancelled", rsCancelled, false, rsTentative, 0},
        {"provisional, overridden", rsProvisional, true, rsGuaranteed, 0},
        {"provisional", rsProvisional, false, rsProvisional, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ResetHead();
        // Comes after ResetHead, which puts the line's status back to 1.
        db.Exec("UPDATE ReservationRoomline SET StatusRL = :s WHERE LINENUMBER = 80", P({{"s", int(c.Line)}}));
        // The override status is given in every case. The last one shows that it has no effect
        // while the override is not enabled.
        ASSERT_TRUE(Create(nlfNone, TCurrency(), kHeadLine, [&](TReservationPerson& ASet) {
            ASet.CreateNameListOverrideEnabled = c.Override;
            ASet.CreateNameListOverrideStatus = rsGuaranteed;
        }));
        for (const TPerson& p : Persons())
            EXPECT_EQ(p.Status, int(c.Person)) << "guest " << p.Guest;
        // In house one check-in entry is expected although two persons are made.
        EXPECT_EQ(followUps->Count(fustChanged, fst2Checkin), c.CheckIns);
    }
}

TEST_F(NameListCreation, TheLastNameIsTheCompleteNumberOrEmpty)
{
    pricing->Settings.insert(kProduct, nlsNameListPerPerson);
    ASSERT_TRUE(Create(nlfReferenceNumber));
    {
        // Guest 4 is the first adult of the second room, so the name also shows that numbering
        // goes on over the rooms.
        QSqlQuery q = db.Exec(
            "SELECT A.LASTNAME, A.COUNTRYCODE FROM ReservationAddress A INNER JOIN"
            " ReservationAddressXTab X ON X.ADDRESSNUMBER = A.AddressNumber WHERE X.REFERENCENUMBER = 1234"
            " AND X.GUESTNUMBER = 4 AND X.AddressTypeNumber = 1");
        ASSERT_TRUE(q.next());
        // The reference is filled up to six digits and the guest number to three.
        EXPECT_EQ(q.value(0).toString().toStdString(), "001234/004");
        EXPECT_EQ(q.value(1).toString().toStdString(), "DK") << "the head guest's country";
    }
    ResetHead();
    ASSERT_TRUE(Create(nlfNone));
    // Either form of an empty name is accepted, as the two engines need not store it alike. All
    // six persons must have an address row even without a name.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationAddress A INNER JOIN ReservationAddressXTab X"
                    " ON X.ADDRESSNUMBER = A.AddressNumber WHERE X.REFERENCENUMBER = 1234 AND X.GUESTNUMBER > 0"
                    " AND X.AddressTypeNumber = 1 AND (A.LASTNAME IS NULL OR A.LASTNAME = '')"),
              6);
}

// A line that is not there, a line without rooms or guests, or a step that
// raises half-way leaves the reservation as it was and logs nothing; the error
// reaches the caller.
TEST_F(NameListCreation, AFailedCreationChangesNothing)
{
    pricing->Settings.insert(kProduct, nlsNameListPerPerson);
    // Looks at everything a creation touches: no persons, the head's line still linked and alone,
    // only the head's two address links, and no follow-up.
    const auto unchanged = [&](const char* AWhy) {
        EXPECT_TRUE(Persons().isEmpty()) << AWhy;
        EXPECT_EQ(Lines().keys(), QList<int>{kHeadLine}) << AWhy;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationAddressXTab WHERE REFERENCENUMBER = 1234"), 2) << AWhy;
        EXPECT_TRUE(followUps->Entries.isEmpty()) << AWhy;
    };
    EXPECT_FALSE(Create(nlfNone, TCurrency(), 99));
    unchanged("no such line");
    // Each text is both the change made to the line and the reason shown on a failure. No rooms,
    // or rooms without guests, would give no person to make.
    for (const char* empty : {"NumberOfRooms = 0", "Adults = 0, Children1 = 0"}) {
        db.Exec(QStringLiteral("UPDATE ReservationRoomline SET %1 WHERE LINENUMBER = 80").arg(QLatin1String(empty)));
        EXPECT_FALSE(Create());
        unchanged(empty);
        // Puts the counts back so that the second case fails for its own reason and not for the
        // missing rooms of the first.
        db.Exec("UPDATE ReservationRoomline SET NumberOfRooms = 2, Adults = 2, Children1 = 1 WHERE LINENUMBER = 80");
    }

    // Called without Create because the error must be caught around the creation alone, with the
    // unit of work still open for the save afterwards.
    TReservationPerson& set = OpenPersons(kReference);
    ASSERT_TRUE(set.GotoGuest(0));
    // Raises at guest 4, the first person of the second room, when the first room's three persons
    // have already been made and there is something to undo.
    set.OnProgressCurrentItem = [](TReservationPerson* ASet, const QString&) {
        if (ASet->GuestNumber() == 4)
            throw std::runtime_error("disk full");
    };
    bool closed = false;
    // The progress display has to be closed on the error path too, or it would stay open in front
    // of the user.
    set.OnProgressClose = [&](TReservationPerson*) { closed = true; };
    TNoteSetup notes;
    notes.Clear();
    int newLine = 0;
    EXPECT_THROW(set.CreateNameListPersons(kHeadLine, false, newLine, notes, nlfNone, TCurrency()), std::runtime_error);
    EXPECT_TRUE(closed);
    // What the caller writes afterwards holds nothing of the failed creation.
    SavePersons();
    unchanged("an error in the fourth person");
}

TEST_F(NameListCreation, TheHeadCountsItsRoomsUntilTheNameListIsMade)
{
    pricing->Settings.insert(kProduct, nlsNameListPerRoomHall);
    {
        TReservationPerson& set = OpenPersons(kReference);
        ASSERT_TRUE(set.GotoGuest(0));
        EXPECT_EQ(set.NumberOfRooms(false), 2);
        EXPECT_TRUE(set.NameListUncreated());
        // The line arrives on 1 May, one day after the date given, so it counts as a line of the
        // reservation but not as an arriving one.
        const std::unique_ptr<TRoomlineCount> count = set.GetRoomlineCount(QDate(2024, 4, 30), false);
        EXPECT_EQ(count->NumberOfLinesOnMainRes, 1);
        EXPECT_EQ(count->NumberOfLinesArrivingOnMainRes, 0) << "arriving after the date";
        EXPECT_EQ(count->RoomlinesToNameList(), QList<int>{kHeadLine});
        // With true the arrival date no longer holds the line back, so the same line now counts as
        // arriving and as one with several rooms.
        const std::unique_ptr<TRoomlineCount> all = set.GetRoomlineCount(QDate(2024, 4, 30), true);
        EXPECT_EQ(all->NumberOfLinesArrivingOnMainRes, 1);
        EXPECT_EQ(all->NumberOfLinesWithMultibleRooms, 1);
        EXPECT_FALSE(all->FoundOneAllocatedLine);
        // Gives up this unit of work before Create opens its own.
        work.reset();
    }
    ASSERT_TRUE(Create());
    EXPECT_EQ(persons->NameListTracker().GetProcessedItems(kHeadLine).size(), 2);
    EXPECT_TRUE(persons->NameListTracker().GetProcessedItems(kHeadLine + 1).isEmpty());
    TReservationPerson& set = OpenPersons(kReference);
    ASSERT_TRUE(set.GotoGuest(0));
    // The rooms have moved from the head to the persons: 2 before, now 0 on the head and 1 on
    // guest 1, so no room is counted twice.
    EXPECT_EQ(set.NumberOfRooms(false), 0);
    EXPECT_FALSE(set.NameListUncreated());
    ASSERT_TRUE(set.GotoGuest(1));
    EXPECT_EQ(set.NumberOfRooms(false), 1);
}

// Adds nothing to the fixture; it only gives the price test a suite name of its own.
class PersonUpkeepCalculatePrices : public NameListCreation {};

// With per-person name lists the paying counts are priced, else the guests.
TEST_F(PersonUpkeepCalculatePrices, ThePayingCountsArePricedWithPerPersonNameLists)
{
    ASSERT_TRUE(Create());
    // The paying count and the guest count are made to differ, 1 against 0, so the recorded number
    // tells which of them was priced.
    db.Exec(
        "UPDATE Reservations SET PaysChildren2 = 1, Children2 = 0 WHERE ReferenceNumber = 1234 AND GuestNumber = 1");
    for (bool perPerson : {true, false}) {
        // Set before the persons are opened and the prices calculated. The creation is not
        // repeated; both passes price the same stored guest 1.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsNameListReservationPerPerson, perPerson, 0));
        TReservationPerson& set = OpenPersons(kReference);
        ASSERT_TRUE(set.GotoGuest(1));
        TCurrency day;
        TCurrency total;
        set.CalculatePrices(day, total);
        // Reads what the fake was last asked for, so the second pass must really price again to
        // bring the 1 back to 0.
        EXPECT_EQ(pricing->LastChildren2, perPerson ? 1 : 0);
        work.reset();
    }
}

// The head's note pages go to the guests the setup names by their place in the
// room: here the first adult and the child of each room get page 1, page 2 is
// not copied.
TEST_F(NameListCreation, TheNotesGoToTheGuestsTheSetupNames)
{
    pricing->Settings.insert(kProduct, nlsNameListPerPerson);
    // Both pages belong to the head, so any note found on a guest above 0 was copied by the
    // creation.
    db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
            " VALUES (1234, 0, 1, 0, 'Vegetarian'), (1234, 0, 2, 0, 'VIP')");
    TNoteSetup notes;
    // Index 0 is the first guest of that kind within each room, not within the whole reservation,
    // and CopyNote1 releases page 1 only.
    notes.AdultNotes[0] = true;
    notes.Children1Notes[0] = true;
    notes.CopyNote1 = true;
    ASSERT_TRUE(Create(nlfNone, TCurrency(), kHeadLine, {}, &notes));
    QList<int> withNote;
    QSqlQuery q = db.Exec("SELECT GuestNumber FROM ReservationNotes WHERE ReferenceNumber = 1234 AND GuestNumber > 0"
                          " AND NotePage = 1 AND Text = 'Vegetarian' ORDER BY GuestNumber");
    while (q.next())
        withNote << q.value(0).toInt();
    // Each room is made up of adult, adult, child: guests 1 and 3 in the first room, 4 and 6 in
    // the second. The second adults, 2 and 5, get nothing.
    EXPECT_EQ(withNote, (QList<int>{1, 3, 4, 6}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ReservationNotes WHERE ReferenceNumber = 1234 AND GuestNumber > 0"
                    " AND NotePage = 2"),
              0);
}

} // namespace vendrix
