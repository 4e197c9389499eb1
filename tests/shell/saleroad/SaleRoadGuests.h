/*
 * Fills an already written sample hotel with checked-in guests by plain SQL inserts. One call adds
 * a single room type, then walks the list and writes for each entry the room, the reservation with
 * two guest rows, the room line and the address, with link rows joining them. The hotel and
 * customer numbers come from the written sample, so that must exist first. The entry's reference
 * and room key tie its rows together.
 */
#pragma once
// In-house guests of the sample hotel for the roads of the front desk's lists:
// each guest a reservation of its own (guest 1, and the head row 0) in a double
// room of its own, with the guest's name on the guest address.

#include "support/SampleHotel.h"
#include "support/TestDatabase.h"
#include "core/CodeTexts.h"

#include <QString>

namespace vendrix {

struct TSaleRoadGuest {
    // Goes into the reservation's main row, both guest rows and the link rows, so entries in one
    // list need different values.
    int Reference;
    int Room;          // the room's key and its room line's number
    int Number;        // the room's visible number
    QString Departure; // yyyyMMdd
    // Both names are read as Latin-1, one character per byte, so a UTF-8 umlaut would arrive as
    // two characters.
    const char* LastName;
    const char* FirstName;
};

inline void AddSaleRoadGuests(TTestDatabase& ADb, const TSampleHotel::TWritten& ASample,
                              std::initializer_list<TSaleRoadGuest> AGuests)
{
    const int hotel = ASample.HotelNumber;
    // Stands outside the loop because the rooms and room lines below all refer to type 1; a second
    // call on the same database would insert that row again.
    ADb.Exec(QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber,"
                            " UseType) VALUES (1, 'DBL', 'Double room', %1, 2, 1, 0)")
                 .arg(hotel));
    for (const TSaleRoadGuest& g : AGuests) {
        // With Room 3 and Number 103 this writes key 3 and the name 'Room 103', as arg() replaces
        // both places of %2.
        ADb.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name,"
                                " CleanStatus) VALUES (%1, %2, %3, 1, 'Room %2', 0)")
                     .arg(g.Room)
                     .arg(g.Number)
                     .arg(hotel));
        ADb.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER,"
                                " FkCustomerHotel, CancellationNumber) VALUES (%1, 0, %2, %3, 0)")
                     .arg(g.Reference)
                     .arg(hotel)
                     .arg(ASample.HotelCustomerNumber));
        for (int guest : {0, 1})
            ADb.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                                    " ArrivalTime, DepartureDate, DepartureTime, Adults, Children1, Children2)"
                                    " VALUES (%1, %2, %3, '20240101', '14:00', '%4', '11:00', 1, 0, 0)")
                         .arg(g.Reference)
                         .arg(guest)
                         .arg(int(rsInhouse))
                         .arg(g.Departure));
        // %1 fills the line number and the room number alike. The line runs from 15:00 to 10:00,
        // an hour inside the guest rows' 14:00 to 11:00.
        ADb.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime,"
                                " DepartureDate, DepartureTime, RoomNumber, BookedTypeNumber, NumberOfRooms,"
                                " Adults, Children1, Children2) VALUES (%1, '20240101', '15:00', '%2', '10:00',"
                                " %1, 1, 1, 1, 0, 0)")
                     .arg(g.Room)
                     .arg(g.Departure));
        for (int guest : {0, 1})
            ADb.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                                    " VALUES (%1, %2, %3)")
                         .arg(g.Reference)
                         .arg(guest)
                         .arg(g.Room));
        // The room key serves as address number too, so it must not meet an address already there.
        ADb.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME,"
                                " AddressAnonymized, LINK, CountryNumber) VALUES (%1, 1, '%2', '%3', 0, 0, 0)")
                     .arg(g.Room)
                     .arg(QLatin1String(g.LastName), QLatin1String(g.FirstName)));
        // Links the address to guest 1 alone; row 0 gets no name.
        ADb.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                " REFERENCENUMBER) VALUES (%1, 1, 1, %2)")
                     .arg(g.Room)
                     .arg(g.Reference));
    }
}

} // namespace vendrix
