// A reservation folio names its guest, reservation and room in the window's
// caption and its header the way the staff know the room: by its number (108),
// never by the key the other tables store (8). The till's rooms are numbered with
// one to four digits, their keys chosen unlike their numbers, in two hotels whose
// register also holds guests and a company.

#include "FolioWindowFixture.h"

#include <QLabel>

namespace vendrix {

namespace {

class FolioCaption : public TFolioWindowTest {
protected:
    void SetUp() override
    {
        TFolioWindowTest::SetUp();
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) VALUES"
                " (2, 7, 2, 'Fjellstua'), (60, 1, 1, 'Nilsen'), (61, 1, 2, 'Berg'), (62, 2, 1, 'Nordlys AS')");
    }

    // Reservation AReference of hotel AHotel (customer AHotelCustomer): its head
    // and guest 1 with the guest's address and folio (AReference * 10), the guest
    // in the room of key ARoomKey and number ARoomNumber unless that is 0; a room
    // line of the head without room when AHeadLine.
    void Stay(int AReference, int AHotel, int AHotelCustomer, const char* AFirst, const char* ALast, int ARoomKey,
              int ARoomNumber, bool AHeadLine = false)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER,"
                               " ReservationType) VALUES (%1, %2, %3, 0)")
                    .arg(AReference)
                    .arg(AHotelCustomer)
                    .arg(AHotel));
        for (int guest = 0; guest <= 1; ++guest)
            db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, CREDITMAX)"
                                   " VALUES (%1, %2, 5, 0)")
                        .arg(AReference)
                        .arg(guest));
        const int address = AReference * 10;
        db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME)"
                               " VALUES (%1, 1, '%2', '%3')")
                    .arg(address)
                    .arg(QLatin1String(AFirst), QLatin1String(ALast)));
        db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                               " REFERENCENUMBER) VALUES (%1, 1, 1, %2)")
                    .arg(address)
                    .arg(AReference));
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber, ReservationAddressNumber) VALUES (%1, %2, 1, %3, 1, %1)")
                    .arg(address)
                    .arg(AHotelCustomer)
                    .arg(AReference));
        if (ARoomNumber > 0) {
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber)"
                                   " VALUES (%1, %2, %3, 3)")
                        .arg(ARoomKey)
                        .arg(ARoomNumber)
                        .arg(AHotel));
            RoomLine(AReference * 10 + 1, AReference, 1, ARoomKey);
        }
        if (AHeadLine)
            RoomLine(AReference * 10 + 2, AReference, 0, 0);
    }

    void RoomLine(int ALine, int AReference, int AGuest, int ARoomKey)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms,"
                               " RoomNumber) VALUES (%1, '20260515', '20260519', 1, %2)")
                    .arg(ALine)
                    .arg(ARoomKey > 0 ? QString::number(ARoomKey) : QStringLiteral("NULL")));
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber)"
                               " VALUES (%1, %2, %3)")
                    .arg(ALine)
                    .arg(AReference)
                    .arg(AGuest));
    }
};

} // namespace

TEST_F(FolioCaption, TheCaptionAndTheHeaderCarryTheWholeRoomNumber)
{
    Stay(20, 1, 1, "Ola", "Dahl", 11, 1);
    Stay(21, 1, 1, "Kari", "Lie", 3, 12);
    Stay(22, 1, 1, "Emma", "Nilsen", 8, 108);
    Stay(23, 2, 2, "Ingrid", "Berg", 40, 1204);
    // A guest of a reservation with rooms who has none of her own.
    Stay(24, 2, 2, "Lars", "Hansen", 0, 0, true);
    // A meeting: no room lines at all.
    Stay(25, 1, 1, "", "Nordlys AS", 0, 0);
    const struct {
        int Reference;
        TFolioType Type;
        const char* Caption;
        const char* Header; // empty: hidden
    } cases[] = {
        {20, ftRoom, "Ola Dahl Ref : 20/1 Room : 1", "1"},
        {21, ftRoom, "Kari Lie Ref : 21/1 Room : 12", "12"},
        {22, ftRoom, "Emma Nilsen Ref : 22/1 Room : 108", "108"},
        {23, ftRoom, "Ingrid Berg Ref : 23/1 Room : 1204", "1204"},
        {24, ftRoom, "Lars Hansen Ref : 24/1 Room : NA", ""},
        {25, ftHall, "Nordlys AS Ref : 25/1", ""},
        // The fixture's own guest, whose room's key is its number.
        {5, ftRoom, "Bo Lund Ref : 5/1 Room : 101", "101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        TMDIfolio* window = OpenWindow(Item(c.Type, c.Reference, 1, 0));
        ASSERT_TRUE(window);
        TFolioMX& manager = window->FolioXX()->FolioMX();
        EXPECT_EQ(manager.GetFormCaption(), QLatin1String(c.Caption));
        EXPECT_EQ(window->windowTitle(), manager.GetFormCaption());
        const bool shown = *c.Header != 0;
        EXPECT_EQ(window->RoomnumberLabel->isHidden(), !shown);
        if (shown) {
            EXPECT_EQ(window->RoomnumberLabel->text(), QLatin1String(c.Header));
        }
    }
}

} // namespace vendrix
