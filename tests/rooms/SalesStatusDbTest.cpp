// The sales status of a room's day on a database: the morning and evening halves
// that the bookings touching the day give, and their reservation notes.

#include "RoomHousekeepingFixture.h"
#include "rooms/RoomFX.h"

#include "schema/defs/ReservationNotesDef.h"
#include "types/ReservationStatus.h"

#include <gtest/gtest.h>
#include <vector>

namespace vendrix {

namespace {

// Asks for the sales status of room 201 on 10 January 2024 under different bookings. Each test
// stores booking lines, and Day makes the call and gathers the two halves and the six notes it
// writes. A booking that ends on the day counts for the morning, one that begins on it for the
// evening, and one that spans it for both. Settings are cached, so a change to them takes effect
// only after the cache is cleared.
class SalesStatus : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        db.CreateTable(OrvantaDef().ReservationNotes());
    }

    // Stores pages 1 to 3, each ending in its page number, so a result shows which page reached
    // which note: page 1 belongs in the first note of a half, page 3 in the third.
    void AddNotes(int AReference, const QString& APrefix)
    {
        for (int page = 1; page <= 3; ++page)
            db.Exec("INSERT INTO ReservationNotes (FK_HotelCustomerNumber, ReferenceNumber, GuestNumber, NotePage,"
                    " Text) VALUES (10, :r, 0, :p, :t)",
                    P({{"r", AReference}, {"p", page}, {"t", APrefix + QString::number(page)}}));
    }

    struct TDay {
        // No case expects ssDeparture, so a half that the call leaves unset fails the comparison.
        TSalesStatus Morning = ssDeparture;
        TSalesStatus Evening = ssDeparture;
        QString Notes[6]; // evening 1-3, morning 1-3
    };

    // All six notes start with ABefore. The result then shows whether the call appended to a note,
    // as in "xleaving 1", or left it alone, as in "x".
    TDay Day(bool ANotes, const QString& ABefore = QString())
    {
        TDay day;
        for (QString& note : day.Notes)
            note = ABefore;
        EXPECT_TRUE(TRoomFX::GetSalesStatus(At("20240110 12:00"), ANotes, 201, day.Morning, day.Evening, day.Notes[0],
                                            day.Notes[1], day.Notes[2], day.Notes[3], day.Notes[4], day.Notes[5]));
        return day;
    }
};

// Dates only; the loop adds 14:00 for arrivals and 11:00 for departures. Reference is either a
// reservation's number or a TRoomMarker value, which makes the line a marker instead of a guest's
// booking.
struct TBooking {
    const char* Arrival;
    const char* Departure;
    int Reference;
    int Status;
};

TEST_F(SalesStatus, TheBookingsOfTheDayGiveEachHalf)
{
    struct Case {
        const char* Name;
        std::vector<TBooking> Bookings;
        bool OutForServiceSettings;
        TSalesStatus Morning;
        TSalesStatus Evening;
    };
    const int oos = TRoomMarker::OutForService;
    const int ooo = TRoomMarker::OutOfOrder;
    // Within one half guaranteed wins over tentative, whichever line comes first. Markers go
    // further: out of order takes the evening from an in-house guest, and the available marker
    // clears a guaranteed morning. Out for service holds the evening in both cases, but the
    // morning only with the settings on; without them the morning shows the line's own status,
    // tentative.
    const Case cases[] = {
        {"no booking", {}, false, ssAvailable, ssAvailable},
        {"a guest departing on the day",
         {{"20240108", "20240110", 1001, rsConfirmed}},
         false,
         ssConfirmed,
         ssAvailable},
        {"a guest departing while another arrives",
         {{"20240108", "20240110", 1001, rsConfirmed}, {"20240110", "20240112", 1002, rsProvisional}},
         false,
         ssConfirmed,
         ssProvisional},
        {"tentative, then guaranteed",
         {{"20240107", "20240110", 1001, rsTentative}, {"20240108", "20240110", 1002, rsGuaranteed}},
         false,
         ssGuaranteed,
         ssAvailable},
        {"guaranteed, then tentative",
         {{"20240107", "20240110", 1001, rsGuaranteed}, {"20240108", "20240110", 1002, rsTentative}},
         false,
         ssGuaranteed,
         ssAvailable},
        {"both in the evening",
         {{"20240110", "20240111", 1001, rsGuaranteed}, {"20240110", "20240112", 1002, rsTentative}},
         false,
         ssAvailable,
         ssGuaranteed},
        {"out for service with the settings off",
         {{"20240108", "20240112", oos, rsTentative}},
         false,
         ssTentative,
         ssOutForService},
        {"out for service with both settings on",
         {{"20240108", "20240112", oos, rsTentative}},
         true,
         ssOutForService,
         ssOutForService},
        {"out of order from the day after an in-house guest",
         {{"20240108", "20240112", 1001, rsInhouse}, {"20240110", "20240115", ooo, rsConfirmed}},
         false,
         ssInhouse,
         ssOutOfOrder},
        {"a marker that leaves the room available",
         {{"20240107", "20240110", 1001, rsGuaranteed}, {"20240108", "20240110", TRoomMarker::Available, 0}},
         false,
         ssAvailable,
         ssAvailable},
        {"checked out and cancelled do not count",
         {{"20240108", "20240112", 1001, 6}, {"20240108", "20240112", 1002, 7}},
         false,
         ssAvailable,
         ssAvailable},
    };
    for (const Case& c : cases) {
        ClearLines();
        // A case that turned the settings on must not pass them to the next one.
        db.Exec("DELETE FROM HotelSetup");
        if (c.OutForServiceSettings) {
            StoreGlobal(hsOOSDecreaseVacantRooms, "1");
            StoreGlobal(hsOutForServiceEnabled, "1");
        }
        // Must follow the writes above, otherwise the call would still see the cached settings of
        // the case before.
        THotelSetupTX::CacheClear(true);
        int line = 0;
        for (const TBooking& b : c.Bookings) {
            ++line;
            AddLine(line, 201, QString::fromLatin1(b.Arrival), "14:00", QString::fromLatin1(b.Departure), "11:00",
                    b.Reference, b.Status);
        }
        const TDay day = Day(false);
        EXPECT_EQ(day.Morning, c.Morning) << c.Name;
        EXPECT_EQ(day.Evening, c.Evening) << c.Name;
    }
}

TEST_F(SalesStatus, TheNotesOfTheBookingsOfEachHalf)
{
    EXPECT_EQ(Day(true, "x").Notes[0], QStringLiteral("x")) << "no booking leaves the notes";

    // A guest leaving in the morning, one arriving and one staying over the evening.
    AddLine(1, 201, "20240108", "14:00", "20240110", "11:00", 1001, rsConfirmed);
    AddLine(2, 201, "20240110", "14:00", "20240111", "11:00", 1002, rsConfirmed);
    AddNotes(1001, "leaving ");
    AddNotes(1002, "arriving ");
    TDay day = Day(true, "x");
    // The departing guest's pages go to the morning notes, 3 to 5, and the arriving guest's to the
    // evening notes, 0 to 2. Both are appended to what was there.
    EXPECT_EQ(day.Notes[3], QStringLiteral("xleaving 1"));
    EXPECT_EQ(day.Notes[5], QStringLiteral("xleaving 3"));
    EXPECT_EQ(day.Notes[0], QStringLiteral("xarriving 1")) << "an arrival appends";
    EXPECT_EQ(day.Notes[2], QStringLiteral("xarriving 3"));
    EXPECT_EQ(Day(false, "x").Notes[0], QStringLiteral("x")) << "without notes";

    // A guest staying over the day instead of leaving: the stay fills only empty
    // evening notes, the arrival after it appends.
    ClearLines();
    AddLine(1, 201, "20240108", "14:00", "20240112", "11:00", 1001, rsConfirmed);
    AddLine(2, 201, "20240110", "14:00", "20240111", "11:00", 1002, rsConfirmed);
    // ClearLines removes the bookings but not their notes, so the stored texts are reworded to fit
    // a guest who now stays.
    db.Exec("UPDATE ReservationNotes SET Text = REPLACE(Text, 'leaving', 'staying')");
    day = Day(true);
    EXPECT_EQ(day.Notes[3], QStringLiteral("staying 1"));
    // The evening note was empty, so the stay filled it, and the arrival on the second line was
    // appended to that.
    EXPECT_EQ(day.Notes[0], QStringLiteral("staying 1arriving 1"));
    day = Day(true, "x");
    // With "x" already in the note the stay adds nothing to the evening and only the arrival is
    // appended. The morning has no such rule: its second note becomes "xstaying 2".
    EXPECT_EQ(day.Notes[0], QStringLiteral("xarriving 1"));
    EXPECT_EQ(day.Notes[4], QStringLiteral("xstaying 2"));
}

} // namespace

} // namespace vendrix
