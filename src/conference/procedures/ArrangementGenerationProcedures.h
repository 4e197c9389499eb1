#pragma once
// The generation of a booking's packet lines, one C++ generator behind three
// procedures (RegisterArrangementGenerationProcedures(), on the caller's state and
// inside its unit of work; ErrorLevel 0, a database error passes on):
//
//   GenerateArrangementFromNameList (28 parameters, a room line or a name-list
//     person), GenerateArrangement (27 parameters, a hall line) and
//     RecreateArrangement(Refno, AHotelNumber, ACustomerNumber) (every packet line
//     of the reservation made anew from its room lines, persons and hall lines).
//   LinkArrangementLinesToGuests(ReferenceNumber, GuestNumber, RoomLineNumber,
//     Persontype, NameListPerPerson): the head's lines of the room line get a
//     person link of the guest too (once; guest 0 changes nothing).
//
// The rule, for one booking (reservation, person, booking line) and one price
// period of it:
// - The days run from the period's first day to its last; a start or end whose
//   time lies before hsArr24HoursStarts belongs to the day before. The first day
//   takes the product's arrival packet when the period starts the stay, else its
//   stay packet; the last day takes the departure packet when the period ends the
//   stay, else nothing (the next period has it); the days between take the stay
//   packet. A one-day booking takes its arrival packet. The packet of a part on a
//   day is the newest ProductPricePacket row (highest Id) with a packet above 0
//   covering the day. A hall line with a scheme (SchemePattern above 0) gets
//   lines on its scheme's days only. A product below 1 has no packet lines.
// - One line per packet item and day: its ware, the item's time (else 00:00) and
//   departure time, the item's price (else the ware's) and text (else the ware's
//   name); Pieces are the persons and children times the rooms (at least one
//   room); PacketItemNumber and the packet identity (PacketItemWareNumber,
//   PacketItemTime, PacketItemPrice, PacketItemWareText) are the item's. Each line
//   is linked to the person (ArrangementReservationsXtab, PlusProductLineNumber
//   1), to the booking line and packet item (ArrangementRoomXtab) and to the
//   item's departments, else the ware's service departments.
// - A generation keeps the booking's packet lines of the period that still apply
//   (same day and packet item) as they are, deletes with all their links those of
//   the old or new period that no longer apply (another product, packet or day)
//   and writes the missing ones. A recreation first deletes every packet line of
//   the reservation (lines without a packet item stay) and then generates each
//   booking whole: the room lines for guest 0 (their persons and rooms, the
//   periods of Day2 to Day4 with ProductNumber2 to 4), each name-list person with
//   a product of its own for that person (one room), and each hall line with a
//   product (its persons) for its guest.

#include <QDate>
#include <QList>
#include <utility>

namespace vendrix {

class TDbState;

void RegisterArrangementGenerationProcedures();

// One booking's price period, as the generator takes it.
struct TArrangementBooking {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int LineNumber = 0; // room line or hall line
    int HotelNumber = 0;
    int ProductNumber = 0;
    int Persons = 0;
    int Children1 = 0;
    int Children2 = 0;
    int Rooms = 1;
    QDate First; // the period's first day
    QDate Last;  // its last day
    bool StartsStay = true;
    bool EndsStay = true;
    QList<QDate> OnlyDays; // a scheme's days; empty: every day
    // The days of the period before the change; their lines that no longer apply go.
    QDate OldFirst;
    QDate OldLast;
};

// A packet line of a reservation as it was before a recreation, with its
// booking line, person and departments.
struct TOldPacketLine {
    int Line = 0;
    int BookingLine = 0;
    int GuestNumber = 0;
    int PacketItem = 0;
    QString Date;
    QString Time;
    QString DepartureTime;
    QString Note;
    QString WareText;
    QString PlaceText;
    int WareNumber = 0;
    int HallNumber = 0;
    int StaffHall = 0;
    int HallLine = 0;
    int ChargeDepartment = 0;
    bool PiecesUserModified = false;
    int PiecesDiff = 0;
    QList<int> Departments;
};

class TArrangementGenerator {
public:
    // The reservation's packet lines with their room links, one row per line and
    // booking line, ordered by Date and Time.
    static QList<TOldPacketLine> Snapshot(TDbState& AState, int AReferenceNumber);
    // Carries the users' changes of the old lines to the regenerated ones: a
    // regenerated line takes the old line of its booking line, person, packet
    // item and day (narrowed by Time when there are several): its time,
    // departure time, note, texts, ware, halls, charge department and, unless
    // forced, its pieces difference and departments. A regenerated line without
    // a predecessor that a user had deleted is deleted again, unless forced.
    static void RestoreUserChanges(TDbState& AState, int AReferenceNumber, const QList<TOldPacketLine>& AOld,
                                   bool AForceRecreate);
    // Generates the booking's period as the rule above says; the lines written.
    static int Generate(TDbState& AState, const TArrangementBooking& ABooking);
    // Every packet line of the reservation made anew; the lines written.
    static int Recreate(TDbState& AState, int AReferenceNumber, int AHotelNumber);
    // The name-list persons of the reservation with their room lines (guest, line).
    static QList<std::pair<int, int>> NameListRoomLines(TDbState& AState, int AReferenceNumber);
    // The hall line's SchemePattern on the state; 0 when none.
    static int SchemePatternOf(TDbState& AState, int AHallLine);
    // The day a moment belongs to under the day start ("hh:mm").
    static QDate ArrangementDayOf(const QDate& ADate, const QString& ATime, const QString& ADayStart);
};

} // namespace vendrix
