// The removal of a reservation's room-paid lines before they are made anew, on
// both engines: every line paid with a room goes with all four kinds of links,
// lines paid on their own and other reservations' lines stay.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementUtilsMX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ArrangementRecreation : public TArrangementTest {};

TEST_F(ArrangementRecreation, RemovingTheRoomPaidLinesTakesAllTheirLinks)
{
    // A room-paid line of another reservation, with a department.
    const int other = AddLine({"20240110", "07:30", 50, 10.0, 1, 5});
    Person(other, 0, 200);
    RoomLink(other, 7100, 5);
    Department(other, 1);
    // The fixture's packet line also gets a department and a hall link.
    Department(Packet, 2);
    HallLink(Packet, 8000);
    InUnit([](TDbState* AState) { TArrangementUtilsMX::RemoveArrangementLinesOnReservation(AState, kReference); });
    struct Case {
        const char* Name;
        int Line;
        bool Stays;
        int Links;
    };
    for (const Case& c :
         {Case{"packet line paid with the room", Packet, false, 0}, Case{"room-paid extra", RoomExtra, false, 0},
          Case{"packet line paid on its own", FreePacket, true, 1}, Case{"free extra", FreeExtra, true, 3},
          Case{"other reservation", other, true, 3}}) {
        EXPECT_EQ(Count(QStringLiteral("ArrangementLines WHERE ArrangementLineNumber = %1").arg(c.Line)),
                  c.Stays ? 1 : 0)
            << c.Name;
        EXPECT_EQ(LinksOf(c.Line), c.Links) << c.Name;
    }
    EXPECT_EQ(Count(QStringLiteral("ReservationConferenceLine WHERE ReservationConfLineNumber = 8000")), 1)
        << "the hall line itself stays";
}

} // namespace

} // namespace vendrix
