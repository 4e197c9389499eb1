// The links of a course's main reservation to its attendees on a database: added
// only for reservations being inserted in a hotel that produces its courses, the
// questions of main and attendee, the attendees with rooms, the attendee of an
// e-mail address and the sibling attendees.

#include "FolioReservationFixture.h"
#include "data/XState.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/HotelSetupLogDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/HotelSetup_DefaultValuesDef.h"
#include "schema/defs/LogOrvantaDef.h"
#include "settings/RegisterSettings.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using FX = TReservationReservationXtabFX;

// Tests the link table between a course's main reservation and its attendees. A link to itself
// marks a reservation as main, and a link from the main to another reservation makes that one an
// attendee. Adding links depends on the reservation's state and on a setting of its hotel, so the
// fixture creates the settings tables and stores that setting for two hotels. The settings are
// cached, which is why the cache is cleared around each test. The lookups are then asked from both
// sides, the main's and the attendee's.
class FolioReservationCourseLinks : public TFolioReservationTest {
protected:
    // This hides the base class's static function of the same name, so the base's own suite set-up
    // has to be called explicitly.
    static void SetUpTestSuite()
    {
        RegisterSettings();
        TFolioReservationTest::SetUpTestSuite();
    }

    void SetUp() override
    {
        TFolioReservationTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // Storing and reading the hotel settings needs these tables, which the reservation fixture
        // alone is not relied on to provide.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.HotelSetup(), &c.HotelSetupValue(), &c.HotelSetupValueXTab(), &c.HotelSetupLog(),
                 &c.HotelSetup_DefaultValues(), &c.LogOrvanta()})
            db.CreateTable(*def);
        // The stored function that looks up a setting exists as a PostgreSQL script and is created
        // when the tests run on that server.
        if (TTestDatabase::UsePostgres())
            db.Exec(GetHotelSetupKeyValueFunction().PostgreSQLCreate);
        // Hotel 1 (customer 11) produces its courses, hotel 2 (customer 12) does not.
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
                " VALUES (11, 1, 'One', 7), (12, 2, 'Two', 7)");
        // Cleared before the settings are stored, so no value cached from an earlier test's
        // database can answer for this one.
        THotelSetupTX::CacheClear(true);
        // A setting is stored under the hotel's customer number, 11 or 12, and not under the hotel
        // number.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInternalCourseProduction, true, 11));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsInternalCourseProduction, false, 12));
    }
    void TearDown() override
    {
        // The cache would otherwise carry this test's course settings into whatever runs next in
        // the same process.
        THotelSetupTX::CacheClear(true);
        TFolioReservationTest::TearDown();
    }

    // Runs the given work on one state and commits it; the removal below goes through it as well.
    static void Insert(const std::function<void(TDbState*)>& AWork)
    {
        TXStateGuard work(QStringLiteral("FolioReservationCourseLinks.Insert"));
        AWork(work.State());
        work.Commit();
    }
    // Counts every link row, a main's link to itself included.
    int Links() { return Scalar("SELECT COUNT(*) FROM ReservationReservationXtab"); }
};

// The cases build on each other, so their order matters: Links is the total in the table after
// each step, not what that step added.
TEST_F(FolioReservationCourseLinks, LinksAreAddedForInsertedReservationsOfACourseHotel)
{
    Main(10, 0, 1);
    Main(11, 0, 1);
    Main(20, 0, 2);
    struct Case {
        const char* Name;
        int Main;
        int Sub;
        TReservationState State;
        int Links;
    };
    // Going down the table the total is 0, 0, 0, 1 and 1. The last pair is already stored and must
    // not be added twice.
    const Case cases[] = {
        {"editing adds nothing", 10, 11, rEdit, 0},      {"viewing adds nothing", 10, 11, rView, 0},
        {"a hotel without courses", 20, 20, rInsert, 0}, {"an inserted attendee", 10, 11, rInsert, 1},
        {"the same pair again", 10, 11, rInsert, 1},
    };
    for (const Case& c : cases) {
        Insert([&](TDbState* AState) { FX::Add(AState, c.Main, c.Sub, c.State); });
        EXPECT_EQ(Links(), c.Links) << c.Name;
    }
    // 11 is already an attendee of 10, and a self-link would turn it into a main as well.
    Insert([](TDbState* AState) { FX::AddMainReservation(AState, 11, rInsert); });
    EXPECT_EQ(Links(), 1) << "an attendee of another course gets no self-link";
    // 10 had a link to 11 but none to itself, so this adds 10/10 and makes two; removing 10/11
    // afterwards leaves just the self-link.
    Insert([](TDbState* AState) { FX::AddMainReservation(AState, 10, rInsert); });
    EXPECT_EQ(Links(), 2);
    Insert([](TDbState* AState) { FX::Remove(AState, 10, 11); });
    EXPECT_EQ(Links(), 1);
}

// Main, attendee, main's number and existence of attendees are asked of one reservation in each
// role.
TEST_F(FolioReservationCourseLinks, TheQuestionsOfMainAndAttendee)
{
    // Course 10 with attendees 11 and 12; 30 a main reservation alone; 40 no link.
    for (const auto& [main, sub] : {std::pair{10, 10}, {10, 11}, {10, 12}, {30, 30}})
        Course(main, sub);
    struct Case {
        int Reference;
        bool Main;
        bool Attendee;
        int MainReservation;
        bool Subs;
    };
    // 11 answers true for attendees because the question is about its course, led by 10. 30
    // answers false, as its self-link is no attendee. 40 has no link, and its main is 0.
    const Case cases[] = {
        {10, true, false, 10, true},
        {11, false, true, 10, true},
        {30, true, false, 30, false},
        {40, false, false, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FX::IsMainReservation(c.Reference), c.Main) << c.Reference;
        EXPECT_EQ(FX::IsAttendeeReservation(c.Reference), c.Attendee) << c.Reference;
        EXPECT_EQ(FX::GetMainReservation(c.Reference), c.MainReservation) << c.Reference;
        EXPECT_EQ(FX::ExistsMainReservation(c.Reference), c.MainReservation != 0) << c.Reference;
        EXPECT_EQ(FX::ExistsSubReservations(nullptr, c.Reference), c.Subs) << c.Reference;
    }
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, EMAIL) VALUES (1, 'Ann', 'ann@example.org'),"
            " (2, 'Bo', 'bo@example.org')");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
            " VALUES (1, 1, 0, 11), (2, 1, 0, 12)");
    // The search covers the whole course whichever member asks: from attendee 11 it finds sibling
    // 12, from main 10 it finds 11. An unknown address gives 0.
    EXPECT_EQ(FX::GetSubReferenceNumber(11, QStringLiteral("bo@example.org")), 12);
    EXPECT_EQ(FX::GetSubReferenceNumber(10, QStringLiteral("ann@example.org")), 11);
    EXPECT_EQ(FX::GetSubReferenceNumber(10, QStringLiteral("nobody@example.org")), 0);

    FX siblings;
    // Asked for 11, the list leaves out 11 itself and the main 10, so 12 alone remains; its name
    // is the last name of its guest's address.
    siblings.SelectForMultiArrLine(11);
    siblings.Open();
    ASSERT_EQ(siblings.RecordCount(), 1);
    EXPECT_EQ(siblings.FieldByName(QStringLiteral("FK_ReferenceNumberSub")).toInt(), 12);
    EXPECT_EQ(siblings.FieldByName(QStringLiteral("ArrangementName")).toString(), QStringLiteral("Bo"));
}

// Rooms are counted and not persons or links, and cancelled attendees are left out.
TEST_F(FolioReservationCourseLinks, TheAttendeesWithRoomsCountTheirRooms)
{
    // Course 10: attendee 11 in a room line of 2 rooms, its guest's address also
    // on the attendee's hall person; attendee 12 cancelled with 1 room.
    for (const auto& [main, sub] : {std::pair{10, 10}, {10, 11}, {10, 12}})
        Course(main, sub);
    const struct {
        int Reference;
        int Status;
        int Rooms;
    } attendees[] = {{11, 0, 2}, {12, 7, 1}};
    int address = 0;
    for (const auto& a : attendees) {
        AddRow({a.Reference, 0, "20240610", "", "20240612", "", 0, 0, 0, a.Status});
        AddRow({a.Reference, 1, "20240610", "", "20240612", "", 0, 0, 0, a.Status});
        // The fifth value is the number of rooms on the line, so a single line can stand for two
        // rooms.
        Line({a.Reference, "20240610", "20240612", 0, a.Rooms});
        Link(a.Reference, 0, a.Reference);
        Address({++address, a.Reference, 0, 1, 1, "", "Attendee"});
        // The same address is attached to guest 1 as well. A count that joined over addresses
        // would meet the line of 11 twice and give 4 instead of 2.
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (:n, 1, 1, :r)",
                P({{"n", address}, {"r", a.Reference}}));
        db.Exec("INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber)"
                " VALUES (:r, 1, 1)",
                P({{"r", a.Reference}}));
    }
    // From the main, 11 brings 2 rooms and the cancelled 12 brings none of its 1, hence 2 and not
    // 3.
    EXPECT_EQ(FX::GetNumberOfAttendeesWithRoom(10), 2) << "the main reservation's attendees";
    EXPECT_EQ(FX::GetNumberOfAttendeesWithRoom(11), 2) << "an attendee's own";
    EXPECT_EQ(FX::GetNumberOfAttendeesWithRoom(12), 0) << "a cancelled attendee";
}

} // namespace

} // namespace vendrix
